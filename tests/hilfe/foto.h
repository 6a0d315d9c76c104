// A shot of the scripted host read back as RGB rows, for tests that look at what the program showed.
// Link PNG::PNG.
#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

struct Foto {
    int W = 0, H = 0;
    std::vector<uint8_t> Rgb;  ///< empty when the shot could not be read
};

inline Foto LeseFoto(const std::filesystem::path& pfad) {
    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    Foto foto;
    if (!png_image_begin_read_from_file(&bild, pfad.c_str())) return foto;
    bild.format = PNG_FORMAT_RGB;
    foto.Rgb.resize(PNG_IMAGE_SIZE(bild));
    if (!png_image_finish_read(&bild, nullptr, foto.Rgb.data(), 0, nullptr)) {
        png_image_free(&bild);
        return {};
    }
    foto.W = static_cast<int>(bild.width);
    foto.H = static_cast<int>(bild.height);
    return foto;
}

/// The three channels of pixel (x, y).
inline const uint8_t* Pixel(const Foto& f, int x, int y) {
    return &f.Rgb[(static_cast<size_t>(y) * static_cast<size_t>(f.W) + static_cast<size_t>(x)) * 3];
}
