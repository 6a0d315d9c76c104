// Screenshots and the frame recorder, which write what the screen shows as 8-bit BMP files (the
// start menus write PITZ pictures instead), and the ordered-dither dissolve.
#pragma once

#include <cstdint>
#include <span>

inline constexpr int BmpKopfBytes = 54;
inline constexpr int BmpFarbtabelleBytes = 1024;
inline constexpr int BmpDatenStart = BmpKopfBytes + BmpFarbtabelleBytes;
inline constexpr int BmpMaxBreite = 2048;

/// Writes a packed w x h 8-bit picture with a 768-byte 6-bit palette as a BMP file. 0 done, -4 the
/// file cannot be created, -11 a write or the close failed (the file is removed) or w is not 1 to
/// 2,048 (nothing is created).
int SchreibeBmp(const char* name, int w, int h, const uint8_t* pixel, const uint8_t* palette);
/// Fills the header for w x h; returns the pixel bytes, h x stride (stride: w rounded up to 4).
int BmpKopf(int w, int h, std::span<uint8_t, BmpKopfBytes> kopf);
/// 6-bit red, green, blue to the 256 blue, green, red, 0 entries of the colour table.
void BmpPalette(const uint8_t* palette, uint8_t* tabelle);

/// A new series from frame 0: every idle poll writes a frame until `StoppeAufnahme`.
void StarteAufnahme();
void StoppeAufnahme();
/// One recorder step: writes the next frame while recording, else 0 at once.
int SchreibeBild();
/// One frame now, in the current series.
int Bildschirmfoto();
/// Copies the visible screen into the frame buffer.
void KopiereSchirmBild();

/// Sets pixel (x, y) to colour 0 for a dissolve step: step with bit 8 set clears every pixel whose
/// threshold lies below the low byte; without bit 8 the pixels whose threshold equals step.
void DitherPunkt(int x, int y, int schritt);
/// One dissolve pass for a threshold, from the border inward; steps 1 to 16 clear the screen.
void Aufloesen(int schritt);

/// Forgets the frame buffer (its block went with the block table) and the looked-up directory.
void VergissAufnahme();
