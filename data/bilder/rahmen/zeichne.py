#!/usr/bin/env python3
"""Draws the frame of the message boxes as a parchment scroll between two turned wooden rods with brass knobs:
rahmen_0..3 the corners (rod ends; the right ones reach 8 pixels past the parchment), rahmen_4 the parchment tile,
rahmen_5 and rahmen_6 the rods above and below. Entries of the shared range only (wood 19..21, brass 22..24,
parchment 25..27)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "werkzeug"))
import indexbild  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
KACHEL, ROHR, ECKE = 24, 16, 24
# Rod profile from top to bottom: a turned round rod lit from above.
PROFIL = [0, 19, 20, 21, 21, 24, 21, 21, 20, 20, 20, 19, 19, 19, 0, 0]
MESSING = [0, 22, 23, 24, 24, 27, 24, 23, 23, 23, 22, 22, 22, 19, 0, 0]


def speichere(name, w, h, pixel):
    indexbild.schreibe_png(os.path.join(HIER, name + ".png"), w, h, pixel, indexbild.volle_palette())


def rauschen(x, y):
    return (x * 73856093 ^ y * 19349663 ^ (x * y * 83492791)) % 97


def stange(w, h, y0):
    """A rod across w pixels, its profile starting at row y0; wood grain repeats every 24 pixels."""
    pixel = bytearray(w * h)
    for y in range(h):
        for x in range(w):
            r = y - y0
            if 0 <= r < len(PROFIL) and PROFIL[r]:
                wert = PROFIL[r]
                if 2 <= r <= 12 and rauschen(x % 24, r) < 8:
                    wert = max(19, wert - 1)
                pixel[y * w + x] = wert
    return pixel


def knauf(pixel, w, x0, breite):
    """A brass knob over the rod's end: a ring, then a ball."""
    for y in range(ROHR):
        for x in range(x0, x0 + breite):
            mitte = x0 + breite / 2 - .5
            dx = abs(x - mitte) / (breite / 2)
            oben = int(round(3 * dx * dx))
            r = y - oben + (1 if dx > .8 else 0)
            if 1 + oben <= y <= 14 - oben // 2 and 0 <= r < len(MESSING) and MESSING[min(len(MESSING) - 1, y)]:
                pixel[y * w + x] = MESSING[y] if dx < .75 else 22


fuellung = bytearray(KACHEL * KACHEL)
for y in range(KACHEL):
    for x in range(KACHEL):
        n = rauschen(x, y)
        fuellung[y * KACHEL + x] = 27 if n < 3 else 25 if n > 95 else 26
speichere("rahmen_4", KACHEL, KACHEL, fuellung)
speichere("rahmen_5", KACHEL, ROHR, stange(KACHEL, ROHR, 0))
speichere("rahmen_6", KACHEL, ROHR, stange(KACHEL, ROHR, 0))
for n, links in ((0, True), (1, False), (2, True), (3, False)):
    pixel = stange(ECKE, ROHR, 0)
    knauf(pixel, ECKE, 0 if links else ECKE - 10, 10)
    speichere(f"rahmen_{n}", ECKE, ROHR, pixel)
