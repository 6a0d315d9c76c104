// The two one-byte masks with which the game scrambles its files: every byte is XORed with one.
#pragma once

#include <cstdint>

#include "scrmodul/files/dateizugriff.h"  // DatenMaske: data files, quest logic and scripts
/// The quest memory block of save files and of the quest temporary file.
inline constexpr uint8_t SpielstandMaske = 0xA7;

static_assert(DatenMaske != SpielstandMaske);
