// The inner loops of the library: rectangle copies between buffers and the screen, transparent and
// mirrored copies, scaled copies of pictures, raw sprites and RLES sprites with recolouring, fills
// and lines; and the primitives that screens call with program coordinates and standard colours.
//
// Targets are addressed as y x bytes per line + x, plus the bank offset of `Schirm` when the draw
// state is banked (video memory). A buffer is packed, rows w bytes; a picture has rows of
// `Schirm.SchirmBreite` bytes. Rectangle coordinates are taken as signed 16-bit numbers.
#pragma once

#include <cstddef>
#include <cstdint>

/// Hides the mouse pointer for the lifetime of the object when drawing on the shown page touches
/// its rectangle (edges counting), and shows it again afterwards. Screen coordinates.
class ZeigerRegel {
public:
    ZeigerRegel(int x, int y, int w, int h);
    ~ZeigerRegel();
    ZeigerRegel(const ZeigerRegel&) = delete;
    ZeigerRegel& operator=(const ZeigerRegel&) = delete;

private:
    bool versteckt_ = false;
};

// Rectangle copies, clipped to the clip rectangle unless said otherwise.
void KopiereAufSchirm(const uint8_t* puffer, uint8_t* ziel, int x, int y, int w, int h);
/// Reads only the part inside the clip rectangle; the rest of the buffer stays as it was.
void KopiereVomSchirm(const uint8_t* ziel, uint8_t* puffer, int x, int y, int w, int h);
void KopiereTransparent(const uint8_t* puffer, uint8_t* ziel, int x, int y, int w, int h, int key);
void KopiereTransparentGespiegelt(const uint8_t* puffer, uint8_t* ziel, int x, int y, int w, int h, int key);
/// w x h bytes between two packed buffers, key pixels skipped; no clipping.
void KopiereTransparentLinear(const uint8_t* puffer, uint8_t* puffer2, int w, int h, int key);
/// The rectangle at (x, y) of a picture to the same place of the target. Callers clip; the copy
/// itself never leaves the screen.
void KopiereBildBereich(const uint8_t* bild, uint8_t* ziel, int x, int y, int w, int h);
void KopiereBildTransparent(const uint8_t* bild, uint8_t* ziel, int x, int y, int w, int h, int key);
/// The visible width of every row of a wide picture from `spalte` on, to a target whose rows are
/// the visible width long: the redraw of a software-scrolled screen.
void KopiereGanzAufSchirm(const uint8_t* bild, uint8_t* ziel, int spalte);
void FuelleBlock(uint8_t* ziel, int x, int y, int w, int h, int farbe);

// Scaled copies with 16.16 steps. The block copies read a picture and are not clipped (only kept
// on the screen); the sprite copies are clipped.
void StreckeBlock(const uint8_t* bild, uint8_t* ziel, int sx, int sy, int sw, int sh, int x, int y, int w, int h);
void StreckeBlockTransparent(const uint8_t* bild, uint8_t* ziel, int sx, int sy, int sw, int sh, int x, int y, int w,
                             int h, int key);
void StreckeRohBild(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, int key);
void StreckeRohBildGespiegelt(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, int key);
/// Pixels from `tief` to `hoch` (both included) get `versatz` added, modulo 256.
void StreckeRohBildUmgefaerbt(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, int key,
                              int tief, int hoch, int versatz);
void StreckeRohBildUmgefaerbtGespiegelt(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h,
                                        int key, int tief, int hoch, int versatz);
/// RLES packets of a box sw x sh (a byte b < 80h: b + 1 copies of the next byte; else
/// (b & 7Fh) + 1 literal bytes). Decoding never reads past `laenge` bytes of packets; a row cut
/// short there stays transparent.
void StreckeRlesBild(const uint8_t* pakete, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, int key,
                     int spiegeln, size_t laenge = SIZE_MAX);
void StreckeRlesBildUmgefaerbt(const uint8_t* pakete, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h,
                               int key, int spiegeln, int tief, int hoch, int versatz, size_t laenge = SIZE_MAX);

/// A line between two end points, not clipped (pixels off the screen are dropped). The row of the
/// lower end point is never drawn: screens' frames are laid out on that.
void ZieheLinie(uint8_t* ziel, int x1, int y1, int x2, int y2, int farbe);
void ZieheXorLinie(uint8_t* ziel, int x1, int y1, int x2, int y2, int farbe);

// Primitives in program coordinates on the draw buffer (scaled when scaling is on, less the
// scroll position on a software-scrolled wide screen, colours translated).
uint8_t HolePunkt(int x, int y);
void SetzePunkt(int x, int y, int farbe);
void ZeichneLinie(int x1, int y1, int x2, int y2, int farbe);
void ZeichneXorLinie(int x1, int y1, int x2, int y2, int farbe);
void FuelleRechteck(int x, int y, int w, int h, int farbe);
/// t rings growing outward from the outline of (x, y, w, h).
void ZeichneRahmen(int x, int y, int w, int h, int t, int farbe);
void RahmenUmZeilen(int x, int zeile, int w, int zeilen, int t, int farbe);
void FuelleZeilen(int x, int zeile, int w, int zeilen, int farbe);
