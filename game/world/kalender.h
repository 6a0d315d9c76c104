// The day of the world: the daily update that runs every rule of a day, week, month and year in a
// fixed order, the daily clamps, the monthly drift of town standing and the hooks of the turn.
#pragma once

#include <cstdint>

/// Moves the world by one day; the calendar advances in its last step.
void Tagesablauf();

/// Standings of every merchant, and every town's standings, held within -1000..1000.
void Begrenzungen();
/// A town's standing follows the player's standing with its country, a little each month.
void Ansehensangleich();
/// Pirate notoriety fades by one a week.
void SenkePiratenruf();
/// Cargo below one unit of its good is dropped.
void LoescheLadungsreste();

/// A state above 2 (an event at sea just ended) returns to 0.
void KorrigiereSpielerzustand(int spieler);
/// The first human player (0..3) who may act in port today; -1 when none.
int NaechsterSpielerAmZug();
/// Called at the start of each turn in town.
void ZugBeginnHaken();
/// Called on 1 January 1571, after loading a game and at a new game.
void SpielEndeHaken();

/// Masters for hire: the space a trade needs and its price, by trade 0..5.
struct Zunftwerte {
    int32_t Platz, Preis;
};
inline constexpr Zunftwerte Zunfttabelle[6] = {{50, 5000},  {10, 15000}, {50, 10000},
                                               {25, 10000}, {25, 5000},  {50, 15000}};
