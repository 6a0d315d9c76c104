// A whole battle on the screen of the scripted machine: set-up, map over the sea, the end screens
// answered by the script, and the screen given back.
#include <fstream>
#include <vector>

#include "../../hilfe/testfont.h"
#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/rles.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class Bildschirm : public SchlachtTest {
protected:
    void SetUp() override {
        SchlachtTest::SetUp();
        HigruPfad[0] = '\0';
        for (const char* f : {"font14", "font14b", "font20"}) testfont::Schreibe(f);
        const std::vector<uint8_t> palette(768, 20), pixel(640 * 480, 1);
        for (const char* b : {"meer.piz", "kleinHAM.piz", "endschla.piz", "layout35.piz", "batstart.piz"})
            ASSERT_GT(SchreibePitz(b, 640, 480, palette, pixel, false), 0) << b;
        for (const char* set : {"laden.rle", "game.rle", "winkel.rle", "ships.rle"}) {
            std::vector<SpriteVorlage> bilder(25);
            for (auto& b : bilder) b.W = 20, b.H = 10, b.Pixel.assign(200, 3);
            ASSERT_GT(SchreibeBrush(set, BaueRlesSet(bilder)), 0);
        }
        std::vector<uint8_t> karte{0x00, 0x05, 0xC0, 0x03}, index;
        for (int r = 0; r < 960; ++r) {
            for (int i = 0; i < 5; ++i) karte.insert(karte.end(), {0, 255, 0});
            karte.insert(karte.end(), {0, 5, 7});
            const uint32_t ende = 18u * static_cast<uint32_t>(r + 1);
            index.insert(index.end(), {static_cast<uint8_t>(ende), static_cast<uint8_t>(ende >> 8),
                                       static_cast<uint8_t>(ende >> 16), 0});
        }
        std::ofstream("schlaham.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(karte.data()), static_cast<std::streamsize>(karte.size()));
        std::ofstream("schlaham.idx", std::ios::binary)
            .write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.size()));
    }
};

TEST_F(Bildschirm, SchlachtMitEndbildschirm) {
    auto* s = new Seeschlacht(0, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    EXPECT_TRUE(pc::BiosDaten()[0x17] & 0x20) << "NumLock on for player 2's keypad";
    s->SetzeZoom(0);
    s->SpielerName[0] = "Ilsabe";
    s->ComputerName = "Feind";
    auto* a = static_cast<Schiff*>(s->AddSchiffToFlotte(BaueSchiff(Holk, 300, 300, 700, 300, 0), 0, 1));
    auto* b = static_cast<Schiff*>(s->AddSchiffToFlotte(BaueSchiff(Holk, 500, 300, 900, 300, 4), 4, 1));
    s->AddSchiffToFlotte(BaueSchiff(Pinasse, 600, 500, 900, 500, 4), 4, 0);
    b->SetEnterErgebnis(2);
    // Wait for the end, then "Ende" and "OK".
    pc::SkriptAnhaengen("wait 6000\nclick 300 400\nwait 300\nclick 300 355\n");
    s->RunSeeschlacht(-1);
    EXPECT_TRUE(s->IstBeendet());
    EXPECT_EQ(s->Sieger(), 1);
    EXPECT_EQ(s->Flaggschiff(0), a);
    delete s;
    EXPECT_FALSE(pc::BiosDaten()[0x17] & 0x20);
}

}  // namespace
