// Drawing sprites and pictures on a 640 x 480 screen: transparency and clipping at every edge, the
// remembered position, grabbing and erasing, page-aware, scaled and recoloured draws, the overlap
// test, and showing a loaded picture.
#include <cstring>

#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "umgebung.h"

namespace {

constexpr uint8_t Grund = 0x55;

class Zeichnen : public BilderTest {
protected:
    void SetUp() override {
        BilderTest::SetUp();
        ASSERT_EQ(StarteBildschirm(), 0);
        SetzeAusschnitt(0, 0, 640, 480);
        SetzeZeichenSeite(0);
        std::memset(Schirm.Videospeicher, Grund, BildBytes);
    }
    static uint8_t Punkt(int x, int y) { return Schirm.Videospeicher[y * 640 + x]; }

    /// A 12 x 9 sprite: a frame of colour 1, a cross of the key colour, the rest counting upwards.
    static SpriteVorlage Figur(uint8_t schluessel) {
        SpriteVorlage s;
        s.W = 12;
        s.H = 9;
        s.Schluessel = schluessel;
        s.Pixel.resize(12 * 9);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 12; ++x) {
                uint8_t p = static_cast<uint8_t>(10 + x + 12 * y);
                if (x == 0 || y == 0 || x == 11 || y == 8) p = 1;
                if (x == 5 || y == 4) p = schluessel;
                s.Pixel[y * 12 + x] = p;
            }
        return s;
    }

    static RlesSet* Lade(const std::vector<uint8_t>& bild) {
        SchreibeRoh("set.bru", bild);
        return LoadBrush("set.bru");
    }

    /// Every pixel of the screen is the sprite's where it lies inside the clip rectangle and is not
    /// transparent, and the ground colour everywhere else.
    static void PruefeBild(const SpriteVorlage& s, int x, int y, uint8_t durchsichtig) {
        int fehler = 0;
        for (int sy = 0; sy < 480; ++sy)
            for (int sx = 0; sx < 640; ++sx) {
                const int px = sx - x, py = sy - y;
                uint8_t soll = Grund;
                const bool drin =
                    sx >= Schirm.ClipX0 && sx < Schirm.ClipX1 && sy >= Schirm.ClipY0 && sy < Schirm.ClipY1;
                if (drin && px >= 0 && py >= 0 && px < s.W && py < s.H && s.Pixel[py * s.W + px] != durchsichtig)
                    soll = s.Pixel[py * s.W + px];
                if (Punkt(sx, sy) != soll && ++fehler < 5)
                    ADD_FAILURE() << "pixel (" << sx << ", " << sy << ") is " << int(Punkt(sx, sy)) << ", not "
                                  << int(soll);
            }
    }
};

}  // namespace

TEST_F(Zeichnen, SpritesAreTransparentAndClippedAtEveryEdge) {
    const SpriteVorlage figur = Figur(7);
    RlesSet* rles = Lade(BaueRlesSet(std::vector{Figur(0)}));
    RlesSet* roh = Lade(BaueRohSet(std::vector{figur}));
    ASSERT_NE(rles, nullptr);
    ASSERT_NE(roh, nullptr);
    struct Fall {
        int x, y;
        int clip[4];
    };
    const Fall faelle[] = {
        {300, 200, {0, 0, 640, 480}},     {-5, 100, {0, 0, 640, 480}},  {634, 100, {0, 0, 640, 480}},
        {200, -4, {0, 0, 640, 480}},      {200, 475, {0, 0, 640, 480}}, {-11, -8, {0, 0, 640, 480}},
        {639, 479, {0, 0, 640, 480}},     {-12, 0, {0, 0, 640, 480}},   {95, 96, {100, 100, 200, 200}},
        {195, 195, {100, 100, 200, 200}}, {700, 100, {0, 0, 640, 480}}, {100, -100, {0, 0, 640, 480}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "at " << f.x << ", " << f.y);
        SetzeAusschnitt(f.clip[0], f.clip[1], f.clip[2], f.clip[3]);
        for (const bool rlesSet : {true, false}) {
            SCOPED_TRACE(rlesSet ? "RLES" : "raw");
            std::memset(Schirm.Videospeicher, Grund, BildBytes);
            EXPECT_EQ(ZeigeBrush(rlesSet ? rles : roh, 0, f.x, f.y), 0);
            PruefeBild(rlesSet ? Figur(0) : figur, f.x, f.y, rlesSet ? 0 : 7);
        }
    }
}

TEST_F(Zeichnen, ASpriteOutsideTheSetDrawsNothing) {
    RlesSet* rles = Lade(BaueRlesSet(std::vector{Figur(0)}));
    EXPECT_EQ(ZeigeBrush(rles, 1, 10, 10), -1);
    EXPECT_EQ(ZeigeBrush(rles, -1, 10, 10), -1);
    EXPECT_EQ(ZeigeBrush(nullptr, 0, 10, 10), -1);
    ZeigeSetBild(rles, 5, 10, 10, 0);
    ZeigeSetBildSkaliert(rles, 5, 10, 10, 0, 30, 30, 1);
    LoescheBrush(rles, 3);
    // An RLES set has no pixel rectangle for the opaque draw.
    ZeigeBrushDeckend(rles, 0, 10, 10);
    for (int i = 0; i < BildBytes; ++i)
        if (Schirm.Videospeicher[i] != Grund) FAIL() << "pixel " << i << " drawn";
}

TEST_F(Zeichnen, AGrabbedAreaGoesBackToItsPlace) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) Schirm.Videospeicher[y * 640 + x] = static_cast<uint8_t>(x ^ y);
    RlesSet* bereich = HoleBereich(10, 20, 30, 40);
    ASSERT_NE(bereich, nullptr);
    int groesse[4] = {-1, -1, 0, 0};
    BrushGroesse(bereich, 0, groesse);
    EXPECT_EQ((std::vector<int>(groesse, groesse + 4)), (std::vector{0x8000 | 30, 40, 10, 20}));
    const std::vector<uint8_t> vorher(Schirm.Videospeicher, Schirm.Videospeicher + BildBytes);
    std::memset(Schirm.Videospeicher, 0, BildBytes);
    ZeigeBrush(bereich, 0, 0x7FFF, 0x7FFF);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool drin = x >= 10 && x < 40 && y >= 20 && y < 60;
            ASSERT_EQ(Punkt(x, y), drin ? vorher[y * 640 + x] : 0) << x << ", " << y;
        }
    // Drawn elsewhere, an opaque sprite keeps its remembered place.
    ZeigeBrush(bereich, 0, 300, 300);
    EXPECT_EQ(Punkt(300, 300), vorher[20 * 640 + 10]);
    groesse[0] = groesse[1] = -1;
    groesse[2] = 0;
    BrushGroesse(bereich, 0, groesse);
    EXPECT_EQ(groesse[2], 10);
    FreiBrush(bereich);

    // Outside the screen nothing is read: those pixels are 0.
    Schirm.Videospeicher[470 * 640 + 630] = 77;
    RlesSet* rand = HoleBereich(630, 470, 20, 20);
    ASSERT_NE(rand, nullptr);
    uint8_t* pixel = nullptr;
    int w = 0, h = 0, key = 0;
    HoleRohBild(rand, 0, &pixel, &w, &h, &key);
    EXPECT_EQ(pixel[0], 77);
    EXPECT_EQ(pixel[19], 0);
    EXPECT_EQ(pixel[19 * 20], 0);
    FreiBrush(rand);
    EXPECT_EQ(HoleBereich(0, 0, -1, 5), nullptr);
    EXPECT_EQ(HoleBereich(0, 0, 5, -1), nullptr);
}

TEST_F(Zeichnen, DrawingRemembersThePositionAndErasingUsesIt) {
    SpriteVorlage figur = Figur(7);
    figur.X = 3;
    figur.Y = 4;
    RlesSet* rles = Lade(BaueRlesSet(std::vector{Figur(0)}));
    RlesSet* roh = Lade(BaueRohSet(std::vector{figur}));
    for (int i = 0; i < BildBytes; ++i) Schirm.Hintergrund[i] = static_cast<uint8_t>(i % 7 + 100);

    for (RlesSet* set : {rles, roh}) {
        SCOPED_TRACE(set == rles ? "RLES" : "raw");
        std::memset(Schirm.Videospeicher, Grund, BildBytes);
        ZeigeBrush(set, 0, 50, 60);
        int groesse[4] = {-1, -1, 0, 0};
        auto* kopf = static_cast<uint8_t*>(BrushGroesse(set, 0, groesse));
        EXPECT_EQ(groesse[2], 50);
        EXPECT_EQ(groesse[3], 60);
        if (set == rles) {
            // The box fields now describe the box alone, at the drawn place.
            const RlesBild b = LeseRlesBild(kopf);
            EXPECT_EQ(b.VollBreite, 12);
            EXPECT_EQ(b.VollHoehe, 9);
        }
        LoescheBrush(set, 0);
        for (int y = 60; y < 69; ++y)
            for (int x = 50; x < 62; ++x) ASSERT_EQ(Punkt(x, y), Schirm.Hintergrund[y * 640 + x]);
        EXPECT_EQ(Punkt(49, 60), Grund);
        EXPECT_EQ(Punkt(62, 60), Grund);
        LoescheBrushBei(set, 0, 630, 475);
        EXPECT_EQ(Punkt(639, 479), Schirm.Hintergrund[479 * 640 + 639]);
        EXPECT_EQ(Punkt(629, 475), Grund);
    }
    // The opaque draw ignores the key colour and remembers the place.
    std::memset(Schirm.Videospeicher, Grund, BildBytes);
    ZeigeBrushDeckend(roh, 0, 100, 100);
    EXPECT_EQ(Punkt(105, 100), 7);
    int groesse[4] = {-1, -1, 0, 0};
    BrushGroesse(roh, 0, groesse);
    EXPECT_EQ(groesse[2], 100);
}

TEST_F(Zeichnen, PageAwareDrawsScaleMirrorAndRecolour) {
    SpriteVorlage streifen;
    streifen.W = 4;
    streifen.H = 2;
    streifen.Pixel = {20, 24, 16, 0, 23, 15, 30, 0};
    RlesSet* rles = Lade(BaueRlesSet(std::vector{streifen}));
    RlesSet* roh = Lade(BaueRohSet(std::vector{streifen}));
    // 16 colours from 250 reach past 255: the pixels from 250 to 255 are recoloured.
    SpriteVorlage oben;
    oben.W = 3;
    oben.H = 1;
    oben.Pixel = {252, 249, 255};
    for (RlesSet* set : {Lade(BaueRlesSet(std::vector{oben})), Lade(BaueRohSet(std::vector{oben}))}) {
        ZeigeSetBildUmgefaerbt(set, 0, 10, 20, 0, 3, 1, 0, 250, 16, 16);
        EXPECT_EQ(Punkt(10, 20), 18);  // 252 + 22, modulo 256
        EXPECT_EQ(Punkt(11, 20), 249);
        EXPECT_EQ(Punkt(12, 20), 21);
    }
    for (RlesSet* set : {rles, roh}) {
        SCOPED_TRACE(set == rles ? "RLES" : "raw");
        std::memset(Schirm.Videospeicher, Grund, BildBytes);
        ZeigeSetBildUmgefaerbt(set, 0, 10, 10, 0, 4, 2, 0, 16, 48, 8);
        const std::vector<uint8_t> soll = {52, 24, 48, Grund, 55, 15, 30, Grund};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Punkt(10 + i % 4, 10 + i / 4), soll[i]) << i;
        // A range that reaches past 255 recolours the pixels up to 255: 16 colours from 10 go to 250.
        ZeigeSetBildUmgefaerbt(set, 0, 10, 10, 0, 4, 2, 0, 10, 250, 16);
        EXPECT_EQ(Punkt(10, 10), 4);  // 20 + 240, modulo 256
        EXPECT_EQ(Punkt(11, 10), 8);
        EXPECT_EQ(Punkt(11, 11), 255);
        EXPECT_EQ(Punkt(12, 11), 30);  // beyond the range

        ZeigeSetBildSkaliert(set, 0, 100, 100, 0, 8, 4, 1);
        // Mirrored and doubled: the right column of the source comes first, two pixels wide.
        EXPECT_EQ(Punkt(100, 100), Grund);
        EXPECT_EQ(Punkt(102, 100), 16);
        EXPECT_EQ(Punkt(107, 101), 20);
        EXPECT_EQ(Punkt(106, 103), 23);

        std::memset(Schirm.Hintergrund, 0, BildBytes);
        ZeigeSetBild(set, 0, 5, 6, SeiteHintergrund);
        EXPECT_EQ(Schirm.Hintergrund[6 * 640 + 5], 20);
        EXPECT_EQ(Schirm.Hintergrund[6 * 640 + 8], 0);
        EXPECT_EQ(Punkt(5, 6), Grund);

        std::vector<uint8_t> puffer(640 * 20, 1);
        ZeichneSetBildInPuffer(puffer.data(), set, 0, 2, 3, 4, 2, 0);
        EXPECT_EQ(puffer[3 * 640 + 2], 20);
        EXPECT_EQ(puffer[3 * 640 + 5], 1);
        EXPECT_EQ(Schirm.Linear, 0);
    }
}

TEST_F(Zeichnen, OverlapIsPixelExact) {
    SpriteVorlage a, b;
    a.W = 4;
    a.H = 4;
    a.Schluessel = 9;
    a.Pixel.assign(16, 9);
    a.Pixel[3 * 4 + 3] = 1;  // one solid pixel in the lower right corner
    b.W = 3;
    b.H = 3;
    b.Schluessel = 0;
    b.Pixel.assign(9, 0);
    b.Pixel[0] = 2;  // one solid pixel in the upper left corner
    RlesSet* sa = Lade(BaueRohSet(std::vector{a}));
    SchreibeRoh("b.bru", BaueRohSet(std::vector{b}));
    RlesSet* sb = LoadBrush("b.bru");
    struct Fall {
        int xB, yB, ergebnis;
    };
    const Fall faelle[] = {{3, 3, 1}, {2, 3, 0}, {3, 2, 0}, {4, 4, 0}, {-2, -2, 0}, {100, 100, 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(SetBildKollision(sa, 0, sb, 0, 0, 0, f.xB, f.yB, -1, -1, -1, -1), f.ergebnis) << f.xB << ", " << f.yB;
    // A smaller size narrows the test to that part of the sprite.
    EXPECT_EQ(SetBildKollision(sa, 0, sb, 0, 0, 0, 3, 3, 3, 3, -1, -1), 0);
    EXPECT_EQ(SetBildKollision(nullptr, 0, sb, 0, 0, 0, 3, 3, -1, -1, -1, -1), -1);
    EXPECT_EQ(SetBildKollision(sa, 2, sb, 0, 0, 0, 3, 3, -1, -1, -1, -1), -1);
}

TEST_F(Zeichnen, APictureIsShownWithItsPaletteAndGrabbedBack) {
    std::vector<uint8_t> palette(768, 0), pixel(BildBytes);
    for (int i = 0; i < BildBytes; ++i) pixel[i] = static_cast<uint8_t>(i / 640 + i % 13);
    palette[3 * 200 + 0] = palette[3 * 200 + 1] = palette[3 * 200 + 2] = 63;  // white at 200
    ASSERT_GT(SchreibePitz("ort.pzz", 640, 480, palette, pixel, true), 0);
    ASSERT_EQ(LadeBild("ort.pzz"), 0);
    ZeigeBild(0);
    EXPECT_EQ(std::memcmp(Schirm.Videospeicher, pixel.data(), BildBytes), 0);
    EXPECT_EQ(std::memcmp(Schirm.Palette, palette.data(), 768), 0);
    EXPECT_EQ(Farbuebersetzung[1], 200);
    EXPECT_EQ(Farbuebersetzung[0], 0);
    EXPECT_EQ(Farbuebersetzung[17], 255);

    ZeigeSeite(0);
    uint8_t dac[768];
    HoleDac(dac, 0, 256);
    EXPECT_EQ(std::memcmp(dac, palette.data(), 768), 0);

    std::memset(Schirm.Videospeicher + 640 * 100, 3, 640);
    HoleBildschirm();
    EXPECT_EQ(Schirm.Hintergrund[640 * 100 + 17], 3);
    std::memset(Schirm.Videospeicher + 640 * 100, 9, 640);
    ZeigeBildBereich(10, 100, 5, 1);
    EXPECT_EQ(Punkt(9, 100), 9);
    EXPECT_EQ(Punkt(10, 100), 3);
    EXPECT_EQ(Punkt(14, 100), 3);
    EXPECT_EQ(Punkt(15, 100), 9);
}

TEST_F(Zeichnen, OnASoftwareScrolledWideScreenDrawingFollowsTheView) {
    SetzeBreite1920();
    SetzeLogBreite();
    ASSERT_TRUE(IstSoftwareBreitbild());
    for (int i = 0; i < 1920 * 480; ++i) Schirm.Hintergrund[i] = static_cast<uint8_t>(i % 1920 / 8);
    SetzeScrollPos(600, 0);
    ScrollHalt();
    ASSERT_EQ(ScrollVersatz(), 600);
    EXPECT_EQ(Punkt(0, 10), 600 / 8);

    std::memset(Schirm.Videospeicher, Grund, BildBytes);
    ZeigeBild(0);  // the visible window of the picture from the scroll column
    EXPECT_EQ(Punkt(0, 10), 600 / 8);
    EXPECT_EQ(Punkt(639, 479), 1239 / 8);

    RlesSet* set = Lade(BaueRlesSet(std::vector{Figur(0)}));
    std::memset(Schirm.Videospeicher, Grund, BildBytes);
    ZeigeBrush(set, 0, 700, 100);
    EXPECT_EQ(Punkt(100, 100), 1);
    EXPECT_EQ(Punkt(99, 100), Grund);
    LoescheBrush(set, 0);
    EXPECT_EQ(Punkt(100, 100), 700 / 8);
    EXPECT_EQ(Punkt(111, 108), 711 / 8);

    // The view at column 600 goes back into the wide picture at that column.
    std::memset(Schirm.Videospeicher, 3, BildBytes);
    HoleBildschirm();
    EXPECT_EQ(Schirm.Hintergrund[20 * 1920 + 600], 3);
    EXPECT_EQ(Schirm.Hintergrund[20 * 1920 + 1239], 3);
    EXPECT_EQ(Schirm.Hintergrund[20 * 1920 + 599], 599 / 8);
    EXPECT_EQ(Schirm.Hintergrund[20 * 1920 + 1240], 1240 / 8);

    SetzeBreite640();
    SetzeLogBreite();
}

TEST_F(Zeichnen, DrawingUnderTheVisiblePointerKeepsWhatWasDrawn) {
    ASSERT_EQ(MausInit(), 0);
    ASSERT_TRUE(MausSichtbar());
    int mx, my, mw, mh;
    HoleMausRechteck(mx, my, mw, mh);
    ASSERT_GT(mw, 0);
    RlesSet* rles = Lade(BaueRlesSet(std::vector{Figur(0)}));
    SchreibeRoh("roh.bru", BaueRohSet(std::vector{Figur(7)}));
    RlesSet* roh = LoadBrush("roh.bru");
    ZeigeBrush(rles, 0, mx + 2, my + 2);
    ZeigeBrush(roh, 0, mx + 4, my + 14);
    MausVerstecken();
    // Had the pointer stayed up while drawing, hiding it would bring back what lay there before.
    EXPECT_EQ(Punkt(mx + 2, my + 2), 1);
    EXPECT_EQ(Punkt(mx + 4 + 1, my + 14 + 1), Figur(7).Pixel[12 + 1]);
    MausExit();
}

TEST_F(Zeichnen, ShowingAPageByCopyKeepsTheOtherInItsMemoryCopy) {
    ASSERT_FALSE(IstSeitenwechsel());
    std::memset(Schirm.Videospeicher, 11, BildBytes);
    std::memset(Schirm.Reserve, 22, BildBytes);
    KopiereSeite(1);
    EXPECT_EQ(Punkt(320, 240), 22);
    EXPECT_EQ(Schirm.Nebenseite[1000], 11);
    EXPECT_EQ(HoleSichtSeite(), 1);
    KopiereSeite(0);
    EXPECT_EQ(Punkt(320, 240), 11);
    EXPECT_EQ(HoleSichtSeite(), 0);
}
