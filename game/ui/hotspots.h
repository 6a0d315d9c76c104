// The hotspot tables of the screens: rectangles in the coordinates of their pictures, each with a
// byte that switches it on. The rules, the quest engine and the screens all read and switch them.
#pragma once

#include <cstdint>

struct Hotspot {
    int32_t X = 0, Y = 0, W = 0, H = 0;
    int8_t An = 0;  ///< 1 = reacts and shows its label
};

/// The buildings of each town's harbour view, 13 towns x 11: cabin, yard, prison, warehouse, trader,
/// court, tavern, town hall, embassy, church, special spot.
enum Gebaeudestelle : int {
    StelleKajuete,
    StelleWerft,
    StelleKerker,
    StelleLager,
    StelleLaden,
    StelleThronsaal,
    StelleTaverne,
    StelleRathaus,
    StelleGesandtschaft,
    StelleKirche,
    StelleSonder
};
extern Hotspot Gebaeudeklickflaeche[13][11];
/// The message in a bottle: 0 London, 1 Bayonne.
extern Hotspot Flaschenpostklickflaeche[2];
/// Trader pictures 0..3 x book, trader, door, special goods, chest, (unused).
extern Hotspot Haendlerklickflaeche[4][6];
/// Map, door, writing things, book, chest, notice, lamp, pirate log.
extern Hotspot Kajuetenklickflaeche[8];
/// Yard pictures 0 (all towns) and 1 (Algier).
extern Hotspot Werftklickflaeche[2][8];
/// Three variants of equal contents; the screen always uses 0.
extern Hotspot Lagerklickflaeche[3][6];
/// Tavern pictures 0 taverne, 1 Algier, 2 taverne2.
extern Hotspot Tavernenklickflaeche[3][8];
/// Embassy pictures 0 (other towns) and 1 (London).
extern Hotspot Gesandtschaftsklickflaeche[2][6];

/// Puts every table back to its values at program start.
void SetzeHotspotsZurueck();
