// The battle coasts: map rows decode to their pixels, index, mask and overview agree with the map,
// and start points that a fleet could not use are refused.
#include "tools/kueste.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// The reader's decoding of one row, as the battle draws it.
std::vector<uint8_t> DekodiereZeile(const std::vector<uint8_t>& kodiert, size_t& pos, int breite) {
    std::vector<uint8_t> aus;
    while (static_cast<int>(aus.size()) < breite) {
        const uint8_t b = kodiert.at(pos++);
        if (b != 0) {
            aus.push_back(b);
            continue;
        }
        const uint8_t anzahl = kodiert.at(pos++), wert = kodiert.at(pos++);
        aus.insert(aus.end(), anzahl, wert);
    }
    return aus;
}

TEST(Kueste, ZeilenKommenUnveraendertZurueck) {
    std::vector<std::vector<uint8_t>> faelle;
    faelle.push_back(std::vector<uint8_t>(1280, 0));   // open sea, longer than one run
    faelle.push_back(std::vector<uint8_t>(1280, 7));   // land to the edge
    faelle.push_back({0, 5, 5, 0, 9, 9, 9, 9, 9, 1});  // single sea pixel, short and long colour runs
    std::vector<uint8_t> wechsel(600);
    for (size_t i = 0; i < wechsel.size(); ++i) wechsel[i] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i % 256);
    faelle.push_back(wechsel);
    for (const auto& zeile : faelle) {
        const auto kodiert = KodiereKartenzeile(zeile.data(), static_cast<int>(zeile.size()));
        size_t pos = 0;
        EXPECT_EQ(DekodiereZeile(kodiert, pos, static_cast<int>(zeile.size())), zeile);
        EXPECT_EQ(pos, kodiert.size()) << "a row must end exactly at its last code";
    }
}

struct Fixture {
    Indexbild karte, meer;
    Fixture() {
        karte.W = KartenBreite;
        karte.H = KartenHoehe;
        karte.Pixel.assign(static_cast<size_t>(KartenBreite) * KartenHoehe, 0);
        karte.Palette.assign(768, 0);
        meer.W = MaskenBreite;
        meer.H = MaskenHoehe;
        meer.Pixel.assign(static_cast<size_t>(MaskenBreite) * MaskenHoehe, 224);
        meer.Palette = karte.Palette;
    }
    void Land(int x0, int y0, int x1, int y1, uint8_t farbe = 70) {  // map pixels, end exclusive
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) karte.Pixel[static_cast<size_t>(y) * KartenBreite + x] = farbe;
    }
};

bool MaskeLand(const std::vector<uint8_t>& bmp, int x, int y) {
    const uint8_t byte = bmp.at(62 + static_cast<size_t>(MaskenHoehe - 1 - y) * 80 + x / 8);
    return (byte & (0x80 >> (x % 8))) == 0;
}

TEST(Kueste, KarteIndexMaskeUndUebersichtStimmenUeberein) {
    Fixture f;
    f.Land(100, 200, 301, 260);  // odd right edge: the half-covered mask column is land too
    f.Land(1279, 959, 1280, 960, 90);
    const Kuestendaten k = BaueKueste(f.karte, f.meer, "test");

    ASSERT_EQ(k.Karte.size() > 4, true);
    EXPECT_EQ(k.Karte[0] | k.Karte[1] << 8, 1280);
    EXPECT_EQ(k.Karte[2] | k.Karte[3] << 8, 960);
    ASSERT_EQ(k.Index.size(), 960u * 4);
    size_t pos = 4;
    for (int y = 0; y < KartenHoehe; ++y) {
        const auto zeile = DekodiereZeile(k.Karte, pos, KartenBreite);
        ASSERT_TRUE(std::equal(zeile.begin(), zeile.end(), f.karte.Pixel.begin() + y * KartenBreite)) << y;
        const size_t i = static_cast<size_t>(y) * 4;
        const uint32_t ende =
            k.Index[i] | k.Index[i + 1] << 8 | k.Index[i + 2] << 16 | static_cast<uint32_t>(k.Index[i + 3]) << 24;
        ASSERT_EQ(ende, pos - 4) << "row " << y;
    }
    EXPECT_EQ(pos, k.Karte.size());

    ASSERT_EQ(k.Maske.size(), 38462u);
    EXPECT_EQ(k.Maske[0], 'B');
    EXPECT_EQ(k.Maske[10], 62);
    struct Punkt {
        int x, y;
        bool land;
    };
    for (const Punkt p : {Punkt{50, 100, true}, Punkt{150, 129, true}, Punkt{150, 130, false}, Punkt{49, 100, false},
                          Punkt{0, 0, false}, Punkt{639, 479, true}, Punkt{638, 479, false}}) {
        EXPECT_EQ(MaskeLand(k.Maske, p.x, p.y), p.land) << p.x << "," << p.y;
        const uint8_t uebersicht = k.Uebersicht.Pixel[static_cast<size_t>(p.y) * MaskenBreite + p.x];
        EXPECT_EQ(uebersicht, p.land ? (p.x == 639 ? 90 : 70) : 224) << p.x << "," << p.y;
    }
}

TEST(Kueste, FalscheGroessenWerdenAbgewiesen) {
    Fixture f;
    f.karte.W = 640;
    EXPECT_THROW(BaueKueste(f.karte, f.meer, "test"), std::runtime_error);
}

std::vector<std::pair<int, int>> ZehnPunkte(int x, int y) {
    std::vector<std::pair<int, int>> p;
    for (int i = 0; i < 10; ++i) p.emplace_back(x + 20 * i, y);
    return p;
}

TEST(Kueste, StartpunkteBrauchenOffenesVerbundenesWasserMitAusweg) {
    struct Fall {
        const char* was;
        void (*male)(Fixture&);
        std::vector<std::pair<int, int>> punkte;
        bool gut;
    };
    const std::vector<Fall> faelle = {
        {"open water", [](Fixture&) {}, ZehnPunkte(100, 100), true},
        {"a point on land", [](Fixture& f) { f.Land(550, 180, 570, 220); }, ZehnPunkte(100, 100), false},
        {"land just beside a point", [](Fixture& f) { f.Land(200, 210, 202, 212); }, ZehnPunkte(100, 100), false},
        {"a wall between the fleets", [](Fixture& f) { f.Land(376, 0, 384, 960); }, ZehnPunkte(100, 100), false},
        {"a closed lagoon",
         [](Fixture& f) {
             f.Land(0, 0, 1280, 20);
             f.Land(0, 940, 1280, 960);
             f.Land(0, 0, 20, 960);
             f.Land(1260, 0, 1280, 960);
         },
         ZehnPunkte(100, 100), false},
        {"a way out but every corner dry",
         [](Fixture& f) {
             for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1240, 0}, std::pair{0, 920}, std::pair{1240, 920}})
                 f.Land(x, y, x + 40, y + 40);
         },
         ZehnPunkte(100, 100), false},
    };
    for (const Fall& fall : faelle) {
        Fixture f;
        fall.male(f);
        const Kuestendaten k = BaueKueste(f.karte, f.meer, "test");
        if (fall.gut)
            EXPECT_NO_THROW(PruefeStartpunkte(k.Land, fall.punkte, "test")) << fall.was;
        else
            EXPECT_THROW(PruefeStartpunkte(k.Land, fall.punkte, "test"), std::runtime_error) << fall.was;
    }
}

TEST(Kueste, StartpunkteWerdenStrengGelesen) {
    EXPECT_EQ(LeseStartpunkte("1,2 3,4 5,6 7,8 9,10 11,12 13,14 15,16 17,18 19,20", "t").at(9), std::pair(19, 20));
    for (const char* falsch : {"1,2", "1,2 3,4 5,6 7,8 9,10 11,12 13,14 15,16 17,18 19;20",
                               "1,2 3,4 5,6 7,8 9,10 11,12 13,14 15,16 17,18 640,20"})
        EXPECT_THROW(LeseStartpunkte(falsch, "t"), std::runtime_error) << falsch;
}

}  // namespace
