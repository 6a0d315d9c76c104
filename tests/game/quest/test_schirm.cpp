// What the player sees: speech over the picture and the dialogue menu, on the scripted screen.
#include <fstream>

#include "game/quest/auswahl.h"
#include "game/quest/questbuehne.h"
#include "game/quest/questtext.h"
#include "game/ui/spielschriften.h"
#include "platform/maschine.h"
#include "questumgebung.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "tests/hilfe/testfont.h"

class Schirm_ : public Questumgebung {
protected:
    void SetUp() override {
        Questumgebung::SetUp();
        static bool bereit = false;
        if (!bereit) {
            SpeicherInit();
            FontPfad[0] = BrushPfad[0] = HigruPfad[0] = PalPfad[0] = '\0';
            ASSERT_EQ(StarteBildschirm(), 0);
            SetzeBreite640();
            SetzeLogBreite();
            SetzeAusschnitt(0, 0, 640, 480);
            SetzeZeichenSeite(0);
            InitTimer(StandardTaktrate);
            InitTastatur();
            ASSERT_EQ(MausInit(), 0);
            ASSERT_EQ(testfont::Schreibe("testfont"), 0);
            bereit = true;
        }
        FontKopf* font = LadeFont("testfont");
        ASSERT_NE(font, nullptr);
        FontTitel = FontStandard = FontZweit = FontQuest = FontQuest2 = FontKlein = font;
        SetzeFont(font);
        for (int i = 0; i < 640 * 480; ++i) Schirm.Videospeicher[i] = 100;
        HoleBildschirm();
        std::ofstream("s.asc", std::ios::binary)
            << "T:10 Erste Antwort\r\nT:11 Zweite@Gut so.\r\nT:12 Land in Sicht\r\n";
        Questspeicher.AscName.Setze("s.asc");
        MarkiereQuesttextUngelesen();
        Aussagentexte = 1;
    }
    static int Gefaerbt(int y0, int y1, uint8_t farbe) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 640; ++x) n += Schirm.Videospeicher[y * 640 + x] == farbe;
        return n;
    }
};

TEST_F(Schirm_, SpeechShowsTheSpeakerAboveItsText) {
    Logik("#6 KAPITAEN\nT:12");
    LoescheSprecher();
    Questspeicher.Sprecherzaehler = 0;
    ZeigeAussage(0, 1);
    EXPECT_EQ(Questspeicher.Lesezeit, 13);
    SetzeTextFarbe(9);
    const uint8_t farbe = GezeichneteTextFarbe();  // the first speaker colour as drawn
    const int name = Gefaerbt(99 - testfont::Hoehe - 2, 100 - testfont::Hoehe, farbe);
    const int text = Gefaerbt(100 - testfont::Hoehe, 102, farbe);
    EXPECT_GT(name, 0);
    EXPECT_GT(text, 0);
    EXPECT_EQ(Gefaerbt(200, 480, farbe), 0);
}

TEST_F(Schirm_, TheDialogueMenuFollowsTheChosenAnswer) {
    Logik("#7 +1 +2 -3\nS1:10 A\nS2:11 B\nS3:12 C\n#1 A\n#1 B\n#1 C");
    const int zeile = std::max(0, 464 - 4 * testfont::Hoehe) + 4;  // the first answer, which has no reply
    pc::SkriptAnhaengen("wait 100\nmove 100 " + std::to_string(zeile) + "\nwait 100\nclick 100 " +
                        std::to_string(zeile) + "\n");
    const int ziel = DialogAuswahl(0);
    EXPECT_EQ(ziel, SucheMarke("A"));
    EXPECT_EQ(Optionstexte[1].Sicht(), "Zweite@Gut so.");
    EXPECT_EQ(Optionstexte[2].Sicht(), "");
}
