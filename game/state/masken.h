// The two one-byte masks with which the game scrambles its files: every byte is XORed with one.
#pragma once

#include <cstdint>

/// Data files, quest logic files and scripts; the data builder scrambles with it.
inline constexpr uint8_t DatenMaske = 0x5A;
/// The quest memory block of save files and of the quest temporary file.
inline constexpr uint8_t SpielstandMaske = 0xA7;

static_assert(DatenMaske != SpielstandMaske);
