// The film player: plays a list of chunked film files ("AN15", "BILD", "SAMP", "BPTR", "SPTR",
// "PALT", "ENDE") full screen, paced by a millisecond clock, with streamed sound and subtitles.
// All it reads, allocates and asks the time goes through its hook table.
#pragma once

#include <cstddef>
#include <cstdint>

/// What the caller hands to `SpieleAni` (fields marked out are written by the player).
struct AniParameter {
    const char* const* Dateien = nullptr;   // file names, ended by nullptr
    const int32_t* ErsteBilder = nullptr;   // per file: first frame shown (clamped)
    const int32_t* LetzteBilder = nullptr;  // per file: last frame shown, -1 the last one
    const int32_t* Schleifen = nullptr;     // per file: -1 plays it again until aborted
    int32_t Speichergroesse = 0;            // bytes of work memory
    int32_t AktuellesBild = 0;              // out: frames met so far in the current file
    int32_t Frei1 = 0, Frei2 = 0;
    int32_t Fehlercode = 0;      // out
    char* Fehlertext = nullptr;  // receives the error text
    int32_t FehlertextGroesse = 0;
    int32_t Ton = 0;           // 1: play the sound; cleared when the kit has no digital output
    int32_t Spielermodus = 0;  // 0..12, the video mode
    int32_t PaletteIgnorieren = 0;
    int32_t Bildperiode = -1;    // ms per frame; -1: from the first file that has a frame rate
    int32_t Periodenbruch = 0;   // further 1/100 ms per frame
    int32_t Skalierung = 0;      // 0 1:1, 1 doubled on every second line, 2 doubled, -1 when it fits
    int32_t BytesProPixel = -1;  // -1: from the mode
    int32_t BytesProZeile = -1;
    char Pixelformat[9] = {};  // e.g. "R5G6B5A0"; empty: by mode (then written)
    const char* Untertitel = nullptr;
    int32_t Bildmarke = 0;  // non-zero: a progress mark row at the top
    uint8_t Debugstufe = 0;
    const char* Font = nullptr;  // subtitle font file
    uint8_t Tonsync = 0;         // pace frames by the sound position
    int32_t Bildbeschleuniger = 0;
    uint8_t NieAuslassen = 0;         // show late frames all the same
    uint8_t ModusBehalten = 0;        // do not set the mode again when it is already set
    void* Arbeitsspeicher = nullptr;  // nullptr: the player allocates it
    int32_t Einblenden = 0;           // ms of the sound's ramp up at the start
    int32_t Ausblenden = 0;           // ms of the ramp down before the end
    intptr_t Rahmenpuffer = 0;        // 0 banked, -1 the BIOS's linear frame buffer, else its address
};

/// The player's hooks; a caller may replace any slot before `SpieleAni`.
struct AniZugriffTabelle {
    void* (*Oeffnen)(const char* name, const char* modus);
    int (*Schliessen)(void* datei);
    size_t (*Lesen)(void* puffer, size_t groesse, size_t anzahl, void* datei);
    int (*Suchen)(void* datei, long offset, int herkunft);
    size_t (*Schreiben)(const void* puffer, size_t groesse, size_t anzahl, void* datei);
    void* (*Belegen)(int32_t n);
    void (*Freigeben)(void* block);
    uint32_t (*Uhr)();
};
extern AniZugriffTabelle AniZugriff;
/// The C library's files and heap and `AniBiosUhr`.
void SetzeAniZugriffStandard();

/// Non-zero stops the film; the default never stops.
extern int (*AniAbbruch)();

/// Error codes of the player.
enum AniFehlercode : int32_t { AniOk = 0, AniAbgebrochen = 1, AniOeffnen = 2, AniLesefehler = 4, AniSpeicher = 8 };

/// Plays the file list: 0 when every file was played to its end, else the error code.
int32_t SpieleAni(AniParameter* parameter);
/// The record the mode set-up reads: remembered by `SpieleAni`, or registered by a wrapper that sets
/// the mode before playing.
void MerkeAniParameter(AniParameter* parameter);
AniParameter* AktuelleAniParameter();
/// Stores the code and its text; a non-zero code releases everything.
int32_t AniFehler(int32_t code);
const char* AniFehlertext(int32_t code);
/// The BIOS tick clock in ms (18.2 ticks a second).
uint32_t AniBiosUhr();

// ---- the byte ring of the file stream and the sound stream

struct Ringpuffer {
    uint8_t* Puffer = nullptr;
    int32_t Lesen = 0, Schreiben = 0;
    int32_t Leer = 1;
    int32_t Groesse = 0;
    int32_t MinFrei = 0;
    int32_t AusDatei = 0;  // writes read through the read hook
};
void RingInit(Ringpuffer& ring, uint8_t* puffer, int32_t groesse, int32_t minFrei, int32_t ausDatei);
void RingLeeren(Ringpuffer& ring);
void RingLoeschen(Ringpuffer& ring);
int32_t RingBelegt(const Ringpuffer& ring);
int32_t RingFrei(const Ringpuffer& ring);
/// Takes up to n bytes (copied unless ziel is nullptr); the count.
int32_t RingLesen(Ringpuffer& ring, void* ziel, int32_t n);
/// Adds up to n bytes from memory, or from the file `quelle` when the ring fills from a file.
int32_t RingFuellen(Ringpuffer& ring, const void* quelle, int32_t n);
int32_t RingMitWert(Ringpuffer& ring, uint32_t muster, int32_t n);
int32_t RingUmladen(Ringpuffer& ring, Ringpuffer& quelle, int32_t n);

// ---- frame data kept by the player (for tests and the sound and text parts)

inline constexpr int AniMaxBreite = 640, AniMaxHoehe = 480;
inline constexpr int32_t AniBilddatenGroesse = AniMaxBreite * AniMaxHoehe * 6 / 8;
inline constexpr int32_t AniPaletteGroesse = 768 + 32768;

/// Reads from the stream ring first, then through the read hook; items read.
size_t AniLesen(void* puffer, size_t groesse, size_t anzahl, void* datei);
/// Skips n bytes; false when the data end first.
bool AniUeberspringen(void* datei, int64_t n);
/// Frames counted late and how many were skipped, for the timing lines and tests.
struct AniStatistik {
    int32_t Gezeigt = 0, Ausgelassen = 0, Fehlerhaft = 0;
};
const AniStatistik& HoleAniStatistik();
