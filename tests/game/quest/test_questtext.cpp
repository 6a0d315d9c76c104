#include <fstream>

#include "game/quest/questtext.h"
#include "questumgebung.h"

class Texte_ : public Questumgebung {
protected:
    static void Asc(std::string_view inhalt) {
        std::ofstream("q.asc", std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        Questspeicher.AscName.Setze("q.asc");
        MarkiereQuesttextUngelesen();
    }
};

TEST_F(Texte_, NumberedEntriesLastWinsAndMissingRepeats) {
    Asc("T:12 erster\r\nT:3 drei\r\nT:12 zweiter\r\nnoch : frei\r\n");
    QuestVariablenBinden();
    EXPECT_STREQ(HoleQuestText(12), "zweiter");
    EXPECT_STREQ(HoleQuestText(3), "drei");
    EXPECT_STREQ(HoleQuestText(77), "drei");
    Asc("");
    std::remove("q.asc");
    MarkiereQuesttextUngelesen();
    Questspeicher.Questtextpuffer.Leere();
    EXPECT_STREQ(HoleQuestText(12), "");
}

TEST_F(Texte_, PlaceholdersTakeGameValues) {
    Warentypen[5].Einheit = 10;
    Staedte[London].Warenbestand[5] = 95;
    Staedte[London].Warenbestand[0] = 40;
    Staedte[London].Preis[3] = 120;
    Staedte[Irland].Name.Setze("Irland");
    QuestVariablenBinden();
    Questvariable[ErsteVariable("MERKER1")].Wert = 5;
    Questvariable[ErsteVariable("MERKER2")].Wert = 20;
    Questvariable[ErsteVariable("MERKER3")].Wert = 31;
    Textvariable[6].Name.Setze("ZWEI");
    Textvariable[6].Wert.Setze("<GELD>");
    Spielerliste[0].Geld = 250;
    QuestVariablenAuffrischen();
    struct Fall {
        const char* text;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"Preis <WARENPREIS[3]>.", "Preis 120."},
        {"<WARE[MERKER1]>/<WARE[ABC]>", "9/40"},
        {"<STADTNAME[MERKER2]> <STADTNAME[LONDON]>", "Irland London"},
        {"<UNBEKANNT> und <spielername>", "<UNBEKANNT> und Jorin Vael"},
        {"<ZWEI>", "250"},
        {"<WARE[MERKER3]>", "<WARE[MERKER3]>"},
        {"<STADTNAME><GELD>", "London250"},
        {"offen <GELD", "offen <GELD"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ErsetzePlatzhalter(f.text), f.ergebnis) << f.text;
}

TEST_F(Texte_, APlayerNameThatNamesItselfEnds) {
    QuestVariablenBinden();
    Textvariable[3].Wert.Setze("a<SPIELERNAME>");
    const std::string ergebnis = ErsetzePlatzhalter("<SPIELERNAME><SPIELERNAME>");
    EXPECT_LE(ergebnis.size(), 999u);
    EXPECT_EQ(ergebnis.substr(0, 3), "aa<");
    std::string lang(990, 'x');
    EXPECT_EQ(ErsetzePlatzhalter(lang + "<SPIELERNAME><SPIELERNAME>").size(), 999u);
    char klein[8] = "<GELD>";
    ErsetzePlatzhalter(std::span<char>(klein));
    EXPECT_STREQ(klein, "0");
}

TEST_F(Texte_, SubstringOperations) {
    EXPECT_EQ(ErsetzeTeiltext("ein Hund, ein Hund", "Hund", "Kater"), "ein Kater, ein Hund");
    EXPECT_EQ(ErsetzeTeiltext("nichts", "x", "y"), "nichts");
    EXPECT_EQ(SucheTeiltext("", "a"), -1);
    EXPECT_EQ(SucheTeiltext("abc", ""), 0);
    EXPECT_EQ(SucheTeiltext("abc", "c"), 2);
    EXPECT_EQ(KopiereTeiltext("abcdef", 1, 3), "bcd");
    EXPECT_EQ(KopiereTeiltext("abc", 2, 10), "c");
    EXPECT_EQ(HoleHaendlername(Irland), "");
}
