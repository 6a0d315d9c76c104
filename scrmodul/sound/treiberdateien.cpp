// Readers of the sound cards' driver files.
#include "scrmodul/sound/treiberdateien.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/klang.h"
#include "platform/maschine.h"
#include "scrmodul/sound/kartendialog.h"
#include "scrmodul/sound/konfig.h"

namespace {

// A line without its CR and LF.
bool LiesZeile(FILE* f, char* puffer, int n) {
    if (!std::fgets(puffer, n, f)) return false;
    size_t l = std::strlen(puffer);
    while (l > 0 && (puffer[l - 1] == '\n' || puffer[l - 1] == '\r')) puffer[--l] = '\0';
    return true;
}

// Optional "-", then digits of the base up to the first other character.
int Zahl(const char* text, bool hex) {
    bool negativ = *text == '-';
    if (negativ) ++text;
    long wert = 0;
    for (; *text; ++text) {
        int z = hex ? HexZiffer(static_cast<unsigned char>(*text))
                    : (std::isdigit(static_cast<unsigned char>(*text)) ? *text - '0' : -1);
        if (z < 0 || wert > 0xFFFFFF) break;
        wert = wert * (hex ? 16 : 10) + z;
    }
    return static_cast<int>(negativ ? -wert : wert);
}

void Zeile(char* ausgabe, const char* schluessel, int wert, bool hex) {
    HaengeTextAn(ausgabe, schluessel);
    if (hex)
        HaengeHexAn(ausgabe, static_cast<unsigned>(wert));
    else
        HaengeZahlAn(ausgabe, wert);
    HaengeTextAn(ausgabe, "\n");
}

struct Schluessel {
    const char* name;
    int hex;
    int wert;
};

template <size_t N>
bool LiesAlle(const std::string& datei, const char* abschnitt, Schluessel (&liste)[N]) {
    for (Schluessel& s : liste)
        if (!IniSektionWert(datei.c_str(), abschnitt, s.name, s.hex, &s.wert)) return false;
    return true;
}

std::string SystemIni() {
    char pfad[160] = "";
    return OeffneSystemIni(pfad, sizeof pfad) ? std::string(pfad) : std::string();
}

}  // namespace

void HaengeTextAn(char* text, const char* anhang) {
    size_t l = strnlen(text, DialogTextGroesse - 1);
    size_t rest = DialogTextGroesse - 1 - l;
    size_t n = std::min(rest, std::strlen(anhang));
    std::memcpy(text + l, anhang, n);
    text[l + n] = '\0';
}

void HaengeZahlAn(char* text, int n) {
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "%d", n);
    HaengeTextAn(text, zahl);
}

void HaengeHexAn(char* text, unsigned n) {
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "%03X", n);
    HaengeTextAn(text, zahl);
}

void ZeileSaeubern(char* zeile) {
    char* ziel = zeile;
    for (const char* q = zeile; *q && *q != ';'; ++q) {
        auto c = static_cast<unsigned char>(*q);
        if (std::isspace(c)) continue;
        *ziel++ = static_cast<char>(std::toupper(c));
    }
    *ziel = '\0';
}

int IniSektionWert(const char* pfad, const char* abschnitt, const char* schluessel, int hex, int* wert) {
    FILE* f = pfad ? pc::Oeffne(pfad, "r") : nullptr;
    if (!f) return 0;
    char zeile[160];
    bool drin = false;
    int gefunden = 0;
    while (LiesZeile(f, zeile, 159) && zeile[0] != 0x1A) {
        if (drin && std::strchr(zeile, '[')) break;
        ZeileSaeubern(zeile);
        if (std::strcmp(zeile, abschnitt) == 0) {
            drin = true;
            continue;
        }
        char* gleich = std::strchr(zeile, '=');
        if (!drin || !gleich) continue;
        *gleich = '\0';
        if (std::strcmp(zeile, schluessel) != 0) continue;
        if (wert) *wert = Zahl(gleich + 1, hex != 0);
        gefunden = 1;
        break;
    }
    std::fclose(f);
    return gefunden;
}

int IniWert(char* wert, const char* schluessel, FILE* datei) {
    if (!datei) return -1;
    std::rewind(datei);
    char zeile[81];
    while (LiesZeile(datei, zeile, sizeof zeile)) {
        if (zeile[0] == '[' || zeile[0] == ';' || zeile[0] == '\0') continue;
        size_t ende = std::strcspn(zeile, "= \t");
        if (zeile[ende] != '=') continue;
        if (std::strlen(schluessel) != ende || std::strncmp(zeile, schluessel, ende) != 0) continue;
        const char* q = zeile + ende + 1;
        size_t n = std::min<size_t>(std::strcspn(q, " \t,\r"), 32);
        std::memcpy(wert, q, n);
        wert[n] = '\0';
        return 0;
    }
    return -1;
}

int OeffneSystemIni(char* pfad, size_t groesse) {
    std::string kandidat;
    if (const char* w = std::getenv("windir")) {
        std::string sauber = w;
        ZeileSaeubern(sauber.data());
        sauber.resize(std::strlen(sauber.data()));  // the cleaning ends it with a zero
        kandidat = sauber;
    }
    for (;;) {
        if (kandidat.empty()) {
            DialogText("Enter path of Windows 3.1 files: (or Enter for manual configuration)\n");
            char zeile[160];
            if (!DialogZeile(zeile, sizeof zeile) || zeile[0] == 0x1B) return 0;
            ZeileSaeubern(zeile);
            if (!zeile[0]) return 0;
            kandidat = zeile;
        }
        if (kandidat.back() != '\\' && kandidat.back() != '/') kandidat += '\\';
        kandidat += "system.ini";
        if (kandidat.size() < groesse) {
            if (FILE* f = pc::Oeffne(kandidat.c_str(), "r")) {
                std::fclose(f);
                std::memcpy(pfad, kandidat.c_str(), kandidat.size() + 1);
                return 1;
            }
        }
        kandidat.clear();  // ask again; windir is not used twice
    }
}

int LeseWssIni(char* ausgabe) {
    std::string datei = SystemIni();
    if (datei.empty()) return 0;
    Schluessel s[] = {{"IOADDRESS", 1, 0}, {"INTERRUPT", 0, 0}, {"DMADAC", 0, 0}};
    if (!LiesAlle(datei, "[SNDSYS.DRV]", s)) return 0;
    Zeile(ausgabe, "wss_io=", s[0].wert, true);
    Zeile(ausgabe, "dma=", s[2].wert, false);
    Zeile(ausgabe, "irq=", s[1].wert, false);
    return 1;
}

int LeseRap10Ini(char* ausgabe) {
    std::string datei = SystemIni();
    if (datei.empty()) return 0;
    Schluessel s[] = {{"PORT", 1, 0}, {"INT", 0, 0}, {"DMA", 0, 0}};
    if (!LiesAlle(datei, "[RAP10.DRV]", s)) return 0;
    int dma = s[2].wert;
    Zeile(ausgabe, "mpuio=", s[0].wert, true);
    Zeile(ausgabe, "dma=", dma >= 10 ? dma / 10 : dma, false);
    Zeile(ausgabe, "dma1=", dma % 10, false);
    Zeile(ausgabe, "irq=", s[1].wert, false);
    return 1;
}

int LeseMontereyIni(char* ausgabe) {
    std::string datei = SystemIni();
    if (datei.empty()) return 0;
    if (UnterWindows == 1)
        DialogText(
            "Though Sound Drive does not use the function of the Turtle Beach MPU-401\n"
            "driver, vmsmpud.386, we've found that including this line in your system.ini\n"
            "file as described in the Monterey readme file causes digitized sound to work\n"
            "correctly with Sound Drive in Windows.\n"
            "Note:MPU-401 emulation need not be enabled.\n");
    Schluessel s[] = {{"PORTADDR", 1, 0}, {"IRQNUM", 0, 0}, {"RAMADDR", 1, 0}};
    if (!LiesAlle(datei, "[TAHITI.DRV]", s)) return 0;
    // Lines are upper-cased before the comparison, so these keys are looked up in capitals. Both
    // are read as decimal numbers, as qxsound.cfg takes them: read as hex, a bit mode of 16 would
    // reach the card as 22.
    int bitmodus = 16, warte = 0;
    IniSektionWert(datei.c_str(), "[TAHITI.DRV]", "BITMODE", 0, &bitmodus);
    IniSektionWert(datei.c_str(), "[TAHITI.DRV]", "EXTRAWAITSTATES", 0, &warte);
    Zeile(ausgabe, "io=", s[0].wert, true);
    Zeile(ausgabe, "ram=", s[2].wert, true);
    Zeile(ausgabe, "irq=", s[1].wert, false);
    Zeile(ausgabe, "bitmode=", bitmodus, false);
    Zeile(ausgabe, "extrawaitstates=", warte, false);
    return 1;
}

int LeseIsp16Cfg(char* ausgabe) {
    const char* isp = std::getenv("ISP16");
    if (!isp) return 0;
    std::string datei = std::string(isp) + "\\isp16.cfg";
    int modus = 0;
    if (!IniSektionWert(datei.c_str(), "[COMMON]", "MODE", 0, &modus)) return 0;
    if (modus != 0) {
        Schluessel s[] = {{"PORT2", 1, 0}, {"IRQ2", 0, 0}, {"DRQ2", 0, 0}};
        if (!LiesAlle(datei, "[CODEC]", s)) return 0;
        Zeile(ausgabe, "wss_io=", s[0].wert, true);
        Zeile(ausgabe, "dma=", s[2].wert, false);
        Zeile(ausgabe, "irq=", s[1].wert, false);
        return 1;
    }
    Schluessel s[] = {{"PORT1", 1, 0}, {"IRQ1", 0, 0}, {"DRQ1", 0, 0}};
    if (!LiesAlle(datei, "[DAC]", s)) return 0;
    HaengeTextAn(ausgabe, "sbemul=1\nblaster=A");
    HaengeHexAn(ausgabe, static_cast<unsigned>(s[0].wert));
    HaengeTextAn(ausgabe, " I");
    HaengeZahlAn(ausgabe, s[1].wert);
    HaengeTextAn(ausgabe, " D");
    HaengeZahlAn(ausgabe, s[2].wert);
    HaengeTextAn(ausgabe, " T4\n");
    return 1;
}

int LeseTrxproIni(const char* verzeichnis, int* port, int* dma, int* irq, int* mpuPort) {
    if (!verzeichnis) return 0;
    static const int ports[] = {0x530, 0x604, 0xE80, 0xF40};
    static const int irqs[] = {7, 9, 10, 11};
    static const int dmas[] = {0, 1, 3};
    std::string datei = std::string(verzeichnis) + "trxpro.ini";  // the directory ends in its separator
    FILE* f = pc::Oeffne(datei.c_str(), "r");
    if (!f) return 0;
    int d = 3, i = 9, m = 0x330, p = -1;
    bool gut = true;
    char zeile[80];
    while (gut && LiesZeile(f, zeile, 79) && zeile[0] != 0x1A) {
        char* gleich = std::strchr(zeile, '=');
        if (!gleich) continue;
        std::string schluessel;
        for (const char* q = zeile; q < gleich; ++q)
            if (!std::isspace(static_cast<unsigned char>(*q)))
                schluessel += static_cast<char>(std::tolower(static_cast<unsigned char>(*q)));
        int n = Zahl(gleich + 1, false);
        if (schluessel == "codecsel") {
            gut = n >= 0 && n < 4;
            if (gut) p = ports[n];
        } else if (schluessel == "codecirqsel") {
            gut = n >= 1 && n <= 4;
            if (gut) i = irqs[n - 1];
        } else if (schluessel == "codecdmasel") {
            gut = n >= 1 && n <= 3;
            if (gut) d = dmas[n - 1];
        } else if (schluessel == "mpu401addr") {
            m = 0x330 + 0x40 * n;
        }
    }
    std::fclose(f);
    if (!gut || p < 0) return 0;  // an index outside the tables, or no codec port
    if (port) *port = p;
    if (dma) *dma = d;
    if (irq) *irq = i;
    if (mpuPort) *mpuPort = m;
    return 1;
}

int LeseSndscapeIni(const char* verzeichnis, int* port, int* dma, int* irq, int* mpuPort, int* mpuIrq, int* sbEmulation,
                    int* produkt) {
    if (!verzeichnis) return 0;
    std::string datei = std::string(verzeichnis) + "\\SNDSCAPE.INI";
    FILE* f = pc::Oeffne(datei.c_str(), "r");
    if (!f) return 0;
    char w[6][33];
    const char* namen[] = {"Product", "Port", "DMA", "IRQ", "SBIRQ", "SBEnable"};
    bool alle = true;
    for (int k = 0; k < 6 && alle; ++k) alle = IniWert(w[k], namen[k], f) == 0;
    char welle[33] = "";
    bool hatWelle = alle && IniWert(welle, "WavePort", f) == 0;
    std::fclose(f);
    if (!alle) return 0;
    int mpu = Zahl(w[1], true);
    int mIrq = Zahl(w[3], false), sIrq = Zahl(w[4], false);
    if (mIrq == 2) mIrq = 9;
    if (sIrq == 2) sIrq = 9;
    auto brett = static_cast<uint16_t>(mpu + 4);
    sdPortOut(brett, 0xF5);
    uint8_t antwort = sdPortIn(brett);
    if ((antwort & 0x0F) != 5 || (antwort >> 4) == 0x0F) return 0;
    int codec;
    if ((antwort >> 4) != 0) {
        codec = mpu + 4;
    } else {
        if (!hatWelle) return 0;
        codec = Zahl(welle, true) - 4;
    }
    if (port) *port = codec;
    if (dma) *dma = Zahl(w[2], false);
    if (irq) *irq = sIrq;
    if (mpuPort) *mpuPort = mpu;
    if (mpuIrq) *mpuIrq = mIrq;
    if (sbEmulation) *sbEmulation = std::strcmp(w[5], "false") == 0 ? 0 : 1;
    if (produkt) *produkt = std::strstr(w[0], "SoundFX") ? 1 : 0;
    return 1;
}
