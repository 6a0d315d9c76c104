// Background pictures: the "PITZ" picture file, plain or LZSS-packed, loaded into the picture block,
// shown on a page, grabbed back from the screen and restored in rectangles; and a writer of both forms.
//
// PITZ file: "PITZ", u16 width, u16 height, 8 reserved bytes, 768 bytes of palette (6-bit values),
// then width x height pixels. The packed form is the whole file in the library's LZSS format; it
// begins FF 50 49 54 (a flag byte of eight literals, then "PIT").
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct Strom;

inline constexpr int BildKopfBytes = 16;
inline constexpr int BildPaletteBytes = 768;
inline constexpr int BildnameGroesse = 80;

/// Loads a picture made for the current geometry into the picture block. 0 done, -1 no memory for
/// a picture block (or a geometry larger than it holds), -4 cannot open, -8 shorter than header,
/// palette and pixels, -9 not a picture.
int LadeBild(const char* name);
/// The name given to the last successful `LadeBild`.
const char* LetzterBildname();

/// Copies the loaded picture onto page 0 or 1, makes it the draw page and takes its palette as the
/// current palette (not yet sent).
void ZeigeBild(int seite);
/// Makes page 0 or 1 visible, sends the current palette and recolours the built-in pointer.
void ZeigeSeite(int seite);
/// Shows page 0 or 1 by copying through the pages' memory copies.
void KopiereSeite(int seite);
/// Copies what the draw page shows into the background picture.
void HoleBildschirm();
/// Restores a rectangle of the draw page from the background picture.
void ZeigeBildBereich(int x, int y, int w, int h);
/// Non-zero: the page operations draw the pointer into a page before it is shown.
void SetzeMausModus(int an);

/// The decoder of packed pictures, reading through the file-access table.
void BildLzssStart();
/// Decodes the next n bytes (size 1) into dest; fewer only at the end of the file.
int BildLzssLesen(void* ziel, int groesse, int n, Strom* strom);

/// Fills an empty resource directory from the first line of `cfgDatei` in the current directory,
/// with a "\" appended (a line too long for it is cut); a missing file leaves it empty.
void FuelleVerzeichnis(char (&verzeichnis)[80], const char* cfgDatei);
/// Room for a directory and a file name.
inline constexpr int VerzeichnisPfadGroesse = 160;
/// Directory + name into `ziel`; false when it does not fit.
bool BildePfad(char (&ziel)[VerzeichnisPfadGroesse], const char* verzeichnis, const char* name);

/// The bytes of a PITZ file of w x h pixels with a 768-byte palette, plain or packed; empty when the
/// sizes do not fit.
std::vector<uint8_t> BaueBilddatei(int w, int h, std::span<const uint8_t> palette, std::span<const uint8_t> pixel,
                                   bool gepackt);
/// Writes a PITZ file of w x h pixels with a 768-byte palette, plain or packed; the bytes written,
/// 0 on failure.
int SchreibePitz(const char* name, int w, int h, std::span<const uint8_t> palette, std::span<const uint8_t> pixel,
                 bool gepackt);
