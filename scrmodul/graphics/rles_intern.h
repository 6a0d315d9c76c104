// What the sprite-set loader and the sprite drawing share: finding a sprite in a checked set,
// the remembered position, and decoding one RLES row.
#pragma once

#include <cstdint>

#include "scrmodul/graphics/rles.h"

/// A raw sprite as found in its set; Kopf is nullptr when there is none.
struct RohSprite {
    uint8_t* Kopf = nullptr;
    uint8_t* Pixel = nullptr;
    int W = 0, H = 0;  // W without bit 15
    bool Deckend = false;
    uint8_t Schluessel = 0;
};

/// The header of sprite n, nullptr when the set is nullptr or n is not in it.
uint8_t* SpriteKopf(RlesSet* set, int n);
/// Sprite n of a raw set; no sprite for an RLES set.
RohSprite HoleRohSprite(RlesSet* set, int n);
/// Writes x, y into the first four bytes of a sprite header (both layouts keep them there).
void MerkePosition(uint8_t* kopf, int x, int y);
/// Decodes one row of w pixels from p (advanced past it), never reading at or beyond `ende` and never
/// writing beyond w; a packet that crosses the row end is cut there. False when the data ran out
/// (the rest of the row is then 0).
bool DekodiereRlesZeile(const uint8_t*& p, const uint8_t* ende, uint8_t* zeile, int w);
