// The film player end to end: films of the writer played back in every output depth, pacing and
// late frames, and truncated or corrupt files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "filmhilfe.h"

namespace {

using namespace filmtest;

struct Tiefe {
    int Spielermodus;
    int Bits;
    int MittlererFehler, GroessterFehler;  // per channel, 0..255
};

class FilmRundlauf : public Filmschirm, public testing::WithParamInterface<Tiefe> {};

// The last frame of a moving film, centred on the screen, matches its source within the codec's
// loss (5-bit luma, chroma per 4 x 4 block), at 8 bits as closely: the palette is the film's own.
TEST_P(FilmRundlauf, LetztesBildStimmt) {
    const Tiefe t = GetParam();
    const FilmPlan plan = Plan(64, 48, 6, true);
    Abspielung a(SchreibeBytes("rundlauf.ani", BaueFilm(plan)), t.Spielermodus);
    ASSERT_EQ(a.SetzeModus(), 0);
    EXPECT_EQ(pc::BitsProPixel(), t.Bits);
    ASSERT_EQ(a.Spiele(), 0) << a.Text;
    EXPECT_STREQ(a.Text, "Fehler: keiner");
    EXPECT_EQ(a.P.AktuellesBild, 6);
    EXPECT_EQ(a.P.Ton, 0);  // no kit: silent

    const FilmBild& quelle = plan.Bilder.back();
    const int x0 = (640 - 64) / 2, y0 = (480 - 48) / 2;
    int64_t summe = 0;
    int groesster = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            int rgb[3];
            LiesPixel(x0 + x, y0 + y, rgb);
            for (int k = 0; k < 3; ++k) {
                const int d = std::abs(rgb[k] - quelle.Rgb[static_cast<size_t>(y * 64 + x) * 3 + k]);
                summe += d;
                groesster = std::max(groesster, d);
            }
        }
    EXPECT_LE(summe / (64 * 48 * 3), t.MittlererFehler);
    EXPECT_LE(groesster, t.GroessterFehler);
    // Nothing outside the frame was touched.
    int rgb[3];
    LiesPixel(x0 - 1, y0, rgb);
    EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 0);
    LiesPixel(x0, y0 + 48, rgb);
    EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Tiefen, FilmRundlauf,
                         testing::Values(Tiefe{4, 8, 8, 40}, Tiefe{1, 15, 8, 40}, Tiefe{2, 16, 8, 40},
                                         Tiefe{3, 24, 6, 36}),
                         [](const auto& info) { return std::to_string(info.param.Bits) + "Bit"; });

TEST_F(Filmschirm, BildperiodeAusDerBildrate) {
    Abspielung a(SchreibeBytes("periode.ani", BaueFilm(Plan(16, 16, 2, false))));
    a.SetzeModus();
    ASSERT_EQ(a.Spiele(), 0);
    EXPECT_EQ(a.P.Bildperiode, 66);
    EXPECT_EQ(a.P.Periodenbruch, 66);

    // An accelerator of 47 or more would divide by zero: it counts as none.
    Abspielung b(a.Pfad);
    b.P.Bildbeschleuniger = 47;
    ASSERT_EQ(b.Spiele(), 0);
    EXPECT_EQ(b.P.Bildperiode, 66);
    Abspielung c(a.Pfad);
    c.P.Bildbeschleuniger = 2;  // 22,050 / 22,222 of the period
    ASSERT_EQ(c.Spiele(), 0);
    EXPECT_EQ(c.P.Bildperiode, 66);
    EXPECT_EQ(c.P.Periodenbruch, 15);
}

// A film whose frames all come late: of every three delta frames two are skipped; what the skipped
// frames changed is still shown by the next frame shown, so the screen ends as with no skipping.
TEST_F(Filmschirm, SpaeteBilderWerdenAusgelassenUndNachgeholt) {
    const std::string pfad = SchreibeBytes("spaet.ani", BaueFilm(Plan(64, 48, 8, false)));
    Abspielung puenktlich(pfad);
    puenktlich.P.NieAuslassen = 1;
    puenktlich.SetzeModus();
    ASSERT_EQ(puenktlich.Spiele(), 0);
    EXPECT_EQ(HoleAniStatistik().Gezeigt, 8);
    std::vector<uint8_t> erwartet(pc::Videospeicher(), pc::Videospeicher() + 640 * 480 * 2);

    Abspielung spaet(pfad);
    spaet.SetzeModus();
    Zeitschritt = 500;
    ASSERT_EQ(spaet.Spiele(), 0);
    // key frame 0 shown; deltas 1, 2 skipped, 3 shown, 4, 5 skipped, 6 shown, 7 skipped
    EXPECT_EQ(HoleAniStatistik().Gezeigt, 3);
    EXPECT_EQ(HoleAniStatistik().Ausgelassen, 5);
    // The last frame was skipped; the skipped frames before it have been carried over, so the
    // screen is what frame 6 shows when nothing is skipped.
    const std::vector<uint8_t> spaetBild(pc::Videospeicher(), pc::Videospeicher() + 640 * 480 * 2);
    Abspielung bisSechs(pfad);
    bisSechs.Letzte[0] = 6;
    bisSechs.P.NieAuslassen = 1;
    bisSechs.SetzeModus();
    Zeitschritt = 1;
    ASSERT_EQ(bisSechs.Spiele(), 0);
    EXPECT_TRUE(std::equal(spaetBild.begin(), spaetBild.end(), pc::Videospeicher()));
    EXPECT_FALSE(std::equal(erwartet.begin(), erwartet.end(), spaetBild.begin()));
}

TEST_F(Filmschirm, AbbruchUndSchleife) {
    Abspielung a(SchreibeBytes("schleife.ani", BaueFilm(Plan(16, 16, 3, false))));
    a.Schleife[0] = -1;
    a.SetzeModus();
    static int aufrufe = 0;
    aufrufe = 0;
    AniAbbruch = [] { return ++aufrufe > 2000 ? 1 : 0; };
    EXPECT_EQ(a.Spiele(), 1);
    EXPECT_STREQ(a.Text, "Fehler: Abbruch");
    EXPECT_GT(HoleAniStatistik().Gezeigt, 3);  // it played more than once
}

TEST_F(Filmschirm, FehlerCodes) {
    Abspielung fehlt(TempPfad("gibtesnicht.ani"));
    EXPECT_EQ(fehlt.Spiele(), 2);
    EXPECT_STREQ(fehlt.Text, "Fehler: fopen");

    Abspielung klein(SchreibeBytes("klein.ani", BaueFilm(Plan(16, 16, 1, false))));
    klein.P.Speichergroesse = 600000;
    EXPECT_EQ(klein.Spiele(), 8);

    Abspielung leer(klein.Pfad);
    leer.Liste[0] = nullptr;
    EXPECT_EQ(leer.Spiele(), 0);

    // An unknown chunk before the header ends the film; after it, it is skipped.
    std::vector<uint8_t> film = BaueFilm(Plan(16, 16, 1, false));
    const std::vector<uint8_t> fremd = {'X', 'Y', 'Z', 'W', 4, 0, 0, 0, 1, 2, 3, 4};
    std::vector<uint8_t> davor = fremd;
    davor.insert(davor.end(), film.begin(), film.end());
    Abspielung vorne(SchreibeBytes("fremdvorne.ani", davor));
    EXPECT_EQ(vorne.Spiele(), 1);
    EXPECT_STREQ(vorne.Text, "Fehler: Abbruch");
    std::vector<uint8_t> danach = film;
    danach.insert(danach.begin() + 68, fremd.begin(), fremd.end());
    Abspielung hinten(SchreibeBytes("fremdhinten.ani", danach));
    EXPECT_EQ(hinten.Spiele(), 0);

    // A known chunk ahead of the header is read as such: the palette first, then the header.
    const auto palt = static_cast<size_t>(std::search(film.begin(), film.end(), "PALT", "PALT" + 4) - film.begin());
    ASSERT_LT(palt, film.size());
    const size_t paltEnde = palt + 8 + (film[palt + 4] | (film[palt + 5] << 8) | (film[palt + 6] << 16));
    std::vector<uint8_t> paletteVorn(film.begin() + static_cast<long>(palt),
                                     film.begin() + static_cast<long>(paltEnde));
    paletteVorn.insert(paletteVorn.end(), film.begin(), film.begin() + static_cast<long>(palt));
    paletteVorn.insert(paletteVorn.end(), film.begin() + static_cast<long>(paltEnde), film.end());
    ASSERT_EQ(paletteVorn.size(), film.size());
    Abspielung paletteZuerst(SchreibeBytes("palettevorn.ani", paletteVorn), 4);
    paletteZuerst.SetzeModus();
    EXPECT_EQ(paletteZuerst.Spiele(), 0);
    EXPECT_EQ(HoleAniStatistik().Gezeigt, 1);
}

// Every cut of a film ends with a code, never hangs; data without an end chunk end with code 4.
TEST_F(Filmschirm, AbgeschnitteneUndVerdorbeneFilme) {
    FilmPlan plan = Plan(32, 32, 3, true);
    plan.MitPalette = false;
    const std::vector<uint8_t> film = BaueFilm(plan);
    for (size_t laenge = 0; laenge < film.size(); laenge += 97) {
        Abspielung a(SchreibeBytes("schnitt.ani", std::vector<uint8_t>(film.begin(), film.begin() + laenge)));
        EXPECT_NE(a.Spiele(), 0) << laenge;
    }
    Abspielung ohneEnde(SchreibeBytes("ohneende.ani", std::vector<uint8_t>(film.begin(), film.end() - 16)));
    EXPECT_EQ(ohneEnde.Spiele(), 4);
    EXPECT_STREQ(ohneEnde.Text, "Fehler: fread");

    std::mt19937 zufall(7);
    for (int versuch = 0; versuch < 60; ++versuch) {
        std::vector<uint8_t> kaputt = film;
        for (int k = 0; k < 4; ++k) kaputt[zufall() % kaputt.size()] = static_cast<uint8_t>(zufall());
        Abspielung a(SchreibeBytes("kaputt.ani", kaputt));
        a.Spiele();  // any code; no hang, no sanitizer report
    }
}

// Frame geometry and part lengths from the file are checked: such frames are skipped, the film goes on.
TEST_F(Filmschirm, FalscheBildkoepfeWerdenUebersprungen) {
    const std::vector<uint8_t> film = BaueFilm(Plan(16, 16, 2, false));
    const auto bild = static_cast<size_t>(std::search(film.begin(), film.end(), "BILD", "BILD" + 4) - film.begin());
    struct Fall {
        size_t Stelle;
        std::vector<uint8_t> Bytes;
    };
    for (const Fall& f : {Fall{16, {0xF0, 0xFF}},              // width -16
                          Fall{16, {0x00, 0x04}},              // width 1024
                          Fall{22, {0xFF, 0xFF, 0x00, 0x00}},  // luma longer than the data
                          Fall{22, {0x01, 0x00, 0x00, 0x00}}}) {
        std::vector<uint8_t> k = film;
        std::copy(f.Bytes.begin(), f.Bytes.end(), k.begin() + static_cast<long>(bild + f.Stelle));
        Abspielung a(SchreibeBytes("kopf.ani", k));
        a.SetzeModus();
        EXPECT_EQ(a.Spiele(), 0);
        EXPECT_EQ(HoleAniStatistik().Fehlerhaft, 1);
    }
    // A header length below 8 or beyond its chunk ends the film.
    std::vector<uint8_t> k = film;
    k[bild + 12] = 4;
    Abspielung a(SchreibeBytes("kopf2.ani", k));
    EXPECT_EQ(a.Spiele(), 4);
}

}  // namespace
