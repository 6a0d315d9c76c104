// Battle sounds through the library's sound front end: loaded once per name, and heard only when
// there is digital output and the battle entry's setting is on.
#include <cstdint>
#include <fstream>
#include <vector>

#include "game/battle/objects/schlachtobjekt.h"
#include "platform/maschine.h"
#include "scrmodul/sound/klangstart.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

/// A short mono 8-bit WAV of a square wave.
void SchreibeWav(const char* name) {
    constexpr uint32_t bilder = 4000;
    std::vector<uint8_t> d;
    auto wort = [&](uint32_t w, int n) {
        for (int i = 0; i < n; ++i) d.push_back(static_cast<uint8_t>(w >> (8 * i)));
    };
    auto text = [&](const char* t) { d.insert(d.end(), t, t + 4); };
    text("RIFF");
    wort(36 + bilder, 4);
    text("WAVE");
    text("fmt ");
    wort(16, 4);
    wort(1, 2);
    wort(1, 2);
    wort(11025, 4);
    wort(11025, 4);
    wort(1, 2);
    wort(8, 2);
    text("data");
    wort(bilder, 4);
    for (uint32_t i = 0; i < bilder; ++i) d.push_back((i / 10) % 2 ? 200 : 56);
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), static_cast<long>(d.size()));
}

class Klang : public SchlachtTest {
protected:
    void TearDown() override {
        for (int n = 0; n < SchlachtSoundAnzahl; ++n)
            while (SchlachtSoundTabelle[n].Anzahl > 0) RemoveSchlachtSound(n);
        if (Kit) BeendeSoundDrive("C:\\qxsound.cfg");
        SchlachtSoundPfad[0] = '\0';
        SchlachtSoundEinstellung = 1;
        SchlachtKlangAktiv = 0;
        SchlachtTest::TearDown();
    }
    bool Kit = false;
};

TEST_F(Klang, NurMitDigitalausgabeUndEinstellung) {
    SchlachtSoundEinstellung = 1;
    PruefeSchlachtSound();
    EXPECT_EQ(SchlachtKlangAktiv, 0) << "no kit started: no digital output";

    std::ofstream("qxsound.cfg") << "wave=blaster\r\nmidi=none\r\nblaster=A220 I5 D1 T6\r\n";
    ASSERT_EQ(StarteSoundDrive("C:\\qxsound.cfg", "wav.txt", "SDRIVE"), 0);
    Kit = true;
    InitSoundPfad(0, 0, 0, 0);
    ASSERT_EQ(HatDigitalSound(), 1);
    SchreibeWav("treffer.sss");
    std::snprintf(SchlachtSoundPfad, sizeof SchlachtSoundPfad, "C:\\");  // the separator is the ini's

    InitSchlachtSound(5);
    InitSchlachtSound(5);
    const int h = SchlachtSoundTabelle[5].Handle;
    ASSERT_NE(h, 0);
    EXPECT_EQ(SchlachtSoundTabelle[5].Anzahl, 2);
    InitSchlachtSound(6);  // kanonew1.sss is missing: silent, counted, tried again next time
    EXPECT_EQ(SchlachtSoundTabelle[6].Handle, 0);
    EXPECT_EQ(SchlachtSoundTabelle[6].Anzahl, 1);
    PlaySchlachtSound(6);

    SchlachtSoundEinstellung = 0;
    PruefeSchlachtSound();
    EXPECT_EQ(SchlachtKlangAktiv, 0);
    PlaySchlachtSound(5);
    EXPECT_EQ(SoundLaeuft(h), 0) << "switched off in the battle entry";

    SchlachtSoundEinstellung = 1;
    PruefeSchlachtSound();
    EXPECT_EQ(SchlachtKlangAktiv, 1);
    PlaySchlachtSound(5);
    EXPECT_EQ(SoundLaeuft(h), 1);

    RemoveSchlachtSound(5);
    EXPECT_EQ(SchlachtSoundTabelle[5].Handle, h);
    RemoveSchlachtSound(5);
    EXPECT_EQ(SchlachtSoundTabelle[5].Handle, 0);
    EXPECT_EQ(SchlachtSoundTabelle[5].Anzahl, 0);
}

}  // namespace
