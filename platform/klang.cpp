// The sound kit's mixer and song player. One lock guards all state: the audio device's thread
// renders under it, every kit call takes it.
#include "platform/klang.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/maschine.h"

SdKarte sdKarte;
int sdNoMusic = 1, sdNoDigital = 1, sdMusicOnFM = 0, sdKeepTreble = 0;
int32_t sdTimerDivisor = 0;
uint8_t sdMixerLevel[5] = {127, 127, 127, 127, 127};
uint8_t* sdProgramMap = nullptr;
uint8_t* sdDrumMap = nullptr;

namespace {

constexpr int Stimmenzahl = 32;
constexpr int Songzahl = 8;
constexpr int Tickrate = 128;
// Gains chosen so that a full-scale effect and a song at its own level sound about equally loud
// and their sum stays inside 16 bits.
constexpr float DigitalVerstaerkung = 0.4f;
constexpr float MusikVerstaerkung = 2.5f;
constexpr double FluidGain = 0.6;

struct Stimme {
    const uint8_t* daten = nullptr;
    uint32_t bildzahl = 0;  // frames
    uint64_t position = 0;  // frames, 16 fractional bits
    uint32_t schritt = 1u << 16;
    uint16_t handle = SdKeinHandle;
    int lautstaerke = 127, pan = 64, kanaele = 1, bits = 16;
    bool schleife = false, aktiv = false;
};

struct Song {
    fluid_player_t* spieler = nullptr;
    uint16_t handle = SdKeinHandle;
    bool schleife = false;
    int gesamtTicks = 0;  ///< the song's length once the player knows it; 0 until then
};

struct Kit {
    std::recursive_mutex sperre;
    std::array<Stimme, Stimmenzahl> stimmen{};
    std::array<Song, Songzahl> songs{};
    uint16_t naechsteStimme = 1, naechsterSong = 1;
    fluid_settings_t* einstellungen = nullptr;
    fluid_synth_t* synth = nullptr;
    SDL_AudioDeviceID geraet = 0;
    bool gestartet = false, audioSubsystem = false;
    uint64_t ticks = 0, gerenderteBilder = 0;
    bool synthStill = false;                 ///< no song, no voice, and the synth's last block was silent
    std::array<int, 16> kanalLautstaerke{};  // CC 7 as the song sent it
    std::array<int, 16> kanalSkala{};
    std::vector<float> summe, links, rechts;
    std::vector<int16_t> verworfen;
    SdSpeicher speicher{[](uint32_t n) { return std::malloc(n ? n : 1); },
                        [](void* b, uint32_t n) { return std::realloc(b, n ? n : 1); }, [](void* b) { std::free(b); }};
};

Kit& K() {
    static Kit kit;
    return kit;
}

using Schloss = std::lock_guard<std::recursive_mutex>;

void StilleLog(int, const char*, void*) {}

void Melde(const char* text) {
    std::fprintf(stderr, "%s\n", text);
}

const char* FindeSoundfont() {
    static const char* const orte[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/soundfonts/default.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
    for (const char* ort : orte) {
        if (FILE* f = std::fopen(ort, "rb")) {
            std::fclose(f);
            return ort;
        }
    }
    return nullptr;
}

Stimme* FindeStimme(uint16_t handle) {
    if (handle == SdKeinHandle) return nullptr;
    for (Stimme& s : K().stimmen)
        if (s.aktiv && s.handle == handle) return &s;
    return nullptr;
}

Song* FindeSong(uint16_t handle) {
    if (handle == SdKeinHandle) return nullptr;
    for (Song& s : K().songs)
        if (s.spieler && s.handle == handle) return &s;
    return nullptr;
}

// Handles count up and skip those in use, so a stale handle meets no new voice for a long while.
uint16_t NeuesHandle(uint16_t& zaehler, bool (*belegt)(uint16_t)) {
    for (;;) {
        uint16_t h = zaehler++;
        if (zaehler == SdKeinHandle) zaehler = 1;
        if (h != 0 && h != SdKeinHandle && !belegt(h)) return h;
    }
}

bool SongFertig(Song& s) {
    if (!s.spieler) return true;
    int status = fluid_player_get_status(s.spieler);
    if (status != FLUID_PLAYER_PLAYING && status != FLUID_PLAYER_READY) return true;
    if (!s.schleife) {
        // counting walks every event of the song, and the status is asked on every poll
        if (s.gesamtTicks <= 0) s.gesamtTicks = fluid_player_get_total_ticks(s.spieler);
        if (s.gesamtTicks > 0 && fluid_player_get_current_tick(s.spieler) >= s.gesamtTicks) return true;
    }
    return false;
}

void LoescheSong(Song& s) {
    if (!s.spieler) return;
    fluid_player_stop(s.spieler);
    delete_fluid_player(s.spieler);
    s.spieler = nullptr;
    s.handle = SdKeinHandle;
    s.gesamtTicks = 0;
}

// The song's CC 7 goes through the channel's scale.
int SongEreignis(void* daten, fluid_midi_event_t* ereignis) {
    Kit& k = K();
    auto* synth = static_cast<fluid_synth_t*>(daten);
    int typ = fluid_midi_event_get_type(ereignis);
    int kanal = fluid_midi_event_get_channel(ereignis);
    if (typ == 0xB0 && fluid_midi_event_get_control(ereignis) == 7 && kanal >= 0 && kanal < 16) {
        k.kanalLautstaerke[static_cast<size_t>(kanal)] = fluid_midi_event_get_value(ereignis);
        return fluid_synth_cc(
            synth, kanal, 7,
            k.kanalLautstaerke[static_cast<size_t>(kanal)] * k.kanalSkala[static_cast<size_t>(kanal)] / 16);
    }
    return fluid_synth_handle_midi_event(synth, ereignis);
}

int32_t Abtastwert(const Stimme& s, uint32_t bild, int kanal) {
    uint32_t i = bild * static_cast<uint32_t>(s.kanaele) + static_cast<uint32_t>(kanal);
    if (s.bits == 8) return (static_cast<int32_t>(s.daten[i]) - 128) << 8;
    int16_t w;
    std::memcpy(&w, s.daten + 2 * i, 2);
    return w;
}

void MischeStimme(Stimme& s, float* summe, size_t bilder, float pegel) {
    float v = pegel * static_cast<float>(s.lautstaerke) / 127.0f;
    float gl = v * (s.pan <= 64 ? 1.0f : static_cast<float>(127 - s.pan) / 63.0f);
    float gr = v * (s.pan >= 64 ? 1.0f : static_cast<float>(s.pan) / 64.0f);
    uint64_t ende = static_cast<uint64_t>(s.bildzahl) << 16;
    size_t i = 0;
    if (s.schritt == (1u << 16) && s.bits == 16 && s.kanaele == 1) {
        // The common case: recorded rate, 16-bit mono.
        uint32_t bild = static_cast<uint32_t>(s.position >> 16);
        while (i < bilder) {
            size_t anzahl = std::min<size_t>(bilder - i, s.bildzahl - bild);
            const uint8_t* q = s.daten + 2 * static_cast<size_t>(bild);
            for (size_t j = 0; j < anzahl; ++j) {
                int16_t w;
                std::memcpy(&w, q + 2 * j, 2);
                float f = static_cast<float>(w);
                summe[2 * (i + j)] += f * gl;
                summe[2 * (i + j) + 1] += f * gr;
            }
            i += anzahl;
            bild += static_cast<uint32_t>(anzahl);
            if (bild >= s.bildzahl) {
                if (!s.schleife) {
                    s.aktiv = false;
                    return;
                }
                bild = 0;
            }
        }
        s.position = static_cast<uint64_t>(bild) << 16;
        return;
    }
    for (; i < bilder; ++i) {
        uint32_t bild = static_cast<uint32_t>(s.position >> 16);
        float l = static_cast<float>(Abtastwert(s, bild, 0));
        float r = s.kanaele == 2 ? static_cast<float>(Abtastwert(s, bild, 1)) : l;
        summe[2 * i] += l * gl;
        summe[2 * i + 1] += r * gr;
        s.position += s.schritt;
        if (s.position >= ende) {
            if (!s.schleife) {
                s.aktiv = false;
                return;
            }
            s.position %= ende;
        }
    }
}

// Above the knee the sum is bent smoothly towards full scale instead of being cut off.
int16_t Begrenze(float x) {
    constexpr float Knie = 24000.0f, Rest = 32767.0f - Knie;
    float betrag = std::fabs(x);
    if (betrag > Knie) betrag = Knie + Rest * (betrag - Knie) / (betrag - Knie + Rest);
    return static_cast<int16_t>(std::copysign(betrag, x));
}

// A finished song keeps its player until it is stopped; it needs no more rendering.
bool SongsSpielen() {
    for (Song& s : K().songs)
        if (s.spieler && !SongFertig(s)) return true;
    return false;
}

/// The synthesiser's output (full scale 1) below which a block counts as silent: 120 dB down, far
/// below the last bit of the 16-bit mix.
constexpr float SynthStille = 1e-6f;

/// The reverb works on silence as hard as on music, every block the device asks for: once no song
/// plays, no voice sounds and the release and reverb have died away, the synthesiser is not
/// rendered until one of them sounds again.
bool SynthSchweigt() {
    Kit& k = K();
    return k.synthStill && fluid_synth_get_active_voice_count(k.synth) == 0;
}

void MerkeSynthStille(size_t bilder, bool songs) {
    Kit& k = K();
    float spitze = 0;
    for (size_t i = 0; i < bilder; ++i) spitze = std::max({spitze, std::fabs(k.links[i]), std::fabs(k.rechts[i])});
    k.synthStill = !songs && fluid_synth_get_active_voice_count(k.synth) == 0 && spitze < SynthStille;
}

void RendereUngesperrt(int16_t* ziel, size_t bilder, bool immer) {
    Kit& k = K();
    if (k.summe.size() < 2 * bilder) {
        k.summe.resize(2 * bilder);
        k.links.resize(bilder);
        k.rechts.resize(bilder);
    }
    std::fill_n(k.summe.begin(), 2 * bilder, 0.0f);
    float haupt = static_cast<float>(sdMixerLevel[0]) / 127.0f;
    float digital = haupt * static_cast<float>(sdMixerLevel[1]) / 127.0f * DigitalVerstaerkung;
    for (Stimme& s : k.stimmen)
        if (s.aktiv) MischeStimme(s, k.summe.data(), bilder, digital);
    const bool songs = k.synth && SongsSpielen();
    if (k.synth && (songs || (immer && !SynthSchweigt()))) {
        fluid_synth_write_float(k.synth, static_cast<int>(bilder), k.links.data(), 0, 1, k.rechts.data(), 0, 1);
        MerkeSynthStille(bilder, songs);
        float musik = haupt * static_cast<float>(sdMixerLevel[2]) / 127.0f * MusikVerstaerkung * 32767.0f;
        for (size_t i = 0; i < bilder; ++i) {
            k.summe[2 * i] += k.links[i] * musik;
            k.summe[2 * i + 1] += k.rechts[i] * musik;
        }
    }
    k.gerenderteBilder += bilder;
    if (!ziel) return;
    for (size_t i = 0; i < 2 * bilder; ++i) ziel[i] = Begrenze(k.summe[i]);
}

void GeraetRuft(void*, Uint8* strom, int laenge) {
    Schloss s(K().sperre);
    RendereUngesperrt(reinterpret_cast<int16_t*>(strom), static_cast<size_t>(laenge) / 4, true);
}

extern "C" void StilleAlsaMeldung(const char*, int, const char*, int, const char*, ...) {}

/// The sound system's library writes its own configuration errors to stderr when the machine has no
/// sound card, before SDL can tell: loaded here first with a handler that keeps them, SDL then opens
/// the same library, and the one line below is all the player reads.
void StilleAlsa() {
    static bool geladen = false;
    if (geladen) return;
    geladen = true;
    void* bibliothek = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!bibliothek) return;  // kept open: SDL uses it
    using Meldung = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetzeMeldung = int (*)(Meldung);
    if (auto setze = reinterpret_cast<SetzeMeldung>(dlsym(bibliothek, "snd_lib_error_set_handler")))
        setze(StilleAlsaMeldung);
}

void OeffneGeraet() {
    Kit& k = K();
    static bool gemeldet = false;
    if (pc::IstSkripthost()) return;
    if (!k.audioSubsystem) {
        StilleAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (!gemeldet)
                std::fprintf(stderr, "Sound: no audio device (%s); playing on without sound.\n", SDL_GetError());
            gemeldet = true;
            return;
        }
        k.audioSubsystem = true;
    }
    SDL_AudioSpec wunsch{}, erhalten{};
    wunsch.freq = SdAusgaberate;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = 2;
    wunsch.samples = 1024;
    wunsch.callback = GeraetRuft;
    k.geraet = SDL_OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0);
    if (!k.geraet) {
        if (!gemeldet) std::fprintf(stderr, "Sound: no audio device (%s); playing on without sound.\n", SDL_GetError());
        gemeldet = true;
        return;
    }
    SDL_PauseAudioDevice(k.geraet, 0);
}

/// FluidSynth loads the soundfont's samples in OpenMP regions, one thread per core, and each idle
/// thread spins a while after a region: on a machine of many cores that costs far more processor
/// time than the loading itself. One thread loads our small soundfont in a moment.
void EinOpenMpFaden() {
    using Fadenzahl = void (*)(int);
    if (auto setze = reinterpret_cast<Fadenzahl>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) setze(1);
}

bool StarteSynth() {
    Kit& k = K();
    static bool gemeldet = false;
    for (int stufe = 0; stufe < LAST_LOG_LEVEL; ++stufe) fluid_set_log_function(stufe, StilleLog, nullptr);
    const char* sf = FindeSoundfont();
    if (!sf) {
        if (!gemeldet) Melde("Sound: no soundfont found (install timgm6mb-soundfont); music is off.");
        gemeldet = true;
        return false;
    }
    k.einstellungen = new_fluid_settings();
    fluid_settings_setnum(k.einstellungen, "synth.sample-rate", SdAusgaberate);
    fluid_settings_setnum(k.einstellungen, "synth.gain", FluidGain);
    fluid_settings_setint(k.einstellungen, "synth.chorus.active", 0);
    fluid_settings_setint(k.einstellungen, "synth.reverb.active", 1);
    fluid_settings_setnum(k.einstellungen, "synth.reverb.level", 0.15);
    fluid_settings_setnum(k.einstellungen, "synth.reverb.room-size", 0.3);
    fluid_settings_setint(k.einstellungen, "synth.threadsafe-api", 0);
    EinOpenMpFaden();
    k.synth = new_fluid_synth(k.einstellungen);
    k.synthStill = false;
    if (!k.synth || fluid_synth_sfload(k.synth, sf, 1) == FLUID_FAILED) {
        if (!gemeldet) std::fprintf(stderr, "Sound: the soundfont %s does not load; music is off.\n", sf);
        gemeldet = true;
        if (k.synth) delete_fluid_synth(k.synth);
        delete_fluid_settings(k.einstellungen);
        k.synth = nullptr;
        k.einstellungen = nullptr;
        return false;
    }
    return true;
}

std::vector<uint8_t> LiesDatei(const char* pfad, size_t hoechstens) {
    std::vector<uint8_t> inhalt;
    FILE* f = pc::Oeffne(pfad, "rb");
    if (!f) return inhalt;
    uint8_t block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0) {
        inhalt.insert(inhalt.end(), block, block + n);
        if (inhalt.size() > hoechstens) {
            inhalt.clear();
            break;
        }
    }
    std::fclose(f);
    return inhalt;
}

uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A standard MIDI file whose header and track chunks all lie inside it.
bool IstMidi(const std::vector<uint8_t>& d) {
    if (d.size() < 14 || std::memcmp(d.data(), "MThd", 4) != 0 || Be32(d.data() + 4) < 6) return false;
    size_t pos = 8 + Be32(d.data() + 4);
    if (pos > d.size()) return false;
    int spuren = 0;
    while (pos + 8 <= d.size()) {
        uint32_t laenge = Be32(d.data() + pos + 4);
        if (laenge > d.size() - pos - 8) return false;
        if (std::memcmp(d.data() + pos, "MTrk", 4) == 0) ++spuren;
        pos += 8 + laenge;
    }
    return spuren > 0;
}

bool BaueWandler(SDL_AudioCVT& cvt, int rate, int kanaele, int bits) {
    if (rate <= 0 || (kanaele != 1 && kanaele != 2) || (bits != 8 && bits != 16)) return false;
    return SDL_BuildAudioCVT(&cvt, bits == 8 ? AUDIO_U8 : AUDIO_S16LSB, static_cast<Uint8>(kanaele), rate, AUDIO_S16SYS,
                             static_cast<Uint8>(kanaele), SdAusgaberate) >= 0;
}

}  // namespace

SdMischerSperre::SdMischerSperre() {
    K().sperre.lock();
}
SdMischerSperre::~SdMischerSperre() {
    K().sperre.unlock();
}

void sdSetHostMemory(const SdSpeicher& speicher) {
    Schloss s(K().sperre);
    K().speicher = speicher;
}

int sdDosVersion() {
    return 0x0616;  // 6.22: no OS/2 box
}

int sdStartDrivers(const char*) {
    Kit& k = K();
    sdShutdown();
    bool ausgabe;
    {
        Schloss s(k.sperre);
        sdNoDigital = sdKarte.digital == 0;
        sdNoMusic = sdKarte.musik == 0;
        std::copy(std::begin(sdKarte.startpegel), std::end(sdKarte.startpegel), sdMixerLevel);
        k.kanalLautstaerke.fill(100);
        k.kanalSkala.fill(16);
        if (!sdNoMusic && !StarteSynth()) sdNoMusic = 1;
        sdMusicOnFM = sdKarte.musikFm && !sdNoMusic;
        k.gestartet = true;
        k.ticks = 0;
        ausgabe = !sdNoDigital || !sdNoMusic;
    }
    if (ausgabe) OeffneGeraet();  // the device's first callback takes the lock itself
    return 1;
}

int sdLoadWaveList(const char*, const char*) {
    return 1;
}

void sdStopAll(const char*) {
    sdStopAllVoices();
    Schloss s(K().sperre);
    for (Song& song : K().songs) LoescheSong(song);
    sdAllNotesOff();
}

void sdShutdown() {
    Kit& k = K();
    SDL_AudioDeviceID geraet;
    {
        Schloss s(k.sperre);
        geraet = k.geraet;
        k.geraet = 0;
    }
    if (geraet) SDL_CloseAudioDevice(geraet);  // waits for a running callback: outside the lock
    Schloss s(k.sperre);
    for (Stimme& st : k.stimmen) st.aktiv = false;
    for (Song& song : k.songs) LoescheSong(song);
    if (k.synth) delete_fluid_synth(k.synth);
    if (k.einstellungen) delete_fluid_settings(k.einstellungen);
    k.synth = nullptr;
    k.einstellungen = nullptr;
    if (k.audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    k.audioSubsystem = false;
    k.gestartet = false;
    sdNoDigital = sdNoMusic = 1;
    sdMusicOnFM = 0;
}

bool sdGeraetLaeuft() {
    Schloss s(K().sperre);
    return K().geraet != 0;
}

void sdTimerTick() {
    Kit& k = K();
    Schloss s(k.sperre);
    if (!k.gestartet || k.geraet) return;
    // Without a device the tick moves the mix on: tick n ends at frame n * rate / 128.
    ++k.ticks;
    uint64_t soll = k.ticks * SdAusgaberate / Tickrate;
    uint64_t bisher = (k.ticks - 1) * SdAusgaberate / Tickrate;
    size_t bilder = static_cast<size_t>(soll - bisher);
    bool etwas = SongsSpielen();
    for (const Stimme& st : k.stimmen) etwas = etwas || st.aktiv;
    if (!etwas) return;
    RendereUngesperrt(nullptr, bilder, false);
}

void sdRender(std::span<int16_t> stereo) {
    Schloss s(K().sperre);
    RendereUngesperrt(stereo.data(), stereo.size() / 2, true);
}

int sdLockMemory(const void*, uint32_t) {
    return 1;
}
int sdUnlockMemory(const void*, uint32_t) {
    return 1;
}

int sdLoadSong(const char* pfad, uint8_t** daten, uint32_t* groesse, int32_t* wert1, int32_t* wert2) {
    if (!pfad || !daten || !groesse) return 0;
    std::string name = pfad;
    size_t trenner = name.find_last_of("\\/");
    size_t punkt = name.find('.', trenner == std::string::npos ? 0 : trenner + 1);
    if (punkt == std::string::npos) name += ".mid";
    std::vector<uint8_t> inhalt = LiesDatei(name.c_str(), 16u << 20);
    if (!IstMidi(inhalt)) return 0;
    Schloss s(K().sperre);
    auto* block = static_cast<uint8_t*>(K().speicher.hole(static_cast<uint32_t>(inhalt.size())));
    if (!block) return 0;
    std::memcpy(block, inhalt.data(), inhalt.size());
    *daten = block;
    *groesse = static_cast<uint32_t>(inhalt.size());
    if (wert1) *wert1 = 0;
    if (wert2) *wert2 = 0;
    return 1;
}

int sdLoadSongPatches() {
    return 1;  // the soundfont holds every program
}

uint16_t sdPlaySong(const uint8_t* daten, uint32_t groesse, int schleife, int32_t) {
    Kit& k = K();
    Schloss s(k.sperre);
    if (!k.synth || sdNoMusic || !daten || groesse < 14) return SdKeinHandle;
    auto frei = std::find_if(k.songs.begin(), k.songs.end(), [](const Song& so) { return !so.spieler; });
    if (frei == k.songs.end()) return SdKeinHandle;
    fluid_player_t* spieler = new_fluid_player(k.synth);
    if (!spieler) return SdKeinHandle;
    if (fluid_player_add_mem(spieler, daten, groesse) != FLUID_OK) {
        delete_fluid_player(spieler);
        return SdKeinHandle;
    }
    fluid_player_set_playback_callback(spieler, SongEreignis, k.synth);
    fluid_player_set_loop(spieler, schleife ? -1 : 1);
    fluid_player_play(spieler);
    frei->spieler = spieler;
    frei->schleife = schleife != 0;
    frei->gesamtTicks = 0;
    frei->handle = NeuesHandle(k.naechsterSong, [](uint16_t h) { return FindeSong(h) != nullptr; });
    return frei->handle;
}

int32_t sdSongStatus(uint16_t handle) {
    Schloss s(K().sperre);
    Song* song = FindeSong(handle);
    if (!song || SongFertig(*song)) return INT32_MAX;
    return 0;
}

void sdStopSong(uint16_t handle) {
    Schloss s(K().sperre);
    if (Song* song = FindeSong(handle)) LoescheSong(*song);
}

void sdAllNotesOff() {
    Schloss s(K().sperre);
    if (K().synth) fluid_synth_all_notes_off(K().synth, -1);
}

void sdSetChannelVolume(int kanal, int skala) {
    Kit& k = K();
    Schloss s(k.sperre);
    if (kanal < 0 || kanal > 15) return;
    auto c = static_cast<size_t>(kanal);
    k.kanalSkala[c] = std::clamp(skala, 0, 16);
    if (k.synth) fluid_synth_cc(k.synth, kanal, 7, k.kanalLautstaerke[c] * k.kanalSkala[c] / 16);
}

uint32_t sdConvertedSize(uint32_t laenge, int rate, int kanaele, int bits, int art, int, uint32_t* ausLaenge,
                         int* ausKanaele, int* ausBits) {
    SDL_AudioCVT cvt;
    if (art != 1 || !BaueWandler(cvt, rate, kanaele, bits)) return 0;
    uint32_t rahmen = static_cast<uint32_t>(kanaele * bits / 8);
    uint32_t bilder = laenge / rahmen;
    // SDL's converter gives the exact output of a block; size it on silence.
    std::vector<uint8_t> probe(static_cast<size_t>(bilder) * rahmen * static_cast<size_t>(cvt.len_mult) + 64,
                               bits == 8 ? 128 : 0);
    cvt.len = static_cast<int>(bilder * rahmen);
    cvt.buf = probe.data();
    uint32_t aus = cvt.len;
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) != 0) return 0;
        aus = static_cast<uint32_t>(cvt.len_cvt);
    }
    if (ausLaenge) *ausLaenge = aus;
    if (ausKanaele) *ausKanaele = kanaele;
    if (ausBits) *ausBits = 16;
    return std::max<uint32_t>(static_cast<uint32_t>(cvt.len * cvt.len_mult), aus);
}

uint32_t sdConvertWave(uint8_t* daten, uint32_t laenge, int rate, int kanaele, int bits, int art, int,
                       uint32_t puffergroesse) {
    SDL_AudioCVT cvt;
    if (!daten || art != 1 || !BaueWandler(cvt, rate, kanaele, bits)) return 0;
    uint32_t rahmen = static_cast<uint32_t>(kanaele * bits / 8);
    uint32_t netto = laenge / rahmen * rahmen;
    if (!cvt.needed) return netto;
    if (static_cast<uint64_t>(netto) * static_cast<uint64_t>(cvt.len_mult) > puffergroesse) return 0;
    cvt.buf = daten;
    cvt.len = static_cast<int>(netto);
    if (SDL_ConvertAudio(&cvt) != 0) return 0;
    return static_cast<uint32_t>(cvt.len_cvt);
}

int sdLoadWave(const char* pfad, uint8_t** daten, uint32_t* laenge, uint16_t* rate, uint8_t* kanaele, uint8_t* bits) {
    if (!pfad) return 0;
    std::vector<uint8_t> inhalt = LiesDatei(pfad, 64u << 20);
    return sdDecodeWave(inhalt.data(), static_cast<uint32_t>(inhalt.size()), daten, laenge, rate, kanaele, bits);
}

int sdDecodeWave(const uint8_t* datei, uint32_t groesse, uint8_t** daten, uint32_t* laenge, uint16_t* rate,
                 uint8_t* kanaele, uint8_t* bits) {
    if (!datei || !daten || !laenge || groesse < 12) return 0;
    SDL_AudioSpec wavKopf{};
    Uint8* roh = nullptr;
    Uint32 rohLaenge = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(datei, static_cast<int>(groesse));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavKopf, &roh, &rohLaenge)) return 0;
    int b = SDL_AUDIO_BITSIZE(wavKopf.format);
    bool ok = (wavKopf.format == AUDIO_U8 || wavKopf.format == AUDIO_S16LSB) &&
              (wavKopf.channels == 1 || wavKopf.channels == 2);
    uint32_t bedarf = 0, aus = 0;
    int ausK = 0, ausB = 0;
    if (ok) bedarf = sdConvertedSize(rohLaenge, wavKopf.freq, wavKopf.channels, b, 1, 0, &aus, &ausK, &ausB);
    if (!ok || bedarf == 0 || aus < 4) {
        SDL_FreeWAV(roh);
        return 0;
    }
    Schloss s(K().sperre);
    auto* block = static_cast<uint8_t*>(K().speicher.hole(std::max(bedarf, rohLaenge)));
    if (!block) {
        SDL_FreeWAV(roh);
        return 0;
    }
    std::memcpy(block, roh, rohLaenge);
    SDL_FreeWAV(roh);
    uint32_t n = sdConvertWave(block, rohLaenge, wavKopf.freq, wavKopf.channels, b, 1, 0, std::max(bedarf, rohLaenge));
    if (n < 4) {
        K().speicher.gib(block);
        return 0;
    }
    if (auto* kleiner = static_cast<uint8_t*>(K().speicher.aendere(block, n))) block = kleiner;
    *daten = block;
    *laenge = n;
    if (rate) *rate = SdAusgaberate;
    if (kanaele) *kanaele = static_cast<uint8_t>(ausK);
    if (bits) *bits = static_cast<uint8_t>(ausB);
    return 1;
}

uint16_t sdPlaySample(const uint8_t* daten, uint32_t laenge, int lautstaerke, int tonhoehe, int pan, int kanaele,
                      int bits, int schleife) {
    Kit& k = K();
    Schloss s(k.sperre);
    if (sdNoDigital || !k.gestartet || !daten || laenge < 4) return SdKeinHandle;
    if ((kanaele != 1 && kanaele != 2) || (bits != 8 && bits != 16)) return SdKeinHandle;
    uint32_t bilder = laenge / static_cast<uint32_t>(kanaele * bits / 8);
    if (bilder == 0) return SdKeinHandle;
    auto frei = std::find_if(k.stimmen.begin(), k.stimmen.end(), [](const Stimme& st) { return !st.aktiv; });
    if (frei == k.stimmen.end()) return SdKeinHandle;
    Stimme& st = *frei;
    st.daten = daten;
    st.bildzahl = bilder;
    st.position = 0;
    st.schritt = static_cast<uint32_t>(std::clamp(tonhoehe, 1, 255)) << 10;  // 64 -> 1.0
    st.lautstaerke = std::clamp(lautstaerke, 0, 127);
    st.pan = std::clamp(pan, 0, 127);
    st.kanaele = kanaele;
    st.bits = bits;
    st.schleife = schleife != 0;
    st.handle = NeuesHandle(k.naechsteStimme, [](uint16_t h) { return FindeStimme(h) != nullptr; });
    st.aktiv = true;
    return st.handle;
}

int32_t sdVoicePosition(uint16_t stimme) {
    Schloss s(K().sperre);
    Stimme* st = FindeStimme(stimme);
    if (!st) return -1;
    return static_cast<int32_t>((st->position >> 16) * static_cast<uint64_t>(st->kanaele * st->bits / 8));
}

int32_t sdVoiceReadPosition(uint16_t stimme) {
    return sdVoicePosition(stimme);
}

void sdSetVoiceVolume(uint16_t stimme, int lautstaerke) {
    Schloss s(K().sperre);
    if (Stimme* st = FindeStimme(stimme)) st->lautstaerke = std::clamp(lautstaerke, 0, 127);
}

void sdSetVoicePan(uint16_t stimme, int pan) {
    Schloss s(K().sperre);
    if (Stimme* st = FindeStimme(stimme)) st->pan = std::clamp(pan, 0, 127);
}

void sdStopVoice(uint16_t stimme) {
    Schloss s(K().sperre);
    if (Stimme* st = FindeStimme(stimme)) st->aktiv = false;
}

void sdStopAllVoices() {
    Schloss s(K().sperre);
    for (Stimme& st : K().stimmen) st.aktiv = false;
}

void sdStopVoicesOf(const uint8_t* daten, uint32_t laenge) {
    Schloss s(K().sperre);
    for (Stimme& st : K().stimmen)
        if (st.aktiv && st.daten >= daten && st.daten < daten + laenge) st.aktiv = false;
}

void sdSetMixerLevel(int eingang, int pegel) {
    Schloss s(K().sperre);
    if (eingang >= 0 && eingang < 5) sdMixerLevel[eingang] = static_cast<uint8_t>(std::clamp(pegel, 0, 127));
}
