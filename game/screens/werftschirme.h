// The shipyard's transactions behind its screens: handing over a finished ship, the market of
// ships put up for sale, and the wait for docked ships.
#pragma once

#include <cstdint>

/// Hands over a finished order when the player can pay and has an empty slot; 1 when delivered.
int NeubauUebergabe(int stadt, int spieler, int auftrag);
/// A player with five ships settles every offer of the town: the sellers are paid, the places freed.
void RaeumeSchiffsmarkt(int stadt, int spieler);
/// The first free place of the town's market, -1 when all four are taken.
int FreierMarktplatz(int stadt);
/// What the yard offers for the ship: 0.8 x the new-build price x hull / 100.
int32_t Verkaufspreis(int stadt, int spieler, int platz);
/// Puts the ship up for sale; 0 (after the yard's message) when the market is full or the cargo
/// would not fit without it.
int VerkaufeSchiff(int stadt, int spieler, int platz);
/// Buys the offer; 0 when money or an empty slot is missing.
int KaufeSchiff(int stadt, int spieler, int eintrag);
/// Days until the first of the player's docked ships in the town is ready, at most 14.
int32_t DockWartezeit(int spieler, int stadt);

/// The shipyard of the current player in the town, with its sub-screens.
void Werftbildschirm(int stadt);
void NeubauBestellung(int stadt);
void NeubauDaten(int spieler, int stadt, int typ);
void SegelReparatur(int stadt, int spieler);
void RumpfReparatur(int stadt, int spieler);
void UmbauSchirm(int stadt, int spieler);
void Schiffsmarkt(int stadt, int spieler);
void SchiffUmbenennen(int stadt, int spieler);
/// Offered without a caller: the yard buys a ship at its value at once.
void WerftAnkauf(int stadt, int spieler);
/// The next buildable type after `typ` in the yard's order 1..6, 0, 1...; `typ` when it is alone.
int NaechsterBautyp(int stadt, int typ);
