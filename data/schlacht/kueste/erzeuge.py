#!/usr/bin/env python3
"""Paints the battle coasts and the sea picture as indexed PNGs from kuesten.txt and startpunkte.txt.

Each coast PNG (1280 x 960, index 0 = open sea) is the one source of its map, row index, land mask and
overview; the builder derives all four from it. Run again after changing a coast:
    python3 erzeuge.py            (writes <NAME>.png and ../meer.png beside this script)
"""
import math
import os
import random
import struct
import zlib

HIER = os.path.dirname(os.path.abspath(__file__))
MW, MH = 640, 480  # land-mask points; the map has 2 x 2 pixels per point
FREIRAUM = 14  # water kept around each start point, in mask points


def lese_palette():
    pal = [(0, 0, 0)] * 256
    with open(os.path.join(HIER, "..", "schlacht.pal")) as datei:
        for zeile in datei:
            teile = zeile.split("#")[0].split()
            if len(teile) >= 4:
                pal[int(teile[0])] = tuple(int(t) for t in teile[1:4])
    # The land ramps: wet sand, sand, meadow, wood, heath and rock, four shades each.
    rampen = [((120, 104, 72), (150, 132, 92)), ((206, 186, 132), (232, 214, 160)),
              ((96, 136, 64), (124, 160, 80)), ((52, 92, 44), (72, 112, 56)),
              ((128, 120, 76), (152, 140, 92)), ((112, 108, 100), (148, 144, 134))]
    for r, (a, b) in enumerate(rampen):
        for k in range(4):
            pal[64 + 4 * r + k] = tuple(round(a[i] + (b[i] - a[i]) * k / 3) for i in range(3))
    # Further blues of the sea picture that do not move.
    for k in range(19):
        pal[236 + k] = (16 + k, 50 + 2 * k, 96 + 2 * k)
    return pal


def schreibe_png(pfad, pixel, w, h, pal):
    def block(art, daten):
        return struct.pack(">I", len(daten)) + art + daten + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF)
    roh = bytearray()
    for y in range(h):
        roh.append(0)
        roh += bytes(pixel[y * w:(y + 1) * w])
    daten = b"\x89PNG\r\n\x1a\n" + block(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0))
    daten += block(b"PLTE", bytes(c for f in pal for c in f)) + block(b"IDAT", zlib.compress(bytes(roh), 9))
    daten += block(b"IEND", b"")
    with open(pfad, "wb") as datei:
        datei.write(daten)


class Rauschen:
    """Value noise on a coarse grid, bilinear, in -1..1."""

    def __init__(self, zufall, schritt):
        self.s = schritt
        self.gw, self.gh = MW // schritt + 2, MH // schritt + 2
        self.g = [zufall.uniform(-1, 1) for _ in range(self.gw * self.gh)]

    def wert(self, x, y):
        fx, fy = x / self.s, y / self.s
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        g, w = self.g, self.gw
        a = g[iy * w + ix] + (g[iy * w + ix + 1] - g[iy * w + ix]) * tx
        b = g[(iy + 1) * w + ix] + (g[(iy + 1) * w + ix + 1] - g[(iy + 1) * w + ix]) * tx
        return a + (b - a) * ty


def male_kueste(name, saat, massen, punkte, pal):
    zufall = random.Random(saat)
    grob, fein, detail = Rauschen(zufall, 48), Rauschen(zufall, 12), Rauschen(zufall, 4)
    tiefe = [0.0] * (MW * MH)
    for y in range(MH):
        for x in range(MW):
            # Only the masses near this point matter; the frayed radius keeps shores irregular.
            best = -1.0
            for mx, my, r in massen:
                d = math.hypot(x - mx, y - my)
                if d > r * 1.4:
                    continue
                n = 0.16 * grob.wert(x, y) + 0.07 * fein.wert(x, y) + 0.025 * detail.wert(x, y)
                best = max(best, 1.0 - d / (r * (1.0 + n)))
            for px, py in punkte:
                if abs(x - px) < FREIRAUM and abs(y - py) < FREIRAUM and math.hypot(x - px, y - py) < FREIRAUM:
                    best = -1.0
            tiefe[y * MW + x] = best
    karte = bytearray(4 * MW * MH)
    for y in range(MH):
        for x in range(MW):
            t = tiefe[y * MW + x]
            if t <= 0:
                continue
            kueste = any(tiefe[yy * MW + xx] <= 0 for xx, yy in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
                         if 0 <= xx < MW and 0 <= yy < MH)
            n = fein.wert(x, y)
            if kueste:
                rampe = 0
            elif t < 0.05:
                rampe = 1
            elif t > 0.55 + 0.2 * n:
                rampe = 5
            elif t > 0.3 + 0.25 * n:
                rampe = 4 if n > 0.3 else 3
            else:
                rampe = 3 if n > 0.25 else 2
            for dy in range(2):
                for dx in range(2):
                    X, Y = 2 * x + dx, 2 * y + dy
                    schatten = (X * 7 + Y * 13 + (X * Y) % 5) % 4
                    karte[Y * 2 * MW + X] = 64 + 4 * rampe + schatten
    schreibe_png(os.path.join(HIER, name + ".png"), karte, 2 * MW, 2 * MH, pal)


def male_meer(pal):
    zufall = random.Random(7)
    grob, fein = Rauschen(zufall, 40), Rauschen(zufall, 10)
    meer = bytearray(MW * MH)
    for y in range(MH):
        for x in range(MW):
            n = grob.wert(x, y)
            f = fein.wert(x, y)
            welle = (x + 3 * y + int(10 * n)) // 5
            if f > 0.8 and welle % 6 == 0:
                wert = 233 + welle % 3  # spray on a crest
            elif f > 0.55 and welle % 6 < 2:
                wert = 230 + welle % 3  # crest
            else:
                wert = 224 + welle % 6
            meer[y * MW + x] = wert
    schreibe_png(os.path.join(HIER, "..", "meer.png"), meer, MW, MH, pal)


def lese_zeilen(datei):
    with open(os.path.join(HIER, datei)) as ein:
        return [z.split("#")[0].split() for z in ein if z.split("#")[0].strip()]


def main():
    pal = lese_palette()
    punkte = {t[0]: [tuple(int(v) for v in p.split(",")) for p in t[1:]] for t in lese_zeilen("startpunkte.txt")}
    for teile in lese_zeilen("kuesten.txt"):
        name, saat = teile[0], int(teile[1])
        massen = [tuple(int(v) for v in m.split(",")) for m in teile[2:]]
        male_kueste(name, saat, massen, punkte[name], pal)
        print(name)
    male_meer(pal)


if __name__ == "__main__":
    main()
