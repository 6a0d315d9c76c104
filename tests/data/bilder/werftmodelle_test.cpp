// The ship models of the shipyard office: each of the seven stands whole in its sprite, so that no
// mast, sail or pennant is cut off at the sprite's edge when the model is shown on the drawing table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/hilfe/foto.h"

namespace {

/// Opaque pixels in row y (or column x, when `spalte`) of a sprite picture; its ground reads black.
int Gedeckt(const Foto& f, int n, bool spalte) {
    int gedeckt = 0;
    for (int i = 0; i < (spalte ? f.H : f.W); ++i) {
        const uint8_t* p = spalte ? Pixel(f, n, i) : Pixel(f, i, n);
        gedeckt += p[0] != 0 || p[1] != 0 || p[2] != 0;
    }
    return gedeckt;
}

TEST(Werftmodelle, StehenGanzImBild) {
    const auto ordner = std::filesystem::path(KORD_TESTDATEN) / ".." / ".." / ".." / "data" / "bilder" / "innen";
    for (int typ = 0; typ < 7; ++typ) {
        const auto pfad = ordner / ("werftsch_0" + std::to_string(typ) + ".png");
        const Foto bild = LeseFoto(pfad);
        ASSERT_GT(bild.W, 0) << pfad;
        EXPECT_EQ(Gedeckt(bild, 0, false), 0) << pfad << ": cut at the top";
        EXPECT_EQ(Gedeckt(bild, 0, true), 0) << pfad << ": cut at the left";
        EXPECT_EQ(Gedeckt(bild, bild.W - 1, true), 0) << pfad << ": cut at the right";
    }
}

}  // namespace
