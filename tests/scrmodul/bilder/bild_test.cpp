// Pictures: plain and packed round trips through the writer, the geometry a picture is read for,
// and every broken file giving its error result with the file closed.
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "scrmodul/core/start.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/files/lzss.h"
#include "scrmodul/files/packdatei.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/schirm.h"
#include "umgebung.h"

namespace {

struct Vorlage {
    std::vector<uint8_t> Palette, Pixel;
};

Vorlage Muster(int w, int h) {
    Vorlage v;
    v.Palette.resize(768);
    for (int i = 0; i < 768; ++i) v.Palette[i] = static_cast<uint8_t>((i * 7) % 64);
    v.Pixel.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) v.Pixel[y * w + x] = static_cast<uint8_t>((x / 8) ^ (y * 3));
    return v;
}

class Bilder : public BilderTest {
protected:
    void SetUp() override {
        BilderTest::SetUp();
        Schirm.SchirmBreite = 640;
        Schirm.SchirmHoehe = 480;
    }
    void TearDown() override {
        Schirm.SchirmBreite = 640;
        BilderTest::TearDown();
    }
    static bool BlockHaelt(const Vorlage& v) {
        return Schirm.Bilder != nullptr && std::memcmp(Schirm.Bilder->Palette, v.Palette.data(), 768) == 0 &&
               std::memcmp(Schirm.Bilder->Hintergrund, v.Pixel.data(), v.Pixel.size()) == 0;
    }
};

}  // namespace

TEST_F(Bilder, PlainAndPackedPicturesLoadAsWritten) {
    const Vorlage v = Muster(640, 480);
    for (const bool gepackt : {false, true}) {
        SCOPED_TRACE(gepackt);
        const char* name = gepackt ? "hafen.pzz" : "hafen.piz";
        ASSERT_GT(SchreibePitz(name, 640, 480, v.Palette, v.Pixel, gepackt), 0);
        const std::vector<uint8_t> datei = LiesRoh(name);
        if (gepackt) {
            EXPECT_EQ(std::vector<uint8_t>(datei.begin(), datei.begin() + 4),
                      (std::vector<uint8_t>{0xFF, 'P', 'I', 'T'}));
            EXPECT_LT(datei.size(), 100000u);
        }
        if (Schirm.Bilder) std::memset(Schirm.Bilder, 0, sizeof(BildBlock));
        ASSERT_EQ(LadeBild(name), 0);
        EXPECT_TRUE(BlockHaelt(v));
        EXPECT_STREQ(LetzterBildname(), name);
    }
}

TEST_F(Bilder, ReadsThePixelsOfTheCurrentGeometryNotOfTheHeader) {
    const Vorlage breit = Muster(1920, 480);
    ASSERT_GT(SchreibePitz("breit.piz", 1920, 480, breit.Palette, breit.Pixel, false), 0);
    const Vorlage schmal = Muster(640, 480);
    ASSERT_GT(SchreibePitz("schmal.piz", 640, 480, schmal.Palette, schmal.Pixel, false), 0);

    Schirm.SchirmBreite = 1920;
    ASSERT_EQ(LadeBild("breit.piz"), 0);
    EXPECT_TRUE(BlockHaelt(breit));
    EXPECT_EQ(LadeBild("schmal.piz"), -8);
    EXPECT_STREQ(LetzterBildname(), "breit.piz");
    Schirm.SchirmBreite = 640;
    // Read for 640 x 480, a wider file simply has bytes to spare.
    EXPECT_EQ(LadeBild("breit.piz"), 0);
    // A screen set larger than the widest geometry finds no room in the picture block.
    Schirm.SchirmBreite = 2000;
    EXPECT_EQ(LadeBild("breit.piz"), -1);
}

TEST_F(Bilder, BrokenPicturesGiveTheirErrorsAndLeaveNoFileOpen) {
    const Vorlage v = Muster(640, 480);
    ASSERT_GT(SchreibePitz("gut.piz", 640, 480, v.Palette, v.Pixel, false), 0);
    ASSERT_GT(SchreibePitz("gut.pzz", 640, 480, v.Palette, v.Pixel, true), 0);
    const std::vector<uint8_t> roh = LiesRoh("gut.piz");
    const std::vector<uint8_t> gepackt = LiesRoh("gut.pzz");
    ASSERT_EQ(LadeBild("gut.piz"), 0);

    struct Fall {
        const char* was;
        std::vector<uint8_t> bytes;
        int ergebnis;
    };
    auto geaendert = [](std::vector<uint8_t> b, const std::function<void(std::vector<uint8_t>&)>& f) {
        f(b);
        return b;
    };
    const std::vector<Fall> faelle = {
        {"letters PITA", geaendert(roh, [](auto& b) { b[3] = 'A'; }), -9},
        {"a smaller first word", geaendert(roh, [](auto& b) { b[0] = 0; }), -9},
        {"a larger first word that is not PITZ", geaendert(roh, [](auto& b) { b[3] = 0xFF; }), -9},
        {"empty", {}, -8},
        {"three bytes", {'P', 'I', 'T'}, -8},
        {"plain header only", std::vector<uint8_t>(roh.begin(), roh.begin() + 16), -8},
        {"plain without its last row", std::vector<uint8_t>(roh.begin(), roh.end() - 640), -8},
        {"plain one byte short", std::vector<uint8_t>(roh.begin(), roh.end() - 1), -8},
        {"packed, cut in the header", std::vector<uint8_t>(gepackt.begin(), gepackt.begin() + 10), -8},
        {"packed, cut in the pixels", std::vector<uint8_t>(gepackt.begin(), gepackt.end() - 100), -8},
        {"packed start, then rubbish",
         geaendert(std::vector<uint8_t>(5000, 0x13),
                   [](auto& b) {
                       b[0] = 0xFF;
                       b[1] = 'P';
                       b[2] = 'I';
                       b[3] = 'T';
                   }),
         -8},
    };
    const int offen = OffeneDateien();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SchreibeRoh("kaputt.piz", f.bytes);
        EXPECT_EQ(LadeBild("kaputt.piz"), f.ergebnis);
        EXPECT_EQ(OffeneDateien(), offen);
    }
    EXPECT_EQ(LadeBild("fehlt.piz"), -4);
    EXPECT_EQ(LadeBild(""), -4);
    EXPECT_EQ(LadeBild(std::string(200, 'a').c_str()), -4);
    EXPECT_STREQ(LetzterBildname(), "gut.piz");
}

TEST_F(Bilder, KeepsAtMost79CharactersOfTheLastName) {
    const Vorlage v = Muster(640, 480);
    const std::string lang = std::string(90, 'b') + ".piz";
    ASSERT_GT(SchreibePitz(lang.c_str(), 640, 480, v.Palette, v.Pixel, false), 0);
    ASSERT_EQ(LadeBild(lang.c_str()), 0);
    EXPECT_EQ(std::string(LetzterBildname()), lang.substr(0, 79));
}

TEST_F(Bilder, TheDecoderResumesInsideAMatchAcrossCalls) {
    std::vector<uint8_t> daten(5000);
    for (size_t i = 0; i < daten.size(); ++i) daten[i] = static_cast<uint8_t>((i % 37) < 20 ? 'a' : i % 251);
    SchreibeRoh("strom.lz", LzssPacke(daten));
    Strom* strom = Dateizugriff.Oeffnen("strom.lz", "rb");
    ASSERT_NE(strom, nullptr);
    BildLzssStart();
    std::vector<uint8_t> aus(daten.size() + 10);
    size_t pos = 0;
    // Requests of 1 to 7 bytes end inside matches again and again.
    for (int n = 1; pos < daten.size(); n = n % 7 + 1) {
        const int k = BildLzssLesen(aus.data() + pos, 1, n, strom);
        if (k == 0) break;
        pos += k;
    }
    Dateizugriff.Schliessen(strom);
    aus.resize(pos);
    EXPECT_EQ(aus, daten);
}

TEST_F(Bilder, FindsThePictureDirectoryInHigruCfg) {
    const Vorlage v = Muster(640, 480);
    std::filesystem::create_directory("BILDER");
    ASSERT_GT(SchreibePitz("BILDER/markt.piz", 640, 480, v.Palette, v.Pixel, false), 0);
    SchreibeRoh("Higru.cfg", {'b', 'i', 'l', 'd', 'e', 'r', '\n'});
    EXPECT_EQ(LadeBild("markt.piz"), 0);
}

TEST_F(Bilder, APackedPictureInAnArchiveOrAPackedFileIsUnpackedByBothLayers) {
    const Vorlage v = Muster(640, 480);
    ASSERT_GT(SchreibePitz("quelle.pzz", 640, 480, v.Palette, v.Pixel, true), 0);
    const std::vector<uint8_t> gepackt = LiesRoh("quelle.pzz");
    std::filesystem::create_directories("HD/BILDER");
    ASSERT_EQ(EinzDateiSchreiben("C:\\HD\\BILDER\\EINZ.PZZ", gepackt), 0);
    const RestMitglied mitglied{"BILDER", "ARCHIV.PZZ", gepackt, 0, 0};
    ASSERT_EQ(RestSchreiben("C:\\HD\\BILDER.VXA", std::span(&mitglied, 1)), 0);
    ASSERT_EQ(ArchivInit(nullptr, "C:\\HD", nullptr, nullptr), 0);
    std::strcpy(HigruPfad, "BILDER\\");
    for (const char* name : {"EINZ.PZZ", "ARCHIV.PZZ"}) {
        SCOPED_TRACE(name);
        if (Schirm.Bilder) std::memset(Schirm.Bilder, 0, sizeof(BildBlock));
        EXPECT_EQ(LadeBild(name), 0);
        EXPECT_TRUE(BlockHaelt(v));
    }
    ArchivExit();
}
