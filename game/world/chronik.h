// What the world tells the players: the towns' chronicle, each player's message queue per town,
// the town crises and storms, the arrest warrant, the guild's ventures and the message in a bottle.
#pragma once

#include <cstdint>

/// Queues message `nummer` for the player in the town, once; a full queue drops it.
void NachrichtMerken(int spieler, int stadt, int nummer);
/// Empties every queue of the four human players.
void LoescheNachrichten();
/// Shows (through the player interface) and clears the player's queue in the town.
void NachrichtenZeigen(int spieler, int stadt);
/// A new newest line in the chronicle of every town.
void ChronikEintrag(const char* text, int32_t art, int32_t wert);
/// A dated line "day. month year town: text" in every chronicle, its value the town.
void StadtChronik(int stadt, const char* text, int32_t art);
/// A known pirate entering the town is jailed.
void PruefeHaftbefehl(int spieler, int stadt);

/// Daily: crises, storms and one-day town events.
void StadtKrisen();
/// Daily: the guild's ventures sail, are lost, pay out and are set up anew.
void Gildenreisen();
/// Daily: the message in a bottle's town and countdown.
void Flaschenpostuhr();
/// True while the bottle can be found (both bottle hotspots are on).
extern bool FlaschenpostSichtbar;
