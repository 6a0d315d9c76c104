// The builder's recipes (film lists, font recipes): one setting a line, a keyword and its values
// apart by blanks, "#" to the end of the line a comment. Refusals name the file and the line.
#pragma once

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/fehler.h"

class Rezeptleser {
public:
    /// Refuses a file that cannot be opened.
    explicit Rezeptleser(std::string pfad);

    /// Moves to the next line; false at the end of the file.
    bool NaechsteZeile();
    /// The line as it stands, without a CR at its end.
    const std::string& Zeile() const { return zeile_; }
    int Nummer() const { return nummer_; }
    const std::string& Pfad() const { return pfad_; }

    /// The line's keyword without its comment; empty for a blank or comment line. The values follow.
    const std::string& Schluessel();
    /// The next value as a number of at least `kleinster`; refused as "KEYWORD" needs a number.
    int Zahl(int kleinster = INT_MIN);
    /// The next value; refused with `fehlt`, or as "KEYWORD" needs a value.
    std::string Wort(const std::string& fehlt = {});
    /// The next value as a number, when there is one.
    bool ZahlWennDa(int& wert);

    /// The refusal for the current line.
    Baufehler Fehler(const std::string& meldung) const { return Baufehler(pfad_, nummer_, meldung); }

private:
    std::string pfad_;
    std::ifstream datei_;
    std::string zeile_, schluessel_;
    std::istringstream werte_;
    int nummer_ = 0;
};
