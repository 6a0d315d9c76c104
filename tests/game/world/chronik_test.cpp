// Message queues, the chronicle, guild ventures, storms and the verdict on titles.
#include <gtest/gtest.h>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/world/aufgaben.h"
#include "game/world/chronik.h"
#include "game/world/spielerschnittstelle.h"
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

// A storm at sea: sails and hull lose a fifth and a tenth of its strength in percent, never to 0; a
// docked ship is spared; from a strength above 40 three tenths of each provision go overboard and
// free their space. The storm is waited for over many days, with the fleet set afresh each day.
TEST(Sturm, SchaedenUndProviantNachStaerke) {
    NeueWelt(1);
    Monat = 0, Wochentag = 2;
    static int staerke = -1;
    static const char* text = nullptr;
    Schnittstelle.Sturm = [](int, int d, const char* t) { staerke = d, text = t; };
    struct Fall {
        int32_t sz, rz;
        int8_t verw;
    };
    constexpr Fall faelle[3] = {{50, 50, 0}, {1, 2, 1}, {50, 50, 3}};
    Spieler& s = Spielerliste[0];
    int gesehen = 0;
    for (int tag = 0; tag < 200000 && gesehen < 6; ++tag) {
        s.Reisetage = 10, s.Zielstadt = Cadiz, s.AktiveSchiffe = 3, s.Spielerstatus = 0;
        for (int i = 0; i < 3; ++i) {
            SchiffsPlatz& schiff = s.Schiffe[i];
            schiff.Typ = 1, schiff.SZ = faelle[i].sz, schiff.RZ = faelle[i].rz, schiff.Verw = faelle[i].verw;
        }
        s.Ladung[4] = 10 * Warentypen[4].Einheit + 5, s.Ladung[3] = 3 * Warentypen[3].Einheit, s.Ladung[5] = 0;
        s.FKap = 1000, s.FRaum = 2000;
        staerke = -1;
        StadtKrisen();
        if (staerke < 0) continue;
        ++gesehen;
        const int d = staerke;
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 90);
        EXPECT_EQ(s.Schiffe[0].SZ, 50 * (100 - d / 5) / 100) << d;
        EXPECT_EQ(s.Schiffe[0].RZ, 50 * (100 - d / 10) / 100) << d;
        EXPECT_EQ(s.Schiffe[1].SZ, 1) << d;
        EXPECT_EQ(s.Schiffe[1].RZ, d >= 10 ? 1 : 2) << d;
        EXPECT_EQ(s.Schiffe[2].SZ, 50) << "a docked ship rides out the storm";
        const int32_t e4 = Warentypen[4].Einheit, e3 = Warentypen[3].Einheit;
        const int32_t weg4 = d > 40 ? 3 : 0;
        EXPECT_EQ(s.Ladung[4], (10 - weg4) * e4 + 5) << d;
        EXPECT_EQ(s.Ladung[3], 3 * e3) << d << ": 3 units x 30 % leaves no whole unit to lose";
        EXPECT_EQ(s.FKap, 1000 + weg4 * e4) << d;
        EXPECT_EQ(s.FRaum, 2000 + weg4 * Warentypen[4].Volumen) << d;
        const char* erwartet = d < 25    ? Texte.Nachricht025.c_str()
                               : d <= 40 ? Texte.Nachricht026.c_str()
                               : d <= 60 ? Texte.Nachricht027.c_str()
                                         : Texte.Nachricht028.c_str();
        EXPECT_EQ(text, erwartet) << d;
    }
    EXPECT_EQ(gesehen, 6);
}

// The country crisis loses seven days a week and tells its end only on the week it stands at exactly
// 1: from 50 on the seventh week, from 8 on the first, from 52 or 1 never.
TEST(Krise, EndeNurBeiGenauEins) {
    constexpr struct {
        int32_t tage;
        int endeInWoche;  ///< 0: no end line
    } faelle[] = {{50, 7}, {8, 1}, {52, 0}, {1, 0}};
    for (const auto& f : faelle) {
        NeueWelt(1);
        Monat = 0;  // no crisis starts in January
        Staedte[LaRochelle].Krisenwerte[6] = f.tage;
        int ende = 0;
        for (int woche = 1; woche <= 9; ++woche) {
            Wochentag = 6;
            StadtKrisen();
            for (const Stadtnachricht& n : Staedte[Hamburg].Nachrichten)
                if (n.Art == 5 && n.Wert == LaRochelle && ende == 0) ende = woche;
        }
        EXPECT_EQ(ende, f.endeInWoche) << f.tage;
        EXPECT_EQ(Staedte[LaRochelle].Krisenwerte[6], f.tage - 7 * ((f.tage + 6) / 7)) << f.tage;
    }
}
