// The films, the introduction and the living pictures as the data build puts them on the CD, run
// through the real players on the scripted host: every film plays to its end with its sound, the
// introduction ends in under a minute with music, and every location's animation runs without traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/maschine.h"
#include "present/einblendung.h"
#include "present/schmu.h"
#include "present/skript.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"

namespace {

namespace fs = std::filesystem;

fs::path Cd() {
    const char* bin = std::getenv("KORD_BIN");
    return bin ? fs::absolute(fs::path(bin).parent_path()) / "cd" / "KORDAVIN" : fs::path();
}

fs::path Wurzel;

// Drive C in a temporary directory; the current directory C:\KORD holds links to the CD's files.
class Laufwerk : public testing::Environment {
public:
    void SetUp() override {
        char muster[] = "/tmp/kord-leben-XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        Wurzel = muster;
        setenv("KORDAVINE_DRIVE_C", muster, 1);
        pc::SetzeSkript("", false);
        fs::create_directories(Wurzel / "KORD");
        std::error_code fehler;
        for (const auto& e : fs::directory_iterator(Cd(), fehler))
            if (e.is_regular_file()) fs::create_symlink(e.path(), Wurzel / "KORD" / e.path().filename());
        ASSERT_EQ(pc::WechsleVerzeichnis("C:\\KORD"), 0);
    }
    void TearDown() override { fs::remove_all(Wurzel); }
};
const auto* laufwerk = testing::AddGlobalTestEnvironment(new Laufwerk);

std::vector<std::string> Musikstuecke;
void MerkeMusik(const char* datei) {
    Musikstuecke.emplace_back(datei);
}
int TonAn() {
    return 1;
}

class Lebendig : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Cd() / "intro.scr")) GTEST_SKIP() << "the data build has not run";
        ASSERT_GE(ScrmInit(0, nullptr), -1);
    }
    void TearDown() override {
        StoppeSchmu();
        FreiSchmu();
        while (ScrmExit() != 0) {
        }
    }
};

std::vector<uint8_t> Lies(const fs::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

size_t Finde(const std::vector<uint8_t>& d, const char* marke, size_t ab = 0) {
    const auto it = std::search(d.begin() + static_cast<long>(ab), d.end(), marke, marke + 4);
    return static_cast<size_t>(it - d.begin());
}

TEST_F(Lebendig, FilmeLaufenMitTonBisZumEnde) {
    SetzeSkriptUmgebung({nullptr, nullptr, nullptr, nullptr, nullptr, &TonAn});
    for (const char* film : {"see.anm", "t03.anm", "animkori.z06", "animkori.z20", "animkori.z10"}) {
        SCOPED_TRACE(film);
        // the sound starts before the first picture, as the player needs it
        const std::vector<uint8_t> d = Lies(Cd() / film);
        const size_t ton = Finde(d, "SAMP"), bild = Finde(d, "BILD");
        EXPECT_LT(ton, bild);
        const uint32_t start = ScrmZeit();
        EXPECT_EQ(SpieleAnimation(film, 1), 0);
        EXPECT_FALSE(LetzterFilmAbgebrochen());
        const uint32_t dauer = ScrmZeit() - start;
        EXPECT_GE(dauer, 2500u);  // every film lasts 3 s
        EXPECT_LE(dauer, 6000u);
    }
}

TEST_F(Lebendig, EinleitungUnterEinerMinute) {
    Musikstuecke.clear();
    SkriptUmgebung u;
    u.Textfont = LadeFont("fontkori");
    ASSERT_NE(u.Textfont, nullptr);
    u.Musik = &MerkeMusik;
    u.TonErlaubt = &TonAn;
    SetzeSkriptUmgebung(u);
    if (const char* fotos = std::getenv("KORD_FOTOS")) {
        std::string plan;
        for (int s = 1; s <= 45; s += 4) plan += fmt::format("wait 4000\nshot {}/intro{:02d}.png\n", fotos, s);
        pc::SkriptAnhaengen(plan);
    }
    const uint32_t start = ScrmZeit();
    SpieleSkript("intro.scr");
    const uint32_t dauer = ScrmZeit() - start;
    EXPECT_GT(dauer, 30000u);  // every picture, text and the film had its time
    EXPECT_LT(dauer, 60000u) << dauer << " ms";
    std::printf("introduction: %u ms\n", dauer);
    ASSERT_EQ(Musikstuecke.size(), 1u);
    EXPECT_EQ(Musikstuecke[0], "TH1.MID");
    SetzeSkriptUmgebung({});
}

// Width of the screen each location picture is shown at.
int Bildbreite(const std::string& bild) {
    for (const char* schmal : {"kajuete.piz", "taverne2.piz", "werft.piz", "werft02.piz", "algiwrft.piz"})
        if (bild == schmal) return 640;
    for (const char* mittel : {"piraten.piz", "taverne.piz", "algitvrn.piz"})
        if (bild == mittel) return 1088;
    return 1920;
}

/// The screen's 640 x 480 draw buffer.
std::vector<uint8_t> Schirmbild() {
    const size_t zeile = static_cast<size_t>(Schirm.BytesProZeile);
    return {Schirm.Zeichenpuffer, Schirm.Zeichenpuffer + zeile * 480};
}

/// Pixels that differ from the picture `bild` (the draw buffer with the picture alone, scrolled to
/// `links`) outside the frames the objects show now; the first three are reported.
int Spuren(const SchmuObjekt* objekte, int n, int links, const std::vector<uint8_t>& bild) {
    struct Feld {
        int x, y, w, h;
    };
    std::vector<Feld> felder;
    for (int i = 0; i < n; ++i) {
        const SchmuObjekt& o = objekte[i];
        if (o.GezeigtesBild < 0 || !o.Sichtbar) continue;
        const SchmuBild& b = o.Bilder[o.GezeigtesBild];
        int mass[4] = {0, 0, 0, 0};
        if (b.Sprite < 0 || BrushGroesse(o.Set, b.Sprite, mass) == nullptr) continue;
        felder.push_back({b.X - links, b.Y, mass[0] & 0x7fff, mass[1]});
    }
    const size_t zeile = static_cast<size_t>(Schirm.BytesProZeile);
    int spuren = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const size_t p = static_cast<size_t>(y) * zeile + static_cast<size_t>(x);
            if (Schirm.Zeichenpuffer[p] == bild[p]) continue;
            const bool erklaert = std::any_of(felder.begin(), felder.end(), [&](const Feld& f) {
                return x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h;
            });
            if (!erklaert && spuren++ < 3) ADD_FAILURE() << "a trace at " << x + links << ", " << y;
        }
    return spuren;
}

/// Each location picture with its animation script loaded, at the screen width it is shown at.
template <typename Pruefung>
int JedesOrtsbild(const Pruefung& pruefe) {
    int geprueft = 0;
    for (const auto& e : fs::directory_iterator(Cd())) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".DAT") continue;
        SCOPED_TRACE(name);
        std::string bild = name.substr(0, name.size() - 4);
        std::transform(bild.begin(), bild.end(), bild.begin(), [](unsigned char c) { return std::tolower(c); });
        bild += ".piz";
        EXPECT_TRUE(fs::exists(Cd() / bild));
        const int breite = Bildbreite(bild);
        if (breite == 640)
            SetzeBreite640();
        else if (breite == 1088)
            SetzeBreite1088();
        else
            SetzeBreite1920();
        EXPECT_EQ(LadeBild(bild.c_str()), 0);
        EXPECT_EQ(LadeSchmu(name.c_str()), 0);
        int n = 0;
        const SchmuObjekt* objekte = HoleSchmuObjekte(n);
        EXPECT_GE(n, 1);
        if (n >= 1) pruefe(bild, breite, objekte, n);
        StoppeSchmu();
        FreiSchmu();
        ++geprueft;
    }
    return geprueft;
}

/// The picture alone at a scroll position, as the draw buffer shows it.
std::vector<uint8_t> BildBei(int links) {
    SetzeScrollPos(links, 4);
    ZeigeBild(0);
    ZeigeSeite(0);
    return Schirmbild();
}

void Schritte(int n) {
    for (int schritt = 0; schritt < n; ++schritt) {
        pc::Warte(30);
        SchmuTakt();
    }
}

// Every harbour and room animation loads, runs, and leaves nothing behind: after the steps, a pixel
// that differs from the picture lies inside the frame some object shows at that moment.
TEST_F(Lebendig, JedesOrtsbildLebtOhneSpuren) {
    const int geprueft = JedesOrtsbild([](const std::string& bild, int breite, const SchmuObjekt* objekte, int n) {
        for (int i = 0; i < n; ++i) {
            EXPECT_NE(objekte[i].Set, nullptr) << "object " << i;
            EXPECT_EQ(objekte[i].ZuSpielen, objekte[i].Bildanzahl) << "object " << i;
        }
        // the left end, the middle and the right end of a wide picture, each after a while
        for (const int links : {0, (breite - 640) / 2, breite - 640}) {
            SCOPED_TRACE(links);
            const std::vector<uint8_t> vorher = BildBei(links);
            StarteSchmu();
            int gezeigt = 0;
            for (int schritt = 0; schritt < 300; ++schritt) {
                Schritte(1);
                for (int i = 0; i < n; ++i) gezeigt += objekte[i].Sichtbar;
            }
            EXPECT_GT(gezeigt, 0);
            EXPECT_EQ(Spuren(objekte, n, links, vorher), 0);
            // KORD_FOTOS=DIR keeps a shot of every picture after its steps, to look at
            if (const char* fotos = std::getenv("KORD_FOTOS"))
                pc::Bildschirmfoto((fs::path(fotos) / fmt::format("{}-{}.png", bild, links)).c_str());
            StoppeSchmu();
        }
    });
    EXPECT_EQ(geprueft, 20);  // the thirteen harbours, three taverns, the cabin and three shipyard rooms
}

// What the game does over a living picture leaves no trace either: a hover label laid over the
// objects and taken away again, a message box that stops the animation, saves what lies under it and
// puts it back, and a scroll to another part of a wide picture while the objects move.
TEST_F(Lebendig, OhneSpurenUnterBeschriftungKastenUndScroll) {
    FontKopf* font = LadeFont("fontkori");
    ASSERT_NE(font, nullptr);
    SetzeFont(font);
    static const char beschriftung[] = "Kontor des Hafenmeisters und der Zollschreiber";
    const int geprueft = JedesOrtsbild([&](const std::string&, int breite, const SchmuObjekt* objekte, int n) {
        const int ziel = (breite - 640) / 2;
        const std::vector<uint8_t> amZiel = BildBei(ziel);
        const std::vector<uint8_t> amAnfang = BildBei(0);
        StarteSchmu();
        Schritte(80);
        // the label over the first object that shows a frame, for a while, then away
        int lx = 100, ly = 100;
        for (int i = 0; i < n; ++i)
            if (objekte[i].Sichtbar && objekte[i].GezeigtesBild >= 0) {
                lx = std::clamp<int>(objekte[i].Bilder[objekte[i].GezeigtesBild].X, 0, 639);
                ly = std::clamp<int>(objekte[i].Bilder[objekte[i].GezeigtesBild].Y + 8, 20, 470);
                break;
            }
        ASSERT_EQ(NeueEinblendung(ly, lx, 300, beschriftung, 0, 0), beschriftung);
        Schritte(60);
        NeueEinblendung(ly, lx, 300, beschriftung, EinblendungWeg, 0);
        Schritte(40);
        EXPECT_EQ(Spuren(objekte, n, 0, amAnfang), 0) << "after the label";
        // a box as the game opens one: the animation stops first and starts again after
        StoppeSchmu();
        RlesSet* darunter = HoleBereich(170, 30, 300, 200);
        ASSERT_NE(darunter, nullptr);
        FuelleRechteck(170, 30, 300, 200, 3);
        Schritte(30);
        ZeigeBrush(darunter, 0, 170, 30);
        FreiBrush(darunter);
        StarteSchmu();
        Schritte(60);
        EXPECT_EQ(Spuren(objekte, n, 0, amAnfang), 0) << "after the box";
        if (breite == 640) return;
        // a scroll while the objects move
        for (int links = 0; links <= ziel; links += 40) {
            SetzeScrollPos(links, 4);
            Schritte(3);
        }
        SetzeScrollPos(ziel, 4);
        Schritte(60);
        EXPECT_EQ(Spuren(objekte, n, ziel, amZiel), 0) << "after the scroll";
    });
    EXPECT_EQ(geprueft, 20);
    LoescheEinblendungen();
}

}  // namespace
