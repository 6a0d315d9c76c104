// The protected-mode host as this machine has it: a DOS memory arena, locks that always hold, the
// frame buffer mapped onto video memory, a real-mode vector table and a fixed memory picture.
#include "scrmodul/core/dpmi.h"

#include <algorithm>
#include <array>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"

namespace {

// DOS memory: 64 KB at real-mode segment 9000h, handed out in paragraphs, first fit.
constexpr uint16_t ArenaSegment = 0x9000;
constexpr uint32_t ArenaParagraphen = 0x1000;
alignas(16) std::array<uint8_t, ArenaParagraphen * 16> Arena{};

struct DosBlock {
    uint32_t Anfang = 0, Paragraphen = 0;  // in paragraphs from the arena's start; 0 = unused
};
constexpr int MaxDosBloecke = 32;
std::array<DosBlock, MaxDosBloecke> DosBloecke{};

// A selector names a block: its index, in steps of 8 as descriptors are.
constexpr uint16_t ErsterSelektor = 0x0100;
uint16_t SelektorVon(int index) {
    return static_cast<uint16_t>(ErsterSelektor + 8 * index);
}
int IndexVon(uint16_t selektor) {
    if (selektor < ErsterSelektor || (selektor - ErsterSelektor) % 8) return -1;
    const int index = (selektor - ErsterSelektor) / 8;
    return index < MaxDosBloecke && DosBloecke[index].Paragraphen ? index : -1;
}

bool Ueberschneidet(uint32_t anfang, uint32_t laenge) {
    return std::any_of(DosBloecke.begin(), DosBloecke.end(), [&](const DosBlock& b) {
        return b.Paragraphen && anfang < b.Anfang + b.Paragraphen && b.Anfang < anfang + laenge;
    });
}

// The lowest start where `laenge` paragraphs fit, or -1. Candidates are the arena's start and
// the end of every block.
int64_t SucheLuecke(uint32_t laenge) {
    int64_t beste = -1;
    const auto pruefe = [&](uint32_t anfang) {
        if (anfang + laenge > ArenaParagraphen || Ueberschneidet(anfang, laenge)) return;
        if (beste < 0 || anfang < beste) beste = anfang;
    };
    pruefe(0);
    for (const DosBlock& b : DosBloecke)
        if (b.Paragraphen) pruefe(b.Anfang + b.Paragraphen);
    return beste;
}

std::array<uint32_t, 256> RealVektoren{};

struct Abbildung {
    const uint8_t* Linear = nullptr;
    uint32_t Groesse = 0;
};
constexpr int MaxAbbildungen = 8;
std::array<Abbildung, MaxAbbildungen> Abbildungen{};

// The modelled machine for the free-memory information: 64 MB of 4 KB pages.
constexpr uint32_t Seitengroesse = 4096;
constexpr uint32_t PhysischeSeiten = 64u * 1024 * 1024 / Seitengroesse;
constexpr uint32_t AdressraumSeiten = 1024u * 1024 * 1024 / Seitengroesse * 4 - 1;

}  // namespace

int DosSpeicherHolen(uint32_t groesse, uint16_t* selektor, uint16_t* segment) {
    *selektor = 0;
    *segment = 0;
    const uint32_t paragraphen = (groesse + 15) / 16;
    if (groesse == 0 || groesse > ArenaParagraphen * 16) return DosZuWenigSpeicher;
    const auto frei = std::find_if(DosBloecke.begin(), DosBloecke.end(), [](auto& b) { return !b.Paragraphen; });
    const int64_t anfang = SucheLuecke(paragraphen);
    if (frei == DosBloecke.end() || anfang < 0) return DosZuWenigSpeicher;

    frei->Anfang = static_cast<uint32_t>(anfang);
    frei->Paragraphen = paragraphen;
    std::fill_n(Arena.begin() + anfang * 16, paragraphen * 16, uint8_t{0});
    *selektor = SelektorVon(static_cast<int>(frei - DosBloecke.begin()));
    *segment = static_cast<uint16_t>(ArenaSegment + anfang);
    return 0;
}

int DosSpeicherFrei(uint16_t selektor) {
    const int index = IndexVon(selektor);
    if (index < 0) return DosFalscherBlock;
    DosBloecke[index] = {};
    return 0;
}

uint8_t* DosAdresse(uint16_t segment) {
    if (segment < ArenaSegment || segment >= ArenaSegment + ArenaParagraphen) return nullptr;
    return Arena.data() + (segment - ArenaSegment) * 16u;
}

int SpeicherSperren(const void*, uint32_t) {
    return 0;
}
int SpeicherEntsperren(const void*, uint32_t) {
    return 0;
}

int PhysAbbilden(uint32_t physisch, uint32_t groesse, uint8_t** linear) {
    const uint64_t ende = uint64_t{physisch} + groesse;
    if (physisch < VideospeicherPhysisch || ende > uint64_t{VideospeicherPhysisch} + pc::VideospeicherGroesse)
        return DpmiFalscherWert;
    const auto frei = std::find_if(Abbildungen.begin(), Abbildungen.end(), [](auto& a) { return !a.Linear; });
    if (frei == Abbildungen.end()) return DpmiFalscherWert;
    *linear = pc::Videospeicher() + (physisch - VideospeicherPhysisch);
    *frei = {*linear, groesse};
    return 0;
}

int PhysFrei(const uint8_t* linear) {
    const auto a = std::find_if(Abbildungen.begin(), Abbildungen.end(), [&](auto& a) { return a.Linear == linear; });
    if (!linear || a == Abbildungen.end()) return DpmiFalscheAdresse;
    *a = {};
    return 0;
}

uint32_t HoleRealVektor(uint8_t nummer) {
    return RealVektoren[nummer];
}

bool SetzeRealVektor(uint8_t nummer, uint32_t segmentOffset) {
    RealVektoren[nummer] = segmentOffset;
    return true;
}

int HoleDpmiVersion(uint16_t* version) {
    *version = 0;
    *version = 0x005A;  // 0.90
    return 0;
}

int HoleFreienSpeicher(DpmiSpeicherInfo* info) {
    SpeicherZaehlen();
    constexpr int64_t speicher = int64_t{PhysischeSeiten} * Seitengroesse;
    const int64_t frei = speicher - std::clamp<int64_t>(SpeicherGesamt(), 0, speicher);
    const auto freiSeiten = static_cast<uint32_t>(frei / Seitengroesse);
    *info = {};
    info->GroessterBlock = static_cast<uint32_t>(frei);
    info->MaxUngesperrtSeiten = freiSeiten;
    info->MaxGesperrtSeiten = freiSeiten;
    info->LinearerAdressraumSeiten = AdressraumSeiten;
    info->FreieSeiten = freiSeiten;
    info->FreiePhysischeSeiten = freiSeiten;
    info->PhysischeSeitenGesamt = PhysischeSeiten;
    info->FreierAdressraumSeiten = AdressraumSeiten - (PhysischeSeiten - freiSeiten);
    info->AuslagerungSeiten = 0;
    return 0;
}
