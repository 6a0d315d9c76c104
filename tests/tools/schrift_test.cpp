// Font recipes: glyphs drawn by hand, rasterised glyphs, and the refusals that name the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/fehler.h"
#include "tools/schrift.h"

namespace {

class Schriftrezept : public ::testing::Test {
protected:
    void SetUp() override {
        char vorlage[] = "/tmp/kord-rezept-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner_ = vorlage;
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }

    std::string Rezept(const std::string& text) {
        const std::string pfad = (ordner_ / "probe.schrift").string();
        std::ofstream(pfad) << text;
        return pfad;
    }
    std::string Fehler(const std::string& text) {
        try {
            BaueSchrift(Rezept(text), "/usr/share/fonts");
        } catch (const Baufehler& fehler) {
            std::string text = fehler.what();
            if (text.starts_with(ordner_.string() + "/")) text.erase(0, ordner_.string().size() + 1);
            return text;
        }
        return "";
    }

    /// Every glyph the builder insists on, drawn as a small block; `ohne` is left out.
    static std::string Pflichtglyphen(int ohne = 0) {
        std::string text;
        for (const int code : {32, int{'A'}, int{'a'}, int{'0'}, 0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC, 171, 187})
            if (code != ohne) text += "zeichen " + std::to_string(code) + "\n##\n##\nende\n";
        return text;
    }

    std::filesystem::path ordner_;
};

TEST_F(Schriftrezept, HandgezeichneteGlyphenStehenAufDerGrundlinie) {
    const std::string pfad = Rezept("name probe\nhoechstens 8\n" + Pflichtglyphen('g') +
                                    "zeichen 103 2   # g reaches two rows below the baseline\n"
                                    ".##\n#.#\n.##\n..#\n##.\nende\n"
                                    "zeichen 72\n#.#\n#.#\n###\n#.#\n#.#\nende\n");
    const FontBauplan plan = BaueSchrift(pfad, "");
    EXPECT_EQ(plan.Name, "probe");
    EXPECT_EQ(plan.Hoehe, 7) << "H's five rows above the baseline and g's two below";
    const FontGlyphe& h = plan.Glyphen['H' - plan.ErstesZeichen];
    const FontGlyphe& g = plan.Glyphen['g' - plan.ErstesZeichen];
    ASSERT_EQ(h.Breite, 3);
    EXPECT_EQ(h.Vorschub, 4);
    const std::vector<uint8_t> erwartetH = {1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(h.Pixel, erwartetH);
    const std::vector<uint8_t> erwartetG = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0};
    EXPECT_EQ(g.Pixel, erwartetG);
    EXPECT_EQ(plan.Glyphen['Z' - plan.ErstesZeichen].Breite, 0) << "a code nobody drew stays empty";
    EXPECT_FALSE(BaueFontDatei(plan).empty()) << "the library's writer takes the plan";
}

TEST_F(Schriftrezept, VerweigertMitZeile) {
    EXPECT_EQ(Fehler("name x\nhoechstens 4\nfarbe rot\n"), "probe.schrift:3: unknown setting \"farbe\"");
    EXPECT_EQ(Fehler("name x\nhoechstens 4\nzeichen 65\n#x\nende\n"),
              "probe.schrift:4: a drawn row holds only '.' and '#'");
    EXPECT_EQ(Fehler("name x\nhoechstens 4\nzeichen 65\n##\n"), "probe.schrift:4: drawn glyph without \"ende\"");
    EXPECT_EQ(Fehler("name x\nhoechstens 4\nzeichen 65\n##\n###\nende\n"),
              "probe.schrift:3: the rows of a drawn glyph differ in length");
    EXPECT_EQ(Fehler("name x\nhoechstens 4\n" + Pflichtglyphen(187)), "probe.schrift: has no glyph for code 187");
    EXPECT_EQ(Fehler("name x\nhoechstens 1\n" + Pflichtglyphen()),
              "probe.schrift: 2 rows (code 32 reaches highest), but the screens have room for 1");
}

TEST_F(Schriftrezept, GerasterteSchriftZuGrossFuerDenPlatz) {
    const char* junicode = "/usr/share/fonts/opentype/junicode/JunicodeTwoBeta-Medium.otf";
    if (!std::filesystem::exists(junicode)) GTEST_SKIP() << "fonts-junicode is not installed";
    const std::string rezept = std::string("name gross\nquelle ") + junicode + "\n";
    EXPECT_EQ(Fehler(rezept + "hoechstens 21\ngroesse 16\n"), "");
    const std::string zuGross = Fehler(rezept + "hoechstens 21\ngroesse 24\n");
    EXPECT_TRUE(zuGross.starts_with("probe.schrift:4: ")) << zuGross;
    EXPECT_NE(zuGross.find("but the screens have room for 21"), std::string::npos) << zuGross;
    EXPECT_EQ(Fehler("name x\nhoechstens 9\nquelle /gibt/es/nicht.otf\ngroesse 9\n"),
              "/gibt/es/nicht.otf: cannot open as a font");
}

}  // namespace
