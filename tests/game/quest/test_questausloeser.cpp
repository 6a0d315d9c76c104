#include "game/quest/questausloeser.h"
#include "questumgebung.h"

class Ausloeser : public Questumgebung {
protected:
    void SetUp() override {
        Questumgebung::SetUp();
        Questdaten.Status = 0;
        for (int k = 0; k < 200; ++k) Questtabelle[k].Nummer = k;
        Jahr = 1600;  // no story date
        Spielerliste[0].AktiveSchiffe = 1;
        Spielerliste[0].Schiffe[0].RZ = 100;
        Spielerliste[0].Reisetage = 1;
        for (auto& s : Spielerliste) s.Spielerstatus = 1;
        Spielerliste[0].Spielerstatus = 0;
        ErsterZug = 0;
        // The once-per-game quests have had their turn, so each test sees only its own.
        for (auto& s : Questdaten.Questsperren)
            for (auto& b : s) b = 1;
    }
};

TEST_F(Ausloeser, FirstStoryEventInOrderAndOnlyOnce) {
    Jahr = 1569;
    Staedte[London].Land = England;
    Spielerliste[0].Landespunkte[England] = 200;  // quests 17 and later ones would fit
    ASSERT_EQ(PruefeEreignisse(London, 0), 1);
    EXPECT_EQ(Questdaten.Questnummer, 17);
    EXPECT_EQ(Questdaten.Status, 1);
    EXPECT_EQ(Questtabelle[17].Nummer, -1);
    EXPECT_EQ(PruefeEreignisse(London, 0), 0);  // one quest at a time
    Questdaten.Status = 0;
    EXPECT_EQ(PruefeEreignisse(London, 0), 0);
}

TEST_F(Ausloeser, PrisonBlocksStoriesButStartsThePrisonQuest) {
    Jahr = 1577;
    Spielerliste[0].Kerkertage[Hamburg] = 3;
    Spielerliste[0].Reisetage = 0;
    AktuelleStadt = Hamburg;
    ASSERT_EQ(PruefeEreignisse(Hamburg, 0), 1);
    EXPECT_EQ(Questdaten.Questnummer, 140);
    EXPECT_EQ(Questdaten.Episode, 2);
    EXPECT_EQ(Spielerliste[0].Kerkerquest, 1);
    EXPECT_EQ(Questtabelle[3].Nummer, 3);
}

TEST_F(Ausloeser, CabinRepairQuestClaimsItsDay) {
    Questdaten.Menuecode = 10;
    // the ship flying the flag counts, not the first slot
    Spielerliste[0].Schiffe[0].Fla = 0;
    Spielerliste[0].Schiffe[2] = Spielerliste[0].Schiffe[0];
    Spielerliste[0].Schiffe[2].Typ = 1;
    Spielerliste[0].Schiffe[2].Fla = 1;
    Spielerliste[0].Schiffe[2].RZ = 20;
    EXPECT_EQ(PruefeEreignisse(London, 0), 1);
    EXPECT_EQ(Questdaten.Questnummer, 136);
    Questdaten.Status = 0;
    Questdaten.Tagessperren[0][12] = 1;  // quest 136 had its day
    ASSERT_EQ(PruefeEreignisse(London, 0), 1);
    EXPECT_EQ(Questdaten.Questnummer, 137);
    Questdaten.Status = 0;
    EXPECT_EQ(PruefeEreignisse(London, 0), 0);
}

TEST_F(Ausloeser, MinisterQuestsKeepTheRankingByte) {
    Jahr = 1587;
    Spielerliste[0].Landespunkte[England] = 450;
    Spielerliste[0].Rang = 3;
    for (auto& s : Questdaten.Questsperren) s[8] = s[11] = 0;
    ASSERT_EQ(PruefeEreignisse(London, 0), 1);
    EXPECT_EQ(Questdaten.Questnummer, 157);
    EXPECT_EQ(Questdaten.Questsperren[0][8], 0);
    EXPECT_EQ(Questdaten.Questsperren[0][11], 1);
    Questdaten.Status = 0;
    ASSERT_EQ(PruefeEreignisse(London, 0), 1);
    EXPECT_EQ(Questdaten.Questnummer, 163);
    EXPECT_EQ(Questdaten.Questsperren[0][8], 1);
    EXPECT_EQ(Questdaten.Questsperren[1][8], 0);
    Questdaten.Status = 0;
    Questdaten.Questsperren[0][8] = 0;
    Questdaten.Questsperren[2][8] = 1;  // another one already holds the office
    EXPECT_EQ(PruefeEreignisse(London, 0), 0);
}

TEST_F(Ausloeser, WaitingQuestResumesForItsPlayerOnly) {
    Spielerliste[0].Geld = 2000;
    Questdaten.Fortsetzen = 1;
    Questdaten.QuestFuerSpieler = 0;
    Questdaten.Stopart = 1;
    Questdaten.Stopoperand1.Setze("GELD");
    Questdaten.Stopoperand2.Setze("1000");
    Questdaten.Stopvergleich = '>';
    AktuellerSpieler = 1;  // another merchant moved last
    EXPECT_EQ(PruefeEreignisse(15, 1), 0);
    ASSERT_EQ(PruefeEreignisse(15, 0), 1);  // also at sea
    EXPECT_EQ(AktuellerSpieler, 1);
    EXPECT_EQ(Questdaten.Status, 1);
}

// The court's reminder comes in all of October and in the first half of November.
TEST_F(Ausloeser, CourtReminderFromOctoberToMidNovember) {
    struct Fall {
        int monat, tag;
        bool kommt;
    };
    for (const Fall f : {Fall{9, 1, true}, Fall{9, 20, true}, Fall{9, 31, true}, Fall{10, 14, true},
                         Fall{10, 15, false}, Fall{8, 20, false}, Fall{11, 1, false}}) {
        Questdaten.Status = 0;
        Questdaten.Menuecode = 10;
        Questdaten.Jahressperren[0][0] = 0;
        Monat = f.monat;
        Monatstag = f.tag;
        const int r = PruefeEreignisse(London, 0);
        EXPECT_EQ(r == 1 && Questdaten.Questnummer == 139, f.kommt) << f.monat << " " << f.tag;
    }
}

// A pardon belongs to the one prisoner it was drawn for, and is used up by his quest.
TEST_F(Ausloeser, PardonIsThePrisonersOwnAndUsedOnce) {
    for (int i : {0, 1}) {
        Spielerliste[i].Spielerstatus = 0;
        Spielerliste[i].Reisetage = 0;
        Spielerliste[i].Kerkerquest = 1;
        Spielerliste[i].Kerkertage[London] = 5;
    }
    Begnadigung[1] = 1;
    EXPECT_EQ(PruefeEreignisse(London, 0), 0);
    ASSERT_EQ(PruefeEreignisse(London, 1), 1);
    EXPECT_EQ(Questdaten.Questnummer, 141);
    EXPECT_EQ(Begnadigung[1], 0);
    Questdaten.Status = 0;
    EXPECT_EQ(PruefeEreignisse(London, 1), 0);
}
