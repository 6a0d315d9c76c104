// Twenty years of four players at sea, with every event of the day loop answered by a fake player
// who always says yes: the fleets, stocks and sums stay sound.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/zufall.h"
#include "game/world/flotte.h"
#include "game/world/kalender.h"
#include "game/world/reisen.h"
#include "game/world/spielerschnittstelle.h"
#include "welt_hilfe.h"

using namespace welttest;

namespace {

int Programmenden = 0;

bool Geparkt(int p) {
    return Questdaten.Fortsetzen == 1 && Questdaten.QuestFuerSpieler == p;
}

/// The events of one day for a human player at sea, under the day loop's conditions.
void EreignisseAufSee(int p) {
    Spieler& s = Spielerliste[p];
    const bool status = s.Spielerstatus == 0 || s.Spielerstatus == 2;
    if (!status || s.AktiveSchiffe <= 0) return;
    if (!Geparkt(p) && s.Reisetage > 1 && (s.Spielerzustand == 1 || s.Spielerzustand == 2) && Zufall(100) < 4)
        Fernrohr(p);
    if (!Geparkt(p) && s.Reisetage > 1 && (s.Spielerzustand == 1 || s.Spielerzustand == 2)) UeberfallAufSee(p);
    if (s.Reisetage > 1 && s.Spielerstatus == 0) {
        SchiffsVerlust(p);
        BerechneLadung(p);
        if (s.AktiveSchiffe <= 0) s.Reisetage += 5;
    }
    if (!Geparkt(p) && s.Reisetage == 1 && s.Spielerzustand == 2 && s.Zielstadt != Irland && s.Zielstadt != Algier)
        ZugAufSee(s.Zielstadt, p);
    if (s.Reisetage > 1) Piraten(p);
    if (!Geparkt(p) && s.Proviantstand < 20 && s.Reisetage > 1 && s.Spielerzustand == 2) Meuterei(p);
    KorrigiereSpielerzustand(p);
}

void PruefeFlotte(int p) {
    const Spieler& s = Spielerliste[p];
    int aktiv = 0;
    for (const auto& schiff : s.Schiffe) {
        if (schiff.Typ == KeinSchiff) {
            ASSERT_EQ(schiff.Matr, 0) << "an empty slot keeps no crew";
            continue;
        }
        ASSERT_GE(schiff.Typ, 0);
        ASSERT_LT(schiff.Typ, 7);
        aktiv += schiff.Verw != 3;
        ASSERT_GE(schiff.Matr, 0);
        ASSERT_GE(schiff.SZ, 0);
        ASSERT_GE(schiff.RZ, 0);
    }
    ASSERT_EQ(aktiv, s.AktiveSchiffe);
    for (int g = 0; g < 30; ++g) ASSERT_GE(s.Ladung[g], 0);
    ASSERT_LE(s.Kapitaene, 4);
}

}  // namespace

TEST(Jahre, ZwanzigJahreAufSee) {
    NeueWelt(4, 5);
    Programmenden = 0;
    Schnittstelle.FrageJaNein = [](const char*) { return true; };
    Schnittstelle.Fernrohr = [](int, int, int, int, bool) { return true; };
    Schnittstelle.KajuetenSchirm = [](int) {
        Kajuetenwahl w;
        w.Antwort = Zufall(3) == 0 ? 1 : 2;
        return w;
    };
    Schnittstelle.Programmende = [](int) { ++Programmenden; };
    for (int i = 0; i < 121; ++i) Tagesablauf();
    for (int p = 0; p < 4; ++p) {
        Spielerliste[p].Spielerstatus = 0;
        Spielerliste[p].Spielerzustand = p % 3;
        Spielerliste[p].Kapitaene = 2;
    }
    const int32_t ende = Jahr + 20;
    while (Jahr < ende) {
        Tagesablauf();
        for (int p = 0; p < 4; ++p) {
            Spieler& s = Spielerliste[p];
            if (s.Reisetage > 0) {
                EreignisseAufSee(p);
                --s.Reisetage;
                if (s.Reisetage <= 0) s.Standort = s.Zielstadt;
            } else {
                // In port: the yard mends the sails, and a fleet under three ships buys one more.
                for (auto& schiff : s.Schiffe)
                    if (schiff.Typ != KeinSchiff) schiff.SZ = std::max(schiff.SZ, 90);
                for (auto& schiff : s.Schiffe) {
                    if (s.AktiveSchiffe >= 3 || schiff.Typ != KeinSchiff) continue;
                    schiff = SchiffsPlatz{};
                    schiff.Typ = static_cast<int8_t>(Zufall(6));
                    schiff.Tonnage = 60000, schiff.SZ = schiff.RZ = 100, schiff.Flo = 1, schiff.Matr = 30;
                    schiff.Bewaffnung[0] = 4, schiff.Bewaffnung[2] = 30;
                    ++s.AktiveSchiffe;
                    s.Gkap += 60000, s.GRaum += 60000;
                }
                BerechneLadung(p);
                // In port: set out again, now and then under a flag that meets the events.
                const int ziel = Zufall(11);
                s.Spielerzustand = Zufall(4) == 0 ? 2 : s.Spielerzustand;
                s.Ortscode = Zufall(10) == 0 ? 31 : -1;
                s.Proviantstand = std::max(s.Proviantstand, 15);
                s.Zielstadt = static_cast<int8_t>(ziel == s.Standort ? London : ziel);
                Reisezeit(s.Standort, s.Zielstadt, LangsamsterSchiffstyp(p), s.Reisetage);
            }
            PruefeFlotte(p);
            if (HasFatalFailure()) return;
        }
    }
    for (int p = 0; p < 4; ++p)
        for (const auto& zeile : Logbuch[p]) EXPECT_LT(zeile.Sicht().size(), 100u);
    fmt::print("messages shown: {}; ends of the game by a lost attack: {}; ships left: {} {} {} {}\n", Meldungen.size(),
               Programmenden, Spielerliste[0].AktiveSchiffe, Spielerliste[1].AktiveSchiffe,
               Spielerliste[2].AktiveSchiffe, Spielerliste[3].AktiveSchiffe);
}
