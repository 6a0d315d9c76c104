// Ambient animations: a script named after a location picture lists sprite objects that play frame
// sequences over the picture (smoke, water, people), each with its timing, loops, random pauses,
// an optional start by the mouse and a sound, plus palette cycles. The stepping runs as an idle
// hook of the mouse poll; the same hook draws the overlay labels.
//
// Script (text): line 1 two words, line 2 a word and the number of blocks; then object blocks, each
// a header line of 16 fields (brush file, kind, start delay ms, -, frame period ms, -, x, y, type
// BRUSH / BRBLK / BLOCK, -, frame count, -, loops, -, pause minimum, pause maximum), a START2 line
// when the kind says so, the frame list, a position line KOORDSN / KOORDSM / KOORDSE and for the
// last two a coordinate block; palette blocks (PAL, RGBPAL) after all object blocks.
#pragma once

#include <cstdint>

#include "scrmodul/graphics/rles.h"

enum class SchmuArt : uint8_t { Brush = 0, Brblk = 1, Block = 2 };
enum SchmuStatus : uint8_t { SchmuWartet = 1, SchmuLaeuft = 2, SchmuPausiert = 3, SchmuFertig = 4 };

struct SchmuBild {
    int16_t Sprite = -1;  // -1: nothing drawn for this frame
    int16_t X = 0, Y = 0;
};

struct SchmuObjekt {
    int32_t Startverzoegerung = 0;
    uint8_t Sichtbar = 0;
    int32_t GezeigtesBild = -1;
    int32_t AktuellesBild = 0;
    uint32_t LetzteZeit = 0;
    int32_t Bildperiode = 0;
    int32_t Bildanzahl = 0;
    int32_t ZuSpielen = 0;
    SchmuBild* Bilder = nullptr;
    RlesSet* Set = nullptr;
    SchmuArt Art = SchmuArt::Brush;
    int32_t Schleifen = 0, Schleifenzaehler = 0;
    int32_t PauseMin = 0, PauseMax = 0, Pause = 0;
    uint8_t Status = SchmuWartet;
    int16_t AusloeserX0 = -1, AusloeserY0 = 0, AusloeserX1 = 0, AusloeserY1 = 0;
    int16_t AusloeserTaste = 0;
    int32_t Klang = 0;
    int16_t Ruecksprung = -1;
    int16_t Behalten1 = 0;
    int16_t Klangbild = 0;
    int16_t Behalten2 = 0;
};

/// -1 when the script cannot be opened, else 0 (also when its first two lines are missing; then
/// nothing is loaded).
int LadeSchmu(const char* name);
/// Releases sounds, sprite sets, frame tables and palette cycles; nothing when none is loaded.
void FreiSchmu();
void StarteSchmu();
void StoppeSchmu();
void SperreSchmu();
void FriereSchmuEin();
/// The idle hook: one step, then the frame recorder's step.
void SchmuTakt();
void SchmuSchritt(int neustart);
/// Draws the shown frame of every object again (after the picture under them was redrawn).
void ZeichneSchmu();
void SchmuObjektUnterMaus(int& objekt, int& bild);

/// The loaded objects, for tests and the game's redraws.
SchmuObjekt* HoleSchmuObjekte(int& anzahl);
bool SchmuGeladen();

// The whole screen kept aside and put back (used by the pause screen).
int SichereBildschirm();
void StelleBildschirmHer();
void GibBildschirmFrei();
void PauseBild();
