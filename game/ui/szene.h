// The game's full-screen film (with its fades and the notice of a missing file) and the cut-scene
// line MODE(PERSONS:[FILE]) of the quest texts. Both read the game state and the location picture
// directly: scroll position, music volume, speech option, reading time and the running quest.
#pragma once

#include <cstdint>

/// The text shown when the cut-scene line names no file.
inline constexpr const char* KeineDatei = "Keine Datei angegeben.";

void SpieleVollbildAnimation(const char* datei);
/// The full-screen film only while the game-animation option is on.
void SpieleSpielanimation(const char* datei);
/// One cut-scene line (at most 199 characters are read): 0, or -1 when its SOUND sample was not
/// started.
int SzenenBefehl(const char* zeile);
/// The abort check offered to a window player (the program has none): a button on the second poll.
void MerkeMausklick();
extern int32_t FensterAbbruch;
