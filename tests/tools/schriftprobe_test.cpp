// The game's fonts as built into the CD: loaded and drawn by the library's own text routines.
// Each test run also leaves a shot of a sample sheet, schriftprobe_NAME.png, in the build folder,
// to be looked at after a change of a recipe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"

namespace {

struct Schrift {
    const char* Name;
    int HoechstZeilen;  // what the screens have room for
};
constexpr Schrift Spielschriften[] = {{"fontkori", 21}, {"fontkor2", 15}, {"f_klein", 12}};

std::filesystem::path BauWurzel() {
    const char* bin = std::getenv("KORD_BIN");
    return bin ? std::filesystem::path(bin).parent_path() : std::filesystem::path();
}

class Schriftprobe : public ::testing::TestWithParam<Schrift> {
protected:
    void SetUp() override {
        static const bool maschine = [] {
            pc::SetzeSkript("", false);
            return true;
        }();
        (void)maschine;
        const std::filesystem::path cd = BauWurzel() / "cd";
        if (!std::filesystem::exists(cd / "KORDAVIN" / GetParam().Name)) GTEST_SKIP() << "the data build made no fonts";
        setenv("KORDAVINE_DRIVE_D", cd.c_str(), 1);
        SpeicherInit();
        gestartet_ = true;
        std::snprintf(FontPfad, sizeof FontPfad, "D:\\KORDAVIN\\");
        Schirm = SchirmZustand{};
        Schirm.Zeichenpuffer = Bild.data();
        Schirm.Hintergrund = Bild.data();
        Schirm.Linear = 1;
        Schirm.Farbuebersetzen = 0;
        Font = LadeFont(GetParam().Name);
        ASSERT_NE(Font, nullptr);
        SetzeFont(Font);
        SetzeTextFarbe(1);
    }
    void TearDown() override {
        if (!gestartet_) return;
        SpeicherAllesFrei();
        Schirm = SchirmZustand{};
        FontPfad[0] = '\0';
    }

    /// Rows (top, bottom) and the number of set pixels of one character drawn alone.
    struct Abdruck {
        int Oben = -1, Unten = -1, Punkte = 0;
        std::vector<uint8_t> Pixel;
    };
    Abdruck Zeichne(int zeichen) {
        std::fill(Bild.begin(), Bild.end(), 0);
        ZeichneZeichen(Bild.data(), zeichen, 40, 40, 0);
        Abdruck a;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (Bild[static_cast<size_t>(y) * 640 + x]) {
                    if (a.Oben < 0) a.Oben = y;
                    a.Unten = y;
                    ++a.Punkte;
                }
        a.Pixel = Bild;
        return a;
    }

    std::vector<uint8_t> Bild = std::vector<uint8_t>(640 * 480, 0);
    FontKopf* Font = nullptr;
    bool gestartet_ = false;
};

TEST_P(Schriftprobe, PasstInDenPlatzDerSchirme) {
    EXPECT_LE(FontHoehe(), GetParam().HoechstZeilen);
    EXPECT_GE(FontHoehe(), 9);
}

TEST_P(Schriftprobe, HatAlleZeichenDerDeutschenTexte) {
    const std::string buchstaben =
        std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,;:!?-()'\"%/") + "ÄÖÜäöüßéè"_437 +
        "\xAB\xBB";
    std::vector<std::vector<uint8_t>> gesehen;
    for (const char c : buchstaben) {
        const Abdruck a = Zeichne(static_cast<unsigned char>(c));
        EXPECT_GT(a.Punkte, 0) << "character " << static_cast<int>(static_cast<unsigned char>(c)) << " is empty";
        for (const auto& frueher : gesehen)
            EXPECT_NE(frueher, a.Pixel) << "character " << static_cast<int>(static_cast<unsigned char>(c))
                                        << " looks like an earlier one";
        gesehen.push_back(a.Pixel);
    }
    // Umlauts carry their dots above the letter: more ink, starting higher.
    for (const auto& [umlaut, grund] : {std::pair{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x8E, 'A'}, {0x99, 'O'}}) {
        const Abdruck mit = Zeichne(umlaut), ohne = Zeichne(grund);
        EXPECT_GT(mit.Punkte, ohne.Punkte) << umlaut;
        EXPECT_LT(mit.Oben, ohne.Oben) << umlaut;
    }
}

TEST_P(Schriftprobe, ZiffernStehenAufEinerLinieUndGleichBreit) {
    const Abdruck null = Zeichne('0');
    for (char z = '1'; z <= '9'; ++z) {
        const Abdruck a = Zeichne(z);
        EXPECT_EQ(a.Unten, null.Unten) << z << " leaves the baseline";
        EXPECT_NEAR(a.Oben, null.Oben, 1) << z << " is not a lining figure";
        EXPECT_EQ(ZeichenBreite(z), ZeichenBreite('0')) << z << ": columns of numbers would not line up";
    }
    // The one stands on a foot reaching both sides of its stem; with ink on the left only it reads
    // as a J in dates and amounts.
    const Abdruck eins = Zeichne('1');
    auto tinte = [&](int x, int y) { return eins.Pixel[static_cast<size_t>(y) * 640 + x] != 0; };
    int stamm = 0, staerkste = 0;
    for (int x = 0; x < 640; ++x) {
        int n = 0;
        for (int y = eins.Oben; y <= eins.Unten; ++y) n += tinte(x, y);
        if (n > staerkste) stamm = x, staerkste = n;
    }
    bool links = false, rechts = false;
    for (int x = 0; x < 640; ++x) {
        if (!tinte(x, eins.Unten)) continue;
        if (x < stamm) links = true;
        if (x > stamm) rechts = true;
    }
    EXPECT_TRUE(links && rechts) << "the foot of the one reaches only one side of its stem";
}

TEST_P(Schriftprobe, SeitenpfeileZeigenInVerschiedeneRichtungen) {
    const Abdruck zurueck = Zeichne(171), vor = Zeichne(187);
    EXPECT_GT(zurueck.Punkte, 4);
    EXPECT_EQ(zurueck.Punkte, vor.Punkte) << "the arrows are mirror images";
    EXPECT_NE(zurueck.Pixel, vor.Pixel);
}

TEST_P(Schriftprobe, ProbeblattFuersAuge) {
    // Drawn into the machine's video memory and taken as the monitor shows it.
    pc::SetzeGrafikmodus(640, 480, 8);
    const uint8_t farben[] = {62, 51, 42, 10, 6, 4, 63, 63, 60};  // parchment, ink, a light outline
    pc::SetzeDac(0, 3, farben);
    Schirm.Zeichenpuffer = pc::Videospeicher();
    std::fill(pc::Videospeicher(), pc::Videospeicher() + 640 * 480, 0);
    const int zeile = FontHoehe() + 3;
    const char* proben[] = {
        "Kordavine, Königin der Meere, im Jahre des Herrn 1558"_437,
        "Händler Jörg Süßmann verkauft 1.240 kg Tuch zu 18 Talern."_437,
        "ÄÖÜ äöü ß  é è à â ç á ñ »Zitat«  0123456789  +-*/=%&()[]<>"_437,
        "Die Flotte läuft bei Südwestwind aus Lübeck nach Bayonne."_437,
        "Seite \xAB 3 \xBB  -  Lagerhaus, Werft, Taverne, Rathaus, Kirche",
        "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "Preis: 195 Taler   Zins: 12%   Mannschaft: 48/60   Kanonen: 16",
        "\"Ihr habt Euch um das Reich verdient gemacht!\" - Rat der Stadt"_437,
    };
    int y = zeile;
    for (const char* text : proben) {
        SchreibeText(y, 10, 620, text, Linksbuendig, 0);
        y += zeile;
    }
    SchreibeText(y, 10, 620, "zentriert", Zentriert, 0);
    y += zeile;
    SchreibeText(y, 10, 620, "rechtsbündig"_437, Rechtsbuendig, 0);
    y += zeile;
    SchreibeTextUmriss(y + 4, 10, 620, "Umrandet: Willkommen in Hamburg"_437, Linksbuendig, 0, 2);
    pc::Warte(20);
    EXPECT_TRUE(pc::Bildschirmfoto((BauWurzel() / (std::string("schriftprobe_") + GetParam().Name + ".png")).c_str()));
    pc::SetzeTextmodus();
}

INSTANTIATE_TEST_SUITE_P(Spielschriften, Schriftprobe, ::testing::ValuesIn(Spielschriften),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
