// Reads qxsound.cfg into the kit's card settings and starts the kit's drivers.
#include "scrmodul/sound/konfig.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/klang.h"
#include "platform/maschine.h"

namespace {

enum Geraet {
    Keins,
    Blaster,
    Pas16,
    Mpu401,
    Gravis,
    Wss,
    Soundman,
    Audiotrix,
    Soundscape,
    Rap10,
    Monterey,
    Isp16,
    Ess,
    Unbekannt
};

Geraet GeraetVonName(const std::string& name) {
    static const std::map<std::string, Geraet> namen = {{"none", Keins},
                                                        {"blaster", Blaster},
                                                        {"pas16", Pas16},
                                                        {"mpu401", Mpu401},
                                                        {"gravis", Gravis},
                                                        {"wss", Wss},
                                                        {"soundman", Soundman},
                                                        {"audiotrix", Audiotrix},
                                                        {"soundscape", Soundscape},
                                                        {"rap10", Rap10},
                                                        {"monterey", Monterey},
                                                        {"isp16", Isp16},
                                                        {"ess", Ess}};
    auto it = namen.find(name);
    return it == namen.end() ? Unbekannt : it->second;
}

bool IstLeer(int c) {
    return c == ' ' || c == '\t';
}

// Decimal or hexadecimal digits up to the first other character; leading blanks skipped unless
// told otherwise.
long Zahl(const std::string& text, bool hex, bool blankeUeberspringen = true) {
    size_t i = 0;
    if (blankeUeberspringen)
        while (i < text.size() && IstLeer(static_cast<unsigned char>(text[i]))) ++i;
    long wert = 0;
    for (; i < text.size(); ++i) {
        int z = hex ? HexZiffer(static_cast<unsigned char>(text[i]))
                    : (std::isdigit(static_cast<unsigned char>(text[i])) ? text[i] - '0' : -1);
        if (z < 0) break;
        wert = wert * (hex ? 16 : 10) + z;
        if (wert > 0xFFFFFF) break;
    }
    return wert;
}

long Vorzeichenzahl(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IstLeer(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '-') return -Zahl(text.substr(i + 1), false);
    return Zahl(text.substr(i), false);
}

std::string OhneFuehrendeBlanke(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IstLeer(static_cast<unsigned char>(text[i]))) ++i;
    return text.substr(i);
}

// The blaster value: letters each followed by a number; other characters are skipped.
void LeseBlaster(const std::string& wert, SdKarte& k) {
    bool e = false, h = false;
    uint8_t h16 = 0;
    for (size_t i = 0; i < wert.size(); ++i) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(wert[i])));
        if (!std::strchr("AEPHDIT", c)) continue;
        std::string rest = wert.substr(i + 1);
        bool hex = std::strchr("AEPH", c) != nullptr;
        long n = hex ? Zahl(rest, true, false) : Zahl(rest, false, false);
        switch (c) {
            case 'A': k.sbPort = static_cast<uint16_t>(n); break;
            case 'E': k.awePort = static_cast<uint16_t>(n), e = true; break;
            case 'P': k.mpuPort = static_cast<uint16_t>(n); break;
            case 'H': h16 = static_cast<uint8_t>(n), h = true; break;
            case 'D': k.dma = static_cast<uint8_t>(n); break;
            case 'I': k.irq = static_cast<uint8_t>(n); break;
            case 'T': k.sbTyp = static_cast<uint8_t>(n); break;
            default: break;
        }
    }
    if (!e) k.awePort = k.sbPort;
    k.dma16 = h && h16 != 0 ? h16 : k.dma;
}

void AllePegel(SdKarte& k, uint8_t pegel) {
    for (uint8_t& p : k.startpegel) p = pegel;
}

}  // namespace

int HexZiffer(int zeichen) {
    if (zeichen >= '0' && zeichen <= '9') return zeichen - '0';
    if (zeichen >= 'a' && zeichen <= 'f') return zeichen - 'a' + 10;
    if (zeichen >= 'A' && zeichen <= 'F') return zeichen - 'A' + 10;
    return -1;
}

namespace {

/// The file's "key = value" lines: keys without blanks, both in lower case, the value whole but for
/// the line end. A key given twice keeps its last value; an end-of-file mark ends the reading.
class Konfigwerte {
public:
    explicit Konfigwerte(FILE* f) {
        char zeile[79];
        while (std::fgets(zeile, sizeof zeile, f)) {
            if (zeile[0] == 0x1A) break;
            std::string text = zeile;
            size_t gleich = text.find('=');
            std::string schluessel, wert;
            for (size_t i = 0; i < std::min(gleich, text.size()); ++i) {
                unsigned char c = static_cast<unsigned char>(text[i]);
                if (!std::isspace(c)) schluessel += static_cast<char>(std::tolower(c));
            }
            if (gleich != std::string::npos)
                for (size_t i = gleich + 1; i < text.size(); ++i) {
                    unsigned char c = static_cast<unsigned char>(text[i]);
                    if (c != '\r' && c != '\n') wert += static_cast<char>(std::tolower(c));
                }
            werte_[schluessel] = wert;  // the whole value: "A220 D1 I7 T1 H5 P330" has 21 characters
        }
    }
    bool Gegeben(const char* s) const { return werte_.count(s) != 0; }
    std::string Wert(const char* s) const {
        auto it = werte_.find(s);
        return it == werte_.end() ? std::string() : it->second;
    }
    bool Hat(const char* s) const { return !Wert(s).empty(); }

private:
    std::map<std::string, std::string> werte_;
};

/// The ports, interrupts, channels and tuning values that the file sets.
void UebernimmWerte(const Konfigwerte& w, SdKarte& k) {
    if (w.Hat("ram")) k.ramSegment = static_cast<uint16_t>(Zahl(w.Wert("ram"), true, false));
    if (w.Hat("fmspeed")) k.fmTempo = static_cast<int>(Zahl(w.Wert("fmspeed"), false));
    if (w.Hat("tune")) k.stimmung = static_cast<int16_t>(Vorzeichenzahl(w.Wert("tune")));
    if (w.Hat("awe")) k.awe = static_cast<uint8_t>(Zahl(w.Wert("awe"), false)), k.aweGegeben = 1;
    if (w.Hat("sbemul")) k.sbEmulation = static_cast<uint8_t>(Zahl(w.Wert("sbemul"), false));
    if (w.Hat("mpusynth")) k.mpuSynth = static_cast<uint8_t>(Zahl(w.Wert("mpusynth"), false));
    if (w.Hat("oldirqs")) k.altIrqs = static_cast<uint8_t>(Zahl(w.Wert("oldirqs"), false));
    if (w.Hat("blaster")) LeseBlaster(w.Wert("blaster"), k);
    if (w.Hat("mpuio")) k.mpuPort = static_cast<uint16_t>(Zahl(w.Wert("mpuio"), true));
    k.mpuEinPort = w.Hat("mpuinio") ? static_cast<uint16_t>(Zahl(w.Wert("mpuinio"), true)) : k.mpuPort;
    if (w.Hat("mpuinirq")) k.mpuEinIrq = static_cast<uint8_t>(Zahl(w.Wert("mpuinirq"), false));
    if (w.Hat("wss_io")) k.wssPort = static_cast<uint16_t>(Zahl(w.Wert("wss_io"), true));
    if (w.Hat("io")) k.wssPort = static_cast<uint16_t>(Zahl(w.Wert("io"), true));
    if (w.Hat("irq")) k.irq = static_cast<uint8_t>(Zahl(w.Wert("irq"), false));
    if (w.Hat("dma")) k.dma = static_cast<uint8_t>(Zahl(w.Wert("dma"), false));
    if (w.Hat("dma1")) k.dma16 = static_cast<uint8_t>(Zahl(w.Wert("dma1"), false));
    if (w.Hat("bitmode")) k.bitModus = static_cast<int>(Zahl(w.Wert("bitmode"), false));
    if (w.Hat("extrawaitstates")) k.warteZyklen = static_cast<int>(Zahl(w.Wert("extrawaitstates"), false));
    std::snprintf(k.ultraDir, sizeof k.ultraDir, "%s", w.Wert("ultradir").c_str());
    std::snprintf(k.ultraSnd, sizeof k.ultraSnd, "%s", w.Wert("ultrasnd").c_str());
    std::snprintf(k.ultraMid, sizeof k.ultraMid, "%s", w.Wert("ultramid").c_str());
}

/// The music device; the cards with an FM chip play through it. False for a device not known.
bool WaehleMusik(Geraet m, SdKarte& k) {
    switch (m) {
        case Blaster:
        case Pas16:
        case Wss:
        case Isp16:
        case Ess: k.musikFm = true, k.musik = m; return true;
        case Mpu401:
        case Soundman:
        case Soundscape:
        case Rap10:
        case Audiotrix:
        case Gravis:
        case Monterey: k.musik = m; return true;
        case Keins: k.musik = 0; return true;
        default: return false;
    }
}

/// The wave device: its output mode, mixer inputs, start levels, 16-bit channel and auto-init DMA
/// ("noauto" turns the latter off, except on the ESS). False for a device not known.
bool WaehleDigital(Geraet d, bool sechzehn, bool ohneAuto, SdKarte& k) {
    bool auto_ = false;
    switch (d) {
        case Blaster: {
            int t = k.sbTyp;
            k.ausgabemodus = (t == 2 || t == 4 || t == 5) ? 1 : (t >= 6 ? 2 : 0);
            k.mixerEingaenge = (t == 0 || t == 1 || t == 3) ? 0 : 31;
            if (t == 4 || t >= 6) AllePegel(k, 110);
            if (t >= 6 && sechzehn) k.sechzehnBit = true, k.dma = k.dma16;
            auto_ = t >= 2;
            break;
        }
        case Isp16:
            if (k.sbEmulation) {
                k.ausgabemodus = 1, k.mixerEingaenge = 0, auto_ = true;
                break;
            }
            [[fallthrough]];
        case Wss:
        case Audiotrix:
            k.ausgabemodus = 1;
            k.mixerEingaenge = d == Audiotrix ? 30 : 18;
            if (d == Isp16) k.startpegel[1] = 100;
            k.sechzehnBit = sechzehn, auto_ = true;
            break;
        case Pas16:
            k.ausgabemodus = 1, k.mixerEingaenge = 31, AllePegel(k, 88), k.sechzehnBit = sechzehn, auto_ = true;
            break;
        case Gravis: k.mixerEingaenge = 6, k.startpegel[1] = k.startpegel[2] = 105, k.sechzehnBit = sechzehn; break;
        case Soundman:
            k.ausgabemodus = 1, k.mixerEingaenge = 31, auto_ = true;
            if (sechzehn) k.sechzehnBit = true, k.dma = k.dma16;
            break;
        case Soundscape: k.ausgabemodus = 1, k.mixerEingaenge = 22, k.sechzehnBit = sechzehn, auto_ = true; break;
        case Rap10: k.ausgabemodus = 1, k.mixerEingaenge = 22, k.sechzehnBit = sechzehn; break;
        case Monterey: k.ausgabemodus = 1, k.mixerEingaenge = 6, k.startpegel[1] = 40, k.sechzehnBit = sechzehn; break;
        case Ess:
            k.ausgabemodus = 1, k.mixerEingaenge = 31, AllePegel(k, 120), k.sechzehnBit = sechzehn, auto_ = true;
            break;
        case Keins: k.mixerEingaenge = 0; break;
        default: return false;
    }
    k.autoInit = d == Ess ? true : auto_ && !ohneAuto;
    k.digital = d == Keins ? 0 : d;
    return true;
}

/// The program's directory with its trailing separator; empty when the path names none.
std::string Programmverzeichnis(const char* programmPfad) {
    std::string verzeichnis = programmPfad ? programmPfad : "";
    size_t trenner = verzeichnis.find_last_of("\\/");
    return trenner == std::string::npos ? std::string() : verzeichnis.substr(0, trenner + 1);
}

}  // namespace

int SoundKonfigLesen(const char* konfigPfad, const char* programmPfad) {
    SdKarte k;
    int dos = sdDosVersion() >> 8;
    k.os2 = dos != 0 && dos % 10 == 0;
    FILE* f = konfigPfad ? pc::Oeffne(konfigPfad, "r") : nullptr;
    if (!f) return 0;
    const Konfigwerte w(f);
    std::fclose(f);

    k.sechzehnBit = false;
    k.ohneVds = w.Gegeben("novds");
    const bool sechzehn = w.Gegeben("16bit");
    const bool ohneAuto = w.Gegeben("noauto");
    UebernimmWerte(w, k);

    if (!w.Gegeben("wave") || !w.Gegeben("midi")) return 0;
    // Blanks after the equals sign do not belong to a device name; a trailing blank does.
    const Geraet m = GeraetVonName(OhneFuehrendeBlanke(w.Wert("midi")));
    const Geraet d = GeraetVonName(OhneFuehrendeBlanke(w.Wert("wave")));
    if (!WaehleMusik(m, k) || !WaehleDigital(d, sechzehn, ohneAuto, k)) return 0;
    sdKarte = k;
    return sdStartDrivers(Programmverzeichnis(programmPfad).c_str()) ? 1 : 0;
}

void KonfigEnde() {}
