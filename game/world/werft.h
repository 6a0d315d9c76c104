// The shipyards: sizes, prices and build times of new ships, orders and their delivery, the docks
// for repair and conversion, and their daily countdown.
#pragma once

#include <cstdint>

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
/// 1 when one of this player's ships in the town's docks is being worked on.
int DockBelegt(int spieler, int stadt);
/// Daily countdown of the build orders and of the docks, in towns without a crisis.
void ZaehleBauauftraege();
void ZaehleWerftplaetze();
