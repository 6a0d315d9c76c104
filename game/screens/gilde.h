// The embassy's list of royal tasks and the guild of merchant adventurers with its six ventures.
#pragma once

#include <cstdint>

/// The tasks the embassy lists for the player in the town (indices into his task list), at most 33.
int Gesandtschaftsliste(int spieler, int stadt, int liste[33]);
void Gesandtschaftsaushang(int spieler, int stadt);

/// Sets the player's stake in the venture to `betrag` (at most 1000 and his money); an earlier
/// stake is paid back first. Returns the stake.
int32_t SetzeEinlage(int spieler, int schiff, int32_t betrag);
/// Pays the player's collected gains into his money.
void ZieheGewinneEin(int spieler);
int Gildenbuch(int stadt, int spieler);
int Gildenkarte(int reserviert, int spieler, int schiff);
/// The list, and for a chosen venture its map, until the player leaves the list.
void Gildenschirm(int stadt, int spieler);
void InitGildenschiffe();
