// Start, stop and fatal error of the library, its start flags, its ini directories and the abort flag.
#pragma once

#include <cstdint>

/// Bits of the start-flag word handed to ScrmInit.
enum Startflag : int32_t {
    StartBreitbild = 1,         // wide virtual screen with hardware scrolling
    StartSeitenwechsel = 2,     // page flipping
    StartKlang = 4,             // sound and music
    StartAnzeigeKorrektur = 8,  // display-start correction
    StartIgnoriert = 0x10,
    StartOhneKartendialog = 0x20,
};

/// The library's start-up differs slightly between the programs; each sets its variant before ScrmInit.
enum class Bibliotheksvariante { Spiel, Einrichtung, Startmenue };
void SetzeBibliotheksvariante(Bibliotheksvariante variante);
Bibliotheksvariante HoleBibliotheksvariante();

int ScrmInit(int32_t startflags, const char* iniDatei);
int ScrmExit();
[[noreturn]] void ScrmFehler(const char* format, ...) __attribute__((format(printf, 1, 2)));
int InitMeldung(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* ScrmVersion();
void AbbruchSignal(int signal);
int SperreIsr();
int EntsperreIsr();
void SpeicherBericht(int wohin);

/// Set by Ctrl+Break and Alt+X; the next mouse poll ends the program.
extern volatile uint8_t AbbruchFlag;

/// The start flags as taken apart by ScrmInit.
extern uint8_t Breitbild, Seitenwechsel, KlangGewuenscht, AnzeigeKorrektur, OhneKartendialog;

/// Directories from the library's ini file, each ending in "\" unless empty.
extern char QxsoundPfad[80], HigruPfad[80], BrushPfad[80], PalPfad[80], SchmuPfad[80], MusikPfad[80], FontPfad[80],
    SoundPfad[80], SchreibPfad[80], AnimPfad[80];
extern char VesaDaten1[40], VesaDaten2[40];
extern int32_t MausMulX, MausMulY;
