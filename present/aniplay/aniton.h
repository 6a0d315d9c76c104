// The film's sound stream: the PCM of the "SAMP" chunks moves through a 196,608-byte sound ring
// into one looping voice of 12 blocks, refilled block by block while the film plays, faded in at
// the first frame and out before the end. The voice's position also gives a sound clock.
#pragma once

#include <cstdint>

#include "present/aniplay/anispieler.h"

/// The sound kit as the stream uses it: at load the platform's kit and the library's ramps; tests
/// put in their own.
struct TonKitTabelle {
    int (*KeinDigital)();
    int32_t (*UmgerechneteGroesse)(int32_t eingabe, int rate, int kanaele, int bits, int art, int ausrichtung,
                                   int32_t* ausgabe, int* ausKanaele, int* ausBits);
    int32_t (*WandleWelle)(uint8_t* daten, int32_t laenge, int rate, int kanaele, int bits, int art, int ausrichtung,
                           int32_t puffergroesse);
    int (*SpieleProbe)(uint8_t* daten, int32_t laenge, int lautstaerke, int tonhoehe, int pan, int kanaele, int bits,
                       int schleife);
    int32_t (*StimmenPosition)(int handle);
    int32_t (*StimmenLeseposition)(int handle);
    void (*StoppeStimme)(int handle);
    void (*StoppeAlleStimmen)();
    int (*StarteFade)(int schluessel, int handle, int vonLaut, int nachLaut, int vonPan, int nachPan, int lautMs,
                      int panMs);
    void (*FadeSchritt)();
};
extern TonKitTabelle TonKit;
void SetzeTonKitStandard();
/// The table without a kit: no digital output.
void SetzeTonKitLeer();

inline constexpr int32_t TonRingGroesse = 196608;
inline constexpr int TonBloecke = 12;
inline constexpr int KeineStimme = 0xFFFF;

struct TonStrom {
    uint32_t Gesamt = 1000000000;
    uint16_t Rate = 0, Art = 1, Ausrichtung = 1;
    uint8_t Kanaele = 0, Bits = 0, Pan = 64, Lautstaerke = 127;
    int32_t Fehlbetrag = 0;
    int32_t Aktiv = 0;
    // buffers and counters
    Ringpuffer Ring;
    uint8_t* Stimmpuffer = nullptr;
    uint8_t* Wandelpuffer = nullptr;
    int32_t Eingabeblock = 0, Ausgabeblock = 0, Wandelgroesse = 0;
    int AusKanaele = 0, AusBits = 0;
    int LetzterBlock = 0;
    uint32_t Eingabestelle = 0;
    int Stimme = KeineStimme;
    int32_t LetztePosition = 0, Umlaeufe = 0;
    uint32_t Fuellmuster = 0;
    int Stumm = 0;  // 1: a header with rate, channels or bits 0; the stream plays nothing
};
extern TonStrom AniTon;

int TonStromAnlegen(TonStrom& s);
int TonStromStarten(TonStrom& s, int32_t einblendenMs);
void TonStromAusblenden(TonStrom& s, int32_t ausblendenMs);
int32_t TonStromNachfuellen(TonStrom& s);
uint32_t TonBlockFuellen(TonStrom& s, int block, uint32_t eingabestelle);
int TonStromBeenden(TonStrom& s);
void TonStromStoppen(TonStrom& s);
int32_t TonStromPosition(TonStrom& s, int32_t samplesJeBild);
/// Clears the record (at the start of a film).
void TonStromLoeschen(TonStrom& s);
