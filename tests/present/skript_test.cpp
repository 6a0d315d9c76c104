// Scripts, video settings, the film wrapper, effect channels and the .ANC boxes on the started library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filmhilfe.h"
#include "present/klaenge.h"
#include "present/skript.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/klangstart.h"
#include "umgebung.h"

namespace {

using praestest::Bibliothek;
using praestest::SchreibeText;

class Skript : public Bibliothek {
protected:
    void SetUp() override {
        Bibliothek::SetUp();
        LeereTastenpuffer();
    }
    void TearDown() override {
        SetzeKlangbindung({});
        Bibliothek::TearDown();
    }
    static void SchreibeSkript(const std::string& name, const std::string& text) {
        std::string verschluesselt = text;
        for (char& c : verschluesselt) c = static_cast<char>(c ^ DatenMaske);
        SchreibeText(name, verschluesselt);
    }
    static uint32_t Dauer(const char* skript) {
        const uint32_t start = ScrmZeit();
        SpieleSkript(skript);
        return ScrmZeit() - start;
    }
};

TEST_F(Skript, VideoeinstellungenNachZeilen) {
    SchreibeText("kori.ini",
                 "[VIDEO.CFG]\nRESOLUTION = 1\nFARBTIEFE = 64\nRGB_TAUSCH = 1\nBREITBILDSCHIRM = 0\nFLICKER = 1\n"
                 "[VIDSPEZ.CFG]\nBILDBESCHLEUNIGER 5\nLINFRAMEBUFFERZWANG 1\n");
    EXPECT_EQ(LeseVideoCfg(), 0);
    EXPECT_EQ(Videokonfig.Videomodus, 3);
    EXPECT_EQ(Videokonfig.RGB_Tausch, 1);
    EXPECT_EQ(Videokonfig.Breitbildschirm, 0);
    EXPECT_EQ(Videokonfig.Flicker, 1);
    EXPECT_EQ(Videokonfig.Bildbeschleuniger, 5);
    EXPECT_EQ(Videokonfig.LinFramebufferZwang, 1);
    // keys in another order keep their defaults; a depth the table does not know gives mode 1
    SchreibeText("kori.ini", "[VIDEO.CFG]\nFARBTIEFE = 24\nRESOLUTION = 2\nFLICKER = 1\n");
    EXPECT_EQ(LeseVideoCfg(), -1);  // no [VIDSPEZ.CFG]
    EXPECT_EQ(Videokonfig.Resolution, 1);
    EXPECT_EQ(Videokonfig.Farbtiefe, 8);
    EXPECT_EQ(Videokonfig.Flicker, 0);
    EXPECT_EQ(Videokonfig.Videomodus, 1);
    SchreibeText("kori.ini", "[VIDEO.CFG]\nRESOLUTION = 1\nFARBTIEFE = 24\n");
    LeseVideoCfg();
    EXPECT_EQ(Videokonfig.Videomodus, 1);
}

TEST_F(Skript, WartenUndTasten) {
    SchreibeSkript("warte.scr", "Kommentar >DELAY=4; und noch einer");
    const uint32_t dauer = Dauer("warte.scr");
    EXPECT_GE(dauer, 30u * 4000 / 70 - 5);  // 30 steps of four frames
    EXPECT_LE(dauer, 30u * 4000 / 70 + 200);

    // A key ends the whole script and stays in the buffer; a click ends only the wait.
    SchreibeSkript("zwei.scr", ">DELAY=4;\n>DELAY=4;\n");
    pc::SkriptAnhaengen("wait 500\nkey a\n");
    EXPECT_LT(Dauer("zwei.scr"), 1000u);
    EXPECT_TRUE(PruefeTaste());
    LeereTastenpuffer();
    pc::SkriptAnhaengen("wait 500\nclick 5 5\n");
    const uint32_t mitKlick = Dauer("zwei.scr");
    EXPECT_GT(mitKlick, 2000u);
    EXPECT_LT(mitKlick, 3000u);
}

// Commands that run into the end of the text stop there.
TEST_F(Skript, OffeneBefehleEndenAmTextende) {
    for (const char* text : {">DELAY=4", ">TEXT=\"offen", ">TEXT=", ">STOPPE_MUSIK", ">LADEBILD=bild",
                             ">ANIPLAY_VOLL=a,\"x", ">", ">UNBEKANNT=1;"}) {
        SchreibeSkript("offen.scr", text);
        SpieleSkript("offen.scr");
    }
    testing::internal::CaptureStdout();
    SpieleSkript("fehlt.scr");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Kein File geöffnet\n");
}

// The endless form: the hook after reading runs once, before the first command; the scan starts
// again at the text's first character (the file is read once); a key waiting at a restart ends a
// show without waits; a text without any command ends at once.
std::vector<std::string> Gehoert;
TEST_F(Skript, EndlosBeginntVonVorn) {
    Gehoert.clear();
    SkriptUmgebung umgebung;
    umgebung.Musik = [](const char* datei) {
        Gehoert.push_back(datei);
        if (Gehoert.size() == 7) {
            pc::SkriptAnhaengen("key a\n");
            pc::Warte(200);
        }
    };
    umgebung.NachDemLesen = [] { Gehoert.push_back("gelesen"); };
    umgebung.Endlos = true;
    SetzeSkriptUmgebung(umgebung);
    SchreibeSkript("kreis.scr", ">STARTE_MUSIK=a.mid;>STARTE_MUSIK=b.mid;");
    SpieleSkript("kreis.scr");
    EXPECT_EQ(Gehoert, (std::vector<std::string>{"gelesen", "A.MID", "B.MID", "A.MID", "B.MID", "A.MID", "B.MID"}));
    LeereTastenpuffer();
    Gehoert.clear();
    SchreibeSkript("leer.scr", "kein Befehl");
    SpieleSkript("leer.scr");
    EXPECT_EQ(Gehoert, std::vector<std::string>{"gelesen"});
    Gehoert.clear();
    testing::internal::CaptureStdout();
    SpieleSkript("fehlt.scr");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Kein File geöffnet\n");
    EXPECT_TRUE(Gehoert.empty());
    SetzeSkriptUmgebung({});
}

// Slide's form of the channel set-up leaves the FM flag alone.
TEST_F(Skript, InitKlangOhneFmFrage) {
    MusikFM = 5;
    InitKlang(false);
    EXPECT_EQ(MusikFM, 5);
    InitKlang();
    EXPECT_EQ(MusikFM, MusikIstFM());
}

TEST_F(Skript, TextseiteWartetJeZeichen) {
    SchreibeSkript("text.scr", ">TEXT=\"ABCDEFGHIJ$KLMNOPQRST\";");
    const uint32_t dauer = Dauer("text.scr");
    EXPECT_GE(dauer, 21u * 3000 / 70 - 5);
    EXPECT_LE(dauer, 21u * 3000 / 70 + 200);
}

TEST_F(Skript, FilmUeberDenWrapper) {
    FilmPlan plan = filmtest::Plan(32, 32, 4, false);
    const std::vector<uint8_t> film = BaueFilm(plan);
    FILE* f = std::fopen(praestest::HostDatei("FILME.ANI").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(film.data(), 1, film.size(), f);
    std::fclose(f);
    SchreibeText("kori.ini", "[VIDEO.CFG]\nRESOLUTION = 1\nFARBTIEFE = 32\n");
    LeseVideoCfg();
    EXPECT_EQ(SpieleAnimation("filme.ani", 0), 0);
    EXPECT_EQ(SpieleAnimation("fehlt.ani", 0), 2);
    EXPECT_EQ(HoleAktuellenModus(), 0x101);

    // Esc ends the film, and is forgotten afterwards.
    std::vector<FilmBild> lang(60, plan.Bilder[0]);
    plan.Bilder = lang;
    const std::vector<uint8_t> langerFilm = BaueFilm(plan);
    f = std::fopen(praestest::HostDatei("LANG.ANI").c_str(), "wb");
    std::fwrite(langerFilm.data(), 1, langerFilm.size(), f);
    std::fclose(f);
    pc::SkriptAnhaengen("wait 300\nkey Esc\n");
    EXPECT_EQ(SpieleAnimation("lang.ani", 0), 1);
    EXPECT_EQ(EscGedrueckt, 0);
}

TEST_F(Skript, Effektkanaele) {
    int32_t karte = 1, geraeusche = 1, musik = 0;
    SetzeKlangbindung({&karte, &geraeusche, &musik, ""});
    EXPECT_EQ(SpieleWav("dummy", 0), -1);
    EXPECT_EQ(SpieleWav("dummy.wav", 0), -1);  // loaded like any other, and absent
    geraeusche = 0;
    EXPECT_EQ(SpieleWav("a.wav", 0), -1);
    char name[] = "klein.wav";
    geraeusche = 1;
    SpieleWav(name, 0);
    EXPECT_STREQ(name, "klein.wav");  // the caller's name is not changed
    EXPECT_EQ(TonErlaubt(), 1);
}

TEST_F(Skript, AnkerRahmen) {
    SchreibeText("QUEST1.ANC", "Kopf\n> Hans, gross B==10,20,30,40; T=5,6,700,800;\n>MARIA B=-5,600,-1,-1;\n");
    LadeAnkerdatei("QUEST1.LGK");
    EXPECT_STREQ(HoleAnkerName(), "QUEST1.ANC");
    int x, y, w, h;
    HoleAnkerRahmen("hans", 0, x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), (std::vector<int>{10, 20, 30, 40}));
    HoleAnkerRahmen("HANS", 1, x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), (std::vector<int>{5, 6, 630, 469}));
    HoleAnkerRahmen("maria", 0, x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), (std::vector<int>{0, 480, 10, 10}));
    HoleAnkerRahmen("niemand", 1, x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), (std::vector<int>{20, 70, 270, 300}));
    // a directory's LGK stays; a missing file loads nothing
    LadeAnkerdatei("LGKDIR\\QUEST2.LGK");
    EXPECT_STREQ(HoleAnkerName(), "");
    HoleAnkerRahmen("hans", 0, x, y, w, h);
    EXPECT_EQ(x, 300);
}

}  // namespace
