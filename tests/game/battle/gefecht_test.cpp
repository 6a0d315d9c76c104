// The fight itself: a salvo's hit, splash and impact; the tactics' broadsides and goal point.
#include <cstring>
#include <vector>

#include "game/battle/objects/schiff.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class Gefecht : public SchlachtTest {};

int Zustandssumme(const Schiff& s) {
    int r, t;
    s.GetZustand(r, t);
    return r + t;
}

TEST_F(Gefecht, SalveTrifftNieDenSchuetzenUndSchadetNachFlugdauer) {
    auto schuetze = BaueSchiff(Holk, 1000, 1000, 1500, 1000, 0);
    auto ziel = BaueSchiff(Holk, 1400, 1400, 1800, 1400, 4);
    auto salve = schuetze->FeuerBackbord(45, 10, 0);
    ASSERT_TRUE(salve);
    EXPECT_EQ(salve->Kollidiert(schuetze.get()), 0) << "not even at launch";
    for (int i = 0; i < 3; ++i) {
        Ticke(1);
        ASSERT_EQ(salve->DrawObjekt(0), 1);
    }
    ziel->SetzePosition(salve->GetX(), salve->GetY());
    ASSERT_EQ(salve->Kollidiert(ziel.get()), 1);
    EXPECT_EQ(Zustandssumme(*ziel), 2000 - 5 * (10 * 5 - 3) * 2) << "|charge x balls - frames| x 2, x 5 tenths";
    EXPECT_EQ(salve->DrawObjekt(0), 0) << "a hit ends the salvo";
}

TEST_F(Gefecht, SalveFaelltInsWasserOderAufsLand) {
    for (const bool land : {false, true}) {
        auto schuetze = BaueSchiff(Holk, 1000, 1000, 1500, 1000, 0);
        auto salve = schuetze->FeuerSteuerbord(45, 14, 2);
        ASSERT_TRUE(salve);
        int i = 0;
        for (; i < 2000 && !salve->IstGelandet(); ++i) {
            Ticke(1);
            ASSERT_EQ(salve->DrawObjekt(0), 1);
        }
        ASSERT_LT(i, 2000);
        if (land) std::memset(LandMaske(), 1, MaskeBreite * MaskeHoehe);
        for (int e = 0; e < 4; ++e) {
            ASSERT_EQ(salve->DrawObjekt(0), 1);
            const int b = salve->GetBild();
            if (land)
                EXPECT_TRUE(b == e + 39 || b == e + 43) << b;
            else
                EXPECT_EQ(b, e + 2);
        }
        EXPECT_EQ(salve->DrawObjekt(0), 0) << "finished in the fifth frame";
        LoescheLandMaske();
    }
}

TEST_F(Gefecht, BreitseiteNachBefehlSektorUndFreierSchusslinie) {
    // Heading east; the target, also heading east, lies to port. Its point 30 ahead (sails 2 x 15)
    // is 15 ahead of the shooter: inside the sector of width 40, outside the one of width 20.
    struct Fall {
        int befehl;
        bool sperre, feuert;
    } const faelle[] = {{5, false, true}, {7, false, true}, {6, false, false}, {0, false, false}, {5, true, false}};
    for (const auto& f : faelle) {
        auto s = BaueSchiff(Holk, 1000, 1000, 1500, 1000, 4);
        auto z = BaueSchiff(Holk, 985, 850, 1500, 850, 0);
        auto sperre = BaueSchiff(Holk, 1000, 925, 1500, 925, 4);
        std::vector<Schiff*> liste{s.get(), z.get()};
        if (f.sperre) liste.push_back(sperre.get());
        s->SetBefehl(f.befehl);
        s->SetZielSchiff(z.get());
        const auto salve = s->UpdateTaktik(liste);
        EXPECT_EQ(salve != nullptr, f.feuert) << "order " << f.befehl << (f.sperre ? " blocked" : "");
        EXPECT_EQ(s->GetStatusBackbord(), f.feuert ? 'L' : 'R');
        EXPECT_EQ(s->GetStatusSteuerbord(), 'R');
    }
}

TEST_F(Gefecht, ZielpunktNebenDemZielNachKursUndLage) {
    // A target heading north; firing mode 1 puts the goal point 245 ahead of it and 180 aside.
    auto z = BaueSchiff(Holk, 1000, 1000, 1000, 500, 0);
    const Punkt vor = z->GetPunktVoraus(245);
    struct Fall {
        int x, y, zielX;
    } const faelle[] = {{1300, 1310, 820}, {1310, 1300, 1180}};  // south-east: own x < own y takes the first
    for (const auto& f : faelle) {
        auto s = BaueSchiff(Holk, f.x, f.y, f.x + 400, f.y, 4);
        s->SetZielSchiff(z.get());
        std::vector<Schiff*> liste{s.get(), z.get()};
        EXPECT_FALSE(s->UpdateTaktik(liste)) << "out of range";
        EXPECT_EQ(s->GetZielpunktNeu(), 1);
        EXPECT_EQ(s->GetZielpunkt().x, f.zielX);
        EXPECT_EQ(s->GetZielpunkt().y, vor.y);
    }
}

}  // namespace
