// Readable UTF-8 text sources into the byte form the programs read: code page 437, the line end of
// the format, scrambling, and the checks of keyed text files.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class Zeilenende { Lf, CrLf, Null };

struct Textformat {
    Zeilenende Ende = Zeilenende::CrLf;
    bool Verwuerfelt = false;  // every byte XORed with the data-file mask
    int HoechstBytes = 0;      // the reader's buffer; 0 = no limit
};

/// UTF-8 lines (LF or CR LF) to code page 437 with '\n' line ends. Refuses, naming `name` and the
/// line, malformed UTF-8 and characters code page 437 lacks.
std::string NachCp437(std::string_view quelle, const std::string& name);
/// A code page 437 text with '\n' line ends in the file form: line ends, capacity, scrambling.
std::vector<uint8_t> BaueTextdatei(const std::string& text, const std::string& name, const Textformat& format);

/// What a keyed text file must keep to: records ">KEY "text"", keys unique, from a known set when
/// one is given, each text within `HoechstZeichen` characters.
struct Schluesselregeln {
    std::set<std::string> Schluessel;  // upper case; empty = any key
    int HoechstZeichen = 0;            // 0 = no limit
};
/// Checks a keyed text (code page 437, '\n' line ends); throws `Baufehler` with the line.
void PruefeSchluesseltexte(const std::string& text, const std::string& name, const Schluesselregeln& regeln);
