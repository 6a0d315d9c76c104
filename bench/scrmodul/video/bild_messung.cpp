// A full 640 x 480 picture onto the screen, against a plain copy of the same 307,200 bytes in the
// same run. The counter "je_Kopie" is the picture's time per plain copy; it must stay at or below 2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/schirm.h"

namespace {

struct Aufbau {
    std::unique_ptr<BildBlock> block = std::make_unique<BildBlock>();
    Aufbau() {
        pc::SetzeSkript("", false);
        pc::SetzeGrafikmodus(640, 480, 8);
        Schirm.Videospeicher = Schirm.Sichtpuffer = Schirm.Zeichenpuffer = pc::Videospeicher();
        Schirm.Bilder = block.get();
        Schirm.Hintergrund = block->Hintergrund;
        for (int i = 0; i < BildBytes; ++i) block->Hintergrund[i] = static_cast<uint8_t>(i * 7);
    }
};

Aufbau& Bildschirm() {
    static Aufbau aufbau;
    return aufbau;
}

void Bild() {
    KopiereAufSchirm(Schirm.Hintergrund, Schirm.Videospeicher, 0, 0, BildBreite, BildHoehe);
}

void Kopie(uint8_t* ziel, const uint8_t* quelle) {
    std::memcpy(ziel, quelle, BildBytes);
    benchmark::ClobberMemory();
}

template <typename F>
double Sekunden(int n, F f) {
    const auto anfang = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

void PlainCopy(benchmark::State& state) {
    Bildschirm();
    std::vector<uint8_t> ziel(BildBytes);
    for (auto _ : state) Kopie(ziel.data(), Schirm.Hintergrund);
    state.SetBytesProcessed(state.iterations() * BildBytes);
}
BENCHMARK(PlainCopy);

void PictureOntoScreen(benchmark::State& state) {
    Bildschirm();
    std::vector<uint8_t> ziel(BildBytes);
    for (auto _ : state) {
        Bild();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * BildBytes);
    // The comparison in this run: alternate rounds so that both see the same machine.
    double bild = 0, kopie = 0;
    for (int runde = 0; runde < 5; ++runde) {
        kopie += Sekunden(200, [&] { Kopie(ziel.data(), Schirm.Hintergrund); });
        bild += Sekunden(200, [] {
            Bild();
            benchmark::ClobberMemory();
        });
    }
    state.counters["je_Kopie"] = bild / kopie;
}
BENCHMARK(PictureOntoScreen);

}  // namespace
