// Indexed PNG sources into pictures, palettes and sprite sets of the library's formats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// An indexed picture as read from a PNG: one byte a pixel, the palette in 8-bit RGB.
struct Indexbild {
    int W = 0, H = 0;
    std::vector<uint8_t> Pixel;
    std::vector<uint8_t> Palette;  // 3 bytes an entry, at most 256 entries
};

/// Reads an indexed (palette) PNG; refuses any other kind, naming the file.
Indexbild LesePng(const std::string& pfad);
/// The palette as 256 entries of 6-bit values (missing entries black).
std::vector<uint8_t> SechsBitPalette(const Indexbild& bild);
/// A packed PITZ picture; refuses a picture of another size than w x h.
std::vector<uint8_t> BaueBilddatei(const Indexbild& bild, const std::string& name, int w, int h);

/// Refuses a picture whose palette entries `erster`..`letzter` differ from the reference's (sprites
/// and standard colours shared by several pictures need the same entries in all of them).
void PruefeGemeinsamePalette(const Indexbild& bild, const std::string& name, const Indexbild& vorbild,
                             const std::string& vorbildName, int erster, int letzter);

/// The shared palette entries as a text, one a line: "INDEX RED GREEN BLUE [name]" (8-bit values,
/// "#" comments). The entries named are appended to `eintraege`.
Indexbild LesePalettentext(const std::string& pfad, std::vector<int>& eintraege);

/// A sprite set from a list, one sprite a line: "PNG X Y" with the stored position, for raw sets
/// optionally "schluessel N" (transparent colour) or "deckend". PNG paths are relative to the
/// list. Refuses empty sprites and unreadable pictures with the list's line.
std::vector<uint8_t> BaueSpriteSet(const std::string& listenPfad, bool roh);
