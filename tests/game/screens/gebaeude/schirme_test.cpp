// Screens driven by scripted clicks: the loading book moves goods, the ledger picks a flagship,
// and a shot of each with large sums.
#include <cstdlib>
#include <string>

#include "game/screens/kontorbuch.h"
#include "game/screens/lagerschirm.h"
#include "game/screens/warenauswahl.h"
#include "game/screens/werftschirme.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "schirmwelt.h"

namespace {

class Schirme : public Gebaeudetest {
protected:
    static std::string Foto(const char* name) {
        const char* ziel = std::getenv("KORD_FOTOS");
        return std::string("shot ") + (ziel ? ziel : "/tmp") + "/" + name + "\n";
    }
};

TEST_F(Schirme, LadebuchBringtWareAusDemLagerInsSchiff) {
    Haendler(0, Hamburg, {900000});
    AktuellerSpieler = 0;
    Spieler& s = Spielerliste[0];
    s.Geld = 1234567890;
    Warentypen[0].Einheit = 100;
    Warentypen[0].Volumen = 100;
    s.GesLagerkapazitaet[Hamburg] = 2000000;
    s.FreieGesLagerkapazitaet[Hamburg] = 1000000;
    s.Lagerbestand[Hamburg][0] = 1000000;
    Texte.InsSchiff.Setze("ins Schiff");
    Texte.InsLager.Setze("ins Lager");
    // The direction word turns to "into the ship"; a click on the first row, the scale at its right end, a click; then
    // leave.
    Skript("wait 100\nclick 75 400\nwait 50\n" + Foto("ladebuch.png") +
           "click 100 125\nwait 50\nmove 630 300\nwait 50\nclick 630 300\n" + "wait 50\nrclick\n");
    WarenVerladen(0, Hamburg, 0);
    const int32_t einheiten = (900000 - 10 * 500) / 100;  // the volume of the free hold
    EXPECT_EQ(s.Ladung[0], einheiten * 100);
    EXPECT_EQ(s.Lagerbestand[Hamburg][0], 1000000 - einheiten * 100);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[Hamburg], 1000000 + einheiten * 100);
}

TEST_F(Schirme, KontorbuchWaehltDasFlaggschiff) {
    Haendler(0, Hamburg, {100000, 100000});
    Spielerliste[0].Schiffe[0].Fla = 1;
    Spielerliste[0].Geld = 2000000000;
    Skript("wait 100\n" + Foto("kontorbuch.png") + "click 100 132\nwait 50\nrclick\n");
    Kontorbuch(0);
    EXPECT_EQ(Spielerliste[0].Schiffe[0].Fla, 0);
    EXPECT_EQ(Spielerliste[0].Schiffe[1].Fla, 1);
}

}  // namespace

namespace {

TEST_F(Schirme, WarenauswahlNimmtZurueckUndVerwirftDenRest) {
    Haendler(0, Hamburg, {10000});
    Warentypen[0].Einheit = 100;
    Warentypen[0].Volumen = 100;
    Spielerliste[0].Ladung[0] = 10000;  // twice what the ship holds
    // The first row, the scale at its right end, a click; Escape and yes end the choice.
    Skript("wait 100\nclick 100 125\nwait 50\nmove 630 300\nwait 50\nclick 630 300\nwait 50\n" +
           Foto("warenauswahl.png") + "key Esc\nwait 100\nkey Enter\n");
    Warenauswahl(0);
    EXPECT_EQ(Spielerliste[0].Ladung[0], 5000);  // the crew's room leaves 50 units
    EXPECT_EQ(Spielerliste[0].FRaum, 0);
}

TEST_F(Schirme, WarenauswahlMitDenTastenDesHandelsbuchs) {
    Haendler(0, Hamburg, {10000});
    Warentypen[0].Einheit = 100;
    Warentypen[0].Volumen = 100;
    Spielerliste[0].Ladung[0] = 10000;
    // The pointer rests below the pages. Enter twice loads half of the 50 units that fit; space turns to
    // "out of the ship", Enter, one step right and Enter put 13 of the 25 back; a "no" to the end question
    // changes nothing, a "yes" ends.
    Skript(
        "move 320 450\nwait 100\nkey Enter\nkey Enter\nkey Space\nkey Enter\nkey Right\nkey Enter\n"
        "key Esc\nwait 100\nkey Esc\nwait 100\nkey Esc\nwait 100\nkey Enter\n");
    Warenauswahl(0);
    EXPECT_EQ(Spielerliste[0].Ladung[0], 1200);
}

}  // namespace

namespace {

TEST_F(Schirme, SchiffsmarktKauftDasAngebot) {
    Haendler(0, Hamburg, {100000});
    Spielerliste[0].Geld = 987654321;
    Texte.Kaufen.Setze("Kaufen");
    Texte.Verkaufen.Setze("Verkaufen");
    Texte.Ja.Setze("Ja");
    Texte.Nein.Setze("Nein");
    Schiffsverkauf& v = Staedte[Hamburg].Verkauf[2];
    v.Typ = 3, v.Tonnage = 250000, v.SZ = 70, v.RZ = 60, v.Wert = 123456, v.Besitzer = 6;
    // Buy, the confirm spot, yes: the only offer is gone and the screen ends by itself.
    Skript("wait 100\nclick 150 405\nwait 100\nmove 350 150\nwait 100\n" + Foto("schiffsmarkt.png") +
           "click 350 150\nwait 100\nclick 180 405\nwait 100\n");
    Schiffsmarkt(Hamburg, 0);
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 2);
    EXPECT_EQ(Spielerliste[0].Schiffe[1].Tonnage, 250000);
    EXPECT_EQ(Spielerliste[0].Geld, 987654321 - 123456);
    EXPECT_EQ(Spielerliste[6].Geld, 123456);
    EXPECT_EQ(v.Typ, KeinSchiff);
}

}  // namespace
