// The pump's cost on the window host (SDL's invisible driver): a poll with nothing to do, a
// program that only waits for a click, and how long a wait for the retrace's end takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/maschine.h"

namespace {

void StarteUnsichtbar() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    pc::Starte();
    if (!pc::IstGrafikmodus()) {
        pc::SetzeGrafikmodus(640, 480, 8);
        pc::SetzeMausBereich(640 * 4 - 1, 480 * 4 - 1);
    }
}

double Prozessorsekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU time per poll; the pump may sleep between polls, which costs no CPU.
void LeereAbfrage(benchmark::State& state) {
    StarteUnsichtbar();
    int x = 0, y = 0, tasten = 0;
    for (auto _ : state) {
        pc::HoleMaus(x, y, tasten);
        benchmark::DoNotOptimize(tasten);
    }
}
BENCHMARK(LeereAbfrage)->MeasureProcessCPUTime()->Iterations(100000);

// A screen that polls the mouse until a click comes: its share of one core (must stay <= 2 %).
void WartenAufKlick(benchmark::State& state) {
    StarteUnsichtbar();
    for (auto _ : state) {
        const double cpuAnfang = Prozessorsekunden();
        const auto anfang = std::chrono::steady_clock::now();
        int x = 0, y = 0, tasten = 0;
        long abfragen = 0;
        while (std::chrono::steady_clock::now() - anfang < std::chrono::seconds(2) && tasten == 0) {
            pc::HoleMaus(x, y, tasten);
            ++abfragen;
        }
        const double wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        state.counters["Kernanteil_Prozent"] = 100.0 * (Prozessorsekunden() - cpuAnfang) / wand;
        state.counters["Abfragen_je_s"] = static_cast<double>(abfragen) / wand;
    }
}
BENCHMARK(WartenAufKlick)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// From inside the retrace to its end, polling as a retrace wait does (the retrace lasts a tenth of a
// frame, 1.4 ms): the real time of one such wait, in ms, the largest of 50.
void WartenAufRetraceEnde(benchmark::State& state) {
    StarteUnsichtbar();
    for (auto _ : state) {
        double laengste = 0;
        for (int i = 0; i < 50; ++i) {
            while (!pc::ImRetrace()) {
            }
            const auto anfang = std::chrono::steady_clock::now();
            while (pc::ImRetrace()) {
            }
            laengste = std::max(
                laengste, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
        }
        state.counters["Laengste_ms"] = laengste;
    }
}
BENCHMARK(WartenAufRetraceEnde)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
