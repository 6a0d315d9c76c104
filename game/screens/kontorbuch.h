// The merchant ledger: nine double pages on fleet, guns, docks, new builds, warehouses, contracts,
// credits and loot; the flagship, the guns per ship and the privateer's loot are set in it.
#pragma once

#include <cstdint>

/// The slot's count of gun column k (goods 24..29).
int32_t& Geschuetzzahl(int spieler, int platz, int spalte);
void SetzeFlaggschiff(int spieler, int platz);
/// Puts the ship's guns of the column back into the cargo; the count becomes 0.
void GeschuetzeAbladen(int spieler, int platz, int spalte);
/// Mounts `anzahl` guns of the column from the cargo, within the ship's limit; returns the count.
int32_t GeschuetzeAufladen(int spieler, int platz, int spalte, int32_t anzahl);
/// Pays the loot shares: 1 paid, 0 too little money (WG0112), -1 no loot (WG0113).
int ZahleBeute(int spieler);
void Kontorbuch(int spieler);
