// The mixer against real time: 16 voices, a six-part song through the synthesizer, and silence with
// the synthesizer ready. The counter "xEchtzeit" is seconds of sound rendered per second of CPU.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/klang.h"

namespace {

constexpr int Block = 1024;

void Starte(bool musik) {
    setenv("KORDAVINE_SCRIPT", "-", 1);  // no device: render only
    sdKarte = SdKarte{};
    sdKarte.digital = 1;
    sdKarte.musik = musik ? 1 : 0;
    sdStartDrivers("");
}

/// Renders a block per iteration, counts the sound's seconds against real time, and shuts the mixer down.
void MischeGegenEchtzeit(benchmark::State& state) {
    std::vector<int16_t> mix(2 * Block);
    int64_t bilder = 0;
    for (auto _ : state) {
        sdRender(mix);
        benchmark::DoNotOptimize(mix.data());
        bilder += Block;
    }
    state.counters["xEchtzeit"] =
        benchmark::Counter(static_cast<double>(bilder) / SdAusgaberate, benchmark::Counter::kIsRate);
    sdShutdown();
}

void SechzehnStimmen(benchmark::State& state) {
    Starte(false);
    std::vector<std::vector<int16_t>> toene;
    for (int v = 0; v < 16; ++v) {
        std::vector<int16_t> ton(SdAusgaberate);
        for (size_t i = 0; i < ton.size(); ++i)
            ton[i] = static_cast<int16_t>(
                8000 * std::sin(2 * std::numbers::pi * (220 + 30 * v) * static_cast<double>(i) / SdAusgaberate));
        toene.push_back(std::move(ton));
    }
    for (int v = 0; v < 16; ++v)
        sdPlaySample(reinterpret_cast<const uint8_t*>(toene[static_cast<size_t>(v)].data()),
                     static_cast<uint32_t>(toene[static_cast<size_t>(v)].size() * 2), 100, 64, v * 8, 1, 16, 1);
    MischeGegenEchtzeit(state);
}
BENCHMARK(SechzehnStimmen);

void Vlq(std::vector<uint8_t>& d, uint32_t n) {
    if (n >= 128) d.push_back(static_cast<uint8_t>(0x80 | (n >> 7)));
    d.push_back(static_cast<uint8_t>(n & 0x7F));
}

// Six channels with their own instruments, eighth notes in parallel, eight bars, played in a loop.
std::vector<uint8_t> SechsStimmen() {
    std::vector<uint8_t> spur;
    static const int programme[] = {0, 24, 33, 40, 56, 73};
    for (int k = 0; k < 6; ++k) {
        spur.insert(spur.end(), {0x00, static_cast<uint8_t>(0xC0 | k), static_cast<uint8_t>(programme[k])});
    }
    for (int schritt = 0; schritt < 64; ++schritt) {
        for (int k = 0; k < 6; ++k) {
            Vlq(spur, 0);
            spur.insert(spur.end(),
                        {static_cast<uint8_t>(0x90 | k), static_cast<uint8_t>(48 + 5 * k + schritt % 7), 90});
        }
        for (int k = 0; k < 6; ++k) {
            Vlq(spur, k == 0 ? 48 : 0);
            spur.insert(spur.end(),
                        {static_cast<uint8_t>(0x80 | k), static_cast<uint8_t>(48 + 5 * k + schritt % 7), 0});
        }
    }
    spur.insert(spur.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> d = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    auto n = static_cast<uint32_t>(spur.size());
    for (int i = 3; i >= 0; --i) d.push_back(static_cast<uint8_t>(n >> (8 * i)));
    d.insert(d.end(), spur.begin(), spur.end());
    return d;
}

void SechsteiligesLied(benchmark::State& state) {
    Starte(true);
    if (sdNoMusic) {
        state.SkipWithError("no soundfont");
        return;
    }
    std::vector<uint8_t> lied = SechsStimmen();
    sdPlaySong(lied.data(), static_cast<uint32_t>(lied.size()), 1, 0);
    MischeGegenEchtzeit(state);
}
BENCHMARK(SechsteiligesLied);

// The synthesiser ready and nothing playing, as under most screens of the game: the device still
// asks for a block every 23 ms.
void StilleMitSynth(benchmark::State& state) {
    Starte(true);
    if (sdNoMusic) {
        state.SkipWithError("no soundfont");
        return;
    }
    MischeGegenEchtzeit(state);
}
BENCHMARK(StilleMitSynth);

}  // namespace
