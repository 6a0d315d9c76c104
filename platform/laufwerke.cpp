// Drives C: and D: on host directories, and the one resolver from DOS names to host paths.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/cp437.h"
#include "platform/maschine.h"

namespace pc {

namespace {

struct Laufwerk {
    char buchstabe;
    std::string wurzel;  ///< absolute, without a trailing '/'
};

/// Absolute, with links resolved as far as the path exists and without "." or "..", so that paths
/// compare as strings.
std::string Vereinfacht(const std::string& pfad) {
    if (pfad.empty()) return pfad;
    std::error_code fehler;
    std::string ergebnis =
        std::filesystem::weakly_canonical(std::filesystem::absolute(pfad, fehler), fehler).lexically_normal().string();
    if (fehler || ergebnis.empty()) return pfad;
    while (ergebnis.size() > 1 && ergebnis.back() == '/') ergebnis.pop_back();
    return ergebnis;
}

std::string ProgrammVerzeichnis() {
    char puffer[PATH_MAX];
    const ssize_t laenge = readlink("/proc/self/exe", puffer, sizeof puffer - 1);
    if (laenge <= 0) return {};
    std::string pfad(puffer, static_cast<std::size_t>(laenge));
    return pfad.substr(0, pfad.rfind('/'));
}

// Read from the environment at every use: tests point the drives at temporary directories.
std::string Wurzel(char laufwerk) {
    if (laufwerk == 'C') {
        if (const char* c = std::getenv("KORDAVINE_DRIVE_C"); c && *c) return Vereinfacht(c);
        if (const char* daten = std::getenv("XDG_DATA_HOME"); daten && *daten)
            return Vereinfacht(std::string(daten) + "/kordavine");
        if (const char* heim = std::getenv("HOME"); heim && *heim)
            return Vereinfacht(std::string(heim) + "/.local/share/kordavine");
        return {};
    }
    if (laufwerk == 'D') {
        if (const char* d = std::getenv("KORDAVINE_DRIVE_D"); d && *d) return Vereinfacht(d);
        const std::string programm = ProgrammVerzeichnis();
        return programm.empty() ? std::string() : Vereinfacht(programm + "/../cd");
    }
    return {};
}

bool Unter(const std::string& pfad, const std::string& wurzel) {
    if (wurzel.empty()) return false;
    if (wurzel == "/") return true;
    return pfad == wurzel ||
           (pfad.size() > wurzel.size() && pfad.compare(0, wurzel.size(), wurzel) == 0 && pfad[wurzel.size()] == '/');
}

std::vector<std::string> Teile(std::string_view pfad, bool dosNamen) {
    std::vector<std::string> teile;
    std::size_t pos = 0;
    while (pos <= pfad.size()) {
        const std::size_t ende = std::min(pfad.find_first_of(dosNamen ? "\\/" : "/", pos), pfad.size());
        if (ende > pos) teile.emplace_back(pfad.substr(pos, ende - pos));
        pos = ende + 1;
    }
    return teile;
}

/// The drive that holds the current directory, and the directory's names below its root.
std::optional<Laufwerk> AktuellesLaufwerk(std::vector<std::string>& unterWurzel) {
    char puffer[PATH_MAX];
    if (!getcwd(puffer, sizeof puffer)) return std::nullopt;
    const std::string hier = Vereinfacht(puffer);
    std::optional<Laufwerk> bestes;
    for (const char buchstabe : {'C', 'D'}) {
        const std::string wurzel = Wurzel(buchstabe);
        if (Unter(hier, wurzel) && (!bestes || wurzel.size() > bestes->wurzel.size())) bestes = {buchstabe, wurzel};
    }
    if (bestes) unterWurzel = Teile(std::string_view(hier).substr(bestes->wurzel.size()), false);
    return bestes;
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y))) return false;
    }
    return true;
}

/// The existing entry of `verzeichnis` that matches `name` in any case: the exact one first, else
/// the first in byte order.
std::optional<std::string> FindeEintrag(const std::string& verzeichnis, const std::string& name) {
    struct stat info {};
    if (lstat((verzeichnis + "/" + name).c_str(), &info) == 0) return name;
    DIR* dir = opendir(verzeichnis.empty() ? "/" : verzeichnis.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> gefunden;
    while (const dirent* eintrag = readdir(dir)) {
        const std::string_view kandidat = eintrag->d_name;
        if (GleichOhneGross(kandidat, name) && (!gefunden || kandidat < *gefunden)) gefunden = std::string(kandidat);
    }
    closedir(dir);
    return gefunden;
}

struct Aufgeloest {
    std::string pfad;
    char laufwerk = 0;  ///< 0 when the name lies under a current directory on no drive
};

std::optional<Aufgeloest> Loese(std::string_view dosName) {
    dosName = dosName.substr(0, std::min(dosName.find('\0'), dosName.size()));
    char laufwerk = 0;
    if (dosName.size() >= 2 && dosName[1] == ':' && std::isalpha(static_cast<unsigned char>(dosName[0]))) {
        laufwerk = static_cast<char>(std::toupper(static_cast<unsigned char>(dosName[0])));
        dosName.remove_prefix(2);
    }
    const bool absolut = !dosName.empty() && (dosName.front() == '\\' || dosName.front() == '/');

    std::vector<std::string> hierTeile;
    const std::optional<Laufwerk> hier = AktuellesLaufwerk(hierTeile);
    std::string wurzel;
    std::vector<std::string> teile;
    if (laufwerk == 0 && !hier) {
        // The current directory lies on no drive: it is the root that names cannot climb above.
        if (absolut) {
            laufwerk = 'C';
        } else {
            char puffer[PATH_MAX];
            if (!getcwd(puffer, sizeof puffer)) return std::nullopt;
            wurzel = Vereinfacht(puffer);
        }
    } else if (laufwerk == 0) {
        laufwerk = hier->buchstabe;
    }
    if (laufwerk != 0) {
        wurzel = Wurzel(laufwerk);
        if (wurzel.empty()) return std::nullopt;
        if (!absolut && hier && hier->buchstabe == laufwerk) teile = hierTeile;
    }

    for (std::string& teil : Teile(dosName, true)) {
        if (teil == ".") continue;
        if (teil == "..") {
            if (teile.empty()) return std::nullopt;
            teile.pop_back();
            continue;
        }
        teile.push_back(cp437::NachUtf8(teil));
    }
    return Aufgeloest{[&] {
                          std::string pfad = wurzel == "/" ? std::string() : wurzel;
                          bool vorhanden = true;
                          for (const std::string& teil : teile) {
                              std::optional<std::string> echt;
                              if (vorhanden) echt = FindeEintrag(pfad, teil);
                              vorhanden = echt.has_value();
                              pfad += "/" + echt.value_or(teil);
                          }
                          return pfad.empty() ? std::string("/") : pfad;
                      }(),
                      laufwerk};
}

bool IstAufD(const std::string& pfad) {
    return Unter(pfad, Wurzel('D'));
}

bool Schreibt(const char* modus) {
    return std::strpbrk(modus, "wa+") != nullptr;
}

}  // namespace

std::string HostPfad(std::string_view dosName, bool /*zumSchreiben*/) {
    // Reading and writing resolve alike: an existing name of any case is reused, missing
    // components keep the case given.
    const auto aufgeloest = Loese(dosName);
    return aufgeloest ? aufgeloest->pfad : std::string();
}

FILE* Oeffne(const char* dosName, const char* modus) {
    if (!dosName || !modus) {
        errno = EINVAL;
        return nullptr;
    }
    const std::string pfad = HostPfad(dosName, Schreibt(modus));
    if (pfad.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    if (Schreibt(modus) && IstAufD(pfad)) {
        errno = EROFS;
        return nullptr;
    }
    struct stat info {};
    if (stat(pfad.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return nullptr;
    }
    // DOS's text mode letter means nothing here; lines keep their CR.
    std::string hostModus;
    for (const char* c = modus; *c; ++c)
        if (std::strchr("rwab+x", *c)) hostModus += *c;
    return std::fopen(pfad.c_str(), hostModus.c_str());
}

bool IstVerzeichnis(std::string_view dosName) {
    const std::string pfad = HostPfad(dosName);
    struct stat info {};
    return !pfad.empty() && stat(pfad.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Existiert(std::string_view dosName) {
    const std::string pfad = HostPfad(dosName);
    struct stat info {};
    return !pfad.empty() && stat(pfad.c_str(), &info) == 0;
}

int Entferne(std::string_view dosName) {
    const std::string pfad = HostPfad(dosName);
    if (pfad.empty() || IstAufD(pfad)) return -1;
    return unlink(pfad.c_str()) == 0 ? 0 : -1;
}

int Umbenenne(std::string_view von, std::string_view nach) {
    const std::string quelle = HostPfad(von), ziel = HostPfad(nach, true);
    if (quelle.empty() || ziel.empty() || IstAufD(quelle) || IstAufD(ziel)) return -1;
    return std::rename(quelle.c_str(), ziel.c_str()) == 0 ? 0 : -1;
}

int ErstelleVerzeichnis(std::string_view dosName) {
    const std::string pfad = HostPfad(dosName, true);
    if (pfad.empty() || IstAufD(pfad)) return -1;
    return mkdir(pfad.c_str(), 0777) == 0 ? 0 : -1;
}

std::vector<std::string> Verzeichnisliste(std::string_view dosName) {
    std::vector<std::string> liste;
    const std::string pfad = HostPfad(dosName);
    if (pfad.empty()) return liste;
    DIR* dir = opendir(pfad.c_str());
    if (!dir) return liste;
    while (const dirent* eintrag = readdir(dir)) {
        const std::string name = eintrag->d_name;
        if (name == "." || name == "..") continue;
        struct stat info {};
        const bool verzeichnis = stat((pfad + "/").append(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        liste.push_back(cp437::AusUtf8(name) + (verzeichnis ? "\\" : ""));
    }
    closedir(dir);
    std::ranges::sort(liste);  // std::string compares bytes as unsigned char
    return liste;
}

bool SchreibeAufPlatte(FILE* datei) {
    if (!datei) return false;
    return std::fflush(datei) == 0 && fsync(fileno(datei)) == 0;
}

bool ErsetzeDatei(std::string_view dosName, std::span<const uint8_t> inhalt) {
    const std::string temporaer = std::string(dosName) + ".neu";
    FILE* datei = Oeffne(temporaer.c_str(), "wb");
    if (!datei) return false;
    bool gut = (inhalt.empty() || std::fwrite(inhalt.data(), 1, inhalt.size(), datei) == inhalt.size()) &&
               SchreibeAufPlatte(datei);
    gut = std::fclose(datei) == 0 && gut;
    if (gut && Umbenenne(temporaer, dosName) == 0) return true;
    Entferne(temporaer);
    return false;
}

std::string Laufwerkswurzel(char laufwerk) {
    return Wurzel(static_cast<char>(std::toupper(static_cast<unsigned char>(laufwerk))));
}

std::string AktuellesVerzeichnis() {
    std::vector<std::string> teile;
    if (const auto hier = AktuellesLaufwerk(teile)) {
        std::string dos = std::string(1, hier->buchstabe) + ":";
        if (teile.empty()) return dos + "\\";
        for (const std::string& teil : teile) dos += "\\" + cp437::AusUtf8(teil);
        return dos;
    }
    char puffer[PATH_MAX];
    return getcwd(puffer, sizeof puffer) ? std::string(puffer) : std::string();
}

int WechsleVerzeichnis(std::string_view dosName) {
    const std::string pfad = HostPfad(dosName);
    if (pfad.empty() || !IstVerzeichnis(dosName)) return -1;
    return chdir(pfad.c_str()) == 0 ? 0 : -1;
}

uint64_t FreierPlatz(char laufwerk) {
    laufwerk = static_cast<char>(std::toupper(static_cast<unsigned char>(laufwerk)));
    if (laufwerk != 'C') return 0;  // the CD has no room, other drives do not exist
    const std::string wurzel = Wurzel(laufwerk);
    struct statvfs info {};
    if (wurzel.empty() || statvfs(wurzel.c_str(), &info) != 0) return 0;
    return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}

}  // namespace pc
