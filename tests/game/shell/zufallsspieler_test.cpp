// A random player for the real kordplay: seeded scripts of clicks, keys and waits, mostly voyages,
// from prepared saves of one to four merchants in later years. A run must end by itself (the
// script running out is the usual end), leave no sanitizer report, and leave an autosave that loads.
//
// CI plays a few short runs. A longer campaign sets KORD_ZUFALL_SAAT (first seed),
// KORD_ZUFALL_LAEUFE (runs) and KORD_ZUFALL_SCHRITTE (actions a run); each run prints a line
// "zufallsspieler seed=... tage=..." with the game days it passed, and a failed run keeps its
// folder (script, output, drive) and names it; KORD_ZUFALL_BEHALTEN keeps every folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "game/state/spielzustand.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/spielstandbau.h"

namespace {

namespace fs = std::filesystem;

int Umgebungszahl(const char* name, int vorgabe) {
    const char* wert = std::getenv(name);
    return wert ? std::atoi(wert) : vorgabe;
}

/// Centres of the towns on the cabin's sea map, Hamburg to Algier and Irland.
constexpr int Seekarte[13][2] = {{348, 144}, {254, 108}, {242, 151}, {300, 172}, {256, 206}, {222, 240}, {220, 280},
                                 {92, 278},  {56, 338},  {100, 388}, {258, 324}, {300, 424}, {170, 131}};
constexpr const char* Tasten[] = {"Enter", "Esc",   "Space",     "F1", "F2", "F3", "F4", "F5", "Up", "Down",
                                  "Left",  "Right", "Backspace", "1",  "2",  "3",  "j",  "n",  "a",  "0"};

/// Past the log book message to the title, "3. Spiel laden" and the line of slot 1.
constexpr const char* PlatzEinsLaden =
    "wait 3000\nclick 320 300\nwait 3000\n"
    "move 320 256\nwait 500\nclick 320 256\nwait 3000\nmove 100 168\nwait 300\nclick 100 168\nwait 20000\n";

/// A script: slot 1 loaded, then `schritte` random actions.
std::string Zufallsskript(std::mt19937& zufall, int schritte) {
    const auto bis = [&zufall](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    std::string s = PlatzEinsLaden;
    for (int i = 0; i < schritte; ++i) {
        const int art = bis(100);
        if (art < 30) {
            // to the sea map by the hot key or by the cabin's map, and a town on it
            const auto& ziel = Seekarte[bis(13)];
            s += bis(2) ? "key Esc\nwait 700\nkey F3\n" : "rclick\nwait 2000\nclick 490 405\n";
            s += "wait " + std::to_string(1500 + bis(2000)) + "\nclick " + std::to_string(ziel[0]) + " " +
                 std::to_string(ziel[1]) + "\nwait " + std::to_string(3000 + bis(6000)) + "\n";
        } else if (art < 58) {
            s += "click " + std::to_string(bis(640)) + " " + std::to_string(bis(480)) + "\n";
        } else if (art < 66) {
            s += "move " + std::to_string(bis(640)) + " " + std::to_string(bis(480)) + "\nrclick\n";
        } else if (art < 84) {
            s += std::string("key ") + Tasten[bis(std::size(Tasten))] + "\n";
        } else if (art < 88) {
            s += "type " + std::to_string(bis(5000)) + "\n";
        } else if (art < 92) {
            s += "move " + std::to_string(bis(640)) + " " + std::to_string(bis(480)) + "\n";
        } else {
            s += "wait " + std::to_string(1000 + bis(8000)) + "\n";
        }
        if (bis(3) == 0) s += "wait " + std::to_string(100 + bis(1500)) + "\n";
    }
    return s;
}

/// A sanitizer's report, or the library's error stop (a picture or file that could not be loaded).
bool Gemeldet(const std::string& ausgabe) {
    return ausgabe.find("Sanitizer") != std::string::npos || ausgabe.find("runtime error") != std::string::npos ||
           ausgabe.find("ERROR:") != std::string::npos;
}

TEST(Zufallsspieler, SpieltOhneAbsturz) {
    const kordlauf::Bau bau;
    if (!bau.Fehlt.empty()) GTEST_SKIP() << bau.Fehlt;
    const int erste = Umgebungszahl("KORD_ZUFALL_SAAT", 1);
    const int laeufe = Umgebungszahl("KORD_ZUFALL_LAEUFE", 3);
    const int schritte = Umgebungszahl("KORD_ZUFALL_SCHRITTE", 60);
    for (int saat = erste; saat < erste + laeufe; ++saat) {
        std::mt19937 zufall(static_cast<unsigned>(saat));
        const fs::path ordner = kordlauf::NeuerOrdner("zufallsspieler");
        ASSERT_FALSE(ordner.empty());
        const fs::path c = ordner / "c";
        kordlauf::NeuesLaufwerk(bau, c);

        Spielstandbau stand{c, bau.Cd, 1 + static_cast<int>(zufall() % 4), 1};
        const int jahre = static_cast<int>(zufall() % 90);
        const int32_t geld = static_cast<int32_t>(zufall() % 200000);
        int32_t beginn = 0;
        ASSERT_TRUE(SchreibeSpielstand(stand, [&] {
            Jahr += jahre;
            Datumszahl += 365 * jahre;
            for (int i = 0; i < stand.Spieler; ++i) Spielerliste[i].Geld += geld;
            beginn = Datumszahl;
        }));
        const kordlauf::Ergebnis lauf =
            kordlauf::Spiele(bau, ordner, c, Zufallsskript(zufall, schritte), saat, 60 + schritte * 3);

        stand.Platz = 0;
        const bool autosave = fs::exists(kordlauf::Spielordner(c) / "SAVE" / "SAVE000.SAV");
        const bool geladen = autosave && LiesSpielstand(stand);
        const bool gut = (lauf.Status == 99 || lauf.Status == 0 || lauf.Status == 1) && !Gemeldet(lauf.Ausgabe) &&
                         (!autosave || geladen);
        std::printf("zufallsspieler seed=%d spieler=%d jahr=%d status=%d tage=%d bis=%d\n", saat, stand.Spieler,
                    1558 + jahre, lauf.Status, geladen ? Datumszahl - beginn : 0, geladen ? int(Jahr) : 0);
        std::fflush(stdout);
        EXPECT_TRUE(gut) << "seed " << saat << ", status " << lauf.Status
                         << (autosave && !geladen ? ", bad autosave" : "") << ", kept in " << ordner << "\n"
                         << lauf.Ausgabe.substr(lauf.Ausgabe.size() - std::min<size_t>(lauf.Ausgabe.size(), 4000));
        std::error_code fehler;
        if (gut && !std::getenv("KORD_ZUFALL_BEHALTEN")) fs::remove_all(ordner, fehler);
    }
}

}  // namespace
