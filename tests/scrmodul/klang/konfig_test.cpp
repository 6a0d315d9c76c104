// Reading qxsound.cfg into the kit's card settings.
#include <gtest/gtest.h>

#include "platform/klang.h"
#include "scrmodul/sound/konfig.h"
#include "umgebung.h"

namespace {

class Konfig : public ::testing::Test {
protected:
    void TearDown() override { sdShutdown(); }
    static int Lies(const std::string& text) {
        SchreibeText("qxsound.cfg", text);
        sdKarte = SdKarte{};
        return SoundKonfigLesen("C:\\KLANG\\qxsound.cfg", "C:\\KLANG\\PROG.EXE");
    }
};

TEST_F(Konfig, DeviceNamesDecideTheOutputs) {
    struct Fall {
        const char* text;
        int ergebnis, digital, musik;
        bool fm;
    } faelle[] = {
        {"wave=blaster\nmidi=blaster\n", 1, 1, 1, true},
        {"WAVE = BLASTER\r\nMIDI = MPU401\r\n", 1, 1, 3, false},  // capitals, blanks, CR LF
        {"wave=none\nmidi=none\n", 1, 0, 0, false},
        {"wave=wss\nmidi=ess\n", 1, 5, 12, true},
        {"wave=blaster \nmidi=blaster\n", 0, 0, 0, false},  // a trailing blank names no device
        {"wave=mpu401\nmidi=none\n", 0, 0, 0, false},       // no digital output of that name
        {"wave=blaster\n", 0, 0, 0, false},
        {"\x1Awave=blaster\nmidi=blaster\n", 0, 0, 0, false},  // Ctrl-Z ends the file at once
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        ASSERT_EQ(Lies(f.text), f.ergebnis);
        if (!f.ergebnis) continue;
        EXPECT_EQ(sdKarte.digital, f.digital);
        EXPECT_EQ(sdKarte.musik, f.musik);
        EXPECT_EQ(sdKarte.musikFm, f.fm);
        EXPECT_EQ(sdNoDigital != 0, f.digital == 0);
    }
}

TEST_F(Konfig, BlasterValueAndLaterKeys) {
    ASSERT_EQ(Lies("wave=blaster\nmidi=blaster\nblaster=A220 I5 D1 T6\n16bit=0\n"), 1);
    EXPECT_EQ(sdKarte.sbPort, 0x220);
    EXPECT_EQ(sdKarte.irq, 5);
    EXPECT_EQ(sdKarte.ausgabemodus, 2);
    EXPECT_TRUE(sdKarte.sechzehnBit);  // the key counts whatever its value
    EXPECT_EQ(sdKarte.dma, 1);         // the 16-bit DMA is D without H
    EXPECT_EQ(sdKarte.mixerEingaenge, 31);
    EXPECT_EQ(sdKarte.startpegel[0], 110);

    // The dialog's own 21-character line keeps its MPU-401 port.
    ASSERT_EQ(Lies("blaster=A220 D1 I7 T1 H5 P330\nirq=10\nwave=blaster\nmidi=blaster\n"), 1);
    EXPECT_EQ(sdKarte.mpuPort, 0x330);
    EXPECT_EQ(sdKarte.dma16, 5);
    EXPECT_EQ(sdKarte.irq, 10);  // a later key overrides blaster
    EXPECT_EQ(sdKarte.ausgabemodus, 0);
    EXPECT_EQ(sdKarte.mixerEingaenge, 0);
}

TEST_F(Konfig, NumbersParseAsTheirKeysSay) {
    ASSERT_EQ(Lies("wave=none\nmidi=none\ntune=-12\nram= D800\nmpuio=3a0\nwss_io= e80\nfmspeed=16x\n"), 1);
    EXPECT_EQ(sdKarte.stimmung, -12);
    EXPECT_EQ(sdKarte.ramSegment, 0);  // ram takes no leading blank
    EXPECT_EQ(sdKarte.mpuPort, 0x3A0);
    EXPECT_EQ(sdKarte.mpuEinPort, 0x3A0);
    EXPECT_EQ(sdKarte.wssPort, 0xE80);
    EXPECT_EQ(sdKarte.fmTempo, 16);
    ASSERT_EQ(Lies("wave=none\nmidi=none\n"), 1);
    EXPECT_EQ(sdKarte.ramSegment, 0xD000);
    EXPECT_EQ(sdKarte.fmTempo, 128);
    EXPECT_EQ(HexZiffer('f'), 15);
    EXPECT_EQ(HexZiffer('G'), -1);
    EXPECT_EQ(HexZiffer(0), -1);
    EXPECT_EQ(SoundKonfigLesen("C:\\KLANG\\FEHLT.CFG", ""), 0);
}

}  // namespace
