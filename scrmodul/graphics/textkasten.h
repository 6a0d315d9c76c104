// Three text tools on top of the text output: the text box (word-wrapped paragraphs, numbered,
// highlighted), the text window (a small scrolling console) and the line editor.
#pragma once

#include <cstdint>

#include "scrmodul/graphics/font.h"

inline constexpr int TextkastenAbsaetze = 10;
inline constexpr int TextkastenZeilen = 100;

/// The one text box: the caller fills position, size, paragraphs and options, the layout the rest.
struct TextkastenZustand {
    int16_t X = 0, Y = 0;
    int16_t ErsteZeile = 0;  // index of the first laid-out line shown
    int16_t Breite = 0;
    int16_t SichtbareZeilen = 0;
    const char* Absaetze[TextkastenAbsaetze] = {};  // a nullptr ends the list
    uint8_t Nummern = 0;
    uint8_t Hervorgehoben = 0;  // paragraph 0 to 9 drawn in the highlight colour
    uint8_t HervorhebFarbe = 0;
    uint8_t Wiederherstellen = 0;
    uint8_t Ausrichtung = 0;    // 0 left, 1 centred, 2 right
    uint8_t NummernBreite = 0;  // pixels of the number column
    uint8_t Umriss = 0;
    uint8_t UmrissFarbe = 0;
    // Set by the layout.
    int16_t Zeilenzahl = 0;
    int16_t ZeilenY[TextkastenZeilen] = {};  // baseline offset from the box's top
    uint8_t ZeilenAbsatz[TextkastenZeilen] = {};
    const char* ZeilenStart[TextkastenZeilen] = {};  // nullptr: no such line
    int32_t TextX = 0, TextBreite = 0;
};
extern TextkastenZustand Textkasten;

/// With relayout non-zero lays the paragraphs out first; then draws the visible lines. The caller
/// keeps first line + visible lines at most 100.
void ZeigeTextkasten(int neuUmbrechen);

/// The text window between `OeffneTextFenster` and `SchliesseTextFenster`.
struct TextFensterZustand {
    int32_t X = 0, Y = 0, Breite = 0, Hoehe = 0;
    int32_t MaxZeilen = 0, MaxSpalten = 0, Zeilenabstand = 0;
    FontKopf* Font = nullptr;
    int32_t TextFarbe = 0, Hintergrundfarbe = 0;
    char* Formatpuffer = nullptr;      // 4,096 bytes
    uint8_t* Zeilenpuffer = nullptr;   // width x line height
    int32_t Zeilenhoehe = 0;           // font height + gap
    int32_t CursorX = 0, CursorY = 0;  // CursorY: top of the current line
    int32_t Zeile = 0, Spalte = 0;
};
extern TextFensterZustand TextFenster;
inline constexpr int TextFensterFormatGroesse = 4096;

int OeffneTextFenster(int x, int y, int w, int h, int maxZeilen, int maxSpalten, int abstand, FontKopf* font,
                      int textFarbe, int hintergrundFarbe);
int SchliesseTextFenster();
int TextFensterPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Reads a line at the cursor into `puffer` (at least maxColumns + 1 bytes) and moves to the next line.
char* TextFensterEingabe(char* puffer);
void RolleTextFenster(int x, int y, int w, int h, int yNach);

/// Edits one line whose bottom row is y in a box of width w, starting from text (nullptr: empty), at
/// most maxLength (cut to 254) characters; digitsOnly 1 takes only 0 to 9; outline -1 plain, else
/// outlined in that colour. Returns the edit buffer (valid until the next edit), nullptr without
/// work memory. Ends the program with "ProgrammAbbruch" on the abort key.
char* Eingabezeile(const char* text, int x, int y, int w, int maxLaenge, int wiederherstellen, int nurZiffern,
                   int umriss);
char* EingabeZeileNr(int x, int zeile, int w, int maxLaenge, int wiederherstellen, int nurZiffern);
char* EingabeLeer(int x, int y, int w, int maxLaenge, int wiederherstellen, int nurZiffern);
char* FuegeZeichenEin(char* s, unsigned pos, int zeichen);
char* LoescheZeichen(char* s, unsigned pos);

/// Forgets the text window's buffers (their blocks went with the block table).
void VergissTextFenster();
