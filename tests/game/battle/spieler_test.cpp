// Both players' input, the lower deck and the fleet overview, on battles constructed directly.
#include <vector>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/input/maus.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class Spieler : public SchlachtTest {
protected:
    static Schiff* Setze(Seeschlacht& s, int typ, int x, int y, int flotte, int flagge) {
        return static_cast<Schiff*>(s.AddSchiffToFlotte(BaueSchiff(typ, x, y, x + 400, y, flotte), flotte, flagge));
    }
};

TEST_F(Spieler, ZweiterSpielerSteuertUndFeuert) {
    Seeschlacht s(0, 0, 1);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 0, 1);
    Schiff* fs = Setze(s, Fregatte, 1200, 900, 1, 1);
    EXPECT_EQ(s.BearbeiteTastenSpieler2('0'), 2) << "the lower deck";
    fs->SetzeKursDirekt(10000, 0);
    s.BearbeiteTastenSpieler2('6');
    EXPECT_EQ(fs->GetDreht(), 1);
    EXPECT_GT(fs->GetZielKurs()->hy, 0) << "a notch to starboard turns south when heading east";
    s.BearbeiteTastenSpieler2('+');
    EXPECT_EQ(fs->GetSegelStellung(), 3);
    s.BearbeiteTastenSpieler2('7');
    EXPECT_EQ(s.Bedienung2.LadenBackbord, 1);
    const size_t vorher = s.Objekte().size();
    for (int i = 0; i < 13; ++i) s.BearbeiteTastenSpieler2(0);
    EXPECT_EQ(s.Objekte().size(), vorher + 1) << "a full charge fires by itself";
    EXPECT_EQ(fs->GetStatusBackbord(), 'L');
}

TEST_F(Spieler, ZweiterSpielerGibtBefehle) {
    Seeschlacht s(0, 0, 1);
    s.Zeichnen = false;
    s.SetzeZoom(0);
    Setze(s, Holk, 300, 300, 0, 1);
    Setze(s, Fregatte, 200, 200, 1, 1);
    Schiff* b = Setze(s, Pinasse, 320, 240, 1, 0);
    s.BearbeiteTastenSpieler2('5');
    ASSERT_EQ(s.Bedienung2.MenueSchiff, b);
    for (int i = 0; i < 7; ++i) s.BearbeiteTastenSpieler2('8');  // from order 5 up to order 2 (wrapping)
    EXPECT_EQ(s.Bedienung2.MenueZeile, 7);
    s.BearbeiteTastenSpieler2('2');
    s.BearbeiteTastenSpieler2('2');
    s.BearbeiteTastenSpieler2('2');
    ASSERT_EQ(s.Bedienung2.MenueZeile, 1);
    s.BearbeiteTastenSpieler2('\r');
    EXPECT_EQ(b->GetBefehl(), 1);
    EXPECT_EQ(b->GetFlieht(), 1);
}

TEST_F(Spieler, DoppelklickAufsFlaggschiffOeffnetDasUnterdeck) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Holk, 1280, 960, 0, 1);  // at level 3 under the screen's centre
    Setze(s, Holk, 2000, 1500, 4, 1);
    pc::SkriptAnhaengen("wait 500\nmove 320 240\ndown left\nwait 60\nup left\nwait 60\ndown left\nwait 60\nup left\n");
    int antwort = 0;  // polled once a frame, as the battle does
    for (int i = 0; i < 40 && antwort != 2; ++i, pc::Warte(24)) antwort = s.BearbeiteMausSpieler1();
    EXPECT_EQ(antwort, 2);
}

// p stands the battle still until p again, whatever else is typed; the clock runs on.
TEST_F(Spieler, PauseBisZumZweitenP) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    s.SetzeZoom(2);
    Setze(s, Holk, 300, 300, 0, 1);
    pc::SkriptAnhaengen("wait 300\nkey *\nwait 300\nkey p\n");
    const int32_t vorher = GetTick();
    s.BearbeiteTastenSpieler2('p');
    EXPECT_GE(GetTick() - vorher, 25) << "about 600 ms of battle time";
    EXPECT_EQ(s.Zoomstufe(), 2) << "the other keys do nothing meanwhile";
}

TEST_F(Spieler, AltXBeendetAuchDiePause) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    EXPECT_EXIT(
        {
            pc::SkriptAnhaengen("wait 300\nkey Alt+X\nwait 300\n");
            s.BearbeiteTastenSpieler2('p');
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
}

// A key typed before the battle does nothing in its first frame.
TEST_F(Spieler, TasteVorDerSchlachtVerfaellt) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    s.SetzeZoom(2);
    Setze(s, Holk, 300, 300, 0, 1);
    Setze(s, Holk, 2000, 1500, 4, 1);
    pc::SkriptAnhaengen("key /\n");
    pc::Warte(200);
    s.RunSeeschlacht(1);
    EXPECT_EQ(s.Zoomstufe(), 2);
    EXPECT_EQ(s.ZoomBlende, 0);
}

// Player 2's target choice passes over his own ships, Enter takes the ship picked; the marker
// starts on the target position; a battery that charges fires at once on its key.
TEST_F(Spieler, ZweiterSpielerWaehltZielMarkerUndFeuert) {
    Seeschlacht s(0, 0, 1);
    s.Zeichnen = false;
    s.SetzeZoom(0);
    Schiff* a = Setze(s, Holk, 300, 300, 0, 1);  // player 1's flagship, an enemy of player 2
    Schiff* fs = Setze(s, Fregatte, 200, 200, 1, 1);
    Schiff* m = Setze(s, Pinasse, 320, 240, 1, 0);
    Setze(s, Pinasse, 400, 240, 1, 0);
    s.BearbeiteTastenSpieler2('5');
    ASSERT_EQ(s.Bedienung2.MenueSchiff, m);
    s.Bedienung2.MenueZeile = 5;
    s.BearbeiteTastenSpieler2('\r');
    ASSERT_EQ(s.Bedienung2.WahlZiel, 1);
    s.BearbeiteTastenSpieler2('8');
    EXPECT_EQ(s.Bedienung2.GewaehltesZiel, a);
    s.BearbeiteTastenSpieler2('\r');
    EXPECT_EQ(m->GetZielSchiff(), a);

    m->SetZielPosition(500, 400);  // at level 0 the screen point (500, 400)
    s.BearbeiteTastenSpieler2('5');
    ASSERT_EQ(s.Bedienung2.MenueSchiff, m);
    s.Bedienung2.MenueZeile = 3;
    s.BearbeiteTastenSpieler2('\r');
    ASSERT_EQ(s.Bedienung2.Markierung, 1);
    EXPECT_EQ(s.Bedienung2.MarkerX, 500);
    EXPECT_EQ(s.Bedienung2.MarkerY, 400);
    s.BearbeiteTastenSpieler2('\r');

    s.BearbeiteTastenSpieler2('7');
    ASSERT_EQ(s.Bedienung2.LadenBackbord, 1);
    const size_t vorher = s.Objekte().size();
    s.BearbeiteTastenSpieler2('7');
    EXPECT_EQ(s.Bedienung2.LadenBackbord, 0);
    EXPECT_EQ(s.Objekte().size(), vorher + 1) << "fired at once with the charge it had";
    (void)fs;
}

TEST_F(Spieler, TastenFuerAlle) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 300, 300, 0, 1);
    const int vorher = a->GetIntervall();
    s.BearbeiteTastenSpieler2('y');
    EXPECT_EQ(a->GetIntervall(), 2 * vorher);
    s.BearbeiteTastenSpieler2('x');
    EXPECT_EQ(a->GetIntervall(), vorher);
    s.BearbeiteTastenSpieler2('6');  // no player 2: nothing
    EXPECT_EQ(a->GetDreht(), 0);
}

TEST_F(Spieler, ZoomwechselBlendetImUebernaechstenFrame) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    s.SetzeZoom(1);
    Setze(s, Holk, 300, 300, 0, 1);
    Setze(s, Holk, 2000, 1500, 4, 1);
    s.BearbeiteTastenSpieler2('/');
    EXPECT_EQ(s.Zoomstufe(), 2);
    EXPECT_EQ(s.ZoomBlende, 2);
    s.BearbeiteTastenSpieler2('/');
    EXPECT_EQ(s.Zoomstufe(), 2) << "no second change while the fade is pending";
    s.Frame();
    EXPECT_EQ(s.ZoomBlende, 1);
    s.Frame();
    EXPECT_EQ(s.ZoomBlende, 0) << "faded out and in, then done";
    s.BearbeiteTastenSpieler2('*');
    EXPECT_EQ(s.Zoomstufe(), 1);
}

TEST_F(Spieler, FlottenwerteMittelUndHalbierung) {
    Seeschlacht s(0, 0, 1);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 300, 300, 0, 1);
    Setze(s, Holk, 400, 300, 0, 0);
    Setze(s, Holk, 1300, 300, 1, 1);
    Setze(s, Holk, 1400, 300, 1, 0);
    a->UpdateSchiffZustand(0);
    SchiffsDaten d;
    d.Rumpf = 50, d.Takelage = 50, d.Besitzer = 0, d.Id = 99;
    a->LadeSchiffsDaten(d);
    const auto w1 = s.BerechneFlottenWerte(0, true);
    EXPECT_EQ(w1.Zustand, (500 + 1000) / 2);
    EXPECT_EQ(w1.Typen[1], 2);
    EXPECT_EQ(w1.Kugeln, 120);
    const auto w2 = s.BerechneFlottenWerte(1, false);
    EXPECT_EQ(w2.Zustand, 1000) << "halving from 1000 with two whole ships";
    EXPECT_GT(w2.Kampfkraft, 0.0);
}

// The panel's blocks: player 1's at the top, player 2's or the computer's below, each only for a
// player in the battle, with the type lines spaced as each block's columns need.
TEST_F(Spieler, FlottentafelJeSpielerImKampf) {
    struct Fall {
        const char* Name;
        int Spieler2;
        bool Computer;
        std::vector<const char*> Koepfe;  // the names heading the blocks, top first
    };
    const Fall faelle[] = {
        {"player 1 and the computer, as the game plays", KeineFlotte, true, {"Erster", "Feind"}},
        {"two players and no computer", 1, false, {"Erster", "Zweiter"}},
        {"player 1 alone", KeineFlotte, false, {"Erster"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Seeschlacht s(0, 0, f.Spieler2);
        s.Zeichnen = false;
        s.SetSpieler1(0, "Erster");
        if (f.Spieler2 != KeineFlotte) s.SetSpieler2(1, "Zweiter");
        if (f.Computer) s.SetComputerSpieler(4, "Feind");
        Setze(s, Holk, 300, 300, 0, 1);
        Setze(s, Holk, 400, 300, 0, 0);
        Setze(s, Galeone, 1300, 300, 1, 1);
        Setze(s, Pinasse, 2000, 1500, 4, 1);
        const auto zeilen = s.FlottenTafel();
        std::vector<const char*> koepfe;
        for (const auto& z : zeilen)
            if (z.Farbe == 5) koepfe.push_back(z.Text.c_str());
        ASSERT_EQ(koepfe.size(), f.Koepfe.size());
        for (size_t i = 0; i < koepfe.size(); ++i) EXPECT_STREQ(koepfe[i], f.Koepfe[i]);
        ASSERT_EQ(zeilen.size(), 12 * koepfe.size());
        EXPECT_EQ(zeilen[0].Y, 50);
        EXPECT_EQ(zeilen[2].Text, "Holks:        2");
        EXPECT_EQ(zeilen[7].Text, "Galeonen:     0");
        if (koepfe.size() < 2) continue;
        EXPECT_EQ(zeilen[12].Y, 250);
        EXPECT_EQ(zeilen[12].X, 350);
        EXPECT_EQ(zeilen[13].Text, f.Computer ? "Pinassen:      1" : "Pinassen:      0");
        EXPECT_EQ(zeilen[14].Text, "Holks:         0");
        EXPECT_EQ(zeilen[19].Text, f.Computer ? "Galeonen:      0" : "Galeonen:      1");
        EXPECT_EQ(zeilen[19].Y, 330);
        EXPECT_EQ(zeilen[23].Y, 400);
    }
}

// A battle that ends while the overview is shown goes on there until the player leaves it; the
// sunken flagship has left its fleet, its counter and the list of all ships meanwhile.
TEST_F(Spieler, UebersichtBleibtBisZumVerlassen) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 0, 1);
    Schiff* feind = Setze(s, Holk, 2000, 1500, 4, 1);
    // Hits until the hull is gone: it sinks.
    for (int i = 0; i < 50 && !feind->IstSinkend() && !feind->IstExplodierend(); ++i) feind->UpdateSchiffZustand(5000);
    ASSERT_TRUE(feind->IstSinkend() || feind->IstExplodierend());
    pc::SkriptAnhaengen("wait 4000\nkey Enter\n");
    const int32_t vorher = GetTick();
    s.SetzeZoom(4);
    s.ZeigeFlottenUebersicht();
    EXPECT_GE(GetTick() - vorher, 4 * 42) << "left by Enter, not by the battle's end";
    EXPECT_TRUE(s.Flotte(4).empty());
    EXPECT_EQ(s.Zaehler(4, Holk + 3), 0);
    EXPECT_EQ(AlleSchiffe().size(), 1u);
    EXPECT_TRUE(s.IstSchlachtZuEnde());
}

// Now and then a seagull, in the overview as in the battle: its sound is loaded the first time.
TEST_F(Spieler, MoeweAuchInDerUebersicht) {
    for (const bool uebersicht : {false, true}) {
        SCOPED_TRACE(uebersicht ? "overview" : "battle");
        Seeschlacht s(0, 0, KeineFlotte);
        s.Zeichnen = false;
        Setze(s, Holk, 300, 300, 0, 1);
        Setze(s, Holk, 2000, 1500, 4, 1);
        SchlachtKlangAktiv = 1;
        if (uebersicht) {
            pc::SkriptAnhaengen("wait 5000\nkey Enter\n");
            s.SetzeZoom(4);
            s.ZeigeFlottenUebersicht();
        } else {
            s.RunSeeschlacht(200);
        }
        SchlachtKlangAktiv = 0;
        EXPECT_EQ(SchlachtSoundTabelle[8].Anzahl, 1);
        while (SchlachtSoundTabelle[8].Anzahl > 0) RemoveSchlachtSound(8);
    }
}

// The overview's pause ends on p alone: an Enter typed meanwhile does not leave the overview.
TEST_F(Spieler, UebersichtsPauseEndetNurMitP) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 0, 1);
    Setze(s, Holk, 2000, 1500, 4, 1);
    pc::SkriptAnhaengen("wait 200\nkey p\nwait 200\nkey Enter\nwait 200\nkey p\nwait 1000\nkey Enter\n");
    const int32_t vorher = GetTick();
    s.SetzeZoom(4);
    s.ZeigeFlottenUebersicht();
    EXPECT_GE(GetTick() - vorher, 42) << "left by the second Enter, after the pause";
}

TEST_F(Spieler, UebersichtLaeuftWeiterUndEndetAufStufeDrei) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 300, 300, 0, 1);
    Setze(s, Holk, 2000, 1500, 4, 1);
    a->SetzeTempo(2, 1);
    const int x0 = a->GetX();
    pc::SkriptAnhaengen("wait 2000\nkey Enter\n");
    s.SetzeZoom(4);
    s.ZeigeFlottenUebersicht();
    EXPECT_EQ(s.Zoomstufe(), 3);
    EXPECT_GT(a->GetX(), x0) << "the battle went on";
}

}  // namespace

namespace {

TEST_F(Spieler, UnterdeckMitTasten) {
    Seeschlacht s(0, 0, 1);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 0, 1);
    Schiff* a = Setze(s, Fregatte, 1200, 900, 1, 1);
    Schiff* b = Setze(s, Pinasse, 1300, 900, 1, 0);
    Schiff* zeige = a;
    EXPECT_EQ(s.BearbeiteUnterdeck(1, zeige, '6', 0), 0);
    EXPECT_EQ(zeige, b);
    s.BearbeiteUnterdeck(1, zeige, '6', 0);
    EXPECT_EQ(zeige, a) << "after the last the first";
    s.BearbeiteUnterdeck(1, zeige, '8', 0);
    EXPECT_EQ(s.Bedienung2.Breitseite, 0) << "up from half broadsides, where every battle starts";
    s.BearbeiteUnterdeck(1, zeige, '+', 0);
    EXPECT_EQ(s.Bedienung2.Elevation, 45) << "at most 45";
    s.BearbeiteUnterdeck(1, zeige, '-', 0);
    EXPECT_EQ(s.Bedienung2.Elevation, 42);
    EXPECT_EQ(s.BearbeiteUnterdeck(1, zeige, '\r', 0), 1);
}

}  // namespace

namespace {

// Player 1 on the lower deck: a held button browses once; a press on a broadside row clears the
// button-up flag, so dragging on to the fleet's pictures does not browse; the elevation box steps
// every second pass while held.
TEST_F(Spieler, UnterdeckMitGehaltenerMaustaste) {
    struct Schritt {
        int x, y, knopf;
    };
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
        int schiff;  // index into player 1's fleet of the ship shown at the end
        int breitseite, elevation;
    };
    const Fall faelle[] = {
        {"left held on the fleet", {{500, 400, 1}, {500, 400, 1}, {500, 400, 1}, {500, 400, 1}}, 1, 1, 30},
        {"right held on the fleet", {{500, 400, 2}, {500, 400, 2}, {500, 400, 2}}, 2, 1, 30},
        {"twice clicked on the fleet", {{500, 400, 1}, {500, 400, 0}, {500, 400, 1}}, 2, 1, 30},
        {"from a broadside row to the fleet", {{50, 358, 1}, {500, 400, 1}, {500, 400, 1}}, 0, 2, 30},
        {"left held on the angle", {{240, 340, 1}, {240, 340, 1}, {240, 340, 1}, {240, 340, 1}}, 0, 1, 36},
        {"right held on the angle", {{240, 340, 2}, {240, 340, 2}, {240, 340, 2}}, 0, 1, 24},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Seeschlacht s(0, 0, KeineFlotte);
        s.Zeichnen = false;
        Schiff* flotte[3] = {Setze(s, Holk, 300, 300, 0, 1), Setze(s, Pinasse, 400, 300, 0, 0),
                             Setze(s, Fregatte, 500, 300, 0, 0)};
        s.Bedienung1.Elevation = 30;
        Schiff* zeige = flotte[0];
        s.BearbeiteUnterdeck(0, zeige, 0, 0);  // the flag as on entering with no button held
        for (const Schritt& st : f.schritte) {
            MausSetze(st.x, st.y);
            ASSERT_EQ(MausX(), st.x);
            EXPECT_EQ(s.BearbeiteUnterdeck(0, zeige, 0, st.knopf), 0);
        }
        EXPECT_EQ(zeige, flotte[f.schiff]);
        EXPECT_EQ(s.Bedienung1.Breitseite, f.breitseite);
        EXPECT_EQ(s.Bedienung1.Elevation, f.elevation);
    }
}

TEST_F(Spieler, FlaggschiffeAuseinanderHebenDieStufe) {
    Seeschlacht s(0, 0, 1);
    s.Zeichnen = false;
    s.SetzeZoom(0);
    Setze(s, Holk, 300, 300, 0, 1);
    Setze(s, Holk, 400, 300, 1, 1);
    s.PruefeFlaggschiffAbstand();
    EXPECT_EQ(s.Zoomstufe(), 0) << "they fit";
    Setze(s, Holk, 2000, 300, 4, 1);
    s.AddSchiffToFlotte(BaueSchiff(Holk, 1300, 300, 1700, 300, 1), 1, 0);
    s.WechsleFlotte(s.Flotte(1)[0], 4);  // player 2's flagship leaves: the new one is none
    EXPECT_EQ(s.Flaggschiff(1), nullptr);
    s.PruefeFlaggschiffAbstand();
    EXPECT_EQ(s.Zoomstufe(), 0) << "one flagship alone never zooms";
    Schiff* weit = static_cast<Schiff*>(s.AddSchiffToFlotte(BaueSchiff(Holk, 1500, 300, 1900, 300, 1), 1, 1));
    ASSERT_EQ(s.Flaggschiff(1), weit);
    s.PruefeFlaggschiffAbstand();
    EXPECT_EQ(s.Zoomstufe(), 1);
}

}  // namespace
