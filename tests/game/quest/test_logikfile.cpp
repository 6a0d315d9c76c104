#include <unistd.h>

#include "questumgebung.h"
#include "scrmodul/core/start.h"

using Interpreter = Questumgebung;

TEST_F(Interpreter, MoneyMovesOnceAndEndClearsTheQuest) {
    Spielerliste[0].Geld = 100;
    Questicons[0].Name.Setze("X");
    // The end must not run the first command a second time.
    Lauf("#10 GELD +500\n#10 ENDE\n#10 GELD +7");
    EXPECT_EQ(Spielerliste[0].Geld, 600);
    EXPECT_EQ(Questdaten.Status, 0);
    EXPECT_EQ(Questdaten.Fortsetzen, 0);
    EXPECT_EQ(Questicons[0].Name.Sicht(), "");
    EXPECT_EQ(Questschnittstelle[1], 500);
}

TEST_F(Interpreter, Assignments) {
    struct Fall {
        const char* zeile;
        int32_t vorher, nachher;
    };
    const Fall faelle[] = {
        {"#10 GELD -5000", 3000, 0},          {"#10 GELD *1.5", 1001, 1501}, {"#10 GELD /0", 1001, 1001},
        {"#10 GELD /0.0", 1001, 1001},        {"#10 GELD /3", 1001, 333},    {"#10 GELD = 5", 80, 0},
        {"#10 geld =MERKER2", 80, 0},         {"#10 GELD +-20", 80, 60},     {"#10 GELD", 80, 80},
        {"#10 GELD\n#10 MERKER1 =4", 80, 80},
    };
    for (const auto& f : faelle) {
        Spielerliste[0].Geld = f.vorher;
        Lauf(f.zeile);
        EXPECT_EQ(Spielerliste[0].Geld, f.nachher) << f.zeile;
    }
    // Zero times an overflowing decimal is no number and changes nothing; the overflow alone clamps.
    Lauf("#10 MERKER1 *1.0e999\n#10 MERKER2 =5\n#10 MERKER2 +1.0e999");
    EXPECT_EQ(Var("MERKER1"), 0);
    EXPECT_EQ(Var("MERKER2"), INT32_MAX);
    for (int i = 0; i < 20; ++i) {
        Lauf("#10 MERKER1 =RANDOM(10)");
        EXPECT_GE(Var("MERKER1"), 0);
        EXPECT_LE(Var("MERKER1"), 10);
    }
}

TEST_F(Interpreter, ConditionsJumpOrGoOn) {
    const char* text = "#10 MERKER1 ={}\n#3 MERKER1 = 5 X WEITER\n#10 MERKER2 =1\n#1 WEITER\n#10 MERKER3 =1";
    for (int wert : {5, 4}) {
        std::string t(text);
        t.replace(t.find("{}"), 2, std::to_string(wert));
        Lauf(t);
        EXPECT_EQ(Var("MERKER2"), wert == 5 ? 1 : 0);
        EXPECT_EQ(Var("MERKER3"), 1);
    }
    // Icons decide INVENT; one that does not exist counts as not held.
    const char* inv =
        "#12\nINVENT[2]=Schluessel,Ein alter Schluessel,key\n#11 INVENT {}SCHLUESSEL\n"
        "#3 INVENT = SCHLUESSEL X NEIN\n#10 MERKER1 =1\n#1 NEIN\n#3 INVENT = RING X ENDE\n"
        "#10 MERKER2 =1\n#1 ENDE";
    for (char zeichen : {'+', '-'}) {
        std::string t(inv);
        t.replace(t.find("{}"), 2, std::string(1, zeichen));
        Lauf(t);
        EXPECT_EQ(Var("MERKER1"), zeichen == '+' ? 1 : 0);
        EXPECT_EQ(Var("MERKER2"), 0);
    }
}

TEST_F(Interpreter, StandingsByTownAndFloors) {
    Staedte[London].AnsehenStadt[0] = 10;
    Lauf("#10 ANSEHENSTADT +5\n#10 ANSEHENSTADT(LONDON) MINIMUM 5\n#10 MERKER1 =3");
    EXPECT_EQ(Staedte[London].AnsehenStadt[0], -1000);
    EXPECT_EQ(Spielerliste[0].ErholungStadt[London], 5);
    // The next line is a command of its own, not the value of the one before.
    EXPECT_EQ(Var("MERKER1"), 3);

    Spielerliste[0].Beutegeld = 77;
    Spielerliste[0].Proviantstand = 88;
    Lauf("#10 ANSEHENLAND(ENGLAND) MINIMUM 7\n#10 ANSEHENLAND +4");
    EXPECT_EQ(Spielerliste[0].ErholungLand[England], 7);
    EXPECT_EQ(Spielerliste[0].Landespunkte[England], -996);
    EXPECT_EQ(Spielerliste[0].Beutegeld, 77);
    EXPECT_EQ(Spielerliste[0].Proviantstand, 88);
}

TEST_F(Interpreter, DestinationAndSeaDays) {
    Spielerliste[0].Zielstadt = Hamburg;
    Lauf("#10 ZIEL LONDON");
    EXPECT_EQ(Questdaten.NaechstesZiel, 2);
    EXPECT_EQ(Spielerliste[0].Zielstadt, London);
    Lauf("#10 ZIEL OFFENESEE +3");
    EXPECT_EQ(Questdaten.Seetage, 3);
    EXPECT_EQ(Questdaten.NaechstesZiel, 15);
    EXPECT_EQ(Spielerliste[0].Zielstadt, London);
    Lauf("#10 MERKER1 =99\n#10 ZIEL MERKER1");
    EXPECT_EQ(Spielerliste[0].Zielstadt, London);
}

TEST_F(Interpreter, StopWaitsAndResumesBehindItsLabel) {
    Spielerliste[0].Geld = 500;
    Lauf("#10 MERKER1 =1\n#10 STOP WEITER > GELD > 1000\n#10 MERKER2 =1\n#1 WEITER\n#10 MERKER3 =1\n#10 ENDE");
    Questdaten.Status = 0;  // as the game does after every run
    EXPECT_EQ(Questdaten.Fortsetzen, 1);
    EXPECT_EQ(Questdaten.Stopart, 1);
    EXPECT_EQ(Questdaten.Stopoperand1.Sicht(), "GELD");
    EXPECT_EQ(Questdaten.Stopoperand2.Sicht(), "1000");
    EXPECT_EQ(Questdaten.Stopvergleich, '>');
    EXPECT_EQ(Var("MERKER3"), 0);
    QuestVariablenAuffrischen();
    EXPECT_EQ(PruefeQuestBedingung(), 0);
    Spielerliste[0].Geld = 1200;
    QuestVariablenAuffrischen();
    ASSERT_EQ(PruefeQuestBedingung(), 1);
    Questdaten.Status = 1;
    FuehreLogikpufferAus();
    EXPECT_EQ(Var("MERKER1"), 1);  // markers survive the wait
    EXPECT_EQ(Var("MERKER2"), 0);
    EXPECT_EQ(Var("MERKER3"), 1);
    EXPECT_EQ(Questdaten.Fortsetzen, 0);

    Lauf("#10 STOP WEITER :(KIRCHE,TAVERNE)\n#1 WEITER");
    EXPECT_EQ(Questdaten.Stopart, 2);
    EXPECT_EQ(Questdaten.Klickflaeche.Sicht(), "(KIRCHE,TAVERNE)");
}

TEST_F(Interpreter, TogglesRewriteTheOptionHeader) {
    Lauf("#20 A +X +Y\n#10 ENDE\n#1 A\n#7 -X +Y -Z\n");
    const char* kopf = Questspeicher.Logikpuffer.z + std::string_view("#20 A +X +Y\0#10 ENDE\0#1 A\0", 26).size();
    EXPECT_STREQ(kopf, "#7 +X +Y -Z");
    // The first toggle that finds no option leaves the rest alone.
    Lauf("#20 A -Q +Z\n#1 A\n#7 -X +Y -Z\n");
    EXPECT_STREQ(Questspeicher.Logikpuffer.z + 17, "#7 -X +Y -Z");
}

TEST_F(Interpreter, InventoryBlocksEndCleanly) {
    Lauf(
        "#12\nINVENT[1]=RING,Ein Ring,ring\nINVENT[45]=FALSCH,x,y\nINVENT[2]=BRIEF\n#10 MERKER1 =1\n"
        "#10 STOP A > MERKER1 > 5\n#1 A");
    EXPECT_EQ(Questicons[1].Name.Sicht(), "RING");
    EXPECT_EQ(Questicons[1].Beschr.Sicht(), "Ein Ring");
    EXPECT_EQ(Questicons[1].Icondatei.Sicht(), "RING");
    EXPECT_EQ(Questicons[2].Name.Sicht(), "BRIEF");
    EXPECT_EQ(Var("MERKER1"), 1);
    // A block without any INVENT line, at the start and at the end of the buffer.
    Lauf("#12\n#10 MERKER2 =1\n#10 STOP A > MERKER1 > 5\n#1 A");
    EXPECT_EQ(Var("MERKER2"), 1);
    Lauf("#12");
}

TEST_F(Interpreter, BrokenLogicEndsWithoutHarm) {
    Lauf("#10 STOP NIRGENDS > GELD > 1\n#10 MERKER1 =1");
    EXPECT_EQ(Questdaten.PositionLogikfile, Logikgroesse);
    EXPECT_EQ(Var("MERKER1"), 0);
    Questdaten.Status = 1;
    FuehreLogikpufferAus();  // resumes at the end at once
    EXPECT_EQ(Questdaten.Fortsetzen, 1);

    // A saved position far outside the buffer, and a buffer full of command starts without ends.
    Questdaten.PositionLogikfile = 1 << 30;
    FuehreLogikpufferAus();
    Questdaten.Fortsetzen = 0;
    std::memset(Questspeicher.Logikpuffer.z, '#', Logikgroesse);
    Questdaten.Status = 1;
    QuestVariablenBinden();
    FuehreLogikpufferAus();
    for (const char* s : {"#3 ", "#10 ", "#11 ", "#20 ", "#12", "#10 STOP ", "#3 A"}) {
        std::memset(Questspeicher.Logikpuffer.z, 0, Logikgroesse);
        const size_t n = std::strlen(s);
        std::memcpy(Questspeicher.Logikpuffer.z + Logikgroesse - n, s, n);
        FuehreLogikpufferAus();
    }
    // An unreadable file leaves nothing to run.
    Questdaten.Fortsetzen = 0;
    FuehreLogikfileAus("fehlt.lgk", "fehlt.asc");
    EXPECT_EQ(Questspeicher.Logikpuffer.z[0], '\0');
}

TEST_F(Interpreter, ALabelLoopStillHearsTheAbortKey) {
    EXPECT_EXIT(
        {
            dup2(2, 1);  // the fatal stop prints on stdout
            AbbruchFlag = 1;
            Lauf("#1 RUNDE\n#10 MERKER1 +1\n#3 MERKER1 > 99999 X RUNDE\n#10 ENDE");
        },
        ::testing::ExitedWithCode(1), "ProgrammAbbruch");
}

TEST_F(Interpreter, AQuestActsOnItsOwnPlayer) {
    AktuellerSpieler = 0;
    Spielerliste[0].Geld = 10;
    Spielerliste[2].Geld = 20;
    Questdaten.QuestFuerSpieler = 2;
    Questdaten.Status = 1;
    Questtabelle[7].Lgk.Setze("fehlt.lgk");
    FuehreQuestDurch();
    EXPECT_EQ(Spielerliste[2].Geld, 20);
    EXPECT_EQ(AktuellerSpieler, 0);
    EXPECT_EQ(Questdaten.Status, 0);
}

TEST_F(Interpreter, BattleAndHandOverWorkOnTheWrittenBackState) {
    static int gesehenesGeld = 0;
    Buehne.Seeschlacht = [](int spieler) {
        gesehenesGeld = Spielerliste[spieler].Geld;
        Spielerliste[spieler].Kapitaene = 3;  // what the battle leaves
        Spielerliste[spieler].AktiveSchiffe = 0;
    };
    Spielerliste[0].Geld = 100;
    Spielerliste[0].Kapitaene = 7;
    Spielerliste[0].AktiveSchiffe = 2;
    Lauf("#10 GELD +50\n#10 SEESCHLACHT AS=4\n#10 MERKER1 =ERG_SEESCHLACHT\n#10 ENDE");
    EXPECT_EQ(gesehenesGeld, 150);
    EXPECT_EQ(Spielerliste[0].Kapitaene, 3);
    EXPECT_EQ(Var("ERG_SEESCHLACHT"), 0);

    Buehne.Schiffsabgabe = [](int spieler) { Spielerliste[spieler].Geld += 1000; };
    Lauf("#10 GELD +50\n#10 SCHIFFSABGABE\n#10 ENDE");
    EXPECT_EQ(Spielerliste[0].Geld, 1200);
}
