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
#include "present/schmu.h"
#include "present/skript.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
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
    for (const char* film : {"see.anm", "t03.anm", "animkori.z06", "animkori.z20"}) {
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

// Every harbour and room animation loads, runs, and leaves nothing behind: after the steps, a pixel
// that differs from the picture lies inside the frame some object shows at that moment.
TEST_F(Lebendig, JedesOrtsbildLebtOhneSpuren) {
    int geprueft = 0;
    for (const auto& e : fs::directory_iterator(Cd())) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".DAT") continue;
        SCOPED_TRACE(name);
        std::string bild = name.substr(0, name.size() - 4);
        std::transform(bild.begin(), bild.end(), bild.begin(), [](unsigned char c) { return std::tolower(c); });
        bild += ".piz";
        ASSERT_TRUE(fs::exists(Cd() / bild));
        const int breite = Bildbreite(bild);
        if (breite == 640)
            SetzeBreite640();
        else if (breite == 1088)
            SetzeBreite1088();
        else
            SetzeBreite1920();
        ASSERT_EQ(LadeBild(bild.c_str()), 0);
        ASSERT_EQ(LadeSchmu(name.c_str()), 0);
        int n = 0;
        const SchmuObjekt* objekte = HoleSchmuObjekte(n);
        ASSERT_GE(n, 1);
        for (int i = 0; i < n; ++i) {
            EXPECT_NE(objekte[i].Set, nullptr) << "object " << i;
            EXPECT_EQ(objekte[i].ZuSpielen, objekte[i].Bildanzahl) << "object " << i;
        }
        // the left end, the middle and the right end of a wide picture, each after a while
        for (const int links : {0, (breite - 640) / 2, breite - 640}) {
            SCOPED_TRACE(links);
            SetzeScrollPos(links, 4);
            ZeigeBild(0);
            ZeigeSeite(0);
            const size_t zeile = static_cast<size_t>(Schirm.BytesProZeile);
            const std::vector<uint8_t> vorher(Schirm.Zeichenpuffer, Schirm.Zeichenpuffer + zeile * 480);
            StarteSchmu();
            int gezeigt = 0;
            for (int schritt = 0; schritt < 300; ++schritt) {
                pc::Warte(30);
                SchmuTakt();
                for (int i = 0; i < n; ++i) gezeigt += objekte[i].Sichtbar;
            }
            EXPECT_GT(gezeigt, 0);
            // the rectangles of the frames on screen now, in screen columns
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
            int spuren = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) {
                    const size_t p = static_cast<size_t>(y) * zeile + static_cast<size_t>(x);
                    if (Schirm.Zeichenpuffer[p] == vorher[p]) continue;
                    const bool erklaert = std::any_of(felder.begin(), felder.end(), [&](const Feld& f) {
                        return x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h;
                    });
                    if (!erklaert && spuren++ < 3) ADD_FAILURE() << "a trace at " << x + links << ", " << y;
                }
            EXPECT_EQ(spuren, 0);
            // KORD_FOTOS=DIR keeps a shot of every picture after its steps, to look at
            if (const char* fotos = std::getenv("KORD_FOTOS"))
                pc::Bildschirmfoto((fs::path(fotos) / fmt::format("{}-{}.png", bild, links)).c_str());
            StoppeSchmu();
        }
        FreiSchmu();
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 20);  // the thirteen harbours, three taverns, the cabin and three shipyard rooms
}

}  // namespace
