#include "schirmwelt.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/hotspots.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "tests/hilfe/schirmtest.h"
#include "tests/hilfe/testfont.h"

void Gebaeudetest::SetUp() {
    static const bool maschine = [] {
        pc::SetzeSkript("", false);
        return true;
    }();
    (void)maschine;
    vorher_ = std::filesystem::current_path();
    Ordner = LegeTestlaufwerkAn("gebaeude");
    ASSERT_FALSE(Ordner.empty());
    StarteTestschirm();
    // Parchment light ground with the standard colours at their places, so that shots can be read.
    uint8_t palette[768];
    for (int i = 0; i < 256; ++i) {
        palette[3 * i] = static_cast<uint8_t>(std::min(63, 20 + i / 5));
        palette[3 * i + 1] = static_cast<uint8_t>(std::min(63, 18 + i / 5));
        palette[3 * i + 2] = static_cast<uint8_t>(std::min(63, 12 + i / 6));
    }
    for (int i = 0; i < 17; ++i)
        for (int k = 0; k < 3; ++k) palette[3 * i + k] = static_cast<uint8_t>(StandardfarbenAnfang[i][k] / 4);
    std::memcpy(Schirm.Palette, palette, 768);
    SetzeDac(Schirm.Palette, 0, 256);
    // The picture's palette too: a screen that shows the picture again takes its palette with it.
    if (Schirm.Bilder) std::memcpy(Schirm.Bilder->Palette, palette, 768);
    PasseFarbenAn();  // text colour n draws standard colour n
    std::memset(Schirm.Videospeicher, 200, 640 * 480);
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

    Spielstand = Spielstandsdaten{};
    Texte = Texttabelle{};
    for (int g = 0; g < AnzahlWaren; ++g) Warentypen[g] = WarenTyp{};
    for (int t = 0; t < AnzahlSchiffstypen; ++t) Normalbesatzung[t] = 10, Hoechstbesatzung[t] = 40;
    SetzeHotspotsZurueck();
}

void Gebaeudetest::TearDown() {
    MausExit();
    BeendeTastatur();
    FontTitel = FontStandard = FontZweit = FontQuest = FontQuest2 = FontKlein = nullptr;
    SpeicherAllesFrei();
    std::filesystem::current_path(vorher_);
    std::error_code fehler;
    std::filesystem::remove_all(Ordner, fehler);
}

void Gebaeudetest::Skript(const std::string& zeilen) {
    pc::SkriptAnhaengen(zeilen);
}

void Gebaeudetest::Haendler(int spieler, int stadt, std::initializer_list<int> tonnagen) {
    Spieler& s = Spielerliste[spieler];
    s = Spieler{};
    s.Spielerstatus = 0;
    s.Standort = s.Zielstadt = static_cast<int8_t>(stadt);
    s.Name.Setze("Quirinius Oberstedt");
    int k = 0;
    for (int t : tonnagen) {
        SchiffsPlatz& p = s.Schiffe[k++];
        p.Typ = 1;
        p.Tonnage = t;
        p.SZ = p.RZ = 100;
        p.Flo = 1;
        p.Ort = static_cast<int8_t>(stadt);
        p.Matr = 10;
        p.Name.Setze("Schiff");
        s.Gkap += t;
        s.GRaum += t;
    }
    s.AktiveSchiffe = static_cast<int8_t>(k);
    BerechneLadung(spieler);
}
