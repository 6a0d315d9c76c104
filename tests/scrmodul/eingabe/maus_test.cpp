// The mouse: position scaling, button timing, the idle hooks, the abort, and the pointer drawn on
// the shown page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/sound/klangstart.h"

namespace {

int HookAufrufe = 0;

class Mauszustand : public ::testing::Test {
protected:
    void SetUp() override {
        EntferneTimerInterrupt();
        BeendeTimer();
        InitTimer(StandardTaktrate);
        MausExit();
        ASSERT_EQ(MausInit(), 0);
        MausGrenzen(1000, 1000, 0, 0);
        HookAufrufe = 0;
    }
    void TearDown() override { MausExit(); }

    /// Lets ms of the library clock pass, tick by tick.
    static void Vergehe(uint32_t ms) {
        const uint32_t start = UhrStand();
        while (UhrStand() - start < ms) TimerDienst();
    }
    static void Gehe(int x, int y) { MausEreignis(1, MausTastenStand(), x * MausMulX, y * MausMulY); }
    static void Druecke(int taste) {
        const int x = Maus.X * MausMulX, y = Maus.Y * MausMulY;
        MausEreignis(taste == MausLinks ? 2 : 8, MausTastenStand() | taste, x, y);
    }
    static void Lasse(int taste) {
        const int x = Maus.X * MausMulX, y = Maus.Y * MausMulY;
        MausEreignis(taste == MausLinks ? 4 : 0x10, MausTastenStand() & ~taste, x, y);
    }
    static void Klicke(int taste) {
        Druecke(taste);
        Lasse(taste);
    }
};

void ZaehleHook() {
    ++HookAufrufe;
}

TEST_F(Mauszustand, VorDemStartKeinePollarbeit) {
    MausExit();
    ASSERT_EQ(HookDazu(ZaehleHook), ZaehleHook);
    EXPECT_EQ(MausTasten(), 0);
    EXPECT_EQ(HookAufrufe, 0);
    ASSERT_EQ(MausInit(), 0);
    MausTasten();
    EXPECT_EQ(HookAufrufe, 1);
    HookWeg(ZaehleHook);
}

TEST_F(Mauszustand, TreiberpositionWirdGeteilt) {
    MausEreignis(1, 0, 2559, 1919);
    EXPECT_EQ(MausX(), 639);
    EXPECT_EQ(MausY(), 479);
    MausEreignis(1, 0, 3, 7);
    EXPECT_EQ(MausX(), 0);
    EXPECT_EQ(MausY(), 1);
}

TEST_F(Mauszustand, ImBereichSchliesstDieRechteUndUntereKanteAus) {
    struct Fall {
        int x, y, erwartet;
    };
    for (const Fall fall : {Fall{10, 10, 1}, Fall{14, 14, 1}, Fall{15, 10, 0}, Fall{10, 15, 0}, Fall{9, 12, 0},
                            Fall{12, 9, 0}, Fall{12, 12, 1}}) {
        Gehe(fall.x, fall.y);
        EXPECT_EQ(MausImBereich(10, 10, 5, 5), fall.erwartet) << fall.x << "," << fall.y;
    }
}

TEST_F(Mauszustand, GrenzenHaltenDenZeigerImRechteck) {
    MausGrenzen(100, 50, 200, 60);
    Gehe(300, 10);
    MausTasten();
    EXPECT_EQ(MausX(), 200);
    EXPECT_EQ(MausY(), 50);
    MausGrenzen(1, 0, 0, 0);  // x1 < x0: no limit
    Gehe(300, 10);
    MausTasten();
    EXPECT_EQ(MausX(), 300);
}

TEST_F(Mauszustand, Doppelklick) {
    struct Fall {
        const char* name;
        std::vector<int> folge;     // > 0: ms to wait; -1 left click; -2 right click
        std::vector<int> erwartet;  // Doppelklick(1) after each left click
    };
    const Fall faelle[] = {
        {"two presses 200 ms apart", {-1, 200, -1}, {0, 1}},
        {"presses 400 ms apart", {-1, 400, -1}, {0, 0}},
        {"a third press after a used-up pair", {-1, 200, -1, 100, -1}, {0, 1, 1}},
        {"a right press between", {-1, 100, -2, 100, -1}, {0, 0}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Vergehe(1000);
        SetzeDoppelklick(300, MausLinks);
        std::vector<int> ergebnis;
        for (int schritt : fall.folge) {
            if (schritt > 0) Vergehe(schritt);
            if (schritt == -2) Klicke(MausRechts);
            if (schritt == -1) {
                Klicke(MausLinks);
                ergebnis.push_back(Doppelklick(MausLinks));
            }
        }
        EXPECT_EQ(ergebnis, fall.erwartet);
        EXPECT_EQ(Doppelklick(MausLinks), 0) << "a pair counts once";
    }
    SetzeDoppelklick(0, 0);
    Klicke(MausLinks);
    Klicke(MausLinks);
    EXPECT_EQ(Doppelklick(MausLinks), 0) << "switched off";
}

TEST_F(Mauszustand, GehaltenMeldetEinmalJeDruck) {
    Vergehe(1000);
    SetzeHaltezeit(500, MausLinks | MausRechts);
    Druecke(MausLinks);
    Vergehe(300);
    EXPECT_EQ(Gehalten(MausLinks), 0);
    Vergehe(250);
    EXPECT_EQ(Gehalten(MausLinks), 1);
    EXPECT_EQ(Gehalten(MausLinks), 0);
    Lasse(MausLinks);

    Druecke(MausLinks);
    Vergehe(100);
    Lasse(MausLinks);
    Vergehe(600);
    EXPECT_EQ(Gehalten(MausLinks), 0) << "released before the hold time";

    Druecke(MausLinks);
    Vergehe(100);
    Klicke(MausRechts);
    Vergehe(600);
    EXPECT_EQ(Gehalten(MausLinks | MausRechts), 0) << "the other button pressed since";
    Lasse(MausLinks);

    uint32_t links = 0, rechts = 0;
    HoleKlickZahl(&links, &rechts);
    EXPECT_EQ(links, 3u);
    EXPECT_EQ(rechts, 1u);
}

TEST_F(Mauszustand, DruckUndLoslassenZwischenZweiPollsZaehltEinmal) {
    Klicke(MausLinks);
    EXPECT_EQ(MausTasten(), MausLinks);
    EXPECT_EQ(MausTasten(), 0);
}

TEST_F(Mauszustand, HooksOhneDoppelteUndHoechstens16) {
    HookFunktion gespeichert[HookAnzahl];
    std::memcpy(gespeichert, HookListe, sizeof gespeichert);
    for (HookFunktion& h : HookListe) h = nullptr;

    EXPECT_EQ(HookDazu(ZaehleHook), ZaehleHook);
    EXPECT_EQ(HookDazu(ZaehleHook), ZaehleHook);
    EXPECT_EQ(HookSuche(ZaehleHook), 0);
    MausTasten();
    EXPECT_EQ(HookAufrufe, 1) << "entered once";

    // fifteen further distinct hooks fill the list; the seventeenth is refused
    static int getroffen[16];
    static constexpr HookFunktion andere[16] = {
        [] { ++getroffen[0]; },  [] { ++getroffen[1]; },  [] { ++getroffen[2]; },  [] { ++getroffen[3]; },
        [] { ++getroffen[4]; },  [] { ++getroffen[5]; },  [] { ++getroffen[6]; },  [] { ++getroffen[7]; },
        [] { ++getroffen[8]; },  [] { ++getroffen[9]; },  [] { ++getroffen[10]; }, [] { ++getroffen[11]; },
        [] { ++getroffen[12]; }, [] { ++getroffen[13]; }, [] { ++getroffen[14]; }, [] { ++getroffen[15]; },
    };
    for (int i = 0; i < 15; ++i) EXPECT_EQ(HookDazu(andere[i]), andere[i]);
    EXPECT_EQ(HookDazu(andere[15]), nullptr);
    EXPECT_EQ(HookSuche(andere[15]), -1);

    HookWeg(andere[3]);
    EXPECT_EQ(HookSuche(andere[3]), -1);
    EXPECT_EQ(HookDazu(andere[15]), andere[15]);
    EXPECT_EQ(HookSuche(andere[15]), 4);

    std::memcpy(HookListe, gespeichert, sizeof gespeichert);
}

TEST_F(Mauszustand, KantenscrollenUndMusiklisteSitzenVonAnfangAnVorn) {
    EXPECT_EQ(HookListe[0], RandScroll);
    EXPECT_EQ(HookListe[1], MusikListeSchritt) << "the title list advances even before the kit is started";
}

TEST_F(Mauszustand, AbbruchEndetBeimNaechstenPoll) {
    EXPECT_EXIT(
        {
            dup2(2, 1);  // the fatal stop prints on stdout
            AbbruchFlag = 1;
            MausTasten();
        },
        ::testing::ExitedWithCode(1), "ProgrammAbbruch");
}

// ---- through the scripted host

/// Polls as a screen loop does until a button shows, at most `polls` times.
int PolleBisTaste(int polls) {
    for (int i = 0; i < polls; ++i)
        if (const int tasten = MausTasten()) return tasten;
    return 0;
}

TEST_F(Mauszustand, DruckUndLoslassenImSelbenMillisekundeSiehtDerPoll) {
    pc::SkriptAnhaengen("move 100 60\nwait 50\ndown left\nup\n");
    ASSERT_EQ(PolleBisTaste(20000), MausLinks);
    EXPECT_EQ(MausX(), 100);
    EXPECT_EQ(MausY(), 60);
    EXPECT_EQ(Maus.LinksDruck.Zuletzt - Maus.LinksDruck.Vorher, Maus.LinksDruck.Zuletzt) << "one press";
    while (MausTasten() != 0) {
    }
    pc::SkriptAnhaengen("rclick\n");
    EXPECT_EQ(PolleBisTaste(20000), MausRechts);
}

TEST_F(Mauszustand, MausSetzeKommtNichtAlsBewegungZurueck) {
    pc::SkriptAnhaengen("move 150 70\nwait 50\n");
    for (int i = 0; i < 20000 && MausX() != 150; ++i) MausTasten();
    ASSERT_EQ(MausX(), 150);
    ASSERT_EQ(MausY(), 70);
    MausSetze(300, 200);
    for (int i = 0; i < 2000; ++i) MausTasten();
    EXPECT_EQ(MausX(), 300);
    EXPECT_EQ(MausY(), 200);
}

// ---- the pointer on the shown page

uint8_t Muster(int x, int y) {
    return static_cast<uint8_t>(0x40 + (x + 3 * y) % 64);
}

class Zeigerbild : public Mauszustand {
protected:
    void SetUp() override {
        MausExit();  // puts back what the last test's pointer covered, so paint afterwards
        uint8_t* vs = pc::Videospeicher();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) vs[y * 640 + x] = Muster(x, y);
        Mauszustand::SetUp();
    }
    static uint8_t Punkt(int x, int y) { return pc::Videospeicher()[y * 640 + x]; }
    /// Pixels of the rectangle that differ from the pattern.
    static int Abweichungen(int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += Punkt(x, y) != Muster(x, y);
        return n;
    }
};

TEST_F(Zeigerbild, StandardpfeilWirdGezeichnetUndSauberEntfernt) {
    // drawn at the centre: the tip is outline, inside the arrow is fill, right of it is clear
    EXPECT_EQ(Punkt(320, 240), Farbuebersetzung[0]);
    EXPECT_EQ(Punkt(321, 242), Farbuebersetzung[1]);
    EXPECT_EQ(Punkt(340, 241), Muster(340, 241));
    int x, y, w, h;
    HoleMausRechteck(x, y, w, h);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 29);

    Gehe(100, 50);
    MausTasten();
    EXPECT_EQ(Abweichungen(320, 240, 30, 29), 0);
    EXPECT_EQ(Punkt(100, 50), Farbuebersetzung[0]);

    MausVerstecken();
    EXPECT_FALSE(MausSichtbar());
    EXPECT_EQ(Abweichungen(0, 0, 640, 480), 0);
    MausVerstecken();
    EXPECT_EQ(Abweichungen(0, 0, 640, 480), 0);
    MausZeigen();
    EXPECT_TRUE(MausSichtbar());
    EXPECT_EQ(Punkt(100, 50), Farbuebersetzung[0]);
}

TEST_F(Zeigerbild, NachModuswechselKeinAlterHintergrund) {
    Gehe(100, 50);
    MausTasten();
    std::memset(pc::Videospeicher(), 0x33, 640 * 480);  // the new mode clears the screen
    ASSERT_EQ(MausInit(), 0);
    Gehe(200, 100);
    MausTasten();
    EXPECT_EQ(Punkt(200, 100), Farbuebersetzung[0]);
    for (int y = 240; y < 240 + 29; ++y)
        for (int x = 320; x < 320 + 30; ++x) ASSERT_EQ(Punkt(x, y), 0x33) << x << "," << y;
}

TEST_F(Zeigerbild, AusserhalbDesSchirmsWirdNurEinmalZurueckgestellt) {
    Gehe(100, 50);
    MausTasten();
    MausSetze(700, 50);  // beyond the screen: neither drawn nor restored
    MausTasten();
    EXPECT_EQ(Abweichungen(100, 50, 30, 29), 0);
    for (int y = 50; y < 60; ++y) std::memset(pc::Videospeicher() + y * 640 + 100, 0x44, 10);  // a screen draws
    MausTasten();
    EXPECT_EQ(Punkt(105, 55), 0x44) << "the old background must not come back over it";
}

TEST_F(Zeigerbild, JenseitsDesSichtfenstersEinesBreitbildsWirdNichtsGezeichnet) {
    // A software-scrolled 1920 screen shows columns 0..639; a position at 1500 lies beyond the
    // window before the view follows it.
    SetzeBreite1920();
    SetzeLogBreite();
    ASSERT_TRUE(IstSoftwareBreitbild());
    MausSetze(1500, 200);
    MausAbfrage();
    EXPECT_EQ(Abweichungen(0, 0, 640, 480), 0);
    MausSetze(300, 200);
    MausAbfrage();
    EXPECT_EQ(Punkt(300, 200), Farbuebersetzung[0]);
    MausVerstecken();
    SetzeBreite640();
    SetzeLogBreite();
}

TEST_F(Zeigerbild, AmRandWirdGeschnittenNichtUmgebrochen) {
    Gehe(630, 470);
    MausTasten();
    EXPECT_EQ(Punkt(630, 470), Farbuebersetzung[0]);
    // without clipping the arrow's rows would run on into the left edge of the next rows
    EXPECT_EQ(Abweichungen(0, 470, 20, 10), 0);
    MausVerstecken();
    EXPECT_EQ(Abweichungen(0, 0, 640, 480), 0);
}

TEST_F(Zeigerbild, InSeiteZeichnetInDenZeichenpuffer) {
    uint8_t* seite1 = pc::Videospeicher() + 0x50000;
    std::memset(seite1, 0x55, 640 * 480);
    uint8_t* vorher = Schirm.Zeichenpuffer;
    const int32_t linear = Schirm.Linear, versatz = Schirm.BankOffset;
    Schirm.Zeichenpuffer = pc::Videospeicher();
    Schirm.Linear = 0;
    Schirm.BankOffset = 0x50000;
    MausVerstecken();
    MausZeigen();  // shown page only
    EXPECT_EQ(seite1[240 * 640 + 320], 0x55);
    MausInSeite();
    EXPECT_EQ(seite1[240 * 640 + 320], Farbuebersetzung[0]);
    EXPECT_EQ(seite1[240 * 640 + 340], 0x55);
    Schirm.Zeichenpuffer = vorher;
    Schirm.Linear = linear;
    Schirm.BankOffset = versatz;
}

/// A raw set of one sprite: hot spot offset (-2, -1), w x h pixels of `farbe`, key colour 0 in the
/// top-left pixel.
std::vector<uint8_t> RohSet(int w, int h, uint8_t farbe) {
    std::vector<uint8_t> set(4 + 4 + 9 + w * h);
    set[0] = 1;
    const uint32_t ende = 9 + w * h;
    std::memcpy(&set[4], &ende, 4);
    const int16_t kopf[4] = {-2, -1, static_cast<int16_t>(w), static_cast<int16_t>(h)};
    std::memcpy(&set[8], kopf, 8);
    set[16] = 0;
    std::memset(&set[17], farbe, w * h);
    set[17] = 0;
    return set;
}

TEST_F(Zeigerbild, NeueFormStelltDenSchirmOhneDenAltenPufferWiederHer) {
    auto set1 = RohSet(12, 10, 0x21);
    auto set2 = RohSet(5, 5, 0x22);
    {
        std::vector<uint8_t> puffer1(12 * 10 + 50);
        SetzeMausForm(set1.data(), puffer1.data(), 0);
    }  // the caller frees its buffer before the next change, as the player pointers do
    EXPECT_EQ(Punkt(318, 239), Muster(318, 239)) << "the key colour stays clear";
    EXPECT_EQ(Punkt(319, 239), 0x21);
    std::vector<uint8_t> puffer2(5 * 5 + 50);
    SetzeMausForm(set2.data(), puffer2.data(), 0);
    EXPECT_EQ(Punkt(319, 239), 0x22);
    EXPECT_EQ(Abweichungen(324, 239, 8, 10), 0) << "the old pointer's rectangle is restored";

    SetzeMausForm(set1.data(), nullptr, 0);
    SetzeMausForm(set1.data(), puffer2.data(), 1);
    EXPECT_EQ(Punkt(319, 239), 0x22) << "no buffer or no such sprite: unchanged";

    StandardMaus();
    EXPECT_EQ(Abweichungen(318, 239, 5, 1), 0);
    EXPECT_EQ(Punkt(320, 240), Farbuebersetzung[0]);
}

TEST_F(Zeigerbild, FarbenDesEingebautenZeigers) {
    struct Fall {
        uint8_t umriss, fuellung;
    };
    for (const Fall fall : {Fall{3, 7}, Fall{0, 0xFF}, Fall{0xFF, 0}, Fall{0xFF, 1}}) {
        SCOPED_TRACE(testing::Message() << int{fall.umriss} << "/" << int{fall.fuellung});
        MausVerstecken();
        SetzeMausFarben(fall.umriss, fall.fuellung);
        MausZeigen();
        EXPECT_EQ(Punkt(320, 240), fall.umriss);
        EXPECT_EQ(Punkt(321, 242), fall.fuellung);
        EXPECT_EQ(Punkt(345, 240), Muster(345, 240)) << "clear stays clear";
    }
}

}  // namespace
