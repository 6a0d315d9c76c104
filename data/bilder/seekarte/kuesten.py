#!/usr/bin/env python3
"""Writes kuesten.txt, the sea map's coasts in picture coordinates, from the GSHHG shorelines and the WDBII rivers
as the mapping tools print them (Debian: gmt, gmt-gshhg-high). Only needed when the coasts are to be drawn anew;
karte.py renders the committed kuesten.txt.

The shores are projected (longitude scaled by the cosine of 47 degrees), fitted to the thirteen places of the map by
the best affine map, then bent by a thin-plate spline so that each place's point of the real coast lands exactly on
its spot. The bending is checked not to fold (its Jacobian stays positive over the whole picture) and the lines are
simplified to what a 640 x 480 picture shows."""
import math
import subprocess
import sys

import numpy as np

# The ports in town order and the haven in Irland: the spot's top left corner, and a point of the real coast (longitude,
# latitude) that its dot, 10 right and 12 down of that corner, stands for.
ORTE = [
    ("Hamburg", 338, 132, 8.95, 53.88),      # the Elbe's mouth below the town
    ("Edinburgh", 244, 96, -3.17, 55.98),    # Leith on the Firth of Forth
    ("London", 232, 139, 0.55, 51.48),       # the Thames below the town
    ("Antwerpen", 290, 160, 3.60, 51.44),    # the Scheldt's mouth below the town
    ("Le Havre", 246, 194, 0.10, 49.49),
    ("La Rochelle", 212, 228, -1.17, 46.15),
    ("Bayonne", 210, 268, -1.52, 43.52),
    ("La Coruna", 82, 266, -8.40, 43.37),
    ("Lissabon", 46, 326, -9.13, 38.70),
    ("Cadiz", 90, 376, -6.29, 36.53),
    ("Barcelona", 248, 312, 2.18, 41.37),
    ("Algier", 290, 412, 3.06, 36.78),
    ("Irland", 160, 119, -6.20, 53.34),      # Dublin Bay
]
REGION = "-24/42/27/67"
# Points of open water (longitude, latitude), from which the sea is filled: one in each sea that may be cut off.
MEERE = [(-15, 45), (-5, 45), (3, 56), (5, 39), (12, 40), (15, 43), (19, 57), (20, 62), (25, 59.8), (23.5, 57.7),
         (-5, 54), (2, 64), (25, 38), (18, 37), (34, 43), (28, 40.7)]
MINDESTFLAECHE = 40  # km^2: smaller islands are below a pixel
# The mountains a chart maker drew as little hills, each range a line of (longitude, latitude).
GEBIRGE = [
    [(5.9, 44.2), (6.8, 45.3), (7.8, 45.9), (9.5, 46.5), (11.5, 47.0), (13.5, 47.2), (15.5, 47.4)],  # the Alps
    [(-1.6, 43.1), (0.0, 42.8), (1.5, 42.6), (2.8, 42.4)],  # the Pyrenees
    [(-7.0, 43.0), (-5.5, 43.0), (-4.0, 43.05)],  # the Cantabrian mountains
    [(-7.0, 40.3), (-5.5, 40.3), (-4.0, 40.7), (-3.3, 41.0)],  # the central range of Spain
    [(-4.5, 37.1), (-3.3, 37.05), (-2.5, 37.2)],  # the Sierra Nevada
    [(2.6, 45.2), (3.0, 44.6), (3.6, 44.2)],  # the Massif Central
    [(-5.6, 56.6), (-4.6, 57.1), (-3.6, 57.1), (-5.0, 57.8)],  # the Highlands
    [(-3.8, 52.9), (-3.6, 52.0)],  # Wales
    [(8.6, 44.3), (10.5, 44.0), (12.5, 43.1), (13.8, 42.2), (15.6, 40.6), (16.2, 39.2)],  # the Apennines
    [(-5.5, 35.0), (-3.5, 34.8), (0.0, 35.4), (2.6, 36.3), (4.5, 36.2), (6.5, 35.8), (8.5, 35.8)],  # the Atlas
    [(19.5, 49.3), (22.0, 49.0), (24.5, 47.8), (25.5, 46.5), (23.0, 45.4)],  # the Carpathians
    [(7.5, 60.0), (8.5, 61.5), (10.5, 62.5), (12.5, 63.8), (14.0, 65.0)],  # the mountains of Norway
    [(7.0, 48.3), (8.1, 48.0), (10.6, 51.8), (11.0, 50.6), (13.0, 50.4)],  # Vosges, Black Forest, Harz, Erzgebirge
    [(15.5, 45.0), (17.5, 43.7), (19.5, 42.7), (21.0, 41.5), (23.5, 42.4), (25.5, 42.7)],  # Dinaric range, Balkan
    [(9.0, 42.2), (9.0, 40.1)],  # Corsica and Sardinia
]
BERGABSTAND = 7  # pixels between two hills of a range
KOSINUS = math.cos(math.radians(47))
TOLERANZ = 0.35  # picture pixels kept by the simplification
RAND = 24  # pixels beyond the picture that are kept


def gmt(*args):
    return subprocess.run(["gmt", *args], check=True, capture_output=True, text=True).stdout


def linien(text):
    aus, jetzt = [], []
    for zeile in text.splitlines():
        if zeile.startswith(">"):
            if len(jetzt) > 1:
                aus.append(np.array(jetzt))
            jetzt = []
        elif zeile.strip():
            lon, lat = map(float, zeile.split()[:2])
            jetzt.append((lon, lat))
    if len(jetzt) > 1:
        aus.append(np.array(jetzt))
    return aus


def projiziere(p):
    return np.c_[p[:, 0] * KOSINUS, p[:, 1]]


class Biegung:
    """The thin-plate spline from projected coordinates to picture pixels through the places."""

    def __init__(self, quelle, ziel):
        n = len(quelle)
        a = np.c_[np.ones(n), quelle]
        self.affin_x = np.linalg.lstsq(a, ziel[:, 0], rcond=None)[0]
        self.affin_y = np.linalg.lstsq(a, ziel[:, 1], rcond=None)[0]
        # the spline works in the fitted picture space, so that its kernel sees pixel distances
        self.q = self.affin(quelle)
        k = self.kern(self.q, self.q)
        l = np.zeros((n + 3, n + 3))
        l[:n, :n] = k
        l[:n, n:] = np.c_[np.ones(n), self.q]
        l[n:, :n] = l[:n, n:].T
        rechts = np.zeros((n + 3, 2))
        rechts[:n] = ziel
        self.w = np.linalg.solve(l, rechts)

    def affin(self, p):
        a = np.c_[np.ones(len(p)), p]
        return np.c_[a @ self.affin_x, a @ self.affin_y]

    @staticmethod
    def kern(a, b):
        r2 = ((a[:, None, :] - b[None, :, :]) ** 2).sum(-1)
        with np.errstate(divide="ignore", invalid="ignore"):
            u = np.where(r2 > 0, r2 * np.log(r2), 0.0)
        return u

    def __call__(self, p):
        f = self.affin(p)
        n = len(self.q)
        return self.kern(f, self.q) @ self.w[:n] + np.c_[np.ones(len(f)), f] @ self.w[n:]


def vereinfache(p, toleranz):
    """Douglas-Peucker, keeping both ends (a shore piece continues in the next one)."""
    if len(p) < 3:
        return p
    behalten = np.zeros(len(p), bool)
    behalten[0] = behalten[-1] = True
    stapel = [(0, len(p) - 1)]
    while stapel:
        a, b = stapel.pop()
        if b - a < 2:
            continue
        d = p[b] - p[a]
        laenge = math.hypot(*d)
        teil = p[a + 1:b] - p[a]
        if laenge == 0:
            abstand = np.hypot(teil[:, 0], teil[:, 1])
        else:
            abstand = np.abs(teil[:, 0] * d[1] - teil[:, 1] * d[0]) / laenge
        i = int(np.argmax(abstand))
        if abstand[i] > toleranz:
            m = a + 1 + i
            behalten[m] = True
            stapel += [(a, m), (m, b)]
    return p[behalten]


def main():
    ufer = linien(gmt("coast", f"-R{REGION}", "-Dh", "-W", "-M", f"-A{MINDESTFLAECHE}/1/1"))
    fluesse = linien(gmt("coast", f"-R{REGION}", "-Dh", "-I1", "-M"))
    # each place's point moves to the nearest point of the shore
    alle = np.concatenate(ufer)
    geo = []
    for name, x, y, lon, lat in ORTE:
        d = (alle[:, 0] - lon) ** 2 * KOSINUS ** 2 + (alle[:, 1] - lat) ** 2
        i = int(np.argmin(d))
        if d[i] > 0.15 ** 2:
            sys.exit(f"{name}: no shore near {lon}, {lat}")
        geo.append(alle[i])
    geo = np.array(geo)
    ziel = np.array([(x + 10, y + 12) for _, x, y, _, _ in ORTE], float)
    biegung = Biegung(projiziere(geo), ziel)
    # no folding: the Jacobian over a grid of the projected plane that covers the picture and its margin
    gx, gy = np.meshgrid(np.linspace(-30 * KOSINUS, 44 * KOSINUS, 300), np.linspace(25, 70, 240))
    gitter = np.c_[gx.ravel(), gy.ravel()]
    h = 1e-3
    fx = (biegung(gitter + [h, 0]) - biegung(gitter - [h, 0])) / (2 * h)
    fy = (biegung(gitter + [0, h]) - biegung(gitter - [0, h])) / (2 * h)
    det = fx[:, 0] * fy[:, 1] - fx[:, 1] * fy[:, 0]
    bild = biegung(gitter)
    innen = (bild[:, 0] > -RAND) & (bild[:, 0] < 640 + RAND) & (bild[:, 1] > -RAND) & (bild[:, 1] < 480 + RAND)
    # the picture's y runs down, so an orientation-keeping map has a negative determinant here
    if not (det[innen] < 0).all():
        sys.exit("the bending folds the coast")
    print(f"scale between {(-det[innen]).min() ** .5:.1f} and {(-det[innen]).max() ** .5:.1f} px per degree",
          file=sys.stderr)

    def zeilen(kennung, stuecke, toleranz):
        aus = []
        for p in stuecke:
            q = biegung(projiziere(p))
            drin = (q[:, 0] > -RAND) & (q[:, 0] < 640 + RAND) & (q[:, 1] > -RAND) & (q[:, 1] < 480 + RAND)
            # cut each line into its runs inside the kept area (a run keeps one point beyond, so the shore reaches out)
            i = 0
            while i < len(q):
                if not drin[i]:
                    i += 1
                    continue
                j = i
                while j < len(q) and drin[j]:
                    j += 1
                lauf = q[max(i - 1, 0):min(j + 1, len(q))]
                lauf = vereinfache(lauf, toleranz)
                if len(lauf) >= 2:
                    aus.append(kennung + " " + " ".join(f"{x:.1f},{y:.1f}" for x, y in lauf))
                i = j
        return aus

    with open(sys.argv[1] if len(sys.argv) > 1 else "kuesten.txt", "w") as datei:
        datei.write("# The sea map's coasts in picture pixels (640 x 480), made by kuesten.py from GSHHG 2.3.7 (high\n"
                    "# resolution shores, WDBII major rivers; Wessel and Smith, GNU LGPL 3). U: a piece of shore,\n"
                    "# F: a river, M: a point of open sea, B: a hill of a mountain range; points x,y.\n")
        for x, y in biegung(projiziere(np.array(MEERE, float))):
            if 0 <= x < 640 and 0 <= y < 480:
                datei.write(f"M {x:.1f},{y:.1f}\n")
        for kette in GEBIRGE:
            linie = biegung(projiziere(np.array(kette, float)))
            for a, b in zip(linie[:-1], linie[1:]):
                schritte = max(1, int(math.hypot(*(b - a)) / BERGABSTAND))
                for k in range(schritte):
                    x, y = a + (b - a) * k / schritte
                    if 0 <= x < 640 and 0 <= y < 480:
                        datei.write(f"B {x:.1f},{y:.1f}\n")
        for z in zeilen("U", ufer, TOLERANZ) + zeilen("F", fluesse, TOLERANZ * 2):
            datei.write(z + "\n")


if __name__ == "__main__":
    main()
