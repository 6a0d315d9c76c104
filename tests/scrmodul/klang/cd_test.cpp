// CD audio requests against a fake drive, the built-in drive without an audio disc, and the
// time conversions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/cdlaufwerk.h"
#include "scrmodul/sound/cd.h"

namespace {

// A drive with one audio track 1 at 00:02:00 and a data track 2; it records what it was sent.
struct FalschesLaufwerk : pc::CdTreiber {
    bool antwortet = true, offen = false, fehler = false;
    std::vector<std::vector<uint8_t>> koepfe;
    int Laufwerke(int& erstes) override {
        erstes = 4;
        return antwortet ? 2 : 0;
    }
    bool Anfrage(int laufwerk, std::span<uint8_t> kopf, std::span<uint8_t> puffer) override {
        if (!antwortet) return false;
        EXPECT_EQ(laufwerk, 4);
        koepfe.emplace_back(kopf.begin(), kopf.end());
        uint16_t status = 0x0100;
        if (kopf[2] == 3) {
            switch (puffer[0]) {
                case 6: puffer[1] = offen ? 1 : 0; break;
                case 10:
                    if (fehler) status = 0x8102;
                    puffer[1] = 1, puffer[2] = 2;
                    break;
                case 11:
                    puffer[2] = 0, puffer[3] = 2, puffer[4] = 0, puffer[5] = 0;
                    puffer[6] = puffer[1] == 2 ? 0x41 : 0x01;
                    break;
                default: break;
            }
        }
        kopf[3] = static_cast<uint8_t>(status);
        kopf[4] = static_cast<uint8_t>(status >> 8);
        return true;
    }
    int LeseVtoc(int, int index, std::span<uint8_t> puffer) override {
        std::memcpy(puffer.data(), "\1CD001", 6);
        return index == 0 ? 1 : 0xFF;
    }
};

class Cd : public ::testing::Test {
protected:
    FalschesLaufwerk laufwerk;
    void SetUp() override { pc::SetzeCdTreiber(&laufwerk); }
    void TearDown() override { pc::SetzeCdTreiber(nullptr); }
};

TEST_F(Cd, ReadinessFollowsDoorAndDiscInformation) {
    ASSERT_EQ(CdLaufwerke(), 2);
    EXPECT_EQ(CdAktuellesLaufwerk, 4);
    EXPECT_EQ(CdBereit(4), 1);
    EXPECT_EQ(CdDiskBlock[1] * 10 + CdDiskBlock[2], 12);
    laufwerk.offen = true;
    EXPECT_EQ(CdBereit(4), 0);
    laufwerk.offen = false;
    laufwerk.fehler = true;
    EXPECT_EQ(CdBereit(4), 0);
    // Nothing answers: no drives, and a request comes back with the error bit.
    laufwerk.antwortet = false;
    EXPECT_EQ(CdLaufwerke(), -1);
    EXPECT_EQ(CdBereit(4), 0);
    EXPECT_NE(CdStopp() & CdFehler, 0);
}

TEST_F(Cd, PlayUsesTheRememberedTrackAndRefusesDataTracks) {
    CdLaufwerke();
    EXPECT_EQ(CdSpurInfo(1), 0x0100);
    EXPECT_EQ(CdSpurStart, 0x00000200u);
    EXPECT_EQ(CdSpiele(750), 0x0100);
    const auto& spiel = laufwerk.koepfe.back();
    ASSERT_EQ(spiel.size(), 22u);
    EXPECT_EQ(spiel[2], 0x84);
    EXPECT_EQ(spiel[13], 1);  // addressing mode from the control byte
    EXPECT_EQ(spiel[14] | spiel[15] << 8 | spiel[16] << 16, 0x000200);
    EXPECT_EQ(spiel[18] | spiel[19] << 8, 750);

    CdSpurInfo(2);
    size_t gesendet = laufwerk.koepfe.size();
    EXPECT_EQ(CdSpiele(750), 0xFFFF);
    EXPECT_EQ(laufwerk.koepfe.size(), gesendet) << "a data track sends nothing";

    CdVerriegeln();
    EXPECT_EQ(laufwerk.koepfe.back()[2], 12);  // IOCTL output
    std::vector<uint8_t> sektor(2048);
    EXPECT_EQ(CdLeseVtoc(sektor, 4, 0), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(sektor.data()) + 1, 5), "CD001");
}

TEST(CdOhneScheibe, TheBuiltInDriveHasNoAudioDisc) {
    EXPECT_EQ(CdLaufwerke(), 1);
    EXPECT_EQ(CdAktuellesLaufwerk, 3);
    EXPECT_EQ(CdBereit(3), 0);
    EXPECT_NE(CdSpurInfo(1) & CdFehler, 0);
}

TEST(CdZeit, PackedTimes) {
    EXPECT_EQ(MsfZuFrames(0x00010203), 4653u);
    EXPECT_EQ(FramesZuMsf(4653), 0x00010203u);
    EXPECT_STREQ(MsfText(0x00010203), "01:02:03");
    EXPECT_EQ(FramesZuMsf(MsfZuFrames(0x00473B4A)), 0x00473B4Au);
}

}  // namespace
