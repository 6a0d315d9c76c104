// What every game screen's loop does alike: the pass (coordinates, status panel, quest check), the
// pending building choice and its hot keys, the hover labels, and the amount scales.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// The pending building choice (kept in `Questdaten`: `Menuecode`, `MenuecodeGesetzt`).

enum Menuecodes : int32_t {
    CodeStadt = 1,
    CodeWerft = 2,
    CodeHaendler = 3,
    CodeKerker = 4,
    CodeLager = 5,
    CodeTaverne = 6,
    CodeRathaus = 7,
    CodeGesandtschaft = 8,
    CodeKirche = 9,
    CodeKajuete = 10,
    CodeSeekarte = 11,
    CodeKontorbuch = 12,
    CodeLagerTaste = 13,
    CodeOptionen = 14,
    CodeThronsaal = 15,
};

/// True while a choice waits for the town view to open it.
bool WahlOffen();
/// Makes `code` the pending choice.
void SetzeWahl(int32_t code);
/// On entering a screen: a pending choice of its own code is consumed; with nothing pending the
/// screen's code becomes current.
void UebernehmeWahl(int32_t eigenerCode);

/// Turns a hot key (scan code) into a pending choice: F1 warehouse, F2 trade book, F3 sea map,
/// F4 options, F5 shipyard; F12 the memory report. Nothing while a choice is pending.
void TastenMenue(int scancode);
/// Takes one key of this pass and hands it to `TastenMenue`; returns its scan code (0 none).
int ReicheTasteWeiter();

// ---------------------------------------------------------------------------------------------
// The pass.

/// The quest engine's check for a due story at a screen (town, player): 1 when one is due. Set by
/// the start-up; unset, no story is ever due.
extern int (*Ereignisroutine)(int stadt, int spieler);
/// 1 when a story is due for the current player in `stadt` or a quest already runs.
int QuestFaellig(int stadt);
/// The start of every pass: the coordinate overlay and the status panel.
void SchirmDurchgang();

// ---------------------------------------------------------------------------------------------
// Hover labels: at most one on screen; a label appears only when none is up, and goes when the
// pointer has left its hotspot.

struct Schildzustand {
    uint8_t Gezeigt[16]{};
    bool Oben = false;
};

/// Draws the label of hotspot `i` or erases it as the pointer is `drin` or not. Returns 1 when it
/// drew, -1 when it erased, 0 otherwise.
int PruefeSchild(Schildzustand& z, int i, bool drin, void (*zeichnen)(int i, void* daten),
                 void (*loeschen)(int i, void* daten), void* daten);

/// The standard label of a 640-wide screen at a hotspot's top-left corner (`x`, baseline `y`):
/// a dark copy one pixel up and left, the label in colour 5; through the overlay texts while the
/// location animation runs. `text` must stay alive until `LoescheLabel`.
void ZeichneLabel(int x, int y, const char* text);
void LoescheLabel(int x, int y, const char* text);

// ---------------------------------------------------------------------------------------------
// Units and amount scales.

/// kg / `Einheit` of the good.
int32_t KgInEinheiten(int ware, int32_t kg);
/// litres / `Volumen` of the good (0 for a good without volume).
int32_t LiterInEinheiten(int ware, int32_t liter);
/// Units that fit into free kg and litres, never below 0.
int32_t PassendeEinheiten(int ware, int32_t freieKg, int32_t freieLiter);

/// Pointer-driven amount 0..maximum shown at (x, baseline y); left click stores it, right click 0.
void Mengenskala(int32_t& aus, int32_t maximum, int y, int x);
/// Repair points with their cost and days; `kind` 0 sails, 1 hull; `schiff` the ship type,
/// `stadt` the town whose prices count.
void Reparaturskala(int32_t& aus, int32_t maximum, int schiff, int stadt, int spieler, int platz, int art, int y,
                    int x);
/// A value minimum..maximum by the pointer, right-aligned at (x, y); 0 on a right click.
int32_t Wertskala(int32_t maximum, int32_t minimum, int x, int y);
