// The town screens driven by scripted clicks and keys from a prepared game state: the trade book's
// limits and trades with their refusals, the sea map, the cabin at sea, the hot keys and the town
// view, and the title menu to a new game.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <filesystem>
#include "game/screens/haendler.h"
#include "game/screens/kajuete.h"
#include "game/screens/schirmschleife.h"
#include "game/screens/stadtansicht.h"
#include "game/screens/taverne.h"
#include "game/screens/titelmenue.h"
#include "game/screens/versteigerung.h"
#include "game/screens/werftschirme.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/hotspots.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/spielerschnittstelle.h"
#include "platform/maschine.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"
#include "tests/hilfe/foto.h"
#include "umgebung.h"

namespace {

class Stadt : public StadtTest {
protected:
    void SetUp() override {
        StadtTest::SetUp();
        Spieler& s = Spielerliste[0];
        s.Geld = 1000;
        s.FKap = s.Gkap = 10000;
        s.FRaum = s.GRaum = 1000000;
        auto& t = Staedte[3];
        t.Warenbestand[0] = 5000;
        t.Preis[0] = 10;
        t.Ankaufspreis[0] = 8;
        Gebaeudeaufrufe = Schirmaufrufe{};
    }
    /// The centre of a sea-map spot of town t.
    static std::string KlickAufKarte(int t) {
        static constexpr int Lage[13][2] = {{338, 132}, {244, 96},  {232, 139}, {290, 160}, {246, 194},
                                            {212, 228}, {210, 268}, {82, 266},  {46, 326},  {90, 376},
                                            {248, 312}, {290, 412}, {160, 119}};
        return "move " + std::to_string(Lage[t][0] + 10) + " " + std::to_string(Lage[t][1] + 12) +
               "\nwait 100\nclick " + std::to_string(Lage[t][0] + 10) + " " + std::to_string(Lage[t][1] + 12) + "\n";
    }
};

TEST_F(Stadt, HoechstmengenDesBuchsBleibenImRahmen) {
    struct Fall {
        const char* Name;
        int32_t Geld, FKap, Bestand, Ladung;
        int Modus;
        int32_t Erwartet;
    };
    const Fall faelle[] = {
        {"money, room and stock", 1000, 10000, 5000, 0, 0, 50},
        {"no money", 0, 10000, 5000, 0, 0, 0},
        {"no room", 1000, 0, 5000, 0, 0, 0},
        {"room below zero", 1000, -500, 5000, 0, 0, 0},
        {"no stock", 1000, 10000, 0, 0, 0, 0},
        {"money for 30 units", 300, 10000, 5000, 0, 0, 30},
        {"a rest below one unit sells as one", 0, 0, 0, 40, 1, 1},
        {"cargo in units", 0, 0, 0, 1250, 1, 12},
    };
    for (const Fall& f : faelle) {
        Spieler& s = Spielerliste[0];
        s.Geld = f.Geld;
        s.FKap = f.FKap;
        s.Ladung[0] = f.Ladung;
        Staedte[3].Warenbestand[0] = f.Bestand;
        int32_t max = -1;
        MaxMengeSchiff(max, 0, f.Modus);
        EXPECT_EQ(max, f.Erwartet) << f.Name;
    }
}

TEST_F(Stadt, LagerkaufNimmtDieKleinereMenge) {
    // Volume per unit far above the amounts: comparing litres rounds both to 0 and used to let
    // the whole offer through into 500 kg of free space.
    Warentypen[0].Einheit = 1;
    Warentypen[0].Volumen = 1000;
    Spieler& s = Spielerliste[0];
    s.GesLagerkapazitaet[3] = 1000;
    s.FreieGesLagerkapazitaet[3] = 500;
    Staedte[3].Warenbestand[0] = 900;
    Staedte[3].Preis[0] = 1;
    int32_t max = -1;
    MaxMengeLager(max, 0, 0);
    EXPECT_EQ(max, 500);
    s.FreieGesLagerkapazitaet[3] = -48;
    MaxMengeLager(max, 0, 0);
    EXPECT_EQ(max, 0) << "never negative";
    s.Lagerbestand[3][0] = 30;
    Warentypen[0].Einheit = 100;
    MaxMengeLager(max, 0, 1);
    EXPECT_EQ(max, 1);
}

TEST_F(Stadt, BuchKauftUndVerkauftMitDerTastatur) {
    // Empty hold: the book opens in buy mode; Enter starts setting, the amount is half the maximum
    // (25 of 50 units), Enter commits, Escape leaves.
    Skript("wait 100\nkey Enter\nwait 100\nkey Enter\nwait 200\nkey Esc\n");
    ZeigeBuch();
    EXPECT_EQ(Spielerliste[0].Ladung[0], 2500);
    EXPECT_EQ(Spielerliste[0].Geld, 1000 - 250);
    EXPECT_EQ(Staedte[3].Warenbestand[0], 2500);
    EXPECT_EQ(Questdaten.Menuecode, CodeKontorbuch);

    // With cargo aboard it opens in sell mode; the right arrow raises the amount 1, 2, 3 ...
    // (12 + 1 + 2 + 3 = 18 units).
    Skript(
        "wait 100\nkey Enter\nwait 50\nkey Right\nwait 50\nkey Right\nwait 50\nkey Right\nwait 50\nkey Enter\n"
        "wait 200\nkey Esc\n");
    ZeigeBuch();
    Foto("stadt-buch.png");
    EXPECT_EQ(Spielerliste[0].Ladung[0], 2500 - 1800);
    EXPECT_EQ(Spielerliste[0].Geld, 750 + 18 * 8);
}

TEST_F(Stadt, BuchVerweigertOhneGeld) {
    Spielerliste[0].Geld = 0;
    Skript("wait 100\nkey Enter\nwait 100\nkey Enter\nwait 200\nkey Esc\nwait 100\nkey Esc\n");
    ZeigeBuch();
    EXPECT_EQ(Spielerliste[0].Ladung[0], 0);
    EXPECT_EQ(Spielerliste[0].Geld, 0);
    EXPECT_EQ(Staedte[3].Warenbestand[0], 5000);
}

TEST_F(Stadt, KreditDesHaendlersZaehltNurDasAusgegebene) {
    // A credit of 5000 just accepted: the book opens at once in buy mode; 25 units for 250 are
    // bought. The debt is what was spent plus a year's 10 %, and the money is back where it was.
    WARENKREDIT_OK = 1;
    Kreditangebot& k = Staedte[3].Kredite[0];
    k.KREDITRAHMEN = 5000;
    k.KREDITDAUER = 360;
    k.ZINSSATZ = 10;
    Skript("wait 200\nkey Enter\nwait 100\nkey Enter\nwait 200\nkey Esc\nwait 300\nclick 320 300\nwait 300\nrclick\n");
    Haendlerschirm(3);
    EXPECT_EQ(Spielerliste[0].Ladung[0], 2500);
    EXPECT_EQ(Spielerliste[0].Geld, 1000);
    EXPECT_EQ(k.KREDITRAHMEN, 275);
    EXPECT_EQ(k.WARENKREDIT_AKTIV, 1);
    EXPECT_EQ(WARENKREDIT_OK, 0);

    // Nothing spent: the offer stays as it was.
    WARENKREDIT_OK = 1;
    k = Kreditangebot{5000, 360, 10, 0};
    Skript("wait 200\nkey Esc\nwait 300\nclick 320 300\nwait 300\nrclick\n");
    Haendlerschirm(3);
    EXPECT_EQ(k.KREDITRAHMEN, 5000);
    EXPECT_EQ(k.WARENKREDIT_AKTIV, 0);
    EXPECT_EQ(Spielerliste[0].Geld, 1000);
}

TEST_F(Stadt, HotkeysSetzenDieWahl) {
    struct Fall {
        const char* Name;
        int Taste;
        int32_t Vorher;
        int32_t Lager;
        int8_t Schiffe;
        bool Offen;
        int32_t Code;
    };
    const Fall faelle[] = {
        {"F1 without warehouse", 0x3B, 1, 0, 1, false, 1},
        {"F1 with warehouse", 0x3B, 1, 500, 1, true, CodeLagerTaste},
        {"F2 over another code", 0x3C, CodeHaendler, 0, 1, true, CodeKontorbuch},
        {"F2 in the book", 0x3C, CodeKontorbuch, 0, 1, false, CodeKontorbuch},
        {"F3 without ship", 0x3D, 1, 0, 0, false, 1},
        {"F3 with ship", 0x3D, 1, 0, 1, true, CodeSeekarte},
        {"F4", 0x3E, 1, 0, 1, true, CodeOptionen},
        {"F5", 0x3F, 1, 0, 1, true, CodeWerft},
    };
    for (const Fall& f : faelle) {
        Questdaten.MenuecodeGesetzt = 0;
        Questdaten.Menuecode = f.Vorher;
        Spielerliste[0].GesLagerkapazitaet[3] = f.Lager;
        Spielerliste[0].AktiveSchiffe = f.Schiffe;
        TastenMenue(f.Taste);
        EXPECT_EQ(WahlOffen(), f.Offen) << f.Name;
        EXPECT_EQ(Questdaten.Menuecode, f.Code) << f.Name;
    }
    // Nothing while a choice is pending.
    SetzeWahl(CodeKirche);
    TastenMenue(0x3C);
    EXPECT_EQ(Questdaten.Menuecode, CodeKirche);
}

TEST_F(Stadt, SeekarteWaehltEinZiel) {
    int stadt = 3;
    Skript(KlickAufKarte(0));
    Seekarte(stadt);
    Foto("stadt-seekarte.png");
    EXPECT_EQ(stadt, 0);

    // Irland reacts only for a player sailing under a flag of state 2; a right click leaves.
    stadt = 3;
    Skript(KlickAufKarte(12) + "wait 100\nrclick\n");
    Seekarte(stadt);
    EXPECT_EQ(stadt, 3);
    Spielerliste[0].Spielerzustand = 2;
    Skript(KlickAufKarte(12));
    Seekarte(stadt);
    EXPECT_EQ(stadt, 12);
}

TEST_F(Stadt, KajueteAufSeeDientKeinerFremdenWahl) {
    // A choice of the tavern left pending at sea used to end the cabin in its first pass, and the
    // voyage opened it again without end. Now the cabin stays until the map is used.
    Spieler& s = Spielerliste[0];
    s.Reisetage = 3;
    s.Standort = 3;
    s.Zielstadt = 0;
    SetzeWahl(CodeTaverne);
    Skript("wait 200\nclick 490 405\nwait 200\n" + KlickAufKarte(0));
    const Kajuetenwahl wahl = KajueteAufSee(0);
    Foto("stadt-kajuete.png");
    EXPECT_EQ(wahl.Antwort, 3);
    EXPECT_EQ(wahl.NeuesZiel, 0);
    EXPECT_FALSE(WahlOffen());
}

TEST_F(Stadt, KajueteAufSeeWarntNurBeiFehlendenKapitaenen) {
    // Three ships and no captain: at sea the message comes, then the map all the same.
    Spieler& s = Spielerliste[0];
    s.AktiveSchiffe = 3;
    s.Schiffe[1].Typ = s.Schiffe[2].Typ = 0;
    s.Reisetage = 3;
    Texte.WG0140.Setze("Zu wenige Kapitaene");
    Skript("wait 200\nclick 490 405\nwait 300\nclick 320 400\nwait 300\n" + KlickAufKarte(1));
    const Kajuetenwahl wahl = KajueteAufSee(0);
    EXPECT_EQ(wahl.Antwort, 3);
    EXPECT_EQ(wahl.NeuesZiel, 1);
    EXPECT_FALSE(WahlOffen()) << "no tavern choice is left for the port";
}

// A map refused in port keeps the cabin and still hands the choice back, so the map key works on
// the next press: the pending code ends as the cabin's own, not the map's.
struct Kartenverweigerung {
    const char* Name;
    int Schiffe;      // ships in the fleet, none of them the flagship
    bool Geschichte;  // a story waits for this player and stops on a date, not a town
};
class KarteVerweigert : public Stadt, public testing::WithParamInterface<Kartenverweigerung> {};
TEST_P(KarteVerweigert, LaesstDieKajuetenwahlZurueck) {
    const Kartenverweigerung f = GetParam();
    Spieler& s = Spielerliste[0];
    s.Kapitaene = 4;
    s.AktiveSchiffe = static_cast<int8_t>(f.Schiffe);
    for (int k = 0; k < 5; ++k) {
        SchiffsPlatz& p = s.Schiffe[k];
        p.Typ = k < f.Schiffe ? 0 : KeinSchiff;
        p.Fla = f.Geschichte ? 1 : 0;
        p.Flo = 1;
        p.Matr = Normalbesatzung[0];
    }
    if (f.Geschichte) {
        Questdaten.Fortsetzen = 1;
        Questdaten.QuestFuerSpieler = 0;
        Questdaten.Stopoperand1.Setze("DATUMSZAHL");
        Questdaten.Stopoperand2.Setze("20");
    }
    // The map, the message that follows the refusal, the right button.
    Skript("wait 200\nclick 490 405\nwait 300\nclick 100 100\nwait 300\nclick 100 100\nwait 300\nrclick\n");
    int stadt = 3, ergebnis = 0;
    KajuetenSchirm(stadt, ergebnis);
    EXPECT_EQ(stadt, 3);
    EXPECT_EQ(Questdaten.Menuecode, CodeKajuete);
}
INSTANTIATE_TEST_SUITE_P(Fall, KarteVerweigert,
                         testing::Values(Kartenverweigerung{"OhneSchiff", 0, false},
                                         Kartenverweigerung{"OhneFlaggschiff", 2, false},
                                         Kartenverweigerung{"GeschichteOhneStadt", 1, true}),
                         [](const auto& fall) { return std::string(fall.param.Name); });

TEST_F(Stadt, FlaggeGehtNichtAnEinSchiffImDock) {
    // One ship at the quay and one in the yard's dock, neither marked: the one at the quay leads.
    Spieler& s = Spielerliste[0];
    s.Kapitaene = 4;
    s.AktiveSchiffe = 1;
    for (int k = 0; k < 2; ++k) {
        SchiffsPlatz& p = s.Schiffe[k];
        p.Typ = 0, p.Fla = 0, p.Flo = 1, p.Matr = Normalbesatzung[0];
    }
    s.Schiffe[0].Verw = 3;
    Skript("wait 200\nclick 490 405\nwait 300\n" + KlickAufKarte(0));
    int stadt = 3, ergebnis = 0;
    KajuetenSchirm(stadt, ergebnis);
    EXPECT_EQ(stadt, 0);
    EXPECT_EQ(s.Schiffe[0].Fla, 0);
    EXPECT_EQ(s.Schiffe[1].Fla, 1);
}

TEST_F(Stadt, MengenkastenDerTaverneBleibtStehen) {
    // The pointer rests at the right edge, then at the left edge of the wide picture's view while
    // the box is up: the view does not slide under it, and a click at the right edge takes all.
    ZeigeOrtsbildBreit(0, 447);
    SetzeScrollPos(447, 4);
    ASSERT_EQ(HoleScrollPos(), 447);
    Texte.Matrosen.Setze("Matrosen");
    const char* fotos = std::getenv("KORD_FOTOS");
    Skript("wait 100\nmove 1086 300\nwait 1500\nmove 447 300\nwait 1500\nmove 1086 300\nwait 300\nshot " +
           std::string(fotos ? fotos : "/tmp") + "/stadt-tavernenkasten.png\nclick 1086 300\nwait 100\n");
    int32_t menge = -1;
    MatrosenSkala("Wie viele Matrosen wollt Ihr anheuern?", 40, 0, menge);
    EXPECT_EQ(menge, 40);
    EXPECT_EQ(HoleScrollPos(), 447);
}

// A story falling due is asked for before the innkeeper speaks. The story here falls due while the
// left button is held on the hiring table: the tavern looks for it as soon as the click is taken; the
// old order opened the hire question first and looked again only with the button up.
bool GeschichteErzaehlt = false;
int GeschichteBeimDruck(int, int) {
    if ((MausTasten() & 1) == 0) return 0;
    GeschichteErzaehlt = true;
    return 1;
}

TEST_F(Stadt, TaverneFragtNachDerGeschichteVorDemWirt) {
    for (auto& v : Tavernenklickflaeche) v[1] = Hotspot{500, 200, 100, 100, 1};
    Spielerliste[0].GesLagerkapazitaet[7] = 0;  // straight to the crew's question
    GeschichteErzaehlt = false;
    Ereignisroutine = GeschichteBeimDruck;
    Skript(
        "move 550 250\nwait 300\ndown left\nwait 1000\nup left\nwait 1000\nrclick\nwait 300\nrclick\nwait "
        "300\nrclick\n");
    TavernenSchirm(7);  // a town whose tavern fits the screen
    Ereignisroutine = nullptr;
    EXPECT_TRUE(GeschichteErzaehlt);
}

// A bidding key heard while the auctioneer calls waits for the next pass and is answered there: a
// bidder who cannot pay is told so, as during the bidding. The time holds for the generator's seed:
// the key falls into the second call (about 4.8 to 5.0 s of the script).
TEST_F(Stadt, BieterOhneGeldHoertImRufSeineAbsage) {
    ZeigeOrtsbild(66);  // the auction room, a plain picture here
    Spielerliste[0].Geld = 1000000;
    Spieler& arm = Spielerliste[1];
    arm = Spielerliste[0];
    arm.Geld = 0;
    arm.Name.Setze("Matthias Leer");
    Texte.WG0087.Setze("So viel Geld habt Ihr nicht.");
    pc::SetzeZufallsSaat(4711);
    const std::string foto = (std::filesystem::path(Ordner) / "ruf.png").string();
    Skript("wait 100\nkey a\nwait 2000\nkey b\nwait 2800\nkey b\nwait 100\nshot " + foto +
           "\nwait 100\nclick 320 300\nwait 20000\nclick 320 300\n");
    int gewinner = -1;
    int32_t preis = 0;
    Bieten(20000, gewinner, preis, -1);
    const ::Foto bild = LeseFoto(foto);
    ASSERT_FALSE(bild.Rgb.empty());
    int kasten = 0;  // the message box's light parchment in the middle of the screen
    for (int y = 200; y < 280; ++y)
        for (int x = 150; x < 490; ++x) kasten += Pixel(bild, x, y)[0] > 200;
    EXPECT_GT(kasten, 1000);
    EXPECT_EQ(gewinner, 5);
}

// What the auction shows, looked at on every tick of the clock, and a key put in while the
// auctioneer makes his second call: its line is the only one long enough to reach x 40 to 100. After
// the key the watch notes when it first sees a bid's line at y 300, a message box in the middle (which
// it closes with a key) and the end line at y 400.
struct Auktionsblick {
    uint16_t Taste = 0;                                                     // the key word put in
    uint32_t ZweiterRuf = 0, Gegeben = 0, Gebot = 0, Kasten = 0, Ende = 0;  // ms of the clock, 0 = not yet
};
Auktionsblick Blick;

bool Weiss(int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += Schirm.Videospeicher[y * 640 + x] == SchirmFarbe(1);
    return n > 5;
}

void SchaueAufDieVersteigerung() {
    const uint32_t t = UhrStand();
    if (Blick.Gegeben == 0) {
        if (!Weiss(40, 42, 60, 9)) return;
        if (Blick.ZweiterRuf == 0) Blick.ZweiterRuf = t;
        if (t - Blick.ZweiterRuf < 500) return;
        BehalteTaste(Blick.Taste);
        Blick.Gegeben = t;
        return;
    }
    if (!Blick.Gebot && Weiss(10, 292, 620, 9)) Blick.Gebot = t;
    if (!Blick.Ende && Weiss(10, 392, 620, 9)) Blick.Ende = t;
    if (!Blick.Kasten) {
        int fremd = 0;  // pixels that are not the picture's stripe there
        for (int y = 330; y < 350; ++y)
            for (int x = 300; x < 320; ++x) fremd += Schirm.Videospeicher[y * 640 + x] != 140;
        if (fremd > 200) {
            Blick.Kasten = t;
            BehalteTaste(0x3920);  // a space answers the box
        }
    }
}

// A key heard during the second call: Escape does not end the calls, the call is made again; a
// bidder's key is his bid in the next pass, with his line at y 300, or the message that his money is
// too little.
struct Rufschluessel {
    const char* Name;
    uint16_t Taste;
    int32_t Geld;
    bool Gebot, Kasten;
    uint32_t EndeFruehestens;  // ms after the key
};
class TasteImRuf : public Stadt, public testing::WithParamInterface<Rufschluessel> {};
TEST_P(TasteImRuf, WirdImNaechstenDurchgangBehandelt) {
    const Rufschluessel f = GetParam();
    ZeigeOrtsbild(66);  // the auction room, a plain picture here
    Spielerliste[0].Geld = f.Geld;
    Texte.WG0086.Setze("bietet");
    Texte.WG0087.Setze("So viel Geld habt Ihr nicht.");
    Texte.WG0088.Setze("zum ersten");
    std::string zweiter = "zum";  // words up to nearly the band's width
    NimmFont(FontStandard);
    while (TextBreite((" 99999 Pfund " + zweiter + " zweiten").c_str()) < 590) zweiter += " zweiten";
    Texte.WG0089.Setze(zweiter.c_str());
    Texte.WG0090.Setze("verkauft");
    Texte.WG0091.Setze("Gewinner");
    Blick = Auktionsblick{};
    Blick.Taste = f.Taste;
    const int slot = FreierTimer();
    ASSERT_GE(slot, 0);
    ASSERT_EQ(ScrmTimerSetze(slot, StandardTaktrate, SchaueAufDieVersteigerung), 0);
    pc::SetzeZufallsSaat(4711);
    Skript("wait 100\nkey a\n");  // the bidder's key
    int gewinner = -1;
    int32_t preis = 0;
    Bieten(20000, gewinner, preis, -1);
    ScrmTimerLoesche(slot);
    ASSERT_GT(Blick.Gegeben, 0u) << "no second call";
    ASSERT_GT(Blick.Ende, Blick.Gegeben);
    EXPECT_EQ(Blick.Gebot > 0, f.Gebot);
    EXPECT_EQ(Blick.Kasten > 0, f.Kasten);
    EXPECT_GE(Blick.Ende - Blick.Gegeben, f.EndeFruehestens);
}
INSTANTIATE_TEST_SUITE_P(Fall, TasteImRuf,
                         // The repeated second call waits 90 times three retraces (3.9 s) before the end.
                         testing::Values(Rufschluessel{"Escape", 0x011B, 1000000, false, false, 3500},
                                         Rufschluessel{"Gebot", 0x1E61, 1000000, true, false, 0},
                                         Rufschluessel{"GebotOhneGeld", 0x1E61, 0, false, true, 0}),
                         [](const auto& fall) { return std::string(fall.param.Name); });

// The yard's ship sprites are there for whoever draws a yard ship while the yard is open, and gone
// with it. Sprite n is a block of colour 60 + n at its stored place (40 + 30 n, 300).
int Werftschiffpunkte = 0;
int ZeichneWerftschiffFuenf(int, int) {
    ZeigeWerftschiff(5);
    int punkte = 0;
    for (int y = 300; y < 310; ++y)
        for (int x = 190; x < 210; ++x) punkte += Schirm.Videospeicher[y * 640 + x] == 65;
    Werftschiffpunkte = std::max(Werftschiffpunkte, punkte);
    return 0;
}

TEST_F(Stadt, WerftschiffKommtAusDemSatzDerWerft) {
    std::vector<SpriteVorlage> schiffe(8);
    for (int n = 0; n < 8; ++n)
        schiffe[n] = {20, 10, std::vector<uint8_t>(200, static_cast<uint8_t>(60 + n)), 40 + 30 * n, 300};
    ASSERT_GT(SchreibeBrush("werftsch.bru", BaueRlesSet(schiffe)), 0);
    Werftschiffpunkte = 0;
    Ereignisroutine = ZeichneWerftschiffFuenf;
    Skript("wait 300\nrclick\n");
    Werftbildschirm(3);
    Ereignisroutine = nullptr;
    EXPECT_EQ(Werftschiffpunkte, 200);
    // Closed, the yard has taken its set along: nothing is drawn.
    std::memset(Schirm.Videospeicher + 300 * 640, 0, 640 * 10);
    Werftschiffpunkte = 0;
    ZeichneWerftschiffFuenf(0, 0);
    EXPECT_EQ(Werftschiffpunkte, 0);
}

TEST_F(Stadt, StadtansichtOhneSchiffWartetZehnTage) {
    Spielerliste[0].AktiveSchiffe = 0;
    Spielerliste[0].Schiffe[0].Typ = KeinSchiff;
    Skript("wait 100\nrclick\n");
    EXPECT_EQ(Stadtansicht(3), 1);
    EXPECT_EQ(Spielerliste[0].Reedezeit[3], 10);
}

TEST_F(Stadt, StadtansichtFaehrtPerTasteUeberDieSeekarte) {
    // F3 in the town view: the cabin opens the map, Hamburg is chosen, the view ends.
    Skript("wait 200\nkey F3\nwait 400\n" + KlickAufKarte(0));
    EXPECT_EQ(Stadtansicht(3), 1);
    EXPECT_EQ(AktuelleStadt, 0);
    EXPECT_EQ(Gebaeudeklickflaeche[3][StelleLager].An, 0);
    EXPECT_EQ(Gebaeudeklickflaeche[3][StelleKajuete].An, 1);
}

TEST_F(Stadt, FlaschenpostOhneTextZeigtDieLeereSeite) {
    // flasche.txt is missing: the lookup gives no text, and the page shows none instead of
    // searching and copying a null text.
    Flaschenpost.Textnummer = 0;
    Skript("wait 200\nclick 300 300\n");
    ZeigeFlaschenpost();
    EXPECT_EQ(Flaschenpost.Textnummer, 1);
    EXPECT_EQ(Flaschenpost.Tage, 2);
}

TEST_F(Stadt, HauptmenueFuehrtZumNeuenSpiel) {
    SetzeFont(FontStandard);
    const int zeile = FontHoehe() + 3;
    auto eintrag = [&](int k) {
        const int y = 180 + 2 * k * zeile - zeile + 2;
        // The entries fade in over 128 retraces before they answer.
        return "wait 3000\nmove 300 " + std::to_string(y) + "\nwait 100\nclick 300 " + std::to_string(y) +
               "\nwait 100\n";
    };
    // "continue" without a readable autosave comes back to the menu; then a new game for one
    // player who takes the second coat and watches no introduction.
    static int versuche = 0;
    Gebaeudeaufrufe.LadeAutosave = [] { return ++versuche, 0; };
    const int antwort2 = 150 + zeile - zeile + 2;
    Skript(eintrag(1) + eintrag(0) + "wait 4000\ntype 5\nkey Enter\nwait 3500\ntype 1\nkey Enter\nwait 100\n" +
           "type Jasper Voss\nkey Enter\nwait 4000\ntype Seeadler\nkey Enter\nwait 300\n" +
           "click 280 280\nwait 200\nmove 300 " + std::to_string(antwort2) + "\nwait 100\nclick 300 " +
           std::to_string(antwort2) + "\n");
    int spieler = 0, wahl = -1;
    Hauptmenue(spieler, wahl);
    Foto("stadt-titel.png");
    EXPECT_EQ(versuche, 1);
    EXPECT_EQ(spieler, 1);
    EXPECT_EQ(wahl, WahlNeuOhneEinleitung);
    EXPECT_STREQ(Spielerliste[0].Name.c_str(), "Jasper Voss");
    EXPECT_STREQ(Texte.Schiffsnamen[0].c_str(), "Seeadler");
    EXPECT_EQ(Spielerliste[0].Wappen, 1);
}

}  // namespace
