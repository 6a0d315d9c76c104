#include "umgebung.h"

#include <cstdlib>
#include <cstring>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/hotspots.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "platform/cp437.h"
#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "tests/hilfe/schirmtest.h"
#include "tests/hilfe/testfont.h"

namespace {

struct Maschine {
    Maschine() { pc::SetzeSkript("", false); }
};

/// A frame piece: a border of dark brown around parchment, w x h.
SpriteVorlage Stueck(int w, int h, uint8_t rand, uint8_t fuellung) {
    SpriteVorlage s;
    s.W = w;
    s.H = h;
    s.Pixel.assign(static_cast<size_t>(w * h), fuellung);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) s.Pixel[static_cast<size_t>(y * w + x)] = rand;
    return s;
}

}  // namespace

void OberflaecheTest::SetUp() {
    static Maschine maschine;
    vorher_ = std::filesystem::current_path();
    Ordner = LegeTestlaufwerkAn("oberflaeche");
    ASSERT_FALSE(Ordner.empty());
    StarteTestschirm();
    // A warm grey-blue ground with the standard colours at their places.
    uint8_t palette[768];
    for (int i = 0; i < 256; ++i) {
        palette[3 * i] = static_cast<uint8_t>(i / 4);
        palette[3 * i + 1] = static_cast<uint8_t>(i / 4);
        palette[3 * i + 2] = static_cast<uint8_t>(std::min(63, i / 3 + 8));
    }
    for (int i = 0; i < 17; ++i)
        for (int k = 0; k < 3; ++k) palette[3 * i + k] = static_cast<uint8_t>(StandardfarbenAnfang[i][k] / 4);
    std::memcpy(Schirm.Palette, palette, 768);
    SetzeDac(Schirm.Palette, 0, 256);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            Schirm.Videospeicher[y * 640 + x] = static_cast<uint8_t>(100 + (x / 40 + y / 40) % 2 * 30);
    HoleBildschirm();

    InitTimer(StandardTaktrate);
    InitTastatur();
    LeereTastenpuffer();
    ASSERT_EQ(MausInit(), 0);
    VerwirfBehalteneTaste();

    ASSERT_EQ(testfont::Schreibe((Ordner / "testfont").c_str()), 0);
    FontKopf* font = LadeFont("testfont");
    ASSERT_NE(font, nullptr);
    FontTitel = FontStandard = FontZweit = FontQuest = FontQuest2 = FontKlein = font;
    SetzeFont(font);

    // Corners 16 x 16, fill tiles 32 x 16, edges 24 x 8: a box of 370 comes out 352 wide.
    const std::vector<SpriteVorlage> rahmen = {Stueck(16, 16, 16, 8), Stueck(16, 16, 16, 8), Stueck(16, 16, 16, 8),
                                               Stueck(16, 16, 16, 8), Stueck(32, 16, 8, 8),  Stueck(24, 8, 16, 8),
                                               Stueck(24, 8, 16, 8)};
    ASSERT_GT(SchreibeBrush("stdmenu.bru", BaueRlesSet(rahmen)), 0);
    Menuerahmen = LoadBrush("stdmenu.bru");
    ASSERT_NE(Menuerahmen, nullptr);

    Spielstand = Spielstandsdaten{};
    Texte = Texttabelle{};
    Texte.Ja.Setze("Ja");
    Texte.Nein.Setze("Nein");
    Texte.Pfund.Setze("Pfund");
    Texte.VERFUEGT.Setze("verfügt über"_437);
    SetzeHotspotsZurueck();
    Ortsbildname.Leere();
    OrtsanimationGeladen = 0;
}

void OberflaecheTest::TearDown() {
    MausExit();
    BeendeTastatur();
    Menuerahmen = nullptr;
    FontTitel = FontStandard = FontZweit = FontQuest = FontQuest2 = FontKlein = nullptr;
    SpeicherAllesFrei();
    std::filesystem::current_path(vorher_);
    std::error_code fehler;
    std::filesystem::remove_all(Ordner, fehler);
}

void OberflaecheTest::Skript(const std::string& zeilen) {
    pc::SkriptAnhaengen(zeilen);
}

uint8_t OberflaecheTest::Punkt(int x, int y) {
    return Schirm.Videospeicher[y * 640 + x];
}

std::vector<uint8_t> OberflaecheTest::Schirmbild() {
    return {Schirm.Videospeicher, Schirm.Videospeicher + 640 * 480};
}

std::string OberflaecheTest::Fotopfad(const char* name) {
    const char* ziel = std::getenv("KORD_FOTOS");
    return std::string(ziel ? ziel : "/tmp") + "/" + name;
}
