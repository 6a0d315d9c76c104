// The file-access table with its plain routines and the router through the archive index, and
// the file utilities on top of it.
#include "scrmodul/files/dateizugriff.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/files/packdatei.h"
#include "scrmodul/files/zugriffsindex.h"

int32_t OffeneDateien = 0;

DateizugriffTabelle Dateizugriff = {StdOpen,   StdClose, StdLesen,  StdSchreiben, StdSuchen,
                                    StdLaenge, StdZeile, ScrmAlloc, ScrmFree};

namespace {

bool IstSchreibmodus(const char* modus) {
    return modus && (std::strchr(modus, 'w') || std::strchr(modus, 'W'));
}
bool VeraendertDatei(const char* modus) {
    return modus && std::strpbrk(modus, "wWaA+");
}

Strom* OeffnePlain(const char* name, const char* modus) {
    if (!name || !modus) return nullptr;
    Strom* strom = StromAnlegen(pc::Oeffne(name, modus), StromArt::Datei, name);
    if (strom) strom->Schreibend = VeraendertDatei(modus);
    return strom;
}

// The plain open and close without log lines, as the table holds them after the router.
Strom* RohOeffnen(const char* name, const char* modus) {
    return OeffnePlain(name, modus);
}
int RohSchliessen(Strom* strom) {
    return strom ? StromSchliessen(strom) : -1;
}

struct Router {
    ZugriffsSpeicher* Index = nullptr;
    int32_t IndexGroesse = 0;
    bool Packschalter = false;
} router;

bool EndetAuf(const char* name, const char* endung) {
    const size_t n = std::strlen(name), m = std::strlen(endung);
    if (n < m) return false;
    for (size_t i = 0; i < m; ++i)
        if (std::tolower(static_cast<unsigned char>(name[n - m + i])) != endung[i]) return false;
    return true;
}

/// Writes n bytes XORed with the mask through `schreibe`, in pieces, so that the caller's buffer
/// is never touched; the bytes written.
template <class Schreibe>
int32_t SchreibeMaskiert(const void* puffer, int32_t n, uint8_t maske, Schreibe&& schreibe) {
    const auto* quelle = static_cast<const uint8_t*>(puffer);
    if (maske == 0) return static_cast<int32_t>(schreibe(quelle, static_cast<size_t>(n)));
    uint8_t stueck[4096];
    int32_t geschrieben = 0;
    while (geschrieben < n) {
        const size_t teil = std::min<size_t>(sizeof stueck, static_cast<size_t>(n - geschrieben));
        for (size_t i = 0; i < teil; ++i) stueck[i] = quelle[geschrieben + static_cast<int32_t>(i)] ^ maske;
        const size_t aus = schreibe(stueck, teil);
        geschrieben += static_cast<int32_t>(aus);
        if (aus != teil) break;
    }
    return geschrieben;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Plain routines.

Strom* StdOpen(const char* name, const char* modus) {
    Strom* strom = OeffnePlain(name, modus);
    DebugAus(nullptr, "open :Name:%s Typ:%s %10d  fp:%p", name ? name : "", modus ? modus : "", OffeneDateien,
             static_cast<void*>(strom));
    if (strom) ++OffeneDateien;
    return strom;
}

int StdClose(Strom* strom) {
    if (strom) --OffeneDateien;
    DebugAus(nullptr, "close:%10d  fp:%p", OffeneDateien, static_cast<void*>(strom));
    return strom ? StromSchliessen(strom) : -1;
}

size_t StdLesen(void* puffer, size_t groesse, size_t anzahl, Strom* strom) {
    return StromLesen(puffer, groesse, anzahl, strom);
}

size_t StdSchreiben(const void* puffer, size_t groesse, size_t anzahl, Strom* strom) {
    return StromSchreiben(puffer, groesse, anzahl, strom);
}

int StdSuchen(Strom* strom, long offset, int herkunft) {
    return StromSuchen(strom, offset, herkunft);
}

long StdLaenge(Strom* strom) {
    if (!strom) return 0;
    if (strom->Art != StromArt::Datei) return strom->Groesse;
    const long alt = std::ftell(strom->Datei);
    if (alt < 0 || Dateizugriff.Suchen(strom, 0, 2) != 0) return 0;
    const long laenge = std::ftell(strom->Datei);
    Dateizugriff.Suchen(strom, alt, 0);
    return std::max(laenge, 0L);
}

char* StdZeile(char* puffer, int n, Strom* strom) {
    if (!puffer || n < 1) return nullptr;
    int i = 0;
    while (i < n - 1) {
        char zeichen;
        if (Dateizugriff.Lesen(&zeichen, 1, 1, strom) != 1) {
            if (i == 0) return nullptr;
            break;
        }
        puffer[i++] = zeichen;
        if (zeichen == '\n') break;
    }
    puffer[i] = 0;
    return puffer;
}

// ---------------------------------------------------------------------------------------------
// The router.

Strom* pOpen(const char* name, const char* modus) {
    DebugAus(nullptr, "pOpen:%s Typ:%s", name ? name : "", modus ? modus : "");
    if (!name || !modus) return nullptr;
    if (IstSchreibmodus(modus) && router.Packschalter && EndetAuf(name, ".sav")) return EinzOeffnen(name, "wb");
    // Appending and updating modes change the file on disk too: a copy from the index, opened
    // for reading only, would take none of the writes.
    if (VeraendertDatei(modus)) return OeffnePlain(name, modus);
    if (router.Index)
        if (Strom* strom = ZugriffOeffnen(router.Index, name, "rb")) return strom;
    return OeffnePlain(name, modus);
}

int pClose(Strom* strom) {
    if (!strom) return 1;
    DebugAus(nullptr, "pClose:%p", static_cast<void*>(strom));
    const bool geschrieben = strom->Schreibend;
    char name[StromNamenLaenge];
    std::memcpy(name, strom->Name, sizeof name);
    const uint32_t bytes = strom->Geschrieben;
    const int fehler = StromSchliessen(strom);
    // Entered also after a failed flush: the file on disk is what a later read must find.
    if (geschrieben && router.Index) ZugriffDazu(router.Index, name, bytes, 0, 0, 1);
    return fehler ? 1 : 0;
}

size_t pRead(void* puffer, size_t groesse, size_t anzahl, Strom* strom) {
    return StromLesen(puffer, groesse, anzahl, strom);
}

size_t pWrite(const void* puffer, size_t groesse, size_t anzahl, Strom* strom) {
    return StromSchreiben(puffer, groesse, anzahl, strom);
}

int pSeek(Strom* strom, long offset, int herkunft) {
    return StromSuchen(strom, offset, herkunft);
}

long pLaenge(Strom* strom) {
    return strom ? StromGroesse(strom) : 0;
}

int ArchivInit(const char* pfad1, const char* pfad2, const char* pfad3, const char* pfad4) {
    if (!pfad1 && !pfad2) return -1;
    SetzeArchivTest(IstArchiv);
    const char* const pfade[4] = {pfad1, pfad2, pfad3, pfad4};
    int32_t groesse = 0;
    ZugriffsSpeicher* index = ZugriffAufbauen(pfade, 100, &groesse);
    if (!index) {
        std::printf("Konnte ZugrPtr nicht belegen!\n");
        return -1;
    }
    ZugriffFreigeben(router.Index);
    router.Index = index;
    router.IndexGroesse = groesse;
    std::printf("%d Byte fuer ZugriffsSpeicher\n", groesse);
    Dateizugriff.Oeffnen = pOpen;
    Dateizugriff.Schliessen = pClose;
    Dateizugriff.Lesen = pRead;
    Dateizugriff.Schreiben = pWrite;
    Dateizugriff.Suchen = pSeek;
    Dateizugriff.Laenge = pLaenge;
    return 0;
}

void ArchivExit() {
    ZugriffFreigeben(router.Index);
    router.Index = nullptr;
    router.IndexGroesse = 0;
    Dateizugriff.Oeffnen = RohOeffnen;
    Dateizugriff.Schliessen = RohSchliessen;
    Dateizugriff.Lesen = StdLesen;
    Dateizugriff.Schreiben = StdSchreiben;
    Dateizugriff.Suchen = StdSuchen;
    Dateizugriff.Laenge = pLaenge;
}

int IstArchiv(const char* name) {
    if (!name || std::strlen(name) < 4 || !EndetAuf(name, ".vxa")) return -1;
    std::printf("Archiv %s\n", name);
    return 0;
}

ZugriffsSpeicher* AktiverZugriffsSpeicher() {
    return router.Index;
}

void SetzePackschalter(bool an) {
    router.Packschalter = an;
}

// ---------------------------------------------------------------------------------------------
// File utilities.

int LeseDatei(const char* name, void* puffer, int32_t n, int32_t offset, uint8_t maske) {
    if (n < 0 || offset < 0 || !puffer) return 0;
    Strom* strom = Dateizugriff.Oeffnen(name, "rb");
    if (!strom) return 0;
    if (Dateizugriff.Suchen(strom, offset, 0) != 0) {
        Dateizugriff.Schliessen(strom);
        return 0;
    }
    const size_t gelesen = Dateizugriff.Lesen(puffer, 1, static_cast<size_t>(n), strom);
    Dateizugriff.Schliessen(strom);
    if (maske != 0) {
        auto* bytes = static_cast<uint8_t*>(puffer);
        for (size_t i = 0; i < gelesen; ++i) bytes[i] ^= maske;
    }
    return static_cast<int>(gelesen);
}

int LeseDateiTeil(const char* name, void* puffer, int32_t n, int32_t offset, int maske) {
    return LeseDatei(name, puffer, n, offset, static_cast<uint8_t>(maske));
}

int SchreibeDatei(const char* name, const void* puffer, int32_t n, int maske) {
    if (n < 0 || (!puffer && n > 0)) return 0;
    Strom* strom = Dateizugriff.Oeffnen(name, "wb");
    if (!strom) return 0;
    const int32_t geschrieben =
        SchreibeMaskiert(puffer, n, static_cast<uint8_t>(maske),
                         [&](const uint8_t* b, size_t k) { return Dateizugriff.Schreiben(b, 1, k, strom); });
    // A write that fails at the flush (a full disk) is no success.
    if (Dateizugriff.Schliessen(strom) != 0) return 0;
    return geschrieben;
}

int SchreibeDateiTeil(const char* name, const void* puffer, int32_t n, int32_t offset, int maske) {
    if (n < 0 || offset < 0 || (!puffer && n > 0)) return 0;
    Strom* strom = Dateizugriff.Oeffnen(name, "a+b");
    if (!strom) return 0;
    if (Dateizugriff.Suchen(strom, offset, 0) != 0) {
        Dateizugriff.Schliessen(strom);
        return 0;
    }
    const int32_t geschrieben =
        SchreibeMaskiert(puffer, n, static_cast<uint8_t>(maske),
                         [&](const uint8_t* b, size_t k) { return Dateizugriff.Schreiben(b, 1, k, strom); });
    if (Dateizugriff.Schliessen(strom) != 0) return 0;
    return geschrieben;
}

int DateiAnfuegenBereit(const char* name, int32_t offset) {
    Strom* strom = Dateizugriff.Oeffnen(name, "a+b");
    if (!strom) return -1;
    const int ergebnis = offset >= 0 && Dateizugriff.Suchen(strom, offset, 0) == 0 ? 0 : -1;
    Dateizugriff.Schliessen(strom);
    return ergebnis;
}

int DateiLaenge(const char* name) {
    Strom* strom = Dateizugriff.Oeffnen(name, "rb");
    if (!strom) return -1;
    const long laenge = Dateizugriff.Laenge(strom);
    Dateizugriff.Schliessen(strom);
    return static_cast<int>(std::min<long>(laenge, INT32_MAX));
}

int DateiGroesse(const char* name) {
    return DateiLaenge(name);
}

int SchreibeDateiSicher(const char* name, const void* puffer, int32_t n, int maske) {
    if (!name || !*name || n < 0 || (!puffer && n > 0)) return 0;
    // The temporary file beside the target has two points in its name, which the index never takes.
    const auto* quelle = static_cast<const uint8_t*>(puffer);
    std::vector<uint8_t> inhalt(quelle, quelle + n);
    for (uint8_t& b : inhalt) b ^= static_cast<uint8_t>(maske);
    if (!pc::ErsetzeDatei(name, inhalt)) return 0;
    if (router.Index) ZugriffDazu(router.Index, name, static_cast<uint32_t>(n), 0, 0, 1);
    return n;
}

bool ByteLeser::Nachfuellen() {
    fuellung_ = strom_ ? Dateizugriff.Lesen(puffer_, 1, sizeof puffer_, strom_) : 0;
    pos_ = 0;
    return fuellung_ > 0;
}
