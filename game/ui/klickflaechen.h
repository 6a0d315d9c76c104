// The quest click areas of maus.kor and the one hit test by name that the quest engine and the
// story triggers ask: buildings of the town view, figures of the building pictures, quest areas.
#pragma once

#include <cstdint>

#include "game/state/bytebild.h"

/// One quest click area, scaled to the pointer coordinates of its picture.
struct Klickflaeche {
    int32_t X = 0, Y = 0, W = 0, H = 0;
    int32_t Questnummer = -1;  ///< -1 = dead
    Text<32> Name;             ///< upper case
    int32_t Stadt = 0;         ///< 0..11, 15 = everywhere at sea and in port
    Text<45> Beschriftung;     ///< hover label
    Text<15> Bild;             ///< the location picture it lies on
};

inline constexpr int AnzahlKlickflaechen = 100;
extern Klickflaeche Klickflaechen[AnzahlKlickflaechen];
extern uint8_t KlickflaecheAngezeigt[AnzahlKlickflaechen];

/// Reads the areas from a maus.kor text (at most 8000 bytes count); every area not read is dead.
void LeseKlickflaechen(const char* text, int32_t laenge);
/// Reads `Questpfad` + "maus.kor"; without it no quest area exists.
void LadeKlickflaechen();
/// 1 when the pointer is on the area of that name on this screen (on the town view also when the
/// building is the pending choice). The name is upper-cased in place.
int KlickflaecheGetroffen(char* name);
/// The same for a name the caller keeps as it is (a literal).
int KlickflaecheGetroffen(const char* name);
template <size_t N>
int KlickflaecheGetroffen(Text<N>& name) {
    return KlickflaecheGetroffen(name.Daten());
}

/// A rectangle of the building pictures that no screen table holds.
struct FesteFlaeche {
    const char* Bild;
    const char* Name;
    int32_t X, Y, W, H;
};
inline constexpr FesteFlaeche FesteFlaechen[] = {
    {"RATHAUS.PIZ", "RATHAUS1", 338, 271, 42, 112}, {"ALGIRATH.PIZ", "RATHAUS1", 338, 271, 42, 112},
    {"VORRAUM.PIZ", "VORRAUM1", 20, 220, 140, 190}, {"KNASTGAN.PIZ", "WACHE", 356, 156, 116, 271},
    {"ALGIKERK.PIZ", "WACHE", 450, 120, 150, 300},  {"KIRCHEA.PIZ", "PFARRER", 360, 235, 80, 168},
    {"KIRCHEK.PIZ", "PFARRER", 250, 247, 58, 117},  {"KIRCHE.PIZ", "PFARRER", 194, 252, 60, 60},
};
