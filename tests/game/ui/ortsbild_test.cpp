// The location pictures: a picture on screen is not loaded twice, nothing changes while a quest
// runs, the listed and the unlisted names of bild.ini, and the building choice of a picture.
#include <fstream>
#include <string>
#include <vector>

#include "game/state/spielzustand.h"
#include "game/ui/ortsbild.h"
#include "game/ui/ortsliste.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/schirm.h"
#include "umgebung.h"

namespace {

class Ortsbild : public OberflaecheTest {
protected:
    void SetUp() override {
        OberflaecheTest::SetUp();
        Schreibe("markt.piz", 40);
        Schreibe("hafen.piz", 60);
        Schreibe("nichts.piz", 80);
        Ortsmedien[5].Bild.Setze("markt.piz");
        Ortsmedien[6].Bild.Setze("hafen.piz");
    }
    /// A 640 x 480 picture of one colour.
    static void Schreibe(const char* name, uint8_t farbe) {
        const std::vector<uint8_t> palette(768, 20), pixel(640 * 480, farbe);
        ASSERT_GT(SchreibePitz(name, 640, 480, palette, pixel, false), 0);
    }
};

TEST_F(Ortsbild, ZeigtEinBildNurEinmal) {
    ZeigeOrtsbild(5);
    EXPECT_STREQ(Ortsbildname.c_str(), "MARKT.PIZ");
    EXPECT_EQ(Punkt(10, 10), 40);
    Schirm.Videospeicher[10 * 640 + 10] = 1;
    ZeigeOrtsbild(5);
    EXPECT_EQ(Punkt(10, 10), 1) << "the same picture is not loaded again";
    Questdaten.Status = 1;
    ZeigeOrtsbild(6);
    EXPECT_STREQ(Ortsbildname.c_str(), "MARKT.PIZ") << "a running quest owns the screen";
    Questdaten.Status = 0;
    ZeigeOrtsbild(6);
    EXPECT_EQ(Punkt(10, 10), 60);
}

TEST_F(Ortsbild, OrtslisteZeigtGelisteteUndErsatzbilder) {
    std::ofstream("bild.ini", std::ios::binary) << ">MARKTPLATZ =markt.piz,0;\r\n>KAPUTT =fehlt.piz,0;\r\n";
    Text<20> name;
    name.Setze("marktplatz");
    EXPECT_EQ(ZeigeOrt(name), 1);
    EXPECT_STREQ(name.c_str(), "MARKTPLATZ");
    EXPECT_TRUE(IstOrtsbild("markt.piz"));
    EXPECT_EQ(Punkt(100, 100), 40);
    name.Setze("KAPUTT");
    EXPECT_EQ(ZeigeOrt(name), 1);
    EXPECT_STREQ(Ortsbildname.c_str(), "fehlt.piz") << "the name asked for stays";
    EXPECT_EQ(Punkt(100, 100), 80);
    name.Setze("UNBEKANNT");
    EXPECT_EQ(ZeigeOrt(name), 0);
    EXPECT_STREQ(Ortsbildname.c_str(), "nichts.piz");
    // A layout other than 0, 1 and 3 does nothing at all.
    LadeOrtsbild("markt.piz", 2);
    EXPECT_STREQ(Ortsbildname.c_str(), "nichts.piz");
}

TEST_F(Ortsbild, BaumenuecodeAusDemBild) {
    for (int t = 0; t < 12; ++t) Ortsmedien[t].Bild.Setze("STADT" + std::to_string(t) + ".PIZ");
    struct Fall {
        const char* Bild;
        int Stadt, Wochentag, Krise, Code;
    };
    const Fall faelle[] = {
        {"haendle0.piz", 0, 0, 0, 3},  {"haendle0.piz", 0, 6, 0, 1},  {"algihndl.piz", 11, 6, 0, 3},
        {"algihndl.piz", 11, 5, 0, 1}, {"taverne.piz", 3, 6, 0, 6},   {"taverne.piz", 3, 0, 1, 1},
        {"STADT4.PIZ", 4, 0, 0, 1},    {"knastgan.piz", 4, 0, 1, 4},  {"vorraum.piz", 2, 0, 0, 15},
        {"kajuete.piz", 2, 0, 0, 1},   {"unbekannt.piz", 2, 0, 0, 1}, {"kirchek.piz", 2, 6, 0, 9},
    };
    for (const Fall& f : faelle) {
        Ortsbildname.Setze(f.Bild);
        AktuelleStadt = static_cast<int8_t>(f.Stadt);
        Wochentag = static_cast<int8_t>(f.Wochentag);
        Staedte[f.Stadt].Krisenzaehler = f.Krise;
        OrtscodeAusBild();
        EXPECT_EQ(Questdaten.Menuecode, f.Code) << f.Bild << " day " << f.Wochentag;
        Staedte[f.Stadt].Krisenzaehler = 0;
    }
    Spielerliste[0].AktiveSchiffe = 1;
    Ortsbildname.Setze("KAJUETE.PIZ");
    OrtscodeAusBild();
    EXPECT_EQ(Questdaten.Menuecode, 10);
}

}  // namespace
