// What start-up and every autosave pay: filling the text table from its files (one pass over the
// file per key) and writing a whole save image.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "platform/maschine.h"

namespace {

/// A scratch directory with text files of every key at its usual length.
void BereiteVor() {
    static bool fertig = false;
    if (fertig) return;
    std::string muster = (std::filesystem::temp_directory_path() / "bench-zustand-XXXXXX").string();
    const std::filesystem::path verzeichnis(mkdtemp(muster.data()));
    std::filesystem::current_path(verzeichnis);
    setenv("KORDAVINE_DRIVE_C", verzeichnis.c_str(), 1);
    pc::SetzeSkript("", false);
    std::string eins, zwei;
    for (int i = 1; i <= 440; ++i)
        eins += fmt::format(">Schluessel{:03d} \"Ein Text mittlerer Laenge, etwa so lang wie die meisten\"\r\n", i);
    for (int i = 1; i <= 410; ++i)
        zwei += fmt::format(
            ">WG{:04d} \"Eine Meldung des Spiels, die ein wenig laenger ist als die Beschriftungen der Schirme\"\r\n",
            i);
    std::ofstream("text01.txt", std::ios::binary) << eins;
    std::ofstream("text02.txt", std::ios::binary) << zwei;
    Versionstext.Setze("Version V 0.3 066");
    fertig = true;
}

void TexteLaden(benchmark::State& state) {
    BereiteVor();
    for (auto _ : state) LadeTexte();
}
BENCHMARK(TexteLaden)->Unit(benchmark::kMillisecond);

void SpielstandSchreiben(benchmark::State& state) {
    BereiteVor();
    for (auto _ : state) benchmark::DoNotOptimize(SpeichereSpielstand("save000.sav"));
}
BENCHMARK(SpielstandSchreiben)->Unit(benchmark::kMillisecond);

void SpielstandLaden(benchmark::State& state) {
    BereiteVor();
    SpeichereSpielstand("save000.sav");
    for (auto _ : state) benchmark::DoNotOptimize(LadeSpielstand("save000.sav"));
}
BENCHMARK(SpielstandLaden)->Unit(benchmark::kMillisecond);

}  // namespace
