// The film's sound stream on a kit that records what it is given and plays at 22 bytes a millisecond.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "filmhilfe.h"

namespace {

using namespace filmtest;

struct Kit {
    std::vector<uint8_t> Gewandelt;
    std::vector<std::vector<int>> Rampen;
    int32_t Laenge = 0;
    bool Spielt = false;
};
Kit K;

void SetzeAufnahmeKit() {
    K = Kit{};
    TonKit.KeinDigital = [] { return 0; };
    TonKit.UmgerechneteGroesse = [](int32_t ein, int, int kan, int bits, int, int, int32_t* aus, int* ak, int* ab) {
        *aus = ein;
        *ak = kan;
        *ab = bits;
        return ein;
    };
    TonKit.WandleWelle = [](uint8_t* daten, int32_t laenge, int, int, int, int, int, int32_t) {
        K.Gewandelt.insert(K.Gewandelt.end(), daten, daten + laenge);
        return laenge;
    };
    TonKit.SpieleProbe = [](uint8_t*, int32_t laenge, int, int, int, int, int, int) {
        K.Laenge = laenge;
        K.Spielt = true;
        return 7;
    };
    TonKit.StimmenPosition = [](int) { return K.Spielt ? static_cast<int32_t>((Zeit * 22) % K.Laenge) : -1; };
    TonKit.StimmenLeseposition = [](int) { return static_cast<int32_t>((Zeit * 22) % K.Laenge); };
    TonKit.StoppeStimme = [](int) { K.Spielt = false; };
    TonKit.StarteFade = [](int s, int h, int v0, int v1, int, int, int ms, int) {
        K.Rampen.push_back({s, h, v0, v1, ms});
        return 0;
    };
    TonKit.FadeSchritt = [] {};
}

TEST_F(Filmschirm, TonLaeuftInDerReihenfolgeDerDatei) {
    SetzeAufnahmeKit();
    const FilmPlan plan = Plan(32, 32, 90, true);  // 16 blocks of sound: the voice is refilled
    Abspielung a(SchreibeBytes("ton.ani", BaueFilm(plan)));
    a.P.Ton = 1;
    a.P.Einblenden = 500;
    a.P.Ausblenden = 1000;
    a.SetzeModus();
    ASSERT_EQ(a.Spiele(), 0);
    EXPECT_EQ(a.P.Ton, 1);
    EXPECT_EQ(K.Laenge, 12 * 8192);  // 8-bit mono in and out: blocks of 8,192 bytes
    // the whole sound: the writer's closing empty block fills its last part block up with silence
    ASSERT_EQ(K.Gewandelt.size(), (plan.Ton.size() + 8191) / 8192 * 8192);
    EXPECT_TRUE(std::equal(plan.Ton.begin(), plan.Ton.end(), K.Gewandelt.begin()));
    EXPECT_TRUE(std::all_of(K.Gewandelt.begin() + static_cast<long>(plan.Ton.size()), K.Gewandelt.end(),
                            [](uint8_t b) { return b == 0x80; }));
    EXPECT_FALSE(K.Spielt);  // stopped at the end
    ASSERT_EQ(K.Rampen.size(), 2u);
    EXPECT_EQ(K.Rampen[0], (std::vector<int>{-2, 7, 0, 127, 500}));
    EXPECT_EQ(K.Rampen[1], (std::vector<int>{-2, 7, 127, 0, 1000}));
}

TEST_F(Filmschirm, OhneDigitalausgabeStumm) {
    Abspielung a(SchreibeBytes("stumm.ani", BaueFilm(Plan(16, 16, 3, true))));
    a.P.Ton = 1;
    a.SetzeModus();
    ASSERT_EQ(a.Spiele(), 0);
    EXPECT_EQ(a.P.Ton, 0);
}

// A sound header with rate, channels or bits 0 gives no block size: that sound plays silent.
TEST_F(Filmschirm, TonkopfMitNullSpieltStumm) {
    SetzeAufnahmeKit();
    FilmPlan plan = Plan(16, 16, 3, true);
    std::vector<uint8_t> film = BaueFilm(plan);
    for (auto it = film.begin(); (it = std::search(it, film.end(), "SAMP", "SAMP" + 4)) != film.end(); ++it)
        it[8 + 8] = it[8 + 9] = 0;  // rate 0
    Abspielung a(SchreibeBytes("rate0.ani", film));
    a.P.Ton = 1;
    a.SetzeModus();
    EXPECT_EQ(a.Spiele(), 0);
    EXPECT_FALSE(K.Spielt);
    EXPECT_TRUE(K.Gewandelt.empty());
}

}  // namespace
