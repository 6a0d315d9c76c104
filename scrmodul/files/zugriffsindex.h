// The archive access index: every file under up to four access paths and every member of the
// archives there, one copy per name by a fixed precedence, in one sorted table. Names are packed
// into base-56 keys, which the archives store too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Strom;

inline constexpr int NamensSchluesselLaenge = 8;
inline constexpr int VerzSchluesselLaenge = 6;
inline constexpr int IndexVerzeichnisse = 256;
inline constexpr int IndexArchive = 256;
/// ZugriffDazu appends no directory beyond this count.
inline constexpr int DazuVerzeichnisGrenze = 64;
inline constexpr int ZugriffsPfadLaenge = 80;

using NamensSchluessel = std::array<uint8_t, NamensSchluesselLaenge>;

/// A record of the index. The first 21 bytes of its packed form (directory, key, offset, size,
/// date, time) are also an archive's file record.
struct ZugriffsEintrag {
    uint8_t Verzeichnis;
    uint8_t Schluessel[NamensSchluesselLaenge];
    /// Archive member: position of its packed data; loose file: 0, or 24 when it was found to be
    /// a single packed file or written in this run.
    uint32_t Offset;
    uint32_t Groesse;
    uint16_t Datum, Zeit;
    /// Bits 6-7 the source bits of its access path, bits 0-5 the archive number (0 = loose).
    uint8_t Quelle;
    /// Written through the table in this run: it is read from where it was written.
    bool HierGeschrieben;
};

struct ZugriffsSpeicher {
    int32_t Kapazitaet;
    int32_t Anzahl;
    /// Path texts by slot = source bits / 64 (HD, CD, second HD, second CD), each ending in "\".
    char Pfade[4][ZugriffsPfadLaenge];
    int32_t VerzAnzahl;
    int32_t ArchivAnzahl;
    /// Directories 0 .. SortierteVerz - 1 are sorted; ZugriffDazu appends behind them.
    int32_t SortierteVerz;
    uint8_t VerzSchluessel[IndexVerzeichnisse][VerzSchluesselLaenge];
    uint8_t ArchivSchluessel[IndexArchive][NamensSchluesselLaenge];

    ZugriffsEintrag* Eintraege() { return reinterpret_cast<ZugriffsEintrag*>(this + 1); }
    const ZugriffsEintrag* Eintraege() const { return reinterpret_cast<const ZugriffsEintrag*>(this + 1); }
};

/// Kind of a record: 2 archive member, 1 loose file with an offset, 0 plain loose file.
int EintragsArt(const ZugriffsEintrag& eintrag);

// Keys. Characters outside the 56-digit alphabet give no key (false).
/// Name key of padded fields: base of 8 and extension of 3 characters.
bool NameZuSchluessel(const uint8_t zeichen[11], uint8_t schluessel[8]);
/// Name key of "BASE.EXT" (base up to 8, extension up to 3 characters, any case).
bool DateiSchluessel(std::string_view name, uint8_t schluessel[8]);
void SchluesselZuName(const uint8_t schluessel[8], uint8_t zeichen[11]);
std::string SchluesselDatei(const uint8_t schluessel[8]);
/// Directory key of a name of up to 8 characters ("" = the root, six blanks).
bool VerzZuSchluessel(std::string_view verzeichnis, uint8_t schluessel[6]);
std::string SchluesselZuVerz(const uint8_t schluessel[6]);

/// Binary search over a table of sorted fixed-size records; the record number or -1.
int SortierteSuche(const void* schluessel, const void* tabelle, int schluesselLaenge, int satzLaenge, int anzahl);

/// The archive test used while building (at load: no file is an archive).
using ArchivTest = int (*)(const char* name);
void SetzeArchivTest(ArchivTest test);

/// Builds the index from four access paths (nullptr = none) with room for `reserve` further
/// records; nullptr when no memory can be had. Taken from the container layer's allocator.
ZugriffsSpeicher* ZugriffAufbauen(const char* const pfade[4], int reserve, int32_t* groesse);
void ZugriffFreigeben(ZugriffsSpeicher* index);
/// Record number of "DIR\NAME.EXT" or "NAME.EXT" (any case), -1 when not there.
int ZugriffSuchen(const ZugriffsSpeicher* index, const char* name);
/// The file to open for a record (an archive for members) and its kind; nullptr outside.
const ZugriffsEintrag* ZugriffPfad(const ZugriffsSpeicher* index, int nr, std::string& pfad, int& art);
/// Opens a name of the index as a stream; nullptr when absent or its file cannot be opened.
Strom* ZugriffOeffnen(ZugriffsSpeicher* index, const char* name, const char* modus);
size_t ZugriffLesen(void* puffer, size_t groesse, size_t anzahl, Strom* strom);
int ZugriffSeek(Strom* strom, long offset, int herkunft);
/// Enters or refreshes a written file's record (flag > 0: offset 24); its number or -1.
int ZugriffDazu(ZugriffsSpeicher* index, const char* name, uint32_t groesse, uint16_t datum, uint16_t zeit, int flagge);

/// An archive's file record: the first 21 bytes of an index record.
struct ArchivSatz {
    uint8_t Verzeichnis;
    uint8_t Schluessel[NamensSchluesselLaenge];
    uint32_t Offset, Groesse;
    uint16_t Datum, Zeit;
};
/// Members of a REST archive (with `saetze` nullptr only counted) and its directory keys;
/// -1 when it cannot be opened or is no REST "V0.A" archive or holds more than it can.
int RestLesen(const char* archivpfad, std::vector<ArchivSatz>* saetze,
              std::vector<std::array<uint8_t, VerzSchluesselLaenge>>* verzeichnisse, int* verzAnzahl);

/// A directory entry as the build lists it.
struct VerzEintrag {
    std::string Pfad, Name, Endung;
    uint16_t Datum, Zeit;
    uint32_t Groesse;
    /// 10h directory.
    uint8_t Attribute;
};
/// Entries of a directory whose attributes meet none of the bits of `ausschluss` (8 volume
/// label, 10h directory), in sorted order.
std::vector<VerzEintrag> VerzLesen(const char* pfad, int ausschluss);
