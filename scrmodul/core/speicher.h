// Memory blocks: every block of the programs is recorded in one table of 2000 entries, so that the
// library can report them and give back all of them at the stop. Also the debug log.
#pragma once

#include <cstdint>

inline constexpr int BlockTabellenGroesse = 2000;

/// The block table: parallel arrays of pointers (nullptr = free entry) and sizes asked for.
struct BlockTabelle {
    void* Zeiger[BlockTabellenGroesse];
    uint32_t Groesse[BlockTabellenGroesse];
};

/// Creates the table when there is none, clears every entry and sets the fill byte to -1.
void SpeicherInit();
/// A recorded block of n bytes; nullptr for n = 0. Running out of heap or entries is fatal.
void* ScrmAlloc(int32_t n);
/// As ScrmAlloc, but nullptr instead of the stop when the heap fails, and no log line.
void* ScrmAllocNr(int32_t n);
/// nullptr block: ScrmAlloc; n = 0: frees, nullptr. A block the table does not know: nullptr,
/// and the block stays as it was.
void* ScrmRealloc(void* block, int32_t n);
/// 0 freed (also nullptr), -1 no table, -2 not a recorded block.
int ScrmFree(void* block);
int ScrmFreeStill(void* block);
/// Recorded blocks (-1 without a table); refreshes `SpeicherGesamt`.
int SpeicherZaehlen();
/// Total of the recorded sizes, as of the last count.
int64_t SpeicherGesamt();
/// Frees every recorded block, lets every owner forget its pointers into them, drops the table.
void SpeicherAllesFrei();
/// The byte written into every new block (-1: left as the heap delivers it); returns the old one.
int SetzeFuellByte(int fuellByte);

/// Code that keeps pointers into blocks registers here a routine that forgets them (sets them to
/// nullptr); `SpeicherAllesFrei` calls each once the blocks are gone. Registering twice does nothing.
/// Returns false when all places are taken.
using VergissRoutine = void (*)();
bool MeldeVergessen(VergissRoutine routine);

/// One line of the debug log (only when DEBUGAUS exists). `datei` nullptr or empty: DebugAus.Scm.
void DebugAus(const char* datei, const char* format, ...) __attribute__((format(printf, 2, 3)));
void HeapPruefen(const char* text);
