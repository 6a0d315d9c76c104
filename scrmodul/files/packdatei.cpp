// Streams of every kind, the single packed file, the offset-table and grouped files, and the
// writers of all containers.
#include "scrmodul/files/packdatei.h"

#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>

#include "platform/maschine.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/bytefolge.h"
#include "scrmodul/files/zugriffsindex.h"

namespace {

FILE* OeffneUeberLaufwerk(const char* name, const char* modus) {
    return pc::Oeffne(name, modus);
}
int SchliesseDatei(FILE* datei) {
    return std::fclose(datei);
}
void KeinFehler(FILE*) {}

struct Hooks {
    PakfBelegen Belegen = std::malloc;
    PakfFreigeben Freigeben = std::free;
    PakfOeffnen Oeffnen = OeffneUeberLaufwerk;
    PakfSchliessen Schliessen = SchliesseDatei;
    PakfFehler Fehler = KeinFehler;
} hooks;

void KopiereGekappt(char (&ziel)[StromNamenLaenge], const char* quelle) {
    std::snprintf(ziel, sizeof ziel, "%s", quelle ? quelle : "");
}

bool IstSchreibmodus(const char* modus) {
    return modus && (std::strchr(modus, 'w') || std::strchr(modus, 'W'));
}

/// Length of an open file without moving it; -1 when it cannot be told.
long DateiLaengeVon(FILE* datei) {
    struct stat info {};
    if (fstat(fileno(datei), &info) != 0) return -1;
    return static_cast<long>(info.st_size);
}

void DosZeitAus(time_t zeit, uint16_t& datum, uint16_t& uhrzeit) {
    struct tm teile {};
    localtime_r(&zeit, &teile);
    const int jahr = std::clamp(teile.tm_year + 1900 - 1980, 0, 127);
    datum = static_cast<uint16_t>(jahr << 9 | (teile.tm_mon + 1) << 5 | teile.tm_mday);
    uhrzeit = static_cast<uint16_t>(teile.tm_hour << 11 | teile.tm_min << 5 | teile.tm_sec / 2);
}

// Field lists of the packed headers.
struct EinzKopf {
    uint8_t Kennung[8];
    uint32_t Ungepackt, Gepackt, Reserviert;
    uint16_t Datum, Zeit;
};
template <class E>
void EinzFelder(E& e, EinzKopf& k) {
    e.Bytes(k.Kennung, 8);
    e(k.Ungepackt);
    e(k.Gepackt);
    e(k.Reserviert);
    e(k.Datum);
    e(k.Zeit);
}

bool KennungIst(const uint8_t* kennung, const char* text) {
    return std::memcmp(kennung, text, 8) == 0;
}

bool WachseSammel(Strom* strom, size_t mehr) {
    const size_t noetig = static_cast<size_t>(strom->SammelLaenge) + mehr;
    if (noetig > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
    if (noetig <= static_cast<size_t>(strom->SammelKapazitaet)) return true;
    size_t neu = std::max<size_t>(noetig, static_cast<size_t>(strom->SammelKapazitaet) * 2 + 65536);
    neu = std::min<size_t>(neu, std::numeric_limits<int32_t>::max());
    auto* block = static_cast<uint8_t*>(hooks.Belegen(neu));
    if (!block) return false;
    if (strom->SammelLaenge > 0) std::memcpy(block, strom->Sammel, static_cast<size_t>(strom->SammelLaenge));
    if (strom->Sammel) hooks.Freigeben(strom->Sammel);
    strom->Sammel = block;
    strom->SammelKapazitaet = static_cast<int32_t>(neu);
    return true;
}

/// Packs the buffer from offset 24 and writes the header; false when a byte did not go out.
bool PackeEinz(Strom* strom, const uint8_t* daten, size_t n) {
    if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
    if (std::fseek(strom->Datei, EinzKopfLaenge, SEEK_SET) != 0) return false;
    const std::vector<uint8_t> gepackt = LzssPacke({daten, n});
    if (std::fwrite(gepackt.data(), 1, gepackt.size(), strom->Datei) != gepackt.size()) return false;
    std::fflush(strom->Datei);
    EinzKopf kopf{};
    std::memcpy(kopf.Kennung, "EINZV0.9", 8);
    kopf.Ungepackt = static_cast<uint32_t>(n);
    kopf.Gepackt = static_cast<uint32_t>(gepackt.size());
    DatumVonDatei(strom->Datei, kopf.Datum, kopf.Zeit);
    std::vector<uint8_t> bild;
    SchreibeSatz(bild, kopf, EinzFelder<Bytepuffer>);
    if (std::fseek(strom->Datei, 0, SEEK_SET) != 0) return false;
    if (std::fwrite(bild.data(), 1, bild.size(), strom->Datei) != bild.size()) return false;
    strom->Groesse = static_cast<int32_t>(n);
    strom->Datum = kopf.Datum;
    strom->Zeit = kopf.Zeit;
    return true;
}

size_t LeseGepackt(uint8_t* ziel, size_t n, Strom* strom) {
    const size_t rest = strom->Groesse > strom->Position ? static_cast<size_t>(strom->Groesse - strom->Position) : 0;
    n = std::min(n, rest);
    FILE* datei = strom->Datei;
    const size_t erzeugt = strom->Zustand.Entpacke(ziel, n, [datei] { return std::getc(datei); });
    strom->Position += static_cast<int32_t>(erzeugt);
    return erzeugt;
}

/// Sets a packed stream back to its data start with a fresh decoder.
bool Zurueckspulen(Strom* strom) {
    if (std::fseek(strom->Datei, strom->Datenstart, SEEK_SET) != 0) return false;
    LzssReset(strom->Zustand);
    strom->Position = 0;
    return true;
}

}  // namespace

void ArchivHooks(PakfBelegen belegen, PakfFreigeben freigeben, PakfOeffnen oeffnen, PakfSchliessen schliessen,
                 PakfFehler fehler) {
    if (belegen) hooks.Belegen = belegen;
    if (freigeben) hooks.Freigeben = freigeben;
    if (oeffnen) hooks.Oeffnen = oeffnen;
    if (schliessen) hooks.Schliessen = schliessen;
    if (fehler) hooks.Fehler = fehler;
}

void* PakfBelege(size_t groesse) {
    return hooks.Belegen(groesse);
}
void PakfGibFrei(void* block) {
    if (block) hooks.Freigeben(block);
}

Strom* StromAnlegen(FILE* datei, StromArt art, const char* name) {
    if (!datei) return nullptr;
    auto* strom = static_cast<Strom*>(hooks.Belegen(sizeof(Strom)));
    if (!strom) {
        hooks.Schliessen(datei);
        return nullptr;
    }
    std::memset(static_cast<void*>(strom), 0, sizeof(Strom));
    strom->Datei = datei;
    strom->Art = art;
    KopiereGekappt(strom->Name, name);
    if (art == StromArt::Einzeln || art == StromArt::Mitglied) LzssReset(strom->Zustand);
    return strom;
}

void StromFreigeben(Strom* strom) {
    if (!strom) return;
    if (strom->Sammel) hooks.Freigeben(strom->Sammel);
    hooks.Freigeben(strom);
}

size_t StromLesen(void* puffer, size_t groesse, size_t anzahl, Strom* strom) {
    if (!strom || !strom->Datei || groesse == 0) return 0;
    auto* ziel = static_cast<uint8_t*>(puffer);
    const bool alles = anzahl == static_cast<size_t>(-1) && strom->Art == StromArt::Mitglied;
    size_t n =
        anzahl > std::numeric_limits<size_t>::max() / groesse ? std::numeric_limits<size_t>::max() : groesse * anzahl;
    if (alles) n = std::numeric_limits<size_t>::max();

    switch (strom->Art) {
        case StromArt::Datei:
        case StromArt::Lose: {
            size_t gelesen = 0;
            if (ziel) {
                gelesen = std::fread(ziel, 1, n, strom->Datei);
            } else {
                // Without a buffer the bytes are skipped.
                const long jetzt = std::ftell(strom->Datei);
                const long laenge = DateiLaengeVon(strom->Datei);
                if (jetzt < 0 || laenge < 0) return 0;
                gelesen = std::min<size_t>(n, static_cast<size_t>(std::max(0L, laenge - jetzt)));
                std::fseek(strom->Datei, jetzt + static_cast<long>(gelesen), SEEK_SET);
            }
            strom->Position += static_cast<int32_t>(gelesen);
            return gelesen / groesse;
        }
        case StromArt::Einzeln:
        case StromArt::Mitglied:
            if (strom->Schreibend) return 0;
            return LeseGepackt(ziel, n, strom) / groesse;
    }
    return 0;
}

size_t StromSchreiben(const void* puffer, size_t groesse, size_t anzahl, Strom* strom) {
    if (!strom || !strom->Datei || !puffer || groesse == 0) return 0;
    if (strom->Art == StromArt::Einzeln) {
        if (!strom->Schreibend) return 0;
        if (anzahl > std::numeric_limits<size_t>::max() / groesse) return 0;
        const size_t n = groesse * anzahl;
        if (!WachseSammel(strom, n)) return 0;
        std::memcpy(strom->Sammel + strom->SammelLaenge, puffer, n);
        strom->SammelLaenge += static_cast<int32_t>(n);
        strom->Geschrieben += static_cast<uint32_t>(n);
        return anzahl;
    }
    if (strom->Art != StromArt::Datei) return 0;
    const size_t geschrieben = std::fwrite(puffer, groesse, anzahl, strom->Datei);
    strom->Geschrieben += static_cast<uint32_t>(geschrieben * groesse);
    return geschrieben;
}

int StromSuchen(Strom* strom, long offset, int herkunft) {
    if (!strom || !strom->Datei) return -1;
    if (strom->Art == StromArt::Datei) {
        const int woher = herkunft == 1 ? SEEK_CUR : herkunft == 2 ? SEEK_END : SEEK_SET;
        return std::fseek(strom->Datei, offset, woher) == 0 ? 0 : -1;
    }
    const long basis = herkunft == 1 ? strom->Position : herkunft == 2 ? strom->Groesse : 0;
    if ((offset > 0 && basis > std::numeric_limits<long>::max() - offset)) return -1;
    long ziel = basis + offset;
    if (strom->Art == StromArt::Lose) {
        if (ziel < 0 || std::fseek(strom->Datei, ziel, SEEK_SET) != 0) {
            strom->Position = strom->Groesse;
            return -1;
        }
        strom->Position = static_cast<int32_t>(std::min<long>(ziel, std::numeric_limits<int32_t>::max()));
        return 0;
    }
    if (ziel < 0 || strom->Schreibend) return -1;
    ziel = std::min<long>(ziel, strom->Groesse);
    if (ziel < strom->Position && !Zurueckspulen(strom)) return -1;
    LeseGepackt(nullptr, static_cast<size_t>(ziel - strom->Position), strom);
    return 0;
}

int StromSchliessen(Strom* strom) {
    if (!strom) return 1;
    int fehler = 0;
    if (strom->Art == StromArt::Einzeln && strom->Schreibend) {
        if (!PackeEinz(strom, strom->Sammel, static_cast<size_t>(strom->SammelLaenge))) fehler = 1;
    }
    // A write that failed on the way, or at the final flush, must not count as success.
    if (strom->Schreibend && std::ferror(strom->Datei)) fehler = 1;
    if (strom->Datei && hooks.Schliessen(strom->Datei) != 0) fehler = 1;
    StromFreigeben(strom);
    return fehler;
}

long StromGroesse(Strom* strom) {
    if (!strom) return -1;
    if (strom->Art == StromArt::Datei) return strom->Datei ? DateiLaengeVon(strom->Datei) : -1;
    return strom->Groesse;
}

// ---------------------------------------------------------------------------------------------
// Single packed file.

Strom* EinzOeffnen(const char* name, const char* modus) {
    if (!name || !modus) return nullptr;
    FILE* datei = hooks.Oeffnen(name, modus);
    if (!datei) return nullptr;
    if (IstSchreibmodus(modus)) {
        Strom* strom = StromAnlegen(datei, StromArt::Einzeln, name);
        if (!strom) return nullptr;
        strom->Schreibend = true;
        strom->Datenstart = EinzKopfLaenge;
        return strom;
    }
    uint8_t bild[EinzKopfLaenge];
    EinzKopf kopf{};
    if (std::fread(bild, 1, sizeof bild, datei) != sizeof bild || !LeseSatz(bild, kopf, EinzFelder<Bytefolge>) ||
        !KennungIst(kopf.Kennung, "EINZV0.9") || kopf.Ungepackt > static_cast<uint32_t>(INT32_MAX)) {
        hooks.Schliessen(datei);
        return nullptr;
    }
    Strom* strom = StromAnlegen(datei, StromArt::Einzeln, name);
    if (!strom) return nullptr;
    strom->Datenstart = EinzKopfLaenge;
    strom->Groesse = static_cast<int32_t>(kopf.Ungepackt);
    strom->Datum = kopf.Datum;
    strom->Zeit = kopf.Zeit;
    return strom;
}

long EinzSchreiben(const void* puffer, size_t groesse, size_t anzahl, Strom* strom) {
    if (!puffer || !strom || groesse < 1 || anzahl < 1 || strom->Art != StromArt::Einzeln || !strom->Schreibend)
        return 0;
    if (anzahl > std::numeric_limits<size_t>::max() / groesse) return 0;
    if (!PackeEinz(strom, static_cast<const uint8_t*>(puffer), groesse * anzahl)) return 0;
    const long gepackt = DateiLaengeVon(strom->Datei) - EinzKopfLaenge;
    // Only the one call packs; what the stream collected besides is dropped.
    strom->SammelLaenge = 0;
    strom->Schreibend = false;
    return gepackt / static_cast<long>(groesse);
}

int EinzDateiSchreiben(const char* name, std::span<const uint8_t> daten) {
    if (daten.size() > static_cast<size_t>(INT32_MAX)) return -1;
    const std::vector<uint8_t> gepackt = LzssPacke(daten);
    EinzKopf kopf{};
    std::memcpy(kopf.Kennung, "EINZV0.9", 8);
    kopf.Ungepackt = static_cast<uint32_t>(daten.size());
    kopf.Gepackt = static_cast<uint32_t>(gepackt.size());
    DosZeitAus(std::time(nullptr), kopf.Datum, kopf.Zeit);
    std::vector<uint8_t> bild;
    SchreibeSatz(bild, kopf, EinzFelder<Bytepuffer>);
    bild.insert(bild.end(), gepackt.begin(), gepackt.end());
    const int n = static_cast<int>(bild.size());
    return SchreibeDateiSicher(name, bild.data(), n, 0) == n ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------
// Archive member streams.

Strom* RestOeffnen(const char* archivpfad, int32_t offset, const char* modus) {
    if (!archivpfad || offset < 0) return nullptr;
    FILE* datei = hooks.Oeffnen(archivpfad, modus ? modus : "rb");
    if (!datei) return nullptr;
    if (std::fseek(datei, offset, SEEK_SET) != 0) {
        hooks.Schliessen(datei);
        return nullptr;
    }
    Strom* strom = StromAnlegen(datei, StromArt::Mitglied, "");
    if (!strom) return nullptr;
    strom->Datenstart = offset;
    KopiereGekappt(strom->Archivpfad, archivpfad);
    return strom;
}

// ---------------------------------------------------------------------------------------------
// Dates.

void DatumVonDatei(FILE* datei, uint16_t& datum, uint16_t& zeit) {
    datum = zeit = 0;
    struct stat info {};
    if (datei && fstat(fileno(datei), &info) == 0) DosZeitAus(info.st_mtime, datum, zeit);
}

int DatumHolen(const char* name, uint16_t& datum, uint16_t& zeit) {
    datum = zeit = 0;
    FILE* datei = name ? pc::Oeffne(name, "rb") : nullptr;
    if (!datei) return 2;  // DOS: file not found
    DatumVonDatei(datei, datum, zeit);
    std::fclose(datei);
    return 0;
}

int DatumSetzen(const char* name, uint16_t datum, uint16_t zeit) {
    if (!name || !pc::Existiert(name) || pc::IstVerzeichnis(name)) return 2;
    const std::string pfad = pc::HostPfad(name);
    struct tm teile {};
    teile.tm_year = (datum >> 9) + 80;
    teile.tm_mon = ((datum >> 5) & 15) - 1;
    teile.tm_mday = datum & 31;
    teile.tm_hour = zeit >> 11;
    teile.tm_min = (zeit >> 5) & 63;
    teile.tm_sec = (zeit & 31) * 2;
    teile.tm_isdst = -1;
    const time_t wann = mktime(&teile);
    struct timeval zeiten[2] = {{wann, 0}, {wann, 0}};
    return utimes(pfad.c_str(), zeiten) == 0 ? 0 : 5;  // DOS: access denied
}

Pruefsumme ArchivPruefsumme(const void* block, size_t laenge) {
    Pruefsumme p{0, 0};
    const auto* bytes = static_cast<const uint8_t*>(block);
    for (size_t k = 0; k < laenge; ++k) {
        const uint32_t wert = static_cast<uint32_t>(bytes[k]) << (k % 32);
        p.Summe += wert;
        p.Xor ^= wert;
    }
    return p;
}

// ---------------------------------------------------------------------------------------------
// Offset-table file.

struct DrdfDatei {
    FILE* Datei = nullptr;
    int32_t Anzahl = -1;
    std::vector<uint32_t> Offsets, Groessen;
    uint64_t Datenbasis = 0;
    int32_t Aktuell = -1;
    int32_t Position = 0;
    LzssZustand Zustand;
};

namespace {

struct DrdfKopf {
    uint8_t Kennung[8];
    uint32_t Anzahl;
    uint32_t Summe, Xor;
};
template <class E>
void DrdfFelder(E& e, DrdfKopf& k) {
    e.Bytes(k.Kennung, 8);
    e(k.Anzahl);
    e.Leer(16);
    e(k.Summe);
    e(k.Xor);
}
constexpr size_t DrdfKopfLaenge = 36;

std::unique_ptr<DrdfDatei> drdf;

int32_t DrdfDekodiere(void* puffer, int32_t n) {
    const int32_t rest =
        static_cast<int32_t>(std::min<uint32_t>(drdf->Groessen[static_cast<size_t>(drdf->Aktuell)], INT32_MAX)) -
        drdf->Position;
    if (n < 0 || n > rest) n = std::max(rest, 0);
    FILE* datei = drdf->Datei;
    const size_t erzeugt = drdf->Zustand.Entpacke(static_cast<uint8_t*>(puffer), static_cast<size_t>(n),
                                                  [datei] { return std::getc(datei); });
    drdf->Position += static_cast<int32_t>(erzeugt);
    return static_cast<int32_t>(erzeugt);
}

}  // namespace

DrdfDatei* DrdfOeffnen(const char* name, const char* modus) {
    DrdfSchliessen();
    if (!name) return nullptr;
    FILE* datei = hooks.Oeffnen(name, modus ? modus : "rb");
    if (!datei) return nullptr;
    auto verwerfen = [&]() -> DrdfDatei* {
        hooks.Schliessen(datei);
        return nullptr;
    };
    uint8_t bild[DrdfKopfLaenge];
    DrdfKopf kopf{};
    if (std::fread(bild, 1, sizeof bild, datei) != sizeof bild || !LeseSatz(bild, kopf, DrdfFelder<Bytefolge>) ||
        !KennungIst(kopf.Kennung, "DRDFV0.9"))
        return verwerfen();
    // The count must leave room for its two tables in the file.
    const long laenge = DateiLaengeVon(datei);
    const uint64_t tabellen = 8ull * (static_cast<uint64_t>(kopf.Anzahl) + 1);
    if (laenge < 0 || kopf.Anzahl >= static_cast<uint32_t>(INT32_MAX) ||
        DrdfKopfLaenge + tabellen > static_cast<uint64_t>(laenge))
        return verwerfen();
    std::vector<uint8_t> roh(tabellen);
    if (std::fread(roh.data(), 1, roh.size(), datei) != roh.size()) return verwerfen();
    const Pruefsumme p = ArchivPruefsumme(roh.data(), roh.size());
    if (p.Summe != kopf.Summe || p.Xor != kopf.Xor) {
        hooks.Schliessen(datei);
        hooks.Fehler(datei);
        return nullptr;
    }
    auto neu = std::make_unique<DrdfDatei>();
    const size_t c = kopf.Anzahl;
    neu->Offsets.resize(c + 1);
    neu->Groessen.resize(c + 1);
    Bytefolge leser(roh);
    for (auto& o : neu->Offsets) leser(o);
    for (auto& g : neu->Groessen) leser(g);
    neu->Datei = datei;
    neu->Anzahl = static_cast<int32_t>(c);
    neu->Datenbasis = DrdfKopfLaenge + tabellen;
    drdf = std::move(neu);
    return drdf.get();
}

int32_t DrdfGroesse(int32_t i) {
    if (!drdf) return -1;
    if (i == -1) return drdf->Anzahl;
    if (i < 0 || i >= drdf->Anzahl) return -1;
    return static_cast<int32_t>(std::min<uint32_t>(drdf->Groessen[static_cast<size_t>(i)], INT32_MAX));
}

int32_t DrdfLesen(int32_t i, void* puffer, int32_t n) {
    if (!drdf || i < 0 || i >= drdf->Anzahl) return -1;
    const uint64_t start = drdf->Datenbasis + drdf->Offsets[static_cast<size_t>(i)];
    if (start > static_cast<uint64_t>(std::numeric_limits<long>::max()) ||
        std::fseek(drdf->Datei, static_cast<long>(start), SEEK_SET) != 0)
        return -1;
    LzssReset(drdf->Zustand);
    drdf->Aktuell = i;
    drdf->Position = 0;
    return DrdfDekodiere(puffer, n);
}

int32_t DrdfWeiterLesen(void* puffer, int32_t n) {
    if (!drdf || drdf->Aktuell < 0) return -1;
    return DrdfDekodiere(puffer, n);
}

int DrdfSchliessen() {
    if (!drdf) return -1;
    hooks.Schliessen(drdf->Datei);
    drdf.reset();
    return 0;
}

int DrdfSchreiben(const char* name, std::span<const std::vector<uint8_t>> eintraege) {
    const size_t c = eintraege.size();
    std::vector<uint8_t> tabellen;
    std::vector<uint8_t> daten;
    std::vector<uint32_t> offsets, groessen;
    uint64_t gesamt = 0;
    for (const auto& e : eintraege) {
        offsets.push_back(static_cast<uint32_t>(daten.size()));
        groessen.push_back(static_cast<uint32_t>(e.size()));
        const std::vector<uint8_t> gepackt = LzssPacke(e);
        daten.insert(daten.end(), gepackt.begin(), gepackt.end());
        gesamt += e.size();
    }
    offsets.push_back(static_cast<uint32_t>(daten.size()));
    groessen.push_back(static_cast<uint32_t>(gesamt));
    Bytepuffer schreiber(tabellen);
    for (const uint32_t o : offsets) schreiber(o);
    for (const uint32_t g : groessen) schreiber(g);
    const Pruefsumme p = ArchivPruefsumme(tabellen.data(), tabellen.size());
    DrdfKopf kopf{};
    std::memcpy(kopf.Kennung, "DRDFV0.9", 8);
    kopf.Anzahl = static_cast<uint32_t>(c);
    kopf.Summe = p.Summe;
    kopf.Xor = p.Xor;
    std::vector<uint8_t> bild;
    SchreibeSatz(bild, kopf, DrdfFelder<Bytepuffer>);
    bild.insert(bild.end(), tabellen.begin(), tabellen.end());
    bild.insert(bild.end(), daten.begin(), daten.end());
    if (bild.size() > static_cast<size_t>(INT32_MAX)) return -1;
    const int n = static_cast<int>(bild.size());
    return SchreibeDateiSicher(name, bild.data(), n, 0) == n ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------
// Grouped file.

struct GrlzDatei {
    FILE* Datei = nullptr;
    char Kennung[2] = {0, 0};
    std::vector<uint16_t> Nummern;
    std::vector<GrlzTeil> M, L;
    uint64_t Datenbasis = 0;
    GrlzTeil Aktuell{};
    bool HatAktuell = false;
    int32_t Position = 0;
    LzssZustand Zustand;
};

namespace {

struct GrlzKopf {
    uint8_t Kennung[8];
    uint32_t Anzahl;
    uint8_t Buchstaben[2];
};
template <class E>
void GrlzKopfFelder(E& e, GrlzKopf& k) {
    e.Bytes(k.Kennung, 8);
    e(k.Anzahl);
    e.Bytes(k.Buchstaben, 2);
    e.Leer(2);
}
template <class E>
void GrlzTeilFelder(E& e, GrlzTeil& t) {
    e(t.Offset);
    e(t.Groesse);
    e(t.Wert1);
    e(t.Wert2);
}
constexpr size_t GrlzKopfLaenge = 16;
constexpr size_t GrlzSatzLaenge = 24;

std::unique_ptr<GrlzDatei> grlz;

int32_t GrlzDekodiere(void* puffer, int32_t n) {
    const int32_t groesse = static_cast<int32_t>(std::min<uint32_t>(grlz->Aktuell.Groesse, INT32_MAX));
    const int32_t rest = groesse - grlz->Position;
    if (n < 0 || n > rest) n = std::max(rest, 0);
    FILE* datei = grlz->Datei;
    const size_t erzeugt = grlz->Zustand.Entpacke(static_cast<uint8_t*>(puffer), static_cast<size_t>(n),
                                                  [datei] { return std::getc(datei); });
    grlz->Position += static_cast<int32_t>(erzeugt);
    return static_cast<int32_t>(erzeugt);
}

}  // namespace

GrlzDatei* GrlzOeffnen(const char* name, const char* modus) {
    GrlzSchliessen();
    if (!name) return nullptr;
    FILE* datei = hooks.Oeffnen(name, modus ? modus : "rb");
    if (!datei) return nullptr;
    auto verwerfen = [&]() -> GrlzDatei* {
        hooks.Schliessen(datei);
        return nullptr;
    };
    uint8_t bild[GrlzKopfLaenge];
    GrlzKopf kopf{};
    if (std::fread(bild, 1, sizeof bild, datei) != sizeof bild || !LeseSatz(bild, kopf, GrlzKopfFelder<Bytefolge>) ||
        !KennungIst(kopf.Kennung, "GRLZV0.9"))
        return verwerfen();
    const long laenge = DateiLaengeVon(datei);
    const uint64_t tabellen = static_cast<uint64_t>(kopf.Anzahl) * (2 + GrlzSatzLaenge);
    if (laenge < 0 || GrlzKopfLaenge + tabellen > static_cast<uint64_t>(laenge)) return verwerfen();
    std::vector<uint8_t> roh(tabellen);
    if (std::fread(roh.data(), 1, roh.size(), datei) != roh.size()) return verwerfen();
    auto neu = std::make_unique<GrlzDatei>();
    const size_t c = kopf.Anzahl;
    neu->Nummern.resize(c);
    neu->M.resize(c);
    neu->L.resize(c);
    Bytefolge leser(roh);
    for (auto& nr : neu->Nummern) leser(nr);
    for (size_t i = 0; i < c; ++i) {
        GrlzTeilFelder(leser, neu->M[i]);
        GrlzTeilFelder(leser, neu->L[i]);
    }
    neu->Datei = datei;
    neu->Kennung[0] = Gross(static_cast<char>(kopf.Buchstaben[0]));
    neu->Kennung[1] = Gross(static_cast<char>(kopf.Buchstaben[1]));
    neu->Datenbasis = GrlzKopfLaenge + tabellen;
    grlz = std::move(neu);
    return grlz.get();
}

int GrlzFinden(const char* eintrag, GrlzTeil& teil) {
    if (!grlz || !eintrag) return -1;
    if (Gross(eintrag[0]) != grlz->Kennung[0] || eintrag[0] == 0 || Gross(eintrag[1]) != grlz->Kennung[1] ||
        eintrag[2] != '$')
        return -1;
    const char* p = eintrag + 3;
    uint32_t nummer = 0;
    int ziffern = 0;
    while (*p >= '0' && *p <= '9') {
        nummer = nummer * 10 + static_cast<uint32_t>(*p++ - '0');
        if (++ziffern > 5 || nummer > 0xFFFF) return -1;
    }
    if (ziffern == 0) return -1;
    const char art = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if ((art != 'm' && art != 'l') || p[1] != 0) return -1;
    for (size_t i = 0; i < grlz->Nummern.size(); ++i) {
        if (grlz->Nummern[i] != nummer) continue;
        teil = art == 'm' ? grlz->M[i] : grlz->L[i];
        return 0;
    }
    return -1;
}

int32_t GrlzLesen(const GrlzTeil& teil, void* puffer, int32_t n) {
    if (!grlz) return -1;
    const uint64_t start = grlz->Datenbasis + teil.Offset;
    if (start > static_cast<uint64_t>(std::numeric_limits<long>::max()) ||
        std::fseek(grlz->Datei, static_cast<long>(start), SEEK_SET) != 0)
        return -1;
    LzssReset(grlz->Zustand);
    grlz->Position = 0;
    grlz->Aktuell = teil;
    grlz->HatAktuell = true;
    return GrlzDekodiere(puffer, n);
}

int32_t GrlzWeiterLesen(void* puffer, int32_t n) {
    if (!grlz || !grlz->HatAktuell) return -1;
    return GrlzDekodiere(puffer, n);
}

int GrlzSchliessen() {
    if (!grlz) return -1;
    hooks.Schliessen(grlz->Datei);
    grlz.reset();
    return 0;
}

int GrlzSchreiben(const char* name, const char kennung[2], std::span<const GrlzEintrag> eintraege) {
    GrlzKopf kopf{};
    std::memcpy(kopf.Kennung, "GRLZV0.9", 8);
    kopf.Anzahl = static_cast<uint32_t>(eintraege.size());
    kopf.Buchstaben[0] = static_cast<uint8_t>(kennung[0]);
    kopf.Buchstaben[1] = static_cast<uint8_t>(kennung[1]);
    std::vector<uint8_t> bild;
    SchreibeSatz(bild, kopf, GrlzKopfFelder<Bytepuffer>);
    Bytepuffer schreiber(bild);
    for (const auto& e : eintraege) schreiber(e.Nummer);
    std::vector<uint8_t> daten;
    auto teil = [&](const std::vector<uint8_t>& roh, const uint16_t werte[2]) {
        GrlzTeil t{static_cast<uint32_t>(daten.size()), static_cast<uint32_t>(roh.size()), werte[0], werte[1]};
        const std::vector<uint8_t> gepackt = LzssPacke(roh);
        daten.insert(daten.end(), gepackt.begin(), gepackt.end());
        GrlzTeilFelder(schreiber, t);
    };
    for (const auto& e : eintraege) {
        teil(e.M, e.WerteM);
        teil(e.L, e.WerteL);
    }
    bild.insert(bild.end(), daten.begin(), daten.end());
    if (bild.size() > static_cast<size_t>(INT32_MAX)) return -1;
    const int n = static_cast<int>(bild.size());
    return SchreibeDateiSicher(name, bild.data(), n, 0) == n ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------
// REST archive writer.

int RestSchreiben(const char* name, std::span<const RestMitglied> mitglieder) {
    struct Vorlage {
        uint8_t Verz[VerzSchluesselLaenge];
        ArchivSatz Satz;
        const RestMitglied* Mitglied;
    };
    std::vector<Vorlage> vorlagen;
    std::vector<std::array<uint8_t, VerzSchluesselLaenge>> verzeichnisse;
    for (const auto& m : mitglieder) {
        Vorlage v{};
        if (!VerzZuSchluessel(m.Verzeichnis, v.Verz) || !DateiSchluessel(m.Name, v.Satz.Schluessel)) return -1;
        v.Satz.Groesse = static_cast<uint32_t>(m.Daten.size());
        v.Satz.Datum = m.Datum;
        v.Satz.Zeit = m.Zeit;
        v.Mitglied = &m;
        std::array<uint8_t, VerzSchluesselLaenge> k;
        std::memcpy(k.data(), v.Verz, k.size());
        verzeichnisse.push_back(k);
        vorlagen.push_back(v);
    }
    std::sort(verzeichnisse.begin(), verzeichnisse.end());
    verzeichnisse.erase(std::unique(verzeichnisse.begin(), verzeichnisse.end()), verzeichnisse.end());
    if (verzeichnisse.size() > 32) return -1;
    for (auto& v : vorlagen) {
        std::array<uint8_t, VerzSchluesselLaenge> k;
        std::memcpy(k.data(), v.Verz, k.size());
        v.Satz.Verzeichnis = static_cast<uint8_t>(std::lower_bound(verzeichnisse.begin(), verzeichnisse.end(), k) -
                                                  verzeichnisse.begin());
    }
    auto vor = [](const Vorlage& a, const Vorlage& b) {
        if (a.Satz.Verzeichnis != b.Satz.Verzeichnis) return a.Satz.Verzeichnis < b.Satz.Verzeichnis;
        return std::memcmp(a.Satz.Schluessel, b.Satz.Schluessel, NamensSchluesselLaenge) < 0;
    };
    std::sort(vorlagen.begin(), vorlagen.end(), vor);
    for (size_t i = 1; i < vorlagen.size(); ++i)
        if (!vor(vorlagen[i - 1], vorlagen[i])) return -1;

    // Which entries stand in the header sample and which follow it.
    const size_t n = vorlagen.size();
    const size_t schritt = n <= 80 ? 1 : (n + 79) / 80;
    std::vector<size_t> probe, folge;
    for (size_t i = 0; i < n; ++i) (i % schritt == 0 ? probe : folge).push_back(i);

    uint64_t offset = 2048 + 23 * folge.size();
    std::vector<uint8_t> daten;
    for (auto& v : vorlagen) {
        const std::vector<uint8_t> gepackt = LzssPacke(v.Mitglied->Daten);
        if (offset + daten.size() > UINT32_MAX) return -1;
        v.Satz.Offset = static_cast<uint32_t>(offset + daten.size());
        daten.insert(daten.end(), gepackt.begin(), gepackt.end());
    }

    std::vector<uint8_t> bild;
    Bytepuffer schreiber(bild);
    schreiber.Bytes(reinterpret_cast<const uint8_t*>("RESTV0.A"), 8);
    schreiber(static_cast<uint32_t>(n));
    schreiber(static_cast<uint32_t>(verzeichnisse.size()));
    for (size_t i = 0; i < 32; ++i) {
        if (i < verzeichnisse.size())
            schreiber.Bytes(verzeichnisse[i].data(), VerzSchluesselLaenge);
        else
            schreiber.Leer(VerzSchluesselLaenge);
    }
    auto eintrag = [&](const ArchivSatz& s) {
        schreiber(s.Verzeichnis);
        schreiber.Bytes(s.Schluessel, NamensSchluesselLaenge);
        schreiber(s.Offset);
        schreiber(s.Groesse);
        schreiber(s.Datum);
        schreiber(s.Zeit);
        schreiber.Leer(2);
    };
    for (const size_t i : probe) eintrag(vorlagen[i].Satz);
    bild.resize(2048, 0);
    for (const size_t i : folge) eintrag(vorlagen[i].Satz);
    bild.insert(bild.end(), daten.begin(), daten.end());
    if (bild.size() > static_cast<size_t>(INT32_MAX)) return -1;
    const int laenge = static_cast<int>(bild.size());
    return SchreibeDateiSicher(name, bild.data(), laenge, 0) == laenge ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------

uint32_t Lese24(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16;
}

void Schreibe24(uint8_t* bytes, uint32_t wert) {
    bytes[0] = static_cast<uint8_t>(wert);
    bytes[1] = static_cast<uint8_t>(wert >> 8);
    bytes[2] = static_cast<uint8_t>(wert >> 16);
}

void SortiereSaetze(void* saetze, int anzahl, int satzlaenge, int schluessellaenge) {
    if (!saetze || anzahl < 2 || satzlaenge < 1) return;
    schluessellaenge = std::clamp(schluessellaenge, 0, satzlaenge);
    auto* bytes = static_cast<uint8_t*>(saetze);
    std::vector<uint8_t> tausch(static_cast<size_t>(satzlaenge));
    for (int i = 0; i < anzahl - 1; ++i)
        for (int j = i + 1; j < anzahl; ++j) {
            uint8_t* a = bytes + static_cast<size_t>(i) * satzlaenge;
            uint8_t* b = bytes + static_cast<size_t>(j) * satzlaenge;
            if (std::memcmp(a, b, static_cast<size_t>(schluessellaenge)) > 0) {
                std::memcpy(tausch.data(), a, tausch.size());
                std::memcpy(a, b, tausch.size());
                std::memcpy(b, tausch.data(), tausch.size());
            }
        }
}
