#!/usr/bin/env python3
"""Writes the thirteen cabin palettes kajNAME_pal.png: the cabin picture's own colours (entries 64..254) under each
port's light, laid over the same indices; the shared range stays as it is. A port's light is a tint and a
brightness: grey northern days, warm southern sun, the evening glow of the pirates' cove."""
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "werkzeug"))
import indexbild  # noqa: E402

LICHT = {
    "kajhambg": (.92, .95, 1.02), "kajedinb": (.86, .90, .98), "kajlondn": (.95, .95, .98), "kajantwp": (.95, .96, 1.0),
    "kajlehav": (.98, .97, .98), "kajlaroc": (1.03, 1.0, .94), "kajbayon": (1.04, 1.0, .92), "kajlacor": (.98, .98, .98),
    "kajlissa": (1.08, 1.02, .90), "kajcadic": (1.10, 1.03, .88), "kajbarcl": (1.08, 1.03, .90), "kajalgir": (1.12, 1.02, .84),
    "kajpirat": (1.05, .86, .80),
}

w, h, pixel, pal = indexbild.lese_png(os.path.join(HIER, "kajuete.png"))
for name, (r, g, b) in LICHT.items():
    neu = list(pal)
    for i in range(64, 255):
        c = pal[i]
        neu[i] = (min(255, int(c[0] * r)), min(255, int(c[1] * g)), min(255, int(c[2] * b)))
    # a one-pixel picture is enough: the data builder takes only its palette
    indexbild.schreibe_png(os.path.join(HIER, f"{name}_pal.png"), 1, 1, bytes([0]), neu)
