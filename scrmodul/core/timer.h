// The 128 Hz tick: a millisecond clock and 32 periodic slots, the interval timer and its interrupt
// handler, the retrace wait that is also the library's timed wait, and a few small machine services
// (speaker click, split line, a random number in a range).
#pragma once

#include <cstdint>

inline constexpr int TimerSlotAnzahl = 32;
/// Tick rate of the library, in tenths of Hz.
inline constexpr uint32_t StandardTaktrate = 1280;
/// Input clock of the interval timer, in Hz.
inline constexpr uint32_t PitTakt = 1193181;

using TimerHandler = void (*)();

/// The 32 timer slots as parallel arrays. Rates are tenths of Hz; increment and accumulator are
/// 16.16 fixed point, the increment being the rate divided by the tick rate (1.0 = every tick).
struct TimerSlot {
    uint32_t Rate[TimerSlotAnzahl];
    uint32_t Schritt[TimerSlotAnzahl];
    TimerHandler Handler[TimerSlotAnzahl];
    uint32_t Summe[TimerSlotAnzahl];
};
extern TimerSlot TimerSlots;

// ---- timer services

/// Once until `BeendeTimer`: clears the slots, sets the clock to 0. Rate in tenths of Hz.
void InitTimer(uint32_t taktrate);
void BeendeTimer();
/// A new tick rate: recomputes the millisecond step and every slot's increment. `PitSetzen` must
/// be given the same rate in Hz.
void SetzeTimerRate(uint32_t taktrate);
/// The first free slot, -1 when all are taken.
int FreierTimer();
/// 0 installed, 1 slot number outside 0..31, 2 slot already taken (it keeps its handler).
int ScrmTimerSetze(int slot, uint32_t rate, TimerHandler handler);
void ScrmTimerLoesche(int slot);
/// Rate and handler of a slot; nothing is written for a number outside 0..31.
void HoleTimer(int slot, uint32_t* rate, TimerHandler* handler);
/// Milliseconds since `InitTimer`. Pumps, so a loop that waits on it sees time pass.
uint32_t ScrmZeit();
/// The clock without pumping, for code that runs inside the pump (timer slots, the mouse handler).
uint32_t UhrStand();
/// The work of one tick; called only by the timer interrupt handler.
void TimerDienst();

// ---- interrupt and hardware

/// The INT 08h handler: runs the timer services and passes ticks on to the previous handler at the
/// BIOS rate (here a counter, `BiosTicks`).
void TimerInterrupt();
/// Installs and removes `TimerInterrupt` as the tick handler.
void InstalliereTimerInterrupt();
void EntferneTimerInterrupt();
/// How often the previous handler has been called since the handler was installed.
uint32_t BiosTicks();
/// Programs channel 0 of the interval timer to a rate in Hz (divisor 1193181 / rate).
void PitSetzen(uint16_t hz);
/// The BIOS rate of 18.2 Hz (divisor 65536).
void PitZurueck();
/// Waits for n frames of the 70 Hz display: one retrace edge for n = 1; for more, polls the mouse
/// (which runs the idle hooks) until 1000 x n / 70 ms have passed.
void WarteRetrace(int n);
/// A short speaker click.
void Klick();
/// The CRTC line compare (split screen) at a scan line.
void SetzeSplitZeile(int zeile);
/// The CRTC registers 0..18h as last written by `SetzeSplitZeile`.
const uint8_t* CrtcRegister();

/// a + (random x (b - a)) / 32767 with an unsigned division: a..b for b >= a; for b < a the
/// result lies above a (up to a + 131,076); ranges read from animation files may come swapped.
int ZufallBereich(int a, int b);
