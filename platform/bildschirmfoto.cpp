// What the monitor shows, written as an 8-bit RGB PNG file.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/host.h"

namespace pc::intern {

namespace {

struct PngSchreiber {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngSchreiber() { png_destroy_write_struct(&png, &info); }
};

struct DateiZu {
    std::FILE* datei;
    ~DateiZu() {
        if (datei) std::fclose(datei);
    }
};

// libpng reports errors by longjmp: nothing with a destructor may be made after the setjmp.
bool Schreibe(std::FILE* datei, const Monitorbild& bild, const std::vector<png_bytep>& zeilen) {
    PngSchreiber s;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!s.png) return false;
    s.info = png_create_info_struct(s.png);
    if (!s.info) return false;
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_init_io(s.png, datei);
    png_set_IHDR(s.png, s.info, static_cast<png_uint_32>(bild.breite), static_cast<png_uint_32>(bild.hoehe), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(s.png, s.info);
    png_write_image(s.png, const_cast<png_bytepp>(zeilen.data()));
    png_write_end(s.png, nullptr);
    return true;
}

}  // namespace

bool SchreibePng(const Monitorbild& bild, const char* hostPfad) {
    if (bild.breite <= 0 || bild.hoehe <= 0 ||
        bild.pixel.size() != static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe))
        return false;
    std::vector<png_byte> rgb(bild.pixel.size() * 3);
    for (std::size_t i = 0; i < bild.pixel.size(); ++i) {
        rgb[i * 3] = static_cast<png_byte>(bild.pixel[i] >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(bild.pixel[i] >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(bild.pixel[i]);
    }
    std::vector<png_bytep> zeilen(static_cast<std::size_t>(bild.hoehe));
    for (int y = 0; y < bild.hoehe; ++y) zeilen[y] = rgb.data() + static_cast<std::size_t>(y) * bild.breite * 3;

    DateiZu datei{std::fopen(hostPfad, "wb")};
    if (!datei.datei) return false;
    const bool geschrieben = Schreibe(datei.datei, bild, zeilen);
    const bool zu = std::fclose(datei.datei) == 0;
    datei.datei = nullptr;
    if (!geschrieben || !zu) {
        std::remove(hostPfad);
        return false;
    }
    return true;
}

}  // namespace pc::intern
