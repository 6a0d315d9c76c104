// Sprite sets: the RLES codec, the writers, and what the loader refuses.
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "scrmodul/core/speicher.h"
#include "scrmodul/graphics/rles.h"
#include "umgebung.h"

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t o) {
    return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<uint32_t>(b[o + 3]) << 24);
}
void SetzeU32(std::vector<uint8_t>& b, size_t o, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[o + i] = static_cast<uint8_t>(v >> (8 * i));
}
void SetzeU16(std::vector<uint8_t>& b, size_t o, uint32_t v) {
    b[o] = static_cast<uint8_t>(v);
    b[o + 1] = static_cast<uint8_t>(v >> 8);
}

SpriteVorlage Vorlage(int w, int h, uint32_t saat, int farben = 4) {
    SpriteVorlage s;
    s.W = w;
    s.H = h;
    std::mt19937 zufall(saat);
    s.Pixel.resize(static_cast<size_t>(w) * h);
    // Runs of random length, so that both packet kinds occur.
    for (size_t i = 0; i < s.Pixel.size();) {
        const uint8_t farbe = static_cast<uint8_t>(zufall() % farben);
        for (size_t n = 1 + zufall() % 5; n > 0 && i < s.Pixel.size(); --n) s.Pixel[i++] = farbe;
    }
    return s;
}

/// Packs a w x h bitmap whole and unpacks it again.
std::vector<uint8_t> HinUndZurueck(const std::vector<uint8_t>& pixel, int w, int h, int x0, int y0, int x1, int y1,
                                   int* laenge = nullptr) {
    std::vector<uint8_t> gepackt(RlesPackenGrenze(x1 - x0 + 1, y1 - y0 + 1));
    const int n = RlesPacken(pixel.data(), gepackt.data(), w, h, x0, y0, x1, y1);
    if (laenge) *laenge = n;
    gepackt.resize(RlesKopfBytes + n);  // the decoder must not need more
    std::vector<uint8_t> aus(static_cast<size_t>(w) * h, 0xEE);
    EXPECT_EQ(RlesEntpacken(gepackt.data(), gepackt.data() + RlesKopfBytes, aus.data()), w * h);
    return aus;
}

}  // namespace

TEST(RlesCodec, RoundTripsBitmapsOfEveryShape) {
    struct Fall {
        const char* was;
        int w, h;
        std::function<uint8_t(int, int)> pixel;
    };
    const Fall faelle[] = {
        {"mixed runs and literals", 37, 11, [](int x, int y) { return static_cast<uint8_t>((x / 3 + y) % 5); }},
        {"one column", 1, 9, [](int, int y) { return static_cast<uint8_t>(y + 1); }},
        {"run longer than 128", 300, 2, [](int, int y) { return static_cast<uint8_t>(7 + y); }},
        {"literal stretch longer than 128", 300, 2, [](int x, int) { return static_cast<uint8_t>(x % 251 + 1); }},
        {"single pixel", 1, 1, [](int, int) { return uint8_t{9}; }},
        {"pairs", 6, 1, [](int x, int) { return static_cast<uint8_t>(x / 2 + 1); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<uint8_t> pixel(static_cast<size_t>(f.w) * f.h);
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) pixel[y * f.w + x] = f.pixel(x, y);
        EXPECT_EQ(HinUndZurueck(pixel, f.w, f.h, 0, 0, f.w - 1, f.h - 1), pixel);
    }
}

TEST(RlesCodec, PacksABoxWithinTheFullPictureAndLeavesTheRestClear) {
    std::vector<uint8_t> pixel(20 * 10, 0);
    for (int y = 3; y <= 6; ++y)
        for (int x = 5; x <= 12; ++x) pixel[y * 20 + x] = static_cast<uint8_t>(x + y);
    int x0, y0, x1, y1;
    EXPECT_EQ(RlesRand(&x0, &y0, &x1, &y1, pixel.data(), 20, 10), 6);
    EXPECT_EQ((std::vector{x0, y0, x1, y1}), (std::vector{5, 3, 12, 6}));
    EXPECT_EQ(HinUndZurueck(pixel, 20, 10, x0, y0, x1, y1), pixel);
}

TEST(RlesCodec, WritesTheKnownPacketsAndBothLengthFields) {
    // Row: one A, then B (differs from the next), then a run of C: run 1, literal 1, run 2.
    const std::vector<uint8_t> zeile = {0x0A, 0x0B, 0x0C, 0x0C};
    std::vector<uint8_t> aus(RlesPackenGrenze(4, 1));
    ASSERT_EQ(RlesPacken(zeile.data(), aus.data(), 4, 1, 0, 0, 3, 0), 6);
    EXPECT_EQ(std::vector<uint8_t>(aus.begin() + RlesKopfBytes, aus.begin() + RlesKopfBytes + 6),
              (std::vector<uint8_t>{0x00, 0x0A, 0x80, 0x0B, 0x01, 0x0C}));
    EXPECT_EQ(std::memcmp(aus.data(), "RLESV0.9", 8), 0);
    EXPECT_EQ(U32(aus, 10), 6u);
    EXPECT_EQ(U32(aus, 26), 6u);

    const std::vector<uint8_t> lauf(128, 5);
    ASSERT_EQ(RlesPacken(lauf.data(), aus.data(), 128, 1, 0, 0, 127, 0), 2);
    EXPECT_EQ(aus[RlesKopfBytes], 0x7F);
    EXPECT_EQ(aus[RlesKopfBytes + 1], 5);

    EXPECT_EQ(RlesPacken(lauf.data(), aus.data(), 0, 1, 0, 0, 0, 0), 0);
}

TEST(RlesCodec, BoundingBoxOfOnePixelAndOfNothing) {
    std::vector<uint8_t> pixel(10 * 10, 0);
    int x0, y0, x1, y1;
    EXPECT_EQ(RlesRand(&x0, &y0, &x1, &y1, pixel.data(), 10, 10), -1);
    EXPECT_EQ((std::vector{x0, y0, x1, y1}), (std::vector{10, 0, 0, -1}));
    pixel[7 * 10 + 3] = 1;
    RlesRand(&x0, &y0, &x1, &y1, pixel.data(), 10, 10);
    EXPECT_EQ((std::vector{x0, y0, x1, y1}), (std::vector{3, 7, 3, 7}));
}

TEST(RlesCodec, DecodingStopsAtTheStoredLengthAndRefusesOtherHeaders) {
    const std::vector<uint8_t> pixel(64 * 4, 3);
    std::vector<uint8_t> gepackt(RlesPackenGrenze(64, 4));
    const int n = RlesPacken(pixel.data(), gepackt.data(), 64, 4, 0, 0, 63, 3);
    // Claim a shorter length: rows after it stay clear, nothing past it is read.
    SetzeU32(gepackt, 26, static_cast<uint32_t>(n / 2));
    std::vector<uint8_t> kurz(gepackt.begin(), gepackt.begin() + RlesKopfBytes + n / 2);
    std::vector<uint8_t> aus(64 * 4, 0xEE);
    EXPECT_EQ(RlesEntpacken(kurz.data(), kurz.data() + RlesKopfBytes, aus.data()), 64 * 4);
    EXPECT_EQ(aus[0], 3);
    EXPECT_EQ(aus[64 * 4 - 1], 0);

    kurz[4] = 'X';
    EXPECT_EQ(RlesEntpacken(kurz.data(), kurz.data() + RlesKopfBytes, aus.data()), -1);
}

// ---- loading

class SpritesetLaden : public BilderTest {};

TEST_F(SpritesetLaden, BothLayoutsLoadAsWritten) {
    std::vector<SpriteVorlage> sprites = {Vorlage(5, 3, 1), Vorlage(40, 7, 2), Vorlage(1, 1, 3)};
    sprites[1].X = -12;
    sprites[1].Y = 300;
    sprites[2].Deckend = true;
    sprites[0].Schluessel = 2;
    ASSERT_GT(SchreibeBrush("figuren.rle", BaueRlesSet(sprites)), 0);
    ASSERT_GT(SchreibeBrush("figuren.bru", BaueRohSet(sprites)), 0);

    RlesSet* rles = LoadBrush("figuren.rle");
    RlesSet* roh = LoadBrush("FIGUREN.BRU");
    ASSERT_NE(rles, nullptr);
    ASSERT_NE(roh, nullptr);
    EXPECT_TRUE(IstRlesSet(rles));
    EXPECT_FALSE(IstRlesSet(roh));
    EXPECT_EQ(BrushAnzahl(rles), 3);
    EXPECT_EQ(BrushAnzahl(roh), 3);

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const SpriteVorlage& s = sprites[k];
        int groesse[4] = {-1, -1, 0, 0};
        const auto* kopf = static_cast<uint8_t*>(BrushGroesse(rles, k, groesse));
        ASSERT_NE(kopf, nullptr);
        EXPECT_EQ(groesse[0], s.W);
        EXPECT_EQ(groesse[1], s.H);
        EXPECT_EQ(groesse[2], s.X);
        EXPECT_EQ(groesse[3], s.Y);
        // Unpack the sprite as a one-picture file: set header of count 1 before its header.
        const RlesBild bild = LeseRlesBild(kopf);
        std::vector<uint8_t> datei(14 + RlesBildBytes + bild.Laenge);
        std::memcpy(datei.data(), "RLESV0.9\1\0", 10);
        std::memcpy(datei.data() + 14, kopf, RlesBildBytes + bild.Laenge);
        RlesBild voll = bild;
        voll.X0 = voll.Y0 = 0;
        SchreibeRlesBild(datei.data() + 14, voll);
        std::vector<uint8_t> aus(static_cast<size_t>(s.W) * s.H);
        RlesEntpacken(datei.data(), datei.data() + RlesKopfBytes, aus.data());
        EXPECT_EQ(aus, s.Pixel);

        uint8_t* pixel = nullptr;
        int w = 0, h = 0, key = 0;
        const intptr_t adresse = HoleRohBild(roh, k, &pixel, &w, &h, &key);
        EXPECT_EQ(adresse, reinterpret_cast<intptr_t>(pixel));
        EXPECT_EQ(w, s.W);
        EXPECT_EQ(h, s.H);
        EXPECT_EQ(key, s.Schluessel);
        EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + w * h), s.Pixel);
    }
    // An opaque sprite keeps bit 15 in the width it reports; a number outside the set reports nothing.
    int groesse[4] = {0, 0, 55, 66};
    EXPECT_NE(BrushGroesse(roh, 2, groesse), nullptr);
    EXPECT_EQ(groesse[0], 0x8001);
    EXPECT_EQ(groesse[2], 55);
    EXPECT_EQ(BrushGroesse(roh, 3, groesse), nullptr);
    EXPECT_EQ(groesse[0], -1);
    EXPECT_EQ(groesse[1], -1);
    EXPECT_EQ(HoleRohBild(roh, 3, nullptr, nullptr, nullptr, nullptr), 4);
    EXPECT_EQ(HoleRohBild(rles, 0, nullptr, nullptr, nullptr, nullptr), 1);

    FreiBrush(rles);
    FreiBrush(roh);
    FreiBrush(nullptr);
    EXPECT_EQ(SpeicherZaehlen(), 0);
}

TEST_F(SpritesetLaden, AOnePictureFileWithThePacketLengthInItsTableLoads) {
    const SpriteVorlage s = Vorlage(30, 6, 4);
    std::vector<uint8_t> datei(RlesPackenGrenze(30, 6));
    const int n = RlesPacken(s.Pixel.data(), datei.data(), 30, 6, 0, 0, 29, 5);
    datei.resize(RlesKopfBytes + n);
    SchreibeRoh("einzeln.rle", datei);
    RlesSet* set = LoadBrush("einzeln.rle");
    EXPECT_NE(set, nullptr);
    FreiBrush(set);
}

TEST_F(SpritesetLaden, RawCountsFromOneTo9999) {
    std::vector<SpriteVorlage> leer(9999);
    SchreibeRoh("viele.bru", BaueRohSet(leer));
    RlesSet* set = LoadBrush("viele.bru");
    EXPECT_NE(set, nullptr);
    EXPECT_EQ(BrushAnzahl(set), 9999);
    FreiBrush(set);
}

// The raw layout is told by the count's low 16 bits; the table then holds the whole count.
TEST_F(SpritesetLaden, RawLayoutToldByTheLow16Bits) {
    std::vector<SpriteVorlage> leer(65537);
    SchreibeRoh("hoch.bru", BaueRohSet(leer));
    RlesSet* set = LoadBrush("hoch.bru");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(BrushAnzahl(set), 65537);
    FreiBrush(set);
    leer.resize(65536);
    SchreibeRoh("hoch.bru", BaueRohSet(leer));
    EXPECT_EQ(LoadBrush("hoch.bru"), nullptr);  // low 16 bits 0
}

TEST_F(SpritesetLaden, RefusesEveryCorruptOrTruncatedFile) {
    const std::vector<SpriteVorlage> sprites = {Vorlage(6, 4, 5), Vorlage(9, 3, 6)};
    const std::vector<uint8_t> rles = BaueRlesSet(sprites);
    const std::vector<uint8_t> roh = BaueRohSet(sprites);
    const size_t rlesDaten = 10 + 8, rohDaten = 4 + 8;
    const size_t rlesZweiter = rlesDaten + U32(rles, 10), rohZweiter = rohDaten + U32(roh, 4);

    struct Fall {
        const char* was;
        const std::vector<uint8_t>& vorlage;
        std::function<void(std::vector<uint8_t>&)> aendern;
    };
    const Fall faelle[] = {
        {"raw count 0", roh, [](auto& b) { SetzeU32(b, 0, 0); }},
        {"raw count 10000", roh, [](auto& b) { SetzeU32(b, 0, 10000); }},
        {"raw count with high bits", roh, [](auto& b) { SetzeU32(b, 0, 0x10002); }},
        {"raw count beyond the table", roh, [](auto& b) { SetzeU32(b, 0, 9999); }},
        {"raw end offset past the file", roh, [](auto& b) { SetzeU32(b, 4, 100000); }},
        {"raw pixels past the file", roh, [&](auto& b) { SetzeU16(b, rohZweiter + 6, 400); }},
        {"raw width of an opaque sprite past the file", roh, [&](auto& b) { SetzeU16(b, rohZweiter + 4, 0xFFFF); }},
        {"RLES count beyond the table", rles, [](auto& b) { SetzeU16(b, 8, 0xFFFF); }},
        {"RLES end offset past the file", rles, [](auto& b) { SetzeU32(b, 10, 0xFFFFFFF0); }},
        {"RLES packet length past the file", rles, [&](auto& b) { SetzeU32(b, rlesZweiter + 12, 5000); }},
        {"RLES more rows than packets", rles, [&](auto& b) { SetzeU16(b, rlesZweiter + 6, 50); }},
        {"RLES wider than the row buffer", rles, [&](auto& b) { SetzeU16(b, rlesZweiter + 4, 2052); }},
        {"RLES packet across the row end", rles, [&](auto& b) { b[rlesDaten + RlesBildBytes] = 0x7F; }},
        {"RLES of another version", rles, [](auto& b) { b[7] = '8'; }},
        {"seven bytes", roh, [](auto& b) { b.resize(7); }},
        {"empty", roh, [](auto& b) { b.clear(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<uint8_t> b = f.vorlage;
        f.aendern(b);
        SchreibeRoh("kaputt.bru", b);
        EXPECT_EQ(LoadBrush("kaputt.bru"), nullptr);
    }
    for (const auto* vorlage : {&rles, &roh})
        for (size_t laenge = 0; laenge < vorlage->size(); ++laenge) {
            SCOPED_TRACE(laenge);
            SchreibeRoh("kurz.bru", std::vector<uint8_t>(vorlage->begin(), vorlage->begin() + laenge));
            EXPECT_EQ(LoadBrush("kurz.bru"), nullptr);
        }
    EXPECT_EQ(LoadBrush("fehlt.bru"), nullptr);
    EXPECT_EQ(SpeicherZaehlen(), 0);
}

// Found by fuzzing: two sprites of this set share bytes, the second header lying in the first
// sprite's size fields, so the position that drawing writes into one header changed the other's
// packet length after the check; drawing then read past the set.
TEST_F(SpritesetLaden, RefusesSpritesWhoseHeaderLiesInAnotherSprite) {
    std::vector<uint8_t> b(125, 0);
    std::memcpy(b.data(), "RLESV0.9", 8);
    for (const auto& [stelle, wert] : {std::pair{8, 14}, {22, 4}, {30, 7}, {34, 4}, {90, 4}}) b[stelle] = wert;
    SchreibeRoh("ueberlapp.rle", b);
    RlesSet* set = LoadBrush("ueberlapp.rle");
    EXPECT_EQ(set, nullptr);
    FreiBrush(set);
}

TEST_F(SpritesetLaden, FindsTheBrushDirectoryInBrushCfgAndBoundsTheName) {
    std::filesystem::create_directory("PINSEL");
    SchreibeRoh("Brush.cfg", {'p', 'i', 'n', 's', 'e', 'l', '\r', '\n'});
    SchreibeRoh("PINSEL/a.bru", BaueRohSet(std::vector{Vorlage(2, 2, 7)}));
    RlesSet* set = LoadBrush("a.bru");
    EXPECT_NE(set, nullptr);
    FreiBrush(set);
    EXPECT_EQ(LoadBrush(std::string(300, 'x').c_str()), nullptr);
}
