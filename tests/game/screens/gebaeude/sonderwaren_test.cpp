// The trader's list of bargains opens under the click on its label: it stays up after that click
// has been let go, until the next one.
#include <string>

#include "game/screens/haendler.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "schirmwelt.h"
#include "tests/hilfe/foto.h"

namespace {

using Sonderwaren = Gebaeudetest;

TEST_F(Sonderwaren, ListeBleibtNachDemOeffnendenKlickStehen) {
    // Rye at a fifth of its base price, and in stock: a bargain.
    Grundpreis[0] = 50;
    Staedte[3].Preis[0] = 10;
    Staedte[3].Warenbestand[0] = 5000;
    Warentypen[0].Einheit = 100;
    Texte.WG0169.Setze("Guenstig beim Haendler");
    Texte.Ware[0].Setze("Roggen");
    const std::string foto = (Ordner / "sonderwaren.png").string();
    // the opening click is still held when the list is drawn; the shot is taken well after its release
    Skript("down left\nwait 100\nup\nwait 300\nshot " + foto + "\nwait 100\nclick 300 300\nwait 100\n");
    ZeigeSonderwaren(3);
    const Foto bild = LeseFoto(foto);
    ASSERT_FALSE(bild.Rgb.empty()) << "the list was gone before the shot";
    // The list's lines differ from the ground outside the panel.
    const uint8_t* grund = Pixel(bild, 600, 20);
    int tinte = 0;
    for (int y = 100; y < 380; ++y)
        for (int x = 40; x < 460; ++x) {
            const uint8_t* p = Pixel(bild, x, y);
            tinte += p[0] != grund[0] || p[1] != grund[1] || p[2] != grund[2];
        }
    EXPECT_GT(tinte, 100);
}

}  // namespace
