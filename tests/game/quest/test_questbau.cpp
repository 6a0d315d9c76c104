#include <fstream>
#include <sstream>

#include "game/quest/auswahl.h"
#include "game/quest/logikfile.h"
#include "game/quest/questbau.h"
#include "game/quest/questtext.h"
#include "game/state/spielstand.h"
#include "questumgebung.h"

namespace {

std::string Lies(const char* name) {
    std::ifstream f(std::string(KORD_TESTDATEN) + "/quellen/" + name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Schreibe(const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

using Questbauer = Questumgebung;

TEST_F(Questbauer, RefusesBrokenQuestsWithFileAndLine) {
    struct Fall {
        const char* quelle;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"#3 GELD > 5 X NIRGENDS\n#10 ENDE", "q.quest:1: unknown label \"NIRGENDS\""},
        {"#10 GELDD +5\n#10 ENDE", "q.quest:1: unknown variable \"GELDD\""},
        {"#10 MERKER1 =KASSE\n#10 ENDE", "q.quest:1: unknown variable \"KASSE\""},
        {"#6 X\nT:7\n#10 ENDE\n== TEXTE ==\nT:1 a", "q.quest:2: unknown text number 7"},
        {"#10 ENDE\n== TEXTE ==\nT:1 <GOLD>", "q.quest:3: unknown placeholder <GOLD>"},
        {"#4 BILD MOND\n#10 ENDE", "q.quest:1: unknown picture \"MOND\""},
        {"#10 MERKER1 =1\n#3 MERKER1 = 1 X A\n#10 ENDE\n#1 A",
         "q.quest:4: a path from here reaches neither ENDE nor STOP"},
        {"#10 GELD = 5\n#10 ENDE", "q.quest:1: a blank after the operator: the value would be empty"},
        {"#20 A\n#1 A\n#10 ENDE\n#1 a\n#10 ENDE", "q.quest:4: label \"a\" is already defined in line 2"},
        {"#12\nINVENT[0]=RING,Ein Ring,MOND\n#10 ENDE",
         "q.quest:2: icon \"MOND\" has no brush entry (layout 2) in bild.ini"},
        {"#12\nINVENT[0]=RING,Ein Ring,GLOCKE\nINVENT[1]=KARTE,Eine Karte,KARTE\n#10 ENDE",
         "q.quest:3: icon \"KARTE\" has no brush entry (layout 2) in bild.ini"},
        {"#4 BILD GLOCKE\n#10 ENDE", "q.quest:1: unknown picture \"GLOCKE\""},
    };
    // KARTE is a location first, so an icon of that key would keep the brush the slot held before.
    const std::string ini =
        ">TAVERNE =taverne.piz,0;\r\n>kirche =k.piz,0;\r\n>KARTE =karte.piz,0;\r\n>GLOCKE =glocke.bru,2;\r\n"
        ">KARTE =karte.bru,2;\r\n";
    const std::set<std::string> bilder = BildnamenAusBildIni(ini), pinsel = PinselnamenAusBildIni(ini);
    EXPECT_EQ(bilder, (std::set<std::string>{"TAVERNE", "KIRCHE", "KARTE"}));
    EXPECT_EQ(pinsel, std::set<std::string>{"GLOCKE"});
    for (const auto& f : faelle) {
        Questbau bau;
        EXPECT_FALSE(BaueQuest(f.quelle, "q.quest", bau, &bilder, &pinsel)) << f.quelle;
        EXPECT_NE(std::find(bau.Fehler.begin(), bau.Fehler.end(), f.meldung), bau.Fehler.end())
            << f.quelle << "\n"
            << (bau.Fehler.empty() ? "" : bau.Fehler[0]);
    }
    // The current town's own rooms and harbour need no line in bild.ini.
    Questbau bau;
    EXPECT_TRUE(BaueQuest("#4 BILD HAENDLER\n#4 BILD Hafenbild\n#4 BILD STADTKAJUETE\n#10 ENDE", "q.quest", bau,
                          &bilder, &pinsel))
        << (bau.Fehler.empty() ? "" : bau.Fehler[0]);
}

TEST_F(Questbauer, AQuestSpeaksChoosesPaysWaitsAndEnds) {
    Questbau bau;
    ASSERT_TRUE(BaueQuest(Lies("tuchhandel.quest"), "tuchhandel.quest", bau)) << bau.Fehler[0];
    ASSERT_TRUE(BaueQuest(Lies("seezeichen.quest"), "seezeichen.quest", bau)) << bau.Fehler[0];
    ASSERT_TRUE(BaueQuest(Lies("tuchhandel.quest"), "tuchhandel.quest", bau));
    Schreibe("tuch.lgk", bau.Logik);
    Schreibe("tuch.asc", bau.Texte);
    Questpfad.Leere();
    Questtabelle[7].Lgk.Setze("tuch.lgk");
    Questtabelle[7].Asc.Setze("tuch.asc");

    static std::string gesprochen;
    gesprochen.clear();
    Buehne.ZeigeAussage = [](int p, int) {
        int q = p;
        while (q < Logikgroesse && Logikzeichen(q) != ':') ++q;
        gesprochen += HoleQuestText(std::atoi(Questspeicher.Logikpuffer.z + q + 1));
        gesprochen += "|";
        return q;
    };
    Buehne.DialogAuswahl = [](int p) {
        const auto o = LiesOptionen(p, true);
        return SucheMarke(o[0].Marke);  // the player says yes
    };
    // Merchant 2 meets the quest while merchant 0 is the one who moved last.
    Spielerliste[2].Name.Setze("Ysolde Brann");
    Spielerliste[2].Geld = 100;
    Spielerliste[2].FKap = Spielerliste[2].Gkap = 10000;
    Spielerliste[2].FRaum = Spielerliste[2].GRaum = 10000;
    Warentypen[3] = WarenTyp{.Volumen = 10, .Einheit = 100};
    Spielerliste[0].Geld = 5;
    Questdaten.QuestFuerSpieler = 2;
    Questdaten.Status = 1;
    FuehreQuestDurch();
    EXPECT_EQ(gesprochen, "Guten Tag, Ysolde Brann. Bringt Ihr mir Tuch aus London?|");
    EXPECT_EQ(Spielerliste[2].Geld, 300);
    EXPECT_EQ(Spielerliste[2].Ladung[3], 500);
    EXPECT_EQ(Spielerliste[0].Geld, 5);
    EXPECT_EQ(Questdaten.Fortsetzen, 1);
    EXPECT_EQ(Questdaten.Status, 0);

    // Saved and loaded between the two halves: the waiting quest keeps its buffer and markers.
    ASSERT_TRUE(SpeichereQuestZustand("halb"));
    Questspeicher.Logikpuffer.Leere();
    ASSERT_EQ(LadeQuestZustand("halb"), Ladeergebnis::Geladen);
    Spielerliste[2].Geld = 1500;
    AktuelleStadt = Hamburg;  // it goes on in another town
    QuestVariablenAuffrischen();
    EXPECT_EQ(PruefeQuestBedingung(), 0);  // the refresh binds the current player, not the quest's
    AktuellerSpieler = 2;
    QuestVariablenAuffrischen();
    ASSERT_EQ(PruefeQuestBedingung(), 1);
    AktuellerSpieler = 0;
    Questdaten.Status = 1;
    gesprochen.clear();
    FuehreQuestDurch();
    EXPECT_EQ(gesprochen, "Hale dankt Euch; die Königin hört davon.|");
    EXPECT_EQ(Spielerliste[2].KoriPunkte, 3);
    EXPECT_EQ(Questdaten.Fortsetzen, 0);
    EXPECT_EQ(Questicons[0].Name.Sicht(), "");
}

TEST_F(Questbauer, AnUnreadableOrTruncatedLogicFileEndsTheQuest) {
    Questbau bau;
    ASSERT_TRUE(BaueQuest(Lies("tuchhandel.quest"), "tuchhandel.quest", bau));
    bau.Logik.resize(bau.Logik.size() / 2);
    Schreibe("halb.lgk", bau.Logik);
    for (const char* datei : {"halb.lgk", "fehlt.lgk"}) {
        Questtabelle[7].Lgk.Setze(datei);
        Questtabelle[7].Asc.Setze("fehlt.asc");
        Questdaten.Fortsetzen = 0;
        Questdaten.Status = 1;
        FuehreQuestDurch();
        EXPECT_EQ(Questdaten.Status, 0) << datei;
    }
}

// An episode over a waiting quest: afterwards the waiting one is back as it was, and an end of
// the game that the episode decided is not undone by that.
TEST_F(Questbauer, AnEpisodeBringsTheWaitingQuestBackAndKeepsTheEndOfTheGame) {
    Questbau bau;
    ASSERT_TRUE(BaueQuest("#10 SPIELENDE =1\n#10 ENDE", "ende.quest", bau)) << bau.Fehler[0];
    Schreibe("ende.lgk", bau.Logik);
    Schreibe("ende.asc", bau.Texte);
    Questpfad.Leere();
    Questtabelle[163].Lgk.Setze("ende.lgk");
    Questtabelle[163].Asc.Setze("ende.asc");
    Questdaten.Status = 0;
    Questdaten.Fortsetzen = 1;
    Questdaten.PositionLogikfile = 77;
    ASSERT_TRUE(SpeichereQuestZustand("QUEST"));
    Questdaten.Fortsetzen = 0;
    Questdaten.Questnummer = 163;
    Questdaten.Status = 1;
    Questdaten.Episode = 2;
    FuehreQuestDurch();
    EXPECT_EQ(Questdaten.Fortsetzen, 1);
    EXPECT_EQ(Questdaten.PositionLogikfile, 77);
    EXPECT_EQ(Questdaten.Episode, 0);
    EXPECT_EQ(Questdaten.Spielende, 1);
}
