// The scenes at sea.
#include "game/screens/szenen.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/anzeigen.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/ortsliste.h"
#include "game/ui/spielschriften.h"
#include "game/ui/szene.h"
#include "game/ui/tasten.h"
#include "game/world/spielerschnittstelle.h"
#include "platform/cp437.h"
#include "present/skript.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int Sturmbild = 46;     // sturm.piz
constexpr int Seebild = 43;       // schiff1.piz
constexpr int Kajuetenbild = 22;  // kajuete.piz

const char* Spielername(int spieler) {
    return Spielerliste[std::clamp(spieler, 0, 11)].Name.c_str();
}

const char* Richtung(int richtung) {
    const Text<20>* texte[8] = {&Texte.Nord, &Texte.Nordwest, &Texte.West, &Texte.Suedwest,
                                &Texte.Sued, &Texte.Suedost,  &Texte.Ost,  &Texte.Nordost};
    return richtung >= 0 && richtung < 8 ? texte[richtung]->c_str() : "";
}

const char* Nation(int nation) {
    return nation >= 0 && nation < 9 ? Texte.Landname[nation].c_str() : " ";
}

/// The spyglass picture with a sprite of the set, drawn once.
void ZeigeSicht(const char* set, int bild) {
    MausVerstecken();
    ZeigeBildDatei("sicht1.piz");
    if (RlesSet* sprites = LoadBrush(set)) {
        ZeigeBrush(sprites, bild, 0, 0);
        FreiBrush(sprites);
    }
}

void SchreibeZeilen(std::initializer_list<std::string> zeilen) {
    NimmFont(FontStandard);
    SetzeTextFarbe(1);
    int y = 40;
    for (const std::string& z : zeilen) {
        SchreibeText(y, 20, 600, z.c_str(), Linksbuendig, 1);
        y += FontHoehe() + 4;
    }
    MausZeigen();
}

void WarteAufKlick() {
    WarteLoslassen();
    while ((MausTasten() & 3) == 0) {
    }
    WarteLoslassen();
}

bool Frage(const char* text) {
    int8_t antwort = 0;
    FrageJaNein(text, &antwort);
    return antwort == 1;
}

}  // namespace

bool FernrohrSzene(int spieler, int schiffe, int nation, int richtung, bool nah) {
    const char* schiffwort = schiffe == 1 ? Texte.Schiff.c_str() : Texte.Schiffe.c_str();
    // The lookout's report to the merchant: the count in sight, then where they stand.
    if (!nah) {
        ZeigeSicht(schiffe == 1 ? "guck1fer.bru" : schiffe == 2 ? "guck2fer.bru" : "guck3fer.bru", 0);
        SchreibeZeilen({fmt::format("- {} -", Spielername(spieler)), fmt::format("{} : ", Texte.Captain.c_str()),
                        fmt::format(" {} {} {}", "In Sicht:", schiffe, schiffwort),
                        fmt::format(" {} : {}", "Richtung", Richtung(richtung))});
        return Frage("Sollen wir näher heransegeln?"_437);
    }
    const std::string kurs = fmt::format("00:00:00_255,255,255_  _{} {}__", Texte.Kurs.c_str(), Richtung(richtung));
    NaechsterUntertitel = kurs.c_str();
    SpieleSpielanimation("see.anm");
    NaechsterUntertitel = nullptr;
    // Close by: the count ahead, the flag they fly, and the captain waits for the order.
    ZeigeSicht(schiffe == 1 ? "guck1nah.bru" : "guck2nah.bru", 0);
    SchreibeZeilen({fmt::format(" {} {} {}.", schiffe, schiffwort, "voraus"),
                    fmt::format(" {} {}", "Aus", Nation(nation)),
                    fmt::format(" {} : {}", Texte.Captain.c_str(), "Sie haben uns gesehen.")});
    return Frage("Sollen wir angreifen?");
}

void PiratenSzene(int spieler, int schiffe, const char* zeile1, const char* zeile2) {
    ZeigeSicht(schiffe <= 1 ? "guck1fer.bru" : schiffe == 2 ? "guck2fer.bru" : "guck3fer.bru", 0);
    SchreibeZeilen({fmt::format("- {} -", Spielername(spieler)), fmt::format("{} : ", zeile1 ? zeile1 : ""),
                    zeile2 ? zeile2 : ""});
    WarteAufKlick();
}

void SturmSzene(int spieler, int staerke, const char* text) {
    WarteRetrace(70);
    FuelleRechteck(HoleScrollPos(), 0, 640, 480, 0);
    StoppeOrtsanimation();
    NaechsterUntertitel = "00:00:00_255,255,255_ _ __";
    SpieleSpielanimation("t03.anm");
    NaechsterUntertitel = nullptr;
    ZeigeOrtsbild(Sturmbild);
    MausVerstecken();
    const int wappen = Spielerliste[std::clamp(spieler, 0, 11)].Wappen;
    if (RlesSet* schiffe = LoadBrush("schiffe.bru")) {
        if (wappen >= 0 && wappen < BrushAnzahl(schiffe)) ZeigeBrush(schiffe, wappen, 15, 20);
        FreiBrush(schiffe);
    }
    SetzeHelle(-50);
    bool geklickt = false;
    for (int schritt = 0; schritt < staerke + 10 && !geklickt; ++schritt) {
        if (Zufall(100) < 15)
            for (int helle : {40, -50, 20, -50}) {
                SetzeHelle(helle);
                WarteRetrace(1);
            }
        for (int i = 0; i < 10 && !geklickt; ++i) {
            WarteRetrace(1);
            geklickt = (MausTasten() & 3) != 0;
        }
    }
    if (geklickt)
        SetzeHelle(0);
    else
        for (int n = -50; n <= 0; n += 5) {
            SetzeHelle(n);
            WarteRetrace(1);
        }
    MausZeigen();
    ZeigeTextblock(Spielername(spieler), text ? text : "");
    WarteAufKlick();
    ZeigeOrtsbild(Seebild);
    MausVerstecken();
}

void FilmSzene(const char* datei, const char* text) {
    NaechsterUntertitel = text;
    SpieleSpielanimation(datei);
    NaechsterUntertitel = nullptr;
}

bool SpieleSpritefolge(const char* datei, int anzahl) {
    RlesSet* bilder = LoadBrush(datei);
    if (!bilder) return false;
    MausVerstecken();
    // The frames share the place stored with the first. Each is drawn over what lay there before the
    // first, so that nothing of the last frame stays where the next one is transparent.
    int platz[4] = {-1, -1, 0, 0};  // both -1: the size query also gives the stored place
    RlesSet* grund =
        BrushGroesse(bilder, 0, platz) ? HoleBereich(platz[2], platz[3], platz[0] & 0x7FFF, platz[1]) : nullptr;
    for (int i = 0; i < anzahl && i < BrushAnzahl(bilder); ++i) {
        if (grund) ZeigeBrush(grund, 0, platz[2], platz[3]);
        ZeigeAmPlatz(bilder, i);
        WarteRetrace(8);
    }
    MausZeigen();
    if (grund) FreiBrush(grund);
    FreiBrush(bilder);
    return true;
}

bool LogbuchSzene() {
    ZeigeBildDatei("logb001.piz");
    // the compass needle swinging to rest over the left page
    return SpieleSpritefolge("logbuch.spr", 14);
}

void SchwarzerSchirm() {
    MausVerstecken();
    FuelleRechteck(HoleScrollPos(), 0, 640, 480, 0);
    MausZeigen();
}

void FuelleSzenen(Spielerschnittstelle& s) {
    s.Kajuetenbild = [](int stadt) { ZeigeKajuete(Kajuetenbild, stadt); };
    s.Seebild = [] { ZeigeOrtsbild(Seebild); };
    // the black screen replaces the picture: the next location picture is drawn afresh
    s.Schwarzbild = [] {
        SchwarzerSchirm();
        Ortsbildname.Leere();
    };
    s.StoppeOrtsanimation = StoppeOrtsanimation;
    s.Fernrohr = FernrohrSzene;
    s.Piratenschirm = PiratenSzene;
    s.Sturm = SturmSzene;
    s.Film = FilmSzene;
    s.Logbuchfilm = LogbuchSzene;
}
