// The 128 Hz tick and the small machine services beside it. The interval timer's interrupt is the
// platform's timer routine: the pump calls it once for every tick that is due, in the main line.
#include "scrmodul/core/timer.h"

#include "platform/maschine.h"
#include "scrmodul/core/dpmi.h"
#include "scrmodul/input/maus.h"

TimerSlot TimerSlots = {};

namespace {

struct Zeitdienst {
    uint32_t Taktrate = StandardTaktrate;  // tenths of Hz
    uint32_t MsSchritt = 0;                // ms per tick, 16.16
    uint32_t UhrMs = 0;                    // the clock: whole milliseconds
    uint32_t UhrBruch = 0;                 // and the fraction, 16 bits
    uint8_t Belegt = 0;
    uint8_t Initialisiert = 0;
};
Zeitdienst Dienst;

struct Zeitinterrupt {
    uint8_t Belegt = 0;
    uint8_t Installiert = 0;
    uint32_t Weitergabe = 0;     // chaining accumulator, in timer input clocks
    uint32_t BiosAufrufe = 0;    // calls of the previous handler
    uint32_t PitTeiler = 65536;  // divisor of channel 0; 65536 is the BIOS rate
    int PitHz = 0;               // 0: the BIOS rate
};
Zeitinterrupt Interrupt;

uint8_t Port61 = 0;
uint8_t Crtc[0x19] = {};

uint32_t SlotSchritt(uint32_t rate, uint32_t taktrate) {
    return static_cast<uint32_t>((static_cast<uint64_t>(rate) << 16) / taktrate);
}

void BerechneSchritte() {
    Dienst.MsSchritt = static_cast<uint32_t>((10000ull << 16) / Dienst.Taktrate);
    for (int i = 0; i < TimerSlotAnzahl; ++i) TimerSlots.Schritt[i] = SlotSchritt(TimerSlots.Rate[i], Dienst.Taktrate);
}

void SendeTimerAnPlattform() {
    pc::SetzeTimer(Interrupt.PitHz, Interrupt.Installiert ? TimerInterrupt : nullptr);
}

}  // namespace

// ---- timer services

void InitTimer(uint32_t taktrate) {
    if (Dienst.Initialisiert) return;
    SpeicherSperren(&TimerSlots, sizeof TimerSlots);
    SpeicherSperren(&Dienst, sizeof Dienst);
    TimerSlots = {};
    Dienst.Taktrate = taktrate ? taktrate : StandardTaktrate;
    BerechneSchritte();
    Dienst.UhrMs = 0;
    Dienst.UhrBruch = 0;
    Dienst.Belegt = 0;
    Dienst.Initialisiert = 1;
}

void BeendeTimer() {
    if (!Dienst.Initialisiert) return;
    SpeicherEntsperren(&TimerSlots, sizeof TimerSlots);
    SpeicherEntsperren(&Dienst, sizeof Dienst);
    Dienst.Initialisiert = 0;
}

void SetzeTimerRate(uint32_t taktrate) {
    if (taktrate == 0) return;
    Dienst.Taktrate = taktrate;
    BerechneSchritte();
}

int FreierTimer() {
    for (int i = 0; i < TimerSlotAnzahl; ++i)
        if (TimerSlots.Handler[i] == nullptr) return i;
    return -1;
}

int ScrmTimerSetze(int slot, uint32_t rate, TimerHandler handler) {
    if (slot < 0 || slot >= TimerSlotAnzahl) return 1;
    if (TimerSlots.Handler[slot] != nullptr) return 2;
    // rate and increment before the handler, so that the slot never runs without its increment
    TimerSlots.Rate[slot] = rate;
    TimerSlots.Schritt[slot] = SlotSchritt(rate, Dienst.Taktrate);
    TimerSlots.Handler[slot] = handler;
    return 0;
}

void ScrmTimerLoesche(int slot) {
    if (slot < 0 || slot >= TimerSlotAnzahl) return;
    TimerSlots.Handler[slot] = nullptr;
    TimerSlots.Rate[slot] = 0;
    TimerSlots.Schritt[slot] = 0;
}

void HoleTimer(int slot, uint32_t* rate, TimerHandler* handler) {
    if (slot < 0 || slot >= TimerSlotAnzahl) return;
    if (rate) *rate = TimerSlots.Rate[slot];
    if (handler) *handler = TimerSlots.Handler[slot];
}

uint32_t ScrmZeit() {
    pc::Pumpe();
    return Dienst.UhrMs;
}

uint32_t UhrStand() {
    return Dienst.UhrMs;
}

void TimerDienst() {
    if (Dienst.Belegt) return;  // this tick is lost for the slots and the clock
    Dienst.Belegt = 1;
    for (int i = 0; i < TimerSlotAnzahl; ++i) {
        TimerSlots.Summe[i] += TimerSlots.Schritt[i];
        if (TimerSlots.Summe[i] >> 16) {
            if (TimerSlots.Handler[i]) TimerSlots.Handler[i]();
            TimerSlots.Summe[i] &= 0xFFFF;  // at most one call per tick
        }
    }
    Dienst.UhrBruch += Dienst.MsSchritt & 0xFFFF;
    if (Dienst.UhrBruch > 0xFFFF) {
        Dienst.UhrBruch &= 0xFFFF;
        ++Dienst.UhrMs;
    }
    Dienst.UhrMs += Dienst.MsSchritt >> 16;
    Dienst.Belegt = 0;
}

// ---- interrupt and hardware

void TimerInterrupt() {
    if (Interrupt.Belegt) return;
    Interrupt.Belegt = 1;
    TimerDienst();
    Interrupt.Belegt = 0;
    // The BIOS clock keeps its 18.2 Hz: the previous handler gets one tick per 65536 input clocks.
    Interrupt.Weitergabe += Interrupt.PitTeiler;
    if (Interrupt.Weitergabe > 0xFFFF) {
        Interrupt.Weitergabe &= 0xFFFF;
        ++Interrupt.BiosAufrufe;
    }
}

void InstalliereTimerInterrupt() {
    Interrupt.Installiert = 1;
    Interrupt.Belegt = 0;
    Interrupt.Weitergabe = 0;
    Interrupt.BiosAufrufe = 0;
    SendeTimerAnPlattform();
}

void EntferneTimerInterrupt() {
    Interrupt.Installiert = 0;
    SendeTimerAnPlattform();
}

uint32_t BiosTicks() {
    return Interrupt.BiosAufrufe;
}

void PitSetzen(uint16_t hz) {
    if (hz == 0) {
        PitZurueck();
        return;
    }
    const uint32_t teiler = PitTakt / hz;
    // the counter is 16 bits wide; 0 counts 65536
    Interrupt.PitTeiler = teiler > 0xFFFF ? 65536 : teiler;
    Interrupt.PitHz = Interrupt.PitTeiler == 65536 ? 0 : hz;
    SendeTimerAnPlattform();
}

void PitZurueck() {
    Interrupt.PitTeiler = 65536;
    Interrupt.PitHz = 0;
    SendeTimerAnPlattform();
}

void WarteRetrace(int n) {
    if (n <= 0) return;
    const uint32_t start = UhrStand();
    while (pc::ImRetrace() && UhrStand() - start < 71) {
    }
    while (!pc::ImRetrace() && UhrStand() - start < 142) {
    }
    if (n == 1) return;
    const uint32_t dauer = 1000u * static_cast<uint32_t>(n) / 70u;
    while (UhrStand() - start <= dauer) MausLeerlauf();
}

void Klick() {
    for (int durchlauf = 0; durchlauf < 35000; ++durchlauf) {
        uint8_t wert = Port61 & ~3u;
        wert |= 1;              // speaker gate
        wert |= durchlauf & 2;  // speaker data follows the pass counter
        Port61 = wert;
    }
}

void SetzeSplitZeile(int zeile) {
    Crtc[0x11] &= 0x7F;  // registers 0 to 7 writable
    Crtc[0x18] = static_cast<uint8_t>(zeile & 0xFF);
    Crtc[0x07] = static_cast<uint8_t>((Crtc[0x07] & ~0x10) | ((zeile >> 4) & 0x10));
    Crtc[0x09] &= static_cast<uint8_t>(~0x40);  // bit 9 of the line stays 0: lines from 512 on are out of reach
}

const uint8_t* CrtcRegister() {
    return Crtc;
}

int ZufallBereich(int a, int b) {
    // 32-bit unsigned arithmetic as on the original machine: b < a wraps to a large quotient
    const uint32_t spanne = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    const uint32_t produkt = static_cast<uint32_t>(pc::Zufallszahl()) * spanne;
    return static_cast<int>(static_cast<uint32_t>(a) + produkt / 32767u);
}
