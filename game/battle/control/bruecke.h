// The bridge from the game: the game's battle table becomes two fleets of a real-time battle, and
// every ship's state goes back into the table afterwards.
#pragma once

#include <memory>

#include "game/battle/control/seeschlacht.h"

extern Seeschlacht* AktuelleSeeschlacht;

/// Owner codes of a result record.
constexpr int PLAYER_1 = FlotteSpieler1, PLAYER_2 = FlotteSpieler2, PLAYER_COMPUTER = FlotteComputer, NO_PLAYER = -1;

/// Runs one interactive battle from the battle table; an earlier battle and clock are deleted first.
void SpieleSeeschlachtNeu();
/// The same battle for a caller that has ended the earlier one; one still left is deleted all the
/// same, since a second battle would find the screen set up and leave the first unowned.
void SpieleSeeschlacht();
/// Hooks that see a copy of every record going into and coming out of the battle; they do nothing.
void MeldeSchiffsDaten(const SchiffsDaten& d);
void MeldeSchiffsErgebnis(const SchiffsErgebnis& e);
/// Deletes the battle and its clock.
void BeendeSeeschlacht();
/// The battle as the game starts it from a town view, a quest or the open sea: the town's animation
/// stopped, the battle, its tear-down, and then a black but lit screen with the pointer shown, so
/// that the game's next box can be seen and clicked. Always true: the battle has run.
bool SeeschlachtImSpiel();

/// Both fleets from the table into the battle; false when the player has no ship (no battle then).
bool StelleFlottenAuf(Seeschlacht& schlacht);
/// Every ship's result back into the table, and the outcome codes.
void SchreibeErgebnisseZurueck(Seeschlacht& schlacht);
/// The record of a player's place.
SchiffsDaten FuelleSchiffsDaten(int platz);
/// A random enemy drawn for the computer's fleet, as the record of ship `id`.
SchiffsDaten FuelleFeindDaten(int id);
/// Writes one result into a place: mode 0 updates a ship, mode 1 puts a prize into an empty place.
void UebernimmSchiffsErgebnis(int platz, int modus, const SchiffsErgebnis& e);
/// Start point i of a location in world units.
Punkt StartPunkt(int ort, int i);
