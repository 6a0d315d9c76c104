// Buildings, yards, battles, tasks, and many years of play with all four players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/aufgaben.h"
#include "game/world/flotte.h"
#include "game/world/gebaeude.h"
#include "game/world/kalender.h"
#include "game/world/seeschlacht.h"
#include "game/world/spielerschnittstelle.h"
#include "game/world/ware.h"
#include "game/world/werft.h"
#include "welt_hilfe.h"

using namespace welttest;

TEST(Lager, KuerzenEndetAuchBeiNegativerKapazitaet) {
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    s.GesLagerkapazitaet[London] = -500;                        // a manufactory's space on an empty warehouse
    s.Lagerbestand[London][3] = Warentypen[3].Einheit / 2 + 1;  // less than a unit
    s.Lagerbestand[London][7] = 3000;
    KuerzeLagerbestand();
    for (int g = 0; g < 30; ++g) EXPECT_EQ(s.Lagerbestand[London][g], 0);
    s.GesLagerkapazitaet[London] = 1000;
    s.Lagerbestand[London][7] = 3000;
    KuerzeLagerbestand();
    EXPECT_LE(LagerGewicht(0, London), 1000);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[London], 1000 - LagerGewicht(0, London));
}

TEST(Lager, PreisUndVerfall) {
    NeueWelt(1);
    Gebaeude& g = Gebaeudeliste[0];
    g.NutzKapazitaet = 100000;
    g.Zustand = 60;
    EXPECT_EQ(Gebaeudepreis(0, g.Stadt), 9000);
    g.NutzKapazitaet = 8888;
    g.Zustand = 60;
    const int32_t billig = Gebaeudepreis(0, g.Stadt);
    EXPECT_GE(billig, 700);
    EXPECT_LE(billig, 900);
}

// A month's decay, when its draw comes: a condition of 40 or 30 loses two points, any other above 24
// one, 24 or less none. The building is owned again and its condition set afresh before every month.
TEST(Lager, VerfallJeZustand) {
    NeueWelt(1);
    for (auto& g : Gebaeudeliste) g.Besitzer = Niemand;
    Gebaeude& g = Gebaeudeliste[0];
    ASSERT_NE(g.Stadt, Irland);
    constexpr struct {
        int32_t vorher, nachher;
    } faelle[] = {{60, 59}, {41, 40}, {40, 38}, {39, 38}, {31, 30}, {30, 28}, {29, 28}, {26, 25}, {25, 24}};
    for (const auto& f : faelle) {
        bool verfallen = false;
        for (int monat = 0; monat < 200 && !verfallen; ++monat) {
            g.Besitzer = 0, g.Reparaturtage = 0, g.Zustand = f.vorher;
            Gebaeudeverfall();
            // a building that fell in after its decay comes back free and rebuilt: try again
            verfallen = g.Besitzer == 0 && g.Zustand != f.vorher;
            if (verfallen) {
                EXPECT_EQ(g.Zustand, f.nachher) << f.vorher;
            }
        }
        EXPECT_TRUE(verfallen) << f.vorher;
    }
    for (int monat = 0; monat < 50; ++monat) {
        g.Besitzer = 0, g.Reparaturtage = 0, g.Zustand = 24;
        Gebaeudeverfall();
        if (g.Besitzer == 0) {
            EXPECT_EQ(g.Zustand, 24);
        }
    }
}

// A building at 24 % or less falls in now and then: the owner hears of it, loses its space and, with
// no space left in the town, his master there, whose workers cost him standing; the building is
// offered anew, rebuilt, with seller and withheld byte kept.
TEST(Lager, EinsturzNimmtRaumUndMeister) {
    NeueWelt(1);
    for (auto& g : Gebaeudeliste) g.Besitzer = Niemand;
    Gebaeude& g = Gebaeudeliste[0];
    const int t = g.Stadt;
    Spieler& s = Spielerliste[0];
    int meister = -1;
    for (int m = 0; m < AnzahlMeister; ++m)
        if (Meister[m].Stadt == t) meister = m;
    ASSERT_GE(meister, 0);
    bool eingestuerzt = false;
    for (int monat = 0; monat < 200 && !eingestuerzt; ++monat) {
        g.Besitzer = 0, g.Reparaturtage = 0, g.Zustand = 20, g.Kapazitaet = 100000, g.NutzKapazitaet = 20000;
        g.Verkaeufer = 2, g.Zurueckgehalten = 1;
        s.GesLagerkapazitaet[t] = 20000, s.FreieGesLagerkapazitaet[t] = 20000;
        Manufakturmeister& m = Meister[meister];
        m.Besitzer = 0, m.Arbeiter = 30, m.Kasse = 500, m.Motivation = 60;
        Staedte[t].AnsehenStadt[0] = -10;
        Gebaeudeverfall();
        eingestuerzt = g.Besitzer == Niemand;
        if (!eingestuerzt) {
            EXPECT_EQ(g.Zustand, 20) << "no decay at 24 or less";
            EXPECT_EQ(g.NutzKapazitaet, 20000);
        }
    }
    ASSERT_TRUE(eingestuerzt);
    EXPECT_EQ(s.GesLagerkapazitaet[t], 0);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[t], 0);
    EXPECT_EQ(s.Meldungsliste[t][0], 11);
    const Manufakturmeister& m = Meister[meister];
    EXPECT_EQ(m.Besitzer, Niemand);
    EXPECT_EQ(m.Kasse, 0);
    EXPECT_EQ(m.Motivation, 100);
    EXPECT_EQ(m.Arbeiter, 10);
    EXPECT_EQ(Staedte[t].AnsehenStadt[0], -42) << "-10 - (30 x 0.25 + 25), truncated toward zero";
    EXPECT_GE(g.Zustand, 20);
    EXPECT_LE(g.Zustand, 100);
    EXPECT_EQ(g.Kapazitaet % 5000, 0);
    EXPECT_GE(g.Kapazitaet, 30000);
    EXPECT_LE(g.Kapazitaet, 300000);
    EXPECT_EQ(g.NutzKapazitaet, g.Kapazitaet * g.Zustand / 100);
    EXPECT_EQ(g.Verkaeufer, 2);
    EXPECT_EQ(g.Zurueckgehalten, 1);
}

TEST(Meister, OhneFreienMeisterGeschiehtNichts) {
    NeueWelt(1);
    const Spieler vorher = Spielerliste[0];
    HeuereMeisterAn(0, London, -1);
    EXPECT_EQ(Spielerliste[0].Geld, vorher.Geld);
}

TEST(Meister, ZunftVierMachtZweiChargen) {
    NeueWelt(1);
    Manufakturmeister& m = Meister[4];
    m.Besitzer = 0, m.Gekauft = 1, m.ZUNFTART = 4, m.Arbeiter = 50, m.Motivation = 80, m.Kasse = 100;
    const int t = m.Stadt;
    Spieler& s = Spielerliste[0];
    s.Lagerbestand[t][4] = 7 * Warentypen[4].Einheit;
    Werkstattarbeit(0, 4, PruefeWerkstatt(0, 4));
    EXPECT_EQ(s.Lagerbestand[t][4], 1 * Warentypen[4].Einheit);
    EXPECT_EQ(s.Lagerbestand[t][5], 2 * Warentypen[5].Einheit);
}

TEST(Werft, TonnageBauzeitUndVolleFlotte) {
    NeueWelt(1);
    Jahr = 1588;
    EXPECT_EQ(Neubautonnage(0), 30000);
    Jahr = 1558;
    Staedte[London].Einwohner = 80000;
    EXPECT_EQ(Bauzeit(London, 0), 84);
    Staedte[London].Einwohner = 10;  // a tiny town from the start values
    EXPECT_GT(Bauzeit(London, 6), 0);
    Spieler& s = Spielerliste[0];
    for (auto& schiff : s.Schiffe) schiff.Typ = 1;
    s.AktiveSchiffe = 5;
    s.Geld = 1000000;
    Bauauftrag& b = Bauauftraege[London][0];
    b.Besitzer = 0, b.Typ = 2, b.Tonnage = 60000, b.Restpreis = 5000;
    LiefereNeubau(0, London, 0);
    EXPECT_EQ(s.Geld, 1000000) << "no empty slot: nothing is paid";
    EXPECT_EQ(b.Tonnage, 60000) << "the order stays";
    s.Schiffe[4].Typ = KeinSchiff;
    s.AktiveSchiffe = 4;
    LiefereNeubau(0, London, 0);
    EXPECT_EQ(s.Geld, 995000);
    EXPECT_EQ(s.Schiffe[4].Typ, 2);
    EXPECT_EQ(b.Tonnage, 0);
}

TEST(Werft, NurEigeneDocksSindBelegt) {
    NeueWelt(2);
    Werftplatz& d = Werftplaetze[Cadiz][1];
    d.Besitzer = 1, d.Typ = 3, d.Segeltage = 4;
    EXPECT_EQ(DockBelegt(0, Cadiz), 0);
    EXPECT_EQ(DockBelegt(1, Cadiz), 1);
}

TEST(Schlacht, KapitaeneUndSchiffeImDock) {
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    for (int i = 0; i < 5; ++i) {
        s.Schiffe[i] = SchiffsPlatz{};
        s.Schiffe[i].Typ = 1, s.Schiffe[i].Tonnage = 50000, s.Schiffe[i].SZ = s.Schiffe[i].RZ = 90;
        s.Schiffe[i].Name.Setze("Schiff");
    }
    s.Schiffe[3].Verw = 3;
    s.AktiveSchiffe = 4;
    s.Kapitaene = 3;
    FlotteInSchlacht(0);
    EXPECT_EQ(Schlachtteilnehmer10[0].Kapitaene, 3);
    EXPECT_EQ(Schlachtteilnehmer10[1].Kapitaene, 2);
    EXPECT_EQ(Schlachtteilnehmer10[2].Kapitaene, 1);
    EXPECT_EQ(Schlachtteilnehmer10[3].Typ, KeinSchiff) << "a docked ship takes no part";
    EXPECT_EQ(Schlachtteilnehmer10[4].Kapitaene, 0);
    StarteSeeschlacht();
    SchlachtErgebnis(0);
    EXPECT_EQ(s.Schiffe[3].Verw, 3) << "the docked ship keeps its slot";
    EXPECT_LE(s.Kapitaene, 4);
    EXPECT_GE(s.AktiveSchiffe, 2);
    for (const auto& schiff : s.Schiffe)
        if (schiff.Typ == KeinSchiff) {
            EXPECT_EQ(schiff.Matr, 0);
        }
}

// The real-time battle runs only when the option asks for it and the player's side has a ship that
// can sail; it finds the table prepared as the automatic battle would, and no automatic one follows.
TEST(Schlacht, AktiveSeeschlachtNurMitOptionUndSchiff) {
    struct Fall {
        int option;
        int typ;   // of the player's only ship, in slot 2
        int verw;  // 3: in dock
        bool aktiv;
    };
    constexpr Fall faelle[] = {
        {1, 6, 0, true}, {0, 6, 0, false}, {1, KeinSchiff, 0, false}, {1, 6, 3, false}, {1, 11, 0, false}};
    static bool aufgerufen;
    static bool vorbereitet;
    for (const Fall& f : faelle) {
        NeueWelt(1);
        Questdaten.Seeschlachtoption = f.option;
        GeraeuscheAn = Soundkarte = 1;
        for (auto& t : Schlachtteilnehmer10) t.Typ = KeinSchiff, t.Verw = 3;
        Schlachtteilnehmer10[2].Typ = static_cast<int8_t>(f.typ);
        Schlachtteilnehmer10[2].Verw = static_cast<int8_t>(f.verw);
        Schlachtvorgabe.AusgangSieger = 77;  // the automatic battle always decides it
        aufgerufen = vorbereitet = false;
        Schnittstelle.Seeschlacht = [] {
            aufgerufen = true;
            vorbereitet = Rueckschreibzaehler == 10 && SchlachtSoundAn == 1 && Schlachtteilnehmer10[0].Verw == 0;
            return true;
        };
        StarteSeeschlacht();
        EXPECT_EQ(aufgerufen, f.aktiv) << f.option << " " << f.typ << " " << f.verw;
        EXPECT_EQ(Schlachtvorgabe.AusgangSieger == 77, f.aktiv) << f.option << " " << f.typ << " " << f.verw;
        if (f.aktiv) {
            EXPECT_TRUE(vorbereitet);
        }
    }
}

TEST(Aufgaben, UngenutzteEintraegeKostenNichts) {
    NeueWelt(1);
    for (auto& a : Aufgaben) a = Aufgabe{};
    Aufgaben[0].MINDESTVORKOMMENSZAHL = 2;
    Aufgaben[0].HOECHSTVORKOMMENSZAHL = 1;  // below the minimum
    Aufgaben[0].MIN_LEERRAUM_ANKUENDIGUNGEN = 30;
    Aufgaben[0].MAX_ANKUENDIGUNGSRAUM = 10;
    for (auto& a : Aufgaben) a.BELASSENSZEITRAUM = 5;
    Jahr = 1560, Monat = 10, Monatstag = 14;
    PlaneAufgaben();
    const auto& e = AufgabenTermine[0].Eintraege;
    EXPECT_EQ(e[0].Zustand, 0);
    EXPECT_EQ(e[1].Zustand, 0);
    for (int i = 2; i < 50; ++i) EXPECT_EQ(e[i].Zustand, 2) << i;
    Spielerliste[0].Rang = 1;
    Titelstand[0].Stadt = Lissabon;
    Monatstag = 15;
    const int32_t pol = Spielerliste[0].PolPunkte;
    PruefeAufgabenFristen();
    EXPECT_EQ(Spielerliste[0].PolPunkte, pol);
}

TEST(Aufgaben, FristUndKonten) {
    NeueWelt(1);
    Spielerliste[0].Rang = 1;
    Titelstand[0].Stadt = Lissabon;
    for (auto& t : AufgabenTermine[0].Eintraege) t.Zustand = 2;
    Aufgaben[3].BELASSENSZEITRAUM = 5;
    Termin& t = AufgabenTermine[0].Eintraege[7];
    t = Termin{3, 10, 2, 1562, 0, 0};
    Jahr = 1562, Monat = 2, Monatstag = 15;
    PruefeAufgabenFristen();
    EXPECT_EQ(t.Zustand, 0);
    Monatstag = 16;
    PruefeAufgabenFristen();
    EXPECT_EQ(t.Zustand, 2);
    Staedte[Lissabon].Einwohner = 85000;
    Staedte[Cadiz].Einwohner = 19999;
    JahresAbrechnung();
    EXPECT_EQ(Staedte[Lissabon].Quartalsgrenze[0], 1000000);
    EXPECT_EQ(Staedte[Cadiz].Quartalsgrenze[2], 225000);
}

TEST(Jahre, VierzigJahreMitVierSpielern) {
    NeueWelt(4, 7);
    for (int p = 0; p < 4; ++p) {
        Spielerliste[p].Spielerstatus = 0;
        Spielerliste[p].Rang = 1 + p % 3;
        Titelstand[p].Stadt = static_cast<int8_t>(p * 3);
        Spielerliste[p].Reisetage = p;  // some at sea
        Spielerliste[p].GesLagerkapazitaet[London] = 20000 - 30000 * (p == 3);
        Spielerliste[p].Lagerbestand[London][7] = 25000;
    }
    for (int i = 0; i < 121; ++i) Tagesablauf();
    PlaneAufgaben();
    const int32_t ende = Jahr + 40;
    long tage = 0;
    while (Jahr < ende) {
        Tagesablauf();
        ++tage;
        for (int p = 0; p < 4; ++p)
            if (Spielerliste[p].Reisetage > 0 && tage % 3 == 0) --Spielerliste[p].Reisetage;
        if (tage % 97 == 0)
            for (const auto& t : Staedte)
                for (int g = 0; g < 30; ++g) {
                    ASSERT_GE(t.Warenbestand[g], 0);
                    ASSERT_GE(t.Preis[g], 1);
                    ASSERT_GE(t.Ankaufspreis[g], 1);
                }
        for (int p = 0; p < 4; ++p)
            for (int t = 0; t < 13; ++t)
                for (int g = 0; g < 30; ++g) ASSERT_GE(Spielerliste[p].Lagerbestand[t][g], 0);
    }
    EXPECT_GT(tage, 39 * 365) << "forty calendar years from the first turn";
}

namespace {

// Merchant 0 in London with one worn ship in his fleet, money, and the yard's materials in stock.
SchiffsPlatz& WerftkundeInLondon(Spieler& s) {
    for (auto& schiff : s.Schiffe) schiff = SchiffsPlatz{};
    SchiffsPlatz& schiff = s.Schiffe[0];
    schiff.Typ = 2, schiff.Tonnage = 60000, schiff.SZ = 40, schiff.RZ = 100, schiff.Matr = 24, schiff.Flo = 1;
    s.AktiveSchiffe = 1;
    s.Gkap = s.GRaum = 60000;
    s.Geld = 1000000;
    BerechneLadung(0);
    for (int w : {7, 8, 10, 12, 20}) Staedte[London].Warenbestand[w] = 500000;
    return schiff;
}

}  // namespace

TEST(Werft, SegelReparaturImDockUndZurueck) {
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    SchiffsPlatz& schiff = WerftkundeInLondon(s);
    for (auto& d : Werftplaetze[London]) d = Werftplatz{};
    // A second ship takes the load so that this one may leave the fleet.
    s.Schiffe[1] = schiff;
    s.Schiffe[1].SZ = 100;
    ++s.AktiveSchiffe;
    s.Gkap = s.GRaum = 120000;
    BerechneLadung(0);
    const int32_t umfang = BerechneReparaturUmfang(London, 0, 0, 0);
    EXPECT_EQ(umfang, 60);
    const int32_t tage = SchiffInsDock(London, 0, 100 - umfang, 0, 0);
    EXPECT_EQ(tage, 60 * 60000 / 100000);
    EXPECT_EQ(schiff.SZ, 100);
    EXPECT_EQ(schiff.Verw, 3);
    EXPECT_EQ(s.AktiveSchiffe, 1);
    EXPECT_EQ(DockBelegt(0, London), 1);
    for (int i = 0; i < tage; ++i) ZaehleWerftplaetze();
    EXPECT_EQ(DockBelegt(0, London), 0);
    HoleSchiffAusDock(0, London, 0);
    EXPECT_EQ(schiff.Verw, 0);
    EXPECT_EQ(s.AktiveSchiffe, 2);
    EXPECT_EQ(Werftplaetze[London][0].Typ, KeinSchiff);
}

TEST(Werft, WerkstoffeNieUnterNull) {
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    s.Schiffe[0].Typ = 4, s.Schiffe[0].Tonnage = 110000;
    for (int w : {7, 8, 10, 12, 20}) Staedte[Cadiz].Warenbestand[w] = 10;
    Werkstoffverbrauch(1, Cadiz, 0, 0, 0);
    Werkstoffverbrauch(0, Cadiz, 0, 0, 0);
    for (int w : {7, 8, 10, 12, 20}) EXPECT_EQ(Staedte[Cadiz].Warenbestand[w], 0) << w;
}

namespace {
std::vector<std::string> Werftmeldungen;
int FarbigeFragen = 0;
}  // namespace

// The down payment is a quarter of the price taken exactly: the money falls by it truncated
// once, and money just short of it is refused for the money (WG0005).
TEST(Werft, AnzahlungIstGenauEinViertel) {
    NeueWelt(1);
    Werftmeldungen.clear();
    Schnittstelle.Werftmeldung = [](const char* k, int32_t) { Werftmeldungen.emplace_back(k); };
    Schnittstelle.WerftInfo = [](const int32_t*, int32_t) { Werftmeldungen.emplace_back("Info"); };
    for (int w : {7, 8, 10, 12, 20}) Staedte[London].Warenbestand[w] = 5000000;
    Staedte[London].Einwohner = 80000;
    for (auto& b : Bauauftraege[London]) b = Bauauftrag{};
    // a price that four does not divide
    while (Baukosten(London, 0) % 4 != 1) ++Staedte[London].Preis[5];
    const int32_t preis = Baukosten(London, 0);
    Spieler& s = Spielerliste[0];
    s.Geld = preis / 4;  // a quarter less than the payment
    EXPECT_EQ(PruefeNeubau(London, 0, 0), 2);
    ASSERT_EQ(Werftmeldungen.size(), 1u);
    EXPECT_EQ(Werftmeldungen[0], "WG0005");
    s.Geld = 1000000;
    EXPECT_EQ(PruefeNeubau(London, 0, 0), 1);
    NeuerBauauftrag(0, London, 0);
    EXPECT_EQ(s.Geld, 1000000 - preis / 4 - 1);  // 1000000 - (k + 0.25), truncated
    EXPECT_EQ(Bauauftraege[London][0].Restpreis, preis * 3 / 4);
}

// The cabin's question about a yard order looks at orders under way, not at a finished ship.
TEST(Werft, FertigesSchiffIstKeinAuftragMehr) {
    NeueWelt(1);
    Bauauftrag& b = Bauauftraege[Hamburg][2];
    b.Besitzer = 0, b.Typ = 1, b.Tonnage = 50000, b.Bautage = 3, b.Abholtage = 60;
    EXPECT_EQ(HatBauauftrag(0, Hamburg), 1);
    EXPECT_EQ(HatBauauftrag(1, Hamburg), 0);
    b.Bautage = 0;
    EXPECT_EQ(HatBauauftrag(0, Hamburg), 0);
}

// Full docks and a load that cannot go to the other ships are both told; the crew question is
// the yard's coloured one.
TEST(Werft, BeideAblehnungenUndFarbigeFrage) {
    NeueWelt(1);
    Werftmeldungen.clear();
    Schnittstelle.Werftmeldung = [](const char* k, int32_t) { Werftmeldungen.emplace_back(k); };
    WerftkundeInLondon(Spielerliste[0]);
    for (auto& d : Werftplaetze[London]) d = Werftplatz{}, d.Typ = 1, d.Besitzer = 5;
    EXPECT_EQ(BerechneReparaturUmfang(London, 0, 0, 0), 0);
    EXPECT_EQ(Werftmeldungen, (std::vector<std::string>{"WG0008", "WG0009"}));

    for (auto& d : Werftplaetze[London]) d = Werftplatz{};
    FarbigeFragen = 0;
    Schnittstelle.FrageJaNeinFarbig = [](const char*) { return ++FarbigeFragen, true; };
    SchiffInsDock(London, 0, 50, 0, 0);
    EXPECT_EQ(FarbigeFragen, 1);
    EXPECT_EQ(Werftplaetze[London][0].Mannschaft, 24);
}

// The trim of an over-full warehouse takes one unit of each good in turn; the same result for any
// stock as the plain rotation, and a stock of a billion kilograms is trimmed at once.
TEST(Lager, KuerzenWieEinheitFuerEinheit) {
    auto rotation = [](int32_t(&lager)[30], int64_t kapazitaet) {
        int64_t gewicht = 0;
        for (int32_t l : lager) gewicht += l;
        for (int w = 0; kapazitaet < gewicht && gewicht > 0; w = (w + 1) % 30)
            if (lager[w] > 0) {
                const int32_t weg = std::min(lager[w], Einheit(w));
                lager[w] -= weg;
                gewicht -= weg;
            }
    };
    NeueWelt(1);
    Spieler& s = Spielerliste[0];
    for (int fall = 0; fall < 200; ++fall) {
        int32_t erwartet[30];
        for (int w = 0; w < 30; ++w) {
            const int wahl = std::rand() % 4;
            s.Lagerbestand[Cadiz][w] = wahl == 0 ? 0 : wahl == 1 ? std::rand() % 50 : std::rand() % 40000;
            erwartet[w] = s.Lagerbestand[Cadiz][w];
        }
        s.GesLagerkapazitaet[Cadiz] = std::rand() % 200000 - 1000;
        rotation(erwartet, s.GesLagerkapazitaet[Cadiz]);
        KuerzeLagerbestand();
        for (int w = 0; w < 30; ++w)
            ASSERT_EQ(s.Lagerbestand[Cadiz][w], erwartet[w]) << "case " << fall << " good " << w;
    }
    for (int w = 0; w < 30; ++w) s.Lagerbestand[Irland][w] = 0;
    s.Lagerbestand[Irland][6] = 1'500'000'000;
    s.Lagerbestand[Irland][9] = 7;
    s.GesLagerkapazitaet[Irland] = 1000;
    KuerzeLagerbestand();
    EXPECT_LE(LagerGewicht(0, Irland), 1000);
    EXPECT_GT(LagerGewicht(0, Irland), 1000 - Einheit(6));
    EXPECT_EQ(s.Lagerbestand[Irland][9], 0);
}
