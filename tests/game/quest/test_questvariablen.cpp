#include <set>
#include <vector>

#include "game/quest/questbuehne.h"
#include "platform/maschine.h"
#include "questumgebung.h"

using Variablen = Questumgebung;

TEST_F(Variablen, BindingClearsMarkersAndIconsAndRefreshRestoresConstants) {
    Questicons[3].Name.Setze("SCHLUESSEL");
    Questicons[3].Besitz = 1;
    QuestVariablenBinden();
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(ErsteVariable("MERKER" + std::to_string(i)) >= 0, true);
    EXPECT_EQ(Questicons[3].Name.Sicht(), "_");
    EXPECT_EQ(Questicons[3].Besitz, 0);

    Questvariable[ErsteVariable("MERKER3")].Wert = 9;
    for (const char* n : {"BELOHNUNG", "SCHIFFSZUSTAND", "LONDON", "SPANIEN", "WARENKREDIT_OK"})
        Questvariable[ErsteVariable(n)].Wert = 4711;
    Textvariable[0].Wert.Setze("x");
    Textvariable[2].Wert.Setze("y");
    QuestVariablenAuffrischen();
    EXPECT_EQ(Var("MERKER3"), 9);
    EXPECT_EQ(Var("BELOHNUNG"), 112);
    EXPECT_EQ(Var("SCHIFFSZUSTAND"), 100);
    EXPECT_EQ(Var("LONDON"), 2);
    EXPECT_EQ(Var("SPANIEN"), 6);
    EXPECT_EQ(Var("WARENKREDIT_OK"), 0);
    EXPECT_EQ(Textvariable[0].Wert.Sicht(), "Tobin");
    EXPECT_EQ(Textvariable[2].Wert.Sicht(), "Gute Fahrt");
}

TEST_F(Variablen, NoFreeMasterGivesZeroValuesAndEmptyNames) {
    Meister[0].ALTERMFM = 50;
    Meister[0].ZUNFTART = 6;  // one past the six guild names
    GewaehlterMeister = -1;
    QuestVariablenBinden();
    EXPECT_EQ(Var("ALTERMFM"), 0);
    EXPECT_EQ(Textvariable[10].Wert.Sicht(), "");
    GewaehlterMeister = 0;
    QuestVariablenAuffrischen();
    EXPECT_EQ(Var("ALTERMFM"), 50);
    EXPECT_EQ(Textvariable[12].Wert.Sicht(), "");
}

TEST_F(Variablen, ValueLookupOfGoodsAndStandings) {
    Warentypen[3].Einheit = 100;
    Staedte[London].Warenbestand[3] = 1250;
    Staedte[London].Preis[3] = 77;
    Staedte[London].AnsehenStadt[0] = 30;
    Staedte[Hamburg].AnsehenStadt[0] = 11;
    QuestVariablenBinden();
    EXPECT_EQ(WertVonAusdruck("WARE[3]"), 12);
    EXPECT_EQ(WertVonAusdruck("WARENPREIS[3]"), 77);
    EXPECT_EQ(WertVonAusdruck("ANSEHENSTADT(STADT)"), 30);
    EXPECT_EQ(WertVonAusdruck("ANSEHENSTADT(XYZ)"), 11);
    EXPECT_EQ(WertVonAusdruck("ANSEHENSTADT(IRLAND)"), 0);
    // A town number out of range names no standing.
    Questvariable[ErsteVariable("MERKER2")].Wert = 20;
    EXPECT_EQ(WertVonAusdruck("ANSEHENSTADT(MERKER2)"), 0);
    Questvariable[ErsteVariable("MERKER2")].Wert = 2;
    EXPECT_EQ(WertVonAusdruck("ANSEHENSTADT(MERKER2)"), 30);
    // A good taken from a variable outside 0..29 reads as nothing.
    Questvariable[ErsteVariable("MERKER1")].Wert = -1;
    EXPECT_EQ(WertVonAusdruck("WARE[MERKER1]"), 0);
    EXPECT_EQ(WertVonAusdruck("nichts"), 0);
}

TEST_F(Variablen, ShipGoodsMovesStayWithinRoomAndCargo) {
    auto& s = Spielerliste[0];
    Warentypen[3] = WarenTyp{.Volumen = 2, .Einheit = 10};
    Warentypen[5] = WarenTyp{.Volumen = 1, .Einheit = 10};
    s.GRaum = 100, s.Gkap = 1000;
    s.Ladung[5] = 600;  // 60 units of another good take 60 l and 600 kg
    s.FRaum = 40, s.FKap = 400;
    QuestVariablenBinden();
    WarenZuweisung("WARESCHIFF[3]", 30, '=');  // room for 20 units by volume
    EXPECT_EQ(s.Ladung[3], 200);
    EXPECT_EQ(s.FRaum, 0);
    EXPECT_EQ(s.FKap, 200);
    EXPECT_EQ(s.Ladung[5], 600);
    WarenZuweisung("WARESCHIFF[3]", 25, '-');  // only 20 aboard
    EXPECT_EQ(s.Ladung[3], 0);
    EXPECT_EQ(Staedte[London].Warenbestand[3], 200);
    EXPECT_EQ(s.FRaum, 40);
    WarenZuweisung("WARESCHIFF[3]", 0, '=');            // changes nothing
    Questvariable[ErsteVariable("MERKER1")].Wert = -1;  // as the special offer is when none exists
    WarenZuweisung("WARESCHIFF[MERKER1]", 5, '+');
    EXPECT_EQ(s.FRaum, 40);
    for (int g = 0; g < 30; ++g) EXPECT_EQ(s.Ladung[g], g == 5 ? 600 : 0);
}

TEST_F(Variablen, WarehouseMovesNeedSpaceInTown) {
    auto& s = Spielerliste[0];
    Warentypen[2].Einheit = 10;
    QuestVariablenBinden();
    WarenZuweisung("WAREHAUS[2]", 5, '+');
    EXPECT_EQ(s.Lagerbestand[London][2], 0);
    s.GesLagerkapazitaet[London] = 100;
    s.FreieGesLagerkapazitaet[London] = 30;
    s.Lagerbestand[London][2] = 20;
    WarenZuweisung("WAREHAUS[2]", 9, '=');  // 30 free plus the 20 of the old stock
    EXPECT_EQ(s.Lagerbestand[London][2], 50);
    EXPECT_EQ(s.FreieGesLagerkapazitaet[London], 0);
}

TEST_F(Variablen, TaskResultOnlyFromTheTaskQuest) {
    AufgabenTermine[0].Eintraege[4].Zustand = 0;
    Questdaten.Aufgabennummer = 4;
    QuestVariablenBinden();
    Questvariable[ErsteVariable("GD_ERGEBNIS")].Wert = 2;
    QuestVariablenZurueckschreiben();
    EXPECT_EQ(AufgabenTermine[0].Eintraege[4].Zustand, 0);
    Questdaten.Questnummer = 134;
    QuestVariablenZurueckschreiben();
    EXPECT_EQ(AufgabenTermine[0].Eintraege[4].Zustand, 2);
    Questdaten.Aufgabennummer = 90;  // from a damaged save
    QuestVariablenZurueckschreiben();
}

TEST_F(Variablen, RandomNumbers) {
    EXPECT_EQ(ZufallOhneWiederholung(1), 1);
    EXPECT_EQ(ZufallOhneWiederholung(1), 1);
    int vorher = ZufallOhneWiederholung(2);
    for (int i = 0; i < 20; ++i) {
        const int r = ZufallOhneWiederholung(2);
        EXPECT_NE(r, vorher);
        vorher = r;
    }
    for (int i = 0; i < 50; ++i) {
        const int32_t gross = ZufallOhneWiederholung(2000000000);
        EXPECT_GE(gross, 1);
        EXPECT_LE(gross, 2000000000);
        const int32_t q = QuestZufall(2000000000);
        EXPECT_GE(q, 0);
    }
}

TEST_F(Variablen, RandomNumbersComeFromTheSeededGenerator) {
    auto folge = [](uint32_t saat) {
        pc::SetzeZufallsSaat(saat);
        ZufallOhneWiederholung(1);
        std::vector<int> werte;
        for (int i = 0; i < 300; ++i) werte.push_back(QuestZufall(3));
        for (int i = 0; i < 300; ++i) werte.push_back(ZufallOhneWiederholung(5));
        for (int i = 0; i < 300; ++i) werte.push_back(WaehleZufallszeile("#5 [50,80,100]"));
        return werte;
    };
    const auto a = folge(11);
    EXPECT_EQ(a, folge(11));
    EXPECT_NE(a, folge(12));
    // RANDOM(3) reaches 3 only on the generator's top value; the bounds list takes each line.
    const std::set<int> zufall(a.begin(), a.begin() + 300), ohne(a.begin() + 300, a.begin() + 600),
        zeilen(a.begin() + 600, a.end());
    for (int w : {0, 1, 2}) EXPECT_TRUE(zufall.count(w)) << w;
    for (int w : {1, 2, 3, 4}) EXPECT_TRUE(ohne.count(w)) << w;  // n itself only on the top two values
    EXPECT_LE(*ohne.rbegin(), 5);
    EXPECT_EQ(zeilen, (std::set<int>{1, 2, 3}));
}

TEST_F(Variablen, ComparisonStopsAndTally) {
    Spielerliste[0].Geld = 1000;
    QuestVariablenBinden();
    Questdaten.Fortsetzen = 1;
    Questdaten.Stopart = 1;
    Questdaten.Stopoperand1.Setze("GELD");
    Questdaten.Stopoperand2.Setze("1000");
    Questdaten.Stopvergleich = '>';
    EXPECT_EQ(PruefeQuestBedingung(), 0);
    Spielerliste[0].Geld = 1001;
    QuestVariablenAuffrischen();
    EXPECT_EQ(PruefeQuestBedingung(), 1);
    Questdaten.Stopoperand2.Setze("-5");
    Questdaten.Stopoperand1.Setze("-4");
    EXPECT_EQ(PruefeQuestBedingung(), 1);
    Questdaten.Stopart = 3;
    EXPECT_EQ(PruefeQuestBedingung(), 0);

    Questschnittstelle[2] = 99;
    ZaehleAenderung("GELD", 500);
    ZaehleAenderung("ANSEHENSTADT(CADIZ)", 3);
    ZaehleAenderung("ANSEHENLAND(FRANKREICH)", -2);
    ZaehleAenderung("MERKER1", 8);
    EXPECT_EQ(Questschnittstelle[1], 500);
    EXPECT_EQ(Questschnittstelle[9], 3);
    EXPECT_EQ(Questschnittstelle[20], -2);
    LoescheQuestSchnittstelle();
    for (int i = 0; i < 21; ++i) EXPECT_EQ(Questschnittstelle[i], i == 2 ? 99 : 0);
}
