#!/usr/bin/env python3
"""Draws the four players' pointers (an arrow in the colour of the coat, black edge, a light and a dark side) as
indexed PNGs of the shared range: maus1w.png (silver), maus2r.png (red), maus3b.png (blue), maus4g.png (green)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "werkzeug"))
import indexbild  # noqa: E402

# '#' edge, 'o' body, '+' light side, '-' shadow side, '.' transparent; the tip is pixel (0, 0).
PFEIL = """\
#...........
##..........
#+#.........
#++#........
#+oo#.......
#+ooo#......
#+oooo#.....
#+ooooo#....
#+oooooo#...
#+ooooooo#..
#+oooooooo#.
#+ooooo#####
#+oo#oo#....
#+o#.#oo#...
#+#..#oo#...
##....#oo#..
#.....#-o#..
.......#-o#.
.......#--#.
........##..
"""
# Body, light and shadow entries of each coat's colours (see gemeinsam.pal); the edge is 36.
FARBEN = {"maus1w": (35, 17, 6), "maus2r": (28, 29, 12), "maus3b": (30, 31, 14), "maus4g": (32, 33, 10)}

zeilen = PFEIL.splitlines()
w, h = max(len(z) for z in zeilen), len(zeilen)
hier = os.path.dirname(os.path.abspath(__file__))
for name, (koerper, hell, dunkel) in FARBEN.items():
    wahl = {"#": 36, "o": koerper, "+": hell, "-": dunkel, ".": 0}
    pixel = bytearray(w * h)
    for y, zeile in enumerate(zeilen):
        for x, z in enumerate(zeile):
            pixel[y * w + x] = wahl[z]
    indexbild.schreibe_png(os.path.join(hier, name + ".png"), w, h, pixel, indexbild.volle_palette())
