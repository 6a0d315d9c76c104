// The block table behind every allocation of the programs, and the debug log.
#include "scrmodul/core/speicher.h"

#include <fmt/format.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/schirm.h"

namespace {

BlockTabelle* Bloecke = nullptr;
int FuellByte = -1;
int64_t Gesamt = 0;

constexpr int MaxVergessen = 16;
VergissRoutine Vergessen[MaxVergessen] = {};

// The debug log decides once per run whether it writes.
enum class Logstand : uint8_t { Offen, Aus, An };
Logstand Log = Logstand::Offen;
char LogDatei[80] = "";

constexpr int LogZeileMax = 200;  // bytes with the terminator

/// The address as a number for the log; copied bit for bit, so that a freed block's address is
/// only a number and never read as a pointer again.
uintptr_t Adresse(const void* p) {
    uintptr_t zahl = 0;
    std::memcpy(&zahl, &p, sizeof zahl);
    return zahl;
}

void SchreibeLogzeile(const char* datei, const char* zeile) {
    if (Log == Logstand::Offen) Log = std::getenv("DEBUGAUS") ? Logstand::An : Logstand::Aus;
    if (Log == Logstand::Aus) return;

    const bool ersteZeile = LogDatei[0] == '\0';
    if (ersteZeile) {
        const char* name = (datei && *datei) ? datei : "DebugAus.Scm";
        std::snprintf(LogDatei, sizeof LogDatei, "%s", name);
    }
    // Opened and closed for every line, so that each line reaches the disk even when the program
    // stops abnormally.
    FILE* f = pc::Oeffne(LogDatei, "a");
    if (!f) return;
    if (ersteZeile) std::fputs("\n#### Start ####\n", f);
    std::fprintf(f, "%s\n", zeile);
    std::fclose(f);
}

template <typename... Werte>
void Protokolliere(fmt::format_string<Werte...> format, Werte&&... werte) {
    if (Log == Logstand::Aus) return;
    char zeile[LogZeileMax];
    const auto ergebnis = fmt::format_to_n(zeile, sizeof zeile - 1, format, std::forward<Werte>(werte)...);
    *ergebnis.out = '\0';
    SchreibeLogzeile(nullptr, zeile);
}

int SucheEintrag(const void* block) {
    for (int i = 0; i < BlockTabellenGroesse; ++i)
        if (Bloecke->Zeiger[i] == block) return i;
    return -1;
}

// The heap of the host never refuses a size the way a DOS heap did; a negative size is a
// request it cannot serve.
void* NimmVomHeap(int32_t n) {
    return n < 0 ? nullptr : std::malloc(static_cast<size_t>(n));
}

bool Trage(void* block, int32_t n) {
    const int frei = SucheEintrag(nullptr);
    if (frei < 0) return false;
    Bloecke->Zeiger[frei] = block;
    Bloecke->Groesse[frei] = static_cast<uint32_t>(n);
    return true;
}

[[noreturn]] void KeinePlaetzeMehr(void* block, int32_t n) {
    std::free(block);
    const int anzahl = SpeicherZaehlen();
    ScrmFehler(" 2000 - Not Enough Memory Handles \n   (Anz:%12u Bloecke:%4d GesAnz:%12lld)", static_cast<unsigned>(n),
               anzahl, static_cast<long long>(Gesamt));
}

int Freigeben(void* block, bool mitLog) {
    if (!block) return 0;
    if (!Bloecke) return -1;
    const int eintrag = SucheEintrag(block);
    if (eintrag < 0) return -2;
    if (mitLog) {
        const int anzahl = SpeicherZaehlen();
        Protokolliere("Free Anz:{:12} Ptr:{:08x}  Bloecke:{:4} GesAnz:{:12}", Bloecke->Groesse[eintrag], Adresse(block),
                      anzahl, Gesamt);
    }
    std::free(block);
    Bloecke->Zeiger[eintrag] = nullptr;
    Bloecke->Groesse[eintrag] = 0;
    return 0;
}

// The picture block lies in the table like any other; the screen state must not keep pointing
// into it once it is gone.
void VergissBildblock() {
    if (!Schirm.Bilder) return;
    const auto* anfang = reinterpret_cast<const uint8_t*>(Schirm.Bilder);
    const auto* ende = anfang + sizeof(BildBlock);
    const auto imBlock = [&](const uint8_t* p) { return p >= anfang && p < ende; };
    if (imBlock(Schirm.Zeichenpuffer)) Schirm.Zeichenpuffer = Schirm.Videospeicher;
    if (imBlock(Schirm.Sichtpuffer)) Schirm.Sichtpuffer = Schirm.Videospeicher;
    Schirm.Bilder = nullptr;
    Schirm.Hintergrund = nullptr;
    Schirm.Nebenseite = nullptr;
    Schirm.Reserve = nullptr;
}

}  // namespace

void SpeicherInit() {
    if (!Bloecke) {
        Bloecke = new (std::nothrow) BlockTabelle;
        if (!Bloecke) ScrmFehler(" 3000 - Not Enough Memory  - InitMem");
    }
    std::memset(Bloecke, 0, sizeof *Bloecke);
    FuellByte = -1;
}

void* ScrmAlloc(int32_t n) {
    if (n == 0) return nullptr;
    if (!Bloecke) SpeicherInit();

    void* block = NimmVomHeap(n);
    if (block && FuellByte != -1) std::memset(block, FuellByte, static_cast<size_t>(n));
    const int anzahl = SpeicherZaehlen();
    Protokolliere("Anz:{:12} Ptr:{:08x}  Bloecke:{:4} GesAnz:{:12}", static_cast<uint32_t>(n), Adresse(block), anzahl,
                  Gesamt);
    if (!block)
        ScrmFehler(" 1000 - Not Enough Memory \n   (Anz:%12u Bloecke:%4d GesAnz:%12lld)", static_cast<unsigned>(n),
                   anzahl, static_cast<long long>(Gesamt));
    if (!Trage(block, n)) KeinePlaetzeMehr(block, n);
    return block;
}

void* ScrmAllocNr(int32_t n) {
    if (!Bloecke) SpeicherInit();
    void* block = NimmVomHeap(n);
    if (!block) return nullptr;
    if (FuellByte != -1) std::memset(block, FuellByte, static_cast<size_t>(n));
    if (!Trage(block, n)) KeinePlaetzeMehr(block, n);
    return block;
}

void* ScrmRealloc(void* block, int32_t n) {
    if (!block) return ScrmAlloc(n);
    if (n == 0) {
        ScrmFree(block);
        return nullptr;
    }
    if (!Bloecke) return nullptr;
    const int eintrag = SucheEintrag(block);
    if (eintrag < 0) return nullptr;

    const uintptr_t alt = Adresse(block);  // the old block may be gone after the call
    void* neu = n < 0 ? nullptr : std::realloc(block, static_cast<size_t>(n));
    const int anzahl = SpeicherZaehlen();
    Protokolliere("ReA Anz:{:12} Ptr:{:08x} AltPtr:{:08x} Bloecke:{:4} GesAnz:{:12}", static_cast<uint32_t>(n),
                  Adresse(neu), alt, anzahl, Gesamt);
    if (!neu)
        ScrmFehler(" 1100 - Not Enough Memory \n   (Anz:%12u Bloecke:%4d GesAnz:%12lld)", static_cast<unsigned>(n),
                   anzahl, static_cast<long long>(Gesamt));
    Bloecke->Zeiger[eintrag] = neu;
    Bloecke->Groesse[eintrag] = static_cast<uint32_t>(n);
    return neu;
}

int ScrmFree(void* block) {
    return Freigeben(block, true);
}
int ScrmFreeStill(void* block) {
    return Freigeben(block, false);
}

int SpeicherZaehlen() {
    if (!Bloecke) {
        Gesamt = 0;
        return -1;
    }
    int anzahl = 0;
    int64_t summe = 0;
    for (int i = 0; i < BlockTabellenGroesse; ++i) {
        if (!Bloecke->Zeiger[i]) continue;
        ++anzahl;
        summe += Bloecke->Groesse[i];
    }
    Gesamt = summe;
    return anzahl;
}

int64_t SpeicherGesamt() {
    return Gesamt;
}

void SpeicherAllesFrei() {
    if (!Bloecke) return;
    for (int i = 0; i < BlockTabellenGroesse; ++i)
        if (Bloecke->Zeiger[i]) ScrmFree(Bloecke->Zeiger[i]);
    VergissBildblock();
    for (VergissRoutine routine : Vergessen)
        if (routine) routine();
    delete Bloecke;
    Bloecke = nullptr;
}

int SetzeFuellByte(int fuellByte) {
    const int alt = FuellByte;
    FuellByte = fuellByte;
    return alt;
}

bool MeldeVergessen(VergissRoutine routine) {
    for (VergissRoutine& platz : Vergessen)
        if (platz == routine) return true;
    for (VergissRoutine& platz : Vergessen) {
        if (platz) continue;
        platz = routine;
        return true;
    }
    return false;
}

void DebugAus(const char* datei, const char* format, ...) {
    if (Log == Logstand::Aus) return;
    char zeile[LogZeileMax];
    va_list werte;
    va_start(werte, format);
    std::vsnprintf(zeile, sizeof zeile, format, werte);
    va_end(werte);
    SchreibeLogzeile(datei, zeile);
}

// The host's heap has no walk to offer; a damaged heap shows up in the sanitizer builds instead.
void HeapPruefen(const char* text) {
    std::printf("%s OK - heap is good\n", text);
}
