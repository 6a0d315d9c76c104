#!/usr/bin/env python3
"""Draws the battle's small effects as indexed PNGs in the battle palette, with their sprite lists.

  cann/   33 frames: 0 a single ball; 1..16 half and 17..32 full salvos, two each for N, NE, E, SE, S, SW, W,
          NW. A frame's box is the salvo's hit box, so the balls fill it.
  schla/  76 frames and the hot-spot table schla.txt: 2..5 splash, 6..9 fire, 9..15 smoke, 39..46 land
          impact; the rest are smaller puffs of smoke and spray.
Run again after a change: python3 erzeuge.py
"""
import math
import os
import random
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "schiffe"))
from schneide import lese_palette, schreibe_png  # noqa: E402

EISEN, TUCH, GOLD, ROT, HOLZ = 132, 116, 124, 108, 100  # first entries of the ship ramps (eight each)
GISCHT = 233


def leer(w, h):
    return [0] * (w * h)


def kreis(bild, w, h, cx, cy, r, farbe):
    for y in range(max(0, int(cy - r)), min(h, int(cy + r) + 1)):
        for x in range(max(0, int(cx - r)), min(w, int(cx + r) + 1)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                bild[y * w + x] = farbe(x, y) if callable(farbe) else farbe


def beschneide(bild, w, h):
    xs = [i % w for i, v in enumerate(bild) if v]
    ys = [i // w for i, v in enumerate(bild) if v]
    l, o, r, u = min(xs), min(ys), max(xs) + 1, max(ys) + 1
    return [bild[y * w + x] for y in range(o, u) for x in range(l, r)], r - l, u - o, l, o


def kugel(bild, w, h, cx, cy, r):
    # A ball lit from the upper left: iron ramp from dark to light.
    kreis(bild, w, h, cx, cy, r, lambda x, y: EISEN + max(0, min(7, int(5 - ((x - cx) + (y - cy)) * 2 / max(r, 1)))))


def salve(zufall, laenge, winkel):
    w = h = 96
    bild = leer(w, h)
    dx, dy = math.cos(winkel), math.sin(winkel)
    for _ in range(int(laenge / 3)):
        t = zufall.uniform(-laenge / 2, laenge / 2)
        q = zufall.uniform(-5, 5)
        kugel(bild, w, h, w / 2 + dx * t - dy * q, h / 2 + dy * t + dx * q, 1.2)
    return beschneide(bild, w, h)


def wolke(zufall, groesse, rampe, licht, dichte=7):
    w = h = 64
    bild = leer(w, h)
    for _ in range(dichte):
        cx, cy = w / 2 + zufall.uniform(-groesse, groesse) * .6, h / 2 + zufall.uniform(-groesse, groesse) * .4
        r = groesse * zufall.uniform(.45, .8)
        kreis(bild, w, h, cx, cy, r,
              lambda x, y, cx=cx, cy=cy, r=r: rampe + max(0, min(7, int(licht - ((x - cx) + (y - cy)) * 2 / max(r, 1)))))
    return beschneide(bild, w, h)


def spritzer(zufall, hoehe, farbe):
    w, h = 40, 48
    bild = leer(w, h)
    for _ in range(14):
        x = w / 2 + zufall.uniform(-1, 1) * (3 + hoehe * .25)
        y0 = h - 6
        for k in range(int(hoehe * zufall.uniform(.5, 1))):
            if 0 <= int(y0 - k) < h:
                bild[int(y0 - k) * w + int(x + zufall.uniform(-.5, .5))] = farbe + zufall.randint(0, 2)
    kreis(bild, w, h, w / 2, h - 6, 3 + hoehe * .2, farbe)
    return beschneide(bild, w, h)


def schreibe_satz(name, bilder, pal, tabelle=None):
    ziel = os.path.join(HIER, name)
    os.makedirs(ziel, exist_ok=True)
    zeilen = []
    for i, (bild, w, h, x, y) in enumerate(bilder):
        datei = f"{name}_{i:02d}.png"
        schreibe_png(os.path.join(ziel, datei), bild, w, h, pal)
        zeilen.append(f"{datei} {x} {y}")
    with open(os.path.join(ziel, name + ".liste"), "w") as f:
        f.write(f"# {name}: each frame at its box's corner on its canvas.\n" + "\n".join(zeilen) + "\n")
    if tabelle:
        with open(os.path.join(ziel, name + ".txt"), "w", newline="\r\n") as f:
            f.write(tabelle + "\n")
            for i, (_, w, h, x, y) in enumerate(bilder):
                f.write(f"Bild {i:02d} Ecke {x} , {y} Breite {w} Hoehe {h}\n")


def main():
    pal = lese_palette()
    zufall = random.Random(5)
    # Salvos: screen angles for N, NE, E, SE, S, SW, W, NW (y grows downwards).
    richtungen = [-90, -45, 0, 45, 90, 135, 180, 225]
    ball = leer(8, 8)
    kugel(ball, 8, 8, 3.5, 3.5, 2)
    cann = [beschneide(ball, 8, 8)]
    for laenge in (36, 72):
        for grad in richtungen:
            for _ in range(2):
                cann.append(salve(zufall, laenge, math.radians(grad)))
    schreibe_satz("cann", cann, pal)

    schla = [wolke(zufall, 3, EISEN, 6, 3), wolke(zufall, 4, EISEN, 6, 4)]
    schla += [spritzer(zufall, 10 + 8 * k, GISCHT) for k in range(4)]                # 2..5 splash
    schla += [wolke(zufall, 6 + 2 * k, GOLD if k % 2 else ROT, 7, 6) for k in range(3)]  # 6..8 fire
    schla += [wolke(zufall, 8 + 2 * k, EISEN, 4 + k // 2, 8) for k in range(7)]    # 9..15 smoke
    while len(schla) < 39:                                                          # 16..38 drifting puffs
        k = len(schla) - 16
        schla.append(wolke(zufall, 4 + k % 8, EISEN if k % 3 else TUCH, 5, 5))
    schla += [wolke(zufall, 4 + 2 * k, HOLZ, 6, 6) for k in range(8)]              # 39..46 land impact
    while len(schla) < 76:
        k = len(schla) - 47
        schla.append(spritzer(zufall, 6 + k % 10, GISCHT) if k % 2 else wolke(zufall, 3 + k % 6, EISEN, 6, 4))
    schreibe_satz("schla", schla, pal, "Hot spots of schla: corner and size of each effect's box")

    # The lower deck's gauges, 25 frames each: the charge filling up, and the barrel's elevation
    # from level to 45 degrees (frame k at k x 45 / 24 degrees) over its wedge.
    laden = []
    for k in range(25):
        w, h = 60, 14
        bild = [EISEN] * (w * h)
        flaeche = round((w - 4) * k / 24)
        for y in range(2, h - 2):
            for x in range(2, w - 2):
                bild[y * w + x] = (ROT + 5 if y < h // 2 else ROT + 3) if x - 2 < flaeche else EISEN + 2
        laden.append((bild, w, h, 0, 0))
    schreibe_satz("laden", laden, pal)
    winkel = []
    for k in range(25):
        w, h = 60, 45
        bild = [HOLZ + 2] * (w * h)
        a = math.radians(k * 45 / 24)
        for t in range(6, 56):
            for q in range(-3, 4):
                x, y = int(4 + t * math.cos(a) - q * math.sin(a)), int(h - 8 - t * math.sin(a) - q * math.cos(a))
                if 0 <= x < w and 0 <= y < h:
                    bild[y * w + x] = EISEN + 3 + (q < 0)
        for x in range(w):
            bild[(h - 1) * w + x] = HOLZ
        winkel.append((bild, w, h, 0, 0))
    schreibe_satz("winkel", winkel, pal)


if __name__ == "__main__":
    main()
