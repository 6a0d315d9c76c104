// The battle clock: 42 ticks a second on a library timer slot, nested pauses, no slot.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/objects/schlachtgrund.h"
#include "platform/maschine.h"
#include "scrmodul/core/timer.h"
#include "umgebung.h"

namespace {

void Nichts() {}

/// Lets `ms` milliseconds of virtual time pass.
void Warte(int ms) {
    const uint32_t ziel = ScrmZeit() + static_cast<uint32_t>(ms);
    while (ScrmZeit() < ziel) pc::Warte(1);
}

int FreieSlots() {
    int n = 0;
    for (int i = 0; i < TimerSlotAnzahl; ++i) {
        uint32_t rate = 0;
        TimerHandler h = nullptr;
        HoleTimer(i, &rate, &h);
        if (!h) ++n;
    }
    return n;
}

TEST(Schlachtuhr, ZaehltZweiundvierzigImTaktUndPausiertVerschachtelt) {
    const int frei = FreieSlots();
    {
        Schlachtuhr uhr(42);
        EXPECT_EQ(uhr.GetTick(), 0);
        Warte(1000);
        EXPECT_NEAR(uhr.GetTick(), 42, 1);
        uhr.PausiereUhr();
        uhr.PausiereUhr();
        const int32_t halt = uhr.GetTick();
        Warte(2000);
        uhr.SetzeUhrFort();
        EXPECT_EQ(uhr.GetTick(), halt) << "one resume of two pauses keeps it still";
        uhr.SetzeUhrFort();
        EXPECT_EQ(uhr.GetTick(), halt) << "the paused time is dropped";
        Warte(1000);
        EXPECT_NEAR(uhr.GetTick() - halt, 42, 1);
    }
    EXPECT_EQ(FreieSlots(), frei) << "the clock gives its slot back";
}

TEST(Schlachtuhr, ErneuterStartBehaeltEinenSlot) {
    const int frei = FreieSlots();
    {
        Schlachtuhr uhr(42);
        uhr.StarteUhr(42);
        EXPECT_EQ(FreieSlots(), frei - 1);
        const int32_t t = uhr.GetTick();
        Warte(1000);
        EXPECT_NEAR(uhr.GetTick() - t, 42, 1) << "still 42 a second";
    }
    EXPECT_EQ(FreieSlots(), frei);
}

TEST(Schlachtuhr, OhneFreienSlotImmerMinusEins) {
    std::vector<int> belegt;
    for (int s; (s = FreierTimer()) >= 0;) {
        ScrmTimerSetze(s, 10, Nichts);
        belegt.push_back(s);
    }
    {
        Schlachtuhr uhr(42);
        EXPECT_EQ(uhr.Slot(), -1);
        Warte(500);
        EXPECT_EQ(uhr.GetTick(), -1);
    }
    for (int s : belegt) ScrmTimerLoesche(s);
}

}  // namespace
