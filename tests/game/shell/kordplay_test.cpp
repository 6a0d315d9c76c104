// The real kordplay under the scripted host: to the title, "continue" without a good autosave, and
// a new game to its first turn with its autosave, the same for the same seed and script.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "tests/hilfe/spielstandbau.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class Kordplay : public testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KORD_BIN");
        if (!bin) GTEST_SKIP() << "KORD_BIN not set";
        Bin = bin;
        Cd = Bin.parent_path() / "cd";
        LaufwerkC = Bin.parent_path() / "laufwerk_c";
        if (!fs::exists(Bin / "kordplay") || !fs::exists(Cd / "KORDAVIN") || !fs::exists(LaufwerkC))
            GTEST_SKIP() << "kordplay and its data are not built";
        char vorlage[] = "/tmp/kordplay-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        Ordner = vorlage;
    }
    void TearDown() override {
        std::error_code fehler;
        if (!Ordner.empty()) fs::remove_all(Ordner, fehler);
    }
    /// A fresh drive C; the game's directory on it.
    fs::path NeuesLaufwerk(const char* name) {
        const fs::path c = Ordner / name;
        fs::create_directories(c);
        fs::copy(LaufwerkC, c, fs::copy_options::recursive);
        return c;
    }
    static fs::path Spielordner(const fs::path& c) { return c / "TALVO" / "KORIDEMO" / "KORDAVIN"; }
    /// Runs the game with the script; its exit status. Missing art skips the test.
    int Spiele(const fs::path& c, const std::string& skript) {
        const fs::path datei = Ordner / "skript.txt";
        std::ofstream(datei) << skript;
        const fs::path ausgabe = Ordner / "ausgabe.txt";
        const std::string befehl = "cd '" + Spielordner(c).string() + "' && KORDAVINE_DRIVE_C='" + c.string() +
                                   "' KORDAVINE_DRIVE_D='" + Cd.string() + "' KORDAVINE_SCRIPT='" + datei.string() +
                                   "' KORDAVINE_SEED=7 SDL_AUDIODRIVER=dummy '" + (Bin / "kordplay").string() +
                                   "' > '" + ausgabe.string() + "' 2>&1";
        const int r = std::system(befehl.c_str());
        const int status = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
        Ausgabe = Lies(ausgabe);
        return status;
    }
    /// A prepared save in `platz` of drive `c`, changed by `aendern`.
    void Bereite(const fs::path& c, int platz, int spieler, const std::function<void()>& aendern) {
        ASSERT_TRUE(SchreibeSpielstand({c, Cd, spieler, platz}, aendern));
    }
    /// Reads slot `platz` of drive `c` over this process's records.
    bool LiesPlatz(const fs::path& c, int platz) { return LiesSpielstand({c, Cd, 1, platz}); }
    bool KunstFehlt() const { return Ausgabe.find("Bildladefehler") != std::string::npos; }

    fs::path Bin, Cd, LaufwerkC, Ordner;
    std::string Ausgabe;
};

// Past the log book message to the title menu.
constexpr const char* ZumTitel = "wait 3000\nclick 320 300\nwait 3000\n";

TEST_F(Kordplay, FortsetzenOhneGutenAutosaveKommtZumMenue) {
    const fs::path c = NeuesLaufwerk("c");
    const fs::path save = Spielordner(c) / "SAVE" / "SAVE000.SAV";
    for (const std::string& inhalt : {std::string(), std::string("Version V 0.3 066 zu kurz")}) {
        if (!inhalt.empty()) std::ofstream(save, std::ios::binary) << inhalt;
        // continue, the message, and continue once more: the menu is still there
        const int status = Spiele(c, std::string(ZumTitel) + "click 335 214\nwait 1500\nclick 320 300\nwait 2000\n");
        if (KunstFehlt()) GTEST_SKIP() << "pictures of the title are not built yet";
        EXPECT_EQ(status, 99) << Ausgabe;  // the script ran out in the menu
        if (inhalt.empty())
            EXPECT_FALSE(fs::exists(save));
        else
            EXPECT_EQ(Lies(save), inhalt);
    }
}

TEST_F(Kordplay, NeuesSpielBisZumErstenZug) {
    const std::string skript = std::string(ZumTitel) +
                               "move 320 172\nwait 500\nclick 320 172\nwait 3000\n"
                               "type 1\nwait 700\nkey Enter\nwait 3000\ntype Hinrich\nwait 700\nkey Enter\n"
                               "wait 4500\ntype Seeadler\nwait 700\nkey Enter\nwait 3000\n"
                               "click 160 280\nwait 2000\nmove 300 160\nwait 500\nclick 300 160\nwait 40000\n";
    std::string erste;
    for (const char* name : {"a", "b"}) {
        const fs::path c = NeuesLaufwerk(name);
        const int status = Spiele(c, skript);
        if (KunstFehlt()) GTEST_SKIP() << "pictures of the title are not built yet";
        EXPECT_EQ(status, 99) << Ausgabe;
        const fs::path ordner = Spielordner(c) / "SAVE";
        const std::string save = Lies(ordner / "SAVE000.SAV");
        ASSERT_EQ(save.size(), SpielstandGroesse);
        EXPECT_EQ(save.rfind("Version V 0.3 066", 0), 0u);
        EXPECT_NE(Lies(ordner / "save.dat").find(">0 ,#16. Juni 1558;"), std::string::npos);
        if (erste.empty())
            erste = save;
        else
            EXPECT_TRUE(save == erste) << "the same seed and script give another save";
    }
}

// A click made while the menu fades in chooses, and the new game reaches the town view. The
// script types each line and waits before its Enter, as a player does.
TEST_F(Kordplay, KlickWaehrendDerBlendeStartetNeuesSpiel) {
    const std::string skript =
        "wait 3000\nclick 320 172\nwait 5000\n"  // the entries are still fading in
        "type 1\nwait 700\nkey Enter\nwait 3000\ntype Hanna\nwait 700\nkey Enter\nwait 4500\n"
        "type Seeadler\nwait 700\nkey Enter\nwait 3000\nclick 160 280\nwait 3000\n"
        "move 300 158\nwait 500\nclick 300 158\nwait 40000\n";
    const fs::path c = NeuesLaufwerk("c");
    const int status = Spiele(c, skript);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the title are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    // the first turn in town writes the autosave with the player's name in its line
    const fs::path ordner = Spielordner(c) / "SAVE";
    EXPECT_EQ(Lies(ordner / "SAVE000.SAV").size(), SpielstandGroesse);
    EXPECT_NE(Lies(ordner / "save.dat").find("Hanna"), std::string::npos) << Lies(ordner / "save.dat");
}

// The load menu lists a prepared save and plays it on: the first turn's autosave holds its money.
TEST_F(Kordplay, GeladenerSpielstandSpieltWeiter) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 1, 1, [] { Spielerliste[0].Geld = 123456; });
    const int status = Spiele(c, std::string(ZumTitel) +
                                     "move 320 256\nwait 500\nclick 320 256\nwait 3000\n"
                                     "move 100 168\nwait 300\nclick 100 168\nwait 20000\n");
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the title are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(Spielerliste[0].Geld, 123456);
}

}  // namespace
