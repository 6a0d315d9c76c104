// Whole battles: fleets, removal of finished ships and every reference to them, boarding, and
// seeded battles of one to five ships a side that must all come to an end.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class SchlachtLauf : public SchlachtTest {
protected:
    void SetUp() override {
        SchlachtTest::SetUp();
        SchlachtWarten.AufKlick = [](int, int, int, int) {};
        SchlachtWarten.AufTaste = [] { return 13; };
    }
    void TearDown() override {
        SchlachtWarten = {};
        SchlachtTest::TearDown();
    }
    static Schiff* Setze(Seeschlacht& s, int typ, int x, int y, int kx, int ky, int flotte, int flagge) {
        return static_cast<Schiff*>(s.AddSchiffToFlotte(BaueSchiff(typ, x, y, kx, ky, flotte), flotte, flagge));
    }
};

TEST_F(SchlachtLauf, FlottenZaehlerUndEntfernen) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 500, 500, 900, 500, 0, 1);
    Schiff* b = Setze(s, Holk, 1500, 500, 900, 500, 4, 1);
    EXPECT_EQ(s.Zaehler(0, 4), 1);
    b->SetZielSchiff(a);
    s.RemoveSchiff(a, 0);
    EXPECT_EQ(s.Zaehler(0, 4), 0);
    s.RemoveSchiff(a, 0);
    EXPECT_EQ(s.Zaehler(0, 4), 0) << "never below 0";
    EXPECT_EQ(s.Flaggschiff(0), nullptr);
    EXPECT_EQ(b->GetZielSchiff(), nullptr) << "no reference outlives the ship";
    EXPECT_EQ(std::count(AlleSchiffe().begin(), AlleSchiffe().end(), a), 0);
}

// When a ship goes, the ships that aimed at it take another target of its fleet; our escort with
// no enemy fleet left to choose from holds its place.
TEST_F(SchlachtLauf, VerloreneZieleWerdenErsetzt) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 300, 300, 400, 300, 0, 1);
    Schiff* e = Setze(s, Holk, 300, 900, 400, 900, 0, 0);
    Schiff* c1 = Setze(s, Holk, 2000, 1500, 1900, 1500, 4, 1);
    Schiff* c2 = Setze(s, Holk, 2000, 300, 1900, 300, 4, 0);
    Schiff* c3 = Setze(s, Holk, 2000, 900, 1900, 900, 4, 0);
    e->SetBefehl(5);
    e->SetZielSchiff(c3);
    for (Schiff* c : {c1, c2, c3}) c->SetZielSchiff(e);
    auto laufeBisWeg = [&](Schiff* weg) {
        for (int i = 0; i < 3000 && std::count(AlleSchiffe().begin(), AlleSchiffe().end(), weg); ++i)
            ASSERT_TRUE(s.Frame());
        ASSERT_EQ(std::count(AlleSchiffe().begin(), AlleSchiffe().end(), weg), 0);
    };
    c3->SetEnterErgebnis(2);
    laufeBisWeg(c3);
    int x = 0, y = 0;
    EXPECT_EQ(e->GetZielSchiff(), nullptr);
    EXPECT_EQ(e->GetBefehl(), 3) << "the escort holds its place";
    EXPECT_EQ(e->GetZielPosition(x, y), 1);
    EXPECT_LT(std::abs(x - e->GetX()) + std::abs(y - e->GetY()), 40);
    e->SetEnterErgebnis(2);
    laufeBisWeg(e);
    for (Schiff* c : {c1, c2}) EXPECT_EQ(c->GetZielSchiff(), a) << "the enemy fights on against the flagship";
}

// Every object added goes to its place by depth at once, and a computer salvo flies in the frame
// that fires it.
TEST_F(SchlachtLauf, NeueObjekteNachTiefeUndSalvenSofort) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 1000, 1000, 1400, 1000, 0, 1);
    Schiff* b = Setze(s, Galeone, 1000, 800, 1400, 800, 4, 1);
    ASSERT_EQ(s.Objekte().size(), 2u);
    EXPECT_LE(s.Objekte()[0]->GetSortSchluessel(), s.Objekte()[1]->GetSortSchluessel());
    EXPECT_EQ(s.Objekte()[0].get(), b) << "the ship further north is drawn first";
    b->SetBefehl(5);
    b->SetZielSchiff(a);
    const Kanonenkugel* salve = nullptr;
    for (int i = 0; i < 3000 && !salve; ++i) {
        ASSERT_TRUE(s.Frame());
        for (const auto& o : s.Objekte())
            if (o->GetTyp() == TypKugel) salve = static_cast<const Kanonenkugel*>(o.get());
    }
    ASSERT_NE(salve, nullptr) << "the computer's galleon fired";
    EXPECT_EQ(salve->GetFlugschritte(), 1);
}

TEST_F(SchlachtLauf, ZweiterSeitenwechselVerlaesstDieAlteFlotte) {
    Seeschlacht s(0, 0, 1);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 500, 500, 900, 500, 4, 0);
    s.WechsleFlotte(a, 0);
    s.WechsleFlotte(a, 1);
    int gelistet = 0;
    for (int f = 0; f < FlottenAnzahl; ++f)
        gelistet += static_cast<int>(std::count(s.Flotte(f).begin(), s.Flotte(f).end(), a));
    EXPECT_EQ(gelistet, 1);
    EXPECT_EQ(s.FindeFlotte(a), 1);
    EXPECT_EQ(s.Zaehler(0, 4) + s.Zaehler(4, 4), 0);
    EXPECT_EQ(s.Zaehler(1, 4), 1);
}

// A ship taken by boarding keeps the owner it had before as its previous owner when it joins the
// fleet of its new owner.
TEST_F(SchlachtLauf, GenommenesSchiffBehaeltSeinenVorbesitzer) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 900, 300, 0, 1);
    Schiff* c = Setze(s, Holk, 900, 300, 1200, 300, 4, 0);
    c->SetBesitzer(0);  // as the boarding that takes it does
    s.WechsleFlotte(c, 0);
    EXPECT_EQ(c->GetBesitzer(), 0);
    EXPECT_EQ(c->GetVorBesitzer(), 4);
}

TEST_F(SchlachtLauf, FreigelassenesSchiffZaehltEinmal) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 900, 300, 0, 1);
    Setze(s, Holk, 600, 300, 900, 300, 4, 0);
    Schiff* c = Setze(s, Holk, 900, 300, 1200, 300, 4, 0);
    s.GebeSchiffFrei(c, 0);
    EXPECT_EQ(s.Zaehler(4, 4), 1);
    s.RemoveSchiff(c, 4);
    EXPECT_EQ(s.Zaehler(4, 4), 1) << "a released ship is subtracted once";
    EXPECT_TRUE(s.GetFreieSchiffe().empty());
}

// A released ship was subtracted from its fleet when it was let go: neither taking it over nor
// giving it up at the end subtracts it again.
TEST_F(SchlachtLauf, FreigelassenesSchiffWirdNichtNochmalAbgezogen) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 900, 300, 0, 1);
    Schiff* e = Setze(s, Holk, 300, 900, 900, 900, 0, 0);
    Schiff* b = Setze(s, Holk, 2000, 300, 1900, 300, 4, 1);
    Schiff* c = Setze(s, Holk, 2000, 900, 1900, 900, 4, 0);
    for (auto [schiff, entern] : {std::pair{e, 4}, std::pair{c, 0}}) {
        schiff->SetEnterErgebnis(3);
        s.GebeSchiffFrei(schiff, entern);
        schiff->BeendeEntern();
    }
    ASSERT_EQ(s.Zaehler(0, Holk + 3), 1);
    ASSERT_EQ(s.Zaehler(4, Holk + 3), 1);
    s.WechsleFlotte(c, 0);
    EXPECT_EQ(s.Zaehler(4, Holk + 3), 1) << "the enemy's flagship is left";
    EXPECT_EQ(s.Zaehler(0, Holk + 3), 2);
    b->SetEnterErgebnis(2);
    s.RunSeeschlacht(-1);
    ASSERT_EQ(s.Sieger(), 1);
    s.UebernimmSchiff(e);
    EXPECT_EQ(e->GetBesitzer(), KeinBesitzer);
    EXPECT_EQ(s.Zaehler(0, Holk + 3), 2) << "the flagship and the prize";
}

TEST_F(SchlachtLauf, EnternEndetAuchWennDerPartnerVerschwindet) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Galeone, 1000, 1000, 1500, 1000, 0, 1);
    Schiff* b = Setze(s, Pinasse, 1010, 1000, 1500, 1000, 4, 1);
    ASSERT_EQ(b->PruefeEntern(AlleSchiffe()), 1);
    ASSERT_TRUE(a->IstEntert());
    // The second contact does not take a ship already fighting away from its partner.
    Schiff* c = Setze(s, Holk, 1005, 1000, 1500, 1000, 4, 0);
    EXPECT_EQ(c->PruefeEntern(AlleSchiffe()), 0);
    EXPECT_EQ(a->GetEnterPartner(), b);
    b->Fliehe();
    EXPECT_FALSE(a->IstEntert()) << "the partner of a ship that flees is free again";
    ASSERT_EQ(c->PruefeEntern(AlleSchiffe()), 1);
    s.RemoveSchiff(c, 4);
    EXPECT_FALSE(a->IstEntert()) << "and so of one that is deleted";
}

// A ship touching two enemies at once boards the first of them in the object list, which is sorted
// by depth, not the first that joined the battle.
TEST_F(SchlachtLauf, EnternNimmtDenErstenKontaktNachTiefe) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Galeone, 1000, 1000, 1500, 1000, 0, 1);
    Setze(s, Holk, 1010, 1010, 1500, 1010, 4, 1);
    Schiff* vorn = Setze(s, Holk, 1005, 1005, 1500, 1005, 4, 0);
    ASSERT_EQ(s.Objekte()[1].get(), vorn) << "nearer the top of the map, so earlier in the list";
    ASSERT_TRUE(s.Frame());
    EXPECT_EQ(a->GetEnterPartner(), vorn);
}

TEST_F(SchlachtLauf, WrackBeginntKeinEntern) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Galeone, 1000, 1000, 1500, 1000, 0, 1);
    Schiff* b = Setze(s, Pinasse, 1010, 1000, 1500, 1000, 4, 1);
    b->SetBefehl(8);
    EXPECT_EQ(b->PruefeEntern(AlleSchiffe()), 0);
}

TEST_F(SchlachtLauf, ZielpositionWirdAngesteuert) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 400, 300, 0, 1);
    Schiff* b = Setze(s, Fregatte, 1500, 1000, 1900, 1000, 4, 1);
    b->SetBefehl(3);
    b->SetZielPosition(1500, 1600);
    int abstand = 1 << 30;
    for (int i = 0; i < 3000; ++i) {
        if (!s.Frame()) break;
        abstand = std::min(abstand, std::abs(b->GetX() - 1500) + std::abs(b->GetY() - 1600));
    }
    EXPECT_LT(abstand, 200) << "the ship turned toward its target position";
}

TEST_F(SchlachtLauf, EinFramJeUhrentick) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Setze(s, Holk, 300, 300, 400, 300, 0, 1);
    Setze(s, Holk, 2000, 1500, 1900, 1500, 4, 1);
    const int32_t t0 = GetTick();
    s.RunSeeschlacht(84);
    EXPECT_GE(GetTick() - t0, 83);
    EXPECT_LE(GetTick() - t0, 85);
}

TEST_F(SchlachtLauf, BeideFlaggschiffeZugleichOhneSieger) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 300, 300, 400, 300, 0, 1);
    Schiff* b = Setze(s, Holk, 2000, 1500, 1900, 1500, 4, 1);
    a->SetEnterErgebnis(2);
    b->SetEnterErgebnis(2);
    s.RunSeeschlacht(-1);
    EXPECT_EQ(s.Sieger(), 0);
}

/// Seeded battles: every one ends, no ship is stuck, and the sanitizers stay silent.
TEST_F(SchlachtLauf, GesaeteSchlachtenKommenZumEnde) {
    std::map<std::string, int> ausgaenge;
    // KORD_SCHLACHTEN asks for a longer series than the usual run.
    const char* anzahl = std::getenv("KORD_SCHLACHTEN");
    const int schlachten = anzahl ? std::atoi(anzahl) : 6;
    for (int saat = 1; saat <= schlachten; ++saat) {
        pc::SetzeZufallsSaat(static_cast<uint32_t>(saat));
        LoescheLandMaske();
        // An island in the middle of some maps.
        if (saat % 3 == 0)
            for (int y = 200; y < 280; ++y)
                for (int x = 280; x < 360; ++x) LandMaske()[y * MaskeBreite + x] = 1;
        const int n = 1 + saat % 5;
        Seeschlacht s(saat % 16, 0, KeineFlotte);
        s.Zeichnen = false;
        Schiff* spieler = nullptr;
        for (int i = 0; i < n; ++i) {
            Schiff* a = Setze(s, (saat + i) % 7, 300 + 120 * i, 400 + 200 * i, 800, 400 + 200 * i, 0, i == 0);
            if (!spieler) spieler = a;
            a->SetBefehl(5);
        }
        for (int i = 0; i < n; ++i) {
            Schiff* b = Setze(s, (saat * 3 + i) % 7, 2200 - 120 * i, 400 + 200 * i, 1700, 400 + 200 * i, 4, i == 0);
            b->SetZielSchiff(spieler);
            b->SetFeuerModus(0);
        }
        for (Schiff* a : s.Flotte(0)) a->SetZielSchiff(s.Flotte(4).front());
        s.RunSeeschlacht(42 * 60 * 20);
        EXPECT_TRUE(s.IstBeendet()) << "seed " << saat;
        const std::string art = s.Gefluechtet() >= 0 ? "geflohen" : "geschlagen";
        ++ausgaenge[art + ", Sieger " + std::to_string(s.Sieger())];
    }
    for (const auto& [text, n] : ausgaenge) std::printf("%s: %d\n", text.c_str(), n);
}

}  // namespace

namespace {

TEST_F(SchlachtLauf, EndeBeiFluchtUndUebernahme) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Holk, 300, 300, 400, 300, 0, 1);
    Schiff* b = Setze(s, Holk, 2000, 1500, 1900, 1500, 4, 1);
    Schiff* c = Setze(s, Pinasse, 2100, 1500, 1900, 1500, 4, 0);
    Schiff* d = Setze(s, Pinasse, 2200, 1500, 1900, 1500, 4, 0);
    LandMaske()[(1500 / 4) * MaskeBreite + 2200 / 4] = 1;  // d runs aground
    b->SetEnterErgebnis(2);
    s.RunSeeschlacht(-1);
    ASSERT_TRUE(s.IstBeendet());
    EXPECT_EQ(s.Sieger(), 1);
    EXPECT_EQ(s.Verlierer(), 3);
    const auto& liste = s.GetFreieSchiffe();
    EXPECT_NE(std::find(liste.begin(), liste.end(), a), liste.end());
    EXPECT_NE(std::find(liste.begin(), liste.end(), c), liste.end());
    EXPECT_EQ(std::find(liste.begin(), liste.end(), d), liste.end()) << "a stranded ship is not offered";
    const int kapitaene = s.GetErsatzkapitaene();
    s.UebernimmSchiff(c);
    EXPECT_EQ(c->GetBesitzer(), 0);
    EXPECT_EQ(s.GetErsatzkapitaene(), kapitaene - 1);
    EXPECT_EQ(s.FindeFlotte(c), 0);
}

TEST_F(SchlachtLauf, GefluechteterSpielerVerliert) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    Schiff* a = Setze(s, Pinasse, 5, 300, -400, 300, 0, 1);
    Setze(s, Holk, 2000, 1500, 1900, 1500, 4, 1);
    a->SetzeTempo(1, 1);
    s.RunSeeschlacht(2000);
    ASSERT_TRUE(s.IstBeendet());
    EXPECT_EQ(s.Gefluechtet(), 0);
    EXPECT_EQ(s.Sieger(), 3);
    EXPECT_EQ(s.Verlierer(), 1);
}

}  // namespace

namespace {

TEST_F(SchlachtLauf, AnsichtFolgtDemFlaggschiff) {
    Seeschlacht s(0, 0, KeineFlotte);
    s.Zeichnen = false;
    s.SetzeZoom(0);
    Schiff* a = Setze(s, Pinasse, 500, 240, 2500, 240, 0, 1);
    Setze(s, Holk, 2400, 1800, 2300, 1800, 4, 1);
    a->SegelSetzen();
    for (int i = 0; i < 600 && s.GetAnsichtX() == 0; ++i) s.Frame();
    EXPECT_GT(s.GetAnsichtX(), 0) << "the view scrolled east with the flagship";
}

}  // namespace

// When the computer boards a ship, the box that tells it waits for Enter if the ship is player 2's,
// who plays at the keyboard, and for a click on "OK" if it is player 1's.
TEST_F(SchlachtLauf, EnterMeldungWartetAufDenSpielerDesSchiffs) {
    static int klicks, tasten;
    SchlachtWarten.AufKlick = [](int, int, int, int) { ++klicks; };
    SchlachtWarten.AufTaste = [] { return ++tasten, 13; };
    // Over several seeds, so that the ship is released, taken or sunk: a ship taken belongs to the
    // computer when its box waits, yet it was player 2's.
    int genommen = 0;
    for (int flotte : {0, 1})
        for (uint32_t saat = 1; saat <= 8; ++saat) {
            klicks = tasten = 0;
            pc::SetzeZufallsSaat(saat);
            Seeschlacht s(0, 0, KeineFlotte);
            s.Zeichnen = false;
            Schiff* a = Setze(s, Holk, 300, 300, 900, 300, flotte, 1);
            Schiff* b = Setze(s, Galeone, 340, 300, 900, 300, 4, 1);
            b->BeginneEntern(a, 1, 0);
            for (int i = 0; i < 64 && b->GetEnterAusgang() != 3; ++i)
                b->UpdateEntern(1, "Wiebke", 0, "Ilsabe", nullptr, 14);
            ASSERT_EQ(b->GetEnterAusgang(), 3) << "resolved";
            EXPECT_EQ(klicks, flotte == 0 ? 1 : 0) << "fleet " << flotte << ", seed " << saat;
            EXPECT_EQ(tasten, flotte == 1 ? 1 : 0) << "fleet " << flotte << ", seed " << saat;
            genommen += flotte == 1 && a->GetBesitzer() == 4;
        }
    EXPECT_GT(genommen, 0);
}
