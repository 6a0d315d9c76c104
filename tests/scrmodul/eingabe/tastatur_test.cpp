// The keyboard: the one-key buffer, Alt+X, the shift bits and the reads of the ring.
#include <gtest/gtest.h>

#include <vector>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/input/tastatur.h"

namespace {

class Tastatur : public ::testing::Test {
protected:
    void SetUp() override {
        InitTastatur();
        LeereTastenpuffer();
        pc::BiosDaten()[0x17] = pc::BiosDaten()[0x18] = 0;
    }
    void TearDown() override {
        LeereTastenpuffer();
        AbbruchFlag = 0;
        BeendeTastatur();
    }
    /// Types the script's keys and lets them arrive without reading any.
    static void Tippe(const char* skript) {
        pc::SkriptAnhaengen(skript);
        pc::Warte(1000);
    }
};

// The one-key buffer is never offered a second key while the first is unread: the machine holds
// the rest back, so three keys typed while nothing reads arrive one after another.
TEST_F(Tastatur, DreiUngeleseneTastenKommenNacheinander) {
    Tippe("key a\nkey b\nkey c\n");
    std::vector<uint32_t> gelesen;
    for (int i = 0; i < 20; ++i) {
        if (const uint32_t t = TastenStatus() & 0xFFFF) gelesen.push_back(t);
        pc::Warte(50);
    }
    EXPECT_EQ(gelesen, (std::vector<uint32_t>{0x1E61u, 0x3062u, 0x2E63u}));
}

TEST_F(Tastatur, AltXSetztDasAbbruchFlagOhneDassGelesenWird) {
    Tippe("key Alt+X\n");
    EXPECT_EQ(AbbruchFlag, 1);
}

// Alt+X typed behind an unread key is dropped, also once that key is read: it neither aborts nor
// arrives as a key.
TEST_F(Tastatur, AltXHinterUngelesenerTasteBrichtNichtAb) {
    Tippe("key a\nkey Alt+X\nkey b\n");
    EXPECT_EQ(AbbruchFlag, 0);
    EXPECT_EQ(HoleTaste(), 'a');
    pc::Warte(500);
    EXPECT_EQ(AbbruchFlag, 0);
    EXPECT_EQ(HoleTaste(), 'b');
    pc::Warte(500);
    EXPECT_EQ(AbbruchFlag, 0);
    EXPECT_EQ(TastenStatus() & 0xFFFF, 0u);
}

// Emptying the buffer drops what was typed ahead, not only the key in the ring.
TEST_F(Tastatur, LeerenVerwirftAuchVorausGetippte) {
    Tippe("key a\nkey b\nkey c\n");
    ASSERT_TRUE(PruefeTaste());
    LeereTastenpuffer();
    pc::Warte(500);
    EXPECT_FALSE(PruefeTaste());
    EXPECT_EQ(TastenStatus() & 0xFFFF, 0u);
    Tippe("key d\n");
    EXPECT_EQ(HoleTaste(), 'd');  // a key typed after the flush still comes
}

TEST_F(Tastatur, StatusbitsDerUmschalttasten) {
    struct Fall {
        uint8_t flags, erweitert;
        uint32_t gesetzt, nicht;
    };
    const Fall faelle[] = {
        {0x08, 0x00, UmschaltAlt | AltRechts, AltLinks},  // AltGr is right Alt, not Ctrl
        {0x08, 0x02, UmschaltAlt | AltLinks, AltRechts},
        {0x04, 0x00, UmschaltStrg | StrgRechts, StrgLinks},
        {0x04, 0x01, UmschaltStrg | StrgLinks, StrgRechts},
        {0x03, 0x04, UmschaltLinks | UmschaltRechts | SysReqGehalten, UmschaltStrg},
        {0x00, 0x70, RollenGehalten | NumGehalten | GrossGehalten, AltRechts | StrgRechts},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << int{fall.flags} << " " << int{fall.erweitert});
        pc::BiosDaten()[0x17] = fall.flags;
        pc::BiosDaten()[0x18] = fall.erweitert;
        const uint32_t status = TastenStatus();
        EXPECT_EQ(status & fall.gesetzt, fall.gesetzt);
        EXPECT_EQ(status & fall.nicht, 0u);
        EXPECT_EQ(status >> 16 & 0xFF, fall.flags);
    }
}

TEST_F(Tastatur, HoleTasteGibtZeichenOderScancode) {
    struct Fall {
        const char* skript;
        uint8_t erwartet;
    };
    for (const Fall fall : {Fall{"key Esc\n", 0x1B}, Fall{"key Left\n", 0x4B}, Fall{"key F1\n", 0x3B},
                            Fall{"type ü\n", 0x81}, Fall{"type \\\n", '\\'}}) {
        SCOPED_TRACE(fall.skript);
        Tippe(fall.skript);
        EXPECT_EQ(HoleTaste(), fall.erwartet);
        EXPECT_EQ(HoleTaste(), 0);
    }
}

TEST_F(Tastatur, WartendeTasteBleibtBisZumLeeren) {
    EXPECT_FALSE(PruefeTaste());
    pc::SkriptAnhaengen("key Enter\n");
    // the test alone pumps: a loop that only asks for a key sees it arrive
    for (int i = 0; i < 10'000'000 && !PruefeTaste(); ++i) {
    }
    EXPECT_TRUE(PruefeTaste());
    EXPECT_TRUE(PruefeTaste());
    LeereTastenpuffer();
    EXPECT_FALSE(PruefeTaste());
    EXPECT_EQ(TastenStatus() & 0xFFFF, 0u);
}

}  // namespace
