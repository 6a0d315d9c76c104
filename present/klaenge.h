// The sound effects and music choice of the programs over the library's sample and music services:
// 30 effect channels (a new effect ends every other), music titles by the kind of music output
// (".mid" for FM synthesis, ".mpu" otherwise), and the .ANC companion of a quest logic file with
// the picture and text boxes of its names. The caller's switches are bound in, not read from a
// game record.
#pragma once

#include <cstdint>

/// The switches that decide what sounds: the caller's own variables (the game's state, or the
/// slide-show's). Unbound ones read as off; the sound directory as empty.
struct Klangbindung {
    int32_t* Soundkarte = nullptr;    // digital sound available (written by InitKlang)
    int32_t* GeraeuscheAn = nullptr;  // sound effects on (cleared by InitKlang without digital sound)
    int32_t* MusikAn = nullptr;
    const char* Soundpfad = nullptr;
};
void SetzeKlangbindung(const Klangbindung& bindung);
const Klangbindung& HoleKlangbindung();
/// 1 when digital sound is available and effects are on: the sound flag of a film.
int TonErlaubt();

struct KlangKanal {
    int32_t Handle = 0;  // 0: free
    char Name[200] = {};
    int32_t Pan = 0, Lautstaerke = 0, Schleife = 0;
};
inline constexpr int KlangKanalAnzahl = 30;
extern KlangKanal KlangKanaele[KlangKanalAnzahl];
/// The handle of the sample that `SpieleWav` started last.
extern int32_t LetzterKlang;
extern int32_t MusikFM;

/// Empties the channels and sets the digital-sound flag; `mitFm` also asks whether the music is FM
/// synthesis (slide's form does not).
void InitKlang(bool mitFm = true);
int LadeKlangKanal(const char* pfad);
/// Plays a sample below the sound directory, ending every other effect; 0 started, -1 not.
/// The name "DUMMY" (any case) plays nothing and leaves the others alone.
int SpieleWav(const char* name, int schleife);
void StoppeKlaenge();
void GibKlaengeFrei();
void StoppeTitel();
void SpieleMusiktitel(const char* name);
void SpieleThemenmusik();

/// Loads the .ANC file of a logic file (its "LGK" in the file name becomes "ANC"); at most 8,000 bytes.
void LadeAnkerdatei(const char* logikdatei);
/// The picture box (art 0) or text box (art 1) of a name; defaults when there is none.
void HoleAnkerRahmen(const char* name, int art, int& x, int& y, int& w, int& h);
const char* HoleAnkerName();
