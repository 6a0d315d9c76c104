// Titles and royal tasks: the wealth measure, the verdict on a player's title, the yearly schedule
// of tasks with the penalty for overdue ones, and the contribution accounts of the towns.
#pragma once

#include <cstdint>

/// Money plus the value of the player's buildings.
int32_t Gesamtvermoegen(int spieler);
/// The change of title due: -1 none; 1..3 a first title; 12, 13, 23 promotions; 21, 31, 32
/// demotions; 10, 20, 30 the title lost. `stadt` receives the new title's town (-1 lost, -2 none).
int PruefeAufstieg(int spieler, int& stadt);
/// Schedules the tasks of the coming year for every human player.
void PlaneAufgaben();
/// Daily: a task overdue past its grace costs standing.
void PruefeAufgabenFristen();
/// Counts the player's entries showing the same task as `eintrag`.
void ZaehleAufgaben(int spieler, int eintrag, int32_t& alle, int32_t& entschieden, int32_t& erfuellt);
/// Yearly: last year's contributions earn interest; the quarter limits are set.
void JahresAbrechnung();
/// Daily: in the first week of a quarter the contributions of last year are paid into the town account.
void Quartalsabrechnung();
/// Clears the town accounts of every player in the towns of Spain.
void LoescheStadtkonten();
