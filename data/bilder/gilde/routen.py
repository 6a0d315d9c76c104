#!/usr/bin/env python3
"""Draws the ten routes of the guild's ventures over its chart (kartema.png): maroute_NN.png, each the dashed course
from London to the destination of class NN with the destination's mark, and dotted lines from there and from
London to the places where the screen writes the two names. Each sprite is cut to its route and stored at its place; it lies
over the chart alone and takes the chart's palette. Run: python3 gilde/routen.py"""
import math
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "buecher"))
sys.path.insert(0, os.path.join(HIER, "..", "werkzeug"))
import buchbilder as bb  # noqa: E402


def W(l, b):
    return 357 + 2.6 * l, 160 + 2.6 * (51.5 - b)


# Courses in degrees (lon, lat), from the Thames; then where the screen writes the name (baseline y, x) and its length.
KURSE = [
    ([(2.5, 52), (7, 55), (9, 57.8), (11.5, 57.5), (12.3, 55.5), (14.5, 55), (18.6, 54.6)], (248, 462), "Ostsee"),
    ([(2, 52.5), (4, 58), (4, 62), (12, 67.5), (16, 70), (25, 71.8), (36, 70.5), (41, 67), (40, 65)], (196, 488), "Moskowien"),
    ([(-3, 49.5), (-10, 45), (-12, 38), (-13, 30), (-19, 21), (-19, 13), (-13, 7), (-6, 4), (-1.5, 4.6)], (187, 484), "Guinea"),
    ([(-6, 49), (-15, 42), (-22, 33), (-40, 22), (-60, 17), (-68.5, 18)], (254, 70), "Westindien"),
    ([(-6, 50), (-20, 51), (-35, 50), (-48, 48), (-52.6, 47.6)], (241, 94), "Neufundland"),
    ([(-3, 49.5), (-12, 40), (-20, 25), (-22, 10), (-15, -5), (0, -25), (15, -38), (28, -37), (40, -25), (48, -8), (55, 5),
      (68, 12), (75, 11)], (176, 463), "Ostindien"),
    ([(-3, 49.5), (-12, 40), (-20, 25), (-27, 8), (-32, -4), (-37, -12)], (242, 94), "Brasilien"),
    ([(-3, 49.5), (-11, 43), (-10, 37), (-5.6, 35.9), (3, 38), (10, 38), (15, 35.5), (23, 35), (30, 34), (35, 34.3)], (193, 434), "Levante"),
    ([(-6, 49), (-15, 42), (-25, 32), (-45, 24), (-65, 21.5), (-75, 22.5), (-81, 23.8), (-86, 23.5), (-93, 21), (-96, 19.3)], (255, 140), "Neuspanien"),
    ([(0, 54), (-1, 59.5), (-10, 61), (-25, 62), (-38, 60), (-44, 60.5)], (195, 92), "Grönland"),
]
# Where the screen writes "London" for each class (baseline y, x).
LONDON = [(147, 249), (139, 256), (148, 250), (174, 417), (193, 418), (151, 229), (194, 418), (157, 235), (142, 415),
          (193, 418)]
ROT = (150, 30, 20)
TINTE = (70, 44, 26)


def strecke(lw, a, b, breite, farbe, alpha, strich, luecke, ox, oy, versatz=0.0):
    """A dashed line from a to b in sprite coordinates; returns how far into the dash pattern it ended."""
    (ax, ay), (bx, by) = a, b
    laenge = math.hypot(bx - ax, by - ay)
    t = -versatz
    while t < laenge:
        t0, t1 = max(t, 0), min(t + strich, laenge)
        if t1 > t0:
            x0, y0 = ax + (bx - ax) * t0 / laenge - ox, ay + (by - ay) * t0 / laenge - oy
            x1, y1 = ax + (bx - ax) * t1 / laenge - ox, ay + (by - ay) * t1 / laenge - oy

            def innen(px, py, x0=x0, y0=y0, x1=x1, y1=y1):
                dx, dy = x1 - x0, y1 - y0
                d2 = dx * dx + dy * dy or 1e-9
                u = max(0, min(1, ((px - x0) * dx + (py - y0) * dy) / d2))
                return math.hypot(px - x0 - u * dx, py - y0 - u * dy) <= breite / 2
            lw.fuelle(innen, farbe, alpha)
        t += strich + luecke
    return t - laenge


def naechstes_ende(punkt, ly, lx, breite):
    """Where a leader from the point meets a name written from (lx, baseline ly): the name's nearer end, a little
    beside its text, or above or below it when the point lies over the name's width."""
    if lx <= punkt[0] <= lx + breite:
        return (punkt[0], ly - 16 if punkt[1] < ly else ly + 4)
    return (lx - 4, ly - 6) if punkt[0] < lx else (lx + breite + 4, ly - 6)


def main():
    karte = bb.Buchbild(os.path.join(HIER, "kartema.png"))
    eintraege = []
    for n, (kurs, (ly, lx), name) in enumerate(KURSE):
        punkte = [W(0, 51.5)] + [W(l, b) for l, b in kurs]
        ende = punkte[-1]
        anker = naechstes_ende(ende, ly, lx, 7 * len(name))
        start = punkte[0]
        london = naechstes_ende(start, LONDON[n][0], LONDON[n][1], 7 * len("London"))
        xs = [p[0] for p in punkte] + [anker[0], london[0]]
        ys = [p[1] for p in punkte] + [anker[1], london[1]]
        x0, y0 = int(max(min(xs) - 6, 0)), int(max(min(ys) - 6, 0))
        x1, y1 = int(min(max(xs) + 7, 640)), int(min(max(ys) + 7, 480))
        lw = bb.Leinwand(x1 - x0, y1 - y0)
        rest = 0.0
        for a, b in zip(punkte, punkte[1:]):
            rest = strecke(lw, a, b, 2.2, ROT, .95, 6, 4, x0, y0, rest)
        strecke(lw, ende, anker, 1.0, TINTE, .75, 1.5, 2.5, x0, y0)
        strecke(lw, start, london, 1.0, TINTE, .75, 1.5, 2.5, x0, y0)
        ex, ey = ende[0] - x0, ende[1] - y0
        lw.fuelle(bb.ellipse(ex, ey, 4.5, 4.5), ROT)
        lw.fuelle(bb.ellipse(ex, ey, 2, 2), (240, 208, 120))
        png = "maroute_%02d.png" % n
        bb.male_auf_buch(karte, x0, y0, x1 - x0, y1 - y0, lw.farben, os.path.join(HIER, png), False)
        eintraege.append((png, x0, y0))
    with open(os.path.join(HIER, "maroute.liste"), "w") as f:
        for png, x, y in eintraege:
            f.write("%s %d %d\n" % (png, x, y))


if __name__ == "__main__":
    main()
