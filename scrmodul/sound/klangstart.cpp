// The sound front end over the kit: start and stop, slot tables, handles, ramps and title list.
#include "scrmodul/sound/klangstart.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/sound/kartendialog.h"
#include "scrmodul/sound/konfig.h"

namespace {

constexpr int MusikSlots = 8;
constexpr int SampleSlots = 64;
constexpr int FadeEintraege = 8;
constexpr int ListenTitel = 10;
constexpr int32_t KeinHandle = -1;
constexpr int32_t SoundBasis = 0x8000;
constexpr int KeinTabelle = -20;

struct MusikSlot {
    uint8_t* daten;
    uint32_t groesse;
    int32_t handle;
    int32_t wert1, wert2;
};

struct SampleSlot {
    uint8_t* daten;
    uint32_t laenge;
    int32_t handle;
    uint16_t rate;
    uint8_t kanaele, bits, pan, lautstaerke, schleife;
};

struct FadeEintrag {
    int32_t schluessel = -1, stimme = 0, lautJetzt = -1, panJetzt = -1;
    int32_t lautStart = 0, lautEnde = 0, panStart = 0, panEnde = 0, lautDauer = -1, panDauer = -1;
    uint32_t start = 0;
};

MusikSlot* musik = nullptr;
SampleSlot* samples = nullptr;
FadeEintrag fades[FadeEintraege];

int aktuellerSlot = -1;
char titel[ListenTitel][80];
int titelZahl = 0, listenIndex = 0, wiederholung = 0, durchgaengeUebrig = 0;
bool listeAktiv = false, inListe = false, listenPositionGueltig = false, musikInitialisiert = false;
uint32_t letzterListenSchritt = 0;

bool soundEingerichtet = false, effekteAn = false;
bool musikVerfuegbar = false, digitalVerfuegbar = false;
uint8_t gespeichertePegel[5];
bool digitalAngehoben = false;
uint32_t sperrMaske = 0xFFFF;
uint8_t programmKarte[128], trommelKarte[128];
int32_t kitTeiler = 0;

// The kit's regions for the lock: this host pages nothing, so a marker of each stands in.
const uint8_t kitBereiche[3] = {};

void KonsolenZeilen(const char* erste) {
    if (erste) std::fputs(erste, stdout);
    std::fputs(
        "If you haven't done so already, please copy this program file\n"
        "to the Sound Drive player directory.  This will ensure that\n"
        "any auxillary files required by Sound Drive will be available.\n",
        stdout);
    std::fflush(stdout);
}

bool GueltigerSampleSlot(int slot) {
    return samples && slot >= 0 && slot < SampleSlots;
}
bool GueltigerMusikSlot(int slot) {
    return musik && slot >= 0 && slot < MusikSlots;
}
// Without the sample table (kit not started) every handle is treated as handle 0.
int SlotVonHandle(int32_t handle) {
    if (!samples) return -1;
    return handle >= SoundBasis && handle < SoundBasis + SampleSlots ? handle - SoundBasis : -1;
}

// A directory read from the first line of a small file, ending in a separator when not empty.
void LeseVerzeichnisDatei(const char* datei, char* ziel) {
    if (*ziel) return;
    Strom* f = pOpen(datei, "r");
    if (!f) return;
    char zeile[80];
    if (LeseIniZeile(zeile, sizeof zeile, f)) {
        std::snprintf(ziel, 80, "%s", zeile);
        size_t n = std::strlen(ziel);
        if (n > 0 && n < 79 && ziel[n - 1] != '\\' && ziel[n - 1] != '/') std::strcat(ziel, "\\");
    }
    pClose(f);
}

bool HatTrenner(const char* name) {
    return std::strchr(name, '\\') || std::strchr(name, '/');
}

void Vergiss() {
    // The library freed every block: the kit must not touch a song or sample any more.
    sdStopAllVoices();
    sdStopAll("");
    musik = nullptr;
    samples = nullptr;
    aktuellerSlot = -1;
    listeAktiv = false;
}

void StoppeKit() {
    sdStopAll("");
    sdShutdown();
    musikVerfuegbar = digitalVerfuegbar = false;
}

}  // namespace

void SetzeKitTimerteiler(int32_t teiler) {
    kitTeiler = teiler;
    sdTimerDivisor = teiler;
}

int StarteSoundDrive(const char* pfad, const char* wellenliste, const char* sampleVerzeichnis) {
    MeldeVergessen(Vergiss);
    HookDazu(MusikListeSchritt);  // in the idle hooks from the start, before the ramps
    sdSetHostMemory({SdHoleSpeicher, SdAendereSpeicher, SdGibSpeicher});
    sdKeepTreble = 1;
    std::string konfig = pfad ? pfad : "";
    size_t trenner = konfig.find_last_of("\\/");
    konfig = (trenner == std::string::npos ? std::string() : konfig.substr(0, trenner + 1)) + "qxsound.cfg";

    if (Strom* f = pOpen(konfig.c_str(), "rb")) {
        pClose(f);
    } else {
        if (OhneKartendialog) return -2;
        if (KartenDialog(konfig.c_str(), 24) == 0) return -2;
    }
    if (!SoundKonfigLesen(konfig.c_str(), pfad ? pfad : "")) {
        KonsolenZeilen("Could not start Sound Drive.\n");
        StoppeKit();
        return -3;
    }
    std::memset(programmKarte, 0, sizeof programmKarte);
    std::memset(trommelKarte, 0, sizeof trommelKarte);
    sdProgramMap = programmKarte;
    sdDrumMap = trommelKarte;
    if (!sdLoadWaveList(wellenliste, sampleVerzeichnis)) {
        KonsolenZeilen("Cannot read patches\n");
        StoppeKit();
        return -3;
    }
    musik = static_cast<MusikSlot*>(ScrmAllocNr(MusikSlots * static_cast<int32_t>(sizeof(MusikSlot))));
    if (!musik) {
        StoppeKit();
        return -10;
    }
    samples = static_cast<SampleSlot*>(ScrmAllocNr(SampleSlots * static_cast<int32_t>(sizeof(SampleSlot))));
    if (!samples) {
        ScrmFree(musik);
        musik = nullptr;
        StoppeKit();
        return -11;
    }
    for (int i = 0; i < MusikSlots; ++i) musik[i] = MusikSlot{nullptr, 0, KeinHandle, 0, 0};
    for (int i = 0; i < SampleSlots; ++i) samples[i] = SampleSlot{nullptr, 0, KeinHandle, 0, 0, 0, 64, 127, 0};

    std::copy(std::begin(sdMixerLevel), std::end(sdMixerLevel), gespeichertePegel);
    digitalAngehoben = (sdKarte.mixerEingaenge & 2) != 0;
    if (digitalAngehoben) sdSetMixerLevel(1, 127);

    sdKeepTreble = 1;
    musikVerfuegbar = !sdNoMusic;
    digitalVerfuegbar = !sdNoDigital;
    for (FadeEintrag& f : fades) f.schluessel = -1;
    HookDazu(FadeSchritt);
    if (SperreSoundSpeicher(1, sperrMaske, &sperrMaske) != 0) {
        BeendeSoundDrive(pfad);
        return -100;
    }
    return 0;
}

int BeendeSoundDrive(const char* pfad) {
    HookWeg(FadeSchritt);
    sdAllNotesOff();
    sdStopAll(pfad ? pfad : "");
    if (digitalAngehoben) sdSetMixerLevel(1, gespeichertePegel[1]);
    digitalAngehoben = false;
    if (musik) {
        for (int i = 0; i < MusikSlots; ++i) GibMusikSlot(i);
        ScrmFree(musik);
    }
    if (samples) {
        for (int i = 0; i < SampleSlots; ++i) GibSampleSlot(i);
        ScrmFree(samples);
    }
    musik = nullptr;
    samples = nullptr;
    aktuellerSlot = -1;
    sdShutdown();
    uint32_t erledigt = 0;
    SperreSoundSpeicher(0, sperrMaske, &erledigt);
    sperrMaske = 0xFFFF;
    musikVerfuegbar = digitalVerfuegbar = false;
    return 0;
}

int SperreSoundSpeicher(int sperren, uint32_t maske, uint32_t* erledigt) {
    uint32_t bits = 0;
    if (erledigt) *erledigt = 0;
    for (int b = 0; b < 3; ++b) {
        if (!(maske & (1u << b))) continue;
        const void* bereich = &kitBereiche[b];
        if (sperren ? !sdLockMemory(bereich, 1000) : !sdUnlockMemory(bereich, 1000)) {
            if (erledigt) *erledigt = bits;
            return sperren ? -1 : -2;
        }
        bits |= 1u << b;
    }
    if (erledigt) *erledigt = bits;
    return 0;
}

int HoleMusikArt() {
    if (!musikVerfuegbar) return 0;
    return sdMusicOnFM ? 1 : 2;
}
int HatDigitalSound() {
    return digitalVerfuegbar ? 1 : 0;
}
int MusikIstFM() {
    return HoleMusikArt() == 1 ? 1 : 0;
}

void* SdHoleSpeicher(uint32_t groesse) {
    return groesse > INT32_MAX ? nullptr : ScrmAllocNr(static_cast<int32_t>(groesse));
}
void* SdAendereSpeicher(void* block, uint32_t groesse) {
    return groesse > INT32_MAX ? nullptr : ScrmRealloc(block, static_cast<int32_t>(groesse));
}
void SdGibSpeicher(void* block) {
    if (block) ScrmFree(block);
}
void* SdLinearAdresse(void* zeiger) {
    return zeiger;
}
void* HoleSoundSpeicher(int32_t groesse) {
    return ScrmAlloc(groesse);
}
void GibSoundSpeicher(void* block) {
    if (block) ScrmFree(block);
}

// ---- music slots

int LadeMusikSlot(const char* pfad) {
    if (!musik) return KeinTabelle;
    int slot = 0;
    while (slot < MusikSlots && musik[slot].daten) ++slot;
    if (slot == MusikSlots) return -1;
    MusikSlot& m = musik[slot];
    if (!pfad || !sdLoadSong(pfad, &m.daten, &m.groesse, &m.wert1, &m.wert2)) {
        m.daten = nullptr;
        return -2;
    }
    m.handle = KeinHandle;
    return slot;
}

int SpieleMusikSlot(int slot, int schleife) {
    if (!GueltigerMusikSlot(slot) || !musik[slot].daten) return -1;
    MusikSlot& m = musik[slot];
    sdLoadSongPatches();
    uint16_t h = sdPlaySong(m.daten, m.groesse, schleife, m.wert2);
    m.handle = h == SdKeinHandle ? KeinHandle : h;
    return 0;
}

int MusikSlotLaeuft(int slot) {
    if (!GueltigerMusikSlot(slot) || musik[slot].handle == KeinHandle) return 0;
    return sdSongStatus(static_cast<uint16_t>(musik[slot].handle)) != INT32_MAX ? 1 : 0;
}

int SetzeMusikLautstaerke(int slot, int lautstaerke) {
    if (!GueltigerMusikSlot(slot)) return -1;
    int skala = std::clamp((lautstaerke + 1) / 16, 0, 16);
    for (int kanal = 0; kanal < 16; ++kanal) sdSetChannelVolume(kanal, skala);
    return 0;
}

int StoppeMusikSlot(int slot) {
    if (!GueltigerMusikSlot(slot)) return -1;
    if (musik[slot].handle != KeinHandle) {
        sdStopSong(static_cast<uint16_t>(musik[slot].handle));
        musik[slot].handle = KeinHandle;
    }
    sdAllNotesOff();
    return 0;
}

int GibMusikSlot(int slot) {
    if (!GueltigerMusikSlot(slot)) return -1;
    MusikSlot& m = musik[slot];
    if (m.handle != KeinHandle) {
        auto h = static_cast<uint16_t>(m.handle);
        sdStopSong(h);
        uint32_t beginn = ScrmZeit();
        while (sdSongStatus(h) != INT32_MAX && ScrmZeit() - beginn < 500) {
        }
        m.handle = KeinHandle;
    }
    if (m.daten) {
        sdUnlockMemory(m.daten, m.groesse);
        SdGibSpeicher(m.daten);
        m.daten = nullptr;
    }
    return 0;
}

// ---- sample slots

int LadeSampleSlot(const char* pfad) {
    if (!samples) return KeinTabelle;
    int slot = 0;
    while (slot < SampleSlots && samples[slot].daten) ++slot;
    if (slot == SampleSlots) return -1;
    SampleSlot& s = samples[slot];
    uint16_t rate = 0;
    uint8_t kanaele = 0, bits = 0;
    uint8_t* daten = nullptr;
    uint32_t laenge = 0;
    if (!pfad || !sdLoadWave(pfad, &daten, &laenge, &rate, &kanaele, &bits)) return -2;
    s = SampleSlot{daten, laenge, KeinHandle, rate, kanaele, bits, 64, 127, 0};
    return slot;
}

namespace {
// Above the maximum: the maximum; negative: keep; else store.
void Setze(uint8_t& feld, int wert, int hoechst) {
    if (wert > hoechst) wert = hoechst;
    if (wert >= 0) feld = static_cast<uint8_t>(wert);
}
void SetzeWerte(SampleSlot& s, int schleife, int pan, int lautstaerke) {
    Setze(s.schleife, schleife, 1);
    Setze(s.pan, pan, 127);
    Setze(s.lautstaerke, lautstaerke, 127);
}
}  // namespace

int SpieleSampleSlot(int slot, int schleife, int pan, int lautstaerke) {
    if (!GueltigerSampleSlot(slot) || !samples[slot].daten) return -1;
    SampleSlot& s = samples[slot];
    SetzeWerte(s, schleife, pan, lautstaerke);
    uint16_t h = sdPlaySample(s.daten, s.laenge, s.lautstaerke, 64, s.pan, s.kanaele, s.bits, s.schleife);
    s.handle = h == SdKeinHandle ? KeinHandle : h;
    return 0;
}

int SetzeSampleSlot(int slot, int schleife, int pan, int lautstaerke) {
    if (!GueltigerSampleSlot(slot)) return 0;
    SampleSlot& s = samples[slot];
    SetzeWerte(s, schleife, pan, lautstaerke);
    if (s.handle != KeinHandle) {
        if (pan >= 0) sdSetVoicePan(static_cast<uint16_t>(s.handle), s.pan);
        if (lautstaerke >= 0) sdSetVoiceVolume(static_cast<uint16_t>(s.handle), s.lautstaerke);
    }
    return 0;
}

int HoleSampleSlot(int slot, int* schleife, int* pan, int* lautstaerke) {
    if (!GueltigerSampleSlot(slot)) return -1;
    const SampleSlot& s = samples[slot];
    if (schleife) *schleife = s.schleife;
    if (pan) *pan = s.pan;
    if (lautstaerke) *lautstaerke = s.lautstaerke;
    return 0;
}

int SampleSlotLaeuft(int slot) {
    if (!GueltigerSampleSlot(slot) || samples[slot].handle == KeinHandle) return 0;
    return sdVoicePosition(static_cast<uint16_t>(samples[slot].handle)) != -1 ? 1 : 0;
}

int StoppeSampleSlot(int slot) {
    if (!GueltigerSampleSlot(slot)) return -1;
    if (samples[slot].handle != KeinHandle) sdStopVoice(static_cast<uint16_t>(samples[slot].handle));
    samples[slot].handle = KeinHandle;
    return 0;
}

int GibSampleSlot(int slot) {
    if (!GueltigerSampleSlot(slot)) return 0;
    SampleSlot& s = samples[slot];
    if (s.handle != KeinHandle) sdStopVoice(static_cast<uint16_t>(s.handle));
    s.handle = KeinHandle;
    if (s.daten) {
        sdStopVoicesOf(s.daten, s.laenge);  // earlier plays of this sample may still sound
        sdUnlockMemory(s.daten, s.laenge);
        SdGibSpeicher(s.daten);
        s.daten = nullptr;
    }
    return 0;
}

// ---- sound effects

int InitSoundPfad(int, int, int, int) {
    LeseVerzeichnisDatei("Sound.cfg", SoundPfad);
    soundEingerichtet = true;
    effekteAn = true;
    return 0;
}

int BeendeSoundPfad() {
    return 0;
}

int SoundNull() {
    return 0;
}

int LadeSound(const char* name) {
    if (!soundEingerichtet || !effekteAn || !name) return 0;
    std::string pfad = HatTrenner(name) ? std::string(name) : std::string(SoundPfad) + name;
    int slot = LadeSampleSlot(pfad.c_str());
    return slot >= 0 ? SoundBasis + slot : 0;
}

int FreiSound(int32_t handle) {
    int slot = SlotVonHandle(handle);
    return slot < 0 ? 0 : GibSampleSlot(slot);
}
int SpieleSound(int32_t handle) {
    int slot = SlotVonHandle(handle);
    return slot < 0 ? -1 : SpieleSampleSlot(slot, -1, -1, -1);
}
int StoppeSound(int32_t handle) {
    int slot = SlotVonHandle(handle);
    return slot < 0 ? -1 : StoppeSampleSlot(slot);
}
int SoundLautstaerke(int32_t handle, int schleife, int pan, int lautstaerke) {
    int slot = SlotVonHandle(handle);
    if (slot < 0) return 0;
    return SetzeSampleSlot(slot, schleife == -1 ? 1 : schleife, pan, lautstaerke);
}
int HoleSound(int32_t handle, int* schleife, int* pan, int* lautstaerke) {
    int slot = SlotVonHandle(handle);
    if (slot < 0) return -1;
    HoleSampleSlot(slot, schleife, pan, lautstaerke);
    return 0;
}
int SoundLaeuft(int32_t handle) {
    int slot = SlotVonHandle(handle);
    return slot < 0 ? 0 : SampleSlotLaeuft(slot);
}
void SoundAus() {
    effekteAn = false;
}
void SoundAn() {
    effekteAn = true;
}

int SoundFade(int32_t handle, int panStart, int panEnde, int lautStart, int lautEnde, int panDauer, int lautDauer) {
    int slot = SlotVonHandle(handle);
    if (slot < 0) return -1;
    return StarteFade(slot, 0, lautStart, lautEnde, panStart, panEnde, lautDauer, panDauer);
}

int SoundFadeFertig(int32_t handle) {
    int slot = SlotVonHandle(handle);
    return slot < 0 ? 1 : FadeFertig(slot);
}

int HoleSoundFormat(uint32_t* marke, int* bits, int* rate, int* kanaele) {
    if (!soundEingerichtet || !digitalVerfuegbar) return 1;
    if (marke) *marke = 0x12345678;
    if (bits) *bits = 8;
    if (rate) *rate = 22050;
    if (kanaele) *kanaele = 1;
    return 0;
}

int LadeWav(const char* pfad, uint8_t** daten, uint32_t* laenge, int* rate, int* kanaele, int* bits) {
    if (!pfad || !daten || !laenge) return 0;
    sdSetHostMemory({SdHoleSpeicher, SdAendereSpeicher, SdGibSpeicher});  // also before a kit start
    Strom* f = pOpen(pfad, "rb");
    if (!f) return 0;
    long n = pLaenge(f);
    uint8_t* datei = n > 0 && n < (64L << 20) ? static_cast<uint8_t*>(ScrmAllocNr(static_cast<int32_t>(n))) : nullptr;
    bool gelesen = datei && pRead(datei, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n);
    pClose(f);
    uint8_t* roh = nullptr;
    uint32_t rohLaenge = 0;
    uint16_t r = 0;
    uint8_t k = 0, b = 0;
    // The kit converts into memory of its host routines, i.e. a library block.
    int ok = gelesen && sdDecodeWave(datei, static_cast<uint32_t>(n), &roh, &rohLaenge, &r, &k, &b);
    if (datei) ScrmFree(datei);
    if (!ok) return 0;
    sdLockMemory(roh, rohLaenge);
    *daten = roh;
    *laenge = rohLaenge;
    if (rate) *rate = r;
    if (kanaele) *kanaele = k;
    if (bits) *bits = b;
    return 1;
}

// ---- ramps

int StarteFade(int schluessel, int stimme, int lautStart, int lautEnde, int panStart, int panEnde, int lautDauer,
               int panDauer) {
    if (!samples) return -1;  // no kit running: no voice to ramp
    if (schluessel != -2 && (schluessel < 0 || schluessel >= SampleSlots)) return -1;
    FadeEintrag* e = nullptr;
    for (FadeEintrag& f : fades)
        if (f.schluessel == schluessel) {
            e = &f;
            break;
        }
    if (!e)
        for (FadeEintrag& f : fades)
            if (f.schluessel == -1) {
                e = &f;
                break;
            }
    if (!e) return -1;
    *e = FadeEintrag{schluessel, stimme,  -1,        -1,       lautStart, lautEnde,
                     panStart,   panEnde, lautDauer, panDauer, ScrmZeit()};
    return 0;
}

void LoescheFade(int schluessel) {
    for (FadeEintrag& f : fades)
        if (f.schluessel == schluessel) f.schluessel = -1;
}

int FadeFertig(int schluessel) {
    if (schluessel == -1) return 1;
    for (const FadeEintrag& f : fades)
        if (f.schluessel == schluessel) {
            int64_t vergangen = static_cast<int64_t>(ScrmZeit() - f.start);
            return vergangen >= f.lautDauer && vergangen >= f.panDauer ? 1 : 0;
        }
    return 0;
}

namespace {
int Rampe(int32_t start, int32_t ende, int32_t dauer, int64_t vergangen) {
    if (vergangen > dauer || dauer == 0) return ende;
    return static_cast<int>(start + (static_cast<int64_t>(ende) - start) * vergangen / dauer);
}
}  // namespace

void FadeSchritt() {
    // An idle hook runs inside the poll, which has just pumped: read the clock without pumping.
    uint32_t jetzt = UhrStand();
    for (FadeEintrag& f : fades) {
        if (f.schluessel == -1) continue;
        int32_t stimme = f.stimme;
        if (f.schluessel >= 0) {
            if (!samples) continue;
            stimme = samples[f.schluessel].handle;
        }
        int64_t vergangen = static_cast<int64_t>(jetzt - f.start);
        if (f.lautDauer != -1) {
            int wert = Rampe(f.lautStart, f.lautEnde, f.lautDauer, vergangen);
            if (wert != f.lautJetzt) {
                f.lautJetzt = wert;
                if (stimme != KeinHandle) sdSetVoiceVolume(static_cast<uint16_t>(stimme), wert);
            }
        }
        if (f.panDauer != -1) {
            int wert = Rampe(f.panStart, f.panEnde, f.panDauer, vergangen);
            if (wert != f.panJetzt) {
                f.panJetzt = wert;
                if (stimme != KeinHandle) sdSetVoicePan(static_cast<uint16_t>(stimme), wert);
            }
        }
    }
}

// ---- music titles

int InitMusik() {
    HookDazu(MusikListeSchritt);
    if (musikInitialisiert) return 0;
    LeseVerzeichnisDatei("Musik.cfg", MusikPfad);
    letzterListenSchritt = ScrmZeit();
    musikInitialisiert = true;
    return HoleMusikArt() != 0 ? 0 : -1;
}

int SpieleMusik(const char* name) {
    if (aktuellerSlot >= 0) {
        StoppeMusikSlot(aktuellerSlot);
        GibMusikSlot(aktuellerSlot);
        aktuellerSlot = -1;
    }
    if (!inListe) {
        listenPositionGueltig = false;
        listeAktiv = false;  // a title from outside ends the list
    }
    std::string pfad = std::string(MusikPfad) + (name ? name : "");
    aktuellerSlot = LadeMusikSlot(pfad.c_str());
    if (aktuellerSlot < 0) return -1;
    SpieleMusikSlot(aktuellerSlot, 0);
    return 0;
}

namespace {
void SpieleListentitel() {
    inListe = true;
    // A name that did not fit its row is stored empty: it fails to load and is skipped.
    SpieleMusik(titel[listenIndex]);
    inListe = false;
}
}  // namespace

int MusikListe(const char* const* namen, int wdh) {
    wiederholung = wdh;
    durchgaengeUebrig = wdh < 0 ? 0 : wdh;
    listenIndex = 0;
    titelZahl = 0;
    while (namen && namen[titelZahl] && titelZahl < ListenTitel) {
        const char* n = namen[titelZahl];
        if (std::strlen(n) < sizeof titel[0])
            std::strcpy(titel[titelZahl], n);
        else
            titel[titelZahl][0] = '\0';
        ++titelZahl;
    }
    listeAktiv = titelZahl > 0;
    if (!listeAktiv) return 0;
    SpieleListentitel();
    listenPositionGueltig = true;
    return 0;
}

void MusikListeSchritt() {
    if (!listeAktiv || MusikSlotLaeuft(aktuellerSlot)) return;
    if (wiederholung != -1 && durchgaengeUebrig < 0) return;
    uint32_t jetzt = UhrStand();
    if (jetzt - letzterListenSchritt < 500) return;
    letzterListenSchritt = jetzt;
    if (++listenIndex >= titelZahl) {
        if (wiederholung >= 0) --durchgaengeUebrig;
        listenIndex = 0;
    }
    if (durchgaengeUebrig < 0) return;
    SpieleListentitel();
}

int MusikListePosition() {
    if (!MusikSlotLaeuft(aktuellerSlot)) return -1;
    return listenPositionGueltig ? listenIndex : 0;
}

int MusikLautstaerke(int lautstaerke) {
    return SetzeMusikLautstaerke(aktuellerSlot, lautstaerke);
}

int StoppeMusik() {
    if (!inListe) listeAktiv = false;
    if (aktuellerSlot >= 0) {
        StoppeMusikSlot(aktuellerSlot);
        GibMusikSlot(aktuellerSlot);
    }
    aktuellerSlot = -1;
    return 0;
}

int BeendeMusik() {
    if (musikInitialisiert) {
        StoppeMusik();
        musikInitialisiert = false;
    }
    return 0;
}
