// The pirate log book's picture under its page: the log's ten lines (x 90 to 590, baselines from
// about 200 to 370) are written across the whole width, so no fold or binding may run through that
// band, and the sea map's spot at the lower left shows something to click.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/hilfe/foto.h"

namespace {

double Helligkeit(const Foto& f, int x, int y) {
    const uint8_t* p = Pixel(f, x, y);
    return .3 * p[0] + .59 * p[1] + .11 * p[2];
}

TEST(Piratenlogbuch, ZeilenLaufenUeberEineSeite) {
    const auto pfad =
        std::filesystem::path(KORD_TESTDATEN) / ".." / ".." / ".." / "data" / "bilder" / "buecher" / "piratlog.png";
    const Foto bild = LeseFoto(pfad);
    ASSERT_EQ(bild.W, 640) << pfad;
    ASSERT_EQ(bild.H, 480);
    // Each column of the band against the band as a whole: a fold is a run of dark columns.
    double gesamt = 0, dunkelste = 1e9;
    for (int x = 90; x < 590; ++x) {
        double spalte = 0;
        for (int y = 185; y < 372; ++y) spalte += Helligkeit(bild, x, y);
        spalte /= 372 - 185;
        gesamt += spalte;
        dunkelste = std::min(dunkelste, spalte);
    }
    gesamt /= 590 - 90;
    EXPECT_GT(dunkelste, .8 * gesamt) << "a dark band crosses the lines";
    // The spot that leads to the sea map differs from the page above it.
    double karte = 0, seite = 0;
    for (int y = 410; y < 460; ++y)
        for (int x = 60; x < 220; ++x) karte += Helligkeit(bild, x, y), seite += Helligkeit(bild, x, y - 120);
    EXPECT_LT(karte, .8 * seite) << "nothing to see where the sea map is clicked";
}

}  // namespace
