// The goods selection after a battle won with a prize in the real kordplay: the fleet attacks
// Antwerpen by the automatic battle (its seed takes a prize), then the booty and the cargo lie in
// the selection's pool. Half of each good is taken aboard, row by row, by keys on the even rows
// and by clicks on the odd ones; what stays in the pool is lost. The autosave of Antwerpen's turn
// holds what was chosen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/state/spielzustand.h"
#include "game/world/flotte.h"
#include "game/world/ware.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/spielstandbau.h"
#include "tests/hilfe/spielwege.h"

namespace {

namespace fs = std::filesystem;

/// The y in the middle of row `zeile` of the selection's page (the second font, 16 pixels a row).
int Zeilenmitte(int zeile) {
    return 128 + 16 * zeile;
}

/// Whether the row frame's white left edge (x 58) runs through the middle of row `zeile` in the shot.
bool Gerahmt(const fs::path& datei, int zeile) {
    const Foto f = LeseFoto(datei);
    if (f.Rgb.empty()) return false;
    const uint8_t* p = Pixel(f, 58, Zeilenmitte(zeile));
    return p[0] > 240 && p[1] > 240 && p[2] > 240;
}

TEST(Beutespiel, AuswahlNimmtDieGerahmteUndDieGeklickteZeile) {
    const kordlauf::Bau bau;
    if (!bau.Fehlt.empty()) GTEST_SKIP() << bau.Fehlt;
    const fs::path ordner = kordlauf::NeuerOrdner("beutespiel"), c = ordner / "c";
    ASSERT_FALSE(ordner.empty());
    kordlauf::NeuesLaufwerk(bau, c);
    ASSERT_TRUE(SchreibeSpielstand({c, bau.Cd, 1, 0}, [] {
        spielwege::UnterFlaggeInLondon();
        Spieler& s = Spielerliste[0];
        for (int g = 0; g < 10; ++g) s.Ladung[g] = 4 * Einheit(g);
        BerechneLadung(0);
    }));
    const auto foto = [&](const char* name) { return "shot " + (ordner / name).string() + "\n"; };
    // Even rows by keys: Down to the row, Enter sets the amount from the resting pointer (half the
    // most), Enter takes it aboard. A shot shows the frame on row 4.
    std::string tasten;
    for (int zeile = 0; zeile < 10; zeile += 2) {
        if (zeile > 0) tasten += "key Down\nwait 300\nkey Down\nwait 300\n";
        if (zeile == 4) tasten += foto("zeile4.png");
        tasten += "key Enter\nwait 300\nkey Enter\nwait 800\n";
    }
    // Odd rows by clicks: the first chooses the row, the second takes half aboard.
    std::string klicks;
    for (int zeile = 1; zeile < 10; zeile += 2) {
        const std::string y = std::to_string(Zeilenmitte(zeile));
        klicks += "move 300 " + y + "\nwait 300\nclick 300 " + y + "\nwait 500\n";
        if (zeile == 7) klicks += foto("zeile7.png");
        klicks += "click 300 " + y + "\nwait 800\n";
    }
    // Escape and "yes" end the selection; the message of the prize; the cabin again, then into the
    // town, its fine paid, and its turn writes the autosave.
    const std::string ende = foto("auswahl.png") + "key Esc\nwait 1000\nmove 168 370\nwait 300\nclick 168 370\n" +
                             "wait 3000\n" + foto("meldung.png") + "click 320 300\nwait 6000\n";
    const std::string einlaufen =
        "move 490 405\nwait 300\nclick 490 405\nwait 3000\nmove 303 173\nwait 500\nclick 303 173\nwait 2000\n"
        "move 454 378\nwait 300\nclick 454 378\nwait 33000\nmove 150 404\nwait 300\nclick 150 404\nwait 18000\n";
    const kordlauf::Ergebnis e =
        kordlauf::Spiele(bau, ordner, c,
                         std::string(spielwege::ZumTitel) + spielwege::Weiter + spielwege::NachAntwerpen +
                             spielwege::Angriff + "wait 3000\n" + tasten + klicks + ende + einlaufen + foto("ende.png"),
                         9, 300);
    ASSERT_EQ(e.Status, 99) << e.Ausgabe;

    // The frame stands on the row the keys chose and on the row clicked, not on the one above or below.
    for (int zeile = 0; zeile < 10; ++zeile) {
        EXPECT_EQ(Gerahmt(ordner / "zeile4.png", zeile), zeile == 4) << "row " << zeile;
        EXPECT_EQ(Gerahmt(ordner / "zeile7.png", zeile), zeile == 7) << "row " << zeile;
    }

    ASSERT_TRUE(LiesSpielstand({c, bau.Cd, 1, 0})) << e.Ausgabe;
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.Standort, Antwerpen);
    EXPECT_EQ(s.AktiveSchiffe, 2) << "the prize sails with the fleet";
    // Each of the ten rows took half of its pool (4 units of cargo and the booty): none missed, none
    // was taken twice; the goods of no row are lost.
    for (int g = 0; g < 10; ++g) {
        EXPECT_GE(s.Ladung[g], 2 * Einheit(g)) << "good " << g;
    }
    EXPECT_EQ(s.Ladung[0], 2 * Einheit(0));
    std::error_code fehler;
    if (!std::getenv("KORD_BEHALTEN")) fs::remove_all(ordner, fehler);
}

}  // namespace
