// kordplay as a player meets it, on SDL's invisible video and audio drivers: the processor time from
// the start to the waiting title menu, and the town view at rest with its music, with the resident
// memory at its peak. Each run is a child process that plays the game on a fresh drive C of this
// build; a second thread in it clicks through SDL's event queue as a player would and measures.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/hilfe/spiellaufwerk.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using spiellaufwerk::Bau;
using spiellaufwerk::Laufwerk;
using spiellaufwerk::SpieleKordplay;

double Prozessorsekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The peak of the resident memory of this process, in MB.
double SpitzeMB() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::atof(zeile.c_str() + 6) / 1024.0;
    return 0;
}

/// A left click at a point of the 640 x 480 window, as SDL reports one.
void Klick(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    std::this_thread::sleep_for(300ms);
    for (const Uint32 art : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event k{};
        k.type = art;
        k.button.button = SDL_BUTTON_LEFT;
        k.button.x = x;
        k.button.y = y;
        SDL_PushEvent(&k);
        std::this_thread::sleep_for(100ms);
    }
}

struct Messwerte {
    double Wert = -1;  ///< what the thread measured
    double SpitzeMB = 0;
};

/// Plays kordplay in a child process on drive `c`; `spieler` runs in a second thread of the child,
/// returns what it measured and ends the child. False when the game ended before that.
template <typename Spieler>
bool SpieleKind(const fs::path& c, Spieler spieler, Messwerte& werte) {
    int rohr[2];
    if (pipe(rohr) != 0) return false;
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        setenv("KORDAVINE_DRIVE_C", c.c_str(), 1);
        setenv("KORDAVINE_DRIVE_D", (Bau() / "cd").c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("KORDAVINE_SCRIPT");
        if (!freopen("/dev/null", "w", stdout) || chdir((c / "TALVO" / "KORIDEMO" / "KORDAVIN").c_str()) != 0) _exit(3);
        std::thread([spieler, schreiben = rohr[1]] {
            const Messwerte w{spieler(), SpitzeMB()};
            if (write(schreiben, &w, sizeof w) != static_cast<ssize_t>(sizeof w)) _exit(4);
            _exit(0);
        }).detach();
        SpieleKordplay();
    }
    close(rohr[1]);
    const bool gelesen = kind > 0 && read(rohr[0], &werte, sizeof werte) == static_cast<ssize_t>(sizeof werte);
    close(rohr[0]);
    if (kind > 0) waitpid(kind, nullptr, 0);
    return gelesen;
}

// From the start to the title menu waiting for a choice (under 4 s of its fades and pauses): the
// processor time of the first 6 s, an upper bound that also holds the menu's first idle seconds.
void BisZumTitel(benchmark::State& state) {
    for (auto _ : state) {
        const Laufwerk laufwerk;
        if (!laufwerk.Bereit()) {
            state.SkipWithError("the game's drives are not built");
            return;
        }
        Messwerte werte;
        const auto messen = [] {
            std::this_thread::sleep_for(6s);
            return Prozessorsekunden();
        };
        if (!SpieleKind(laufwerk.C(), messen, werte)) {
            state.SkipWithError("kordplay ended before the title menu");
            return;
        }
        state.counters["CPU_Sekunden"] = werte.Wert;
        state.counters["Speicher_MB"] = werte.SpitzeMB;
    }
}
BENCHMARK(BisZumTitel)->Iterations(1)->Unit(benchmark::kMillisecond);

// London's town view at rest, with music, after "continue" from a prepared autosave: the share of
// one core over 10 s, and the resident memory's peak of the whole run.
void StadtansichtInRuhe(benchmark::State& state) {
    for (auto _ : state) {
        const Laufwerk laufwerk;
        if (!laufwerk.Bereit()) {
            state.SkipWithError("the game's drives are not built");
            return;
        }
        if (!laufwerk.SchreibeAutosave()) {
            state.SkipWithError("the autosave could not be prepared");
            return;
        }
        Messwerte werte;
        const auto messen = [] {
            std::this_thread::sleep_for(6s);
            Klick(335, 214);  // "2. Spiel fortsetzen"
            std::this_thread::sleep_for(10s);
            const double cpu = Prozessorsekunden();
            const auto anfang = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(10s);
            const double wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
            return 100.0 * (Prozessorsekunden() - cpu) / wand;
        };
        if (!SpieleKind(laufwerk.C(), messen, werte)) {
            state.SkipWithError("kordplay ended before the town view");
            return;
        }
        state.counters["Kernanteil_Prozent"] = werte.Wert;
        state.counters["Speicher_MB"] = werte.SpitzeMB;
    }
}
BENCHMARK(StadtansichtInRuhe)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
