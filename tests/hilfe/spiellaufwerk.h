// A fresh drive C for benchmarks that play the real game: a copy of this build's installed game,
// optionally with a prepared autosave, removed again with the object.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "game/shell/spielstart.h"
#include "game/shell/zugschleife.h"
#include "scrmodul/core/start.h"
#include "tests/hilfe/spielstandbau.h"

namespace spiellaufwerk {

/// The build directory of the running program: the programs lie in its bin/, the drives beside it.
inline std::filesystem::path Bau() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// Plays kordplay without arguments in this process, as its main does, and ends the process: 5 when the
/// game ended cleanly, 6 when it did not. For a benchmark's child, with its drives and host already set.
[[noreturn]] inline void SpieleKordplay() {
    char name[] = "kordplay";
    char* argv[] = {name, nullptr};
    const Befehlszeile zeile = LiesBefehlszeile(1, argv);
    StarteSpiel(zeile);
    if (!RichteSpielEin(zeile)) ScrmFehler(" Programm normal beendet! ");
    Zugschleife();
    _exit(BeendeSpiel() == 0 ? 5 : 6);
}

class Laufwerk {
public:
    /// `vorsatz` begins the name of the directory under /tmp.
    explicit Laufwerk(const std::string& vorsatz = "kord-messung") {
        std::string vorlage = "/tmp/" + vorsatz + "-XXXXXX";
        if (!mkdtemp(vorlage.data())) return;
        wurzel_ = vorlage;
        std::error_code fehler;
        std::filesystem::copy(Bau() / "laufwerk_c", wurzel_, std::filesystem::copy_options::recursive, fehler);
        kopiert_ = !fehler;
    }
    ~Laufwerk() {
        std::error_code fehler;
        if (!wurzel_.empty()) std::filesystem::remove_all(wurzel_, fehler);
    }
    Laufwerk(const Laufwerk&) = delete;
    Laufwerk& operator=(const Laufwerk&) = delete;

    /// Writes the autosave of a game in London, changed by `aendern` before it is saved. The save is
    /// made in a child of its own, so that its game state stays out of the caller's.
    bool SchreibeAutosave(const std::function<void()>& aendern = {}) const {
        if (!kopiert_) return false;
        const pid_t bauer = fork();
        if (bauer == 0) _exit(SchreibeSpielstand({wurzel_, Bau() / "cd", 1, 0}, aendern) ? 0 : 1);
        int status = 0;
        return bauer > 0 && waitpid(bauer, &status, 0) == bauer && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    const std::filesystem::path& C() const { return wurzel_; }
    std::filesystem::path Spielordner() const { return wurzel_ / "TALVO" / "KORIDEMO" / "KORDAVIN"; }
    /// The drive is copied and the game's data of drive D is built.
    bool Bereit() const { return kopiert_ && std::filesystem::exists(Bau() / "cd" / "KORDAVIN"); }

private:
    std::filesystem::path wurzel_;
    bool kopiert_ = false;
};

}  // namespace spiellaufwerk
