// Bitmap fonts and text output: loading the big-endian proportional font files, the current font and
// text colour, measuring and fitting text, and drawing lines of text plain, outlined or into a buffer.
// Also the writer of such font files, for the data builder and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// A loaded font: the file from byte 90 on, in one `ScrmAlloc` block (give it back with `ScrmFree`).
/// Height, fixed width and modulo are held in host byte order, the four table offsets as byte
/// positions within the block; the tables and the bitmap stay big-endian.
struct FontKopf {
    uint8_t Bytes[52];

    int Hoehe() const;
    int FesteBreite() const;
    int ErstesZeichen() const { return Bytes[32]; }
    int LetztesZeichen() const { return Bytes[33]; }
    int Modulo() const;
    /// Positions within the block; 0 for a missing spacing or kerning table.
    int32_t BitmapPos() const;
    int32_t OrtPos() const;
    int32_t AbstandPos() const;
    int32_t KernPos() const;
    /// The whole block: the header is its start, the tables and the bitmap follow in the same
    /// allocation, so positions beyond the header are read through this.
    const uint8_t* Block() const { return Bytes; }
    /// The font code of a program character: mapped, and the last code for one the font lacks.
    int Code(int zeichen) const;
    /// The pen advance after a character (the spacing value, or the fixed width without a table).
    int Vorschub(int code) const;
    /// The kerning before a character; 0 without a kerning table.
    int Kern(int code) const;
};

/// File offsets of the font structure (from byte 90 on, counted from byte 32 for the table offsets).
inline constexpr int FontVorspann = 90;
inline constexpr int FontKopfGroesse = 142;
inline constexpr int FontHunkStart = 32;

/// Program character (code page 437) to font code (Latin-1): identity but for the German letters.
extern const std::array<uint8_t, 256> ZeichenTabelle;

/// The alignments of `SchreibeText` and its kin.
enum Ausrichtung : int { Linksbuendig = 0, Zentriert = 1, Rechtsbuendig = 2 };

/// Checks a font block (the file from byte 90 on; `dateilaenge` bytes of file) that tables and
/// bitmap lie inside it, and converts its header to host order and block positions.
bool PruefeUndWandleFontKopf(uint8_t* block, long dateilaenge);
FontKopf* LadeFont(const char* name);
void SetzeFont(FontKopf* font);
FontKopf* HoleFont();
void SetzeTextFarbe(int farbe);
int HoleTextFarbe();
/// The colour text is drawn in: the translation of the text colour while colour translation is on.
uint8_t GezeichneteTextFarbe();
/// Re-derives the drawn colour from the text colour after the translation table changed.
void PasseTextFarbeAn();

int FontHoehe();
int ZeichenBreite(int zeichen);
int ZeichenKern(int zeichen);
int TextBreite(const char* text);
/// How many characters of text fit into w pixels, cut before a blank.
int PasstText(const char* text, int w);

/// Draws one character with the top of its cell at `oben` into `puffer` (the draw buffer's base,
/// by its linear flag and bank offset); returns the next character's x.
int ZeichneZeichen(uint8_t* puffer, int zeichen, int x, int oben, int zentriert);
/// Writes what fits of text into the box of width w whose bottom row is y; align 0 left, 1 centred,
/// 2 right. Returns the rest (behind the cut blank), the text itself when empty, nullptr when text
/// is nullptr or nothing fits.
const char* SchreibeText(int y, int x, int w, const char* text, int ausrichtung, int wiederherstellen);
const char* SchreibeTextZeile(int zeile, int x, int w, const char* text, int ausrichtung, int wiederherstellen);
/// As `SchreibeText` into a linear buffer with the screen's bytes per line; no background, no pointer.
const char* SchreibeTextInPuffer(int y, int x, int w, const char* text, int ausrichtung, uint8_t* puffer);
const char* SchreibeTextUmriss(int y, int x, int w, const char* text, int ausrichtung, int wiederherstellen,
                               int umriss);
int ZeichneUmrissText(uint8_t* puffer, const char* text, int x, int oben, int w, int umriss);
char* WandleText(char* text);

// ---------------------------------------------------------------------------------------------
// Where text meets the screen (shared with the text box and the line editor).

/// The draw buffer's byte of screen pixel (x, y): linear, or at the bank offset in video memory.
uint8_t* Zeichenstelle(uint8_t* ziel, int x, int y);
/// Copies the rectangle (screen coordinates, scroll position already subtracted), cut to the clip
/// rectangle, from the background picture to the draw buffer, under the pointer rule.
void StelleHintergrundHer(int x, int y, int w, int h);
/// The first line of a one-line directory file read through the file-access table, line end
/// dropped and "\" appended; empty when the file is missing.
void LeseVerzeichnisDatei(const char* name, char (&verzeichnis)[80]);

/// Forgets the current font and the outline scratch (their blocks went with the block table).
void VergissFonts();

// ---------------------------------------------------------------------------------------------
// The writer. A glyph is a bitmap of `Breite` x font height pixels, row by row, non-zero = set.

struct FontGlyphe {
    int Breite = 0;    // pixels of the bitmap row, at most 32
    int Kern = 0;      // signed offset of the bitmap from the pen
    int Vorschub = 0;  // spacing value: pen advance after the kerning
    std::vector<uint8_t> Pixel;
};

struct FontBauplan {
    std::string Name;  // stored in the preamble, at most 31 characters
    int Hoehe = 0;     // rows, 1 to 32
    int Grundlinie = 0;
    int FesteBreite = 0;  // the advance when there is no spacing table
    int ErstesZeichen = 32, LetztesZeichen = 255;
    bool Proportional = true;  // with spacing and kerning tables
    /// One glyph per code from the first to the last; the last stands in for unknown codes.
    std::vector<FontGlyphe> Glyphen;
};

/// The file image of a font; empty when the plan is inconsistent (sizes, glyph count, widths).
std::vector<uint8_t> BaueFontDatei(const FontBauplan& plan);
/// Writes the file image to a host path; 0 done, -1 bad plan, -4 cannot create, -11 write failed.
int SchreibeFont(const char* hostPfad, const FontBauplan& plan);
