#include "umgebung.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/schirm.h"
#include "tests/hilfe/testfont.h"

namespace {
struct Maschine {
    Maschine() { pc::SetzeSkript("", false); }
};
}  // namespace

void SchriftTest::SetUp() {
    static Maschine maschine;
    vorher_ = std::filesystem::current_path();
    char vorlage[] = "/tmp/kord-schrift-XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    Ordner = vorlage;
    setenv("KORDAVINE_DRIVE_C", vorlage, 1);
    std::filesystem::current_path(Ordner);
    SpeicherInit();
    FontPfad[0] = SchreibPfad[0] = '\0';

    Schirm = SchirmZustand{};
    Schirm.Zeichenpuffer = Bild.data();
    Schirm.Hintergrund = Hintergrund.data();
    Schirm.Linear = 1;
    Schirm.Farbuebersetzen = 0;

    ASSERT_EQ(testfont::Schreibe((Ordner / "testfont").c_str()), 0);
    Font = LadeFont("testfont");
    ASSERT_NE(Font, nullptr);
    SetzeFont(Font);
    SetzeTextFarbe(Tinte);
}

void SchriftTest::TearDown() {
    SpeicherAllesFrei();
    Schirm = SchirmZustand{};
    std::filesystem::current_path(vorher_);
    std::error_code fehler;
    std::filesystem::remove_all(Ordner, fehler);
}

std::string SchriftTest::Ausschnitt(int x, int y, int w, int h, uint8_t farbe) const {
    std::string zeilen;
    for (int r = 0; r < h; ++r) {
        if (r) zeilen += '|';
        for (int c = 0; c < w; ++c) zeilen += Bild[(y + r) * 640 + x + c] == farbe ? '#' : '.';
    }
    return zeilen;
}

std::pair<int, int> SchriftTest::Spannweite(uint8_t farbe) const {
    int links = -1, rechts = -1;
    for (int i = 0; i < 640 * 480; ++i)
        if (Bild[i] == farbe) {
            const int x = i % 640;
            if (links < 0 || x < links) links = x;
            if (x > rechts) rechts = x;
        }
    return {links, rechts};
}

int SchriftTest::Zaehle(uint8_t farbe) const {
    int n = 0;
    for (const uint8_t b : Bild) n += b == farbe;
    return n;
}

void SchriftTest::SchreibeRoh(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> SchriftTest::LiesRoh(const std::string& name) {
    std::ifstream datei(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::string Zeichnung(int code, int breite) {
    const FontGlyphe g = testfont::Bauplan().Glyphen[code - testfont::ErstesZeichen];
    std::string zeilen;
    for (int r = 0; r < testfont::Hoehe; ++r) {
        if (r) zeilen += '|';
        for (int c = 0; c < breite; ++c) zeilen += c < g.Breite && g.Pixel[r * g.Breite + c] ? '#' : '.';
    }
    return zeilen;
}
