// Films from a list of frames and a WAV sound, through the player's own film writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "present/aniplay/anikodierer.h"
#include "tests/tools/pngdatei.h"
#include "tools/fehler.h"
#include "tools/film.h"

namespace {

void SchreibeWav(const std::string& pfad, uint16_t format, const std::vector<uint8_t>& proben) {
    std::vector<uint8_t> d;
    auto text = [&](const char* t) { d.insert(d.end(), t, t + 4); };
    auto le = [&](uint32_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i) d.push_back(static_cast<uint8_t>(wert >> (8 * i)));
    };
    text("RIFF"), le(static_cast<uint32_t>(36 + proben.size()), 4), text("WAVE");
    text("fmt "), le(16, 4), le(format, 2), le(1, 2), le(22050, 4), le(22050, 4), le(1, 2), le(8, 2);
    text("LIST"), le(3, 4), le(0, 3), d.push_back(0);  // an odd chunk with its pad byte, to be skipped
    text("data"), le(static_cast<uint32_t>(proben.size()), 4);
    d.insert(d.end(), proben.begin(), proben.end());
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), static_cast<long>(d.size()));
}

class Filmquellen : public ::testing::Test {
protected:
    void SetUp() override {
        char vorlage[] = "/tmp/kord-film-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        Ordner = vorlage;
    }
    void TearDown() override { std::filesystem::remove_all(Ordner); }
    std::string Pfad(const std::string& name) const { return (Ordner / name).string(); }
    std::string Fehler(const std::string& liste) const {
        std::ofstream(Pfad("film.liste")) << liste;
        try {
            BaueFilmAusListe(Pfad("film.liste"));
        } catch (const Baufehler& fehler) {
            std::string text = fehler.what();
            if (text.starts_with(Ordner.string() + "/")) text.erase(0, Ordner.string().size() + 1);
            return text;
        }
        return "";
    }
    std::filesystem::path Ordner;
};

TEST_F(Filmquellen, ListeWirdDerFilmDesSchreibers) {
    const std::vector<uint8_t> farben = {0, 0, 0, 250, 120, 10, 20, 80, 240};
    std::vector<uint8_t> eins(16, 1), zwei(16, 1);
    zwei[5] = 2;
    ASSERT_TRUE(pngdatei::SchreibeIndiziert(Pfad("f01.png"), eins, 4, 4, farben));
    ASSERT_TRUE(pngdatei::SchreibeIndiziert(Pfad("f02.png"), zwei, 4, 4, farben));
    const std::vector<uint8_t> proben = {128, 140, 150, 140, 128};
    SchreibeWav(Pfad("ton.wav"), 1, proben);
    std::ofstream(Pfad("film.liste")) << "# a tiny film\nbreite 4\nhoehe 4\nbildrate 1000\nton ton.wav\n"
                                      << "bilder f%02d.png 1 2\nbild f01.png\n";

    FilmPlan plan;
    plan.Breite = plan.Hoehe = 4;
    plan.Bildrate = 1000;
    plan.Tonrate = 22050, plan.Tonkanaele = 1, plan.Tonbits = 8;
    plan.Ton = proben;
    for (const auto* bild : {&eins, &zwei, &eins}) {
        FilmBild frame;
        for (const uint8_t p : *bild)
            frame.Rgb.insert(frame.Rgb.end(), farben.begin() + 3 * p, farben.begin() + 3 * p + 3);
        plan.Bilder.push_back(frame);
    }
    const std::vector<uint8_t> erwartet = BaueFilm(plan);
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(BaueFilmAusListe(Pfad("film.liste")), erwartet);
}

TEST_F(Filmquellen, VerweigertMitZeile) {
    ASSERT_TRUE(pngdatei::SchreibeIndiziert(Pfad("f01.png"), std::vector<uint8_t>(16, 0), 4, 4, {0, 0, 0}));
    SchreibeWav(Pfad("gepackt.wav"), 2, {1, 2});
    EXPECT_EQ(Fehler("breite 8\nhoehe 4\nbild f01.png\n"), "film.liste:3: f01.png is 4 x 4, the film is 8 x 4");
    EXPECT_EQ(Fehler("breite 4\nhoehe 4\nton gepackt.wav\n").substr(0, 14), "film.liste:3: ");
    EXPECT_EQ(Fehler("breite 4\nhoehe 4\ntempo 3\n"), "film.liste:3: unknown setting \"tempo\"");
    EXPECT_EQ(Fehler("breite 4\nhoehe 4\nbilder f%02d.png 1 2\n").substr(0, 14), "film.liste:3: ")
        << "the second frame is missing";
    EXPECT_EQ(Fehler("breite 6\nhoehe 4\n"), "film.liste: frame size must be a multiple of 4 and at most 640 x 480");
}

}  // namespace
