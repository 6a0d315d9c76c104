// The trader's label of his bargains: it goes when the pointer leaves it after the list was shown,
// not only while the list covers it.
#include "game/screens/haendler.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "scrmodul/graphics/schirm.h"
#include "umgebung.h"

namespace {

using Haendlerschild = StadtTest;

TEST_F(Haendlerschild, SonderwarenSchildGehtNachDerListe) {
    Texte.Sonderwaren.Setze("Sonderwaren");
    // Antwerpen's trader (picture variant 0): the bargains' hotspot at (0, 295, 100, 105), its label
    // at x 10 on the baseline 295. Into it, open the list, close it with a click far away, leave.
    Skript("wait 200\nmove 50 350\nwait 300\nclick 50 350\nwait 300\nclick 320 100\nwait 300\nrclick\nwait 100\n");
    Haendlerschirm(3);
    // The label's two colours: its dark copy 0 and the label 5.
    int tinte = 0;
    for (int y = 270; y < 300; ++y)
        for (int x = 0; x < 120; ++x) {
            const uint8_t p = Schirm.Videospeicher[y * 640 + x];
            tinte += p == 0 || p == 5;
        }
    EXPECT_EQ(tinte, 0);
}

}  // namespace
