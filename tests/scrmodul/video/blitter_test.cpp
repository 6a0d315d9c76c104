// Every clipped drawing operation, cut at each of the four edges, must give exactly what the uncut
// drawing gives inside the clip rectangle and leave everything outside alone.
#include <functional>
#include <string>
#include <vector>

#include "helfer.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/seiten.h"

namespace {

constexpr int Breite = 40, Hoehe = 30;
constexpr int X0 = 10, Y0 = 8, X1 = 30, Y1 = 22;  // the clip rectangle of the test
constexpr uint8_t Grund = 0xEE;

// An 8 x 6 sprite with key colour 0 in a few places and distinct values elsewhere.
std::vector<uint8_t> Muster(int w = 8, int h = 6) {
    std::vector<uint8_t> p(static_cast<size_t>(w * h));
    for (int i = 0; i < w * h; ++i) p[static_cast<size_t>(i)] = (i % 7 == 3) ? 0 : static_cast<uint8_t>(i + 1);
    return p;
}

// RLES packets of the pattern: per row one literal packet of the first three pixels, then runs of
// single pixels, so both packet kinds occur.
std::vector<uint8_t> RlesPakete(const std::vector<uint8_t>& pixel, int w, int h) {
    std::vector<uint8_t> aus;
    for (int y = 0; y < h; ++y) {
        const uint8_t* zeile = pixel.data() + y * w;
        aus.push_back(0x80 | 2);
        aus.insert(aus.end(), zeile, zeile + 3);
        for (int x = 3; x < w; ++x) {
            aus.push_back(0);
            aus.push_back(zeile[x]);
        }
    }
    return aus;
}

struct Zeichnung {
    std::string Name;
    std::function<void(int x, int y)> Zeichne;  // at (x, y) in target pixels
    int w, h;                                   // its extent, to place it across each edge
};

std::vector<Zeichnung> Zeichnungen() {
    static const std::vector<uint8_t> muster = Muster();
    static const std::vector<uint8_t> gross = Muster(16, 12);
    static const std::vector<uint8_t> rles = RlesPakete(muster, 8, 6);
    auto ziel = [] { return Schirm.Zeichenpuffer; };
    return {
        {"FuelleBlock", [=](int x, int y) { FuelleBlock(ziel(), x, y, 8, 6, 7); }, 8, 6},
        {"KopiereAufSchirm", [=](int x, int y) { KopiereAufSchirm(muster.data(), ziel(), x, y, 8, 6); }, 8, 6},
        {"KopiereTransparent", [=](int x, int y) { KopiereTransparent(muster.data(), ziel(), x, y, 8, 6, 0); }, 8, 6},
        {"KopiereTransparentGespiegelt",
         [=](int x, int y) { KopiereTransparentGespiegelt(muster.data(), ziel(), x, y, 8, 6, 0); }, 8, 6},
        {"StreckeRohBild 1:1", [=](int x, int y) { StreckeRohBild(muster.data(), ziel(), 8, 6, x, y, 8, 6, 0); }, 8, 6},
        {"StreckeRohBild 2:1", [=](int x, int y) { StreckeRohBild(gross.data(), ziel(), 16, 12, x, y, 8, 6, 0); }, 8,
         6},
        {"StreckeRohBildGespiegelt",
         [=](int x, int y) { StreckeRohBildGespiegelt(muster.data(), ziel(), 8, 6, x, y, 8, 6, 0); }, 8, 6},
        {"StreckeRohBildUmgefaerbt",
         [=](int x, int y) { StreckeRohBildUmgefaerbt(muster.data(), ziel(), 8, 6, x, y, 8, 6, 0, 5, 20, 100); }, 8, 6},
        {"StreckeRohBildUmgefaerbtGespiegelt",
         [=](int x, int y) {
             StreckeRohBildUmgefaerbtGespiegelt(muster.data(), ziel(), 8, 6, x, y, 8, 6, 0, 5, 20, 250);
         },
         8, 6},
        {"StreckeRlesBild",
         [=](int x, int y) { StreckeRlesBild(rles.data(), ziel(), 8, 6, x, y, 8, 6, 0, 0, rles.size()); }, 8, 6},
        {"StreckeRlesBild gespiegelt",
         [=](int x, int y) { StreckeRlesBild(rles.data(), ziel(), 8, 6, x, y, 8, 6, 0, 1, rles.size()); }, 8, 6},
        {"StreckeRlesBildUmgefaerbt",
         [=](int x, int y) {
             StreckeRlesBildUmgefaerbt(rles.data(), ziel(), 8, 6, x, y, 8, 6, 0, 0, 1, 10, 3, rles.size());
         },
         8, 6},
        {"KopiereHintergrundBereich", [](int x, int y) { KopiereHintergrundBereich(2, 3, 8, 6, x, y); }, 8, 6},
        {"KopiereHintergrundTransparent", [](int x, int y) { KopiereHintergrundTransparent(2, 3, 8, 6, x, y, 0); }, 8,
         6},
        {"FuelleRechteck", [](int x, int y) { FuelleRechteck(x, y, 8, 6, 3); }, 8, 6},
        {"ZeichneRahmen", [](int x, int y) { ZeichneRahmen(x + 2, y + 2, 4, 2, 3, 4); }, 8, 6},
        {"ZeichneLinie waagrecht", [](int x, int y) { ZeichneLinie(x + 7, y, x, y, 5); }, 8, 1},
        {"ZeichneLinie senkrecht", [](int x, int y) { ZeichneLinie(x, y + 5, x, y, 5); }, 1, 6},
    };
}

// Draws with the whole picture as the clip rectangle, then keeps only what lies inside the test's.
KleinesBild Erwartet(const Zeichnung& z, int x, int y) {
    KleinesBild voll(Breite, Hoehe, Grund);
    voll.Zeichnen(0, 0, Breite, Hoehe);
    z.Zeichne(x, y);
    KleinesBild erwartet(Breite, Hoehe, Grund);
    for (int j = Y0; j < Y1; ++j)
        for (int i = X0; i < X1; ++i) erwartet(i, j) = voll(i, j);
    return erwartet;
}

TEST_F(Videoschirm, EveryClippedOperationAtEveryEdge) {
    struct Lage {
        const char* kante;
        int x, y;
    };
    // the background picture, rows as wide as the small screen
    for (int i = 0; i < Breite * Hoehe; ++i) Schirm.Hintergrund[i] = static_cast<uint8_t>(i % 5 ? i : 0);
    for (const Zeichnung& z : Zeichnungen()) {
        const Lage lagen[] = {{"left", X0 - z.w / 2, 12},   {"right", X1 - z.w / 2, 12},
                              {"top", 15, Y0 - z.h / 2},    {"bottom", 15, Y1 - z.h / 2},
                              {"inside", 15, 12},           {"beyond left", X0 - z.w - 3, 12},
                              {"beyond bottom", 15, Y1 + 1}};
        for (const Lage& lage : lagen) {
            const KleinesBild erwartet = Erwartet(z, lage.x, lage.y);
            KleinesBild bild(Breite, Hoehe, Grund);
            bild.Zeichnen(X0, Y0, X1, Y1);
            z.Zeichne(lage.x, lage.y);
            EXPECT_EQ(bild.Pixel, erwartet.Pixel) << z.Name << " at the " << lage.kante << " edge";
        }
    }
}

TEST_F(Videoschirm, CopyFromTheScreenReadsOnlyInsideTheClip) {
    KleinesBild bild(Breite, Hoehe);
    for (size_t i = 0; i < bild.Pixel.size(); ++i) bild.Pixel[i] = static_cast<uint8_t>(i);
    bild.Zeichnen(X0, Y0, X1, Y1);
    std::vector<uint8_t> puffer(8 * 6, Grund);
    KopiereVomSchirm(Schirm.Zeichenpuffer, puffer.data(), X0 - 3, Y0 - 2, 8, 6);
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 8; ++i) {
            const bool innen = i >= 3 && j >= 2;
            const uint8_t soll = innen ? bild(X0 - 3 + i, Y0 - 2 + j) : Grund;
            EXPECT_EQ(puffer[static_cast<size_t>(j * 8 + i)], soll) << i << "," << j;
        }
}

TEST_F(Videoschirm, PrimitivesTranslateScaleAndScroll) {
    KleinesBild bild(Breite, Hoehe);
    bild.Zeichnen(0, 0, Breite, Hoehe);
    Farbuebersetzung[2] = 42;
    SetzePunkt(3, 4, 2);
    EXPECT_EQ(bild(3, 4), 42);
    EXPECT_EQ(HolePunkt(3, 4), 42);
    SetzePunkt(5, 4, 89);  // no standard colour: used as it stands
    EXPECT_EQ(bild(5, 4), 89);
    Farbuebersetzung[2] = 2;

    Schirm.KoordBreite = Breite * 2;
    Schirm.KoordHoehe = Hoehe * 2;
    SchalteSkalierung();
    SetzePunkt(20, 10, 89);
    EXPECT_EQ(bild(10, 5), 89);
    SchalteSkalierung();
}

TEST_F(Videoschirm, PixelsOffTheScreenAreDropped) {
    KleinesBild bild(Breite, Hoehe, Grund);
    bild.Zeichnen(0, 0, Breite, Hoehe);
    SetzePunkt(-1, 0, 1);
    SetzePunkt(Breite, Hoehe - 1, 1);
    SetzePunkt(0, Hoehe, 1);
    EXPECT_EQ(HolePunkt(-5, 3), 0);
    ZieheLinie(Schirm.Zeichenpuffer, -10, -10, 60, 50, 1);
    StreckeBlock(bild.Pixel.data(), Schirm.Zeichenpuffer, 30, 20, 40, 40, -20, -20, 200, 200);
    KopiereBildBereich(bild.Pixel.data(), Schirm.Zeichenpuffer, 35, 25, 50, 50);
    // (only that nothing outside the picture is touched: the sanitizer watches)
    SUCCEED();
}

TEST_F(Videoschirm, LineKeepsOffTheLowerEndRow) {
    KleinesBild bild(Breite, Hoehe);
    bild.Zeichnen(0, 0, Breite, Hoehe);
    ZieheLinie(Schirm.Zeichenpuffer, 3, 6, 0, 0, 9);  // 1.5 rows per column, drawn from the upper end
    std::vector<std::pair<int, int>> gesetzt;
    for (int y = 0; y < Hoehe; ++y)
        for (int x = 0; x < Breite; ++x)
            if (bild(x, y)) gesetzt.emplace_back(x, y);
    const std::vector<std::pair<int, int>> erwartet = {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 4}, {3, 5}};
    EXPECT_EQ(gesetzt, erwartet);

    KleinesBild flach(Breite, Hoehe);
    flach.Zeichnen(0, 0, Breite, Hoehe);
    ZieheLinie(Schirm.Zeichenpuffer, 0, 2, 5, 4, 9);  // flat: one pixel per column, row 4 never
    for (int x = 0; x < Breite; ++x) EXPECT_EQ(flach(x, 4), 0) << x;
    EXPECT_EQ(flach(0, 2), 9);
    EXPECT_EQ(flach(5, 3), 9);
}

TEST_F(Videoschirm, ScaledClipDropsTheSkipsFraction) {
    // 4 source columns to 8: the step is half a pixel; cutting 3 target columns skips 1.5 source
    // columns, of which only 1 is taken.
    const uint8_t quelle[4] = {1, 2, 3, 4};
    KleinesBild bild(Breite, Hoehe);
    bild.Zeichnen(X0, 0, Breite, Hoehe);
    StreckeRohBild(quelle, Schirm.Zeichenpuffer, 4, 1, X0 - 3, 0, 8, 1, 0);
    const uint8_t erwartet[5] = {2, 2, 3, 3, 4};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bild(X0 + i, 0), erwartet[i]) << i;
}

TEST_F(Videoschirm, ScalingSamplesTheSource) {
    const std::vector<uint8_t> quelle = Muster(10, 10);
    KleinesBild gross(Breite, Hoehe);
    gross.Zeichnen(0, 0, Breite, Hoehe);
    StreckeRohBild(quelle.data(), Schirm.Zeichenpuffer, 10, 10, 0, 0, 20, 20, 255);
    KleinesBild klein(Breite, Hoehe);
    klein.Zeichnen(0, 0, Breite, Hoehe);
    StreckeRohBild(quelle.data(), Schirm.Zeichenpuffer, 10, 10, 0, 0, 5, 5, 255);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_EQ(gross(x, y), quelle[static_cast<size_t>(y / 2 * 10 + x / 2)]);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(klein(x, y), quelle[static_cast<size_t>(y * 2 * 10 + x * 2)]);
}

TEST_F(Videoschirm, RlesDecodingStopsAtTheDataEnd) {
    const std::vector<uint8_t> muster = Muster();
    std::vector<uint8_t> pakete = RlesPakete(muster, 8, 6);
    pakete.resize(pakete.size() / 2 + 3);  // row 3 breaks off inside its literal packet
    KleinesBild bild(Breite, Hoehe, Grund);
    bild.Zeichnen(0, 0, Breite, Hoehe);
    StreckeRlesBild(pakete.data(), Schirm.Zeichenpuffer, 8, 6, 0, 0, 8, 6, 0, 0, pakete.size());
    EXPECT_EQ(bild(0, 0), muster[0]);
    EXPECT_EQ(bild(1, 3), muster[25]);
    for (int x = 2; x < 8; ++x) EXPECT_EQ(bild(x, 3), Grund) << x;
    for (int x = 0; x < 8; ++x) EXPECT_EQ(bild(x, 5), Grund) << x;
}

TEST_F(Videoschirm, BankedRowsSplitAtTheWindowBorder) {
    static std::vector<int> baenke;
    baenke.clear();
    Vesa.BankFunktion = [](int bank) {
        baenke.push_back(bank);
        BankSetzenDpmi(bank);
    };
    Schirm.AktuelleBank = 0x7FFF;
    // Row 102 starts at 65,280: a 640-byte row from x = 20 (offset 65,300) has 236 bytes in bank 0.
    FuelleBlock(Schirm.Videospeicher, 20, 102, 620, 1, 1);
    EXPECT_EQ(baenke, (std::vector<int>{0, 1}));
    EXPECT_EQ(HoleBank(), 1);
    FuelleBlock(Schirm.Videospeicher, 0, 200, 640, 1, 1);  // bank 1 throughout: no switch
    EXPECT_EQ(baenke.size(), 2u);
    EXPECT_EQ(pc::Videospeicher()[65535], 1);
    EXPECT_EQ(pc::Videospeicher()[65536 + 383], 1);
    EXPECT_EQ(pc::Videospeicher()[65536 + 384], 0);
}

}  // namespace
