// The modal dialog kit that setup and install share, the video-settings dialog with its rewriter of
// the ini file's [VIDEO.CFG] section, and the text search and replace routines behind both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The chosen video settings, written into [VIDEO.CFG] in this order.
struct Videoeinstellung {
    int32_t Resolution = 1;
    int32_t Farbtiefe = 8;  // 8 = 256 colours, 32 = 32k, 64 = 64k, 16 = 16M
    int32_t RGB_Tausch = 0;
    int32_t Breitbildschirm = 1;
    int32_t Flicker = 0;
};
extern Videoeinstellung VideoEinstellung;

/// Width and height the dialogs centre on (program coordinates).
struct Schirmmass {
    int32_t Breite = 320, Hoehe = 200;
};
extern Schirmmass SchirmGroesse;

/// A UTF-8 text of the sources in code page 437, as the screen and the files take it.
std::string Dostext(const char* utf8);

/// Where `Videosetup` writes: "kori.ini" for setup, the install target's kori.ini for install.
void SetzeVideoIni(const char* pfad);

/// Room the rewriter and the template writer reserve for the replacements to grow into.
inline constexpr int32_t Wachstumsreserve = 10000;

int WarteAufKlick(int n);
void ZeichneKnopf(int x, int y, int w, int h, uint8_t gewaehlt);
void ZeigeTitel(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe);
void ZeigeHilfetext(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe);
void MeldungOk(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe);
/// 1 "Ja", 0 "Nein", 2 right button.
int JaNeinKasten(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe);
/// Edits `text` in place; the buffer must hold at least 51 bytes.
void EingabeFeld(int x, int y, int w, int h, char* text, int fuellung, int textfarbe);
/// Loads and shows a full-screen picture; ends the program with "LadeBild" when it cannot be loaded.
void ZeigeHintergrund(const char* name);
void Videosetup();
/// Rewrites the five lines of [VIDEO.CFG]; ends the program naming the file when it cannot be read or
/// written. A file without the section is written back unchanged.
void SchreibeVideoCfg(const char* datei);

/// Case-blind (ASCII letters) search: the first match, nullptr when none or the pattern is empty.
const char* SucheTextOhneGross(const char* text, const char* muster);
/// Replaces every case-blind occurrence of `alt`, searching on behind each inserted text. The text
/// may grow to `kapazitaet` bytes with its terminator; a replacement that would not fit stops there.
/// 0 when something was replaced, -1 when nothing.
int ErsetzeText(char* text, size_t kapazitaet, const char* alt, const char* neu);
/// Case-sensitive: index of the first match, -1 when none (an empty pattern matches a non-empty text at 0).
int FindeText(const char* text, const char* muster);
/// Replaces every occurrence of `alt` (an empty one replaces nothing), going on behind each inserted
/// text, within `kapazitaet` bytes. Always -1.
int ErsetzeTextNeu(char* text, size_t kapazitaet, const char* alt, const char* neu);
