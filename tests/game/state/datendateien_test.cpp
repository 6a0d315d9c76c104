// The data-file readers: their record syntax, their limits and malformed files.
#include <gtest/gtest.h>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "scrmodul/core/speicher.h"
#include "umgebung.h"

using namespace pruefung;

TEST(Startwerte, SchluesselDerEditordatei) {
    const struct {
        const char* inhalt;
        int monat;
    } monate[] = {{">MONAT = 1;", 0}, {">MONAT = 15;", 11}, {">MONAT = 0;", 0}, {">monat=3;", 2}};
    for (const auto& f : monate) {
        BaueNeuesSpiel(1);
        SchreibeVerschluesselt("editor.txt", f.inhalt);
        LadeStartwerte("editor.txt");
        EXPECT_EQ(Monat, f.monat) << f.inhalt;
    }
    BaueNeuesSpiel(1);
    SchreibeVerschluesselt("editor.txt",
                           "Kommentar >JAHR = 1560; >GELD = 5000;\r\n>ANSEHEN KORDAVINE = -1000;\r\n"
                           ">ANSEHEN SPANIEN = -999; >ANSEHEN LONDON = \"40\"; >EINWOHNER CADIZ = 0;\r\n"
                           ">EINWOHNER LISSABON = 90000; >ANSEHEN IRLAND = 5; >MONATSTAG = x;");
    LadeStartwerte("editor.txt");
    EXPECT_EQ(Jahr, 1560);
    for (int p = 0; p < AnzahlMenschen; ++p) {
        EXPECT_EQ(Spielerliste[p].Geld, 5000) << "all four, also in a one-player game";
        EXPECT_EQ(Spielerliste[p].KoriPunkte, 0);
        EXPECT_EQ(Spielerliste[p].Landespunkte[Spanien], -999);
        EXPECT_EQ(Staedte[London].AnsehenStadt[p], 40);
    }
    EXPECT_EQ(Spielerliste[4].Geld, 1000);
    EXPECT_EQ(Staedte[Cadiz].Einwohner, 28000);
    EXPECT_EQ(Staedte[Lissabon].Einwohner, 90000);
    EXPECT_EQ(Monatstag, 0) << "no number reads as 0";
}

TEST(Startwerte, NurDieErsten3000Bytes) {
    BaueNeuesSpiel(1);
    SchreibeVerschluesselt("editor.txt", std::string(2995, ' ') + ">GELD = 7;");
    LadeStartwerte("editor.txt");
    EXPECT_EQ(Spielerliste[0].Geld, 0) << "the value is cut at byte 3000";
}

TEST(Warenbestand, StueckeMalEinheit) {
    BaueNeuesSpiel(1);
    std::string inhalt = ">5,1,2,3,4,5,6,7,8,9,10,11,12,\r\n";
    for (int w = 1; w < 30; ++w) inhalt += ">0,0,0,0,0,0,0,0,0,0,0,0,1,\r\n";
    SchreibeVerschluesselt("anz_ware.txt", inhalt);
    LadeWarenbestand("anz_ware.txt");
    EXPECT_EQ(Staedte[Hamburg].Warenbestand[0], 5 * 64);
    EXPECT_EQ(Staedte[Irland].Warenbestand[0], 12 * 64);
    EXPECT_EQ(Staedte[Irland].Warenbestand[29], 1000);

    SchreibeVerschluesselt("anz_ware.txt", ">1,2,3");  // unended records survive
    LadeWarenbestand("anz_ware.txt");
    EXPECT_EQ(Staedte[Edinburgh].Warenbestand[0], 2 * 64);
    EXPECT_EQ(Staedte[London].Warenbestand[0], 3 * 64);
}

TEST(Aufgaben, AbschnitteUndGrenzen) {
    Aufgaben[4].DATUM_ANZEIGEN = 9;
    Aufgaben[6].DATUM_ANZEIGEN = 8;
    Aufgaben[7].HOECHSTVORKOMMENSZAHL = 99;
    SchreibeVerschluesselt("aufgaben.txt",
                           ">BESCHREIBUNG = draussen; [3]\r\n>BESCHREIBUNG = \"Bringe Tuch nach Antwerpen\";\r\n"
                           ">MINDESTVORKOMMENSZAHL = 2; >UNBEKANNT = 5;\r\n"
                           "[60] >BESCHREIBUNG = zu weit;\r\n"
                           "[4] >BESCHREIBUNG = " +
                               std::string(80, 'x') +
                               "; >DATUM_ANZEIGEN = ;\r\n"
                               "[5 >BESCHREIBUNG = offen");
    LadeAufgaben("aufgaben.txt");
    EXPECT_STREQ(Aufgaben[3].BESCHREIBUNG.c_str(), "Bringe Tuch nach Antwerpen");
    EXPECT_EQ(Aufgaben[3].MINDESTVORKOMMENSZAHL, 2);
    EXPECT_EQ(Aufgaben[4].BESCHREIBUNG.Sicht(), std::string(49, 'x'));
    EXPECT_EQ(Aufgaben[4].DATUM_ANZEIGEN, 0) << "a key without a value stores 0";
    EXPECT_STREQ(Aufgaben[5].BESCHREIBUNG.c_str(), "") << "a section without its bracket reads nothing";
    EXPECT_EQ(Aufgaben[7].HOECHSTVORKOMMENSZAHL, 0) << "cleared before reading";
    EXPECT_STREQ(Aufgaben[0].BESCHREIBUNG.c_str(), "");
    EXPECT_EQ(Aufgaben[6].DATUM_ANZEIGEN, 8) << "kept when the file does not name it";
}

TEST(Aufstiegswerte, EinundzwanzigSchluessel) {
    Aufstiegswerte[5] = 17;
    SchreibeVerschluesselt("aufab.txt", ">A1 = 100; >ANFORDERUNG_III = 9; >MINDERFAKTOR1 = -2; >ZZ = 4;");
    LadeAufstiegswerte("aufab.txt");
    EXPECT_EQ(Aufstiegswerte[0], 100);
    EXPECT_EQ(Aufstiegswerte[20], 9);
    EXPECT_EQ(Aufstiegswerte[15], -2);
    EXPECT_EQ(Aufstiegswerte[5], 0);
}

TEST(Warentabelle, UnvollstaendigeDateiUndPreise) {
    BaueNeuesSpiel(1);
    // a record broken over lines and tabs is read whole, as the number conversion skips them
    std::string inhalt = ">1,2,3,4,5,6,\r\n\t7,8,9,10,\n11,\t12;\r\n";
    for (int i = 1; i < 13 * 60; ++i) inhalt += ">0,0,0,0,0,0,0,0,0,0,0,0;";
    inhalt += ">77;";  // the factor of good 0, and nothing more
    SchreibeVerschluesselt("waren.txt", inhalt);
    Staedte[Barcelona].Preis[29] = 1;
    LadeWarentabelle();
    EXPECT_EQ(Monatsverbrauch[Hamburg][0][6], 7);
    EXPECT_EQ(Monatsverbrauch[Hamburg][0][10], 11);
    EXPECT_EQ(Monatsverbrauch[Hamburg][0][11], 12);
    EXPECT_EQ(Warenfaktor[0], 77);
    EXPECT_EQ(Warenfaktor[1], 23) << "built-in values stand where the file ends";
    EXPECT_EQ(Staedte[Barcelona].Preis[29], Grundpreis[29]);

    SchreibeVerschluesselt("waren.txt", ">" + std::string(200, '7'));  // no semicolon at all
    LadeWarentabelle();
    Warenfaktor[0] = 21;
}

TEST(Warentabelle, AlteFormMitLeerzeichen) {
    std::string inhalt = "3  4\t5 6 7 8 9 10 11 12 13 14\r\n";
    for (int i = 1; i < 13 * 60; ++i) inhalt += "0 0 0 0 0 0 0 0 0 0 0 0\n";
    inhalt += "66\n";
    SchreibeDatei("waren_alt.txt", inhalt);
    LadeWarentabelleAlt("waren_alt.txt");
    EXPECT_EQ(Monatsverbrauch[Hamburg][0][1], 4);
    EXPECT_EQ(Monatsverbrauch[Hamburg][0][11], 14);
    EXPECT_EQ(Warenfaktor[0], 66);
    Warenfaktor[0] = 21;
}

TEST(Schluesseltexte, SucheUndZeilenumbruch) {
    SchreibeVerschluesselt("urkunden.txt",
                           ">a00 \"Titel$Zeile eins\r\nZeile zwei\"\r\n> b01 \"zweiter\"\r\n>c01 \"offen");
    char* text = nullptr;
    LadeUrkundentext("urkunden.txt", text, "A00");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Titel$Zeile eins Zeile zwei");
    ScrmFree(text);
    LadeStadtgeschichte("urkunden.txt", text, "b01");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "zweiter");
    ScrmFree(text);
    LadeFlaschenpost("urkunden.txt", text, "c01");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "offen");
    ScrmFree(text);
    LadeFlaschenpost("urkunden.txt", text, "d00");
    EXPECT_EQ(text, nullptr);
    LadeFlaschenpost("fehlt.txt", text, "a00");
    EXPECT_EQ(text, nullptr);
}

TEST(Konfiguration, PfadeAusKoriIni) {
    SchreibeDatei("kori.ini",
                  "[SOUNDFILES]\r\nSoundpfad = D:\\KORDAVIN\\SOUND\\\r\n[QUESTS]\r\nQuestpfad_eng = E\\\r\n"
                  "Questpfad_deu = D:\\KORDAVIN\\QUEST\\ egal\r\n[SAVE]\r\nSavepfad_deu = C:\\SAVE\\\r\n");
    Sprache.Setze("DEU");
    Questpfad.Leere(), Soundpfad.Leere(), Savepfad.Leere();
    LadeIni();
    EXPECT_STREQ(Soundpfad.c_str(), "D:\\KORDAVIN\\SOUND\\");
    EXPECT_STREQ(Questpfad.c_str(), "D:\\KORDAVIN\\QUEST\\");
    EXPECT_STREQ(Savepfad.c_str(), "C:\\SAVE\\");
    Sprache.Setze("ENG");
    Savepfad.Leere();
    LadeIni();
    EXPECT_STREQ(Questpfad.c_str(), "E\\");
    EXPECT_STREQ(Savepfad.c_str(), "") << "no line for the language: empty";
    Questpfad.Leere(), Soundpfad.Leere();
}
