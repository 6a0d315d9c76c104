// Palettes: files, fades, colouring, cycling, the 8-bit exchange and the nearest-colour table.
#include <array>
#include <cstring>

#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/vesa.h"
#include "umgebung.h"

namespace {

using Dac = std::array<uint8_t, 768>;

class Paletten : public BilderTest {
protected:
    void SetUp() override {
        BilderTest::SetUp();
        ASSERT_EQ(StarteBildschirm(), 0);
        for (int i = 0; i < 768; ++i) Schirm.Palette[i] = static_cast<uint8_t>(i / 3 % 64);
        SetzeDac(Schirm.Palette, 0, 256);
        std::memcpy(palette_.data(), Schirm.Palette, 768);
    }
    static Dac LiesDac() {
        Dac dac;
        HoleDac(dac.data(), 0, 256);
        return dac;
    }
    /// Entry i of the DAC as red, green, blue.
    static std::array<uint8_t, 3> Eintrag(const Dac& dac, int i) {
        return {dac[3 * i], dac[3 * i + 1], dac[3 * i + 2]};
    }
    static std::array<uint8_t, 3> Aktuell(int i) {
        return {Schirm.Palette[3 * i], Schirm.Palette[3 * i + 1], Schirm.Palette[3 * i + 2]};
    }
    Dac palette_;
};

}  // namespace

TEST_F(Paletten, BrightnessFadesWithoutTouchingTheCurrentPalette) {
    SetzeHelle(-252);
    for (uint8_t wert : LiesDac()) ASSERT_EQ(wert, 0);
    SetzeHelle(40);  // +10, clamped at 63
    const Dac hell = LiesDac();
    EXPECT_EQ(hell[3 * 5], 15);
    EXPECT_EQ(hell[3 * 60], 63);
    SetzeHelle(-6);  // -2: an arithmetic shift rounds down
    EXPECT_EQ(LiesDac()[3 * 5], 3);
    SetzeHelle(0);
    EXPECT_EQ(LiesDac(), palette_);
    EXPECT_EQ(std::memcmp(Schirm.Palette, palette_.data(), 768), 0);
}

TEST_F(Paletten, ColouringARangeIsBoundedToThePalette) {
    FaerbePalette(10, 3, 20, -400, 255);
    const Dac dac = LiesDac();
    EXPECT_EQ(Eintrag(dac, 10), (std::array<uint8_t, 3>{15, 0, 63}));
    EXPECT_EQ(Eintrag(dac, 12), (std::array<uint8_t, 3>{17, 0, 63}));
    EXPECT_EQ(Eintrag(dac, 13), Aktuell(13));
    EXPECT_EQ(Eintrag(dac, 9), Aktuell(9));
    SetzeHelle(0);
    for (const auto& [erster, anzahl] : {std::pair{-1, 3}, {256, 1}, {250, 7}, {10, 0}, {10, -20}}) {
        FaerbePalette(erster, anzahl, 100, 100, 100);
        EXPECT_EQ(LiesDac(), palette_) << erster << ", " << anzahl;
    }
}

TEST_F(Paletten, CyclingShowsTheRangeShiftedByItsPhase) {
    RotierePalette(16, 8, 1, 1);
    EXPECT_EQ(LiesDac(), palette_);  // setting up sends nothing
    for (int schritt = 0; schritt < 3; ++schritt) {
        RotierePalette(0, 0, 0, 0);
        const Dac dac = LiesDac();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Eintrag(dac, 16 + i), Aktuell(16 + (schritt + i) % 8)) << schritt << i;
        EXPECT_EQ(Eintrag(dac, 24), Aktuell(24));
    }
    RotierePalette(16, 8, -1, 1);
    RotierePalette(0, 0, 0, 0);
    RotierePalette(0, 0, 0, 0);
    EXPECT_EQ(Eintrag(LiesDac(), 16), Aktuell(23));
    // A step larger than the range still moves within it.
    RotierePalette(16, 8, -20, 1);
    RotierePalette(0, 0, 0, 0);
    RotierePalette(0, 0, 0, 0);
    EXPECT_EQ(Eintrag(LiesDac(), 16), Aktuell(20));
    EXPECT_EQ(std::memcmp(Schirm.Palette, palette_.data(), 768), 0);

    SetzeHelle(0);
    for (const auto& [erster, anzahl] : {std::pair{0, 0}, {250, 10}, {-4, 8}}) {
        RotierePalette(erster, anzahl, 1, 1);
        RotierePalette(0, 0, 0, 0);
        EXPECT_EQ(LiesDac(), palette_) << erster << ", " << anzahl;
    }
}

TEST_F(Paletten, EightBitExchangeDividesTheCallersValuesInPlace) {
    uint8_t rgb[6] = {255, 128, 4, 3, 252, 0};
    SetzePalette8(rgb, 100, 2);
    EXPECT_EQ((std::array<uint8_t, 6>{rgb[0], rgb[1], rgb[2], rgb[3], rgb[4], rgb[5]}),
              (std::array<uint8_t, 6>{63, 32, 1, 0, 63, 0}));
    uint8_t zurueck[6];
    HolePalette8(zurueck, 100, 2);
    EXPECT_EQ(zurueck[0], 252);
    EXPECT_EQ(zurueck[1], 128);
    // Entries beyond 255 are neither sent nor read.
    uint8_t viel[30];
    std::memset(viel, 200, sizeof viel);
    SetzePalette8(viel, 250, 10);
    EXPECT_EQ(viel[17], 50);
    EXPECT_EQ(viel[18], 200);
    uint8_t leer[30] = {};
    HolePalette8(leer, 250, 10);
    EXPECT_EQ(leer[0], 200);
    EXPECT_EQ(leer[18], 0);
}

TEST_F(Paletten, PaletteFilesLoadWholeOrInParts) {
    Dac datei;
    for (int i = 0; i < 768; ++i) datei[i] = static_cast<uint8_t>(63 - i % 64);
    ASSERT_EQ(SchreibePal("see.pal", datei), 768);

    EXPECT_EQ(LadePal("see.pal", 0, 8, 7), -1);
    EXPECT_EQ(LadePal("see.pal", 0, -1, 7), -1);
    EXPECT_EQ(LadePal("see.pal", 0, 250, 256), -1);
    EXPECT_EQ(std::memcmp(Schirm.Palette, palette_.data(), 768), 0);

    ASSERT_EQ(LadePal("see.pal", 1, 10, 19), 0);
    EXPECT_EQ(std::memcmp(Schirm.Palette + 30, datei.data() + 30, 30), 0);
    EXPECT_EQ(std::memcmp(Schirm.Bilder->Palette + 30, datei.data() + 30, 30), 0);
    EXPECT_EQ(Aktuell(9), (std::array<uint8_t, 3>{9, 9, 9}));
    EXPECT_EQ(Eintrag(LiesDac(), 19), Aktuell(19));
    EXPECT_EQ(Eintrag(LiesDac(), 20), (std::array<uint8_t, 3>{20, 20, 20}));

    ASSERT_EQ(LadePal("see.pal", 0, 0, 255), 0);
    EXPECT_EQ(std::memcmp(Schirm.Palette, datei.data(), 768), 0);
    EXPECT_EQ(LadePal("fehlt.pal", 0, 0, 255), -4);

    // A short file leaves the entries read so far in the current palette.
    SchreibeRoh("kurz.pal", std::vector<uint8_t>(3 * 5 + 1, 7));
    EXPECT_EQ(LadePal("kurz.pal", 0, 0, 9), -8);
    EXPECT_EQ(Aktuell(4), (std::array<uint8_t, 3>{7, 7, 7}));
}

TEST_F(Paletten, TheTranslationTableHoldsTheNearestEntries) {
    std::memset(Schirm.Palette, 63, 768);  // all white ...
    Schirm.Palette[3 * 40] = 44;           // ... but for a red (176, 44, 12) at 40 and 41
    Schirm.Palette[3 * 40 + 1] = 11;
    Schirm.Palette[3 * 40 + 2] = 3;
    std::memcpy(Schirm.Palette + 3 * 41, Schirm.Palette + 3 * 40, 3);
    std::memset(Schirm.Palette + 3 * 90, 0, 3);  // black at 90
    PasseFarbenAn();
    EXPECT_EQ(Farbuebersetzung[0], 90);
    EXPECT_EQ(Farbuebersetzung[1], 0);
    EXPECT_EQ(Farbuebersetzung[2], 40);  // a tie goes to the lower entry
    EXPECT_EQ(Farbuebersetzung[17], 255);
    EXPECT_EQ(NaechsteFarbe(Schirm.Palette, 170, 40, 10), 40);

    uint8_t eigene[17][3] = {};
    eigene[1][0] = 176;
    eigene[1][1] = 44;
    eigene[1][2] = 12;
    SetzeStandardFarben(&eigene[0][0]);
    PasseFarbenAn();
    EXPECT_EQ(Farbuebersetzung[1], 40);
    SetzeStandardFarben(&StandardfarbenAnfang[0][0]);

    const int vorher = Schirm.Farbuebersetzen;
    EXPECT_EQ(SchalteFarbTabelle(), vorher ? 0 : 1);
    EXPECT_EQ(SchalteFarbTabelle(), vorher);

    // the text colour follows the table while it is on, and is the raw index again once it is off
    Schirm.Farbuebersetzen = 1;
    SetzeTextFarbe(1);
    EXPECT_EQ(GezeichneteTextFarbe(), Farbuebersetzung[1]);
    Schirm.Farbuebersetzen = 0;
    PasseFarbenAn();
    EXPECT_EQ(GezeichneteTextFarbe(), 1);
    Schirm.Farbuebersetzen = vorher;
    SetzeTextFarbe(0);
}
