#!/usr/bin/env python3
"""Renders the people the game sets into the taverns (gestalten.inc) and cuts each out as a sprite of its picture:
the tavern scene is rendered as it is and once more with the person at a hotspot (Declare Ersatz, Gestalt), and every
pixel the person changed (the figure, its shadow, and what it takes the place of: the guest painted at the master's
table, the stool left at an empty captain's spot) becomes a sprite pixel in the committed picture's palette, stored
at its place. So the sprite lies over that picture alone. Writes NAME_NN.png and NAME.liste for

  zmeisttg, zmeisttk   the guild master at the table of the big and the small tavern, sprite by trade (0..4)
  aen_1fre, aep_1pir   the captain for hire (hotspot 7) and the freebooter (hotspot 6): big, small, Algier's tavern

Needs the ray tracer; run from anywhere: python3 innen/gestalten.py [NAME ...]. Render again after the tavern
picture itself was rendered again."""
import os
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "werkzeug"))
import indexbild as ib  # noqa: E402

SZENE = os.path.join(HIER, "..", "szene")
BREITE = {"taverne": 1088, "taverne2": 640, "algitvrn": 1088}
SAETZE = {
    "zmeisttg": [("taverne", 0, g) for g in range(5)],
    "zmeisttk": [("taverne2", 0, g) for g in range(5)],
    "aen_1fre": [("taverne", 7, 10), ("taverne2", 7, 10), ("algitvrn", 7, 10)],
    "aep_1pir": [("taverne", 6, 11), ("taverne2", 6, 11), ("algitvrn", 6, 11)],
}
# The ray tracer's soft lights differ a little from run to run: a pixel belongs to the sprite when a colour channel
# changed by more than this, within RAND pixels around the hotspot; holes in the shape found are filled.
SCHWELLE = 40
RAND = 30
HOTSPOTS = {"taverne": {0: (142, 290, 60, 50), 6: (420, 220, 120, 160), 7: (640, 80, 60, 130)},
            "taverne2": {0: (390, 180, 70, 90), 6: (320, 180, 60, 100), 7: (10, 300, 110, 140)},
            "algitvrn": {6: (40, 80, 100, 220), 7: (690, 270, 110, 160)}}


def rendere(bild, ersatz, gestalt, tmp, markiert=False):
    aus = os.path.join(tmp, "%s_%d_%d%s.ppm" % (bild, ersatz, gestalt, "_m" if markiert else ""))
    if not os.path.exists(aus):
        befehl = ["povray", "+I" + bild + ".pov", "+O" + aus, "+FP", "+W%d" % BREITE[bild], "+H480", "+A0.2", "-D",
                  "-V", "-GA", "+WT6", "+L" + SZENE, "Declare=Ersatz=%d" % ersatz, "Declare=Gestalt=%d" % gestalt]
        befehl += ["Declare=Markiere=1"] if markiert else []
        subprocess.run(befehl, check=True, cwd=HIER, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return ib.lese_ppm(aus)


class Palette:
    """Nearest entry of a picture's palette, never entry 0 (the sprites' transparency)."""

    def __init__(self, farben):
        self.farben = farben
        self.cache = {}

    def index(self, rgb):
        if rgb not in self.cache:
            r, g, b = rgb
            self.cache[rgb] = min(range(1, 256), key=lambda i: (self.farben[i][0] - r) ** 2 * 3 +
                                  (self.farben[i][1] - g) ** 2 * 4 + (self.farben[i][2] - b) ** 2 * 2)
        return self.cache[rgb]


def fuelle_loecher(maske, w, x0, y0, x1, y1):
    """The mask with every pixel added that the outside of its box cannot reach without crossing it."""
    draussen = set()
    offen = [y * w + x for x in range(x0, x1) for y in (y0, y1 - 1)] + [y * w + x for y in range(y0, y1) for x in (x0, x1 - 1)]
    while offen:
        i = offen.pop()
        if i in draussen or i in maske:
            continue
        x, y = i % w, i // w
        if not (x0 <= x < x1 and y0 <= y < y1):
            continue
        draussen.add(i)
        offen += [i - 1, i + 1, i - w, i + w]
    return {y * w + x for y in range(y0, y1) for x in range(x0, x1) if y * w + x not in draussen}


def ausschneiden(bild, ersatz, gestalt, tmp, paletten):
    w, h, grund = rendere(bild, -1, 0, tmp)[0:3]
    _, _, neu = rendere(bild, ersatz, gestalt, tmp)
    if bild not in paletten:
        paletten[bild] = Palette(ib.lese_png(os.path.join(HIER, bild + ".png"))[3])
    pal = paletten[bild]
    hx, hy, hw, hh = HOTSPOTS[bild][ersatz]
    bx0, by0, bx1, by1 = max(hx - RAND, 0), max(hy - RAND, 0), min(hx + hw + RAND, w), min(hy + hh + RAND, h)
    # what the person stands in place of (the chair of an empty captain's spot) goes too, even where the person's
    # colours come close to it: the room rendered with that chair painted flat green shows where it is
    vergleiche = [neu] + ([rendere(bild, -1, 0, tmp, True)[2]] if ersatz in (6, 7) else [])
    maske = set()
    for y in range(by0, by1):
        for x in range(bx0, bx1):
            i = y * w + x
            a = grund[3 * i:3 * i + 3]
            for anders in vergleiche:
                b = anders[3 * i:3 * i + 3]
                if max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) > SCHWELLE:
                    maske.add(i)
    maske = fuelle_loecher(maske, w, bx0, by0, bx1, by1)
    punkte = {i: pal.index(tuple(neu[3 * i:3 * i + 3])) for i in maske}
    if not punkte:
        raise SystemExit("%s: the person at hotspot %d changed nothing" % (bild, ersatz))
    xs = [i % w for i in punkte]
    ys = [i // w for i in punkte]
    x0, y0, x1, y1 = min(xs), min(ys), max(xs) + 1, max(ys) + 1
    pixel = [0] * ((x1 - x0) * (y1 - y0))
    for i, v in punkte.items():
        pixel[(i // w - y0) * (x1 - x0) + i % w - x0] = v
    return x0, y0, x1 - x0, y1 - y0, pixel, pal.farben


def main(namen):
    paletten = {}
    with tempfile.TemporaryDirectory() as tmp:
        for name in namen or SAETZE:
            zeilen = []
            for n, (bild, ersatz, gestalt) in enumerate(SAETZE[name]):
                x, y, sw, sh, pixel, farben = ausschneiden(bild, ersatz, gestalt, tmp, paletten)
                png = "%s_%02d.png" % (name, n)
                ib.schreibe_png(os.path.join(HIER, png), sw, sh, pixel, farben)
                zeilen.append("%s %d %d\n" % (png, x, y))
            with open(os.path.join(HIER, name + ".liste"), "w") as f:
                f.write("# cut from a render of the tavern with the person set in: %s\n" % ", ".join(
                    "%s hotspot %d" % (b, e) for b, e, _ in SAETZE[name]))
                f.writelines(zeilen)


if __name__ == "__main__":
    main(sys.argv[1:])
