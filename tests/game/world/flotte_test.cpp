// Fleet sums, crew, loading limits, fees, losses; voyage times.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/world/chronik.h"
#include "game/world/flotte.h"
#include "game/world/reisen.h"
#include "game/world/seeschlacht.h"
#include "game/world/spielerschnittstelle.h"
#include "welt_hilfe.h"

using namespace welttest;

namespace {

/// A fleet of the given types (8 = empty slot), no cargo, no equipment.
void Flotte(int p, std::initializer_list<int> typen, int32_t tonnage = 50000) {
    Spieler& s = Spielerliste[p];
    s.AktiveSchiffe = 0;
    s.Gkap = s.GRaum = 0;
    int i = 0;
    for (auto& schiff : s.Schiffe) schiff = SchiffsPlatz{};
    for (int typ : typen) {
        SchiffsPlatz& schiff = s.Schiffe[i++];
        schiff.Typ = static_cast<int8_t>(typ);
        if (typ == KeinSchiff) continue;
        schiff.Tonnage = tonnage;
        schiff.Flo = 1;
        schiff.SZ = schiff.RZ = 100;
        ++s.AktiveSchiffe;
        s.Gkap += tonnage;
        s.GRaum += tonnage;
    }
    for (auto& l : s.Ladung) l = 0;
}

}  // namespace

TEST(Flotte, FreierRaumNachLadungUndMannschaft) {
    NeueWelt(1);
    Flotte(0, {2}, 60000);
    Spielerliste[0].Schiffe[0].Matr = 8;
    Spielerliste[0].Ladung[0] = 1000;
    BerechneLadung(0);
    const int32_t liter = 1000 * Warentypen[0].Volumen / Warentypen[0].Einheit;
    EXPECT_EQ(Spielerliste[0].FKap, 60000 - 1000 - 1600);
    EXPECT_EQ(Spielerliste[0].FRaum, 60000 - liter - 4000);
    EXPECT_EQ(Spielerliste[0].Qkap, Spielerliste[0].FKap);
}

TEST(Flotte, GeparkterQuestEinesAnderenHaeltDenRaumNicht) {
    NeueWelt(2);
    Flotte(1, {2}, 60000);
    Spielerliste[1].FKap = 5;
    Questdaten.Status = 0;
    Questdaten.Fortsetzen = 1;
    Questdaten.QuestFuerSpieler = 0;
    BerechneLadung(1);
    EXPECT_EQ(Spielerliste[1].FKap, 60000);
    Questdaten.QuestFuerSpieler = 1;
    Spielerliste[1].FKap = Spielerliste[1].Qkap = 5;
    BerechneLadung(1);
    EXPECT_EQ(Spielerliste[1].FKap, 5) << "his own parked quest keeps it";
    BerechneLadung(1, Ladeanlass::NachSchlacht);
    EXPECT_EQ(Spielerliste[1].FKap, 60000) << "after a battle it is always recomputed";
}

TEST(Flotte, MannschaftVerteilen) {
    NeueWelt(1);
    const struct {
        std::initializer_list<int> typen;
        int32_t mannschaft;
        int32_t erwartet[2];
    } faelle[] = {{{0, 0}, 30, {15, 15}}, {{0, 1}, 9, {8, 1}}, {{0, 0}, 200, {48, 152}}};
    for (const auto& f : faelle) {
        Flotte(0, f.typen);
        Spielerliste[0].Schiffe[0].Matr = f.mannschaft;
        VerteileMannschaft(0);
        EXPECT_EQ(Spielerliste[0].Schiffe[0].Matr, f.erwartet[0]) << f.mannschaft;
        EXPECT_EQ(Spielerliste[0].Schiffe[1].Matr, f.erwartet[1]) << f.mannschaft;
        EXPECT_EQ(GesamtMannschaft(0), f.mannschaft) << "nobody is lost by counting";
    }
}

TEST(Flotte, LadegrenzeNieNegativ) {
    NeueWelt(1);
    Flotte(0, {0}, 8000);
    Spielerliste[0].Schiffe[0].Matr = 41;
    Spielerliste[0].Ladung[0] = 5000;
    EXPECT_EQ(SchiffsLadegrenze(0, 0, 0), 0);
    Flotte(0, {0}, 20000);
    Spielerliste[0].Ladung[28] = 100 * Warentypen[28].Einheit;
    Spielerliste[0].Schiffe[0].Bewaffnung[0] = 9;  // above the 8 guns a merchant type 0 may carry
    EXPECT_EQ(SchiffsLadegrenze(0, 0, 28), 0);
    Spielerliste[0].Schiffe[0].Bewaffnung[0] = 5;
    EXPECT_EQ(SchiffsLadegrenze(0, 0, 28), 3 * Warentypen[28].Einheit);
    EXPECT_EQ(SchiffsLadegrenze(0, 1, 28), 0) << "empty slot";
}

TEST(Flotte, Liegegebuehr) {
    NeueWelt(1);
    Spielerliste[0].AktiveSchiffe = 3;
    Staedte[Hamburg].AnsehenStadt[0] = 100;
    EXPECT_EQ(Liegegebuehr(Hamburg, 0), 250);
    Staedte[Hamburg].AnsehenStadt[0] = 600;
    EXPECT_EQ(Liegegebuehr(Hamburg, 0), 20);
    EXPECT_EQ(Liegegebuehr(London, 0), 0);
}

TEST(Flotte, VerlorenesSchiffGibtSeineMannschaftNichtInsDock) {
    NeueWelt(1);
    bool verloren = false;
    for (unsigned saat = 1; saat < 20 && !verloren; ++saat) {
        NeueWelt(1, saat);
        Flotte(0, {0, 1, 1});
        Spieler& s = Spielerliste[0];
        s.Schiffe[0].SZ = 5;
        s.Schiffe[0].Matr = 8;
        s.Schiffe[1].Verw = 3;  // in a dock
        s.Schiffe[1].Matr = 0;
        s.Schiffe[2].Matr = 20;
        --s.AktiveSchiffe;
        SchiffsVerlust(0);
        if (s.Schiffe[0].Typ != KeinSchiff) continue;
        verloren = true;
        EXPECT_EQ(s.Schiffe[0].Matr, 0);
        EXPECT_EQ(s.Schiffe[1].Matr, 0) << "the docked ship gets none";
        EXPECT_EQ(s.Schiffe[2].Matr, 28);
        EXPECT_EQ(s.AktiveSchiffe, 1);
        EXPECT_EQ(Meldungen.back(), "Adjutant: Ein Schiff ist untergegangen!");
    }
    EXPECT_TRUE(verloren);
}

TEST(Flotte, ProviantNachVorrat) {
    NeueWelt(1);
    Flotte(0, {4, 4, 4, 4});
    for (int i = 0; i < 4; ++i) Spielerliste[0].Schiffe[i].Matr = 38;  // 152 crew: 2 units each
    Spielerliste[0].Ladung[3] = 10 * Warentypen[3].Einheit;
    Spielerliste[0].Ladung[5] = 10 * Warentypen[5].Einheit;
    Spielerliste[0].Proviantstand = 50;
    EXPECT_EQ(Proviantverbrauch(0), 1);
    EXPECT_EQ(Spielerliste[0].Ladung[3], 8 * Warentypen[3].Einheit);
    EXPECT_EQ(Spielerliste[0].Proviantstand, 70);
    for (auto& l : Spielerliste[0].Ladung) l = 0;
    EXPECT_EQ(Proviantverbrauch(0), 0);
    EXPECT_EQ(Spielerliste[0].Proviantstand, 60);
}

TEST(Reisen, Reisezeiten) {
    const struct {
        int von, nach, typ, tage;
    } faelle[] = {{Hamburg, Edinburgh, 0, 3}, {London, Antwerpen, 0, 2}, {Hamburg, Algier, 1, 25},
                  {Cadiz, Cadiz, 3, 0},       {Hamburg, Algier, 8, 16},  {Hamburg, Algier, -3, 16}};
    NeueWelt(1);
    for (const auto& f : faelle) {
        int32_t tage = -1;
        Reisezeit(f.von, f.nach, f.typ, tage);
        EXPECT_EQ(tage, f.tage) << f.von << "->" << f.nach << " type " << f.typ;
    }
    Flotte(0, {8, 8});
    EXPECT_EQ(LangsamsterSchiffstyp(0), KeinSchiff);
    Flotte(0, {2, 1, 3});
    EXPECT_EQ(LangsamsterSchiffstyp(0), 1);
}

TEST(Reisen, ComputerHaendlerSegelnNieNachIrlandOderAufSee) {
    NeueWelt(1);
    for (int tag = 0; tag < 400; ++tag) {
        for (int h = 4; h < 12; ++h)
            if (Spielerliste[h].Reisetage > 0) --Spielerliste[h].Reisetage;
        ComputerHaendler();
        for (int h = 4; h < 12; ++h) {
            EXPECT_GE(Spielerliste[h].Zielstadt, 0);
            EXPECT_LE(Spielerliste[h].Zielstadt, 12);
            EXPECT_GE(Spielerliste[h].Reisetage, 0);
        }
        for (const auto& t : Staedte)
            for (int g = 0; g < 30; ++g) ASSERT_GE(t.Warenbestand[g], 0);
    }
}

TEST(Reisen, KajueteEndetDenZugAuchNachWartenOderLaden) {
    NeueWelt(1);
    Flotte(0, {2});
    Spielerliste[0].Reisetage = 1;
    static int aufrufe;
    aufrufe = 0;
    Schnittstelle.KajuetenSchirm = [](int) {
        ++aufrufe;
        Kajuetenwahl w;
        w.Optionen = aufrufe >= 2 ? 1 : 0;       // the second visit loads a game from the options
        if (aufrufe == 1) Seekartenantwort = 2;  // the sea map's answer: sail in
        return w;
    };
    ZugAufSee(Cadiz, 0);
    EXPECT_EQ(aufrufe, 1) << "the sea map's answer sails in";
    aufrufe = 1;
    ZugAufSee(Cadiz, 0);
    EXPECT_EQ(aufrufe, 2) << "the options end the turn";
    Schnittstelle.KajuetenSchirm = [](int) {
        Kajuetenwahl w;
        w.Antwort = 3;
        w.NeuesZiel = Algier;
        return w;
    };
    ZugAufSee(Cadiz, 0);
    EXPECT_EQ(Spielerliste[0].Zielstadt, Algier);
    EXPECT_EQ(Spielerliste[0].Reisetage, 1500 / 237);
    EXPECT_EQ(Spielerliste[0].Ortscode, -1);
}

namespace {
std::vector<std::string> Ablauf;

void ZeichneAblaufAuf() {
    Ablauf.clear();
    Schnittstelle.Kajuetenbild = [](int stadt) { Ablauf.push_back("Kajuete" + std::to_string(stadt)); };
    Schnittstelle.Seebild = [] { Ablauf.emplace_back("See"); };
    Schnittstelle.Schwarzbild = [] { Ablauf.emplace_back("Schwarz"); };
    Schnittstelle.StoppeOrtsanimation = [] { Ablauf.emplace_back("Halt"); };
    Schnittstelle.Film = [](const char*, const char*) { Ablauf.emplace_back("Film"); };
    Schnittstelle.Meldung = [](const char* text) { Ablauf.push_back(std::string("Meldung:") + text); };
    Schnittstelle.Programmende = [](int) { Ablauf.emplace_back("Ende"); };
}

/// What was drawn last before the first message that followed a battle's black screen.
std::string BildVorDemLogbuch() {
    const auto schwarz = std::ranges::find(Ablauf, "Schwarz");
    const auto meldung =
        std::find_if(schwarz, Ablauf.end(), [](const std::string& a) { return a.starts_with("Meldung"); });
    return meldung == Ablauf.begin() || meldung == Ablauf.end() ? "" : *(meldung - 1);
}
}  // namespace

// The attack on a town: the animation stops, the screen goes black under the attack film, the
// battle begins on black; its log entry is told in the cabin, or over the sea when the fleet is
// lost. Mutiny is told in the cabin and ends on the ship at sea.
TEST(Reisen, BilderUmDieKaempfeAufSee) {
    for (unsigned saat : {1u, 2u, 3u, 4u}) {
        NeueWelt(1, saat);
        Flotte(0, {2, 2});
        Spielerliste[0].Reisetage = 1;
        ZeichneAblaufAuf();
        static int aufrufe;
        aufrufe = 0;
        Schnittstelle.KajuetenSchirm = [](int) {
            Kajuetenwahl w;
            w.Antwort = ++aufrufe == 1 ? 1 : 2;  // attack, then sail in
            return w;
        };
        ZugAufSee(Cadiz, 0);
        ASSERT_GE(Ablauf.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(Ablauf.begin(), Ablauf.begin() + 4),
                  (std::vector<std::string>{"Halt", "Schwarz", "Film", "Schwarz"}));
        const std::string bild = BildVorDemLogbuch();
        EXPECT_TRUE(bild == "Kajuete" + std::to_string(Cadiz) || bild == "See") << bild;
    }

    NeueWelt(1);
    Flotte(0, {2});
    ZeichneAblaufAuf();
    Meuterei(0);
    ASSERT_GE(Ablauf.size(), 3u);
    EXPECT_EQ(Ablauf.front(), "Kajuete15");
    EXPECT_TRUE(Ablauf[1].starts_with("Meldung"));
    EXPECT_EQ(Ablauf.back(), "See");
}

// A fight at sea that costs the whole fleet (here the real-time battle, whose end screen gave the
// only ship away) leaves the screen dark: whatever follows, the log entry is told over the sea.
TEST(Reisen, OhneFlotteStehtDasLogbuchUeberDerSee) {
    enum Ereignis { StadtAngriff, Fernsicht, Ueberfall, Piratenangriff };
    for (Ereignis e : {StadtAngriff, Fernsicht, Ueberfall, Piratenangriff}) {
        for (unsigned saat : {1u, 2u, 3u, 4u}) {
            NeueWelt(1, saat);
            Flotte(0, {2, 2});
            Spieler& s = Spielerliste[0];
            s.Reisetage = e == StadtAngriff ? 1 : 5;
            s.Spielerzustand = 1;
            ZeichneAblaufAuf();
            Questdaten.Seeschlachtoption = 1;
            Schnittstelle.Seeschlacht = [] {
                for (int i = 0; i < 5; ++i) Schlachtteilnehmer10[i].Typ = KeinSchiff;
                return true;
            };
            Schnittstelle.KajuetenSchirm = [](int) {
                Kajuetenwahl w;
                w.Antwort = 1;  // attack the town ahead
                return w;
            };
            Schnittstelle.Fernrohr = [](int, int, int, int, bool) { return true; };
            // the attack and the pirates come by chance: try until the battle is fought
            for (int versuch = 0; versuch < 20000 && std::ranges::find(Ablauf, "Schwarz") == Ablauf.end(); ++versuch) {
                s.Ortscode = 31;
                if (e == StadtAngriff) ZugAufSee(Cadiz, 0);
                if (e == Fernsicht) Fernrohr(0);
                if (e == Ueberfall) UeberfallAufSee(0);
                if (e == Piratenangriff) Jahr = 1565, Piraten(0);
            }
            ASSERT_NE(std::ranges::find(Ablauf, "Schwarz"), Ablauf.end()) << e;
            EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 0) << e;
            EXPECT_EQ(BildVorDemLogbuch(), "See") << "event " << e << ", seed " << saat;
        }
    }
}

// The queued messages of a town are read in its cabin, each with its names filled in.
TEST(Reisen, NachrichtenInDerKajuete) {
    NeueWelt(1);
    ZeichneAblaufAuf();
    Schnittstelle.Platzhalter = [](const char* text) { return "<" + std::string(text) + ">"; };
    Texte.Nachricht011.Setze("Eins");
    Texte.Nachricht012.Setze("Zwei");
    NachrichtMerken(0, Cadiz, 11);
    NachrichtMerken(0, Cadiz, 12);
    NachrichtenZeigen(0, Cadiz);
    const std::string kajuete = "Kajuete" + std::to_string(Cadiz);
    EXPECT_EQ(Ablauf, (std::vector<std::string>{kajuete, "Meldung:<Eins>", kajuete, "Meldung:<Zwei>"}));
}
