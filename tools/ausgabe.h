// Writing built files to the host: whole files, replaced only once the new one is complete.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Writes the bytes to a temporary file beside `pfad`, flushes it to the disk and renames it over
/// `pfad`, so that a failed build never leaves a cut file behind. Throws `Baufehler` on failure.
void SchreibeAusgabe(const std::string& pfad, std::span<const uint8_t> daten);
/// The whole file; throws `Baufehler` when it cannot be read.
std::vector<uint8_t> LeseQuelle(const std::string& pfad);
