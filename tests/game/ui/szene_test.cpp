// The cut-scene line and the full-screen film, reading the game state directly.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/state/spielzustand.h"
#include "game/ui/ortsbild.h"
#include "game/ui/szene.h"
#include "present/aniplay/anikodierer.h"
#include "present/skript.h"
#include "scrmodul/core/timer.h"
#include "umgebung.h"

namespace {

class Szene : public OberflaecheTest {
protected:
    void SetUp() override {
        OberflaecheTest::SetUp();
        // the film and its waits run on the clock interrupt
        InstalliereTimerInterrupt();
        PitSetzen(128);
        ScrollX = 77;
        Musiklautstaerke = 255;
        Aussagentexte = 1;
        Questspeicher.Lesezeit = 500;
        LeseVideoCfg();
        FilmPlan plan;
        plan.Breite = plan.Hoehe = 32;
        for (int i = 0; i < 40; ++i) {
            FilmBild b;
            b.Rgb.assign(32 * 32 * 3, static_cast<uint8_t>(i * 5));
            plan.Bilder.push_back(b);
        }
        ASSERT_EQ(SchreibeFilm((Ordner / "INTRO.ANM").c_str(), plan), 0);
    }
    void TearDown() override {
        PitZurueck();
        EntferneTimerInterrupt();
        OberflaecheTest::TearDown();
    }
    static uint32_t Dauer(const char* zeile, int& ergebnis) {
        const uint32_t start = ScrmZeit();
        ergebnis = SzenenBefehl(zeile);
        return ScrmZeit() - start;
    }
};

TEST_F(Szene, CutSpieltDenFilmUndVergisstDenOrt) {
    Ortsbildname.Setze("hamburg.piz");
    Ortsname.Setze("KAJUETE");
    int r = -9;
    const uint32_t dauer = Dauer("CUT(HANS:[intro.anm]) und Text", r);
    EXPECT_EQ(r, 0);
    EXPECT_STREQ(Ortsbildname.c_str(), "---");  // the next location display loads anew
    EXPECT_STREQ(Ortsname.c_str(), "---");
    EXPECT_EQ(Questspeicher.Lesezeit, 0);
    EXPECT_GE(dauer, 40u * 66);  // the film's own time, no notice
    EXPECT_LT(dauer, 40u * 66 + 1500);
}

// A failed film shows its notice and waits two seconds; a film ended by Esc does neither.
TEST_F(Szene, HinweisNurNachFehler) {
    int r = 0;
    EXPECT_GE(Dauer("cut(hans:)", r), 1900u);
    EXPECT_EQ(r, 0);
    Skript("wait 400\nkey Esc\n");
    EXPECT_LT(Dauer("VOLL(X:[INTRO.ANM])", r), 1500u);
}

TEST_F(Szene, SoundZeilenUndZeichenzeilen) {
    struct Fall {
        const char* Zeile;
        int Ergebnis;
    };
    // without sound every SOUND line fails; drawing lines only draw
    for (const Fall& f : {Fall{"FOO(X:[a.wav])", -1}, Fall{"", -1}, Fall{"SOUND(A:[b.wav][c.wav])", -1},
                          Fall{"MOVE(HANS:[a.anm])", 0}, Fall{"STEP", 0}}) {
        int r = 9;
        Dauer(f.Zeile, r);
        EXPECT_EQ(r, f.Ergebnis) << f.Zeile;
    }
    const std::string lang(400, 'X');
    int r = 0;
    Dauer(lang.c_str(), r);
    EXPECT_EQ(r, -1);

    // a running quest whose logic file has no full stop gives no folder: nothing plays, nothing fails
    Questdaten.Status = 1;
    Questdaten.Questnummer = 3;
    Questtabelle[3].Lgk.Setze("OHNEPUNKT");
    Dauer("SOUND(A:[b.wav])", r);
    EXPECT_EQ(r, 0);
    Questtabelle[3].Lgk.Setze("Q003.LGK");
    Dauer("SOUND(A:[b.wav])", r);
    EXPECT_EQ(r, -1);
}

TEST_F(Szene, SpielanimationNurMitOption) {
    Questdaten.SpielaniAn = 0;
    uint32_t start = ScrmZeit();
    SpieleSpielanimation("INTRO.ANM");
    EXPECT_LT(ScrmZeit() - start, 100u);
    Questdaten.SpielaniAn = 1;
    start = ScrmZeit();
    SpieleSpielanimation("INTRO.ANM");
    EXPECT_GE(ScrmZeit() - start, 40u * 66);
}

}  // namespace
