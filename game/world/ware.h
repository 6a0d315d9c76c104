// Weight and volume of one unit of a good, safe against a data file that gives 0.
#pragma once

#include <algorithm>
#include <cstdint>

#include "game/state/spielzustand.h"

/// Kilograms per unit of good `g`; never below 1, so that it can divide.
inline int32_t Einheit(int g) {
    return std::max(Warentypen[g].Einheit, int32_t{1});
}
/// Litres per unit of good `g`.
inline int32_t Volumen(int g) {
    return Warentypen[g].Volumen;
}
/// Litres that `kg` of good `g` take.
inline int32_t VolumenVon(int g, int32_t kg) {
    return static_cast<int32_t>(int64_t{kg} * Volumen(g) / Einheit(g));
}
