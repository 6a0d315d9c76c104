// Ambient animations, overlay labels and palette cycles on the started library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/einblendung.h"
#include "present/palzyklus.h"
#include "present/schmu.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/input/maus.h"
#include "umgebung.h"

namespace {

using praestest::Bibliothek;
using praestest::SchreibeText;

class Schmu : public Bibliothek {
protected:
    void SetUp() override {
        Bibliothek::SetUp();
        // two 4 x 4 raw sprites, stored at (100, 50) and (7, 8)
        std::vector<SpriteVorlage> sprites(2);
        for (int i = 0; i < 2; ++i) {
            sprites[i].W = sprites[i].H = 4;
            sprites[i].Pixel.assign(16, static_cast<uint8_t>(10 + i));
            sprites[i].Schluessel = 0;
        }
        sprites[0].X = 100, sprites[0].Y = 50, sprites[1].X = 7, sprites[1].Y = 8;
        const std::vector<uint8_t> set = BaueRohSet(sprites);
        ASSERT_GT(SchreibeBrush("RAUCH.BRU", set), 0);
    }
    void TearDown() override {
        StoppeSchmu();
        FreiSchmu();
        LoescheEinblendungen();
        Bibliothek::TearDown();
    }
    static SchmuObjekt& Objekt(int i) {
        int n = 0;
        return HoleSchmuObjekte(n)[i];
    }
};

TEST_F(Schmu, PositionenAusDemSkript) {
    SchreibeText("ORT.DAT",
                 "SCHMU V1\nBLOECKE 3\n"
                 "RAUCH.BRU ANIM 0 ms 100 ms 10 20 BRUSH x 5 x -1 x 0 0\n"
                 "1 2 1\n2\n"  // a list continued on a second line joins "1" and "2"
                 "\nKOORDSM\n1 0 0,\n5 40 20\n\n"
                 "RAUCH.BRU ANIM 0 ms 100 ms -5 -1 BRUSH x 2 x 0 x 0 0\n1 2\n\nKOORDSN\n"
                 "RAUCH.BRU ANIM 0 ms 100 ms 10 20 BLOCK x 3 x 0 x 0 0\n1 0 2\n\nKOORDSE\n1 1 2 2 3 3\n\n");
    ASSERT_EQ(LadeSchmu("ORT.DAT"), 0);
    int n = 0;
    HoleSchmuObjekte(n);
    ASSERT_EQ(n, 3);
    const SchmuObjekt& m = Objekt(0);
    EXPECT_EQ(m.ZuSpielen, 5);
    const int erwartet[5][2] = {{0, 0}, {10, 5}, {20, 10}, {30, 15}, {40, 20}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.Bilder[i].X, erwartet[i][0]) << i;
        EXPECT_EQ(m.Bilder[i].Y, erwartet[i][1]) << i;
    }
    EXPECT_EQ(m.Bilder[2].Sprite, 11);  // "1" and "2" joined: sprite 12, stored 0-based
    // x = -5, y = -1: 4 pixels right of each sprite's stored position
    EXPECT_EQ(Objekt(1).Bilder[0].X, 104);
    EXPECT_EQ(Objekt(1).Bilder[0].Y, 50);
    EXPECT_EQ(Objekt(1).Bilder[1].X, 11);
    EXPECT_EQ(Objekt(1).Bilder[1].Y, 8);
    EXPECT_EQ(Objekt(2).Bilder[1].Sprite, -1);  // frame number 0: nothing drawn
    EXPECT_EQ(Objekt(2).Bilder[2].X, 3);
    EXPECT_EQ(Objekt(2).Art, SchmuArt::Block);
}

// A path key that does not rise adds no frames, and the path goes on from it.
TEST_F(Schmu, PfadMitRueckwaertigemSchluessel) {
    SchreibeText("PFAD.DAT",
                 "SCHMU V1\nBLOECKE 1\n"
                 "RAUCH.BRU ANIM 0 ms 100 ms 0 0 BRUSH x 8 x -1 x 0 0\n1 1 1 1 1 1 1 1\n\n"
                 "KOORDSM\n0 0 0, 4 40 0, 2 100 100, 4 0 0\n\n");
    ASSERT_EQ(LadeSchmu("PFAD.DAT"), 0);
    const SchmuObjekt& o = Objekt(0);
    const int erwartet[][2] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {100, 100}, {50, 50}, {0, 0}};
    ASSERT_EQ(o.ZuSpielen, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(o.Bilder[i].X, erwartet[i][0]) << i;
        EXPECT_EQ(o.Bilder[i].Y, erwartet[i][1]) << i;
    }
}

TEST_F(Schmu, SchleifenPausenUndNeustart) {
    SchreibeText("LAUF.DAT",
                 "SCHMU V1\nBLOECKE 1\nRAUCH.BRU ANIM 0 ms 10 ms 10 20 BRUSH x 2 x 2 x 0 0\n1 2\n\nKOORDSN\n");
    ASSERT_EQ(LadeSchmu("LAUF.DAT"), 0);
    StarteSchmu();
    ASSERT_GE(HookSuche(SchmuTakt), 0);
    int laeufe = 0;
    for (int i = 0; i < 200 && Objekt(0).Status != SchmuFertig; ++i) {
        const int vorher = Objekt(0).AktuellesBild;
        Warte(11);
        SchmuSchritt(0);
        if (vorher != 0 && Objekt(0).AktuellesBild == 0) ++laeufe;
    }
    EXPECT_EQ(Objekt(0).Status, SchmuFertig);
    EXPECT_EQ(laeufe, 3);                                                 // loops 2: three runs
    EXPECT_EQ(Schirm.Zeichenpuffer[20 * Schirm.BytesProZeile + 10], 11);  // the last frame stays

    // Stop and start again: the objects keep their state; a fresh load starts them again.
    StoppeSchmu();
    EXPECT_LT(HookSuche(SchmuTakt), 0);
    StarteSchmu();
    EXPECT_EQ(Objekt(0).Status, SchmuFertig);
    ASSERT_EQ(LadeSchmu("LAUF.DAT"), 0);
    StarteSchmu();  // from waiting: without a start delay it runs at once from frame 0
    EXPECT_EQ(Objekt(0).Status, SchmuLaeuft);
    EXPECT_EQ(Objekt(0).AktuellesBild, 1);
}

// After the jump to a loop-back frame the frame on the screen is erased, not the one before it.
TEST_F(Schmu, RuecksprungLoeschtDasGezeigteBild) {
    SchreibeText("ZURUECK.DAT",
                 "SCHMU V1\nBLOECKE 1\nRAUCH.BRU START2 0 ms 10 ms 0 0 BRUSH x 3 x -1 x 0 0\n"
                 "S -1 0 0 0 0 x NULL x 1 0 x 0 x 0 x 0\n1 1 1\n\nKOORDSE\n10 5 20 5 30 5\n\n");
    ASSERT_EQ(LadeSchmu("ZURUECK.DAT"), 0);
    EXPECT_EQ(Objekt(0).Ruecksprung, 1);
    StarteSchmu();
    auto punkt = [](int x) { return Schirm.Zeichenpuffer[6 * Schirm.BytesProZeile + x + 1]; };
    for (int i = 0; i < 12; ++i) {
        Warte(11);
        SchmuSchritt(0);
        const int gezeigt = Objekt(0).GezeigtesBild;
        for (int f = 0; f < 3; ++f) EXPECT_EQ(punkt(10 + 10 * f), f == gezeigt ? 10 : 0) << i << " " << f;
    }
}

// With trigger button 0 an object starts when the pointer merely rests in its rectangle.
TEST_F(Schmu, AusloeserOhneTaste) {
    SchreibeText("AUSL.DAT",
                 "SCHMU V1\nBLOECKE 1\nRAUCH.BRU START2 0 ms 10 ms 0 0 BRUSH x 2 x -1 x 0 0\n"
                 "S 100 100 120 120 0 x NULL x -1 0 x 0 x 0 x 0\n1 1\n\nKOORDSN\n");
    ASSERT_EQ(LadeSchmu("AUSL.DAT"), 0);
    StarteSchmu();
    Warte(50);
    SchmuSchritt(0);
    EXPECT_EQ(Objekt(0).Status, SchmuWartet);
    pc::SkriptAnhaengen("move 110 110\n");
    Warte(100);
    MausTasten();
    SchmuSchritt(0);
    EXPECT_NE(Objekt(0).GezeigtesBild, -1);
}

TEST_F(Schmu, FehlendeUndKaputteSkripte) {
    EXPECT_EQ(LadeSchmu("FEHLT.DAT"), -1);
    SchreibeText("KURZ.DAT", "SCHMU V1\n");
    EXPECT_EQ(LadeSchmu("KURZ.DAT"), 0);
    EXPECT_FALSE(SchmuGeladen());
    FreiSchmu();
    FreiSchmu();
    // blocks promised and missing, a frame count of 0, equal KOORDSM keys, a bad loop-back frame
    SchreibeText("KAPUTT.DAT",
                 "SCHMU V1\nBLOECKE 5\n"
                 "RAUCH.BRU ANIM 0 ms 10 ms 1 1 BRUSH x 0 x -1 x 0 0\n1\n\nKOORDSN\n"
                 "RAUCH.BRU START2 0 ms 10 ms 1 1 BRUSH x 3 x -1 x 0 0\nS -1 0 0 0 0 x NULL x 9 0 x 0\n1 2 1\n\n"
                 "KOORDSM\n4 0 0 4 9 9 6 2 2\n\n");
    ASSERT_EQ(LadeSchmu("KAPUTT.DAT"), 0);
    EXPECT_EQ(Objekt(0).ZuSpielen, 0);
    EXPECT_EQ(Objekt(1).ZuSpielen, 3);  // the second key 4 adds no frame: the path jumps to it
    EXPECT_EQ(Objekt(1).Bilder[0].X, 9);
    EXPECT_EQ(Objekt(1).Bilder[1].X, 5);
    EXPECT_EQ(Objekt(1).Ruecksprung, 0);
    StarteSchmu();
    for (int i = 0; i < 30; ++i) {
        Warte(11);
        SchmuSchritt(0);
    }
    EXPECT_EQ(Objekt(0).GezeigtesBild, -1);  // never runs
}

TEST_F(Schmu, PalettenbloeckeAmEnde) {
    SchreibeText(
        "PAL.DAT",
        "SCHMU V1\nBLOECKE 3\n"
        "RAUCH.BRU ANIM 0 ms 10 ms 1 1 BRUSH x 1 x -1 x 0 0\n1\n\nKOORDSN\n"
        "RGBPAL x 0 x 50 x 2 x 3 x 0 x 0\n12 13 (10,20,30) (40,50,60)\n1 2 3 -12 \n-13 4 5 6 \n7 8 9 10 11 12\n\n"
        "PAL x 0 x 0 x 20 2 x 4 x 0\n0 0 0 252 252 252\n\n");
    ASSERT_EQ(LadeSchmu("PAL.DAT"), 0);
    int n = 0;
    HoleSchmuObjekte(n);
    EXPECT_EQ(n, 1);
    int rgb = 0, pal = 0;
    const RgbPalZyklus* r = HoleRgbPal(rgb);
    const PalZyklus* p = HolePal(pal);
    ASSERT_EQ(rgb, 1);
    ASSERT_EQ(pal, 1);
    // frame 0: (1,2,3) and the base colour of index 12; frame 1: base of 13 and (4,5,6)
    EXPECT_EQ(r->Eintraege[4 + 0], 10);
    EXPECT_EQ(r->Eintraege[4 + 3], 13);
    EXPECT_EQ(r->Eintraege[8 + 1], 50);
    std::vector<int> bilder;
    for (int i = 0; i < 4; ++i) {
        Warte(60);
        RgbPalSchritt();
        bilder.push_back(r->AktuellesBild);
    }
    EXPECT_EQ(bilder, (std::vector<int>{2, 1, 0, 2}));  // frames 0, 2, 1, 0, ...
    std::vector<int> positionen;
    for (int i = 0; i < 8; ++i) {
        positionen.push_back(p->Position);
        PalSchritt();
    }
    EXPECT_EQ(positionen, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 7}));
    FreiSchmu();
    HoleRgbPal(rgb);
    EXPECT_EQ(rgb, 0);
}

TEST_F(Schmu, PalettenOhneSchritteOderBilderFallenWeg) {
    EXPECT_FALSE(LesePal("PAL x 0 x 0 x 20 2 x 0 x 0", 1));
    EXPECT_FALSE(LeseRgbPal("RGBPAL x 0 x 50 x 2 x 0 x 0 x 0", 1));
    LeseRgbPalFarben("1 2 3");  // the data of a dropped cycle are ignored
    int rgb = 0;
    HoleRgbPal(rgb);
    EXPECT_EQ(rgb, 0);
    RgbPalSchritt();
    PalSchritt();
}

TEST_F(Schmu, Einblendungen) {
    static const char text[] = "Hafen";
    static const char anderer[] = "Markt";
    EXPECT_EQ(NeueEinblendung(100, 10, 200, text, 0, -1), text);
    EXPECT_EQ(NeueEinblendung(100, 10, 200, text, 0, -1), text);
    int gezaehlt = 0;
    const Einblendung* tafel = HoleEinblendungen(gezaehlt);
    EXPECT_EQ(gezaehlt, 1);
    EXPECT_GE(HookSuche(ZeichneEinblendungen), 0);
    // a removed label keeps its slot until a drawing pass has erased it
    NeueEinblendung(0, 0, 0, text, EinblendungWeg, 0);
    NeueEinblendung(120, 10, 200, anderer, 0, -1);
    HoleEinblendungen(gezaehlt);
    EXPECT_EQ(gezaehlt, 2);
    ZeichneEinblendungen();
    NeueEinblendung(140, 10, 200, text, 0, 3);
    HoleEinblendungen(gezaehlt);
    EXPECT_EQ(gezaehlt, 2);
    EXPECT_EQ(tafel[0].Text, text);

    // With all 100 slots counted, removing still works and frees a slot for the next label.
    static char texte[100][4];
    LoescheEinblendungen();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(NeueEinblendung(10, 0, 50, texte[i], 0, -1), texte[i]);
    EXPECT_EQ(NeueEinblendung(10, 0, 50, text, 0, -1), nullptr);
    NeueEinblendung(0, 0, 0, texte[5], EinblendungWeg, 0);
    EXPECT_EQ(tafel[5].Text, nullptr);
    ZeichneEinblendungen();
    EXPECT_EQ(NeueEinblendung(10, 0, 50, text, 0, -1), text);
    EXPECT_EQ(tafel[5].Text, text);
    LoescheEinblendungen();
    EXPECT_LT(HookSuche(ZeichneEinblendungen), 0);
}

}  // namespace
