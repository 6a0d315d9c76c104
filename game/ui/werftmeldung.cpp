#include "game/ui/werftmeldung.h"

#include <fmt/format.h>

#include <string>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/ware.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

namespace {

std::string Gekuerzt(std::string text, size_t n) {
    if (text.size() > n - 1) text.resize(n - 1);
    return text;
}

void MeldungInStandard(const char* text) {
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    Meldung(text);
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
}

}  // namespace

int32_t FehlendeEinheiten(int32_t kg, int ware) {
    // One unit more than missing, so a notice never asks for less than what is needed; at least 2.
    const int32_t einheiten = kg / Einheit(ware);
    return (einheiten == 0 ? 1 : einheiten) + 1;
}

void ZeigeWerftInfo(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t geld) {
    ZeigeOrtsbild(41);
    SetzeTextFarbe(0);
    const int fh = FontHoehe();
    const auto grundlinie = [fh](int n) { return 48 + fh * n + fh / 5; };
    SchreibeText(grundlinie(1), 64, 512, Texte.WG0011.c_str(), 0, 1);
    struct Posten {
        int32_t Menge;
        int Ware;
    };
    const Posten posten[5] = {{a, 7}, {b, 12}, {c, 20}, {d, 10}, {e, 8}};
    int zeile = 3;
    for (const Posten& p : posten) {
        if (p.Menge <= 0) continue;
        const std::string zahl = Gekuerzt(fmt::format("{}", FehlendeEinheiten(p.Menge, p.Ware)), 92);
        SchreibeText(grundlinie(zeile), 64, 512, zahl.c_str(), 0, 1);
        SchreibeText(grundlinie(zeile), 194, 512, Texte.Ware[p.Ware].c_str(), 0, 1);
        if (Warenbrush) ZeigeBrush(Warenbrush, Warentypen[p.Ware].Icon, 164, 48 + fh * zeile - fh + fh / 5);
        ++zeile;
    }
    if (geld > 0) {
        ++zeile;
        const std::string text = Gekuerzt(fmt::format("{} {} {}", geld, Texte.Pfund.c_str(), Texte.WG0002.c_str()), 92);
        SchreibeText(grundlinie(zeile), 64, 512, text.c_str(), 0, 1);
    }
    WarteLoslassen();
    while (MausTasten() == 0) {
    }
    WarteLoslassen();
    ZeigeOrtsbild(38);
}

void WerftMeldungWG0003() {
    Meldung(Texte.WG0003.c_str());
}

void ZeigeBauauftrag(int spieler) {
    const int stadt = AktuelleStadt;
    if (stadt < 0 || stadt >= 13) return;
    for (const Bauauftrag& auftrag : Bauauftraege[stadt]) {
        if (auftrag.Tonnage <= 0 || auftrag.Besitzer != spieler) continue;
        const char* typ = auftrag.Typ >= 0 && auftrag.Typ < 7 ? Texte.Typname[auftrag.Typ].c_str() : "";
        const std::string text = Gekuerzt(
            fmt::format("{} {} {}: {} {} {}: {} {}    {}: {} {}", Texte.WG0004.c_str(), typ, Texte.Kapazitaet.c_str(),
                        auftrag.Tonnage / 1000, Texte.Tonnen.c_str(), Texte.Bauzeit.c_str(), auftrag.Bautage,
                        Texte.Tage.c_str(), Texte.Restschuld.c_str(), auftrag.Restpreis, Texte.Pfund.c_str()),
            500);
        Meldung(text.c_str());
    }
}

void WerftMeldungWG0005() {
    Meldung(Texte.WG0005.c_str());
}

void ZeigeWerftplatz(int stadt, int dock) {
    if (stadt < 0 || stadt >= 13 || dock < 0 || dock >= 3) return;
    const std::string text = Gekuerzt(
        fmt::format("{} {} {}", Texte.WG0006.c_str(), Werftplaetze[stadt][dock].Name.c_str(), Texte.WG0007.c_str()),
        500);
    MeldungInStandard(text.c_str());
    SetzeTextFarbe(5);
}

void WerftMeldungWG0008() {
    MeldungInStandard(Texte.WG0008.c_str());
}

void WerftMeldungWG0009() {
    MeldungInStandard(Texte.WG0009.c_str());
}

void WerftMeldungWG0010() {
    MeldungInStandard(Texte.WG0010.c_str());
}
