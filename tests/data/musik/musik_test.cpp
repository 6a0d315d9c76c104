// The music and the ambient loops as the data build puts them on the CD, played through the
// library's sound front end and measured in the rendered mix: every song lasts a minute or more,
// ends, is neither silent nor clipped and every part of it sounds; every loop is quieter than the
// music and joins its end to its start without a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/klang.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/sound/klangstart.h"

namespace {

namespace fs = std::filesystem;

constexpr int Rate = SdAusgaberate;

struct Song {
    const char* name;
    int stimmen;           // MIDI channels 0.. that carry a part
    bool trommel;          // channel 10 carries a drum part
    const char* zwilling;  // the same tune under the other ending, or null
};

// The names the game asks for: th1..th4.mid with FM music, th1..th6.mpu otherwise; the battle is
// schlacht.mid, or the pair schlacht.mpu and schlach2.mpu.
constexpr Song Songs[] = {
    {"th1.mid", 3, false, "th1.mpu"},          {"th2.mid", 3, true, "th2.mpu"},    {"th3.mid", 3, false, "th3.mpu"},
    {"th4.mid", 3, false, "th4.mpu"},          {"th5.mpu", 3, true, nullptr},      {"th6.mpu", 3, false, nullptr},
    {"schlacht.mid", 3, true, "schlacht.mpu"}, {"schlach2.mpu", 3, true, nullptr},
};

constexpr const char* Klaenge[] = {"HAFEN.WAV",   "ALGIER.WAV",   "PIRATEN.WAV",  "KAJUETE.WAV", "GLOCKE.WAV",
                                   "TAVERNE.WAV", "TAVALGIR.WAV", "BRANDUNG.WAV", "STURM.WAV",   "WERFT.SND"};

fs::path Bauwurzel() {
    const char* bin = std::getenv("KORD_BIN");
    return bin ? fs::absolute(fs::path(bin).parent_path()) : fs::path();
}

fs::path Cd() {
    return Bauwurzel() / "cd" / "KORDAVIN";
}

void Schreibe(const fs::path& pfad, const std::string& text) {
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << text;
}

double Rms(const std::vector<int16_t>& stereo, size_t von, size_t bis) {
    double summe = 0;
    for (size_t i = von; i < bis; ++i) summe += double(stereo[i]) * stereo[i];
    return bis > von ? std::sqrt(summe / double(bis - von)) : 0;
}

double Db(double rms) {
    return 20 * std::log10(std::max(rms, 1e-3) / 32768.0);
}

/// What one play of a song through the front end gave: its length, level and peak.
struct Messung {
    double sekunden = 0, rmsDb = -200;
    int spitze = 0;
    size_t gebogen = 0;  // samples the mixer's limiter had to bend
};

class Musik : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!fs::exists(Cd() / "th1.mid") || !fs::exists(Cd() / "HAFEN.WAV")) return;
        char muster[] = "/tmp/kord-musik-XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        laufwerkC_ = muster;
        vorher_ = fs::current_path();
        setenv("KORDAVINE_DRIVE_C", muster, 1);
        setenv("KORDAVINE_DRIVE_D", (Bauwurzel() / "cd").c_str(), 1);
        pc::SetzeSkript("", false);
        Schreibe(laufwerkC_ / "KLANG" / "klang.ini",
                 "[qxsound.cfg]\nC:\\KLANG\n[Sound.cfg]\nD:\\KORDAVIN\n[Musik.cfg]\nD:\\KORDAVIN\n");
        Schreibe(laufwerkC_ / "KLANG" / "qxsound.cfg", "wave=blaster\r\nmidi=mpu401\r\nblaster=A220 I5 D1 T6\r\n");
        ASSERT_EQ(pc::WechsleVerzeichnis("C:\\KLANG"), 0);
        ASSERT_EQ(ScrmInit(StartKlang | StartOhneKartendialog, "klang.ini"), 0);
        gestartet_ = true;
    }
    static void TearDownTestSuite() {
        if (gestartet_) ScrmExit();
        gestartet_ = false;
        if (!vorher_.empty()) fs::current_path(vorher_);
        if (!laufwerkC_.empty()) fs::remove_all(laufwerkC_);
    }
    void SetUp() override {
        if (!gestartet_) GTEST_SKIP() << "the data build made no music";
        if (sdNoMusic || sdNoDigital) GTEST_SKIP() << "no soundfont: the kit plays no music";
    }

    static std::vector<int16_t> Rendere(size_t bilder) {
        std::vector<int16_t> mix(2 * bilder);
        sdRender(mix);
        return mix;
    }

    /// Plays a song once from its start, a second at a time, until it ends (at most 5 minutes).
    static Messung Miss(const char* name) {
        Messung m;
        if (SpieleMusik(name) != 0) return m;
        double summe = 0;
        size_t proben = 0;
        for (int s = 0; s < 300 && MusikListePosition() == 0; ++s) {
            const std::vector<int16_t> mix = Rendere(Rate);
            for (int16_t w : mix) {
                summe += double(w) * w;
                m.spitze = std::max(m.spitze, std::abs(int(w)));
                if (std::abs(int(w)) > 24000) ++m.gebogen;
            }
            proben += mix.size();
            m.sekunden += 1;
        }
        StoppeMusik();
        m.rmsDb = Db(std::sqrt(summe / double(std::max<size_t>(proben, 1))));
        return m;
    }

    /// The level of the music, measured once: the quietest of the themes and battle pieces.
    static double LeisesteMusikDb() {
        static const double pegel = [] {
            double leiseste = 0;
            for (const Song& song : Songs) leiseste = std::min(leiseste, Miss(song.name).rmsDb);
            return leiseste;
        }();
        return pegel;
    }

    static inline bool gestartet_ = false;
    static inline fs::path laufwerkC_, vorher_;
};

TEST_F(Musik, EverySongLastsAMinuteEndsAndIsNeitherSilentNorClipped) {
    std::map<std::string, double> laenge;
    for (const Song& song : Songs) {
        SCOPED_TRACE(song.name);
        const Messung m = Miss(song.name);
        EXPECT_GE(m.sekunden, 60) << "shorter than a minute";
        EXPECT_LT(m.sekunden, 300) << "does not end";
        EXPECT_GT(m.rmsDb, -30) << "nearly silent";
        EXPECT_LT(m.spitze, 32000) << "clipped";
        EXPECT_LT(double(m.gebogen), 1e-4 * m.sekunden * 2 * Rate) << "too loud for the mixer";
        laenge[song.name] = m.sekunden;
    }
    // The same tune under its other ending plays just as long.
    for (const Song& song : Songs) {
        if (!song.zwilling) continue;
        SCOPED_TRACE(song.zwilling);
        EXPECT_EQ(Miss(song.zwilling).sekunden, laenge[song.name]);
    }
}

TEST_F(Musik, EveryPartOfEverySongSounds) {
    for (const Song& song : Songs) {
        std::vector<int> kanaele;
        for (int k = 0; k < song.stimmen; ++k) kanaele.push_back(k);
        if (song.trommel) kanaele.push_back(9);
        for (int kanal : kanaele) {
            SCOPED_TRACE(std::string(song.name) + " channel " + std::to_string(kanal + 1));
            ASSERT_EQ(SpieleMusik(song.name), 0);
            for (int k = 0; k < 16; ++k) sdSetChannelVolume(k, k == kanal ? 16 : 0);
            const std::vector<int16_t> mix = Rendere(20 * size_t(Rate));
            StoppeMusik();
            EXPECT_GT(Db(Rms(mix, 0, mix.size())), -45) << "the part is silent in the first 20 seconds";
        }
        for (int k = 0; k < 16; ++k) sdSetChannelVolume(k, 16);
    }
}

TEST_F(Musik, EveryLoopIsQuieterThanTheMusicAndJoinsWithoutAStep) {
    const double musik = LeisesteMusikDb();
    for (const char* name : Klaenge) {
        SCOPED_TRACE(name);
        // The loop's length from the front end's own loader.
        uint8_t* daten = nullptr;
        uint32_t laenge = 0;
        int rate = 0, kanaele = 0, bits = 0;
        ASSERT_EQ(LadeWav((std::string("D:\\KORDAVIN\\") + name).c_str(), &daten, &laenge, &rate, &kanaele, &bits), 1);
        GibSoundSpeicher(daten);
        ASSERT_EQ(kanaele * 100 + bits, 116) << "mono 16-bit";
        const size_t bilder = laenge / 2;
        EXPECT_GE(bilder, size_t(8) * Rate) << "a loop this short repeats audibly";

        const int32_t h = LadeSound(name);
        ASSERT_NE(h, 0);
        SoundLautstaerke(h, -1, 64, 127);
        ASSERT_EQ(SpieleSound(h), 0);
        const std::vector<int16_t> mix = Rendere(bilder + Rate / 10);
        EXPECT_EQ(SoundLaeuft(h), 1) << "the loop stopped";
        StoppeSound(h);
        FreiSound(h);

        const double pegel = Db(Rms(mix, 0, 2 * bilder));
        EXPECT_LT(pegel, musik - 3) << "as loud as the music (" << musik << " dB)";
        EXPECT_GT(pegel, musik - 30) << "too quiet to hear under the music";

        // Left channel around the loop point: frame `bilder` is the first sample again.
        auto links = [&](size_t bild) { return double(mix[2 * bild]); };
        double differenzen = 0;
        int n = 0;
        for (size_t b = bilder - Rate / 50; b < bilder + Rate / 50; ++b) {
            if (b == bilder) continue;
            differenzen += std::pow(links(b) - links(b - 1), 2);
            ++n;
        }
        const double ueblich = std::sqrt(differenzen / n);
        EXPECT_LE(std::abs(links(bilder) - links(bilder - 1)), 4 * ueblich + 8) << "a click at the loop point";
        // A click anywhere in the loop: one step between samples far above all others.
        std::vector<double> schritte;
        for (size_t b = 1; b < bilder; ++b) schritte.push_back(std::abs(links(b) - links(b - 1)));
        std::partial_sort(schritte.begin(), schritte.begin() + 10, schritte.end(), std::greater<>());
        EXPECT_LE(schritte[0], 2 * schritte[9] + 8) << "a click inside the loop";

        // Level in 20 ms windows: the change across the loop point is no larger than the largest
        // change between neighbouring windows inside the loop.
        const size_t fenster = Rate / 50;
        auto fensterDb = [&](size_t anfang) { return Db(Rms(mix, 2 * anfang, 2 * (anfang + fenster))); };
        double groessterSprung = 0;
        for (size_t b = fenster; b + fenster <= bilder; b += fenster)
            groessterSprung = std::max(groessterSprung, std::abs(fensterDb(b) - fensterDb(b - fenster)));
        EXPECT_LE(std::abs(fensterDb(bilder) - fensterDb(bilder - fenster)), groessterSprung)
            << "the level jumps at the loop point";
    }
}

}  // namespace
