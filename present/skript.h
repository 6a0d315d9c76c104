// Presentation scripts (pictures with fades and pans, films with subtitles, music, sounds, waits and
// text pages), the video settings of kori.ini, and the film wrapper that prepares the screen, fills
// the player's record from the settings and runs the player.
//
// Script: scrambled text; commands ">WORD=arg,arg;" anywhere in it, everything between is ignored.
#pragma once

#include <cstdint>

struct FontKopf;

struct VideoKonfig {
    int32_t Videomodus = 1;
    int32_t Resolution = 1;
    int32_t Farbtiefe = 8;
    int32_t RGB_Tausch = 0;
    int32_t Breitbildschirm = 1;
    int32_t Flicker = 0;
    int32_t Bildbeschleuniger = 0;
    int32_t LinFramebufferZwang = 0;
};
extern VideoKonfig Videokonfig;

/// Reads [VIDEO.CFG] (by line position) and [VIDSPEZ.CFG] of the ini file into `Videokonfig`; 0 when
/// [VIDSPEZ.CFG] was there, -1 when its values are the defaults.
int LeseVideoCfg(const char* ini = "kori.ini");

/// The subtitle string of the next film (callers set it just before and clear it after); the
/// default one blanks the subtitle lines.
extern const char* NaechsterUntertitel;
extern const char Standarduntertitel[];
extern int32_t EscGedrueckt;

/// The player's abort check: 1 once Esc was pressed (other keys are dropped) or the program is asked
/// to end (window closed, Alt+X).
int PruefeEscape();
/// Plays one film full screen in the mode of the video settings; the player's result, non-zero also
/// when the mode cannot be set. The screen is left switched off.
int32_t SpieleAnimation(const char* datei, int ton);
/// Whether the last film of `SpieleAnimation` ended by Esc or the end request.
bool LetzterFilmAbgebrochen();

/// What a script needs of its program: the font of its text pages and the sound routines.
struct SkriptUmgebung {
    FontKopf* Textfont = nullptr;
    void (*Klang)(const char* datei, int schleife) = nullptr;
    void (*KlaengeStoppen)() = nullptr;
    void (*MusikStoppen)() = nullptr;
    void (*Musik)(const char* datei) = nullptr;
    int (*TonErlaubt)() = nullptr;  // the sound flag of a film
    /// Runs once right after the script was read, before its first command.
    void (*NachDemLesen)() = nullptr;
    /// At the text's end the scan starts again at its first character (a text without any command
    /// ends); a key waiting at such a restart ends the script, so a show that never waits can end.
    bool Endlos = false;
};
/// Unset slots take the routines of present/klaenge.h.
void SetzeSkriptUmgebung(const SkriptUmgebung& umgebung);

/// Plays a script to its end or until a key is pressed.
void SpieleSkript(const char* datei);
void SkriptAbblenden();
void SkriptAufblenden();
void LadeBildLayout1(const char* datei, int abblenden, int aufblenden);
void LadeBildLayout2(const char* datei, int abblenden, int aufblenden);
void LadeBildLayout3(const char* datei, int abblenden, int aufblenden);
