// Fonts: the file round trip, measuring, drawing glyphs, and damaged files.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/cp437.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"
#include "tests/hilfe/testfont.h"
#include "umgebung.h"

namespace {

using Fonts = SchriftTest;

TEST_F(Fonts, LaedtWasDerSchreiberSchrieb) {
    EXPECT_EQ(Font->Hoehe(), testfont::Hoehe);
    EXPECT_EQ(Font->ErstesZeichen(), 0x20);
    EXPECT_EQ(Font->LetztesZeichen(), 0xFC);
    EXPECT_EQ(FontHoehe(), 9);
    EXPECT_EQ(HoleFont(), Font) << "the first font loaded becomes current";
    EXPECT_EQ(ZeichenBreite('A'), 6);
    EXPECT_EQ(ZeichenBreite(' '), 4);
    EXPECT_EQ(TextBreite("AB C"), 6 + 6 + 4 + 6);
    EXPECT_EQ(TextBreite(""), 0);
    EXPECT_EQ(SpeicherZaehlen(), 1) << "a font is one block";
    EXPECT_EQ(ScrmFree(Font), 0);
}

TEST_F(Fonts, ZeichnetGlyphenPixelGenau) {
    EXPECT_EQ(ZeichneZeichen(Bild.data(), 'K', 10, 5, 0), 10 + ZeichenBreite('K'));
    EXPECT_EQ(Ausschnitt(10, 5, 6, 9, Tinte), Zeichnung('K', 6));
    const std::string k = Zeichnung('K', 6);
    EXPECT_EQ(Zaehle(Tinte), static_cast<int>(std::count(k.begin(), k.end(), '#'))) << "nothing outside the cell";

    // Program characters are mapped to the font's codes; one beyond the font shows its last code.
    ZeichneZeichen(Bild.data(), 0x81, 30, 5, 0);
    EXPECT_EQ(Ausschnitt(30, 5, 6, 9, Tinte), Zeichnung(0xFC, 6));
    ZeichneZeichen(Bild.data(), 0xFE, 40, 5, 0);
    EXPECT_EQ(Ausschnitt(40, 5, 6, 9, Tinte), Zeichnung(0xFC, 6));
    ZeichneZeichen(Bild.data(), 0xE1, 50, 5, 0);
    EXPECT_EQ(Ausschnitt(50, 5, 6, 9, Tinte), Zeichnung(0xDF, 6));
}

TEST_F(Fonts, ZeichnenBleibtImAusschnitt) {
    Schirm.ClipX0 = 12;
    Schirm.ClipY0 = 7;
    Schirm.ClipX1 = 14;
    Schirm.ClipY1 = 10;
    ZeichneZeichen(Bild.data(), 'M', 10, 5, 0);
    const std::string ganz = Zeichnung('M', 6);
    std::string erwartet;
    for (int r = 0; r < 9; ++r) {
        if (r) erwartet += '|';
        for (int c = 0; c < 6; ++c) {
            const bool drin = c + 10 >= 12 && c + 10 < 14 && r + 5 >= 7 && r + 5 < 10;
            erwartet += drin ? ganz[r * 7 + c] : '.';
        }
    }
    EXPECT_EQ(Ausschnitt(10, 5, 6, 9, Tinte), erwartet);

    // At the screen's edges nothing is written outside.
    Schirm = SchirmZustand{};
    Schirm.Zeichenpuffer = Bild.data();
    Schirm.Linear = 1;
    Schirm.Farbuebersetzen = 0;
    for (const auto& [x, y] : {std::pair{-3, -4}, {637, 475}, {-50, 200}, {700, 10}})
        ZeichneZeichen(Bild.data(), 'W', x, y, 0);
    EXPECT_GT(Zaehle(Tinte), 0);
}

TEST_F(Fonts, TextBreiteIstDieGezeichneteBreite) {
    const char* text = "Hallo, Kapitän Grete"_437;
    SchreibeText(100, 20, 600, text, 0, 0);
    const auto [links, rechts] = Spannweite(Tinte);
    EXPECT_EQ(links, 20);
    // The last glyph ends one pixel before the next pen position.
    EXPECT_EQ(rechts, 20 + TextBreite(text) - 2);
}

TEST_F(Fonts, OhneFontWirdNichtsGezeichnet) {
    SetzeFont(nullptr);
    EXPECT_EQ(FontHoehe(), 0);
    EXPECT_EQ(ZeichneZeichen(Bild.data(), 'A', 10, 10, 0), 10);
    const char* text = "Kein Font";
    EXPECT_EQ(SchreibeText(50, 10, 200, text, 0, 0), text + std::strlen(text));
    EXPECT_EQ(Zaehle(Tinte), 0);
}

TEST_F(Fonts, DieStoppVergisstFontUndUmrissPuffer) {
    ZeichneUmrissText(Bild.data(), "Ab", 20, 20, 100, 2);
    SpeicherAllesFrei();
    EXPECT_EQ(HoleFont(), nullptr);
    SpeicherInit();
    // A fresh outline buffer is taken, not the freed one (the sanitizer would see that).
    SetzeFont(LadeFont("testfont"));
    ZeichneUmrissText(Bild.data(), "Ab", 20, 20, 100, 2);
    EXPECT_GT(Zaehle(Tinte), 0);
}

// ---------------------------------------------------------------------------------------------
// Damaged files

void SetzeBe32(std::vector<uint8_t>& d, size_t pos, uint32_t v) {
    for (int i = 0; i < 4; ++i) d[pos + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void SetzeBe16(std::vector<uint8_t>& d, size_t pos, uint16_t v) {
    d[pos] = static_cast<uint8_t>(v >> 8);
    d[pos + 1] = static_cast<uint8_t>(v);
}

struct Schaden {
    const char* Name;
    void (*Anwenden)(std::vector<uint8_t>&);
};

const Schaden Schaeden[] = {
    {"nur Vorspann", [](std::vector<uint8_t>& d) { d.resize(90); }},
    {"Kopf abgeschnitten", [](std::vector<uint8_t>& d) { d.resize(141); }},
    {"Bitmap abgeschnitten", [](std::vector<uint8_t>& d) { d.resize(d.size() - 1); }},
    {"Ortstabelle hinter dem Ende", [](std::vector<uint8_t>& d) { SetzeBe32(d, 130, d.size() - 32 - 8); }},
    {"Ortstabelle im Vorspann", [](std::vector<uint8_t>& d) { SetzeBe32(d, 130, 10); }},
    {"Abstandstabelle hinter dem Ende", [](std::vector<uint8_t>& d) { SetzeBe32(d, 134, 0x7FFFFFF0); }},
    {"Kerntabelle hinter dem Ende", [](std::vector<uint8_t>& d) { SetzeBe32(d, 138, 0xFFFFFFF0); }},
    {"Bitmap zu hoch", [](std::vector<uint8_t>& d) { SetzeBe16(d, 110, 0xFFFF); }},
    {"Modulo zu gross", [](std::vector<uint8_t>& d) { SetzeBe16(d, 128, 0xFFFF); }},
    {"Hoehe negativ bei leerer Bitmap",
     [](std::vector<uint8_t>& d) {
         SetzeBe16(d, 110, 0x8000);
         SetzeBe16(d, 128, 0);
     }},
    {"letztes vor erstem Zeichen",
     [](std::vector<uint8_t>& d) {
         d[122] = 0x40;
         d[123] = 0x3F;
     }},
};

TEST_F(Fonts, BeschaedigteDateienGebenNull) {
    for (const Schaden& schaden : Schaeden) {
        std::vector<uint8_t> datei = testfont::Datei();
        schaden.Anwenden(datei);
        SchreibeRoh("kaputt", datei);
        EXPECT_EQ(LadeFont("kaputt"), nullptr) << schaden.Name;
    }
    EXPECT_EQ(LadeFont("gibtsnicht"), nullptr);
    EXPECT_EQ(SpeicherZaehlen(), 1) << "every refused file gave its block back";
}

TEST_F(Fonts, BitsHinterDerBitmapSindLeer) {
    // One glyph of 8 columns in a bitmap of one byte per row: the 32 bits read at the last row's
    // byte reach beyond the file and must read as 0.
    FontBauplan plan;
    plan.Hoehe = 2;
    plan.ErstesZeichen = plan.LetztesZeichen = 'A';
    FontGlyphe g;
    g.Breite = 8;
    g.Vorschub = 9;
    g.Pixel = {1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    plan.Glyphen = {g};
    std::vector<uint8_t> datei = BaueFontDatei(plan);
    ASSERT_FALSE(datei.empty());
    // The writer pads rows to even bytes; take the pad off so the bitmap ends with the file.
    SetzeBe16(datei, 128, 1);
    datei[datei.size() - 3] = datei[datei.size() - 2];
    datei.resize(datei.size() - 2);
    SchreibeRoh("schmal", datei);
    FontKopf* schmal = LadeFont("schmal");
    ASSERT_NE(schmal, nullptr);
    SetzeFont(schmal);
    EXPECT_EQ(ZeichneZeichen(Bild.data(), 'A', 3, 3, 0), 12);
    EXPECT_EQ(Ausschnitt(3, 3, 9, 2, Tinte), "#......#.|########.");
}

TEST(FontSchreiber, LehntUnstimmigePlaeneAb) {
    FontBauplan plan = testfont::Bauplan();
    EXPECT_FALSE(BaueFontDatei(plan).empty());
    plan.Glyphen.pop_back();
    EXPECT_TRUE(BaueFontDatei(plan).empty()) << "one glyph per code";
    plan = testfont::Bauplan();
    plan.Hoehe = 33;
    EXPECT_TRUE(BaueFontDatei(plan).empty());
    plan = testfont::Bauplan();
    plan.Glyphen[0].Breite = 33;
    EXPECT_TRUE(BaueFontDatei(plan).empty());
}

TEST_F(Fonts, VerzeichnisAusFontCfgAusserImStartmenue) {
    std::filesystem::create_directory(Ordner / "SCHRIFT");
    ASSERT_EQ(testfont::Schreibe((Ordner / "SCHRIFT" / "nurdort").c_str()), 0);
    SchreibeRoh("Font.cfg", {'S', 'C', 'H', 'R', 'I', 'F', 'T', '\n'});
    EXPECT_NE(LadeFont("nurdort"), nullptr);
    EXPECT_EQ(LadeFont("testfont"), nullptr) << "the directory holds no such font";

    // The start menus open the name as given.
    SetzeBibliotheksvariante(Bibliotheksvariante::Startmenue);
    EXPECT_NE(LadeFont("testfont"), nullptr);
    EXPECT_EQ(LadeFont("nurdort"), nullptr);
    SetzeBibliotheksvariante(Bibliotheksvariante::Spiel);
}

/// Two glyphs: "A" 4 x 3 full, kerning -6, spacing 8; "B" 2 x 3 full, spacing 3.
FontKopf* LadeUnterschneidung() {
    FontBauplan plan;
    plan.Hoehe = 3;
    plan.ErstesZeichen = 'A';
    plan.LetztesZeichen = 'B';
    FontGlyphe a{4, -6, 8, std::vector<uint8_t>(12, 1)};
    FontGlyphe b{2, 0, 3, std::vector<uint8_t>(6, 1)};
    plan.Glyphen = {a, b};
    const std::vector<uint8_t> datei = BaueFontDatei(plan);
    std::FILE* f = std::fopen("kern", "wb");
    std::fwrite(datei.data(), 1, datei.size(), f);
    std::fclose(f);
    return LadeFont("kern");
}

TEST_F(Fonts, NegativeErsteUnterschneidung) {
    FontKopf* font = LadeUnterschneidung();
    ASSERT_NE(font, nullptr);
    SetzeFont(font);
    EXPECT_EQ(ZeichenKern('A'), -6);
    EXPECT_EQ(ZeichenBreite('A'), 2);
    EXPECT_EQ(TextBreite("AB"), 2 + 3 + 6) << "the first kerning's magnitude is added";

    // The line starts so far right that the first glyph begins at x.
    SchreibeText(60, 100, 40, "AB", 0, 0);
    EXPECT_EQ(Spannweite(Tinte).first, 100);

    // Outlined, the columns that would lie before the scratch row are dropped.
    std::fill(Bild.begin(), Bild.end(), 0);
    ZeichneUmrissText(Bild.data(), "AB", 100, 50, 40, 2);
    EXPECT_EQ(Spannweite(Tinte).first, 95);
}

}  // namespace
