// A battle coast from one painted source: the run-coded map with its row index, the one-bit land
// mask and the half-size overview are all derived from the same pixels, so they cannot disagree.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/bilder.h"

inline constexpr int KartenBreite = 1280, KartenHoehe = 960;  // map pixels
inline constexpr int MaskenBreite = 640, MaskenHoehe = 480;   // mask points, one per 2 x 2 map pixels

struct Kuestendaten {
    std::vector<uint8_t> Karte;  // width, height (u16 LE), then each row run-coded
    std::vector<uint8_t> Index;  // u32 LE per row: offset after the header at which the row ends
    std::vector<uint8_t> Maske;  // 1-bit BMP, 62-byte header, bottom row first, clear bit = land
    Indexbild Uebersicht;        // 640 x 480: the map halved over the sea picture
    std::vector<bool> Land;      // 640 x 480 mask points, row by row, true = land
};

/// Codes one map row: a byte other than 0 is a pixel, "0, count, value" a run (value 0: sea).
std::vector<uint8_t> KodiereKartenzeile(const uint8_t* pixel, int breite);

/// Derives everything from `karte` (1280 x 960, index 0 = open sea) and `meer` (640 x 480, the sea
/// picture that shows through). Refuses other sizes, naming `name`.
Kuestendaten BaueKueste(const Indexbild& karte, const Indexbild& meer, const std::string& name);

/// Refuses, naming `name`, start points (mask coordinates) that are not in open water with room
/// around them, that cannot reach one another through water, or whose water has no way out to the
/// mask's edge and none of the four corner points.
void PruefeStartpunkte(const std::vector<bool>& land, const std::vector<std::pair<int, int>>& punkte,
                       const std::string& name);

/// Reads "x,y x,y ..." (ten points) as the builder's option gives them.
std::vector<std::pair<int, int>> LeseStartpunkte(const std::string& text, const std::string& name);

/// The builder's kind "kueste": from KARTE.png and MEER.png (which must share the whole palette)
/// writes schla<K>.dat, schla<K>.idx, maske<K>.bmp and klein<K>.piz into ORDNER, after checking
/// the ten start points "x,y x,y ..." (mask coordinates). Arguments: KARTE MEER ORDNER K PUNKTE.
void BaueKuestendateien(const std::vector<std::string>& werte);
