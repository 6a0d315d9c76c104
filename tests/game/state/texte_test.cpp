// The text table: the record syntax of the keyed text files and where each text goes.
#include <gtest/gtest.h>

#include <cstring>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "umgebung.h"

using namespace pruefung;

namespace {

std::string Hole(const char* schluessel, size_t kapazitaet = 200) {
    std::string ziel(kapazitaet, '#');
    HoleText(schluessel, std::span<char>(ziel.data(), ziel.size()));
    ziel.resize(std::strlen(ziel.c_str()));  // up to the terminator the reader wrote
    return ziel;
}

}  // namespace

TEST(Texttabelle, SchluesselUndTexte) {
    SchreibeDatei("syntax.txt",
                  ">klein \"ohne Rücksicht\"\r\n"
                  ">Leer =\"blank davor\"\r\n"
                  ">Umbruch\r\n\"nicht gefunden\"\r\n"
                  ">Zeilen \"eins\r\nzwei\"\r\n"
                  ">OhneText >Naechster \"vom naechsten\"\r\n"
                  ">Doppelt \"erster\" >Doppelt \"zweiter\"\r\n"
                  ">Aussen \"innen >Innen steht hier\"\r\n"
                  ">Lang \"0123456789abcdef\"\r\n"
                  ">Offen \"bis zum Ende");
    LadeTextdatei("syntax.txt");
    const struct {
        const char* schluessel;
        const char* text;
    } faelle[] = {
        {"KLEIN", "ohne Rücksicht"},
        {"Leer", "blank davor"},
        {"Umbruch", "DUMMY"},  // a line break belongs to the key
        {"Zeilen", "eins\r\nzwei"},
        {"OhneText", "vom naechsten"},  // the next text in the file
        {"Doppelt", "erster"},
        {"Innen", "\r\n>Lang "},  // a ">" in a text starts a key; its text follows the next quote
        {"Fehlt", "DUMMY"},
        {"Offen", "bis zum Ende"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Hole(f.schluessel), f.text) << f.schluessel;
    EXPECT_EQ(Hole("Lang", 8), "0123456") << "cut to the buffer";
    // found by fuzzing: a key at the end of the file, no text behind it
    SchreibeDatei("ende.txt", ">Letzter");
    LadeTextdatei("ende.txt");
    EXPECT_EQ(Hole("Letzter"), "");
    GibTextdateiFrei();
    EXPECT_EQ(Hole("klein"), "DUMMY") << "no file, no text";
}

TEST(Texttabelle, LadeTexteFuelltPuffer) {
    Questpfad.Setze("quests/");
    std::filesystem::create_directories(Verzeichnis() / "quests");
    SchreibeDatei("quests/text01.txt",
                  ">Spieler03 \"Berte Olufsen\" >Cadiz \"Cádiz\" >Masseeinheit[29] \"Fass\" >Ware30 \"Wein\" "
                  ">H_Name12 \"Yussuf\" >Schiffsname20 \"Letzte\" >M_Schiessplatz \"Platz\" >Zeile02 \"zwei\" "
                  ">Einstellen \"ein\" >WG0001 \"falsche Datei\"");
    SchreibeDatei("quests/text02.txt",
                  ">WG0229 \"kurz\" >WG0410 \"spaet\" >Algerien \"Algerien\" >Spanien \"Spanien\" "
                  ">GeschlossenGesandtschaft11 \"zu\" >Nachricht036 \"N\" >Spieler01 \"falsch\"");
    LadeTexte();
    EXPECT_STREQ(Spielerliste[2].Name.c_str(), "Berte Olufsen");
    EXPECT_STREQ(Staedte[Cadiz].Name.c_str(), "Cádiz");
    EXPECT_STREQ(Warentypen[29].Masseeinheit.c_str(), "Fass");
    EXPECT_STREQ(Texte.Ware[29].c_str(), "Wein");
    EXPECT_STREQ(Haendlername(11), "Yussuf");
    EXPECT_STREQ(Haendlername(Irland), "");
    EXPECT_STREQ(Texte.Schiffsnamen[19].c_str(), "Letzte");
    EXPECT_STREQ(Texte.Hotspotname[10].c_str(), "Platz");
    EXPECT_STREQ(Texte.Zeile[1].c_str(), "zwei");
    EXPECT_STREQ(Texte.Einstellen.c_str(), "ein");
    EXPECT_STREQ(Texte.WG0001.c_str(), "DUMMY") << "each key only in its own file";
    EXPECT_STREQ(Spielerliste[0].Name.c_str(), "DUMMY");
    EXPECT_STREQ(Texte.WG0229.c_str(), "kurz");
    EXPECT_STREQ(Texte.WG0410.c_str(), "spaet");
    EXPECT_STREQ(Texte.Landname[6].c_str(), "Spanien");
    EXPECT_STREQ(Texte.Landname[7].c_str(), "");
    EXPECT_STREQ(Texte.Landname[8].c_str(), "Algerien");
    EXPECT_STREQ(Texte.GeschlossenGesandtschaft[11].c_str(), "zu");
    EXPECT_STREQ(Texte.Nachricht036.c_str(), "N");

    Spielerliste[2].Name.Setze("Neu");
    LadeSpielernamen(2);
    EXPECT_STREQ(Spielerliste[2].Name.c_str(), "Berte Olufsen");
    Questpfad.Leere();
}
