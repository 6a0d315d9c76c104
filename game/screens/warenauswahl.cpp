// The goods selection.
#include "game/screens/warenauswahl.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/screens/gebaeudeschleife.h"
#include "game/screens/schirmschleife.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "game/world/handel.h"
#include "game/world/ware.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

void FuelleAuswahlpool(int spieler, int32_t pool[30]) {
    Spieler& s = Spielerliste[spieler];
    for (int g = 0; g < AnzahlWaren; ++g) {
        pool[g] = s.Ladung[g];
        s.Ladung[g] = 0;
    }
    // Recomputed whatever quest runs or is parked: a frozen free space would take nothing back.
    BerechneLadung(spieler, Ladeanlass::NachSchlacht);
}

void MaxMengeAuswahl(int spieler, int32_t& menge, int ware, const int32_t pool[30], int modus) {
    if (modus == 0)
        menge = std::min(PassendeEinheiten(ware, Spielerliste[spieler].FKap, Spielerliste[spieler].FRaum),
                         pool[ware] / Einheit(ware));
    else
        menge = Spielerliste[spieler].Ladung[ware] / Einheit(ware);
    menge = std::max(menge, 0);
}

void VerschiebeAuswahl(int spieler, int ware, int32_t einheiten, int32_t pool[30], int modus) {
    int32_t hoechstens = 0;
    MaxMengeAuswahl(spieler, hoechstens, ware, pool, modus);
    einheiten = std::clamp(einheiten, 0, hoechstens);
    if (einheiten == 0) return;
    const int32_t kg = einheiten * Einheit(ware);
    Spieler& s = Spielerliste[spieler];
    if (modus == 0) {
        s.Ladung[ware] += kg;
        pool[ware] -= kg;
        BerechneLadung(spieler, Ladeanlass::NachSchlacht);
    } else {
        s.Ladung[ware] -= kg;
        pool[ware] += kg;
        BerechneLadung(spieler, Ladeanlass::NachSchlacht);
        BerechneGewinne();
    }
}

void Warenauswahl(int spieler) {
    int32_t pool[30]{};
    FuelleAuswahlpool(spieler, pool);
    WarteLoslassen();
    // Shown as the ship hand-over does: the picture routines draw nothing while a quest runs.
    const int32_t status = Questdaten.Status;
    Questdaten.Status = 0;
    ZeigeOrtsbild(63);  // h_buch.piz
    Questdaten.Status = status;
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    const char links[2] = {static_cast<char>(171), 0}, rechts[2] = {static_cast<char>(187), 0};
    SchreibeText(440, 70, 50, links, Linksbuendig, 1);
    SchreibeText(440, 530, 50, rechts, Linksbuendig, 1);
    HoleBildschirm();
    RlesSet* gewicht = LoadBrush("hbschk.bru");
    RlesSet* raum = LoadBrush("hbschl.bru");
    int seite = 0, zeile = 0, modus = 0;
    const int fh = FontHoehe() + 1;
    auto zeichne = [&] {
        ZeigeBild(0);
        const Spieler& s = Spielerliste[spieler];
        // The fleet gauges: how full the hold is by weight and by volume, in tenths (10 shows as 9).
        const auto stufe = [](int64_t gesamt, int64_t frei) {
            if (gesamt <= 0) return 0;
            return static_cast<int>(std::clamp<int64_t>((gesamt - frei) * 100 / gesamt / 10, 0, 9));
        };
        const int64_t mannschaft = GesamtMannschaft(spieler);
        ZeigeAmOrt(gewicht, stufe(s.Gkap - mannschaft * GewichtJeMann, s.FKap));
        ZeigeAmOrt(raum, stufe(s.GRaum - mannschaft * RaumJeMann, s.FRaum));
        NimmFont(FontZweit);
        SchreibeText(120 - FontHoehe(), 328, 120, "Warenauswahl", Rechtsbuendig, 1);
        SchreibeText(120 - FontHoehe(), 448, 70, Texte.Schiff.z, Rechtsbuendig, 1);
        NimmFont(FontStandard);
        for (int i = 0; i < 10; ++i) {
            const int g = seite * 10 + i;
            if (g >= AnzahlWaren) break;
            const int y = 120 + (i + 1) * fh;
            SetzeTextFarbe(i == zeile ? 2 : 0);
            SchreibeText(y, 68, 260, Texte.Ware[g].z, Linksbuendig, 1);
            SchreibeText(y, 328, 120, fmt::format("{}", pool[g] / Einheit(g)).c_str(), Rechtsbuendig, 1);
            SchreibeText(y, 448, 70, fmt::format("{}", s.Ladung[g] / Einheit(g)).c_str(), Rechtsbuendig, 1);
            if (Warenbrush) ZeigeBrush(Warenbrush, Warentypen[g].Icon, 254, y - FontHoehe());
        }
        SetzeTextFarbe(0);
        SchreibeText(412, 68, 200, modus == 0 ? "in das Schiff" : "aus dem Schiff", Linksbuendig, 1);
        const std::string kap = fmt::format("{}: {} kg {} l", Texte.Kapazitaet.z, s.FKap, s.FRaum);
        SchreibeText(412 + fh, 68, 400, kap.c_str(), Linksbuendig, 1);
    };
    zeichne();
    for (;;) {
        const int tasten = MausTasten();
        const int taste = LeseTastencode();
        if ((tasten & 2) || taste == 0x01) {
            WarteLoslassen();
            int8_t antwort = 0;
            if (FrageJaNein("Haben Sie Ihre Auswahl wirklich beendet Captain?", &antwort) == 1) break;
            zeichne();
            continue;
        }
        if (taste == 0x39 || ((tasten & 1) && MausImBereich(68, 412 - FontHoehe(), 200, FontHoehe() + 2))) {
            modus = 1 - modus;
        } else if ((tasten & 1) && MausImBereich(70, 410, 50, 30)) {
            seite = std::max(seite - 1, 0);
        } else if ((tasten & 1) && MausImBereich(530, 410, 50, 30)) {
            seite = std::min(seite + 1, 2);
        } else if ((tasten & 1) && MausImBereich(58, 120, 520, 10 * fh + 4)) {
            zeile = std::clamp((MausY() - 120) / fh, 0, 9);
            // A click on a row picks the good; the amount follows the pointer until the next click.
            const int g = seite * 10 + zeile;
            int32_t hoechstens = 0;
            MaxMengeAuswahl(spieler, hoechstens, g, pool, modus);
            zeichne();
            SchreibeText(412 + 2 * fh, 418, 160, fmt::format("{}: {}", Texte.Max.z, hoechstens).c_str(), Linksbuendig,
                         1);
            WarteLoslassen();
            int32_t menge = 0;
            Mengenskala(menge, hoechstens, 412 + 2 * fh, 188);
            VerschiebeAuswahl(spieler, g, menge, pool, modus);
        } else {
            continue;
        }
        WarteLoslassen();
        zeichne();
    }
    WarteLoslassen();
    if (gewicht) FreiBrush(gewicht);
    if (raum) FreiBrush(raum);
}
