// The real kordplay plays a new game's introduction and goes on to the town view: shots taken every
// half second show the opening text over black, pictures that follow one another, a pan over a wide
// harbour, and at the end the first turn in London with its autosave.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"

namespace {

namespace fs = std::filesystem;

/// Mean difference per channel between `b` and `a` moved `dx` columns, over the middle of the screen.
double Abstand(const Foto& a, const Foto& b, int dx) {
    int64_t summe = 0, n = 0;
    for (int y = 120; y < 360; y += 2)
        for (int x = 220; x < 420; ++x) {
            const uint8_t *p = Pixel(a, x + dx, y), *q = Pixel(b, x, y);
            for (int k = 0; k < 3; ++k) summe += std::abs(p[k] - q[k]);
            n += 3;
        }
    return static_cast<double>(summe) / static_cast<double>(n);
}

/// The opening: black but for bright letters in the top rows.
bool TextUeberSchwarz(const Foto& f) {
    int schwarz = 0, hellOben = 0;
    for (int y = 0; y < f.H; ++y)
        for (int x = 0; x < f.W; ++x) {
            const uint8_t* p = Pixel(f, x, y);
            const int summe = p[0] + p[1] + p[2];
            schwarz += summe < 24;
            hellOben += y < 80 && summe > 600;
        }
    return schwarz > f.W * f.H * 9 / 10 && hellOben > 200;
}

// The title's "1. Spielbeginn", one player, his name and ship, a coat of arms, then "Mit einer
// Fahrt durch die Häfen"; shots every half second through the introduction, then the town view.
TEST(Einleitung, NeuesSpielMitEinleitungBisZurStadt) {
    const kordlauf::Bau bau;
    if (!bau.Fehlt.empty()) GTEST_SKIP() << bau.Fehlt;
    const fs::path ordner = kordlauf::NeuerOrdner("kord-einleitung");
    ASSERT_FALSE(ordner.empty());
    const struct Aufraeumen {
        fs::path Ordner;
        ~Aufraeumen() {
            std::error_code fehler;
            fs::remove_all(Ordner, fehler);
        }
    } aufraeumen{ordner};
    const fs::path c = ordner / "c";
    kordlauf::NeuesLaufwerk(bau, c);
    constexpr int Fotos = 90;  // 45 s, the length of the introduction
    std::string skript =
        "wait 3000\nclick 320 300\nwait 3000\nmove 320 172\nwait 500\nclick 320 172\nwait 3000\n"
        "type 1\nwait 700\nkey Enter\nwait 3000\ntype Hinrich\nwait 700\nkey Enter\n"
        "wait 4500\ntype Seeadler\nwait 700\nkey Enter\nwait 3000\nclick 160 280\nwait 2000\n"
        "move 300 141\nwait 500\nclick 300 141\n";
    for (int i = 0; i < Fotos; ++i) skript += fmt::format("wait 500\nshot {}/e{:03d}.png\n", ordner.string(), i);
    skript += fmt::format("wait 15000\nshot {}/stadt.png\n", ordner.string());
    const kordlauf::Ergebnis lauf = kordlauf::Spiele(bau, ordner, c, skript, 7, 600);
    if (lauf.Ausgabe.find("Bildladefehler") != std::string::npos) GTEST_SKIP() << "pictures are not built yet";
    ASSERT_EQ(lauf.Status, 99) << lauf.Ausgabe;  // the script ran out in the town view

    std::vector<Foto> fotos;
    for (int i = 0; i < Fotos; ++i) {
        fotos.push_back(LeseFoto(ordner / fmt::format("e{:03d}.png", i)));
        ASSERT_EQ(fotos.back().W, 640) << i;
        ASSERT_EQ(fotos.back().H, 480) << i;
    }
    int text = 0, wechsel = 0, schwenks = 0;
    for (int i = 0; i < Fotos; ++i) {
        text += TextUeberSchwarz(fotos[static_cast<size_t>(i)]);
        if (i == 0) continue;
        const Foto &a = fotos[static_cast<size_t>(i - 1)], &b = fotos[static_cast<size_t>(i)];
        const double still = Abstand(a, b, 0);
        if (still > 40) ++wechsel;
        // a pan: the new shot is the old one moved sideways, and not the same in place
        double bester = still;
        for (int dx = -200; dx <= 200; dx += 2)
            if (dx != 0) bester = std::min(bester, Abstand(a, b, dx));
        if (still > 8 && bester < still / 4) ++schwenks;
    }
    EXPECT_GE(text, 1) << "the opening text over black";
    EXPECT_GE(wechsel, 6) << "one picture after another";
    EXPECT_GE(schwenks, 3) << "pans over the wide harbours";
    std::printf("introduction: %d shots of the opening text, %d changes of picture, %d pans\n", text, wechsel,
                schwenks);

    // London's town view, and the first turn's autosave with the player's name
    EXPECT_EQ(LeseFoto(ordner / "stadt.png").W, 640);
    const fs::path spiel = kordlauf::Spielordner(c);
    EXPECT_TRUE(fs::exists(spiel / "SAVE" / "SAVE000.SAV"));
    EXPECT_NE(kordlauf::Lies(spiel / "SAVE" / "save.dat").find("Hinrich"), std::string::npos);
    // KORD_FOTOS=DIR keeps a few of the shots, to look at
    if (const char* fotos = std::getenv("KORD_FOTOS"))
        for (const char* name : {"e000.png", "e010.png", "e040.png", "e080.png", "stadt.png"})
            fs::copy_file(ordner / name, fs::path(fotos) / (std::string("einleitung_") + name),
                          fs::copy_options::overwrite_existing);
}

}  // namespace
