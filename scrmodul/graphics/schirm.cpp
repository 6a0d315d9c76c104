// The screen state and the colour translation at load.
#include "scrmodul/graphics/schirm.h"

#include <cstdlib>

SchirmZustand Schirm;

namespace {
// The palette entry nearest to an 8-bit colour; ties go to the lower entry.
constexpr uint8_t Naechste(const uint8_t* palette, const uint8_t* rgb) {
    int beste = 0, besteSumme = 1000;
    for (int i = 0; i < 256; ++i) {
        int summe = 0;
        for (int k = 0; k < 3; ++k) {
            const int d = palette[i * 3 + k] - (rgb[k] >> 2);
            summe += d < 0 ? -d : d;
        }
        if (summe < besteSumme) {
            besteSumme = summe;
            beste = i;
        }
    }
    return static_cast<uint8_t>(beste);
}

struct Uebersetzung {
    uint8_t Eintrag[18];
};

constexpr Uebersetzung UebersetzungBeimLaden() {
    const SchirmZustand zustand;
    Uebersetzung u{};
    for (int k = 0; k < 17; ++k) u.Eintrag[k] = Naechste(zustand.Palette, zustand.Standardfarben[k]);
    u.Eintrag[17] = 255;
    return u;
}

constexpr Uebersetzung BeimLaden = UebersetzungBeimLaden();
}  // namespace

uint8_t Farbuebersetzung[18] = {
    BeimLaden.Eintrag[0],  BeimLaden.Eintrag[1],  BeimLaden.Eintrag[2],  BeimLaden.Eintrag[3],  BeimLaden.Eintrag[4],
    BeimLaden.Eintrag[5],  BeimLaden.Eintrag[6],  BeimLaden.Eintrag[7],  BeimLaden.Eintrag[8],  BeimLaden.Eintrag[9],
    BeimLaden.Eintrag[10], BeimLaden.Eintrag[11], BeimLaden.Eintrag[12], BeimLaden.Eintrag[13], BeimLaden.Eintrag[14],
    BeimLaden.Eintrag[15], BeimLaden.Eintrag[16], BeimLaden.Eintrag[17]};
