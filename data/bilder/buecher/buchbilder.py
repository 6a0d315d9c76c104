#!/usr/bin/env python3
"""Renders and draws the sprites of the books: the trade book (fill gauges hbschk, hbschl, bhausl and the page
pictures buchisch, buchilag), the warehouse book (gauges lagers, lagerh, page grounds lagaufbr, lagzubr), the
ledger's ship icons (typ, flagges) and the guild list's ships (buchma__), each with its .liste.

The page pictures and gauges lie on one book picture only, so they are painted onto that picture's own pixels and
take its palette; a trade book sprite is opaque, because the book draws the next state over the last one without
clearing it. The ship icons are shown over two books and use the shared palette range.
Needs the ray tracer; run from anywhere: python3 buecher/buchbilder.py [NAME ...]."""
import math
import os
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "werkzeug"))
import indexbild as ib  # noqa: E402

SZENE = os.path.join(HIER, "..", "szene")
GILDE = os.path.join(HIER, "..", "gilde")


def rendere(szene, w, h, mass=2, **werte):
    """The scene at mass times the size, averaged down; magenta stays ground. Returns (w, h, rgb bytes)."""
    with tempfile.TemporaryDirectory() as tmp:
        aus = os.path.join(tmp, "s.ppm")
        befehl = ["povray", "+I" + szene, "+O" + aus, "+FP", "+W%d" % (w * mass), "+H%d" % (h * mass), "-A", "-D",
                  "+L" + SZENE, "+L" + HIER, "+WT4", "-V", "-GA"] + ["Declare=%s=%s" % kv for kv in werte.items()]
        subprocess.run(befehl, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        bw, bh, roh = ib.lese_ppm(aus)
    if mass > 1:
        bw, bh, roh = ib.verkleinere(bw, bh, roh, mass)
    return bw, bh, roh


def ist_grund(r, g, b):
    return r > 200 and b > 200 and g < 60


def gemeinsam_sprite(pfad, w, h, roh):
    """Maps a render to the shared range (as the sprite converter does)."""
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "s.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (w, h) + bytes(roh))
        ib.sprite(ppm, pfad)


class Buchbild:
    """A book picture's pixels and palette, for painting sprites onto its own ground."""

    def __init__(self, png):
        self.w, self.h, self.pixel, self.palette = ib.lese_png(png)
        self.cache = {}

    def farbe(self, x, y):
        return self.palette[self.pixel[y * self.w + x]]

    def index(self, rgb):
        schluessel = tuple(v >> 2 for v in rgb)
        if schluessel not in self.cache:
            r, g, b = rgb
            self.cache[schluessel] = min(range(1, 256), key=lambda k: (self.palette[k][0] - r) ** 2 * 3 + (
                self.palette[k][1] - g) ** 2 * 4 + (self.palette[k][2] - b) ** 2 * 2)
        return self.cache[schluessel]


def male_auf_buch(buch, x0, y0, w, h, farben, pfad, deckend):
    """farben: list of (rgb, alpha 0..1) per sprite pixel. Deckend keeps the book's own index where nothing is
    painted (seamless), else that pixel is transparent."""
    pixel = bytearray(w * h)
    for j in range(h):
        for i in range(w):
            rgb, a = farben[j * w + i]
            if a <= 0.02:
                pixel[j * w + i] = buch.pixel[(y0 + j) * buch.w + x0 + i] if deckend else 0
                continue
            grund = buch.farbe(x0 + i, y0 + j)
            misch = tuple(int(grund[k] * (1 - a) + rgb[k] * a) for k in range(3))
            pixel[j * w + i] = buch.index(misch)
    ib.schreibe_png(pfad, w, h, pixel, buch.palette)


def vignette(roh, w, h, staerke=.92, rand=18):
    """A render as a painted vignette: its colours a little washed towards the page, faded out at the sides."""
    farben = []
    for j in range(h):
        for i in range(w):
            r, g, b = roh[3 * (j * w + i):3 * (j * w + i) + 3]
            if ist_grund(r, g, b):
                farben.append(((0, 0, 0), 0))
                continue
            kante = min(i, w - 1 - i, rand) / rand
            farben.append(((r, g, b), staerke * (.35 + .65 * kante)))
    return farben


# ---------------------------------------------------------------------------------------------------------------
# Gauges: an inked icon and a ruled bar of ten parts, washed in by the state (0 empty .. 9 full).

TINTE = (58, 36, 20)
FUELLE = [(60, 180, 60)] * 7 + [(235, 175, 0)] * 2 + [(176, 44, 12)]


class Leinwand:
    """Coverage at four times the size, for soft edges; each layer is (rgb, alpha) painted in order."""

    def __init__(self, w, h):
        self.w, self.h, self.n = w, h, 4
        self.farben = [((0, 0, 0), 0.0)] * (w * h)

    def fuelle(self, innen, rgb, alpha=1.0):
        n = self.n
        for j in range(self.h):
            for i in range(self.w):
                treffer = sum(1 for sj in range(n) for si in range(n) if innen(i + (si + .5) / n, j + (sj + .5) / n))
                if not treffer:
                    continue
                a = alpha * treffer / (n * n)
                alt, aa = self.farben[j * self.w + i]
                neu_a = a + aa * (1 - a)
                misch = tuple(int((rgb[k] * a + alt[k] * aa * (1 - a)) / neu_a) for k in range(3))
                self.farben[j * self.w + i] = (misch, neu_a)


def rechteck(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rahmen(x0, y0, x1, y1, d):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1 and not (x0 + d <= x < x1 - d and y0 + d <= y < y1 - d)


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def vieleck(punkte):
    def innen(x, y):
        drin = False
        for (ax, ay), (bx, by) in zip(punkte, punkte[1:] + punkte[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                drin = not drin
        return drin
    return innen


def symbol(lw, art, x, y, s):
    """An inked icon of size s (about the bar's height) with its top left at (x, y)."""
    if art == "gewicht":  # a cast weight with its ring
        lw.fuelle(vieleck([(x + s * .22, y + s * .35), (x + s * .78, y + s * .35), (x + s * .95, y + s), (x + s * .05, y + s)]), TINTE)
        lw.fuelle(lambda px, py: .05 * s <= math.hypot(px - x - s * .5, py - y - s * .22) <= .17 * s, TINTE)
        lw.fuelle(vieleck([(x + s * .3, y + s * .5), (x + s * .7, y + s * .5), (x + s * .76, y + s * .62), (x + s * .24, y + s * .62)]), (240, 208, 120), .8)
    elif art == "fass":  # a barrel with its hoops
        lw.fuelle(ellipse(x + s * .5, y + s * .5, s * .42, s * .5), (120, 80, 50))
        lw.fuelle(lambda px, py: abs(px - x - s * .5) <= s * .38 and (abs(py - y - s * .25) < s * .06 or abs(py - y - s * .75) < s * .06), TINTE)
        lw.fuelle(rahmen(x + s * .12, y + s * .02, x + s * .88, y + s * .98, s * .06), TINTE, .5)
    elif art == "haus":  # a stepped gable with its loading doors
        stufen = [(x + s * .1, y + s), (x + s * .1, y + s * .55), (x + s * .22, y + s * .55), (x + s * .22, y + s * .35),
                  (x + s * .36, y + s * .35), (x + s * .36, y + s * .15), (x + s * .64, y + s * .15), (x + s * .64, y + s * .35),
                  (x + s * .78, y + s * .35), (x + s * .78, y + s * .55), (x + s * .9, y + s * .55), (x + s * .9, y + s)]
        lw.fuelle(vieleck(stufen), (150, 70, 45))
        lw.fuelle(rechteck(x + s * .42, y + s * .3, x + s * .58, y + s * .5), TINTE)
        lw.fuelle(rechteck(x + s * .4, y + s * .66, x + s * .6, y + s), TINTE)
    elif art == "schiff":  # a hull with one square sail
        lw.fuelle(vieleck([(x, y + s * .62), (x + s, y + s * .62), (x + s * .82, y + s * .95), (x + s * .16, y + s * .95)]), (110, 62, 32))
        lw.fuelle(rechteck(x + s * .47, y + s * .02, x + s * .53, y + s * .64), TINTE)
        lw.fuelle(vieleck([(x + s * .2, y + s * .12), (x + s * .8, y + s * .12), (x + s * .76, y + s * .52), (x + s * .24, y + s * .52)]), (236, 232, 220))
        lw.fuelle(rahmen(x + s * .2, y + s * .12, x + s * .8, y + s * .52, s * .05), TINTE, .7)


def pegel(w, h, art, stufe, mit_grund):
    """One gauge state: icon at the left, then the bar; mit_grund paints a faint inked strip behind it all."""
    lw = Leinwand(w, h)
    s = h - 4
    symbol(lw, art, 2, 2, s)
    hoch = min(h - 8, 16)
    x0, x1, y0, y1 = s + 10, w - 3, (h - hoch) // 2, (h - hoch) // 2 + hoch
    lw.fuelle(rechteck(x0, y0, x1, y1), (252, 236, 208), .55)
    anteil = 0 if stufe == 0 else 1.0 if stufe == 9 else (stufe + .5) / 10
    if anteil > 0:
        ende = x0 + 1 + (x1 - x0 - 2) * anteil
        lw.fuelle(rechteck(x0 + 1, y0 + 1, ende, y1 - 1), FUELLE[stufe], .85)
        # a little roundness: shade along the bottom of the wash
        lw.fuelle(rechteck(x0 + 1, y1 - 1 - (y1 - y0) * .25, ende, y1 - 1), (0, 0, 0), .18)
    lw.fuelle(rahmen(x0, y0, x1, y1, 1.2), TINTE)
    for k in range(1, 10):
        tx = x0 + (x1 - x0) * k / 10
        lang = k == 5
        lw.fuelle(rechteck(tx - .5, y0, tx + .5, y0 + (y1 - y0) * (.55 if lang else .32)), TINTE, .8)
    return lw.farben


def liste(name, eintraege):
    with open(os.path.join(HIER if not name.startswith("buchma") else GILDE, name + ".liste"), "w") as f:
        for png, x, y in eintraege:
            f.write("%s %d %d\n" % (png, x, y))


def pegelsatz(name, buch, x, y, w, h, art, deckend):
    eintraege = []
    for stufe in range(10):
        png = "%s_%02d.png" % (name, stufe)
        male_auf_buch(buch, x, y, w, h, pegel(w, h, art, stufe, deckend), os.path.join(HIER, png), deckend)
        eintraege.append((png, x, y))
    liste(name, eintraege)


def seitenbild(name, buch, x, y, deckend):
    szene = os.path.join(HIER, name + ".sprite")
    teile = open(szene).readline().split()
    w, h = int(teile[2]), int(teile[3])
    bw, bh, roh = rendere(szene, w, h, 2)
    male_auf_buch(buch, x, y, bw, bh, vignette(roh, bw, bh), os.path.join(HIER, name + ".png"), deckend)
    liste(name, [(name + ".png", x, y)])


def schiffe(name, w, h, hoehe, wappen, ordner):
    eintraege = []
    for n, (typ, wp) in enumerate(wappen):
        bw, bh, roh = rendere(os.path.join(HIER, "schiffsbild.sprite"), w, h, 4, Typ=typ, Wappen=wp, Hoehe=hoehe,
                              Breite=hoehe * w / h)
        png = "%s_%02d.png" % (name, n)
        gemeinsam_sprite(os.path.join(ordner, png), bw, bh, roh)
        eintraege.append((png, 0, 0))
    liste(name, eintraege)


def main(namen):
    h_buch = Buchbild(os.path.join(HIER, "h_buch.png"))
    l_buch = Buchbild(os.path.join(HIER, "l_buch.png"))
    auftraege = {
        # trade book, lower right page: the fleet's weight and volume, or the warehouse's space; the two fleet gauges
        # together cover exactly what the warehouse gauge covers, so that either side paints over the other
        "hbschk": lambda: pegelsatz("hbschk", h_buch, 344, 306, 264, 26, "gewicht", True),
        "hbschl": lambda: pegelsatz("hbschl", h_buch, 344, 332, 264, 26, "fass", True),
        "bhausl": lambda: pegelsatz("bhausl", h_buch, 344, 306, 264, 52, "haus", True),
        # trade book, lower left page: which side of the book is open
        "buchisch": lambda: seitenbild("buchisch", h_buch, 62, 288, True),
        "buchilag": lambda: seitenbild("buchilag", h_buch, 62, 288, True),
        # warehouse book: the fleet's and the warehouse's fill above the pages' headings; the goods pages' ground below
        # their list, the buildings and manufactory pages' ground below their last rows (the master's confession)
        "lagers": lambda: pegelsatz("lagers", l_buch, 70, 70, 236, 26, "schiff", False),
        "lagerh": lambda: pegelsatz("lagerh", l_buch, 340, 70, 236, 26, "haus", False),
        "lagaufbr": lambda: seitenbild("lagaufbr", l_buch, 72, 328, False),
        "lagzubr": lambda: seitenbild("lagzubr", l_buch, 72, 356, False),
        # ledger: the ship types, and the flagship under each coat's ensign (coat x 7 + type)
        "typ": lambda: schiffe("typ", 55, 39, 28, [(t, -1) for t in range(7)], HIER),
        "flagges": lambda: schiffe("flagges", 55, 39, 28, [(t, w) for w in range(4) for t in range(7)], HIER),
        # the guild's list: the kind of each venture's ship
        "buchma__": lambda: schiffe("buchma__", 96, 50, 27, [(t, -1) for t in range(7)], GILDE),
    }
    for name in namen or auftraege:
        auftraege[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
