// The sound-card dialog: lettered menus, the cards' own settings where their drivers keep them,
// and one write of qxsound.cfg at the end. Esc at any question writes nothing.
#include "scrmodul/sound/kartendialog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/klang.h"
#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/textkasten.h"
#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/treiberdateien.h"

uint8_t UnterWindows = 0;

namespace {

constexpr uint16_t Esc = 0x011B;

void KonsoleText(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

bool KonsoleZeile(char* puffer, int n) {
    std::string zeile;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n')
        if (c != '\r' && zeile.size() + 1 < static_cast<size_t>(n)) zeile += static_cast<char>(c);
    if (c == EOF && zeile.empty()) return false;
    std::memcpy(puffer, zeile.c_str(), zeile.size() + 1);
    return true;
}

// The console reads a line per key: its first character, Return for an empty line, Esc at the end.
uint16_t KonsoleTaste() {
    char zeile[80];
    if (!KonsoleZeile(zeile, sizeof zeile)) return Esc;
    if (!zeile[0]) return 0x1C0D;
    if (zeile[0] == 0x1B) return Esc;
    return static_cast<uint8_t>(zeile[0]);
}

void FensterText(const char* text) {
    TextFensterPrintf("%s", text);
}

bool FensterZeile(char* puffer, int n) {
    std::vector<char> zeile(static_cast<size_t>(std::max(TextFenster.MaxSpalten, 0)) + 256, '\0');
    if (!TextFensterEingabe(zeile.data())) return false;
    std::snprintf(puffer, static_cast<size_t>(n), "%s", zeile.data());
    return true;
}

// Alt+X and closing the window end the program here as in every other wait of the library.
uint16_t FensterTaste() {
    for (;;) {
        if (AbbruchFlag) ScrmFehler("ProgrammAbbruch");
        uint32_t status = TastenStatus();
        if (status & 0xFFFF) return static_cast<uint16_t>(status);
    }
}

DialogEinAusgabe ea{KonsoleText, KonsoleTaste, KonsoleZeile};

void Druck(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Druck(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ea.ausgabe(text);
}

struct Abbruch {};

// What a question prints besides its answers: the menu's own lines in place of the columns laid
// out from the answers, and a note printed before or after the answer lines.
struct Anzeige {
    std::vector<std::string> zeilen;
    const char* hinweisVorher = nullptr;
    const char* hinweisNachher = nullptr;
};

// A lettered question: the index of the answer; Return gives `vorgabe` (-1: no default); Esc ends
// the dialog; other keys are ignored.
int Frage(const char* frage, const std::vector<std::string>& antworten, int vorgabe, const Anzeige& anzeige = {}) {
    Druck("%s\n", frage);
    if (anzeige.hinweisVorher) Druck("%s\n", anzeige.hinweisVorher);
    if (!anzeige.zeilen.empty()) {
        for (const std::string& zeile : anzeige.zeilen) Druck("%s\n", zeile.c_str());
    } else {
        // Columns as wide as the longest answer and six more, as many to a line as the 78 columns
        // of the console and the SOUND-SETUP window hold.
        size_t laengste = 0;
        for (const std::string& antwort : antworten) laengste = std::max(laengste, antwort.size());
        const int spalte = static_cast<int>(laengste) + 3 + 6;
        const size_t jeZeile = static_cast<size_t>(std::max(1, 78 / spalte));
        std::string zeile;
        for (size_t i = 0; i < antworten.size(); ++i) {
            char eintrag[96];
            const bool letzte = i % jeZeile == jeZeile - 1 || i + 1 == antworten.size();
            std::snprintf(eintrag, sizeof eintrag, "%c. %-*s", static_cast<char>('A' + i), letzte ? 0 : spalte - 3,
                          antworten[i].c_str());
            zeile += eintrag;
            if (letzte) {
                Druck("%s\n", zeile.c_str());
                zeile.clear();
            }
        }
    }
    if (anzeige.hinweisNachher) Druck("%s\n", anzeige.hinweisNachher);
    for (;;) {
        uint16_t taste = ea.taste();
        if (taste == Esc || (taste & 0xFF) == 0x1B) throw Abbruch{};
        int c = taste & 0xFF;
        if (c == 0x0D && vorgabe >= 0) return vorgabe;
        if (c >= 'a' && c <= 'z') c -= 32;
        int i = c - 'A';
        if (i >= 0 && i < static_cast<int>(antworten.size())) return i;
    }
}

// Fixed answer lists.
const std::vector<std::string> SbPorts = {"210", "220", "230", "240", "250", "260"};
const std::vector<std::string> MpuPorts = {"300", "310", "320", "330", "340", "350",
                                           "360", "370", "380", "390", "3A0", "3B0"};
const char* const Geraete[] = {"blaster",    "pas16", "mpu401",   "gravis", "wss", "soundman", "audiotrix",
                               "soundscape", "rap10", "monterey", "isp16",  "ess", "none"};

std::vector<std::string> Zahlen(int von, int bis) {
    std::vector<std::string> z;
    for (int i = von; i <= bis; ++i) z.push_back(std::to_string(i));
    return z;
}
std::vector<std::string> Irqs(int von, int bis) {
    std::vector<std::string> z;
    for (int i = von; i <= bis; ++i) z.push_back("IRQ " + std::to_string(i));
    return z;
}

class Ausgabe {
public:
    explicit Ausgabe(char* puffer) : text(puffer) { text[0] = '\0'; }
    void Zeile(const char* schluessel, const std::string& wert) {
        HaengeTextAn(text, schluessel);
        HaengeTextAn(text, wert.c_str());
        HaengeTextAn(text, "\n");
    }
    void Zeile(const char* schluessel, int wert) { Zeile(schluessel, std::to_string(wert)); }
    void Hex(const char* schluessel, int wert) {
        char zahl[8] = "";
        HaengeHexAn(zahl, static_cast<unsigned>(wert));
        Zeile(schluessel, zahl);
    }
    char* text;
};

std::string Umgebung(const char* name) {
    const char* w = std::getenv(name);
    return w ? w : "";
}

void SoundBlaster(Ausgabe& aus, int optionen) {
    static const std::vector<std::string> typen = {"Sound Blaster 1.5 (2 plugs)",
                                                   "Sound Blaster Pro CT1330 (Old cards)",
                                                   "Sound Blaster 2.0 (3 plugs)",
                                                   "Sound Blaster Pro CT1600 (Recent cards)",
                                                   "Sound Blaster 16",
                                                   "Sound Blaster AWE32"};
    static const int typnummer[] = {1, 2, 3, 4, 6, 6};
    const char* typFrage = "Select Sound Blaster Type (or Enter for Sound Blaster 2.0):";
    std::string blaster = Umgebung("BLASTER");
    if (!blaster.empty()) {
        if (blaster.find_first_of("Tt") == std::string::npos)
            blaster += " t" + std::to_string(typnummer[Frage(typFrage, typen, 2)]);
        aus.Zeile("blaster=", blaster);
        return;
    }
    int typ = Frage(typFrage, typen, 2);
    int port = Frage("Select Sound Blaster IO Address (or ENTER for 220):", SbPorts, 1);
    int dma = Frage("Select Sound Blaster 8-bit DMA (or ENTER for DMA 1):", Zahlen(0, 3), 1);
    std::string wert = "A" + SbPorts[static_cast<size_t>(port)] + " D" + std::to_string(dma);
    if ((optionen & 0x10) && typnummer[typ] == 6)
        wert += " H" + std::to_string(Frage("Select Sound Blaster 16-bit DMA (or ENTER for DMA 5):", Zahlen(0, 7), 5));
    int vorgabe = typnummer[typ] == 6 ? 5 : 7;
    char frage[80];
    std::snprintf(frage, sizeof frage, "Select Sound Blaster IRQ (or Enter for IRQ %d):", vorgabe);
    wert += " I" + std::to_string(Frage(frage, Irqs(1, 15), vorgabe - 1) + 1);
    wert += " T" + std::to_string(typnummer[typ]);
    aus.Zeile("blaster=", wert);
    aus.Zeile("awe=", typ == 5 ? 1 : 0);
}

void Gravis(Ausgabe& aus, int optionen) {
    std::string snd = Umgebung("ULTRASND");
    if (snd.empty()) {
        int port = Frage("Select Gravis IO Address (or ENTER for 220):", SbPorts, 1);
        int dma = Frage("Select Gravis DMA (or ENTER for DMA 1):", Zahlen(0, 7), 1);
        int irq = Frage("Select Gravis IRQ (or Enter for IRQ 11):", Irqs(1, 15), 10) + 1;
        snd = SbPorts[static_cast<size_t>(port)] + "," + std::to_string(dma) + "," + std::to_string(dma) + "," +
              std::to_string(irq) + ",7";
    }
    aus.Zeile("ultrasnd=", snd);
    std::string dir = Umgebung("ULTRADIR");
    while (dir.empty()) {
        Druck("Enter Gravis Directory:\n");
        char zeile[160];
        // An empty line, Esc or the end of input leave the question: the line input drops Esc.
        if (!ea.zeile(zeile, sizeof zeile) || zeile[0] == 0x1B || !zeile[0]) throw Abbruch{};
        ZeileSaeubern(zeile);
        std::string kandidat = zeile;
        if (FILE* f = pc::Oeffne((kandidat + "\\midi\\ultramid.ini").c_str(), "r")) {
            std::fclose(f);
            dir = kandidat;
        }
    }
    aus.Zeile("ultradir=", dir);
    int modus = 0;
    if (optionen & 8) {
        modus = Frage("Select Gravis Playing mode: (or ENTER for General MIDI):",
                      {"General MIDI.  Patches pre-loaded.", "8-bit.   Patches loaded for each song",
                       "16-bit.  Patches loaded for each song"},
                      0,
                      {{"A. General MIDI.  Patches pre-loaded.", "B. 8-bit.   Patches loaded for each song",
                        "C. 16-bit.  Patches loaded for each song"},
                       nullptr,
                       "Note: The modes that load patches for each song may fail\n"
                       "with songs that have a large number of patches."});
    } else if (optionen & 0x20) {
        modus = 1;
    } else if (optionen & 0x40) {
        modus = 2;
    }
    static const char* const modi[] = {"-c-l-m110", "-l-m110", "-16-l-m110"};
    aus.Zeile("ultramid=", modi[modus]);
}

const std::vector<std::string> WssPorts = {"530", "604", "E80", "F40"};
const char* const WssPortText[] = {"530", "604", "e80", "f40"};

void WindowsSoundSystem(Ausgabe& aus) {
    uint16_t port = 0;
    uint8_t dma = 0, irq = 0;
    bool gefunden = sdDetectWss(&port, &dma, &irq) != 0;
    if (!gefunden && LeseWssIni(aus.text)) return;
    int codec;
    if (gefunden) {
        codec = port;
        aus.Hex("wss_io=", port);
    } else {
        int i = Frage("Select Windows Sound System IO Address (or ENTER for 530):", WssPorts, 0);
        codec = std::strtol(WssPortText[i], nullptr, 16);
        aus.Zeile("wss_io=", WssPortText[i]);
    }
    if (gefunden)
        aus.Zeile("dma=", dma);
    else if (!Umgebung("WSS_DMA").empty())
        aus.Zeile("dma=", Umgebung("WSS_DMA"));
    else
        aus.Zeile("dma=", std::vector<int>{0, 1, 3}[static_cast<size_t>(
                              Frage("Select Windows Sound System DMA (or ENTER for DMA 1):", {"0", "1", "3"}, 1))]);
    if (gefunden) {
        aus.Zeile("irq=", irq);
        return;
    }
    if (!Umgebung("WSS_IRQ").empty()) {
        aus.Zeile("irq=", Umgebung("WSS_IRQ"));
        return;
    }
    static const int irqs[] = {7, 9, 10, 11};
    int maske = sdWssFreeIrqs(static_cast<uint16_t>(codec));
    int vorgabe = 7;
    for (int b = 3; b >= 0; --b)
        if (maske & (1 << b)) vorgabe = irqs[b];
    Druck("Select Windows Sound System IRQ (or Enter for IRQ %d):\n", vorgabe);
    if (maske) Druck("*  indicates available IRQ\n");
    auto stern = [&](int b) { return (maske & (1 << b)) ? '*' : ' '; };
    Druck("A. IRQ 7%c  B. IRQ 9%c  C. IRQ 10%c  D. IRQ 11%c\n", stern(0), stern(1), stern(2), stern(3));
    for (;;) {
        uint16_t taste = ea.taste();
        if (taste == Esc || (taste & 0xFF) == 0x1B) throw Abbruch{};
        int c = taste & 0xFF;
        if (c >= 'a' && c <= 'z') c -= 32;
        if (c == 0x0D || c == 'E') {
            aus.Zeile("irq=", vorgabe);
            return;
        }
        if (c >= 'A' && c <= 'D') {
            aus.Zeile("irq=", irqs[c - 'A']);
            return;
        }
    }
}

void AudiotrixPro(Ausgabe& aus) {
    int port = 0, dma = 0, irq = 0, mpu = 0;
    std::string dir = Umgebung("MEDIATRIX");
    if (!dir.empty() && LeseTrxproIni(dir.c_str(), &port, &dma, &irq, &mpu)) {
        aus.Hex("wss_io=", port);
        aus.Zeile("dma=", dma);
        aus.Zeile("irq=", irq);
        aus.Hex("mpuio=", mpu);
        return;
    }
    aus.Zeile("wss_io=", WssPortText[Frage("Select Audiotrix Pro IO Address (or ENTER for 530):", WssPorts, 0)]);
    if (!Umgebung("WSS_DMA").empty())
        aus.Zeile("dma=", Umgebung("WSS_DMA"));
    else
        aus.Zeile("dma=", std::vector<int>{0, 1, 3}[static_cast<size_t>(
                              Frage("Select Audiotrix Pro Playback DMA (or ENTER for DMA 3):", {"0", "1", "3"}, 2))]);
    if (!Umgebung("WSS_IRQ").empty())
        aus.Zeile("irq=", Umgebung("WSS_IRQ"));
    else
        aus.Zeile("irq=", std::vector<int>{7, 9, 10, 11}[static_cast<size_t>(
                              Frage("Select Audiotrix Pro IRQ (or Enter for IRQ 9):", {"7", "9", "10", "11"}, 1))]);
    aus.Zeile(
        "mpuio=",
        MpuPorts[static_cast<size_t>(Frage("Select Audiotrix MPU401 IO Address (or ENTER for 330):", MpuPorts, 3))]);
}

void SoundManWave(Ausgabe& aus, int optionen) {
    std::string blaster = Umgebung("BLASTER");
    if (!blaster.empty()) {
        aus.Zeile("blaster=", blaster);
        return;
    }
    int port = Frage("Select SoundMan Wave IO Address (or ENTER for 220):", SbPorts, 1);
    int dma = Frage("Select SoundMan Wave DMA (or ENTER for DMA 1):", Zahlen(0, 3), 1);
    int irq = Frage("Select SoundMan Wave IRQ (or Enter for IRQ 7):", Irqs(1, 15), 6) + 1;
    int dma16 =
        (optionen & 0x10) ? Frage("Select SoundMan Wave 16-bit DMA (or ENTER for DMA 5):", Zahlen(0, 7), 5) : -1;
    int mpu = Frage("Select MPU401 IO Address (or ENTER for 330):", MpuPorts, 3);
    std::string wert =
        "A" + SbPorts[static_cast<size_t>(port)] + " D" + std::to_string(dma) + " I" + std::to_string(irq) + " T1";
    if (dma16 >= 0) wert += " H" + std::to_string(dma16);
    wert += " P" + MpuPorts[static_cast<size_t>(mpu)];
    aus.Zeile("blaster=", wert);
}

void Soundscape(Ausgabe& aus) {
    int port = 0, dma = 0, irq = 0, mpu = 0, mpuIrq = 0, sb = 0, produkt = 0;
    std::string dir = Umgebung("SNDSCAPE");
    if (!dir.empty() && LeseSndscapeIni(dir.c_str(), &port, &dma, &irq, &mpu, &mpuIrq, &sb, &produkt)) {
        aus.Hex("mpuio=", mpu);
        aus.Hex("wss_io=", port);
        aus.Zeile("dma=", dma);
        aus.Zeile("irq=", irq);
        aus.Zeile("mpuinirq=", mpuIrq);
        aus.Zeile("sbemul=", sb);
        aus.Zeile("oldirqs=", produkt);
        return;
    }
    int m = Frage("Select Ensoniq Soundscape MPU401 IO Address (or ENTER for 330):", MpuPorts, 3);
    aus.Zeile("mpuio=", MpuPorts[static_cast<size_t>(m)]);
    int mpuPort = static_cast<int>(std::strtol(MpuPorts[static_cast<size_t>(m)].c_str(), nullptr, 16));
    auto brett = static_cast<uint16_t>(mpuPort + 4);
    sdPortOut(brett, 0xF5);
    uint8_t antwort = sdPortIn(brett);
    if ((antwort & 0x0F) != 5 || (antwort >> 4) == 0x0F) throw Abbruch{};
    if ((antwort >> 4) == 0)
        aus.Zeile("wss_io=", WssPortText[Frage("Select Ensoniq Soundscape IO Address (or ENTER for 534):",
                                               {"534", "608", "E84", "F44"}, 0)]);
    else
        aus.Hex("wss_io=", mpuPort + 4);
    aus.Zeile("dma=", std::vector<int>{0, 1, 3}[static_cast<size_t>(
                          Frage("Select Ensoniq Soundscape Playback DMA (or ENTER for DMA 1):", {"0", "1", "3"}, 1))]);
    static const std::vector<int> irqs = {2, 5, 7, 10};
    aus.Zeile("irq=", irqs[static_cast<size_t>(
                          Frage("Select Ensoniq Soundscape IRQ (or Enter for IRQ 7):", {"2", "5", "7", "10"}, 2))]);
    aus.Zeile(
        "mpuinirq=",
        irqs[static_cast<size_t>(Frage("Select Ensoniq MPU401 IRQ (or Enter for IRQ 2):", {"2", "5", "7", "10"}, 0))]);
    aus.Zeile("sbemul=", Frage("Ensonix Sound Blaster Emulation (or Enter for ON):", {"On", "Off"}, 0) == 0 ? 1 : 0);
    // oldirqs marks a SoundFX board with 1, as the SNDSCAPE.INI reader gives it.
    aus.Zeile("oldirqs=", Frage("Ensonix Product=SoundFX (or Enter for YES):", {"No", "Yes"}, 1));
}

void Rap10(Ausgabe& aus) {
    if (LeseRap10Ini(aus.text)) return;
    static const std::vector<std::string> ports = {"220", "230", "240", "250", "320", "330", "340", "350"};
    aus.Zeile("mpuio=", ports[static_cast<size_t>(Frage("Select RAP 10 IO Address (or ENTER for 330):", ports, 5))]);
    static const int dma[][2] = {{5, 6}, {5, 7}, {6, 7}, {5, 5}, {6, 6}, {7, 7}};
    int d = Frage("Select Rap 10 DMA (or ENTER for DMA 5/6):", {"5/6", "5/7", "6/7 (stereo)", "5", "6", "7 (mono)"}, 0);
    aus.Zeile("dma=", dma[d][0]);
    aus.Zeile("dma1=", dma[d][1]);
    static const std::vector<int> irqs = {5, 7, 9, 10, 11};
    aus.Zeile(
        "irq=",
        irqs[static_cast<size_t>(Frage("Select Rap 10 IRQ (or Enter for IRQ 9):", {"5", "7", "9", "10", "11"}, 2))]);
}

void Monterey(Ausgabe& aus) {
    if (LeseMontereyIni(aus.text)) return;
    static const std::vector<std::string> ports = {"210", "220", "230", "240", "250", "260", "290", "3E0"};
    static const char* const portText[] = {"210", "220", "230", "240", "250", "260", "290", "3e0"};
    aus.Zeile("io=", portText[Frage("Select Turtle Beach Monterey IO Address (or ENTER for 290):", ports, 6)]);
    static const std::vector<std::string> bereiche = {"B000", "C800", "D000", "D800", "E000", "E800"};
    const Anzeige hinweis{
        {}, "NOTE: This region must be excluded from emm386.\nExample: device=c:\\dos\\emm386.exe ram x=d000-d7ff"};
    aus.Zeile("ram=", bereiche[static_cast<size_t>(Frage(
                          "Select Monterey hi memory region (or ENTER for $D000-$D7FF):", bereiche, 2, hinweis))]);
    static const std::vector<int> irqs = {5, 7, 9, 10, 11, 12, 15};
    aus.Zeile("irq=", irqs[static_cast<size_t>(Frage(
                          "Select Monterey IRQ (or Enter for IRQ 10):", {"5", "7", "9", "10", "11", "12", "15"}, 3))]);
    Druck("Please wait.  This card takes about 12 seconds to start.\n");
}

void Ess688(Ausgabe& aus) {
    std::string blaster = Umgebung("BLASTER");
    if (!blaster.empty()) {
        aus.Zeile("blaster=", blaster);
        return;
    }
    static const std::vector<std::string> ports = {"220", "230", "240", "250"};
    int p = Frage("Select ESS IO Address (or ENTER for 220):", ports, 0);
    uint16_t antwort =
        sdDetectEss(static_cast<uint16_t>(std::strtol(ports[static_cast<size_t>(p)].c_str(), nullptr, 16)));
    int dma, irq;
    if (antwort != 0xFFFF) {
        irq = antwort >> 8;
        dma = antwort & 0xFF;
    } else {
        dma = std::vector<int>{
            0, 1, 3}[static_cast<size_t>(Frage("Select ESS DMA (or ENTER for DMA 1):", {"0", "1", "3"}, 1))];
        irq = std::vector<int>{
            5, 7, 9, 10}[static_cast<size_t>(Frage("Select ESS IRQ (or Enter for IRQ 7):", {"5", "7", "9", "10"}, 1))];
    }
    aus.Zeile("blaster=",
              "A" + ports[static_cast<size_t>(p)] + " D" + std::to_string(dma) + " I" + std::to_string(irq) + " T4");
}

int WindowsHinweis() {
    Druck(
        "Microsoft Windows detected\nBefore configuring this program inside of Windows,\n"
        "please make sure that all other Windows applications are closed.\n");
    auto tasten = [] {
        Druck(
            "Press Return or SPACE to continue.\nPress ESC to return to Windows.\nIf are having difficulty press "
            "'?'\n");
    };
    tasten();
    for (;;) {
        uint16_t taste = ea.taste();
        int c = taste & 0xFF;
        if (taste == Esc || c == 0x1B) return 0;
        if (c == ' ' || c == 0x0D || c == 0x0A) return 1;
        if (c == '?') {
            Druck(
                "Microsoft Windows detected\nBefore configuring this program inside of Windows,\n"
                "If you get error messages from Windows, you may be experiencing a\n"
                "conflict with your Windows sound drivers.\n"
                "If problems persist, call your sound card manufacturer to see if they have\n"
                "new drivers that allow sound with DOS applications.\n"
                "If you have persistent problems, try running this program from DOS.\n"
                "Note: This program does not require any Sound or Music drivers\n"
                "to be installed in Windows.\n");
            tasten();
        }
    }
}

// The buffer's lines with CR LF, as DOS's text mode stores them; false when a write or the close fails.
bool SchreibeKonfig(const char* pfad, const char* text) {
    FILE* f = pc::Oeffne(pfad, "w");
    if (!f) return false;
    std::string dos;
    for (const char* q = text; *q; ++q) {
        if (*q == '\n') dos += '\r';
        dos += *q;
    }
    bool gut = std::fwrite(dos.data(), 1, dos.size(), f) == dos.size();
    gut = std::fclose(f) == 0 && gut;
    return gut;
}

}  // namespace

void SetzeDialogKonsole() {
    ea = {KonsoleText, KonsoleTaste, KonsoleZeile};
}
void SetzeDialogFenster() {
    ea = {FensterText, FensterTaste, FensterZeile};
}
void SetzeDialogEinAusgabe(const DialogEinAusgabe& neu) {
    ea = neu;
}
void DialogText(const char* text) {
    ea.ausgabe(text);
}
bool DialogZeile(char* puffer, int n) {
    return ea.zeile(puffer, n);
}

int FrageIsp16(char* ausgabe) {
    Ausgabe aus(ausgabe + std::strlen(ausgabe));
    try {
        if (Frage("ISP 16 emulation type (or ENTER for Sound Blaster):", {"Sound Blaster", "Windows Sound System"}, 0,
                  {{"A. Sound Blaster  B. Windows Sound System"}}) == 0) {
            static const char* const ports[] = {"A220", "A240"};
            std::string wert =
                ports[Frage("Select Sound Blaster IO Address for IPS16 (or ENTER for 220):", {"220", "240"}, 0)];
            wert +=
                " D" +
                std::to_string(
                    Frage("Select Sound Blaster DMA channel for ISP16 (or ENTER for DMA 1):", {"1", "2", "3"}, 0) + 1);
            static const int irqs[] = {5, 7, 11};
            wert += " I" +
                    std::to_string(
                        irqs[Frage("Select Sound Blaster IRQ for ISP16 (or Enter for IRQ 7):", {"5", "7", "11"}, 1)]);
            aus.Zeile("blaster=", wert + " T4\n");
            aus.Zeile("sbemul=", 1);
        } else {
            aus.Zeile("wss_io=",
                      WssPortText[Frage("Select Windows Sound System IO address for ISP 16 (or ENTER for 530):",
                                        {"530", "604", "e80", "f40"}, 0)]);
            aus.Zeile("dma=",
                      std::vector<int>{0, 1, 3}[static_cast<size_t>(Frage(
                          "Select Windows Sound System DMA for ISP16 (or ENTER for DMA 1):", {"0", "1", "3"}, 1))]);
            aus.Zeile("irq=",
                      std::vector<int>{7, 9, 10, 11}[static_cast<size_t>(
                          Frage("Select Windows Sound System IRQ (or Enter for IRQ 7):", {"7", "9", "10", "11"}, 0))]);
        }
    } catch (const Abbruch&) {
        return 0;
    }
    return 1;
}

int KartenDialog(const char* pfad, int optionen) {
    // Set to the text window, but none is open (the library's start before any window): the console.
    DialogEinAusgabe gewaehlt = ea;
    if (ea.ausgabe == FensterText && !TextFenster.Formatpuffer) ea = {KonsoleText, KonsoleTaste, KonsoleZeile};
    struct Zurueck {
        DialogEinAusgabe& ziel;
        DialogEinAusgabe wert;
        ~Zurueck() { ziel = wert; }
    } zurueck{ea, gewaehlt};
    UnterWindows = 0;
    if (sdWindowsVersion() >= 3) {
        if (!WindowsHinweis()) return 0;
        UnterWindows = 1;
    }
    auto* puffer = static_cast<char*>(ScrmAllocNr(static_cast<int32_t>(DialogTextGroesse)));
    if (!puffer) return 0;
    Ausgabe aus(puffer);
    int ergebnis = 0;
    try {
        static const Anzeige musikMenue{{"A. Sound Blaster              B. Pro Audio Studio 16",
                                         "C. MPU401 Midi                D. Gravis",
                                         "E. Windows Sound System       F. Logitech SoundMan Wave",
                                         "G  Audiotrix Pro              H. Ensoniq Soundscape",
                                         "I. Roland Rap10               J. Turtle Beach Monterey",
                                         "K. ISP-16                     L. ESS 688", "M. No music card"}};
        int musik = Frage("Select music card type:",
                          {"Sound Blaster", "Pro Audio Studio 16", "MPU401 Midi", "Gravis", "Windows Sound System",
                           "Logitech SoundMan Wave", "Audiotrix Pro", "Ensoniq Soundscape", "Roland Rap10",
                           "Turtle Beach Monterey", "ISP-16", "ESS 688", "No music card"},
                          -1, musikMenue);
        int digital = musik;
        if (musik == 2) {
            static const Anzeige klangMenue{
                {"A. Sound Blaster              B. Pro Audio Spectrum 16",
                 "C. Gravis                     D. Windows Sound System",
                 "E. Logitech SoundMan Wave     F. Audiotrix Pro", "G. Ensoniq Soundscape         H. Roland Rap10",
                 "I. Turtle Beach Monterey      J. ISP-16", "K. ESS 688                    L. No sound card"}};
            digital = Frage("Select sound card type:",
                            {"Sound Blaster", "Pro Audio Spectrum 16", "Gravis", "Windows Sound System",
                             "Logitech SoundMan Wave", "Audiotrix Pro", "Ensoniq Soundscape", "Roland Rap10",
                             "Turtle Beach Monterey", "ISP-16", "ESS 688", "No sound card"},
                            -1, klangMenue);
            if (digital >= 2) ++digital;  // the list skips the MPU-401
        }
        if (digital == 0) SoundBlaster(aus, optionen);
        if (digital == 3) Gravis(aus, optionen);
        if (digital == 4) WindowsSoundSystem(aus);
        if (digital == 6) AudiotrixPro(aus);
        if (digital == 5) SoundManWave(aus, optionen);
        if (musik == 2)
            aus.Zeile(
                "mpuio=",
                MpuPorts[static_cast<size_t>(Frage("Select MPU401 IO Address (or ENTER for 330):", MpuPorts, 3))]);
        if (digital == 7) Soundscape(aus);
        if (digital == 8) Rap10(aus);
        if (digital == 9) Monterey(aus);
        if (digital == 10 && !LeseIsp16Cfg(aus.text) && !FrageIsp16(aus.text)) throw Abbruch{};
        if (digital == 11) Ess688(aus);
        if (optionen & 2) {
            aus.Zeile(
                "mpuinio=",
                MpuPorts[static_cast<size_t>(Frage("Select MPU401 Input Address (or ENTER for 330):", MpuPorts, 3))]);
            aus.Zeile("mpuinirq=", Frage("Select MPU401 Midi Input IRQ (or Enter for IRQ 2):", Irqs(1, 15), 1,
                                         {{}, "(Sound Blaster 16 and AWE 32 MPU401 usually are on IRQ 5 or IRQ 7)"}) +
                                       1);
        }
        aus.Zeile("fmspeed=", digital == 1 ? 16 : 128);
        if (optionen & 0x10) aus.Zeile("16bit=", 1);
        aus.Zeile("midi=", Geraete[musik]);
        aus.Zeile("wave=", Geraete[digital]);
        ergebnis = SchreibeKonfig(pfad, puffer) ? 1 : 0;
    } catch (const Abbruch&) {
        ergebnis = 0;
    }
    ScrmFree(puffer);
    return ergebnis;
}
