// The save slots: reading and writing save.dat, where a save into a free slot goes, the autosave
// and "continue" with a good, a short and a foreign autosave.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/shell/spielstaende.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "umgebung.h"

namespace {

class Spielstaende : public OberflaecheTest {
protected:
    void SetUp() override {
        OberflaecheTest::SetUp();
        Texte.Leer.Setze("- leer -");
        Texte.Monatsname[5].Setze("Juni");
        Savepfad.Leere();
        Monatstag = 16;
        Monat = 5;
        Jahr = 1558;
        Spielerliste[0].Name.Setze("Hinrich Voss");
        Staedte[2].Name.Setze("London");
        AktuellerSpieler = 0;
        AktuelleStadt = 2;
    }
    std::string Lies(const char* name) {
        std::ifstream f(Ordner / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    void Schreibe(const char* name, const std::string& text) { std::ofstream(Ordner / name, std::ios::binary) << text; }
};

TEST_F(Spielstaende, ListeLesenUndSchreiben) {
    const std::string lang(120, 'x');
    // the number in a line is not read; a long description is cut to 90
    const int n = LeseSpielstandliste(">0 ,#1. Mai 1560; A Hamburg#,\r\n>7 ,#zweiter#,\r\n>2 ,#" + lang + "#,\r\n");
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(Spielstandliste[1], "zweiter");
    EXPECT_EQ(std::string(Spielstandliste[2]), std::string(90, 'x'));
    EXPECT_STREQ(Spielstandliste[3], "- leer -");
    EXPECT_EQ(LeseSpielstandliste(""), 0);
    EXPECT_STREQ(Spielstandliste[0], "- leer -");

    // more than 60 records: the rest is ignored; a record without its second mark ends the list
    std::string viele;
    for (int i = 0; i < 70; ++i) viele += ">" + std::to_string(i) + " ,#" + std::string(90, 'a' + i % 26) + "#,\r\n";
    EXPECT_EQ(LeseSpielstandliste(viele), 60);
    EXPECT_EQ(LeseSpielstandliste(">0 ,#gut#,\r\n>1 ,#kaputt"), 1);

    // a name with the record marks cannot break the file or shift later slots
    LeseSpielstandliste("");
    Spielerliste[0].Name.Setze("Jan #1 > alle");
    const std::string b = Spielstandbeschreibung();
    EXPECT_EQ(b.find_first_of("#>"), std::string::npos) << b;
    std::snprintf(Spielstandliste[0], 100, "%s", b.c_str());
    std::snprintf(Spielstandliste[5], 100, "%s", "fuenf");
    const std::string text = BaueSpielstandliste();
    EXPECT_EQ(LeseSpielstandliste(text), 2);
    EXPECT_EQ(std::string(Spielstandliste[0]), b);
    EXPECT_STREQ(Spielstandliste[1], "fuenf");  // listed by position, as the dialogs read it
}

TEST_F(Spielstaende, FreierPlatzFolgtDemLetztenBenutzten) {
    LeseSpielstandliste(">0 ,#a#,\r\n>1 ,#b#,\r\n>2 ,#c#,\r\n>3 ,#d#,\r\n");
    EXPECT_EQ(FreierZielplatz(9), 4);
    EXPECT_EQ(FreierZielplatz(4), 4);
    // without an autosave the walk stops at slot 1, never below slot 0
    LeseSpielstandliste("");
    EXPECT_EQ(FreierZielplatz(7), 1);
    EXPECT_EQ(FreierZielplatz(1), 1);
}

TEST_F(Spielstaende, TeilenAmSemikolon) {
    std::string a, b;
    TeileSpielstandText("16. Juni 1558; Hinrich London", a, b);
    EXPECT_EQ(a, "16. Juni 1558");
    EXPECT_EQ(b, " Hinrich London");
    TeileSpielstandText("- leer -", a, b);
    EXPECT_EQ(a, "- leer -");
    EXPECT_EQ(b, "   ");
}

TEST_F(Spielstaende, AutosaveUndFortsetzen) {
    Schreibe("save.dat", ">0 ,#alt#,\r\n>1 ,#eins#,\r\n");
    Schreibe(Spielstanddatei(1).c_str(), "eins");
    Spielerliste[0].Geld = 4321;
    ASSERT_TRUE(AutoSpeichern());
    EXPECT_EQ(Lies("save.dat"), ">0 ,#16. Juni 1558; Hinrich Voss London#,\r\n>1 ,#eins#,\r\n");
    Spielerliste[0].Geld = 1;
    EXPECT_EQ(LadeAutosave(), 1);
    EXPECT_EQ(Spielerliste[0].Geld, 4321);
}

// A short or foreign autosave, or none: a message, nothing read, the file untouched.
TEST_F(Spielstaende, FortsetzenOhneGutenAutosave) {
    const std::string name = Spielstanddatei(0);
    const std::filesystem::path pfad = Ordner / name;
    Spielerliste[0].Geld = 77;
    for (const std::string& inhalt :
         {std::string(), std::string("Version V 0.3 066 kurz"), std::string(SpielstandGroesse, 'x')}) {
        if (inhalt.empty())
            std::filesystem::remove(pfad);
        else
            std::ofstream(pfad, std::ios::binary) << inhalt;
        Skript("wait 200\nclick 320 300\nwait 100\nkey Enter\n");
        EXPECT_EQ(LadeAutosave(), 0) << inhalt.size();
        EXPECT_EQ(Spielerliste[0].Geld, 77);
        if (!inhalt.empty()) {
            EXPECT_EQ(Lies(name.c_str()), inhalt);
        }
    }
}

// The list agrees with the files: a line without its file is free, and a file that save.dat
// does not list (none, garbled, or lines repeated) is listed, so that a save asks before it
// overwrites it.
TEST_F(Spielstaende, ListeFolgtDenDateien) {
    Schreibe(Spielstanddatei(0).c_str(), "null");
    Schreibe(Spielstanddatei(2).c_str(), "zwei");
    for (const std::string& liste :
         {std::string(), std::string("kaputt #"), std::string(16, '>') + ">0 ,#a#,\r\n>0 ,#a#,\r\n>0 ,#a#,\r\n"}) {
        LeseSpielstandliste(liste);
        GleicheMitDateienAb();
        for (int platz = 0; platz < Spielstandplaetze; ++platz) {
            const bool frei = std::string(Spielstandliste[platz]) == "- leer -";
            EXPECT_EQ(frei, platz != 0 && platz != 2) << platz << " " << liste;
        }
    }
    LeseSpielstandliste(">0 ,#null#,\r\n>1 ,#eins#,\r\n>2 ,#zwei#,\r\n");
    GleicheMitDateienAb();
    EXPECT_STREQ(Spielstandliste[0], "null");
    EXPECT_STREQ(Spielstandliste[2], "zwei");
}

// A failed write of its own is told once, and again only after a good one.
TEST(Schreibfehler, EinmalJeFehlerfolge) {
    SchreibfehlerMelden(true);
    EXPECT_TRUE(SchreibfehlerMelden(false));
    EXPECT_FALSE(SchreibfehlerMelden(false));
    EXPECT_FALSE(SchreibfehlerMelden(true));
    EXPECT_TRUE(SchreibfehlerMelden(false));
    SchreibfehlerMelden(true);
}

}  // namespace
