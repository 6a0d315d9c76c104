// Small PNG files for the builder's tests and the font sample sheets, written with libpng.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <png.h>

namespace pngdatei {

/// An indexed PNG of w x h pixels with the given 8-bit palette (3 bytes an entry), each pixel
/// written `mal` times in both directions; false when the file cannot be written.
inline bool SchreibeIndiziert(const std::string& pfad, const std::vector<uint8_t>& pixel, int w, int h,
                              const std::vector<uint8_t>& palette, int mal = 1) {
    std::FILE* datei = std::fopen(pfad.c_str(), "wb");
    if (!datei) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, datei);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w * mal), static_cast<png_uint_32>(h * mal), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> farben;
    for (size_t i = 0; i + 2 < palette.size(); i += 3) farben.push_back({palette[i], palette[i + 1], palette[i + 2]});
    png_set_PLTE(png, info, farben.data(), static_cast<int>(farben.size()));
    png_write_info(png, info);
    std::vector<uint8_t> reihe(static_cast<size_t>(w * mal));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w * mal; ++x) reihe[static_cast<size_t>(x)] = pixel[static_cast<size_t>(y) * w + x / mal];
        for (int k = 0; k < mal; ++k) png_write_row(png, reihe.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(datei) == 0;
}

/// A grey PNG without palette, which the builder must refuse.
inline bool SchreibeGrau(const std::string& pfad, int w, int h) {
    std::FILE* datei = std::fopen(pfad.c_str(), "wb");
    if (!datei) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, datei);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> reihe(static_cast<size_t>(w), 128);
    for (int y = 0; y < h; ++y) png_write_row(png, reihe.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(datei) == 0;
}

}  // namespace pngdatei
