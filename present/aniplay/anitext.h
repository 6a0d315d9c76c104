// The film player's text: its own bitmap font routines on the player's screen (in the font file
// format of the library), and the subtitle string with its timing and pages.
//
// Subtitle string: fields separated by '_', four to an entry: time "MM:SS:HH" (minutes, seconds,
// hundredths from the film's start), colour "r,g,b", speaker, text; an empty field ends the list.
#pragma once

#include <cstdint>
#include <string>

struct FontKopf;

// ---- font

/// Loads a font file through the player's hooks; the first one loaded while none is current
/// becomes current. nullptr when it is missing or malformed.
FontKopf* LadeAniFont(const char* name);
void SetzeAniFont(FontKopf* font);
FontKopf* HoleAniFont();
/// Releases a font loaded by `LadeAniFont` through the free hook (and forgets it when current).
void GibAniFontFrei(FontKopf* font);
int AniFontHoehe();
int AniZeichenBreite(int zeichen);
int AniZeichenVersatz(int zeichen);
int AniTextBreite(const char* text);
int AniTextPasst(const char* text, int breite);
int AniTextZeilen(const char* text, int breite);
/// Draws what fits; the rest of the text, nullptr when nothing fits.
const char* ZeichneAniText(int y, int x, int breite, const char* text, int ausrichtung);
void SetzeAniTextFarbe(int r, int g, int b);
void HoleAniTextFarbe(int& r, int& g, int& b);
/// Pixel kind 1 8-bit, 2 15-bit, 3 16-bit, 4 three bytes, 5 four bytes.
void SetzeGlyphenZeichner(int art);
/// Draws one character with its top row at y; the x after it.
int ZeichneAniGlyphe(int zeichen, int x, int y, int zentriert);
/// Applies the character table in place.
void AniTextUmsetzen(char* text);

// ---- subtitles

struct Untertitel {
    int32_t Startbild = -1;  // -1: none
    const char* Text = nullptr;
    const char* Sprecher = nullptr;
    uint8_t Rot = 0, Gruen = 0, Blau = 0;
    uint8_t Minuten = 0, Sekunden = 0, Hundertstel = 0;
};

/// Takes a copy of the string (the caller's stays as it is) and the frame rate in 1/100 frames/s.
void UntertitelInit(const char* text, int32_t bildrate);
/// Moves to the next entry: 0, or -1 when there is no current entry any more.
int UntertitelNaechster(Untertitel& aktuell, Untertitel& naechster);
/// Draws the subtitle lines due at this frame (speaker at the top, text pages at the bottom).
void ZeigeUntertitel(int32_t bild, int32_t bildAnzahl);
/// Forgets the subtitles (at the end of a film).
void UntertitelEnde();
