// The root object: course, turning on the heading square, stepping, tempo, wind and the queries.
#include <cstdlib>

#include "game/battle/objects/schiff.h"
#include "platform/maschine.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class Bewegung : public SchlachtTest {};

/// A bare root object: no sprites, so every box is empty.
class Rohobjekt : public SchlachtObjekt {
public:
    Rohobjekt(int x, int y, int kx, int ky) : SchlachtObjekt(0, 0, x, y, kx, ky, 3, 2) {}
};

TEST_F(Bewegung, KursUndBildNachHimmelsrichtung) {
    struct Fall {
        int kx, ky, hx, hy, bild, richtung, winkel;
    } const faelle[] = {
        {500, 100, 10000, 0, 0, 2, 0},
        {100, 500, 0, 10000, 15, 4, 90},
        {-300, 100, -10000, 0, 30, 6, 180},
        {100, -300, 0, -10000, 45, 0, 270},
    };
    for (const auto& f : faelle) {
        Rohobjekt o(100, 100, f.kx, f.ky);
        EXPECT_EQ(o.GetBewegung().hx, f.hx);
        EXPECT_EQ(o.GetBewegung().hy, f.hy);
        EXPECT_EQ(o.GetBild(), f.bild);
        EXPECT_EQ(o.GetRichtung(), f.richtung);
        EXPECT_EQ(o.GetWinkel(), f.winkel);
    }
}

TEST_F(Bewegung, GenaueDiagonaleWirdVerschoben) {
    for (int i = 0; i < 50; ++i) {
        Rohobjekt o(100, 100, 500, 500);
        const auto& k = o.GetBewegung();
        EXPECT_FALSE(std::abs(k.hx) == 10000 && std::abs(k.hy) == 10000);
        EXPECT_TRUE(std::abs(k.hx) == 10000 || std::abs(k.hy) == 10000);
    }
}

TEST_F(Bewegung, ZielAufDerPositionBehaeltDenKurs) {
    Rohobjekt o(100, 100, 500, 100);
    o.SetZiel(100, 100);
    EXPECT_EQ(o.GetZielKurs()->hx, 10000);
    EXPECT_EQ(o.GetZielKurs()->hy, 0);
    Kurs k;
    BerechneKurs(k, 0, 0, 0, 0, Kurs{0, 0, 0, -10000, 0, 0, 500});
    EXPECT_EQ(k.hy, -10000);
}

TEST_F(Bewegung, WendeUeberDieEckeNachWesten) {
    Rohobjekt o(1000, 1000, 1500, 1000);
    o.SetZiel(500, 1000);
    EXPECT_EQ(o.GetZielKurs()->hx, -10000);
    EXPECT_EQ(o.GetZielKurs()->hy, -10000);
    ASSERT_NE(o.GetNaechsterKurs(), nullptr);
    for (int i = 0; i < 200 && o.GetDreht(); ++i) o.DreheSchritt();
    EXPECT_EQ(o.GetDreht(), 0);
    EXPECT_EQ(o.GetBewegung().hx, -10000);
    EXPECT_EQ(o.GetBewegung().hy, 0);
}

TEST_F(Bewegung, DrehungHaengtNieUndBleibtAufDemQuadrat) {
    // The heading that used to stick at (-9750, -10000), and random turns with every type's increment.
    {
        Rohobjekt o(1000, 1000, 0, 500);
        o.SetzeKursDirekt(-10000, -5000);
        o.SetZiel(1000 - 390, 1000 + 400);
        for (int i = 0; i < 400 && o.GetDreht(); ++i) o.DreheSchritt();
        EXPECT_EQ(o.GetDreht(), 0);
    }
    pc::SetzeZufallsSaat(7);
    for (const int inc : {525, 575, 925, 625, 750, 825, 950}) {
        for (int n = 0; n < 300; ++n) {
            Rohobjekt o(1280, 960, 1280 + pc::Zufallszahl() % 800 - 400, 960 + pc::Zufallszahl() % 800 - 400);
            o.SetDrehSchritt(inc);
            o.SetZiel(1280 + pc::Zufallszahl() % 800 - 400, 960 + pc::Zufallszahl() % 800 - 400);
            int i = 0;
            for (; i < 400 && o.GetDreht(); ++i) {
                o.DreheSchritt();
                const auto& k = o.GetBewegung();
                ASSERT_LE(std::abs(k.hx), 10000);
                ASSERT_LE(std::abs(k.hy), 10000);
                ASSERT_TRUE(std::abs(k.hx) == 10000 || std::abs(k.hy) == 10000) << k.hx << " " << k.hy;
                ASSERT_NE(o.GetRichtung(), 16);
            }
            ASSERT_LT(i, 400) << "stuck with increment " << inc;
        }
    }
}

TEST_F(Bewegung, SchrittMitWackeln) {
    Rohobjekt o(100, 100, 500, 100);
    o.SetNaechsterTick(GetTick());
    const int x0 = o.GetX();
    for (int i = 1; i <= 3; ++i) {
        Ticke(o.GetIntervall());
        ASSERT_EQ(o.MoveObjekt(nullptr, 1), 1);
        EXPECT_EQ(o.GetX(), x0 + 2 * i);
    }
    EXPECT_EQ(o.MoveObjekt(nullptr, 1), 0) << "not due";
}

TEST_F(Bewegung, TempoUndTempostufe) {
    Rohobjekt o(100, 100, 500, 100);
    o.SetzeTempo(10, 1);
    o.SetzeTempo(6, 0);
    o.SetTempoStufe(2);
    EXPECT_EQ(o.GetIntervall(), 20);
    EXPECT_EQ(o.GetZielIntervall(), 12);
    o.SetTempoStufe(1);
    EXPECT_EQ(o.GetIntervall(), 10);
    EXPECT_EQ(o.GetZielIntervall(), 6);
    o.SetTempoStufe(3);
    EXPECT_EQ(o.GetIntervall(), 10);
    o.SetTempoStufe(2);
    o.SetzeTempo(1, 1);
    EXPECT_EQ(o.GetSchrittweite(), 4);
    EXPECT_EQ(o.GetIntervall(), 1);
}

TEST_F(Bewegung, WeltgrenzenUndWinkel) {
    Rohobjekt o(0, 100, 500, 100);
    EXPECT_FALSE(o.IstInWelt());
    o.SetzePosition(2560, 100);
    EXPECT_FALSE(o.IstInWelt());
    o.SetzePosition(2559, 1919);
    EXPECT_TRUE(o.IstInWelt());
    struct {
        int hx, hy, winkel;
    } const faelle[] = {{10000, 10000, 45}, {10000, -10000, 315}, {-10000, -10000, 225}};
    for (const auto& f : faelle) {
        o.SetzeKursDirekt(f.hx, f.hy);
        EXPECT_EQ(o.GetWinkel(), f.winkel);
    }
}

}  // namespace
