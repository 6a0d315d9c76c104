// The slide show: plays slide.scr again and again until a key ends it, with its own sound switches
// and sound directory.
#pragma once

#include <cstdint>

/// The slide show's switches, named as the game's.
extern int32_t MusikAn, GeraeuscheAn, Soundkarte;
/// The prefix of every sound file the script names (at most 99 characters).
extern char DiashowSoundpfad[100];

int DiashowHaupt();
/// Takes "Soundpfad = DIR" from [SOUNDFILES] of slide.ini, else of kori.ini; unchanged when absent.
void LeseSoundpfad();
void StarteMusik(const char* datei);
