// The builder's refusal: what is wrong, in which source file and line.
#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

/// Thrown for a source the programs would mishandle; `what()` reads "FILE:LINE: message".
class Baufehler : public std::runtime_error {
public:
    Baufehler(const std::string& datei, int zeile, const std::string& meldung)
        : std::runtime_error(zeile > 0 ? fmt::format("{}:{}: {}", datei, zeile, meldung)
                                       : fmt::format("{}: {}", datei, meldung)) {}
};
