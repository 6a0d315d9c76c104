// A full-screen RLES sprite drawn onto the screen, against a plain copy of 307,200 bytes in the same
// run. The counter "je_Kopie" is the sprite's time per plain copy; it must stay at or below 20.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"

namespace {

struct Aufbau {
    std::vector<uint8_t> set;
    std::vector<uint8_t> quelle = std::vector<uint8_t>(BildBytes);
    Aufbau() {
        pc::SetzeSkript("", false);
        pc::SetzeGrafikmodus(640, 480, 8);
        Schirm.Videospeicher = Schirm.Sichtpuffer = Schirm.Zeichenpuffer = pc::Videospeicher();
        // A picture as the game's are: runs of sky and sea, transparent gaps, and rows of detail.
        SpriteVorlage s;
        s.W = BildBreite;
        s.H = BildHoehe;
        s.Pixel.resize(BildBytes);
        for (int y = 0; y < BildHoehe; ++y)
            for (int x = 0; x < BildBreite; ++x) {
                uint8_t p = static_cast<uint8_t>(y / 16 + 1);
                if ((x / 40 + y / 30) % 5 == 0) p = 0;
                if (y % 3 == 0 && x % 64 < 32) p = static_cast<uint8_t>(x * 7 + y);
                s.Pixel[y * BildBreite + x] = p;
            }
        set = BaueRlesSet(std::vector{s});
        quelle = s.Pixel;
    }
};

Aufbau& Sprite() {
    static Aufbau aufbau;
    return aufbau;
}

void Kopie(uint8_t* ziel, const uint8_t* quelle) {
    std::memcpy(ziel, quelle, BildBytes);
    benchmark::ClobberMemory();
}

void Zeichne() {
    ZeigeBrush(Sprite().set.data(), 0, 0, 0);
    benchmark::ClobberMemory();
}

template <typename F>
double Sekunden(int n, F f) {
    const auto anfang = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

void PlainCopy(benchmark::State& state) {
    std::vector<uint8_t> ziel(BildBytes);
    for (auto _ : state) Kopie(ziel.data(), Sprite().quelle.data());
    state.SetBytesProcessed(state.iterations() * BildBytes);
}
BENCHMARK(PlainCopy);

void FullScreenRlesSprite(benchmark::State& state) {
    Aufbau& a = Sprite();
    std::vector<uint8_t> ziel(BildBytes);
    for (auto _ : state) Zeichne();
    state.SetBytesProcessed(state.iterations() * BildBytes);
    // Both measured again side by side, so that the ratio does not depend on the machine's load.
    const int n = 50;
    const double kopie = Sekunden(n, [&] { Kopie(ziel.data(), a.quelle.data()); });
    const double sprite = Sekunden(n, Zeichne);
    state.counters["je_Kopie"] = sprite / kopie;
}
BENCHMARK(FullScreenRlesSprite);

}  // namespace
