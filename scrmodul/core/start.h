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
/// Einrichtung (setup, install): the fatal message framed by four line feeds before and two after.
/// Startmenue: always ScrModul.ini, its own start-up lines, and start-up failures end the program
/// with their own exit codes (`StartmenueKein...`).
enum class Bibliotheksvariante { Spiel, Einrichtung, Startmenue };
void SetzeBibliotheksvariante(Bibliotheksvariante variante);
Bibliotheksvariante HoleBibliotheksvariante();

/// Exit codes of the start menus' start-up failures.
inline constexpr int StartmenueKeinVesa = 255;
inline constexpr int StartmenueKeineSeiten = 252;
inline constexpr int StartmenueKeinModus = 251;
inline constexpr int StartmenueKeineMaus = 250;

/// Starts the library (only the first of nested calls works). Result: 0 sound started, the kit's
/// negative code when it did not, -1 without sound or when already started; -10 / -11 when the
/// ini buffers cannot be had (nothing started then). `iniDatei` nullptr keeps "ScrModul.ini".
int ScrmInit(int32_t startflags, const char* iniDatei);
/// Stops the library when the last open start is closed: 0 stopped, -1 still open.
int ScrmExit();
/// Formats the message, stops the library, prints it and ends the program with exit code 1.
[[noreturn]] void ScrmFehler(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// The start-up log: prints while ScrmInit runs for the first time, afterwards returns 0 silently.
int InitMeldung(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* ScrmVersion();
/// The Ctrl+Break handler: sets `AbbruchFlag` for that signal, ignores any other.
void AbbruchSignal(int signal);
/// Lock and unlock what the timer interrupt touches; each works once. 0 when every range is done.
int SperreIsr();
int EntsperreIsr();
/// Bits of `SpeicherBericht`'s argument.
inline constexpr int BerichtAufSchirm = 1;
inline constexpr int BerichtAufAusgabe = 2;
/// The memory report on screen (waits for the right button or Esc) and/or on standard output.
void SpeicherBericht(int wohin);

/// Set by Ctrl+Break and Alt+X; the next mouse poll ends the program.
extern volatile uint8_t AbbruchFlag;

/// The start flags as taken apart by ScrmInit.
extern uint8_t Breitbild, Seitenwechsel, KlangGewuenscht, AnzeigeKorrektur, OhneKartendialog;

/// Directories from the library's ini file, each ending in "\" unless empty. `QxsoundPfad` holds the
/// program's own path until its section names another.
extern char QxsoundPfad[80], HigruPfad[80], BrushPfad[80], PalPfad[80], SchmuPfad[80], MusikPfad[80], FontPfad[80],
    SoundPfad[80], SchreibPfad[80], AnimPfad[80];
extern char VesaDaten1[40], VesaDaten2[40];
extern int32_t MausMulX, MausMulY;
