// bildwandler: renders a scene with the ray tracer and turns the result into an indexed PNG whose palette keeps the
// shared range fixed and chooses the other entries for this picture. With --ueber it instead lays the colours of a
// variant render over the indices of an already converted picture (cabin and shipyard light variants).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <libimagequant.h>
#include <png.h>

namespace {

struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Farbe {
    uint8_t r = 0, g = 0, b = 0;
};

/// Palette entries that every picture keeps: index -> colour.
struct FesteFarben {
    std::array<std::optional<Farbe>, 256> eintrag;
};

struct Rgbbild {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // 4 bytes per pixel
};

struct Indexbild {
    int w = 0, h = 0;
    std::vector<uint8_t> pixel;
    std::array<Farbe, 256> palette{};
};

int ZahlAus(const std::string& text, const std::string& wo, int min, int max) {
    char* ende = nullptr;
    errno = 0;
    const long wert = std::strtol(text.c_str(), &ende, 10);
    if (text.empty() || *ende != '\0' || errno != 0 || wert < min || wert > max)
        throw Fehler(fmt::format("{}: '{}' is not a number from {} to {}", wo, text, min, max));
    return static_cast<int>(wert);
}

/// Reads the shared range: lines "index red green blue [name]", '#' starts a comment.
void LesePalette(const std::string& pfad, FesteFarben& feste) {
    std::ifstream datei(pfad);
    if (!datei) throw Fehler(fmt::format("{}: cannot open", pfad));
    std::string zeile;
    for (int nr = 1; std::getline(datei, zeile); ++nr) {
        if (const auto raute = zeile.find('#'); raute != std::string::npos) zeile.erase(raute);
        std::istringstream teile(zeile);
        std::string i, r, g, b;
        if (!(teile >> i)) continue;
        if (!(teile >> r >> g >> b)) throw Fehler(fmt::format("{}:{}: expected index red green blue", pfad, nr));
        const std::string wo = fmt::format("{}:{}", pfad, nr);
        const int index = ZahlAus(i, wo, 0, 255);
        if (feste.eintrag[static_cast<size_t>(index)]) throw Fehler(fmt::format("{}: entry {} given twice", wo, index));
        feste.eintrag[static_cast<size_t>(index)] =
            Farbe{static_cast<uint8_t>(ZahlAus(r, wo, 0, 255)), static_cast<uint8_t>(ZahlAus(g, wo, 0, 255)),
                  static_cast<uint8_t>(ZahlAus(b, wo, 0, 255))};
    }
}

/// "--fest 89=120,30,20": one more fixed entry for this picture alone.
void LeseFest(const std::string& angabe, FesteFarben& feste) {
    const auto gleich = angabe.find('=');
    if (gleich == std::string::npos) throw Fehler(fmt::format("--fest {}: expected INDEX=R,G,B", angabe));
    const int index = ZahlAus(angabe.substr(0, gleich), "--fest", 0, 255);
    std::array<int, 3> teil{};
    std::istringstream rest(angabe.substr(gleich + 1));
    std::string stueck;
    for (int& t : teil) {
        if (!std::getline(rest, stueck, ',')) throw Fehler(fmt::format("--fest {}: expected INDEX=R,G,B", angabe));
        t = ZahlAus(stueck, "--fest", 0, 255);
    }
    feste.eintrag[static_cast<size_t>(index)] =
        Farbe{static_cast<uint8_t>(teil[0]), static_cast<uint8_t>(teil[1]), static_cast<uint8_t>(teil[2])};
}

/// Runs the ray tracer without a shell, at low priority; the scene's include directory is passed as a library path.
void Rendern(const std::string& programm, const std::string& szene, const std::string& bibliothek,
             const std::string& ausgabe, int w, int h, int faeden) {
    std::vector<std::string> argumente = {programm,
                                          "+I" + szene,
                                          "+O" + ausgabe,
                                          "+FN",
                                          fmt::format("+W{}", w),
                                          fmt::format("+H{}", h),
                                          "+A0.2",
                                          fmt::format("+WT{}", faeden),
                                          "-D",
                                          "-V",
                                          "-GA"};
    if (!bibliothek.empty()) argumente.push_back("+L" + bibliothek);
    std::vector<char*> argv;
    argv.reserve(argumente.size() + 1);
    for (auto& a : argumente) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t kind = fork();
    if (kind < 0) throw Fehler("cannot start the ray tracer");
    const std::string protokoll = ausgabe + ".log";
    if (kind == 0) {
        setpriority(PRIO_PROCESS, 0, 10);
        // The ray tracer talks a lot; keep its words for the case that it fails.
        if (std::FILE* log = std::fopen(protokoll.c_str(), "w")) {
            dup2(fileno(log), STDOUT_FILENO);
            dup2(fileno(log), STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        std::fprintf(stderr, "bildwandler: cannot run %s\n", argv[0]);
        _exit(127);
    }
    int status = 0;
    while (waitpid(kind, &status, 0) < 0)
        if (errno != EINTR) throw Fehler("lost the ray tracer");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream log(protokoll);
        std::string zeile;
        std::vector<std::string> letzte;
        while (std::getline(log, zeile)) {
            letzte.push_back(zeile);
            if (letzte.size() > 24) letzte.erase(letzte.begin());
        }
        for (const auto& z : letzte) std::fprintf(stderr, "%s\n", z.c_str());
        std::remove(protokoll.c_str());
        throw Fehler(fmt::format("{}: the ray tracer failed", szene));
    }
    std::remove(protokoll.c_str());
}

Rgbbild LeseRgb(const std::string& pfad) {
    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&bild, pfad.c_str())) throw Fehler(fmt::format("{}: {}", pfad, bild.message));
    bild.format = PNG_FORMAT_RGBA;
    Rgbbild ergebnis;
    ergebnis.w = static_cast<int>(bild.width);
    ergebnis.h = static_cast<int>(bild.height);
    ergebnis.rgba.resize(PNG_IMAGE_SIZE(bild));
    if (!png_image_finish_read(&bild, nullptr, ergebnis.rgba.data(), 0, nullptr)) {
        png_image_free(&bild);
        throw Fehler(fmt::format("{}: {}", pfad, bild.message));
    }
    return ergebnis;
}

Indexbild LeseIndex(const std::string& pfad) {
    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&bild, pfad.c_str())) throw Fehler(fmt::format("{}: {}", pfad, bild.message));
    if (!(bild.format & PNG_FORMAT_FLAG_COLORMAP)) {
        png_image_free(&bild);
        throw Fehler(fmt::format("{}: not an indexed picture", pfad));
    }
    bild.format = PNG_FORMAT_RGB_COLORMAP;
    Indexbild ergebnis;
    ergebnis.w = static_cast<int>(bild.width);
    ergebnis.h = static_cast<int>(bild.height);
    ergebnis.pixel.resize(PNG_IMAGE_SIZE(bild));
    std::vector<uint8_t> farben(PNG_IMAGE_COLORMAP_SIZE(bild));
    if (!png_image_finish_read(&bild, nullptr, ergebnis.pixel.data(), 0, farben.data())) {
        png_image_free(&bild);
        throw Fehler(fmt::format("{}: {}", pfad, bild.message));
    }
    for (size_t i = 0; i < 256 && i * 3 + 2 < farben.size(); ++i)
        ergebnis.palette[i] = Farbe{farben[i * 3], farben[i * 3 + 1], farben[i * 3 + 2]};
    return ergebnis;
}

void SchreibeIndex(const std::string& pfad, const Indexbild& bild) {
    std::vector<uint8_t> farben;
    for (const Farbe& f : bild.palette) farben.insert(farben.end(), {f.r, f.g, f.b});
    png_image aus{};
    aus.version = PNG_IMAGE_VERSION;
    aus.width = static_cast<png_uint_32>(bild.w);
    aus.height = static_cast<png_uint_32>(bild.h);
    aus.format = PNG_FORMAT_RGB_COLORMAP;
    aus.colormap_entries = 256;
    const std::string neu = pfad + ".neu";
    if (!png_image_write_to_file(&aus, neu.c_str(), 0, bild.pixel.data(), 0, farben.data()))
        throw Fehler(fmt::format("{}: {}", neu, aus.message));
    // Replace only a finished file, so that a failed run never leaves a half picture behind.
    if (std::rename(neu.c_str(), pfad.c_str()) != 0) throw Fehler(fmt::format("{}: cannot replace", pfad));
}

int Abstand(const Farbe& a, const liq_color& b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

/// Quantizes to 256 entries that include the fixed ones, then moves every fixed colour to its own index.
Indexbild Quantisiere(Rgbbild& rgb, const FesteFarben& feste) {
    liq_attr* attr = liq_attr_create();
    liq_set_max_colors(attr, 256);
    liq_set_speed(attr, 3);
    liq_image* bild = liq_image_create_rgba(attr, rgb.rgba.data(), rgb.w, rgb.h, 0);
    if (!bild) throw Fehler("the quantizer refused the picture");
    for (const auto& f : feste.eintrag)
        if (f) liq_image_add_fixed_color(bild, liq_color{f->r, f->g, f->b, 255});
    liq_result* ergebnis = nullptr;
    if (liq_image_quantize(bild, attr, &ergebnis) != LIQ_OK) throw Fehler("quantizing failed");
    liq_set_dithering_level(ergebnis, .8f);
    Indexbild aus;
    aus.w = rgb.w;
    aus.h = rgb.h;
    aus.pixel.resize(static_cast<size_t>(rgb.w) * static_cast<size_t>(rgb.h));
    liq_write_remapped_image(ergebnis, bild, aus.pixel.data(), aus.pixel.size());
    const liq_palette* pal = liq_get_palette(ergebnis);

    std::array<int, 256> ziel{};
    ziel.fill(-1);
    std::array<bool, 256> vergeben{};
    for (size_t k = 0; k < 256; ++k) {
        if (!feste.eintrag[k]) continue;
        int beste = -1, besterAbstand = 1 << 30;
        for (unsigned j = 0; j < pal->count; ++j) {
            const int d = Abstand(*feste.eintrag[k], pal->entries[j]);
            if (ziel[j] < 0 && d < besterAbstand) beste = static_cast<int>(j), besterAbstand = d;
        }
        vergeben[k] = true;
        aus.palette[k] = *feste.eintrag[k];
        if (beste >= 0 && besterAbstand <= 12) ziel[static_cast<size_t>(beste)] = static_cast<int>(k);
    }
    size_t frei = 0;
    for (unsigned j = 0; j < pal->count; ++j) {
        if (ziel[j] >= 0) continue;
        while (frei < 256 && vergeben[frei]) ++frei;
        if (frei == 256) throw Fehler("more chosen colours than free palette entries");
        vergeben[frei] = true;
        ziel[j] = static_cast<int>(frei);
        aus.palette[frei] = Farbe{pal->entries[j].r, pal->entries[j].g, pal->entries[j].b};
    }
    for (uint8_t& p : aus.pixel) p = static_cast<uint8_t>(ziel[p]);
    liq_result_destroy(ergebnis);
    liq_image_destroy(bild);
    liq_attr_destroy(attr);
    return aus;
}

/// Lays the colours of a variant render over a converted picture: each free entry becomes the mean colour of the
/// variant's pixels that carry that index, fixed entries stay.
Indexbild LegeUeber(const Indexbild& basis, const Rgbbild& variante, const FesteFarben& feste) {
    if (basis.w != variante.w || basis.h != variante.h) throw Fehler("the variant differs in size from the picture");
    std::vector<std::array<uint64_t, 4>> summe(256, {0, 0, 0, 0});
    for (size_t i = 0; i < basis.pixel.size(); ++i) {
        auto& s = summe[basis.pixel[i]];
        for (int k = 0; k < 3; ++k) s[static_cast<size_t>(k)] += variante.rgba[i * 4 + static_cast<size_t>(k)];
        ++s[3];
    }
    Indexbild aus = basis;
    for (size_t k = 0; k < 256; ++k) {
        if (feste.eintrag[k])
            aus.palette[k] = *feste.eintrag[k];
        else if (summe[k][3] > 0)
            aus.palette[k] =
                Farbe{static_cast<uint8_t>(summe[k][0] / summe[k][3]), static_cast<uint8_t>(summe[k][1] / summe[k][3]),
                      static_cast<uint8_t>(summe[k][2] / summe[k][3])};
    }
    return aus;
}

void Hilfe() {
    std::fputs(
        "usage: bildwandler --szene SCENE.pov --ausgabe OUT.png --palette SHARED.pal --breite W --hoehe H\n"
        "                   [--bibliothek DIR] [--povray PROGRAM] [--faeden N] [--fest INDEX=R,G,B]...\n"
        "                   [--rgb RENDER.png (skip rendering)] [--ueber BASE.png (lay colours over its indices)]\n",
        stderr);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string szene, ausgabe, palette, bibliothek, povray = "povray", rgbDatei, basis;
        int w = 0, h = 0, faeden = 4;
        FesteFarben feste;
        std::vector<std::string> zusatz;
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (i + 1 >= argc) {
                Hilfe();
                return 2;
            }
            const std::string wert = argv[++i];
            if (a == "--szene")
                szene = wert;
            else if (a == "--ausgabe")
                ausgabe = wert;
            else if (a == "--palette")
                palette = wert;
            else if (a == "--bibliothek")
                bibliothek = wert;
            else if (a == "--povray")
                povray = wert;
            else if (a == "--rgb")
                rgbDatei = wert;
            else if (a == "--ueber")
                basis = wert;
            else if (a == "--breite")
                w = ZahlAus(wert, a, 1, 4096);
            else if (a == "--hoehe")
                h = ZahlAus(wert, a, 1, 4096);
            else if (a == "--faeden")
                faeden = ZahlAus(wert, a, 1, 64);
            else if (a == "--fest")
                zusatz.push_back(wert);
            else {
                Hilfe();
                return 2;
            }
        }
        if (ausgabe.empty() || palette.empty() || (szene.empty() && rgbDatei.empty())) {
            Hilfe();
            return 2;
        }
        LesePalette(palette, feste);
        for (const auto& z : zusatz) LeseFest(z, feste);
        std::string roh = rgbDatei;
        if (roh.empty()) {
            if (w == 0 || h == 0) throw Fehler("--breite and --hoehe are needed to render");
            roh = ausgabe + ".roh.png";
            Rendern(povray, szene, bibliothek, roh, w, h, faeden);
        }
        Rgbbild rgb = LeseRgb(roh);
        if (w != 0 && (rgb.w != w || rgb.h != h))
            throw Fehler(fmt::format("{}: {} x {} instead of {} x {}", roh, rgb.w, rgb.h, w, h));
        const Indexbild ergebnis = basis.empty() ? Quantisiere(rgb, feste) : LegeUeber(LeseIndex(basis), rgb, feste);
        SchreibeIndex(ausgabe, ergebnis);
        if (rgbDatei.empty()) std::remove(roh.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bildwandler: %s\n", e.what());
        return 1;
    }
}
