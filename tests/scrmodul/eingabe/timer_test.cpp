// The tick: slot rates, the millisecond clock, the hand-on to the BIOS clock, the timed wait and
// the random range.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/maschine.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/input/maus.h"

namespace {

/// Every test of this program runs on the scripted host with its virtual clock.
class SkriptUmgebung : public ::testing::Environment {
public:
    void SetUp() override { pc::SetzeSkript("", false); }
};
const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new SkriptUmgebung);

int Aufrufe = 0;
void Zaehle() {
    ++Aufrufe;
}

class Zeitgeber : public ::testing::Test {
protected:
    void SetUp() override {
        EntferneTimerInterrupt();
        BeendeTimer();
        InitTimer(StandardTaktrate);
        Aufrufe = 0;
    }
    void TearDown() override {
        EntferneTimerInterrupt();
        PitZurueck();
    }
    static void Ticke(int n) {
        for (int i = 0; i < n; ++i) TimerDienst();
    }
};

TEST_F(Zeitgeber, SlotLaeuftSeinerRateGemaess) {
    struct Fall {
        uint32_t rate;  // tenths of Hz
        int erwartet;   // calls in 128 ticks, one second
    };
    for (const Fall fall : {Fall{1280, 128}, Fall{640, 64}, Fall{420, 42}, Fall{2560, 128}, Fall{10, 1}}) {
        SCOPED_TRACE(fall.rate);
        InitTimer(StandardTaktrate);
        ScrmTimerLoesche(5);
        TimerSlots.Summe[5] = 0;
        Aufrufe = 0;
        ASSERT_EQ(ScrmTimerSetze(5, fall.rate, Zaehle), 0);
        Ticke(128);
        EXPECT_EQ(Aufrufe, fall.erwartet);
    }
    ScrmTimerLoesche(5);
}

TEST_F(Zeitgeber, HalbeRateLaeuftJedenZweitenTick) {
    ASSERT_EQ(ScrmTimerSetze(0, 640, Zaehle), 0);
    for (int tick = 1; tick <= 6; ++tick) {
        TimerDienst();
        EXPECT_EQ(Aufrufe, tick / 2) << tick;
    }
    ScrmTimerLoesche(0);
}

TEST_F(Zeitgeber, SlotsWerdenGeprueftVergeben) {
    EXPECT_EQ(ScrmTimerSetze(32, 1280, Zaehle), 1);
    EXPECT_EQ(ScrmTimerSetze(-1, 1280, Zaehle), 1);
    ASSERT_EQ(ScrmTimerSetze(3, 1280, Zaehle), 0);
    EXPECT_EQ(ScrmTimerSetze(3, 640, [] {}), 2);
    uint32_t rate = 0;
    TimerHandler handler = nullptr;
    HoleTimer(3, &rate, &handler);
    EXPECT_EQ(rate, 1280u);
    EXPECT_EQ(handler, &Zaehle);

    EXPECT_EQ(FreierTimer(), 0);
    for (int i = 0; i < TimerSlotAnzahl; ++i) ScrmTimerSetze(i, 1280, Zaehle);
    EXPECT_EQ(FreierTimer(), -1);
    ScrmTimerLoesche(17);
    ScrmTimerLoesche(40);  // ignored
    EXPECT_EQ(FreierTimer(), 17);
    for (int i = 0; i < TimerSlotAnzahl; ++i) ScrmTimerLoesche(i);
}

TEST_F(Zeitgeber, Uhr128TickSindEineSekunde) {
    Ticke(1);
    EXPECT_EQ(UhrStand(), 7u);
    Ticke(1);
    EXPECT_EQ(UhrStand(), 15u);  // 15.625
    Ticke(126);
    EXPECT_EQ(UhrStand(), 1000u);
    Ticke(128 * 59);
    EXPECT_EQ(UhrStand(), 60000u);
}

TEST_F(Zeitgeber, BiosUhrBekommtIhre18Komma2Hz) {
    PitSetzen(128);
    InstalliereTimerInterrupt();
    for (int i = 0; i < 7; ++i) TimerInterrupt();
    EXPECT_EQ(BiosTicks(), 0u);  // seven ticks of 9321 stay below 65536
    TimerInterrupt();
    EXPECT_EQ(BiosTicks(), 1u);
    for (int i = 8; i < 65536; ++i) TimerInterrupt();
    EXPECT_EQ(BiosTicks(), 9321u);  // 1193181 / 65536 per second
}

TEST_F(Zeitgeber, PlattformTicktIn128Hz) {
    PitSetzen(128);
    InstalliereTimerInterrupt();
    const uint32_t start = ScrmZeit();
    pc::Warte(2000);
    const uint32_t vergangen = ScrmZeit() - start;
    EXPECT_GE(vergangen, 1980u);
    EXPECT_LE(vergangen, 2020u);

    // a loop that only reads the clock still sees time pass
    const uint32_t jetzt = ScrmZeit();
    int runden = 0;
    while (ScrmZeit() - jetzt < 100 && runden < 10'000'000) ++runden;
    EXPECT_GE(ScrmZeit() - jetzt, 100u);
}

TEST_F(Zeitgeber, WarteRetraceWartetUndLaesstHooksLaufen) {
    PitSetzen(128);
    InstalliereTimerInterrupt();
    MausInit();
    ASSERT_EQ(HookDazu(Zaehle), Zaehle);

    uint32_t start = ScrmZeit();
    WarteRetrace(0);
    EXPECT_EQ(ScrmZeit() - start, 0u);
    EXPECT_EQ(Aufrufe, 0);

    WarteRetrace(1);  // one frame, no hooks
    EXPECT_LE(ScrmZeit() - start, 30u);
    EXPECT_EQ(Aufrufe, 0);

    start = ScrmZeit();
    WarteRetrace(35);
    const uint32_t vergangen = ScrmZeit() - start;
    EXPECT_GT(vergangen, 500u);
    EXPECT_LE(vergangen, 530u);
    EXPECT_GT(Aufrufe, 10);
    HookWeg(Zaehle);
}

TEST(Zufall, BereichMitVorzeichenloserTeilung) {
    pc::SetzeZufallsSaat(1);
    for (int i = 0; i < 2000; ++i) {
        const int wert = ZufallBereich(10, 20);
        ASSERT_GE(wert, 10);
        ASSERT_LE(wert, 20);
    }
    // swapped bounds wrap: the quotient is taken of an unsigned product
    bool ueberA = false;
    for (int i = 0; i < 200; ++i) {
        const int wert = ZufallBereich(20, 10);
        ASSERT_GE(wert, 20);
        ASSERT_LE(wert, 20 + 131076);
        ueberA |= wert > 1000;
    }
    EXPECT_TRUE(ueberA);
    EXPECT_EQ(ZufallBereich(7, 7), 7);
}

}  // namespace
