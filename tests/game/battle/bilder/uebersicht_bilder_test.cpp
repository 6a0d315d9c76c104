// The battle drawn with the game's own pictures, sprites and fonts from the built data disc, on
// battles constructed directly: the fleet overview, which the game reaches only at level 4, and
// the ships at the closest level. KORD_SCHUESSE names a directory that keeps the shots for a look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"

namespace {

namespace fs = std::filesystem;

/// A scratch directory that holds every file of the data disc, as the battle reads them from its
/// own directory; the machine started once for the whole program.
class Umgebung : public testing::Environment {
public:
    void SetUp() override {
        const kordlauf::Bau bau;
        if (!bau.Fehlt.empty()) {
            Fehlt = bau.Fehlt;
            return;
        }
        Ordner = kordlauf::NeuerOrdner("kord-schlachtbilder");
        for (const auto& e : fs::directory_iterator(bau.Cd / "KORDAVIN"))
            fs::create_symlink(e.path(), Ordner / e.path().filename());
        fs::current_path(Ordner);
        setenv("KORDAVINE_DRIVE_C", Ordner.c_str(), 1);
        pc::SetzeSkript("", false);
        ScrmInit(0, nullptr);
        BrushPfad[0] = HigruPfad[0] = '\0';
    }
    void TearDown() override {
        if (!Ordner.empty()) fs::remove_all(Ordner);
    }
    static inline std::string Fehlt;
    fs::path Ordner;
};

const auto* const Angemeldet = testing::AddGlobalTestEnvironment(new Umgebung);

class Schlachtbilder : public testing::Test {
protected:
    void SetUp() override {
        if (!Umgebung::Fehlt.empty()) GTEST_SKIP() << Umgebung::Fehlt;
        Uhr = std::make_unique<Schlachtuhr>(42);
        AktuelleSchlachtuhr = Uhr.get();
        AlleSchiffe().clear();
    }
    void TearDown() override {
        AlleSchiffe().clear();
        AktuelleSchlachtuhr = nullptr;
        Uhr.reset();
        pc::Warte(1000);
    }
    /// A ship of type `typ` in a fleet at a point of the land mask (a start point), heading east.
    static Schiff* Setze(Seeschlacht& s, int typ, int mx, int my, int flotte, int flagge) {
        auto schiff = ErzeugeSchiffTyp(typ, 0, 0, 4 * mx, 4 * my, 4 * mx + 400, 4 * my);
        SchiffsDaten d;
        d.Id = ++Id;
        d.Besitzer = flotte;
        d.Rumpf = d.Takelage = 100;  // percent
        schiff->LadeSchiffsDaten(d);
        return static_cast<Schiff*>(s.AddSchiffToFlotte(std::move(schiff), flotte, flagge));
    }
    /// A shot of the screen, kept in KORD_SCHUESSE when that is set.
    static void Knipse(const char* name) {
        const char* ziel = std::getenv("KORD_SCHUESSE");
        if (ziel) pc::Bildschirmfoto((fs::path(ziel) / name).c_str());
    }
    /// The page on show.
    static const uint8_t* Sichtseite() {
        uint8_t* seite = nullptr;
        int linear = 0, versatz = 0;
        HoleSeite(HoleSichtSeite(), seite, linear, versatz);
        return seite + versatz;
    }
    std::unique_ptr<Schlachtuhr> Uhr;
    static inline int Id = 0;
};

// Edinburgh's overview with both fleets at their start points, one of them at the map's top
// edge: every ship's box carries its letter, whole and beside it; both blocks of the panel are
// written; the water moves between two shots.
TEST_F(Schlachtbilder, Flottenuebersicht) {
    Seeschlacht s(1, 0, KeineFlotte);
    s.RichteSchirmEin("kori.ini");
    s.SetSpieler1(0, "Ilsabe Quendt");
    s.SetComputerSpieler(4, "Hark Oltmanns");
    const int punkte[6][3] = {{Galeone, 35, 20},   {Fregatte, 200, 50}, {Pinasse, 280, 45},
                              {Karacke, 500, 115}, {Holk, 415, 65},     {Fleute, 340, 125}};
    Schiff* schiffe[6];
    for (int i = 0; i < 6; ++i)
        schiffe[i] = Setze(s, punkte[i][0], punkte[i][1], punkte[i][2], i < 3 ? 0 : 4, i % 3 == 0);
    const fs::path ziel = std::getenv("KORD_SCHUESSE") ? fs::path(std::getenv("KORD_SCHUESSE")) : fs::current_path();
    const fs::path a = ziel / "uebersicht_a.png", b = ziel / "uebersicht_b.png";
    pc::SkriptAnhaengen("wait 1500\nshot " + a.string() + "\nwait 200\nshot " + b.string() + "\nkey Enter\n");
    s.SetzeZoom(4);
    s.ZeigeFlottenUebersicht();
    EXPECT_EQ(s.Zoomstufe(), 3);

    // The last frame still shows: what differs from the composed background is drawn on it.
    uint8_t* grund = nullptr;
    int linear = 0, versatz = 0;
    HoleSeite(SeiteHintergrund, grund, linear, versatz);
    grund += versatz;
    const uint8_t* bild = Sichtseite();
    auto gezeichnet = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += bild[y * 640 + x] != grund[y * 640 + x];
        return n;
    };
    for (Schiff* schiff : schiffe) {
        SCOPED_TRACE(schiff->GetTypName());
        const int px = schiff->GetX() / 10 + 18, py = schiff->GetY() / 10 + 18;
        EXPECT_GE(py - 10, 0) << "the letter's top on the screen";
        EXPECT_EQ(gezeichnet(px, py, px + 5, py + 5), 25) << "the box";
        EXPECT_GT(gezeichnet(px + 6, py - 10, px + 18, py + 6), 8) << "the letter right of the box";
    }
    EXPECT_GT(gezeichnet(350, 30, 640, 210), 1000) << "player 1's block";
    EXPECT_GT(gezeichnet(350, 230, 640, 410), 1000) << "the computer's block";
    // The counts of the seven type lines stand in one column in both blocks: the blanks before
    // them line them up in a face of fixed width.
    for (const int y0 : {50, 250}) {
        int links = 640, rechts = 0;
        for (int t = 0; t < 7; ++t) {
            const int unten = y0 + 20 + 10 * t;
            int x = 639, luecke = 0;
            while (x > 370 && gezeichnet(x, unten - 9, x + 1, unten + 1) == 0) --x;  // the count's right edge
            for (; x > 370 && luecke < 4; --x) luecke = gezeichnet(x, unten - 9, x + 1, unten + 1) ? 0 : luecke + 1;
            links = std::min(links, x + 5);
            rechts = std::max(rechts, x + 5);
        }
        EXPECT_LE(rechts - links, 2) << "block at " << y0;
    }

    const Foto fa = LeseFoto(a), fb = LeseFoto(b);
    ASSERT_FALSE(fa.Rgb.empty());
    ASSERT_FALSE(fb.Rgb.empty());
    int bewegt = 0;
    for (int y = 240; y < 480; ++y)
        for (int x = 0; x < 320; ++x) bewegt += std::memcmp(Pixel(fa, x, y), Pixel(fb, x, y), 3) != 0;
    EXPECT_GT(bewegt, 1000) << "the sea below the small map cycles its colours";
}

// At the closest level the pennants fly in their fleet's colour, the flagships' a step lighter.
TEST_F(Schlachtbilder, WimpelDerFlotten) {
    Seeschlacht s(1, 0, KeineFlotte);
    s.RichteSchirmEin("kori.ini");
    s.SetSpieler1(0, "Ilsabe Quendt");
    s.SetComputerSpieler(4, "Hark Oltmanns");
    s.SetzeZoom(0);
    struct Fall {
        int Typ, Flotte, Flagge, Wimpel;
    };
    const Fall faelle[4] = {{Galeone, 0, 1, 15}, {Fregatte, 0, 0, 13}, {Karacke, 4, 1, 147}, {Fleute, 4, 0, 145}};
    Schiff* schiffe[4];
    for (int i = 0; i < 4; ++i)
        schiffe[i] = Setze(s, faelle[i].Typ, 60 + 30 * (i % 2), 40 + 25 * (i / 2), faelle[i].Flotte, faelle[i].Flagge);
    s.RunSeeschlacht(1);
    Knipse("wimpel.png");
    const uint8_t* bild = Sichtseite();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(schiffe[i]->GetTypName());
        int x = 0, y = 0;
        schiffe[i]->GetBildschirmPosition(x, y);
        int wimpel = 0;
        for (int v = std::max(0, y - 60); v < std::min(480, y + 20); ++v)
            for (int u = std::max(0, x - 40); u < std::min(640, x + 40); ++u)
                wimpel += bild[v * 640 + u] == faelle[i].Wimpel;
        EXPECT_GT(wimpel, 0);
    }
}

// The end screen of a won battle and the lower deck, for a look (KORD_SCHUESSE).
TEST_F(Schlachtbilder, EndbildschirmUndUnterdeck) {
    auto* s = new Seeschlacht(1, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    s->SetSpieler1(0, "Ilsabe Quendt");
    s->SetComputerSpieler(4, "Hark Oltmanns");
    Setze(*s, Galeone, 140, 100, 0, 1);
    Setze(*s, Fregatte, 170, 100, 0, 0);
    Schiff* feind = Setze(*s, Karacke, 500, 115, 4, 1);
    Setze(*s, Holk, 415, 65, 4, 0);
    const fs::path ziel = std::getenv("KORD_SCHUESSE") ? fs::path(std::getenv("KORD_SCHUESSE")) : fs::current_path();
    s->RunSeeschlacht(1);
    pc::SkriptAnhaengen("move 70 420\ndown right\nwait 100\nup\nwait 800\nshot " + (ziel / "unterdeck.png").string() +
                        "\nclick 20 342\nwait 300\nshot " + (ziel / "unterdeck_halbe.png").string() +
                        "\nclick 310 300\nwait 500\n");
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(s->Frame());
    for (int i = 0; i < 50 && !feind->IstSinkend() && !feind->IstExplodierend(); ++i) feind->UpdateSchiffZustand(5000);
    pc::SkriptAnhaengen("wait 8000\nshot " + (ziel / "ende.png").string() + "\nclick 320 405\nwait 500\nshot " +
                        (ziel / "ende_ok.png").string() + "\nclick 320 355\nwait 500\n");
    s->RunSeeschlacht(-1);
    EXPECT_TRUE(s->IstBeendet());
    delete s;
}

/// How much brighter the selection frame's colour 5 is than the background page under its top and
/// bottom lines (rows `oben` and `unten`, columns x0 to x1 - 1), in 63rds of full brightness.
double RahmenUeberGrund(int x0, int x1, int oben, int unten) {
    uint8_t* bild = nullptr;
    int linear = 0, versatz = 0;
    HoleSeite(SeiteHintergrund, bild, linear, versatz);
    bild += versatz;
    auto helle = [](int farbe) {
        uint8_t rgb[3];
        pc::HoleDac(farbe, 1, rgb);
        return 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
    };
    double grund = 0;
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y : {oben, unten}) grund += helle(bild[y * 640 + x]), ++n;
    return helle(SchirmFarbe(5)) - grund / n;
}

// On the lower deck the frame around the chosen broadside mode, thin and in colour 5, stands out
// from the picture along each of its three places.
TEST_F(Schlachtbilder, BreitseitenrahmenHebtSichAb) {
    Seeschlacht s(1, 0, KeineFlotte);
    s.RichteSchirmEin("kori.ini");
    s.ZeigeSchlachtBild("UNTRDECK.PIZ", 0, 0);
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        const int oben = 317 + 16 * art, unten = oben + 17;
        EXPECT_GT(RahmenUeberGrund(7, 169, oben, unten), 15.0) << "of 63";
    }
}

// The order menu's thin frame in colour 5 round the row under the pointer stands out from the
// menu's ground along its top and bottom lines in every row.
TEST_F(Schlachtbilder, BefehlsmenueZeigtDieGewaehlteZeile) {
    Seeschlacht s(1, 0, KeineFlotte);
    s.RichteSchirmEin("kori.ini");
    s.SetSpieler1(0, "Ilsabe Quendt");
    s.RunSeeschlacht(1);  // the battle's palette and its panel sprites
    ASSERT_NE(s.GameSprites, nullptr);
    constexpr int MenueX = 100, MenueY = 100;
    ZeigeSetBild(s.GameSprites, 13, MenueX, MenueY, SeiteHintergrund);
    for (int zeile = 0; zeile < 9; ++zeile) {
        SCOPED_TRACE(zeile);
        const int oben = MenueY + 31 + 17 * zeile, unten = oben + 16;
        EXPECT_GT(RahmenUeberGrund(MenueX + 5, MenueX + 205, oben, unten), 15.0) << "of 63";
    }
}

// The players' pointers stay in the battle as they are in the game: every colour of the four coats'
// pointers is the same in the battle's palette as in the cabin's.
TEST_F(Schlachtbilder, MauszeigerBehaltenIhreFarben) {
    ASSERT_EQ(LadeBild("kajuete.piz"), 0);
    uint8_t spiel[768];
    std::memcpy(spiel, Schirm.Bilder->Palette, sizeof spiel);  // the picture's palette, not yet shown
    Seeschlacht s(1, 0, KeineFlotte);
    s.RichteSchirmEin("kori.ini");
    s.SetSpieler1(0, "Ilsabe Quendt");
    s.RunSeeschlacht(1);
    for (const char* name : {"maus1w.bru", "maus2r.bru", "maus3b.bru", "maus4g.bru"}) {
        SCOPED_TRACE(name);
        RlesSet* zeiger = LoadBrush(name);
        ASSERT_NE(zeiger, nullptr);
        uint8_t* pixel = nullptr;
        int w = 0, h = 0, schluessel = 0;
        HoleRohBild(zeiger, 0, &pixel, &w, &h, &schluessel);
        ASSERT_GT(w * h, 0);
        for (int i = 0; i < w * h; ++i) {
            const int farbe = pixel[i];
            if (farbe == schluessel) continue;
            EXPECT_EQ(0, std::memcmp(spiel + 3 * farbe, Schirm.Palette + 3 * farbe, 3)) << "entry " << farbe;
        }
        FreiBrush(zeiger);
    }
}

}  // namespace
