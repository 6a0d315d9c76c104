// The film codec: luma at full resolution in 5-bit steps of 8, one Cb and one Cr sample per 4 x 4
// block; key frames hold every value, delta frames add to the previous frame. Both directions, so
// that the data builder writes exactly what the player reads.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- decoding (every reader stays inside the part it is given)

/// Key-frame luma: `pixel` 5-bit codes packed most significant bit first, Y = code x 8. False when
/// the part holds fewer than 5 x pixel bits (nothing is written then).
bool EntpackeLuma(const uint8_t* teil, int32_t laenge, uint8_t* y, int32_t pixel);
/// Delta luma: a u32 total bit count, then codes from bit 32 on; code c > 0 adds 8c, code 0 and a
/// count skip pixels. Returns the pixel index reached, -1 when the bit count is below 32 or
/// beyond the part (nothing is written then).
int32_t DekodiereLuma(const uint8_t* teil, uint8_t* y, int32_t laenge, int32_t pixel);
/// Delta chroma byte stream: a non-zero byte is added, zero and a count skip. Returns the sample
/// index reached, -1 when the end of the plane was reached.
int32_t DekodiereChroma(const uint8_t* teil, uint8_t* ebene, int32_t laenge, int32_t anzahl);
/// As the two above, but storing the value instead of adding it.
int32_t SetzeLuma(const uint8_t* teil, uint8_t* y, int32_t laenge, int32_t pixel);
int32_t SetzeChroma(const uint8_t* teil, uint8_t* ebene, int32_t laenge, int32_t anzahl);

// ---- encoding

/// Writes the low `anzahl` bits of `wert` most significant bit first; returns the new bit position.
int64_t SchreibeBits(uint8_t* puffer, int64_t bitpos, int anzahl, uint32_t wert);
/// Differences (multiples of 8, modulo 256) into a delta luma part; bytes used, -1 when the output
/// would overflow `groesse`.
int32_t KodiereLuma(const uint8_t* differenzen, uint8_t* aus, int32_t laenge, int32_t groesse);
/// Differences into a delta chroma byte stream; bytes used, -1 on overflow.
int32_t KodiereChroma(const uint8_t* differenzen, uint8_t* aus, int32_t laenge, int32_t groesse);
/// Key-frame luma part of `pixel` values (each taken as value >> 3); bytes used, -1 on overflow.
int32_t PackeLuma(const uint8_t* y, uint8_t* aus, int32_t pixel, int32_t groesse);
/// RGB triplets to the three planes (w and h multiples of 4); each block's chroma is the average of
/// its pixels weighted by bias + Y.
void KodiereYuv(const uint8_t* rgb, uint8_t* y, uint8_t* cb, uint8_t* cr, int w, int h, int bias);
/// Whole frame back to 3-byte pixels, R G B or B G R.
void YuvNachRgb(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int w, int h, uint8_t* rgb);
void YuvNachBgr(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int w, int h, uint8_t* bgr);

struct AniRechteck {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // inclusive
};
/// Bounding rectangle of the bytes that differ from `wert` (all 0 when none).
AniRechteck AenderungsRechteck(const uint8_t* ebene, int w, int h, uint8_t wert);
/// Sum of byte i shifted left by i modulo 32.
uint32_t AniPruefsumme(const uint8_t* daten, size_t n);
