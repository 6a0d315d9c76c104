// The library's start and stop: the order in which the machine services come up and go down, the
// library's own ini sections, the start-up log, the Ctrl+Break handler and the fatal stop.
#include "scrmodul/core/start.h"

#include <errno.h>  // program_invocation_name: the run-time's first command-line argument

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>

#include "platform/cp437.h"
#include "platform/maschine.h"
#include "scrmodul/core/dpmi.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/klangstart.h"

volatile uint8_t AbbruchFlag = 0;
uint8_t Breitbild = 0, Seitenwechsel = 0, KlangGewuenscht = 0, AnzeigeKorrektur = 0, OhneKartendialog = 0;
char QxsoundPfad[80] = "", HigruPfad[80] = "", BrushPfad[80] = "", PalPfad[80] = "", SchmuPfad[80] = "",
     MusikPfad[80] = "", FontPfad[80] = "", SoundPfad[80] = "", SchreibPfad[80] = "", AnimPfad[80] = "";
char VesaDaten1[40] = "", VesaDaten2[40] = "";
int32_t MausMulX = 4, MausMulY = 4;

namespace {

Bibliotheksvariante Variante = Bibliotheksvariante::Spiel;

int32_t InitZaehler = 0;
int SoundErgebnis = -1;
int StartVideoModus = 3;
bool StartlogZu = false;
bool TimervektorGesichert = false;
bool IsrGesperrt = false;
char IniDatei[80] = "ScrModul.ini";

constexpr int IniZeileLaenge = 80;
constexpr int QxinitZeileLaenge = 90;
constexpr size_t AbschnittGroesse = 16384;
constexpr int VerzeichnisMax = 78;  // characters before the appended "\"
constexpr int KitTimerteiler = 9321;
constexpr uint32_t Taktrate = 1280;  // tenths of Hz
constexpr uint16_t PitRate = 128;

// The start menus' own, older start-up line.
constexpr int StartmenueVersionHaupt = 0x01, StartmenueVersionNeben = 0x07;

bool IstLeer(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

/// The k-th blank-separated word of a line (from 0), cut to fit `ziel`; false when there is none.
bool HoleWort(const char* zeile, int k, std::span<char> ziel) {
    const char* p = zeile;
    for (int i = 0;; ++i) {
        while (*p && IstLeer(*p)) ++p;
        if (!*p) return false;
        const char* ende = p;
        while (*ende && !IstLeer(*ende)) ++ende;
        if (i == k) {
            const size_t laenge = std::min<size_t>(static_cast<size_t>(ende - p), ziel.size() - 1);
            std::memcpy(ziel.data(), p, laenge);
            ziel[laenge] = '\0';
            return true;
        }
        p = ende;
    }
}

const char* NaechsteZeile(const char* zeile) {
    return zeile + std::strlen(zeile) + 1;
}

/// The lines of one section of the ini file kept in memory.
class Iniabschnitte {
public:
    Iniabschnitte(std::span<char> zeilen, std::span<char> abschnitt) : zeilen_(zeilen), abschnitt_(abschnitt) {}

    /// The lines after the header of a section, as a stored-line list; nullptr when it is absent.
    const char* Suche(const char* kopf) {
        if (SucheAbschnitt(abschnitt_, zeilen_.data(), kopf) != 0) return nullptr;
        return NaechsteZeile(abschnitt_.data());
    }

private:
    std::span<char> zeilen_;
    std::span<char> abschnitt_;
};

void Kopiere(std::span<char> ziel, const char* text) {
    std::snprintf(ziel.data(), ziel.size(), "%s", text);
}

void LeseZugriff(Iniabschnitte& ini) {
    const char* zeile = ini.Suche("[machzugriffkori]");
    if (!zeile) return;
    char worte[4][IniZeileLaenge];
    for (int i = 0; i < 4; ++i)
        if (!HoleWort(zeile, i, worte[i])) Kopiere(worte[i], "NULL");
    InitMeldung("Zugriff:\n   %s\n   %s\n   %s\n   %s\n", worte[0], worte[1], worte[2], worte[3]);
    const auto pfad = [&](int i) { return GleichOhneFall(worte[i], "NULL") ? nullptr : worte[i]; };
    ArchivInit(pfad(0), pfad(1), pfad(2), pfad(3));
}

void LeseVerzeichnis(Iniabschnitte& ini, const char* kopf, const char* etikett, char (&verzeichnis)[80]) {
    const char* zeile = ini.Suche(kopf);
    if (!zeile) return;
    size_t laenge = std::min<size_t>(std::strlen(zeile), VerzeichnisMax);
    std::memcpy(verzeichnis, zeile, laenge);
    if (laenge > 0 && verzeichnis[laenge - 1] != '\\') verzeichnis[laenge++] = '\\';
    verzeichnis[laenge] = '\0';
    InitMeldung("  %-16s: %s\n", etikett, verzeichnis);
}

void LeseVesa(Iniabschnitte& ini) {
    const char* zeile = ini.Suche("[Vesa.cfg]");
    if (!zeile) return;
    char* daten[2] = {VesaDaten1, VesaDaten2};
    for (int i = 0; i < 2 && *zeile; ++i, zeile = NaechsteZeile(zeile)) {
        if (!HoleWort(zeile, 1, std::span<char>(daten[i], sizeof VesaDaten1))) daten[i][0] = '\0';
        InitMeldung("VesaDaten%d:%s\n", i + 1, zeile);
    }
}

int32_t MausFaktor(const char* zeile) {
    char wort[IniZeileLaenge];
    if (!*zeile || !HoleWort(zeile, 1, wort)) return 4;
    const long wert = std::strtol(wort, nullptr, 10);
    return (wert < 1 || wert > 16) ? 4 : static_cast<int32_t>(wert);
}

void LeseMaus(Iniabschnitte& ini) {
    const char* zeile = ini.Suche("[Maus.cfg]");
    if (!zeile) return;
    MausMulX = MausFaktor(zeile);
    if (*zeile) zeile = NaechsteZeile(zeile);
    MausMulY = MausFaktor(zeile);
    InitMeldung("MausMulX:%d\n", MausMulX);
    InitMeldung("MausMulY:%d\n", MausMulY);
}

struct Verzeichnisabschnitt {
    const char* Kopf;
    const char* Etikett;
    char* Verzeichnis;
};

void LeseAbschnitte(Iniabschnitte& ini) {
    LeseZugriff(ini);

    Kopiere(QxsoundPfad, program_invocation_name ? program_invocation_name : "");
    LeseVerzeichnis(ini, "[qxsound.cfg]", "qxsoundPfad", QxsoundPfad);

    LeseVerzeichnis(ini, "[Higru.cfg]", "HigruPfad", HigruPfad);
    LeseVerzeichnis(ini, "[Brush.cfg]", "BrushPfad", BrushPfad);
    LeseVerzeichnis(ini, "[Pal.cfg]", "PalPfad", PalPfad);
    LeseVerzeichnis(ini, "[Schmu.cfg]", "SchmuPfad", SchmuPfad);
    LeseVerzeichnis(ini, "[Musik.cfg]", "MusikPfad", MusikPfad);
    LeseVerzeichnis(ini, "[Font.cfg]", "FontPfad", FontPfad);
    LeseVerzeichnis(ini, "[Sound.cfg]", "SoundPfad", SoundPfad);
    LeseVerzeichnis(ini, "[Schreib.cfg]", "SchreibPfad", SchreibPfad);
    LeseVerzeichnis(ini, "[Anim.cfg]", "AnimPfad", AnimPfad);

    LeseVesa(ini);
    LeseMaus(ini);
}

/// Reads the whole ini file as stored lines. -11 without memory for them, 1 when the file cannot be
/// read (start-up goes on with the values at load), 0 done.
int LeseIni(std::span<char> abschnitt) {
    Strom* datei = Dateizugriff.Oeffnen(IniDatei, "rb");
    if (!datei) return 1;
    const long laenge = Dateizugriff.Laenge(datei);
    Dateizugriff.Schliessen(datei);
    datei = Dateizugriff.Oeffnen(IniDatei, "rt");
    if (!datei) return 1;

    const size_t groesse = static_cast<size_t>(std::max(laenge, 0L)) + 1000;
    std::unique_ptr<char[]> zeilen(new (std::nothrow) char[groesse]);
    if (!zeilen) {
        Dateizugriff.Schliessen(datei);
        return -11;
    }
    const std::span<char> speicher(zeilen.get(), groesse);
    size_t belegt = 0;
    speicher[0] = '\0';
    char zeile[IniZeileLaenge];
    while (LeseIniZeile(zeile, sizeof zeile, datei))
        if (!HaengeZeileAn(speicher, belegt, zeile)) break;
    Dateizugriff.Schliessen(datei);

    Iniabschnitte ini(speicher, abschnitt);
    LeseAbschnitte(ini);
    return 0;
}

void StarteKlang() {
    char liste[QxinitZeileLaenge] = "wav.txt", samples[QxinitZeileLaenge] = "SDRIVE";
    if (Strom* datei = Dateizugriff.Oeffnen("qxinitpf.txt", "rt")) {
        char zeile[QxinitZeileLaenge];
        if (LeseIniZeile(zeile, sizeof zeile, datei)) {
            HoleWort(zeile, 0, liste);
            HoleWort(zeile, 1, samples);
        }
        Dateizugriff.Schliessen(datei);
    }
    const auto wort = [](const char* w) { return GleichOhneFall(w, "NULL") ? nullptr : w; };
    SetzeKitTimerteiler(KitTimerteiler);
    SoundErgebnis = StarteSoundDrive(QxsoundPfad, wort(liste), wort(samples));
    InitMeldung("QXret:%7d\nMusikIstFM:%2d\n", SoundErgebnis, MusikIstFM());
}

void StarteTimer() {
    if (KlangGewuenscht && SoundErgebnis == 0) {
        InitSoundPfad(0, 0, 0, 0);
        InitTimer(Taktrate);
        ScrmTimerSetze(0, Taktrate, sdTimerTick);
    } else {
        InitTimer(Taktrate);
    }
    if (KlangGewuenscht) InitMusik();
}

void StoppeKlang() {
    if (!KlangGewuenscht) return;
    StoppeMusik();
    BeendeMusik();
    if (SoundErgebnis == 0) {
        BeendeSoundPfad();
        ScrmTimerLoesche(0);
        BeendeSoundDrive(QxsoundPfad);
    }
    SetzeKitTimerteiler(0);
}

/// The start menus end a failed start-up with a text and an exit code of their own.
[[noreturn]] void BeendeStartmenue(const char* text, int code) {
    ScrmExit();
    std::fputs(text, stdout);
    std::fflush(stdout);
    pc::Beende(code);
}

void StarteVideo() {
    const int ergebnis = StarteBildschirm();
    if (ergebnis == 0) return;
    const bool startmenue = Variante == Bibliotheksvariante::Startmenue;
    if (ergebnis == -1) {
        if (startmenue) BeendeStartmenue("Kein Vesa-Treiber gefunden !\n", StartmenueKeinVesa);
        ScrmFehler("VesaModus nicht initialisierbar");
    }
    if (ergebnis == -2) {
        if (startmenue) BeendeStartmenue("Vesa-Modus konnte nicht gesetzt werden !\n", StartmenueKeinModus);
        ScrmFehler("Vesa-Modus konnte nicht gesetzt werden");
    }
    if (startmenue) BeendeStartmenue("AllocN-Fehler!\n", StartmenueKeineSeiten);
    // The picture block: the allocator's own fatal message.
    const int anzahl = SpeicherZaehlen();
    ScrmFehler(" 1000 - Not Enough Memory \n   (Anz:%12u Bloecke:%4d GesAnz:%12lld)",
               static_cast<unsigned>(sizeof(BildBlock)), anzahl, static_cast<long long>(SpeicherGesamt()));
}

void StarteMaus() {
    if (MausInit() == 0) return;
    if (Variante == Bibliotheksvariante::Startmenue)
        BeendeStartmenue("Kein Maus-Treiber gefunden !\n", StartmenueKeineMaus);
    ScrmFehler("Kein Maus-Treiber gefunden");
}

// The BIOS type-ahead buffer: sixteen words from 41Eh, head pointer at 41Ah, tail pointer at 41Ch.
void LeereBiosTastenpuffer() {
    uint8_t* bios = pc::BiosDaten();
    std::memset(bios + 0x1E, 0, 32);
    bios[0x1A] = 0x1E;
    bios[0x1B] = 0;
    bios[0x1C] = 0x1E;
    bios[0x1D] = 0;
    pc::LeereTastenpuffer();
}

bool StoppLaeuft = false;

}  // namespace

void SetzeBibliotheksvariante(Bibliotheksvariante variante) {
    Variante = variante;
}
Bibliotheksvariante HoleBibliotheksvariante() {
    return Variante;
}

int ScrmInit(int32_t startflags, const char* iniDatei) {
    if (InitZaehler > 0) {
        ++InitZaehler;
        return -1;
    }
    if (Variante == Bibliotheksvariante::Startmenue)
        InitMeldung("Lumo-Version: %02x.%02x\n", StartmenueVersionHaupt, StartmenueVersionNeben);
    else
        InitMeldung("%s", ScrmVersion());

    std::unique_ptr<char[]> abschnitt(new (std::nothrow) char[AbschnittGroesse]);
    if (!abschnitt) return -10;
    // The start menus always read the library's own ini file.
    if (Variante == Bibliotheksvariante::Startmenue)
        Kopiere(IniDatei, "ScrModul.ini");
    else if (iniDatei)
        Kopiere(IniDatei, iniDatei);
    if (LeseIni(std::span<char>(abschnitt.get(), AbschnittGroesse)) == -11) return -11;
    abschnitt.reset();

    StartVideoModus = HoleVideoModus();
    SpeicherInit();

    Breitbild = (startflags & StartBreitbild) != 0;
    Seitenwechsel = (startflags & StartSeitenwechsel) != 0;
    KlangGewuenscht = (startflags & StartKlang) != 0;
    AnzeigeKorrektur = (startflags & StartAnzeigeKorrektur) != 0;
    OhneKartendialog = (startflags & StartOhneKartendialog) != 0;
    TimervektorGesichert = false;
    SoundErgebnis = -1;

    if (KlangGewuenscht) StarteKlang();
    StarteVideo();
    SperreIsr();
    StarteTimer();
    StarteMaus();
    InstalliereTimerInterrupt();
    TimervektorGesichert = true;
    PitSetzen(PitRate);
    InitTastatur();
    pc::SetzeAbbruchRoutine(AbbruchSignal);

    StartlogZu = true;
    InitZaehler = 1;
    return SoundErgebnis;
}

int ScrmExit() {
    if (InitZaehler > 0) --InitZaehler;
    if (InitZaehler != 0) return -1;

    StoppLaeuft = true;
    BildschirmAn();
    BeendeTastatur();
    StoppeKlang();
    if (TimervektorGesichert) {
        PitZurueck();
        EntferneTimerInterrupt();
        TimervektorGesichert = false;
    }
    MausVerstecken();
    MausExit();
    BeendeTimer();
    EntsperreIsr();
    StoppeBildschirm(StartVideoModus);
    SpeicherAllesFrei();
    // So that the abort keystroke does not reach the command line.
    if (AbbruchFlag) LeereBiosTastenpuffer();
    ArchivExit();
    StoppLaeuft = false;
    return 0;
}

void ScrmFehler(const char* format, ...) {
    // Formatted before the stop: a value may lie in a block that the stop frees.
    char text[256];
    va_list werte;
    va_start(werte, format);
    std::vsnprintf(text, sizeof text, format, werte);
    va_end(werte);

    // A failure inside the stop itself must not start the stop again.
    if (!StoppLaeuft) ScrmExit();
    // The text is code page 437, as on the DOS screen; the host's console reads UTF-8.
    const std::string konsole = cp437::NachUtf8(text);
    if (Variante == Bibliotheksvariante::Einrichtung)
        std::printf("\n\n\n\n ERROR: %s !\n\n", konsole.c_str());
    else
        std::printf("\n ERROR: %s !\n", konsole.c_str());
    std::fflush(stdout);
    pc::Beende(1);
}

int InitMeldung(const char* format, ...) {
    if (StartlogZu) return 0;
    va_list werte;
    va_start(werte, format);
    const int n = std::vprintf(format, werte);
    va_end(werte);
    return n;
}

const char* ScrmVersion() {
    static char banner[128];
    std::snprintf(banner, sizeof banner,
                  "\nScrModul Version %02d.%02d.%03d\nDatum: %2d.%2d.%4d\nZeit : %02d:%02d:%02d:%02d\n\n", 0, 9, 193, 7,
                  6, 1996, 16, 35, 25, 59);
    return banner;
}

void AbbruchSignal(int signal) {
    if (signal == pc::SignalAbbruch) AbbruchFlag = 1;
}

namespace {

// What the timer interrupt touches: its handler's code, the Ctrl+Break handler and the saved vector.
struct IsrBereich {
    const void* Adresse;
    uint32_t Groesse;
};

template <typename Aktion>
int JederIsrBereich(Aktion aktion) {
    const IsrBereich bereiche[] = {
        {reinterpret_cast<const void*>(&TimerInterrupt), 4096},
        {reinterpret_cast<const void*>(&AbbruchSignal), 100},
        {&TimervektorGesichert, sizeof TimervektorGesichert},
    };
    int ergebnis = 0;
    for (const IsrBereich& b : bereiche) ergebnis |= aktion(b.Adresse, b.Groesse);
    return ergebnis;
}

}  // namespace

int SperreIsr() {
    if (IsrGesperrt) return 0;
    IsrGesperrt = true;
    return JederIsrBereich(SpeicherSperren);
}

int EntsperreIsr() {
    if (!IsrGesperrt) return 0;
    IsrGesperrt = false;
    return JederIsrBereich(SpeicherEntsperren);
}
