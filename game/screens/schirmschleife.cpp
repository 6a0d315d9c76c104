#include "game/screens/schirmschleife.h"

#include <fmt/printf.h>

#include <algorithm>
#include <string>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/werft.h"
#include "present/einblendung.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

int (*Ereignisroutine)(int stadt, int spieler) = nullptr;

namespace {

// Scan codes of the hot keys.
constexpr int F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F12 = 0x86;

void ZeigeSpeicherbericht() {
    FontKopf* font = HoleFont();
    const int farbe = HoleTextFarbe();
    SetzeTextFarbe(1);
    NimmFont(FontKlein);
    MausVerstecken();
    StoppeOrtsanimation();
    const int scroll = HoleScrollPos();
    RlesSet* gerettet = HoleBereich(scroll, 0, 640, 480);
    SpeicherBericht(BerichtAufSchirm);
    if (gerettet) {
        ZeigeBrush(gerettet, 0, scroll, 0);
        FreiBrush(gerettet);
    }
    SetzeFont(font);
    SetzeTextFarbe(farbe);
    StarteOrtsanimation();
    MausZeigen();
}

// The scales' pointer position 24..616 mapped onto 0..maximum.
int32_t Skalenwert(int32_t maximum) {
    const int x = MausX();
    if (x < 24) return 0;
    if (x > 616) return std::max<int32_t>(maximum, 0);
    return static_cast<int32_t>(static_cast<int64_t>(maximum) * (x - 24) / 592);
}

// Waits for a click; gives 1 for left, 2 for right. Keys are taken and dropped meanwhile.
template <class Zeigen>
int WarteAufSkalenklick(Zeigen zeigen) {
    WarteLoslassen();
    int tasten = 0;
    int letztesX = -1;
    while ((tasten = MausTasten()) == 0) {
        LeseTastencode();
        if (MausX() != letztesX) {
            letztesX = MausX();
            zeigen();
        }
    }
    zeigen();
    WarteLoslassen();
    return (tasten & 1) ? 1 : 2;
}

}  // namespace

bool WahlOffen() {
    return Questdaten.MenuecodeGesetzt == 1;
}

void SetzeWahl(int32_t code) {
    Questdaten.Menuecode = code;
    Questdaten.MenuecodeGesetzt = 1;
}

void UebernehmeWahl(int32_t eigenerCode) {
    if (WahlOffen() && Questdaten.Menuecode == eigenerCode) Questdaten.MenuecodeGesetzt = 0;
    if (!WahlOffen()) Questdaten.Menuecode = eigenerCode;
}

void TastenMenue(int scancode) {
    if (WahlOffen() || scancode == 0) return;
    const Spieler& s = Spielerliste[AktuellerSpieler];
    const int32_t code = Questdaten.Menuecode;
    const int stadt = AktuelleStadt >= 0 && AktuelleStadt < 13 ? AktuelleStadt : 0;
    switch (scancode) {
        case F1:
            if (code != CodeLagerTaste && s.GesLagerkapazitaet[stadt] > 0) SetzeWahl(CodeLagerTaste);
            break;
        case F2:
            if (code != CodeKontorbuch) SetzeWahl(CodeKontorbuch);
            break;
        case F3:
            if (s.AktiveSchiffe > 0 && code != CodeSeekarte) SetzeWahl(CodeSeekarte);
            break;
        case F4:
            if (code != CodeOptionen) SetzeWahl(CodeOptionen);
            break;
        case F5:
            if (code != CodeWerft) SetzeWahl(CodeWerft);
            break;
        case F12: ZeigeSpeicherbericht(); break;
        default: break;
    }
}

int ReicheTasteWeiter() {
    const int code = LeseTastencode();
    TastenMenue(code);
    return code;
}

int QuestFaellig(int stadt) {
    if (Ereignisroutine && Ereignisroutine(stadt, AktuellerSpieler) == 1) return 1;
    return Questdaten.Status == 1 ? 1 : 0;
}

void SchirmDurchgang() {
    ZeigeKoordinaten();
    ZeigeStatus();
}

int PruefeSchild(Schildzustand& z, int i, bool drin, void (*zeichnen)(int, void*), void (*loeschen)(int, void*),
                 void* daten) {
    if (drin && z.Gezeigt[i] == 0 && !z.Oben) {
        MausVerstecken();
        zeichnen(i, daten);
        MausZeigen();
        z.Gezeigt[i] = 1;
        z.Oben = true;
        return 1;
    }
    if (!drin && z.Gezeigt[i] == 1 && z.Oben) {
        MausVerstecken();
        loeschen(i, daten);
        MausZeigen();
        z.Gezeigt[i] = 0;
        z.Oben = false;
        return -1;
    }
    return 0;
}

void ZeichneLabel(int x, int y, const char* text) {
    const int breite = TextBreite(text);
    if (OrtsanimationGeladen == 1) {
        NeueEinblendung(y, x, breite + 2, text, 0, 0);
        return;
    }
    const int farbe = HoleTextFarbe();
    SetzeTextFarbe(0);
    SchreibeText(y - 1, x - 1, breite + 2, text, Linksbuendig, 1);
    SetzeTextFarbe(5);
    SchreibeText(y, x, breite + 2, text, Linksbuendig, 0);
    SetzeTextFarbe(farbe);
}

void LoescheLabel(int x, int y, const char* text) {
    const int breite = TextBreite(text);
    if (OrtsanimationGeladen == 1) {
        NeueEinblendung(y, x, breite + 2, text, EinblendungWeg, 0);
        return;
    }
    SchreibeText(y - 1, x - 5, breite + 4, " ", Linksbuendig, 1);
    SchreibeText(y, x, breite + 2, " ", Linksbuendig, 1);
}

int32_t KgInEinheiten(int ware, int32_t kg) {
    const int32_t einheit = Warentypen[ware].Einheit;
    return einheit > 0 ? kg / einheit : 0;
}

int32_t LiterInEinheiten(int ware, int32_t liter) {
    const int32_t volumen = Warentypen[ware].Volumen;
    return volumen > 0 ? liter / volumen : 0;
}

int32_t PassendeEinheiten(int ware, int32_t freieKg, int32_t freieLiter) {
    const int32_t nachGewicht = std::max<int32_t>(KgInEinheiten(ware, freieKg), 0);
    const int32_t volumen = Warentypen[ware].Volumen;
    const int32_t nachRaum = volumen > 0 ? freieLiter / volumen : nachGewicht;
    return std::max<int32_t>(std::min(nachGewicht, nachRaum), 0);
}

void Mengenskala(int32_t& aus, int32_t maximum, int y, int x) {
    int32_t wert = 0;
    const int klick = WarteAufSkalenklick([&] {
        wert = Skalenwert(maximum);
        SchreibeText(y, x, 60, fmt::sprintf("%d", wert).c_str(), Linksbuendig, 1);
    });
    aus = klick == 1 ? wert : 0;
    SchreibeText(y, x, 60, " ", Linksbuendig, 1);
}

void Reparaturskala(int32_t& aus, int32_t maximum, int schiff, int stadt, int spieler, int platz, int art, int y,
                    int x) {
    int32_t punkte = 0;
    const int32_t tonnage = Spielerliste[spieler].Schiffe[platz].Tonnage;
    const int zeile = FontHoehe() + 1;
    const int klick = WarteAufSkalenklick([&] {
        punkte = Skalenwert(maximum);
        const int32_t kosten = art == 0 ? SegelReparaturkosten(stadt, 100 - punkte, schiff)
                                        : RumpfReparaturkosten(stadt, 100 - punkte, schiff);
        int32_t tage = static_cast<int32_t>(static_cast<int64_t>(punkte) * tonnage / 100 / 1000);
        if (punkte > 0) tage = std::max<int32_t>(tage, 1);
        SchreibeText(y, x, 400,
                     fmt::sprintf("%d %s %d %s ", punkte, Texte.WG0001.c_str(), kosten, Texte.Pfund.c_str()).c_str(),
                     Linksbuendig, 1);
        SchreibeText(y + zeile, x, 400, fmt::sprintf("   %d %s ", tage, Texte.Tage.c_str()).c_str(), Linksbuendig, 1);
    });
    aus = klick == 1 ? punkte : 0;
}

int32_t Wertskala(int32_t maximum, int32_t minimum, int x, int y) {
    int32_t wert = 0;
    auto berechne = [&] {
        const int mx = MausX();
        if (mx < 24) return std::max<int32_t>(minimum, 0);
        if (mx > 616) return std::max<int32_t>(maximum, 0);
        const int64_t spanne = static_cast<int64_t>(maximum) - minimum;
        if (spanne <= 1000000) return static_cast<int32_t>(minimum + (mx - 24) * spanne / 592);
        return static_cast<int32_t>(minimum + (mx - 24) * (spanne / 592));
    };
    const int klick = WarteAufSkalenklick([&] {
        wert = berechne();
        SchreibeText(y, x, 100, fmt::sprintf("%d", wert).c_str(), Rechtsbuendig, 1);
    });
    return klick == 1 ? wert : 0;
}
