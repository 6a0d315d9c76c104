// The lower deck: one of the player's ships in detail, where he sets broadside mode and gun
// elevation for his fleet and browses through his ships.
#include <algorithm>
#include <cstdio>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

namespace {
/// The next (schritt 1) or previous (-1) ship of a fleet list; the ship stays when it is not in it.
Schiff* Blaettere(const std::vector<Schiff*>& liste, Schiff* s, int schritt) {
    const auto it = std::find(liste.begin(), liste.end(), s);
    if (liste.empty() || it == liste.end()) return s;
    const auto n = static_cast<long>(liste.size());
    const long i = ((it - liste.begin()) + schritt + n) % n;
    return liste[static_cast<size_t>(i)];
}
}  // namespace

int Seeschlacht::BearbeiteUnterdeck(int flotte, Schiff*& schiff, int taste, int knopf) {
    Bedienung& b = flotte == FlotteSpieler[0] ? Bedienung1 : Bedienung2;
    const auto& liste = Flotten[GueltigeFlotteNr(flotte) ? flotte : 0];
    if (flotte != FlotteSpieler[0]) {
        switch (taste) {
            case '8': b.Breitseite = (b.Breitseite + 2) % 3; break;
            case '2': b.Breitseite = (b.Breitseite + 1) % 3; break;
            case '4': schiff = Blaettere(liste, schiff, -1); break;
            case '6': schiff = Blaettere(liste, schiff, 1); break;
            case '+':
                if (b.Elevation < 45) b.Elevation += 3;
                break;
            case '-':
                if (b.Elevation >= 3) b.Elevation -= 3;
                break;
            case '\r': return 1;
            default: break;
        }
        return 0;
    }
    static int losgelassen = 1;
    const bool imWinkel = MausImBereich(215, 320, 60, 45), imBlaettern = MausImBereich(475, 350, 165, 130);
    // The button-up flag lets a held button browse once, and raise or lower the elevation every
    // second pass.
    int modus = -1;
    for (int i = 0; i < 3; ++i)
        if (MausImBereich(8, 318 + 16 * i, 160, 16)) modus = i;
    if (knopf == 1) {
        if (modus >= 0) {
            b.Breitseite = modus;
            losgelassen = 0;
        } else if (imBlaettern) {
            if (losgelassen) schiff = Blaettere(liste, schiff, 1), losgelassen = 0;
        } else if (MausImBereich(290, 275, 46, 77))
            return 1;
        else if (imWinkel && losgelassen) {
            if (b.Elevation < 45) b.Elevation += 3;
            losgelassen = 0;
        } else {
            losgelassen = 1;
        }
    } else if (knopf == 2) {
        if (imBlaettern && losgelassen)
            schiff = Blaettere(liste, schiff, -1), losgelassen = 0;
        else if (imWinkel && losgelassen) {
            if (b.Elevation >= 3) b.Elevation -= 3;
            losgelassen = 0;
        } else if (imWinkel) {
            losgelassen = 1;
        } else if (!imBlaettern) {
            return 1;
        }
    } else {
        losgelassen = 1;
    }
    return 0;
}

void Seeschlacht::ShowUnterdeck(int flotte, Schiff* schiff) {
    if (!schiff || !Zeichnen) return;
    RlesSet* schiffe = LoadBrush("SHIPS.RLE");
    if (!schiffe) ScrmFehler("SHIPS.RLE");
    ZeigeSchlachtBild("UNTRDECK.PIZ", 0, 0);
    SchlachtZeichenseite = 1;
    Bedienung& b = flotte == FlotteSpieler[0] ? Bedienung1 : Bedienung2;
    int seite = SchlachtZeichenseite;
    for (;;) {
        WarteAufTick();
        SetzeZeichenSeite(seite);
        StreckeHintergrund(0, 0, 640, 480, 0, 0, 640, 480);
        RotiereWasserFarben();
        FontKopf* vorher = HoleFont();
        SetzeTextFarbe(0);
        char zeile[96];
        if (Fonts[2]) SetzeFont(Fonts[2]);
        SchreibeText(130, 4, 210, schiff->GetSchiffsName(), Zentriert, 0);
        if (Fonts[0]) SetzeFont(Fonts[0]);
        const char* name = flotte == FlotteSpieler[0] ? SpielerName[0] : SpielerName[1];
        SchreibeText(92, 4, 210, name ? name : "", Zentriert, 0);
        if (schiff == Flaggschiff(flotte) && GameSprites) ZeigeSetBild(GameSprites, flotte, 230, 72, seite);
        std::snprintf(zeile, sizeof zeile, "(%s)", schiff->GetTypName());
        SchreibeText(133, 210, 80, zeile, Zentriert, 0);
        int r, t, c, pa, pb, g, m;
        schiff->GetZustand(r, t);
        schiff->GetBesatzung(c, pa, pb);
        schiff->GetKanonen(g, m);
        std::snprintf(zeile, sizeof zeile, "%s %d%%", "Rumpf:", r / 10);
        SchreibeText(168, 8, 192, zeile, Linksbuendig, 0);
        std::snprintf(zeile, sizeof zeile, "%s %d%%", "Takelage:", t / 10);
        SchreibeText(184, 8, 192, zeile, Linksbuendig, 0);
        std::snprintf(zeile, sizeof zeile, "%s %d", "Ersatzkapit\x84ne:", schiff->GetErsatzkapitaene());
        SchreibeText(168, 140, 140, zeile, Rechtsbuendig, 0);
        std::snprintf(zeile, sizeof zeile, "%s %d", "Seeleute:", c);
        SchreibeText(184, 140, 140, zeile, Rechtsbuendig, 0);
        SchreibeText(259, 8, 200, "Bewaffnung:", Linksbuendig, 0);
        if (Fonts[2]) SetzeFont(Fonts[2]);
        const int werte[3] = {g, m, schiff->GetKanonenkugeln()};
        const int xs[3] = {138, 200, 255};
        for (int i = 0; i < 3; ++i) {
            std::snprintf(zeile, sizeof zeile, "%d", werte[i]);
            SchreibeText(263, xs[i], 40, zeile, Linksbuendig, 0);
        }
        if (Fonts[1]) SetzeFont(Fonts[1]);
        SchreibeText(298, 8, 160, "Einstellung:", Zentriert, 0);
        SchreibeText(334, 8, 160, "Volle Breitseiten", Zentriert, 0);
        SchreibeText(350, 8, 160, "Halbe Breitseiten", Zentriert, 0);
        SchreibeText(366, 8, 160, "Einzelschu\xE1", Zentriert, 0);
        ZeichneRahmen(7, 317 + 16 * b.Breitseite, 162, 18, 1, 5);
        if (Fonts[2]) SetzeFont(Fonts[2]);
        std::snprintf(zeile, sizeof zeile, "%2d", b.Elevation);
        SchreibeText(355, 165, 50, zeile, Zentriert, 0);
        if (WinkelSprites) ZeigeSetBild(WinkelSprites, b.Elevation * 24 / 45, 215, 320, seite);
        int lage[4] = {-1, -1, 0, 0};
        if (BrushGroesse(schiffe, schiff->GetSchiffstyp(), lage))
            ZeigeSetBild(schiffe, schiff->GetSchiffstyp(), lage[2], lage[3], seite);
        // What the door and the fleet's pictures do, over the mouse.
        SetzeTextFarbe(1);
        if (MausImBereich(290, 275, 46, 77))
            SchreibeTextUmriss(275, 290, 400, "Zum Oberdeck", Linksbuendig, 0, 0);
        else if (MausImBereich(475, 350, 165, 130))
            SchreibeTextUmriss(350, 425, 500, "Flotte durchbl\x84ttern", Linksbuendig, 0, 0);
        SetzeFont(vorher);
        const int taste = PruefeTaste() ? HoleTaste() : 0;
        LeereTastaturPuffer();
        const int knopf = MausTasten();
        SetzeSichtSeite(seite);
        seite ^= 1;
        if (BearbeiteUnterdeck(flotte, schiff, taste, knopf)) break;
    }
    LeereTastaturPuffer();
    FreiBrush(schiffe);
}
