// Palette cycles of the ambient-animation scripts: RGBPAL cycles (explicit colour frames sent to the
// DAC on a millisecond period, frames running backwards) and PAL cycles (colour ramps rotated
// through a range of DAC entries, one step a call).
#pragma once

#include <cstdint>

inline constexpr int RgbPalAnzahl = 17;
inline constexpr int PalAnzahl = 16;
inline constexpr int PalFarben = 16;

struct RgbPalZyklus {
    int32_t Bilder = 0, Behalten1 = 0, Periode = 100, Farben = 0, Behalten2 = -1, Behalten3 = 0, Wort = 0;
    uint32_t LetzteZeit = 0;
    int32_t AktuellesBild = 0;
    uint8_t* Eintraege = nullptr;  // per frame and colour: r, g, b (8 bits), palette index
};

struct PalZyklus {
    int32_t ErsterIndex = 0, Farben = 0, Schritte = 0, Behalten = 0, Tempo = -1, Position = 0;
    uint8_t Liste[PalFarben * 3] = {};  // 8-bit colours
    uint8_t* Verlauf = nullptr;         // Farben x Schritte RGB triplets, 6-bit
    uint8_t* Ausgabe = nullptr;         // 48 bytes
};

/// The header of an RGBPAL block; `erster` starts the table afresh. False when the cycle is not
/// taken (table full, no frames or no colours): its data block is then ignored too.
bool LeseRgbPal(const char* zeile, int erster);
void LeseRgbPalFarben(const char* daten);
void RgbPalSchritt();
void FreiRgbPal();

bool LesePal(const char* zeile, int erster);
void LesePalFarben(const char* daten);
void InitPal();
void VerlaufFarben(const uint8_t* farben, uint8_t* verlauf, int anzahl, int schritte);
void SetzePalAusschnitt(const uint8_t* verlauf, uint8_t* puffer, int anzahl, int position, int schritte, int erster);
void PalSchritt();
void FreiPal();

/// The tables, for tests.
const RgbPalZyklus* HoleRgbPal(int& anzahl);
const PalZyklus* HolePal(int& anzahl);
