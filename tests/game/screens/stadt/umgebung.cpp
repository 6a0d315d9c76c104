#include "umgebung.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/hotspots.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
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

void SchreibeBild(const char* name, int breite, uint8_t farbe) {
    std::vector<uint8_t> palette(768);
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k) palette[3 * i + k] = static_cast<uint8_t>(i / 4);
    for (int i = 0; i < 17; ++i)
        for (int k = 0; k < 3; ++k) palette[3 * i + k] = static_cast<uint8_t>(StandardfarbenAnfang[i][k] / 4);
    std::vector<uint8_t> pixel(static_cast<size_t>(breite) * 480);
    for (size_t i = 0; i < pixel.size(); ++i) pixel[i] = static_cast<uint8_t>(farbe + (i % breite) / 160 % 2 * 20);
    ASSERT_GT(SchreibePitz(name, breite, 480, palette, pixel, false), 0);
}

}  // namespace

void StadtTest::SetUp() {
    static const bool maschine = (pc::SetzeSkript("", false), true);
    (void)maschine;
    vorher_ = std::filesystem::current_path();
    Ordner = LegeTestlaufwerkAn("stadt");
    ASSERT_FALSE(Ordner.empty());
    StarteTestschirm();
    InitTimer(StandardTaktrate);
    // The clock runs: the fades and waits of the title count retraces.
    PitSetzen(static_cast<uint16_t>(StandardTaktrate));
    InstalliereTimerInterrupt();
    InitTastatur();
    LeereTastenpuffer();
    ASSERT_EQ(MausInit(), 0);
    VerwirfBehalteneTaste();

    ASSERT_EQ(testfont::Schreibe((Ordner / "testfont").c_str()), 0);
    FontKopf* font = LadeFont("testfont");
    ASSERT_NE(font, nullptr);
    FontTitel = FontStandard = FontZweit = FontQuest = FontQuest2 = FontKlein = font;
    SetzeFont(font);

    SchreibeBild("ort.piz", 640, 120);
    SchreibeBild("hafen.piz", 1920, 90);
    Spielstand = Spielstandsdaten{};
    for (auto& m : Ortsmedien) m.Bild.Setze("ort.piz");
    for (int t = 0; t < 13; ++t) Ortsmedien[t].Bild.Setze("hafen.piz");
    Texte = Texttabelle{};
    Texte.Pfund.Setze("Pfund");
    Texte.Ankauf.Setze("Ankauf");
    Texte.Verkauf.Setze("Verkauf");
    Texte.Max.Setze("Max");
    SetzeHotspotsZurueck();
    Ortsbildname.Leere();
    OrtsanimationGeladen = 0;
    Beenden = 0;

    static const char* Namen[13] = {"Hamburg",     "Edinburgh", "London",    "Antwerpen", "Le Havre",
                                    "La Rochelle", "Bayonne",   "La Coruna", "Lissabon",  "Cadiz",
                                    "Barcelona",   "Algier",    "Irland"};
    for (int t = 0; t < 13; ++t) Staedte[t].Name.Setze(Namen[t]);
    for (int g = 0; g < 30; ++g) {
        Warentypen[g].Einheit = 100;
        Warentypen[g].Volumen = 100;
        Texte.Ware[g].Setze(("Ware " + std::to_string(g)).c_str());
    }
    AktuellerSpieler = 0;
    AktuelleStadt = 3;
    Spieler& s = Spielerliste[0];
    s.Name.Setze("Jasper Voss");
    s.Spielerstatus = 0;
    s.AktiveSchiffe = 1;
    s.Schiffe[0].Typ = 0;
    s.Schiffe[0].Fla = 1;
    s.Kapitaene = 0;
    s.Standort = s.Zielstadt = 3;
}

void StadtTest::TearDown() {
    MausExit();
    BeendeTastatur();
    EntferneTimerInterrupt();
    PitZurueck();
    FontTitel = FontStandard = FontZweit = FontQuest = FontQuest2 = FontKlein = nullptr;
    SpeicherAllesFrei();
    std::filesystem::current_path(vorher_);
    std::error_code fehler;
    std::filesystem::remove_all(Ordner, fehler);
}

void StadtTest::Skript(const std::string& zeilen) {
    pc::SkriptAnhaengen(zeilen);
}

void StadtTest::Foto(const char* name) {
    const char* ziel = std::getenv("KORD_FOTOS");
    pc::Bildschirmfoto((std::string(ziel ? ziel : "/tmp") + "/" + name).c_str());
}
