// Trade, standing, offers and contracts.
#include <gtest/gtest.h>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/handel.h"
#include "welt_hilfe.h"

using namespace welttest;

namespace {

void LeereFlotte(int p, int32_t frei) {
    Spieler& s = Spielerliste[p];
    for (auto& l : s.Ladung) l = 0;
    s.FKap = s.Qkap = frei;
    s.FRaum = s.QRaum = 10 * frei;
    s.Geld = 100000;
}

}  // namespace

TEST(Handel, KaufMehrAlsDaIstBezahltDieGanzeMenge) {
    NeueWelt(1);
    LeereFlotte(0, 100000);
    Stadt& t = Staedte[London];
    const int g = 3;
    const int32_t e = Warentypen[g].Einheit;
    t.Warenbestand[g] = 4 * e;
    t.Preis[g] = 70;
    // Kept on purpose: the value follows the amount asked for, the trade book cuts it beforehand.
    KaufeInsSchiff(0, London, 0, 10 * e, g);
    EXPECT_EQ(Spielerliste[0].Ladung[g], 4 * e);
    EXPECT_EQ(Spielerliste[0].Geld, 100000 - 700);
    EXPECT_EQ(t.Warenbestand[g], 0);
    EXPECT_EQ(Spielerliste[0].FKap, 100000 - 4 * e);
    EXPECT_FLOAT_EQ(Einkaufspreis[0][g], 70.0f);
}

TEST(Handel, VolleFlotteUndLeererMarkt) {
    NeueWelt(1);
    LeereFlotte(0, 0);
    Staedte[London].Warenbestand[0] = 5000;
    KaufeInsSchiff(0, London, 0, 100, 0);
    EXPECT_EQ(Spielerliste[0].Ladung[0], 0);
    EXPECT_EQ(Meldungsnummern, std::vector<int>{5});
    LeereFlotte(0, 50);
    Meldungsnummern.clear();
    KaufeInsSchiff(0, London, 0, 100, 0);
    EXPECT_EQ(Spielerliste[0].Ladung[0], 50) << "the last free kilograms";
    EXPECT_EQ(Meldungsnummern, std::vector<int>{5});
    Meldungsnummern.clear();
    Staedte[London].Warenbestand[1] = 0;
    KaufeInsSchiff(0, London, 0, 100, 1);
    EXPECT_EQ(Meldungsnummern, std::vector<int>{6});
    Meldungsnummern.clear();
    Spielerliste[0].Geld = 10;
    KaufeInsSchiff(0, London, 0, 1000, 0);
    EXPECT_EQ(Meldungsnummern, std::vector<int>{3});
}

TEST(Handel, AnsehenNachVerkaufJeKlasse) {
    NeueWelt(1);
    for (int versuch = 0; versuch < 20; ++versuch) {
        LeereFlotte(0, 10000);
        Spielerliste[0].Ladung[20] = 1000;
        Spielerliste[0].Ladung[7] = 1000;
        const int32_t stadt0 = Staedte[Hamburg].AnsehenStadt[0], handel0 = Spielerliste[0].Handel;
        VerkaufeAusSchiff(0, Hamburg, 0, 1000, 20);
        EXPECT_EQ(Staedte[Hamburg].AnsehenStadt[0], stadt0) << "goods 16..29 change no standing";
        VerkaufeAusSchiff(0, Hamburg, 0, 1000, 7);
        const int32_t dStadt = Staedte[Hamburg].AnsehenStadt[0] - stadt0, dHandel = Spielerliste[0].Handel - handel0;
        EXPECT_GE(dStadt, 5);
        EXPECT_LE(dStadt, 10);
        EXPECT_LE(dHandel, -5);
        EXPECT_GE(dHandel, -7);
    }
    EXPECT_GT(Jahresverkauf[1][0][Hamburg], 0);
    EXPECT_GT(Jahresverkauf[0][0][Hamburg], 0);
}

TEST(Handel, LagerkaufNieUeberDenBestand) {
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    s.Geld = 100000;
    s.GesLagerkapazitaet[London] = s.FreieGesLagerkapazitaet[London] = 50000;
    Staedte[London].Warenbestand[8] = 300;
    KaufeInsLager(0, London, 0, 1000, 8);
    EXPECT_EQ(s.Lagerbestand[London][8], 300);
    EXPECT_EQ(Staedte[London].Warenbestand[8], 0);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[London], 49700);
    VerkaufeAusLager(0, London, 0, 5000, 8);
    EXPECT_EQ(s.Lagerbestand[London][8], 0);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[London], 50000);
}

TEST(Vertrag, FaelligkeitUeberDenJahreswechsel) {
    NeueWelt(1);
    AktuelleStadt = London;
    Jahr = 1560;
    Monat = 7;
    NeuerLiefervertrag(0, London);
    EXPECT_EQ(Staedte[London].Vertraege[0].Monat, 1);
    EXPECT_EQ(Staedte[London].Vertraege[0].Jahr, 1561);
    EXPECT_EQ(Staedte[London].Vertraege[0].Tag, 15);
    Monat = 6;
    NeuerLiefervertrag(0, London);
    EXPECT_EQ(Staedte[London].Vertraege[0].Monat, 11);
    EXPECT_EQ(Staedte[London].Vertraege[0].Jahr, 1560);
}

TEST(Vertrag, GeplatzterVertragKostetAnsehen) {
    const struct { int32_t vorher, nachher; } faelle[] = {{60, -80}, {200, 50}, {0, -50}, {-40, -110}};
    for (const auto& f : faelle) {
        NeueWelt(1);
        Liefervertrag& v = Staedte[Antwerpen].Vertraege[0];
        v = Liefervertrag{};
        v.WARENART = 2, v.WARENMENGE = 1000, v.Tag = 15, v.Monat = 3, v.Jahr = 1560;
        v.WARENTERMIN_AKTIV = v.LIEFERUNG_WT_AKTIV = 1;
        Jahr = 1560, Monat = 3, Monatstag = 16;
        Staedte[Antwerpen].AnsehenStadt[0] = f.vorher;
        PruefeLiefervertraege();
        EXPECT_EQ(Staedte[Antwerpen].AnsehenStadt[0], f.nachher) << f.vorher;
        EXPECT_EQ(v.WARENTERMIN_AKTIV, 0);
        EXPECT_EQ(Spielerliste[0].Meldungsliste[Antwerpen][0], 13);
    }
}

TEST(Vertrag, LieferungZahltUndGibtLagerraumFrei) {
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    const int32_t e = Warentypen[2].Einheit;
    s.GesLagerkapazitaet[Antwerpen] = 100000;
    s.Lagerbestand[Antwerpen][2] = 20 * e;
    s.FreieGesLagerkapazitaet[Antwerpen] = 100000 - 20 * e;
    s.Geld = 0;
    Liefervertrag& v = Staedte[Antwerpen].Vertraege[0];
    v.WARENART = 2, v.WARENMENGE = 12 * e, v.Tag = 15, v.Monat = 3, v.Jahr = 1560, v.PREIS_WARENTERMIN = 40;
    v.WARENTERMIN_AKTIV = 1;
    Jahr = 1560, Monat = 3, Monatstag = 15;
    PruefeLiefervertraege();
    EXPECT_EQ(v.LIEFERUNG_WT_AKTIV, 1);
    Monatstag = 16;
    PruefeLiefervertraege();
    EXPECT_EQ(s.Geld, 480);
    EXPECT_EQ(s.Lagerbestand[Antwerpen][2], 8 * e);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[Antwerpen], 100000 - 8 * e);
}

TEST(Handel, GuenstigsteWareBrauchtBestand) {
    NeueWelt(1);
    Stadt& t = Staedte[Bayonne];
    for (int g = 0; g < 30; ++g) t.Preis[g] = Grundpreis[g], t.Warenbestand[g] = 100000;
    EXPECT_EQ(GuenstigsteWare(Bayonne), -1);
    t.Preis[12] = 600 * 54 / 100;
    t.Preis[9] = 195 / 2 + 1;  // 49 %
    t.Warenbestand[9] = 0;
    EXPECT_EQ(GuenstigsteWare(Bayonne), 12);
    t.Warenbestand[9] = 100000;
    EXPECT_EQ(GuenstigsteWare(Bayonne), 9);
}
