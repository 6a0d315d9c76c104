// The file-access table: nine replaceable functions through which every data file is opened, so
// that a name is found in the archive index first and on disk second. With the file utilities.
#pragma once

#include <cstddef>
#include <cstdint>

/// An open file of the table: a plain file on a drive, a packed single file or an archive member.
/// One type for all, so that no caller has to tell them apart.
struct Strom;

struct DateizugriffTabelle {
    Strom* (*Oeffnen)(const char* name, const char* modus);
    int (*Schliessen)(Strom* strom);
    size_t (*Lesen)(void* puffer, size_t groesse, size_t anzahl, Strom* strom);
    size_t (*Schreiben)(const void* puffer, size_t groesse, size_t anzahl, Strom* strom);
    /// origin 0 start, 1 current, 2 end; 0 or -1.
    int (*Suchen)(Strom* strom, long offset, int herkunft);
    long (*Laenge)(Strom* strom);
    char* (*LeseZeile)(char* puffer, int n, Strom* strom);
    void* (*Belegen)(int32_t groesse);
    int (*Freigeben)(void* block);
};

/// The table; at load the plain routines.
extern DateizugriffTabelle Dateizugriff;

// Plain routines (the table at load). Read, write and seek serve every kind of stream.
Strom* StdOpen(const char* name, const char* modus);
int StdClose(Strom* strom);
size_t StdLesen(void* puffer, size_t groesse, size_t anzahl, Strom* strom);
size_t StdSchreiben(const void* puffer, size_t groesse, size_t anzahl, Strom* strom);
int StdSuchen(Strom* strom, long offset, int herkunft);
long StdLaenge(Strom* strom);
/// Reads single bytes through the read slot up to n - 1 bytes or a stored line feed.
char* StdZeile(char* puffer, int n, Strom* strom);
/// Files opened through StdOpen and not yet closed.
extern int32_t OffeneDateien;

// The router through the archive index.
Strom* pOpen(const char* name, const char* modus);
int pClose(Strom* strom);
size_t pRead(void* puffer, size_t groesse, size_t anzahl, Strom* strom);
size_t pWrite(const void* puffer, size_t groesse, size_t anzahl, Strom* strom);
int pSeek(Strom* strom, long offset, int herkunft);
long pLaenge(Strom* strom);
int ArchivInit(const char* pfad1, const char* pfad2, const char* pfad3, const char* pfad4);
void ArchivExit();
/// 0 for a name of at least four characters ending in ".vxa" (any case), else -1.
int IstArchiv(const char* name);
/// The router's access index, nullptr while the table is plain.
struct ZugriffsSpeicher;
ZugriffsSpeicher* AktiverZugriffsSpeicher();
/// Files written under a name ending in ".sav" become single packed files while this is on
/// (off in every program).
void SetzePackschalter(bool an);

/// The one-byte XOR with which the programs scramble their data files, quest logic files and
/// scripts; the data builder scrambles with it and `LeseDateiTeil` is given it to read them.
inline constexpr uint8_t DatenMaske = 0x5A;

// File utilities: whole or partial reads and writes with an optional one-byte XOR mask.
int LeseDatei(const char* name, void* puffer, int32_t n, int32_t offset, uint8_t maske);
int LeseDateiTeil(const char* name, void* puffer, int32_t n, int32_t offset, int maske);
int SchreibeDatei(const char* name, const void* puffer, int32_t n, int maske);
/// Appends (mode "a+b") after seeking to the offset; no program uses it.
int SchreibeDateiTeil(const char* name, const void* puffer, int32_t n, int32_t offset, int maske);
/// Opens with "a+b", seeks to the offset and closes: 0, or -1.
int DateiAnfuegenBereit(const char* name, int32_t offset);
/// Size of a file, -1 when it cannot be opened. `DateiGroesse` is the same.
int DateiLaenge(const char* name);
int DateiGroesse(const char* name);

/// Writes a whole file so that a full disk or a kill at any moment leaves the old file intact:
/// a temporary file beside it, flushed to the disk and closed, then renamed over it. The name is
/// entered into the index like any write. Bytes written, 0 on failure (the old file untouched).
int SchreibeDateiSicher(const char* name, const void* puffer, int32_t n, int maske);

/// Bytes of a stream one at a time, read through the table's read slot in blocks.
class ByteLeser {
public:
    explicit ByteLeser(Strom* strom) : strom_(strom) {}
    /// The next byte, or -1 at the end.
    int Naechstes() {
        if (pos_ == fuellung_ && !Nachfuellen()) return -1;
        return puffer_[pos_++];
    }

private:
    bool Nachfuellen();
    Strom* strom_;
    size_t pos_ = 0, fuellung_ = 0;
    uint8_t puffer_[4096];
};
