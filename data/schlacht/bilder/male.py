#!/usr/bin/env python3
"""Paints the battle's full-screen pictures (640 x 480) in the battle palette, which they share with the sea
and the overviews, so the water cycles move their sea too:
  batstart.png  the start picture: the sea with a parchment plate in the middle
  layout35.png, flottegr.png  the fleet overview: a chart frame at (20, 20, 256, 192), dark ground from x 350
  endschla.png  the end screen: light parchment for black text, from the headings to the decision panel, on the sea
  untrdeck.png  the lower deck: light planking on the left, the hatch (290, 275, 46, 77), the shot locker
                (475, 350, 165, 130) and the elevation wedge (215, 320, 60, 45)
Run again after a change: python3 male.py
"""
import os
import random
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "kueste"))
from erzeuge import Rauschen, lese_palette, schreibe_png  # noqa: E402

W, H = 640, 480
HOLZ, TUCH, GOLD, EISEN = 100, 116, 124, 132


def meer(zufall):
    grob, fein = Rauschen(zufall, 40), Rauschen(zufall, 10)
    bild = [0] * (W * H)
    for y in range(H):
        for x in range(W):
            welle = (x + 3 * y + int(10 * grob.wert(x, y))) // 5
            f = fein.wert(x, y)
            bild[y * W + x] = 230 + welle % 3 if f > .55 and welle % 6 < 2 else 224 + welle % 6
    return bild


def flaeche(bild, x0, y0, x1, y1, farbe):
    for y in range(y0, y1):
        for x in range(x0, x1):
            bild[y * W + x] = farbe(x, y) if callable(farbe) else farbe


def pergament(zufall):
    n, f = Rauschen(zufall, 60), Rauschen(zufall, 6)
    return lambda x, y: TUCH + (7 if n.wert(x, y) + .25 * f.wert(x, y) > -.1 else 6)


def planken(zufall, hell):
    n = Rauschen(zufall, 16)
    return lambda x, y: HOLZ + max(0, min(7, hell + (0 if y % 24 else -3) + int(1.2 * n.wert(x, y)) - (x // 160 + y) % 2))


def rahmen(bild, x, y, w, h, farbe=GOLD + 3, dicke=3):
    flaeche(bild, x - dicke, y - dicke, x + w + dicke, y, farbe)
    flaeche(bild, x - dicke, y + h, x + w + dicke, y + h + dicke, farbe)
    flaeche(bild, x - dicke, y, x, y + h, farbe)
    flaeche(bild, x + w, y, x + w + dicke, y + h, farbe)


def main():
    pal = lese_palette()
    zufall = random.Random(3)
    see = meer(zufall)

    start = list(see)
    flaeche(start, 170, 150, 470, 330, pergament(zufall))
    rahmen(start, 170, 150, 300, 180, HOLZ + 2, 6)
    schreibe_png(os.path.join(HIER, "batstart.png"), start, W, H, pal)

    for name, hell in (("layout35", 1), ("flottegr", 2)):
        bild = list(see)
        flaeche(bild, 20, 20, 276, 212, lambda x, y: see[(2 * y) % H * W + (2 * x) % W])
        rahmen(bild, 20, 20, 256, 192)
        flaeche(bild, 340, 0, W, H, planken(zufall, hell))
        schreibe_png(os.path.join(HIER, name + ".png"), bild, W, H, pal)

    ende = list(see)
    # The headings stand at baselines 20 and 40 and the decision panel reaches line 456: parchment for all of it.
    flaeche(ende, 40, 6, 600, 472, pergament(zufall))
    rahmen(ende, 40, 6, 560, 466, HOLZ + 2, 5)
    schreibe_png(os.path.join(HIER, "endschla.png"), ende, W, H, pal)

    deck = [0] * (W * H)
    flaeche(deck, 0, 0, W, H, planken(zufall, 2))
    flaeche(deck, 0, 0, 200, H, planken(zufall, 6))     # lamp-lit planking for the text
    flaeche(deck, 0, 420, W, H, planken(zufall, 0))     # the deck beams below
    flaeche(deck, 290, 275, 336, 352, EISEN + 1)        # the hatch up
    flaeche(deck, 296, 281, 330, 346, HOLZ + 1)
    rahmen(deck, 290, 275, 46, 77, EISEN + 4, 2)
    flaeche(deck, 475, 350, 640, 480, HOLZ + 3)         # the shot locker
    for k in range(12):
        cx, cy = 490 + (k % 6) * 24, 380 + (k // 6) * 40
        flaeche(deck, cx, cy, cx + 14, cy + 14, EISEN + 2)
    flaeche(deck, 215, 320, 275, 365, lambda x, y: HOLZ + 4 if (x - 215) * 45 > (365 - y) * 60 - 600 else HOLZ + 1)
    rahmen(deck, 215, 320, 60, 45, GOLD + 2, 2)
    flaeche(deck, 0, 440, W, 452, lambda x, y: 224 + (x // 6) % 6)  # bilge water, moving with the cycle
    schreibe_png(os.path.join(HIER, "untrdeck.png"), deck, W, H, pal)


if __name__ == "__main__":
    main()
