// The initialisers of a new game, the random draw and the calendar distance.
#include <gtest/gtest.h>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "umgebung.h"

using namespace pruefung;

TEST(NeuesSpiel, EinMenschUndElfComputer) {
    BaueNeuesSpiel(1);
    EXPECT_EQ(Spielerliste[0].Spielerstatus, 2);
    for (int i = 1; i < AnzahlSpieler12; ++i) EXPECT_EQ(Spielerliste[i].Spielerstatus, 1) << i;
    EXPECT_STREQ(Spielerliste[0].Schiffe[0].Name.c_str(), "Morgenrot");
    EXPECT_STREQ(Spielerliste[1].Schiffe[0].Name.c_str(), "Seeschwalbe") << "the first computer merchant too";
    EXPECT_STREQ(Spielerliste[2].Schiffe[0].Name.c_str(), "");
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.Geld, 1000);
    EXPECT_EQ(s.AktiveSchiffe, 1);
    EXPECT_EQ(s.Schiffe[0].Typ, 0);
    EXPECT_EQ(s.Schiffe[0].Matr, 8);
    EXPECT_EQ(s.Schiffe[0].Tonnage, 20000);
    EXPECT_EQ(s.Schiffe[1].Typ, KeinSchiff);
    EXPECT_EQ(s.Abgabeschiff.Typ, KeinSchiff);
    for (int w : {9, 10, 11}) EXPECT_EQ(s.Ladung[w], 20 * Warentypen[w].Einheit);
    EXPECT_EQ(Spielerliste[3].Ladung[9], 20 * Warentypen[9].Einheit) << "merchants 0..3 all get the cargo";
    EXPECT_EQ(Spielerliste[4].Ladung[9], 0);
    EXPECT_EQ(s.GesLagerkapazitaet[London], 100000);
    EXPECT_EQ(Spielerliste[1].GesLagerkapazitaet[London], 0);
    EXPECT_EQ(NeuerSpielerWartet(), 1);
    EXPECT_EQ(Jahr, 1558);
    EXPECT_EQ(Monat, 1);
    EXPECT_EQ(Monatstag, 15);
}

TEST(NeuesSpiel, VierLondonerLagerInTabellenfolge) {
    BaueNeuesSpiel(4);
    int erstes = 0;
    for (int t = 0; t < London; ++t) erstes += GebaeudeJeStadt[t];
    int genommen = 0;
    for (int k = 0; k < GebaeudeJeStadt[London]; ++k) {
        const Gebaeude& g = Gebaeudeliste[erstes + k];
        EXPECT_EQ(g.Stadt, London);
        if (g.Besitzer == Niemand) continue;
        EXPECT_EQ(g.Besitzer, genommen) << "taken in table order";
        EXPECT_EQ(g.NutzKapazitaet, 100000);
        ++genommen;
    }
    EXPECT_EQ(genommen, 4);
}

TEST(NeuesSpiel, GewuerfelteWerteBleibenInIhrenGrenzen) {
    for (int runde = 0; runde < 20; ++runde) {
        BaueNeuesSpiel(2);
        for (const Manufakturmeister& m : Meister) {
            EXPECT_GE(m.ZUNFTART, 0);
            EXPECT_LE(m.ZUNFTART, 5);
            EXPECT_GT(m.MANUFAKTURPREIS, 0);
            EXPECT_EQ(m.LOHNMFM, m.MANUFAKTURPREIS / 1000);
        }
        int erstes = 0;
        for (int t = 0; t < AnzahlStaedte; erstes += GebaeudeJeStadt[t++]) {
            EXPECT_EQ(Gebaeudeliste[erstes].Zurueckgehalten, 0);
            EXPECT_GE(Staedte[t].Wohlstand, 50);
            EXPECT_LE(Staedte[t].Wohlstand, 90);
            for (int w = 0; w < 15; ++w) EXPECT_EQ(Staedte[t].Preis[w], Grundpreis[w]);
        }
        for (const Gebaeude& g : Gebaeudeliste) {
            EXPECT_GE(g.Kapazitaet, 30000);
            EXPECT_LE(g.Kapazitaet, 300000);
            EXPECT_EQ(g.Kapazitaet % 5000, 0);
            EXPECT_EQ(g.NutzKapazitaet, g.Kapazitaet * g.Zustand / 100);
        }
    }
    EXPECT_EQ(Meister[0].KONFESSIONMFM, 1);
    EXPECT_EQ(Meister[5].Motivation, 110);  // London
    EXPECT_EQ(Meister[23].KONFESSIONMFM, 3);
}

TEST(Zufall, GrenzenUndGrosseBereiche) {
    EXPECT_EQ(Zufall(0), 0);
    bool ueberHalb = false;
    for (int i = 0; i < 2000; ++i) {
        const int32_t z = Zufall(270000);
        ASSERT_GE(z, 0);
        ASSERT_LE(z, 270000);
        ueberHalb = ueberHalb || z > 135000;
    }
    EXPECT_TRUE(ueberHalb) << "the product must not overflow";
}

TEST(TageZwischen, Kalender) {
    const struct {
        int t1, m1, j1, t2, m2, j2, tage;
    } faelle[] = {
        {1, 0, 1560, 1, 3, 1560, 90},     {1, 3, 1560, 1, 0, 1560, -90}, {20, 11, 1560, 10, 0, 1561, 21},
        {5, 4, 1560, 5, 4, 1560, 0},      {3, 4, 1560, 9, 4, 1560, 6},   {15, 1, 1558, 15, 1, 1560, 730},
        {16, 5, 1558, 15, 1, 1558, -121},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TageZwischen(f.t1, f.m1, f.j1, f.t2, f.m2, f.j2), f.tage) << f.t1 << "." << f.m1 << "." << f.j1;
}
