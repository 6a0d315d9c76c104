// Text sources into data files: code page 437, line ends, scrambling, and the refusals that name
// the source line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/state/masken.h"
#include "tools/fehler.h"
#include "tools/textwandlung.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Fehler(auto&& aufruf) {
    try {
        aufruf();
    } catch (const Baufehler& fehler) {
        return fehler.what();
    }
    return "";
}

TEST(Textdateien, WerdenZuCodeseite437MitDenZeilenendenDesFormats) {
    const std::string text = NachCp437(
        "\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
        "e\r\n\xC3\x84ra\n",
        "t.txt");
    EXPECT_EQ(text,
              "Gr\x94\xE1"
              "e\n\x8Era\n")
        << "BOM dropped, CR LF read as one line end";

    struct Fall {
        Textformat Format;
        std::string Erwartet;
    };
    const Fall faelle[] = {
        {{Zeilenende::CrLf},
         "Gr\x94\xE1"
         "e\r\n\x8Era\r\n"},
        {{Zeilenende::Lf},
         "Gr\x94\xE1"
         "e\n\x8Era\n"},
        {{Zeilenende::Null},
         std::string("Gr\x94\xE1"
                     "e\0\x8Era\0",
                     10)},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(BaueTextdatei(text, "t.txt", fall.Format), Bytes(fall.Erwartet));

    const std::vector<uint8_t> verwuerfelt = BaueTextdatei(text, "t.txt", {Zeilenende::CrLf, true});
    const std::vector<uint8_t> klar = BaueTextdatei(text, "t.txt", {Zeilenende::CrLf});
    ASSERT_EQ(verwuerfelt.size(), klar.size());
    for (size_t i = 0; i < klar.size(); ++i) EXPECT_EQ(verwuerfelt[i], klar[i] ^ DatenMaske);
}

TEST(Textdateien, VerweigernWasDieProgrammeNichtLesenKoennen) {
    EXPECT_EQ(Fehler([] { NachCp437("gut\nPreis 5 \xE2\x82\xAC\n", "w.txt"); }),
              "w.txt:2: character U+20AC is not in code page 437");
    EXPECT_EQ(Fehler([] { NachCp437("a\nb\nkaputt \xC3(\n", "w.txt"); }), "w.txt:3: malformed UTF-8");
    EXPECT_EQ(Fehler([] { NachCp437(std::string("null\0", 5), "w.txt"); }),
              "w.txt:1: character U+0000 is not in code page 437");

    // 8,000 bytes is what the click-area and picture-list readers take; the line where it runs out
    // is named.
    std::string lang;
    for (int i = 0; i < 1000; ++i) lang += "1234567\n";
    EXPECT_EQ(BaueTextdatei(lang, "m.kor", {Zeilenende::Lf, false, 8000}).size(), 8000u);
    EXPECT_EQ(Fehler([&] {
                  BaueTextdatei(lang, "m.kor", {Zeilenende::CrLf, false, 8000});
              }),
              "m.kor:889: 9000 bytes, but the reader takes at most 8000");
}

TEST(Schluesseltexte, PruefenSchluesselTexteUndLaengen) {
    const Schluesselregeln urkunden{{"A00", "B01"}, {}, 20};
    struct Fall {
        const char* Text;
        const char* Fehler;  // "" = accepted
    };
    const Fall faelle[] = {
        {">a00 \"Titel$Text\"\n>B01 \"zwei\nZeilen\"\n", ""},
        {"Kommentar vor den Saetzen\n>A00 \"x\"\n", ""},
        {">A00 \"x\"\n>C01 \"y\"\n", "u.txt:2: unknown key \"C01\""},
        {">A00 \"x\"\n\n>a00 \"y\"\n", "u.txt:3: key \"A00\" given twice; only the first is read"},
        {">A00 \n>B01 \"y\"\n", "u.txt:1: key \"A00\" has no quoted text"},
        {">A00\n\"y\"\n", "u.txt:1: key \"A00\" must be followed by a blank"},
        {">A00 \"offen\n", "u.txt:1: text without its closing quote"},
        {">A00 \"a\nb > c\"\n", "u.txt:2: \">\" inside a text would start a record"},
        {">B01 \"einundzwanzig Zeichen\"\n", "u.txt:1: text of \"B01\" has 21 characters, at most 20 fit"},
        {"> A00 \"x\"\n", "u.txt:1: record without a key right after \">\""},
        {">A00\"x\"\n", "u.txt:1: key \"A00\" must be followed by a blank"},
        {">A00=\"x\"\n", "u.txt:1: key \"A00\" must be followed by a blank"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Fehler([&] { PruefeSchluesseltexte(fall.Text, "u.txt", urkunden); }), fall.Fehler) << fall.Text;

    EXPECT_EQ(Fehler([] { PruefeSchluesseltexte(">1_3 \"x\"\n>17 \"y\"\n", "h.txt", {}); }), "")
        << "without a key list any key is taken";
}

TEST(Schluesseltexte, GrenzenJeSchluesselAusDerListe) {
    char vorlage[] = "/tmp/kord-liste-XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    const std::string liste = std::string(vorlage) + "/text01.schluessel";
    std::ofstream(liste) << "# month names: buffers of 11 bytes\nMonat01 10\nJa\n";
    Schluesselregeln regeln;
    LeseSchluesselliste(liste, regeln);
    regeln.GleichEndetSchluessel = true;
    EXPECT_EQ(Fehler([&] { PruefeSchluesseltexte(">Monat01 \"Januarius\" >ja=\"beliebig lang\"", "t", regeln); }), "");
    EXPECT_EQ(Fehler([&] { PruefeSchluesseltexte(">Monat01 \"Septembrius\"", "t", regeln); }),
              "t:1: text of \"MONAT01\" has 11 characters, at most 10 fit");
    // The text table keeps a line break's bytes: with CR LF lines it takes two of the ten.
    regeln.UmbruchZeichen = 2;
    EXPECT_EQ(Fehler([&] { PruefeSchluesseltexte(">Monat01 \"Janu\narius\"", "t", regeln); }),
              "t:1: text of \"MONAT01\" has 11 characters, at most 10 fit");

    std::ofstream(liste) << "Ja\nNein x\n";
    Schluesselregeln neu;
    EXPECT_EQ(Fehler([&] { LeseSchluesselliste(liste, neu); }), liste + ":2: the limit must be a number");
    std::filesystem::remove_all(vorlage);
}

TEST(Datensaetze, NurBekannteSchluesselUndGeschlosseneSaetze) {
    const Satzregeln aufab{{"A1", "A2", "MINDERFAKTOR1"}};
    EXPECT_EQ(Fehler([&] { PruefeDatensaetze(">A1 = 5;\n>a2=7; >MINDERFAKTOR1 = -3;\n", "aufab.txt", aufab); }), "");
    EXPECT_EQ(Fehler([&] { PruefeDatensaetze(">A1 = 5;\n>A4 = 7;\n", "aufab.txt", aufab); }),
              "aufab.txt:2: unknown key \"A4\"");
    EXPECT_EQ(Fehler([&] { PruefeDatensaetze(">A1 = 5\n>A2 = 7;\n", "aufab.txt", aufab); }),
              "aufab.txt:1: record \"A1\" is not closed by \";\"");

    // The royal tasks: texts below 50 characters, task numbers 0..49.
    const Satzregeln aufgaben{{"BESCHREIBUNG", "BELASSENSZEITRAUM"}, {{"BESCHREIBUNG", 49}}, 0, 49};
    const std::string lang(50, 'x');
    EXPECT_EQ(
        Fehler([&] { PruefeDatensaetze("[0]\n>BESCHREIBUNG = \"" + lang.substr(1) + "\";\n[49]\n", "a", aufgaben); }),
        "");
    EXPECT_EQ(Fehler([&] { PruefeDatensaetze("[3]\n>BESCHREIBUNG = \"" + lang + "\";\n", "a", aufgaben); }),
              "a:2: value of \"BESCHREIBUNG\" has 50 characters, at most 49 fit");
    EXPECT_EQ(Fehler([&] { PruefeDatensaetze("[1]\n>BELASSENSZEITRAUM = 3;\n\n[50]\n", "a", aufgaben); }),
              "a:4: section \"[50]\" must be a number from 0 to 49");
    EXPECT_EQ(Fehler([&] { PruefeDatensaetze("[x]\n", "a", aufgaben); }),
              "a:1: section \"[x]\" must be a number from 0 to 49");
}

}  // namespace
