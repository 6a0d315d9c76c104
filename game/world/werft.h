// The shipyards: sizes, prices and build times of new ships, orders and their delivery, the docks
// for repair and conversion, and their daily countdown.
#pragma once

#include <cstdint>

struct SchiffsPlatz;

int32_t Neubautonnage(int typ);
int32_t Typwert(int typ);
int32_t Bauzeit(int stadt, int typ);
int32_t Baukosten(int stadt, int typ);
int32_t RumpfReparaturkosten(int stadt, int32_t zustand, int typ);
int32_t SegelReparaturkosten(int stadt, int32_t zustand, int typ);
int32_t Schiffswert(int stadt, int spieler, int platz);
/// 1 when the order may be placed, else 2 after the yard's message.
int PruefeNeubau(int stadt, int spieler, int typ);
void NeuerBauauftrag(int spieler, int stadt, int typ);
void LiefereNeubau(int spieler, int stadt, int auftrag);
/// Whether the ship lies in a yard's dock.
bool ImDock(const SchiffsPlatz& s);
/// Whether the town lacks a unit of any good its yard mends with (sail cloth, oak, iron, pitch, hemp).
bool WerkstoffFehlt(int stadt);
/// 1 when one of this player's ships in the town's docks is being worked on.
int DockBelegt(int spieler, int stadt);
/// Percent points of repair the player can afford (kind 0 sails, 1 hull).
int32_t BerechneReparaturUmfang(int stadt, int spieler, int platz, int art);
/// Puts the ship into a dock to be repaired from condition `zustand`; returns the work days.
int32_t SchiffInsDock(int stadt, int spieler, int32_t zustand, int platz, int art);
/// Takes the repair materials from the town's stock.
void Werkstoffverbrauch(int art, int stadt, int spieler, int platz, int32_t zustand);
/// 1 when the ship can be converted to an armed ship here.
int PruefeUmbau(int stadt, int spieler, int platz);
/// Starts the conversion; returns its days.
int32_t RuesteUm(int stadt, int spieler, int platz);
/// Brings the ship in the dock back into the fleet.
void HoleSchiffAusDock(int spieler, int stadt, int dock);
/// A player whose ships all lie in docks goes to the yard next; a finished one there may be fetched.
void PruefeSchiffImDock(int spieler, int stadt);

// Queries of the story events.
/// 1 when the player has an order in the town.
int HatBauauftrag(int spieler, int stadt);
/// The hull of the ship flying the flag; 0 without an active ship.
int32_t FlaggschiffRumpf(int spieler);
/// Ships that are armed (while the player has active ships) or lie in a dock.
int ZaehleKriegsUndDockschiffe(int spieler);

/// Daily countdown of the build orders and of the docks, in towns without a crisis.
void ZaehleBauauftraege();
void ZaehleWerftplaetze();
