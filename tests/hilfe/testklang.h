// Small sound files that the sound tests build in memory.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/// Appends the n low bytes of w, least significant first.
inline void Le(std::vector<uint8_t>& d, uint32_t w, int n) {
    for (int i = 0; i < n; ++i) d.push_back(static_cast<uint8_t>(w >> (8 * i)));
}

/// A mono 16-bit PCM WAV of a sine at `rate` with the given peak (in sample units).
inline std::vector<uint8_t> SinusWav(double hz, int rate, int bilder, double spitze = 26000) {
    std::vector<uint8_t> d;
    auto text = [&](const char* t) { d.insert(d.end(), t, t + 4); };
    text("RIFF");
    Le(d, 36 + 2 * static_cast<uint32_t>(bilder), 4);
    text("WAVE");
    text("fmt ");
    Le(d, 16, 4);
    Le(d, 1, 2);
    Le(d, 1, 2);
    Le(d, static_cast<uint32_t>(rate), 4);
    Le(d, static_cast<uint32_t>(rate) * 2, 4);
    Le(d, 2, 2);
    Le(d, 16, 2);
    text("data");
    Le(d, 2 * static_cast<uint32_t>(bilder), 4);
    for (int i = 0; i < bilder; ++i)
        Le(d,
           static_cast<uint32_t>(
               static_cast<int16_t>(std::lround(spitze * std::sin(2 * std::numbers::pi * hz * i / rate)))),
           2);
    return d;
}
