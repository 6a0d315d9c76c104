#!/usr/bin/env python3
"""Paints the sea map from kuesten.txt as a chart of 1558: parchment, the sea washed in blue-green and lighter over
the shallows, water lines along the shore, the inked shore, the rivers, rhumb lines from two wind roses, a compass
rose, the cartouche, the banner behind the date, the names of seas and lands in the game's font, and a red dot on
each town's spot. Writes an RGB picture (640 x 480); machen.sh turns it into the indexed karte.png.

Everything is drawn three times larger and averaged down; the noise comes from a fixed seed, so the same source
gives the same picture. Nothing is drawn into the spots' click areas nor where the game writes the names (right of
each spot) or the date (top middle), except the dots and the date's banner themselves.
Usage: karte.py KUESTEN.txt OUT.png"""
import math
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

S = 3  # drawn this many times larger
W, H = 640, 480
SCHRIFTEN = "/usr/share/fonts/opentype/junicode/"

# The spots (top left corner, 20 x 24) in town order, Irland last; the game writes each name from x + 30 on.
ORTE = [(338, 132), (244, 96), (232, 139), (290, 160), (246, 194), (212, 228), (210, 268), (82, 266), (46, 326),
        (90, 376), (248, 312), (290, 412), (160, 119)]
NAMEN = ["Hamburg", "Edinburgh", "London", "Antwerpen", "Le Havre", "La Rochelle", "Bayonne", "La Coruña", "Lissabon",
         "Cadiz", "Barcelona", "Algier", "Irland"]
ROSE = (90, 212, 36)  # the compass rose: centre and radius
ZWEITE_ROSE = (420, 330)
SCHIFFE = [(54, 118, 1.0, 1), (160, 252, .8, -1)]  # ships in the open sea: bow point, size, heading (1 east)  # the second wind rose's centre, over the Mediterranean
BANNER = (206, 14, 434, 48)  # behind the date
KARTUSCHE = (448, 404, 626, 466)

rng = np.random.default_rng(1558)
FEHLER = []


def farbe(*c):
    return np.array(c, float) / 255


def rauschen(h, w, glaettung, zufall=rng):
    n = ndimage.gaussian_filter(zufall.standard_normal((h, w)), glaettung, mode="wrap")
    return (n - n.mean()) / (n.std() + 1e-9)


def lies(pfad):
    ufer, fluesse, meere, berge = [], [], [], []
    with open(pfad, encoding="utf-8") as datei:
        for zeile in datei:
            teile = zeile.split()
            if not teile or teile[0].startswith("#"):
                continue
            punkte = [tuple(float(v) * S for v in p.split(",")) for p in teile[1:]]
            {"U": ufer, "F": fluesse, "M": meere, "B": berge}[teile[0]].append(punkte)
    return ufer, fluesse, [p[0] for p in meere], [(x / S, y / S) for (x, y), in berge]


def maske(zeichne):
    """A drawing at the large size as a float mask 0..1."""
    bild = Image.new("L", (W * S, H * S), 0)
    zeichne(ImageDraw.Draw(bild))
    return np.asarray(bild, float) / 255


def klein(m):
    """Averages a large mask down to the picture."""
    return m.reshape(H, S, W, S).mean((1, 3))


def lege(bild, m, c, deckung=1.0):
    a = np.clip(m * deckung, 0, 1)[..., None]
    bild[:] = bild * (1 - a) + np.asarray(c, float) * a


def sperrflaechen():
    """Rectangles lettering must keep out of: the spots, the names the game writes and the date's banner."""
    font = ImageFont.truetype(SCHRIFTEN + "JunicodeTwoBeta-Medium.otf", 16)
    frei = [BANNER, KARTUSCHE]
    for (x, y), name in zip(ORTE, NAMEN):
        frei.append((x - 2, y - 2, x + 22, y + 26))
        breite = font.getlength(name)
        frei.append((x + 28, y, x + 34 + breite, y + 24))
    return frei


def main():
    ufer, fluesse, meere, berge = lies(sys.argv[1])

    # Land and sea: the shore drawn as lines, the sea filled from its points.
    linien = maske(lambda d: [d.line(p, fill=255, width=1) for p in ufer]) > 0
    teile, _ = ndimage.label(~linien)
    meer_gross = np.zeros_like(linien)
    for x, y in meere:
        nummer = teile[int(y), int(x)]
        if nummer:
            meer_gross |= teile == nummer
    land_gross = ~meer_gross
    land = klein(land_gross.astype(float))
    # distance from the shore in picture pixels, into the sea and into the land
    abstand_meer = ndimage.distance_transform_edt(meer_gross) / S
    abstand_land = ndimage.distance_transform_edt(land_gross) / S

    # Parchment with its stains.
    bild = np.empty((H, W, 3))
    pergament = farbe(231, 214, 170)
    flecken = rauschen(H, W, 24) * .5 + rauschen(H, W, 3) * .25 + rauschen(H, W, .8) * .12
    bild[:] = pergament * (1 + .05 * flecken[..., None])

    # The sea: a blue-green wash, deep water darker, the shallows lighter, and small waves.
    tief = klein(np.clip((abstand_meer - 2) / 14, 0, 1))
    meer_farbe = farbe(156, 190, 180) * (1 - tief[..., None]) + farbe(84, 128, 134) * tief[..., None]
    wellen = rauschen(H, W, 1.2) * .035 + rauschen(H, W, 10) * .04
    lege(bild, 1 - land, meer_farbe * (1 + wellen[..., None]))
    # water lines following the shore at 3 and 6 pixels
    for d_, staerke in ((2.6, .55), (5.6, .32)):
        ring = klein((np.abs(abstand_meer - d_) < .45 * S / S * 1.2).astype(float) * meer_gross)
        lege(bild, ring, farbe(46, 78, 90), staerke)

    # The land: ochre and olive, a green rim along the shore as the colourists painted it.
    tint = rauschen(H, W, 30)[..., None]
    land_farbe = farbe(196, 168, 108) * (1 + .06 * tint) + farbe(-8, 4, -6) * (tint > .4)
    lege(bild, land, land_farbe * (1 + .05 * flecken[..., None]))
    rand = klein(np.clip(1 - abstand_land / (3.5 * S / S), 0, 1) * land_gross)
    lege(bild, rand, farbe(150, 160, 92), .55)

    # Rhumb lines: from each wind rose 32 rays, the eight winds black, the half winds green, the quarter winds red.
    for (cx, cy) in ((ROSE[0], ROSE[1]), ZWEITE_ROSE):
        for k in range(32):
            winkel = math.radians(k * 11.25)
            c = (38, 30, 26) if k % 4 == 0 else (40, 96, 52) if k % 2 == 0 else (150, 40, 30)
            strahl = maske(lambda d: d.line([(cx * S, cy * S), ((cx + 900 * math.sin(winkel)) * S,
                                                               (cy - 900 * math.cos(winkel)) * S)], fill=255, width=1))
            lege(bild, klein(strahl) * (1 - land), farbe(*c), .45)

    # The rivers in blue ink, the shore in brown ink.
    fluss = maske(lambda d: [d.line(p, fill=255, width=2) for p in fluesse]) * land_gross
    lege(bild, klein(fluss), farbe(60, 92, 120), .85)
    ufer_strich = klein(((abstand_land > 0) & (abstand_land <= .9)) | ((abstand_meer > 0) & (abstand_meer <= .5)))
    lege(bild, ufer_strich, farbe(58, 38, 24), 1)

    schrift = beschriftung()
    zeichne_berge(bild, land, berge, sum(m for m, _ in schrift))
    for schiff in SCHIFFE:
        zeichne_schiff(bild, *schiff)
    zeichne_rose(bild)
    zeichne_banner(bild)
    zeichne_kartusche(bild)
    for m, c in schrift:
        lege(bild, m, c, .9)
    zeichne_rahmen(bild)
    zeichne_orte(bild)

    Image.fromarray((np.clip(bild, 0, 1) * 255 + .5).astype(np.uint8)).save(sys.argv[2])
    if FEHLER:
        sys.exit("\n".join(FEHLER))


def zeichne_rose(bild):
    cx, cy, r = (v * S for v in ROSE)
    hell, dunkel, rot, gold = farbe(240, 226, 190), farbe(40, 30, 24), farbe(150, 36, 26), farbe(206, 160, 64)
    lege(bild, klein(maske(lambda d: d.ellipse([cx - r * 1.02, cy - r * 1.02, cx + r * 1.02, cy + r * 1.02], fill=255))),
         hell, .9)
    for ring, c in ((1.02, dunkel), (.9, dunkel)):
        lege(bild, klein(maske(lambda d: d.ellipse([cx - r * ring, cy - r * ring, cx + r * ring, cy + r * ring],
                                                  outline=255, width=S))), c)

    def spitze(winkel, laenge, breite, seite):
        a = math.radians(winkel)
        sx, sy = cx + math.sin(a) * laenge, cy - math.cos(a) * laenge
        b = a + seite * math.pi / 2
        return [(cx, cy), (sx, sy), (cx + math.sin(b) * breite, cy - math.cos(b) * breite)]

    # quarter winds, half winds, then the eight winds on top, each point half light, half dark
    for schritt, laenge, breite, c1, c2 in ((11.25, .62, .06, rot, rot), (22.5, .78, .09, gold, dunkel),
                                            (45, 1.0, .13, hell, dunkel)):
        for k in range(int(360 / schritt)):
            w = k * schritt
            if schritt == 11.25 and k % 2 == 0:
                continue
            if schritt == 22.5 and k % 2 == 0:
                continue
            for seite, c in ((-1, c1), (1, c2)):
                lege(bild, klein(maske(lambda d: d.polygon(spitze(w, r * laenge, r * breite, seite), fill=255))), c)
            lege(bild, klein(maske(lambda d: d.line(spitze(w, r * laenge, r * breite, -1) +
                                                    spitze(w, r * laenge, r * breite, 1)[1:], fill=255, width=1))),
                 dunkel, .8)
    lege(bild, klein(maske(lambda d: d.ellipse([cx - r * .08, cy - r * .08, cx + r * .08, cy + r * .08], fill=255))),
         gold)
    # the fleur-de-lis of the north, a small flame above the north point
    n = cy - r * 1.02
    lege(bild, klein(maske(lambda d: d.polygon([(cx, n - r * .32), (cx + r * .1, n - r * .08), (cx + r * .04, n),
                                                (cx - r * .04, n), (cx - r * .1, n - r * .08)], fill=255))), rot)
    font = ImageFont.truetype(SCHRIFTEN + "JunicodeTwoBeta-Bold.otf", 11 * S)
    for text, w in (("O", 90), ("S", 180), ("W", 270)):
        a = math.radians(w)
        x, y = cx + math.sin(a) * r * 1.2, cy - math.cos(a) * r * 1.2
        lege(bild, klein(maske(lambda d: d.text((x, y), text, font=font, fill=255, anchor="mm"))), dunkel)


def zeichne_schiff(bild, x, y, g, richtung):
    """A galleon in ink with light sails, as the chart makers set them into the open sea, and her wake."""
    tinte, segel, rumpf = farbe(46, 30, 20), farbe(242, 232, 204), farbe(120, 72, 40)

    def p(dx, dy):
        return ((x + richtung * dx * g) * S, (y + dy * g) * S)

    koerper = [p(-17, -6), p(-14, -2), p(-8, 0), p(8, 0), p(13, -3), p(18, -5), p(10, -5), p(-10, -5)]
    kastell = [p(-17, -6), p(-17, -10), p(-11, -10), p(-11, -5)]
    for form, c in ((koerper, rumpf), (kastell, rumpf)):
        lege(bild, klein(maske(lambda d: d.polygon(form, fill=255))), c)
        lege(bild, klein(maske(lambda d: d.line(form + [form[0]], fill=255, width=S))), tinte)
    for mx, hoehe, breite in ((-7, 20, 5), (1, 25, 6.5), (8, 17, 4.5)):
        lege(bild, klein(maske(lambda d: d.line([p(mx, -5), p(mx, -5 - hoehe)], fill=255, width=S))), tinte)
        for unten, oben, b in ((-7, -5 - hoehe * .55, breite), (-7 - hoehe * .55, -3 - hoehe, breite * .7)):
            tuch = [p(mx - b, oben), p(mx + b, oben), p(mx + b * 1.15, unten), p(mx - b * 1.15, unten)]
            lege(bild, klein(maske(lambda d: d.polygon(tuch, fill=255))), segel)
            lege(bild, klein(maske(lambda d: d.line(tuch + [tuch[0]], fill=255, width=1))), tinte, .9)
        wimpel = [p(mx, -5 - hoehe), p(mx - 6, -4 - hoehe), p(mx, -3 - hoehe)]
        lege(bild, klein(maske(lambda d: d.polygon(wimpel, fill=255))), farbe(170, 30, 24))
    lege(bild, klein(maske(lambda d: d.line([p(13, -4), p(22, -8)], fill=255, width=S))), tinte)
    for k in range(3):
        lege(bild, klein(maske(lambda d: d.arc([p(-26 - 8 * k, -2)[0] - 6 * S * g, p(0, -1 - k)[1] - 2 * S,
                                                p(-26 - 8 * k, -2)[0] + 6 * S * g, p(0, 2 + k)[1] + 2 * S],
                                               200, 340, fill=255, width=1))), farbe(240, 246, 240), .7)


def zeichne_band(bild, kasten, grund, kante, enden=True):
    x0, y0, x1, y1 = (v * S for v in kasten)
    tief = (y1 - y0) * .3
    # the ribbon's ends folded back behind it
    for seite in (-1, 1) if enden else ():
        xa = x0 if seite < 0 else x1
        ende = [(xa, y0 + tief), (xa + seite * tief * 1.6, y0 + tief), (xa + seite * tief * .9, (y0 + y1) / 2 + tief / 2),
                (xa + seite * tief * 1.6, y1 + tief), (xa, y1 + tief)]
        lege(bild, klein(maske(lambda d: d.polygon(ende, fill=255))), grund * .72)
        lege(bild, klein(maske(lambda d: d.line(ende + [ende[0]], fill=255, width=S))), kante)
    lege(bild, klein(maske(lambda d: d.rectangle([x0, y0, x1, y1], fill=255))), grund)
    lege(bild, klein(maske(lambda d: d.rectangle([x0, y0, x1, y1], outline=255, width=S))), kante)
    lege(bild, klein(maske(lambda d: d.rectangle([x0 + 2 * S, y0 + 2 * S, x1 - 2 * S, y1 - 2 * S], outline=255,
                                                 width=1))), kante, .7)


def zeichne_banner(bild):
    # dark red, so that the date in white reads on it
    zeichne_band(bild, BANNER, farbe(120, 36, 28), farbe(50, 22, 14))


def zeichne_kartusche(bild):
    x0, y0, x1, y1 = KARTUSCHE
    # a framed sheet lying on the chart: its shadow falls to the lower left, the chart shows around it
    schatten = [(x0 - 3) * S, (y0 + 3) * S, (x1 - 3) * S, (y1 + 3) * S]
    lege(bild, klein(maske(lambda d: d.rectangle(schatten, fill=255))), farbe(40, 30, 20), .35)
    zeichne_band(bild, KARTUSCHE, farbe(236, 220, 178), farbe(70, 44, 26), enden=False)
    # small inked squares in the corners of the inner rule
    for cx, cy in ((x0 + 2, y0 + 2), (x1 - 2, y0 + 2), (x0 + 2, y1 - 2), (x1 - 2, y1 - 2)):
        ecke = [(cx - 2) * S, (cy - 2) * S, (cx + 2) * S, (cy + 2) * S]
        lege(bild, klein(maske(lambda d: d.rectangle(ecke, fill=255))), farbe(70, 44, 26))
    tinte = farbe(70, 30, 20)
    gross = ImageFont.truetype(SCHRIFTEN + "JunicodeTwoBeta-BoldItalic.otf", 17 * S)
    klein_ = ImageFont.truetype(SCHRIFTEN + "JunicodeTwoBeta-Italic.otf", 12 * S)
    mx = (x0 + x1) / 2 * S
    lege(bild, klein(maske(lambda d: d.text((mx, (y0 + 20) * S), "Carta Marina", font=gross, fill=255,
                                            anchor="ms"))), tinte)
    lege(bild, klein(maske(lambda d: d.text((mx, (y0 + 37) * S), "der Meere des Westens", font=klein_, fill=255,
                                            anchor="ms"))), tinte)
    lege(bild, klein(maske(lambda d: d.text((mx, (y0 + 53) * S), "von Jütland bis in die Barbarey", font=klein_,
                                            fill=255, anchor="ms"))), tinte)


# Names of the seas (Latin, as the chart makers wrote them) and of the lands, each at its picture point:
# text, x, y, size, angle, on the sea.
BESCHRIFTUNG = [
    ("OCEANVS", 62, 52, 12, 0, True), ("OCCIDENTALIS", 70, 68, 12, 0, True),
    ("MARE", 313, 60, 8, 0, True), ("GERMANICVM", 317, 74, 8, 0, True),
    ("MARE MEDITERRANEVM", 360, 372, 12, -8, True),
    ("MARE BALTICVM", 498, 112, 10, 52, True),
    ("HIBERNIA", 128, 147, 8, 0, False), ("SCOTIA", 228, 88, 8, 0, False),
    ("FRANCIA", 374, 236, 13, 0, False), ("HISPANIA", 160, 303, 13, 0, False),
    ("GERMANIA", 420, 195, 13, 0, False), ("ITALIA", 470, 300, 12, -40, False),
    ("BARBARIA", 200, 455, 12, 0, False), ("DANIA", 380, 100, 9, 0, False), ("SVECIA", 492, 62, 11, 0, False),
]


def zeichne_berge(bild, land, berge, schrift):
    """Little hills along the ranges, lit from the west: a light flank, a hatched one, an inked outline. None in the
    sea, over lettering or in the rectangles kept free."""
    frei = sperrflaechen() + [(ROSE[0] - ROSE[2] - 14, ROSE[1] - ROSE[2] - 16, ROSE[0] + ROSE[2] + 14,
                               ROSE[1] + ROSE[2] + 14)]
    zufall = np.random.default_rng(47)
    schrift = ndimage.binary_dilation(schrift > .05, iterations=3)
    # a second, smaller row of hills beside each range
    reihe = [(x + zufall.uniform(-1.5, 1.5), y + zufall.uniform(-1.5, 1.5), 1.0) for x, y in berge]
    reihe += [(x + zufall.uniform(-3, 3), y + zufall.uniform(4, 6), .7) for x, y in berge if zufall.random() < .6]
    for x, y, mass in sorted(reihe, key=lambda p: p[1]):
        b, h = zufall.uniform(5, 7.5) * mass, zufall.uniform(5, 8) * mass
        kasten = (x - b - 1, y - h - 1, x + b + 1, y + 1)
        if any(kasten[0] < c and kasten[2] > a and kasten[1] < e and kasten[3] > d_ for a, d_, c, e in frei):
            continue
        x0, y0, x1, y1 = (int(v) for v in kasten)
        if x0 < 8 or y0 < 8 or x1 > W - 8 or y1 > H - 8:
            continue
        if land[y0:y1 + 1, x0:x1 + 1].min() < .95 or schrift[y0:y1 + 1, x0:x1 + 1].any():
            continue
        umriss = [((x + b * math.cos(t)) * S, (y - h * math.sin(t) * (1 - .25 * math.cos(t) ** 2)) * S)
                  for t in np.linspace(0, math.pi, 14)]
        lege(bild, klein(maske(lambda d: d.polygon(umriss, fill=255))), farbe(214, 190, 136))
        schatten = [p for p in umriss if p[0] >= (x - b * .1) * S] + [((x - b * .1) * S, y * S)]
        lege(bild, klein(maske(lambda d: d.polygon(schatten, fill=255))), farbe(150, 116, 70), .8)
        lege(bild, klein(maske(lambda d: d.line(umriss, fill=255, width=S))), farbe(70, 46, 28), .9)


def beschriftung():
    """The names of seas and lands, each a mask with its ink."""
    frei = sperrflaechen()
    schrift = []
    for text, x, y, groesse, winkel, auf_see in BESCHRIFTUNG:
        font = ImageFont.truetype(SCHRIFTEN + ("JunicodeTwoBeta-Italic.otf" if auf_see else
                                               "JunicodeTwoBeta-Medium.otf"), groesse * S)
        # letters spread as on engraved charts
        breite = sum(font.getlength(z) for z in text) + (len(text) - 1) * groesse * S * .25
        ebene = Image.new("L", (int(breite + 4 * S), int(groesse * S * 1.6)), 0)
        d = ImageDraw.Draw(ebene)
        px = 2 * S
        for z in text:
            d.text((px, groesse * S * 1.2), z, font=font, fill=255, anchor="ls")
            px += font.getlength(z) + groesse * S * .25
        ebene = ebene.rotate(winkel, resample=Image.BICUBIC, expand=True)
        gross = Image.new("L", (W * S, H * S), 0)
        gross.paste(ebene, (int(x * S - ebene.width / 2), int(y * S - ebene.height / 2)))
        m = klein(np.asarray(gross, float) / 255)
        ys, xs = np.nonzero(m > .05)
        for a, b, c, e in frei:
            if ((xs >= a) & (xs < c) & (ys >= b) & (ys < e)).any():
                FEHLER.append(f"the name {text} lies over a spot, a town's name, the date or the cartouche")
        schrift.append((m, farbe(16, 30, 44) if auf_see else farbe(78, 40, 24)))
    return schrift


def zeichne_rahmen(bild):
    dunkel, hell = farbe(50, 34, 22), farbe(236, 222, 184)
    lege(bild, klein(maske(lambda d: d.rectangle([0, 0, W * S - 1, H * S - 1], outline=255, width=7 * S))), hell)
    lege(bild, klein(maske(lambda d: d.rectangle([0, 0, W * S - 1, H * S - 1], outline=255, width=S))), dunkel)
    lege(bild, klein(maske(lambda d: d.rectangle([7 * S, 7 * S, (W - 7) * S - 1, (H - 7) * S - 1], outline=255,
                                                 width=S))), dunkel)
    # the scale of degrees: alternate black and light fields along the inner edge
    felder = maske(lambda d: [d.rectangle([x * S, 3 * S, (x + 16) * S, 5 * S], fill=255) for x in range(8, W - 8, 32)] +
                   [d.rectangle([x * S, (H - 5) * S, (x + 16) * S, (H - 3) * S], fill=255) for x in range(8, W - 8, 32)] +
                   [d.rectangle([3 * S, y * S, 5 * S, (y + 16) * S], fill=255) for y in range(8, H - 8, 32)] +
                   [d.rectangle([(W - 5) * S, y * S, (W - 3) * S, (y + 16) * S], fill=255) for y in range(8, H - 8, 32)])
    lege(bild, klein(felder), dunkel, .85)


def zeichne_orte(bild):
    for x, y in ORTE:
        cx, cy = (x + 10) * S, (y + 12) * S
        lege(bild, klein(maske(lambda d: d.ellipse([cx - 4.6 * S, cy - 4.6 * S, cx + 4.6 * S, cy + 4.6 * S],
                                                  fill=255))), farbe(40, 20, 14))
        lege(bild, klein(maske(lambda d: d.ellipse([cx - 3.4 * S, cy - 3.4 * S, cx + 3.4 * S, cy + 3.4 * S],
                                                  fill=255))), farbe(190, 30, 20))
        lege(bild, klein(maske(lambda d: d.ellipse([cx - 2.2 * S, cy - 2.6 * S, cx - .4 * S, cy - .8 * S],
                                                  fill=255))), farbe(240, 140, 110), .7)


if __name__ == "__main__":
    main()
