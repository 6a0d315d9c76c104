// Pacing of host input, so that a program that samples button levels sees every press, and the
// mapping of the host pointer on a screen wider than the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/host.h"

namespace pc::intern {

/// How long a delivered button change (or the pointer's arrival before a press) stays untouched:
/// at least this many polls of the program and this much host time, whichever ends later. A
/// screen's loop polls dozens of times a pass, or once per retrace wait (a 70 Hz frame).
inline constexpr uint64_t HalteNs = 40 * NsJeMs;
inline constexpr uint64_t HalteAbfragen = 3;
/// Key presses that wait for an unread ring to empty, at most as many as the BIOS ring holds; a
/// press beyond them is dropped, as the PC beeps at a full ring. A press waits as long as the
/// program takes: a fade or a film that reads no key must not lose what the player typed.
inline constexpr std::size_t WartendeTastenHoechstens = 15;
/// The key word of Alt+X, the library's abort request.
inline constexpr uint16_t WortAltX = 0x2D00;

struct Mausaenderung {
    bool istKnopf = false;
    int x = 0, y = 0;  ///< position in driver units (motion)
    int knopf = 0;     ///< 0 left, 1 right
    bool gedrueckt = false;
};

/// Motion goes out at once; each button change waits until the last change and the last motion
/// have been visible for `HalteNs` and `HalteAbfragen`, and motion behind a button change waits
/// as long, so that a press and release within one millisecond are both sampled.
class Mauspuffer {
public:
    void Dazu(const Mausaenderung& aenderung);
    /// The next change that may be delivered now, or none.
    std::optional<Mausaenderung> Naechste(uint64_t jetzt, uint64_t abfragen);
    bool Leer() const { return warte_.empty(); }
    /// Drops every waiting change; the next one comes at once, as in a fresh buffer.
    void Leere() {
        warte_.clear();
        bewegungGeliefert_ = knopfGeliefert_ = false;
    }
    /// Drops the queued motions (the driver position was set).
    void VerwirfBewegungen();

private:
    std::deque<Mausaenderung> warte_;
    bool bewegungGeliefert_ = false;  ///< a motion since the last button change
    uint64_t zeitKnopf_ = 0, abfragenKnopf_ = 0;
    uint64_t zeitBewegung_ = 0, abfragenBewegung_ = 0;
    bool knopfGeliefert_ = false;
};

/// Keys in host order; a press waits while `ringBelegt`, and a release comes `HalteNs` after its
/// press at the soonest, so that a poll sees the modifiers held. An Alt+X that had to wait behind
/// an unread key is dropped when its turn comes: the keyboard keeps only the oldest unread key, and
/// only that one may abort.
class Tastenpuffer {
public:
    /// Queues the key; a press is dropped when `WartendeTastenHoechstens` presses wait already.
    void Dazu(const Tastenereignis& taste, uint64_t jetzt);
    std::optional<Tastenereignis> Naechste(uint64_t jetzt, bool ringBelegt);
    bool Leer() const { return warte_.empty(); }
    /// True when a press waits already (auto-repeat is then dropped).
    bool DruckWartet() const;
    void Leere() { warte_.clear(); }
    /// Drops the waiting presses, as emptying the ring drops what was typed ahead; releases stay,
    /// so that no modifier is left held.
    void VerwirfDruecke();

private:
    struct Wartend {
        Tastenereignis taste;
        bool hinterUngelesener = false;  ///< waited while the ring held an unread key
    };
    std::deque<Wartend> warte_;
    uint64_t letzterDruck_ = 0;
};

/// Maps the host pointer's window column to a column of the virtual screen. The library scrolls
/// a wide screen when the pointer touches the left 2 or the right 28 columns of the window: at the
/// left by one column a poll, at the right by the depth into the zone. Here, while scrolling is
/// possible, the pointer in a zone is reported at the zone's inner border plus the columns that the
/// time spent there has earned, so both edges scroll at `SpaltenJeSekunde`.
class Randfuehrung {
public:
    static constexpr int SpaltenJeSekunde = 480;
    static constexpr int ZoneLinks = 2;
    static constexpr int ZoneRechts = 28;

    void SetzeFenster(int links, int virtuelleBreite, int fensterbreite);
    void SetzeAktiv(bool an) { aktiv_ = an; }
    /// The virtual column for window column `spalte` at host time `jetzt`.
    int Spalte(int spalte, uint64_t jetzt);
    int Links() const { return links_; }
    int VirtuelleBreite() const { return virtuelleBreite_; }

private:
    int links_ = 0, virtuelleBreite_ = 640, fensterbreite_ = 640;
    bool aktiv_ = true;
    int richtung_ = 0;    ///< -1 left zone, +1 right zone, 0 none
    uint64_t seit_ = 0;   ///< host time of entering the zone
    int startLinks_ = 0;  ///< window position when entering
};

}  // namespace pc::intern
