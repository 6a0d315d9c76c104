// The real kordplay under the scripted host with the real-time battle switched on: from a prepared
// autosave in London the options turn it on, the fleet sails for Antwerpen and attacks the town,
// fires a broadside and flees over the map's corner; the game goes on lit and clickable, a second
// battle goes the same way, and the fleet puts into Antwerpen, whose turn writes the autosave with
// the shot the battles cost. In a second game with two galleons the battle is won: the second one
// sinks the enemy flagship, the end screen is answered, and the game goes on to Antwerpen. In a
// third, a merchant of 1561 with two ships meets pirates on his way to Algier: the flagship shows
// by its pennants, charges and fires a broadside, and flees.
//
// The script is one player's game: the virtual clock makes it repeat exactly. The flights rely on
// the flagship's start point and the map's open corner, not on where the enemies sail; the victory
// relies on its seed, under which Antwerpen sends its flagship alone and the galleon's broadsides
// sink it about 90 s into the battle (KORD_SCHUESSE names a directory for shots of it, KORD_BEHALTEN keeps the scratch
// directory).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/state/spielzustand.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/spielstandbau.h"
#include "tests/hilfe/spielwege.h"

namespace {

namespace fs = std::filesystem;

using kordlauf::Lies;
using spielwege::AktiveSeeschlacht;
using spielwege::Angriff;
using spielwege::NachAntwerpen;
using spielwege::UnterFlaggeInLondon;
using spielwege::Weiter;
using spielwege::ZumTitel;

/// Share of the pixels of a shot whose brightest channel reaches `schwelle`; -1 without the shot.
double HellerAnteil(const fs::path& datei, int schwelle) {
    const Foto foto = LeseFoto(datei);
    if (foto.Rgb.empty()) return -1;
    const std::vector<uint8_t>& rgb = foto.Rgb;
    size_t hell = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        if (std::max({rgb[i], rgb[i + 1], rgb[i + 2]}) >= schwelle) ++hell;
    return static_cast<double>(hell) / (static_cast<double>(rgb.size()) / 3.0);
}

class SeeschlachtImSpiel : public testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KORD_BIN");
        if (!bin) GTEST_SKIP() << "KORD_BIN not set";
        Bin = bin;
        Cd = Bin.parent_path() / "cd";
        if (!fs::exists(Bin / "kordplay") || !fs::exists(Cd / "KORDAVIN" / "GAME.RLE") ||
            !fs::exists(Bin.parent_path() / "laufwerk_c"))
            GTEST_SKIP() << "kordplay and its data are not built";
        char vorlage[] = "/tmp/seeschlacht-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        Ordner = vorlage;
        C = Ordner / "c";
        fs::create_directories(C);
        fs::copy(Bin.parent_path() / "laufwerk_c", C, fs::copy_options::recursive);
        if (const char* s = std::getenv("KORD_SCHUESSE")) Schuesse = s;
    }
    void TearDown() override {
        std::error_code fehler;
        // KORD_BEHALTEN keeps the drive, the script and the test's own shots for a look at them
        if (!Ordner.empty() && !std::getenv("KORD_BEHALTEN")) fs::remove_all(Ordner, fehler);
    }
    fs::path Spielordner() const { return C / "TALVO" / "KORIDEMO" / "KORDAVIN"; }

public:
    /// A shot that the test looks at itself, kept in the scratch directory.
    std::string Pruefschuss(const char* name) const { return "shot " + (Ordner / name).string() + ".png\n"; }
    /// A shot for a person to look at, only when KORD_SCHUESSE names a directory.
    std::string Schuss(const char* name) const {
        return Schuesse.empty() ? std::string() : "shot " + (fs::path(Schuesse) / name).string() + ".png\n";
    }
    int Spiele(const std::string& skript, int saat = 7) {
        const fs::path datei = Ordner / "skript.txt", ausgabe = Ordner / "ausgabe.txt";
        std::ofstream(datei) << skript;
        const std::string befehl = "cd '" + Spielordner().string() + "' && KORDAVINE_DRIVE_C='" + C.string() +
                                   "' KORDAVINE_DRIVE_D='" + Cd.string() + "' KORDAVINE_SCRIPT='" + datei.string() +
                                   "' KORDAVINE_SEED=" + std::to_string(saat) + " SDL_AUDIODRIVER=dummy " +
                                   (Messung.empty() ? std::string() : "KORDAVINE_MEASURE='" + Messung.string() + "' ") +
                                   "'" + (Bin / "kordplay").string() + "' > '" + ausgabe.string() + "' 2>&1";
        const int r = std::system(befehl.c_str());
        Ausgabe = Lies(ausgabe);
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }

    fs::path Bin, Cd, Ordner, C;
    fs::path Messung;  ///< where kordplay writes its measurement lines; none when empty
    std::string Schuesse, Ausgabe;
};

/// Pixels of a shot of which `passt` holds, inside the box (x0, y0)..(x1, y1); -1 without the shot.
template <typename Passt>
int ZaehlePixel(const fs::path& datei, int x0, int y0, int x1, int y1, Passt passt) {
    const Foto foto = LeseFoto(datei);
    if (foto.Rgb.empty()) return -1;
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, foto.H); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, foto.W); ++x) {
            const uint8_t* p = Pixel(foto, x, y);
            if (passt(p[0], p[1], p[2])) ++n;
        }
    return n;
}

/// A left or right press held for `ms` at (x, y): the battle reads held buttons frame by frame.
std::string Halte(int x, int y, const char* knopf, int ms) {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\ndown " + knopf + "\nwait " +
           std::to_string(ms) + "\nup " + knopf + "\n";
}

/// The same from the cabin, but "Einlaufen": the fleet puts into the town, whose people speak first.
constexpr const char* Einlaufen =
    "move 490 405\nwait 300\nclick 490 405\nwait 3000\nmove 303 173\nwait 500\nclick 303 173\nwait 2000\n"
    "move 454 378\nwait 300\nclick 454 378\nwait 33000\n";

/// One battle from its first frame: a broadside held on the flagship where it starts, then full
/// sail over the map's corner behind it, which is flight; the game's message about it waits for a
/// click. `name` prefixes the shots.
std::string FeuerUndFlucht(const SeeschlachtImSpiel& t, const std::string& name) {
    return t.Schuss((name + "-start").c_str()) + Halte(40, 50, "left", 500) + "wait 300\n" +
           t.Schuss((name + "-salve").c_str()) + Halte(90, 460, "left", 150) + "wait 500\n" + Halte(2, 2, "left", 150) +
           "wait 40000\n" + t.Pruefschuss((name + "-meldung").c_str()) + "click 320 300\nwait 3000\n";
}

TEST_F(SeeschlachtImSpiel, TwoBattlesBeforeAntwerpenAreFoughtAndTheGameGoesOn) {
    ASSERT_TRUE(SchreibeSpielstand({C, Cd, 1, 0}, UnterFlaggeInLondon));
    // Antwerpen's judge asks a fine of its attacker; paid, the town view comes and the turn saves.
    const std::string ankunft = Schuss("busse") + "move 150 404\nwait 300\nclick 150 404\nwait 3000\n" +
                                Schuss("busse-2") + "wait 15000\n" + Pruefschuss("antwerpen");
    const int status = Spiele(std::string(ZumTitel) + Weiter + AktiveSeeschlacht + NachAntwerpen + Angriff +
                              FeuerUndFlucht(*this, "erste") + Angriff + "wait 2000\n" +
                              FeuerUndFlucht(*this, "zweite") + Einlaufen + ankunft);
    EXPECT_EQ(status, 99) << Ausgabe;

    // After each battle the game's message stands on its scroll over a lit screen (the battle's own
    // palette would leave scroll and pointer black), and in the end Antwerpen is drawn, lit.
    EXPECT_GT(HellerAnteil(Ordner / "erste-meldung.png", 150), 0.15);
    EXPECT_GT(HellerAnteil(Ordner / "zweite-meldung.png", 150), 0.15);
    EXPECT_GT(HellerAnteil(Ordner / "antwerpen.png", 100), 0.25);

    ASSERT_TRUE(LiesSpielstand({C, Cd, 1, 0})) << Ausgabe;
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(Questdaten.Seeschlachtoption, 1);
    EXPECT_EQ(s.Standort, Antwerpen);
    EXPECT_EQ(s.Reisetage, 0);
    ASSERT_EQ(s.AktiveSchiffe, 1);
    // The galleon comes home from both battles without the shot of its two half broadsides, the
    // kind every battle starts with.
    const SchiffsPlatz& galeone = s.Schiffe[0];
    EXPECT_EQ(galeone.Typ, 6);
    EXPECT_GT(galeone.RZ, 0);
    EXPECT_EQ(galeone.Bewaffnung[2], 54);
}

/// Hinrich under a flag in London with two well-armed galleons: the enemies make for the second.
void ZweiGaleonenInLondon() {
    UnterFlaggeInLondon();
    Spieler& s = Spielerliste[0];
    SchiffsPlatz& flagge = s.Schiffe[0];
    const int32_t bewaffnung[6] = {10, 10, 60, 5, 5, 5};
    std::copy(std::begin(bewaffnung), std::end(bewaffnung), flagge.Bewaffnung);
    SchiffsPlatz& zweite = s.Schiffe[1];
    zweite = flagge;
    zweite.Fla = 0;
    zweite.Name.Setze("Hummel");
    s.AktiveSchiffe = 2;
}

/// A right press on the ship at (x, y) opens its order menu below it, in rows of 17 pixels from 31
/// under the ship; the order is the row at height `zeile` under the pointer at the release.
std::string Befehl(int x, int y, int zeile) {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\ndown right\nwait 200\nmove " +
           std::to_string(x + 50) + " " + std::to_string(zeile) + "\nwait 200\nup right\nwait 200\n";
}

TEST_F(SeeschlachtImSpiel, AWonBattleShowsTheEndScreenAndTheGameGoesOn) {
    ASSERT_TRUE(SchreibeSpielstand({C, Cd, 1, 0}, ZweiGaleonenInLondon));
    // The flagship takes in sail in the corner and stays out of the fight; in the first seconds the
    // second galleon is sent to sink the enemy flagship, the ship that starts farthest down the map.
    const std::string reffen = Halte(90, 460, "right", 150) + "wait 500\n";
    const std::string schlacht =
        reffen + reffen + Befehl(100, 113, 242) + Halte(427, 276, "right", 150) + "wait 100000\n";
    // The end screen: "Ende" ends the list of free ships, "OK" the screen; the game's message of the
    // victory waits for a click, then the cabin comes again before the town.
    const std::string ende = Pruefschuss("ende") + "move 320 402\nwait 300\ndown left\nwait 100\nup left\nwait 500\n" +
                             Pruefschuss("ende-ok") +
                             "move 320 355\nwait 300\ndown left\nwait 100\nup left\nwait 3500\n" + Pruefschuss("sieg") +
                             "click 320 300\nwait 6000\n" + Pruefschuss("kajuete");
    const std::string ankunft = "move 150 404\nwait 300\nclick 150 404\nwait 18000\n" + Pruefschuss("antwerpen");
    const int status = Spiele(std::string(ZumTitel) + Weiter + AktiveSeeschlacht + NachAntwerpen + Angriff + schlacht +
                                  ende + Einlaufen + ankunft,
                              10);
    EXPECT_EQ(status, 99) << Ausgabe;

    // Only a human winner gets the end screen, on its light ground, and its OK page after the list.
    EXPECT_GT(HellerAnteil(Ordner / "ende.png", 150), 0.6);
    EXPECT_GT(HellerAnteil(Ordner / "ende-ok.png", 150), 0.6);
    // Then the end screen is gone: the message of the victory stands over a lit screen, the cabin
    // and Antwerpen are drawn lit.
    const double sieg = HellerAnteil(Ordner / "sieg.png", 150);
    EXPECT_GT(sieg, 0.15);
    EXPECT_LT(sieg, 0.5);
    EXPECT_GT(HellerAnteil(Ordner / "kajuete.png", 100), 0.25);
    EXPECT_GT(HellerAnteil(Ordner / "antwerpen.png", 100), 0.25);

    ASSERT_TRUE(LiesSpielstand({C, Cd, 1, 0})) << Ausgabe;
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.Standort, Antwerpen);
    // Sunk, not boarded: no prize joins the fleet.
    ASSERT_EQ(s.AktiveSchiffe, 2);
    EXPECT_EQ(s.Schiffe[0].Typ, 6);
    EXPECT_EQ(s.Schiffe[1].Typ, 6);
    // The flagship never fired; the second galleon spent shot on the enemy flagship.
    EXPECT_EQ(s.Schiffe[0].Bewaffnung[2], 60);
    EXPECT_LT(s.Schiffe[1].Bewaffnung[2], 60);
    EXPECT_GT(s.Schiffe[1].RZ, 0);
}

/// What the README promises a merchant of 1561: a second ship with a captain, guns and shot put
/// aboard the flagship in the cabin's book, the real-time battle switched on, and a long voyage.
void ZweiSchiffeIm1561() {
    Jahr = 1561;
    Spieler& s = Spielerliste[0];
    s.Kapitaene = 1;
    SchiffsPlatz& flagge = s.Schiffe[0];
    const int32_t bewaffnung[6] = {4, 0, 40, 0, 0, 0};  // four iron guns and forty baskets of shot
    std::copy(std::begin(bewaffnung), std::end(bewaffnung), flagge.Bewaffnung);
    SchiffsPlatz& zweite = s.Schiffe[1];
    zweite = flagge;
    std::fill(std::begin(zweite.Bewaffnung), std::end(zweite.Bewaffnung), 0);
    zweite.Fla = 0;
    zweite.Name.Setze("Hummel");
    s.AktiveSchiffe = 2;
    s.Gkap += zweite.Tonnage;
}

TEST_F(SeeschlachtImSpiel, PiratesFallOnTwoShipsAtSeaAndTheFlagshipShowsAndFires) {
    ASSERT_TRUE(SchreibeSpielstand({C, Cd, 1, 0}, ZweiSchiffeIm1561));
    // The guild's greeting of a first turn, then the option in the cabin, then the sea map: Algier.
    // On the first day at sea pirates come (the virtual clock and the seed make it repeat); their
    // screen waits for a click, then the battle starts on the whole chart.
    const std::string hinaus = std::string(ZumTitel) + "move 335 214\nwait 500\nclick 335 214\nwait 36000\n" +
                               AktiveSeeschlacht + "key F3\nwait 3000\nmove 300 424\nwait 500\nclick 300 424\n" +
                               "wait 2500\n" + Pruefschuss("piraten") + "click 320 300\nwait 2500\n";
    // The left button held on the flagship charges its port battery; released, it fires. Then the
    // flagship sails off the chart's corner behind it and flees; the log's word waits for a click.
    const std::string schlacht = Pruefschuss("start") + Schuss("start") +
                                 "move 52 49\nwait 100\ndown left\nwait 400\n" + Pruefschuss("laden") +
                                 Schuss("laden") + "up left\nwait 500\n" + Halte(2, 2, "left", 150) + "wait 20000\n" +
                                 Pruefschuss("meldung") + "click 320 300\nwait 8000\n";
    const int status = Spiele(hinaus + schlacht, 3);
    EXPECT_EQ(status, 99) << Ausgabe;

    auto gelb = [](int r, int g, int b) { return r >= 240 && g >= 220 && b <= 80; };
    auto orange = [](int r, int g, int b) { return r >= 240 && g >= 120 && g <= 165 && b <= 40; };
    // The flagship's yellow pennants in its corner, the consort's orange ones, nothing yellow elsewhere.
    EXPECT_GT(ZaehlePixel(Ordner / "start.png", 0, 0, 120, 100, gelb), 3);
    EXPECT_EQ(ZaehlePixel(Ordner / "start.png", 120, 0, 640, 480, gelb), 0);
    EXPECT_GT(ZaehlePixel(Ordner / "start.png", 0, 0, 640, 480, orange), 3);
    // While the button is held the charge bar stands at the top left: its dark ground and red fill.
    auto grund = [](int r, int g, int b) { return r == g && r >= 36 && r <= 44 && b >= r && b <= r + 6; };
    auto fuellung = [](int r, int g, int b) { return r >= 110 && g <= 60 && b <= 40; };
    EXPECT_LT(ZaehlePixel(Ordner / "start.png", 20, 40, 80, 60, grund), 20);  // a hull's shadow at most
    EXPECT_GT(ZaehlePixel(Ordner / "laden.png", 20, 40, 80, 60, grund), 100);
    EXPECT_GT(ZaehlePixel(Ordner / "laden.png", 20, 40, 80, 60, fuellung), 10);
    EXPECT_GT(HellerAnteil(Ordner / "meldung.png", 150), 0.1);

    // The fleet reached Algier; the autosave of its turn holds the shot fired and a log line of the
    // flight that lost no ship.
    ASSERT_TRUE(LiesSpielstand({C, Cd, 1, 0})) << Ausgabe;
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(Questdaten.Seeschlachtoption, 1);
    EXPECT_EQ(s.Standort, 11);
    EXPECT_EQ(s.AktiveSchiffe, 2);
    EXPECT_LT(s.Schiffe[0].Bewaffnung[2], 40);
    EXPECT_NE(Logbuch[0][0].Sicht().find("Beide Seiten drehten ab."), std::string_view::npos) << Logbuch[0][0].Sicht();
}

/// The pirates' battle of 1561 up to its first frame, as the merchant of the README meets it.
std::string ZuDenPiraten(const SeeschlachtImSpiel& t) {
    return std::string(ZumTitel) + "move 335 214\nwait 500\nclick 335 214\nwait 36000\n" + AktiveSeeschlacht +
           "key F3\nwait 3000\nmove 300 424\nwait 500\nclick 300 424\nwait 2500\n" + t.Pruefschuss("piraten") +
           "click 320 300\nwait 2500\n";
}

TEST_F(SeeschlachtImSpiel, ADoubleClickOnTheFlagshipOpensTheLowerDeckAndTheBattleFadesBackInWhole) {
    ASSERT_TRUE(SchreibeSpielstand({C, Cd, 1, 0}, ZweiSchiffeIm1561));
    // Two presses 120 ms apart on the flagship in its corner open the lower deck; its door leads
    // back up, and the battle fades in again, shot every 60 ms while it does.
    std::string zurueck;
    for (int i = 0; i < 16; ++i) zurueck += "wait 60\n" + Pruefschuss(("zurueck" + std::to_string(i)).c_str());
    const std::string schlacht =
        "wait 2000\nmove 52 49\nwait 100\ndown left\nwait 60\nup\nwait 60\ndown left\nwait 60\nup\n"
        "wait 1500\n" +
        Pruefschuss("unterdeck") + Schuss("unterdeck") + "click 310 300\n" + zurueck + "wait 500\n" +
        Schuss("oberdeck");
    EXPECT_EQ(Spiele(ZuDenPiraten(*this) + schlacht, 3), 99) << Ausgabe;

    // The lower deck's planks fill the left of the screen where the battle shows open sea.
    auto holz = [](int r, int g, int b) { return r > b + 30 && g > b; };
    auto wasser = [](int r, int g, int b) { return b > r + 40 && b > g; };
    EXPECT_GT(ZaehlePixel(Ordner / "unterdeck.png", 0, 100, 300, 300, holz), 30000);
    // Every shot of the fade that shows the sea shows the panel's compass on it, and the ships.
    auto kompass = [](int r, int g, int b) { return r + g + b > 180 && !(b > r + 40 && b > g); };
    int gesehen = 0;
    for (int i = 0; i < 16; ++i) {
        const fs::path schuss = Ordner / ("zurueck" + std::to_string(i) + ".png");
        if (ZaehlePixel(schuss, 200, 150, 440, 330, wasser) < 20000) continue;  // still dark or still the deck
        ++gesehen;
        EXPECT_GT(ZaehlePixel(schuss, 31, 380, 130, 475, kompass), 300) << schuss;
        EXPECT_GT(ZaehlePixel(schuss, 0, 0, 120, 100, [](int r, int g, int b) { return !(b > r + 40 && b > g); }), 20)
            << schuss << ": the flagship and its consort";
    }
    EXPECT_GT(gesehen, 0);
}

/// The two galleons, the second one with the guns and shot of a man-of-war.
void ZweiGaleonenMitSchwererZweiter() {
    ZweiGaleonenInLondon();
    const int32_t bewaffnung[6] = {25, 20, 150, 5, 5, 5};
    std::copy(std::begin(bewaffnung), std::end(bewaffnung), Spielerliste[0].Schiffe[1].Bewaffnung);
}

/// The battle's measurement lines "NAME_ID tick" (or "neues_ziel_ID target"), in their order.
struct Meldungen {
    std::vector<std::pair<std::string, long long>> Zeilen;

    explicit Meldungen(const fs::path& datei) {
        std::istringstream ein(Lies(datei));
        std::string name;
        long long wert;
        while (ein >> name >> wert) Zeilen.emplace_back(name, wert);
    }
    /// The first value of `name` after (above) `ab`; -1 when there is none.
    long long Erste(const std::string& name, long long ab = -1) const {
        for (const auto& [n, w] : Zeilen)
            if (n == name && w > ab) return w;
        return -1;
    }
    /// The first line whose name starts with `anfang`.
    std::pair<std::string, long long> ErsteMit(const std::string& anfang) const {
        for (const auto& z : Zeilen)
            if (z.first.rfind(anfang, 0) == 0) return z;
        return {};
    }
};

constexpr long long TakteJeSekunde = 42;  // the battle clock
/// The computer's ships in a battle against two of ours: ids 5, 6, 7 after our 0 and 1.
constexpr int Gegner[3] = {5, 6, 7};

/// Antwerpen answers the attack of the two galleons with three ships under this seed.
constexpr int DreiGegner = 36, DreiGegnerSchwer = 16;

// The enemy's ships all aim at our second galleon. Sent to guard the flagship, it sinks under their
// fire; every one of them still afloat then turns on the flagship and fires again within 20 s.
TEST_F(SeeschlachtImSpiel, ThreeEnemiesFightOnWhenTheShipTheyAimAtSinks) {
    ASSERT_TRUE(SchreibeSpielstand({C, Cd, 1, 0}, ZweiGaleonenInLondon));
    Messung = Ordner / "messung.txt";
    // "Flaggschiff schuetzen" for the second galleon, then the flagship takes in sail three times.
    std::string schlacht = Befehl(90, 120, 227);
    for (int i = 0; i < 3; ++i) schlacht += Halte(90, 460, "right", 150) + "wait 3000\n";
    schlacht += "wait 180000\n" + Schuss("drei-gegner");
    EXPECT_EQ(
        Spiele(std::string(ZumTitel) + Weiter + AktiveSeeschlacht + NachAntwerpen + Angriff + schlacht, DreiGegner), 99)
        << Ausgabe;

    const Meldungen m(Messung);
    const auto [erster, weg] = m.ErsteMit("verloren_");
    ASSERT_EQ(erster, "verloren_1") << "the second galleon is the first ship lost";
    int feuern = 0;
    for (int id : Gegner) {
        const std::string n = std::to_string(id);
        EXPECT_EQ(m.Erste("neues_ziel_" + n), 0) << n << " takes the flagship as its target";
        const long long wrack = m.Erste("wrack_" + n);
        if (wrack != -1 && wrack <= weg) continue;  // aground before: no longer fights
        const long long salve = m.Erste("salve_" + n, weg);
        EXPECT_NE(salve, -1) << n << " fires again";
        EXPECT_LE(salve - weg, 20 * TakteJeSekunde) << n << " fires again within 20 s";
        ++feuern;
    }
    EXPECT_GE(feuern, 2) << "at least two enemies still afloat";
}

// Our second galleon, heavily armed, is sent to sink one of the three: when it has, with no other
// fleet of enemies to choose from, it holds its place.
TEST_F(SeeschlachtImSpiel, OurEscortHoldsItsPlaceWhenItsTargetSinks) {
    ASSERT_TRUE(SchreibeSpielstand({C, Cd, 1, 0}, ZweiGaleonenMitSchwererZweiter));
    Messung = Ordner / "messung.txt";
    // "Ziel rasch versenken" on the enemy that starts at the right edge, then the flagship takes
    // in sail; the target sinks some 85 s of the script later. Shots every 2 s for 40 s after it.
    std::string schlacht = Befehl(90, 120, 249) + Halte(428, 170, "right", 150);
    for (int i = 0; i < 3; ++i) schlacht += Halte(90, 460, "right", 150) + "wait 3000\n";
    schlacht += "wait 77100\n";
    for (int i = 0; i < 20; ++i) schlacht += Pruefschuss(("halten" + std::to_string(i)).c_str()) + "wait 2000\n";
    EXPECT_EQ(Spiele(std::string(ZumTitel) + Weiter + AktiveSeeschlacht + NachAntwerpen + Angriff + schlacht,
                     DreiGegnerSchwer),
              99)
        << Ausgabe;

    const Meldungen m(Messung);
    const auto [erster, weg] = m.ErsteMit("verloren_");
    ASSERT_EQ(erster, "verloren_7") << "the galleon's target is the first ship lost";
    EXPECT_EQ(m.Erste("neues_ziel_1"), -1) << "no other target: the galleon holds its place";
    // The galleon by its orange pennants: it circles about the place where its target went down.
    auto orange = [](int r, int g, int b) { return r >= 240 && g >= 120 && g <= 165 && b <= 40; };
    int gesehen = 0, x0 = 0, y0 = 0;
    for (int i = 0; i < 20; ++i) {
        const Foto foto = LeseFoto(Ordner / ("halten" + std::to_string(i) + ".png"));
        ASSERT_FALSE(foto.Rgb.empty()) << i;
        long long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < foto.H; ++y)
            for (int x = 0; x < foto.W; ++x) {
                const uint8_t* p = Pixel(foto, x, y);
                if (orange(p[0], p[1], p[2])) sx += x, sy += y, ++n;
            }
        ASSERT_GT(n, 5) << "the galleon in shot " << i;
        const int x = static_cast<int>(sx / n), y = static_cast<int>(sy / n);
        if (gesehen++ == 0) x0 = x, y0 = y;
        EXPECT_LT(std::abs(x - x0) + std::abs(y - y0), 60) << "shot " << i << " at " << x << "," << y;
    }
}

}  // namespace
