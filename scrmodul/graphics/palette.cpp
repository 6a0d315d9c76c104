// Palettes, fades, cycling and the standard colours' translation table.
#include "scrmodul/graphics/palette.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "scrmodul/core/start.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/vesa.h"

namespace {

/// Palette cycling: range, step and phase, 16-bit as the callers hand them over.
struct Rotation {
    int16_t Erster = 0, Anzahl = 0, Schritt = 0, Phase = 0;
};
Rotation rotation;

uint8_t Begrenze63(int wert) {
    return static_cast<uint8_t>(std::clamp(wert, 0, 63));
}

/// Cuts a range of DAC entries to 0..255; false when nothing is left.
bool BegrenzeBereich(int& erster, int& anzahl) {
    if (erster < 0 || erster > 255 || anzahl < 1) return false;
    anzahl = std::min(anzahl, 256 - erster);
    return true;
}

}  // namespace

int LadePal(const char* name, int zumDac, int erster, int letzter) {
    if (letzter < erster || erster < 0 || letzter > 255) return -1;
    FuelleVerzeichnis(PalPfad, "Pal.cfg");
    char pfad[VerzeichnisPfadGroesse];
    if (!BildePfad(pfad, PalPfad, name)) return -4;
    Strom* datei = Dateizugriff.Oeffnen(pfad, "rb");
    if (datei == nullptr) return -4;

    const int anzahl = letzter - erster + 1;
    uint8_t* ziel = Schirm.Palette + 3 * erster;
    size_t gelesen = 0;
    if (Dateizugriff.Suchen(datei, 3L * erster, 0) == 0) gelesen = Dateizugriff.Lesen(ziel, 3, anzahl, datei);
    Dateizugriff.Schliessen(datei);
    if (gelesen < static_cast<size_t>(anzahl)) return -8;

    if (Schirm.Bilder != nullptr) std::memcpy(Schirm.Bilder->Palette + 3 * erster, ziel, 3 * anzahl);
    if (zumDac) SetzeDac(ziel, erster, anzahl);
    return 0;
}

int HolePalPuffer(uint8_t* puffer) {
    if (Schirm.Bilder == nullptr || puffer == nullptr) return 0;
    std::memcpy(puffer, Schirm.Bilder->Palette, 768);
    return 768;
}

void SetzePalPuffer(const uint8_t* puffer) {
    if (Schirm.Bilder == nullptr || puffer == nullptr) return;
    std::memcpy(Schirm.Bilder->Palette, puffer, 768);
}

void SetzePalette8(uint8_t* rgb, int erster, int anzahl) {
    erster = static_cast<int16_t>(erster);
    anzahl = static_cast<int16_t>(anzahl);
    if (rgb == nullptr || !BegrenzeBereich(erster, anzahl)) return;
    for (int i = 0; i < 3 * anzahl; ++i) rgb[i] = static_cast<uint8_t>(rgb[i] / 4);
    SetzeDac(rgb, erster, anzahl);
}

void HolePalette8(uint8_t* rgb, int erster, int anzahl) {
    erster = static_cast<int16_t>(erster);
    anzahl = static_cast<int16_t>(anzahl);
    if (rgb == nullptr || !BegrenzeBereich(erster, anzahl)) return;
    HoleDac(rgb, erster, anzahl);
    for (int i = 0; i < 3 * anzahl; ++i) rgb[i] = static_cast<uint8_t>(rgb[i] * 4);
}

void SetzeHelle(int n) {
    const int zusatz = n >> 2;  // arithmetic shift: -252 gives -63, so every value reaches 0
    uint8_t dac[768];
    for (int i = 0; i < 768; ++i) dac[i] = Begrenze63(Schirm.Palette[i] + zusatz);
    SetzeDac(dac, 0, 256);
}

void FaerbePalette(int erster, int anzahl, int r, int g, int b) {
    if (erster < 0 || erster > 255 || erster + anzahl < 0 || erster + anzahl > 256 || anzahl < 1) return;
    const int zusatz[3] = {r / 4, g / 4, b / 4};
    uint8_t dac[768];
    for (int i = 0; i < 3 * anzahl; ++i) dac[i] = Begrenze63(Schirm.Palette[3 * erster + i] + zusatz[i % 3]);
    SetzeDac(dac, erster, anzahl);
}

void RotierePalette(int erster, int anzahl, int schritt, int einrichten) {
    if (einrichten) {
        rotation = {static_cast<int16_t>(erster), static_cast<int16_t>(anzahl), static_cast<int16_t>(schritt), 0};
        return;
    }
    int von = rotation.Erster;
    const int n = rotation.Anzahl;
    // Nothing set up yet, or a range that leaves the palette: nothing to cycle.
    if (n < 1 || von < 0 || von + n > 256) return;
    uint8_t dac[768];
    for (int i = 0; i < n; ++i) {
        const int quelle = von + ((rotation.Phase + i) % n + n) % n;
        std::memcpy(dac + 3 * i, Schirm.Palette + 3 * quelle, 3);
    }
    SetzeDac(dac, von, n);
    rotation.Phase = static_cast<int16_t>(((rotation.Phase + rotation.Schritt + n) % n + n) % n);
}

int NaechsteFarbe(const uint8_t* palette, int r, int g, int b) {
    r >>= 2;
    g >>= 2;
    b >>= 2;
    int beste = 0, besteSumme = 1000;
    for (int i = 0; i < 256; ++i) {
        const uint8_t* e = palette + 3 * i;
        const int summe = std::abs(e[0] - r) + std::abs(e[1] - g) + std::abs(e[2] - b);
        if (summe < besteSumme) {
            besteSumme = summe;
            beste = i;
        }
    }
    return beste;
}

void PasseFarbenAn() {
    for (int k = 0; k < 17; ++k) {
        const uint8_t* s = Schirm.Standardfarben[k];
        Farbuebersetzung[k] = static_cast<uint8_t>(NaechsteFarbe(Schirm.Palette, s[0], s[1], s[2]));
    }
    Farbuebersetzung[17] = 255;
    PasseTextFarbeAn();
}

void SetzeStandardFarben(const uint8_t* rgb) {
    if (rgb != nullptr) std::memcpy(Schirm.Standardfarben, rgb, sizeof Schirm.Standardfarben);
}

int SchalteFarbTabelle() {
    Schirm.Farbuebersetzen = Schirm.Farbuebersetzen ? 0 : 1;
    return Schirm.Farbuebersetzen;
}

int SchreibePal(const char* name, std::span<const uint8_t> rgb) {
    if (rgb.empty()) return 0;
    return SchreibeDatei(name, rgb.data(), static_cast<int32_t>(rgb.size()), 0);
}
