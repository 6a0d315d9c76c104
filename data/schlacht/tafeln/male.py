#!/usr/bin/env python3
"""Draws the frames of the battle's panel set GAME.RLE in the battle palette, with its sprite list:
  0, 1 the fleet flags (2, 3 repeat them); 4..11 the wind from N, NE, E, SE, S, SW, W, NW (the arrow
  points downwind); 12 the compass at (31, 380), its centre 47, 46 into the frame, with the zoom marks beside it; 13 the order menu, nine
  rows of 17 pixels from line 31 with the orders written in; 14 the boarding panel; 15 the end screen's strip.
Texts are set with ImageMagick in the game's book face. Run again after a change: python3 male.py
"""
import math
import os
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "schiffe"))
from schneide import lese_palette, lese_ppm, schreibe_png  # noqa: E402

SCHRIFT = "/usr/share/fonts/opentype/junicode/JunicodeTwoBeta-Medium.otf"
BEFEHLE = ["Nach eigenem Ermessen", "Fliehen", "Position halten", "Position ansteuern", "Flaggschiff schützen",
           "Ziel rasch versenken", "Ziel sorgsam versenken", "Ziel entern", "Anzünden und verlassen"]


def zeichne(w, h, befehle):
    """An RGB panel drawn by ImageMagick, returned as bytes."""
    with tempfile.TemporaryDirectory() as tmp:
        ziel = os.path.join(tmp, "t.ppm")
        subprocess.run(["convert", "-size", f"{w}x{h}", "xc:rgb(244,236,212)", "+antialias"] + befehle +
                       ["-depth", "8", ziel], check=True)
        return lese_ppm(ziel)[2]


def main():
    pal = lese_palette()
    eintraege = [1] + list(range(100, 140))
    cache = {}

    def index(r, g, b):
        if (r, g, b) not in cache:
            cache[(r, g, b)] = min(eintraege, key=lambda i: (pal[i][0] - r) ** 2 * 3 + (pal[i][1] - g) ** 2 * 4 +
                                   (pal[i][2] - b) ** 2 * 2)
        return cache[(r, g, b)]

    def abbilden(rgb, w, h):
        return [index(*rgb[3 * i:3 * i + 3]) for i in range(w * h)]

    bilder = []
    for farbe in (13, 9, 13, 9):  # fleet 0 blue, fleet 1 red
        w, h = 20, 14
        bild = [farbe if x > 1 else 106 for y in range(h) for x in range(w)]
        for y in range(h):
            bild[y * w + 19] = 0 if y % 4 in (1, 2) else bild[y * w + 19]
        bilder.append((bild, w, h, 0, 0))
    for k in range(8):  # wind from N, NE, ...: the arrow runs from that side towards the centre's far side
        w = h = 24
        bild = [0] * (w * h)
        a = math.radians(90 + 45 * k)  # downwind, on the screen (y down)
        dx, dy = math.cos(a), math.sin(a)
        for t10 in range(-90, 91):
            t = t10 / 10
            for q in range(-1, 2):
                x, y = int(round(12 + t * dx - q * dy)), int(round(12 + t * dy + q * dx))
                bild[y * w + x] = 131
        for t10 in range(0, 61):
            t = t10 / 10
            for q10 in range(-int(t10 * .6), int(t10 * .6) + 1):
                q = q10 / 10
                x, y = int(round(12 + (9 - t) * dx - q * dy)), int(round(12 + (9 - t) * dy + q * dx))
                if 0 <= x < w and 0 <= y < h:
                    bild[y * w + x] = 108
        bilder.append((bild, w, h, 295, 5))
    # The compass, 95 x 93 with its centre at (47, 46): a dark rose of radius 30 on which the white course line
    # and the yellow heading line show, the zoom-out mark left of it (30, 405, 20, 35 on the screen) and the
    # zoom-in mark right of it (105, 405, 20, 40). "R 60 R" above it and the sails' text below it stay on the sea.
    w, h = 95, 93
    holz, gold, hell, dunkel = "rgb(120,84,50)", "rgb(214,170,84)", "rgb(244,236,212)", "rgb(34,30,34)"
    befehle = ["-fill", holz, "-draw", "circle 47,46 47,16", "-fill", dunkel, "-draw", "circle 47,46 47,19",
               "-stroke", gold, "-strokewidth", "1"]
    for k in range(16):  # ticks: long at the cardinal points
        a = math.radians(22.5 * k)
        r0 = 21 if k % 4 == 0 else 24
        befehle += ["-draw", f"line {47 + r0 * math.sin(a):.1f},{46 - r0 * math.cos(a):.1f} "
                             f"{47 + 26 * math.sin(a):.1f},{46 - 26 * math.cos(a):.1f}"]
    befehle += ["-stroke", "none", "-fill", "rgb(200,70,46)", "-draw", "polygon 47,17 50,23 44,23",
                "-font", SCHRIFT, "-pointsize", "10", "-fill", hell,
                "-draw", "text 44,35 'N'", "-draw", "text 44,65 'S'", "-draw", "text 27,50 'W'",
                "-draw", "text 61,50 'O'"]
    for cx, zeichen in ((9, "-"), (85, "+")):  # the zoom marks: a small lens with its sign
        befehle += ["-fill", holz, "-draw", f"circle {cx},42 {cx},33", "-fill", hell, "-draw", f"circle {cx},42 {cx},35",
                    "-stroke", holz, "-strokewidth", "2", "-draw", f"line {cx + 5},49 {cx + 8},55",
                    "-draw", f"line {cx - 3},42 {cx + 3},42"]
        if zeichen == "+":
            befehle += ["-draw", f"line {cx},39 {cx},45"]
        befehle += ["-stroke", "none"]
    rgb = zeichne(w, h, befehle)
    bild = abbilden(rgb, w, h)
    for y in range(h):
        for x in range(w):
            rose = (x - 47) ** 2 + (y - 46) ** 2 <= 30 ** 2
            lupe = any((x - cx) ** 2 + (y - 42) ** 2 <= 10 ** 2 or (cx + 4 <= x <= cx + 9 and 48 <= y <= 56)
                       for cx in (9, 85))
            if not (rose or lupe):
                bild[y * w + x] = 0
    bilder.append((bild, w, h, 31, 380))
    # The order menu: a heading, then nine rows of 17 from line 31. The rows lie on light wood, darker
    # than the heading's paper, so that the battle's thin yellow frame round the row under the
    # pointer shows on them.
    w, h = 205, 184
    befehle = ["-fill", "rgb(120,84,50)", "-draw", "rectangle 0,0 204,183", "-fill", "rgb(244,236,212)",
               "-draw", "rectangle 3,3 201,26", "-fill", "rgb(168,116,70)", "-draw", "rectangle 3,29 201,180",
               "-fill", "rgb(120,84,50)", "-draw", "rectangle 3,27 201,28",
               "-font", SCHRIFT, "-pointsize", "15", "-fill", "rgb(20,14,8)", "-draw", "text 12,20 'Befehl an das Schiff'",
               "-pointsize", "13"]
    for r, text in enumerate(BEFEHLE):
        befehle += ["-draw", f"text 10,{31 + 17 * r + 13} '{text}'"]
    bilder.append((abbilden(zeichne(w, h, befehle), w, h), w, h, 0, 0))
    # The boarding panel: light ground with a wooden frame.
    w, h = 220, 150
    rgb = zeichne(w, h, ["-fill", "rgb(120,84,50)", "-draw", f"rectangle 0,0 {w - 1},{h - 1}",
                         "-fill", "rgb(244,236,212)", "-draw", f"rectangle 4,4 {w - 5},{h - 5}"])
    bilder.append((abbilden(rgb, w, h), w, h, 0, 0))
    # The end screen's strip, stacked three high into one panel under texts that cross the seams: wood only at
    # the sides, so that the stack reads as one sheet inside the frame the screen draws round it.
    w, h = 473, 80
    rgb = zeichne(w, h, ["-fill", "rgb(120,84,50)", "-draw", f"rectangle 0,0 {w - 1},{h - 1}",
                         "-fill", "rgb(244,236,212)", "-draw", f"rectangle 4,0 {w - 5},{h - 1}"])
    bilder.append((abbilden(rgb, w, h), w, h, 0, 0))
    ziel = os.path.join(HIER, "game")
    os.makedirs(ziel, exist_ok=True)
    zeilen = []
    for i, (bild, w, h, x, y) in enumerate(bilder):
        datei = f"game_{i:02d}.png"
        schreibe_png(os.path.join(ziel, datei), bild, w, h, pal)
        zeilen.append(f"{datei} {x} {y}")
    with open(os.path.join(ziel, "game.liste"), "w") as f:
        f.write("# GAME.RLE: flags, wind, compass, order menu, boarding panel, end-screen strip.\n")
        f.write("\n".join(zeilen) + "\n")


if __name__ == "__main__":
    main()
