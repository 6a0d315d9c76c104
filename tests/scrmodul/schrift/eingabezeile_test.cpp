// The line editor with keys typed through the scripted machine.
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/textkasten.h"
#include "scrmodul/input/tastatur.h"
#include "umgebung.h"

namespace {

class Zeileneditor : public SchriftTest {
protected:
    void SetUp() override {
        SchriftTest::SetUp();
        InitTastatur();
        LeereTastenpuffer();
    }
    void TearDown() override {
        BeendeTastatur();
        SchriftTest::TearDown();
    }

    /// Types the script's keys, then edits; the result as a string ("(null)" for nullptr).
    std::string Bearbeite(const char* skript, const char* anfang = nullptr, int maxLaenge = 40, int nurZiffern = 0,
                          int w = 300) {
        pc::SkriptAnhaengen(skript);
        const char* ergebnis = Eingabezeile(anfang, 20, 100, w, maxLaenge, 0, nurZiffern, -1);
        return ergebnis ? ergebnis : "(null)";
    }
};

TEST_F(Zeileneditor, NimmtUmlauteUndBearbeitet) {
    struct Fall {
        const char* Skript;
        std::string Ergebnis;
    };
    const Fall faelle[] = {
        {"type Müller\nkey Backspace\nkey Enter\n", "Mülle"_437},
        {"type Jörg\\Grüße\nkey Enter\n", "Jörg\\Grüße"_437},
        // Esc and the cursor rows do nothing; Backspace at the start neither.
        {"type ac\nkey Esc\nkey Up\nkey Left\ntype b\nkey Right\ntype d\nkey Enter\n", "abcd"},
        {"type xy\nkey Left\nkey Left\nkey Backspace\nkey Enter\n", "xy"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Bearbeite(f.Skript), f.Ergebnis) << f.Skript;
}

TEST_F(Zeileneditor, GrenzenDerEingabe) {
    EXPECT_EQ(Bearbeite("type 12a3\nkey Enter\n", nullptr, 40, 1), "123") << "digits only";
    EXPECT_EQ(Bearbeite("type 12345\nkey Enter\n", nullptr, 3), "123") << "at most maxLength";
    // A character is taken while the text so far and the cursor are narrower than the box.
    EXPECT_EQ(Bearbeite("type abcdef\nkey Enter\n", nullptr, 40, 0, 30), "abcd");
    EXPECT_EQ(Bearbeite("type ab\nkey Enter\n", "Ahoi "), "Ahoi ab");

    const std::string lang(300, 'x');
    EXPECT_EQ(Bearbeite("key Enter\n", lang.c_str(), 300).size(), 255u) << "the initial text is cut to the buffer";
    std::string viele;
    for (int i = 0; i < 300; ++i) viele += 'k';
    EXPECT_EQ(Bearbeite(("type " + viele + "\nkey Enter\n").c_str(), nullptr, 300, 0, 640 * 100).size(), 254u);
}

TEST_F(Zeileneditor, ZeigtDenTextOhneCursorNachEnter) {
    const std::string text = "Hanse"_437;
    Bearbeite("type Hanse\nkey Enter\n");
    std::vector<uint8_t> vorlage(640 * 480, 0);
    SchreibeTextInPuffer(100, 20, 300, text.c_str(), 0, vorlage.data());
    for (int y = 90; y <= 101; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(Bild[y * 640 + x], vorlage[y * 640 + x]) << x << ", " << y;
}

TEST_F(Zeileneditor, AbbruchBeendetDasProgramm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Bearbeite("type ab\nkey Alt+X\ntype c\nkey Enter\n"), ::testing::ExitedWithCode(1), "");
}

TEST_F(Zeileneditor, TextfensterLiestAnDerSchreibmarke) {
    OeffneTextFenster(0, 0, 300, 100, 9, 5, 2, Font, Tinte, 1);
    TextFensterPrintf("Nr ");
    pc::SkriptAnhaengen("type 1234567\nkey Enter\n");
    char puffer[8] = {};
    EXPECT_STREQ(TextFensterEingabe(puffer), "12345") << "at most the window's columns";
    EXPECT_EQ(TextFenster.Zeile, 1);
    EXPECT_EQ(TextFenster.CursorX, 0);
    // The digits stand on the first line behind the prompt, on the bottom row of the line's cell
    // (the printed text sits at its top, the gap below it).
    EXPECT_EQ(Ausschnitt(TextBreite("Nr "), 2, 6, 9, Tinte), Zeichnung('1', 6));
    SchliesseTextFenster();
}

TEST(Zeichenketten, EinfuegenUndLoeschen) {
    char s[8] = "acd";
    EXPECT_STREQ(FuegeZeichenEin(s, 1, 'b'), "abcd");
    EXPECT_STREQ(FuegeZeichenEin(s, 4, 'e'), "abcde");
    EXPECT_STREQ(FuegeZeichenEin(s, 9, 'z'), "abcde") << "beyond the end: nothing";
    EXPECT_STREQ(LoescheZeichen(s, 0), "bcde");
    EXPECT_STREQ(LoescheZeichen(s, 4), "bcde") << "at the end: nothing";
}

}  // namespace
