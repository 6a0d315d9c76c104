// Plane geometry, the points built from a heading, and the ballistics.
#include "game/battle/objects/schlachtobjekt.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class Geometrie : public SchlachtTest {};

class Rohobjekt : public SchlachtObjekt {
public:
    Rohobjekt(int x, int y, int kx, int ky) : SchlachtObjekt(0, 0, x, y, kx, ky, 3, 2) {}
};

TEST(Ebene, OrientierungKreuzungUndViereck) {
    EXPECT_EQ(Orientierung({0, 0}, {10, 0}, {20, 0}), 1);
    EXPECT_EQ(Orientierung({0, 0}, {10, 0}, {5, 0}), 0);
    EXPECT_EQ(Orientierung({0, 0}, {10, 0}, {-5, 0}), -1);
    EXPECT_EQ(Orientierung({0, 0}, {10, 0}, {5, 5}), 1);
    EXPECT_EQ(SchneidenSich({0, 0}, {10, 10}, {0, 10}, {10, 0}), 1);
    EXPECT_EQ(SchneidenSich({0, 0}, {10, 10}, {10, 10}, {20, 0}), 1) << "touching at an end";
    EXPECT_EQ(SchneidenSich({0, 0}, {10, 0}, {0, 5}, {10, 5}), 0);
    const Punkt q[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(PunktImViereck({5, 5}, q[0], q[1], q[2], q[3]), 1);
    EXPECT_EQ(PunktImViereck({15, 5}, q[0], q[1], q[2], q[3]), 0);
    EXPECT_EQ(PunktImViereck({-5, 5}, q[0], q[1], q[2], q[3]), 0);
}

TEST_F(Geometrie, PunkteNebenUndVorDemSchiff) {
    Rohobjekt o(1000, 1000, 1500, 1000);
    EXPECT_EQ(o.GetBackbordPunkt().x, 1000);
    EXPECT_EQ(o.GetBackbordPunkt().y, 744);
    EXPECT_EQ(o.GetSteuerbordPunkt().y, 1256);
    Rohobjekt sued(1000, 1000, 1000, 1500);
    EXPECT_EQ(sued.GetBackbordPunkt().x, 1256);
    Rohobjekt ecke(10, 10, 500, 10);
    const Punkt n = ecke.GetNachbarPunkt(7, {-1, -1});
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.y, 0);
    // No turn asked: the arc point is the point 32 ahead, not an unset one.
    const Punkt b = o.GetBogenPunktSteuerbord(0);
    EXPECT_EQ(b.x, 1032);
    EXPECT_EQ(b.y, 1000 + o.GetVersatz());
    const Punkt s = o.GetBogenPunktSteuerbord(20);
    EXPECT_GT(s.y, 1000 + o.GetVersatz()) << "turned to starboard (south when heading east)";
}

TEST_F(Geometrie, BreitseitenSektoren) {
    Rohobjekt o(1000, 1000, 1500, 1000);
    EXPECT_TRUE(o.IstImBackbordSektor(1000, 850, 40));
    EXPECT_FALSE(o.IstImBackbordSektor(1000, 1150, 40));
    EXPECT_TRUE(o.IstImSteuerbordSektor(1005, 1150, 40));
    EXPECT_FALSE(o.IstImSteuerbordSektor(1100, 1150, 40)) << "beyond half the width ahead";
}

TEST_F(Geometrie, SkalierteTakelageMitFaktor) {
    // Frame 0 of the rigging is 30 x 30: a factor of 1 draws it at its zoomed size, 2 at twice it.
    Rohobjekt o(300, 200, 800, 200);
    InitBrush(o, 0, 0);
    InitBrush(o, 1, 1);
    const ScanPunkt* a = HoleScanTabelle("2r");
    const ScanPunkt* b = HoleScanTabelle("1t");
    EXPECT_EQ(o.ZeigeSpriteVersetztSkaliert(1, 0, 300, 200, 0, a, b, 0, 0, 0, 1, 0), 1);
    EXPECT_EQ(o.ZeigeSpriteVersetztSkaliert(1, 0, 300, 200, 0, a, b, 0, 0, 0, 2, 0), 1);
    EXPECT_EQ(o.ZeigeSpriteVersetztSkaliert(1, 0, 300, 200, 0, a, b, 0, 0, 0, 0, 0), 0) << "no size, nothing drawn";
    EXPECT_EQ(o.ZeigeSpriteVersetztSkaliert(1, 0, 1500, 200, 0, a, b, 0, 0, 0, 1, 0), 0) << "beyond the screen";
    RemoveBrush(o, 0, 0);
    RemoveBrush(o, 1, 1);
}

TEST(Ballistik, RundungHoeheUndProjektion) {
    SetMassstab(1.0);
    EXPECT_EQ(AufBildschirm(2.5), 3);
    EXPECT_EQ(AufBildschirm(-0.5), 0);
    SetMassstab(0.5);
    EXPECT_EQ(AufBildschirm(2.5), 1);
    SetMassstab(0.0);
    EXPECT_EQ(AufBildschirm(2.5), 1) << "zero keeps the scale";
    EXPECT_NEAR(FlugHoehe(1.0, 10.0, 90.0), 5.095, 1e-9);
    EXPECT_EQ(FlugHoehe(0.0, 10.0, 90.0), 0.0);
    int x = -1, y = -1;
    EXPECT_EQ(ProjiziereFlug(x, y, 20, 45, 90, 45, 0.0, 300, 200), 0);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
}

TEST(Zeichnen, StreckeWirdAnDenSchirmGeschnitten) {
    int x1 = -10, y1 = 240, x2 = 650, y2 = 240;
    ASSERT_EQ(ClipStrecke(x1, y1, x2, y2), 1);
    EXPECT_EQ(std::min(x1, x2), 0);
    EXPECT_EQ(std::max(x1, x2), 639);
    int a = -50, b = 10, c = -5, d = 100;
    EXPECT_EQ(ClipStrecke(a, b, c, d), 0);
    // The world's edges are 2559 and 1919; a diagonal through the corner lands on both.
    int wx1 = 2000, wy1 = 1400, wx2 = 3000, wy2 = 2400;
    ASSERT_EQ(ClipWeltStrecke(wx1, wy1, wx2, wy2), 1);
    EXPECT_EQ(std::max(wx1, wx2), 2519);
    EXPECT_EQ(std::max(wy1, wy2), 1919);
    EXPECT_EQ(std::min(wx1, wx2), 2000);
    int e = 700, f = 100, g = 700, h = 100;
    EXPECT_EQ(ClipWeltStrecke(e, f, g, h), 1) << "a point on the map, off the screen";
    EXPECT_EQ(ClipStrecke(e, f, g, h), 0);
}

TEST(Zeichnen, RandCodesUndWurfformeln) {
    struct Fall {
        int x, y, schirm, welt;
    };
    for (const Fall& f : {Fall{320, 240, 0, 0}, Fall{-1, 240, 1, 1}, Fall{320, -1, 2, 2}, Fall{640, 479, 4, 0},
                          Fall{700, 480, 12, 0}, Fall{2560, 1920, 12, 12}}) {
        EXPECT_EQ(RandCode(f.x, f.y), f.schirm) << f.x << ", " << f.y;
        EXPECT_EQ(WeltRandCode(f.x, f.y), f.welt) << f.x << ", " << f.y;
    }
    // At 45 degrees the range is v squared over g, four times the greatest height.
    EXPECT_NEAR(Wurfweite(10, 45), 100 / 9.81, 1e-9);
    EXPECT_NEAR(Gipfelhoehe(10, 45), Wurfweite(10, 45) / 4, 1e-9);
    EXPECT_NEAR(Flugdauer(10, 30), 10 / 9.81, 1e-9);
    SetMassstab(2.5);
    EXPECT_DOUBLE_EQ(VomBildschirm(AufBildschirm(8.0)), 8.0);
}

}  // namespace
