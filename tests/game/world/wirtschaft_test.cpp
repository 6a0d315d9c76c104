// Town economy: prices from supply, the stock cap, and file values that would divide by zero.
#include <gtest/gtest.h>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/wirtschaft.h"
#include "welt_hilfe.h"

using namespace welttest;

TEST(Preise, FolgenDemAngebot) {
    NeueWelt(1);
    Stadt& h = Staedte[Hamburg];
    h.Einwohner = 48000;  // factor 21: a demand of 1008 kg
    const struct {
        int32_t angebot, alt, preis;
    } faelle[] = {{1008, 18, 18}, {2520, 18, 9}, {100000, 18, 9}, {0, 24, 24},
                  {0, 18, 18},    {840, 10, 11}, {840, 19, 19}};
    for (const auto& f : faelle) {
        for (int p = 0; p < 4; ++p) Spielerliste[p].Lagerbestand[Hamburg][0] = 0, Spielerliste[p].Ladung[0] = 0;
        h.Warenbestand[0] = f.angebot;
        h.Preis[0] = f.alt;
        BerechnePreise();
        EXPECT_EQ(h.Preis[0], f.preis) << f.angebot << " kg, yesterday " << f.alt;
        EXPECT_EQ(h.Ankaufspreis[0], f.preis * 95 / 100);
    }
}

TEST(Preise, HoechstensEinZwanzigstelMehrAmTag) {
    NeueWelt(1);
    Stadt& t = Staedte[London];
    t.Warenbestand[6] = 0;
    t.Preis[6] = 150;
    BerechnePreise();
    EXPECT_EQ(t.Preis[6], 161);  // 220 / 20 = 11
    t.Warenbestand[6] = 1000000;
    BerechnePreise();
    EXPECT_EQ(t.Preis[6], 110) << "falls are not limited";
}

TEST(Preise, IrlandWuerfelt) {
    NeueWelt(1);
    for (int i = 0; i < 50; ++i) {
        BerechnePreise();
        for (int g = 0; g < 30; ++g) {
            EXPECT_GE(Staedte[Irland].Preis[g], Grundpreis[g] / 2);
            EXPECT_LE(Staedte[Irland].Preis[g], Grundpreis[g] / 2 + 6);
        }
    }
}

TEST(Produktion, GleichstandBringtEinKiloUndDieGrenzeGilt) {
    NeueWelt(1);
    Stadt& t = Staedte[Hamburg];
    t.Einwohner = 48000;
    t.Warenbestand[0] = 100;
    Warenproduktion();
    EXPECT_EQ(t.Warenbestand[0], 101) << "no monthly values: production equals consumption";
    t.Warenbestand[0] = 1000000;
    Warenproduktion();
    EXPECT_EQ(t.Warenbestand[0], Lagergrenze(Hamburg, 0));
    EXPECT_EQ(Lagergrenze(Hamburg, 0), 2520);
}

TEST(Produktion, NullwerteAusDerDateiTeilenNichtDurchNull) {
    NeueWelt(1);
    const int32_t altGrund[3] = {Grundpreis[0], Grundpreis[1], Grundpreis[2]};
    const int32_t altFaktor = Warenfaktor[3];
    Grundpreis[0] = 0, Grundpreis[1] = 1, Grundpreis[2] = 2, Warenfaktor[3] = 0;
    Staedte[Edinburgh].Einwohner = 500;  // below a thousand: no demand
    for (int i = 0; i < 3; ++i) {
        Warenproduktion();
        BerechnePreise();
    }
    for (const auto& t : Staedte)
        for (int g = 0; g < 30; ++g) {
            EXPECT_GE(t.Warenbestand[g], 0);
            EXPECT_GE(t.Preis[g], 1);
            EXPECT_GE(t.Ankaufspreis[g], 1);
        }
    Grundpreis[0] = altGrund[0], Grundpreis[1] = altGrund[1], Grundpreis[2] = altGrund[2], Warenfaktor[3] = altFaktor;
}

TEST(Bevoelkerung, BleibtNaheAmZiel) {
    NeueWelt(1);
    for (int woche = 0; woche < 200; ++woche) {
        Monat = static_cast<int8_t>(woche / 4 % 12);
        BevoelkerungsWandel();
        for (int t = 0; t < 13; ++t) {
            EXPECT_GE(Staedte[t].Einwohner, Zielbevoelkerung[t] - Zielbevoelkerung[t] / 5 - Zielbevoelkerung[t] / 50);
            EXPECT_LE(Staedte[t].Einwohner, Zielbevoelkerung[t] + Zielbevoelkerung[t] / 5 + Zielbevoelkerung[t] / 50);
        }
    }
}
