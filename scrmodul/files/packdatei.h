// Packed containers: the stream record through which plain files, single packed files and archive
// members are read alike, the single packed file (EINZ), the offset-table file (DRDF) and the
// grouped file (GRLZ), with a writer for each and for REST archives. Memory and files of this layer
// go through five replaceable hooks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/files/lzss.h"

enum class StromArt : uint8_t {
    Lose = 0,      // a loose file found through the index, read plainly
    Einzeln = 1,   // a single packed file
    Mitglied = 2,  // a member of a REST archive
    Datei = 3,     // a file opened plainly by name, for reading or writing
};

inline constexpr int StromNamenLaenge = 80;

/// An open file of the table. Packed kinds decode with their own saved state, so any number of
/// streams may be read alternately.
struct Strom {
    FILE* Datei;
    StromArt Art;
    bool Schreibend;
    /// Where the data starts in the file: 0 plain, 24 single packed file, member offset.
    int32_t Datenstart;
    /// Unpacked size; reads of packed kinds stop there.
    int32_t Groesse;
    /// Bytes delivered so far.
    int32_t Position;
    /// Bytes written through the stream.
    uint32_t Geschrieben;
    uint16_t Datum, Zeit;
    char Name[StromNamenLaenge];
    char Archivpfad[StromNamenLaenge];
    LzssZustand Zustand;
    /// A single packed file being written collects here until it is closed.
    uint8_t* Sammel;
    int32_t SammelLaenge, SammelKapazitaet;
};

/// The layer's hooks: allocate, free, open, close, and the error call of a failed DRDF checksum.
/// At load the run-time heap and the drive resolver; nullptr keeps a hook.
using PakfBelegen = void* (*)(size_t groesse);
using PakfFreigeben = void (*)(void* block);
using PakfOeffnen = FILE* (*)(const char* name, const char* modus);
using PakfSchliessen = int (*)(FILE* datei);
using PakfFehler = void (*)(FILE* datei);
void ArchivHooks(PakfBelegen belegen, PakfFreigeben freigeben, PakfOeffnen oeffnen, PakfSchliessen schliessen,
                 PakfFehler fehler);
void* PakfBelege(size_t groesse);
void PakfGibFrei(void* block);

/// A stream record around an open file (taken from the allocate hook); nullptr, with the file
/// closed, when there is no memory.
Strom* StromAnlegen(FILE* datei, StromArt art, const char* name);
/// Frees the record (and its collecting buffer) without closing the file.
void StromFreigeben(Strom* strom);

// Reading, positioning, closing and sizing of every kind of stream.
size_t StromLesen(void* puffer, size_t groesse, size_t anzahl, Strom* strom);
size_t StromSchreiben(const void* puffer, size_t groesse, size_t anzahl, Strom* strom);
/// origin 0 start, 1 current, 2 end; 0 or -1.
int StromSuchen(Strom* strom, long offset, int herkunft);
/// Closes through the close hook and frees the record. Non-zero when a written file did not
/// reach the disk whole (a write or the final flush failed).
int StromSchliessen(Strom* strom);
/// Unpacked size (plain files: their length); -1 for nullptr.
long StromGroesse(Strom* strom);

// Single packed file: "EINZ" "V0.9", u32 unpacked size, u32 packed size, u32 0, u16 DOS date,
// u16 DOS time, then one LZSS stream at offset 24.
inline constexpr int EinzKopfLaenge = 24;
Strom* EinzOeffnen(const char* name, const char* modus);
/// Packs the whole buffer into a single packed file opened for writing; packed size / item size.
long EinzSchreiben(const void* puffer, size_t groesse, size_t anzahl, Strom* strom);
/// Writes `daten` as a single packed file; 0 or -1.
int EinzDateiSchreiben(const char* name, std::span<const uint8_t> daten);

/// Opens a REST archive at a member's packed data as a stream of kind Mitglied (size, date and
/// time are the caller's to set).
Strom* RestOeffnen(const char* archivpfad, int32_t offset, const char* modus);

/// DOS date and time of a file (date: years since 1980 << 9 | month << 5 | day; time: hour << 11 |
/// minute << 5 | seconds / 2); 0 or an error number.
int DatumHolen(const char* name, uint16_t& datum, uint16_t& zeit);
int DatumSetzen(const char* name, uint16_t datum, uint16_t zeit);
/// DOS date and time of an open file.
void DatumVonDatei(FILE* datei, uint16_t& datum, uint16_t& zeit);

struct Pruefsumme {
    uint32_t Summe, Xor;
};
/// Byte k shifted left by k mod 32, added to the sum and XORed into the other word.
Pruefsumme ArchivPruefsumme(const void* block, size_t laenge);

// Offset-table file: 36-byte header ("DRDF" "V0.9", u32 count c, 16 reserved bytes, u32 sum,
// u32 XOR of the tables), c + 1 u32 offsets and c + 1 u32 unpacked sizes, then the packed entries;
// entry i starts at 44 + 8c + offset i. One such file is open at a time.
struct DrdfDatei;
DrdfDatei* DrdfOeffnen(const char* name, const char* modus);
/// -1: the entry count; else the unpacked size of entry i, -1 outside.
int32_t DrdfGroesse(int32_t i);
/// Decodes n bytes of entry i (-1 = all of it; nullptr drops them), at most its size; bytes.
int32_t DrdfLesen(int32_t i, void* puffer, int32_t n);
int32_t DrdfWeiterLesen(void* puffer, int32_t n);
int DrdfSchliessen();
int DrdfSchreiben(const char* name, std::span<const std::vector<uint8_t>> eintraege);

// Grouped file: 16-byte header ("GRLZ" "V0.9", u32 count, two letters, two reserved bytes), count
// u16 entry numbers, count 24-byte records (two parts "m" and "l": u32 offset from the end of the
// tables, u32 unpacked size, two u16 values). An entry part is named "XY$12m". One file at a time.
struct GrlzTeil {
    uint32_t Offset, Groesse;
    uint16_t Wert1, Wert2;
};
struct GrlzEintrag {
    uint16_t Nummer;
    std::vector<uint8_t> M, L;
    uint16_t WerteM[2], WerteL[2];
};
struct GrlzDatei;
GrlzDatei* GrlzOeffnen(const char* name, const char* modus);
/// 0 and the part, or -1 when letters, "$", number or part letter do not match.
int GrlzFinden(const char* eintrag, GrlzTeil& teil);
int32_t GrlzLesen(const GrlzTeil& teil, void* puffer, int32_t n);
int32_t GrlzWeiterLesen(void* puffer, int32_t n);
int GrlzSchliessen();
int GrlzSchreiben(const char* name, const char kennung[2], std::span<const GrlzEintrag> eintraege);

/// A member for the REST archive writer: a directory one level deep ("" = root) and an 8.3 name.
struct RestMitglied {
    std::string Verzeichnis;
    std::string Name;
    std::vector<uint8_t> Daten;
    uint16_t Datum = 0, Zeit = 0;
};
/// Writes a REST archive; 0, or -1 when a name has no key, there are more than 32 directories or
/// two members share a name, or the file cannot be written.
int RestSchreiben(const char* name, std::span<const RestMitglied> mitglieder);

// Little helpers offered with the containers.
uint32_t Lese24(const uint8_t* bytes);
void Schreibe24(uint8_t* bytes, uint32_t wert);
/// Exchange sort in place of `anzahl` records of `satzlaenge` bytes by their first `schluessellaenge`.
void SortiereSaetze(void* saetze, int anzahl, int satzlaenge, int schluessellaenge);
