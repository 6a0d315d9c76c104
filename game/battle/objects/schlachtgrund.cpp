#include "game/battle/objects/schlachtgrund.h"

#include <strings.h>

#include <array>
#include <cstring>
#include <map>
#include <string>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/sound/klangstart.h"

// ---- clock

volatile int32_t SchlachtTicks = 0;
Schlachtuhr* AktuelleSchlachtuhr = nullptr;

namespace {
void TickSchlachtuhr() {
    SchlachtTicks = SchlachtTicks + 1;
}
}  // namespace

Schlachtuhr::Schlachtuhr(int rate) {
    StarteUhr(rate);
    SchlachtTicks = 0;
}

Schlachtuhr::~Schlachtuhr() {
    StoppeUhr();
}

void Schlachtuhr::StarteUhr(int rate) {
    // A clock holds one slot: a second one would tick the shared counter twice and outlive it.
    StoppeUhr();
    Timerslot = FreierTimer();
    if (Timerslot >= 0) ScrmTimerSetze(Timerslot, static_cast<uint32_t>(rate * 10), TickSchlachtuhr);
}

void Schlachtuhr::StoppeUhr() {
    if (Timerslot >= 0) ScrmTimerLoesche(Timerslot);
    Timerslot = -1;
}

int32_t Schlachtuhr::GetTick() const {
    if (Timerslot < 0) return -1;
    return Laufzaehler > 0 ? SchlachtTicks : StehenderTick;
}

void Schlachtuhr::PausiereUhr() {
    if (--Laufzaehler == 0) StehenderTick = SchlachtTicks;
}

void Schlachtuhr::SetzeUhrFort() {
    if (++Laufzaehler == 1) SchlachtTicks = StehenderTick;
}

int Schlachtuhr::MsBisTick() const {
    if (Timerslot < 0) return 0;
    // The slot adds its 16.16 step once a library tick and fires on the carry; the library's tick
    // rate follows from the slot's rate and step.
    const uint64_t schritt = TimerSlots.Schritt[Timerslot], rate = TimerSlots.Rate[Timerslot];
    if (schritt == 0 || rate == 0) return 0;
    const uint64_t summe = TimerSlots.Summe[Timerslot] & 0xFFFF;
    const uint64_t ticks = (0x10000 - summe + schritt - 1) / schritt;
    // One library tick lasts 10000 / Taktrate ms, Taktrate = rate * 65536 / schritt (tenths of Hz).
    const uint64_t nenner = rate * 65536;
    return static_cast<int>((ticks * 10000 * schritt + nenner - 1) / nenner);
}

int MsBisSchlachtTick() {
    return AktuelleSchlachtuhr ? AktuelleSchlachtuhr->MsBisTick() : 0;
}

int32_t GetTick() {
    return AktuelleSchlachtuhr ? AktuelleSchlachtuhr->GetTick() : -1;
}

int SchlachtZufall() {
    return pc::Zufallszahl();
}

// ---- land mask

namespace {
uint8_t* Maske() {
    static auto* maske = new std::array<uint8_t, MaskeBreite * MaskeHoehe>{};  // outlives static destructors
    return maske->data();
}
}  // namespace

int IstLand(int x, int y) {
    if (x < 0 || y < 0 || x >= MaskeBreite || y >= MaskeHoehe) return 0;
    return Maske()[y * MaskeBreite + x] != 0;
}

uint8_t* LandMaske() {
    return Maske();
}

void LoescheLandMaske() {
    std::memset(Maske(), 0, MaskeBreite * MaskeHoehe);
}

// ---- hot-spot tables

namespace {
std::string TabellenSchluessel(const char* name) {
    std::string s;
    for (const char* p = name; *p && *p != '.'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        s += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return s;
}
std::map<std::string, std::array<ScanPunkt, ScanEintraege>>& ScanTabellen() {
    static auto* tabellen = new std::map<std::string, std::array<ScanPunkt, ScanEintraege>>;
    return *tabellen;
}
}  // namespace

const ScanPunkt* HoleScanTabelle(const char* name) {
    return ScanTabellen()[TabellenSchluessel(name)].data();
}

ScanPunkt* ScanTabelleZumFuellen(const char* name) {
    return ScanTabellen()[TabellenSchluessel(name)].data();
}

// ---- sprite and sound tables

// clang-format off
const char SchlachtSpriteNamen[SpriteNamenAnzahl][13] = {
    "2r.spr", "1t.spr", "1tkk.spr", "2rs.spr", "1ts.spr", "2rk.spr", "1tk.spr", "expl.spr",
    "2r.spr", "2t.spr", "2tkk.spr", "2rs.spr", "2ts.spr", "2rk.spr", "2tk.spr", "expl.spr",
    "3r.spr", "2t.spr", "2tkk.spr", "3rs.spr", "2ts.spr", "3rk.spr", "2tk.spr", "expl.spr",
    "2r.spr", "3t.spr", "3tkk.spr", "2rs.spr", "3ts.spr", "2rk.spr", "3tk.spr", "expl.spr",
    "3r.spr", "2t.spr", "2tkk.spr", "3rs.spr", "2ts.spr", "3rk.spr", "2tk.spr", "expl.spr",
    "2r.spr", "3t.spr", "3tkk.spr", "2rs.spr", "3ts.spr", "2rk.spr", "3tk.spr", "expl.spr",
    "3r.spr", "3t.spr", "3tkk.spr", "3rs.spr", "3ts.spr", "3rk.spr", "3tk.spr", "expl.spr",
    "cann.spr", "schla.rle"};
// clang-format on

BrushEintrag BrushTable[BrushTabellenGroesse];

SchlachtSound SchlachtSoundTabelle[SchlachtSoundAnzahl] = {
    {"kanonef1.sss", 0, 0}, {"kanonen1.sss", 0, 0}, {"kanonen1.sss", 0, 0}, {"kanonen1.sss", 0, 0},
    {"knarloop.sss", 0, 0}, {"treffer.sss", 0, 0},  {"kanonew1.sss", 0, 0}, {"kanonew1.sss", 0, 0},
    {"moewe.sss", 0, 0},    {"rifle.snd", 0, 0}};
char SchlachtSoundPfad[80] = "";
int8_t SchlachtSoundEinstellung = 1;
int8_t SchlachtKlangAktiv = 0;

void SpieleSchlachtSoundRoh(int n) {
    if (SchlachtKlangAktiv != 1 || n < 0 || n >= SchlachtSoundAnzahl) return;
    const int h = SchlachtSoundTabelle[n].Handle;
    if (h == 0) return;
    SoundLautstaerke(h, 0, 64, 127);
    SpieleSound(h);
}

std::vector<Schiff*>& AlleSchiffe() {
    static auto* liste = new std::vector<Schiff*>;  // outlives static destructors (see the battle)
    return *liste;
}
