// Save file and quest temporary file: layout byte for byte, round trips, refusals, failures.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "game/state/masken.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "umgebung.h"

using namespace pruefung;

namespace {

int32_t Int32Bei(const std::vector<uint8_t>& b, size_t o) {
    return static_cast<int32_t>(b[o] | b[o + 1] << 8 | b[o + 2] << 16 | uint32_t{b[o + 3]} << 24);
}

void SetzeInt32Bei(std::vector<uint8_t>& b, size_t o, int32_t v) {
    for (int i = 0; i < 4; ++i) b[o + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

/// A game with a value in many corners, so that a misplaced field shows.
void BaueMarkiertesSpiel() {
    BaueNeuesSpiel(2);
    Spielerliste[1].Geld = 123456;
    Spielerliste[11].Ortscode = 77;
    Spielerliste[0].Abgabeschiff.Typ = 3;
    Spielerliste[0].Abgabeschiff.Tonnage = 60000;
    Spielerliste[0].Rueckgabetage = 7;
    Staedte[12].Verkauf[3].Verw = 1;
    Jahr = 1561;
    AktuelleStadt = 9;
    Einkaufspreis[3][29] = 12.5f;
    Questdaten.Status = 1;
    Questdaten.Questnummer = 151;
    Questdaten.Seeschlachtoption = 1;
    Questspeicher.Logikpuffer.Setze("#1 START");
    Questschnittstelle[20] = -5;
    MusikAn = 0;
    Titelstand[3].Stadt = 8;
    Flaschenpost.Stadt = Bayonne;
    Logbuch[2][9].Setze("Gefecht vor Cadiz");
}

std::vector<uint8_t> Abbild(const char* name) {
    EXPECT_TRUE(SpeichereSpielstand(name));
    return LeseDatei(name);
}

}  // namespace

TEST(Spielstand, FelderStehenAnIhrenFestenStellen) {
    BaueMarkiertesSpiel();
    const std::vector<uint8_t> b = Abbild("SAVE000.SAV");
    ASSERT_EQ(b.size(), SpielstandGroesse);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "Version V 0.3 066");
    EXPECT_EQ(Int32Bei(b, 100 + 8204 + 430), 123456);         // Geld of merchant 1
    EXPECT_EQ(Int32Bei(b, 100 + 11 * 8204 + 8200), 77);       // last field of the last merchant
    EXPECT_EQ(b[100 + 2285], 3);                              // the handed-over ship's type
    EXPECT_EQ(Int32Bei(b, 100 + 2285 + 1), 60000);            // and tonnage
    EXPECT_EQ(Int32Bei(b, 100 + 2285 + 76), 7);               // its return countdown
    EXPECT_EQ(b[98548 + 612 + 2 * 2559], 'L');                // London's name
    EXPECT_EQ(b[98548 + 12 * 2559 + 2443 + 3 * 29 + 28], 1);  // last byte of the towns
    EXPECT_EQ(Int32Bei(b, 141763), 1561);
    EXPECT_EQ(b[141775], 9);
    EXPECT_EQ(Int32Bei(b, 141788), 1);  // the reserved int that is 1
    float preis;
    std::memcpy(&preis, &b[142332 + (3 * 30 + 29) * 4], 4);
    EXPECT_EQ(preis, 12.5f);
    EXPECT_EQ(Int32Bei(b, 142812 + 151 * 30), 0);  // historical events keep number 0
    EXPECT_EQ(b[142812 + 151 * 30 + 4], 'k');      // ... but have file names
    EXPECT_EQ(Int32Bei(b, 148812), 1);
    EXPECT_EQ(Int32Bei(b, 148812 + 4), 151);
    EXPECT_EQ(Int32Bei(b, 148812 + 1680), 1);
    EXPECT_EQ(b[170336], '#' ^ SpielstandMaske);                         // the quest memory is scrambled
    EXPECT_EQ(b[170336 + 40400], 'N' ^ SpielstandMaske);                 // and carries the texts from Nein
    EXPECT_EQ(b[170336 + 40400 + 9780], 'E' ^ SpielstandMaske);          // WG0001
    EXPECT_EQ(b[170336 + 40400 + 9780 + 29760], 'L' ^ SpielstandMaske);  // WG0178's first of 60 bytes
    EXPECT_EQ(Int32Bei(b, 250336 + 80), -5);
    EXPECT_EQ(Int32Bei(b, 250972), 0);
    EXPECT_EQ(b[255004 - 4000 + 2 * 1000 + 9 * 100], 'G');
    EXPECT_EQ(b[263204 + 3 * 9 + 8], 8);
    EXPECT_EQ(b[263240 + 8], Bayonne);
}

TEST(Spielstand, SpeichernLadenSpeichernGibtDieselbeDatei) {
    BaueMarkiertesSpiel();
    const std::vector<uint8_t> erst = Abbild("RUND1.SAV");
    EXPECT_EQ(Abbild("RUND1B.SAV"), erst) << "saving changes memory";

    BaueNeuesSpiel(4);
    Texte.Nein.Setze("anders");
    ASSERT_EQ(LadeSpielstand("RUND1.SAV"), Ladeergebnis::Geladen);
    EXPECT_EQ(Abbild("RUND2.SAV"), erst);
    EXPECT_EQ(Spielerliste[0].Abgabeschiff.Tonnage, 60000);
    EXPECT_EQ(Spielerliste[1].Abgabeschiff.Typ, KeinSchiff);
    EXPECT_STREQ(Texte.Nein.c_str(), "Nein") << "a load lays the saved texts back";
    EXPECT_STREQ(Questspeicher.Logikpuffer.c_str(), "#1 START") << "memory holds the quest plain";
}

TEST(Spielstand, VersionZaehltAlsTextBisZurNull) {
    BaueMarkiertesSpiel();
    std::vector<uint8_t> b = Abbild("VERSION.SAV");
    b[50] = 'x';  // behind the terminator
    SchreibeBytes("VERSION.SAV", b);
    EXPECT_EQ(LadeSpielstand("VERSION.SAV"), Ladeergebnis::Geladen);

    b[8] = '9';
    SchreibeBytes("VERSION.SAV", b);
    std::string meldung;
    Jahr = 1600;
    EXPECT_EQ(LadeSpielstand("VERSION.SAV", &meldung), Ladeergebnis::FalscheVersion);
    EXPECT_EQ(Jahr, 1600);
    EXPECT_EQ(meldung,
              "Incorrect version of Kori-savefile detected! Save version is 'Version 9 0.3 066' , program version is "
              "'Version V 0.3 066'.");
}

TEST(Spielstand, UngueltigeDateiLaesstDasSpielUnberuehrt) {
    BaueMarkiertesSpiel();
    const std::vector<uint8_t> gut = Abbild("GUT.SAV");
    struct Fall {
        const char* was;
        size_t stelle;
        int32_t wert;
        bool byte;
    };
    const Fall faelle[] = {
        {"AktuellerSpieler", 141774, 4, true},
        {"AktuelleStadt", 141775, 13, true},
        {"Monat", 141768, 12, true},
        {"Standort", 100 + 596, 13, true},
        {"Zielstadt", 100 + 3 * 8204 + 597, 14, true},
        {"Typ", 100 + 5 * 8204 + 45 + 2 * 76, 7, true},
        {"Questnummer", 148812 + 4, 200, false},
        {"Questnummer", 148812 + 4, -1, false},
    };
    BaueNeuesSpiel(3);
    const std::vector<uint8_t> vorher = Abbild("VORHER.SAV");
    for (const Fall& f : faelle) {
        std::vector<uint8_t> b = gut;
        if (f.byte)
            b[f.stelle] = static_cast<uint8_t>(f.wert);
        else
            SetzeInt32Bei(b, f.stelle, f.wert);
        SchreibeBytes("KAPUTT.SAV", b);
        EXPECT_EQ(LadeSpielstand("KAPUTT.SAV"), Ladeergebnis::Beschaedigt) << f.was;
        EXPECT_EQ(Abbild("NACHHER.SAV"), vorher) << f.was;
    }
    std::vector<uint8_t> kurz(gut.begin(), gut.end() - 1);
    SchreibeBytes("KURZ.SAV", kurz);
    EXPECT_EQ(LadeSpielstand("KURZ.SAV"), Ladeergebnis::Beschaedigt);
    SchreibeBytes("KURZ.SAV", std::vector<uint8_t>(gut.begin(), gut.begin() + 40));
    EXPECT_EQ(LadeSpielstand("KURZ.SAV"), Ladeergebnis::Beschaedigt);
    EXPECT_EQ(LadeSpielstand("FEHLT.SAV"), Ladeergebnis::NichtDa);
    EXPECT_EQ(Abbild("NACHHER.SAV"), vorher);
}

TEST(Spielstand, JederTextEndetNachDemLaden) {
    BaueMarkiertesSpiel();
    std::vector<uint8_t> b = Abbild("TEXTE.SAV");
    std::memset(&b[100 + 2262], 'A', 21);                        // merchant 0's name, unterminated
    std::memset(&b[170336 + 40400], 'Q' ^ SpielstandMaske, 20);  // the text Nein, likewise
    SchreibeBytes("TEXTE.SAV", b);
    ASSERT_EQ(LadeSpielstand("TEXTE.SAV"), Ladeergebnis::Geladen);
    EXPECT_EQ(Spielerliste[0].Name.Sicht(), std::string(20, 'A'));
    EXPECT_EQ(Texte.Nein.Sicht(), std::string(19, 'Q'));
}

TEST(Spielstand, GescheitertesSchreibenWirdGemeldet) {
    BaueMarkiertesSpiel();
    EXPECT_FALSE(SpeichereSpielstand("fehlt/dort/save001.sav"));
    EXPECT_FALSE(std::filesystem::exists(Verzeichnis() / "fehlt"));
}

TEST(Spielstand, DateinameDerSlots) {
    Savepfad.Setze("c:\\talvo\\save\\");
    EXPECT_EQ(Spielstanddatei(0), "C:\\TALVO\\SAVE\\SAVE000.SAV");
    EXPECT_EQ(Spielstanddatei(12), "C:\\TALVO\\SAVE\\SAVE0012.SAV");  // as before: the slot number follows "00"
    Savepfad.Leere();
}

TEST(Questzustand, DateiUndRueckweg) {
    BaueMarkiertesSpiel();
    ASSERT_TRUE(SpeichereQuestZustand("quest"));
    const std::vector<uint8_t> b = LeseDatei("QUEST.TMP");
    ASSERT_EQ(b.size(), QuestzustandGroesse);
    EXPECT_EQ(Int32Bei(b, 100 + 4), 151);
    EXPECT_EQ(b[21624], '#' ^ SpielstandMaske);
    EXPECT_EQ(Int32Bei(b, 101624 + 80), -5);

    Questdaten.Questnummer = 3;
    Questspeicher.Logikpuffer.Setze("anders");
    Jahr = 1570;
    ASSERT_EQ(LadeQuestZustand("quest"), Ladeergebnis::Geladen);
    EXPECT_EQ(Questdaten.Questnummer, 151);
    EXPECT_STREQ(Questspeicher.Logikpuffer.c_str(), "#1 START");
    EXPECT_EQ(Jahr, 1570) << "only the quest state comes back";

    std::vector<uint8_t> falsch = b;
    falsch[0] = 'W';
    SchreibeBytes("QUEST.TMP", falsch);
    std::string meldung;
    EXPECT_EQ(LadeQuestZustand("quest", &meldung), Ladeergebnis::FalscheVersion);
    EXPECT_EQ(meldung,
              "Incorrect version of Kori-tempfile detected! Save version is 'Wersion V 0.3 066' , programm version is "
              "'Version V 0.3 066'.");
    SchreibeBytes("QUEST.TMP", std::vector<uint8_t>(b.begin(), b.end() - 84));
    Questdaten.Questnummer = 4;
    EXPECT_EQ(LadeQuestZustand("quest"), Ladeergebnis::Beschaedigt);
    EXPECT_EQ(Questdaten.Questnummer, 4);
}

TEST(Questzustand, NurDieLetzteGelungeneSchreibungZaehlt) {
    BaueMarkiertesSpiel();
    ASSERT_TRUE(SpeichereQuestZustand("quest"));
    std::filesystem::create_directory(Verzeichnis() / "SPERRE.TMP");  // a directory cannot be replaced by a file
    EXPECT_FALSE(SpeichereQuestZustand("sperre"));
    Questdaten.Questnummer = 9;
    EXPECT_EQ(LadeQuestZustand("quest"), Ladeergebnis::NichtDa);
    EXPECT_EQ(Questdaten.Questnummer, 9);
}
