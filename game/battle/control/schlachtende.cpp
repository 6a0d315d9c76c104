// The end screens: the winner's jubilation and the loser's mourning, and the winner's choice of
// which drifting or captured ships to take over and which own wrecks to give up.
#include <cstdio>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

namespace {
const char* NameOder(const char* n) {
    return n ? n : "";
}
void Mittig(int y, const char* text) {
    SchreibeText(y, 0, 640, text, Zentriert, 0);
}
}  // namespace

const char* Seeschlacht::NameDerFlotte(int f) const {
    if (f == FlotteSpieler[0]) return SpielerName[0];
    if (f == FlotteSpieler[1]) return SpielerName[1];
    if (f == FlotteComputer) return ComputerName;
    return nullptr;
}

void Seeschlacht::ZeigeJubelTrauer() {
    static constexpr const char* typen[7] = {
        "Pinassen:", "Holks:", "Fregatten:", "Fleuten:", "Karacken:", "Karavellen:", "Galeonen:"};
    FontKopf* vorher = HoleFont();
    SetzeTextFarbe(0);
    if (Fonts[1]) SetzeFont(Fonts[1]);
    SchreibeText(20, 0, 320,
                 "Gro\xE1"
                 "er Jubel bei",
                 Zentriert, 0);
    SchreibeText(20, 320, 320, "Tiefe Trauer bei", Zentriert, 0);
    if (Fonts[2]) SetzeFont(Fonts[2]);
    SchreibeText(40, 0, 320, NameOder(NameDerFlotte(SiegerFlotte)), Zentriert, 0);
    SchreibeText(40, 320, 320, NameOder(NameDerFlotte(VerliererFlotte)), Zentriert, 0);
    if (Fonts[0]) SetzeFont(Fonts[0]);
    char zahl[16];
    for (int i = 0; i < 7; ++i) {
        SchreibeText(80 + 20 * i, 80, 320, typen[i], Linksbuendig, 0);
        SchreibeText(80 + 20 * i, 400, 320, typen[i], Linksbuendig, 0);
        std::snprintf(zahl, sizeof zahl, "%d",
                      GueltigeFlotteNr(SiegerFlotte) ? FlottenZaehler[SiegerFlotte][3 + i] : 0);
        SchreibeText(80 + 20 * i, 200, 30, zahl, Zentriert, 0);
        std::snprintf(zahl, sizeof zahl, "%d",
                      GueltigeFlotteNr(VerliererFlotte) ? FlottenZaehler[VerliererFlotte][3 + i] : 0);
        SchreibeText(80 + 20 * i, 520, 30, zahl, Zentriert, 0);
    }
    SetzeFont(vorher);
}

void Seeschlacht::ZeichneEndKopf() {
    SetzeTextFarbe(0);
    ZeigeJubelTrauer();
    for (int y : {216, 296, 376})
        if (GameSprites) ZeigeSetBild(GameSprites, 15, 83, y, HoleZeichenSeite());
    ZeichneRahmen(83, 216, 473, 240, 1, SiegerFlotte == 0 ? 2 : 3);
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "Eye, Kapitaen %s", NameOder(NameDerFlotte(SiegerFlotte)));
    Mittig(235, zeile);
    if (GefluechteterSpieler >= 0) {
        Mittig(255, "Wir haben die Seeschlacht gewonnen!,");
        std::snprintf(zeile, sizeof zeile, "da %s geflohen ist", NameOder(NameDerFlotte(VerliererFlotte)));
        Mittig(270, zeile);
    } else {
        Mittig(255, "Wir haben die Seeschlacht gewonnen!");
    }
}

void Seeschlacht::ZeigeEndBildschirme() {
    // Only on a screen set up for battles (its fonts and pictures), and for a human winner.
    if (!Zeichnen || !SchirmEingerichtet || SiegerFlotte == FlotteComputer || SiegerFlotte < 0) return;
    if (LadeBild("endschla.piz") != 0) ScrmFehler("LoadScreen");
    // The picture's own palette: a zoom fade in the last frame may have left the screen dark.
    int seite = SchlachtZeichenseite;
    ZeigeBild(seite);
    ZeigeSeite(seite ^ 1);
    if (Fonts[0]) SetzeFont(Fonts[0]);
    const bool tasten = SiegerFlotte == FlotteSpieler[1];
    int index = 0, wahl = 0;
    bool ende = false;
    // A press counts only after the button has been seen up: one held from the battle or from the
    // opening pause answers nothing. The press chooses the row it lies on, the release carries it out.
    bool losgelassen = false;
    int gedruecktAuf = -1;
    // The bare picture for a moment, its water moving, until a button is pressed.
    SetzeZeichenSeite(seite);
    StreckeHintergrund(0, 0, 640, 480, 0, 0, 640, 480);
    SetzeSichtSeite(seite);
    for (int i = 0; i < 20 && MausTasten() == 0; ++i) {
        RotiereWasserFarben();
        WarteRetrace(8);
    }
    while (!FreieSchiffe.empty() && !ende) {
        WarteAufTick();
        SetzeZeichenSeite(seite);
        StreckeHintergrund(0, 0, 640, 480, 0, 0, 640, 480);
        ZeichneEndKopf();
        char zeile[160];
        if (Ersatzkapitaene == 1)
            Mittig(290, "Es ist noch 1 Ersatzkapit\x84n in der Flotte");
        else {
            std::snprintf(zeile, sizeof zeile, "Es sind noch %d Ersatzkapit\x84ne in der Flotte", Ersatzkapitaene);
            Mittig(290, zeile);
        }
        const size_t n = FreieSchiffe.size();
        if (n == 1)
            Mittig(305, "und ein freies Schiff treibt herum!");
        else {
            std::snprintf(zeile, sizeof zeile, "und %zu freie Schiffe treiben herum!", n);
            Mittig(305, zeile);
        }
        Schiff* s = FreieSchiffe[std::min(static_cast<size_t>(index), n - 1)];
        const bool eigen = s->GetBesitzer() == SiegerFlotte;
        std::snprintf(zeile, sizeof zeile, "Sollen wir die %s <%s>", s->GetTypName(), s->GetSchiffsName());
        Mittig(325, zeile);
        int r, t;
        s->GetZustand(r, t);
        std::snprintf(zeile, sizeof zeile,
                      eigen ? "(Rumpf: %3d%%, Takelage: %3d%%) aufgeben?"
                            : "(Rumpf: %3d%%, Takelage: %3d%%) \x81"
                              "bernehmen?",
                      r / 10, t / 10);
        Mittig(345, zeile);
        Mittig(380, "Ja");
        Mittig(395, "Nein");
        Mittig(410, "Ende");
        int gewaehlt = -1;
        if (tasten) {
            const int taste = PruefeTaste() ? HoleTaste() : 0;
            LeereTastaturPuffer();
            if (taste == '8')
                wahl = (wahl + 2) % 3;
            else if (taste == '2')
                wahl = (wahl + 1) % 3;
            else if (taste == '\r')
                gewaehlt = wahl;
            MausTasten();
        } else {
            int unterMaus = -1;
            for (int i = 0; i < 3; ++i)
                if (MausImBereich(200, 365 + 15 * i, 240, 14)) wahl = unterMaus = i;
            if (MausTasten() == 1) {
                // Only a press on an answer chooses it: a click beside them gives nothing up.
                if (losgelassen && unterMaus >= 0) gedruecktAuf = unterMaus;
                losgelassen = false;
            } else {
                losgelassen = true;
                gewaehlt = gedruecktAuf;
                gedruecktAuf = -1;
            }
        }
        ZeichneRahmen(200, 365 + 15 * wahl, 240, 14, 2, 0);
        RotiereWasserFarben();
        if (gewaehlt == 0) {
            UebernimmSchiff(s);
        } else if (gewaehlt == 1) {
            index = static_cast<int>((static_cast<size_t>(index) + 1) % n);
        } else if (gewaehlt == 2) {
            ende = true;
        }
        SetzeSichtSeite(seite);
        seite ^= 1;
    }
    // The last screen waits for OK.
    SetzeZeichenSeite(seite);
    StreckeHintergrund(0, 0, 640, 480, 0, 0, 640, 480);
    ZeichneEndKopf();
    Mittig(360, "OK");
    ZeichneRahmen(250, 348, 140, 14, 2, 0);
    SetzeSichtSeite(seite);
    bool unten = false;
    for (;;) {
        if (tasten) {
            // Each try polls the mouse too, so that Alt+X and a closed window end the program here.
            const bool enter = PruefeTaste() && HoleTaste() == '\r';
            LeereTastaturPuffer();
            if (enter) break;
            WarteRetrace(5);
            MausTasten();
            continue;
        }
        pc::Warte(10);
        const int knopf = MausTasten();
        if (knopf == 1 && MausImBereich(250, 348, 140, 14))
            unten = true;
        else if (knopf == 0 && unten)
            break;
    }
    LeereTastaturPuffer();
}
