// The cut-scene line and the full-screen film with the game's part given through the interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filmhilfe.h"
#include "present/klaenge.h"
#include "present/skript.h"
#include "present/szene.h"
#include "umgebung.h"

namespace {

using praestest::Bibliothek;

int vergessen = 0;
int32_t scroll = 77, lesezeit = 500, lautstaerke = 255, aussagen = 1;

class Szene : public Bibliothek {
protected:
    void SetUp() override {
        Bibliothek::SetUp();
        vergessen = 0;
        lesezeit = 500;
        SzenenUmgebung u;
        u.Scrollposition = &scroll;
        u.Lesezeit = &lesezeit;
        u.Musiklautstaerke = &lautstaerke;
        u.Aussagentexte = &aussagen;
        u.VergissOrt = [] { ++vergessen; };
        SetzeSzenenUmgebung(u);
        LeseVideoCfg();
        const std::vector<uint8_t> film = BaueFilm(filmtest::Plan(32, 32, 40, false));
        FILE* f = std::fopen(praestest::HostDatei("INTRO.ANM").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(film.data(), 1, film.size(), f);
        std::fclose(f);
    }
    void TearDown() override {
        SetzeSzenenUmgebung({});
        Bibliothek::TearDown();
    }
    static uint32_t Dauer(const char* zeile, int& ergebnis) {
        const uint32_t start = ScrmZeit();
        ergebnis = SzenenBefehl(zeile);
        return ScrmZeit() - start;
    }
};

TEST_F(Szene, CutSpieltDenFilm) {
    int r = -9;
    const uint32_t dauer = Dauer("CUT(HANS:[intro.anm]) und Text", r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(vergessen, 1);
    EXPECT_EQ(lesezeit, 0);
    EXPECT_GE(dauer, 40u * 66);  // the film's own time, no notice
    EXPECT_LT(dauer, 40u * 66 + 1500);
}

// A failed film shows its notice and waits two seconds; a film ended by Esc does neither.
TEST_F(Szene, HinweisNurNachFehler) {
    int r = 0;
    EXPECT_GE(Dauer("cut(hans:)", r), 1900u);
    EXPECT_EQ(r, 0);
    pc::SkriptAnhaengen("wait 400\nkey Esc\n");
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
}

}  // namespace
