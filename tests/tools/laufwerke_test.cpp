// The built drives as the game meets them: started in C:\TALVO\KORIDEMO\KORDAVIN, kori.ini must
// lead every path and resource directory to a directory that exists, in the form the readers need.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/state/datendateien.h"
#include "game/state/spielzustand.h"
#include "platform/maschine.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/files/dateizugriff.h"

namespace {

class GebauteLaufwerke : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool maschine = [] {
            pc::SetzeSkript("", false);
            return true;
        }();
        (void)maschine;
        const char* bin = std::getenv("KORD_BIN");
        const std::filesystem::path wurzel = bin ? std::filesystem::path(bin).parent_path() : "";
        spiel_ = wurzel / "laufwerk_c" / "TALVO" / "KORIDEMO" / "KORDAVIN";
        if (!std::filesystem::exists(spiel_ / "kori.ini")) GTEST_SKIP() << "the data build made no drive C";
        setenv("KORDAVINE_DRIVE_C", (wurzel / "laufwerk_c").c_str(), 1);
        setenv("KORDAVINE_DRIVE_D", (wurzel / "cd").c_str(), 1);
        vorher_ = std::filesystem::current_path();
        std::filesystem::current_path(spiel_);
        SpeicherInit();
        gestartet_ = true;
    }
    void TearDown() override {
        if (!vorher_.empty()) std::filesystem::current_path(vorher_);
        if (!gestartet_) return;
        SpeicherAllesFrei();
    }

    /// A path as the programs use it: ends in its separator, holds no blank, names a directory.
    static void PruefePfad(const std::string& pfad, const std::string& wo) {
        ASSERT_FALSE(pfad.empty()) << wo;
        EXPECT_EQ(pfad.back(), '\\') << wo << ": " << pfad;
        EXPECT_EQ(pfad.find(' '), std::string::npos) << wo << ": " << pfad;
        EXPECT_TRUE(pc::IstVerzeichnis(pfad)) << wo << ": " << pfad << " is no directory";
    }

    std::filesystem::path spiel_, vorher_;
    bool gestartet_ = false;
};

TEST_F(GebauteLaufwerke, DieSpielpfadeBeiderSprachen) {
    for (const char* sprache : {"DEU", "ENG"}) {
        Sprache.Setze(sprache);
        Questpfad.Leere(), Soundpfad.Leere(), Savepfad.Leere();
        LadeIni();
        PruefePfad(std::string(Questpfad.Sicht()), std::string(sprache) + " Questpfad");
        PruefePfad(std::string(Soundpfad.Sicht()), std::string(sprache) + " Soundpfad");
        PruefePfad(std::string(Savepfad.Sicht()), std::string(sprache) + " Savepfad");
        EXPECT_EQ(Savepfad.Sicht().substr(0, 2), "C:") << "saves go to the disk, never to the CD";
    }
}

TEST_F(GebauteLaufwerke, DieVerzeichnisseDerBibliothekUndDerFilme) {
    for (const char* kopf :
         {"[qxsound.cfg]", "[Higru.cfg]", "[Brush.cfg]", "[Pal.cfg]", "[Schmu.cfg]", "[Musik.cfg]", "[Font.cfg]",
          "[Sound.cfg]", "[Schreib.cfg]", "[Anim.cfg]", "[SBAT_SOUND_PATH]", "[SBAT_SCAN_PATH]", "[SBAT_MAP_PATH]"}) {
        char liste[1000];
        ASSERT_EQ(LeseTextDatei(liste, "kori.ini", kopf), 0) << kopf;
        const char* zeile = liste + std::strlen(liste) + 1;  // behind the header
        PruefePfad(zeile, kopf);
        const std::string name = kopf;
        if (name == "[Schreib.cfg]" || name == "[qxsound.cfg]") {
            EXPECT_EQ(std::string(zeile).substr(0, 2), "C:") << kopf << " is written to";
        }
    }
}

TEST_F(GebauteLaufwerke, DasSpielFindetDieDateienDerCdVonSeinemVerzeichnisAus) {
    // The data files are opened by their plain names in the game's directory on C:; the access
    // index of [machzugriffkori] leads them to the CD.
    char liste[1000];
    ASSERT_EQ(LeseTextDatei(liste, "kori.ini", "[machzugriffkori]"), 0);
    char pfade[4][100] = {};
    ASSERT_EQ(
        std::sscanf(liste + std::strlen(liste) + 1, "%99s %99s %99s %99s", pfade[0], pfade[1], pfade[2], pfade[3]), 4);
    EXPECT_STREQ(pfade[0], "D:\\KORDAVIN\\");
    EXPECT_STREQ(pfade[1], "C:\\TALVO\\KORIDEMO\\KORDAVIN\\");
    EXPECT_EQ(pc::Existiert("fontkori"), false) << "not on C itself";
    ASSERT_EQ(ArchivInit(pfade[0], pfade[1], nullptr, nullptr), 0);
    uint8_t kopf[4] = {};
    EXPECT_EQ(LeseDatei("fontkori", kopf, 4, 0, 0), 4) << "found through the index";
    EXPECT_GT(LeseDatei("kori.ini", kopf, 4, 0, 0), 0) << "and the files of drive C as well";
    ArchivExit();
}

TEST_F(GebauteLaufwerke, DieRegeldatenLesenSichWieGeschrieben) {
    char liste[1000];
    ASSERT_EQ(LeseTextDatei(liste, "kori.ini", "[machzugriffkori]"), 0);
    char cd[100] = {}, platte[100] = {};
    ASSERT_EQ(std::sscanf(liste + std::strlen(liste) + 1, "%99s %99s", cd, platte), 2);
    ASSERT_EQ(ArchivInit(cd, platte, nullptr, nullptr), 0);
    // Scrambled on the CD, read back with the game's own readers through the index.
    LadeAufstiegswerte("aufab.txt");
    EXPECT_EQ(Aufstiegswerte[0], 100) << "A1";
    EXPECT_EQ(Aufstiegswerte[11], 1565) << "D3";
    LadeWarentabelle();
    int64_t summe = 0;
    for (const auto& stadt : Monatsproduktion)
        for (const auto& ware : stadt)
            for (int monat = 0; monat < 12; ++monat) summe += ware[monat];
    EXPECT_GT(summe, 0) << "the monthly production arrived";
    ArchivExit();
}

}  // namespace
