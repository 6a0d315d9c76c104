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

// Plain routines (the table at load).
Strom* StdOpen(const char* name, const char* modus);
int StdClose(Strom* strom);
long StdLaenge(Strom* strom);
char* StdZeile(char* puffer, int n, Strom* strom);

// The router through the archive index.
Strom* pOpen(const char* name, const char* modus);
int pClose(Strom* strom);
size_t pRead(void* puffer, size_t groesse, size_t anzahl, Strom* strom);
size_t pWrite(const void* puffer, size_t groesse, size_t anzahl, Strom* strom);
int pSeek(Strom* strom, long offset, int herkunft);
long pLaenge(Strom* strom);
int ArchivInit(const char* pfad1, const char* pfad2, const char* pfad3, const char* pfad4);
void ArchivExit();
int IstArchiv(const char* name);

// File utilities: whole or partial reads and writes with an optional one-byte XOR mask.
int LeseDatei(const char* name, void* puffer, int32_t n, int32_t offset, uint8_t maske);
int LeseDateiTeil(const char* name, void* puffer, int32_t n, int32_t offset, int maske);
int SchreibeDatei(const char* name, void* puffer, int32_t n, int maske);
int SchreibeDateiTeil(const char* name, void* puffer, int32_t n, int32_t offset, int maske);
int DateiLaenge(const char* name);
