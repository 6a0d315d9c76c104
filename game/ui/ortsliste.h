// Scenes by location name: the list bild.ini maps a name to a picture and a screen layout; the
// pictures are shown with a fade to black and back, with the figures a scene asks for.
#pragma once

#include <cstdint>

#include "game/state/bytebild.h"
#include "scrmodul/graphics/rles.h"

/// What bild.ini says of a name: the picture file (may be empty) and the layout digit (-1 none).
struct Ortseintrag {
    bool Gefunden = false;
    Text<26> Datei;
    int Format = -1;
};
/// Scans a bild.ini text of at most 8000 bytes for `name` (compared exactly, 25 characters count).
Ortseintrag SucheOrt(const char* text, int32_t laenge, const char* name);

/// Names that show the current town's own building rather than an entry of bild.ini.
inline constexpr const char* Gebaeudeorte[] = {"STADTKAJUETE", "HAENDLER", "KERKER", "TAVERNE", "KIRCHE"};
/// The name that shows the current town's harbour.
inline constexpr const char* Hafenbildwort = "HAFENBILD";

/// Shows a location by name; the caller's text is upper-cased and may be rewritten ("HAFENBILD" to
/// the town word, a building place to "------"). 1 found or a building place, else 0.
int ZeigeOrt(char* name, int kapazitaet);
template <size_t N>
int ZeigeOrt(Text<N>& name) {
    return ZeigeOrt(name.Daten(), static_cast<int>(N));
}
/// The town word of towns 0..11; other towns leave the text as it is.
void HafenbildName(int stadt, char* text, int kapazitaet);

void LadeOrtsbild(const char* datei, int format);
void LadeOrtsbildMitPalette(const char* datei, int format, const uint8_t* palette);
void LadeOrtsbildMitBrush(const char* datei, int format, const uint8_t* palette, RlesSet* set);
void Abblenden();
void Aufblenden();
/// Draws the figures of "(a.bru,b.bru)" into the picture on screen and empties the list.
void ZeichneTavernengaeste(Text<200>& liste);
/// Offered, without a caller: the descriptions of the held quest icons.
void ZeigeQuesticonBeschreibungen();
