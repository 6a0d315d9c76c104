// Voyages: the days between two places, the computer merchants' trade and course, and the events
// of a human player at sea (the turn before arrival, the spyglass, attacks, pirates, mutiny) with
// the log book of his battles.
#pragma once

#include <cstdint>

/// Miles between two places (0..12).
int32_t Entfernung(int von, int nach);
/// Days from one place to another for a ship type; at least 2, 0 for the same place.
void Reisezeit(int von, int nach, int typ, int32_t& tage);
/// The slowest type among the ships sailing with the fleet; 8 when none sails.
int LangsamsterSchiffstyp(int spieler);

void ComputerHaendler();
void ZugAufSee(int stadt, int spieler);
void Fernrohr(int spieler);
void UeberfallAufSee(int spieler);
void Piraten(int spieler);
void Meuterei(int spieler);
void LogbuchEintrag(int spieler);
/// The log book film of the main menu; tells the player when it cannot be shown.
void ZeigeLogbuch();

// Offered without a caller.
/// Five pirate ships attack the active human player with the best standing with England.
void PiratenangriffAufBesten();
/// Sends the fleet to the town when every ship carries its normal crew and the town is open.
void SchickeFlotte(int spieler, int stadt);
/// Closes the towns of Portugal to shipping.
void SperrePortugal();
/// Towns closed to shipping.
extern bool GesperrteStadt[13];
