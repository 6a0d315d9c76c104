// Runs one of the built programs under the scripted host, with drive C in a fresh directory and
// drive D the built CD.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Lauf {
    int Code = -1;
    std::string Ausgabe;
};

/// A fresh, empty directory for drive C; removed at the end of the test program.
std::string NeuesLaufwerkC();
/// The built CD (drive D).
std::string LaufwerkD();
/// Lays out the first-use game directory of drive C in `c` (as play.sh does) and returns it.
std::string Spielverzeichnis(const std::string& c);
/// Runs bin/PROGRAMM (or the file PROGRAMM when it holds a "/") in `verzeichnis` with the script text; the exit code
/// and what it printed.
Lauf Starte(const std::string& programm, const std::string& skript, const std::string& c,
            const std::string& verzeichnis, const std::string& laufwerkD = "");
std::string LeseText(const std::string& pfad);
void SchreibeText(const std::string& pfad, const std::string& text);
bool Gibt(const std::string& pfad);

/// A shot of the scripted host as RGB rows (3 bytes a pixel); empty when it cannot be read.
struct Foto {
    int W = 0, H = 0;
    std::vector<uint8_t> Rgb;
};
Foto LeseFoto(const std::string& pfad);
