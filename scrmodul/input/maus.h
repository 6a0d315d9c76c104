// The mouse: the driver's event handler, the position in screen coordinates, press and release
// times with double-click and hold detection, the pointer drawn as a sprite on the shown page, and
// the 16 idle hooks that every poll runs.
#pragma once

#include <cstdint>

#include "scrmodul/graphics/rles.h"

enum Maustaste : int { MausLinks = 1, MausRechts = 2 };

/// A press or release time: the one before and the last, in ms of the library clock.
struct Zeitpaar {
    uint32_t Vorher = 0, Zuletzt = 0;
};

struct MausZustand {
    uint8_t TreiberHaupt = 0, TreiberNeben = 0, TreiberTyp = 0, TreiberIrq = 0;
    int32_t BereichBreite = 0, BereichHoehe = 0;  // driver range: screen size x MausMulX, MausMulY
    int32_t KoordBreite = 0, KoordHoehe = 0;      // program coordinates
    int32_t InnenBreite = 0, InnenHoehe = 0;      // internal coordinates: the screen size
    int32_t ZeigerBreite = 0, ZeigerHoehe = 0;
    int32_t VersatzX = 0, VersatzY = 0;  // where the image lies relative to the position
    int32_t X = 0, Y = 0;                // internal coordinates
    uint8_t Tasten = 0;
    int32_t GezeichnetX = 0, GezeichnetY = 0;
    uint8_t Sichtbar = 0, Gesichert = 0, Wiedereintritt = 0, Initialisiert = 0;
    Zeitpaar Bewegung, LinksLos, RechtsLos, LinksDruck, RechtsDruck;
    uint8_t DoppelMaske = 0;
    uint32_t DoppelLinks = 0, DoppelRechts = 0;  // longest interval, ms
    uint8_t HalteMaske = 0;
    uint32_t HalteLinks = 0, HalteRechts = 0;  // shortest hold, ms
    uint32_t DrueckeLinks = 0, DrueckeRechts = 0;
    uint8_t UngeseheneDruecke = 0;  // presses that came and went between two polls
};
extern MausZustand Maus;

/// Limit rectangle in internal coordinates; x1 < x0 means none.
extern int32_t MausGrenzeX0, MausGrenzeY0, MausGrenzeX1, MausGrenzeY1;

// ---- driver and state

/// 0 ok, -3 the driver reports no mouse (-1 and -2, a missing or empty driver vector, cannot
/// happen here).
int MausInit();
void MausExit();
/// Called by the driver with the event mask (1 moved, 2 left down, 4 left up, 8 right down,
/// 10h right up), the buttons and the driver position.
void MausEreignis(int ereignisse, int tasten, int x, int y);
/// Program coordinate size and internal size w x h; driver range w x MausMulX by h x MausMulY.
void MausBereichSetzen(int w, int h);
/// Only the program coordinate size, or only the internal size (the screen size).
void MausProgrammGroesse(int w, int h);
void MausInterneGroesse(int w, int h);
void MausGrenzen(int x0, int y0, int x1, int y1);
void MausSetze(int x, int y);
int MausX();
int MausY();
/// 1 when the pointer lies in the w x h rectangle at (x, y), program coordinates.
int MausImBereich(int x, int y, int w, int h);
/// The poll of every screen: pumps, ends the program on a pending abort, keeps the pointer in its
/// limits and redraws it when it moved, runs the idle hooks. Result the button bits; a press that
/// was released again before this poll still counts once.
int MausTasten();
/// `MausTasten` without the pump.
int MausAbfrage();
/// The poll of a timed wait: as `MausTasten`, but a press that came and went stays for the next
/// read of the screen that waits, so that a click made during a fade or a pause is not lost.
void MausLeerlauf();
/// The button bits as last reported by the driver; no poll, no hooks.
int MausTastenStand();

// ---- pointer

void MausZeigen();
void MausVerstecken();
bool MausSichtbar();
/// Hides a visible pointer while it lives (when asked) and shows it again at the end.
class OhneZeiger {
public:
    explicit OhneZeiger(bool verstecken = true) : versteckt_(verstecken && MausSichtbar()) {
        if (versteckt_) MausVerstecken();
    }
    ~OhneZeiger() {
        if (versteckt_) MausZeigen();
    }
    OhneZeiger(const OhneZeiger&) = delete;
    OhneZeiger& operator=(const OhneZeiger&) = delete;

private:
    bool versteckt_;
};
/// Where the pointer image lies on the shown page now (screen coordinates as drawn) and its size.
void HoleMausRechteck(int& x, int& y, int& w, int& h);
void MausSichern();
void MausZurueck();
/// Draws the pointer into the draw buffer instead of the shown page, saving what lies under it, so
/// that a page about to be shown carries it.
void MausInSeite();
/// Draws the pointer for the position (x, y) on the shown page; with `sichern` the screen under it
/// is saved first (and is what the next restore puts back).
void MausZeichneBei(int x, int y, bool sichern);
/// Sprite n of a raw set becomes the pointer. The library keeps the screen under the pointer
/// itself, so the caller's buffer may be freed at any time; it must merely be given. A null set or
/// buffer, an RLES set or a number outside the set changes nothing.
void SetzeMausForm(RlesSet* set, uint8_t* puffer, int n);
void StandardMaus();
void SetzeMausFarben(uint8_t umriss, uint8_t fuellung);

// ---- button timing (ms)

void SetzeDoppelklick(uint32_t intervall, int maske);
int Doppelklick(int maske);
void SetzeHaltezeit(uint32_t haltezeit, int maske);
int Gehalten(int maske);
void HoleKlickZahl(uint32_t* links, uint32_t* rechts);

// ---- idle hooks

using HookFunktion = void (*)();
inline constexpr int HookAnzahl = 16;
/// Slot 0 holds the edge scrolling of the wide screen from the start; the others are free (the
/// sound front end adds its music list step itself).
extern HookFunktion HookListe[HookAnzahl];
/// The function when it is in the list (already, or now in the first free slot); nullptr when full.
HookFunktion HookDazu(HookFunktion hook);
void HookWeg(HookFunktion hook);
/// Slot number, -1 when absent.
int HookSuche(HookFunktion hook);
