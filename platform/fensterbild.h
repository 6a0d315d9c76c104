// How the window shows the monitor picture: only what changed is scaled and handed on, and only
// when it changed. A GPU renderer takes the changed rectangles into a texture of the picture's size
// and scales it itself; where SDL's renderer would be a software rasteriser, the changed rectangles
// are scaled here, to the nearest pixel, straight into the window's own surface.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/host.h"

namespace pc::intern {

class Fensterbild {
public:
    /// Chooses the way for `fenster`: the renderer that SDL_RENDER_DRIVER names when it is set,
    /// else a hardware renderer when the machine has one, else the window's surface.
    explicit Fensterbild(SDL_Window* fenster);
    ~Fensterbild();
    Fensterbild(const Fensterbild&) = delete;
    Fensterbild& operator=(const Fensterbild&) = delete;

    /// Shows what changed of `bild` (all of it when `geaendert` is empty); keeps `bild` for
    /// `ZeichneNeu`.
    void Zeige(const Monitorbild& bild, std::span<const Bildrechteck> geaendert);
    /// Draws the last picture again whole: the window was exposed, resized or went full screen.
    void ZeichneNeu();
    /// The window's size in pixels (more than its size in points on a high-DPI screen).
    void Ausgabegroesse(int& breite, int& hoehe) const;
    /// True when a GPU renderer or the renderer of SDL_RENDER_DRIVER shows the picture.
    bool MitZeichner() const { return zeichner_ != nullptr; }

    /// The largest 4:3 rectangle in an output of the given size, centred.
    static SDL_Rect Bildflaeche(int ausgabeBreite, int ausgabeHoehe);

private:
    void ZeigeMitZeichner(const Monitorbild& bild, std::span<const Bildrechteck> geaendert);
    /// False when the window's surface has a pixel format of its own: then a renderer takes over.
    bool ZeigeAufFlaeche(const Monitorbild& bild, std::span<const Bildrechteck> geaendert);
    void Skaliere(SDL_Surface* flaeche, const Monitorbild& bild, const Bildrechteck& r, SDL_Rect& ziel);

    SDL_Window* fenster_;
    SDL_Renderer* zeichner_ = nullptr;
    SDL_Texture* textur_ = nullptr;
    int texturBreite_ = 0, texturHoehe_ = 0;
    const Monitorbild* letztes_ = nullptr;
    bool flaecheVersagt_ = false;
    // The window surface's mapping: its size, the picture's area in it, and for every column of
    // that area the column of the picture it shows.
    int flaecheBreite_ = 0, flaecheHoehe_ = 0, bildBreite_ = 0, bildHoehe_ = 0;
    SDL_Rect bereich_{};
    std::vector<int> spalten_;
    std::vector<SDL_Rect> ziele_;
};

}  // namespace pc::intern
