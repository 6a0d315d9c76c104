#include <gtest/gtest.h>

#include <algorithm>

#include "platform/eingang.h"

namespace {

using pc::intern::Randfuehrung;

// The library's edge scrolling as it reads the pointer: left 2 columns move the view to mx - 1,
// right 28 columns to mx - 613, each only while the pointer does not move the other way.
struct Randscroll {
    int position = 640, letztesX = 0;
    bool Schritt(int mx) {
        const int alt = position;
        const int rel = mx - alt;
        if (rel < 2 && mx <= letztesX)
            position = mx - 1;
        else if (rel > 640 - 28 && mx >= letztesX)
            position = mx - 640 + 27;
        position = std::clamp(position, 0, 1920 - 640);
        letztesX = mx;
        return position != alt;
    }
};

/// Rests the pointer at window column `spalte` for `ms`, polling `jeSekunde` times a second.
int Ruhe(Randfuehrung& rand, Randscroll& bibliothek, uint64_t& zeit, int spalte, int ms, int jeSekunde) {
    const int anfang = bibliothek.position;
    const uint64_t ende = zeit + static_cast<uint64_t>(ms) * 1'000'000;
    for (; zeit < ende; zeit += 1'000'000'000 / jeSekunde)
        if (bibliothek.Schritt(rand.Spalte(spalte, zeit))) rand.SetzeFenster(bibliothek.position, 1920, 640);
    return bibliothek.position - anfang;
}

TEST(Randfuehrung, BeideRaenderScrollenGleichSchnellUndStetig) {
    for (const int jeSekunde : {70, 1000}) {
        Randfuehrung rand;
        Randscroll bibliothek;
        rand.SetzeFenster(bibliothek.position, 1920, 640);
        uint64_t zeit = 1'000'000'000;
        Ruhe(rand, bibliothek, zeit, 300, 100, jeSekunde);
        const int rechts = Ruhe(rand, bibliothek, zeit, 639, 500, jeSekunde);
        Ruhe(rand, bibliothek, zeit, 300, 100, jeSekunde);
        const int links = Ruhe(rand, bibliothek, zeit, 0, 500, jeSekunde);
        EXPECT_NEAR(rechts, Randfuehrung::SpaltenJeSekunde / 2.0, 10) << jeSekunde;
        EXPECT_NEAR(-links, Randfuehrung::SpaltenJeSekunde / 2.0, 10) << jeSekunde;
        // Nearer the edge is not faster.
        const int tief = Ruhe(rand, bibliothek, zeit, 620, 500, jeSekunde);
        EXPECT_NEAR(tief, Randfuehrung::SpaltenJeSekunde / 2.0, 10) << jeSekunde;
    }
}

TEST(Randfuehrung, BildetSonstGenauAb) {
    Randfuehrung rand;
    rand.SetzeFenster(600, 1920, 640);
    EXPECT_EQ(rand.Spalte(300, 0), 900);
    rand.SetzeFenster(1280, 1920, 640);  // at the right end nothing is left to scroll
    EXPECT_EQ(rand.Spalte(639, 0), 1919);
    EXPECT_EQ(rand.Spalte(0, 10'000'000), 1280 + 1);  // the left still scrolls
    rand.SetzeFenster(0, 1920, 640);
    EXPECT_EQ(rand.Spalte(0, 0), 0);
    rand.SetzeFenster(600, 1920, 640);
    rand.SetzeAktiv(false);  // a dialog holds the view
    EXPECT_EQ(rand.Spalte(639, 0), 1239);
    rand.SetzeAktiv(true);
    rand.SetzeFenster(0, 640, 640);
    EXPECT_EQ(rand.Spalte(639, 0), 639);
}

}  // namespace
