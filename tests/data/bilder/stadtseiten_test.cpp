// The town pages that no building opens, on this build's data: a child process starts the game as
// kordplay does and calls each page with a script that shoots it. The board's sprites must lie where
// the pages draw them (the town page's altar, the warehouse by its condition, the alms block with its
// two spots, the news board's arms and pictures), the donation's films must show every frame in order
// at their place, and the news board its page arrows.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/screens/stadtseiten.h"
#include "game/shell/spielstart.h"
#include "game/state/spielzustand.h"
#include "platform/maschine.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tools/bilder.h"

namespace {

namespace fs = std::filesystem;

fs::path Quelle(const std::string& name) {
    return fs::path(KORD_TESTDATEN) / ".." / ".." / ".." / "data" / "bilder" / "tafel" / name;
}

constexpr int Filmbilder = 12;
constexpr int Filmschuesse = 45;  // every 40 ms: more than the film's 12 x 8 retraces

// The script of one page: a shot once it is drawn, then what ends it.
std::string Schuss(const fs::path& datei, const std::string& danach) {
    return fmt::format("wait 400\nshot {}\n{}", datei.string(), danach);
}

// A press at (x, y) whose release starts a film, and the film's shots from that release on.
std::string FilmSkript(int x, int y, const fs::path& ordner, const std::string& name) {
    std::string s = fmt::format("move {} {}\nwait 100\ndown left\nwait 100\nup\n", x, y);
    for (int i = 0; i < Filmschuesse; ++i)
        s += fmt::format("wait 40\nshot {}\n", (ordner / fmt::format("{}_{:02}.png", name, i)).string());
    return s;
}

// Plays the pages in London on drive `c` and ends the process: 0 when every page returned.
[[noreturn]] void SpieleSeiten(const kordlauf::Bau& bau, const fs::path& c, const fs::path& ordner) {
    setenv("KORDAVINE_DRIVE_C", c.c_str(), 1);
    setenv("KORDAVINE_DRIVE_D", bau.Cd.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("KORDAVINE_SEED", "7", 1);
    fs::current_path(kordlauf::Spielordner(c));
    pc::SetzeSkript("", false);
    char name[] = "kordplay";
    char* argv[] = {name, nullptr};
    StarteSpiel(LiesBefehlszeile(1, argv));
    AktuelleStadt = London;
    AktuellerSpieler = 0;
    Spielerliste[0].Geld = 200000;
    auto seite = [](const std::string& skript, auto&& aufruf) {
        pc::VerwirfEingaben();
        pc::SkriptAnhaengen("move 630 470\n" + skript);
        aufruf();
    };

    seite(Schuss(ordner / "stadtinfo.png", "click 630 470\n"), [] { Stadtinfo(London); });

    // the first free, withheld building of the town is the one on offer
    int angebot = -1;
    for (int i = 0; i < AnzahlGebaeude; ++i) {
        Gebaeude& g = Gebaeudeliste[i];
        if (g.Stadt != London || g.Besitzer != Niemand) continue;
        if (angebot < 0)
            angebot = i, g.Zurueckgehalten = 1, g.NutzKapazitaet = 40000;
        else
            g.Zurueckgehalten = 0;
    }
    if (angebot < 0) _exit(3);
    for (const int zustand : {95, 30, 10}) {
        Gebaeudeliste[angebot].Zustand = zustand;
        seite(Schuss(ordner / fmt::format("markt_{}.png", zustand), "rclick\n"), [] { Gebaeudemarkt(London); });
    }

    // two pieces of news: a fire in Hamburg, then a prisoner in Algier on the next page
    Stadtnachricht* n = Staedte[London].Nachrichten;
    n[0].Inhalt.Setze("In Hamburg brannte ein Speicher am Hafen nieder.");
    n[0].Art = 2, n[0].Wert = Hamburg, n[0].Monatstag = 3, n[0].Monat = 4;
    n[1].Inhalt.Setze("Ein Kapitaen sitzt in Algier im Kerker.");
    n[1].Art = 12, n[1].Wert = Algier, n[1].Monatstag = 9, n[1].Monat = 5;
    n[2].Inhalt.Setze("");
    seite(Schuss(ordner / "brett_0.png", "click 520 85\n") + Schuss(ordner / "brett_1.png", "rclick\n"),
          [] { Nachrichtenbrett(); });

    // a gift of half the money (the pointer in the middle), then leaving without one
    // the page stays after the gift until the right click
    seite(Schuss(ordner / "spende.png", "click 400 190\nwait 200\n") + FilmSkript(320, 420, ordner, "spendenj") +
              "shot " + (ordner / "nach_spende.png").string() + "\nrclick\n",
          [] { Kirchenspende(London, 0); });
    seite("wait 400\n" + FilmSkript(400, 310, ordner, "spendenn"), [] { Kirchenspende(London, 0); });
    _exit(Spielerliste[0].Geld == 100000 ? 0 : 4);
}

// The share of a sprite's opaque pixels that the shot shows in the sprite's colours at (x, y).
double Deckung(const Foto& foto, const Indexbild& sprite, int x, int y) {
    if (foto.W < x + sprite.W || foto.H < y + sprite.H) return 0;  // no shot
    int gleich = 0, alle = 0;
    for (int sy = 0; sy < sprite.H; ++sy)
        for (int sx = 0; sx < sprite.W; ++sx) {
            const uint8_t i = sprite.Pixel[static_cast<size_t>(sy) * sprite.W + sx];
            if (i == 0) continue;
            ++alle;
            const uint8_t* p = Pixel(foto, x + sx, y + sy);
            bool passt = true;
            for (int k = 0; k < 3; ++k) passt = passt && std::abs(p[k] - sprite.Palette[i * 3 + k]) <= 8;
            gleich += passt;
        }
    return alle ? static_cast<double>(gleich) / alle : 0;
}

class Stadtseiten : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const kordlauf::Bau bau;
        if (!bau.Fehlt.empty()) return;
        ordner_ = kordlauf::NeuerOrdner("kord-stadtseiten");
        const fs::path c = ordner_ / "c";
        kordlauf::NeuesLaufwerk(bau, c);
        const pid_t kind = fork();
        if (kind == 0) SpieleSeiten(bau, c, ordner_);
        int status = -1;
        waitpid(kind, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static void TearDownTestSuite() {
        std::error_code fehler;
        if (!ordner_.empty() && !std::getenv("KORD_SCHUESSE_BEHALTEN")) fs::remove_all(ordner_, fehler);
    }
    void SetUp() override {
        if (ordner_.empty()) GTEST_SKIP() << "kordplay and its data are not built";
        ASSERT_EQ(status_, 0) << "the pages did not all return";
    }
    static Foto Schuss(const std::string& name) {
        Foto f = LeseFoto(ordner_ / name);
        EXPECT_EQ(f.W, 640) << name;
        return f;
    }
    /// For each shot of a film, the frame it shows (-1: none, the page has gone).
    static std::vector<int> GezeigteBilder(const std::string& film) {
        std::vector<Indexbild> bilder;
        for (int i = 0; i < Filmbilder; ++i) bilder.push_back(LesePng(Quelle(fmt::format("{}_{:02}.png", film, i))));
        std::vector<int> folge;
        for (int s = 0; s < Filmschuesse; ++s) {
            // the last shots are missing when the page ended and the process with it
            const Foto f = LeseFoto(ordner_ / fmt::format("{}_{:02}.png", film, s));
            int bestes = -1;
            double hoechste = .99;
            for (int i = 0; i < Filmbilder && f.W == 640; ++i)
                if (const double d = Deckung(f, bilder[i], 150, 60); d > hoechste) bestes = i, hoechste = d;
            folge.push_back(bestes);
        }
        return folge;
    }

    static inline fs::path ordner_;
    static inline int status_ = -1;
};

TEST_F(Stadtseiten, StadtinfoZeigtDenAltarUeberDenKonfessionen) {
    const Foto f = Schuss("stadtinfo.png");
    EXPECT_GT(Deckung(f, LesePng(Quelle("konfesbr.png")), 270, 192), .97);
    // the lines are centred in the band from x 20, 640 wide: the town's name line (baseline 80) round x 340
    int links = 640, rechts = 0;
    for (int y = 64; y < 84; ++y)
        for (int x = 0; x < 640; ++x)
            if (const uint8_t* p = Pixel(f, x, y); p[0] > 200 && p[1] > 200 && p[2] > 200)
                links = std::min(links, x), rechts = std::max(rechts, x);
    EXPECT_NEAR((links + rechts) / 2, 340, 3);
}

TEST_F(Stadtseiten, GebaeudemarktZeigtDasLagerNachSeinemZustand) {
    // condition 95 is class 5 (as new: sprite 0), 30 class 1 (sprite 4), 10 class 0 (falling down: sprite 5)
    const struct { int Zustand, Sprite; } faelle[] = {{95, 0}, {30, 4}, {10, 5}};
    for (const auto& fall : faelle) {
        const Foto f = Schuss(fmt::format("markt_{}.png", fall.Zustand));
        for (int sprite = 0; sprite < 6; ++sprite) {
            const double d = Deckung(f, LesePng(Quelle(fmt::format("lagzust_{:02}.png", sprite))), 240, 150);
            if (sprite == fall.Sprite)
                EXPECT_GT(d, .97) << "condition " << fall.Zustand;
            else
                EXPECT_LT(d, .97) << "condition " << fall.Zustand << " also shows sprite " << sprite;
        }
    }
}

TEST_F(Stadtseiten, KirchenspendeZeigtOpferstockUndBeideFelder) {
    const Foto f = Schuss("spende.png");
    EXPECT_GT(Deckung(f, LesePng(Quelle("spendbr1.png")), 90, 100), .97);
    EXPECT_GT(Deckung(f, LesePng(Quelle("spendbr2.png")), 370, 160), .97);
    EXPECT_GT(Deckung(f, LesePng(Quelle("spendbr3.png")), 370, 280), .97);
}

TEST_F(Stadtseiten, NachDerSpendeBleibtDieSeiteMitDerZweitenKerze) {
    const Foto f = Schuss("nach_spende.png");
    EXPECT_GT(Deckung(f, LesePng(Quelle("spendenj_11.png")), 150, 60), .99);
    EXPECT_GT(Deckung(f, LesePng(Quelle("spendbr3.png")), 370, 280), .97);
}

TEST_F(Stadtseiten, SpendeUndGehenSpielenIhreFilmeBildFuerBild) {
    for (const char* film : {"spendenj", "spendenn"}) {
        const std::vector<int> folge = GezeigteBilder(film);
        int zuletzt = -1;
        std::vector<bool> gesehen(Filmbilder);
        for (const int bild : folge) {
            if (bild < 0) continue;
            EXPECT_GE(bild, zuletzt) << film << ": frame " << bild << " after frame " << zuletzt;
            zuletzt = bild;
            gesehen[bild] = true;
        }
        for (int i = 0; i < Filmbilder; ++i) EXPECT_TRUE(gesehen[i]) << film << ": frame " << i << " never shown";
    }
}

TEST_F(Stadtseiten, NachrichtenbrettZeigtWappenBildUndBlaetterpfeile) {
    // each page: the arms of the news' town at (100, 110), the picture of its kind at its place
    const struct {
        const char *Schuss, *Wappen, *Bild;
    } seiten[] = {{"brett_0.png", "stadtwappen_00.png", "nachrichten_00.png"},
                  {"brett_1.png", "stadtwappen_11.png", "nachrichten_08.png"}};
    for (const auto& seite : seiten) {
        const Foto f = Schuss(seite.Schuss);
        EXPECT_GT(Deckung(f, LesePng(Quelle(seite.Wappen)), 100, 110), .97) << seite.Schuss;
        EXPECT_GT(Deckung(f, LesePng(Quelle(seite.Bild)), 440, 130), .97) << seite.Schuss;
        // the arrows stand in their spots (100 and 500, 70, 40 x 30) in black on the paper
        for (const int x0 : {100, 500}) {
            int schwarz = 0;
            for (int y = 70; y < 100; ++y)
                for (int x = x0; x < x0 + 40; ++x) {
                    const uint8_t* p = Pixel(f, x, y);
                    schwarz += p[0] < 40 && p[1] < 40 && p[2] < 40;
                }
            EXPECT_GT(schwarz, 20) << seite.Schuss << ": no arrow at x " << x0;
        }
    }
}

}  // namespace
