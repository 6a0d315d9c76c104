// The protected-mode host's services as this machine models them.
#include "scrmodul/core/dpmi.h"

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "umgebung.h"

namespace {

TEST(Dpmi, DosSpeicherKommtInGanzenParagraphen) {
    uint16_t sel1, seg1, sel2, seg2, sel3, seg3;
    ASSERT_EQ(DosSpeicherHolen(1, &sel1, &seg1), 0);
    ASSERT_EQ(DosSpeicherHolen(1024, &sel2, &seg2), 0);
    ASSERT_EQ(DosSpeicherHolen(16, &sel3, &seg3), 0);
    EXPECT_EQ(seg2, seg1 + 1) << "1 byte takes one paragraph";
    EXPECT_EQ(seg3, seg2 + 64) << "1024 bytes take 64";
    EXPECT_NE(sel1, sel2);

    DosAdresse(seg2)[1023] = 0x5A;
    EXPECT_EQ(DosAdresse(seg3)[-1], 0x5A);

    // A freed block leaves a gap that the next request of its size fills.
    EXPECT_EQ(DosSpeicherFrei(sel2), 0);
    EXPECT_EQ(DosSpeicherFrei(sel2), DosFalscherBlock);
    uint16_t sel4, seg4;
    ASSERT_EQ(DosSpeicherHolen(1000, &sel4, &seg4), 0);
    EXPECT_EQ(seg4, seg2);
    EXPECT_EQ(DosAdresse(seg4)[999], 0) << "new DOS memory is cleared";

    uint16_t sel = 1, seg = 1;
    EXPECT_EQ(DosSpeicherHolen(1u << 20, &sel, &seg), DosZuWenigSpeicher);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(seg, 0);
    for (uint16_t s : {sel1, sel3, sel4}) EXPECT_EQ(DosSpeicherFrei(s), 0);
}

TEST(Dpmi, BildetDenRahmenpufferAufDenVideospeicherAb) {
    kern_test::BereiteHostVor();
    uint8_t* linear = nullptr;
    ASSERT_EQ(PhysAbbilden(VideospeicherPhysisch + 640, 640 * 480, &linear), 0);
    EXPECT_EQ(linear, pc::Videospeicher() + 640);
    EXPECT_EQ(PhysFrei(linear), 0);
    EXPECT_NE(PhysFrei(linear), 0);

    EXPECT_NE(PhysAbbilden(0xA0000, 65536, &linear), 0);
    EXPECT_NE(PhysAbbilden(VideospeicherPhysisch, pc::VideospeicherGroesse + 1, &linear), 0);
}

TEST(Dpmi, FreierSpeicherSinktMitDenBloecken) {
    DpmiSpeicherInfo vorher{}, nachher{};
    ASSERT_EQ(HoleFreienSpeicher(&vorher), 0);
    void* block = ScrmAlloc(1 << 20);
    ASSERT_EQ(HoleFreienSpeicher(&nachher), 0);
    EXPECT_EQ(vorher.GroessterBlock - nachher.GroessterBlock, 1u << 20);
    EXPECT_LE(nachher.FreieSeiten, nachher.PhysischeSeitenGesamt);
    ScrmFree(block);
}

}  // namespace
