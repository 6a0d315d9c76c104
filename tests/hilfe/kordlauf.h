// The real kordplay for tests: where the build put it and its data, a scratch folder with a fresh
// drive C, and one run of a script under the scripted host.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kordlauf {

namespace fs = std::filesystem;

inline std::string Lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

/// The built program and its data, from KORD_BIN.
struct Bau {
    fs::path Bin, Cd, LaufwerkC;
    /// Why a test cannot run: empty when kordplay, the data disc and drive C's template are built.
    std::string Fehlt;

    Bau() {
        const char* bin = std::getenv("KORD_BIN");
        if (!bin) {
            Fehlt = "KORD_BIN not set";
            return;
        }
        Bin = bin;
        Cd = Bin.parent_path() / "cd";
        LaufwerkC = Bin.parent_path() / "laufwerk_c";
        if (!fs::exists(Bin / "kordplay") || !fs::exists(Cd / "KORDAVIN") || !fs::exists(LaufwerkC))
            Fehlt = "kordplay and its data are not built";
    }
};

/// A scratch folder /tmp/NAME-XXXXXX; empty when it could not be made.
inline fs::path NeuerOrdner(const std::string& name) {
    std::string vorlage = "/tmp/" + name + "-XXXXXX";
    return mkdtemp(vorlage.data()) ? fs::path(vorlage) : fs::path();
}

/// A fresh drive C at `c`, copied from the build's template.
inline void NeuesLaufwerk(const Bau& bau, const fs::path& c) {
    fs::create_directories(c);
    fs::copy(bau.LaufwerkC, c, fs::copy_options::recursive);
}

/// The game's directory on drive `c`.
inline fs::path Spielordner(const fs::path& c) {
    return c / "TALVO" / "KORIDEMO" / "KORDAVIN";
}

struct Ergebnis {
    int Status = -1;  ///< the exit status; -1 for a signal, 137 for a run killed after its time
    std::string Ausgabe;
};

/// Runs kordplay in its directory on drive `c` with the script and the seed; `ordner` receives
/// skript.txt and ausgabe.txt. A run still going after `sekunden` (0: no limit) is killed.
inline Ergebnis Spiele(const Bau& bau, const fs::path& ordner, const fs::path& c, const std::string& skript,
                       int saat = 7, int sekunden = 0) {
    const fs::path datei = ordner / "skript.txt";
    std::ofstream(datei) << skript;
    const fs::path ausgabe = ordner / "ausgabe.txt";
    const std::string frist = sekunden > 0 ? "timeout -s KILL " + std::to_string(sekunden) + " " : "";
    const std::string befehl = "cd '" + Spielordner(c).string() + "' && KORDAVINE_DRIVE_C='" + c.string() +
                               "' KORDAVINE_DRIVE_D='" + bau.Cd.string() + "' KORDAVINE_SCRIPT='" + datei.string() +
                               "' KORDAVINE_SEED=" + std::to_string(saat) + " SDL_AUDIODRIVER=dummy " + frist + "'" +
                               (bau.Bin / "kordplay").string() + "' > '" + ausgabe.string() + "' 2>&1";
    const int r = std::system(befehl.c_str());
    return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, Lies(ausgabe)};
}

}  // namespace kordlauf
