// The tavern's crews, the guild's stakes and ventures, the embassy's list, the ledger's guns and
// loot, the auction without a player in town, and the church gift.
#include <string>

#include "game/quest/questausloeser.h"
#include "game/screens/gilde.h"
#include "game/screens/kontorbuch.h"
#include "game/screens/stadtseiten.h"
#include "game/screens/taverne.h"
#include "game/screens/versteigerung.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/world/ware.h"
#include "schirmwelt.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"

namespace {

using Taverne = Gebaeudetest;

TEST_F(Taverne, AnheuernBisZurGrenzeUndEntlassenBisZurSollbesatzung) {
    Haendler(0, Hamburg, {20000});  // crew 10 of normal 10, at most 40
    Spieler& s = Spielerliste[0];
    // Free: 18,000 kg and 15,000 l. The most crew the free room holds is 30; less the 10 of the
    // normal crew, 20 more.
    EXPECT_EQ(Anheuergrenze(0), 20);
    s.Proviantstand = 60;
    EXPECT_EQ(HeuereMatrosenAn(0, 99), 20);
    EXPECT_EQ(s.Schiffe[0].Matr, 30);
    EXPECT_EQ(s.FRaum, 5000);
    // Fewer than 50 hired: a draw of 0..4 per man, at most 100.
    EXPECT_GE(s.Proviantstand, 60);
    EXPECT_LE(s.Proviantstand, 100);
    EXPECT_EQ(Anheuergrenze(0), 0);
    EXPECT_EQ(Entlassbar(0), 20);
    EXPECT_EQ(EntlasseMatrosen(0, 99), 20);
    EXPECT_EQ(s.Schiffe[0].Matr, 10);
    EXPECT_EQ(Entlassbar(0), 0);
}

TEST_F(Taverne, KnechteJeTausendLiterLager) {
    Haendler(0, Hamburg, {20000});
    Meister[3].Besitzer = 0, Meister[3].Stadt = Hamburg, Meister[3].Arbeiter = 2;
    Spielerliste[0].GesLagerkapazitaet[Hamburg] = 5500;
    EXPECT_EQ(AendereTavernenknechte(0, Hamburg, 10), 3);
    EXPECT_EQ(AendereTavernenknechte(0, Hamburg, -10), -5);
    EXPECT_EQ(AendereTavernenknechte(0, Lissabon, 1), 0);
    // More labourers than room offers no hire, never a dismissal.
    Meister[3].Arbeiter = 9;
    EXPECT_EQ(AendereTavernenknechte(0, Hamburg, 1), 0);
    EXPECT_EQ(Meister[3].Arbeiter, 9);
}

using Gilde = Gebaeudetest;

TEST_F(Gilde, ZweiteEinlageErsetztDieErste) {
    Haendler(0, London, {20000});
    Spielerliste[0].Geld = 1500;
    Gildenschiffe[2].Zustand = 4;
    EXPECT_EQ(SetzeEinlage(0, 2, 700), 700);
    EXPECT_EQ(Spielerliste[0].Geld, 800);
    EXPECT_EQ(SetzeEinlage(0, 2, 300), 300);
    EXPECT_EQ(Spielerliste[0].Geld, 1200);
    // At most 1,000 and never more than the money.
    EXPECT_EQ(SetzeEinlage(0, 2, 5000), 1000);
    Spielerliste[0].Geld = 200;
    Gildenschiffe[2].Einlagen[0] = 0;
    EXPECT_EQ(SetzeEinlage(0, 2, 700), 200);
    EXPECT_EQ(Spielerliste[0].Geld, 0);
    Gildengewinne[0] = 900;
    ZieheGewinneEin(0);
    EXPECT_EQ(Spielerliste[0].Geld, 900);
    EXPECT_EQ(Gildengewinne[0], 0);
}

TEST_F(Gilde, BuchStelltTageUndEinlagenRechtsbuendig) {
    // The days, the date and the stake end at the register's last ruling, whatever their length.
    Haendler(0, London, {20000});
    for (Gildenschiff& g : Gildenschiffe) g = Gildenschiff{};
    Gildenschiffe[0].Zustand = 1, Gildenschiffe[0].AnzeigeTage = 8;
    Gildenschiffe[0].Einlagen[0] = 5;
    Texte.Tage.Setze("Tage");
    Texte.Pfund.Setze("Pfund");
    Skript("wait 100\nrclick\nwait 50\n");
    EXPECT_EQ(Gildenbuch(London, 0), -1);
    const int fh = FontHoehe();
    for (int y : {110, 110 + fh}) {
        int rechts = 0, links = 0;
        for (int z = y - fh + 1; z <= y; ++z) {
            for (int x = 580; x < 606; ++x) rechts += Schirm.Videospeicher[z * 640 + x] != 200;
            for (int x = 430; x < 460; ++x) links += Schirm.Videospeicher[z * 640 + x] != 200;
        }
        EXPECT_GT(rechts, 5) << "row at " << y;
        EXPECT_EQ(links, 0) << "row at " << y;
    }
}

/// Pixels of text colour `farbe` in the box (x0, y0, w, h) of the screen.
int Tinte(int farbe, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += Schirm.Videospeicher[y * 640 + x] == SchirmFarbe(farbe);
    return n;
}

// The register's clicks reach across the page to its right edge: an open venture's row and the gains
// line, each clicked near x 636.
struct Gildenklick {
    const char* Name;
    int X, Y;
    int Ergebnis;
    int32_t Geld;
};
class Gildenbuchklick : public Gebaeudetest, public testing::WithParamInterface<Gildenklick> {};
TEST_P(Gildenbuchklick, ReichtBisZumRechtenRand) {
    const Gildenklick f = GetParam();
    Haendler(0, London, {20000});
    for (Gildenschiff& g : Gildenschiffe) g = Gildenschiff{};
    Gildenschiffe[0].Zustand = 4;
    Gildengewinne[0] = 900;
    Spielerliste[0].Geld = 100;
    // the click, then "Ja" where a question comes up, then leave
    const std::string xy = std::to_string(f.X) + " " + std::to_string(f.Y);
    Skript("wait 100\nmove " + xy + "\nwait 50\nclick " + xy + "\nwait 200\nclick 168 405\nwait 200\nrclick\n");
    EXPECT_EQ(Gildenbuch(London, 0), f.Ergebnis);
    EXPECT_EQ(Spielerliste[0].Geld, f.Geld);
}
INSTANTIATE_TEST_SUITE_P(Gilde, Gildenbuchklick,
                         testing::Values(Gildenklick{"Fahrt", 636, 100, 0, 100},
                                         Gildenklick{"Gewinn", 636, 424, -1, 1000}),
                         [](const auto& fall) { return std::string(fall.param.Name); });

TEST_F(Gilde, GewinnzeileBleibtNachDerFrageSchwarz) {
    // Declining to collect leaves the gains line as it was, in the register's ink.
    Haendler(0, London, {20000});
    for (Gildenschiff& g : Gildenschiffe) g = Gildenschiff{};
    Gildengewinne[0] = 900;
    Texte.WG0148.Setze("Gewinn");
    const auto uebersetzen = Schirm.Farbuebersetzen;
    Schirm.Farbuebersetzen = 0;  // the colour numbers as they stand, so that each colour is told apart
    Skript("wait 100\nmove 400 424\nwait 50\nclick 400 424\nwait 200\nrclick\nwait 200\nrclick\n");
    EXPECT_EQ(Gildenbuch(London, 0), -1);
    EXPECT_EQ(Gildengewinne[0], 900);
    const int fh = FontHoehe();
    EXPECT_GT(Tinte(0, 330, 428 - fh + 1, 300, fh), 20);
    for (int farbe : {2, 3, 5, 7}) EXPECT_EQ(Tinte(farbe, 330, 428 - fh + 1, 300, fh), 0) << "colour " << farbe;
    Schirm.Farbuebersetzen = uebersetzen;
}

// Twelve tasks: the lower frame scrolls the list twice, a third click does nothing, and a click on the
// first row then chooses the third task.
TEST_F(Gilde, GesandtschaftBlaettertZweimal) {
    Haendler(0, Lissabon, {20000});
    Jahr = 1565, Monat = 3, Monatstag = 1;
    Staedte[Lissabon].AmtVergeben = 1;
    Staedte[Lissabon].Amtsinhaber = 0;
    for (int i = 0; i < 12; ++i) {
        Termin& t = AufgabenTermine[0].Eintraege[i];
        t.Aufgabe = 1, t.Tag = 10, t.Monat = 3, t.Jahr = 1565, t.Ankuendigungstage = 30;
    }
    const int zeile = FontHoehe() + 3;
    const std::string unten = "click 590 " + std::to_string(80 + zeile * 13 - 10) + "\nwait 100\n";
    Skript("wait 100\n" + unten + unten + unten + "click 300 " + std::to_string(80 + zeile * 5 - 2) + "\nwait 100\n");
    Gesandtschaftsaushang(0, Lissabon);
    EXPECT_EQ(AufgabeGewaehlt, 1);
    EXPECT_EQ(GewaehlteAufgabe, 2);
}

TEST_F(Gilde, GesandtschaftZeigtDiePfeileInIhrenRahmen) {
    // The upper frame's arrow points up, the lower one's down: ink in the frame's upper or lower half.
    Haendler(0, Lissabon, {20000});
    Skript("wait 100\nrclick\n");
    Gesandtschaftsaushang(0, Lissabon);
    const int zeile = FontHoehe() + 3;
    for (int n : {5, 13}) {
        const int oben = 80 + zeile * n - 19;
        const int obere = Tinte(2, 581, oben, 18, 9), untere = Tinte(2, 581, oben + 9, 18, 9);
        EXPECT_GT(obere + untere, 20) << "frame on line " << n;
        if (n == 5)
            EXPECT_GT(untere, obere) << "widening downwards, pointing up";
        else
            EXPECT_GT(obere, untere) << "widening upwards, pointing down";
    }
}

TEST_F(Gilde, NeueFahrtenImJahreswechsel) {
    Monatstage[11] = 31;
    Jahr = 1560, Monat = 11, Monatstag = 25;
    for (int i = 0; i < 20; ++i) {
        InitGildenschiffe();
        for (const Gildenschiff& g : Gildenschiffe) {
            EXPECT_EQ(g.Zustand, 1);
            EXPECT_LE(g.Art, 6);
            EXPECT_LE(g.Zielklasse, 9);
            if (g.Tag <= 31 && g.Monat == 11) {
                EXPECT_EQ(g.Jahr, 1560);
            } else {
                EXPECT_EQ(g.Monat, 0);
                EXPECT_EQ(g.Jahr, 1561);
            }
        }
    }
}

TEST_F(Gilde, GesandtschaftNurFuerDenAmtsinhaber) {
    Haendler(0, Lissabon, {20000});
    Jahr = 1565, Monat = 3, Monatstag = 1;
    for (int i = 0; i < 12; ++i) {
        Termin& t = AufgabenTermine[0].Eintraege[i];
        t.Aufgabe = 1, t.Tag = 10, t.Monat = 3, t.Jahr = 1565, t.Ankuendigungstage = 30;
    }
    AufgabenTermine[0].Eintraege[5].Zustand = 1;
    int liste[33];
    EXPECT_EQ(Gesandtschaftsliste(0, Lissabon, liste), 0);
    Staedte[Lissabon].AmtVergeben = 1;
    Staedte[Lissabon].Amtsinhaber = 0;
    EXPECT_EQ(Gesandtschaftsliste(0, Lissabon, liste), 11);
    EXPECT_EQ(Gesandtschaftsliste(1, Lissabon, liste), 0);
}

using Kontor = Gebaeudetest;

TEST_F(Kontor, GeschuetzeZurueckUndWiederAuf) {
    Haendler(0, Hamburg, {20000});
    Warentypen[28].Einheit = 100;
    Geschuetzgrenze[1] = 8;
    Spieler& s = Spielerliste[0];
    Geschuetzzahl(0, 0, 4) = 8;
    GeschuetzeAbladen(0, 0, 4);
    EXPECT_EQ(s.Ladung[28], 800);
    EXPECT_EQ(Geschuetzzahl(0, 0, 4), 0);
    EXPECT_EQ(GeschuetzeAufladen(0, 0, 4, 5), 5);
    EXPECT_EQ(s.Ladung[28], 300);
    // A ship crowded with crew can take none, and no cargo comes of it.
    s.Schiffe[0].Matr = 200;
    GeschuetzeAbladen(0, 0, 4);
    EXPECT_EQ(GeschuetzeAufladen(0, 0, 4, 5), 0);
    EXPECT_EQ(s.Ladung[28], 800);
}

// The docks page shows the days of work still left; a finished sail or hull leaves its column empty.
struct Dockfall {
    int32_t Segeltage, Rumpftage;
};
class Dockseite : public Gebaeudetest, public testing::WithParamInterface<Dockfall> {};
TEST_P(Dockseite, ZeigtNurOffeneArbeit) {
    const Dockfall f = GetParam();
    Haendler(0, Hamburg, {20000, 20000});
    Spielerliste[0].Schiffe[1].Verw = 3;
    Werftplatz& d = Werftplaetze[Hamburg][0];
    d.Besitzer = 0, d.Slot = 1, d.Segeltage = f.Segeltage, d.Rumpftage = f.Rumpftage, d.Liegetage = 9;
    Skript("wait 100\nclick 555 415\nwait 100\nclick 555 415\nwait 100\nclick 555 415\nwait 100\nrclick\n");
    Kontorbuch(0);
    const int fh = FontHoehe(), zeile = 79 + fh + (fh + 1);  // the first row under the headings
    EXPECT_EQ(Tinte(0, 328, zeile - fh + 1, 70, fh) > 0, f.Segeltage > 0) << "sails";
    EXPECT_EQ(Tinte(0, 398, zeile - fh + 1, 70, fh) > 0, f.Rumpftage > 0) << "hull";
}
INSTANTIATE_TEST_SUITE_P(Kontor, Dockseite, testing::Values(Dockfall{3, 0}, Dockfall{0, 5}, Dockfall{2, 4}));

TEST_F(Kontor, BeuteZahlen) {
    Haendler(0, Hamburg, {20000});
    Spieler& s = Spielerliste[0];
    s.Beutegeld = 100000, s.Geld = 50000, s.Proviantstand = 140;
    EXPECT_EQ(ZahleBeute(0), 1);
    EXPECT_EQ(s.Geld, 15000);
    EXPECT_EQ(s.Proviantstand, 150);
    EXPECT_EQ(s.Beutegeld, 0);
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(ZahleBeute(0), -1);
    s.Beutegeld = 100000;
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(ZahleBeute(0), 0);
    EXPECT_EQ(s.Geld, 15000);
}

using Auktion = Gebaeudetest;

TEST_F(Auktion, SchritteUndStilleVerkaeufe) {
    struct Fall {
        int32_t Start, Computer, Spieler;
    };
    for (const Fall f :
         {Fall{12000, 500, 500}, Fall{18000, 500, 1000}, Fall{40000, 1000, 1000}, Fall{130000, 5000, 2000}}) {
        EXPECT_EQ(BietschritteFuer(f.Start).Computerschritt, f.Computer);
        EXPECT_EQ(BietschritteFuer(f.Start).Spielerschritt, f.Spieler);
    }
    // Nobody in town: the offered building is sold for 100 to 120 % and held back again.
    Haendler(0, Hamburg, {20000});
    Staedte[Lissabon].Versteigerungszaehler = 0;
    Gebaeude& g = Gebaeudeliste[40];
    g.Stadt = Lissabon, g.Besitzer = Niemand, g.Verkaeufer = 0, g.Zurueckgehalten = 0;
    g.Kapazitaet = 50000, g.Zustand = 80, g.NutzKapazitaet = 40000;
    Versteigerung();
    EXPECT_EQ(Staedte[Lissabon].Versteigerungszaehler, -1);
    EXPECT_GT(Spielerliste[0].Geld, 0);
    EXPECT_EQ(g.Verkaeufer, Niemand);
    EXPECT_EQ(g.Zurueckgehalten, 1);
    EXPECT_GE(g.Zustand, 40);
}

using Kirche = Gebaeudetest;

TEST_F(Kirche, SpendeHebtAnsehenInJederStadtDerselbenKonfession) {
    Haendler(0, Hamburg, {20000});
    Spielerliste[0].Geld = 3000000;
    for (int t = 0; t < AnzahlStaedte; ++t) {
        Staedte[t].Konfession[0] = t < 6 ? 80 : 10;  // Catholic towns first, then Protestant ones
        Staedte[t].Konfession[1] = t < 6 ? 10 : 80;
    }
    EXPECT_EQ(Spende(Hamburg, 0, 1000), 1);
    EXPECT_EQ(Staedte[Antwerpen].AnsehenStadt[0], 1);
    EXPECT_EQ(Staedte[LaCoruna].AnsehenStadt[0], 0);
    EXPECT_EQ(Spende(Hamburg, 0, 2000000), 500);
    EXPECT_EQ(Spielerliste[0].Geld, 3000000 - 2001000);
    EXPECT_STREQ(Wohlstandswort(75), Texte.WG0209.z);
}

}  // namespace

namespace {

using Rathaus = Gebaeudetest;

TEST_F(Rathaus, StadtkasseBegrenztUndZahltAus) {
    Haendler(0, Hamburg, {20000});
    Haendler(1, Hamburg, {20000});
    Monat = 4;  // second quarter
    Staedte[Hamburg].Quartalsgrenze[1] = 30000;
    Staedte[Hamburg].Einlagen[1][1] = 10000;
    Spielerliste[0].Geld = 100000;
    EXPECT_EQ(Stadtkassenraum(Hamburg, 0), 20000);
    EXPECT_EQ(ZahleInStadtkasse(Hamburg, 0, 50000), 8);
    EXPECT_EQ(Spielerliste[0].Geld, 80000);
    EXPECT_EQ(Staedte[Hamburg].Einlagen[1][0], 20000);
    EXPECT_EQ(ZahleInStadtkasse(Hamburg, 0, 1000), 0);
    Staedte[Hamburg].Stadtkonto[0] = 25000;
    ZahleStadtkonto(Hamburg, 0);
    EXPECT_EQ(Spielerliste[0].Geld, 105000);
    EXPECT_EQ(Staedte[Hamburg].Stadtkonto[0], 0);
}

TEST_F(Rathaus, GebaeudeAnbietenGibtLagerraumAb) {
    Haendler(0, Hamburg, {20000});
    Spieler& s = Spielerliste[0];
    Gebaeude& g = Gebaeudeliste[2];
    g.Besitzer = 0, g.Stadt = Hamburg, g.NutzKapazitaet = 30000;
    s.GesLagerkapazitaet[Hamburg] = s.FreieGesLagerkapazitaet[Hamburg] = 30000;
    Meister[0].Besitzer = 0, Meister[0].Stadt = Hamburg, Meister[0].Arbeiter = 5;
    const int liste[1] = {2};
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(BieteGebaeudeAn(0, Hamburg, liste, 1), 1);
    EXPECT_EQ(Staedte[Hamburg].Versteigerungszaehler, 25);
    EXPECT_EQ(g.Besitzer, Niemand);
    EXPECT_EQ(g.Verkaeufer, 0);
    EXPECT_EQ(s.GesLagerkapazitaet[Hamburg], 0);
    // Without warehouse room left the master goes.
    EXPECT_EQ(Meister[0].Besitzer, Niemand);
    EXPECT_EQ(Meister[0].Arbeiter, 0);
}

}  // namespace
