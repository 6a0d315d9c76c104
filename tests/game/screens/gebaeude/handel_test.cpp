// The yard's market and hand-over, the warehouse's loading, building repair and manufactory, and
// the goods selection after a battle.
#include <algorithm>
#include <cstring>
#include <string>

#include "game/screens/lagerschirm.h"
#include "game/screens/warenauswahl.h"
#include "game/screens/werftschirme.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/werft.h"
#include "platform/maschine.h"
#include "schirmwelt.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"

namespace {

using Markt = Gebaeudetest;

TEST_F(Markt, VerkaufUndKaufSchreibenBeideSeiten) {
    Haendler(0, Hamburg, {100000, 60000});
    Haendler(1, Hamburg, {100000});
    Spielerliste[1].Geld = 50000;
    ASSERT_EQ(VerkaufeSchiff(Hamburg, 0, 1), 1);
    const Schiffsverkauf& v = Staedte[Hamburg].Verkauf[0];
    EXPECT_EQ(v.Besitzer, 0);
    EXPECT_EQ(v.Tonnage, 60000);
    EXPECT_GE(v.Tage, 21);
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 1);
    EXPECT_EQ(Spielerliste[0].Gkap, 100000);

    const int32_t preis = v.Wert;
    ASSERT_EQ(KaufeSchiff(Hamburg, 1, 0), 1);
    const SchiffsPlatz& neu = Spielerliste[1].Schiffe[1];
    // A bought ship sails with the fleet and lies in the town.
    EXPECT_EQ(neu.Flo, 1);
    EXPECT_EQ(neu.Ort, Hamburg);
    EXPECT_EQ(neu.Tonnage, 60000);
    EXPECT_EQ(Spielerliste[1].Geld, 50000 - preis);
    EXPECT_EQ(Spielerliste[0].Geld, preis);
    EXPECT_EQ(Spielerliste[1].AktiveSchiffe, 2);
    EXPECT_EQ(Staedte[Hamburg].Verkauf[0].Typ, KeinSchiff);
}

TEST_F(Markt, VerweigerungenAendernNichts) {
    Haendler(0, Hamburg, {100000, 60000});
    // All four places taken: no sale.
    for (auto& v : Staedte[Hamburg].Verkauf) v.Typ = 2, v.Besitzer = 5, v.Wert = 90000, v.Tonnage = 50000;
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(VerkaufeSchiff(Hamburg, 0, 1), 0);
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 2);
    // Too little money.
    Spielerliste[0].Geld = 1000;
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(KaufeSchiff(Hamburg, 0, 0), 0);
    EXPECT_EQ(Spielerliste[0].Geld, 1000);
    // Five ships settle every offer at once.
    Haendler(0, Hamburg, {10000, 10000, 10000, 10000, 10000});
    RaeumeSchiffsmarkt(Hamburg, 0);
    EXPECT_EQ(Spielerliste[5].Geld, 4 * 90000);
    EXPECT_EQ(FreierMarktplatz(Hamburg), 0);
    // The cargo would not fit without the ship.
    Haendler(0, Hamburg, {100000, 60000});
    Spielerliste[0].FKap = 1000;
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(VerkaufeSchiff(Hamburg, 0, 1), 0);
    EXPECT_EQ(Spielerliste[0].Schiffe[1].Tonnage, 60000);
}

TEST_F(Markt, NeubauOhneFreienPlatzBleibtImAuftrag) {
    Haendler(0, Hamburg, {10000, 10000, 10000, 10000, 10000});
    Spielerliste[0].Geld = 100000;
    Bauauftrag& b = Bauauftraege[Hamburg][0];
    b.Besitzer = 0, b.Typ = 1, b.Tonnage = 80000, b.Restpreis = 5000, b.Bautage = 0;
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(NeubauUebergabe(Hamburg, 0, 0), 0);
    EXPECT_EQ(b.Tonnage, 80000);
    EXPECT_EQ(Spielerliste[0].Geld, 100000);
}

TEST_F(Markt, FertigerNeubauMitRechnungUndNamen) {
    // The invoice asks for the name; the one typed replaces whatever the order place held before.
    Haendler(0, Hamburg, {10000});
    Spielerliste[0].Geld = 100000;
    Bauauftrag& b = Bauauftraege[Hamburg][0];
    b.Besitzer = 0, b.Typ = 2, b.Tonnage = 80000, b.Restpreis = 5000, b.Bautage = 0;
    b.Name.Setze("Alte Liese");
    Skript("wait 100\ntype Graue Gans\nwait 50\nkey Enter\nwait 100\nclick 320 300\n");
    EXPECT_EQ(NeubauUebergabe(Hamburg, 0, 0), 1);
    const SchiffsPlatz& neu = Spielerliste[0].Schiffe[1];
    EXPECT_EQ(neu.Tonnage, 80000);
    EXPECT_STREQ(neu.Name.z, "Graue Gans");
    EXPECT_EQ(Spielerliste[0].Geld, 95000);
    EXPECT_EQ(b.Tonnage, 0);
}

TEST_F(Markt, VerkaufBleibtOffenWennDerMarktVollIst) {
    // Three ships, three places taken: the sale fills the fourth, and the screen stays for the
    // refused next sale (its message) until the right button. The whole script is played.
    Haendler(0, Hamburg, {10000, 10000, 10000});
    for (int e = 0; e < 3; ++e) {
        Schiffsverkauf& v = Staedte[Hamburg].Verkauf[e];
        v.Typ = 2, v.Besitzer = 5, v.Wert = 9000, v.Tonnage = 50000;
    }
    Texte.Kaufen.Setze("Kaufen");
    Texte.Verkaufen.Setze("Verkaufen");
    // "Verkaufen", the confirm spot, yes; the confirm spot, yes, the message; the right button.
    const std::string bestaetigen = "move 350 150\nwait 100\nclick 350 150\nwait 100\nclick 180 405\nwait 100\n";
    Skript("wait 100\nclick 450 405\nwait 100\n" + bestaetigen + bestaetigen + "click 320 300\nwait 100\n" +
           "wait 3000\nrclick\n");
    const uint64_t vorher = pc::Millisekunden();
    Schiffsmarkt(Hamburg, 0);
    EXPECT_GE(pc::Millisekunden() - vorher, 3000u);
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 2);
    EXPECT_EQ(Staedte[Hamburg].Verkauf[3].Besitzer, 0);
}

// The new-build panel's money stands right of its caption at x 206, on entry and again after an
// order; its field ends at the parchment's edge (x 298), and a long sum keeps all its digits there.
TEST_F(Markt, NeubaugeldStehtInSeinemFeld) {
    for (const bool bestellen : {false, true}) {
        SCOPED_TRACE(bestellen ? "after an order" : "on entry");
        Haendler(0, Hamburg, {10000});
        AktuellerSpieler = 0;
        Spielerliste[0].Geld = 1234567890;
        for (auto& b : Bauauftraege[Hamburg]) b = Bauauftrag{};
        for (int w : {7, 8, 10, 12, 20}) Staedte[Hamburg].Warenbestand[w] = 50000000;
        for (int w = 5; w <= 10; ++w) Staedte[Hamburg].Preis[w] = 10;
        Staedte[Hamburg].Einwohner = 40000;
        Baujahr[Hamburg][1] = 1500;
        Texte.WG0012.Setze("Geld");
        Texte.Pfund.Setze("Pfund");
        std::memset(Schirm.Videospeicher, 200, 640 * 480);
        HoleBildschirm();
        // The confirm spot, yes; the right button.
        Skript(std::string("wait 100\n") +
               (bestellen ? "move 350 150\nwait 100\nclick 350 150\nwait 100\nclick 180 405\nwait 100\n" : "") +
               "move 500 300\nwait 100\nrclick\n");
        NeubauBestellung(Hamburg);
        WarteLoslassen();  // as the yard does after its sub-screens
        EXPECT_EQ(Bauauftraege[Hamburg][0].Tonnage > 0, bestellen);
        NimmFont(FontStandard);
        const std::string ziffern = std::to_string(Spielerliste[0].Geld);
        ASSERT_GT(TextBreite((ziffern + " Pfund").c_str()), 92) << "a sum too long for the field";
        int links = 640, rechts = -1;
        for (int y = 40 - 8; y <= 40; ++y)
            for (int x = 100; x < 640; ++x)
                if (Schirm.Videospeicher[y * 640 + x] != 200) links = std::min(links, x), rechts = std::max(rechts, x);
        EXPECT_GE(links, 206);
        EXPECT_LE(links, 208);
        EXPECT_LT(rechts, 298);
        EXPECT_GE(rechts, 206 + TextBreite(ziffern.c_str()) - 3);
    }
}

TEST_F(Markt, DockWartezeitHoechstensVierzehn) {
    Haendler(0, Hamburg, {10000});
    Spielerliste[0].Schiffe[0].Verw = 3;
    EXPECT_EQ(DockWartezeit(0, Hamburg), 0);
    Werftplatz& d = Werftplaetze[Hamburg][1];
    d.Besitzer = 0, d.Slot = 0, d.Liegetage = 100, d.Rumpftage = 30, d.Segeltage = 5;
    EXPECT_EQ(DockWartezeit(0, Hamburg), 14);
    d.Rumpftage = 3;
    EXPECT_EQ(DockWartezeit(0, Hamburg), 5);
}

using Lager = Gebaeudetest;

TEST_F(Lager, VerladenInBeideRichtungen) {
    Haendler(0, Hamburg, {100000});
    AktuellerSpieler = 0;
    Warentypen[3].Einheit = 100;
    Warentypen[3].Volumen = 200;
    Spieler& s = Spielerliste[0];
    s.Lagerbestand[Hamburg][3] = 5000;
    s.GesLagerkapazitaet[Hamburg] = 10000;
    s.FreieGesLagerkapazitaet[Hamburg] = 5000;
    s.Ladung[3] = 1000;
    Einkaufspreis[0][3] = 10;
    Staedte[Hamburg].Preis[3] = 20;
    const int32_t fkap = s.FKap, fraum = s.FRaum;
    Verlade(0, Hamburg, 3, 10);
    EXPECT_EQ(s.Lagerbestand[Hamburg][3], 4000);
    EXPECT_EQ(s.FKap, fkap - 1000);
    EXPECT_EQ(s.FRaum, fraum - 2000);
    EXPECT_FLOAT_EQ(Einkaufspreis[0][3], 15);
    // Into the warehouse no more than its free room: 128 kg aboard, 80 free gives no unit of 100.
    s.Ladung[3] = 12800;
    s.FreieGesLagerkapazitaet[Hamburg] = 80;
    EXPECT_EQ(MaxVerladen(1, Hamburg, 3), 0);
    s.FreieGesLagerkapazitaet[Hamburg] = 1000;
    EXPECT_EQ(MaxVerladen(1, Hamburg, 3), 10);
    Verlade(1, Hamburg, 3, 99);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[Hamburg], 0);
    EXPECT_EQ(s.Ladung[3], 11800);
}

TEST_F(Lager, GebaeudereparaturKostetUndWartet) {
    Haendler(0, Hamburg, {100000});
    Gebaeude& g = Gebaeudeliste[0];
    g.Besitzer = 0, g.Stadt = Hamburg, g.NutzKapazitaet = 100000, g.Zustand = 50;
    Staedte[Hamburg].Wohlstand = 50;
    EXPECT_EQ(Gebaeudereparaturkosten(0, Hamburg, 50), 12500);
    EXPECT_EQ(Gebaeudereparaturtage(0, Hamburg, 50), 41);
    // Exactly the money is enough.
    Spielerliste[0].Geld = 12500;
    EXPECT_EQ(GroessteGebaeudereparatur(0, 0, Hamburg), 50);
    EXPECT_EQ(BestelleGebaeudereparatur(0, 0, Hamburg, 50), 1);
    EXPECT_EQ(Spielerliste[0].Geld, 0);
    EXPECT_EQ(g.Reparatur, 50);
    EXPECT_EQ(g.Reparaturtage, 41);
    Skript("wait 50\nclick 320 300\n");
    EXPECT_EQ(BestelleGebaeudereparatur(0, 0, Hamburg, 10), 0);
}

TEST_F(Lager, ManufakturHebel) {
    Haendler(0, Hamburg, {100000});
    Manufakturmeister& m = Meister[0];
    m.Besitzer = 0, m.Stadt = Hamburg, m.Arbeiter = 2, m.MANUFAKTURPREIS = 20000, m.Motivation = 190;
    Spielerliste[0].FreieGesLagerkapazitaet[Hamburg] = 3000;
    Staedte[Hamburg].AnsehenStadt[0] = 10;
    EXPECT_EQ(AendereKnechte(0, 0, 9), 4);
    EXPECT_EQ(Spielerliste[0].FreieGesLagerkapazitaet[Hamburg], 1000);
    EXPECT_EQ(Staedte[Hamburg].AnsehenStadt[0], 11);
    EXPECT_EQ(AendereKnechte(0, 0, -9), -6);
    EXPECT_EQ(Staedte[Hamburg].AnsehenStadt[0], 9);
    EXPECT_EQ(AendereKnechtelohn(0, 10), 10);
    EXPECT_EQ(m.Motivation, 200);
    EXPECT_EQ(AendereKnechtelohn(0, -99), -10);
    EXPECT_EQ(m.Motivation, 160);
    Spielerliste[0].Geld = 500;
    EXPECT_EQ(BewegeKasse(0, 0, 700), 500);
    EXPECT_EQ(m.Kasse, 500);
    EXPECT_EQ(BewegeKasse(0, 0, -900), -500);
    EXPECT_EQ(Spielerliste[0].Geld, 500);
}

TEST_F(Lager, AuswahlNimmtNurWasPasstAuchWaehrendEinesQuests) {
    Haendler(0, Hamburg, {10000});
    Warentypen[5].Einheit = 100;
    Warentypen[5].Volumen = 100;
    Spielerliste[0].Ladung[5] = 10000;  // far more than the one small ship holds
    Questdaten.Status = 1;              // the battle came from a quest
    int32_t pool[30]{};
    FuelleAuswahlpool(0, pool);
    EXPECT_EQ(pool[5], 10000);
    int32_t n = 0;
    MaxMengeAuswahl(0, n, 5, pool, 0);
    // The crew's 5,000 litres leave room for 50 units of 100 litres.
    EXPECT_EQ(n, 50);
    VerschiebeAuswahl(0, 5, 1000, pool, 0);
    EXPECT_EQ(Spielerliste[0].Ladung[5], 5000);
    EXPECT_EQ(pool[5], 5000);
    EXPECT_EQ(Spielerliste[0].FRaum, 0);
    VerschiebeAuswahl(0, 5, 30, pool, 1);
    EXPECT_EQ(pool[5], 8000);
    MaxMengeAuswahl(0, n, 5, pool, 0);
    EXPECT_EQ(n, 30);
}

}  // namespace
