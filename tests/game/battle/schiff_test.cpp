// The ship: records, sails, damage, gunnery, fighting power, sprite sharing and the type update.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/battle/objects/schiff.h"
#include "platform/maschine.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class SchiffTest : public SchlachtTest {};

int Zaehlung(const char* name) {
    for (const auto& e : BrushTable)
        if (e.Handle && std::strcmp(e.Name, name) == 0) return e.Anzahl;
    return 0;
}

TEST_F(SchiffTest, DatensatzHinUndZurueck) {
    auto s = ErzeugeSchiffTyp(Holk, 0, 0, 500, 500, 900, 500);
    SchiffsDaten d;
    d.Id = 7;
    d.Rumpf = 37;
    d.Takelage = 100;
    d.Besitzer = 4;
    std::memset(d.Name, 'N', 32);  // longer than the ship keeps
    s->LadeSchiffsDaten(d);
    EXPECT_EQ(std::strlen(s->GetSchiffsName()), 30u);
    const auto e = s->GetSchiffsErgebnis();
    EXPECT_EQ(e->Id, 7);
    EXPECT_EQ(e->Rumpf, 37);
    EXPECT_EQ(e->Takelage, 100);
    EXPECT_EQ(e->Besitzer, 4);
    EXPECT_EQ(e->VorBesitzer, 4);
    EXPECT_EQ(e->Typ, Holk);
}

TEST_F(SchiffTest, SpriteSetsWerdenGeteilt) {
    {
        auto a = ErzeugeSchiffTyp(Holk, 0, 0, 500, 500, 900, 500);
        auto b = ErzeugeSchiffTyp(Holk, 0, 0, 600, 500, 900, 500);
        auto c = ErzeugeSchiffTyp(Fleute, 0, 0, 700, 500, 900, 500);
        EXPECT_EQ(Zaehlung("2r.spr"), 3);
        EXPECT_EQ(Zaehlung("2t.spr"), 2);
        EXPECT_EQ(Zaehlung("3t.spr"), 1);
        a.reset();
        EXPECT_EQ(Zaehlung("2r.spr"), 2);
        EXPECT_EQ(Zaehlung("2t.spr"), 1);
    }
    EXPECT_EQ(Zaehlung("2r.spr"), 0) << "freed with its last user";
}

TEST_F(SchiffTest, SegelMitPause) {
    auto g = ErzeugeSchiffTyp(Galeone, 0, 0, 500, 500, 900, 500);
    EXPECT_EQ(g->GetSegelStellung(), 2);
    EXPECT_EQ(g->GetZielIntervall(), 8);
    g->SegelSetzen();
    EXPECT_EQ(g->GetZielIntervall(), 4);
    g->SegelReffen();
    EXPECT_EQ(g->GetSegelStellung(), 3) << "within 100 ticks";
    Ticke(100);
    g->SegelReffen();
    EXPECT_EQ(g->GetZielIntervall(), 8);
    Ticke(100);
    g->SegelReffen();
    EXPECT_EQ(g->GetZielIntervall(), 12);
}

TEST_F(SchiffTest, SchadenUndMannschaft) {
    auto s = BaueSchiff(Pinasse, 500, 500, 900, 500, 0);
    SchiffsDaten d;
    d.Besatzung = 40;
    s->LadeSchiffsDaten(d);
    int r0, t0, r, t;
    s->GetZustand(r0, t0);
    s->UpdateSchiffZustand(100);
    s->GetZustand(r, t);
    EXPECT_EQ((r0 - r) + (t0 - t), 500) << "5 x damage off hull or rigging";
    if (r == 500) {
        int c, a, b;
        s->GetBesatzung(c, a, b);
        EXPECT_EQ(c, 20);
    }
    // A record with no hull: the crew rule keeps the crew.
    d.Rumpf = 0;
    d.Besatzung = 33;
    s->LadeSchiffsDaten(d);
    s->UpdateSchiffZustand(0);
    int c, a, b;
    s->GetBesatzung(c, a, b);
    EXPECT_EQ(c, 33);
}

TEST_F(SchiffTest, BreitseitenKostenUndVerschleiss) {
    struct Fall {
        int art, kugeln, rest, gegossen, geschmiedet, nachladen;
    } const faelle[] = {{0, 5, 55, 89, 79, 100}, {1, 2, 58, 89, 79, 50}, {2, 1, 59, 89, 79, 12}};
    for (const auto& f : faelle) {
        auto s = BaueSchiff(Holk, 1000, 1000, 1500, 1000, 0);
        const int32_t jetzt = GetTick();
        const auto k = s->FeuerBackbord(45, 16, f.art);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->GetKugelzahl(), f.kugeln);
        EXPECT_EQ(s->GetKanonenkugeln(), f.rest);
        int g, m;
        s->GetKanonenZustand(g, m);
        EXPECT_EQ(g, f.gegossen);
        EXPECT_EQ(m, f.geschmiedet);
        EXPECT_EQ(s->GetStatusBackbord(), 'L');
        EXPECT_EQ(s->GetStatusSteuerbord(), 'R') << "the batteries reload apart";
        Ticke(f.nachladen - (GetTick() - jetzt));
        EXPECT_EQ(s->GetStatusBackbord(), 'R');
    }
}

TEST_F(SchiffTest, WenigeKanonenUndLeeresMagazin) {
    auto s = BaueSchiff(Holk, 1000, 1000, 1500, 1000, 0);
    SchiffsDaten d;
    d.KanonenGegossen = 2;
    d.KanonenGeschmiedet = 1;
    d.Kanonenkugeln = 1;
    s->LadeSchiffsDaten(d);
    const auto k = s->FeuerSteuerbord(45, 16, 0);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->GetKugelzahl(), 1);
    Ticke(20);
    EXPECT_FALSE(s->FeuerSteuerbord(45, 16, 0)) << "no balls left";
    d.Kanonenkugeln = 60;
    s->LadeSchiffsDaten(d);
    EXPECT_TRUE(s->FeuerBackbord(45, 16, 7)) << "few cannons fire one ball whatever the kind";
    d.KanonenGegossen = 10;
    s->LadeSchiffsDaten(d);
    EXPECT_FALSE(s->FeuerSteuerbord(45, 16, 7)) << "no such broadside";
    EXPECT_EQ(s->GetKanonenkugeln(), 60) << "and nothing spent";
}

TEST_F(SchiffTest, Kampfkraft) {
    auto s = ErzeugeSchiffTyp(Pinasse, 0, 0, 500, 500, 900, 500);
    SchiffsDaten d;
    d.Besatzung = 25;
    d.Tonnage = 20000;
    s->LadeSchiffsDaten(d);
    EXPECT_NEAR(s->GetKampfkraftSchiff(), 8 * (1 + 25 / 375.0) * 11 * 1.15 * 1.005, 1e-9);
}

TEST_F(SchiffTest, GestrandetesSchiffFeuertNichtUndSinktNicht) {
    auto s = BaueSchiff(Holk, 1000, 1000, 1500, 1000, 0);
    // Land under the hull: the ship runs aground in this frame.
    LandMaske()[250 * MaskeBreite + 250] = 1;
    EXPECT_EQ(s->DrawObjekt(0), 1);
    EXPECT_TRUE(s->IstGestrandet());
    EXPECT_EQ(s->GetAktiveId(), -1);
    EXPECT_FALSE(s->FeuerBackbord(45, 16, 0));
    for (int i = 0; i < 200; ++i) {
        Ticke(1);
        ASSERT_EQ(s->DrawObjekt(0), 1) << "a wreck stays";
    }
    EXPECT_EQ(s->GetAnimBild(), 14);
}

TEST_F(SchiffTest, AngezuendetesSchiffGehtUnter) {
    // A ship that cannot turn starts its end animation at once and is lost.
    pc::SetzeZufallsSaat(3);
    auto s = BaueSchiff(Karacke, 1000, 1000, 1500, 1000, 4);
    s->SetBefehl(8);
    s->SetBefehl(2);
    EXPECT_EQ(s->GetBefehl(), 8) << "no later order is taken";
    int i = 0;
    for (; i < 40000 && s->DrawObjekt(0); ++i) Ticke(1);
    EXPECT_LT(i, 40000);
}

}  // namespace

namespace {

TEST_F(SchiffTest, VonEnterernVersenktesSchiffDrehtErstAufSeinenKurs) {
    // Heading east-south-east; it goes down on due east, 64 units ahead.
    auto s = BaueSchiff(Holk, 1000, 1000, 2000, 1300, 0);
    auto gegner = BaueSchiff(Holk, 1100, 1000, 1500, 1000, 4);
    s->BeginneEntern(gegner.get(), 0, 0);
    s->SetEnterErgebnis(2);
    ASSERT_EQ(s->DrawObjekt(0), 1);
    EXPECT_EQ(s->GetEndAnimation(), 0) << "it still sails and turns";
    int i = 0;
    for (; i < 2000 && !s->GetEndAnimation(); ++i) {
        Ticke(1);
        ASSERT_EQ(s->DrawObjekt(0), 1);
    }
    EXPECT_LT(i, 2000);
    EXPECT_EQ(s->GetBewegung().hx, 10000);
    EXPECT_LT(std::abs(s->GetBewegung().hy), 500) << "the sinking begins on its course";
}

// A broadside's salvos take their direction's two frames in turn; a single ball between them has
// its one frame and leaves the turn alone.
TEST_F(SchiffTest, SalvenbildWechseltNurBeiBreitseiten) {
    auto kugel = [](int art) {
        return std::make_unique<Kanonenkugel>(0, 0, 500, 500, 900, 500, nullptr, 45.0, 10.0, 2, art);
    };
    const auto h1 = kugel(1);
    const auto einzeln = kugel(2);
    const auto h2 = kugel(1);
    EXPECT_EQ(einzeln->GetBild(), 0);
    EXPECT_EQ((h1->GetBild() - 1) / 2, 2) << "east, half broadside";
    EXPECT_NE(h1->GetBild(), h2->GetBild());
}

// A wreck keeps the course its end set: neither tactics nor avoidance steer it, and a sinking
// ship slows to the stranded tempo at once.
TEST_F(SchiffTest, WrackWirdNichtMehrGesteuert) {
    auto s = BaueSchiff(Holk, 1000, 1000, 1500, 1000, 4);
    auto ziel = BaueSchiff(Holk, 1000, 1600, 1500, 1000, 0);
    LandMaske()[250 * MaskeBreite + 250] = 1;
    ASSERT_EQ(s->DrawObjekt(0), 1);
    ASSERT_TRUE(s->IstGestrandet());
    const Punkt kurs = s->GetZielpunkt();
    s->SetZielSchiff(ziel.get());
    s->SetZielPosition(1000, 1900);
    std::vector<Schiff*> liste{s.get(), ziel.get()};
    EXPECT_FALSE(s->UpdateTaktik(liste));
    EXPECT_EQ(s->WeicheAus(liste), 0);
    EXPECT_EQ(s->GetZielpunkt().x, kurs.x);
    EXPECT_EQ(s->GetZielpunkt().y, kurs.y);

    auto sinkend = BaueSchiff(Holk, 2000, 2000, 2500, 2000, 4);
    SchiffsDaten d;
    d.Rumpf = 0;
    d.Takelage = 600;
    sinkend->LadeSchiffsDaten(d);
    sinkend->UpdateSchiffZustand(0);
    ASSERT_TRUE(sinkend->IstSinkend());
    ASSERT_EQ(sinkend->DrawObjekt(0), 1);
    EXPECT_EQ(sinkend->GetZielIntervall(), Schrittintervall[Holk][1]);
}

}  // namespace
