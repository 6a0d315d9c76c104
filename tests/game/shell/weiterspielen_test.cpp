// "2. Spiel fortsetzen" in the real kordplay: the autosave is written as a turn begins, after the
// story of that turn and with the building its end chose, so a continued game opens where that
// turn opened: in the town view, or in the cabin when a story that speaks in the cabin ended the
// turn's start there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "game/state/spielzustand.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/laufwerkstest.h"
#include "tests/hilfe/spielstandbau.h"
#include "tests/hilfe/spielwege.h"

namespace {

namespace fs = std::filesystem;

/// Share of the top band of a shot that is sky (blue well above red): London's harbour has it, the
/// cabin's beams have none. -1 without the shot.
double Himmel(const fs::path& datei) {
    const Foto f = LeseFoto(datei);
    if (f.Rgb.empty()) return -1;
    int blau = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 640; ++x) blau += Pixel(f, x, y)[2] > Pixel(f, x, y)[0] + 20;
    return blau / (40.0 * 640);
}

struct Rechteck {
    int X = 0, Y = 0, W = 640, H = 480;
};

/// Share of the pixels of a rectangle that two shots show alike (each channel within 12).
double Gleich(const fs::path& a, const fs::path& b, Rechteck r = {}) {
    const Foto f = LeseFoto(a), g = LeseFoto(b);
    if (f.Rgb.empty() || f.W != g.W || f.H != g.H) return -1;
    int gleich = 0;
    for (int y = r.Y; y < r.Y + r.H; ++y)
        for (int x = r.X; x < r.X + r.W; ++x) {
            const uint8_t *p = Pixel(f, x, y), *q = Pixel(g, x, y);
            gleich += std::abs(p[0] - q[0]) <= 12 && std::abs(p[1] - q[1]) <= 12 && std::abs(p[2] - q[2]) <= 12;
        }
    return gleich / (r.W * r.H * 1.0);
}

/// The cabin's four windows, through which a cabin in port looks out on its town.
constexpr Rechteck Fenster{125, 180, 250, 70};

class Weiterspielen : public kordlauf::Laufwerkstest {
protected:
    Weiterspielen() : Laufwerkstest("weiterspielen") {}
    /// "continue" from the title, then `skript`; the exit status (99: the script ran out).
    int Weiter(const std::string& skript) {
        const kordlauf::Ergebnis e = kordlauf::Spiele(
            Bau, Ordner, C,
            std::string(spielwege::ZumTitel) + "move 335 214\nwait 500\nclick 335 214\nwait 8000\n" + skript, 7, 240);
        Ausgabe = e.Ausgabe;
        return e.Status;
    }
    fs::path Bild(const std::string& name) const { return Ordner / (name + ".png"); }
    std::string Schuss(const std::string& name) const { return "shot " + Bild(name).string() + "\n"; }
    std::string Ausgabe;
};

// Hinrich in London, one ship; a right click opens the cabin, its door leads back into the town.
constexpr const char* InDieKajuete = "rclick\nwait 3000\n";
constexpr const char* DurchDieTuer = "move 580 200\nwait 500\nclick 580 200\nwait 3000\n";
// A click ends a story's last text.
constexpr const char* Weiterlesen = "click 320 300\nwait 3000\n";

TEST_F(Weiterspielen, AStoryThatEndsInTheCabinIsContinuedInTheCabin) {
    // The cabin as the player opens it himself, with no story: what a continued game must show.
    ASSERT_TRUE(SchreibeSpielstand({C, Bau.Cd, 1, 0, false}));
    ASSERT_EQ(Weiter(Schuss("stadt") + InDieKajuete + Schuss("kajuete")), 99) << Ausgabe;
    ASSERT_GT(Himmel(Bild("stadt")), 0.5) << "a plain turn continues in the town view";
    ASSERT_LT(Himmel(Bild("kajuete")), 0.01);

    struct Fall {
        const char* Name;
        std::function<void()> Aendern;
        std::string Skript;  ///< from the continued turn to the story's text
        Rechteck Text;       ///< where the story's text stands
    };
    const Fall faelle[] = {
        // The boatswain speaks when the cabin is opened in port while the flagship's hull is worn.
        {"bootsmann", [] { Spielerliste[0].Schiffe[0].RZ = 35; }, InDieKajuete, {0, 60, 640, 60}},
        // After a stay chosen on the cabin's notice the code of the cabin is the last one chosen, and
        // the court's letter, which lies in the cabin in October, is read as the next turn begins.
        {"brief",
         [] {
             Jahr = 1559, Monat = 9, Monatstag = 20;
             Spielerliste[0].Spielerstatus = 0;
             Questdaten.Questsperren[0][1] = 1;  // the news of the coronation is told
             Questdaten.Questsperren[0][2] = 1;  // a member of London's merchants' company
             Questdaten.Menuecode = 10;
         },
         "",
         {0, 380, 640, 60}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const std::string name = fall.Name;
        ASSERT_TRUE(SchreibeSpielstand({C, Bau.Cd, 1, 0, false}, fall.Aendern));
        ASSERT_EQ(Weiter(fall.Skript + Schuss(name) + Weiterlesen + Schuss(name + "_danach")), 99) << Ausgabe;
        // The story spoke over the cabin of the town, and that cabin opened after it, its town in the
        // windows.
        EXPECT_GT(Gleich(Bild(name), Bild("kajuete"), Fenster), 0.97);
        EXPECT_LT(Gleich(Bild(name), Bild("kajuete"), fall.Text), 0.9);
        EXPECT_GT(Gleich(Bild(name + "_danach"), Bild("kajuete")), 0.97);
        // The turn's autosave was written after the story, with the cabin chosen.
        ASSERT_TRUE(LiesSpielstand({C, Bau.Cd, 1, 0}));
        EXPECT_EQ(Questdaten.MenuecodeGesetzt, 1);
        EXPECT_EQ(Questdaten.Menuecode, 10);
        EXPECT_EQ(Questdaten.Status, 0);

        // Continued, the game opens in that cabin at once, as the player's own, and the story does not
        // speak again; the door leads into the town.
        ASSERT_EQ(Weiter(Schuss(name + "_weiter") + DurchDieTuer + Schuss(name + "_tuer")), 99) << Ausgabe;
        EXPECT_GT(Gleich(Bild(name + "_weiter"), Bild("kajuete")), 0.97);
        EXPECT_GT(Himmel(Bild(name + "_tuer")), 0.5);
    }
}

}  // namespace
