// What every battle object stands on: the course record, the battle clock, the land mask and the
// hot-spot tables of the sprites, the shared sprite and sound tables, and the one list of ships.
#pragma once

#include <cstdint>
#include <vector>

#include "scrmodul/graphics/rles.h"
class Schiff;

/// A course: destination offset, heading on the square of side 20000, the two step accumulators
/// and the turn increment.
struct Kurs {
    int32_t dx = 0, dy = 0, hx = 10000, hy = 0, ax = 10000, ay = 0, Drehschritt = 500;
};

// ---- the battle clock: 42 ticks a second from a timer slot of the library

class Schlachtuhr {
public:
    /// Takes the first free timer slot at `rate` calls a second; without one the clock answers -1.
    explicit Schlachtuhr(int rate);
    ~Schlachtuhr();
    Schlachtuhr(const Schlachtuhr&) = delete;
    Schlachtuhr& operator=(const Schlachtuhr&) = delete;

    int32_t GetTick() const;
    void PausiereUhr();
    void SetzeUhrFort();
    void StarteUhr(int rate);
    void StoppeUhr();
    int Slot() const { return Timerslot; }
    int MsBisTick() const;

private:
    int32_t StehenderTick = 0;
    int32_t Laufzaehler = 1;
    int32_t Timerslot = -1;
};

/// The running tick, raised by the timer slot only.
extern volatile int32_t SchlachtTicks;
extern Schlachtuhr* AktuelleSchlachtuhr;
/// The tick of the battle in force; -1 without a clock or a slot.
int32_t GetTick();
/// Milliseconds until the next tick of the battle in force is due (rounded up; 0 without a clock),
/// so that a frame waits once for it and the host sleeps meanwhile.
int MsBisSchlachtTick();

// ---- the game's one generator, 0..32767

int SchlachtZufall();

// ---- land mask: one byte per 4 x 4 world units, 640 x 480

constexpr int MaskeBreite = 640, MaskeHoehe = 480;
/// Non-zero where the mask holds land; outside the mask there is water.
int IstLand(int x, int y);
/// The mask itself (MaskeBreite x MaskeHoehe bytes, row by row).
uint8_t* LandMaske();
void LoescheLandMaske();

// ---- hot-spot tables: four values per sprite frame, by the sprite's file name

constexpr int ScanEintraege = 120;
struct ScanPunkt {
    int32_t x = 0, y = 0, a = 0, b = 0;
};
/// The table of a sprite file ("2r.spr" -> "2r"); all zero when none has been read.
const ScanPunkt* HoleScanTabelle(const char* name);
ScanPunkt* ScanTabelleZumFuellen(const char* name);

// ---- sprite sets shared by all battle objects

constexpr int SpriteNamenAnzahl = 58;
extern const char SchlachtSpriteNamen[SpriteNamenAnzahl][13];
struct BrushEintrag {
    RlesSet* Handle = nullptr;
    char Name[32] = {};
    int32_t Anzahl = 0;
};
constexpr int BrushTabellenGroesse = 100;
extern BrushEintrag BrushTable[BrushTabellenGroesse];

// ---- battle sounds, played through the library's sound front end

constexpr int SchlachtSoundAnzahl = 10;
struct SchlachtSound {
    char Name[13];
    int Handle;
    int32_t Anzahl;
};
extern SchlachtSound SchlachtSoundTabelle[SchlachtSoundAnzahl];
/// Battle sound directory, ending in its separator; set by the battle's base from its ini file.
extern char SchlachtSoundPfad[80];
/// The battle entry's "sound effects on" setting.
extern int8_t SchlachtSoundEinstellung;
/// 1 when battle sounds may play: digital output and the setting on.
extern int8_t SchlachtKlangAktiv;
void SpieleSchlachtSoundRoh(int n);

// ---- every ship that has been entered into a fleet of the running battle

std::vector<Schiff*>& AlleSchiffe();
