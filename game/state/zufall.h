// The chance of every rule and the distance between two dates of the game's calendar.
#pragma once

#include <cstdint>

/// A draw in 0..n: n only when the generator gives its top value 32767.
int32_t Zufall(uint32_t n);

/// Days from the first date to the second (months 0..11, 365 days a year): negative when the
/// first is the later one.
int32_t TageZwischen(int32_t tag1, int32_t monat1, int32_t jahr1, int32_t tag2, int32_t monat2, int32_t jahr2);
