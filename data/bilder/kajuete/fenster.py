#!/usr/bin/env python3
"""Cuts the window sprites of the thirteen cabin sets from the views rendered by fenster.sprite (fenster_NN.png): only
the panes of the four stern windows are kept, the bars and the wall stay transparent so that the cabin picture shows
them; the result kajNAME_f.png is drawn at its stored position (the window region's top left corner).
Run after "sprites/rendern.sh kajuete/fenster.sprite"; the full-size views may be deleted afterwards."""
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "werkzeug"))
import indexbild  # noqa: E402

NAMEN = ["kajhambg", "kajedinb", "kajlondn", "kajantwp", "kajlehav", "kajlaroc", "kajbayon", "kajlacor", "kajlissa",
         "kajcadic", "kajbarcl", "kajalgir", "kajpirat"]
AUGE, F, WAND, STAEBE = 1.5, 450, 7.6, 7.65


def px(x, t):
    return 320 + x * F / t


def py(y, t):
    return 240 - (y - AUGE) * F / t


def in_scheibe(x, y):
    for i in range(4):
        a, e = -3.3 + i * 1.1, -2.4 + i * 1.1
        if not (px(a, WAND) + 1 <= x < px(e, WAND) - 1 and py(2.5, WAND) + 1 <= y < py(1.3, WAND) - 1):
            continue
        mitte = px((a + e) / 2, STAEBE)
        if abs(x + .5 - mitte) <= 2:
            return False
        for k in range(3):
            if abs(y + .5 - py(1.3 + k * .6, STAEBE)) <= 2:
                return False
        return True
    return False


X0, Y0 = int(px(-3.3, WAND)), int(py(2.5, WAND))
X1, Y1 = int(px(.9, WAND)) + 1, int(py(1.3, WAND)) + 1
for n, name in enumerate(NAMEN):
    w, h, pixel, pal = indexbild.lese_png(os.path.join(HIER, f"fenster_{n:02d}.png"))
    teil = bytearray((X1 - X0) * (Y1 - Y0))
    for y in range(Y0, Y1):
        for x in range(X0, X1):
            if in_scheibe(x, y):
                teil[(y - Y0) * (X1 - X0) + x - X0] = pixel[y * w + x]
    indexbild.schreibe_png(os.path.join(HIER, f"{name}_f.png"), X1 - X0, Y1 - Y0, teil, pal)
    with open(os.path.join(HIER, f"{name}.liste"), "w") as f:
        f.write(f"{name}_f.png {X0} {Y0}\n")
