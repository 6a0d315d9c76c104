#include "lauf.h"

#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::string> angelegt;
const pid_t eigenerProzess = getpid();

struct Aufraeumen {
    ~Aufraeumen() {
        // A death test's child ends through exit() as well: only the test program itself cleans up.
        if (getpid() != eigenerProzess) return;
        std::error_code fehler;
        for (const std::string& pfad : angelegt) std::filesystem::remove_all(pfad, fehler);
    }
} aufraeumen;

std::string Bin() {
    const char* bin = std::getenv("KORD_BIN");
    return bin ? bin : "bin";
}

}  // namespace

std::string NeuesLaufwerkC() {
    char muster[] = "/tmp/kord-programme-XXXXXX";
    if (!mkdtemp(muster)) return {};
    angelegt.push_back(muster);
    return muster;
}

std::string LaufwerkD() {
    return std::filesystem::path(Bin()).parent_path() / "cd";
}

std::string Spielverzeichnis(const std::string& c) {
    const auto vorlage = std::filesystem::path(Bin()).parent_path() / "laufwerk_c";
    std::filesystem::copy(vorlage, c, std::filesystem::copy_options::recursive);
    return c + "/TALVO/KORIDEMO/KORDAVIN";
}

Lauf Starte(const std::string& programm, const std::string& skript, const std::string& c,
            const std::string& verzeichnis, const std::string& laufwerkD) {
    const std::string skriptDatei = c + "/../" + std::filesystem::path(c).filename().string() + ".skript";
    SchreibeText(skriptDatei, skript);
    angelegt.push_back(skriptDatei);
    const std::string ausgabeDatei = skriptDatei + ".aus";
    angelegt.push_back(ausgabeDatei);
    const std::string pfad = programm.find('/') == std::string::npos ? Bin() + "/" + programm : programm;
    const std::string d = laufwerkD.empty() ? LaufwerkD() : laufwerkD;
    const pid_t kind = fork();
    if (kind == 0) {
        if (chdir(verzeichnis.c_str()) != 0) _exit(120);
        setenv("KORDAVINE_SCRIPT", skriptDatei.c_str(), 1);
        setenv("KORDAVINE_DRIVE_C", c.c_str(), 1);
        setenv("KORDAVINE_DRIVE_D", d.c_str(), 1);
        setenv("KORDAVINE_SEED", "1", 1);
        if (!std::freopen(ausgabeDatei.c_str(), "w", stdout)) _exit(121);
        execl(pfad.c_str(), pfad.c_str(), static_cast<char*>(nullptr));
        _exit(122);
    }
    Lauf lauf;
    int status = 0;
    if (kind > 0 && waitpid(kind, &status, 0) == kind && WIFEXITED(status)) lauf.Code = WEXITSTATUS(status);
    lauf.Ausgabe = LeseText(ausgabeDatei);
    return lauf;
}

std::string LeseText(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void SchreibeText(const std::string& pfad, const std::string& text) {
    std::ofstream(pfad, std::ios::binary) << text;
}

bool Gibt(const std::string& pfad) {
    return std::filesystem::exists(pfad);
}

Foto LeseFoto(const std::string& pfad) {
    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    Foto foto;
    if (!png_image_begin_read_from_file(&bild, pfad.c_str())) return foto;
    bild.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(bild));
    if (!png_image_finish_read(&bild, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&bild);
        return foto;
    }
    foto.W = static_cast<int>(bild.width);
    foto.H = static_cast<int>(bild.height);
    foto.Rgb = std::move(rgb);
    return foto;
}
