// Palettes: the current palette of the screen state, palette files, fades, colouring and cycling of
// palette ranges, the 8-bit exchange with the DAC, and the 17 standard colours with their
// translation table, so that code can draw in white or red whatever palette is loaded.
#pragma once

#include <cstdint>
#include <span>

/// The standard colours at load, 8-bit red, green, blue.
inline constexpr uint8_t StandardfarbenAnfang[17][3] = {
    {0, 0, 0},       {255, 255, 255}, {176, 44, 12},   {0, 116, 36},  {0, 36, 184}, {255, 220, 113},
    {142, 142, 142}, {53, 53, 53},    {237, 183, 148}, {0, 160, 0},   {0, 91, 0},   {237, 71, 0},
    {128, 24, 42},   {0, 155, 198},   {0, 47, 116},    {235, 175, 0}, {151, 91, 32}};

/// Loads entries first..last of a palette file into the current palette and the picture block's;
/// with toDac also sends them. 0 done, -1 last below first or outside 0..255, -4 cannot open,
/// -8 fewer entries than asked.
int LadePal(const char* name, int zumDac, int erster, int letzter);
int HolePalPuffer(uint8_t* puffer);
void SetzePalPuffer(const uint8_t* puffer);
/// Sends 8-bit values to the DAC; the caller's values are divided by 4 in place first (callers
/// that send the same buffer twice rely on it being left in DAC units).
void SetzePalette8(uint8_t* rgb, int erster, int anzahl);
void HolePalette8(uint8_t* rgb, int erster, int anzahl);
/// Sends the current palette with n / 4 added to every value, clamped to 0..63; n = 0 restores it.
void SetzeHelle(int n);
void FaerbePalette(int erster, int anzahl, int r, int g, int b);
/// With setup non-zero stores the range and step; with 0 sends the range shifted by the phase and
/// advances it. The current palette is not changed.
void RotierePalette(int erster, int anzahl, int schritt, int einrichten);
/// Index of the 256-entry 6-bit palette nearest to an 8-bit colour; the lower index on a tie.
int NaechsteFarbe(const uint8_t* palette, int r, int g, int b);
/// Rebuilds the colour-translation table for the current palette and the translated text colour.
void PasseFarbenAn();
void SetzeStandardFarben(const uint8_t* rgb);
int SchalteFarbTabelle();

/// Writes a palette file of `rgb.size() / 3` entries (6-bit values); the bytes written, 0 on failure.
int SchreibePal(const char* name, std::span<const uint8_t> rgb);
