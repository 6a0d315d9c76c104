// Trade between a human player and a town, the standing it earns, the money lender's offer and the
// delivery contract, with their daily countdowns.
#pragma once

#include <cstdint>

// The four trades take the player, the town, an ignored byte, the amount in kg and the good.
void KaufeInsSchiff(int spieler, int stadt, int8_t, int32_t kg, int ware);
void KaufeInsLager(int spieler, int stadt, int8_t, int32_t kg, int ware);
void VerkaufeAusSchiff(int spieler, int stadt, int8_t, int32_t kg, int ware);
void VerkaufeAusLager(int spieler, int stadt, int8_t, int32_t kg, int ware);

/// Standing changes of a purchase and of a sale; `wert` is not used.
void AnsehenNachKauf(int spieler, int stadt, int ware, int32_t wert);
void AnsehenNachVerkauf(int spieler, int stadt, int ware, int32_t wert);

/// The trade book's profit column for the current player and town.
void BerechneGewinne();
/// The good that is cheapest against its base price (below 55 %, with a unit in stock); -1 none.
int GuenstigsteWare(int stadt);

/// A new offer of the money lender and a new delivery contract for a player in a town.
void NeuesKreditangebot(int spieler, int stadt);
void NeuerLiefervertrag(int spieler, int stadt);

/// Running credits count their days down.
void ZaehleKredite();
/// Delivery contracts open their window, and are settled or fail after the due day.
void PruefeLiefervertraege();
