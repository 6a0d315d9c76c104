// The real kordplay in a real window on a 1920 x 1080 desktop of its own (Xvfb, whose GL is a
// software rasteriser), played by xdotool as a player would: the title menu at rest, London's town
// view at rest with its living pictures and music, and the sea battle. Beside it the same game on
// SDL's invisible video driver, played through SDL's event queue by a thread of its own. Every
// figure is read from /proc of the game's process: the processor time of all its threads, the
// thread count, the resident memory now and at its peak.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/hilfe/foto.h"
#include "tests/hilfe/spiellaufwerk.h"
#include "tests/hilfe/spielwege.h"
#include "tests/hilfe/xvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using spiellaufwerk::Bau;
using spiellaufwerk::Laufwerk;
using spiellaufwerk::SpieleKordplay;

// ---- figures from /proc --------------------------------------------------------------------------

struct Stand {
    double cpu = 0, hauptfaden = 0;  ///< seconds: all threads (also ended ones), the main thread
    int faeden = 0;
    double rssMB = 0, spitzeMB = 0;
};

/// utime + stime of a stat line, in seconds.
double Rechenzeit(const fs::path& stat) {
    std::ifstream datei(stat);
    std::string zeile;
    std::getline(datei, zeile);
    const auto klammer = zeile.rfind(')');
    if (klammer == std::string::npos) return 0;
    std::istringstream felder(zeile.substr(klammer + 2));
    std::string feld;
    double utime = 0, stime = 0;
    for (int i = 3; felder >> feld && i <= 15; ++i) {
        if (i == 14) utime = std::atof(feld.c_str());
        if (i == 15) stime = std::atof(feld.c_str());
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Stand LiesStand(pid_t pid) {
    const fs::path proc = "/proc/" + std::to_string(pid);
    Stand s;
    s.cpu = Rechenzeit(proc / "stat");
    s.hauptfaden = Rechenzeit(proc / "task" / std::to_string(pid) / "stat");
    std::error_code fehler;
    for (auto it = fs::directory_iterator(proc / "task", fehler); !fehler && it != fs::directory_iterator(); ++it)
        ++s.faeden;
    std::ifstream status(proc / "status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmRSS:", 0) == 0) s.rssMB = std::atof(zeile.c_str() + 6) / 1024.0;
        if (zeile.rfind("VmHWM:", 0) == 0) s.spitzeMB = std::atof(zeile.c_str() + 6) / 1024.0;
    }
    return s;
}

/// The share of one core over `dauer` of rest, all threads and the main thread, in per cent.
struct Ruhe {
    double prozent = 0, hauptfaden = 0;
    Stand ende;
    int spaeteFrames = 0;
};

/// The sea battle's clock ticks this often a second.
constexpr long long SchlachtTicksJeSekunde = 42;

/// The battle's frames that started after their tick had come, from the game's report
/// (KORDAVINE_MEASURE), not counting the battle's first second; none without the report.
int SpaeteFrames(const fs::path& bericht) {
    std::ifstream datei(bericht);
    int spaet = 0;
    std::string name;
    long long tick = 0;
    while (datei >> name >> tick)
        if (name == "spaeter_frame_tick" && tick >= SchlachtTicksJeSekunde) ++spaet;
    return spaet;
}

Ruhe MissRuhe(pid_t pid, std::chrono::milliseconds dauer) {
    const Stand anfang = LiesStand(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(dauer);
    Ruhe r;
    r.ende = LiesStand(pid);
    const double wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.prozent = 100.0 * (r.ende.cpu - anfang.cpu) / wand;
    r.hauptfaden = 100.0 * (r.ende.hauptfaden - anfang.hauptfaden) / wand;
    return r;
}

// ---- the player's hand ---------------------------------------------------------------------------

/// Plays a way of the script language (wait, move, click, rclick, key) with a hand that moves
/// the pointer to program coordinates, presses a button (1 left, 3 right) or strikes a key.
struct Hand {
    std::function<void(int, int)> bewege;
    std::function<void(int)> klicke;
    std::function<void(const std::string&)> taste;
    std::function<void()> nachKlick = [] {};
};

void Spiele(const std::string& weg, const Hand& hand) {
    std::istringstream zeilen(weg);
    std::string befehl;
    while (zeilen >> befehl) {
        if (befehl == "wait") {
            int ms = 0;
            zeilen >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        } else if (befehl == "move" || befehl == "click") {
            int x = 0, y = 0;
            zeilen >> x >> y;
            hand.bewege(x, y);
            if (befehl == "click") hand.klicke(1);
        } else if (befehl == "rclick") {
            hand.klicke(3);
        } else if (befehl == "key") {
            std::string name;
            zeilen >> name;
            hand.taste(name);
        }
        if (befehl != "wait" && befehl != "move") hand.nachKlick();
    }
}

/// xdotool on the window: program coordinates land on the middle of their window pixels.
Hand Fensterhand(const std::string& fenster, int faktor) {
    const auto xdotool = [](const std::string& argumente) {
        return std::system(("xdotool " + argumente + " >/dev/null 2>&1").c_str());
    };
    return {[=](int x, int y) {
                xdotool("mousemove --window " + fenster + " " + std::to_string(x * faktor + faktor / 2) + " " +
                        std::to_string(y * faktor + faktor / 2));
                std::this_thread::sleep_for(100ms);
            },
            [=](int knopf) {
                const std::string k = std::to_string(knopf);
                xdotool("mousedown " + k);
                std::this_thread::sleep_for(100ms);
                xdotool("mouseup " + k);
                std::this_thread::sleep_for(100ms);
            },
            [=](const std::string& name) {
                xdotool("key " + name);
                std::this_thread::sleep_for(100ms);
            }};
}

/// SDL's event queue of the invisible window (640 x 480, as the program picks on its desktop).
Hand Warteschlangenhand() {
    static int x = 0, y = 0;
    return {[](int nx, int ny) {
                x = nx, y = ny;
                SDL_Event e{};
                e.type = SDL_MOUSEMOTION;
                e.motion.x = x;
                e.motion.y = y;
                SDL_PushEvent(&e);
                std::this_thread::sleep_for(100ms);
            },
            [](int knopf) {
                for (const Uint32 art : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                    SDL_Event e{};
                    e.type = art;
                    e.button.button = knopf == 1 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
                    e.button.x = x;
                    e.button.y = y;
                    SDL_PushEvent(&e);
                    std::this_thread::sleep_for(100ms);
                }
            },
            [](const std::string& name) {
                const SDL_Scancode s = SDL_GetScancodeFromName(name.c_str());
                for (const Uint32 art : {SDL_KEYDOWN, SDL_KEYUP}) {
                    SDL_Event e{};
                    e.type = art;
                    e.key.keysym.scancode = s;
                    e.key.keysym.sym = SDL_GetKeyFromScancode(s);
                    SDL_PushEvent(&e);
                    std::this_thread::sleep_for(50ms);
                }
            }};
}

// ---- one game ------------------------------------------------------------------------------------

/// A stretch of a game: a way to play, then a time of rest to measure.
struct Abschnitt {
    std::string weg;
    std::chrono::milliseconds ruhe;
};

/// A game in a process of its own, ended with the object.
class Spiel {
public:
    ~Spiel() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (const int r : {hin_, zurueck_})
            if (r >= 0) close(r);
    }
    pid_t Pid() const { return pid_; }
    bool Laeuft() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

    /// The program file in a window on `anzeige`.
    void StarteImFenster(const Laufwerk& laufwerk, const std::string& anzeige) {
        pid_ = fork();
        if (pid_ != 0) return;
        Umgebung(laufwerk);
        setenv("DISPLAY", anzeige.c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        const std::string programm = (Bau() / "bin" / "kordplay").string();
        execl(programm.c_str(), "kordplay", static_cast<char*>(nullptr));
        _exit(127);
    }

    /// The game's code in this program's child on the invisible driver. A thread of the child plays
    /// the ways of `abschnitte`; after each it writes a byte and waits for one (`Gemessen`).
    void StarteUnsichtbar(const Laufwerk& laufwerk, const std::vector<Abschnitt>& abschnitte) {
        int fertig[2], weiter[2];
        if (pipe(fertig) != 0 || pipe(weiter) != 0) return;
        pid_ = fork();
        if (pid_ != 0) {
            close(fertig[1]);
            close(weiter[0]);
            zurueck_ = fertig[0];
            hin_ = weiter[1];
            return;
        }
        close(fertig[0]);
        close(weiter[1]);
        Umgebung(laufwerk);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::thread([abschnitte, melden = fertig[1], warten = weiter[0]] {
            for (const Abschnitt& a : abschnitte) {
                Spiele(a.weg, Warteschlangenhand());
                char byte = 1;
                if (write(melden, &byte, 1) != 1 || read(warten, &byte, 1) != 1) _exit(4);
            }
        }).detach();
        SpieleKordplay();
    }

    /// Waits until the child's thread has played its next way.
    bool WarteAufWeg() {
        char byte = 0;
        return zurueck_ >= 0 && read(zurueck_, &byte, 1) == 1;
    }
    void Gemessen() {
        const char byte = 1;
        if (hin_ >= 0 && write(hin_, &byte, 1) != 1) return;
    }

    /// The game's report of its measured moments, on its drive.
    static fs::path Bericht(const Laufwerk& laufwerk) { return laufwerk.C() / "messwerte.txt"; }

private:
    static void Umgebung(const Laufwerk& laufwerk) {
        setenv("KORDAVINE_DRIVE_C", laufwerk.C().c_str(), 1);
        setenv("KORDAVINE_DRIVE_D", (Bau() / "cd").c_str(), 1);
        // The music plays and is synthesised as on a machine with sound, into a device that only
        // takes it: this machine has none.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("KORDAVINE_SCRIPT");
        // the same draws every run, as the scripted tests of these ways have them
        setenv("KORDAVINE_SEED", "7", 1);
        setenv("KORDAVINE_MEASURE", Bericht(laufwerk).c_str(), 1);
        const int nichts = open("/dev/null", O_WRONLY);
        dup2(nichts, STDOUT_FILENO);
        dup2(nichts, STDERR_FILENO);
        if (chdir(laufwerk.Spielordner().c_str()) != 0) _exit(3);
    }

    pid_t pid_ = -1;
    int hin_ = -1, zurueck_ = -1;
};

/// The game's window and its whole multiple of 640 x 480; an empty id when none came in 30 s.
std::string FindeFenster(int& faktor) {
    for (int i = 0; i < 60; ++i) {
        const std::string id = Ausgabe("xdotool search --name '^Kordavine$' 2>/dev/null | head -1");
        if (!id.empty()) {
            const std::string geometrie = Ausgabe("xdotool getwindowgeometry --shell " + id);
            int breite = 0;
            if (std::sscanf(geometrie.c_str(), "WINDOW=%*d X=%*d Y=%*d WIDTH=%d", &breite) == 1 && breite >= 640) {
                faktor = breite / 640;
                return id.substr(0, id.find('\n'));
            }
        }
        std::this_thread::sleep_for(500ms);
    }
    return {};
}

/// Plays the stretches in the window or on the invisible driver and measures each one's rest; the
/// battle's late frames are counted to the end of the last one. Empty when all went well, else why not.
std::string SpieleUndMiss(
    bool fenster, const std::function<void()>& aendern, const std::vector<Abschnitt>& abschnitte,
    std::vector<Ruhe>& gemessen, const std::function<void()>& amEnde = [] {}) {
    const Laufwerk laufwerk("kord-fenstermessung");
    if (!laufwerk.Bereit() || !laufwerk.SchreibeAutosave(aendern))
        return "the game's drives or its autosave could not be prepared";
    Spiel spiel;
    if (!fenster) {
        spiel.StarteUnsichtbar(laufwerk, abschnitte);
        for (const Abschnitt& a : abschnitte) {
            if (!spiel.WarteAufWeg()) return "the game ended on its way";
            gemessen.push_back(MissRuhe(spiel.Pid(), a.ruhe));
            gemessen.back().spaeteFrames = SpaeteFrames(Spiel::Bericht(laufwerk));
            spiel.Gemessen();
        }
        return spiel.Laeuft() ? "" : "the game ended while it was measured";
    }
    for (const char* p : {"Xvfb", "xdotool"})
        if (!EigenerXserver::Vorhanden(p)) return std::string(p) + " is missing";
    const EigenerXserver x("1920x1080x24");
    if (x.Anzeige().empty()) return "no Xvfb";
    setenv("DISPLAY", x.Anzeige().c_str(), 1);
    spiel.StarteImFenster(laufwerk, x.Anzeige());
    int faktor = 1;
    const std::string id = FindeFenster(faktor);
    if (id.empty()) return "no window";
    Hand hand = Fensterhand(id, faktor);
    // KORD_SCHUESSE names a directory for grabs of the screen: after each click and key of the way,
    // and at the end of each rest
    const char* schuesse = std::getenv("KORD_SCHUESSE");
    const auto grab = [schuesse](const std::string& name) {
        const fs::path datei = fs::path(schuesse) / ("fenster-" + std::to_string(getpid()) + "-" + name + ".png");
        if (std::system(("import -window root '" + datei.string() + "' 2>/dev/null").c_str()) != 0) return;
    };
    int klicks = 0;
    if (schuesse) hand.nachKlick = [&] { grab("weg-" + std::to_string(++klicks)); };
    for (const Abschnitt& a : abschnitte) {
        Spiele(a.weg, hand);
        if (!spiel.Laeuft()) return "the game ended on its way";
        gemessen.push_back(MissRuhe(spiel.Pid(), a.ruhe));
        gemessen.back().spaeteFrames = SpaeteFrames(Spiel::Bericht(laufwerk));
        if (schuesse) grab("ruhe-" + std::to_string(gemessen.size()));
    }
    amEnde();
    return spiel.Laeuft() ? "" : "the game ended while it was measured";
}

void Zaehle(benchmark::State& state, const std::string& vorsatz, const Ruhe& r) {
    state.counters[vorsatz + "Kernanteil_Prozent"] = r.prozent;
    state.counters[vorsatz + "Hauptfaden_Prozent"] = r.hauptfaden;
    state.counters[vorsatz + "Faeden"] = r.ende.faeden;
    state.counters[vorsatz + "Speicher_MB"] = r.ende.rssMB;
    state.counters[vorsatz + "Spitze_MB"] = r.ende.spitzeMB;
}

// The title menu at rest for 15 s, then "continue" and London's town view at rest for 10 s, with
// its living pictures and music.
void TitelUndStadt(benchmark::State& state, bool fenster) {
    for (auto _ : state) {
        std::vector<Ruhe> r;
        const std::string fehler = SpieleUndMiss(
            fenster, {}, {{"wait 7000\n", 15s}, {"move 335 214\nwait 500\nclick 335 214\nwait 14000\n", 10s}}, r);
        if (!fehler.empty()) {
            state.SkipWithError(fehler.c_str());
            return;
        }
        Zaehle(state, "Titel_", r[0]);
        Zaehle(state, "Stadt_", r[1]);
    }
}
BENCHMARK_CAPTURE(TitelUndStadt, Fenster, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TitelUndStadt, Unsichtbar, false)->Iterations(1)->Unit(benchmark::kSecond);

/// The share of the screen's pixels that are sea blue, from a grab of the X server; -1 without one.
double BlauerAnteil() {
    char vorlage[] = "/tmp/kord-fenstergrab-XXXXXX";
    const int datei = mkstemp(vorlage);
    if (datei < 0) return -1;
    close(datei);
    const std::string pfad = std::string(vorlage) + ".png";
    const bool gegriffen = std::system(("import -window root '" + pfad + "' 2>/dev/null").c_str()) == 0;
    const Foto foto = gegriffen ? LeseFoto(pfad) : Foto{};
    fs::remove(vorlage);
    fs::remove(pfad);
    if (foto.Rgb.empty()) return -1;
    std::size_t blau = 0;
    for (std::size_t i = 0; i + 2 < foto.Rgb.size(); i += 3)
        blau += foto.Rgb[i + 2] > foto.Rgb[i] + 40 && foto.Rgb[i + 2] > foto.Rgb[i + 1];
    return static_cast<double>(blau) / static_cast<double>(foto.Rgb.size() / 3);
}

/// The battle's late frames (`SpaeteFrames`) of a way played under the scripted host from the same
/// save; -1 when the game did not end at the script's end.
int SpaeteFrameImSkript(const std::string& weg) {
    const Laufwerk laufwerk("kord-fensterskript");
    if (!laufwerk.Bereit() || !laufwerk.SchreibeAutosave(spielwege::UnterFlaggeZurSeeschlacht)) return -1;
    const fs::path skript = laufwerk.C() / "weg.txt", bericht = Spiel::Bericht(laufwerk);
    std::ofstream(skript) << weg;
    const std::string befehl = "cd '" + laufwerk.Spielordner().string() + "' && KORDAVINE_DRIVE_C='" +
                               laufwerk.C().string() + "' KORDAVINE_DRIVE_D='" + (Bau() / "cd").string() +
                               "' KORDAVINE_SCRIPT='" + skript.string() + "' KORDAVINE_MEASURE='" + bericht.string() +
                               "' KORDAVINE_SEED=7 SDL_AUDIODRIVER=dummy '" + (Bau() / "bin" / "kordplay").string() +
                               "' >/dev/null 2>&1";
    const int status = std::system(befehl.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 99) return -1;
    return SpaeteFrames(bericht);
}

// From London under a flag to the attack on Antwerpen: the sea battle's first 8 s at level 1, the
// fleets sailing without orders. A click on London's sky ends the gunmaster's word that greets the
// galleon in real time; a grab at the end tells that the battle's sea was on the screen.
void Seeschlacht(benchmark::State& state, bool fenster) {
    for (auto _ : state) {
        std::vector<Ruhe> r;
        const std::string weg = std::string(spielwege::ZumTitel) +
                                "move 335 214\nwait 500\nclick 335 214\nwait 12000\nclick 320 60\nwait 4000\n" +
                                spielwege::NachAntwerpen + spielwege::Angriff;
        double blau = 1;
        const std::string fehler = SpieleUndMiss(fenster, spielwege::UnterFlaggeZurSeeschlacht, {{weg, 8s}}, r,
                                                 [&] { blau = BlauerAnteil(); });
        if (!fehler.empty() || blau < 0.3) {
            state.SkipWithError(fehler.empty() ? "the battle was not on the screen" : fehler.c_str());
            return;
        }
        Zaehle(state, "", r[0]);
        // A frame after one that waits on purpose (a fade, a pressed button) starts late by design:
        // those are the late frames of the same way under the scripted host, whose clock stands
        // while the game computes. Counted are the late frames beyond them.
        const int absichtlich = SpaeteFrameImSkript(weg + "wait 8000\n");
        if (absichtlich < 0) {
            state.SkipWithError("the way could not be played under the scripted host");
            return;
        }
        state.counters["Spaete_Frames"] = r[0].spaeteFrames - absichtlich;
        state.counters["Spaete_Frames_im_Skript"] = absichtlich;
    }
}
BENCHMARK_CAPTURE(Seeschlacht, Fenster, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Seeschlacht, Unsichtbar, false)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
