#!/usr/bin/env python3
"""Cuts a rendered sheet of 60 headings (blatt.pov) into tightly cropped frames in the battle palette.

  schneide.py SHEET.ppm NAME [gruppen | typen]
                                writes NAME/NAME_DD.png, NAME/NAME.liste (the sprite list) and NAME/NAME.txt
                                (the hot-spot table: each frame's box on the cell's common canvas, so that
                                hull and rigging of one heading line up).
Magenta is transparent (entry 0); the pure green pennant becomes entry 11, which the battle recolours per fleet;
every other pixel takes the nearest ship entry 100..139 of ../schlacht.pal.
"""
import os
import struct
import sys
import zlib

HIER = os.path.dirname(os.path.abspath(__file__))
SPALTE, ZEILE = 112, 128


def lese_palette():
    pal = [(0, 0, 0)] * 256
    with open(os.path.join(HIER, "..", "schlacht.pal")) as datei:
        for zeile in datei:
            t = zeile.split("#")[0].split()
            if len(t) >= 4:
                pal[int(t[0])] = tuple(int(v) for v in t[1:4])
    return pal


def lese_ppm(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    teile, pos = [], 0
    while len(teile) < 4:
        while daten[pos:pos + 1].isspace():
            pos += 1
        if daten[pos:pos + 1] == b"#":
            pos = daten.index(b"\n", pos) + 1
            continue
        ende = pos
        while not daten[ende:ende + 1].isspace():
            ende += 1
        teile.append(daten[pos:ende])
        pos = ende
    w, h = int(teile[1]), int(teile[2])
    roh = daten[pos + 1:]
    if int(teile[3]) > 255:
        roh = roh[0:w * h * 6:2]  # 16-bit samples, high byte first
    return w, h, roh[:w * h * 3]


def schreibe_png(pfad, pixel, w, h, pal):
    def block(art, d):
        return struct.pack(">I", len(d)) + art + d + struct.pack(">I", zlib.crc32(art + d) & 0xFFFFFFFF)
    roh = b"".join(b"\0" + bytes(pixel[y * w:(y + 1) * w]) for y in range(h))
    with open(pfad, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + block(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)) +
                block(b"PLTE", bytes(c for p in pal for c in p)) + block(b"IDAT", zlib.compress(roh, 9)) +
                block(b"IEND", b""))


def main():
    quelle, name = sys.argv[1], sys.argv[2]
    # A heading sheet holds 60 frames in ten columns; an event sheet 8 groups of 15, a row each.
    gruppen = len(sys.argv) > 3 and sys.argv[3] == "gruppen"
    spalten, anzahl = (15, 120) if gruppen else (10, 60)
    global SPALTE, ZEILE
    typen = len(sys.argv) > 3 and sys.argv[3] == "typen"
    if typen:  # the lower deck's seven types, placed right of its text at (380, 30)
        spalten, anzahl, SPALTE, ZEILE = 7, 7, 260, 220
    pal = lese_palette()
    w, _, rgb = lese_ppm(quelle)
    ziel = os.path.join(HIER, name)
    os.makedirs(ziel, exist_ok=True)
    cache = {}

    def index(r, g, b):
        if r > 200 and g < 60 and b > 200:
            return 0
        if g > r + 50 and g > b + 50:
            return 11
        schluessel = (r, g, b)
        if schluessel not in cache:
            cache[schluessel] = min(range(100, 140), key=lambda i: (pal[i][0] - r) ** 2 * 3 + (pal[i][1] - g) ** 2 * 4 +
                                    (pal[i][2] - b) ** 2 * 2)
        return cache[schluessel]

    liste, kasten = [], {}
    for d in range(anzahl):
        x0, y0 = (d % spalten) * SPALTE, (d // spalten) * ZEILE
        zelle = [index(*rgb[((y0 + y) * w + x0 + x) * 3:((y0 + y) * w + x0 + x) * 3 + 3])
                 for y in range(ZEILE) for x in range(SPALTE)]
        xs = [i % SPALTE for i, v in enumerate(zelle) if v]
        ys = [i // SPALTE for i, v in enumerate(zelle) if v]
        if not xs:
            raise SystemExit(f"{quelle}: heading {d} is empty")
        l, o, r, u = min(xs), min(ys), max(xs) + 1, max(ys) + 1
        if l == 0 or o == 0 or r == SPALTE or u == ZEILE:
            raise SystemExit(f"{quelle}: heading {d} touches its cell's edge")
        bild = [zelle[y * SPALTE + x] for y in range(o, u) for x in range(l, r)]
        datei = f"{name}_{d:02d}.png"
        schreibe_png(os.path.join(ziel, datei), bild, r - l, u - o, pal)
        liste.append(f"{datei} {l + 380} {o + 30}" if typen else f"{datei} {l} {o}")
        kasten[d] = (l, o, r - l, u - o)
    with open(os.path.join(ziel, name + ".liste"), "w") as f:
        f.write(f"# {name}: each frame at its box's corner on the cell's canvas.\n")
        f.write("\n".join(liste) + "\n")
    if typen:
        return
    with open(os.path.join(ziel, name + ".txt"), "w", newline="\r\n") as f:
        if gruppen:
            for g, richtung in enumerate(("E", "SE", "S", "SW", "W", "NW", "N", "NE")):
                f.write(f"Hot spots of {name}, heading {richtung}: corner and size of each frame's box\n")
                for k in range(15):
                    x, y, bw, bh = kasten[g * 15 + k]
                    f.write(f"Bild {k:02d} Ecke {x} , {y} Breite {bw} Hoehe {bh}\n")
            return
        f.write(f"Hot spots of {name}: corner and size of each heading's box\n")
        for k in range(360):
            d = (15 - k // 6) % 60
            x, y, bw, bh = kasten[d]
            f.write(f"Richtung {d:02d} Ecke {x} , {y} Breite {bw} Hoehe {bh}\n")


if __name__ == "__main__":
    main()
