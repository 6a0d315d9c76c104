// Map and index checks, decoding over the sea, the view at the zoom levels, and the land mask.
#include <fstream>
#include <vector>

#include "game/battle/control/schlachtkarte.h"
#include "game/battle/objects/schlachtgrund.h"
#include "umgebung.h"

namespace {

/// A map whose rows are transparent but for colour 7 in the last five columns.
struct Kartenbild {
    std::vector<uint8_t> Karte{0x00, 0x05, 0xC0, 0x03}, Index;
    Kartenbild() {
        for (int r = 0; r < KartenHoehe; ++r) {
            for (int i = 0; i < 5; ++i) Karte.insert(Karte.end(), {0, 255, 0});
            Karte.insert(Karte.end(), {0, 5, 7});
            const uint32_t ende = 18u * static_cast<uint32_t>(r + 1);
            Index.insert(Index.end(), {static_cast<uint8_t>(ende), static_cast<uint8_t>(ende >> 8),
                                       static_cast<uint8_t>(ende >> 16), 0});
        }
    }
};

TEST(Seekarte, PruefungFindetJedenFehler) {
    const Kartenbild gut;
    EXPECT_EQ(PruefeKarte(gut.Karte, gut.Index), "");
    struct Fall {
        const char* Name;
        std::vector<uint8_t> Karte, Index;
    };
    Kartenbild kurz, schmal, zeile, index;
    kurz.Karte.resize(kurz.Karte.size() - 10);
    schmal.Karte[0] = 0x7F;
    zeile.Karte[4 + 16] = 4;  // the first row codes one pixel too few
    index.Index.resize(4 * 100);
    for (const Fall& f :
         {Fall{"short", kurz.Karte, kurz.Index}, Fall{"width", schmal.Karte, schmal.Index},
          Fall{"row", zeile.Karte, zeile.Index}, Fall{"index", index.Karte, index.Index}, Fall{"empty", {}, {}}})
        EXPECT_NE(PruefeKarte(f.Karte, f.Index), "") << f.Name;
}

TEST(Seekarte, DekodierenUeberDemMeer) {
    const Kartenbild bild;
    SchlachtKarte k;
    std::vector<uint32_t> anfang(KartenHoehe + 1);
    for (int r = 1; r <= KartenHoehe; ++r) anfang[static_cast<size_t>(r)] = 18u * static_cast<uint32_t>(r);
    k.Uebernimm(std::vector<uint8_t>(bild.Karte.begin() + 4, bild.Karte.end()), anfang);
    std::vector<uint8_t> meer(640 * 480, 9), ziel(640 * 480, 0);
    k.DekodiereKartenZeilen(ziel.data(), meer.data());
    EXPECT_EQ(ziel[639], 9) << "transparent runs show the sea";
    k.SetSchlachtAusschnitt(2559, 1919, 0);
    EXPECT_EQ(k.UrsprungX, 640);
    EXPECT_EQ(k.UrsprungY, 480);
    EXPECT_EQ(k.AnsichtX, 1920);
    EXPECT_EQ(k.AnsichtY, 1440);
    k.DekodiereKartenZeilen(ziel.data(), meer.data());
    EXPECT_EQ(ziel[479 * 640 + 635], 7);
    EXPECT_EQ(ziel[479 * 640 + 634], 9);
}

TEST(Seekarte, RollenInDenStufen) {
    SchlachtKarte k;
    k.SetSchlachtAusschnitt(0, 0, 2);
    int schritte = 0;
    while (k.ScrollSchlachtKarte(4, 1, 2)) ++schritte;
    EXPECT_EQ(schritte, 640) << "level 2 stops at map origin 640";
    EXPECT_EQ(k.AnsichtX, 1280);
    k.SetSchlachtAusschnitt(0, 0, 0);
    while (k.ScrollSchlachtKarte(4, 1, 0)) {
    }
    EXPECT_EQ(k.AnsichtX, 1920);
    EXPECT_EQ(k.UrsprungX, 640);
    k.NeuZeichnen = false;
    for (int i = 0; i < 320; ++i) ASSERT_TRUE(k.ScrollSchlachtKarte(3, 1, 0));
    EXPECT_EQ(k.AnsichtX, 1280);
    EXPECT_FALSE(k.NeuZeichnen) << "back inside the decoded part without decoding";
    k.SetSchlachtAusschnitt(0, 0, 0);
    EXPECT_TRUE(k.ScrollSchlachtKarte(8, 1, 0)) << "a diagonal at a corner still moves";
    EXPECT_FALSE(k.ScrollSchlachtKarte(0, 1, 0));
}

class Landmaske : public schlachtpruefung::SchlachtTest {};

TEST_F(Landmaske, BitsUndFehlendeDatei) {
    std::vector<uint8_t> bmp(62 + 480 * 80, 0xFF);  // all water
    bmp[62] = 0x7F;                                 // bottom row, leftmost point: land
    std::ofstream("maske.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    LadeLandMaske("maske.bmp");
    EXPECT_EQ(Dateilaenge("maske.bmp"), 62 + 480 * 80);
    EXPECT_EQ(Dateilaenge("fehlt.bmp"), -1);
    EXPECT_EQ(IstLand(0, 479), 1);
    EXPECT_EQ(IstLand(1, 479), 0);
    EXPECT_EQ(IstLand(-1, 0), 0);
    EXPECT_EQ(IstLand(640, 0), 0);
    LadeLandMaske("fehlt.bmp");
    EXPECT_EQ(IstLand(0, 479), 0) << "a missing mask leaves no old coast";
    bmp.resize(100);
    std::ofstream("kurz.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    LadeLandMaske("kurz.bmp");
    EXPECT_EQ(IstLand(0, 479), 1);
    EXPECT_EQ(IstLand(0, 0), 0) << "what a short file lacks is water";
}

TEST_F(Landmaske, HotspotTabellen) {
    std::ofstream f("gr.txt");
    for (int g = 0; g < 8; ++g) {
        f << "Gruppe " << g << "\n";
        for (int i = 0; i < 15; ++i) f << "a b c " << g * 15 + i << " x 2 y 3 z 4\n";
    }
    f.close();
    LadeScanGruppen("gr.txt", "gr");
    EXPECT_EQ(HoleScanTabelle("gr.spr")[119].x, 119);
    EXPECT_EQ(HoleScanTabelle("gr")[16].b, 4);
    LadeScanTabelle("fehlt.txt", "gr");
    EXPECT_EQ(HoleScanTabelle("gr")[119].x, 119) << "a missing file leaves the table";
}

}  // namespace
