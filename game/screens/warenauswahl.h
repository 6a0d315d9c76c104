// The goods selection after a battle that changed the fleet: everything aboard goes into a pool,
// the player takes back what fits, the rest is lost.
#pragma once

#include <cstdint>

/// Empties the fleet's cargo into the pool (kg per good) and recomputes its free space.
void FuelleAuswahlpool(int spieler, int32_t pool[30]);
/// The largest amount in units: mode 0 into the ship, mode 1 back into the pool.
void MaxMengeAuswahl(int spieler, int32_t& menge, int ware, const int32_t pool[30], int modus);
/// Moves `einheiten` units (limited to the maximum) between pool and fleet.
void VerschiebeAuswahl(int spieler, int ware, int32_t einheiten, int32_t pool[30], int modus);
/// One page of the selection: the gauges, the headings, capacity, money and the ten rows.
void ZeigeAuswahlSeite(int spieler, int seite, const int32_t pool[30]);
void Warenauswahl(int spieler);
