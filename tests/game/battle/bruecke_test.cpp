// The bridge: fleets from the game's battle table and the results back into it.
#include "game/battle/control/bruecke.h"
#include "game/world/seeschlacht.h"
#include "platform/maschine.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class Bruecke : public SchlachtTest {
protected:
    void SetUp() override {
        SchlachtTest::SetUp();
        for (auto& t : Schlachtteilnehmer10) t = Schlachtteilnehmer{};
        Schlachtvorgabe = SchlachtvorgabeSatz{};
        Schlachtanhang1 = Schlachtanhang{};
        Rueckschreibzaehler = 10;
    }
    static void Spielerschiff(int platz, int typ, int fla) {
        Schlachtteilnehmer& t = Schlachtteilnehmer10[platz];
        t.Typ = static_cast<int8_t>(typ);
        t.Verw = 0;
        t.Fla = static_cast<int8_t>(fla);
        t.RZ = 80, t.SZ = 90, t.Matr = 30, t.Kapitaene = 2, t.Tonnage = 50000;
        t.Ausruestung[0] = 6, t.Ausruestung[1] = 4, t.Ausruestung[2] = 40;
        t.Name.Setze("Eine sehr lange Bezeichnung fuer ein Schiff");
    }
};

TEST_F(Bruecke, OhneFlaggschiffFuehrtDasErsteSchiff) {
    Spielerschiff(1, Holk, 0);
    Spielerschiff(3, Fleute, 0);
    Schlachtteilnehmer10[2].Typ = 9;  // a type that makes no ship is left out
    Schlachtteilnehmer10[2].Verw = 0;
    Schlachtvorgabe.Gegnerzahl = -4;  // a quest's negative count is no count
    Schlachtvorgabe.SchlachtOrt = 12;
    Seeschlacht s(12, FlotteSpieler1, KeineFlotte);
    s.Zeichnen = false;
    ASSERT_TRUE(StelleFlottenAuf(s));
    ASSERT_EQ(s.Flotte(0).size(), 2u);
    EXPECT_EQ(s.Flaggschiff(0), s.Flotte(0)[0]);
    EXPECT_EQ(s.Flaggschiff(0)->GetId(), 1);
    EXPECT_FALSE(s.IstSchlachtZuEnde());
    EXPECT_GE(s.Flotte(4).size(), 1u);
    EXPECT_LE(s.Flotte(4).size(), 5u);
    for (int f : {0, 4})
        for (const Schiff* schiff : s.Flotte(f)) EXPECT_TRUE(schiff->IstInWelt()) << "no ship starts at (0, 0)";
    int g, m;
    s.Flaggschiff(0)->GetKanonenZustand(g, m);
    EXPECT_EQ(g, 90);
    EXPECT_EQ(m, 80);
    EXPECT_EQ(s.Flaggschiff(0)->GetZielSchiff(), nullptr);
    EXPECT_EQ(s.Flotte(4)[0]->GetZielSchiff(), s.Flotte(0)[1]) << "the last player ship is the target";
}

TEST_F(Bruecke, OhneSchiffKeineSchlacht) {
    Seeschlacht s(0, FlotteSpieler1, KeineFlotte);
    s.Zeichnen = false;
    EXPECT_FALSE(StelleFlottenAuf(s));
    EXPECT_TRUE(s.Objekte().empty());
}

TEST_F(Bruecke, ErgebnisseZurueck) {
    Spielerschiff(0, Galeone, 1);
    Schlachtvorgabe.Gegnerzahl = 2;
    Seeschlacht s(3, FlotteSpieler1, KeineFlotte);
    s.Zeichnen = false;
    ASSERT_TRUE(StelleFlottenAuf(s));
    Schiff* prise = s.Flotte(4)[1];
    s.WechsleFlotte(prise, 0);
    pc::SetzeZufallsSaat(11);
    SchreibeErgebnisseZurueck(s);
    EXPECT_EQ(Schlachtteilnehmer10[0].RZ, 80);
    EXPECT_EQ(Schlachtteilnehmer10[0].Ausruestung[2], 40);
    EXPECT_EQ(Schlachtteilnehmer10[6].Typ, prise->GetSchiffstyp()) << "the prize fills its place";
    EXPECT_EQ(Schlachtteilnehmer10[6].Verw, 0);
    EXPECT_EQ(Schlachtvorgabe.AusgangVerlierer, -1);
    for (int g = 0; g < 30; ++g) EXPECT_GE(Schlachtanhang1.Beutetabelle[g], 0);
    // Many prizes: no draw reaches past the goods.
    for (int i = 0; i < 200; ++i) {
        Rueckschreibzaehler = 10;
        Schlachtteilnehmer10[7] = Schlachtteilnehmer{};
        UebernimmSchiffsErgebnis(7, 1, *prise->GetSchiffsErgebnis());
    }
    Rueckschreibzaehler = 0;
    const int rz = Schlachtteilnehmer10[0].RZ;
    auto e = s.Flotte(0)[0]->GetSchiffsErgebnis();
    e->Rumpf = 5;
    UebernimmSchiffsErgebnis(0, 0, *e);
    EXPECT_EQ(Schlachtteilnehmer10[0].RZ, rz) << "nothing is written once the counter is spent";
}

// A flight is no sunk flagship: with every ship home both sides turned away; a ship left behind
// and taken is a loss.
TEST_F(Bruecke, FluchtMeldetNurVerloreneSchiffe) {
    for (const bool zweitesGenommen : {false, true}) {
        SCOPED_TRACE(zweitesGenommen ? "the second ship taken" : "every ship home");
        Spielerschiff(0, Galeone, 1);
        Spielerschiff(1, Holk, 0);
        Seeschlacht s(3, FlotteSpieler1, KeineFlotte);
        s.Zeichnen = false;
        ASSERT_TRUE(StelleFlottenAuf(s));
        if (zweitesGenommen) s.WechsleFlotte(s.Flotte(0)[1], 4);
        s.Flaggschiff(0)->SetzePosition(-500, -500);  // off the chart: the next frame counts it as fled
        s.RunSeeschlacht(1);
        ASSERT_EQ(s.Gefluechtet(), FlotteSpieler1);
        SchreibeErgebnisseZurueck(s);
        EXPECT_EQ(Schlachtvorgabe.AusgangSieger, zweitesGenommen ? 3 : 0);
        EXPECT_EQ(Schlachtvorgabe.AusgangVerlierer, zweitesGenommen ? 2 : -1);
    }
}

TEST(Startpunkte, OffeneSeeUndOrtZwoelf) {
    for (int ort : {12, 13, 14, 15}) {
        const Punkt p = StartPunkt(ort, 0);
        EXPECT_EQ(p.x, 160);
        EXPECT_EQ(p.y, 200);
    }
    EXPECT_EQ(StartPunkt(0, 9).x, 2240);
}

}  // namespace
