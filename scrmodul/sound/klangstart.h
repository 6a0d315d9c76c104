// Entry of the sound front end: what the library's start and stop call of it. The sound front end
// fills these in; until it does, this build has no sound kit, so the kit start fails with its
// "kit did not start" code and the rest does nothing.
#pragma once

#include <cstdint>

/// The timer divisor the kit is told: 9321 at the start (it then leaves the timer to the library),
/// 0 after the stop.
void SetzeKitTimerteiler(int32_t teiler);
/// Starts the kit from the sound configuration: 0 started, a negative code when it did not.
int StarteSoundDrive(const char* pfad, const char* wellenliste, const char* sampleVerzeichnis);
/// Stops everything and the kit; always 0.
int BeendeSoundDrive(const char* pfad);
/// The kit's tick, for timer slot 0 at every tick of the 128 Hz timer.
void sdTimerTick();
/// 1 when music is played by FM synthesis.
int MusikIstFM();

/// Sound-effect set-up after a kit start (the four format values are not looked at); 0.
int InitSoundPfad(int format1, int format2, int format3, int format4);
/// Where the sound-effect layer ends at the stop; does nothing, 0.
int BeendeSoundPfad();
/// Music set-up, once: 0, or -1 when there is no music output.
int InitMusik();
int StoppeMusik();
int BeendeMusik();
