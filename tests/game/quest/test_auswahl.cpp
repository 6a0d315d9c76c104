#include <fstream>
#include <set>

#include "game/quest/auswahl.h"
#include "game/quest/questbuehne.h"
#include "game/quest/questicons.h"
#include "game/quest/questtext.h"
#include "game/quest/wertedatei.h"
#include "questumgebung.h"

using Auswahl = Questumgebung;

TEST_F(Auswahl, DialogueOptionsFollowTheOfferedIds) {
    Logik("#7 +1 +2 -3\nS1:10 A\nS3:12 C\nS2:11 >sound(K:[x.wav]) weiter +1 -2\n#1 A");
    const auto o = LiesOptionen(0, true);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].Textnummer, 10);
    EXPECT_EQ(o[0].Marke, "A");
    EXPECT_EQ(o[0].Schalter, -1);
    EXPECT_EQ(o[1].Textnummer, 11);
    EXPECT_EQ(o[1].Befehl, "SOUND(K:[X.WAV])");
    EXPECT_EQ(o[1].Marke, "WEITER");
    EXPECT_EQ(LiesSchalter(o[1].Schalter), std::string("+1 -2\0", 6));
    // An id without its option line is left out.
    Logik("#7 +1 +2\nS1:10 A");
    EXPECT_EQ(LiesOptionen(0, true).size(), 1u);
}

TEST_F(Auswahl, PlaceOptionsAndTheirToggles) {
    Logik("#2 +01 -02 +03\nK01 KAJUETENTUER RAUS\nk03 Karte KARTE -01 +02\n#1 RAUS\n#2 +01 -02 +03");
    const auto o = LiesOptionen(0, false);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].Flaeche, "KAJUETENTUER");
    EXPECT_EQ(o[1].Flaeche, "Karte");
    EXPECT_EQ(o[1].Marke, "KARTE");
    // Toggles act on the header behind the label they lead to.
    SchalteOptionen(SucheMarke("RAUS"), LiesSchalter(o[1].Schalter));
    EXPECT_STREQ(Zeile(4), "#2 -01 +02 +03");
    EXPECT_STREQ(Questspeicher.Logikpuffer.z, "#2 +01 -02 +03");
    // Nothing offered: the choice does not wait.
    int gewaehlt = 5;
    WarteAufKlickflaeche(0, gewaehlt);
    EXPECT_EQ(gewaehlt, -1);
}

TEST_F(Auswahl, LastDialogueOptionToggleNeedsTheLineEnd) {
    // "+2" names the id and the line's end, so it matches the header's last mark only.
    Lauf("#20 A +2\n#10 ENDE\n#1 A\n#7 +1 -2");
    EXPECT_STREQ(Zeile(3), "#7 +1 +2");
    Lauf("#20 A +1 -2\n#10 ENDE\n#1 A\n#7 -1 +2");
    EXPECT_STREQ(Zeile(3), "#7 +1 -2");
}

TEST_F(Auswahl, IconBrushFilesFromBildIni) {
    const char* ini = ">KARTE =karte.bru,2;\r\n>KIRCHE =kirche.piz,0;\r\n>RING =ring.bru,2";
    struct Fall {
        const char* schluessel;
        const char* erwartet;
    };
    for (const Fall f : {Fall{"karte", "karte.bru"}, Fall{"KIRCHE", "alt.bru"}, Fall{"NICHTS", "icon.bru"}}) {
        Text<43> brush;
        brush.Setze("alt.bru");
        SucheQuesticon(ini, f.schluessel, brush);
        EXPECT_EQ(brush.Sicht(), f.erwartet) << f.schluessel;
    }
    Text<43> brush;
    brush.Setze("alt.bru");
    SucheQuesticon(">RING", "RING", brush);  // no "=" behind the name
    EXPECT_EQ(brush.Sicht(), "alt.bru");
    std::remove("bild.ini");
    LadeQuesticons("KARTE", brush);
    EXPECT_EQ(brush.Sicht(), "alt.bru");
}

TEST_F(Auswahl, ValueFilesSetVariables) {
    QuestVariablenBinden();
    std::ofstream("werte.txt", std::ios::binary) << "geld = 500\r\nADJUTANT = Maro\r\nX = 3\r\nMERKER1 = 9";
    EXPECT_EQ(LeseVariablenDatei("werte.txt"), 1);
    EXPECT_EQ(Var("GELD"), 500);
    EXPECT_EQ(Textvariable[0].Wert.Sicht(), " Maro");
    EXPECT_EQ(Var("MERKER1"), 0);  // the last line has no end
    int32_t aktuell = 7;
    int geaendert = 0;
    Questvariable[ErsteVariable("GELD")].Wert = 600;
    VergleicheVariablenDatei("GELD", aktuell, geaendert);
    EXPECT_EQ(aktuell, 600);
    EXPECT_EQ(geaendert, 1);
    EXPECT_EQ(LeseVariablenDatei("fehlt.txt"), 0);
}

TEST_F(Auswahl, SpeakersKeepTheirColours) {
    LoescheSprecher();
    Questspeicher.Sprecherzaehler = 0;
    const int hans = SprecherSlot("Hans  ");
    EXPECT_EQ(SprecherSlot("HANS"), hans);
    EXPECT_EQ(Questspeicher.Sprecherliste[hans].Textfarbe, 9);
    EXPECT_NE(SprecherSlot("Greta"), hans);
    for (int i = 0; i < 100; ++i) SprecherSlot("S" + std::to_string(i));
    EXPECT_EQ(SprecherSlot("NOCH EINER"), 0);  // all 80 slots hold other names
    int text = 0, umriss = 0;
    Sprecherfarbe(79, text, umriss);
    EXPECT_EQ(text, 1);                    // 79 mod 13 = 1
    Questspeicher.Sprecherzaehler = 5000;  // from a damaged save
    LoescheSprecher();
    SprecherSlot("NEU");
}

TEST_F(Auswahl, RandomLinesByCountAndBounds) {
    int vorher = -1;
    for (int i = 0; i < 30; ++i) {
        const int c = WaehleZufallszeile("(3)");
        EXPECT_GE(c, 1);
        EXPECT_LE(c, 3);
        EXPECT_NE(c, vorher);
        vorher = c;
    }
    std::set<int> gesehen;
    for (int i = 0; i < 300; ++i) gesehen.insert(WaehleZufallszeile("[50,80,100]"));
    EXPECT_EQ(gesehen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(WaehleZufallszeile("[]"), 0);
    EXPECT_EQ(WaehleZufallszeile("(1)"), 1);
}

TEST_F(Auswahl, CutSceneSubtitlesAndLetters) {
    std::ofstream("q.asc", std::ios::binary) << "T:5 Ahoi!\r\nT:9 Brief A@B$C\r\n";
    Questspeicher.AscName.Setze("q.asc");
    MarkiereQuesttextUngelesen();
    Logik(
        "#4 ANIM CUT(X:[film.anm])\nBEGINN CUTSZENE\n#6 HANS [00:02:00] T:5\nENDE CUTSZENE\n#10 ENDE\n"
        "#13 BRIEF1\n:9");
    const int ende = SucheCutszene(0);
    ASSERT_GT(ende, 0);
    EXPECT_STREQ(Questspeicher.Logikpuffer.z + ende + 1, "#10 ENDE");
    EXPECT_EQ(BaueUntertitel(0, ende), "00:02:00_250,250,250_HANS_Ahoi!_");
    EXPECT_EQ(SucheBrief("brief1"), 9);
    EXPECT_EQ(SucheBrief("BRIEF2"), -1);
    // A block that belongs to a later ANIM is not taken.
    Logik("#4 ANIM A(X)\n#6 X T:1\n#4 ANIM B(Y)\nBEGINN CUTSZENE\nENDE CUTSZENE");
    EXPECT_EQ(SucheCutszene(0), -1);
    Logik("#4 ANIM A(X)\nBEGINN CUTSZENE");
    EXPECT_EQ(SucheCutszene(0), -1);
}

TEST_F(Auswahl, FixedTextsAreInTheFontsCodePage) {
    // The fonts know code page 437 only: "ä" is 0x84, and no UTF-8 lead byte may reach them.
    for (const char* text : {Geschichtsendefrage, Tallykopf[0], Tallykopf[1]}) {
        EXPECT_EQ(std::string_view(text).find('\xC3'), std::string_view::npos) << text;
        EXPECT_NE(std::string_view(text).find('\x84'), std::string_view::npos) << text;
    }
}
