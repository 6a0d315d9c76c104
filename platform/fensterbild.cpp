#include "platform/fensterbild.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

namespace pc::intern {

namespace {

/// Renderer names of GL drivers that draw on the processor.
bool IstSoftwareRasterer(const char* name) {
    std::string klein = name ? name : "";
    for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* teil : {"llvmpipe", "softpipe", "software", "swrast", "swiftshader"})
        if (klein.find(teil) != std::string::npos) return true;
    return false;
}

/// Without a render node of the kernel (or a vendor's device file) every GL is a software rasteriser:
/// trying one would only load it and start its threads.
bool GpuMoeglich() {
    std::error_code fehler;
    for (auto it = std::filesystem::directory_iterator("/dev/dri", fehler);
         !fehler && it != std::filesystem::directory_iterator(); ++it)
        if (it->path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidia0", fehler);
}

/// True for a renderer that draws on a graphics card.
bool IstHardware(SDL_Renderer* zeichner) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(zeichner, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
    if (IstSoftwareRasterer(info.name)) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return true;
    // The GL renderer's context is current: its driver names itself.
    using HoleText = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    const auto hole = reinterpret_cast<HoleText>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = hole ? hole(GlRenderer) : nullptr;
    return name && !IstSoftwareRasterer(reinterpret_cast<const char*>(name));
}

/// The first of `ziel` output pixels whose middle samples source pixel `quelle` or a later one, of
/// `anzahl` source pixels: output pixel d shows source pixel (2d + 1) * anzahl / (2 * ziel).
int ErstesZiel(int quelle, int anzahl, int ziel) {
    const int64_t zaehler = 2 * static_cast<int64_t>(quelle) * ziel - anzahl;
    if (zaehler <= 0) return 0;
    return static_cast<int>((zaehler + 2 * static_cast<int64_t>(anzahl) - 1) / (2 * static_cast<int64_t>(anzahl)));
}

int Quelle(int ziel, int anzahl, int zielAnzahl) {
    return static_cast<int>((2 * static_cast<int64_t>(ziel) + 1) * anzahl / (2 * static_cast<int64_t>(zielAnzahl)));
}

}  // namespace

Fensterbild::Fensterbild(SDL_Window* fenster) : fenster_(fenster) {
    const char* wunsch = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wunsch && *wunsch) {
        zeichner_ = SDL_CreateRenderer(fenster_, -1, 0);
    } else if (GpuMoeglich()) {
        zeichner_ = SDL_CreateRenderer(fenster_, -1, SDL_RENDERER_ACCELERATED);
        if (zeichner_ && !IstHardware(zeichner_)) {
            SDL_DestroyRenderer(zeichner_);
            zeichner_ = nullptr;
        }
    }
    // The window's surface straight from the processor, not through a texture of a renderer.
    if (!zeichner_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Fensterbild::~Fensterbild() {
    if (textur_) SDL_DestroyTexture(textur_);
    if (zeichner_) SDL_DestroyRenderer(zeichner_);
}

SDL_Rect Fensterbild::Bildflaeche(int ausgabeBreite, int ausgabeHoehe) {
    int w = ausgabeBreite, h = ausgabeBreite * 3 / 4;
    if (h > ausgabeHoehe) {
        h = ausgabeHoehe;
        w = ausgabeHoehe * 4 / 3;
    }
    return {(ausgabeBreite - w) / 2, (ausgabeHoehe - h) / 2, std::max(w, 1), std::max(h, 1)};
}

void Fensterbild::Ausgabegroesse(int& breite, int& hoehe) const {
    if (zeichner_)
        SDL_GetRendererOutputSize(zeichner_, &breite, &hoehe);
    else
        SDL_GetWindowSizeInPixels(fenster_, &breite, &hoehe);
}

void Fensterbild::Zeige(const Monitorbild& bild, std::span<const Bildrechteck> geaendert) {
    letztes_ = &bild;
    if (!zeichner_ && !flaecheVersagt_ && !ZeigeAufFlaeche(bild, geaendert)) {
        // The window's surface cannot take our pixels: the renderer that SDL finds scales them.
        flaecheVersagt_ = true;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
        zeichner_ = SDL_CreateRenderer(fenster_, -1, 0);
        geaendert = {};
    }
    if (zeichner_) ZeigeMitZeichner(bild, geaendert);
}

void Fensterbild::ZeichneNeu() {
    if (letztes_) {
        Zeige(*letztes_, {});
        return;
    }
    if (zeichner_) {
        SDL_SetRenderDrawColor(zeichner_, 0, 0, 0, 255);
        SDL_RenderClear(zeichner_);
        SDL_RenderPresent(zeichner_);
    } else if (SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_)) {
        SDL_FillRect(flaeche, nullptr, 0);
        SDL_UpdateWindowSurface(fenster_);
    }
}

void Fensterbild::ZeigeMitZeichner(const Monitorbild& bild, std::span<const Bildrechteck> geaendert) {
    if (!textur_ || bild.breite != texturBreite_ || bild.hoehe != texturHoehe_) {
        if (textur_) SDL_DestroyTexture(textur_);
        textur_ = SDL_CreateTexture(zeichner_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bild.breite,
                                    bild.hoehe);
        texturBreite_ = bild.breite;
        texturHoehe_ = bild.hoehe;
        geaendert = {};
    }
    if (!textur_) return;
    const int zeilenbytes = bild.breite * 4;
    if (geaendert.empty()) SDL_UpdateTexture(textur_, nullptr, bild.pixel.data(), zeilenbytes);
    for (const Bildrechteck& r : geaendert) {
        const SDL_Rect teil{r.x, r.y, r.w, r.h};
        SDL_UpdateTexture(textur_, &teil, bild.pixel.data() + static_cast<std::size_t>(r.y) * bild.breite + r.x,
                          zeilenbytes);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(zeichner_, &w, &h);
    SDL_SetRenderDrawColor(zeichner_, 0, 0, 0, 255);
    SDL_RenderClear(zeichner_);
    const SDL_Rect ziel = Bildflaeche(w, h);
    SDL_RenderCopy(zeichner_, textur_, nullptr, &ziel);
    SDL_RenderPresent(zeichner_);
}

bool Fensterbild::ZeigeAufFlaeche(const Monitorbild& bild, std::span<const Bildrechteck> geaendert) {
    SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_);
    if (!flaeche) return false;  // a video driver without a surface of its own
    const uint32_t format = flaeche->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    // A new size of window or picture is drawn whole, with its black border.
    if (flaeche->w != flaecheBreite_ || flaeche->h != flaecheHoehe_ || bild.breite != bildBreite_ ||
        bild.hoehe != bildHoehe_) {
        flaecheBreite_ = flaeche->w;
        flaecheHoehe_ = flaeche->h;
        bildBreite_ = bild.breite;
        bildHoehe_ = bild.hoehe;
        bereich_ = Bildflaeche(flaeche->w, flaeche->h);
        spalten_.resize(static_cast<std::size_t>(bereich_.w));
        for (int x = 0; x < bereich_.w; ++x) spalten_[x] = Quelle(x, bild.breite, bereich_.w);
        geaendert = {};
    }
    if (SDL_MUSTLOCK(flaeche) && SDL_LockSurface(flaeche) != 0) return true;
    SDL_Rect ziel{};
    if (geaendert.empty()) {
        SDL_FillRect(flaeche, nullptr, 0);
        Skaliere(flaeche, bild, {0, 0, bild.breite, bild.hoehe}, ziel);
        if (SDL_MUSTLOCK(flaeche)) SDL_UnlockSurface(flaeche);
        SDL_UpdateWindowSurface(fenster_);
        return true;
    }
    ziele_.clear();
    for (const Bildrechteck& r : geaendert) {
        Skaliere(flaeche, bild, r, ziel);
        if (ziel.w > 0 && ziel.h > 0) ziele_.push_back(ziel);
    }
    if (SDL_MUSTLOCK(flaeche)) SDL_UnlockSurface(flaeche);
    if (!ziele_.empty()) SDL_UpdateWindowSurfaceRects(fenster_, ziele_.data(), static_cast<int>(ziele_.size()));
    return true;
}

void Fensterbild::Skaliere(SDL_Surface* flaeche, const Monitorbild& bild, const Bildrechteck& r, SDL_Rect& ziel) {
    const int links = ErstesZiel(r.x, bild.breite, bereich_.w);
    const int rechts = ErstesZiel(r.x + r.w, bild.breite, bereich_.w);
    const int oben = ErstesZiel(r.y, bild.hoehe, bereich_.h);
    const int unten = ErstesZiel(r.y + r.h, bild.hoehe, bereich_.h);
    ziel = {bereich_.x + links, bereich_.y + oben, rechts - links, unten - oben};
    if (ziel.w <= 0 || ziel.h <= 0) return;
    auto* basis = static_cast<uint8_t*>(flaeche->pixels);
    int vorige = -1;
    for (int y = oben; y < unten; ++y) {
        auto* zeile = reinterpret_cast<uint32_t*>(basis + static_cast<std::size_t>(bereich_.y + y) * flaeche->pitch) +
                      bereich_.x + links;
        const int quelle = Quelle(y, bild.hoehe, bereich_.h);
        if (quelle == vorige) {
            // the row above shows the same row of the picture
            std::memcpy(zeile, reinterpret_cast<uint8_t*>(zeile) - flaeche->pitch,
                        static_cast<std::size_t>(ziel.w) * 4);
            continue;
        }
        vorige = quelle;
        const uint32_t* q = bild.pixel.data() + static_cast<std::size_t>(quelle) * bild.breite;
        const int* spalten = spalten_.data() + links;
        for (int x = 0; x < ziel.w; ++x) zeile[x] = q[spalten[x]];
    }
}

}  // namespace pc::intern
