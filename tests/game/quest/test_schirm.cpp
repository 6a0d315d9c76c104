// What the player sees: speech over the picture and the dialogue menu, on the scripted screen.
#include <fstream>

#include "game/quest/auswahl.h"
#include "game/quest/questbuehne.h"
#include "game/quest/questtext.h"
#include "game/state/texttabelle.h"
#include "game/ui/hotspots.h"
#include "game/ui/klickflaechen.h"
#include "game/ui/ortsbild.h"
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

TEST_F(Schirm_, EachMenuLineAnswersWhereItIsDrawn) {
    std::ofstream("s.asc", std::ios::binary) << "T:10 Eins\r\nT:11 Zwei\r\nT:12 Drei\r\nT:13 Vier\r\n";
    MarkiereQuesttextUngelesen();
    Logik("#7 +1 +2 +3 +4\nS1:10 A\nS2:11 B\nS3:12 C\nS4:13 D\n#1 A\n#1 B\n#1 C\n#1 D");
    // Low in the third drawn line: the box's lines lie font height + 2 apart, so zones one pixel
    // closer would put this point into the fourth.
    const int fh = testfont::Hoehe, oben = std::max(0, 464 - 4 * fh);
    const std::string y = std::to_string(oben + 2 * (fh + 2) + fh);
    pc::SkriptAnhaengen("wait 100\nmove 100 " + y + "\nwait 100\nclick 100 " + y + "\n");
    EXPECT_EQ(DialogAuswahl(0), SucheMarke("C"));
}

TEST_F(Schirm_, AMenuWithoutTextsStillShowsItsBoxAndTakesAClick) {
    std::ofstream("s.asc", std::ios::binary) << "";
    MarkiereQuesttextUngelesen();
    Text<400> texte[4];
    const int y = std::max(0, 464 - 4 * testfont::Hoehe) + 4;
    pc::SkriptAnhaengen("wait 100\nmove 100 " + std::to_string(y) + "\nwait 300\nclick 100 " + std::to_string(y) +
                        "\n");
    const uint64_t vorher = pc::Millisekunden();
    EXPECT_EQ(OptionsMenue(texte), 0);
    EXPECT_GE(pc::Millisekunden() - vorher, 300u);  // it waited for the click
}

TEST_F(Schirm_, PlacesAnswerByNameWithTheirCaptionAtTheRectangle) {
    Texte.Tuer.Setze("Tuer");
    Texte.Hotspotname[StelleTaverne].Setze("Schenke");
    Texte.Kerker[1].Setze("Waechter");
    Gebaeudeklickflaeche[London][StelleTaverne] = Hotspot{100, 300, 80, 60, 1};
    Tavernenklickflaeche[0][0] = Hotspot{200, 200, 50, 50, 1};
    Klickflaechen[0] = Klickflaeche{};
    Klickflaechen[0].Questnummer = Questdaten.Questnummer;
    Klickflaechen[0].Stadt = 15;
    Klickflaechen[0].Name.Setze("BRUNNEN");
    Klickflaechen[0].Beschriftung.Setze("Brunnen");
    Klickflaechen[0].Bild.Setze("KAJUETE.PIZ");
    Klickflaechen[0].X = 20, Klickflaechen[0].Y = 20, Klickflaechen[0].W = 40, Klickflaechen[0].H = 40;
    struct Fall {
        const char* Name;
        const char* Bild;
        int Fortsetzen, Mx, My;
        int Ergebnis;
        const char* Beschriftung;
        int X, Y;
    };
    const Fall faelle[] = {
        {"kajuetentuer", "KAJUETE.PIZ", 0, 560, 200, 1, "Tuer", 546, 79 + 273 / 2},
        // A building answers on any picture, with the text table's caption.
        {"TAVERNE", "KAJUETE.PIZ", 0, 150, 320, 1, "Schenke", 100, 330},
        {"TAVERNE", "KAJUETE.PIZ", 0, 50, 320, 0, "", 0, 0},
        // Places that only the stop knows: the group at the table and the right button's way out.
        {"GRUPPEAMTISCH", "TAVERNE.PIZ", 0, 210, 210, 0, "", 0, 0},
        {"TUERNACHDRAUSSEN", "TAVERNE.PIZ", 0, 210, 210, 0, "", 0, 0},
        {"WACHE", "KNASTGAN.PIZ", 0, 400, 300, 1, "Waechter", 356, 156 + 271 / 2},
        {"WACHE", "KAJUETE.PIZ", 0, 400, 300, 0, "", 0, 0},
        // The quest's own areas only after a resumption, and labelled by this choice alone.
        {"BRUNNEN", "KAJUETE.PIZ", 0, 30, 30, 0, "", 0, 0},
        {"BRUNNEN", "KAJUETE.PIZ", 1, 30, 30, 1, "Brunnen", 20, 40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Ortsbildname.Setze(f.Bild);
        Questdaten.Fortsetzen = f.Fortsetzen;
        MausSetze(f.Mx, f.My);
        KlickflaecheAngezeigt[0] = 0;
        std::string text;
        int x = 0, y = 0;
        EXPECT_EQ(KlickflaecheNachName(f.Name, text, x, y), f.Ergebnis);
        if (f.Ergebnis != 1) continue;
        EXPECT_EQ(text, f.Beschriftung);
        EXPECT_EQ(x, f.X);
        EXPECT_EQ(y, f.Y);
        EXPECT_EQ(KlickflaecheAngezeigt[0], 0);
    }
}
