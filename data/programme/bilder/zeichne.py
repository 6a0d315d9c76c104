#!/usr/bin/env python3
"""Draws the pictures of the small programs as indexed PNGs: a harbour mouth at dusk with a
caravel under sail. Run it in this folder; the palette keeps the shared entries of
../../bilder/gemeinsam.pal and fills 64..254 with the gradients of sky, sea and coast."""
import math, os, struct, zlib

HIER = os.path.dirname(os.path.abspath(__file__))

def gemeinsam():
    pal = [(0, 0, 0)] * 256
    with open(os.path.join(HIER, '..', '..', 'bilder', 'gemeinsam.pal')) as f:
        for zeile in f:
            zeile = zeile.split('#')[0].split()
            if len(zeile) >= 4:
                pal[int(zeile[0])] = tuple(int(v) for v in zeile[1:4])
    return pal

def verlauf(pal, von, bis, a, b):
    for i in range(von, bis + 1):
        t = (i - von) / max(1, bis - von)
        pal[i] = tuple(round(a[k] + (b[k] - a[k]) * t) for k in range(3))

def palette():
    pal = gemeinsam()
    verlauf(pal, 64, 111, (38, 40, 92), (236, 150, 96))     # sky: night blue above, glow at the horizon
    verlauf(pal, 112, 127, (250, 196, 120), (255, 236, 180))  # the sun's disc and halo
    verlauf(pal, 128, 175, (120, 92, 100), (16, 34, 62))     # sea: reflection near, dark far below
    verlauf(pal, 176, 191, (60, 44, 60), (110, 76, 82))      # the far coast in haze
    verlauf(pal, 192, 207, (24, 18, 20), (70, 46, 34))       # the near rocks and the tower
    verlauf(pal, 208, 223, (40, 30, 26), (120, 84, 52))      # panel wood
    return pal

def schreibe_png(pfad, w, h, pixel, pal):
    def chunk(art, daten):
        return struct.pack('>I', len(daten)) + art + daten + struct.pack('>I', zlib.crc32(art + daten) & 0xffffffff)
    roh = b''.join(b'\0' + bytes(pixel[y * w:(y + 1) * w]) for y in range(h))
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 3, 0, 0, 0))
    png += chunk(b'PLTE', b''.join(bytes(c) for c in pal))
    png += chunk(b'IDAT', zlib.compress(roh, 9)) + chunk(b'IEND', b'')
    with open(pfad, 'wb') as f:
        f.write(png)

def szene(w, h, horizont, schiff=0.3):
    """The harbour mouth; `horizont` is the sea line's row."""
    s = w / 320.0
    px = [0] * (w * h)
    sonne_x, sonne_y, sonne_r = int(w * 0.68), horizont - int(14 * s), int(11 * s)
    for y in range(h):
        for x in range(w):
            if y < horizont:
                t = y / horizont
                i = 64 + int(t * 47.99)
                # ordered dither between neighbouring sky shades
                if ((x + y) & 1) and i < 111 and (t * 47.99) % 1 > 0.5:
                    i += 1
                d = math.hypot(x - sonne_x, y - sonne_y)
                if d < sonne_r:
                    i = 127 - int(d / sonne_r * 6)
                elif d < sonne_r * 2.2:
                    i = max(i, 112 + int((1 - (d - sonne_r) / (sonne_r * 1.2)) * 6))
            else:
                t = (y - horizont) / max(1, h - horizont)
                i = 128 + int(t * 47.99)
                welle = math.sin(x * 0.09 / s + y * 0.7 / s) + math.sin(x * 0.031 / s - y * 0.23 / s)
                if welle > 1.3:
                    i = max(128, i - 6)
                # the sun's glitter in the water
                if abs(x - sonne_x) < (sonne_r * (1 + t * 3)) and welle > 0.6:
                    i = 112 + int((1 - t) * 8)
            px[y * w + x] = i
    # far coast: a low range of hills along the horizon, left
    for x in range(w):
        hoehe = int((6 + 5 * math.sin(x * 0.021 / s) + 3 * math.sin(x * 0.07 / s)) * s)
        if x > w * 0.55:
            hoehe = max(0, hoehe - int((x - w * 0.55) * 0.2))
        for y in range(horizont - hoehe, horizont):
            px[y * w + x] = 176 + min(15, (horizont - y) * 2 // max(1, int(s)))
    # near rocks with the harbour tower, right edge
    for x in range(int(w * 0.82), w):
        oben = horizont - int((8 + (x - w * 0.82) * 0.25 + 2 * math.sin(x * 0.3 / s)) * s) // 1
        for y in range(max(0, oben), min(h, horizont + int(10 * s))):
            px[y * w + x] = 192 + (x * 7 + y * 3) % 5
    turm_x = int(w * 0.9)
    for y in range(horizont - int(52 * s), horizont - int(12 * s)):
        for x in range(turm_x - int(6 * s), turm_x + int(6 * s)):
            px[y * w + x] = 194 if x < turm_x else 198
    for y in range(horizont - int(58 * s), horizont - int(52 * s)):
        for x in range(turm_x - int(8 * s), turm_x + int(8 * s)):
            px[y * w + x] = 192
    for y in range(horizont - int(48 * s), horizont - int(44 * s)):
        for x in range(turm_x - int(2 * s), turm_x + int(2 * s)):
            px[y * w + x] = 15  # the lantern
    # the caravel: hull, three masts, sails lit by the sun
    sx, sy = int(w * schiff), horizont + int(20 * s)
    def fuelle(x0, y0, x1, y1, farbe, schraeg=0.0):
        for y in range(int(y0), int(y1)):
            versatz = int((y - y0) * schraeg)
            for x in range(int(x0) + versatz, int(x1) - versatz):
                if 0 <= x < w and 0 <= y < h:
                    px[y * w + x] = farbe
    fuelle(sx - 34 * s, sy - 6 * s, sx + 40 * s, sy + 4 * s, 19, 0.9)   # hull
    fuelle(sx - 34 * s, sy - 6 * s, sx + 40 * s, sy - 4 * s, 21)         # rail
    fuelle(sx + 26 * s, sy - 13 * s, sx + 40 * s, sy - 6 * s, 20)        # aftcastle
    for mx, hoehe, breite in ((-18, 34, 13), (4, 46, 17), (28, 26, 9)):
        fuelle(sx + mx * s, sy - hoehe * s, sx + mx * s + max(1, s), sy - 6 * s, 47)
        for stufe in range(2):
            oben = sy - (hoehe - 4 - stufe * (hoehe // 2 - 2)) * s
            fuelle(sx + (mx - breite) * s, oben, sx + (mx + breite) * s, oben + (hoehe // 2 - 8) * s, 39, 0.15)
        fuelle(sx + mx * s - 1, sy - (hoehe + 6) * s, sx + mx * s + 5 * s, sy - (hoehe + 3) * s, 28)  # pennant
    for y in range(sy + int(4 * s), sy + int(9 * s)):  # reflection
        for x in range(int(sx - 30 * s), int(sx + 36 * s), 2):
            if 0 <= x < w and y < h and (x + y) % 3 == 0:
                px[y * w + x] = 130
    return px

def tafel(px, w, y0, y1):
    """A dark wooden panel for the menu lines."""
    for y in range(y0, y1):
        for x in range(w):
            maser = int(3 + 2 * math.sin(x * 0.05 + math.sin(y * 0.3) * 2) + ((x * 13 + y * 7) % 3 == 0))
            px[y * w + x] = 208 + max(0, min(6, maser))
    for x in range(w):
        px[y0 * w + x] = 24
        px[(y0 + 1) * w + x] = 22
        px[(y1 - 1) * w + x] = 22

if __name__ == '__main__':
    pal = palette()
    klein = szene(320, 200, 120)
    schreibe_png(os.path.join(HIER, 'install.png'), 320, 200, klein, pal)
    gross = szene(640, 480, 300)
    schreibe_png(os.path.join(HIER, 'setup.png'), 640, 480, gross, pal)
    # the test video: the caravel sails into the harbour mouth
    film = os.path.join(HIER, '..', 'film')
    os.makedirs(film, exist_ok=True)
    for n in range(1, 25):
        bild = szene(640, 480, 300, 0.12 + n * 0.02)
        schreibe_png(os.path.join(film, 'f%03d.png' % n), 640, 480, bild, pal)
    # the sea line high enough that the caravel and its reflection stand whole above the panel
    menue = szene(640, 480, 150)
    tafel(menue, 640, 212, 470)
    schreibe_png(os.path.join(HIER, 'menue.png'), 640, 480, menue, pal)
