// The save file and the quest temporary file: the version text, then every saved record as its
// packed image in a fixed order; the quest memory block scrambled with `SpielstandMaske`.
//
// Writing never loses the old file: it is replaced only once the new one is wholly on the disk.
// Loading reads and checks the whole file before it touches a record.
#pragma once

#include <cstddef>
#include <string>

/// Bytes of a save file and of a quest temporary file.
inline constexpr size_t SpielstandGroesse = 263252;
inline constexpr size_t QuestzustandGroesse = 101708;

enum class Ladeergebnis {
    Geladen,
    NichtDa,         ///< missing or unreadable; nothing changed
    FalscheVersion,  ///< another version; nothing changed, the message says which
    Beschaedigt,     ///< too short or a value out of range; nothing changed
};

/// The file name of a save slot: the save directory, "save00%d.sav", upper-cased (slot 0 the autosave).
std::string Spielstanddatei(int slot);

/// Writes the game into `name` (upper-cased). True when the whole file is written; on failure the
/// old file stays as it was.
bool SpeichereSpielstand(const char* name);
/// Reads a save file over the game. With `FalscheVersion` `meldung` receives the text to show.
Ladeergebnis LadeSpielstand(const char* name, std::string* meldung = nullptr);

/// The quest temporary file: the caller's name upper-cased, cut to 9 characters, with ".TMP",
/// in the current directory.
bool SpeichereQuestZustand(const char* name);
/// Reads it back over the quest state; only a file that this run wrote last and successfully
/// counts, else `NichtDa`.
Ladeergebnis LadeQuestZustand(const char* name, std::string* meldung = nullptr);

/// The message for a save that the game writes on its own (the autosave, the story's parked state)
/// and could not write: the disk is full or write-protected, and the last good file stays.
extern const char* const Schreibfehlertext;
/// Whether a failed write of its own is to be told now: true for the first failure after a good
/// write (or the start), so that a disk that stays full is told once, not on every turn.
bool SchreibfehlerMelden(bool geschrieben);

/// The same save format written and read with plain host files, bypassing the file-access table;
/// the reader leaves the titles (`Titelstand`) as they are. No caller.
bool SpeichereSpielstandDirekt(const char* name);
Ladeergebnis LadeSpielstandDirekt(const char* name, std::string* meldung = nullptr);
