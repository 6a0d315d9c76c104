// The mix as it is rendered: a sample's tone and pan, a volume change, a song's notes, the tick
// without a device, bad files, and the audio device delivering what the renderer gives.
#include "platform/klang.h"
#include "tests/hilfe/testklang.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A one-track MIDI file: one note of `taste` for about a second at 120 bpm.
std::vector<uint8_t> EinNoteMidi(int taste) {
    std::vector<uint8_t> spur = {0x00,
                                 0xC0,
                                 0x00,  // piano
                                 0x00,
                                 0x90,
                                 static_cast<uint8_t>(taste),
                                 100,  // on
                                 0x81,
                                 0x40,
                                 0x80,
                                 static_cast<uint8_t>(taste),
                                 0,  // off after 192
                                 0x00,
                                 0xFF,
                                 0x2F,
                                 0x00};
    std::vector<uint8_t> d = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    uint32_t n = static_cast<uint32_t>(spur.size());
    for (int i = 3; i >= 0; --i) d.push_back(static_cast<uint8_t>(n >> (8 * i)));
    d.insert(d.end(), spur.begin(), spur.end());
    return d;
}

// Energy of one frequency in a channel of interleaved stereo (Goertzel), per frame.
double Anteil(const std::vector<int16_t>& stereo, int kanal, double hz, size_t von = 0, size_t bis = SIZE_MAX) {
    bis = std::min(bis, stereo.size() / 2);
    double k = 2 * std::cos(2 * std::numbers::pi * hz / SdAusgaberate), s1 = 0, s2 = 0;
    for (size_t i = von; i < bis; ++i) {
        double s = stereo[2 * i + static_cast<size_t>(kanal)] / 32768.0 + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    double n = static_cast<double>(bis - von);
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) / n;
}

class Kit : public ::testing::Test {
protected:
    fs::path ordner;
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("klang_test_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        setenv("KORDAVINE_DRIVE_C", ordner.string().c_str(), 1);
        setenv("KORDAVINE_SCRIPT", "-", 1);  // no device: the renderer alone
        sdKarte = SdKarte{};
        sdKarte.digital = 1;
        sdKarte.musik = 1;
        ASSERT_EQ(sdStartDrivers(""), 1);
    }
    void TearDown() override {
        sdShutdown();
        unsetenv("KORDAVINE_SCRIPT");
        fs::remove_all(ordner);
    }
    std::string Datei(const char* name, const std::vector<uint8_t>& inhalt) {
        fs::path p = ordner / name;
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
        return std::string("C:\\") + name;
    }
    static std::vector<int16_t> Rendere(size_t bilder) {
        std::vector<int16_t> puffer(2 * bilder);
        sdRender(puffer);
        return puffer;
    }
};

TEST_F(Kit, SampleToneAndPanAppearInTheMix) {
    uint8_t* daten = nullptr;
    uint32_t laenge = 0;
    uint16_t rate = 0;
    uint8_t kanaele = 0, bits = 0;
    ASSERT_EQ(sdLoadWave(Datei("ton.wav", SinusWav(440, 22050, 22050, 0.8 * 32767.0)).c_str(), &daten, &laenge, &rate,
                         &kanaele, &bits),
              1);
    EXPECT_EQ(rate, SdAusgaberate);
    EXPECT_EQ(kanaele, 1);
    EXPECT_EQ(bits, 16);
    EXPECT_NEAR(laenge, 2u * SdAusgaberate, 64u);  // resampled to the output rate

    uint16_t mitte = sdPlaySample(daten, laenge, 127, 64, 64, 1, 16, 0);
    ASSERT_NE(mitte, SdKeinHandle);
    auto mix = Rendere(8192);
    EXPECT_GT(Anteil(mix, 0, 440), 5 * Anteil(mix, 0, 660));
    EXPECT_NEAR(Anteil(mix, 0, 440), Anteil(mix, 1, 440), 1e-6);
    EXPECT_EQ(sdVoicePosition(mitte), 2 * 8192);
    sdStopVoice(mitte);
    EXPECT_EQ(sdVoicePosition(mitte), -1);

    uint16_t links = sdPlaySample(daten, laenge, 127, 64, 0, 1, 16, 0);
    EXPECT_NE(links, mitte);  // handles are not reused at once
    mix = Rendere(8192);
    EXPECT_GT(Anteil(mix, 0, 440), 0.1);
    EXPECT_LT(Anteil(mix, 1, 440), 1e-6);

    // A volume change takes effect from the next frame rendered.
    sdSetVoiceVolume(links, 0);
    mix = Rendere(4096);
    EXPECT_LT(Anteil(mix, 0, 440), 1e-6);
    std::free(daten);
}

TEST_F(Kit, VoicesEndOrLoopAndPitchChangesSpeed) {
    std::vector<int16_t> kurz(100, 1000);
    const auto* d = reinterpret_cast<const uint8_t*>(kurz.data());
    uint16_t einmal = sdPlaySample(d, 200, 127, 64, 64, 1, 16, 0);
    uint16_t schleife = sdPlaySample(d, 200, 127, 64, 64, 1, 16, 1);
    uint16_t doppelt = sdPlaySample(d, 200, 127, 128, 64, 1, 16, 1);
    Rendere(150);
    EXPECT_EQ(sdVoicePosition(einmal), -1);
    EXPECT_EQ(sdVoicePosition(schleife), 2 * 50);
    EXPECT_EQ(sdVoicePosition(doppelt), 2 * ((150 * 2) % 100));
    EXPECT_EQ(sdPlaySample(d, 3, 127, 64, 64, 1, 16, 0), SdKeinHandle);  // below 4 bytes
}

TEST_F(Kit, SongNotesAppearAndTheSongEnds) {
    uint8_t* daten = nullptr;
    uint32_t groesse = 0;
    int32_t w1 = -5, w2 = -5;
    std::string pfad = Datei("lied.mid", EinNoteMidi(69));
    pfad.resize(pfad.size() - 4);  // ".mid" is added to a name without a dot
    ASSERT_EQ(sdLoadSong(pfad.c_str(), &daten, &groesse, &w1, &w2), 1);
    if (sdNoMusic) GTEST_SKIP() << "no soundfont on this machine";
    uint16_t song = sdPlaySong(daten, groesse, 0, w2);
    ASSERT_NE(song, SdKeinHandle);
    EXPECT_EQ(sdSongStatus(song), 0);
    auto mix = Rendere(SdAusgaberate / 2);
    EXPECT_GT(Anteil(mix, 0, 440, 2000), 4 * Anteil(mix, 0, 523.25, 2000));
    EXPECT_GT(Anteil(mix, 0, 440, 2000), 0.002);
    Rendere(SdAusgaberate);  // past the last note
    EXPECT_EQ(sdSongStatus(song), INT32_MAX);

    // Channel scale 0 silences a new play of the song.
    sdSetChannelVolume(0, 0);
    song = sdPlaySong(daten, groesse, 0, w2);
    mix = Rendere(SdAusgaberate / 4);
    EXPECT_LT(Anteil(mix, 0, 440, 2000), 1e-4);
    sdStopSong(song);
    EXPECT_EQ(sdSongStatus(song), INT32_MAX);
    std::free(daten);
}

// Rendered in the device's blocks: the synthesiser rests once a block of it was silent.
std::vector<int16_t> RendereInBloecken(size_t bloecke) {
    std::vector<int16_t> alles, block(2 * 1024);
    for (size_t i = 0; i < bloecke; ++i) {
        sdRender(block);
        alles.insert(alles.end(), block.begin(), block.end());
    }
    return alles;
}

TEST_F(Kit, ASongsReleaseAndReverbSoundOutAndASongAfterTheSilenceSoundsTheSame) {
    const std::vector<uint8_t> lied = EinNoteMidi(69);
    const uint16_t song = sdPlaySong(lied.data(), static_cast<uint32_t>(lied.size()), 0, 0);
    if (song == SdKeinHandle) GTEST_SKIP() << "no soundfont on this machine";
    const auto erstes = RendereInBloecken(3 * SdAusgaberate / 1024);  // the note ends after a second
    ASSERT_EQ(sdSongStatus(song), INT32_MAX);
    size_t letztes = 0;
    for (size_t i = 0; i < erstes.size(); ++i)
        if (erstes[i] != 0) letztes = i / 2;
    EXPECT_GT(letztes, SdAusgaberate * 11 / 10) << "the release and the reverb still sound after the song";
    EXPECT_LT(letztes, SdAusgaberate * 5 / 2) << "and die away";

    sdStopSong(song);
    RendereInBloecken(SdAusgaberate / 1024);  // silence: the synthesiser rests
    const uint16_t wieder = sdPlaySong(lied.data(), static_cast<uint32_t>(lied.size()), 0, 0);
    const auto zweites = RendereInBloecken(3 * SdAusgaberate / 1024);
    // The player's events fall on the synthesiser's blocks of 64 frames: a song begun at another
    // moment may begin a few frames later. From its first sound on it is the same.
    const auto beginn = [](const std::vector<int16_t>& mix) {
        return static_cast<size_t>(std::find_if(mix.begin(), mix.end(), [](int16_t s) { return s != 0; }) -
                                   mix.begin()) &
               ~size_t{1};
    };
    const size_t a = beginn(erstes), b = beginn(zweites);
    ASSERT_LT(std::max(a, b) - std::min(a, b), 2u * 64);
    // The reverb's modulation runs on with the rendered frames, so a song later sounds a little
    // different in its last bits: the difference stays far below the song itself.
    double unterschied = 0, signal = 0;
    for (size_t i = 0; a + i < erstes.size() && b + i < zweites.size(); ++i) {
        const double d = erstes[a + i] - zweites[b + i];
        unterschied += d * d;
        signal += static_cast<double>(erstes[a + i]) * erstes[a + i];
    }
    EXPECT_GT(signal, 0);
    EXPECT_LT(unterschied, 1e-5 * signal) << "the song sounds as it did the first time";
    sdStopSong(wieder);
}

TEST_F(Kit, TheTickAdvancesVoicesWithoutADevice) {
    EXPECT_FALSE(sdGeraetLaeuft());
    std::vector<int16_t> lang(SdAusgaberate * 2, 0);
    uint16_t h = sdPlaySample(reinterpret_cast<const uint8_t*>(lang.data()), SdAusgaberate * 4, 127, 64, 64, 1, 16, 0);
    for (int i = 0; i < 128; ++i) sdTimerTick();
    EXPECT_EQ(sdVoicePosition(h), 2 * SdAusgaberate);
}

TEST_F(Kit, BadFilesLoadNothing) {
    uint8_t* daten = nullptr;
    uint32_t n = 0;
    int32_t w = 0;
    auto wav = SinusWav(440, 22050, 100, 0.8 * 32767.0);
    auto midi = EinNoteMidi(60);
    struct Fall {
        const char* name;
        std::vector<uint8_t> inhalt;
    };
    std::vector<uint8_t> kurzeWav(wav.begin(), wav.begin() + 30), kurzeMidi(midi.begin(), midi.begin() + 25);
    std::vector<uint8_t> falscheSpur = midi;
    falscheSpur[21] = 0x7F;  // track length beyond the file
    for (const Fall& f : {Fall{"a.wav", kurzeWav}, Fall{"b.wav", {'R', 'I', 'F', 'F'}}, Fall{"c.wav", midi}})
        EXPECT_EQ(sdLoadWave(Datei(f.name, f.inhalt).c_str(), &daten, &n, nullptr, nullptr, nullptr), 0) << f.name;
    for (const Fall& f : {Fall{"a.mid", kurzeMidi}, Fall{"b.mid", falscheSpur}, Fall{"c.mid", wav}})
        EXPECT_EQ(sdLoadSong(Datei(f.name, f.inhalt).c_str(), &daten, &n, &w, &w), 0) << f.name;
    EXPECT_EQ(sdLoadWave("C:\\FEHLT.WAV", &daten, &n, nullptr, nullptr, nullptr), 0);
}

TEST_F(Kit, BlockConversionSizesAndConvertsInPlace) {
    uint32_t aus = 0;
    int k = 0, b = 0;
    uint32_t bedarf = sdConvertedSize(8000, 22050, 1, 8, 1, 1, &aus, &k, &b);
    ASSERT_GT(bedarf, 0u);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(b, 16);
    EXPECT_NEAR(aus, 8000u * 2 * 2, 16u);
    std::vector<uint8_t> block(bedarf, 128);  // 8-bit silence
    EXPECT_EQ(sdConvertWave(block.data(), 8000, 22050, 1, 8, 1, 1, bedarf), aus);
    for (uint32_t i = 0; i < aus; ++i) ASSERT_EQ(block[i], 0) << i;            // 16-bit silence
    EXPECT_EQ(sdConvertedSize(8000, 22050, 1, 8, 2, 1, &aus, &k, &b), 0u);     // not PCM
    EXPECT_EQ(sdConvertWave(block.data(), 8000, 22050, 1, 8, 1, 1, 100), 0u);  // buffer too small
}

// The disk driver writes what the device callback rendered: the same tone, unclipped.
TEST(KitGeraet, TheDevicePathDeliversTheMix) {
    auto pfad = fs::temp_directory_path() / ("klang_disk_" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", pfad.string().c_str(), 1);
    unsetenv("KORDAVINE_SCRIPT");
    sdKarte = SdKarte{};
    sdKarte.digital = 1;
    ASSERT_EQ(sdStartDrivers(""), 1);
    if (!sdGeraetLaeuft()) GTEST_SKIP() << "SDL has no disk audio driver here";
    std::vector<int16_t> ton(SdAusgaberate / 4);
    for (size_t i = 0; i < ton.size(); ++i)
        ton[i] =
            static_cast<int16_t>(20000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / SdAusgaberate));
    uint16_t h = sdPlaySample(reinterpret_cast<const uint8_t*>(ton.data()), static_cast<uint32_t>(ton.size() * 2), 127,
                              64, 0, 1, 16, 0);
    ASSERT_NE(h, SdKeinHandle);
    for (int i = 0; i < 200 && sdVoicePosition(h) != -1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    sdShutdown();
    std::vector<int16_t> roh(fs::file_size(pfad) / 2);
    std::ifstream(pfad, std::ios::binary)
        .read(reinterpret_cast<char*>(roh.data()), static_cast<std::streamsize>(roh.size() * 2));
    fs::remove(pfad);
    size_t erstes = 0;  // the first sounding frame holds ton[1]
    while (erstes < roh.size() / 2 && roh[2 * erstes] == 0) ++erstes;
    ASSERT_GT(erstes, 0u);
    ASSERT_LT(erstes + ton.size(), roh.size() / 2) << "the tone did not reach the device";
    size_t basis = erstes - 1;
    // The same voice rendered without a device gives the same frames.
    setenv("KORDAVINE_SCRIPT", "-", 1);
    ASSERT_EQ(sdStartDrivers(""), 1);
    sdPlaySample(reinterpret_cast<const uint8_t*>(ton.data()), static_cast<uint32_t>(ton.size() * 2), 127, 64, 0, 1, 16,
                 0);
    std::vector<int16_t> erwartet(2 * ton.size());
    sdRender(erwartet);
    sdShutdown();
    unsetenv("KORDAVINE_SCRIPT");
    std::vector<int16_t> geliefert(roh.begin() + static_cast<std::ptrdiff_t>(2 * basis),
                                   roh.begin() + static_cast<std::ptrdiff_t>(2 * (basis + ton.size())));
    EXPECT_EQ(geliefert, erwartet);
    EXPECT_GT(Anteil(geliefert, 0, 440), 0.1);
}

}  // namespace

namespace {

double Effektivwert(const std::vector<int16_t>& mix) {
    double summe = 0;
    for (int16_t s : mix) summe += static_cast<double>(s) * s;
    return std::sqrt(summe / static_cast<double>(mix.size()));
}

int Spitze(const std::vector<int16_t>& mix) {
    int spitze = 0;
    for (int16_t s : mix) spitze = std::max(spitze, std::abs(static_cast<int>(s)));
    return spitze;
}

// A three-note chord on piano, strings and a bass, held for two seconds.
std::vector<uint8_t> Akkord() {
    std::vector<uint8_t> spur = {0x00, 0xC0, 0,  0x00, 0xC1, 48,   0x00, 0xC2, 33,   0x00, 0x90, 60,  100,
                                 0x00, 0x91, 64, 100,  0x00, 0x92, 36,   100,  0x83, 0x00, 0x80, 60,  0,
                                 0x00, 0x81, 64, 0,    0x00, 0x82, 36,   0,    0x00, 0xFF, 0x2F, 0x00};
    std::vector<uint8_t> d = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    auto n = static_cast<uint32_t>(spur.size());
    for (int i = 3; i >= 0; --i) d.push_back(static_cast<uint8_t>(n >> (8 * i)));
    d.insert(d.end(), spur.begin(), spur.end());
    return d;
}

TEST_F(Kit, MusicAndEffectsAreAboutEquallyLoudAndDoNotClipTogether) {
    std::vector<uint8_t> lied = Akkord();
    uint16_t song = sdPlaySong(lied.data(), static_cast<uint32_t>(lied.size()), 0, 0);
    if (song == SdKeinHandle) GTEST_SKIP() << "no soundfont on this machine";
    std::vector<int16_t> musik(2 * SdAusgaberate);
    sdRender(musik);
    sdStopSong(song);
    sdAllNotesOff();
    std::vector<int16_t> still(2 * SdAusgaberate);
    sdRender(still);  // let the release and reverb die away

    // A full-scale effect at full volume.
    std::vector<int16_t> ton(SdAusgaberate);
    for (size_t i = 0; i < ton.size(); ++i)
        ton[i] =
            static_cast<int16_t>(32000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / SdAusgaberate));
    uint16_t h = sdPlaySample(reinterpret_cast<const uint8_t*>(ton.data()), static_cast<uint32_t>(ton.size() * 2), 127,
                              64, 64, 1, 16, 0);
    std::vector<int16_t> effekt(2 * SdAusgaberate);
    sdRender(effekt);
    sdStopVoice(h);
    double verhaeltnis = Effektivwert(musik) / Effektivwert(effekt);
    EXPECT_GT(verhaeltnis, 0.4);
    EXPECT_LT(verhaeltnis, 2.5);
    EXPECT_LT(Spitze(musik) + Spitze(effekt), 32767) << "together they stay inside 16 bits";
}

}  // namespace
