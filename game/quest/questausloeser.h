// The story triggers: when the player stands somewhere, the date, the place, the screen he is in,
// the figure he clicks and his standing decide whether a quest begins, or a waiting one goes on.
#pragma once

#include <cstdint>

/// Starts at most one quest for the player in the town (15 = at sea), or resumes his waiting
/// one; 1 when a quest was started or resumed.
int PruefeEreignisse(int stadt, int spieler);
/// Starts quest k for the player (the icons' held flags and the tally cleared).
void StarteQuest(int k, int spieler);

/// State of the turn that the triggers read; the game shell and the screens set them.
extern int32_t ErsterZug;         ///< 1 during a player's first turn
extern int32_t Begnadigung[4];    ///< per human player: 1 once a pardon is drawn, until its quest starts
extern int32_t AufgabeGewaehlt;   ///< 1 when the player picked a royal task to report on
extern int32_t GewaehlteAufgabe;  ///< entry 0..49 of his task list
extern int32_t KapitaenDa;        ///< 1 while the tavern shows a captain who can be hired
extern int32_t PiratenkapitaenDa;
extern int32_t Reiseunterbrechung;  ///< 1 makes the voyage stop for the prison quest
