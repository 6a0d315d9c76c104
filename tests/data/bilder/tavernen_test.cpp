// The captains' spots of the three taverns: with nobody for hire the picture shows the room there (a stool, the
// wall, the floor), not a guest who looks like a captain and does not answer; the sprite of the captain or the
// freebooter, laid at its place over the picture, puts the person in. The guests the rooms once painted there
// are told by their coats, blue or crimson, colours that wood, plaster and stone in the warm light never take.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/bilder.h"

namespace {

namespace fs = std::filesystem;

fs::path Innen(const std::string& name) {
    return fs::path(KORD_TESTDATEN) / ".." / ".." / ".." / "data" / "bilder" / "innen" / name;
}

struct Rechteck {
    int X, Y, W, H;
};

/// Whether an 8-bit colour is a coat's cloth: bluish, or a crimson with little yellow in it (wood and
/// shadow in the warm light are red-brown with far more green than blue).
bool IstTuch(const uint8_t* rgb) {
    const int r = rgb[0], g = rgb[1], b = rgb[2];
    return b > r || (r > 60 && r * 10 > g * 22 && 2 * g <= 3 * b);
}

/// Pixels of cloth inside the spot, read through the picture's palette.
int Tuchpixel(const Indexbild& bild, const Rechteck& r) {
    int n = 0;
    for (int y = r.Y; y < r.Y + r.H; ++y)
        for (int x = r.X; x < r.X + r.W; ++x) n += IstTuch(&bild.Palette[3 * bild.Pixel[y * bild.W + x]]);
    return n;
}

/// Pixels of the spot that sprite `nummer` of a set covers at the place its list gives (entry 0 is transparent).
int GedecktVonSprite(const std::string& satz, int nummer, const Rechteck& r) {
    std::ifstream liste(Innen(satz + ".liste"));
    std::string zeile;
    int n = -1;
    while (std::getline(liste, zeile)) {
        if (zeile.empty() || zeile[0] == '#' || ++n != nummer) continue;
        std::istringstream felder(zeile);
        std::string png;
        int sx = 0, sy = 0;
        felder >> png >> sx >> sy;
        const Indexbild sprite = LesePng(Innen(png).string());
        int gedeckt = 0;
        for (int y = 0; y < sprite.H; ++y)
            for (int x = 0; x < sprite.W; ++x)
                gedeckt += sprite.Pixel[y * sprite.W + x] != 0 && sx + x >= r.X && sx + x < r.X + r.W &&
                           sy + y >= r.Y && sy + y < r.Y + r.H;
        return gedeckt;
    }
    ADD_FAILURE() << satz << ".liste has no sprite " << nummer;
    return 0;
}

TEST(Tavernenbilder, KapitaensplaetzeZeigenNurMitKapitaenEinePerson) {
    struct Platz {
        const char* Bild;
        int Hotspot;
        Rechteck Flaeche;
        const char* Satz;
        int Sprite;
    };
    // the click areas of the tavern screen; the freebooter stands at spot 6, the captain for hire at spot 7
    const std::vector<Platz> plaetze = {
        {"taverne", 6, {420, 220, 120, 160}, "aep_1pir", 0}, {"taverne", 7, {640, 80, 60, 130}, "aen_1fre", 0},
        {"taverne2", 6, {320, 180, 60, 100}, "aep_1pir", 1}, {"taverne2", 7, {10, 300, 110, 140}, "aen_1fre", 1},
        {"algitvrn", 6, {40, 80, 100, 220}, "aep_1pir", 2},  {"algitvrn", 7, {690, 270, 110, 160}, "aen_1fre", 2},
    };
    for (const Platz& p : plaetze) {
        SCOPED_TRACE(std::string(p.Bild) + " spot " + std::to_string(p.Hotspot));
        const Indexbild bild = LesePng(Innen(std::string(p.Bild) + ".png").string());
        ASSERT_EQ(bild.H, 480);
        // a stray pixel of the render's noise, never a coat
        EXPECT_LE(Tuchpixel(bild, p.Flaeche) * 500, p.Flaeche.W * p.Flaeche.H) << "a guest stands at the empty spot";
        // the person the game sets in stands in the spot
        EXPECT_GT(GedecktVonSprite(p.Satz, p.Sprite, p.Flaeche) * 16, p.Flaeche.W * p.Flaeche.H)
            << "the sprite left its spot";
    }
}

}  // namespace
