// The court's documents, the chronicle of every year and the messages in bottles as the builder
// makes them, read back by key; a document and a chronicle page drawn with a long name.
#include <cstdlib>
#include <string>

#include "game/screens/stadtseiten.h"
#include "game/screens/urkunden.h"
#include "game/state/datendateien.h"
#include "game/state/spielzustand.h"
#include "schirmwelt.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/input/maus.h"

namespace {

class Texte : public Gebaeudetest {
protected:
    void SetUp() override {
        Gebaeudetest::SetUp();
        const char* bin = std::getenv("KORD_BIN");
        ASSERT_NE(bin, nullptr);
        for (const char* datei : {"urkunden", "hister", "flasche"}) {
            // quoted: the checkout's path may hold blanks
            const std::string befehl = "'" + std::string(bin) + "/kordbau' text '" + KORD_TESTDATEN +
                                       "/../../../../data/urkunden/" + datei + ".txt' " + datei + ".txt --verwuerfelt";
            ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
        }
    }
    static std::string Lies(void (*leser)(const char*, char*&, const char*), const char* datei, const std::string& k) {
        char* text = nullptr;
        leser(datei, text, k.c_str());
        std::string s = text ? text : "";
        if (text) ScrmFree(text);
        return s;
    }
    static void Foto(const char* name) {
        const char* ziel = std::getenv("KORD_FOTOS");
        Skript(std::string("shot ") + (ziel ? ziel : "/tmp") + "/" + name + "\n");
    }
};

TEST_F(Texte, JederSchluesselIstDa) {
    for (const char* k : {"a00", "b01", "c01", "b02", "c02", "d00", "e00", "f00"}) {
        const std::string t = Lies(LadeUrkundentext, "urkunden.txt", k);
        const size_t dollar = t.find('$');
        ASSERT_NE(dollar, std::string::npos) << k;
        EXPECT_LE(dollar, 91u) << k;
        EXPECT_NE(t.find("<SPIELERNAME>"), std::string::npos) << k;
    }
    for (int jahr = 1558; jahr <= 1590; ++jahr)
        EXPECT_GT(Lies(LadeStadtgeschichte, "hister.txt", std::to_string(jahr) + "_1").size(), 200u) << jahr;
    for (int n = 1; n <= 17; ++n) EXPECT_FALSE(Lies(LadeFlaschenpost, "flasche.txt", std::to_string(n)).empty()) << n;
    EXPECT_TRUE(Lies(LadeFlaschenpost, "flasche.txt", "18").empty());
}

TEST_F(Texte, UrkundeUndChronikMitLangemNamen) {
    Spielerliste[0].Name.Setze("Wolfhart Quirinius Ob");
    ZeigeUrkunde("urkunden.txt", 0, 5, 32);
    Foto("urkunde.png");
    Skript("wait 50\n");
    for (int i = 0; i < 20; ++i) MausTasten();
    Jahr = 1588;
    Foto("chronik.png");
    Skript("wait 50\nclick 520 80\nwait 50\n");
    Foto("chronik2.png");
    Skript("wait 50\nrclick\n");
    Jahreschronik();
}

}  // namespace
