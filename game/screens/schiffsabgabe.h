// A ship lent to the crown for a task: the choice screen, its daily return in London, and the top-up
// of captains and crews when a player is sent on to his destination at once.
#pragma once

/// True when the player's hand-over record holds a ship (a zeroed record from an old file holds none).
bool HaeltAbgabeschiff(int spieler);
/// Empties the four hand-over records and their countdowns (start-up and new game).
void LeereAbgabeschiffe();
/// 1 when the ship in the slot may go: usable and small enough that the cargo still fits without it.
int AbgabeMoeglich(int spieler, int platz);
/// Takes the ship in the slot out of the fleet into the hand-over record; 0 when it may not go
/// (WG0304 with one ship or none).
int GibSchiffAb(int spieler, int platz);
/// The choice screen of a task that demands a ship.
void SchiffAbgeben(int spieler);
/// Once a day: a held ship comes back in London, damaged, or is lost.
void SchiffsRueckgabe(int spieler);
void MannschaftAuffuellen(int spieler);
