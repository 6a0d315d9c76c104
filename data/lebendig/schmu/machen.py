#!/usr/bin/env python3
"""Makes the living pictures: the sprite set leben (gulls, glints on the water and flames, drawn in
the shared palette range only, so that one set serves every picture) and one animation script per
picture (NAME.DAT): gulls crossing the sky and glints coming and going on the water of every
harbour, the fire in the tavern's hearth and the cabin's lamp. Run it after a picture changes its
sky, water line, hearth or lamp; the build uses the results."""
import os
import random
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "..", "bilder", "werkzeug"))
import indexbild  # noqa: E402

# Shared entries: 0 transparent, 7 dark grey, 6 grey, 17 white, 51 sky, 27 pale parchment.
G, D, W, S, P = 6, 7, 17, 51, 27
FLUEGEL = [
    ["...........",
     "D.........D",
     ".DW.....WD.",
     "..WWW.WWW..",
     ".....W.....",
     "..........."],
    ["...........",
     "...........",
     "DWW.....WWD",
     "...WWWWW...",
     ".....G.....",
     "..........."],
    ["...........",
     "...........",
     "...........",
     "DWWWWWWWWWD",
     "....GWG....",
     "..........."],
    ["...........",
     "...........",
     "...........",
     "...WWWWW...",
     "..W.GWG.W..",
     ".D.......D."],
]
GLANZ = [
    ["...", ".W.", "..."],
    [".S.", "SWS", ".S."],
    ["..S..", "..P..", "SPWPS", "..P..", "..S.."],
]
# Flames of a hearth: 11 orange, 15 gold, 5 yellow, 18 red.
FLAMMEN = [
    ["....R.......",
     "...RO...R...",
     "...OO..RO...",
     "..ROYO.OO...",
     "..OYYO.OYR..",
     ".ROYYOROYO..",
     ".OYYYYOYYOR.",
     "ROYYYYYYYYOR"],
    [".......R....",
     "..R...RO....",
     "..OR..OO....",
     "..OO.ROYO...",
     ".ROYOOYYO...",
     ".OYYOYYYOR..",
     "ROYYYYYYYOR.",
     "OYYYYYYYYYOR"],
    ["............",
     "...R....R...",
     "..RO...RO...",
     "..OO..ROO...",
     ".ROYO.OYOR..",
     ".OYYOOYYYO..",
     "ROYYYYYYYOR.",
     "RYYYYYYYYYYR"],
]
# The flame in a lamp's glass: 27 pale parchment, 24 pale brass, 5 yellow, 11 orange.
DOCHT = [
    ["..L..", "..L..", ".LPL.", ".LPL.", "LPPPL", "LPPPL", ".LPL.", "..Y..", "..O.."],
    ["...L.", "..L..", ".LPL.", "LPPL.", "LPPPL", "LPPPL", ".LPL.", "..Y..", "..O.."],
    [".....", ".L...", ".LL..", ".LPL.", "LPPPL", "LPPPL", ".LPL.", "..Y..", "..O.."],
]
FARBE = {"L": 24, ".": 0, "G": G, "D": D, "W": W, "S": S, "P": P, "R": 18, "O": 11, "Y": 5, "p": 27}


def schreibe(name, zeilen):
    h, w = len(zeilen), len(zeilen[0])
    pixel = [FARBE[c] for z in zeilen for c in z]
    indexbild.schreibe_png(os.path.join(HIER, name), w, h, pixel, indexbild.volle_palette())


def sprites():
    namen = []
    for i, f in enumerate(FLUEGEL):  # 1..4 flying right, 5..8 the same flying left
        schreibe(f"moewe{i + 1}.png", f)
        namen.append(f"moewe{i + 1}.png")
    for i, f in enumerate(FLUEGEL):
        schreibe(f"moewe{i + 5}.png", [z[::-1] for z in f])
        namen.append(f"moewe{i + 5}.png")
    for i, f in enumerate(GLANZ):  # 9..11
        schreibe(f"glanz{i + 1}.png", f)
        namen.append(f"glanz{i + 1}.png")
    for i, f in enumerate(FLAMMEN):  # 12..14
        schreibe(f"flamme{i + 1}.png", f)
        namen.append(f"flamme{i + 1}.png")
    for i, f in enumerate(DOCHT):  # 15..17
        schreibe(f"docht{i + 1}.png", [z.replace("P", "p") for z in f])
        namen.append(f"docht{i + 1}.png")
    with open(os.path.join(HIER, "leben.liste"), "w") as aus:
        aus.write("# Gulls (1..4 flying right, 5..8 left), glints on the water (9..11), flames (12..14) and a\n"
                  "# lamp's flame (15..17), by machen.py.\n")
        for n in namen:
            aus.write(f"{n} 0 0\n")


# Picture width, the gulls' band in the sky and the water line for the glints (y of the picture).
HAEFEN = {
    "HAMBURG": (1920, 30, 110, 466), "LONDON": (1920, 30, 120, 468), "ANTWERPE": (1920, 30, 110, 466),
    "EDINBURG": (1920, 20, 90, 466), "LEHAVRE": (1920, 30, 110, 466), "LAROCHEL": (1920, 30, 110, 466),
    "BAYONNE": (1920, 30, 110, 466), "LACORUNA": (1920, 20, 90, 466), "LISSABON": (1920, 20, 90, 466),
    "CADIZ": (1920, 20, 100, 466), "BARCELON": (1920, 20, 90, 466), "ALGIER": (1920, 6, 30, 466),
    "PIRATEN": (1088, 20, 90, 466),
}


def zeilen(zahlen, breite=24):
    """A block of numbers, each physical line ending in a separator so that none run together."""
    teile = [" ".join(str(z) for z in zahlen[i:i + breite]) + "," for i in range(0, len(zahlen), breite)]
    return "\n".join(teile)


def moewe(rnd, breite, oben, unten, nach_rechts):
    schritte = rnd.randrange(120, 180)
    x0, x1 = (4, breite - 16) if nach_rechts else (breite - 16, 4)
    y = [rnd.randrange(oben, unten) for _ in range(4)]
    keys = [(0, x0, y[0]), (schritte // 3, x0 + (x1 - x0) // 3, y[1]),
            (2 * schritte // 3, x0 + 2 * (x1 - x0) // 3, y[2]), (schritte, x1, y[3])]
    basis = 1 if nach_rechts else 5
    schlag = [0, 1, 2, 3, 2, 1]
    start = rnd.randrange(6)
    folge = [basis + schlag[(start + k // 2) % 6] for k in range(schritte)]
    folge.append(0)  # gone at the end of the flight, so nothing stays during the pause
    kopf = (f"leben.bru FLUG {rnd.randrange(0, 6000)} ZEIT {rnd.choice([50, 60, 70])} POS 0 0 BRUSH "
            f"BILDER {schritte + 1} SCHLEIFEN -1 PAUSE {rnd.randrange(2000, 5000)} {rnd.randrange(9000, 20000)}")
    koords = " ".join(f"{f} {x} {yy}" for f, x, yy in keys)
    return f"{kopf}\n{zeilen(folge)}\n\nKOORDSM\n{koords}\n"


def glanz(rnd, x, y):
    folge = [9, 10, 11, 11, 10, 9, 0]
    kopf = (f"leben.bru GLANZ {rnd.randrange(0, 4000)} ZEIT 90 POS {x} {y} BRUSH "
            f"BILDER {len(folge)} SCHLEIFEN -1 PAUSE {rnd.randrange(500, 1500)} {rnd.randrange(3000, 7000)}")
    return f"{kopf}\n{zeilen(folge)}\n\nKOORDSN\n"


def feuer(rnd, x, y, folge=(12, 13, 14, 13, 12, 14, 13, 14)):
    kopf = (f"leben.bru FEUER {rnd.randrange(0, 300)} ZEIT {rnd.choice([110, 130])} POS {x} {y} BRUSH "
            f"BILDER {len(folge)} SCHLEIFEN -1 PAUSE 0 0")
    return f"{kopf}\n{zeilen(folge)}\n\nKOORDSN\n"


# Fires in the hearths of the rooms: picture, then the flames' top-left corners.
FEUER = {"TAVERNE": [(238, 331), (252, 330), (266, 331)], "KAJUETE": [(402, 62)]}
# Sprite sequence of each room's flames.
FOLGE = {"TAVERNE": (12, 13, 14, 13, 12, 14, 13, 14), "KAJUETE": (15, 16, 15, 17, 15, 15, 16, 17)}


def skripte():
    for name, orte in FEUER.items():
        rnd = random.Random(name)
        bloecke = [feuer(rnd, x, y, FOLGE[name]) for x, y in orte]
        with open(os.path.join(HIER, f"{name}.DAT"), "w", newline="\r\n") as aus:
            aus.write(f"; Living picture of {name.lower()}.piz: its flames.\n")
            aus.write(f"SCHMU {name}\nBLOECKE {len(bloecke)}\n\n")
            aus.write("\n".join(bloecke))
    for name, (breite, oben, unten, wasser) in HAEFEN.items():
        rnd = random.Random(name)
        bloecke = [moewe(rnd, breite, oben, unten, k % 2 == 0) for k in range(3 if breite > 1100 else 2)]
        for k in range(breite // 160):
            bloecke.append(glanz(rnd, 40 + k * 160 + rnd.randrange(0, 100), wasser + rnd.randrange(0, 8)))
        with open(os.path.join(HIER, f"{name}.DAT"), "w", newline="\r\n") as aus:
            aus.write(f"; Living picture of {name.lower()}.piz: gulls over the roofs, glints on the water.\n")
            aus.write(f"SCHMU {name}\nBLOECKE {len(bloecke)}\n\n")
            aus.write("\n".join(bloecke))


if __name__ == "__main__":
    sprites()
    skripte()
