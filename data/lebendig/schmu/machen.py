#!/usr/bin/env python3
"""Makes the living pictures: the sprite set leben (gulls, glints on the water, flames, smoke, a
candle and sparks, drawn in the shared palette range only, so that one set serves every picture),
one set of waving flags per picture that has flags (cut from the picture itself, so those sets hold
the picture's own entries and are drawn opaque over it), and one animation script per picture
(NAME.DAT): gulls crossing the sky, glints coming and going on the water, smoke from the chimneys
and waving flags in the harbours; the fires, lamps, candles, sparks and pipe smoke of the taverns,
the cabin and the shipyards. Run it after a picture changes its sky, roofs, flags, water line,
hearth or lamp; the build uses the results.

The harbour pictures share the colours of their water with the quay, the hulls and the houses
(no entry of the picture's own range lies only in the water), so a palette cycle would make the
town shimmer with the sea: the water lives by glints instead."""
import math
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


# A candle on a short stub (28 tuch-white wax, 5 yellow, 11 orange, 27 pale parchment): 5 x 10.
KERZE = [
    ["..p..", "..Y..", ".YpY.", ".YpY.", "..O..", ".WWW.", ".WWW.", ".WWW.", ".WWW.", "DDDDD"],
    ["...p.", "..Y..", ".YpY.", "YppY.", "..O..", ".WWW.", ".WWW.", ".WWW.", ".WWW.", "DDDDD"],
    [".....", ".p...", ".Yp..", ".YpY.", "..O..", ".WWW.", ".WWW.", ".WWW.", ".WWW.", "DDDDD"],
]
# A bare candle flame on a lectern, 3 x 6.
FLAEMMCHEN = [
    [".p.", ".Y.", "YpY", "YpY", ".O.", "..."],
    ["..p", ".Y.", "YpY", "ppY", ".O.", "..."],
    ["...", "p..", "Yp.", "YpY", ".O.", "..."],
]
FARBE = {"L": 24, ".": 0, "G": G, "D": D, "W": W, "S": S, "P": P, "R": 18, "O": 11, "Y": 5, "p": 27}
# Smoke: 35 silver on the lit side, 55 pale stone in the middle, 6 grey in the shadow.
RAUCH_HELL, RAUCH_MITTE, RAUCH_DUNKEL = 35, 55, 6
RAUCH_BILDER = 8


def schreibe(name, zeilen):
    h, w = len(zeilen), len(zeilen[0])
    pixel = [FARBE[c] for z in zeilen for c in z]
    indexbild.schreibe_png(os.path.join(HIER, name), w, h, pixel, indexbild.volle_palette())


def rauchbild(f, breite, hoehe, puffs, gross, dichte):
    """Frame f of a rising column: puffs of growing size, each thinner as it climbs; the column
    repeats after RAUCH_BILDER frames. The grain moves with its puff, so a puff keeps its shape."""
    pixel = [0] * (breite * hoehe)
    for k in range(puffs):
        p = (f / RAUCH_BILDER + k / puffs) % 1.0
        cy = hoehe - 3 - p * (hoehe - 6)
        cx = 3 + p * (breite - 9) + math.sin(p * 5.0) * 0.8
        r = 1.8 + p * gross
        d = dichte * (1.0 - 0.7 * p)
        for y in range(hoehe):
            for x in range(breite):
                dx, dy = x - cx, y - cy
                if dx * dx + dy * dy > r * r:
                    continue
                korn = random.Random(hash((k, round(dx), round(dy)))).random()
                if korn >= d:
                    continue
                licht = -dx - dy
                pixel[y * breite + x] = RAUCH_HELL if licht > r * 0.5 else RAUCH_MITTE if licht > -r * 0.4 else RAUCH_DUNKEL
    return pixel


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
    for f in range(RAUCH_BILDER):  # 18..25 chimney smoke, 18 x 44
        name = f"rauch{f + 1}.png"
        indexbild.schreibe_png(os.path.join(HIER, name), 18, 44, rauchbild(f, 18, 44, 5, 4.6, 0.95),
                               indexbild.volle_palette())
        namen.append(name)
    for f in range(RAUCH_BILDER):  # 26..33 a thin wisp of pipe smoke, 8 x 22
        name = f"faden{f + 1}.png"
        indexbild.schreibe_png(os.path.join(HIER, name), 8, 22, rauchbild(f, 8, 22, 4, 1.8, 0.7),
                               indexbild.volle_palette())
        namen.append(name)
    for i, f in enumerate(KERZE):  # 34..36
        schreibe(f"kerze{i + 1}.png", f)
        namen.append(f"kerze{i + 1}.png")
    for i, f in enumerate(FLAEMMCHEN):  # 37..39
        schreibe(f"licht{i + 1}.png", f)
        namen.append(f"licht{i + 1}.png")
    schreibe("funke1.png", ["Y", "O"])  # 40, 41: a spark and its last glow
    schreibe("funke2.png", ["R"])
    namen += ["funke1.png", "funke2.png"]
    with open(os.path.join(HIER, "leben.liste"), "w") as aus:
        aus.write("# Gulls (1..4 flying right, 5..8 left), glints on the water (9..11), flames (12..14), a\n"
                  "# lamp's flame (15..17), chimney smoke (18..25), pipe smoke (26..33), a candle (34..36),\n"
                  "# a candle's flame (37..39) and sparks (40, 41), by machen.py.\n")
        for n in namen:
            aus.write(f"{n} 0 0\n")


def flaggenmaske(szene, breite, hoehe):
    """Renders the scene with every flag's cloth in pure magenta (a copy of the scene library whose
    flag textures glow magenta): the cloth's visible pixels, exactly where the picture has them."""
    import shutil
    import subprocess
    import tempfile
    bilder = os.path.join(HIER, "..", "..", "bilder")
    with tempfile.TemporaryDirectory() as tmp:
        bib = os.path.join(tmp, "szene")
        shutil.copytree(os.path.join(bilder, "szene"), bib)
        maske = "texture { pigment { rgb <1,0,1> } finish { ambient 0 diffuse 0 emission 1 } }"
        with open(os.path.join(bib, "schilder.inc")) as f:
            text = f.read()
        for alt in ("texture { Stoff2 }", "texture { Stoff }", "texture { Tuch(F1) }"):
            text = text.replace(alt, maske)
        with open(os.path.join(bib, "schilder.inc"), "w") as f:
            f.write(text)
        with open(os.path.join(bib, "schiffe.inc")) as f:
            text = f.read().replace("pigment { srgb Flagge }", maske)
        with open(os.path.join(bib, "schiffe.inc"), "w") as f:
            f.write(text)
        aus = os.path.join(tmp, "maske.ppm")
        subprocess.run(["povray", f"+I{szene}", f"+O{aus}", f"+W{breite}", f"+H{hoehe}", "+Q1", "-A", "+FP",
                        f"+L{bib}", "-D", "+WT4"], check=True, capture_output=True)
        w, h, roh = indexbild.lese_ppm(aus)
    return [roh[3 * i] > 230 and roh[3 * i + 1] < 40 and roh[3 * i + 2] > 230 for i in range(w * h)]


def flaggenteile(maske, w, h, hoechstens):
    """The cloths of the mask as pixel sets, the largest first; specks under 12 pixels are left out."""
    gesehen = bytearray(w * h)
    teile = []
    for p in range(w * h):
        if not maske[p] or gesehen[p]:
            continue
        stapel, teil = [p], []
        gesehen[p] = 1
        while stapel:
            q = stapel.pop()
            teil.append(q)
            qx, qy = q % w, q // w
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    nx, ny = qx + dx, qy + dy
                    if 0 <= nx < w and 0 <= ny < h and maske[ny * w + nx] and not gesehen[ny * w + nx]:
                        gesehen[ny * w + nx] = 1
                        stapel.append(ny * w + nx)
        if len(teil) >= 12:
            teile.append(teil)
    teile.sort(key=len, reverse=True)
    return teile[:hoechstens]


def wehende_flaggen(bild, szene, name, hoechstens=8, bilder=8):
    """Makes the waving flags of a picture: frames in which ripples of light and shade run along
    each cloth from the pole to its free end. Only the cloth's own pixels change, each to the entry
    of the picture's palette nearest its brighter or darker colour, so the ground around the cloth
    stays as it is. The frames are opaque rectangles of the picture's pixels, stored at their place.
    Returns the number of flags."""
    w, h, px, pal = indexbild.lese_png(bild)
    teile = flaggenteile(flaggenmaske(szene, w, h), w, h, hoechstens)
    naechste = {}

    def naechster(farbe):
        if farbe not in naechste:
            naechste[farbe] = min(range(256), key=lambda i: sum((a - b) ** 2 for a, b in zip(pal[i], farbe)))
        return naechste[farbe]

    ordner = os.path.join(HIER, "flaggen")
    os.makedirs(ordner, exist_ok=True)
    for alt in os.listdir(ordner):
        if alt.startswith(name + "_") or alt == name + ".liste":
            os.remove(os.path.join(ordner, alt))
    liste = [f"# Waving flags of {os.path.basename(bild)}, {bilder} frames each, by machen.py.\n"]
    for j, teil in enumerate(teile):
        xs, ys = [q % w for q in teil], [q // w for q in teil]
        x0, y0, bw, bh = min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
        tuch = set(teil)
        for f in range(bilder):
            pixel = []
            for y in range(y0, y0 + bh):
                for x in range(x0, x0 + bw):
                    i = px[y * w + x]
                    if y * w + x in tuch:
                        c = x - x0
                        licht = 1 + 0.28 * min(1.0, (c + 1) / 4) * math.sin(2 * math.pi * f / bilder - c * 0.6)
                        i = naechster(tuple(min(255, round(k * licht)) for k in pal[i]))
                    pixel.append(i)
            datei = f"{name}_{j + 1}{f + 1}.png"
            indexbild.schreibe_png(os.path.join(ordner, datei), bw, bh, pixel, pal)
            liste.append(f"{datei} {x0} {y0} deckend\n")
    with open(os.path.join(ordner, f"{name}.liste"), "w") as aus:
        aus.writelines(liste)
    return len(teile)


# Picture width, the gulls' band in the sky and the water line for the glints (y of the picture).
HAEFEN = {
    "HAMBURG": (1920, 30, 110, 466), "LONDON": (1920, 30, 120, 468), "ANTWERPE": (1920, 30, 110, 466),
    "EDINBURG": (1920, 20, 90, 466), "LEHAVRE": (1920, 30, 110, 466), "LAROCHEL": (1920, 30, 110, 466),
    "BAYONNE": (1920, 30, 110, 466), "LACORUNA": (1920, 20, 90, 466), "LISSABON": (1920, 20, 90, 466),
    "CADIZ": (1920, 20, 100, 466), "BARCELON": (1920, 20, 90, 466), "ALGIER": (1920, 6, 30, 466),
    "PIRATEN": (1088, 20, 90, 466),
}
# Chimney tops that stand free against the sky: x of the stack's middle and the first row above it.
SCHORNSTEINE = {
    "HAMBURG": [(203, 115), (404, 119), (625, 132), (1188, 134), (1402, 117)],
    "EDINBURG": [(242, 74), (470, 104), (1139, 83), (1370, 108), (1630, 84)],
    "LEHAVRE": [(220, 101), (357, 135), (488, 119), (717, 120), (936, 100), (1110, 103)],
    "LONDON": [(413, 138)],
    "ANTWERPE": [(718, 131)],
}
# The rooms whose picture has a flag: the shipyard's model ship flies a pennant.
RAUMFLAGGEN = {"WERFT": "innen/werft"}


def zeilen(zahlen, breite=24):
    """A block of numbers, each physical line ending in a separator so that none run together."""
    teile = [" ".join(str(z) for z in zahlen[i:i + breite]) + "," for i in range(0, len(zahlen), breite)]
    return "\n".join(teile)


def moewe(rnd, breite, oben, unten, nach_rechts, x0=None, x1=None, schritte=None):
    schritte = schritte or rnd.randrange(120, 180)
    if x0 is None:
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


def feuer(rnd, x, y, folge=(12, 13, 14, 13, 12, 14, 13, 14), zeit=None):
    kopf = (f"leben.bru FEUER {rnd.randrange(0, 300)} ZEIT {zeit or rnd.choice([110, 130])} POS {x} {y} BRUSH "
            f"BILDER {len(folge)} SCHLEIFEN -1 PAUSE 0 0")
    return f"{kopf}\n{zeilen(folge)}\n\nKOORDSN\n"


def rauch(rnd, x, y, erstes=18, zeit=None):
    """An endless column of smoke whose foot stands at x, y (the chimney's top or the pipe)."""
    folge = [erstes + f for f in range(RAUCH_BILDER)]
    breite, hoehe = (18, 44) if erstes == 18 else (8, 22)
    kopf = (f"leben.bru RAUCH {rnd.randrange(0, 800)} ZEIT {zeit or rnd.choice([150, 170, 190])} "
            f"POS {x - 4} {y - hoehe} BRUSH BILDER {len(folge)} SCHLEIFEN -1 PAUSE 0 0")
    return f"{kopf}\n{zeilen(folge)}\n\nKOORDSN\n"


def funke(rnd, x, y, hoch):
    """A spark that leaves the fire now and then and dies as it climbs."""
    schritte = 8
    folge = [40] * (schritte - 2) + [41, 0]
    kopf = (f"leben.bru FUNKE {rnd.randrange(0, 3000)} ZEIT 70 POS 0 0 BRUSH BILDER {len(folge)} SCHLEIFEN -1 "
            f"PAUSE {rnd.randrange(800, 1500)} {rnd.randrange(3000, 6000)}")
    koords = (f"0 {x} {y} {schritte // 2 - 1} {x + rnd.choice([-2, 2])} {y - hoch // 2} "
              f"{schritte - 1} {x + rnd.choice([-3, 1, 3])} {y - hoch}")
    return f"{kopf}\n{zeilen(folge)}\n\nKOORDSM\n{koords}\n"


def flagge(rnd, name, j, bilder=8):
    """One flag of the picture's flag set, waving for ever; its frames lie at their place."""
    folge = [j * bilder + f + 1 for f in range(bilder)]
    kopf = (f"fl{name.lower()}.bru FLAGGE {rnd.randrange(0, 500)} ZEIT {rnd.choice([110, 120, 140])} POS -1 -1 BLOCK "
            f"BILDER {len(folge)} SCHLEIFEN -1 PAUSE 0 0")
    return f"{kopf}\n{zeilen(folge)}\n\nKOORDSN\n"


# The rooms: each picture's living parts, as functions of the random source.
def raeume():
    flammen = (12, 13, 14, 13, 12, 14, 13, 14)
    return {
        "TAVERNE": ("its flames", lambda r: [feuer(r, x, y, flammen) for x, y in [(238, 331), (252, 330), (266, 331)]]),
        "KAJUETE": ("its lamp", lambda r: [feuer(r, 402, 62, (15, 16, 15, 17, 15, 15, 16, 17), 130)]),
        # the back room: a candle on the long table and the smoke of the host's pipe
        "TAVERNE2": ("a candle and pipe smoke", lambda r: [
            feuer(r, 338, 324, (34, 35, 34, 36, 34, 34, 35, 36), 120), rauch(r, 145, 186, 26, 200)]),
        # Algiers: the hearth burns on both sides of the guest in front of it; sparks fly up
        "ALGITVRN": ("the hearth's fire and its sparks", lambda r: [
            feuer(r, x, y, flammen) for x, y in [(206, 318), (216, 317), (306, 318), (319, 317)]] + [
            funke(r, 214, 316, 26), funke(r, 318, 316, 26)]),
        "WERFT": ("the model ship's pennant", lambda r: [flagge(r, "WERFT", 0)]),
        "WERFT02": ("the lectern's candle", lambda r: [feuer(r, 353, 71, (37, 38, 37, 39, 37, 37, 38, 39), 120)]),
        # gulls pass the middle window of the Algiers yard, inside its frame
        "ALGIWRFT": ("gulls past the window", lambda r: [
            moewe(r, 640, 40, 150, True, 242, 382, 46), moewe(r, 640, 50, 160, False, 382, 242, 52)]),
    }


def schreibe_skript(name, was, bloecke):
    with open(os.path.join(HIER, f"{name}.DAT"), "w", newline="\r\n") as aus:
        aus.write(f"; Living picture of {name.lower()}.piz: {was}.\n")
        aus.write(f"SCHMU {name}\nBLOECKE {len(bloecke)}\n\n")
        aus.write("\n".join(bloecke))


def skripte():
    bilder = os.path.join(HIER, "..", "..", "bilder")
    for name, (was, bau) in raeume().items():
        schreibe_skript(name, was, bau(random.Random(name)))
    for name, datei in RAUMFLAGGEN.items():
        bild, szene = (os.path.join(bilder, datei + e) for e in (".png", ".pov"))
        wehende_flaggen(bild, szene, name.lower(), 1)
    for name, (breite, oben, unten, wasser) in HAEFEN.items():
        rnd = random.Random(name)
        bloecke = [moewe(rnd, breite, oben, unten, k % 2 == 0) for k in range(3 if breite > 1100 else 2)]
        for k in range(breite // 160):
            bloecke.append(glanz(rnd, 40 + k * 160 + rnd.randrange(0, 100), wasser + rnd.randrange(0, 8)))
        for x, y in SCHORNSTEINE.get(name, []):
            bloecke.append(rauch(rnd, x, y))
        bild, szene = (os.path.join(bilder, "hafen", name.lower() + e) for e in (".png", ".pov"))
        flaggen = wehende_flaggen(bild, szene, name.lower())
        for j in range(flaggen):
            bloecke.append(flagge(rnd, name, j))
        teile = ["gulls over the roofs, glints on the water"]
        if name in SCHORNSTEINE:
            teile.append("smoke from the chimneys")
        if flaggen:
            teile.append("flags in the wind")
        schreibe_skript(name, ", ".join(teile), bloecke)


if __name__ == "__main__":
    sprites()
    skripte()
