// The sound kit: a mixer of sample voices and a MIDI song player (FluidSynth with a soundfont found
// on the system) on the host's audio device. Without a device (the scripted host, or none found)
// voices and songs advance with the kit's 128 Hz tick, so that waits on them end.
// Handles are 16 bits, 0xFFFF for none. Samples are played in place from the caller's buffer.
#pragma once

#include <cstdint>
#include <span>

/// Output rate of the mixer; samples converted by the kit are at this rate.
inline constexpr int SdAusgaberate = 44100;
inline constexpr uint16_t SdKeinHandle = 0xFFFF;

/// The card settings that the configuration reader fills before `sdStartDrivers`.
struct SdKarte {
    uint16_t sbPort = 0x220, awePort = 0x220, mpuPort = 0x330, mpuEinPort = 0x330, wssPort = 0x530;
    uint8_t dma = 1, dma16 = 1, irq = 7, sbTyp = 0, mpuEinIrq = 2;
    uint8_t awe = 0, aweGegeben = 0, sbEmulation = 0, mpuSynth = 0, altIrqs = 0;
    int16_t stimmung = 0;
    int fmTempo = 128;
    uint16_t ramSegment = 0xD000;
    int bitModus = 16, warteZyklen = 0;
    char ultraDir[80] = "", ultraSnd[80] = "", ultraMid[80] = "";
    bool sechzehnBit = false, autoInit = false, ohneVds = false, os2 = false;
    /// The outputs chosen by the "wave" and "midi" lines of the configuration.
    int digital = 0;  ///< 0 none, else the device number of the configuration
    int musik = 0;    ///< 0 none, else the device number of the configuration
    bool musikFm = false;
    int ausgabemodus = 0;        ///< 0 mono, 1 stereo, 2 stereo 16-bit class
    uint8_t mixerEingaenge = 0;  ///< bit n: the card has mixer input n
    uint8_t startpegel[5] = {127, 127, 127, 127, 127};
};

/// The kit's settings and state variables that the front end reads.
extern SdKarte sdKarte;
extern int sdNoMusic, sdNoDigital, sdMusicOnFM, sdKeepTreble;
extern int32_t sdTimerDivisor;
/// Levels 0..127 of inputs 0 master, 1 digital sound, 2 music, 3 CD, 4 line.
extern uint8_t sdMixerLevel[5];
/// Maps lent by the host for the used MIDI programs and drum keys (bookkeeping only).
extern uint8_t* sdProgramMap;
extern uint8_t* sdDrumMap;

/// Memory the kit takes for songs and samples: the host's routines (malloc/free by default).
struct SdSpeicher {
    void* (*hole)(uint32_t groesse);
    void* (*aendere)(void* block, uint32_t groesse);
    void (*gib)(void* block);
};
void sdSetHostMemory(const SdSpeicher& speicher);

int sdDosVersion();
/// Starts the outputs chosen in `sdKarte` (program directory, unused); 1 started, 0 not.
int sdStartDrivers(const char* programmVerzeichnis);
/// The wave-instrument list and patch directory (either may be null); the soundfont covers both.
int sdLoadWaveList(const char* liste, const char* verzeichnis);
void sdStopAll(const char* programmPfad);
void sdShutdown();
void sdTimerTick();
int sdLockMemory(const void* adresse, uint32_t groesse);
int sdUnlockMemory(const void* adresse, uint32_t groesse);

// Songs: standard MIDI files in memory.
int sdLoadSong(const char* pfad, uint8_t** daten, uint32_t* groesse, int32_t* wert1, int32_t* wert2);
int sdLoadSongPatches();
uint16_t sdPlaySong(const uint8_t* daten, uint32_t groesse, int schleife, int32_t wert2);
/// INT32_MAX when the song does not play, else 0.
int32_t sdSongStatus(uint16_t handle);
void sdStopSong(uint16_t handle);
void sdAllNotesOff();
/// Scale 0..16 of a MIDI channel's volume; 16 = the song's own level.
void sdSetChannelVolume(int kanal, int skala);

// Samples. Converted data are 16-bit signed, at the output rate, with the file's channels (1 or 2).
int sdLoadWave(const char* pfad, uint8_t** daten, uint32_t* laenge, uint16_t* rate, uint8_t* kanaele, uint8_t* bits);
/// As `sdLoadWave`, from a WAV file's bytes in memory.
int sdDecodeWave(const uint8_t* datei, uint32_t groesse, uint8_t** daten, uint32_t* laenge, uint16_t* rate,
                 uint8_t* kanaele, uint8_t* bits);
/// Output size of converting `laenge` bytes of PCM (`art` 1) to the output format, and the buffer
/// size the conversion in place needs (the result; 0 when the format cannot be converted).
uint32_t sdConvertedSize(uint32_t laenge, int rate, int kanaele, int bits, int art, int blockAusrichtung,
                         uint32_t* ausLaenge, int* ausKanaele, int* ausBits);
/// Converts in place; the converted length, 0 when it cannot.
uint32_t sdConvertWave(uint8_t* daten, uint32_t laenge, int rate, int kanaele, int bits, int art, int blockAusrichtung,
                       uint32_t puffergroesse);
/// Plays `laenge` bytes in place: volume and pan 0..127 (64 centre), pitch 64 = as recorded,
/// 8-bit unsigned or 16-bit signed data. 0xFFFF when no digital output runs or the length is below 4.
uint16_t sdPlaySample(const uint8_t* daten, uint32_t laenge, int lautstaerke, int tonhoehe, int pan, int kanaele,
                      int bits, int schleife);
/// Byte offset of the voice, -1 when it is silent.
int32_t sdVoicePosition(uint16_t stimme);
int32_t sdVoiceReadPosition(uint16_t stimme);
void sdSetVoiceVolume(uint16_t stimme, int lautstaerke);
void sdSetVoicePan(uint16_t stimme, int pan);
void sdStopVoice(uint16_t stimme);
void sdStopAllVoices();
/// Stops every voice that plays from the `laenge` bytes at `daten` (before they are freed).
void sdStopVoicesOf(const uint8_t* daten, uint32_t laenge);
void sdSetMixerLevel(int eingang, int pegel);

// Card probes: this host has no card ports. Tests may replace them.
struct SdProben {
    int (*windowsVersion)();
    int (*detectWss)(uint16_t* port, uint8_t* dma, uint8_t* irq);
    int (*wssFreeIrqs)(uint16_t port);
    uint16_t (*detectEss)(uint16_t port);
    uint8_t (*portIn)(uint16_t port);
    void (*portOut)(uint16_t port, uint8_t wert);
};
extern SdProben sdProben;
void sdSetzeStandardProben();
int sdWindowsVersion();
int sdDetectWss(uint16_t* port, uint8_t* dma, uint8_t* irq);
int sdWssFreeIrqs(uint16_t port);
uint16_t sdDetectEss(uint16_t port);
uint8_t sdPortIn(uint16_t port);
void sdPortOut(uint16_t port, uint8_t wert);

/// Holds the mixer while the caller rewrites the data of a playing voice in place (a streaming
/// voice refilling its blocks), so that the device's thread never mixes a half-written block.
class SdMischerSperre {
public:
    SdMischerSperre();
    ~SdMischerSperre();
    SdMischerSperre(const SdMischerSperre&) = delete;
    SdMischerSperre& operator=(const SdMischerSperre&) = delete;
};

/// Renders `frames` stereo frames of the mix (interleaved 16-bit) and advances voices and songs by
/// that much. The device and the tick call it; tests render through it directly.
void sdRender(std::span<int16_t> stereo);
/// True when the host's audio device plays the mix (the tick then advances nothing).
bool sdGeraetLaeuft();
