// The warehouse: goods between the warehouse and the fleet in port, the player's buildings and
// their repair, and the manufactory of the master he employs there.
#pragma once

#include <cstdint>

/// 1 when one of the masters works for the player in the town.
int HatMeister(int spieler, int stadt);
/// The most whole units of the good that can move for the current player: direction 0 into the
/// ship, 1 into the warehouse. Never below 0.
int32_t MaxVerladen(int richtung, int stadt, int ware);
/// Moves `einheiten` units (limited to the maximum) for the current player.
void Verlade(int richtung, int stadt, int ware, int32_t einheiten);

/// Cost of repairing the building by `punkte` condition points.
int32_t Gebaeudereparaturkosten(int gebaeude, int stadt, int32_t punkte);
/// The most points the player can pay for.
int32_t GroessteGebaeudereparatur(int spieler, int gebaeude, int stadt);
/// Days of a repair by `punkte`.
int32_t Gebaeudereparaturtage(int gebaeude, int stadt, int32_t punkte);
/// Orders the repair; 0 (after WG0039) when the money does not reach.
int BestelleGebaeudereparatur(int spieler, int gebaeude, int stadt, int32_t punkte);

/// The manufactory's levers: workers, the master's and the workers' wages, the cash box. `d` is
/// limited to what the lever allows; returns the change made.
int32_t AendereKnechte(int spieler, int meister, int32_t d);
int32_t AendereMeisterlohn(int meister, int32_t d);
int32_t AendereKnechtelohn(int meister, int32_t d);
/// Positive: from the player's money into the cash box; negative: out of it.
int32_t BewegeKasse(int spieler, int meister, int32_t d);

void LagerSchirm(int stadt);
void WarenVerladen(int spieler, int stadt, int ersteSeite);
/// The repair dialog of one building.
void GebaeudeReparatur(int spieler, int stadt, int gebaeude);
