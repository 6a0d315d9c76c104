// The film player's own screen output: the video mode chosen by a player mode number, pixels packed
// by a format string or the colour fields the video BIOS reports, the YCbCr-to-screen converters
// with fixed-point tables, centring and doubling, and rectangle fills. Independent of the game's
// graphics; every write is clipped to the screen.
#pragma once

#include <cstdint>

/// Colour tables in 16.16 fixed point (JFIF form of BT.601, chroma centred at 128), built once.
struct YuvTabellen {
    int32_t RotAusCr[256], GruenAusCb[256], GruenAusCr[256], BlauAusCb[256];
    // encoder side
    int32_t YAusR[256], YAusG[256], YAusB[256], CbAusR[256], CbAusG[256], CrAusG[256], CrAusB[256], Halb[256];
    uint8_t Klemme[1024];  // index v + 512 for v in -512..511
};
void BaueYuvTabellen();
const YuvTabellen& HoleYuvTabellen();

/// Per 4 x 4 block: what is added to the luma of each pixel for red, green and blue.
struct YuvVersatz {
    int Rot, Gruen, Blau;
};
inline YuvVersatz BerechneVersatz(const YuvTabellen& t, uint8_t u, uint8_t v) {
    return {(t.RotAusCr[v] + 65536) >> 16, (65536 - t.GruenAusCb[u] - t.GruenAusCr[v]) >> 16,
            (t.BlauAusCb[u] + 65536) >> 16};
}

/// The output state of the player.
struct AniSchirmZustand {
    int Modus = 0;  // video mode number (13h, 101h, 110h, ...)
    int Breite = 640, Hoehe = 480;
    int BytesProPixel = 2;
    int BytesProZeile = -1;  // -1: width x bytes per pixel
    int Linear = 0;          // 1: a linear frame buffer was asked for and mapped
    uint8_t* Basis = nullptr;
    uint8_t* Abgebildet = nullptr;                // the mapping to release
    uint32_t Rot[1024], Gruen[1024], Blau[1024];  // pixel tables, index v + 512
};
extern AniSchirmZustand AniSchirm;

/// The mode number of a player mode (0..12; anything else is 110h).
int AniModusNummer(int spielermodus);
/// Sets the mode the current parameter record asks for: 0 ok, -1 the VESA set-up failed, -2 the mode
/// cannot be set.
int SetzeAniModus();
void StelleAniModusHer();
/// The two mode slots, so that a caller can replace them.
extern int (*AniModusSetzen)();
extern void (*AniModusZurueck)();

/// Reads a format string ("R5G6B5A0": four pairs letter + width from the lowest bit up) into
/// positions and widths of red, green and blue; false when it is malformed.
bool LesePixelformat(const char* format, int pos[3], int breite[3]);
/// Builds the pixel tables for the given channel layout (2-byte pixels repeated in the upper half).
void BauePixelTabellen(const int pos[3], const int breite[3], int bytesProPixel);

/// Converts a rectangle of the planes (source at multiples of 4) to the screen, centred and scaled
/// by the current parameter record; `palbereich` is the 768-byte palette and the 32 KB colour table.
void WandleYuv(const uint8_t* palbereich, int paletteGeaendert, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
               int bildBreite, int bildHoehe, int quelleX, int quelleY, int zielX, int zielY, int breite, int hoehe);
/// One converter of the family: a pixel size and a scale (1:1; doubled on every second line; doubled 2 x 2).
/// The 8-bit ones look the 15-bit colour up in `farbtabelle`, the 32 KB colour-to-index table; the
/// others take nullptr. Called by `WandleYuv` with the centred target position.
using YuvWandler = void (*)(const uint8_t* farbtabelle, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                            int bildBreite, int quelleX, int quelleY, int zielX, int zielY, int breite, int hoehe);
extern const YuvWandler YuvNachVga, YuvNachVgaZeilen, YuvNachVgaDoppelt;                          // mode 13h
extern const YuvWandler YuvNachPalette, YuvNachPaletteZeilen, YuvNachPaletteDoppelt;              // 8-bit VESA
extern const YuvWandler YuvNachHicolor, YuvNachHicolorZeilen, YuvNachHicolorDoppelt;              // 15 and 16 bits
extern const YuvWandler YuvNachTruecolor, YuvNachTruecolorZeilen, YuvNachTruecolorDoppelt;        // 3 bytes
extern const YuvWandler YuvNachTruecolor32, YuvNachTruecolor32Zeilen, YuvNachTruecolor32Doppelt;  // 4 bytes
/// Fills a screen rectangle, clipped; r, g, b packed in direct colour, the index in 8-bit modes.
void AniFuelleRechteck(int x, int y, int w, int h, int r, int g, int b, int index);
uint32_t PackeFarbe(int r, int g, int b);
/// The screen byte of pixel (x, y), nullptr outside the screen.
uint8_t* AniPixelStelle(int x, int y);
