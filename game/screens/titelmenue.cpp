#include "game/screens/titelmenue.h"

#include <fmt/printf.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/screens/stadtansicht.h"
#include "game/state/datensaetze.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/reisen.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/textkasten.h"
#include "scrmodul/input/maus.h"

RlesSet* Spielerzeiger[4] = {};
RlesSet* Wappendecken = nullptr;

namespace {

constexpr int TitelX = 280;
constexpr int Wappenbox[4][2] = {{112, 229}, {231, 229}, {345, 237}, {463, 231}};
uint8_t* Zeigerpuffer = nullptr;

// The colour table is a toggle: the title draws raw indices with it switched, and every way out
// switches it back.
bool Tabelle = false;
void Rohfarben(bool an) {
    if (Tabelle != an) {
        SchalteFarbTabelle();
        Tabelle = an;
    }
}

void SetzeTitelfarben(int r1, int g1, int b1, int r2, int g2, int b2) {
    uint8_t rgb[6] = {static_cast<uint8_t>(r1), static_cast<uint8_t>(g1), static_cast<uint8_t>(b1),
                      static_cast<uint8_t>(r2), static_cast<uint8_t>(g2), static_cast<uint8_t>(b2)};
    SetzePalette8(rgb, 1, 2);
}

int Zeilenhoehe() {
    return FontHoehe() + 3;
}

void Ueberschrift(const char* text) {
    SetzeTextFarbe(89);
    SchreibeText(34, TitelX, 300, text, Linksbuendig, 1);
}

void LoescheTitel() {
    // The parchment is kept as the background: restoring it clears the text area.
    StelleHintergrundHer(0, 50, 640, 430);
}

// Reads a line; an empty or cancelled line gives "".
std::string Zeile(int x, int y, int w, int laenge, bool ziffern) {
    const char* ein = Eingabezeile(nullptr, x, y, w, laenge, 1, ziffern ? 1 : 0, 2);
    return ein ? std::string(ein) : std::string();
}

}  // namespace

void LadeSpielerzeiger() {
    static constexpr const char* Namen[4] = {"maus1w.bru", "maus2r.bru", "maus3b.bru", "maus4g.bru"};
    for (int i = 0; i < 4; ++i)
        if (!Spielerzeiger[i]) Spielerzeiger[i] = LoadBrush(Namen[i]);
}

void TitelfarbenHell() {
    SetzeTitelfarben(247, 206, 168, 247, 206, 168);
}

void TitelfarbenBlenden(int richtung) {
    auto schritt = [](int b) {
        SetzeTitelfarben(static_cast<int>(247 - 3.859375 * b), static_cast<int>(206 - 3.21875 * b),
                         static_cast<int>(168 - 2.625 * b), static_cast<int>(247 - 0.8125 * b),
                         static_cast<int>(206 - 0.78125 * b), static_cast<int>(168 - 0.8125 * b));
        WarteRetrace(2);
    };
    if (richtung == 0)
        for (int b = 0; b <= 63; ++b) schritt(b);
    else
        for (int b = 64; b >= 1; --b) schritt(b);
    if (richtung == 0)
        SetzeTitelfarben(0, 0, 0, 195, 156, 116);
    else
        TitelfarbenHell();
}

void SetzeSpielerMaus(int spieler) {
    if (spieler >= 0 && spieler < 4 &&
        (Spielerliste[spieler].Spielerstatus == 0 || Spielerliste[spieler].Spielerstatus == 2)) {
        const int wappen = Spielerliste[spieler].Wappen;
        if (wappen < 0 || wappen > 3 || !Spielerzeiger[wappen]) return;
        int groesse[4] = {};
        if (!BrushGroesse(Spielerzeiger[wappen], 0, groesse)) return;
        const size_t bytes = static_cast<size_t>(groesse[0] & 0x7FFF) * static_cast<size_t>(groesse[1]) + 50;
        uint8_t* neu = static_cast<uint8_t*>(ScrmAlloc(bytes));
        if (!neu) return;
        // The pointer restores the screen from its old buffer while it changes shape: free that
        // buffer only afterwards.
        SetzeMausForm(Spielerzeiger[wappen], neu, 0);
        if (Zeigerpuffer) ScrmFree(Zeigerpuffer);
        Zeigerpuffer = neu;
        return;
    }
    StandardMaus();
}

void WaehleWappen(int spieler) {
    if (!IstOrtsbild(Ortsmedien[55].Bild.c_str())) ZeigeOrtsbild(55);
    MausVerstecken();
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    const int zeile = Zeilenhoehe();
    auto basis = [&](int n) { return n * zeile + 10; };
    const std::string name = fmt::sprintf("- %s -", Spielerliste[spieler].Name.c_str());
    SchreibeText(basis(5), 50, 540, spieler == 0 ? Texte.Haendler.c_str() : Texte.WG0191.c_str(), Zentriert, 1);
    SchreibeText(basis(7), 50, 540, name.c_str(), Zentriert, 1);
    SchreibeText(basis(9), 50, 540, spieler == 0 ? Texte.WG0315.c_str() : Texte.WG0192.c_str(), Zentriert, 1);
    auto vergeben = [](int wappen) {
        for (int i = 0; i < 4; ++i)
            if (Spielerliste[i].Wappen == wappen) return true;
        return false;
    };
    for (int w = 0; w < 4; ++w)
        if (vergeben(w) && Wappendecken) ZeigeBrush(Wappendecken, w, Wappenbox[w][0], Wappenbox[w][1]);
    MausZeigen();
    for (;;) {
        ZeigeStatus();
        LeseTastencode();
        if (!(MausTasten() & 1)) continue;
        int gewaehlt = -1;
        for (int w = 0; w < 4; ++w)
            if (!vergeben(w) && MausImBereich(Wappenbox[w][0], Wappenbox[w][1], 100, 100)) gewaehlt = w;
        if (gewaehlt < 0) continue;
        Spielerliste[spieler].Wappen = static_cast<int8_t>(gewaehlt);
        MausVerstecken();
        if (Wappendecken) ZeigeBrush(Wappendecken, gewaehlt, Wappenbox[gewaehlt][0], Wappenbox[gewaehlt][1]);
        MausZeigen();
        break;
    }
    WarteLoslassen();
}

void NeuesSpielDialog(int& spielerzahl) {
    spielerzahl = 0;
    Rohfarben(true);
    Ueberschrift("1558 A.D.");
    for (int i = 0; i < 4; ++i) Spielerliste[i].Wappen = Niemand;
    while (spielerzahl < 1 || spielerzahl > 4) {
        NimmFont(FontStandard);
        TitelfarbenHell();
        SetzeTextFarbe(1);
        SchreibeTextblock(TitelX, 180, 170, 50, Texte.WG0308.c_str(), 1, 2);
        SchreibeTextblock(TitelX, 265, 170, 50, Texte.WG0193.c_str(), 1, 2);
        TitelfarbenBlenden(0);
        const int y = 180 + 3 * FontHoehe() + 1;
        spielerzahl = std::atoi(Zeile(355, y, 40, 2, true).c_str());
        if (spielerzahl < 1 || spielerzahl > 4) {
            SetzeTextFarbe(1);
            SchreibeText(y, 345, 70, "1-4", Linksbuendig, 1);
            WarteRetrace(70);
            SchreibeText(y, 345, 70, " ", Linksbuendig, 1);
        }
    }
    const int zeile = Zeilenhoehe();
    const char* ordnung[4] = {Texte.WG0195.c_str(), Texte.WG0196.c_str(), Texte.WG0197.c_str(), Texte.WG0198.c_str()};
    for (int i = 0; i < spielerzahl; ++i) {
        LoescheTitel();
        SetzeTextFarbe(1);
        SchreibeTextblock(TitelX, 310, 170, 50, Texte.WG0194.c_str(), 1, 2);
        // The three lines read as one question: all of them outlined as its first line is.
        SchreibeTextUmriss(310 + zeile, TitelX, 170, ordnung[i], Zentriert, 1, 2);
        SchreibeTextUmriss(310 + 2 * zeile, TitelX, 170, Texte.Haendler.c_str(), Zentriert, 1, 2);
        Spielerliste[i].Name.Setze("");
        Spielerliste[i].Name.Setze(Zeile(TitelX, 380, 170, 20, false).c_str());
    }
    TitelfarbenBlenden(1);
    LoescheTitel();
    Ueberschrift("1558 A.D.");
    TitelfarbenHell();
    for (int i = 0; i < spielerzahl; ++i) {
        LoescheTitel();
        SetzeTextFarbe(1);
        SchreibeTextUmriss(180, TitelX, 170, Spielerliste[i].Name.c_str(), Zentriert, 1, 2);
        SchreibeTextblock(TitelX, 180 + zeile, 170, 90, Texte.WG0309.c_str(), 1, 2);
        SchreibeTextblock(TitelX, 310, 170, 50, Texte.WG0310.c_str(), 1, 2);
        if (i == 0) TitelfarbenBlenden(0);
        Texte.Schiffsnamen[i].Setze(Zeile(TitelX, 380, 170, 20, false).c_str());
    }
    Rohfarben(false);
    for (int i = 0; i < spielerzahl; ++i) WaehleWappen(i);
}

void WaehleEinleitung(int& antwort) {
    NimmFont(FontStandard);
    const int zeile = Zeilenhoehe();
    SchreibeText(5 * zeile + 10, 50, 540, " ", Linksbuendig, 1);
    SchreibeText(7 * zeile + 10, 50, 540, " ", Linksbuendig, 1);
    SchreibeText(9 * zeile + 10, 50, 540, " ", Linksbuendig, 1);
    SetzeTextFarbe(0);
    SchreibeText(110, 40, 560, Texte.WG0314.c_str(), Zentriert, 1);
    const char* antworten[3] = {Texte.WG0311.c_str(), Texte.WG0312.c_str(), Texte.WG0313.c_str()};
    auto zeichne = [&](int i, int farbe) {
        SetzeTextFarbe(farbe);
        SchreibeText(150 + i * zeile, 210, 400, antworten[i], Linksbuendig, 1);
    };
    for (int i = 0; i < 3; ++i) zeichne(i, 0);
    WarteLoslassen();
    int hell = -1;
    antwort = 0;
    while (antwort == 0) {
        ZeigeStatus();
        LeseTastencode();
        int unter = -1;
        for (int i = 0; i < 3; ++i)
            if (MausImBereich(210, 150 + i * zeile - zeile, 400, FontHoehe())) unter = i;
        if (unter != hell) {
            MausVerstecken();
            if (hell >= 0) zeichne(hell, 0);
            if (unter >= 0) zeichne(unter, 2);
            MausZeigen();
            hell = unter;
        }
        if ((MausTasten() & 1) && hell >= 0) antwort = hell + 1;
    }
    WarteLoslassen();
    SetzeTextFarbe(0);
}

void Hauptmenue(int& spielerzahl, int& wahl) {
    static constexpr const char* Eintraege[3] = {"1. Spielbeginn", "2. Spiel fortsetzen", "3. Spiel laden"};
    for (;;) {
        MausVerstecken();
        Rohfarben(false);
        // The book is drawn afresh each time the menu comes: after a continue or load that read
        // nothing, the old entries and the message must not become the background.
        Ortsbildname.Leere();
        ZeigeLogbuch();
        HoleBildschirm();  // the title book is the background that clearing restores
        NimmFont(FontStandard);
        Rohfarben(true);
        Ueberschrift(Texte.WG0199.c_str());
        TitelfarbenHell();
        const int zeile = Zeilenhoehe();
        auto zeichne = [&](int k, int farbe) {
            SetzeTextFarbe(farbe);
            SchreibeTextUmriss(180 + 2 * k * zeile, TitelX, 200, Eintraege[k], Linksbuendig, 0, 2);
        };
        for (int k = 0; k < 3; ++k) zeichne(k, 1);
        TitelfarbenBlenden(0);
        MausZeigen();
        WarteLoslassen();
        int hell = -1, gewaehlt = 0;
        while (gewaehlt == 0) {
            ZeigeStatus();
            LeseTastencode();
            int unter = -1;
            for (int k = 0; k < 3; ++k)
                if (MausImBereich(TitelX, 180 + 2 * k * zeile - zeile, 200, FontHoehe())) unter = k;
            if (unter != hell) {
                MausVerstecken();
                if (hell >= 0) zeichne(hell, 1);
                if (unter >= 0) zeichne(unter, 2);
                MausZeigen();
                hell = unter;
            }
            if ((MausTasten() & 1) && hell >= 0) gewaehlt = hell + 1;
        }
        WarteLoslassen();
        TitelfarbenHell();
        for (int k = 0; k < 3; ++k) zeichne(k, 1);
        if (gewaehlt == 1) {
            TitelfarbenBlenden(1);
            LoescheTitel();
            NeuesSpielDialog(spielerzahl);
            int antwort = 0;
            WaehleEinleitung(antwort);
            wahl = antwort == 1 ? WahlNeuMitEinleitung : antwort == 2 ? WahlNeuOhneEinleitung : WahlEnde;
            break;
        }
        Rohfarben(false);
        // Continuing and loading go on only with a game really read; else the menu comes again
        // and the players of the title stay untouched.
        if (gewaehlt == 2) {
            if (Gebaeudeaufrufe.LadeAutosave && Gebaeudeaufrufe.LadeAutosave() == 1) {
                wahl = WahlFortsetzen;
                break;
            }
            if (!Gebaeudeaufrufe.LadeAutosave) Meldung(Texte.Autosave.c_str());
        }
        if (gewaehlt == 3 && Gebaeudeaufrufe.SpielLaden && Gebaeudeaufrufe.SpielLaden() == 1) {
            wahl = WahlGeladen;
            break;
        }
        NimmFont(FontStandard);
    }
    Rohfarben(false);
    NimmFont(FontStandard);
}
