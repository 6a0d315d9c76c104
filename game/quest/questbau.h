// The builder's step for quests: a readable quest source (logic lines, then a line "== TEXTE =="
// and the numbered texts "T:n text") becomes the scrambled logic file and the text file the game
// reads, after the checks that keep a quest from stalling or showing what it cannot find.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct Questbau {
    std::vector<uint8_t> Logik;       ///< the .lgk bytes: lines ended by zero bytes, scrambled
    std::vector<uint8_t> Texte;       ///< the .asc bytes: lines ended by CR LF
    std::vector<std::string> Fehler;  ///< "FILE:LINE: message"
};

/// Builds the two files from a source in code page 437 with '\n' line ends. `bilder` lists the
/// location names a #4 BILD may show, `pinsel` the icon keys a #12 item may name (upper case);
/// nullptr skips that check. False with errors.
bool BaueQuest(std::string_view quelle, const std::string& name, Questbau& ergebnis,
               const std::set<std::string>* bilder = nullptr, const std::set<std::string>* pinsel = nullptr);
/// The location names of a bild.ini text (the keys of its ">NAME =FILE,L;" entries whose layout is
/// not 2), upper case. A key counts by its first entry, as the game looks it up.
std::set<std::string> BildnamenAusBildIni(std::string_view text);
/// The icon keys of a bild.ini text: the keys whose first entry has layout 2 (a brush file).
std::set<std::string> PinselnamenAusBildIni(std::string_view text);
