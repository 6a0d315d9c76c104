#!/usr/bin/env python3
"""Small helpers for the indexed PNGs of the sprites and pictures, with nothing but the standard library.

  sprite SZENE.ppm AUS.png [N]     maps a render on a magenta ground (255,0,255) to the shared palette range:
                                   magenta becomes entry 0 (transparent), every other pixel the nearest shared
                                   entry 3..63 (entries 17 and 18 stand in for white and red, since the title
                                   book fades 1 and 2); N > 1 first averages N x N blocks (small icons)
  flaeche BILD.png AUS.png X0 Y0 X1 Y1 INDEX
                                   paints the rectangle [X0,X1) x [Y0,Y1) in one entry (a quiet ground for text)
  ersetze BILD.png AUS.png ALT=NEU ...
                                   moves the pixels of one entry to another (keeps faded entries unused)
  eintoenig AUS.png BREITE HOEHE INDEX
                                   a picture of one entry with the shared palette
  ausschnitt BILD.png AUS.png X Y W H
                                   cuts a piece out of an indexed picture (sprites cut from a rendered sheet)
"""
import os
import struct
import sys
import zlib

HIER = os.path.dirname(os.path.abspath(__file__))
GEMEINSAM = os.path.join(HIER, "..", "gemeinsam.pal")


def lese_gemeinsam():
    pal = {}
    with open(GEMEINSAM, encoding="utf-8") as f:
        for zeile in f:
            zeile = zeile.split("#")[0].split()
            if len(zeile) >= 4:
                pal[int(zeile[0])] = tuple(int(v) for v in zeile[1:4])
    return pal


def volle_palette():
    pal = lese_gemeinsam()
    return [pal.get(i, (0, 0, 0)) for i in range(256)]


def lese_ppm(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    teile = []
    pos = 0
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
    if teile[0] != b"P6":
        raise SystemExit(f"{pfad}: not a binary PPM")
    w, h, maxwert = int(teile[1]), int(teile[2]), int(teile[3])
    pos += 1
    tiefe = 2 if maxwert > 255 else 1
    roh = daten[pos:pos + w * h * 3 * tiefe]
    if tiefe == 2:
        roh = bytes(roh[i] for i in range(0, len(roh), 2))
    return w, h, roh


def lese_png(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    if daten[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{pfad}: not a PNG")
    pos, idat, palette = 8, b"", []
    w = h = 0
    while pos < len(daten):
        laenge, art = struct.unpack(">I4s", daten[pos:pos + 8])
        inhalt = daten[pos + 8:pos + 8 + laenge]
        if art == b"IHDR":
            w, h, tiefe, farbart = struct.unpack(">IIBB", inhalt[:10])
            if tiefe != 8 or farbart != 3:
                raise SystemExit(f"{pfad}: not an 8-bit indexed PNG")
        elif art == b"PLTE":
            palette = [tuple(inhalt[i:i + 3]) for i in range(0, len(inhalt), 3)]
        elif art == b"IDAT":
            idat += inhalt
        pos += 12 + laenge
    roh = zlib.decompress(idat)
    pixel = bytearray(w * h)
    vorher = bytearray(w)
    for y in range(h):
        filt = roh[y * (w + 1)]
        zeile = bytearray(roh[y * (w + 1) + 1:(y + 1) * (w + 1)])
        for x in range(w):
            a = zeile[x - 1] if x else 0
            b = vorher[x]
            c = vorher[x - 1] if x else 0
            if filt == 1:
                zeile[x] = (zeile[x] + a) & 255
            elif filt == 2:
                zeile[x] = (zeile[x] + b) & 255
            elif filt == 3:
                zeile[x] = (zeile[x] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                zeile[x] = (zeile[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        pixel[y * w:(y + 1) * w] = zeile
        vorher = zeile
    while len(palette) < 256:
        palette.append((0, 0, 0))
    return w, h, pixel, palette


def schreibe_png(pfad, w, h, pixel, palette):
    def stueck(art, inhalt):
        return struct.pack(">I", len(inhalt)) + art + inhalt + struct.pack(">I", zlib.crc32(art + inhalt) & 0xFFFFFFFF)

    roh = b"".join(b"\x00" + bytes(pixel[y * w:(y + 1) * w]) for y in range(h))
    with open(pfad, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(stueck(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)))
        f.write(stueck(b"PLTE", b"".join(bytes(c) for c in palette)))
        f.write(stueck(b"IDAT", zlib.compress(roh, 9)))
        f.write(stueck(b"IEND", b""))


def verkleinere(w, h, roh, n):
    """Averages n x n blocks; a block that is mostly magenta ground stays ground."""
    aus = bytearray()
    for by in range(h // n):
        for bx in range(w // n):
            summe, zahl = [0, 0, 0], 0
            for y in range(by * n, by * n + n):
                for x in range(bx * n, bx * n + n):
                    i = 3 * (y * w + x)
                    r, g, b = roh[i], roh[i + 1], roh[i + 2]
                    if not (r > 200 and b > 200 and g < 60):
                        summe[0] += r; summe[1] += g; summe[2] += b; zahl += 1
            if zahl * 2 < n * n:
                aus += bytes((255, 0, 255))
            else:
                aus += bytes(v // zahl for v in summe)
    return w // n, h // n, bytes(aus)


def sprite(ein, aus, n=1):
    w, h, roh = lese_ppm(ein)
    if n > 1:
        w, h, roh = verkleinere(w, h, roh, n)
    palette = volle_palette()
    kandidaten = [i for i in range(3, 64)]
    cache = {}
    pixel = bytearray(w * h)
    for i in range(w * h):
        r, g, b = roh[3 * i], roh[3 * i + 1], roh[3 * i + 2]
        if r > 200 and b > 200 and g < 60:
            continue
        schluessel = (r >> 2, g >> 2, b >> 2)
        if schluessel not in cache:
            cache[schluessel] = min(kandidaten, key=lambda k: (palette[k][0] - r) ** 2 * 3 + (palette[k][1] - g) ** 2 * 4
                                    + (palette[k][2] - b) ** 2 * 2)
        pixel[i] = cache[schluessel]
    schreibe_png(aus, w, h, pixel, palette)


def main(a):
    if not a:
        raise SystemExit(__doc__)
    if a[0] == "sprite":
        sprite(a[1], a[2], int(a[3]) if len(a) > 3 else 1)
    elif a[0] == "flaeche":
        w, h, pixel, pal = lese_png(a[1])
        x0, y0, x1, y1, idx = (int(v) for v in a[3:8])
        for y in range(y0, y1):
            pixel[y * w + x0:y * w + x1] = bytes([idx]) * (x1 - x0)
        schreibe_png(a[2], w, h, pixel, pal)
    elif a[0] == "ersetze":
        w, h, pixel, pal = lese_png(a[1])
        tabelle = bytes(range(256))
        tabelle = bytearray(tabelle)
        for paar in a[3:]:
            alt, neu = (int(v) for v in paar.split("="))
            tabelle[alt] = neu
        schreibe_png(a[2], w, h, bytes(pixel).translate(bytes(tabelle)), pal)
    elif a[0] == "eintoenig":
        w, h, idx = int(a[2]), int(a[3]), int(a[4])
        schreibe_png(a[1], w, h, bytes([idx]) * (w * h), volle_palette())
    elif a[0] == "ausschnitt":
        w, h, pixel, pal = lese_png(a[1])
        x, y, bw, bh = (int(v) for v in a[3:7])
        teil = b"".join(bytes(pixel[(y + j) * w + x:(y + j) * w + x + bw]) for j in range(bh))
        schreibe_png(a[2], bw, bh, teil, pal)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
