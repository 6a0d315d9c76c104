// The ledger's page of delivery contracts: each running contract shows its good's icon between the
// units and the good's name.
#include <string>
#include <vector>

#include "game/screens/kontorbuch.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "schirmwelt.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"

namespace {

using Kontorbuchseiten = Gebaeudetest;

TEST_F(Kontorbuchseiten, LieferungZeigtDasSymbolIhrerWare) {
    Haendler(0, Hamburg, {100000});
    // The goods icons: one sprite in a colour that nothing else on the page uses.
    SpriteVorlage symbol;
    symbol.W = 16, symbol.H = 10;
    symbol.Pixel.assign(16 * 10, 77);
    ASSERT_GT(SchreibeBrush("kbicon.bru", BaueRlesSet(std::vector{symbol})), 0);
    Warentypen[7].Einheit = 100;
    Warentypen[7].Icon = 0;
    Texte.Ware[7].Setze("Wein");
    Jahr = 1565;
    Liefervertrag& v = Staedte[Lissabon].Vertraege[0];
    v.WARENTERMIN_AKTIV = 1;
    v.WARENART = 7, v.WARENMENGE = 5000, v.PREIS_WARENTERMIN = 30;
    v.Tag = 1, v.Monat = 3, v.Jahr = 1566;
    // six pages on, to the contracts; then the ledger is left
    std::string skript = "wait 100\n";
    for (int i = 0; i < 6; ++i) skript += "click 555 425\nwait 100\n";
    Skript(skript + "rclick\nwait 50\n");
    Kontorbuch(0);
    int punkte = 0;
    for (int y = 79; y < 371; ++y)
        for (int x = 68; x < 308; ++x) punkte += Schirm.Videospeicher[y * 640 + x] == 77;
    EXPECT_EQ(punkte, 16 * 10);
}

}  // namespace
