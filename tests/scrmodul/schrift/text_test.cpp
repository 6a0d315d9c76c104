// Text lines in boxes: fitting at blanks, alignment, the background restore, outlines, the text
// box's layout and the text window.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/textkasten.h"
#include "umgebung.h"

namespace {

using Text = SchriftTest;

constexpr uint8_t Grund = 3;  // the background picture's colour

TEST_F(Text, SchneidetAmLetztenPassendenLeerzeichen) {
    const char* text = "Anna Berta Clara";
    EXPECT_EQ(PasstText(text, 80), 10);
    const char* rest = SchreibeText(50, 20, 80, text, 0, 0);
    EXPECT_STREQ(rest, "Clara");
    EXPECT_EQ(Spannweite(Tinte).second, 20 + TextBreite("Anna Berta") - 2);

    const char* alles = "ab cd";
    EXPECT_EQ(SchreibeText(80, 20, 80, alles, 0, 0), alles + 5) << "all fitted: the terminating zero";
    EXPECT_EQ(SchreibeText(80, 20, 80, nullptr, 0, 0), nullptr);
}

TEST_F(Text, EinZuLangesWortZeichnetNichtsAberDerKastenWirdGeleert) {
    std::fill(Hintergrund.begin(), Hintergrund.end(), Grund);
    std::fill(Bild.begin(), Bild.end(), 9);
    EXPECT_EQ(SchreibeText(50, 20, 50, "Donaudampfschiff", 0, 1), nullptr);
    EXPECT_EQ(Zaehle(Tinte), 0);
    // The box is the w x font-height rectangle whose bottom row is y.
    EXPECT_EQ(Zaehle(Grund), 50 * 9);
    std::string voll;
    for (int r = 0; r < 9; ++r) voll += (r ? "|" : "") + std::string(50, '#');
    EXPECT_EQ(Ausschnitt(20, 42, 50, 9, Grund), voll);

    const char* leer = "";
    std::fill(Bild.begin(), Bild.end(), 9);
    EXPECT_EQ(SchreibeText(100, 0, 30, leer, 0, 1), leer);
    EXPECT_EQ(Zaehle(Grund), 30 * 9);
}

TEST_F(Text, RichtetInDerBreiteAus) {
    struct Fall {
        int Ausrichtung, Breite, Links;
    };
    // "AB C" is 22 pixels wide; centring halves the spare 179 downwards.
    for (const Fall& f : {Fall{0, 201, 100}, Fall{1, 201, 100 + 89}, Fall{2, 201, 100 + 201 - 22}}) {
        std::fill(Bild.begin(), Bild.end(), 0);
        SchreibeText(50, 100, f.Breite, "AB C", f.Ausrichtung, 0);
        EXPECT_EQ(Spannweite(Tinte).first, f.Links) << "alignment " << f.Ausrichtung;
    }
}

TEST_F(Text, TextzeileSchreibtAufDieUntersteReihe) {
    Schirm.Zeilenhoehe = 11;
    SchreibeTextZeile(2, 10, 100, "_", 0, 0);
    // "_" is the glyph's eighth row: the cell's top is 32 - 9 + 1.
    EXPECT_EQ(Ausschnitt(10, 31, 5, 1, Tinte), "#####");
    EXPECT_EQ(Zaehle(Tinte), 5);
}

TEST_F(Text, InPufferSchreibtInDenPufferDesAufrufers) {
    std::vector<uint8_t> eigener(640 * 20, 0);
    SchreibeTextInPuffer(9, 0, 100, "I", 0, eigener.data());
    EXPECT_EQ(Zaehle(Tinte), 0);
    EXPECT_EQ(std::count(eigener.begin(), eigener.end(), Tinte), 11);
    EXPECT_EQ(Schirm.Linear, 1);
}

TEST_F(Text, UmrissUmgibtDieGlyphen) {
    constexpr uint8_t Rand = 2;
    SchreibeTextUmriss(20, 10, 100, "I", 0, 0, Rand);
    // "I": a bar of three at the top and the bottom, one column between (cell top 12, columns 11 to 13).
    EXPECT_EQ(Ausschnitt(10, 11, 5, 9, Rand), "#####|#...#|##.##|.#.#.|.#.#.|.#.#.|##.##|#...#|#####");
    EXPECT_EQ(Ausschnitt(10, 12, 5, 7, Tinte), ".###.|..#..|..#..|..#..|..#..|..#..|.###.");
}

TEST_F(Text, UmrissTextBleibtInSeinemKasten) {
    // A text far wider than its box: what does not fit is dropped, nothing wraps to the left.
    const std::string lang(60, 'W');
    ZeichneUmrissText(Bild.data(), lang.c_str(), 425, 100, 100, 2);
    for (const uint8_t farbe : {Tinte, uint8_t{2}}) {
        const auto [links, rechts] = Spannweite(farbe);
        EXPECT_GE(links, 420);
        EXPECT_LT(rechts, 425 + 100 + 1);
    }
    int ausserhalb = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (Bild[y * 640 + x] && (y < 99 || y > 109)) ++ausserhalb;
    EXPECT_EQ(ausserhalb, 0);
}

TEST_F(Text, AufDemGerolltenBreitbildZaehltDieScrollposition) {
    // A 1920-pixel picture whose window is redrawn from the background: 640 columns on the screen.
    std::vector<uint8_t> breit(1920 * 480, Grund);
    for (int y = 0; y < 480; ++y) std::fill_n(breit.begin() + y * 1920 + 700, 100, uint8_t{33});
    Schirm.SchirmBreite = 1920;
    Schirm.Hintergrund = breit.data();
    ScrollHalt();
    ScrolleZu(600);
    ASSERT_EQ(ScrollVersatz(), 600);

    SchreibeText(50, 700, 100, "I", 0, 1);
    EXPECT_EQ(Spannweite(Tinte).first, 101) << "program x 700 is screen x 100";
    EXPECT_EQ(Zaehle(33) + Zaehle(Tinte), 100 * 9) << "the box came from background columns 700 to 799";
    SetzeScrollZustandZurueck();
}

// ---------------------------------------------------------------------------------------------
// Text box

void LeereTextkasten() {
    Textkasten = TextkastenZustand{};
}

TEST_F(Text, TextkastenBrichtAbsaetzeUmUndNummeriert) {
    LeereTextkasten();
    Textkasten.X = 10;
    Textkasten.Y = 10;
    Textkasten.Breite = 100;
    Textkasten.SichtbareZeilen = 10;
    Textkasten.Nummern = 1;
    Textkasten.NummernBreite = 20;
    Textkasten.Hervorgehoben = 1;
    Textkasten.HervorhebFarbe = 4;
    const char* erster = "Ein Absatz von drei Zeilen Text";
    const char* zweiter = "Kurz";
    Textkasten.Absaetze[0] = erster;
    Textkasten.Absaetze[1] = zweiter;
    ZeigeTextkasten(1);

    EXPECT_EQ(Textkasten.TextX, 30);
    EXPECT_EQ(Textkasten.TextBreite, 74);
    ASSERT_EQ(Textkasten.Zeilenzahl, 4);
    EXPECT_EQ(Textkasten.ZeilenStart[0], erster);
    EXPECT_STREQ(Textkasten.ZeilenStart[1], "von drei Zeilen Text");
    EXPECT_STREQ(Textkasten.ZeilenStart[2], "Zeilen Text");
    EXPECT_EQ(Textkasten.ZeilenStart[3], zweiter);
    EXPECT_EQ(Textkasten.ZeilenStart[4], nullptr);
    EXPECT_EQ(Textkasten.ZeilenAbsatz[3], 1);
    EXPECT_EQ(Textkasten.ZeilenY[3], 10 + 3 * 11);

    // "1." only on the paragraph's first line; the number column of its other lines stays empty.
    const auto nummernspalte = [&](int zeile, uint8_t farbe) { return Ausschnitt(10, 13 + 11 * zeile, 20, 9, farbe); };
    EXPECT_NE(nummernspalte(0, Tinte).find('#'), std::string::npos);
    EXPECT_EQ(nummernspalte(1, Tinte).find('#'), std::string::npos);
    EXPECT_EQ(nummernspalte(2, Tinte).find('#'), std::string::npos);
    EXPECT_NE(nummernspalte(3, 4).find('#'), std::string::npos) << "the highlighted paragraph";
    EXPECT_EQ(HoleTextFarbe(), Tinte);
}

TEST_F(Text, TextkastenGrenzen) {
    LeereTextkasten();
    Textkasten.Breite = 46;  // 40 for the text
    Textkasten.SichtbareZeilen = 3;
    // A word wider than the box keeps one laid-out line that draws nothing; its rest is dropped.
    Textkasten.Absaetze[0] = "ab Donaudampfschiff cd";
    Textkasten.Absaetze[1] = "ef";
    ZeigeTextkasten(1);
    ASSERT_EQ(Textkasten.Zeilenzahl, 3);
    EXPECT_STREQ(Textkasten.ZeilenStart[1], "Donaudampfschiff cd");
    EXPECT_STREQ(Textkasten.ZeilenStart[2], "ef");

    // At most ten paragraphs and a hundred lines.
    LeereTextkasten();
    Textkasten.Breite = 20;  // 14: one "ab" a line
    std::string viele;
    for (int i = 0; i < 150; ++i) viele += "ab ";
    for (auto& absatz : Textkasten.Absaetze) absatz = "x";
    Textkasten.Absaetze[9] = viele.c_str();
    ZeigeTextkasten(1);
    EXPECT_EQ(Textkasten.Zeilenzahl, 100);
    EXPECT_EQ(Textkasten.ZeilenAbsatz[99], 9);
}

// ---------------------------------------------------------------------------------------------
// Text window

class Textfenster : public SchriftTest {
protected:
    void SetUp() override {
        SchriftTest::SetUp();
        // 9 lines of 11 rows fit into 100; columns 40.
        OeffneTextFenster(0, 0, 300, 100, 20, 40, 2, Font, Tinte, 1);
    }
    void TearDown() override {
        SchliesseTextFenster();
        SchriftTest::TearDown();
    }
};

TEST_F(Textfenster, OeffnetUndFuellt) {
    EXPECT_EQ(TextFenster.Zeilenhoehe, 11);
    EXPECT_EQ(TextFenster.MaxZeilen, 9);
    EXPECT_EQ(TextFenster.Hoehe, 99);
    EXPECT_EQ(Zaehle(1), 300 * 100);
}

TEST_F(Textfenster, TabulatorSpringtZurNaechstenViererspalte) {
    struct Fall {
        const char* Text;
        int Spalte;
    };
    // On a multiple of 4 a tab moves a whole 8 columns.
    for (const Fall& f : {Fall{"\t", 8}, Fall{"abcd\t", 12}, Fall{"abcde\t", 8}, Fall{"ab\t", 4}}) {
        TextFensterPrintf("\r%s", f.Text);
        EXPECT_EQ(TextFenster.Spalte, f.Spalte) << f.Text;
    }
}

TEST_F(Textfenster, WagenruecklaufUeberschreibtDieZeile) {
    TextFensterPrintf("WWWWWWWW\rI");
    // Only the "I" is left on the line.
    int tinte = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 300; ++x) tinte += Bild[y * 640 + x] == Tinte;
    EXPECT_EQ(tinte, 11);
}

TEST_F(Textfenster, RolltAmEnde) {
    TextFensterPrintf("1\n2\n3\n4\n5\n6\n7\n8\n9\nX");
    EXPECT_EQ(TextFenster.Zeile, 8);
    EXPECT_EQ(TextFenster.CursorY, 8 * 11);
    EXPECT_EQ(Ausschnitt(0, 0, 6, 9, Tinte), Zeichnung('2', 6));
    EXPECT_EQ(Ausschnitt(0, 88, 6, 9, Tinte), Zeichnung('X', 6));
}

TEST_F(Textfenster, LangeAusgabeWirdAbgeschnitten) {
    const std::string lang(5000, 'i');
    EXPECT_EQ(TextFensterPrintf("%s", lang.c_str()), 0);
    EXPECT_EQ(std::strlen(TextFenster.Formatpuffer), 4095u);
}

TEST_F(Textfenster, DieStoppVergisstSeinePuffer) {
    SpeicherAllesFrei();
    EXPECT_EQ(TextFenster.Formatpuffer, nullptr);
    EXPECT_EQ(TextFenster.Zeilenpuffer, nullptr);
    EXPECT_EQ(TextFensterPrintf("nichts"), 0);
    SpeicherInit();
}

}  // namespace
