#!/usr/bin/env python3
"""Paints the battle's full-screen pictures (640 x 480) in the battle palette, which they share with the sea
and the overviews, so the water cycles move their sea too:
  batstart.png  the start picture: the sea with a parchment plate in the middle
  layout35.png, flottegr.png  the fleet overview: a chart frame at (20, 20, 256, 192), dark ground from x 350
  endschla.png  the end screen: light parchment for black text, from the headings to the decision panel, on the sea
  untrdeck.png  the lower deck: a muster roll on the planks under the texts (to y 380, x 288), with the
                broadside modes on a darker slat for their yellow frame (4..171 x 314..369), the hatch
                (290, 275, 46, 77), the fleet roll in the browse box (475, 350, 165, 130) and the elevation
                wedge (215, 320, 60, 45)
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

    schreibe_png(os.path.join(HIER, "untrdeck.png"), unterdeck(zufall), W, H, pal)


def rolle(zufall):
    """Warm, lightly stained paper (entries 68..71) for black text on the lower deck."""
    n, f = Rauschen(zufall, 40), Rauschen(zufall, 5)
    return lambda x, y: 68 + max(1, min(3, 2 + round(.9 * n.wert(x, y) + .3 * f.wert(x, y))))


def kanone(bild, x, y, farbe):
    """A gun barrel on its carriage, 22 x 12, its muzzle to the right."""
    flaeche(bild, x + 2, y + 7, x + 18, y + 10, HOLZ + 1)               # carriage
    for rx in (x + 4, x + 14):
        flaeche(bild, rx, y + 9, rx + 4, y + 12, HOLZ)                  # trucks
    for dx in range(20):                                                # the barrel tapers to the muzzle
        dicke = 3 if dx > 12 else 4
        flaeche(bild, x + dx, y + 6 - dicke, x + dx + 1, y + 6 + 1, farbe + (1 if dx % 5 else 2))
    flaeche(bild, x + 19, y + 1, x + 22, y + 6, farbe + 2)              # muzzle ring
    flaeche(bild, x, y + 2, x + 2, y + 6, farbe)                        # cascabel


def kugeln(bild, x, y):
    """A pyramid of six round shot, 20 x 14."""
    for reihe, anzahl in ((0, 1), (1, 2), (2, 3)):
        for k in range(anzahl):
            cx, cy = x + 10 + (2 * k - anzahl + 1) * 3.5, y + 2.5 + reihe * 4.5
            for yy in range(int(cy - 3), int(cy + 3)):
                for xx in range(int(cx - 3), int(cx + 3)):
                    d = (xx + .5 - cx) ** 2 + (yy + .5 - cy) ** 2
                    if d < 9:
                        bild[yy * W + xx] = EISEN + (5 if d < 2.5 and xx < cx and yy < cy else 1 if d > 5 else 3)


def schiffchen(bild, x, y, farbe):
    """A small ship in profile, 30 x 26, bow to the right: hull, two masts with their sails."""
    for dy in range(7):                                                 # the hull, wider at the deck
        flaeche(bild, x + 1 + dy // 2, y + 19 + dy, x + 30 - dy, y + 20 + dy, HOLZ + (3 if dy else 4))
    flaeche(bild, x + 1, y + 16, x + 7, y + 19, HOLZ + 2)               # the stern castle
    for mx, hoehe in ((x + 11, 17), (x + 21, 14)):
        flaeche(bild, mx, y + 19 - hoehe, mx + 1, y + 19, HOLZ)
        for dy in range(hoehe - 6):
            bauch = 1 if dy in range(2, hoehe - 8) else 0
            flaeche(bild, mx - 5 - bauch, y + 21 - hoehe + dy, mx + 5 + bauch, y + 22 - hoehe + dy, farbe)
    flaeche(bild, x + 21, y + 1, x + 25, y + 3, 2)                      # the pennant


def pfeil(bild, x, y, nach_rechts):
    """A solid page arrow, 9 x 13."""
    for dy in range(13):
        breite = 7 - abs(dy - 6)
        if nach_rechts:
            flaeche(bild, x + 1, y + dy, x + 2 + breite, y + dy + 1, HOLZ)
        else:
            flaeche(bild, x + 8 - breite, y + dy, x + 9, y + dy + 1, HOLZ)


def unterdeck(zufall):
    """The lower deck: the planked bulkhead, the muster roll pinned on it where the texts stand, the hatch up to the
    deck, the fleet roll at the bottom right (the browse box) and the deck beam along the bottom."""
    deck = [0] * (W * H)
    flaeche(deck, 0, 0, W, H, planken(zufall, 2))
    # The muster roll: parchment for the black texts from the player's name to the broadside modes and the
    # elevation wedge, nailed to the planks, its shadow to the lower right.
    flaeche(deck, 6, 62, 292, 384, HOLZ)
    flaeche(deck, 2, 58, 288, 380, rolle(zufall))
    rahmen(deck, 3, 59, 284, 320, 65, 1)
    for y in (142, 198, 272):                                           # ruled lines between the groups
        flaeche(deck, 14, y, 276, y + 1, 66)
    for nx, ny in ((8, 64), (280, 64), (8, 372), (280, 372)):
        flaeche(deck, nx, ny, nx + 3, ny + 3, EISEN + 1)
        deck[ny * W + nx] = EISEN + 6
    # what the three numbers after "Bewaffnung:" count: cast (bronze) guns, forged (iron) guns and round shot
    kanone(deck, 138, 226, GOLD + 3)
    kanone(deck, 200, 226, EISEN + 3)
    kugeln(deck, 253, 226)
    # The broadside modes on an oiled slat nailed to the roll: the yellow frame around the chosen mode
    # (7, 317 + 16 x mode, 162, 18) shows on it, where it would fade on the light paper.
    flaeche(deck, 4, 314, 172, 370, lambda x, y: HOLZ + (7 if (x * 5 + y * 11) % 23 else 6))
    rahmen(deck, 5, 315, 166, 54, HOLZ + 3, 1)
    for nx, ny in ((6, 316), (168, 316), (6, 366), (168, 366)):
        deck[ny * W + nx] = EISEN + 5
    # The elevation wedge, on the roll: a quadrant over a dark slot for its gauge.
    flaeche(deck, 215, 320, 275, 365, lambda x, y: 70 if (x - 215) * 45 > (365 - y) * 60 - 600 else 67)
    rahmen(deck, 215, 320, 60, 45, HOLZ + 1, 1)
    # The hatch up: an iron-bound opening with daylight falling down the ladder.
    flaeche(deck, 290, 275, 336, 352, lambda x, y: TUCH + max(0, 6 - (y - 275) // 11))
    for y in range(284, 352, 11):                                       # the ladder's rungs and rails
        flaeche(deck, 296, y, 330, y + 3, HOLZ + 4)
        flaeche(deck, 296, y + 3, 330, y + 4, HOLZ + 1)
    flaeche(deck, 296, 275, 300, 352, HOLZ + 3)
    flaeche(deck, 326, 275, 330, 352, HOLZ + 3)
    rahmen(deck, 290, 275, 46, 77, EISEN + 2, 2)
    for y in (277, 348):
        for x in (292, 332):
            deck[y * W + x] = EISEN + 6
    # The deck beam along the bottom, lit from above, with its bolts, and the planking's shadow on it.
    flaeche(deck, 0, 420, W, H, lambda x, y: HOLZ + max(0, min(7, 5 - (y - 420) // 8 + (1 if (x * 7 + y * 3) % 29 == 0 else 0))))
    flaeche(deck, 0, 418, W, 420, HOLZ)
    for bx in range(24, W, 80):
        flaeche(deck, bx, 434, bx + 4, 438, EISEN + 1)
        deck[434 * W + bx] = EISEN + 5
    # The fleet roll (the browse box): a board with a sheet showing three ships and the arrows to turn them.
    flaeche(deck, 475, 350, 640, 480, planken(zufall, 4))
    rahmen(deck, 478, 353, 159, 124, HOLZ + 1, 3)
    flaeche(deck, 489, 364, 629, 469, HOLZ)
    flaeche(deck, 486, 361, 626, 466, rolle(zufall))
    for k in range(3):
        schiffchen(deck, 497 + k * 40, 376, TUCH + 7 if k == 0 else TUCH + 5)
    flaeche(deck, 494, 408, 618, 409, 66)
    pfeil(deck, 500, 432, False)
    pfeil(deck, 604, 432, True)
    for k in range(3):                                                  # the pages of the roll, dots between the arrows
        flaeche(deck, 546 + k * 12, 437, 550 + k * 12, 441, HOLZ if k == 0 else 66)
    return deck


if __name__ == "__main__":
    main()
