// The sound front end: starts and stops the sound kit with qxsound.cfg, keeps the loaded songs and
// samples in two slot tables, hands out sound-effect handles, ramps volume and pan, and plays music
// titles from a list. Every sound action is a call of the kit (platform/klang.h).
#pragma once

#include <cstdint>

#include "platform/klang.h"

// ---- kit start and stop

/// The timer divisor the kit is told: 9321 at the start (it then leaves the timer to the library),
/// 0 after the stop.
void SetzeKitTimerteiler(int32_t teiler);
/// 0 started; -2 no configuration and no dialog, or the dialog left with Esc; -3 the kit did not
/// start; -10 / -11 no memory for the music / sample table; -100 the kit memory did not lock.
int StarteSoundDrive(const char* pfad, const char* wellenliste, const char* sampleVerzeichnis);
/// Stops everything and the kit; always 0.
int BeendeSoundDrive(const char* pfad);
/// Lock (1) or unlock (0) the kit's regions of `maske`; the regions handled go to `erledigt`.
int SperreSoundSpeicher(int sperren, uint32_t maske, uint32_t* erledigt);
/// 0 no music output, 1 music on the FM synthesizer, 2 on another device.
int HoleMusikArt();
int HatDigitalSound();
int MusikIstFM();

void* SdHoleSpeicher(uint32_t groesse);
void* SdAendereSpeicher(void* block, uint32_t groesse);
void SdGibSpeicher(void* block);
void* SdLinearAdresse(void* zeiger);
void* HoleSoundSpeicher(int32_t groesse);
void GibSoundSpeicher(void* block);

// ---- music slots 0..7

int LadeMusikSlot(const char* pfad);
int SpieleMusikSlot(int slot, int schleife);
int MusikSlotLaeuft(int slot);
int SetzeMusikLautstaerke(int slot, int lautstaerke);
int StoppeMusikSlot(int slot);
int GibMusikSlot(int slot);

// ---- sample slots 0..63

int LadeSampleSlot(const char* pfad);
int SpieleSampleSlot(int slot, int schleife, int pan, int lautstaerke);
int SetzeSampleSlot(int slot, int schleife, int pan, int lautstaerke);
int HoleSampleSlot(int slot, int* schleife, int* pan, int* lautstaerke);
int SampleSlotLaeuft(int slot);
int StoppeSampleSlot(int slot);
int GibSampleSlot(int slot);

// ---- sound effects by handle (0 = no sound; a loaded sample is 8000h + its slot)

/// Sound-effect set-up after a kit start (the four format values are not looked at); 0.
int InitSoundPfad(int format1, int format2, int format3, int format4);
/// Where the sound-effect layer ends at the stop; does nothing, 0.
int BeendeSoundPfad();
int LadeSound(const char* name);
int FreiSound(int32_t handle);
int SpieleSound(int32_t handle);
int StoppeSound(int32_t handle);
int SoundLautstaerke(int32_t handle, int schleife, int pan, int lautstaerke);
int HoleSound(int32_t handle, int* schleife, int* pan, int* lautstaerke);
int SoundLaeuft(int32_t handle);
void SoundAus();
void SoundAn();
int SoundFade(int32_t handle, int panStart, int panEnde, int lautStart, int lautEnde, int panDauer, int lautDauer);
int SoundFadeFertig(int32_t handle);
int HoleSoundFormat(uint32_t* marke, int* bits, int* rate, int* kanaele);
/// Reads a WAV file through the file-access table and converts it: 1, or 0.
int LadeWav(const char* pfad, uint8_t** daten, uint32_t* laenge, int* rate, int* kanaele, int* bits);
int SoundNull();

// ---- ramps: key 0..63 a sample slot, -2 a raw kit voice

int StarteFade(int schluessel, int stimme, int lautStart, int lautEnde, int panStart, int panEnde, int lautDauer,
               int panDauer);
void LoescheFade(int schluessel);
int FadeFertig(int schluessel);
/// One step of every ramp (an idle hook).
void FadeSchritt();

// ---- music titles

/// Music set-up, once: 0, or -1 when there is no music output.
int InitMusik();
int SpieleMusik(const char* name);
/// A null-ended array of names (at most 10 are taken); repeat -1 = endless, n = n + 1 passes.
int MusikListe(const char* const* namen, int wiederholung);
/// Idle hook that advances the title list.
void MusikListeSchritt();
int MusikListePosition();
int MusikLautstaerke(int lautstaerke);
int StoppeMusik();
int BeendeMusik();
