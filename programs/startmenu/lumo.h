// The start menus' older sample front end with its sound-card table file. The sound library behind
// it is absent: every call into it goes to one of its two empty entries. Nothing starts it.
#pragma once

#include <cstdint>
#include <vector>

struct LumoKarte {
    uint16_t Ioaddr = 0;
    int32_t Cardtype = 0;
    uint16_t Cardint = 0, Carddma = 0, Cardint16 = 0, Carddma16 = 0;
    uint8_t Lock = 0, HardDep = 0xFF;
};
inline constexpr int LumoKarten = 14;
extern LumoKarte LumoTabelle[LumoKarten];

/// The two entries of the absent library.
int LumoStubNull();
void LumoStubLeer();

/// 0, or -1 when the file cannot be opened. nullptr reads "ScrmLumo.cfg".
int LumoCfgLesen(const char* datei);
/// 0, or -1 when the file cannot be created.
int LumoCfgSchreiben(const char* datei);

/// 0 started, already running or card 255; 1 voices outside 1-8; 3 the library did not start.
int LumoSoundInit(int karte, int stimmen, int rate, int stereo);
int LumoSoundEnde();

struct LumoSample {
    char Marke[4] = {'S', 'A', 'M', 'P'};
    std::vector<uint8_t> Links, Rechts;
    int32_t StimmeLinks = 0, StimmeRechts = 0, Pan = 0, LautLinks = 255, LautRechts = 255;
    int32_t ShiftLinks = 0, ShiftRechts = 0;  // right shifts that bring full volume down to the volume
    uint32_t Laenge = 0;
    bool Spielt = false;
};
/// Loads a "SAMP" "V0.9" file below the sample directory; nullptr while the front end is off, or
/// when the file is missing, not such a file or shorter than its stated length.
LumoSample* SampLaden(const char* name);
/// The same on a file's bytes (the front end's state not asked).
LumoSample* SampAusDaten(const std::vector<uint8_t>& daten);
void SampFrei(LumoSample* sample);
int SampSpiele(LumoSample* sample, int kanal);
int SampStopp(LumoSample* sample);
/// The list of loaded samples that the end of the front end frees: at most 100.
void SampListeDazu(LumoSample* sample);
void SampListeWeg(LumoSample* sample);
/// The pan value that keeps the stored pan; a volume of -1 keeps that volume.
inline constexpr int32_t PanBehalten = static_cast<int32_t>(0xFFFF1234u);
void SampLautstaerke(LumoSample* sample, int32_t pan, int32_t links, int32_t rechts);
void SampHoleLautstaerke(const LumoSample* sample, int32_t& pan, int32_t& links, int32_t& rechts);
/// Select, test and release the mixer devices of two entries of the card table for the given input
/// types; the library's answer (it has none to give: 0).
int LumoMixerWahl(int karte1, int karte2, int eingaenge);
int LumoMixerPruefe(int karte1, int karte2, int eingaenge);
void LumoMixerFrei(int karte1, int karte2);
