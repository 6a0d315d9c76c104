// Name and directory keys: the stored bytes are part of the archive format.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "scrmodul/files/zugriffsindex.h"

namespace {

std::array<uint8_t, 8> Schluessel(const char* name) {
    std::array<uint8_t, 8> k{};
    EXPECT_TRUE(DateiSchluessel(name, k.data())) << name;
    return k;
}

TEST(Schluessel, BytesWieDieArchiveSieSpeichern) {
    EXPECT_EQ(Schluessel("TITEL.PIZ"), (std::array<uint8_t, 8>{0x4D, 0xBB, 0xB3, 0x59, 0x31, 0xCB, 0xB5, 0x94}));
    EXPECT_EQ(Schluessel("titel.piz"), Schluessel("TITEL.PIZ"));
    EXPECT_EQ(Schluessel("A"), (std::array<uint8_t, 8>{0xE2, 0x6A, 0xDF, 0xB0, 0xA0, 0xEC, 0x24, 0xE3}));
    uint8_t wurzel[6];
    ASSERT_TRUE(VerzZuSchluessel("", wurzel));
    EXPECT_EQ(std::memcmp(wurzel, "\x04\x79\xAE\xAB\xC1\x54", 6), 0);
}

TEST(Schluessel, NamenOhneSchluessel) {
    uint8_t k[8];
    for (const char* name : {"NEUNZEICH.TXT", "A.TEXT", "A.B.C", "SAVE\\X.SAV", "", ".PIZ", "UMLAUT\x84.TXT", "a*b"})
        EXPECT_FALSE(DateiSchluessel(name, k)) << name;
    uint8_t v[6];
    EXPECT_FALSE(VerzZuSchluessel("NEUNZEICH", v));
    EXPECT_FALSE(VerzZuSchluessel("DIR.EXT", v));
}

TEST(Schluessel, ZurueckInZeichen) {
    for (const char* name : {"TITEL.PIZ", "A", "SAVE000.SAV", "X_1-2.~$~", "12345678.123"})
        EXPECT_EQ(SchluesselDatei(Schluessel(name).data()), name);
    uint8_t v[6];
    ASSERT_TRUE(VerzZuSchluessel("bilder", v));
    EXPECT_EQ(SchluesselZuVerz(v), "BILDER");
    ASSERT_TRUE(VerzZuSchluessel("", v));
    EXPECT_EQ(SchluesselZuVerz(v), "");
}

}  // namespace
