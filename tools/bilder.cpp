#include "tools/bilder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include <png.h>

#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/rles.h"
#include "tools/fehler.h"

namespace {

struct DateiZu {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

/// libpng's complaints go into the refusal, not onto the console.
void PngFehler(png_structp png, png_const_charp text) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = std::string("not a readable PNG: ") + text;
    png_longjmp(png, 1);
}
void PngWarnung(png_structp, png_const_charp) {}

}  // namespace

Indexbild LesePng(const std::string& pfad) {
    std::unique_ptr<std::FILE, DateiZu> datei(std::fopen(pfad.c_str(), "rb"));
    if (!datei) throw Baufehler(pfad, 0, "cannot open");
    std::string fehler;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fehler, PngFehler, PngWarnung);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw Baufehler(pfad, 0, "no memory for the PNG reader");
    }
    Indexbild bild;
    std::vector<png_bytep> zeilen;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw Baufehler(pfad, 0, fehler.empty() ? "not a readable PNG" : fehler);
    }
    png_init_io(png, datei.get());
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        fehler = "not an indexed (palette) PNG";
        png_longjmp(png, 1);
    }
    png_set_packing(png);
    png_read_update_info(png, info);
    bild.W = static_cast<int>(png_get_image_width(png, info));
    bild.H = static_cast<int>(png_get_image_height(png, info));
    bild.Pixel.assign(static_cast<size_t>(bild.W) * bild.H, 0);
    zeilen.resize(static_cast<size_t>(bild.H));
    for (int y = 0; y < bild.H; ++y)
        zeilen[static_cast<size_t>(y)] = bild.Pixel.data() + static_cast<size_t>(y) * bild.W;
    png_read_image(png, zeilen.data());
    png_colorp farben = nullptr;
    int anzahl = 0;
    png_get_PLTE(png, info, &farben, &anzahl);
    for (int i = 0; i < anzahl; ++i)
        bild.Palette.insert(bild.Palette.end(), {farben[i].red, farben[i].green, farben[i].blue});
    png_destroy_read_struct(&png, &info, nullptr);
    for (const uint8_t p : bild.Pixel)
        if (p * 3u >= bild.Palette.size())
            throw Baufehler(pfad, 0, fmt::format("pixel index {} beyond the palette", p));
    return bild;
}

std::vector<uint8_t> SechsBitPalette(const Indexbild& bild) {
    std::vector<uint8_t> palette(BildPaletteBytes, 0);
    for (size_t i = 0; i < bild.Palette.size() && i < palette.size(); ++i) palette[i] = bild.Palette[i] >> 2;
    return palette;
}

std::vector<uint8_t> BaueBilddatei(const Indexbild& bild, const std::string& name, int w, int h) {
    if (bild.W != w || bild.H != h)
        throw Baufehler(name, 0, fmt::format("is {} x {}, the screens need {} x {}", bild.W, bild.H, w, h));
    std::vector<uint8_t> datei = BaueBilddatei(w, h, SechsBitPalette(bild), bild.Pixel, true);
    if (datei.empty()) throw Baufehler(name, 0, "the library's picture writer refuses it");
    return datei;
}

Indexbild LesePalettentext(const std::string& pfad, std::vector<int>& eintraege) {
    std::ifstream datei(pfad);
    if (!datei) throw Baufehler(pfad, 0, "cannot open");
    Indexbild palette;
    palette.Palette.assign(768, 0);
    std::string zeile;
    for (int nummer = 1; std::getline(datei, zeile); ++nummer) {
        if (const size_t k = zeile.find('#'); k != std::string::npos) zeile.erase(k);
        std::istringstream woerter(zeile);
        int index = 0, r = 0, g = 0, b = 0;
        if (!(woerter >> index)) continue;
        if (!(woerter >> r >> g >> b) || index < 0 || index > 255 || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 ||
            b > 255)
            throw Baufehler(pfad, nummer, "needs \"INDEX RED GREEN BLUE [name]\" with values 0..255");
        if (std::find(eintraege.begin(), eintraege.end(), index) != eintraege.end())
            throw Baufehler(pfad, nummer, fmt::format("entry {} given twice", index));
        eintraege.push_back(index);
        palette.Palette[static_cast<size_t>(3 * index)] = static_cast<uint8_t>(r);
        palette.Palette[static_cast<size_t>(3 * index + 1)] = static_cast<uint8_t>(g);
        palette.Palette[static_cast<size_t>(3 * index + 2)] = static_cast<uint8_t>(b);
    }
    return palette;
}

void PruefeGemeinsamePalette(const Indexbild& bild, const std::string& name, const Indexbild& vorbild,
                             const std::string& vorbildName, int erster, int letzter) {
    const std::vector<uint8_t> eigene = SechsBitPalette(bild), andere = SechsBitPalette(vorbild);
    for (int i = std::max(erster, 0); i <= std::min(letzter, 255); ++i)
        for (int k = 0; k < 3; ++k)
            if (eigene[static_cast<size_t>(3 * i + k)] != andere[static_cast<size_t>(3 * i + k)])
                throw Baufehler(name, 0,
                                fmt::format("palette entry {} is ({}, {}, {}), but {} shares it as ({}, {}, {})", i,
                                            eigene[3 * i], eigene[3 * i + 1], eigene[3 * i + 2], vorbildName,
                                            andere[3 * i], andere[3 * i + 1], andere[3 * i + 2]));
}

std::vector<uint8_t> BaueSpriteSet(const std::string& listenPfad, bool roh) {
    std::ifstream liste(listenPfad);
    if (!liste) throw Baufehler(listenPfad, 0, "cannot open");
    const size_t schnitt = listenPfad.find_last_of('/');
    const std::string verzeichnis = schnitt == std::string::npos ? "." : listenPfad.substr(0, schnitt);
    std::vector<SpriteVorlage> sprites;
    std::string zeile;
    for (int nummer = 1; std::getline(liste, zeile); ++nummer) {
        if (const size_t k = zeile.find('#'); k != std::string::npos) zeile.erase(k);
        std::istringstream woerter(zeile);
        std::string png;
        if (!(woerter >> png)) continue;
        SpriteVorlage sprite;
        if (!(woerter >> sprite.X >> sprite.Y)) throw Baufehler(listenPfad, nummer, "needs \"PNG X Y\"");
        for (std::string wort; woerter >> wort;) {
            int wert = 0;
            if (roh && wort == "deckend") {
                sprite.Deckend = true;
            } else if (roh && wort == "schluessel" && woerter >> wert && wert >= 0 && wert < 256) {
                sprite.Schluessel = static_cast<uint8_t>(wert);
            } else {
                throw Baufehler(listenPfad, nummer, fmt::format("unknown setting \"{}\"", wort));
            }
        }
        Indexbild bild;
        try {
            bild = LesePng(png.front() == '/' ? png : (verzeichnis + "/").append(png));
        } catch (const Baufehler& fehler) {
            throw Baufehler(listenPfad, nummer, fehler.what());
        }
        if (bild.W == 0 || bild.H == 0) throw Baufehler(listenPfad, nummer, "an empty sprite");
        sprite.W = bild.W;
        sprite.H = bild.H;
        sprite.Pixel = std::move(bild.Pixel);
        sprites.push_back(std::move(sprite));
    }
    if (sprites.empty()) throw Baufehler(listenPfad, 0, "names no sprite");
    std::vector<uint8_t> set = roh ? BaueRohSet(sprites) : BaueRlesSet(sprites);
    if (set.empty()) throw Baufehler(listenPfad, 0, "the library's writer refuses these sprites");
    return set;
}
