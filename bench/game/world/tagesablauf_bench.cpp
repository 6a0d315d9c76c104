// One day of the world against a plain copy of a 640 x 480 screen: the day must stay within ten copies.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/kalender.h"
#include "game/world/spielerschnittstelle.h"
#include "platform/maschine.h"

namespace {

void NeuesSpielFuerVier() {
    pc::SetzeZufallsSaat(3);
    Spielstand = Spielstandsdaten{};
    NeuesSpiel();
    for (int t = 0; t < AnzahlStaedte; ++t) InitStadt(t);
    for (int i = 0; i < AnzahlSpieler12; ++i) InitSpieler(i, 4);
    for (int p = 0; p < AnzahlMenschen; ++p) Spielerliste[p].Spielerstatus = 0;
    for (int i = 0; i < 121; ++i) Tagesablauf();
}

void Tag(benchmark::State& state) {
    NeuesSpielFuerVier();
    for (auto _ : state) {
        Tagesablauf();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Tag);

void BildschirmKopie(benchmark::State& state) {
    std::vector<unsigned char> von(307200, 7), nach(307200);
    for (auto _ : state) {
        std::memcpy(nach.data(), von.data(), von.size());
        benchmark::DoNotOptimize(nach.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BildschirmKopie);

}  // namespace
