// Readable UTF-8 text sources into the byte form the programs read: code page 437, the line end of
// the format, scrambling, and the checks of keyed text files.
#pragma once

#include <cstdint>
#include <map>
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
/// one is given, each text within its key's limit or `HoechstZeichen` characters.
struct Schluesselregeln {
    std::set<std::string> Schluessel;    // upper case; empty = any key
    std::map<std::string, int> Grenzen;  // upper-case key -> most characters of its text
    int HoechstZeichen = 0;              // for keys without a limit of their own; 0 = no limit
    int UmbruchZeichen = 1;              // what a line break inside a text counts (CR LF kept: 2)
    bool GleichEndetSchluessel = false;  // "=" ends a key too (the text table's reader)
};
/// A key list, one key a line with an optional limit of characters ("Monat01 10"); "#" comments.
void LeseSchluesselliste(const std::string& pfad, Schluesselregeln& regeln);

/// What the records ">KEY = value;" of a data file must keep to.
struct Satzregeln {
    std::set<std::string> Schluessel;         // upper case; empty = any key
    std::map<std::string, int> Grenzen;       // upper-case key -> most characters of its value (quotes dropped)
    int AbschnittVon = 0, AbschnittBis = -1;  // "[n]" sections must lie in this range; none when Bis < Von
};
/// Checks every record: a known key, closed by ";" before the next ">", its value within its
/// limit; and every "[n]" section number within range.
void PruefeDatensaetze(const std::string& text, const std::string& name, const Satzregeln& regeln);
/// Checks a keyed text (code page 437, '\n' line ends); throws `Baufehler` with the line.
void PruefeSchluesseltexte(const std::string& text, const std::string& name, const Schluesselregeln& regeln);
