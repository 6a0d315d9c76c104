// The battle's locations: map, row index, land mask and hot-spot files, the view over the map at
// the zoom levels, and the drawing of the visible part of the map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int KartenBreite = 1280, KartenHoehe = 960;
constexpr int OrtAnzahl = 16;

/// File names of a location: map data, row index, overview picture, land mask, fleet-overview
/// background, sea picture.
struct SchlachtOrt {
    const char* Karte;
    const char* Index;
    const char* Uebersicht;
    const char* Maske;
    const char* Flottenbild;
    const char* Meer;
};
extern const SchlachtOrt SchlachtOrte[OrtAnzahl];

/// The directories from the battle's ini sections, each ending in its separator.
extern char SchlachtKartenPfad[64];
extern char SchlachtScanPfad[64];

/// Window of a zoom level in map pixels (levels 0..3; level 3 is the whole map).
void KartenFenster(int stufe, int& w, int& h);

/// Length of a file in bytes, -1 when it cannot be opened.
long Dateilaenge(const char* pfad);

/// Checks a map file image and its row index: the size 1280 x 960, one offset per row inside the
/// data, and every row coding exactly the width. Empty when sound, else what is wrong.
std::string PruefeKarte(const std::vector<uint8_t>& karte, const std::vector<uint8_t>& index);

class SchlachtKarte {
public:
    /// Loads and checks map and index; a bad file ends the program with its name.
    void Lade(const char* kartenDatei, const char* indexDatei);
    /// Takes a checked image (the loader's second half).
    void Uebernimm(std::vector<uint8_t> karte, std::vector<uint32_t> zeilenAnfang);
    void Leere();
    bool IstGeladen() const { return !Daten.empty(); }

    /// Decodes the 640 x 480 part at the map origin over `hintergrund` into `ziel` (both 640 wide).
    void DekodiereKartenZeilen(uint8_t* ziel, const uint8_t* hintergrund) const;

    void SetSchlachtAusschnitt(int x, int y, int stufe);
    int ScrollSchlachtKarte(int richtung, int schritt, int stufe);

    int AnsichtX = 0, AnsichtY = 0;
    int UrsprungX = 0, UrsprungY = 0;
    int Breite = KartenBreite, Hoehe = KartenHoehe;
    bool NeuZeichnen = true;

private:
    bool SchritteAchse(int& ursprung, int& ansicht, int groesse, int sicht, int welt, int fenster, int s, int richtung);
    std::vector<uint8_t> Daten;          // the rows, after the 4-byte header
    std::vector<uint32_t> ZeilenAnfang;  // start of each row in Daten
};

/// Reads a one-bit 640 x 480 mask bitmap (clear bit = land) into the land mask. A missing or short
/// file leaves no old coast behind: what it does not hold is water.
void LadeLandMaske(const char* pfad);

/// The hot-spot readers: 60 directions, 120 frames in 8 groups, or a plain list of n entries.
void LadeScanTabelle(const char* pfad, const char* name);
void LadeScanGruppen(const char* pfad, const char* name);
void LadeScanListe(int n, const char* pfad, const char* name);
/// All 23 tables from the scan directory.
void LadeAlleScanTabellen();
