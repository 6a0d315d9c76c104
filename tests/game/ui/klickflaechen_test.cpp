// Reading maus.kor (scaling, the validity check, comments, short and broken lines) and the hit test
// by name on the town view, the building pictures and the quest areas.
#include <string>
#include <vector>

#include "game/state/spielzustand.h"
#include "game/ui/hotspots.h"
#include "game/ui/klickflaechen.h"
#include "game/ui/ortsbild.h"
#include "scrmodul/input/maus.h"
#include "umgebung.h"

namespace {

void Lies(const std::string& text) {
    LeseKlickflaechen(text.data(), static_cast<int32_t>(text.size()));
}

int Lebende() {
    int n = 0;
    for (const Klickflaeche& f : Klickflaechen) n += f.Questnummer != -1;
    return n;
}

TEST(Mauskor, SkaliertUndLiestAlleFelder) {
    Lies(
        "/ the cellar door\r\n"
        " 12;Lis sabon ;keller.PIZ; tuer unten ;x \"Die Kellertuer\" y;5;33;7;1\r\n");
    const Klickflaeche& f = Klickflaechen[0];
    EXPECT_EQ(f.Questnummer, 12);
    EXPECT_EQ(f.Stadt, 8);
    EXPECT_STREQ(f.Bild.c_str(), "keller.PIZ");
    EXPECT_STREQ(f.Name.c_str(), "TUERUNTEN");
    EXPECT_STREQ(f.Beschriftung.c_str(), "Die Kellertuer");
    EXPECT_EQ(f.X, 10);
    EXPECT_EQ(f.Y, 79);  // 33 x 2.4 = 79.2
    EXPECT_EQ(f.W, 14);
    EXPECT_EQ(f.H, 2);
    EXPECT_EQ(Lebende(), 1);
}

TEST(Mauskor, PrueftJedeFlaeche) {
    struct Fall {
        const char* Zeile;
        bool Lebt;
    };
    const Fall faelle[] = {
        {"1;HAMBURG;a.piz;A;\"a\";5000;10;10;10", true},  // x 10000 is still inside
        {"1;HAMBURG;a.piz;A;\"a\";5001;10;10;10", false},
        {"1;HAMBURG;a.piz;A;\"a\";5;10;0;10", false},
        {"1001;HAMBURG;a.piz;A;\"a\";5;10;10;10", false},
        {"-1;HAMBURG;a.piz;A;\"a\";5;10;10;10", false},
        {"1;HAMBURG;a.piz;A;\"a\";-5;10;10;10", false},
        // Broken lines end at their line end and take no field of the next line.
        {"1;HAMBURG;a.piz;A", false},
        {"1;HAMBURG;a.piz;A;\"ohne Ende;5;10;10;10", false},
    };
    for (const Fall& f : faelle) {
        Lies(std::string(f.Zeile) + "\r\n2;LONDON;b.piz;B;\"b\";1;1;1;1\r\n");
        EXPECT_EQ(Klickflaechen[0].Questnummer != -1, f.Lebt) << f.Zeile;
        EXPECT_EQ(Klickflaechen[1].Questnummer, 2) << f.Zeile;
        EXPECT_STREQ(Klickflaechen[1].Name.c_str(), "B") << f.Zeile;
    }
}

TEST(Mauskor, StadtworteUndGrenzen) {
    Lies(
        "1;IRLAND;a.piz;A;\"a\";1;1;1;1\r\n1;offene see;a.piz;B;\"b\";1;1;1;1\r\n"
        "1;ALGIER;a.piz;" +
        std::string(40, 'N') + ";\"" + std::string(60, 'c') + "\";1;1;1;1");
    EXPECT_EQ(Klickflaechen[0].Stadt, 0);
    EXPECT_EQ(Klickflaechen[1].Stadt, 15);
    EXPECT_EQ(Klickflaechen[2].Stadt, 11);
    EXPECT_EQ(Klickflaechen[2].Name.Sicht().size(), 31u);
    EXPECT_EQ(Klickflaechen[2].Beschriftung.Sicht().size(), 44u);
    EXPECT_EQ(Klickflaechen[2].H, 2) << "a last line without CR LF is read to its end";
}

TEST(Mauskor, HoechstensHundertFlaechenAusAchttausendBytes) {
    std::string text;
    for (int i = 0; i < 150; ++i) text += "1;HAMBURG;a.piz;A;\"a\";1;1;1;1\r\n";
    Lies(text);
    EXPECT_EQ(Lebende(), 100);
    std::string lang;
    while (lang.size() < 7990) lang += "1;HAMBURG;a.piz;A;\"a\";1;1;1;1" + std::string(60, ' ') + "\r\n";
    lang += "1;HAMBURG;b.piz;JENSEITS;\"a\";1;1;1;1\r\n";
    Lies(lang);
    for (const Klickflaeche& f : Klickflaechen) EXPECT_STRNE(f.Name.c_str(), "JENSEITS");
    LeseKlickflaechen(nullptr, 0);
    EXPECT_EQ(Lebende(), 0);
}

class Treffer : public OberflaecheTest {
protected:
    void SetUp() override {
        OberflaecheTest::SetUp();
        for (int t = 0; t < 13; ++t) Ortsmedien[t].Bild.Setze("STADT" + std::to_string(t) + ".PIZ");
        AktuelleStadt = 0;
    }
};

TEST_F(Treffer, StadtansichtUndGewaehltesGebaeude) {
    Ortsbildname.Setze("STADT0.PIZ");
    const Hotspot& werft = Gebaeudeklickflaeche[0][StelleWerft];
    MausSetze(werft.X + 5, werft.Y + 5);
    EXPECT_EQ(KlickflaecheGetroffen("werft"), 1);
    EXPECT_EQ(KlickflaecheGetroffen("KAJUETE"), 0);
    // The warehouse hotspot is off in Hamburg but still answers the quest engine.
    const Hotspot& lager = Gebaeudeklickflaeche[0][StelleLager];
    MausSetze(lager.X + 1, lager.Y + 1);
    EXPECT_EQ(KlickflaecheGetroffen("LAGER"), 1);
    MausSetze(0, 0);
    Questdaten.Menuecode = 2;
    EXPECT_EQ(KlickflaecheGetroffen("WERFT"), 1);
    Ortsbildname.Setze("KIRCHE.PIZ");
    EXPECT_EQ(KlickflaecheGetroffen("WERFT"), 0);
}

TEST_F(Treffer, KapitaeneNurWennIhrHotspotAnIst) {
    Ortsbildname.Setze("taverne.piz");
    const Hotspot& k = Tavernenklickflaeche[0][7];
    MausSetze(k.X + 5, k.Y + 5);
    EXPECT_EQ(KlickflaecheGetroffen("KAPITAINE"), 0);
    Tavernenklickflaeche[0][7].An = 1;
    EXPECT_EQ(KlickflaecheGetroffen("KAPITAINE"), 1);
    Ortsbildname.Setze("VORRAUM.PIZ");
    MausSetze(30, 230);
    EXPECT_EQ(KlickflaecheGetroffen("VORRAUM1"), 0) << "the anteroom figure is London's";
    AktuelleStadt = 2;
    EXPECT_EQ(KlickflaecheGetroffen("VORRAUM1"), 1);
}

TEST_F(Treffer, QuestflaechenNurImLaufendenQuestUndMitBeschriftung) {
    Lies("7;OFFENESEE;keller.piz;FASS;\"Ein Fass\";100;100;20;20\r\n");
    Ortsbildname.Setze("KELLER.PIZ");
    Questdaten.Questnummer = 7;
    MausSetze(210, 250);
    char name[] = "fass";
    EXPECT_EQ(KlickflaecheGetroffen(name), 0) << "no quest continues";
    EXPECT_STREQ(name, "FASS");
    Questdaten.Fortsetzen = 1;
    while (MausSichtbar()) MausVerstecken();
    const std::vector<uint8_t> vorher = Schirmbild();
    EXPECT_EQ(KlickflaecheGetroffen("FASS"), 1);
    EXPECT_EQ(KlickflaecheAngezeigt[0], 1);
    // The label stands on the area's upper edge: its rows end above y 240.
    int anders = 0, tiefer = 0;
    const std::vector<uint8_t> mitSchild = Schirmbild();
    for (int i = 0; i < 640 * 480; ++i) {
        anders += mitSchild[i] != vorher[i];
        tiefer += mitSchild[i] != vorher[i] && i / 640 >= 240;
    }
    EXPECT_GT(anders, 0);
    EXPECT_EQ(tiefer, 0);
    MausSetze(10, 10);
    EXPECT_EQ(KlickflaecheGetroffen("FASS"), 0);
    EXPECT_EQ(KlickflaecheAngezeigt[0], 0);
    EXPECT_EQ(Schirmbild(), vorher) << "leaving the area erases its label";
    Questdaten.Questnummer = 8;
    MausSetze(210, 250);
    EXPECT_EQ(KlickflaecheGetroffen("FASS"), 0);
}

}  // namespace
