// The full-screen film and the cut-scene line.
#include "game/ui/szene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/state/spielzustand.h"
#include "game/ui/ortsbild.h"
#include "game/ui/ortsliste.h"
#include "game/ui/spielschriften.h"
#include "present/klaenge.h"
#include "present/skript.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/sound/klangstart.h"

int32_t FensterAbbruch = 0;

namespace {

/// The logic file of the running quest, nullptr when none runs.
const char* LaufendeLogikdatei() {
    if (Questdaten.Status != 1) return nullptr;
    const int32_t nr = Questdaten.Questnummer;
    if (nr < 0 || nr >= 200) return nullptr;
    return Questtabelle[nr].Lgk.c_str();
}

/// The next location display loads picture, palette and brushes anew.
void VergissOrt() {
    Ortsbildname.Setze("---");
    Ortsname.Setze("---");
}

void SpieleOrtsklangNeu() {
    Ortsklang.Setze("...");
    SpieleOrtsklang();
}

void WarteLos() {
    while (MausTasten() != 0) {
    }
}

std::string Gross(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

void FuelleSichtbar() {
    FuelleRechteck(HoleScrollPos(), 0, 640, 480, 0);
}

struct Zeile {
    std::string Modus, Personen, Datei = KeineDatei;
};

Zeile Zerlege(const char* text) {
    Zeile z;
    const std::string s = std::string(text ? text : "").substr(0, 199);
    size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) i = s.size();
    while (i < s.size() && s[i] != '(') {
        if (z.Modus.size() < 99) z.Modus += s[i];
        ++i;
    }
    if (i < s.size()) ++i;
    while (i < s.size() && s[i] != ':') {
        if (z.Personen.size() < 99) z.Personen += s[i];
        ++i;
    }
    while (i < s.size() && s[i] != ')') {
        if (s[i++] != '[') continue;
        std::string datei;
        while (i < s.size() && s[i] != ']') {
            if (datei.size() < 129) datei += s[i];
            ++i;
        }
        z.Datei = Gross(datei);
    }
    z.Modus = Gross(z.Modus);
    z.Personen = Gross(z.Personen);
    return z;
}

int SoundZeile(const Zeile& z) {
    bool gescheitert = false, gestartet = false;
    std::string pfad = z.Datei;
    bool spielen = true;
    const char* logik = LaufendeLogikdatei();
    if (logik) {
        const std::string name = logik;
        const size_t punkt = name.rfind('.');
        if (punkt == std::string::npos)
            spielen = false;  // no folder to look in: nothing plays, nothing failed
        else
            pfad = name.substr(0, punkt) + "\\" + z.Datei;
    }
    if (spielen) {
        if (SpieleWav(pfad.c_str(), 0) != 0)
            gescheitert = true;
        else
            gestartet = true;
    }
    if (!gescheitert && Aussagentexte == 0) StarteOrtsanimation();
    if (!gescheitert) MusikLautstaerke(Musiklautstaerke * 70 / 100);
    // Only a sample this line started is waited for: the ambient loop would never end.
    if (gestartet)
        while (MausTasten() == 0 && SoundLaeuft(LetzterKlang)) {
        }
    if (!gescheitert) {
        MusikLautstaerke(Musiklautstaerke);
        for (int i = 0; i < 28; ++i) {
            WarteRetrace(4);
            if (MausTasten()) break;
        }
    }
    LetzterKlang = 0;
    return gescheitert ? -1 : 0;
}

}  // namespace

void SpieleVollbildAnimation(const char* datei) {
    WarteLos();
    Abblenden();
    ScrollX = HoleScrollPos();
    StoppeKlaenge();
    StoppeOrtsanimation();
    MausVerstecken();
    FuelleSichtbar();
    HoleBildschirm();
    const int32_t r = SpieleAnimation(datei, TonErlaubt());
    const bool abgebrochen = LetzterFilmAbgebrochen();
    Abblenden();
    FuelleSichtbar();
    HoleBildschirm();
    BildschirmAn();
    if (r != 0 && !abgebrochen) {
        // the colours come back before the notice, or it could not be seen
        SetzeHelle(0);
        FuelleSichtbar();
        SetzeTextFarbe(1);
        char text[300];
        std::snprintf(text, sizeof text, "Animationsdatei: %s", datei ? datei : "");
        SchreibeText(5 * FontHoehe() + 40, HoleScrollPos() + 10, TextBreite(text), text, Linksbuendig, 0);
        for (int i = 0; i < 70; ++i) {
            WarteRetrace(2);
            if (MausTasten()) break;
        }
    }
    Questspeicher.Lesezeit = 0;
    VergissOrt();
}

void SpieleSpielanimation(const char* datei) {
    if (Questdaten.SpielaniAn == 1) SpieleVollbildAnimation(datei);
}

int SzenenBefehl(const char* text) {
    FontKopf* font = HoleFont();
    const int farbe = HoleTextFarbe();
    WarteLos();
    SetzeTextFarbe(5);
    NimmFont(FontKlein);
    const Zeile z = Zerlege(text);
    const std::string zeile = std::string(text ? text : "").substr(0, 199);
    int ergebnis = 0;
    const std::string& m = z.Modus;
    const bool zeichnen = m == "WINDOW" || m == "MOVE" || m == "FREEZE" || m == "LOOP" || m == "STEP";
    if (m == "WINDOW") {
        ScrollX = HoleScrollPos();
        StoppeKlaenge();
        StoppeOrtsanimation();
        MausVerstecken();
        const int x = ScrollX + 297;
        FuelleRechteck(x, 97, 306, 246, 7);
        ZeichneRahmen(x, 97, 306, 246, 2, 0);
        MausZeigen();
        Questspeicher.Lesezeit = 0;
        ZeigeSeite(0);
        SpieleOrtsklangNeu();
    } else if (m == "CUT" || m == "VOLL") {
        SpieleVollbildAnimation(z.Datei != KeineDatei ? z.Datei.c_str() : zeile.c_str());
    } else if (!zeichnen) {
        ergebnis = SoundZeile(z);
    }
    if (zeichnen) SchreibeText(40, ScrollX + 10, TextBreite(zeile.c_str()), zeile.c_str(), Linksbuendig, 0);
    SetzeFont(font);
    SetzeTextFarbe(farbe);
    return ergebnis;
}

void MerkeMausklick() {
    MausTasten();
    if (MausTasten() & 3) FensterAbbruch = 1;
}
