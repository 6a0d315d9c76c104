#include "tools/ausgabe.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "tools/fehler.h"

void SchreibeAusgabe(const std::string& pfad, std::span<const uint8_t> daten) {
    const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
    std::error_code fehlerCode;
    if (!ordner.empty()) std::filesystem::create_directories(ordner, fehlerCode);
    const std::string zwischen = pfad + ".neu";
    std::FILE* datei = std::fopen(zwischen.c_str(), "wb");
    if (!datei) throw Baufehler(pfad, 0, fmt::format("cannot create: {}", std::strerror(errno)));
    const bool geschrieben = std::fwrite(daten.data(), 1, daten.size(), datei) == daten.size() &&
                             std::fflush(datei) == 0 && fsync(fileno(datei)) == 0;
    const bool geschlossen = std::fclose(datei) == 0;
    if (!geschrieben || !geschlossen || std::rename(zwischen.c_str(), pfad.c_str()) != 0) {
        const int fehler = errno;
        std::remove(zwischen.c_str());
        throw Baufehler(pfad, 0, fmt::format("cannot write: {}", std::strerror(fehler)));
    }
}

std::vector<uint8_t> LeseQuelle(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw Baufehler(pfad, 0, "cannot open");
    std::vector<uint8_t> daten{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    if (datei.bad()) throw Baufehler(pfad, 0, "cannot read");
    return daten;
}
