// The sound front end through the library's start: kit start results, sample slots and handles,
// ramps heard in the mix, music slots and the title list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/klang.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/sound/klangstart.h"
#include "umgebung.h"

namespace {

class Vorne : public ::testing::Test {
protected:
    void SetUp() override {
        SchreibeText("klang.ini", "[qxsound.cfg]\nC:\\KLANG\n[Sound.cfg]\nC:\\KLANG\n[Musik.cfg]\nC:\\KLANG\n");
        SchreibeText("qxsound.cfg", "wave=blaster\r\nmidi=mpu401\r\nblaster=A220 I5 D1 T6\r\n");
        SchreibeDatei("TON.WAV", SinusWav(440, 22050, 2205));
        SchreibeDatei("LANG.WAV", SinusWav(440, 22050, 22050));
        SchreibeDatei("EINS.MID", EinNoteMidi(69, 48));
        SchreibeDatei("ZWEI.MID", EinNoteMidi(72, 48));
    }
    void TearDown() override {
        if (gestartet) ScrmExit();
    }
    int Starte(int flags = StartKlang | StartOhneKartendialog) {
        gestartet = true;
        return ScrmInit(flags, "klang.ini");
    }
    // Lets virtual time pass with the mouse poll running the idle hooks.
    static void Vergehe(int ms) {
        for (int t = 0; t < ms; t += 10) {
            pc::Warte(10);
            MausTasten();
        }
    }
    static double Ton(int bilder = 4096) {
        std::vector<int16_t> mix(2 * static_cast<size_t>(bilder));
        sdRender(mix);
        return Anteil(mix, 0, 440);
    }
    bool gestartet = false;
};

TEST_F(Vorne, KitStartResults) {
    ASSERT_EQ(Starte(), 0);
    EXPECT_EQ(HoleMusikArt(), sdNoMusic ? 0 : 2);  // an MPU-401 is no FM synthesizer
    EXPECT_EQ(HatDigitalSound(), 1);
    EXPECT_GE(HookSuche(MusikListeSchritt), 0);
    EXPECT_GE(HookSuche(FadeSchritt), 0);
    uint32_t marke = 0;
    int bits = 0, rate = 0, kanaele = 0;
    EXPECT_EQ(HoleSoundFormat(&marke, &bits, &rate, &kanaele), 0);
    EXPECT_EQ(marke, 0x12345678u);
    EXPECT_EQ(bits * 100000 + rate * 10 + kanaele, 8 * 100000 + 220501);
    ScrmExit();
    gestartet = false;
    EXPECT_EQ(HatDigitalSound(), 0);
    EXPECT_LT(HookSuche(FadeSchritt), 0);

    pc::Entferne("C:\\KLANG\\qxsound.cfg");
    EXPECT_EQ(Starte(), -2) << "no file, no dialog";
    ScrmExit();
    SchreibeText("qxsound.cfg", "wave=laser\nmidi=none\n");
    EXPECT_EQ(Starte(), -3);
    EXPECT_EQ(HatDigitalSound(), 0);
    EXPECT_EQ(HoleMusikArt(), 0);
    EXPECT_EQ(LadeSound("TON.WAV"), 0);
    EXPECT_EQ(LadeSampleSlot("TON.WAV"), -20);
}

// Without the sample table (kit not started, or its start failed) every handle and ramp key gets
// the answers of handle 0, also a handle that a running kit would hold.
TEST_F(Vorne, OhneTabelleWieHandleNull) {
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        if (lauf == 1) {
            SchreibeText("qxsound.cfg", "wave=keine\r\nmidi=keine\r\n");
            ASSERT_EQ(Starte(), -3);
        }
        int schleife = 7, pan = 7, laut = 7;
        EXPECT_EQ(HoleSound(0x8000, &schleife, &pan, &laut), -1);
        EXPECT_EQ(schleife * 100 + pan * 10 + laut, 777);
        EXPECT_EQ(SoundFade(0x8000, 0, 0, 0, 0, 0, 0), -1);
        EXPECT_EQ(SoundFadeFertig(0x8000), 1);
        EXPECT_EQ(StarteFade(0, 0, 0, 0, 0, 0, 0, 0), -1);
        EXPECT_EQ(StarteFade(-2, 0, 0, 0, 0, 0, 0, 0), -1);
        EXPECT_EQ(SpieleSound(0x8000), -1);
        EXPECT_EQ(SoundLaeuft(0x8000), 0);
    }
}

TEST_F(Vorne, HandlesAndSlots) {
    ASSERT_EQ(Starte(), 0);
    int32_t h = LadeSound("TON.WAV");
    ASSERT_EQ(h, 0x8000);
    EXPECT_EQ(LadeSound("FEHLT.WAV"), 0);
    // Handle 0 and handles outside the table do nothing.
    for (int32_t tot : {0, 0x7FFF, 0x8040, -1}) {
        EXPECT_EQ(SpieleSound(tot), -1);
        EXPECT_EQ(StoppeSound(tot), -1);
        EXPECT_EQ(SoundLaeuft(tot), 0);
        EXPECT_EQ(SoundFadeFertig(tot), 1);
        EXPECT_EQ(SoundFade(tot, 0, 0, 0, 0, 0, 0), -1);
    }
    EXPECT_EQ(SpieleSampleSlot(64, 0, 0, 0), -1);
    EXPECT_EQ(StarteFade(64, 0, 0, 0, 0, 0, 0, 0), -1);

    SoundLautstaerke(h, -1, 300, 200);
    int schleife = 0, pan = 0, laut = 0;
    HoleSound(h, &schleife, &pan, &laut);
    EXPECT_EQ(schleife * 10000 + pan * 100 + laut, 1 * 10000 + 127 * 100 + 127);
    SpieleSampleSlot(0, 0, 64, -1);  // loop 0, pan centre, volume kept
    HoleSound(h, &schleife, &pan, &laut);
    EXPECT_EQ(schleife, 0);
    EXPECT_EQ(SoundLaeuft(h), 1);

    // Two plays of one sample: freeing it silences both before the data go.
    SpieleSound(h);
    EXPECT_GT(Ton(), 0.01);
    FreiSound(h);
    EXPECT_LT(Ton(), 1e-6);
    EXPECT_EQ(SoundLaeuft(h), 0);
    EXPECT_EQ(SpieleSound(h), -1) << "a freed slot plays nothing";

    // The loader of its own: through the file-access table into a library block.
    uint8_t* daten = nullptr;
    uint32_t laenge = 0;
    int rate = 0, kanaele = 0, bits = 0;
    ASSERT_EQ(LadeWav("TON.WAV", &daten, &laenge, &rate, &kanaele, &bits), 1);
    EXPECT_EQ(rate * 100 + kanaele * 10 + bits / 8, SdAusgaberate * 100 + 12);
    EXPECT_NEAR(laenge, 2u * 4410, 8u);
    GibSoundSpeicher(daten);
    SchreibeText("KAPUTT.WAV", "RIFF....WAVEfmt ");
    EXPECT_EQ(LadeWav("KAPUTT.WAV", &daten, &laenge, &rate, &kanaele, &bits), 0);

    SoundAus();
    EXPECT_EQ(LadeSound("TON.WAV"), 0);
    SoundAn();
    for (int i = 0; i < 64; ++i) ASSERT_EQ(LadeSampleSlot("TON.WAV"), i);
    EXPECT_EQ(LadeSampleSlot("TON.WAV"), -1);
    GibSampleSlot(5);
    EXPECT_EQ(LadeSampleSlot("TON.WAV"), 5);
}

TEST_F(Vorne, RampsAreHeardInTheMix) {
    ASSERT_EQ(Starte(), 0);
    int32_t h = LadeSound("LANG.WAV");
    SoundLautstaerke(h, 1, 64, 127);
    SpieleSound(h);
    double voll = Ton();
    ASSERT_GT(voll, 0.01);
    // Volume 127 -> 0 over 400 ms, pan left alone (duration -1).
    ASSERT_EQ(SoundFade(h, 0, 0, 127, 0, -1, 400), 0);
    EXPECT_EQ(SoundFadeFertig(h), 0);
    Vergehe(200);
    double halb = Ton();
    EXPECT_GT(halb, 0.3 * voll);
    EXPECT_LT(halb, 0.7 * voll);
    Vergehe(300);
    EXPECT_LT(Ton(), 1e-6);
    EXPECT_EQ(SoundFadeFertig(h), 1);
    EXPECT_EQ(FadeFertig(-1), 1);
    EXPECT_EQ(FadeFertig(7), 0);

    // Duration 0 jumps at the next step; a pan ramp to 0 empties the right channel.
    SoundFade(h, 0, 0, 127, 127, 0, 0);
    FadeSchritt();
    std::vector<int16_t> mix(8192);
    sdRender(mix);
    EXPECT_GT(Anteil(mix, 0, 440), 0.01);
    EXPECT_LT(Anteil(mix, 1, 440), 1e-6);
}

TEST_F(Vorne, MusicSlotsAndTheTitleList) {
    ASSERT_EQ(Starte(), 0);
    if (sdNoMusic) GTEST_SKIP() << "no soundfont on this machine";
    EXPECT_EQ(SpieleMusik("FEHLT"), -1);
    ASSERT_EQ(SpieleMusik("EINS"), 0);  // ".mid" is added
    EXPECT_EQ(MusikListePosition(), 0);
    Vergehe(1500);
    EXPECT_EQ(MusikListePosition(), -1) << "the title ended";

    // Repeat 1: two passes of two titles, then the list is exhausted.
    const char* namen[] = {"EINS.MID", "ZWEI.MID", nullptr};
    MusikListe(namen, 1);
    std::vector<int> gehoert;
    for (int t = 0; t < 8000; t += 50) {
        int p = MusikListePosition();
        if (p >= 0 && (gehoert.empty() || gehoert.back() != p)) gehoert.push_back(p);
        Vergehe(50);
    }
    EXPECT_EQ(gehoert, (std::vector<int>{0, 1, 0, 1}));

    // An empty list starts nothing; a title from outside ends a list.
    const char* leer[] = {nullptr};
    MusikListe(leer, -1);
    Vergehe(1000);
    EXPECT_EQ(MusikListePosition(), -1);
    MusikListe(namen, -1);
    SpieleMusik("ZWEI");
    EXPECT_EQ(MusikListePosition(), 0);
    Vergehe(2000);
    EXPECT_EQ(MusikListePosition(), -1) << "the list did not go on";

    StoppeMusik();
    for (int i = 0; i < 8; ++i) ASSERT_EQ(LadeMusikSlot("EINS"), i);
    EXPECT_EQ(LadeMusikSlot("EINS"), -1);
    EXPECT_EQ(SetzeMusikLautstaerke(8, 255), -1);
    EXPECT_EQ(SpieleMusikSlot(3, 0), 0);
    EXPECT_EQ(MusikSlotLaeuft(3), 1);
    GibMusikSlot(3);
    EXPECT_EQ(MusikSlotLaeuft(3), 0);
    EXPECT_EQ(LadeMusikSlot("EINS"), 3);
    EXPECT_EQ(MusikSlotLaeuft(3), 0) << "a new song in the slot has no handle yet";
}

}  // namespace
