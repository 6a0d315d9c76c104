// The modelled card, line width and display start through the BIOS and the CRTC, scaling and clip.
#include <cstring>

#include "helfer.h"
#include "scrmodul/core/speicher.h"

namespace {

TEST_F(Videoschirm, ScalingTable) {
    struct Fall {
        int koord, schirm, wert, hin, zurueck;
    };
    const Fall faelle[] = {
        {640, 640, 123, 123, 123},  // equal sizes leave every value alone
        {640, 320, 0, 0, 0},
        {640, 320, 1, 1, 2},
        {640, 320, 2, 1, 4},
        {640, 320, 3, 2, 6},
        {640, 320, -3, -1, -5},  // halves go up, division truncates towards zero
        {1920, 1920, 1919, 1919, 1919},
        {320, 640, 100000, 3392, -15536},  // results are cut to 16 bits: 200000, and 50000 back
    };
    for (const Fall& f : faelle) {
        Schirm.KoordBreite = Schirm.KoordHoehe = f.koord;
        Schirm.SchirmBreite = Schirm.SchirmHoehe = f.schirm;
        EXPECT_EQ(SkaliereX(f.wert), f.hin) << f.koord << "->" << f.schirm << " x " << f.wert;
        EXPECT_EQ(SkaliereY(f.wert), f.hin) << f.koord << "->" << f.schirm << " y " << f.wert;
        if (f.zurueck) {
            EXPECT_EQ(SkaliereXZurueck(f.wert), f.zurueck) << f.wert;
        }
    }
}

TEST_F(Videoschirm, ClipRectangleIsCutToTheScreenOnly) {
    SetzeAusschnitt(-5, -5, 2000, 900);
    EXPECT_EQ(Schirm.ClipX0, 0);
    EXPECT_EQ(Schirm.ClipY0, 0);
    EXPECT_EQ(Schirm.ClipX1, 640);
    EXPECT_EQ(Schirm.ClipY1, 480);
    SetzeAusschnitt(300, 20, 100, 40);  // x1 < x0 stays: an empty rectangle
    EXPECT_EQ(Schirm.ClipX0, 300);
    EXPECT_EQ(Schirm.ClipX1, 100);
}

TEST_F(Videoschirm, GranularityShiftsAndBanks) {
    struct Fall {
        uint16_t kb;
        int ergebnis, shift;
    };
    for (const Fall f :
         {Fall{64, 0, 0}, Fall{16, 0, 2}, Fall{4, 0, 4}, Fall{1, 0, 6}, Fall{0, -1, -1}, Fall{128, -1, -1}}) {
        Karte.FensterKB = f.kb;
        Schirm.GranularitaetsShift = 0;
        EXPECT_EQ(InitVesa(0x101), f.ergebnis) << f.kb;
        if (f.ergebnis != 0) continue;
        EXPECT_EQ(Schirm.GranularitaetsShift, f.shift) << f.kb;
        BankSetzenDpmi(5);
        EXPECT_EQ(HoleBank(), 5) << f.kb;
    }
}

TEST_F(Videoschirm, InitVesaErrors) {
    EXPECT_EQ(InitVesa(0x1FF), -1);  // no such mode
    Karte.VbeVersion = 0;
    EXPECT_EQ(InitVesa(0x101), -11);
}

TEST_F(Videoschirm, DirectColourQueries) {
    ASSERT_EQ(InitVesa(0x111), 0);
    ASSERT_EQ(SetzeVesaModus(0x111), 0);
    EXPECT_EQ(HoleAktuellenModus(), 0x111);
    EXPECT_EQ(HoleBitsProPixel(), 16);
    EXPECT_EQ(HoleBytesProZeile(), 1280);
    uint8_t felder[8];
    ASSERT_EQ(HoleFarbFelder(felder), 0);
    const uint8_t erwartet[8] = {11, 5, 5, 6, 0, 5, 0, 0};  // position, then size: red, green, blue, reserved
    EXPECT_EQ(std::memcmp(felder, erwartet, 8), 0);
    EXPECT_EQ(HoleLinearAdresse(), 0xE0000000u);
    EXPECT_EQ(pc::BitsProPixel(), 16);

    ASSERT_EQ(InitVesa(0x112), 0);
    EXPECT_EQ(HoleBitsProPixel(), 24);
    EXPECT_EQ(HoleBytesProZeile(), 1920);

    Karte.VbeVersion = 0x0102;
    ASSERT_EQ(InitVesa(0x110), 0);
    EXPECT_EQ(HoleLinearAdresse(), 0u);  // no linear frame buffer before 2.0
    EXPECT_EQ(HoleFarbFelder(felder), 0);
    Karte.VbeVersion = 0x0100;
    ASSERT_EQ(InitVesa(0x110), 0);
    EXPECT_EQ(HoleFarbFelder(felder), -1);
    EXPECT_EQ(HoleBitsProPixel(), -1);  // no extended information
}

TEST_F(Videoschirm, OldBiosRefusesTheWideLine) {
    Karte.VbeVersion = 0x0100;
    ASSERT_EQ(InitVesa(0x101), 0);
    SetzeZeilenBreite(1920);
    EXPECT_EQ(HoleZeilenBreite(), 640);
    EXPECT_EQ(pc::Zeilenbytes(), 640);
}

TEST_F(Videoschirm, LineWidthThroughBiosAndCrtc) {
    SetzeZeilenBreite(1920);
    EXPECT_EQ(HoleZeilenBreite(), 1920);
    EXPECT_EQ(Vesa.LogZeilenbytes, 1920);

    std::strcpy(VesaDaten1, "8");
    std::strcpy(VesaDaten2, "Vbe");
    ASSERT_EQ(InitVesa(0x101), 0);
    EXPECT_EQ(Vesa.ZeilenEinheit, 8);
    EXPECT_EQ(Vesa.StartEinheit, -1);
    SetzeZeilenBreite(1920);
    EXPECT_EQ(CrtcLesen(0x13), 240);
    EXPECT_EQ(Vesa.LogZeilenbytes, 1920);
    EXPECT_EQ(HoleZeilenBreite(), 1920);
    EXPECT_EQ(pc::Zeilenbytes(), 1920);
    SetzeZeilenBreite(1085);  // rounded up to whole units
    EXPECT_EQ(HoleZeilenBreite(), 1088);

    std::strcpy(VesaDaten1, "4");  // 1920 / 4 does not fit the 8-bit register: read back short
    ASSERT_EQ(InitVesa(0x101), 0);
    SetzeZeilenBreite(1920);
    EXPECT_LT(HoleZeilenBreite(), 1920);
}

TEST_F(Videoschirm, CrtcDisplayStartFollowsXAlone) {
    std::strcpy(VesaDaten1, "v");
    std::strcpy(VesaDaten2, "1");
    ASSERT_EQ(InitVesa(0x101), 0);
    SetzeAnzeigeStart(7, 99);
    EXPECT_EQ(CrtcLesen(0x0C), 0);
    EXPECT_EQ(CrtcLesen(0x0D), 1);
    EXPECT_EQ(pc::AnzeigeStart(), 6u);  // start address 1 (4 pixels) and panning 2
    int x = 0, y = 0;
    HoleAnzeigeStart(&x, &y);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 99);
}

TEST_F(Videoschirm, DisplayStartCorrection) {
    SetzeZeilenBreite(1920);
    Vesa.Korrektur = 1;
    struct Fall {
        int x, gezeigt;
    };
    for (const Fall f : {Fall{120, 119}, Fall{127, 119}, Fall{128, 128}, Fall{248, 247}, Fall{300, 300}}) {
        SetzeAnzeigeStart(f.x, 2);
        EXPECT_EQ(pc::AnzeigeStart(), 2u * 1920 + static_cast<uint32_t>(f.gezeigt)) << f.x;
    }
    SetzeZeilenBreite(1536);  // a multiple of 256: nothing to correct
    SetzeAnzeigeStart(120, 0);
    EXPECT_EQ(pc::AnzeigeStart(), 120u);
}

TEST_F(Videoschirm, DacIndexWrapsAfter255) {
    uint8_t rgb[6] = {1, 2, 3, 4, 5, 6};
    SetzeDac(rgb, 255, 2);
    uint8_t zurueck[6] = {};
    HoleDac(zurueck, 255, 1);
    HoleDac(zurueck + 3, 0, 1);
    EXPECT_EQ(std::memcmp(rgb, zurueck, 6), 0);
}

TEST_F(Videoschirm, ColourTranslation) {
    // at load: the palette entries nearest to the standard colours of the palette at load
    EXPECT_EQ(Farbuebersetzung[0], 0);
    EXPECT_EQ(Farbuebersetzung[1], 1);
    EXPECT_EQ(Farbuebersetzung[17], 255);
    Farbuebersetzung[5] = 200;
    EXPECT_EQ(SchirmFarbe(5), 200);
    EXPECT_EQ(SchirmFarbe(89), 89);  // beyond the table: used as it stands
    EXPECT_EQ(SchirmFarbe(-1), 255);
    Schirm.Farbuebersetzen = 0;
    EXPECT_EQ(SchirmFarbe(5), 5);
    Farbuebersetzung[5] = 5;
}

TEST_F(Videoschirm, GeometryAndLogicalWidth) {
    Breitbild = 1;
    SetzeBreite1920();
    SetzeLogBreite();
    EXPECT_EQ(Schirm.SchirmBreite, 1920);
    EXPECT_EQ(Schirm.KoordBreite, 1920);
    EXPECT_EQ(Schirm.BytesProZeile, 1920);
    EXPECT_EQ(Schirm.ClipX1, 1920);
    EXPECT_EQ(pc::Zeilenbytes(), 1920);
    SetzeBreite1088();
    SetzeLogBreite();
    EXPECT_EQ(Schirm.BytesProZeile, 1088);
    EXPECT_EQ(pc::Zeilenbytes(), 1088);

    Breitbild = 0;
    SetzeBreite1088();
    SetzeLogBreite();
    EXPECT_EQ(Schirm.SchirmBreite, 1088);
    EXPECT_EQ(Schirm.BytesProZeile, 640);
    EXPECT_EQ(Schirm.ClipX1, 640);
    EXPECT_EQ(pc::Zeilenbytes(), 640);
}

}  // namespace

namespace {

TEST_F(Videoschirm, StartRefusesTheWideScreenOnAnOldBios) {
    SpeicherInit();
    Breitbild = 1;
    Karte.VbeVersion = 0x0100;
    ASSERT_EQ(StarteBildschirm(), 0);
    EXPECT_EQ(Breitbild, 0);
    EXPECT_EQ(Schirm.SchirmBreite, 640);
    EXPECT_EQ(Schirm.KoordBreite, 640);
    EXPECT_EQ(Schirm.Zeichenpuffer, pc::Videospeicher());
    ASSERT_NE(Schirm.Bilder, nullptr);
    EXPECT_EQ(Schirm.Hintergrund, Schirm.Bilder->Hintergrund);
    EXPECT_EQ(ScrmFree(Schirm.Bilder), 0);
    VergissBildBlock();

    Karte.VbeVersion = 0x0200;
    Breitbild = 1;
    ASSERT_EQ(StarteBildschirm(), 0);
    EXPECT_EQ(Breitbild, 1);
    EXPECT_EQ(ScrmFree(Schirm.Bilder), 0);
    VergissBildBlock();

    Karte.VbeVersion = 0;
    EXPECT_EQ(StarteBildschirm(), -1);
}

TEST_F(Videoschirm, LaterRefusalOfTheWideLineIsFatal) {
    Breitbild = 1;
    std::strcpy(VesaDaten1, "4");  // 1920 / 4 overflows the 8-bit offset register
    ASSERT_EQ(InitVesa(0x101), 0);
    SetzeBreite1920();
    EXPECT_EXIT(SetzeLogBreite(), testing::ExitedWithCode(1), "");
}

}  // namespace
