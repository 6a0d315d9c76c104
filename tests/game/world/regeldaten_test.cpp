// The goods table expands into files the game's readers take, and the economy it makes plays.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/state/datendateien.h"
#include "game/state/masken.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/regeldaten.h"
#include "welt_hilfe.h"

using namespace welttest;

namespace {

std::string Quelle(const char* name) {
    std::ifstream f(std::string(KORD_TESTDATEN) + "/../../../data/regeln/" + name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void SchreibeVerschluesselt(const char* name, std::string text) {
    for (char& c : text) c = static_cast<char>(c ^ DatenMaske);
    std::ofstream(name, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

TEST(Regeldaten, FehlerNennenDieZeile) {
    NeueWelt(1);
    const struct {
        const char* text;
        const char* fehler;
    } faelle[] = {
        {"ware 3 Salz | Fass | 10 | 2\n", "line 1: base price must be 3 or more"},
        {"\n 4 Hamburg +3 immer\n", "line 2: unknown season \"immer\""},
        {" 4 Paris +3 jahr\n", "line 1: \"Paris\": a town, +S or -S (1..9) expected"},
        {" 4 +3 jahr\n", "line 1: a strength before any town"},
        {"ware 0 Roggen | Sack | 1 | 18\n", "good 1 is missing"},
    };
    for (const auto& f : faelle) {
        Warenquelle q;
        std::string fehler;
        EXPECT_FALSE(LiesWarenquelle(f.text, q, fehler));
        EXPECT_EQ(fehler, f.fehler);
    }
}

TEST(Regeldaten, DieLeserNehmenWasDerGeneratorSchreibt) {
    NeueWelt(1);
    Warenquelle q;
    std::string fehler;
    ASSERT_TRUE(LiesWarenquelle(Quelle("waren.txt"), q, fehler)) << fehler;
    SchreibeVerschluesselt("waren.txt", BaueWarentabelle(q));
    SchreibeVerschluesselt("anz_ware.txt", BaueWarenbestand(q));
    LadeWarentabelle();
    LadeWarenbestand("anz_ware.txt");
    EXPECT_EQ(Warenfaktor[7], 10500);
    EXPECT_EQ(Grundpreis[29], 78);
    // Hamburg makes grain at harvest: August to October.
    EXPECT_EQ(Monatsproduktion[Hamburg][0][7], 20 + 60 + 20);
    EXPECT_EQ(Monatsproduktion[Hamburg][0][3], 20 + 20);
    EXPECT_EQ(Monatsverbrauch[Algier][28][5], 20 + 20);
    EXPECT_EQ(Monatsverbrauch[Irland][29][11], 30);
    for (int g = 0; g < 30; ++g) EXPECT_GT(Staedte[Irland].Warenbestand[g] + Staedte[London].Warenbestand[g], 0) << g;
    // A yard stocked for its largest ship: London holds timber for a ship of the last type.
    EXPECT_GT(Staedte[London].Warenbestand[7], 150000 * 35 / 10 * 8 / 10);
    EXPECT_GT(Staedte[LeHavre].Warenbestand[8], 150000 * 35 / 10 * 5 / 100 / 2);
}

TEST(Regeldaten, EinheitenUndEinwohnerWieImSpiel) {
    NeueWelt(1);
    int32_t einheiten[30];
    for (int g = 0; g < 30; ++g) einheiten[g] = Warentypen[g].Einheit;
    EXPECT_TRUE(RegeldatenPassenZumSpiel(einheiten, Zielbevoelkerung));
}

TEST(Regeldaten, AndereQuellenLesenSich) {
    NeueWelt(1);
    SchreibeVerschluesselt("aufgaben.txt", Quelle("aufgaben.txt"));
    SchreibeVerschluesselt("aufab.txt", Quelle("aufab.txt"));
    SchreibeVerschluesselt("editor.txt", Quelle("editor.txt"));
    LadeAufgaben("aufgaben.txt");
    LadeAufstiegswerte("aufab.txt");
    const int jahr = Jahr, monat = Monat, tag = Monatstag;
    LadeStartwerte("editor.txt");
    EXPECT_EQ(Jahr, jahr);
    EXPECT_EQ(Monat, monat);
    EXPECT_EQ(Monatstag, tag);
    EXPECT_EQ(Spielerliste[0].Geld, 2000);
    int plaetze = 0;
    for (int i = 1; i <= 18; ++i) {
        EXPECT_FALSE(Aufgaben[i].BESCHREIBUNG.Leer()) << i;
        EXPECT_GT(Aufgaben[i].BELASSENSZEITRAUM, 0) << i;
        plaetze += Aufgaben[i].HOECHSTVORKOMMENSZAHL;
    }
    EXPECT_LE(plaetze, 50);
    EXPECT_EQ(Aufstiegswerte[6], 20000);
    EXPECT_EQ(Aufstiegswerte[20], 90);
}
