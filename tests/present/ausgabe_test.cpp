// The player's screen output: colour arithmetic, pixel formats, placement and clipping.
#include <gtest/gtest.h>

#include <vector>

#include "filmhilfe.h"

namespace {

using namespace filmtest;

uint16_t Wort(int x, int y) {
    const uint8_t* p = AniPixelStelle(x, y);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

struct Ebenen {
    std::vector<uint8_t> Y, Cb, Cr;
    Ebenen(int w, int h, uint8_t y, uint8_t cb, uint8_t cr)
        : Y(static_cast<size_t>(w * h), y),
          Cb(static_cast<size_t>(w * h / 16), cb),
          Cr(static_cast<size_t>(w * h / 16), cr) {}
};

TEST_F(Filmschirm, GrauUndKlemmung) {
    Abspielung a("", 2);  // 111h, 16 bits
    ASSERT_EQ(a.SetzeModus(), 0);
    EXPECT_STREQ(a.P.Pixelformat, "B5G6R5A0");
    const Ebenen grau(4, 4, 128, 128, 128);
    WandleYuv(nullptr, 0, grau.Y.data(), grau.Cb.data(), grau.Cr.data(), 4, 4, 0, 0, 0, 0, 4, 4);
    EXPECT_EQ(Wort(318, 238), 0x8410);  // R = G = B = 129: each offset is one too high

    const YuvVersatz v = BerechneVersatz(HoleYuvTabellen(), 128, 255);
    EXPECT_EQ(v.Rot, 179);
    const Ebenen rot(4, 4, 248, 128, 255);
    WandleYuv(nullptr, 0, rot.Y.data(), rot.Cb.data(), rot.Cr.data(), 4, 4, 0, 0, 0, 0, 4, 4);
    EXPECT_EQ(Wort(318, 238) >> 11, 31);  // red clamped to 255
}

TEST_F(Filmschirm, PixelformatUndModusnummern) {
    int pos[3], breite[3];
    ASSERT_TRUE(LesePixelformat("R5G6B5A0", pos, breite));
    EXPECT_EQ(pos[0], 0);
    EXPECT_EQ(pos[1], 5);
    EXPECT_EQ(pos[2], 11);
    EXPECT_EQ(breite[1], 6);
    EXPECT_FALSE(LesePixelformat("R5G6", pos, breite));
    EXPECT_EQ(AniModusNummer(99), 0x110);
    EXPECT_EQ(AniModusNummer(3), 0x112);

    // An explicit format is taken as it stands: red and blue really swap on the screen.
    Abspielung a("", 1);
    std::snprintf(a.P.Pixelformat, sizeof a.P.Pixelformat, "R5G5B5A1");
    ASSERT_EQ(a.SetzeModus(), 0);
    EXPECT_EQ(PackeFarbe(255, 0, 0) & 0xFFFF, 0x001Fu);
    Abspielung b("", 1);
    ASSERT_EQ(b.SetzeModus(), 0);
    EXPECT_EQ(PackeFarbe(255, 0, 0) & 0xFFFF, 0x7C00u);
    EXPECT_EQ(PackeFarbe(255, 0, 0) >> 16, 0x7C00u);  // 2-byte pixels repeat in the upper half
}

TEST_F(Filmschirm, DoppeltUndMittig) {
    Abspielung a("", 1);
    a.P.Skalierung = -1;
    ASSERT_EQ(a.SetzeModus(), 0);
    const Ebenen hell(320, 240, 200, 128, 128);
    WandleYuv(nullptr, 0, hell.Y.data(), hell.Cb.data(), hell.Cr.data(), 320, 240, 0, 0, 0, 0, 320, 240);
    EXPECT_NE(Wort(0, 0), 0);
    EXPECT_NE(Wort(639, 478), 0);
    EXPECT_EQ(Wort(0, 1), 0);  // every second line stays black
    EXPECT_EQ(Wort(639, 479), 0);

    a.SetzeModus();
    const Ebenen flach(320, 200, 200, 128, 128);
    WandleYuv(nullptr, 0, flach.Y.data(), flach.Cb.data(), flach.Cr.data(), 320, 200, 0, 0, 0, 0, 320, 200);
    EXPECT_EQ(Wort(0, 38), 0);
    EXPECT_NE(Wort(0, 40), 0);
}

// A frame too large for the screen at its scale is cut at the screen's edges.
TEST_F(Filmschirm, GrosseBilderWerdenGeschnitten) {
    Abspielung a("", 0);  // 13h: 320 x 200, 8 bits
    a.P.Skalierung = 2;
    ASSERT_EQ(a.SetzeModus(), 0);
    std::vector<uint8_t> bereich(AniPaletteGroesse, 7);
    uint8_t* speicher = pc::Videospeicher();
    std::fill(speicher + 320 * 200, speicher + 320 * 200 + 4096, 0xAB);
    const Ebenen gross(640, 480, 100, 128, 128);
    WandleYuv(bereich.data(), 0, gross.Y.data(), gross.Cb.data(), gross.Cr.data(), 640, 480, 0, 0, 0, 0, 640, 480);
    EXPECT_EQ(speicher[0], 7);
    EXPECT_EQ(speicher[320 * 200 - 1], 7);
    EXPECT_EQ(speicher[320 * 200], 0xAB);
    AniFuelleRechteck(-50, -50, 1000, 1000, 0, 0, 0, 3);
    EXPECT_EQ(speicher[320 * 200 - 1], 3);
    EXPECT_EQ(speicher[320 * 200], 0xAB);
}

}  // namespace
