// A whole battle on the screen of the scripted machine: set-up, map over the sea, the end screens
// answered by the script, and the screen given back.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../hilfe/foto.h"
#include "../../hilfe/testfont.h"
#include "game/battle/control/bruecke.h"
#include "game/battle/control/seeschlacht.h"
#include "game/state/texttabelle.h"
#include "game/world/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "umgebung.h"

using namespace schlachtpruefung;

namespace {

class Bildschirm : public SchlachtTest {
protected:
    void SetUp() override {
        SchlachtTest::SetUp();
        HigruPfad[0] = '\0';
        for (const char* f : {"font14", "font14b", "font20"}) testfont::Schreibe(f);
        std::vector<uint8_t> palette(768), pixel(640 * 480, 1);
        for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>((i * 37 / 3) % 64);
        for (const char* b :
             {"meer.piz", "kleinHAM.piz", "endschla.piz", "layout35.piz", "batstart.piz", "UNTRDECK.PIZ"})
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
    /// Where a shot goes: the test's directory, or KORD_SCHLACHTBILDER to keep it for a look.
    static std::string Foto(const char* name) {
        const char* ziel = std::getenv("KORD_SCHLACHTBILDER");
        return ((ziel ? std::filesystem::path(ziel) : std::filesystem::current_path()) / name).string();
    }
    static std::string Lies(const std::string& pfad) {
        std::ifstream f(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static Schiff* Setze(Seeschlacht* s, int typ, int x, int y, int flotte, int flagge) {
        return static_cast<Schiff*>(s->AddSchiffToFlotte(BaueSchiff(typ, x, y, x + 400, y, flotte), flotte, flagge));
    }
};

TEST_F(Bildschirm, InfoboxDesZweitenSpielers) {
    auto* s = new Seeschlacht(0, 0, 1);
    s->RichteSchirmEin("kori.ini");
    s->SetzeZoom(0);
    Setze(s, Holk, 300, 300, 0, 1);
    Schiff* zwei = Setze(s, Holk, 500, 300, 1, 1);
    Setze(s, Pinasse, 400, 400, 4, 1);
    s->RunSeeschlacht(2);
    const std::string vor = Foto("info_vor.png"), box = Foto("info_box.png"), nach = Foto("info_nach.png");
    ASSERT_TRUE(pc::Bildschirmfoto(vor.c_str()));
    pc::SkriptAnhaengen("wait 100\nshot " + box + "\nkey 6\n");
    EXPECT_EQ(s->ZeigeInfoSpieler2(zwei), '6') << "the closing key goes on to the other tests";
    EXPECT_EQ(s->InfoZeiger, 2) << "player 2's own flagship is passed over";
    ASSERT_TRUE(pc::Bildschirmfoto(nach.c_str()));
    EXPECT_TRUE(Lies(box) != Lies(vor));
    EXPECT_TRUE(Lies(nach) == Lies(vor)) << "closing the box gives the screen back, frame and all";
    pc::SkriptAnhaengen("wait 100\nkey 0\n");
    EXPECT_EQ(s->ZeigeInfoSpieler2(zwei), 0) << "0 closes the box but is not tested again";
    EXPECT_EQ(s->InfoZeiger, 0) << "player 1's flagship is shown";
    delete s;
}

// The map is faded in with the ships and the status panel already on it.
TEST_F(Bildschirm, KarteBlendetMitSchiffenUndTafelEin) {
    auto* s = new Seeschlacht(0, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    Setze(s, Holk, 1280, 960, 0, 1);  // at level 3 about the screen's centre
    Setze(s, Holk, 2000, 1500, 4, 1);
    s->LadeSchlachtKarte();
    const uint8_t* seite = pc::Videospeicher();
    std::map<int, int> farben;
    for (int y = 220; y < 260; ++y)
        for (int x = 300; x < 340; ++x) ++farben[seite[y * 640 + x]];
    int schiff = 0;
    for (int f : {13, 15}) schiff += farben[f];
    EXPECT_GT(schiff, 0) << "the flagship with its pennant";
    EXPECT_EQ(seite[385 * 640 + 40], 3) << "the compass of the status panel";
    delete s;
}

// Back from the lower deck, the frame shows the battle loaded again, never a page of the deck.
TEST_F(Bildschirm, NachDemUnterdeckKommtDieSchlacht) {
    // Once from a frame that draws on page 1, once from one on page 0.
    for (int vorlauf = 0; vorlauf < 2; ++vorlauf) {
        SCOPED_TRACE(vorlauf);
        auto* s = new Seeschlacht(0, 0, KeineFlotte);
        s->RichteSchirmEin("kori.ini");
        Setze(s, Fregatte, 1280, 960, 0, 1);
        Setze(s, Holk, 2000, 1500, 4, 1);
        s->RunSeeschlacht(vorlauf);
        // The right button on the lower deck's box, then the deck's door.
        pc::SkriptAnhaengen("move 70 420\ndown right\nwait 100\nup\nwait 500\nclick 310 300\nwait 500\n");
        // Frames until the one that opened the deck: it took the deck's half second.
        bool unterdeck = false;
        for (int i = 0; i < 20 && !unterdeck; ++i) {
            const int32_t t0 = GetTick();
            ASSERT_TRUE(s->Frame());
            unterdeck = GetTick() - t0 > 10;
        }
        ASSERT_TRUE(unterdeck);
        EXPECT_EQ(HoleSichtSeite(), 0) << "the page the map was loaded on";
        uint8_t* seite = nullptr;
        int linear = 0, versatz = 0;
        HoleSeite(HoleSichtSeite(), seite, linear, versatz);
        EXPECT_EQ(seite[385 * 640 + 40], 3) << "the battle's panel";
        delete s;
        pc::Warte(1000);
    }
}

// The water's three colour ranges step on every 3rd, 5th and 9th frame from the first, in the
// battle and in the fleet overview; their first step shows the picture's own colours, so they
// first change in frames 6, 10 and 18.
TEST_F(Bildschirm, WasserfarbenMitIhrenVerzoegerungen) {
    for (const bool uebersicht : {false, true}) {
        SCOPED_TRACE(uebersicht ? "overview" : "battle");
        auto* s = new Seeschlacht(0, 0, KeineFlotte);
        s->RichteSchirmEin("kori.ini");
        Setze(s, Holk, 300, 300, 0, 1);
        Setze(s, Holk, 2000, 1500, 4, 1);
        s->RunSeeschlacht(0);
        auto bereich = [](int erste, int n) {
            std::vector<uint8_t> rgb(static_cast<size_t>(3 * n));
            pc::HoleDac(erste, n, rgb.data());
            return rgb;
        };
        const int erste[3] = {224, 230, 233}, anzahl[3] = {6, 3, 3};
        std::vector<uint8_t> anfang[3];
        for (int b = 0; b < 3; ++b) anfang[b] = bereich(erste[b], anzahl[b]);
        int gewechselt[3] = {0, 0, 0};
        for (int frame = 1; frame <= 20; ++frame) {
            if (uebersicht)
                s->UebersichtsFrame();
            else
                ASSERT_TRUE(s->Frame());
            for (int b = 0; b < 3; ++b)
                if (!gewechselt[b] && bereich(erste[b], anzahl[b]) != anfang[b]) gewechselt[b] = frame;
        }
        EXPECT_EQ(gewechselt[0], 6);
        EXPECT_EQ(gewechselt[1], 10);
        EXPECT_EQ(gewechselt[2], 18);
        delete s;
        pc::Warte(1000);
    }
}

// The panel is drawn in layers: player 1's order menu lies over player 2's compass and over his
// charging gauge where they meet.
TEST_F(Bildschirm, TafelInSchichten) {
    auto* s = new Seeschlacht(0, 0, 1);
    s->RichteSchirmEin("kori.ini");
    Setze(s, Holk, 300, 300, 0, 1);
    Setze(s, Holk, 500, 300, 1, 1);
    Setze(s, Pinasse, 400, 400, 4, 1);
    s->RunSeeschlacht(1);
    Seeschlacht::Bedienung& b = s->Bedienung1;
    uint8_t* seite = nullptr;
    int linear = 0, versatz = 0;
    HoleSeite(HoleZeichenSeite(), seite, linear, versatz);
    b.MenueOffen = 1, b.MenueX = 410, b.MenueY = 285, b.MenueZeile = 4;  // the row's frame runs along y 384
    s->DrawSchlachtStatus();
    EXPECT_EQ(seite[384 * 640 + 550], SchirmFarbe(5)) << "player 1's menu frame over player 2's compass";
    b.MenueY = 5, b.MenueZeile = 0;                                     // along y 52
    s->Bedienung2.LadenBackbord = 1, s->Bedienung2.LadungBackbord = 0;  // its gauge at (540..560, 45..55)
    s->DrawSchlachtStatus();
    EXPECT_EQ(seite[52 * 640 + 550], SchirmFarbe(5)) << "and over player 2's gauge";
    delete s;
}

// In the fleet overview each ship is a box on the small map, a flagship's ringed, with its type's
// letter right of it, whole on the screen wherever in the world the ship is.
TEST_F(Bildschirm, UebersichtZeigtSchiffeMitBeschriftung) {
    struct Fall {
        int X, Y, Flagge;
    };
    for (const Fall f : {Fall{300, 300, 0}, Fall{1500, 0, 1}, Fall{0, 1919, 1}, Fall{2540, 1000, 1}}) {
        SCOPED_TRACE(testing::Message() << f.X << ", " << f.Y);
        auto* s = new Seeschlacht(0, 0, KeineFlotte);
        s->RichteSchirmEin("kori.ini");
        Setze(s, Holk, 1280, 960, 0, 1 - f.Flagge);
        Setze(s, Pinasse, f.X, f.Y, 0, f.Flagge);
        Setze(s, Holk, 1280, 600, 4, 1);
        s->RunSeeschlacht(0);
        s->UebersichtsFrame();
        uint8_t* seite = nullptr;
        int linear = 0, versatz = 0;
        HoleSeite(HoleSichtSeite(), seite, linear, versatz);
        seite += versatz;
        const int px = f.X / 10 + 18, py = f.Y / 10 + 18;  // the box's corner
        const uint8_t kasten = seite[(py + 2) * 640 + px + 2];
        EXPECT_NE(kasten, 1) << "the box";
        EXPECT_EQ(seite[(py - 1) * 640 + px + 2] != 1, f.Flagge == 1) << "the flagship's ring";
        EXPECT_EQ(seite[(py + 5) * 640 + px + 5] != 1, f.Flagge == 1);
        int tinte = 0;
        for (int y = py - 4; y < py + 6; ++y)
            for (int x = px + 7; x < px + 14; ++x) tinte += seite[y * 640 + x] != 1 && seite[y * 640 + x] != kasten;
        EXPECT_GT(tinte, 6) << "the letter right of the box";
        delete s;
        pc::Warte(1000);
    }
}

// The ship types show the pennant (colour 11 of the rigging) in their fleet's colour, a
// flagship's one step lighter; the root drawing keeps it as drawn, whatever the fleet.
TEST_F(Bildschirm, WimpelInDerFlottenfarbe) {
    class Rohobjekt : public SchlachtObjekt {
    public:
        Rohobjekt() : SchlachtObjekt(0, 0, 320, 240, 800, 240, 4, 2) {
            InitBrush(*this, 8, 0);  // a hull and a rigging
            InitBrush(*this, 9, 1);
        }
        ~Rohobjekt() override {
            RemoveBrush(*this, 8, 0);
            RemoveBrush(*this, 9, 1);
        }
    };
    struct Fall {
        const char* Name;
        bool Schiff;
        int Farbe, Flagge, Wimpel;
    };
    const Fall faelle[] = {{"root, fleet 0", false, 2, 0, 11},      {"ship, fleet 0", true, 2, 0, 13},
                           {"flagship, fleet 0", true, 2, 1, 15},   {"ship, fleet 1", true, 3, 0, 9},
                           {"flagship, computer", true, 6, 1, 147}, {"salvage, no fleet", true, 5, 0, 11}};
    auto* s = new Seeschlacht(0, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    const int seite = HoleZeichenSeite();
    uint8_t* pixel = nullptr;
    int linear = 0, versatz = 0;
    HoleSeite(seite, pixel, linear, versatz);
    pixel += versatz;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        std::unique_ptr<SchlachtObjekt> o;
        if (f.Schiff)
            o = BaueSchiff(Holk, 320, 240, 800, 240, 0);
        else
            o = std::make_unique<Rohobjekt>();
        o->SetKartenFarbe(f.Farbe);
        if (f.Schiff) static_cast<Schiff*>(o.get())->SetFlaggschiff(f.Flagge);
        o->SetZoom(0);
        o->SetZoom(0);
        std::memset(pixel + 200 * 640, 0, 80 * 640);
        o->DrawObjekt(seite);
        std::map<int, int> farben;
        for (int y = 200; y < 280; ++y)
            for (int x = 280; x < 360; ++x) ++farben[pixel[y * 640 + x]];
        EXPECT_GT(farben[f.Wimpel], 0);
        for (int andere : {9, 10, 13, 14, 15, 145, 146, 147})
            EXPECT_TRUE(andere == f.Wimpel || farben[andere] == 0) << andere;
    }
    delete s;
}

// The information box at the screen's corner starts at (0, 0), 234 pixels wide.
TEST_F(Bildschirm, InfoboxAmBildrand) {
    auto* s = new Seeschlacht(0, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    Schiff* a = Setze(s, Holk, 1280, 960, 0, 1);
    Setze(s, Holk, 2000, 1500, 4, 1);
    s->RunSeeschlacht(1);
    a->ZeigeSchiffInfo(-20, -20);
    uint8_t* seite = nullptr;
    int linear = 0, versatz = 0;
    HoleSeite(HoleSichtSeite(), seite, linear, versatz);
    const uint8_t* zeile = seite + 40 * 640;
    EXPECT_NE(zeile[233], zeile[232]) << "the frame's right edge, two pixels wide, begins in column 233";
    EXPECT_EQ(zeile[233], zeile[234]);
    EXPECT_EQ(zeile[235], zeile[232]) << "and the sea goes on beside it";
    a->SchliesseSchiffInfo();
    delete s;
}

TEST_F(Bildschirm, UnterdeckMitDerMaus) {
    auto* s = new Seeschlacht(0, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    Schiff* a = Setze(s, Fregatte, 300, 300, 0, 1);
    Setze(s, Holk, 900, 300, 4, 1);
    const std::string bild = Foto("unterdeck.png");
    // "Einzelschuß", the elevation down with the right button on the angle, then the door.
    const std::string tuer = Foto("unterdeck_tuer.png");
    pc::SkriptAnhaengen("wait 300\nclick 50 358\nwait 200\nmove 240 340\nrclick\nwait 200\nshot " + bild +
                        "\nmove 310 300\nwait 200\nshot " + tuer + "\nclick 310 300\n");
    s->ShowUnterdeck(0, a);
    EXPECT_EQ(s->Bedienung1.Breitseite, 2) << "from half broadsides, where every battle starts";
    EXPECT_LT(s->Bedienung1.Elevation, 45) << "steps of 3 while the button is held";
    EXPECT_FALSE(Lies(bild).empty());
    // Over the door its hover text stands in the picture: the shot differs in the text's rows.
    const ::Foto mitText = LeseFoto(tuer), ohne = LeseFoto(bild);
    ASSERT_FALSE(mitText.Rgb.empty());
    int anders = 0;
    for (int y = 255; y < 278; ++y)
        for (int x = 340; x < 440; ++x) anders += std::memcmp(Pixel(mitText, x, y), Pixel(ohne, x, y), 3) != 0;
    EXPECT_GT(anders, 20) << "\"Zum Oberdeck\" beside the door";
    delete s;
}

TEST_F(Bildschirm, StaerkererComputerEntertSpaetUndNimmtOhneKapitaenNichts) {
    // Our weaker Holk touches a galleon of the computer that has no captain to spare: the galleon
    // attacks after 1000 ticks and releases or sinks the Holk, never takes it.
    int freigelassen = 0, versenkt = 0;
    for (int saat = 1; saat <= 8; ++saat) {
        auto* s = new Seeschlacht(0, 0, KeineFlotte);
        s->RichteSchirmEin("kori.ini");
        Schiff* a = Setze(s, Holk, 300, 300, 0, 1);
        Schiff* b = Setze(s, Galeone, 600, 300, 4, 1);
        SchiffsDaten d;
        d.Besitzer = 4;
        d.Ersatzkapitaene = 0;
        b->LadeSchiffsDaten(d);
        s->RunSeeschlacht(1);
        pc::SetzeZufallsSaat(static_cast<uint32_t>(saat));
        b->SetzePosition(a->GetX() + 10, a->GetY());
        ASSERT_EQ(a->PruefeEntern(AlleSchiffe()), 1);
        ASSERT_EQ(b->GetEnterPartner(), a);
        Ticke(999);
        b->UpdateEntern(-1, nullptr, 0, s->SpielerName[0], s->GameSprites, 14);
        ASSERT_EQ(b->GetEnterAusgang(), 0) << "the stronger side waits 1000 ticks";
        Ticke(1);
        pc::SkriptAnhaengen("wait 200\nmove 230 275\nwait 100\ndown left\nwait 100\nup left\n");
        for (int i = 0; i < 64 && b->GetEnterAusgang() != 3; ++i)
            b->UpdateEntern(-1, nullptr, 0, s->SpielerName[0], s->GameSprites, 14);
        ASSERT_EQ(b->GetEnterAusgang(), 3) << "resolved";
        EXPECT_EQ(a->GetBesitzer(), 0) << "never taken without a captain";
        if (a->IstAusserGefecht()) ++freigelassen;
        if (a->IstSinkend()) ++versenkt;
        delete s;
    }
    EXPECT_EQ(freigelassen + versenkt, 8);
    EXPECT_GT(freigelassen, 0);
    EXPECT_GT(versenkt, 0);
}

TEST_F(Bildschirm, EnterDialogMitDerMausUndLangenNamen) {
    auto* s = new Seeschlacht(0, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    const std::string lang(300, 'N');  // cut in every dialog line, never overrun
    s->SpielerName[0] = lang.c_str();
    Schiff* a = Setze(s, Fregatte, 300, 300, 0, 1);
    Schiff* b = Setze(s, Holk, 340, 300, 4, 1);
    s->RunSeeschlacht(1);
    a->BeginneEntern(b, 1, 0);
    const std::string bild = Foto("entern.png");
    // "versenken" is the second choice; a press on it moves the highlight, the release takes it.
    pc::SkriptAnhaengen("wait 200\nshot " + bild + "\nmove 200 260\nwait 100\ndown left\nwait 100\nup left\n");
    for (int i = 0; i < 64 && a->GetEnterAusgang() != 3; ++i)
        a->UpdateEntern(-1, nullptr, 0, s->SpielerName[0], s->GameSprites, 14);
    EXPECT_EQ(a->GetEnterAusgang(), 3) << "the attacker has resolved its fight";
    EXPECT_FALSE(b->IstManoevrierfaehig()) << "sunk";
    EXPECT_FALSE(Lies(bild).empty());
    delete s;
}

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
    const std::string jubel = Foto("ende_jubel.png"), wahl = Foto("ende_wahl.png");
    pc::SkriptAnhaengen("wait 6000\nshot " + jubel + "\nclick 300 400\nwait 300\nshot " + wahl + "\nclick 300 355\n");
    s->RunSeeschlacht(-1);
    EXPECT_TRUE(s->IstBeendet());
    EXPECT_EQ(s->Sieger(), 1);
    EXPECT_EQ(s->Flaggschiff(0), a);
    delete s;
    EXPECT_FALSE(pc::BiosDaten()[0x17] & 0x20);
}

// A button still held from the battle answers nothing on the end screen: its release over "Ja"
// would give our own flagship up; nor does a click beside the answers. A press chooses the row it
// lies on, and the release carries it out even when the pointer has moved on.
TEST_F(Bildschirm, EndbildschirmNimmtNurEinenNeuenDruck) {
    auto* s = new Seeschlacht(0, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    s->SpielerName[0] = "Ilsabe";
    auto* a = static_cast<Schiff*>(s->AddSchiffToFlotte(BaueSchiff(Holk, 300, 300, 700, 300, 0), 0, 1));
    auto* b = static_cast<Schiff*>(s->AddSchiffToFlotte(BaueSchiff(Holk, 500, 300, 900, 300, 4), 4, 1));
    auto* c = static_cast<Schiff*>(s->AddSchiffToFlotte(BaueSchiff(Pinasse, 600, 500, 900, 500, 4), 4, 0));
    b->SetEnterErgebnis(2);
    // Held over "Ja" through the battle's end; a click beside the answers; then "Nein" pressed and
    // released over "Ende"; "Ja" on the Pinasse; "Ende"; "OK".
    pc::SkriptAnhaengen(
        "move 300 370\ndown left\nwait 8000\nup left\nwait 300\nclick 320 100\nwait 300\n"
        "move 300 385\ndown left\nwait 100\n"
        "move 300 400\nwait 100\nup left\nwait 300\nclick 300 370\nwait 300\nclick 300 400\nwait 300\n"
        "click 300 355\n");
    s->RunSeeschlacht(-1);
    ASSERT_TRUE(s->IstBeendet());
    EXPECT_EQ(a->GetBesitzer(), 0) << "our flagship is given up neither by the held button nor the click beside";
    EXPECT_EQ(c->GetBesitzer(), 0) << "\"Nein\" moved on to the Pinasse, which \"Ja\" took over";
    EXPECT_EQ(s->GetErsatzkapitaene(), 0);
    delete s;
}

// Player 2 answers the end screens at the keyboard; Alt+X ends the program on the last one too.
TEST_F(Bildschirm, EndbildschirmDesZweitenSpielersEndetMitAltX) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* s = new Seeschlacht(0, 0, 1);
            s->RichteSchirmEin("kori.ini");
            s->SpielerName[0] = "Ilsabe";
            s->SpielerName[1] = "Wiebke";
            Schiff* a = Setze(s, Holk, 300, 300, 0, 1);
            Setze(s, Holk, 500, 300, 1, 1);
            a->SetEnterErgebnis(2);
            // "Ende" two rows down, then Alt+X on the "OK" screen.
            pc::SkriptAnhaengen(
                "wait 8000\nkey 2\nwait 200\nkey 2\nwait 200\nkey Enter\nwait 500\nkey Alt+X\n"
                "wait 300\n");
            s->RunSeeschlacht(-1);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
}

// A battle that ends in a frame that fades for a zoom change still shows its end screen lit.
TEST_F(Bildschirm, EndbildschirmNachZoomblendeHell) {
    auto* s = new Seeschlacht(0, 0, KeineFlotte);
    s->RichteSchirmEin("kori.ini");
    s->SpielerName[0] = "Ilsabe";
    s->AddSchiffToFlotte(BaueSchiff(Holk, 300, 300, 700, 300, 0), 0, 1);
    auto* b = static_cast<Schiff*>(s->AddSchiffToFlotte(BaueSchiff(Holk, 500, 300, 900, 300, 4), 4, 1));
    b->SetEnterErgebnis(2);
    s->RunSeeschlacht(0);
    const std::string jubel = Foto("zoom_jubel.png");
    pc::SkriptAnhaengen("wait 8000\nshot " + jubel + "\nclick 300 400\nwait 300\nclick 300 355\n");
    // The frames from the last of the enemy flagship's sinking fade out and in.
    for (int i = 0; i < 2000 && !s->IstBeendet(); ++i) {
        if (s->Flaggschiff(4) && s->Flaggschiff(4)->GetAnimBild() >= 13) s->ZoomBlende = 1;
        s->Frame();
    }
    ASSERT_TRUE(s->IstBeendet());
    const ::Foto foto = LeseFoto(jubel);
    ASSERT_FALSE(foto.Rgb.empty());
    size_t hell = 0;
    for (uint8_t kanal : foto.Rgb) hell += kanal > 20;
    EXPECT_GT(hell, foto.Rgb.size() / 2) << "the picture is lit, not black";
    delete s;
}

TEST_F(Bildschirm, SpieleSeeschlachtNeuBisZumEnde) {
    Uhr.reset();  // the bridge brings its own clock
    AktuelleSchlachtuhr = nullptr;
    for (auto& t : Schlachtteilnehmer10) t = Schlachtteilnehmer{};
    Schlachtvorgabe = SchlachtvorgabeSatz{};
    Schlachtanhang1 = Schlachtanhang{};
    Schlachtvorgabe.SchlachtOrt = 0;
    Schlachtvorgabe.Gegnerzahl = 1;
    Schlachtteilnehmer& t = Schlachtteilnehmer10[0];
    t.Typ = Holk, t.Verw = 0, t.Fla = 1, t.RZ = 80, t.SZ = 90, t.Matr = 30, t.Kapitaene = 1, t.Tonnage = 50000;
    t.Ausruestung[0] = 6, t.Ausruestung[1] = 4, t.Ausruestung[2] = 40;
    t.Name.Setze("Ilsabe");
    for (auto& name : Texte.Piratenname) name.Setze("Jasko Brandt");  // the enemy merchant, drawn with his ship
    // Should the player win, the end screens get their answers late.
    pc::SkriptAnhaengen("wait 600000\nclick 300 400\nwait 300\nclick 300 355\n");
    SpieleSeeschlachtNeu();
    ASSERT_NE(AktuelleSeeschlacht, nullptr);
    EXPECT_TRUE(AktuelleSeeschlacht->IstBeendet());
    ASSERT_NE(AktuelleSeeschlacht->ComputerName, nullptr);
    EXPECT_STREQ(AktuelleSeeschlacht->ComputerName, "Jasko Brandt") << "the end screens name the enemy merchant";
    EXPECT_TRUE(AktuelleSeeschlacht->Objekte().empty()) << "the objects go with the battle's end";
    EXPECT_TRUE(AlleSchiffe().empty());
    EXPECT_NE(AktuelleSchlachtuhr, nullptr) << "battle and clock stay until the next battle or the end";
    const bool verloren = t.Typ == 8;  // an empty place
    EXPECT_TRUE(verloren || t.RZ <= 80) << "the flagship is lost or comes back with its damage";
    EXPECT_TRUE(pc::BiosDaten()[0x17] & 0x20);
    BeendeSeeschlacht();
    EXPECT_EQ(AktuelleSeeschlacht, nullptr);
    EXPECT_EQ(AktuelleSchlachtuhr, nullptr);
    EXPECT_FALSE(pc::BiosDaten()[0x17] & 0x20) << "the last battle gone, NumLock is off again";
    BeendeSeeschlacht();  // nothing left: nothing happens
}

}  // namespace
