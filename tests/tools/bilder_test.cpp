// Indexed PNG sources into pictures, palettes and sprite sets, read back by the library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/files/lzss.h"
#include "scrmodul/graphics/rles.h"
#include "tests/tools/pngdatei.h"
#include "tools/ausgabe.h"
#include "tools/bilder.h"
#include "tools/fehler.h"

namespace {

class Bildquellen : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool maschine = [] {
            pc::SetzeSkript("", false);
            return true;
        }();
        (void)maschine;
        char vorlage[] = "/tmp/kord-bilder-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        Ordner = vorlage;
        vorher_ = std::filesystem::current_path();
    }
    void TearDown() override {
        std::filesystem::current_path(vorher_);
        std::filesystem::remove_all(Ordner);
    }
    std::string Pfad(const std::string& name) const { return (Ordner / name).string(); }
    std::string Fehler(auto&& aufruf) const {
        try {
            aufruf();
        } catch (const Baufehler& fehler) {
            std::string text = fehler.what();
            if (text.starts_with(Ordner.string() + "/")) text.erase(0, Ordner.string().size() + 1);
            return text;
        }
        return "";
    }

    std::filesystem::path Ordner;

private:
    std::filesystem::path vorher_;
};

// Three colours; 8-bit values that become 6-bit ones by dropping the two low bits.
const std::vector<uint8_t> Farben = {0, 0, 0, 252, 128, 4, 40, 200, 255};

TEST_F(Bildquellen, BildWirdGepacktesPitzMitSechsBitPalette) {
    const std::vector<uint8_t> pixel = {0, 1, 2, 1, 2, 0};
    ASSERT_TRUE(pngdatei::SchreibeIndiziert(Pfad("b.png"), pixel, 3, 2, Farben));
    const Indexbild bild = LesePng(Pfad("b.png"));
    EXPECT_EQ(bild.Pixel, pixel);

    const std::vector<uint8_t> datei = BaueBilddatei(bild, "b.png", 3, 2);
    const std::vector<uint8_t> klar = LzssEntpacke(datei, 16 + 768 + 6);
    ASSERT_EQ(klar.size(), 16u + 768 + 6);
    EXPECT_EQ(std::string(klar.begin(), klar.begin() + 4), "PITZ");
    EXPECT_EQ(klar[4] | klar[5] << 8, 3);
    EXPECT_EQ(klar[6] | klar[7] << 8, 2);
    const std::vector<uint8_t> palette(klar.begin() + 16, klar.begin() + 16 + 9);
    EXPECT_EQ(palette, (std::vector<uint8_t>{0, 0, 0, 63, 32, 1, 10, 50, 63}));
    EXPECT_EQ(klar[16 + 9], 0) << "entries the PNG lacks are black";
    EXPECT_EQ(std::vector<uint8_t>(klar.end() - 6, klar.end()), pixel);

    EXPECT_EQ(Fehler([&] { BaueBilddatei(bild, "b.png", 640, 480); }), "b.png: is 3 x 2, the screens need 640 x 480");
}

TEST_F(Bildquellen, GemeinsamerPalettenbereich) {
    ASSERT_TRUE(pngdatei::SchreibeIndiziert(Pfad("a.png"), {0}, 1, 1, Farben));
    std::vector<uint8_t> anders = Farben;
    anders[7] = 204;  // entry 2 differs in green, after the drop to 6 bits too
    ASSERT_TRUE(pngdatei::SchreibeIndiziert(Pfad("b.png"), {0}, 1, 1, anders));
    const Indexbild a = LesePng(Pfad("a.png")), b = LesePng(Pfad("b.png"));
    EXPECT_EQ(Fehler([&] { PruefeGemeinsamePalette(b, "b.png", a, "a.png", 0, 1); }), "");
    EXPECT_EQ(Fehler([&] { PruefeGemeinsamePalette(b, "b.png", a, "a.png", 0, 16); }),
              "b.png: palette entry 2 is (10, 51, 63), but a.png shares it as (10, 50, 63)");

    // The shared range as a text, as the artists keep it.
    std::ofstream(Pfad("gemeinsam.pal")) << "# shared\n0 0 0 0 schwarz\n2 40 200 255 blau\n";
    std::vector<int> eintraege;
    const Indexbild vorgabe = LesePalettentext(Pfad("gemeinsam.pal"), eintraege);
    EXPECT_EQ(eintraege, (std::vector<int>{0, 2}));
    EXPECT_EQ(Fehler([&] { PruefeGemeinsamePalette(a, "a.png", vorgabe, "g", 2, 2); }), "");
    EXPECT_NE(Fehler([&] { PruefeGemeinsamePalette(b, "b.png", vorgabe, "g", 2, 2); }), "");
    std::ofstream(Pfad("kaputt.pal")) << "0 0 0 0\n1 300 0 0 zu hell\n";
    std::vector<int> weitere;
    EXPECT_EQ(Fehler([&] { LesePalettentext(Pfad("kaputt.pal"), weitere); }),
              "kaputt.pal:2: needs \"INDEX RED GREEN BLUE [name]\" with values 0..255");
}

TEST_F(Bildquellen, NurIndizierteUndLesbarePngs) {
    ASSERT_TRUE(pngdatei::SchreibeGrau(Pfad("grau.png"), 4, 4));
    EXPECT_EQ(Fehler([&] { LesePng(Pfad("grau.png")); }), "grau.png: not an indexed (palette) PNG");
    std::ofstream(Pfad("kaputt.png")) << "\x89PNG\r\n\x1a\nnicht mehr";
    EXPECT_TRUE(Fehler([&] { LesePng(Pfad("kaputt.png")); }).starts_with("kaputt.png: not a readable PNG: "));
    EXPECT_EQ(Fehler([&] { LesePng(Pfad("fehlt.png")); }), "fehlt.png: cannot open");
}

TEST_F(Bildquellen, SpritesetMitGespeichertenLagen) {
    ASSERT_TRUE(pngdatei::SchreibeIndiziert(Pfad("eins.png"), {0, 1, 1, 0, 2, 2}, 3, 2, Farben));
    ASSERT_TRUE(pngdatei::SchreibeIndiziert(Pfad("zwei.png"), {2, 2, 2, 2}, 1, 4, Farben));
    std::ofstream(Pfad("set.liste")) << "# corner and edge\neins.png 10 20\n\nzwei.png 300 7\n";
    std::ofstream(Pfad("roh.liste")) << "eins.png 1 2 schluessel 2\nzwei.png 3 4 deckend\n";

    // Loaded back by the library from the current directory.
    setenv("KORDAVINE_DRIVE_C", Ordner.c_str(), 1);
    std::filesystem::current_path(Ordner);
    SpeicherInit();
    BrushPfad[0] = '\0';
    for (const bool roh : {false, true}) {
        SchreibeAusgabe(Pfad("probe.bru"), BaueSpriteSet(Pfad(roh ? "roh.liste" : "set.liste"), roh));
        RlesSet* set = LoadBrush("probe.bru");
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(IstRlesSet(set), !roh);
        EXPECT_EQ(BrushAnzahl(set), 2);
        int lage[4] = {-1, -1, 0, 0};
        BrushGroesse(set, 1, lage);
        EXPECT_EQ(lage[0] & 0x7FFF, 1);
        EXPECT_EQ(lage[1], 4);
        EXPECT_EQ(lage[2], roh ? 3 : 300);
        EXPECT_EQ(lage[3], roh ? 4 : 7);
        if (roh) {
            uint8_t* pixel = nullptr;
            int w = 0, h = 0, schluessel = 0;
            HoleRohBild(set, 0, &pixel, &w, &h, &schluessel);
            EXPECT_EQ(schluessel, 2);
        }
        FreiBrush(set);
    }
    SpeicherAllesFrei();

    std::ofstream(Pfad("leer.liste")) << "eins.png 1 2\nfehlt.png 0 0\n";
    EXPECT_EQ(Fehler([&] { BaueSpriteSet(Pfad("leer.liste"), false); }).substr(0, 14), "leer.liste:2: ");
    std::ofstream(Pfad("falsch.liste")) << "eins.png 1\n";
    EXPECT_EQ(Fehler([&] { BaueSpriteSet(Pfad("falsch.liste"), false); }), "falsch.liste:1: needs \"PNG X Y\"");
    std::ofstream(Pfad("nichts.liste")) << "# nothing yet\n";
    EXPECT_EQ(Fehler([&] { BaueSpriteSet(Pfad("nichts.liste"), false); }), "nichts.liste: names no sprite");
}

}  // namespace
