// The calendar, the daily update's own steps and the turn order.
#include <gtest/gtest.h>

#include "game/state/spielzustand.h"
#include "game/world/kalender.h"
#include "welt_hilfe.h"

using namespace welttest;

TEST(Kalender, VorlaufEndetAmSechzehntenJuni) {
    NeueWelt(1);
    ASSERT_EQ(Monatstag, 15);
    ASSERT_EQ(Monat, 1);
    int wochen = 0;
    for (int i = 0; i < 121; ++i) {
        Tagesablauf();
        wochen += Wochentag == 0;
    }
    EXPECT_EQ(Jahr, 1558);
    EXPECT_EQ(Monat, 5);
    EXPECT_EQ(Monatstag, 16);
    EXPECT_EQ(wochen, 17);
    EXPECT_EQ(Datumszahl, 121);
    EXPECT_EQ(Spielerliste[0].Geld, 1000 - 17 * 8) << "seventeen weeks of wages for the first crew";
}

TEST(Kalender, MonatsUndJahreswechsel) {
    NeueWelt(1);
    Jahr = 1563, Monat = 1, Monatstag = 28;
    Tagesablauf();
    EXPECT_EQ(Monat, 2);
    EXPECT_EQ(Monatstag, 1);
    Jahr = 1570, Monat = 11, Monatstag = 31;
    Tagesablauf();
    EXPECT_EQ(Jahr, 1571);
    EXPECT_EQ(Monat, 0);
    EXPECT_EQ(Monatstag, 1);
    Tagesablauf();
    EXPECT_EQ(Monatstag, 2);
}

TEST(Kalender, VerschleissNurAufSeeUndMitDerFlotte) {
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    s.Reisetage = 10;
    s.Schiffe[0] = SchiffsPlatz{};
    s.Schiffe[0].Typ = 1;  // speed 40: 172 miles a day
    s.Schiffe[0].Flo = 1;
    s.Schiffe[0].SZ = s.Schiffe[0].RZ = 50;
    s.Schiffe[1] = s.Schiffe[0];
    s.Schiffe[1].Flo = 0;
    for (int tag = 1; tag <= 5; ++tag) {
        Tagesablauf();
        if (tag < 5) {
            EXPECT_EQ(s.Schiffe[0].Seemeilen, 172 * tag);
        }
    }
    EXPECT_EQ(s.Schiffe[0].Seemeilen, 0);
    EXPECT_EQ(s.Schiffe[0].SZ, 48);
    EXPECT_EQ(s.Schiffe[0].RZ, 49);
    EXPECT_EQ(s.Schiffe[1].SZ, 50) << "a ship not sailing with the fleet does not wear";
}

TEST(Kalender, TiefesAnsehenErholtSich) {
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    s.Landespunkte[England] = -150;
    s.ErholungLand[England] = 30;
    s.Landespunkte[Spanien] = -100;
    s.ErholungLand[Spanien] = 30;
    Tagesablauf();
    EXPECT_EQ(s.Landespunkte[England], -120);
    Tagesablauf();
    EXPECT_EQ(s.Landespunkte[England], -90);
    EXPECT_EQ(s.ErholungLand[England], 0);
    EXPECT_EQ(s.Landespunkte[Spanien], -100);
}

TEST(Kalender, BegrenzungenUndPiratenruf) {
    NeueWelt(1);
    Spielerliste[7].KoriPunkte = 5000;
    Spielerliste[2].Landespunkte[3] = -4000;
    Staedte[4].AnsehenStadt[11] = 1001;
    Staedte[4].BEKANNT_ALS_PIRAT[1] = 3;
    Begrenzungen();
    SenkePiratenruf();
    EXPECT_EQ(Spielerliste[7].KoriPunkte, 1000);
    EXPECT_EQ(Spielerliste[2].Landespunkte[3], -1000);
    EXPECT_EQ(Staedte[4].AnsehenStadt[11], 1000);
    EXPECT_EQ(Staedte[4].BEKANNT_ALS_PIRAT[1], 2);
}

TEST(Kalender, NaechsterSpielerAmZug) {
    NeueWelt(2);
    for (int p = 0; p < 4; ++p) Spielerliste[p].Spielerstatus = 1;
    EXPECT_EQ(NaechsterSpielerAmZug(), -1);
    Spielerliste[1].Spielerstatus = 0;
    Spielerliste[1].Reisetage = 0;
    Spielerliste[1].Zielstadt = Cadiz;
    Spielerliste[1].Kerkertage[Cadiz] = 3;
    EXPECT_EQ(NaechsterSpielerAmZug(), -1) << "in jail there";
    Spielerliste[1].Kerkertage[Cadiz] = 0;
    EXPECT_EQ(NaechsterSpielerAmZug(), 1);
    Spielerliste[1].Zielstadt = OffeneSee;
    EXPECT_EQ(NaechsterSpielerAmZug(), 1) << "the open sea reads no town's counters";
}

TEST(Kalender, MeisterMitSiebterZunftBleibtImBereich) {
    // Whatever the draws, a master rolled anew names one of the six trades.
    for (unsigned saat = 1; saat < 40; ++saat) {
        NeueWelt(1, saat);
        for (auto& m : Meister) m.ANZAHLTAGE = 0, m.Besitzer = Niemand;
        for (int i = 0; i < 30; ++i) Tagesablauf();
        for (const auto& m : Meister) {
            EXPECT_GE(m.ZUNFTART, 0);
            EXPECT_LE(m.ZUNFTART, 5);
        }
    }
}
