// A 320 x 240 delta frame decoded, converted and doubled (at most 1 ms), and the ambient-animation
// step when nothing is due (under a microsecond a poll).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/maschine.h"
#include "present/aniplay/aniausgabe.h"
#include "present/aniplay/anikodek.h"
#include "present/aniplay/anispieler.h"
#include "present/schmu.h"
#include "scrmodul/core/start.h"

namespace {

struct Ebenen {
    std::vector<uint8_t> Y, Cb, Cr, Luma;
    int32_t LumaLaenge = 0;
};

Ebenen Bild320() {
    constexpr int w = 320, h = 240;
    Ebenen e{std::vector<uint8_t>(w * h), std::vector<uint8_t>(w * h / 16, 120), std::vector<uint8_t>(w * h / 16, 140),
             std::vector<uint8_t>(w * h)};
    std::vector<uint8_t> diff(w * h, 0);
    for (int i = 0; i < w * h; i += 3) diff[i] = static_cast<uint8_t>(8 * (i % 31 + 1));  // a busy delta
    e.LumaLaenge = KodiereLuma(diff.data(), e.Luma.data(), w * h, w * h);
    return e;
}

void StarteSchirm(int spielermodus) {
    static bool gestartet = false;
    if (!gestartet) {
        pc::SetzeSkript("", false);
        gestartet = true;
    }
    static AniParameter p;
    p = AniParameter{};
    p.Spielermodus = spielermodus;
    p.Skalierung = 1;
    MerkeAniParameter(&p);
    SetzeAniModus();
}

void FilmBild320(benchmark::State& state) {
    StarteSchirm(static_cast<int>(state.range(0)));
    Ebenen e = Bild320();
    std::vector<uint8_t> palette(AniPaletteGroesse, 3);
    for (auto _ : state) {
        DekodiereLuma(e.Luma.data(), e.Y.data(), e.LumaLaenge, 320 * 240);
        WandleYuv(palette.data(), 0, e.Y.data(), e.Cb.data(), e.Cr.data(), 320, 240, 0, 0, 0, 0, 320, 240);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FilmBild320)->Arg(4)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Ten objects that wait for a start far ahead: the step each mouse poll pays.
void SchmuOhneFaelliges(benchmark::State& state) {
    char ordner[] = "/tmp/kord-praes-bench-XXXXXX";
    if (!mkdtemp(ordner)) return;
    setenv("KORDAVINE_DRIVE_C", ordner, 1);
    StarteSchirm(1);
    ScrmInit(0, nullptr);
    std::string skript = "SCHMU V1\nBLOECKE 10\n";
    for (int i = 0; i < 10; ++i)
        skript += "FEHLT.BRU ANIM 1000000 ms 100 ms 10 20 BRUSH x 4 x -1 x 0 0\n1 2 3 4\n\nKOORDSN\n";
    if (FILE* f = std::fopen(pc::HostPfad("C:\\ORT.DAT", true).c_str(), "wb")) {
        std::fwrite(skript.data(), 1, skript.size(), f);
        std::fclose(f);
    }
    pc::WechsleVerzeichnis("C:\\");
    LadeSchmu("ORT.DAT");
    StarteSchmu();
    for (auto _ : state) SchmuSchritt(0);
    StoppeSchmu();
    FreiSchmu();
    ScrmExit();
    std::system((std::string("rm -rf ") + ordner).c_str());
}
BENCHMARK(SchmuOhneFaelliges)->Unit(benchmark::kNanosecond);

}  // namespace
