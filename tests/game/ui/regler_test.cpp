// The cabin's day sliders, which count days by the pointer's x over the whole screen, and the quest
// figures drawn into a picture once.
#include <string>
#include <vector>

#include "game/state/spielzustand.h"
#include "game/ui/anzeigen.h"
#include "game/ui/ortsbild.h"
#include "game/ui/ortsliste.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "umgebung.h"

namespace {

class Regler : public OberflaecheTest {};

TEST_F(Regler, WartetageNachDerZeigerspalte) {
    struct Fall {
        const char* Skript;
        int Tage;
    };
    const Fall faelle[] = {{"click 320 200\n", 7}, {"click 639 300\n", 13}, {"click 5 300\n", 0}, {"rclick\n", 0}};
    for (const Fall& f : faelle) {
        Spielerliste[1].Reisetage = 2;
        Skript(f.Skript);
        WaehleWartetage(3, 1);
        EXPECT_EQ(Spielerliste[1].Reisetage, 2 + f.Tage) << f.Skript;
    }
}

TEST_F(Regler, ReedezeitInLondonKostetNichts) {
    Spielerliste[0].Geld = -50;
    Skript("click 639 300\n");
    WaehleReedezeit(London, 0);
    EXPECT_EQ(Spielerliste[0].Reedezeit[London], 99);
    EXPECT_EQ(Spielerliste[0].Geld, -50);
}

TEST_F(Regler, GaesteWerdenEinmalGezeichnet) {
    SpriteVorlage figur;
    figur.W = figur.H = 4;
    const auto satz = [&](uint8_t erste, uint8_t zweite) {
        std::vector<SpriteVorlage> s(2, figur);
        s[0].Pixel.assign(16, erste);
        s[1].Pixel.assign(16, zweite);
        s[0].X = s[1].X = 50;
        s[0].Y = s[1].Y = 60;
        return BaueRlesSet(s);
    };
    ASSERT_GT(SchreibeBrush("gast1.bru", satz(31, 32)), 0);
    ASSERT_GT(SchreibeBrush("gast2.bru", satz(33, 34)), 0);
    Ortsbildname.Setze("TAVERNE2.PIZ");
    Gaesteliste.Setze("(gast1.bru,fehlt.bru,GAST2.bru)");
    ZeichneTavernengaeste(Gaesteliste);
    EXPECT_FALSE(Gaesteliste.Leer()) << "figures belong to a running quest";
    Questdaten.Status = 1;
    ZeichneTavernengaeste(Gaesteliste);
    EXPECT_EQ(Punkt(51, 61), 34) << "sprite 1 of the last set lies on top";
    EXPECT_EQ(Schirm.Hintergrund[61 * 640 + 51], 34) << "restores keep the figures";
    EXPECT_TRUE(Gaesteliste.Leer());
    Gaesteliste.Setze("(gast1.bru");
    ZeichneTavernengaeste(Gaesteliste);
    EXPECT_EQ(Punkt(51, 61), 32) << "a list without its closing parenthesis ends with the text";
}

}  // namespace
