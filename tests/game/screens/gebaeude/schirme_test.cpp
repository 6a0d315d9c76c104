// Screens driven by scripted clicks: the loading book moves goods, the ledger picks a flagship,
// and a shot of each with large sums.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/screens/kontorbuch.h"
#include "game/screens/lagerschirm.h"
#include "game/screens/warenauswahl.h"
#include "game/screens/werftschirme.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/spielschriften.h"
#include "present/einblendung.h"
#include "schirmwelt.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/testfont.h"

namespace {

class Schirme : public Gebaeudetest {
protected:
    static std::string Foto(const char* name) {
        const char* ziel = std::getenv("KORD_FOTOS");
        return std::string("shot ") + (ziel ? ziel : "/tmp") + "/" + name + "\n";
    }
};

TEST_F(Schirme, LadebuchBringtWareAusDemLagerInsSchiff) {
    Haendler(0, Hamburg, {900000});
    AktuellerSpieler = 0;
    Spieler& s = Spielerliste[0];
    s.Geld = 1234567890;
    Warentypen[0].Einheit = 100;
    Warentypen[0].Volumen = 100;
    s.GesLagerkapazitaet[Hamburg] = 2000000;
    s.FreieGesLagerkapazitaet[Hamburg] = 1000000;
    s.Lagerbestand[Hamburg][0] = 1000000;
    Texte.InsSchiff.Setze("ins Schiff");
    Texte.InsLager.Setze("ins Lager");
    // The direction word turns to "into the ship"; a click on the first row, the scale at its right end, a click; then
    // leave.
    Skript("wait 100\nclick 75 400\nwait 50\n" + Foto("ladebuch.png") +
           "click 100 125\nwait 50\nmove 630 300\nwait 50\nclick 630 300\n" + "wait 50\nrclick\n");
    WarenVerladen(0, Hamburg, 0);
    const int32_t einheiten = (900000 - 10 * 500) / 100;  // the volume of the free hold
    EXPECT_EQ(s.Ladung[0], einheiten * 100);
    EXPECT_EQ(s.Lagerbestand[Hamburg][0], 1000000 - einheiten * 100);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[Hamburg], 1000000 + einheiten * 100);
}

TEST_F(Schirme, KontorbuchWaehltDasFlaggschiff) {
    Haendler(0, Hamburg, {100000, 100000});
    Spielerliste[0].Schiffe[0].Fla = 1;
    Spielerliste[0].Geld = 2000000000;
    Skript("wait 100\n" + Foto("kontorbuch.png") + "click 100 132\nwait 50\nrclick\n");
    Kontorbuch(0);
    EXPECT_EQ(Spielerliste[0].Schiffe[0].Fla, 0);
    EXPECT_EQ(Spielerliste[0].Schiffe[1].Fla, 1);
}

}  // namespace

namespace {

TEST_F(Schirme, WarenauswahlNimmtZurueckUndVerwirftDenRest) {
    Haendler(0, Hamburg, {10000});
    Warentypen[0].Einheit = 100;
    Warentypen[0].Volumen = 100;
    Spielerliste[0].Ladung[0] = 10000;  // twice what the ship holds
    // The first row, the scale at its right end, a click; Escape and yes end the choice.
    Skript("wait 100\nclick 100 125\nwait 50\nmove 630 300\nwait 50\nclick 630 300\nwait 50\n" +
           Foto("warenauswahl.png") + "key Esc\nwait 100\nkey Enter\n");
    Warenauswahl(0);
    EXPECT_EQ(Spielerliste[0].Ladung[0], 5000);  // the crew's room leaves 50 units
    EXPECT_EQ(Spielerliste[0].FRaum, 0);
}

TEST_F(Schirme, WarenauswahlMitDenTastenDesHandelsbuchs) {
    Haendler(0, Hamburg, {10000});
    Warentypen[0].Einheit = 100;
    Warentypen[0].Volumen = 100;
    Spielerliste[0].Ladung[0] = 10000;
    // The pointer rests below the pages. Enter twice loads half of the 50 units that fit; space turns to
    // "out of the ship", Enter, one step right and Enter put 13 of the 25 back; a "no" to the end question
    // changes nothing, a "yes" ends.
    Skript(
        "move 320 450\nwait 100\nkey Enter\nkey Enter\nkey Space\nkey Enter\nkey Right\nkey Enter\n"
        "key Esc\nwait 100\nkey Esc\nwait 100\nkey Esc\nwait 100\nkey Enter\n");
    Warenauswahl(0);
    EXPECT_EQ(Spielerliste[0].Ladung[0], 1200);
}

}  // namespace

namespace {

TEST_F(Schirme, SchiffsmarktKauftDasAngebot) {
    Haendler(0, Hamburg, {100000});
    Spielerliste[0].Geld = 987654321;
    Texte.Kaufen.Setze("Kaufen");
    Texte.Verkaufen.Setze("Verkaufen");
    Texte.Ja.Setze("Ja");
    Texte.Nein.Setze("Nein");
    Schiffsverkauf& v = Staedte[Hamburg].Verkauf[2];
    v.Typ = 3, v.Tonnage = 250000, v.SZ = 70, v.RZ = 60, v.Wert = 123456, v.Besitzer = 6;
    // Buy, the confirm spot, yes: the only offer is gone and the screen ends by itself.
    Skript("wait 100\nclick 150 405\nwait 100\nmove 350 150\nwait 100\n" + Foto("schiffsmarkt.png") +
           "click 350 150\nwait 100\nclick 180 405\nwait 100\n");
    Schiffsmarkt(Hamburg, 0);
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 2);
    EXPECT_EQ(Spielerliste[0].Schiffe[1].Tonnage, 250000);
    EXPECT_EQ(Spielerliste[0].Geld, 987654321 - 123456);
    EXPECT_EQ(Spielerliste[6].Geld, 123456);
    EXPECT_EQ(v.Typ, KeinSchiff);
}

}  // namespace

namespace {

// The goods selection writes its rows in the second font; a second font taller than the standard
// one shows whether the row frame and the row clicks measure the rows that are drawn.
class HoheZweitschrift : public Schirme {
protected:
    void SetUp() override {
        Schirme::SetUp();
        FontBauplan plan = testfont::Bauplan();
        plan.Hoehe = 14;
        for (FontGlyphe& g : plan.Glyphen) g.Pixel.resize(static_cast<size_t>(g.Breite) * plan.Hoehe, 0);
        ASSERT_EQ(SchreibeFont((Ordner / "hochfont").c_str(), plan), 0);
        FontZweit = LadeFont("hochfont");
        ASSERT_NE(FontZweit, nullptr);
        Haendler(0, Hamburg, {900000});
        for (int g = 0; g < 10; ++g) {
            Warentypen[g].Einheit = Warentypen[g].Volumen = 100;
            Texte.Ware[g].Setze("Ware");
            Spielerliste[0].Ladung[g] = 1000;
        }
    }
    /// Baseline of row i, as the book lays out its rows in a font 14 high.
    static int Zeile(int i) { return 120 + 14 + i * 15; }
};

TEST_F(HoheZweitschrift, ZeilenStehenWoRahmenUndKlickSieSuchen) {
    int32_t pool[30]{};
    for (int g = 0; g < 10; ++g) pool[g] = 1000;
    NimmFont(FontStandard);
    ZeigeAuswahlSeite(0, 0, pool);
    // The name of every row lies in its row's band, from 68 on.
    for (int i = 0; i < 10; ++i) {
        int tinte = 0;
        for (int y = Zeile(i) - 13; y <= Zeile(i); ++y)
            for (int x = 68; x < 100; ++x) tinte += Schirm.Videospeicher[y * 640 + x] != 200;
        EXPECT_GT(tinte, 10) << "row " << i;
    }
}

TEST_F(HoheZweitschrift, KlickNimmtDieGeklickteZeile) {
    // A click on each of rows 9 to 0 with the pointer at the scale's right end, then a click to
    // commit: every good comes back aboard in full.
    std::string skript = "wait 100\n";
    for (int i = 9; i >= 0; --i) {
        const std::string y = std::to_string(Zeile(i) - 5);
        skript += "click 100 " + y + "\nwait 50\nmove 630 " + y + "\nwait 50\nclick 630 " + y + "\nwait 50\n";
    }
    Skript(skript + Foto("warenauswahl-zeilen.png") + "key Esc\nwait 100\nkey Enter\n");
    Warenauswahl(0);
    for (int g = 0; g < 10; ++g) EXPECT_EQ(Spielerliste[0].Ladung[g], 1000) << "good " << g;
}

TEST_F(HoheZweitschrift, EnterSetztVonDerRuhendenMausAus) {
    // The pointer rests over the page; Enter starts setting at half of what fits, and only arrows
    // change it: two steps right from 5 of 10 units, then Enter commits 7.
    Spielerliste[0].Ladung[0] = 1000;
    Skript(
        "move 100 200\nwait 100\nkey Enter\nwait 50\nkey Right\nkey Right\nwait 50\nkey Enter\nwait 50\n"
        "key Esc\nwait 100\nkey Enter\n");
    Warenauswahl(0);
    EXPECT_EQ(Spielerliste[0].Ladung[0], 800);
}

// The loading book's capacity lines above and below the goods rows are in the second font, the rows
// in the standard one. The tall font's glyphs are the standard ones with five empty rows below, so
// a line in it has its ink from 13 to 5 rows above its baseline, one in the standard font from 8 to 0.
TEST_F(HoheZweitschrift, LadebuchSchreibtDieKapazitaetenInDerZweitenSchrift) {
    AktuellerSpieler = 0;
    Texte.Kapazitaet.Setze("Kapazitaet");
    Texte.Haeuser.Setze("Haeuser");
    Texte.Schiff.Setze("Schiff");
    Spielerliste[0].GesLagerkapazitaet[Hamburg] = Spielerliste[0].FreieGesLagerkapazitaet[Hamburg] = 99000;
    Skript("wait 100\nrclick\n");
    WarenVerladen(0, Hamburg, 0);
    const auto tinte = [](int y0, int y1, int x0, int x1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x < x1; ++x) n += Schirm.Videospeicher[y * 640 + x] != 200;
        return n;
    };
    // The standard font's rows are 10 apart: the header at 120, the goods from 130, the fleet at 230.
    struct Zeile {
        const char* Name;
        int Basis, X0, X1;
    };
    for (const Zeile z :
         {Zeile{"capacity", 120, 150, 308}, Zeile{"warehouses", 120, 350, 460}, Zeile{"fleet", 230, 350, 460}}) {
        EXPECT_GT(tinte(z.Basis - 13, z.Basis - 9, z.X0, z.X1), 10) << z.Name;
        EXPECT_EQ(tinte(z.Basis - 3, z.Basis, z.X0, z.X1), 0) << z.Name;
    }
    // A goods row stays in the standard font.
    EXPECT_GT(tinte(130 - 3, 130, 68, 100), 5);
}

// A click on a warehouse's row marks it in colour 2 while the repair question stands.
TEST_F(Schirme, LadebuchMarktDasGewaehlteLagerhausVorDerFrage) {
    Haendler(0, Hamburg, {100000});
    AktuellerSpieler = 0;
    for (int i : {0, 1}) {
        Gebaeude& g = Gebaeudeliste[i];
        g.Besitzer = 0, g.Stadt = Hamburg, g.NutzKapazitaet = 100000 * (i + 1), g.Zustand = 50;
    }
    Texte.Kubikmeter.Setze("cbm");
    Texte.WG0044.Setze("Reparieren?");
    // Two pixels of text colours 2 and 0 in the corner, to tell them apart in the shot.
    Schirm.Videospeicher[639] = SchirmFarbe(2);
    Schirm.Videospeicher[638] = SchirmFarbe(0);
    const std::string foto = (Ordner / "lagerfrage.png").string();
    // The second warehouse's row (baseline 140), the question, no, and the book is left.
    Skript("wait 100\nclick 100 137\nwait 300\nshot " + foto + "\nrclick\nwait 200\nrclick\n");
    WarenVerladen(0, Hamburg, 3);
    const ::Foto bild = LeseFoto(foto);
    ASSERT_FALSE(bild.Rgb.empty());
    const uint8_t* zwei = Pixel(bild, 639, 0);
    ASSERT_FALSE(std::equal(zwei, zwei + 3, Pixel(bild, 638, 0)));
    const auto rot = [&](int basis) {
        int n = 0;
        for (int y = basis - 8; y <= basis; ++y)
            for (int x = 68; x < 400; ++x) n += std::equal(zwei, zwei + 3, Pixel(bild, x, y));
        return n;
    };
    EXPECT_GT(rot(140), 10) << "the chosen row";
    EXPECT_EQ(rot(130), 0) << "the other row";
}

}  // namespace

namespace {

// The three books draw their page arrows in the top of the arrow boxes, where the pages of the
// books' pictures still lie; the boxes' lower part is the dark binding.
struct Buchfall {
    const char* Name;
    void (*Oeffne)();
    const char* Ende;
};
class Buchpfeile : public Schirme, public testing::WithParamInterface<Buchfall> {};
TEST_P(Buchpfeile, StehenObenInIhrenKaesten) {
    Haendler(0, Hamburg, {100000});
    AktuellerSpieler = 0;
    Spielerliste[0].GesLagerkapazitaet[Hamburg] = 1000;
    Skript(std::string("wait 100\n") + GetParam().Ende);
    GetParam().Oeffne();
    for (int x0 : {70, 530}) {
        int oben = 0, unten = 0;
        for (int y = 410; y < 440; ++y)
            for (int x = x0; x < x0 + 50; ++x) (y <= 425 ? oben : unten) += Schirm.Videospeicher[y * 640 + x] != 200;
        EXPECT_GT(oben, 3) << "arrow at " << x0;
        EXPECT_EQ(unten, 0) << "arrow at " << x0;
    }
}
// The loading book's capacities of warehouse and fleet stand on the right page, not on the spine.
TEST_F(Schirme, LadebuchSchreibtNichtAufDenBuchruecken) {
    Haendler(0, Hamburg, {100000});
    AktuellerSpieler = 0;
    Spielerliste[0].GesLagerkapazitaet[Hamburg] = Spielerliste[0].FreieGesLagerkapazitaet[Hamburg] = 99000;
    Skript("wait 100\nrclick\n");
    WarenVerladen(0, Hamburg, 0);
    // the header's line and the line below the rows, in the second font
    NimmFont(FontZweit);
    const int fh = FontHoehe();
    for (int zeile : {0, 11}) {
        const int unten = 120 + (fh + 1) * zeile;
        int tinte = 0, rechts = 0;
        for (int y = unten - fh + 1; y <= unten; ++y) {
            for (int x = 326; x < 346; ++x) tinte += Schirm.Videospeicher[y * 640 + x] != 200;
            for (int x = 346; x < 420; ++x) rechts += Schirm.Videospeicher[y * 640 + x] != 200;
        }
        EXPECT_EQ(tinte, 0) << "line " << zeile;
        EXPECT_GT(rechts, 10) << "line " << zeile;
    }
}

// A hover label with its outline leaves nothing behind when it goes, not even the outline's pixels
// beside and below the glyphs' cells.
TEST_F(Schirme, SchildMitUmrissGehtGanz) {
    static const char text[] = "Schreibzeug";
    NimmFont(FontStandard);
    SetzeTextFarbe(5);
    NeueEinblendung(100, 50, TextBreite(text) + 2, text, 0, 0);
    ZeichneEinblendungen();
    int tinte = 0;
    for (int y = 80; y < 110; ++y)
        for (int x = 40; x < 200; ++x) tinte += Schirm.Videospeicher[y * 640 + x] != 200;
    ASSERT_GT(tinte, 10);
    NeueEinblendung(0, 0, 0, text, EinblendungWeg, 0);
    ZeichneEinblendungen();
    tinte = 0;
    for (int y = 80; y < 110; ++y)
        for (int x = 40; x < 200; ++x) tinte += Schirm.Videospeicher[y * 640 + x] != 200;
    EXPECT_EQ(tinte, 0);
    LoescheEinblendungen();
}

INSTANTIATE_TEST_SUITE_P(Buch, Buchpfeile,
                         testing::Values(Buchfall{"Kontorbuch", [] { Kontorbuch(0); }, "rclick\n"},
                                         Buchfall{"Ladebuch", [] { WarenVerladen(0, Hamburg, 0); }, "rclick\n"},
                                         Buchfall{"Warenauswahl", [] { Warenauswahl(0); },
                                                  "key Esc\nwait 100\nkey Enter\n"}),
                         [](const auto& fall) { return std::string(fall.param.Name); });

}  // namespace

namespace {

TEST_F(Schirme, GebaeudereparaturSchreibtAufIhrenRahmenUndGibtDenGrundZurueck) {
    // Its captions stand whole beside the values, and closing it puts back what lay under the frame.
    Haendler(0, Hamburg, {100000});
    Gebaeude& g = Gebaeudeliste[0];
    g.Besitzer = 0, g.Stadt = Hamburg, g.NutzKapazitaet = 100000, g.Zustand = 50;
    Spielerliste[0].Geld = 100000;
    Texte.Reparatur.Setze("Reparatur");
    Texte.Reparaturzeit.Setze("Reparaturzeit");
    Texte.Preis.Setze("Preis");
    for (int y = 300; y < 320; ++y) std::memset(Schirm.Videospeicher + y * 640 + 200, 5, 40);  // not in the picture
    const char* ziel = std::getenv("KORD_FOTOS");
    const std::string foto = std::string(ziel ? ziel : Ordner.c_str()) + "/gebaeudereparatur.png";
    Skript("move 300 300\nwait 100\nshot " + foto + "\nrclick\nwait 50\n");
    GebaeudeReparatur(0, Hamburg, 0);
    EXPECT_EQ(Schirm.Videospeicher[310 * 640 + 220], 5);
    EXPECT_EQ(g.Reparatur, 0);
    const ::Foto bild = LeseFoto(foto);
    ASSERT_FALSE(bild.Rgb.empty());
    // "Reparaturzeit:" on row 5 runs from x 92 + 45 to beyond x 92 + 120.
    int tinte = 0;
    for (int y = 241; y <= 250; ++y)
        for (int x = 92 + 100; x < 92 + 140; ++x) tinte += Pixel(bild, x, y)[0] < 100;
    EXPECT_GT(tinte, 10);
}

}  // namespace

namespace {

// The ledger with its type and goods icons: sprite n of each set a block of its own colour, so that a
// page shows which icon stands where.
class Kontorbuchsymbole : public Schirme {
protected:
    static constexpr int Typfarbe = 100, Warenfarbe = 140;
    void SetUp() override {
        Schirme::SetUp();
        const auto bloecke = [](int n, uint8_t farbe) {
            std::vector<SpriteVorlage> s(n);
            for (int i = 0; i < n; ++i) s[i] = {12, 8, std::vector<uint8_t>(96, static_cast<uint8_t>(farbe + i))};
            return s;
        };
        ASSERT_GT(SchreibeBrush("typ.bru", BaueRlesSet(bloecke(7, Typfarbe))), 0);
        ASSERT_GT(SchreibeBrush("kbicon.bru", BaueRlesSet(bloecke(30, Warenfarbe))), 0);
        for (int g = 0; g < AnzahlWaren; ++g) {
            Warentypen[g].Einheit = Warentypen[g].Volumen = 100;
            Warentypen[g].Icon = static_cast<int8_t>(g);
            Texte.Ware[g].Setze("Ware");
        }
        Haendler(0, Hamburg, {100000, 100000});
        Spielerliste[0].Schiffe[0].Fla = 1;
        Spielerliste[0].Schiffe[1].Typ = 3;
    }
    /// Pixels of colour `farbe` in the box.
    static int Farbe(uint8_t farbe, int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += Schirm.Videospeicher[y * 640 + x] == farbe;
        return n;
    }
    /// Clicks on the right page arrow `n` times.
    static std::string Blaettere(int n) {
        std::string s = "wait 100\n";
        for (int i = 0; i < n; ++i) s += "click 555 415\nwait 100\n";
        return s;
    }
    // The rows of a 9 pixel font: the ships' names at 97 + 39 n, the guns in the cargo from 302 in steps
    // of 10 in the order 24, 28, 29, 25, 26, 27, the loot page's lines at 88 + 10 r.
    static constexpr int Schiffzeile(int n) { return 97 + 39 * n; }
};

TEST_F(Kontorbuchsymbole, BewaffnungZeigtTypenUndGeschuetzeMitSymbolen) {
    for (int g = 24; g < 30; ++g) Spielerliste[0].Ladung[g] = 300;
    Skript(Blaettere(2) + "rclick\n");
    Kontorbuch(0);
    // Every ship its type's icon beside its name, the flagship too.
    EXPECT_GT(Farbe(Typfarbe + 1, 232, Schiffzeile(0) - 9, 12, 9), 50);
    EXPECT_GT(Farbe(Typfarbe + 3, 232, Schiffzeile(1) - 9, 12, 9), 50);
    // Each gun in the cargo with its icon at the end of its line.
    static constexpr int Reihenfolge[6] = {24, 28, 29, 25, 26, 27};
    for (int r = 0; r < 6; ++r) {
        const int zeile = Schiffzeile(5) + 10 * (r + 1);
        EXPECT_GT(Farbe(static_cast<uint8_t>(Warenfarbe + Reihenfolge[r]), 246, zeile - 9, 12, 9), 50)
            << "good " << Reihenfolge[r];
    }
}

TEST_F(Kontorbuchsymbole, BeuteseiteZeigtDenProviantMitSymbolen) {
    Spielerliste[0].Spielerzustand = 2;
    for (int g = 3; g <= 5; ++g) Spielerliste[0].Ladung[g] = 500;
    Skript(Blaettere(8) + "rclick\n");
    Kontorbuch(0);
    for (int g = 3; g <= 5; ++g) {
        const int zeile = 88 + 10 * (3 + g);
        EXPECT_GT(Farbe(static_cast<uint8_t>(Warenfarbe + g), 246, zeile - 9, 12, 9), 50) << "good " << g;
    }
}

TEST_F(Kontorbuchsymbole, GeschuetzvorratFolgtDerGeradeEingestelltenZelle) {
    // Four guns of the first column aboard, none in the cargo. A click on the cell takes them off: while
    // the new count is set, the cargo's line already shows the four, as the page shows them once the
    // count is committed (the pointer did not move: nothing goes back aboard).
    Spielerliste[0].Schiffe[0].Bewaffnung[2] = 4;  // the first column
    ASSERT_EQ(Geschuetzzahl(0, 0, 0), 4);
    const std::string vorher = (Ordner / "vorher.png").string(), beim = (Ordner / "beim.png").string(),
                      nachher = (Ordner / "nachher.png").string();
    Skript(Blaettere(2) + "move 350 92\nwait 100\nshot " + vorher + "\nclick 350 92\nwait 300\nshot " + beim +
           "\nclick 350 92\nwait 300\nshot " + nachher + "\nrclick\n");
    Kontorbuch(0);
    EXPECT_EQ(Spielerliste[0].Ladung[24], 400);
    const ::Foto a = LeseFoto(vorher), b = LeseFoto(beim), c = LeseFoto(nachher);
    ASSERT_FALSE(a.Rgb.empty() || b.Rgb.empty() || c.Rgb.empty());
    const auto gleich = [](const ::Foto& p, const ::Foto& q) {
        for (int y = Schiffzeile(5) + 1; y <= Schiffzeile(5) + 10; ++y)
            for (int x = 68; x < 246; ++x)
                if (!std::equal(Pixel(p, x, y), Pixel(p, x, y) + 3, Pixel(q, x, y))) return false;
        return true;
    };
    EXPECT_FALSE(gleich(a, c)) << "the committed page shows the guns in the cargo";
    EXPECT_TRUE(gleich(b, c)) << "the line while setting shows them already";
}

}  // namespace
