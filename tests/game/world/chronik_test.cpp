// Message queues, the chronicle, guild ventures, storms and the verdict on titles.
#include <gtest/gtest.h>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/aufgaben.h"
#include "game/world/chronik.h"
#include "welt_hilfe.h"

using namespace welttest;

TEST(Nachrichten, EinmalJeStadtUndVolleListeVerwirft) {
    NeueWelt(1);
    NachrichtMerken(0, Cadiz, 13);
    NachrichtMerken(0, Cadiz, 13);
    NachrichtMerken(0, Cadiz, 11);
    EXPECT_EQ(Spielerliste[0].Meldungsliste[Cadiz][0], 13);
    EXPECT_EQ(Spielerliste[0].Meldungsliste[Cadiz][1], 11);
    EXPECT_EQ(Spielerliste[0].Meldungsliste[Cadiz][2], FreieMeldung);
    for (int n = 100; n < 250; ++n) NachrichtMerken(0, Cadiz, n);
    EXPECT_EQ(Spielerliste[0].Meldungsliste[Cadiz][99], 197);
    NachrichtenZeigen(0, Cadiz);
    EXPECT_EQ(Meldungen.size(), 2u) << "only the known message texts are shown";
    EXPECT_EQ(Spielerliste[0].Meldungsliste[Cadiz][0], FreieMeldung);
}

TEST(Chronik, SechsEintraegeUndLangeTexteGekuerzt) {
    NeueWelt(1);
    const std::string lang(300, 'x');
    for (int i = 0; i < 8; ++i) ChronikEintrag(i == 7 ? lang.c_str() : std::to_string(i).c_str(), 5, i);
    for (const auto& t : Staedte) {
        EXPECT_EQ(t.Nachrichten[0].Inhalt.Sicht().size(), 199u);
        EXPECT_EQ(t.Nachrichten[1].Inhalt.Sicht(), "6");
        EXPECT_EQ(t.Nachrichten[5].Inhalt.Sicht(), "2");
    }
}

TEST(Gilde, AbfahrtUeberDenJahreswechselUndRisikoNull) {
    NeueWelt(1);
    Jahr = 1560, Monat = 11, Monatstag = 15;
    for (auto& g : Gildenschiffe) g = Gildenschiff{};
    Gildenreisen();
    for (const auto& g : Gildenschiffe) {
        EXPECT_EQ(g.Zustand, 4);
        EXPECT_EQ(g.Tag, 4);
        EXPECT_EQ(g.Monat, 0);
        EXPECT_EQ(g.Jahr, 1561);
        EXPECT_GE(g.Risiko, 0);
        EXPECT_LE(g.Risiko, 4);
    }
    Gildenschiff& g = Gildenschiffe[2];
    g.Zustand = 1, g.Risiko = 0, g.Reisetage = 1, g.Einlagen[0] = 500;
    Gildengewinne[0] = 0;
    Gildenreisen();
    EXPECT_EQ(Gildengewinne[0], 1000);
    EXPECT_EQ(g.Einlagen[0], 0);
    EXPECT_EQ(g.Zustand, 4) << "set up anew on the same day";
}

TEST(Titel, PruefeAufstieg) {
    NeueWelt(1);
    // A1..A3, B1..B3, C1..C3, D1..D3, F12, F13, F23, M, MII, MIII, RI, RII, RIII
    const int32_t werte[21] = {100,  200, 300, 100, 200, 300, 1000, 2000, 3000, 1558, 1558,
                               1558, 1,   1,   1,   1,   50,  60,   10,   20,   30};
    std::copy(std::begin(werte), std::end(werte), Aufstiegswerte);
    for (auto& t : Staedte) t.Amtsklasse = 0, t.AmtVergeben = 0;
    Staedte[Antwerpen].Amtsklasse = 1;
    Staedte[Cadiz].Amtsklasse = 2;
    Jahr = 1560;
    for (auto& g : Gebaeudeliste) g.Besitzer = Niemand;  // wealth is his money alone
    Spieler& s = Spielerliste[0];
    s.Landespunkte[England] = 250;
    s.PolPunkte = 100;
    s.Geld = 2500;
    Staedte[Antwerpen].AnsehenStadt[0] = 250;
    Staedte[Cadiz].AnsehenStadt[0] = 250;
    int stadt = 0;
    s.Rang = 0;
    EXPECT_EQ(PruefeAufstieg(0, stadt), 2) << "the highest first title that holds";
    EXPECT_EQ(stadt, Cadiz);
    s.Rang = 1;
    Titelstand[0].Stadt = Antwerpen;
    EXPECT_EQ(PruefeAufstieg(0, stadt), 12);
    s.Geld = 500;  // below C1 x M: the title is lost, whatever held before
    EXPECT_EQ(PruefeAufstieg(0, stadt), 10);
    EXPECT_EQ(stadt, -1);
    Staedte[Cadiz].Amtsklasse = 0;
    s.Geld = 2500;
    EXPECT_EQ(PruefeAufstieg(0, stadt), -1) << "no free office of class 2";
    EXPECT_EQ(stadt, -2);
}
