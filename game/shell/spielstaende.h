// The save slots: the slot list kept in save.dat, the save and load dialogs, the autosave and the
// options menu reached from the cabin.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int Spielstandplaetze = 60;
/// save.dat is read and written through one buffer; it holds 60 lines of the longest description.
inline constexpr int SpielstandlisteGroesse = Spielstandplaetze * 100 + 64;

/// One description per slot; a free slot holds the text `Leer`.
extern char Spielstandliste[Spielstandplaetze][100];

/// Fills `Spielstandliste` from the text of save.dat; the number of records read (at most 60).
int LeseSpielstandliste(const std::string& text);
/// The text of save.dat for the used slots, one ">n ,#description#," line each.
std::string BaueSpielstandliste();
/// The description of this moment: day, month, year; player, town.
std::string Spielstandbeschreibung();
/// The slot a save into the free slot `gewaehlt` goes to: the one after the last used slot
/// before it, at least 1.
int FreierZielplatz(int gewaehlt);
void TeileSpielstandText(const char* text, std::string& erster, std::string& zweiter);

/// Makes the slot list agree with the save files on the disk: a listed slot without its file is
/// free, and a file that save.dat does not list (a lost or damaged save.dat) is listed without
/// a description, so that the load offers only what can be loaded and a save asks before it
/// overwrites a file.
void GleicheMitDateienAb();
/// Reads save.dat and draws page 1 of the dialog; the number of records.
int32_t LeseSpielstaende();
int8_t SpielSpeichern();
/// Writes the game into slot `platz` and its line into save.dat, read afresh; false when the save
/// file or the list could not be written (a failed save keeps the old file and line).
bool SpeichereInPlatz(int platz);
/// Writes slot 0 and its line in save.dat; false when the save file could not be written.
bool AutoSpeichern();
/// The load dialog: 1 only when a game was really loaded.
int8_t SpielLaden();
/// Loads the autosave for "continue": 1 when it was read, else 0 after a message.
int LadeAutosave();
int8_t Spieloptionen();

/// Offered, without a caller: the stock of goods 0..14 of a town on the console, and the names of
/// up to nine save files on the screen.
void DruckeStadtlager(int stadt);
void ZeigeSpieldateien();
