// The court's ranking and titles, the ship lent to the crown and its return.
#include <algorithm>

#include "game/screens/schiffsabgabe.h"
#include "game/screens/urkunden.h"
#include "game/state/spielzustand.h"
#include "schirmwelt.h"

namespace {

class Hof : public Gebaeudetest {
protected:
    void SetUp() override {
        Gebaeudetest::SetUp();
        for (int m = 4; m < AnzahlSpieler12; ++m) {
            Spielerliste[m].Spielerstatus = 1;
            Spielerliste[m].Name.Setze("Rechner");
        }
    }
};

TEST_F(Hof, RangfolgeKenntJedenHaendlerHoechstensEinmal) {
    // Two humans and ten computer merchants (the empty human slots count as such) leave the last
    // place to nobody; it must not name merchant 0 a second time.
    Haendler(0, Hamburg, {100000});
    Haendler(1, Hamburg, {100000});
    Jahr = 1559;
    StarteRangfolge();
    EXPECT_EQ(Rangfolge[0], Niemand);
    EXPECT_EQ(Rangfolge[8], 0);
    EXPECT_EQ(Rangfolge[9], 1);
    EXPECT_EQ(Rangfolge[11], Niemand);
    EXPECT_EQ(std::count(Rangfolge + 1, Rangfolge + 12, 0), 1);
    EXPECT_STREQ(Rangnamen[0].z, "Sir Tolland");
}

TEST_F(Hof, MenschenSteigenNurAnRechnernVorbeiUndErstMitDenJahren) {
    Haendler(0, Hamburg, {100000});
    Haendler(1, Hamburg, {100000});
    struct Fall {
        int32_t Jahr;
        int Platz0, Platz1;
    };
    // In 1559 nobody climbs; from 1568 each human climbs one place, past a computer merchant only:
    // the one at 9 passes the computer that the first has just pushed down.
    for (const Fall f : {Fall{1559, 8, 9}, Fall{1568, 7, 8}}) {
        Jahr = f.Jahr;
        StarteRangfolge();
        const auto platz = [](int m) { return static_cast<int>(std::find(Rangfolge, Rangfolge + 12, m) - Rangfolge); };
        EXPECT_EQ(platz(0), f.Platz0) << f.Jahr;
        EXPECT_EQ(platz(1), f.Platz1) << f.Jahr;
        EXPECT_STREQ(Rangnamen[f.Platz0].z, Spielerliste[0].Name.z);
    }
}

TEST_F(Hof, TitelAnnehmenGibtDenAltenFreiUndVerlustZaehlt) {
    Haendler(0, London, {100000});
    Staedte[Hamburg].Amtsklasse = 1;
    Staedte[Lissabon].Amtsklasse = 2;
    NimmTitelAn(0, Hamburg);
    NimmTitelAn(0, Lissabon);
    EXPECT_EQ(Staedte[Hamburg].AmtVergeben, 0);
    EXPECT_EQ(Staedte[Hamburg].Amtsinhaber, -1);
    EXPECT_EQ(Staedte[Lissabon].Amtsinhaber, 0);
    EXPECT_EQ(Titelstand[0].Stufe, 2);
    EXPECT_EQ(Spielerliste[0].Rang, 2);
    VerliereTitel(0);
    EXPECT_EQ(Staedte[Lissabon].AmtVergeben, 0);
    EXPECT_EQ(Titelstand[0].Stadt, -1);
    EXPECT_EQ(Titelstand[0].Verluste, 1);
    EXPECT_EQ(Spielerliste[0].Rang, 0);
}

TEST_F(Hof, UrkundeJeTitelwechsel) {
    struct Fall {
        int L, S;
        const char* Schluessel;
    };
    for (const Fall f : {Fall{1, 0, "a00"}, Fall{2, 0, "b01"}, Fall{3, 0, "c01"}, Fall{3, 2, "d00"}, Fall{2, 1, "e00"},
                         Fall{3, 1, "c02"}, Fall{1, 2, "b02"}})
        EXPECT_STREQ(Urkundenschluessel(Urkundentyp(f.L, f.S), 5), f.Schluessel) << f.L << f.S;
    EXPECT_STREQ(Urkundenschluessel(1, -1), "f00");
}

TEST_F(Hof, SchiffAbgebenUndZurueckbekommen) {
    Haendler(0, London, {100000, 50000});
    Spielerliste[0].Kapitaene = 2;
    ASSERT_EQ(AbgabeMoeglich(0, 1), 1);
    ASSERT_EQ(GibSchiffAb(0, 1), 1);
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.AktiveSchiffe, 1);
    EXPECT_EQ(s.Gkap, 100000);
    EXPECT_EQ(s.Schiffe[1].Typ, KeinSchiff);
    EXPECT_TRUE(HaeltAbgabeschiff(0));
    EXPECT_EQ(s.Rueckgabetage, 10);
    EXPECT_EQ(s.Kapitaene, 1);
    EXPECT_EQ(Questdaten.Kaperabgabe, 1);
    // The last ship cannot go.
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(GibSchiffAb(0, 0), 0);
    EXPECT_EQ(s.AktiveSchiffe, 1);

    // Nine days later in London it comes back, damaged, without the flag.
    for (int tag = 0; tag < 9; ++tag) SchiffsRueckgabe(0);
    EXPECT_EQ(s.Rueckgabetage, 1);
    Skript("wait 50\nclick 320 300\n");
    SchiffsRueckgabe(0);
    ASSERT_FALSE(HaeltAbgabeschiff(0));
    EXPECT_EQ(s.AktiveSchiffe, 2);
    EXPECT_EQ(s.Schiffe[1].Tonnage, 50000);
    EXPECT_GE(s.Schiffe[1].SZ, 50);
    EXPECT_EQ(s.Schiffe[1].Fla, 0);
    EXPECT_EQ(s.Gkap, 150000);
    EXPECT_EQ(Staedte[London].AnsehenStadt[0], 20);
}

TEST_F(Hof, OhneFreienPlatzBleibtDasSchiffGehalten) {
    // Three ships in docks are not active, but they fill the slots.
    Haendler(0, London, {100000, 50000, 50000, 50000, 50000});
    ASSERT_EQ(GibSchiffAb(0, 4), 1);
    for (int k = 1; k < 4; ++k) Spielerliste[0].Schiffe[k].Verw = 3;
    Spielerliste[0].AktiveSchiffe = 1;
    Spielerliste[0].Schiffe[4].Typ = 2;  // the market filled the freed slot
    Spielerliste[0].Rueckgabetage = 0;
    SchiffsRueckgabe(0);
    EXPECT_TRUE(HaeltAbgabeschiff(0));
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 1);
}

TEST_F(Hof, EinGenullterSatzHaeltKeinSchiff) {
    // A record read from a file where nothing was held: all zero, type 0.
    Spielerliste[0].Abgabeschiff = SchiffsPlatz{};
    Spielerliste[0].Abgabeschiff.Typ = 0;
    EXPECT_FALSE(HaeltAbgabeschiff(0));
    Spielerliste[0].Zielstadt = London;
    SchiffsRueckgabe(0);
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 0);
}

}  // namespace
