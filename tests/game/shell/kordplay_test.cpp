// The real kordplay under the scripted host: to the title, "continue" without a good autosave, and
// a new game to its first turn with its autosave, the same for the same seed and script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/quest/questausloeser.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/spielstandbau.h"
#include "tests/hilfe/spielwege.h"

namespace {

namespace fs = std::filesystem;

using kordlauf::Lies;

/// Share of the pixels in a rectangle of a shot whose brightest channel reaches `schwelle`; -1
/// without the shot.
double HellerAnteil(const fs::path& datei, int x, int y, int w, int h, int schwelle) {
    const Foto foto = LeseFoto(datei);
    if (foto.Rgb.empty()) return -1;
    int hell = 0;
    for (int zeile = y; zeile < y + h; ++zeile)
        for (int spalte = x; spalte < x + w; ++spalte) {
            const uint8_t* p = Pixel(foto, spalte, zeile);
            if (std::max({p[0], p[1], p[2]}) >= schwelle) ++hell;
        }
    return static_cast<double>(hell) / (w * h);
}

/// The rightmost column of a rectangle of a shot that holds ink (a red channel below 150, which
/// the paper never has); -1 without ink or without the shot.
int RechtesteTinte(const fs::path& datei, int x, int y, int w, int h) {
    const Foto foto = LeseFoto(datei);
    if (foto.Rgb.empty()) return -1;
    int rechts = -1;
    for (int zeile = y; zeile < y + h; ++zeile)
        for (int spalte = x; spalte < x + w; ++spalte)
            if (Pixel(foto, spalte, zeile)[0] < 150) rechts = std::max(rechts, spalte);
    return rechts;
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
        // KORD_BEHALTEN keeps the drives, the script and the shots for a look at them
        if (!Ordner.empty() && !std::getenv("KORD_BEHALTEN")) fs::remove_all(Ordner, fehler);
    }
    /// A fresh drive C; the game's directory on it.
    fs::path NeuesLaufwerk(const char* name) {
        const fs::path c = Ordner / name;
        fs::create_directories(c);
        fs::copy(LaufwerkC, c, fs::copy_options::recursive);
        return c;
    }
    static fs::path Spielordner(const fs::path& c) { return c / "TALVO" / "KORIDEMO" / "KORDAVIN"; }
    /// Runs the game with the script and the command line `argumente`; its exit status. Missing art
    /// skips the test.
    int Spiele(const fs::path& c, const std::string& skript, const std::string& argumente = "", int saat = 7) {
        const fs::path datei = Ordner / "skript.txt";
        std::ofstream(datei) << skript;
        const fs::path ausgabe = Ordner / "ausgabe.txt";
        const std::string befehl = "cd '" + Spielordner(c).string() + "' && KORDAVINE_DRIVE_C='" + c.string() +
                                   "' KORDAVINE_DRIVE_D='" + Cd.string() + "' KORDAVINE_SCRIPT='" + datei.string() +
                                   "' KORDAVINE_SEED=" + std::to_string(saat) + " SDL_AUDIODRIVER=dummy '" +
                                   (Bin / "kordplay").string() + "' " + argumente + " > '" + ausgabe.string() +
                                   "' 2>&1";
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

// After "continue" found no autosave, "1. Spielbeginn" asks its questions on a clean page, as on
// a first start: the old entries and the message are not left under them.
TEST_F(Kordplay, SpielbeginnNachFortsetzenAufLeererSeite) {
    const std::string neu = "move 320 172\nwait 500\nclick 320 172\nwait 3000\nshot ";
    const fs::path frisch = Ordner / "frisch.png", danach = Ordner / "danach.png";
    const fs::path c = NeuesLaufwerk("c");
    EXPECT_EQ(Spiele(c, std::string(ZumTitel) + neu + frisch.string() + "\n"), 99) << Ausgabe;
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the title are not built yet";
    EXPECT_EQ(Spiele(c, std::string(ZumTitel) + "click 335 214\nwait 1500\nclick 320 300\nwait 2000\n" + neu +
                            danach.string() + "\n"),
              99)
        << Ausgabe;
    // the menu's heading and its second entry, between the questions (which are still fading in)
    const Foto a = LeseFoto(frisch), b = LeseFoto(danach);
    ASSERT_FALSE(a.Rgb.empty());
    ASSERT_FALSE(b.Rgb.empty());
    int anders = 0;
    for (int y : {10, 200})
        for (int zeile = y; zeile < y + 35; ++zeile)
            for (int x = 270; x < 600; ++x) anders += std::memcmp(Pixel(a, x, zeile), Pixel(b, x, zeile), 3) != 0;
    EXPECT_LT(anders, 200);  // a few pixels of the fading questions reach into the band
}

constexpr const char* NeuesSpielSkript = spielwege::NeuesSpiel;

TEST_F(Kordplay, NeuesSpielBisZumErstenZug) {
    const std::string skript = std::string(ZumTitel) + NeuesSpielSkript;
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

// From the town view: the sea map (F3) and Antwerpen on it; two days later the town view there.
constexpr const char* NachAntwerpen = "key F3\nwait 3000\nmove 303 173\nwait 500\nclick 303 173\nwait 6000\n";
// The trade book (F2) in sell mode, down to flax, all of it, and out through the trader's room.
constexpr const char* FlachsVerkaufen =
    "key F2\nwait 2000\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
    "key Down\nwait 500\nkey Enter\nwait 500\nmove 635 300\nwait 500\nclick 635 300\nwait 1500\n"
    "key Esc\nwait 1500\nkey Esc\nwait 1500\n";
// The options (F4), "Spiel speichern", the line of slot 1, the message.
constexpr const char* InPlatzEinsSpeichern =
    "key F4\nwait 2000\nmove 320 316\nwait 300\nclick 320 316\nwait 2000\nmove 100 168\nwait 300\n"
    "click 100 168\nwait 2000\nclick 320 300\nwait 2000\n";
// The title's "3. Spiel laden" and the line of slot 1.
constexpr const char* PlatzEinsLaden =
    "move 320 256\nwait 500\nclick 320 256\nwait 3000\nmove 100 168\nwait 300\nclick 100 168\nwait 20000\n";

struct Handelsstand {
    int32_t Geld = 0, Flachs = 0;
    int Standort = -1;
};
Handelsstand HoleHandelsstand() {
    const Spieler& s = Spielerliste[0];
    return {s.Geld, s.Ladung[9], s.Standort};
}

// A new game sails to Antwerpen and sells its flax there, saves into slot 1, all by the hot keys;
// the program starts again and loads that slot, and the game goes on from it.
TEST_F(Kordplay, VerkaufInAntwerpenSpeichernUndWiederLaden) {
    const fs::path c = NeuesLaufwerk("c");
    // a shot of the list behind the message, the pointer out of its lines
    std::string speichern = InPlatzEinsSpeichern;
    const fs::path gespeichert = Ordner / "gespeichert.png";
    speichern.insert(speichern.rfind("click 320 300"), "move 600 460\nwait 300\nshot " + gespeichert.string() + "\n");
    const int status =
        Spiele(c, std::string(ZumTitel) + NeuesSpielSkript + NachAntwerpen + FlachsVerkaufen + speichern);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    // slot 1's line already shows the date of the new save, which runs further right than the
    // "- frei -" of slot 3 (slot 2's line lies under the message's top)
    EXPECT_GE(RechtesteTinte(gespeichert, 52, 164, 82, 13), RechtesteTinte(gespeichert, 52, 196, 82, 13) + 15);
    // the autosave of the arrival holds the flax; slot 1, saved after the sale, the money for it
    ASSERT_TRUE(LiesPlatz(c, 0));
    const Handelsstand ankunft = HoleHandelsstand();
    ASSERT_TRUE(LiesPlatz(c, 1));
    const Handelsstand verkauft = HoleHandelsstand();
    EXPECT_EQ(ankunft.Standort, Antwerpen);
    EXPECT_GT(ankunft.Flachs, 0);
    EXPECT_EQ(verkauft.Standort, Antwerpen);
    EXPECT_EQ(verkauft.Flachs, 0);
    EXPECT_GT(verkauft.Geld, ankunft.Geld);
    EXPECT_NE(Lies(Spielordner(c) / "SAVE" / "save.dat").find(">1 ,#18. Juni 1558; Hinrich Antwerpen#"),
              std::string::npos);

    // the next start loads slot 1; its first turn writes the autosave from it
    EXPECT_EQ(Spiele(c, std::string(ZumTitel) + PlatzEinsLaden), 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    const Handelsstand geladen = HoleHandelsstand();
    EXPECT_EQ(geladen.Standort, Antwerpen);
    EXPECT_EQ(geladen.Flachs, 0);
    EXPECT_EQ(geladen.Geld, verkauft.Geld);
}

// Two players from a prepared save in London: Hinrich sails to Antwerpen, then Greta to Hamburg;
// both arrive two days later, Hinrich's turn comes first and he sails back to London; then it is
// Greta's turn in Hamburg, and her turn's autosave says so.
TEST_F(Kordplay, ZweiSpielerZiehenNacheinander) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 1, 2, [] { Spielerliste[1].Geld = 4321; });
    const std::string nachHamburg = "key F3\nwait 3000\nmove 350 144\nwait 500\nclick 350 144\nwait 6000\n";
    const std::string nachLondon = "key F3\nwait 3000\nmove 244 151\nwait 500\nclick 244 151\nwait 6000\n";
    const int status = Spiele(c, std::string(ZumTitel) + PlatzEinsLaden + NachAntwerpen + nachHamburg + nachLondon);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(AktuellerSpieler, 1);
    EXPECT_EQ(Spielerliste[1].Standort, Hamburg);
    EXPECT_EQ(Spielerliste[1].Reisetage, 0);
    EXPECT_LT(Spielerliste[1].Geld, 4321);  // her crew was paid for the days at sea
    EXPECT_GT(Spielerliste[1].Geld, 4000);
    EXPECT_EQ(Spielerliste[0].Zielstadt, London);
    EXPECT_GT(Spielerliste[0].Reisetage, 0);
    EXPECT_NE(Lies(Spielordner(c) / "SAVE" / "save.dat").find(">0 ,#18. Juni 1558; Greta Hamburg#"), std::string::npos);
}

// A listed slot whose file is short, of another version or gone: the load shows its message and
// the menu comes again; no game starts (no autosave) and the file stays as it was.
TEST_F(Kordplay, LadenEinesSchlechtenPlatzesKommtZumMenue) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 1, 1, {});
    const fs::path datei = Spielordner(c) / "SAVE" / "SAVE001.SAV";
    std::string fremd = Lies(datei);
    ASSERT_EQ(fremd.rfind("Version V 0.3 066", 0), 0u);
    fremd.replace(0, 17, "Version V 0.2 001");
    for (const std::string& inhalt : {std::string("Version V 0.3 066 zu kurz"), fremd, std::string()}) {
        fs::remove(datei);
        if (!inhalt.empty()) std::ofstream(datei, std::ios::binary) << inhalt;
        const int status =
            Spiele(c, std::string(ZumTitel) + PlatzEinsLaden + "click 320 300\nwait 2000\n" + PlatzEinsLaden);
        if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
        EXPECT_EQ(status, 99) << Ausgabe;
        EXPECT_FALSE(fs::exists(Spielordner(c) / "SAVE" / "SAVE000.SAV"));
        if (inhalt.empty())
            EXPECT_FALSE(fs::exists(datei));
        else
            EXPECT_TRUE(Lies(datei) == inhalt);
    }
}

// The player types ahead: the number of players while the dialog still fades in, each Enter a
// tenth of a second after the line; nothing is lost and the game starts with those names.
TEST_F(Kordplay, VorausGetippteZeilenKommenAn) {
    const fs::path c = NeuesLaufwerk("c");
    const int status =
        Spiele(c, std::string(ZumTitel) +
                      "move 320 172\nwait 500\nclick 320 172\nwait 1000\ntype 1\nwait 100\nkey Enter\nwait 1000\n"
                      "type Jorin\nwait 100\nkey Enter\nwait 1000\ntype Falke\nkey Enter\nwait 4000\n"
                      "click 160 280\nwait 2000\nmove 300 160\nwait 500\nclick 300 160\nwait 40000\n");
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_STREQ(Spielerliste[0].Name.c_str(), "Jorin");
    EXPECT_STREQ(Spielerliste[0].Schiffe[0].Name.c_str(), "Falke");
}

// The same voyage by the mouse alone, from a prepared save in London: a right click opens the
// cabin, its map, Antwerpen; there the trader, his book, the flax row, all of it; out by right
// clicks, the cabin's writing things, "Spiel speichern", the first free line (slot 2).
TEST_F(Kordplay, ReiseMitDerMausAllein) {
    const fs::path c = NeuesLaufwerk("c");
    Handelsstand vorher;
    Bereite(c, 1, 1, [&vorher] { vorher = HoleHandelsstand(); });
    ASSERT_GT(vorher.Flachs, 0);
    const std::string maus =
        "rclick\nwait 2000\nmove 490 405\nwait 300\nclick 490 405\nwait 3000\n"
        "move 303 173\nwait 500\nclick 303 173\nwait 6000\n"
        "move 600 260\nwait 300\nclick 600 260\nwait 2500\nmove 270 445\nwait 300\nclick 270 445\nwait 2500\n"
        "move 100 273\nwait 300\nclick 100 273\nwait 500\nmove 635 300\nwait 500\nclick 635 300\nwait 1500\n"
        "rclick\nwait 1500\nrclick\nwait 2000\nrclick\nwait 2000\nmove 185 370\nwait 300\nclick 185 370\n"
        "wait 2000\nmove 320 316\nwait 300\nclick 320 316\nwait 2000\nmove 100 185\nwait 300\nclick 100 185\n"
        "wait 2000\nclick 320 300\nwait 2000\n";
    const int status = Spiele(c, std::string(ZumTitel) + PlatzEinsLaden + maus);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 2));
    const Handelsstand verkauft = HoleHandelsstand();
    EXPECT_EQ(verkauft.Standort, Antwerpen);
    EXPECT_EQ(verkauft.Flachs, 0);
    EXPECT_GT(verkauft.Geld, vorher.Geld);
}

// The third answer of the new game's question ends the program, as its text says, without a save.
TEST_F(Kordplay, DritteAntwortBeendetDasSpiel) {
    const fs::path c = NeuesLaufwerk("c");
    std::string skript = std::string(ZumTitel) + NeuesSpielSkript;
    skript.replace(skript.find("move 300 160\nwait 500\nclick 300 160"), 35, "move 300 181\nwait 500\nclick 300 181");
    const int status = Spiele(c, skript);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 1) << Ausgabe;
    EXPECT_FALSE(fs::exists(Spielordner(c) / "SAVE" / "SAVE000.SAV"));
}

// The title's "2. Spiel fortsetzen" with a good autosave.
constexpr const char* Fortsetzen = "move 335 214\nwait 300\nclick 335 214\nwait 8000\n";

// A turn by the hot keys from the autosave in London: F1 puts all the flax into the warehouse, F2
// buys rye in the trade book (space for the buy side: the fleet carries goods of later pages), F5 looks into the
// shipyard, F4 ends the game. The end saves; the next start continues from that save.
TEST_F(Kordplay, HeisseTastenBisZumEndeUndFortsetzen) {
    const fs::path c = NeuesLaufwerk("c");
    Handelsstand vorher;
    int32_t lagerraum = 0;
    Bereite(c, 0, 1, [&] {
        vorher = HoleHandelsstand();
        lagerraum = Spielerliste[0].GesLagerkapazitaet[London];
    });
    ASSERT_GT(vorher.Flachs, 0);
    ASSERT_GT(lagerraum, 0);
    const std::string tasten =
        "key F1\nwait 2000\nmove 150 294\nwait 300\nclick 150 294\nwait 500\nmove 630 300\nwait 500\n"
        "click 630 300\nwait 1000\nrclick\nwait 1500\nrclick\nwait 1500\n"
        "key F2\nwait 2000\nkey Space\nwait 500\nkey Enter\nwait 300\nkey Enter\nwait 1500\nkey Esc\nwait 1500\nkey "
        "Esc\nwait 1500\n"
        "key F5\nwait 2000\nrclick\nwait 1500\n"
        "key F4\nwait 2000\nmove 320 380\nwait 300\nclick 320 380\nwait 3000\n";
    const int status = Spiele(c, std::string(ZumTitel) + Fortsetzen + tasten);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 0) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(Spielerliste[0].Ladung[9], 0);
    EXPECT_EQ(Spielerliste[0].Lagerbestand[London][9], vorher.Flachs);
    EXPECT_GT(Spielerliste[0].Ladung[0], 0) << "no rye bought";
    EXPECT_LT(Spielerliste[0].Geld, vorher.Geld);
    const int32_t roggen = Spielerliste[0].Ladung[0];

    EXPECT_EQ(Spiele(c, std::string(ZumTitel) + Fortsetzen), 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(Spielerliste[0].Lagerbestand[London][9], vorher.Flachs);
    EXPECT_EQ(Spielerliste[0].Ladung[0], roggen);
}

// The court shows its anteroom and a page, the sea chest its inside until a click, and the sea map
// ignores R; after each the game goes on, and the voyage to Antwerpen arrives.
TEST_F(Kordplay, HofTruheUndKarteOhneR) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 0, 1, {});
    const std::string skript =
        "move 1529 232\nwait 3000\nclick 1529 232\nwait 3000\nclick 320 300\nwait 3000\nclick 320 300\nwait 2000\n"
        "rclick\nwait 2000\nmove 470 290\nwait 500\nclick 470 290\nwait 2000\nclick 320 300\nwait 2000\n"
        "move 490 405\nwait 300\nclick 490 405\nwait 3000\nkey r\nwait 500\nkey R\nwait 1000\n"
        "move 303 173\nwait 500\nclick 303 173\nwait 6000\n";
    const int status = Spiele(c, std::string(ZumTitel) + Fortsetzen + skript);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(Spielerliste[0].Standort, Antwerpen);
}

// Waiting in the roadstead by the mouse alone: the cabin's notice, 13 days on its scale, and the
// days pass (Esc skips the auction that comes up meanwhile); the next turn is in London on 29 June.
TEST_F(Kordplay, WartenAufDerReede) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 0, 1, {});
    const std::string warten =
        "rclick\nwait 2000\nmove 487 175\nwait 500\nclick 487 175\nwait 2000\n"
        "move 84 250\nwait 500\nclick 84 250\nwait 20000\nkey Esc\nwait 20000\n";
    const int status = Spiele(c, std::string(ZumTitel) + Fortsetzen + warten);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(Spielerliste[0].Standort, London);
    EXPECT_EQ(Spielerliste[0].Reedezeit[London], 0);
    EXPECT_NE(Lies(Spielordner(c) / "SAVE" / "save.dat").find(">0 ,#29. Juni 1558; Hinrich London#"),
              std::string::npos);
}

// A new game of four: every name and ship's name is typed, each merchant takes a coat of arms, and
// Greta's click on the coat Hinrich took does nothing; the first turn's autosave holds all four.
TEST_F(Kordplay, NeuesSpielZuViert) {
    const fs::path c = NeuesLaufwerk("c");
    std::string zeilen = "move 320 172\nwait 500\nclick 320 172\nwait 3000\ntype 4\nwait 700\nkey Enter\nwait 3000\n";
    for (const char* name : {"Hinrich", "Greta", "Jorin", "Marte"})
        zeilen += std::string("type ") + name + "\nwait 700\nkey Enter\nwait 1500\n";
    zeilen += "wait 3000\n";
    for (const char* schiff : {"Seeadler", "Falke", "Hoffnung", "Nordstern"})
        zeilen += std::string("type ") + schiff + "\nwait 700\nkey Enter\nwait 1500\n";
    // the coats' boxes from left to right: 0 at x 112, 1 at 231, 2 at 345, 3 at 463
    const std::string wappen =
        "wait 1500\nclick 512 280\nwait 2000\nclick 512 280\nwait 1500\nclick 160 280\nwait 2000\n"
        "click 280 280\nwait 1500\nclick 395 287\nwait 2000\n"
        "move 300 160\nwait 500\nclick 300 160\nwait 40000\n";
    const int status = Spiele(c, std::string(ZumTitel) + zeilen + wappen);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    struct Erwartet {
        const char *Name, *Schiff;
        int Wappen;
    };
    constexpr Erwartet erwartet[4] = {
        {"Hinrich", "Seeadler", 3}, {"Greta", "Falke", 0}, {"Jorin", "Hoffnung", 1}, {"Marte", "Nordstern", 2}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(Spielerliste[i].Name.c_str(), erwartet[i].Name);
        EXPECT_STREQ(Spielerliste[i].Schiffe[0].Name.c_str(), erwartet[i].Schiff);
        EXPECT_EQ(Spielerliste[i].Wappen, erwartet[i].Wappen);
        EXPECT_EQ(Spielerliste[i].Standort, London);
    }
}

// The status panel at the bottom edge shows the player's own small coat of arms (Hinrich's light
// shield with its chevron), not the dark cover the title lays over a taken coat.
TEST_F(Kordplay, StatustafelZeigtDasWappenDesSpielers) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 0, 1, {});
    const fs::path foto = Ordner / "status.png";
    const int status =
        Spiele(c, std::string(ZumTitel) + Fortsetzen + "move 320 479\nwait 2000\nshot " + foto.string() + "\n");
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    EXPECT_GT(HellerAnteil(foto, 290, 140, 60, 64, 200), 0.5);
}

// Loading inside the game: the options (F4), "Spiel laden" and the line of slot 1, whose merchant
// has other money; the game goes on from it, and the voyage to Antwerpen saves that money.
TEST_F(Kordplay, LadenImSpielUeberDieOptionen) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 1, 1, [] { Spielerliste[0].Geld = 4321; });
    Bereite(c, 0, 1, {});
    const std::string laden =
        "key F4\nwait 2000\nmove 320 294\nwait 300\nclick 320 294\nwait 2000\n"
        "move 100 168\nwait 300\nclick 100 168\nwait 8000\n";
    const int status = Spiele(c, std::string(ZumTitel) + Fortsetzen + laden + NachAntwerpen);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(Spielerliste[0].Standort, Antwerpen);
    EXPECT_GT(Spielerliste[0].Geld, 4000);  // slot 1's money, less two days' wages
}

// A one-player game in London loads, from the options inside the town view, a game of two
// merchants: Greta's turn in Hamburg, Hinrich six days out towards Antwerpen. The town view that
// follows is Hamburg's and Greta's turn goes on there, her voyage leaves from Hamburg, and the
// autosaves keep Hinrich's voyage.
TEST_F(Kordplay, LadenImSpielFuehrtInDieStadtDesGeladenen) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 0, 1, {});
    Bereite(c, 1, 2, [] {
        for (int i : {0, 1}) Spielerliste[i].Spielerstatus = 0;
        Spieler& greta = Spielerliste[1];
        greta.Standort = greta.Zielstadt = Hamburg;
        for (auto& platz : greta.Schiffe)
            if (platz.Typ != 8) platz.Ort = Hamburg;
        Spieler& hinrich = Spielerliste[0];
        hinrich.Standort = London;
        hinrich.Zielstadt = Antwerpen;
        hinrich.Reisetage = 6;
        AktuellerSpieler = 1;
        AktuelleStadt = Hamburg;
        ErsterZug = 0;
    });
    const fs::path hamburg = Ordner / "hamburg.png";
    const std::string laden =
        "key F4\nwait 2000\nmove 320 294\nwait 300\nclick 320 294\nwait 2000\n"
        "move 100 168\nwait 300\nclick 100 168\nwait 8000\nmove 320 470\nwait 1000\nshot " +
        hamburg.string() + "\n";
    int status = Spiele(c, std::string(ZumTitel) + Fortsetzen + laden);
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(AktuellerSpieler, 1);
    EXPECT_EQ(AktuelleStadt, Hamburg);
    EXPECT_EQ(Spielerliste[0].Reisetage, 6);
    EXPECT_EQ(Spielerliste[0].Zielstadt, Antwerpen);
    EXPECT_NE(Lies(Spielordner(c) / "SAVE" / "save.dat").find(">0 ,#16. Juni 1558; Greta Hamburg#"), std::string::npos);
    // the harbour behind the pointer is Hamburg's: the shot differs from London's first turn
    const fs::path london = Ordner / "london.png";
    Bereite(c, 0, 1, {});
    EXPECT_EQ(Spiele(c, std::string(ZumTitel) + Fortsetzen + "move 320 470\nwait 1000\nshot " + london.string() + "\n"),
              99);
    EXPECT_NE(Lies(hamburg), Lies(london));

    // the same load, then Greta sails from Hamburg to Antwerpen and arrives before Hinrich
    Bereite(c, 0, 1, {});
    status = Spiele(c, std::string(ZumTitel) + Fortsetzen + laden + NachAntwerpen);
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(AktuellerSpieler, 1);
    EXPECT_EQ(Spielerliste[1].Standort, Antwerpen);
    EXPECT_EQ(Spielerliste[0].Zielstadt, Antwerpen);
    EXPECT_GT(Spielerliste[0].Reisetage, 0);
    EXPECT_LT(Spielerliste[0].Reisetage, 6);
}

// A drive C that cannot take the turn's autosave: the game says so in its message box and plays
// on, the last good autosave stays, and the next start continues from it.
TEST_F(Kordplay, AutosaveOhnePlatzWirdGemeldet) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 0, 1, [] { Spielerliste[0].Geld = 4321; });
    const fs::path save = Spielordner(c) / "SAVE" / "SAVE000.SAV";
    const std::string gut = Lies(save);
    // the temporary file beside the autosave cannot be made: a directory of that name is in the way
    fs::create_directories(save.string() + ".neu/belegt");
    const fs::path meldung = Ordner / "meldung.png", danach = Ordner / "danach.png";
    const std::string blick = "move 600 60\nwait 1000\nshot ";
    int status = Spiele(c, std::string(ZumTitel) + Fortsetzen + blick + meldung.string() +
                               "\nclick 320 300\nwait 2000\n" + blick + danach.string() + "\n");
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    EXPECT_EQ(Lies(save), gut);
    // the message box's paper stands in the middle of the harbour, and is gone after a click
    EXPECT_GT(HellerAnteil(meldung, 180, 240, 280, 120, 200), 0.8);
    EXPECT_LT(HellerAnteil(danach, 180, 240, 280, 120, 200), 0.6);

    fs::remove_all(save.string() + ".neu");
    status = Spiele(c, std::string(ZumTitel) + Fortsetzen);
    EXPECT_EQ(status, 99) << Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(Spielerliste[0].Geld, 4321);
}

// Saving into a slot whose file is there asks first, also when save.dat is gone or garbled; the
// answer no keeps the file.
TEST_F(Kordplay, UeberschreibenFragtAuchOhneSaveDat) {
    for (const char* liste : {"", "#kaputt"}) {
        const fs::path c = NeuesLaufwerk(*liste ? "b" : "a");
        Bereite(c, 0, 1, {});
        Bereite(c, 1, 1, [] { Spielerliste[0].Geld = 4321; });
        const fs::path ordner = Spielordner(c) / "SAVE";
        fs::remove(ordner / "save.dat");
        if (*liste) std::ofstream(ordner / "save.dat") << liste;
        const std::string eins = Lies(ordner / "SAVE001.SAV");
        const fs::path frage = Ordner / "frage.png";
        // the options, "Spiel speichern", slot 1's line; then "Nein"
        const std::string skript =
            "key F4\nwait 2000\nmove 320 316\nwait 300\nclick 320 316\nwait 2000\n"
            "move 100 168\nwait 300\nclick 100 168\nwait 2000\nshot " +
            frage.string() + "\nmove 448 375\nwait 300\nclick 448 375\nwait 2000\n";
        const int status = Spiele(c, std::string(ZumTitel) + Fortsetzen + skript);
        if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
        EXPECT_EQ(status, 99) << Ausgabe;
        EXPECT_EQ(Lies(ordner / "SAVE001.SAV"), eins) << liste;
        EXPECT_NE(Lies(ordner / "save.dat").find(">1 ,#Spielstand 1; ohne Beschreibung#"), std::string::npos)
            << Lies(ordner / "save.dat");
    }
}

// A text table that is missing, empty or cut does not play on with "DUMMY" on every menu, and a
// missing font is not a bare error: the program stops and names the file.
TEST_F(Kordplay, FehlendeDatenWerdenGenannt) {
    const std::string text = Lies(Cd / "KORDAVIN" / "text01.txt");
    ASSERT_GT(text.size(), 1000u);
    struct Fall {
        const char* Datei;
        std::string Inhalt;  ///< "-": the file is gone
        const char* Meldung;
    };
    for (const Fall& f :
         {Fall{"text01.txt", "-", "Textladefehler"}, Fall{"text01.txt", "", "Textladefehler"},
          Fall{"text01.txt", text.substr(0, text.size() / 3), "Textladefehler"}, Fall{"fontkori", "-", "LadeFont"}}) {
        const fs::path d = Ordner / "d";
        fs::remove_all(d);
        fs::create_directories(d);
        // the data disc as links to the build's files, the one file replaced
        for (const auto& e : fs::recursive_directory_iterator(Cd)) {
            const fs::path ziel = d / fs::relative(e.path(), Cd);
            if (e.is_directory())
                fs::create_directories(ziel);
            else
                fs::create_symlink(e.path(), ziel);
        }
        fs::remove(d / "KORDAVIN" / f.Datei);
        if (f.Inhalt != "-") std::ofstream(d / "KORDAVIN" / f.Datei, std::ios::binary) << f.Inhalt;
        kordlauf::Bau bau;
        bau.Cd = d;
        const auto e = kordlauf::Spiele(bau, Ordner, NeuesLaufwerk("c"), ZumTitel, 7, 120);
        EXPECT_EQ(e.Status, 1) << f.Datei << " " << f.Inhalt.size() << e.Ausgabe;
        EXPECT_NE(e.Ausgabe.find(f.Meldung), std::string::npos) << e.Ausgabe;
        EXPECT_NE(e.Ausgabe.find(f.Datei), std::string::npos) << e.Ausgabe;
        fs::remove_all(Ordner / "c");
    }
}

// A save with a computer merchant's warehouse in Irland at a billion and a half kilograms (one
// damaged byte) plays its next day at once: the voyage to Antwerpen arrives, and the stock is
// trimmed to the warehouse.
TEST_F(Kordplay, RiesigesLagerKostetKeinenTag) {
    const fs::path c = NeuesLaufwerk("c");
    Bereite(c, 0, 1, [] {
        Spielerliste[1].Lagerbestand[Irland][6] = 1'500'000'000;
        Spielerliste[1].GesLagerkapazitaet[Irland] = 1000;
    });
    kordlauf::Bau bau;
    const auto e = kordlauf::Spiele(bau, Ordner, c, std::string(ZumTitel) + Fortsetzen + NachAntwerpen, 7, 120);
    if (e.Ausgabe.find("Bildladefehler") != std::string::npos) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(e.Status, 99) << e.Ausgabe;
    ASSERT_TRUE(LiesPlatz(c, 0));
    EXPECT_EQ(Spielerliste[0].Standort, Antwerpen);
    EXPECT_LE(Spielerliste[1].Lagerbestand[Irland][6], 1000);
}

// ENG reads the German texts, as kori.ini points it there, and keeps its saves apart from them.
TEST_F(Kordplay, EnglischSpieltMitEigenenSpielstaenden) {
    const fs::path c = NeuesLaufwerk("c");
    const int status = Spiele(c, std::string(ZumTitel) + NeuesSpielSkript, "ENG");
    if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
    EXPECT_EQ(status, 99) << Ausgabe;
    EXPECT_EQ(Lies(Spielordner(c) / "SAVEENG" / "SAVE000.SAV").size(), SpielstandGroesse);
    EXPECT_NE(Lies(Spielordner(c) / "SAVEENG" / "save.dat").find("Hinrich London"), std::string::npos);
    EXPECT_FALSE(fs::exists(Spielordner(c) / "SAVE" / "SAVE000.SAV"));
}

// Hinrich attacks Antwerpen from the sea with his only ship, a galleon that carries just its
// normal crew and nothing to fight with, and loses it in the automatic battle. The log entry
// stands lit over the sea. On seed 2 the draw after the loss then ends the game: the message that
// his career ends follows, and the program stops with status 1 without an autosave of the battle.
// On seed 15 Antwerpen's court takes him instead, and the game goes on.
TEST_F(Kordplay, LetztesSchiffVorDerStadtVerloren) {
    for (const int saat : {2, 15}) {
        const bool spielende = saat == 2;
        const fs::path c = NeuesLaufwerk(("c" + std::to_string(saat)).c_str());
        Bereite(c, 0, 1, [] {
            spielwege::UnterFlaggeInLondon();
            SchiffsPlatz& galeone = Spielerliste[0].Schiffe[0];
            galeone.Matr = Normalbesatzung[galeone.Typ];
            std::fill(std::begin(galeone.Bewaffnung), std::end(galeone.Bewaffnung), 0);
        });
        const fs::path logbuch = Ordner / ("logbuch" + std::to_string(saat) + ".png");
        const fs::path ende = Ordner / ("ende" + std::to_string(saat) + ".png");
        const std::string skript = std::string(ZumTitel) + spielwege::Weiter + spielwege::NachAntwerpen +
                                   spielwege::Angriff + "wait 4000\nshot " + logbuch.string() +
                                   "\nclick 320 300\nwait 3000\nshot " + ende.string() + "\nclick 320 300\nwait 3000\n";
        const int status = Spiele(c, skript, "", saat);
        if (KunstFehlt()) GTEST_SKIP() << "pictures of the game are not built yet";
        EXPECT_EQ(status, spielende ? 1 : 99) << Ausgabe;
        // The log entry stands on its lit scroll over the lit sea.
        EXPECT_GT(HellerAnteil(logbuch, 150, 200, 340, 180, 150), 0.8) << saat;
        EXPECT_GT(HellerAnteil(logbuch, 0, 0, 640, 170, 100), 0.3) << saat;
        ASSERT_TRUE(LiesPlatz(c, 0));
        if (spielende) {
            // then the end of his career, on the same sea
            EXPECT_GT(HellerAnteil(ende, 150, 200, 340, 180, 150), 0.8);
            EXPECT_GT(HellerAnteil(ende, 0, 0, 640, 170, 100), 0.3);
            EXPECT_TRUE(Lies(logbuch) != Lies(ende));
            // The game ended at sea without saving: the autosave is still the one of the turn in London.
            EXPECT_EQ(Spielerliste[0].Standort, London);
            EXPECT_EQ(Spielerliste[0].Reisetage, 0);
            EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 1);
            EXPECT_EQ(Spielerliste[0].Schiffe[0].Typ, 6);
        }
    }
}

}  // namespace
