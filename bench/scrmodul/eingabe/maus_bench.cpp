// The mouse poll of a screen that waits with nothing to do: CPU time per call (under 1 microsecond).
#include <benchmark/benchmark.h>

#include "platform/maschine.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/input/maus.h"

namespace {

void MausTastenOhneArbeit(benchmark::State& zustand) {
    static const bool skripthost = (pc::SetzeSkript("", false), true);
    benchmark::DoNotOptimize(skripthost);
    InitTimer(StandardTaktrate);
    PitSetzen(128);
    InstalliereTimerInterrupt();
    MausInit();
    for (auto _ : zustand) benchmark::DoNotOptimize(MausTasten());
    MausExit();
    EntferneTimerInterrupt();
    PitZurueck();
    BeendeTimer();
}
BENCHMARK(MausTastenOhneArbeit)->MeasureProcessCPUTime()->Unit(benchmark::kNanosecond);

}  // namespace
