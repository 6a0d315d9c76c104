// The film player's subtitles and font routines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../hilfe/testfont.h"
#include "filmhilfe.h"
#include "present/aniplay/anitext.h"

namespace {

using namespace filmtest;

TEST(Untertitel, StartbilderUndEnde) {
    const char text[] = "00:01:50_10,20,30_Hans_Guten Tag_01:00:00_1,2,3_Eva_Ja__";
    UntertitelInit(text, 1500);
    Untertitel a, n;
    ASSERT_EQ(UntertitelNaechster(a, n), 0);
    EXPECT_EQ(a.Startbild, 22);  // 1500 x 150 / 10,000
    EXPECT_STREQ(a.Sprecher, "Hans");
    EXPECT_STREQ(a.Text, "Guten Tag");
    EXPECT_EQ(a.Gruen, 20);
    EXPECT_EQ(n.Startbild, 900);
    ASSERT_EQ(UntertitelNaechster(a, n), 0);
    EXPECT_STREQ(a.Sprecher, "Eva");
    EXPECT_EQ(n.Startbild, -1);
    EXPECT_EQ(UntertitelNaechster(a, n), 0);
    EXPECT_EQ(UntertitelNaechster(a, n), -1);
    EXPECT_EQ(std::string(text), "00:01:50_10,20,30_Hans_Guten Tag_01:00:00_1,2,3_Eva_Ja__");  // the caller's copy

    // Without its closing field, or ending inside an entry: the scan stops at the string's end and the
    // cut entry is dropped; used twice, the string gives the same.
    for (int mal = 0; mal < 2; ++mal) {
        UntertitelInit("00:00:10_1,1,1_A_Text_00:00:20_2,2", 1500);
        ASSERT_EQ(UntertitelNaechster(a, n), 0);
        EXPECT_STREQ(a.Text, "Text");
        EXPECT_EQ(n.Startbild, -1);
    }
    UntertitelEnde();
}

class AniText : public Filmschirm {
protected:
    void SetUp() override {
        Filmschirm::SetUp();
        const std::string pfad = TempPfad("test.fnt");
        testfont::Schreibe(pfad.c_str());
        font = LadeAniFont(pfad.c_str());
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(HoleAniFont(), font);
    }
    void TearDown() override { GibAniFontFrei(font); }
    FontKopf* font = nullptr;
};

TEST_F(AniText, DeutscheBuchstabenUndUmbruch) {
    EXPECT_EQ(AniFontHoehe(), testfont::Hoehe);
    EXPECT_EQ(AniZeichenBreite(0x84), AniZeichenBreite(0xE4));
    EXPECT_EQ(AniZeichenBreite(0xE1), AniZeichenBreite(0xDF));
    EXPECT_EQ(AniZeichenBreite(0x05), AniZeichenBreite(testfont::LetztesZeichen));  // below the first: the last
    const char text[] = "eins zwei drei";
    const int w = AniTextBreite("eins zwei");
    EXPECT_EQ(AniTextPasst(text, w), 9);
    EXPECT_EQ(AniTextZeilen(text, w), 2);
    EXPECT_EQ(ZeichneAniText(50, 0, 5, "Riesenwort", 0), nullptr);  // nothing fits
}

TEST_F(AniText, KaputteFontsWerdenAbgewiesen) {
    std::vector<uint8_t> bytes = testfont::Datei();
    bytes[90 + 34] = 0x7F;  // bitmap offset far outside the file
    const std::string pfad = SchreibeBytes("kaputt.fnt", bytes);
    EXPECT_EQ(LadeAniFont(pfad.c_str()), nullptr);
    const std::string kurz = SchreibeBytes("kurz.fnt", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 80));
    EXPECT_EQ(LadeAniFont(kurz.c_str()), nullptr);
}

// A text drawn on a direct-colour screen lands in the text colour, clipped at the screen's edge.
TEST_F(AniText, ZeichnetGeschnitten) {
    Abspielung a("", 1);
    ASSERT_EQ(a.SetzeModus(), 0);
    SetzeAniTextFarbe(255, 255, 255);
    ZeichneAniText(479 + 4, 600, 200, "WWWWWWWWWWWWWWWWWW", 0);
    int gesetzt = 0;
    for (int y = 470; y < 480; ++y)
        for (int x = 600; x < 640; ++x) gesetzt += AniPixelStelle(x, y)[0] == 0xFF;
    EXPECT_GT(gesetzt, 0);
}

}  // namespace

namespace {

// A film with a subtitle entry: the speaker at the top, the text's first page at the bottom.
TEST_F(AniText, UntertitelImFilm) {
    Abspielung a(SchreibeBytes("titel.ani", BaueFilm(Plan(32, 32, 20, false))), 1);
    const std::string font = TempPfad("test.fnt");
    a.P.Font = font.c_str();
    a.P.Untertitel = "00:00:10_255,255,255_Hans_Guten Tag__";
    a.SetzeModus();
    ASSERT_EQ(a.Spiele(), 0);
    auto zeilenGesetzt = [](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 640; ++x) n += AniPixelStelle(x, y)[1] != 0;
        return n;
    };
    EXPECT_GT(zeilenGesetzt(5, 5 + testfont::Hoehe), 0);
    EXPECT_GT(zeilenGesetzt(480 - 2 * testfont::Hoehe, 480), 0);
    EXPECT_EQ(zeilenGesetzt(100, 200), 0);
}

// A full-screen film whose every frame changes every pixel: the speaker strip and the page are
// still whole after the entry's last frame, not cut into lines by the frames that followed them.
TEST_F(AniText, UntertitelBleibenUeberVollbildfilmGanz) {
    FilmPlan plan;
    plan.Breite = 320;
    plan.Hoehe = 240;
    for (int i = 0; i < 8; ++i) {
        FilmBild b;
        b.Rgb.resize(320 * 240 * 3);
        for (size_t k = 0; k < b.Rgb.size(); k += 3)
            b.Rgb[k] = static_cast<uint8_t>(60 + i * 20), b.Rgb[k + 1] = 90,
            b.Rgb[k + 2] = static_cast<uint8_t>(40 + i);
        plan.Bilder.push_back(std::move(b));
    }
    plan.Schluesselabstand = 1;
    Abspielung a(SchreibeBytes("voll.ani", BaueFilm(plan)), 1);
    a.P.Skalierung = 1;
    const std::string font = TempPfad("test.fnt");
    a.P.Font = font.c_str();
    a.P.Untertitel = "00:00:00_255,255,255_Hans_Guten Tag__";
    a.SetzeModus();
    ASSERT_EQ(a.Spiele(), 0);
    const int bpp = AniSchirm.BytesProPixel;
    auto pixel = [&](int x, int y) {
        uint32_t wert = 0;
        std::memcpy(&wert, AniPixelStelle(x, y), static_cast<size_t>(bpp));
        return wert;
    };
    const uint32_t film = pixel(320, 240);
    ASSERT_NE(film, 0u);
    const int fh = testfont::Hoehe;
    for (const int y0 : {5, 480 - 2 * fh}) {
        int text = 0, filmpixel = 0;
        for (int y = y0; y < y0 + fh; ++y)
            for (int x = 0; x < 640; ++x) {
                const uint32_t p = pixel(x, y);
                text += p != 0 && p != film;
                filmpixel += p == film;
            }
        EXPECT_GT(text, 0) << y0;
        EXPECT_EQ(filmpixel, 0) << y0;
    }
}

}  // namespace
