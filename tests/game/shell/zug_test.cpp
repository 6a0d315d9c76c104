// The command line and the merchants' day: who is taken into port, and who is out of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/quest/questausloeser.h"
#include "game/shell/spielstart.h"
#include "game/shell/zugschleife.h"
#include "game/state/spielzustand.h"
#include "umgebung.h"

namespace {

TEST(Befehlszeile, Woerter) {
    struct Fall {
        std::vector<std::string> Argumente;
        int32_t Startflags;
        bool Koords, Eng, Cdon, OhneEditor;
    };
    const Fall faelle[] = {
        {{}, -1, false, false, false, false},
        {{"koords"}, -1, true, false, false, false},
        {{"eng"}, -1, false, true, false, false},
        {{"param_13"}, 13, false, false, false, false},
        {{"PARAM_5", "PARAM_13"}, 13, false, false, false, false},  // the second of two wins
        {{"PARAM_5", "ENG"}, -1, false, true, false, false},        // never the first of two
        {{"-e", "eng"}, -1, false, true, false, true},
        {{"-e", "x", "cdon"}, -1, false, false, true, true},
        {{"KOORDS", "ENG"}, -1, false, true, false, false},  // KOORDS counts only alone
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> kopie = f.Argumente;
        std::vector<char*> argv{const_cast<char*>("kordplay")};
        for (auto& a : kopie) argv.push_back(a.data());
        const Befehlszeile z = LiesBefehlszeile(static_cast<int>(argv.size()), argv.data());
        const std::string name = f.Argumente.empty() ? "-" : f.Argumente[0];
        EXPECT_EQ(z.Startflags, f.Startflags) << name;
        EXPECT_EQ(z.Koordinaten, f.Koords) << name;
        EXPECT_EQ(z.Englisch, f.Eng) << name;
        EXPECT_EQ(z.CdOn, f.Cdon) << name;
        EXPECT_EQ(z.OhneEditor, f.OhneEditor) << name;
    }
    Befehlszeile ohne;
    EXPECT_EQ(Startflagwort(ohne, 1, 0), 5);
    EXPECT_EQ(Startflagwort(ohne, 1, 1), 13);
    EXPECT_EQ(Startflagwort(ohne, 0, 0), 4);
    ohne.Startflags = 0;
    EXPECT_EQ(Startflagwort(ohne, 1, 0), 0);
}

class Haendler : public OberflaecheTest {
protected:
    void SetUp() override {
        OberflaecheTest::SetUp();
        Zug = {};
        for (auto& s : Spielerliste) {
            s.Spielerstatus = 1;
            s.AktiveSchiffe = 0;
            for (auto& platz : s.Schiffe) platz.Typ = 8;
        }
    }
};

// A player arriving in port is taken: he stands in the town he reached and may act at once.
TEST_F(Haendler, AnkunftMachtIhnZumAktuellen) {
    Spieler& s = Spielerliste[1];
    s.Spielerstatus = 0;
    s.AktiveSchiffe = 1;
    s.Schiffe[0].Typ = 2;
    s.Standort = 0;
    s.Zielstadt = 3;
    s.Reisetage = 0;
    Questdaten.Sofort = 1;
    AktuellerSpieler = 0;
    EXPECT_FALSE(Haendlertag(0));
    EXPECT_TRUE(Haendlertag(1));
    EXPECT_EQ(AktuellerSpieler, 1);
    EXPECT_EQ(AktuelleStadt, 3);
    EXPECT_EQ(s.Standort, 3);
    EXPECT_EQ(s.Schiffe[0].Ort, 3);
    EXPECT_EQ(Questdaten.Sofort, 0);
}

// A player who is out has no ship and is sailed by the computer: his voyages draw nothing more.
TEST_F(Haendler, AusgeschiedenerWirdNichtNochmalGezogen) {
    Spieler& s = Spielerliste[2];
    s.Spielerstatus = 1;
    s.Standort = 0;
    s.Zielstadt = 5;
    s.Reisetage = 1;
    bool beendet = false;
    static bool* merker = nullptr;
    merker = &beendet;
    AlleAusgeschieden = [] { *merker = true; };
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(Haendlertag(2));
    EXPECT_FALSE(beendet);
    EXPECT_EQ(s.Zielstadt, 5);
    EXPECT_EQ(Zug.Gerettet[2], 0);
}

}  // namespace

namespace {

// After one player's immediate departure the next due player takes the turn on the same day,
// free to act and standing in the town he reached.
TEST_F(Haendler, UebergabeOhneTag) {
    for (int i : {0, 1}) {
        Spielerliste[i].Spielerstatus = 0;
        Spielerliste[i].AktiveSchiffe = 1;
        Spielerliste[i].Schiffe[0].Typ = 2;
    }
    Spielerliste[0].Reisetage = 4;  // just left
    Spieler& s = Spielerliste[1];
    s.Standort = 0;
    s.Zielstadt = 3;
    s.Reisetage = 0;
    Questdaten.Sofort = 1;
    AktuellerSpieler = 0;
    int entscheidung = 0;
    ASSERT_TRUE(UebergibOhneTag(entscheidung));
    EXPECT_NE(entscheidung, 0);
    EXPECT_NE(entscheidung, 2);
    EXPECT_EQ(AktuellerSpieler, 1);
    EXPECT_EQ(AktuelleStadt, 3);
    EXPECT_EQ(s.Standort, 3);
    EXPECT_EQ(Questdaten.Sofort, 0);

    // an end of the game, or nobody due, hands nothing over
    entscheidung = 2;
    EXPECT_FALSE(UebergibOhneTag(entscheidung));
    s.Reisetage = 2;
    entscheidung = 0;
    EXPECT_FALSE(UebergibOhneTag(entscheidung));
    EXPECT_EQ(entscheidung, 0);
}

}  // namespace

namespace {

// No pass repeats for ever: an end wish ends, and a player who cannot act lets days pass.
TEST(Passentscheidung, KeineEndlosenDurchlaeufe) {
    struct Fall {
        int Stadtergebnis;
        bool Gehandelt;
        int Beenden, Entscheidung;
    };
    for (const Fall& f : {Fall{1, true, 0, 0}, Fall{2, true, 0, 2}, Fall{1, true, 1, 2}, Fall{0, true, 1, 2},
                          Fall{0, false, 0, 0}, Fall{0, true, 0, 1}})
        EXPECT_EQ(Passentscheidung(f.Stadtergebnis, f.Gehandelt, f.Beenden), f.Entscheidung)
            << f.Stadtergebnis << " " << f.Gehandelt << " " << f.Beenden;
}

}  // namespace

namespace {

// A pardon frees the prisoner once: its quest uses it up, and when he is jailed again later he
// sits out his whole term, and the merchants after him go on with their days.
TEST_F(Haendler, BegnadigungGiltNurEinmal) {
    LoescheZugzustand();
    Spieler& s = Spielerliste[0];
    s.Spielerstatus = 0;
    s.Spielerzustand = 1;
    s.Standort = s.Zielstadt = 2;
    s.Reisetage = 0;
    s.Kerkerquest = 1;
    s.Kerkertage[2] = 10;
    s.Landespunkte[1] = 0;  // no new pardon is drawn
    Questdaten.Status = 0;
    Questdaten.Fortsetzen = 0;
    Questtabelle[141].Nummer = 141;
    Begnadigung[0] = 1;
    ASSERT_TRUE(Haendlertag(0));
    ASSERT_EQ(PruefeEreignisse(2, 0), 1);  // the turn begins with the pardon's quest
    EXPECT_EQ(Questdaten.Questnummer, 141);
    Questdaten.Status = 0;
    s.Kerkertage[2] = 0;
    EXPECT_TRUE(Haendlertag(0));

    // jailed again
    s.Kerkerquest = 1;
    for (int tage = 6; tage > 1; --tage) {  // the last day would show its message
        s.Kerkertage[2] = tage;
        EXPECT_FALSE(Haendlertag(0)) << tage << " days left";
    }
    s.Kerkertage[2] = 0;
    EXPECT_TRUE(Haendlertag(0));
}

}  // namespace
