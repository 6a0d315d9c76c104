// Screenshots, the recorder and the dissolve.
#include "scrmodul/graphics/foto.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/input/maus.h"
#include "umgebung.h"

namespace {

uint32_t Le32(const std::vector<uint8_t>& d, size_t pos) {
    return d[pos] | (d[pos + 1] << 8) | (d[pos + 2] << 16) | (uint32_t{d[pos + 3]} << 24);
}

using Foto = SchriftTest;

std::vector<uint8_t> Palette() {
    std::vector<uint8_t> p(768);
    for (int i = 0; i < 768; ++i) p[i] = static_cast<uint8_t>(i % 64);
    return p;
}

TEST_F(Foto, BmpHatKopfFarbtabelleUndZeilenVonUnten) {
    std::vector<uint8_t> pixel(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) pixel[y * 640 + x] = static_cast<uint8_t>(x + y);
    const std::vector<uint8_t> palette = Palette();
    ASSERT_EQ(SchreibeBmp("SB.BMP", 640, 480, pixel.data(), palette.data()), 0);
    const std::vector<uint8_t> d = LiesRoh("SB.BMP");
    ASSERT_EQ(d.size(), 308278u);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(Le32(d, 2), 308278u);
    EXPECT_EQ(Le32(d, 10), 1078u);
    EXPECT_EQ(Le32(d, 18), 640u);
    EXPECT_EQ(Le32(d, 22), 480u);
    EXPECT_EQ(Le32(d, 34), 640u * 480);
    // Entry 1: red 3, green 4, blue 5 as blue, green, red, 0, each times 4.
    EXPECT_EQ(d[54 + 4], 5 * 4);
    EXPECT_EQ(d[54 + 5], 4 * 4);
    EXPECT_EQ(d[54 + 6], 3 * 4);
    EXPECT_EQ(d[54 + 7], 0);
    EXPECT_EQ(d[1078], pixel[479 * 640]) << "the bottom row comes first";
    EXPECT_EQ(d[1078 + 640 * 479 + 7], pixel[7]);
}

TEST_F(Foto, ZeilenWerdenAufVierAufgefuellt) {
    std::vector<uint8_t> pixel(641, 9);
    const std::vector<uint8_t> palette = Palette();
    ASSERT_EQ(SchreibeBmp("BREIT.BMP", 641, 1, pixel.data(), palette.data()), 0);
    const std::vector<uint8_t> d = LiesRoh("BREIT.BMP");
    ASSERT_EQ(d.size(), 1722u);
    EXPECT_EQ(Le32(d, 18), 644u) << "the width field holds the stride";
    EXPECT_EQ(d[1078 + 640], 9);
    EXPECT_EQ(d[1078 + 641], 0);
    EXPECT_EQ(d[1078 + 643], 0);
}

TEST_F(Foto, FehlgeschlageneSchreibenLassenNichtsZurueck) {
    std::vector<uint8_t> pixel(640 * 480, 1);
    const std::vector<uint8_t> palette = Palette();
    EXPECT_EQ(SchreibeBmp("NIRGENDS\\SB.BMP", 640, 480, pixel.data(), palette.data()), -4);
    // A full disk: the bytes go into the buffer and fail at the flush.
    ASSERT_EQ(symlink("/dev/full", (Ordner / "VOLL.BMP").c_str()), 0);
    EXPECT_EQ(SchreibeBmp("VOLL.BMP", 640, 480, pixel.data(), palette.data()), -11);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Ordner / "VOLL.BMP")));
    EXPECT_EQ(SchreibeBmp("ZUBREIT.BMP", 2049, 1, pixel.data(), palette.data()), -11);
    EXPECT_FALSE(std::filesystem::exists(Ordner / "ZUBREIT.BMP"));
}

TEST_F(Foto, RekorderNummeriertSerienUndBilder) {
    Schirm.Sichtpuffer = Bild.data();
    for (int i = 0; i < 640 * 480; ++i) Bild[i] = static_cast<uint8_t>(i / 640);
    const std::vector<uint8_t> palette = Palette();
    pc::SetzeDac(0, 256, palette.data());

    // Every run starts again at series 0, frame 0.
    EXPECT_EQ(Bildschirmfoto(), 0);
    EXPECT_EQ(Bildschirmfoto(), 0);
    EXPECT_TRUE(std::filesystem::exists(Ordner / "SB000000.bmp"));
    EXPECT_TRUE(std::filesystem::exists(Ordner / "SB000001.bmp"));
    const std::vector<uint8_t> d = LiesRoh("SB000000.bmp");
    ASSERT_EQ(d.size(), 308278u);
    EXPECT_EQ(d[1078], 479 % 256) << "the screen's bottom row";
    EXPECT_EQ(d[54 + 4 * 2], (8 % 64) * 4) << "the DAC's blue of entry 2";

    const auto haken = [] {
        return std::count_if(std::begin(HookListe), std::end(HookListe), [](auto h) { return h; });
    };
    const auto hakenVorher = haken();
    StarteAufnahme();
    StarteAufnahme();
    EXPECT_EQ(haken(), hakenVorher + 1);
    EXPECT_EQ(SchreibeBild(), 0);
    // The idle hooks write the next frame (slot 0 is the edge scrolling).
    for (int i = 1; i < HookAnzahl; ++i)
        if (HookListe[i]) HookListe[i]();
    EXPECT_TRUE(std::filesystem::exists(Ordner / "SB020000.bmp"));
    EXPECT_TRUE(std::filesystem::exists(Ordner / "SB020001.bmp"));
    StoppeAufnahme();
    EXPECT_EQ(haken(), hakenVorher);
    EXPECT_FALSE(std::filesystem::exists(Ordner / "SB020002.bmp"));
    EXPECT_EQ(SchreibeBild(), 0);
    EXPECT_FALSE(std::filesystem::exists(Ordner / "SB020002.bmp")) << "nothing while recording is off";
}

TEST_F(Foto, VerzeichnisAusSchreibCfg) {
    Schirm.Sichtpuffer = Bild.data();
    std::filesystem::create_directory(Ordner / "FOTOS");
    SchreibeRoh("schreib.cfg", {'F', 'O', 'T', 'O', 'S', '\r', '\n'});
    ASSERT_EQ(Bildschirmfoto(), 0);
    int bilder = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(Ordner / "FOTOS"))
        bilder += eintrag.is_regular_file();
    EXPECT_EQ(bilder, 1);
}

TEST_F(Foto, DitherPunktFolgtDerSchwelle) {
    std::fill(Bild.begin(), Bild.end(), 7);
    DitherPunkt(5, 2, 256 + 4);  // threshold 11
    DitherPunkt(6, 2, 256 + 4);  // threshold 1
    EXPECT_EQ(Bild[2 * 640 + 5], 7);
    EXPECT_EQ(Bild[2 * 640 + 6], 0);
    DitherPunkt(0, 3, 15);  // without bit 8: only the equal threshold
    DitherPunkt(1, 3, 15);
    EXPECT_EQ(Bild[3 * 640 + 0], 0);
    EXPECT_EQ(Bild[3 * 640 + 1], 7);
}

TEST_F(Foto, AufloesenLeertDenSchirmInSechzehnStufen) {
    Schirm.SchirmBreite = 64;
    Schirm.SchirmHoehe = 48;
    Schirm.ClipX1 = 64;
    Schirm.ClipY1 = 48;
    std::fill(Bild.begin(), Bild.end(), 7);
    const auto geleert = [&] {
        int n = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) n += Bild[y * 640 + x] == 0;
        return n;
    };
    for (int stufe = 1; stufe <= 16; ++stufe) {
        Aufloesen(stufe);
        EXPECT_EQ(geleert(), 64 * 48 * stufe / 16) << "stage " << stufe;
    }
    EXPECT_EQ(Zaehle(0), 64 * 48) << "nothing outside the screen";
}

TEST_F(Foto, StartmenueSchreibtPitzBilder) {
    Schirm.Sichtpuffer = Bild.data();
    Bild[0] = 42;
    SetzeBibliotheksvariante(Bibliotheksvariante::Startmenue);
    const int ergebnis = Bildschirmfoto();
    SetzeBibliotheksvariante(Bibliotheksvariante::Spiel);
    ASSERT_EQ(ergebnis, 0);
    int bilder = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(Ordner)) {
        if (eintrag.path().extension() != ".piz") continue;
        ++bilder;
        const std::vector<uint8_t> d = LiesRoh(eintrag.path());
        ASSERT_EQ(d.size(), 16u + 768 + 640 * 480);
        EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "PITZ");
        EXPECT_EQ(d[16 + 768], 42);
    }
    EXPECT_EQ(bilder, 1);
}

// The start menus' frames fail like BMP frames: -4 when the file cannot be created, -11 and no
// file left when the disk is full.
TEST_F(Foto, StartmenuePitzFehlerWieBeiBmp) {
    Schirm.Sichtpuffer = Bild.data();
    SetzeBibliotheksvariante(Bibliotheksvariante::Startmenue);
    // The first frame tells where the numbering stands; the next two names are taken in the way.
    ASSERT_EQ(Bildschirmfoto(), 0);
    std::string erster;
    for (const auto& eintrag : std::filesystem::directory_iterator(Ordner))
        if (eintrag.path().extension() == ".piz") erster = eintrag.path().filename().string();
    ASSERT_EQ(erster.size(), 12u);
    const int nummer = std::stoi(erster.substr(4, 4));
    auto name = [&](int n) {
        char text[16];
        std::snprintf(text, sizeof text, "%s%04d.piz", erster.substr(0, 4).c_str(), n);
        return Ordner / text;
    };
    std::filesystem::create_directory(name(nummer + 1));
    ASSERT_EQ(symlink("/dev/full", name(nummer + 2).c_str()), 0);
    const int belegt = Bildschirmfoto(), voll = Bildschirmfoto(), gut = Bildschirmfoto();
    SetzeBibliotheksvariante(Bibliotheksvariante::Spiel);
    EXPECT_EQ(belegt, -4);
    EXPECT_EQ(voll, -11);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(name(nummer + 2))));
    EXPECT_EQ(gut, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(name(nummer + 3)));
}

// A screenshot during a recording switches the recording off.
TEST_F(Foto, BildschirmfotoSchaltetDieAufnahmeAus) {
    Schirm.Sichtpuffer = Bild.data();
    StarteAufnahme();
    ASSERT_EQ(Bildschirmfoto(), 0);
    EXPECT_EQ(SchreibeBild(), 0);
    int bilder = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(Ordner))
        bilder += eintrag.path().extension() == ".bmp";
    EXPECT_EQ(bilder, 1);
    StoppeAufnahme();
}

}  // namespace
