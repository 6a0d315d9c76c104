// The block table: what it records, what it refuses, its fatal stops, and the debug log.
#include "scrmodul/core/speicher.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "scrmodul/graphics/schirm.h"
#include "umgebung.h"

namespace {

using ::testing::HasSubstr;

class Speicher : public kern_test::Arbeitsordner {
protected:
    void SetUp() override {
        Arbeitsordner::SetUp();
        SpeicherAllesFrei();
    }
    void TearDown() override {
        SpeicherAllesFrei();
        Arbeitsordner::TearDown();
    }
};

TEST_F(Speicher, ZaehltWasEsVergibtUndNimmtNurEigenesZurueck) {
    EXPECT_EQ(SpeicherZaehlen(), -1);
    EXPECT_EQ(ScrmFree(nullptr), 0);
    int fremd = 0;
    EXPECT_EQ(ScrmFree(&fremd), -1) << "no table yet";

    EXPECT_EQ(ScrmAlloc(0), nullptr);
    EXPECT_EQ(SpeicherZaehlen(), -1) << "a 0-byte request records nothing, not even a table";

    void* a = ScrmAlloc(100);
    void* b = ScrmAlloc(28);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(SpeicherZaehlen(), 2);
    EXPECT_EQ(SpeicherGesamt(), 128);

    EXPECT_EQ(ScrmFree(&fremd), -2);
    EXPECT_EQ(ScrmFree(a), 0);
    EXPECT_EQ(ScrmFree(a), -2) << "freed twice";
    EXPECT_EQ(ScrmFreeStill(b), 0);
    EXPECT_EQ(SpeicherZaehlen(), 0);

    EXPECT_EQ(ScrmAllocNr(-1), nullptr);
    EXPECT_EQ(SpeicherZaehlen(), 0) << "a failed allocation records nothing";
}

TEST_F(Speicher, VergroessertNurEigeneBloecke) {
    auto* p = static_cast<char*>(ScrmRealloc(nullptr, 4));
    ASSERT_NE(p, nullptr);
    std::memcpy(p, "abc", 4);
    p = static_cast<char*>(ScrmRealloc(p, 5000));
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p, "abc");
    EXPECT_EQ(SpeicherZaehlen(), 1);
    EXPECT_EQ(SpeicherGesamt(), 5000);

    void* fremd = std::malloc(16);
    EXPECT_EQ(ScrmRealloc(fremd, 64), nullptr);
    EXPECT_EQ(SpeicherZaehlen(), 1);
    std::free(fremd);  // still the caller's and still valid

    EXPECT_EQ(ScrmRealloc(p, 0), nullptr);
    EXPECT_EQ(SpeicherZaehlen(), 0);
}

TEST_F(Speicher, FuelltNeueBloeckeMitDemFuellbyte) {
    SpeicherInit();
    EXPECT_EQ(SetzeFuellByte(0xA5), -1);
    auto* p = static_cast<uint8_t*>(ScrmAlloc(64));
    EXPECT_EQ(std::count(p, p + 64, 0xA5), 64);
    EXPECT_EQ(SetzeFuellByte(-1), 0xA5);
    ScrmFree(p);
    SpeicherAllesFrei();
    ScrmAlloc(1);
    EXPECT_EQ(SetzeFuellByte(-1), -1) << "a new table starts without a fill byte";
}

void* Gemerkt = nullptr;
void VergissGemerkt() {
    Gemerkt = nullptr;
}

TEST_F(Speicher, AllesFreiLaesstNichtsZurueck) {
    for (int i = 0; i < 10; ++i) ScrmAlloc(1000);
    Gemerkt = ScrmAlloc(10);
    EXPECT_TRUE(MeldeVergessen(VergissGemerkt));
    EXPECT_TRUE(MeldeVergessen(VergissGemerkt));

    auto* bilder = static_cast<BildBlock*>(ScrmAlloc(sizeof(BildBlock)));
    Schirm.Bilder = bilder;
    Schirm.Hintergrund = bilder->Hintergrund;
    Schirm.Nebenseite = bilder->Nebenseite;
    Schirm.Reserve = bilder->Reserve;
    Schirm.Zeichenpuffer = bilder->Nebenseite;

    SpeicherAllesFrei();
    EXPECT_EQ(SpeicherZaehlen(), -1);
    EXPECT_EQ(Gemerkt, nullptr);
    EXPECT_EQ(Schirm.Bilder, nullptr);
    EXPECT_EQ(Schirm.Hintergrund, nullptr);
    EXPECT_EQ(Schirm.Nebenseite, nullptr);
    EXPECT_EQ(Schirm.Zeichenpuffer, Schirm.Videospeicher);

    ScrmAlloc(1);
    EXPECT_EQ(SpeicherZaehlen(), 1);
}

TEST_F(Speicher, DerZweitausendersteBlockIstFatal) {
    kern_test::FrischerProzess();
    std::vector<void*> bloecke;
    for (int i = 0; i < BlockTabellenGroesse; ++i) bloecke.push_back(ScrmAlloc(1));
    EXPECT_EQ(SpeicherZaehlen(), BlockTabellenGroesse);
    EXPECT_EXIT(
        {
            dup2(2, 1);
            ScrmAlloc(1);
        },
        ::testing::ExitedWithCode(1), HasSubstr("\n ERROR:  2000 - Not Enough Memory Handles \n   (Anz:           1 "));
    EXPECT_EXIT(
        {
            dup2(2, 1);
            ScrmAllocNr(1);
        },
        ::testing::ExitedWithCode(1), HasSubstr("2000 - Not Enough Memory Handles"));
}

TEST_F(Speicher, DasLogSchreibtNurMitDebugaus) {
    kern_test::FrischerProzess();
    EXPECT_EXIT(
        {
            unsetenv("DEBUGAUS");
            ScrmFree(ScrmAlloc(10));
            DebugAus(nullptr, "%s", "eins");
            std::fprintf(stderr, "Datei:%d", Gibt("DebugAus.Scm"));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), HasSubstr("Datei:0"));

    EXPECT_EXIT(
        {
            setenv("DEBUGAUS", "", 1);
            void* p = ScrmAlloc(10);
            p = ScrmRealloc(p, 20);
            ScrmFree(p);
            DebugAus("anderer.log", "Zeile %d mit %s", 7, std::string(300, 'x').c_str());
            std::fputs(Lies("DebugAus.Scm").c_str(), stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        ::testing::ContainsRegex(
            "^\n#### Start ####\n"
            "Anz:          10 Ptr:[0-9a-f]{8,16}  Bloecke:   0 GesAnz:           0\n"
            "ReA Anz:          20 Ptr:[0-9a-f]+ AltPtr:[0-9a-f]+ Bloecke:   1 GesAnz:          10\n"
            "Free Anz:          20 Ptr:[0-9a-f]+  Bloecke:   1 GesAnz:          20\n"
            "Zeile 7 mit x{187}\n$"));
}

}  // namespace
