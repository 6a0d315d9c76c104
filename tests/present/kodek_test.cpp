// The codec against bytes worked out by hand from the format, and the writer's first two frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "present/aniplay/anikodek.h"
#include "present/aniplay/anikodierer.h"

namespace {

TEST(Kodek, SchluesselLumaIstFuenfBitJePixel) {
    const uint8_t teil[] = {0x08, 0x86};
    uint8_t y[3] = {};
    ASSERT_TRUE(EntpackeLuma(teil, 2, y, 3));
    EXPECT_EQ(y[0], 8);
    EXPECT_EQ(y[1], 16);
    EXPECT_EQ(y[2], 24);
    // 3 pixels need 15 bits; 4 need 20, more than two bytes hold.
    EXPECT_FALSE(EntpackeLuma(teil, 2, y, 4));
}

TEST(Kodek, DeltaLumaUeberspringtUndAddiert) {
    const uint8_t teil[] = {0x32, 0x00, 0x00, 0x00, 0x00, 0x18, 0x80};
    uint8_t y[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(DekodiereLuma(teil, y, sizeof teil, 8), 5);
    EXPECT_EQ(std::vector<uint8_t>(y, y + 8), (std::vector<uint8_t>{1, 2, 3, 4, 21, 6, 7, 8}));
}

TEST(Kodek, LaufLaengen) {
    struct Fall {
        std::vector<uint8_t> Zaehler;
        int Uebersprungen;
    };
    for (const Fall& f : {Fall{{0x7F}, 128}, Fall{{0x80, 0x00}, 1}, Fall{{0xFF, 0xFF}, 32768}}) {
        // code 0, the count bytes, then code 1 on the pixel behind the run
        std::vector<uint8_t> teil(4 + 4, 0);
        int64_t pos = 32 + 5;
        for (uint8_t b : f.Zaehler) pos = SchreibeBits(teil.data(), pos, 8, b);
        pos = SchreibeBits(teil.data(), pos, 5, 1);
        teil[0] = static_cast<uint8_t>(pos);
        std::vector<uint8_t> y(40000, 0);
        EXPECT_EQ(DekodiereLuma(teil.data(), y.data(), static_cast<int32_t>(teil.size()), 40000), f.Uebersprungen + 1);
        EXPECT_EQ(y[f.Uebersprungen], 8);
        EXPECT_EQ(std::count(y.begin(), y.end(), 0), 39999);
    }
}

TEST(Kodek, KaputteTeileSchreibenNichts) {
    uint8_t y[4] = {9, 9, 9, 9};
    const uint8_t zuLang[] = {0xFF, 0x00, 0x00, 0x00, 0x08};  // 255 bits in a 5-byte part
    const uint8_t zuKurz[] = {0x10, 0x00, 0x00, 0x00};        // 16 bits: not even the count
    EXPECT_EQ(DekodiereLuma(zuLang, y, sizeof zuLang, 4), -1);
    EXPECT_EQ(DekodiereLuma(zuKurz, y, sizeof zuKurz, 4), -1);
    EXPECT_EQ(DekodiereLuma(zuKurz, y, 2, 4), -1);
    EXPECT_EQ(std::vector<uint8_t>(y, y + 4), (std::vector<uint8_t>{9, 9, 9, 9}));
    // A chroma stream that ends inside a run code stops there.
    uint8_t c[4] = {1, 1, 1, 1};
    const uint8_t halb[] = {0x02, 0x00, 0x85};
    EXPECT_EQ(DekodiereChroma(halb, c, sizeof halb, 4), 1);
    EXPECT_EQ(c[0], 3);
}

TEST(Kodek, KodiererUndDekodiererSindInvers) {
    std::vector<uint8_t> diff(5000, 0);
    for (size_t i = 0; i < diff.size(); i += 37) diff[i] = static_cast<uint8_t>((i % 31 + 1) * 8);
    std::fill(diff.begin() + 1000, diff.begin() + 4000, 0);  // a long run
    std::vector<uint8_t> teil(4000);
    const int32_t n = KodiereLuma(diff.data(), teil.data(), 5000, 4000);
    ASSERT_GT(n, 0);
    std::vector<uint8_t> y(5000, 0);
    SetzeLuma(teil.data(), y.data(), n, 5000);
    EXPECT_EQ(y, diff);
    EXPECT_EQ(KodiereLuma(diff.data(), teil.data(), 5000, 10), -1);

    std::vector<uint8_t> c(400, 0), strom(400), zurueck(400, 0);
    c[3] = 5, c[200] = 250, c[399] = 1;
    const int32_t m = KodiereChroma(c.data(), strom.data(), 400, 400);
    ASSERT_GT(m, 0);
    DekodiereChroma(strom.data(), zurueck.data(), m, 400);
    EXPECT_EQ(zurueck, c);
}

// A 4 x 4 film of grey 128, then the same with pixel (1, 1) at grey 144, as the format lays it out:
// Y = 129 is stored as code 16 (128); Cb = Cr = 129. The delta frame: run of 5 (code 0, count 4),
// code 2 (+16), run of 10 (count 9): 63 bits.
TEST(Kodek, KleinesBildVonHandAusgerechnet) {
    FilmPlan plan;
    plan.Breite = plan.Hoehe = 4;
    plan.MitPalette = false;
    FilmBild grau{std::vector<uint8_t>(48, 128)};
    FilmBild punkt = grau;
    std::fill_n(punkt.Rgb.begin() + (1 * 4 + 1) * 3, 3, 144);
    plan.Bilder = {grau, punkt};
    const std::vector<uint8_t> film = BaueFilm(plan);

    const std::vector<uint8_t> schluessel = {
        'B',  'I',  'L',  'D',  46,   0,    0,    0,    0,    0,    0,    0,    34,   0,    0,    0,    4,    0,
        4,    0,    2,    0,    10,   0,    0,    0,    1,    0,    0,    0,    1,    0,    0,    0,    0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x84, 0x21, 0x08, 0x42, 0x10, 0x84, 0x21, 0x08, 0x42, 0x10, 129,  129};
    const std::vector<uint8_t> delta = {'B', 'I', 'L', 'D', 42, 0, 0, 0, 0,    0, 0, 0, 34,   0,    0,    0,   4,
                                        0,   4,   0,   3,   0,  8, 0, 0, 0,    0, 0, 0, 0,    0,    0,    0,   0,
                                        0,   0,   0,   0,   3,  0, 3, 0, 0x3F, 0, 0, 0, 0x00, 0x20, 0x80, 0x12};
    const auto an = std::search(film.begin(), film.end(), schluessel.begin(), schluessel.end());
    ASSERT_NE(an, film.end());
    EXPECT_TRUE(std::equal(delta.begin(), delta.end(), an + static_cast<long>(schluessel.size())));
    // AN15 first (60-byte header: 2 frames, rate 1500), ENDE last.
    EXPECT_TRUE(std::equal(film.begin(), film.begin() + 4, "AN15"));
    EXPECT_EQ(film[8 + 12], 2);
    EXPECT_EQ(film[8 + 56] | (film[8 + 57] << 8), 1500);
    EXPECT_TRUE(std::equal(film.end() - 16, film.end() - 12, "ENDE"));
}

// The 8-bit palette is cut from the colours a film shows: black first, white for the subtitles last
// and never a picture's colour, and a few colours kept as they are.
TEST(Kodek, AchtBitPaletteAusDenFarbenDesFilms) {
    auto farbe15 = [](int r, int g, int b) { return (r >> 3) << 10 | (g >> 3) << 5 | b >> 3; };
    struct Fall {
        const char* Name;
        std::vector<int> Farben;  // 15-bit colours, each shown once
        size_t Eintraege;         // picture entries the cut makes
    };
    std::vector<int> alle(32768);
    for (int c = 0; c < 32768; ++c) alle[static_cast<size_t>(c)] = c;
    const Fall faelle[] = {
        {"none", {}, 0},
        {"three", {farbe15(100, 150, 200), farbe15(200, 120, 40), farbe15(248, 248, 248)}, 3},
        {"every", alle, 254},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        std::vector<uint32_t> haeufigkeit(32768);
        for (const int c : f.Farben) ++haeufigkeit[static_cast<size_t>(c)];
        std::vector<uint8_t> palette(768), tabelle(32768);
        BaueFilmPalette(haeufigkeit.data(), palette.data(), tabelle.data());
        EXPECT_EQ(palette[0] + palette[1] + palette[2], 0);
        EXPECT_EQ(std::vector<uint8_t>(palette.end() - 3, palette.end()), (std::vector<uint8_t>{63, 63, 63}));
        EXPECT_EQ(*std::max_element(tabelle.begin(), tabelle.end()), f.Eintraege);
        // each colour of the film comes back within a step of the table and the DAC
        for (const int c : f.Farben) {
            const uint8_t* e = &palette[tabelle[static_cast<size_t>(c)] * 3u];
            for (int k = 0; k < 3 && f.Farben.size() <= 254; ++k)
                EXPECT_NEAR(e[k] * 255 / 63.0, ((c >> (10 - 5 * k)) & 31) * 8 + 4, 4) << c;
        }
    }
}

TEST(Kodek, PlanFehlerWerdenGenannt) {
    FilmPlan plan;
    plan.Breite = 6;
    plan.Hoehe = 4;
    std::string fehler;
    EXPECT_TRUE(BaueFilm(plan, &fehler).empty());
    EXPECT_NE(fehler.find("multiple of 4"), std::string::npos);
}

TEST(Kodek, Hilfsrechnungen) {
    const uint8_t ebene[16] = {0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0};
    const AniRechteck r = AenderungsRechteck(ebene, 4, 4, 0);
    EXPECT_EQ(r.X0, 1);
    EXPECT_EQ(r.Y0, 1);
    EXPECT_EQ(r.X1, 3);
    EXPECT_EQ(r.Y1, 2);
    const uint8_t daten[3] = {1, 1, 1};
    EXPECT_EQ(AniPruefsumme(daten, 3), 1u + 2u + 4u);
}

}  // namespace
