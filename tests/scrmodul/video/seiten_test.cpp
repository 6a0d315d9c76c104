// The three screen modes' pages, scrolling and edge scrolling, and the page copies.
#include <cstring>

#include "helfer.h"
#include "scrmodul/input/maus.h"

namespace {

uint8_t* Video() {
    return pc::Videospeicher();
}

TEST_F(Videoschirm, NarrowScreenWithoutFlippingDrawsOffScreen) {
    SetzeZeichenSeite(1);
    EXPECT_EQ(Schirm.Zeichenpuffer, Schirm.Nebenseite);
    EXPECT_EQ(Schirm.Linear, 1);
    Schirm.Nebenseite[5] = 77;

    SetzeSichtSeite(1);  // copies the off-screen page onto the screen
    EXPECT_EQ(Video()[5], 77);
    EXPECT_EQ(Schirm.Linear, 1);
    Schirm.Nebenseite[5] = 78;
    SetzeSichtSeite(1);  // already shown: nothing is copied
    EXPECT_EQ(Video()[5], 77);

    // Pages lie at offset 0 when they do not flip; a page neither drawn nor shown is the screen.
    SetzeZeichenSeite(0);
    SetzeSichtSeite(0);
    uint8_t* adresse;
    int linear, offset;
    HoleSeite(1, adresse, linear, offset);
    EXPECT_EQ(adresse, Video());
    EXPECT_EQ(linear, 0);
    EXPECT_EQ(offset, 0);
    HoleSeite(2, adresse, linear, offset);
    EXPECT_EQ(adresse, Schirm.Hintergrund);
    EXPECT_EQ(linear, 1);
    HoleSeite(3, adresse, linear, offset);
    EXPECT_EQ(adresse, nullptr);
}

TEST_F(Videoschirm, PageFlippingMovesTheDisplayStart) {
    Seitenwechsel = 1;
    SetzeZeichenSeite(1);
    EXPECT_EQ(Schirm.Zeichenpuffer, Video());
    EXPECT_EQ(Schirm.Linear, 0);
    EXPECT_EQ(Schirm.BankOffset, 0x50000);
    uint8_t* adresse;
    int linear, offset;
    HoleSeite(1, adresse, linear, offset);
    EXPECT_EQ(offset, 0x50000);

    SetzeSichtSeite(1);
    EXPECT_EQ(pc::AnzeigeStart(), 512u * 640);
    SetzeSichtSeite(0);
    EXPECT_EQ(pc::AnzeigeStart(), 0u);

    // Also where the display start otherwise goes through the CRTC, which cannot reach line 512.
    Vesa.StartEinheit = 1;
    SetzeSichtSeite(1);
    EXPECT_EQ(pc::AnzeigeStart(), 512u * 640);
}

TEST_F(Videoschirm, SoftwareScrolledWideScreen) {
    SetzeBreite1920();
    SetzeLogBreite();
    ASSERT_TRUE(IstSoftwareBreitbild());
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 1920; ++x) Schirm.Hintergrund[y * 1920 + x] = static_cast<uint8_t>(x / 8);

    // The off-screen page is part of the wide picture: showing a page copies nothing.
    std::memset(Video(), 0, 640);
    SetzeZeichenSeite(1);
    SetzeSichtSeite(1);
    EXPECT_EQ(Video()[0], 0);
    EXPECT_EQ(Schirm.Zeichenpuffer, Video());

    SetzeScrollPos(800, 4);
    EXPECT_EQ(HoleScrollPos(), 800);
    EXPECT_EQ(ScrollVersatz(), 800);
    EXPECT_EQ(Video()[0], 100);
    EXPECT_EQ(Video()[479 * 640 + 639], (800 + 639) / 8);

    // Beyond the right edge the position is kept, the copy stops at the picture's last window.
    ScrolleZu(1500);
    EXPECT_EQ(HoleScrollPos(), 1500);
    EXPECT_EQ(Video()[639], 1919 / 8);

    ScrollHalt();
    std::memset(Video(), 0, 640);
    ScrolleZu(0);  // without edge scrolling the view is not redrawn
    EXPECT_EQ(Video()[0], 0);
    EXPECT_EQ(HoleScrollPos(), 0);
}

TEST_F(Videoschirm, HardwareScrolledWideScreen) {
    Breitbild = 1;
    SetzeBreite1920();
    SetzeLogBreite();
    ASSERT_TRUE(IstHardwareBreitbild());
    SetzeScrollPos(1301, 0);
    EXPECT_EQ(HoleScrollPos(), 1300);
    EXPECT_EQ(pc::AnzeigeStart(), 1300u);
    EXPECT_EQ(ScrollVersatz(), 0);

    SetzeZeichenSeite(1);  // the whole wide screen is page 0 of video memory
    EXPECT_EQ(Schirm.Zeichenpuffer, Video());
    EXPECT_EQ(Schirm.BankOffset, 0);

    SetzeBreite640();
    SetzeScrollPos(100, 0);  // nothing on a narrow screen
    EXPECT_EQ(HoleScrollPos(), 1300);
}

TEST_F(Videoschirm, EdgeScrollingFollowsThePointer) {
    Breitbild = 1;
    SetzeBreite1920();
    SetzeLogBreite();
    struct Fall {
        int pos, letzte, mx, erwartet;
    };
    const Fall faelle[] = {
        {600, 700, 601, 600},                     // touching the left edge moving left: mx - 1
        {600, 1000, 1213, 600},                   // touching the right 28 columns moving right: mx - 613
        {600, 700, 599, 596},                     // mx - 1 = 598, hardware positions are multiples of 4
        {600, 1000, 1240, 624},                   // 627 down to a multiple of 4
        {600, 700, 602, 600},                     // two columns in: not yet the edge
        {600, 700, 1212, 600},                    // 29 columns from the right: not yet the edge
        {1280, 1800, 1919, 1280}, {4, 10, 0, 0},  // never past either end
    };
    for (const Fall& f : faelle) {
        SetzeScrollPos(1280, 4);  // the pointer last seen at the far right, the view at its end
        Maus.X = 1919;
        RandScroll();
        SetzeScrollPos(f.pos, 4);
        Maus.X = f.letzte;
        RandScroll();
        Maus.X = f.mx;
        RandScroll();
        EXPECT_EQ(HoleScrollPos(), f.erwartet) << f.pos << " " << f.letzte << " -> " << f.mx;
    }
}

TEST_F(Videoschirm, EdgeScrollingStopsWhenHalted) {
    SetzeBreite1920();
    SetzeLogBreite();
    SetzeScrollPos(600, 4);
    ScrollHalt();
    Maus.X = 1900;
    RandScroll();
    RandScroll();
    EXPECT_EQ(HoleScrollPos(), 600);
    EXPECT_EQ(HoleRandScroll(), 0);
}

TEST_F(Videoschirm, SchmuRedrawRunsAfterASoftwareScroll) {
    static int aufrufe = 0;
    aufrufe = 0;
    SetzeSchmuZeichner([] { ++aufrufe; });
    SetzeBreite1920();
    SetzeLogBreite();
    const int vorher = aufrufe;
    SetzeScrollPos(40, 4);
    EXPECT_EQ(aufrufe, vorher + 1);
    SetzeSchmuZeichner(nullptr);
    SetzeScrollPos(80, 4);
    EXPECT_EQ(aufrufe, vorher + 1);
}

TEST_F(Videoschirm, PageCopies) {
    Schirm.Hintergrund[1234] = 9;
    SetzeZeichenSeite(1);  // page 1 is the off-screen page
    KopiereSeitenInhalt(2, 1);
    EXPECT_EQ(Schirm.Nebenseite[1234], 9);
    KopiereSeitenInhalt(1, 0);  // off-screen page onto the screen
    EXPECT_EQ(Video()[1234], 9);
    Video()[4321] = 5;
    KopiereSeitenInhalt(0, 2);
    EXPECT_EQ(Schirm.Hintergrund[4321], 5);

    Seitenwechsel = 1;  // both pages in video memory: row by row
    SetzeZeichenSeite(0);
    KopiereSeitenInhalt(0, 1);
    EXPECT_EQ(Video()[0x50000 + 4321], 5);
    EXPECT_EQ(Schirm.BankOffset, 0);  // the draw state is back

    KopiereSeitenBereich(4321 % 640 - 1, 4321 / 640, 10, 10, 3, 1, 0, 2);
    EXPECT_EQ(Schirm.Hintergrund[10 * 640 + 11], 5);
    KopiereSeitenBereich(-700, 0, 0, 0, 2000, 2000, 0, 2);  // wholly outside: nothing, no stray access
}

}  // namespace
