// The sound-card table file and the sample front end of the start menus' library build.
#include "programs/startmenu/lumo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "scrmodul/core/speicher.h"
#include "scrmodul/files/dateizugriff.h"

LumoKarte LumoTabelle[LumoKarten];

namespace {

constexpr uint16_t StandardIo[LumoKarten] = {0x220, 0x240, 0x210, 0x230, 0x250, 0x260, 0x270,
                                             0x280, 0x388, 0x330, 0x300, 0x332, 0x334, 0x336};
bool laeuft = false;
std::vector<LumoSample*> liste;  // at most 100
std::string sampleVerzeichnis;

void Standardwerte() {
    for (int i = 0; i < LumoKarten; ++i) {
        LumoTabelle[i] = LumoKarte{};
        LumoTabelle[i].Ioaddr = StandardIo[i];
    }
}

uint32_t Lang(const std::vector<uint8_t>& d, size_t o) {
    return static_cast<uint32_t>(d[o]) | static_cast<uint32_t>(d[o + 1]) << 8 | static_cast<uint32_t>(d[o + 2]) << 16 |
           static_cast<uint32_t>(d[o + 3]) << 24;
}

}  // namespace

int LumoStubNull() {
    return 0;
}
void LumoStubLeer() {}

int LumoCfgLesen(const char* datei) {
    Standardwerte();
    Strom* strom = StdOpen(datei ? datei : "ScrmLumo.cfg", "r");
    if (!strom) return -1;
    // The patterns skip white space wherever it stands, blank lines included: read the whole text.
    std::string text;
    char zeile[200];
    while (StdZeile(zeile, sizeof zeile, strom)) text += zeile;
    StdClose(strom);
    const char* p = text.c_str();
    for (int block = 0; block < LumoKarten; ++block) {
        char marke[32];
        int nummer = -1, n = 0;
        if (std::sscanf(p, "%31s%2d%n", marke, &nummer, &n) != 2) break;
        p += n;
        unsigned werte[8] = {};
        bool ganz = true;
        for (unsigned& wert : werte) {
            if (std::sscanf(p, "%31s%x%n", marke, &wert, &n) != 2) {
                ganz = false;
                break;
            }
            p += n;
        }
        if (!ganz) break;
        if (nummer < 0 || nummer >= LumoKarten) continue;  // a block of an entry that does not exist
        LumoKarte& k = LumoTabelle[nummer];
        k.Ioaddr = static_cast<uint16_t>(werte[0]);
        k.Cardtype = static_cast<int32_t>(werte[1]);
        k.Cardint = static_cast<uint16_t>(werte[2]);
        k.Carddma = static_cast<uint16_t>(werte[3]);
        k.Cardint16 = static_cast<uint16_t>(werte[4]);
        k.Carddma16 = static_cast<uint16_t>(werte[5]);
        k.HardDep = static_cast<uint8_t>(werte[6]);
        k.Lock = static_cast<uint8_t>(werte[7]);
    }
    return 0;
}

int LumoCfgSchreiben(const char* datei) {
    Strom* strom = StdOpen(datei ? datei : "ScrmLumo.cfg", "w");
    if (!strom) return -1;
    for (int i = 0; i < LumoKarten; ++i) {
        const LumoKarte& k = LumoTabelle[i];
        if (k.Cardtype == 0) continue;
        char block[400];
        const int n = std::snprintf(block, sizeof block,
                                    "Index:     %2d\nioaddr:    %8x\ncardtype:  %8x\ncardint:   %8x\ncarddma:   %8x\n"
                                    "cardint16: %8x\ncarddma16: %8x\nhard_dep:  %8x\nlock:      %8x\n\n",
                                    i, k.Ioaddr, static_cast<unsigned>(k.Cardtype), k.Cardint, k.Carddma, k.Cardint16,
                                    k.Carddma16, k.HardDep, k.Lock);
        StdSchreiben(block, 1, static_cast<size_t>(n), strom);
    }
    return StdClose(strom) == 0 ? 0 : -1;
}

int LumoSoundInit(int karte, int stimmen, int /*rate*/, int /*stereo*/) {
    if (laeuft || karte == 255) return 0;
    if (stimmen < 1 || stimmen > 8) return 1;
    if (sampleVerzeichnis.empty()) {
        char zeile[100] = {};
        if (LeseDateiTeil("Sound.cfg", zeile, sizeof zeile - 1, 0, 0) > 0) {
            zeile[std::strcspn(zeile, "\r\n")] = 0;
            sampleVerzeichnis = zeile;
            if (!sampleVerzeichnis.empty() && sampleVerzeichnis.back() != '\\') sampleVerzeichnis += '\\';
        }
    }
    if (LumoStubNull() == 0) return 3;  // the library has no device to give
    laeuft = true;
    return 0;
}

int LumoSoundEnde() {
    for (LumoSample* s : liste) {
        LumoStubLeer();
        delete s;
    }
    liste.clear();
    laeuft = false;
    return 0;
}

LumoSample* SampAusDaten(const std::vector<uint8_t>& daten) {
    if (daten.size() < 64 || std::memcmp(daten.data(), "SAMPV0.9", 8) != 0) return nullptr;
    const uint32_t laenge = Lang(daten, 8);
    if (laenge > daten.size() - 64) return nullptr;
    auto* s = new LumoSample;
    s->Laenge = laenge;
    const uint8_t* anfang = daten.data() + 64;
    if (Lang(daten, 24) != 0) {
        for (uint32_t i = 0; i + 1 < laenge; i += 2) {
            s->Links.push_back(anfang[i]);
            s->Rechts.push_back(anfang[i + 1]);
        }
    } else {
        s->Links.assign(anfang, anfang + laenge);
    }
    return s;
}

LumoSample* SampLaden(const char* name) {
    if (!laeuft) return nullptr;
    const std::string pfad = sampleVerzeichnis + name;
    const int n = DateiLaenge(pfad.c_str());
    if (n < 64) return nullptr;
    std::vector<uint8_t> daten(static_cast<size_t>(n));
    if (LeseDateiTeil(pfad.c_str(), daten.data(), n, 0, 0) != n) return nullptr;
    LumoSample* s = SampAusDaten(daten);
    SampListeDazu(s);
    return s;
}

void SampListeDazu(LumoSample* sample) {
    if (sample && liste.size() < 100 && std::find(liste.begin(), liste.end(), sample) == liste.end())
        liste.push_back(sample);
}

void SampListeWeg(LumoSample* sample) {
    liste.erase(std::remove(liste.begin(), liste.end(), sample), liste.end());
}

void SampFrei(LumoSample* sample) {
    if (!sample || std::memcmp(sample->Marke, "SAMP", 4) != 0) return;
    SampStopp(sample);
    SampListeWeg(sample);
    delete sample;
}

int SampSpiele(LumoSample* sample, int kanal) {
    if (!sample || kanal == -1) return 0;
    if (kanal >= 128) kanal = 0;
    sample->StimmeLinks = 2 * kanal + LumoStubNull();
    sample->StimmeRechts = 2 * kanal + 1 + LumoStubNull();
    sample->Spielt = true;
    return 0;
}

int SampStopp(LumoSample* sample) {
    if (!sample) return 0;
    LumoStubLeer();
    sample->Spielt = false;
    return 0;
}

namespace {

int Shift(int32_t lautstaerke) {
    int shift = 0;
    while (shift < 8 && (255 >> shift) > lautstaerke) ++shift;
    return shift;
}

}  // namespace

void SampLautstaerke(LumoSample* sample, int32_t pan, int32_t links, int32_t rechts) {
    if (!sample) return;
    if (pan != PanBehalten) sample->Pan = pan;
    if (links != -1) sample->LautLinks = std::clamp(links, 0, 255);
    if (rechts != -1) sample->LautRechts = std::clamp(rechts, 0, 255);
    sample->ShiftLinks = Shift(sample->LautLinks);
    sample->ShiftRechts = Shift(sample->LautRechts);
    if (!sample->Spielt) return;
    LumoStubLeer();
    DebugAus(nullptr, "ShiftLi:%d\n", sample->ShiftLinks);
    DebugAus(nullptr, "ShiftRe:%d\n", sample->ShiftRechts);
}

void SampHoleLautstaerke(const LumoSample* sample, int32_t& pan, int32_t& links, int32_t& rechts) {
    if (!sample) return;
    pan = sample->Pan;
    links = sample->LautLinks;
    rechts = sample->LautRechts;
}

int LumoMixerWahl(int /*karte1*/, int /*karte2*/, int /*eingaenge*/) {
    return LumoStubNull();
}

int LumoMixerPruefe(int /*karte1*/, int /*karte2*/, int /*eingaenge*/) {
    return LumoStubNull();
}

void LumoMixerFrei(int /*karte1*/, int /*karte2*/) {
    LumoStubLeer();
}
