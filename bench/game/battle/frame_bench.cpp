// One whole frame of a battle with ten ships, drawn, at each zoom level and in the fleet overview.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/rles.h"

namespace {

void Vorbereiten() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    char vorlage[] = "/tmp/kord-schlachtmessung-XXXXXX";
    if (!mkdtemp(vorlage)) std::abort();
    std::filesystem::current_path(vorlage);
    setenv("KORDAVINE_DRIVE_C", vorlage, 1);
    pc::SetzeSkript("", false);
    ScrmInit(0, nullptr);
    BrushPfad[0] = '\0';
    auto set = [](const char* name, int n, int w, int h) {
        std::vector<SpriteVorlage> bilder(static_cast<size_t>(n));
        for (auto& b : bilder) b.W = w, b.H = h, b.Pixel.assign(static_cast<size_t>(w * h), 11);
        SchreibeBrush(name, BaueRlesSet(bilder));
    };
    for (int i = 0; i < SpriteNamenAnzahl; ++i) set(SchlachtSpriteNamen[i], 120, 60, 50);
}

std::unique_ptr<Seeschlacht> BaueSchlacht(int zoom) {
    auto s = std::make_unique<Seeschlacht>(0, 0, KeineFlotte);
    s->Takt = false;
    s->SetzeZoom(zoom);
    for (int i = 0; i < 10; ++i) {
        const int flotte = i < 5 ? 0 : 4;
        auto schiff = ErzeugeSchiffTyp(i % 7, 0, 0, 200 + 50 * i, 200 + 30 * i, 1200, 400);
        SchiffsDaten d;
        d.Id = i;
        d.Besitzer = flotte;
        schiff->LadeSchiffsDaten(d);
        s->AddSchiffToFlotte(std::move(schiff), flotte, i % 5 == 0);
    }
    return s;
}

void GanzerFrame(benchmark::State& state) {
    Vorbereiten();
    Schlachtuhr uhr(42);
    AktuelleSchlachtuhr = &uhr;
    const int zoom = static_cast<int>(state.range(0));
    auto s = BaueSchlacht(zoom);
    for (auto _ : state) {
        if (!s->Frame()) {
            // The battle is over: a new one, outside the measured time.
            state.PauseTiming();
            s.reset();
            s = BaueSchlacht(zoom);
            state.ResumeTiming();
        }
        pc::Warte(24);  // the clock moves on as between two frames
    }
    s.reset();
    AktuelleSchlachtuhr = nullptr;
}
BENCHMARK(GanzerFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

/// Level 4: a frame of the fleet overview, with its panel of figures.
void UebersichtsFrame(benchmark::State& state) {
    Vorbereiten();
    Schlachtuhr uhr(42);
    AktuelleSchlachtuhr = &uhr;
    auto s = BaueSchlacht(3);
    for (auto _ : state) {
        if (!s->UebersichtsFrame()) {
            state.PauseTiming();
            s.reset();
            s = BaueSchlacht(3);
            state.ResumeTiming();
        }
        pc::Warte(24);
    }
    s.reset();
    AktuelleSchlachtuhr = nullptr;
}
BENCHMARK(UebersichtsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
