// The sea map: its picture puts every town's dot on a drawn coast under the middle of its spot,
// and the real kordplay shows the map in London, in Algier and to a freebooter with the haven in
// Irland, each spot lighting its own town's name; the cabin and the title book are shot on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/spielzustand.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/laufwerkstest.h"
#include "tests/hilfe/spielstandbau.h"
#include "tools/bilder.h"

namespace {

namespace fs = std::filesystem;

// The spots' top left corners (each 20 x 24) in town order, Irland last, as the sea map's click areas lie.
constexpr int Spots[13][2] = {{338, 132}, {244, 96}, {232, 139}, {290, 160}, {246, 194}, {212, 228}, {210, 268},
                              {82, 266},  {46, 326}, {90, 376},  {248, 312}, {290, 412}, {160, 119}};

fs::path Bild(const char* ordner, const char* name) {
    return fs::path(KORD_TESTDATEN) / ".." / ".." / ".." / "data" / "bilder" / ordner / name;
}

fs::path Kartenbild() {
    return Bild("kajuete", "karte.png");
}

struct Farbe {
    int R, G, B;
};

Farbe FarbeBei(const Indexbild& b, int x, int y) {
    const uint8_t i = b.Pixel[static_cast<size_t>(y) * b.W + x];
    return {b.Palette[i * 3], b.Palette[i * 3 + 1], b.Palette[i * 3 + 2]};
}

// The chart's sea is washed blue-green, its land ochre or olive; the inked shore and the dots are neither.
bool IstWasser(Farbe f) {
    return f.B > f.R + 10;
}
bool IstLand(Farbe f) {
    return f.R > f.B + 30 && f.R > 120 && f.G > 90;
}

TEST(Seekartenbild, JederOrtLiegtAufSeinerKueste) {
    const Indexbild karte = LesePng(Kartenbild().string());
    ASSERT_EQ(karte.W, 640);
    ASSERT_EQ(karte.H, 480);
    for (int t = 0; t < 13; ++t) {
        const int cx = Spots[t][0] + 10, cy = Spots[t][1] + 12;
        // the red dot at the spot's middle
        const Farbe mitte = FarbeBei(karte, cx, cy);
        EXPECT_TRUE(mitte.R > 150 && mitte.G < 80 && mitte.B < 80) << "town " << t << ": no red dot at its spot";
        // water and land in the ring just outside the dot
        int wasser = 0, land = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                const int r2 = dx * dx + dy * dy;
                if (r2 < 25 || r2 > 64) continue;
                const Farbe f = FarbeBei(karte, cx + dx, cy + dy);
                wasser += IstWasser(f);
                land += IstLand(f);
            }
        EXPECT_GE(wasser, 3) << "town " << t << ": no sea beside its dot";
        EXPECT_GE(land, 3) << "town " << t << ": no land beside its dot";
    }
}

TEST(Seekartenbild, PruefungErkenntEinenOrtImOffenenMeer) {
    // The check itself: the open Atlantic west of the compass rose and the middle of France.
    const Indexbild karte = LesePng(Kartenbild().string());
    int wasser = 0, land = 0;
    for (int d = 0; d < 8; ++d) {
        wasser += IstWasser(FarbeBei(karte, 30 + d, 300)) && !IstLand(FarbeBei(karte, 30 + d, 300));
        land += IstLand(FarbeBei(karte, 330 + d, 290));
    }
    EXPECT_EQ(wasser, 8);
    EXPECT_EQ(land, 8);
}

class Seekartenspiel : public kordlauf::Laufwerkstest {
protected:
    Seekartenspiel() : Laufwerkstest("seekarte") {}

    /// Where the pointer rests on the map, relative to a spot's corner, and whether that is inside it.
    struct Probe {
        int Dx, Dy;
        bool Innen;
    };
    static std::vector<Probe> Mitte() { return {{10, 12, true}}; }
    /// The inner corners and the first points outside each edge.
    static std::vector<Probe> Raender() {
        return {{10, 12, true},  {0, 0, true},    {19, 23, true}, {-1, 12, false},
                {20, 12, false}, {10, -1, false}, {10, 24, false}};
    }

    /// A one-player game in `stadt`, under the flag state `zustand`: the title book, "continue", F3
    /// to the cabin's map; the map, then the pointer at each probe of each enabled spot, then back to
    /// the cabin. The shots lie in the scratch folder (and are copied to KORD_FOTOS with the prefix `name`).
    void Spiele(int stadt, int zustand, const std::string& name, std::vector<Probe> proben) {
        Proben = std::move(proben);
        ASSERT_TRUE(SchreibeSpielstand({C, Bau.Cd, 1, 0, true}, [&] {
            Spieler& s = Spielerliste[0];
            s.Name.Setze("Hieronymus Wackerbar");
            s.Standort = s.Zielstadt = static_cast<int8_t>(stadt);
            for (auto& schiff : s.Schiffe)
                if (schiff.Typ != KeinSchiff) schiff.Ort = static_cast<int8_t>(stadt);
            AktuelleStadt = static_cast<int8_t>(stadt);
            s.Spielerzustand = static_cast<int8_t>(zustand);
        }));
        auto shot = [&](const std::string& n) { return "shot " + (Ordner / (n + ".png")).string() + "\n"; };
        std::string skript = "wait 3000\n" + shot("titel") + "click 320 300\nwait 3000\nclick 335 214\nwait 6000\n" +
                             // the gunner's word to a freebooter without guns, read and closed
                             (zustand == 2 ? "click 320 300\nwait 3000\n" : "") +
                             "key F3\nwait 4000\nmove 600 20\nwait 400\n" + shot("karte");
        Anzahl = zustand == 2 ? 13 : 12;
        for (int t = 0; t < Anzahl; ++t)
            for (size_t k = 0; k < Proben.size(); ++k)
                skript += "move " + std::to_string(Spots[t][0] + Proben[k].Dx) + " " +
                          std::to_string(Spots[t][1] + Proben[k].Dy) + "\nwait 300\n" + shot(Probenname(t, k));
        skript += "move 600 20\nwait 400\nrclick\nwait 3000\n" + shot("kajuete");
        const kordlauf::Ergebnis e = kordlauf::Spiele(Bau, Ordner, C, skript, 7, 300);
        ASSERT_EQ(e.Status, 99) << e.Ausgabe;
        if (const char* fotos = std::getenv("KORD_FOTOS"))
            for (const char* n : {"titel", "karte", "kajuete"})
                fs::copy_file(Ordner / (std::string(n) + ".png"), fs::path(fotos) / (name + "-" + n + ".png"),
                              fs::copy_options::overwrite_existing);
    }

    static std::string Probenname(int t, size_t k) { return "ort" + std::to_string(t) + "_" + std::to_string(k); }

    /// Pixels in the box of town t's name (right of its spot) that show the highlight red in the
    /// shot `schuss` and not on the plain map.
    int Hervorgehoben(int t, const std::string& schuss) const {
        const Foto karte = LeseFoto(Ordner / "karte.png");
        const Foto hover = LeseFoto(Ordner / (schuss + ".png"));
        if (karte.W != 640 || hover.W != 640) return -1;
        int n = 0;
        for (int y = Spots[t][1]; y < Spots[t][1] + 24; ++y)
            for (int x = Spots[t][0] + 28; x < std::min(Spots[t][0] + 90, 640); ++x) {
                const uint8_t* h = Pixel(hover, x, y);
                const uint8_t* k = Pixel(karte, x, y);
                const bool rot = h[0] > 160 && h[1] > 30 && h[1] < 60 && h[2] < 30;
                n += rot && !(k[0] == h[0] && k[1] == h[1] && k[2] == h[2]);
            }
        return n;
    }

    /// Pixels of the rectangle in the title shot that differ from the title book's picture by more than the
    /// screen's six-bit colours can explain.
    int AndersAlsDasBuch(int x0, int y0, int x1, int y1) const {
        const Foto titel = LeseFoto(Ordner / "titel.png");
        const Indexbild buch = LesePng(Bild("titel", "logb001.png").string());
        if (titel.W != 640 || buch.W != 640) return -1;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* t = Pixel(titel, x, y);
                const Farbe b = FarbeBei(buch, x, y);
                n += std::abs(t[0] - b.R) > 12 || std::abs(t[1] - b.G) > 12 || std::abs(t[2] - b.B) > 12;
            }
        return n;
    }

    void PruefeOrte() const {
        for (int t = 0; t < Anzahl; ++t)
            for (size_t k = 0; k < Proben.size(); ++k) {
                const Probe& p = Proben[k];
                const std::string schuss = Probenname(t, k);
                const std::string wo = "the pointer at (" + std::to_string(Spots[t][0] + p.Dx) + ", " +
                                       std::to_string(Spots[t][1] + p.Dy) + ")";
                if (p.Innen)
                    EXPECT_GT(Hervorgehoben(t, schuss), 20) << wo << " lights no name of town " << t;
                else
                    EXPECT_EQ(Hervorgehoben(t, schuss), 0) << wo << ", outside the spot, lights town " << t;
                // the neighbour's name stays as it was
                const int anderer = (t + 1) % Anzahl;
                EXPECT_EQ(Hervorgehoben(anderer, schuss), 0) << wo << " lights the name of town " << anderer;
            }
    }

    int Anzahl = 12;
    std::vector<Probe> Proben;
};

TEST_F(Seekartenspiel, InLondon) {
    // every spot's edges, exactly as the click areas lie
    Spiele(London, 0, "london", Raender());
    PruefeOrte();
    // The title book's compass needle comes to rest in the compass (its sprites' place, 101,105), not in
    // the book's top left corner.
    const int nadel = AndersAlsDasBuch(101, 105, 191, 195);
    EXPECT_GT(nadel, 100) << "no needle in the compass";
    EXPECT_LT(nadel, 700) << "more than the one needle at rest: the swing's frames are left standing";
    EXPECT_LT(AndersAlsDasBuch(0, 0, 100, 100), 10) << "something is drawn over the book's corner";
}

TEST_F(Seekartenspiel, InAlgier) {
    Spiele(Algier, 0, "algier", Mitte());
    PruefeOrte();
}

TEST_F(Seekartenspiel, FuerDenFreibeuterMitIrland) {
    Spiele(Irland, 2, "freibeuter", Raender());
    PruefeOrte();
}

}  // namespace
