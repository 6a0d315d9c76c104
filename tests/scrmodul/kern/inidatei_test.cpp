// The ini reader: lines as the configuration readers get them, sections of stored lines and of files.
#include "scrmodul/core/inidatei.h"

#include <cstring>
#include <string>
#include <vector>

#include "scrmodul/files/dateizugriff.h"
#include "umgebung.h"

namespace {

using Zeilen = std::vector<std::string>;

/// A stored-line list read back: its strings up to the closing empty one.
Zeilen Liste(const char* p) {
    Zeilen zeilen;
    for (; *p; p += std::strlen(p) + 1) zeilen.emplace_back(p);
    return zeilen;
}

std::vector<char> AlsListe(const Zeilen& zeilen) {
    std::vector<char> liste;
    for (const auto& z : zeilen) liste.insert(liste.end(), z.c_str(), z.c_str() + z.size() + 1);
    liste.push_back('\0');
    return liste;
}

class Ini : public kern_test::Arbeitsordner {
protected:
    Zeilen LiesZeilen(const std::string& inhalt, int n) {
        Schreibe("probe.ini", inhalt);
        Strom* datei = Dateizugriff.Oeffnen("probe.ini", "rt");
        EXPECT_NE(datei, nullptr);
        Zeilen zeilen;
        std::vector<char> puffer(std::max(n, 1));
        while (const char* zeile = LeseIniZeile(puffer.data(), n, datei)) zeilen.emplace_back(zeile);
        Dateizugriff.Schliessen(datei);
        return zeilen;
    }
};

struct Zeilenfall {
    const char* Name;
    std::string Inhalt;
    int N;
    Zeilen Erwartet;
};

TEST_F(Ini, LiefertZeilenOhneKommentarUndRand) {
    const std::string lang(200, 'x');
    const Zeilenfall faelle[] = {
        {"key, equals sign and path kept, comment gone",
         "  KEY = C:\\PFAD\\ ; Kommentar\r\n",
         80,
         {"KEY = C:\\PFAD\\"}},
        {"comments and blank lines only", "; eins\r\n   \r\n\t\n;\n", 80, {}},
        {"a long line in pieces", lang + "\n", 80, {std::string(79, 'x'), std::string(79, 'x'), std::string(42, 'x')}},
        {"the tail of a long comment is a line", ";" + std::string(99, 'k') + "\n", 80, {std::string(21, 'k')}},
        {"code page 437 letters are text", "\x84rger \x94\xe1\r\n", 80, {"\x84rger \x94\xe1"}},
        {"control bytes trimmed", "\x01\x1f wert\x7f \x02\n", 80, {"wert\x7f"}},
        {"last line without a line feed", "eins\nzwei", 80, {"eins", "zwei"}},
        {"no room for a byte", "eins\n", 1, {}},
    };
    for (const auto& fall : faelle) EXPECT_EQ(LiesZeilen(fall.Inhalt, fall.N), fall.Erwartet) << fall.Name;
}

TEST(SucheAbschnitt, KopiertAbschnittBisZurNaechstenKlammer) {
    const auto liste =
        AlsListe({"[Higru.cfg]", "bilder", "[VESA.CFG]", "V1 2", "[kaputt", "nachher", "[Maus.cfg]", "x 3"});
    std::vector<char> ziel(200, '#');

    ASSERT_EQ(SucheAbschnitt(ziel, liste.data(), "[Vesa.cfg]"), 0);
    EXPECT_EQ(Liste(ziel.data()), (Zeilen{"[VESA.CFG]", "V1 2"}));

    ASSERT_EQ(SucheAbschnitt(ziel, liste.data(), "[Maus.cfg]"), 0);
    EXPECT_EQ(Liste(ziel.data()), (Zeilen{"[Maus.cfg]", "x 3"}));

    std::vector<char> unberuehrt(50, '#');
    EXPECT_EQ(SucheAbschnitt(unberuehrt, liste.data(), "[ Higru.cfg]"), 1);
    EXPECT_EQ(SucheAbschnitt(unberuehrt, liste.data(), "[Pal.cfg]"), 1);
    EXPECT_EQ(unberuehrt, std::vector<char>(50, '#'));
}

TEST(SucheAbschnitt, SchreibtNurGanzeZeilenInDasZiel) {
    const auto liste = AlsListe({"[A]", "eins", "zweizweizwei", "drei"});
    std::vector<char> ziel(20);  // holds "[A]", "eins" and the closing string, not the third line
    ASSERT_EQ(SucheAbschnitt(ziel, liste.data(), "[a]"), 0);
    EXPECT_EQ(Liste(ziel.data()), (Zeilen{"[A]", "eins"}));
}

TEST_F(Ini, LiestAbschnittEinerDatei) {
    Schreibe("kori.ini",
             "[SAVE]\r\nPFAD = spiel\\\r\n[Video.cfg] ; Auflösung\r\nAUFLOESUNG=1\r\n[ohne Ende\r\nBREIT=0\r\n"
             "[QUESTS]\r\nX=1\r\n");
    std::vector<char> ziel(500);
    ASSERT_EQ(LeseTextDatei(ziel, "kori.ini", "[VIDEO.CFG]"), 0);
    EXPECT_EQ(Liste(ziel.data()), (Zeilen{"[VIDEO.CFG]", "AUFLOESUNG=1", "[ohne Ende", "BREIT=0"}));

    ASSERT_EQ(LeseTextDatei(ziel, "kori.ini", "[quests]"), 0);
    EXPECT_EQ(Liste(ziel.data()), (Zeilen{"[QUESTS]", "X=1"}));

    EXPECT_EQ(LeseTextDatei(ziel, "fehlt.ini", "[SAVE]"), -1);
    EXPECT_EQ(LeseTextDatei(ziel, "kori.ini", "[SOUNDFILES]"), -2);
    EXPECT_EQ(Liste(ziel.data()), (Zeilen{"X=1"}));  // the last line read
}

TEST_F(Ini, AbschnittEinerDateiBleibtImZiel) {
    std::string inhalt = "[Gross]\n";
    for (int i = 0; i < 300; ++i) inhalt += std::string(99, 'a' + i % 26) + "\n";
    Schreibe("gross.ini", inhalt);

    // The section ends after the line that crossed 16000 bytes: the header's 8 and 160 lines of 100.
    std::vector<char> weit(16000 + 150 + 2);
    ASSERT_EQ(LeseTextDatei(weit, "gross.ini", "[GROSS]"), 0);
    EXPECT_EQ(Liste(weit.data()).size(), 1u + 160);

    // A small destination (callers pass 100 and 500 bytes) holds the whole lines that fit.
    std::vector<char> klein(300);
    ASSERT_EQ(LeseTextDatei(klein, "gross.ini", "[Gross]"), 0);
    EXPECT_EQ(Liste(klein.data()).size(), 1u + 2);
    std::vector<char> winzig(5);
    ASSERT_EQ(LeseTextDatei(winzig, "gross.ini", "[Gross]"), 0);
    EXPECT_EQ(Liste(winzig.data()), Zeilen{});
}

}  // namespace
