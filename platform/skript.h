// The script language of the scripted host: one command a line, read into timed steps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace pc::intern {

struct Skriptschritt {
    enum class Art { Warten, Bewegen, Knopf, Taste, Foto };
    Art art = Art::Warten;
    int zeile = 0;
    int ms = 0;              ///< Warten
    int x = 0, y = 0;        ///< Bewegen: program coordinates
    int knopf = 0;           ///< Knopf: 0 left, 1 right, -1 every pressed one (with `gedrueckt` false)
    bool gedrueckt = false;  ///< Knopf
    Tastenereignis taste;    ///< Taste: a press, or a release (scan code bit 7)
    std::string pfad;        ///< Foto: host path
};

/// Reads `text` into steps, numbering its lines from `ersteZeile`. On a bad line returns
/// "LINE: what is wrong" and leaves the steps of the lines before it.
std::optional<std::string> LiesSkript(std::string_view text, int ersteZeile, std::vector<Skriptschritt>& schritte);

}  // namespace pc::intern
