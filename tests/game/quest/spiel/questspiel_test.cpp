// Quests in the real kordplay under the scripted host: each test prepares an autosave in London,
// lets "continue" load it, fires one quest by mouse, answers it, sails on so that the next turn
// writes the autosave again, and checks what the quest left in that file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "game/quest/questbau.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/flotte.h"
#include "game/world/werft.h"
#include "platform/cp437.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/spielstandbau.h"

namespace {

namespace fs = std::filesystem;

using kordlauf::Lies;

/// A shot into the directory KORD_BILDER names, for a look at the quest; nothing without it.
std::string Bild(const char* name) {
    const char* ordner = std::getenv("KORD_BILDER");
    return ordner ? std::string("shot ") + ordner + "/" + name + ".png\n" : std::string();
}

class Questspiel : public testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KORD_BIN");
        if (!bin) GTEST_SKIP() << "KORD_BIN not set";
        Bin = bin;
        Cd = Bin.parent_path() / "cd";
        const fs::path vorlage = Bin.parent_path() / "laufwerk_c";
        if (!fs::exists(Bin / "kordplay") || !fs::exists(Cd / "KORDAVIN") || !fs::exists(vorlage))
            GTEST_SKIP() << "kordplay and its data are not built";
        char name[] = "/tmp/questspiel-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        Ordner = name;
        C = Ordner / "c";
        fs::create_directories(C);
        fs::copy(vorlage, C, fs::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code fehler;
        // KORD_BEHALTEN keeps the drive for a look at it
        if (!Ordner.empty() && !std::getenv("KORD_BEHALTEN")) fs::remove_all(Ordner, fehler);
    }
    /// The autosave of a one-player game in London, changed by `aendern`.
    void Bereite(const std::function<void()>& aendern) {
        ASSERT_TRUE(SchreibeSpielstand({C, Cd, 1, 0, false}, aendern));
    }
    /// "continue" from the title, the script, then the sea map and a voyage to the town at `ziel` on
    /// it (Antwerpen unless named), whose first turn writes the autosave, and `danach` in that town.
    /// The exit status (99: the script ran out).
    int Spiele(const std::string& skript, const char* ziel = "300 172", const std::string& danach = "",
               const char* start = Weiterspielen) {
        const fs::path datei = Ordner / "skript.txt";
        std::ofstream(datei) << start << skript << "key F3\nwait 3000\nclick " << ziel << "\nwait 30000\n" << danach;
        const fs::path ausgabe = Ordner / "ausgabe.txt";
        const fs::path ort = C / "TALVO" / "KORIDEMO" / "KORDAVIN";
        const std::string befehl = "cd '" + ort.string() + "' && KORDAVINE_DRIVE_C='" + C.string() +
                                   "' KORDAVINE_DRIVE_D='" + Cd.string() + "' KORDAVINE_SCRIPT='" + datei.string() +
                                   "' KORDAVINE_SEED=7 SDL_AUDIODRIVER=dummy '" + (Bin / "kordplay").string() +
                                   "' > '" + ausgabe.string() + "' 2>&1";
        const int r = std::system(befehl.c_str());
        Ausgabe = Lies(ausgabe);
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }
    /// The records of the autosave (or of `platz`) after the run; true when the player is in the town.
    bool Angekommen(StadtNr stadt = Antwerpen, int platz = 0) {
        return LiesSpielstand({C, Cd, 1, platz}) && Spielerliste[0].Standort == stadt;
    }
    // The title's "continue", and its "load" with the line of slot 1.
    static constexpr const char* Weiterspielen = "wait 3000\nclick 320 300\nwait 3000\nclick 335 214\nwait 6000\n";
    static constexpr const char* PlatzEinsLaden =
        "wait 3000\nclick 320 300\nwait 3000\nmove 320 256\nwait 500\nclick 320 256\nwait 3000\nmove 100 168\n"
        "wait 300\nclick 100 168\nwait 8000\n";

    /// A data disc of links to the built one, on which the trader's story is built from `logik`.
    void ErsetzeHaendlerquest(const std::string& logik) {
        const fs::path d = Ordner / "d";
        fs::create_directories(d);
        for (const auto& e : fs::directory_iterator(Cd))
            if (e.path().filename() != "KORDAVIN") fs::create_symlink(e.path(), d / e.path().filename());
        fs::create_directory(d / "KORDAVIN");
        for (const auto& e : fs::directory_iterator(Cd / "KORDAVIN"))
            if (e.path().filename() != "haendl01.lgk")
                fs::create_symlink(e.path(), d / "KORDAVIN" / e.path().filename());
        Questbau bau;
        ASSERT_TRUE(BaueQuest(logik + "== TEXTE ==\n", "haendl01", bau))
            << (bau.Fehler.empty() ? "" : bau.Fehler.front());
        std::ofstream(d / "KORDAVIN" / "haendl01.lgk", std::ios::binary)
            .write(reinterpret_cast<const char*>(bau.Logik.data()), static_cast<std::streamsize>(bau.Logik.size()));
        Cd = d;
    }

    fs::path Bin, Cd, Ordner, C;
    std::string Ausgabe;
};

// The trader's book by key, back to his room, a click on him: his quest speaks.
constexpr const char* ZumHaendler =
    "key F2\nwait 3000\nrclick\nwait 2000\nmove 365 330\nwait 800\nclick 365 330\nwait 4000\n";
// A click ends the reading pause; then the first or second answer of the menu.
constexpr const char* Erste = "click 150 404\nwait 2000\nmove 150 404\nwait 300\nclick 150 404\nwait 2000\n";
constexpr const char* Zweite = "click 150 424\nwait 2000\nmove 150 424\nwait 300\nclick 150 424\nwait 2000\n";
// The options (F4), "Spiel speichern", the line of slot 1, the message.
constexpr const char* InPlatzEinsSpeichern =
    "key F4\nwait 2000\nmove 320 316\nwait 300\nclick 320 316\nwait 2000\nmove 100 168\nwait 300\n"
    "click 100 168\nwait 2000\nclick 320 300\nwait 2000\n";

TEST_F(Questspiel, TheTraderTakesHisCreditBack) {
    Bereite([] {
        Spielerliste[0].Geld = 5000;
        Kreditangebot& k = Staedte[London].Kredite[0];
        k.WARENKREDIT_AKTIV = 1;
        k.KREDITRAHMEN = 1500;
        k.KREDITDAUER = 30;
    });
    const std::string antworten =
        std::string(Erste) + "click 150 404\nwait 2000\n" + Zweite + Zweite + "click 150 404\nwait 2000\n";
    EXPECT_EQ(Spiele(std::string(ZumHaendler) + antworten), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    EXPECT_EQ(Staedte[London].Kredite[0].WARENKREDIT_AKTIV, 0);
    EXPECT_EQ(Spielerliste[0].Geld, 3500);
}

// Taken: the book opens with the credit in the purse, the goods bought on it stay, the rest of
// the frame is not paid out, and the debt with its interest stands in the trader's book.
TEST_F(Questspiel, ACreditTakenPaysForTheGoodsBought) {
    Bereite([] {
        Spielerliste[0].Geld = 2000;
        Staedte[London].Warenbestand[0] = 50000;
        Kreditangebot& k = Staedte[London].Kredite[0];
        k = Kreditangebot{};
        k.KREDITRAHMEN = 3000;
        k.ZINSSATZ = 36;
        k.KREDITDAUER = 100;
    });
    const std::string kauf = "click 100 128\nwait 1000\nmove 320 128\nwait 1000\nclick 320 128\nwait 2000\n" +
                             Bild("kredit-buch") + "rclick\nwait 2000\n" + Bild("kredit-meldung") +
                             "click 320 300\nwait 2000\n";
    EXPECT_EQ(Spiele(std::string(ZumHaendler) + Erste + "click 150 404\nwait 2000\n" + Zweite +
                     "click 150 404\nwait 3000\n" + kauf),
              99)
        << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    const Kreditangebot& k = Staedte[London].Kredite[0];
    EXPECT_EQ(k.WARENKREDIT_AKTIV, 1);
    EXPECT_EQ(Spielerliste[0].Geld, 2000);
    EXPECT_GT(Spielerliste[0].Ladung[0], 0);
    EXPECT_GT(k.KREDITRAHMEN, 0);
    EXPECT_LT(k.KREDITRAHMEN, 3000);
}

// A story met in the tavern: the freebooter's offer, turned down by calling the watch, pays the
// bounty.
TEST_F(Questspiel, AStoryPaysItsReward) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Geld = 1000;
        s.Standort = s.Zielstadt = Hamburg;
        for (auto& schiff : s.Schiffe)
            if (schiff.Typ != KeinSchiff) schiff.Ort = Hamburg;
        AktuelleStadt = Hamburg;
        Jahr = 1563;
        s.Landespunkte[England] = 10;
        s.Spielerstatus = 0;  // past his first turn, when no story begins
    });
    const std::string skript = Bild("o0") + "move 1910 330\nwait 3000\n" + Bild("o1") + "move 1800 330\nwait 1000\n" +
                               Bild("o2") + "click 1800 330\nwait 4000\n" + Bild("o3") + Zweite + Bild("o4") +
                               "click 150 404\nwait 2000\n" + Bild("o5");
    EXPECT_EQ(Spiele(skript), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    EXPECT_EQ(Spielerliste[0].Geld, 1300);
}

// The tavern shows a captain on some days; hired, he sails the second ship for his bounty.
TEST_F(Questspiel, ACaptainIsHiredInTheTavern) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Geld = 3000;
        s.Kapitaene = 0;
        s.Spielerstatus = 0;
    });
    std::string skript = Bild("k0") + "move 700 200\nwait 3000\n" + Bild("k1") + "click 713 196\nwait 4000\n" +
                         Bild("k2") + "move 670 145\nwait 800\n" + Bild("k3") + "click 670 145\nwait 4000\n" +
                         Bild("k4") + "click 597 404\nwait 2000\n" + Bild("k5") +
                         "move 597 404\nwait 300\nclick 597 404\nwait 3000\n" + Bild("k6") +
                         "click 597 404\nwait 3000\n" + Bild("k7");
    EXPECT_EQ(Spiele(skript), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    EXPECT_EQ(Spielerliste[0].Kapitaene, 1);
    EXPECT_EQ(Spielerliste[0].Geld, 2500);
}

// A preacher asks in Hamburg for passage to Antwerpen: taken aboard, the story parks on that town.
// The trader, who collects his credit, runs in between and the passenger stays; the voyage goes to
// London first and the game is left there. Loaded again, the story ends on the arrival in Antwerpen.
TEST_F(Questspiel, AParkedStoryOutlastsAnEpisodeASaveAndAVoyage) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Geld = 5000;
        s.Standort = s.Zielstadt = Hamburg;
        for (auto& schiff : s.Schiffe)
            if (schiff.Typ != KeinSchiff) schiff.Ort = Hamburg;
        AktuelleStadt = Hamburg;
        Jahr = 1565;
        Monat = 5;
        s.Landespunkte[Niederlande] = 10;
        s.Landespunkte[Spanien] = 20;
        s.Spielerstatus = 0;
        Kreditangebot& k = Staedte[Hamburg].Kredite[0];
        k.WARENKREDIT_AKTIV = 1;
        k.KREDITRAHMEN = 1500;
        k.KREDITDAUER = 30;
    });
    // The story speaks as soon as the turn begins; the first answer takes the preacher aboard.
    const std::string mitnehmen = Bild("p0") + Erste + Bild("p1") + "click 150 404\nwait 2000\n";
    const std::string haendler = std::string(ZumHaendler) + Bild("p2") + Erste + "click 150 404\nwait 2000\n" + Zweite +
                                 Zweite + "click 150 404\nwait 2000\n";
    // With the story parked on Antwerpen, the cabin sails there without the map.
    EXPECT_EQ(Spiele(mitnehmen + haendler + InPlatzEinsSpeichern, "300 172", Bild("p3")), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen(Hamburg, 1)) << Ausgabe;
    EXPECT_EQ(Staedte[Hamburg].Kredite[0].WARENKREDIT_AKTIV, 0);
    EXPECT_EQ(Spielerliste[0].Geld, 3500);
    EXPECT_EQ(Questdaten.Fortsetzen, 1);
    EXPECT_EQ(Questdaten.QuestFuerSpieler, 0);
    const auto joost = std::find_if(std::begin(Questicons), std::end(Questicons),
                                    [](const Questicon& i) { return i.Name.Sicht() == "JOOST"; });
    ASSERT_NE(joost, std::end(Questicons));
    EXPECT_EQ(joost->Besitz, 1);
    EXPECT_EQ(Spielerliste[0].Landespunkte[Niederlande], 10);
    const auto ende = [this] {
        ASSERT_TRUE(Angekommen()) << Ausgabe;
        EXPECT_EQ(Questdaten.Fortsetzen, 0);
        EXPECT_EQ(Spielerliste[0].Landespunkte[Niederlande], 40);
        EXPECT_EQ(Spielerliste[0].Landespunkte[Spanien], 10);
        EXPECT_EQ(Spielerliste[0].Geld, 3500);
    };
    ende();

    // The program starts again from slot 1 and the story ends in Antwerpen as before.
    fs::remove(C / "TALVO" / "KORIDEMO" / "KORDAVIN" / "SAVE" / "SAVE000.SAV");
    EXPECT_EQ(Spiele(Bild("p4"), "300 172", Bild("p5"), PlatzEinsLaden), 99) << Ausgabe;
    ende();
}

// Two players, and Greta's turn in Barcelona: the story of the wine merchant's son gives her the wine
// and the Spanish standing; Hinrich, waiting in London, keeps his hold and his name as they were.
TEST_F(Questspiel, AStoryActsOnThePlayerWhoseTurnItIs) {
    int32_t hinrichsWein = 0, gretasWein = 0;
    ASSERT_TRUE(SchreibeSpielstand({C, Cd, 2, 0, false}, [&] {
        Spieler& g = Spielerliste[1];
        g.Standort = g.Zielstadt = Barcelona;
        for (auto& schiff : g.Schiffe)
            if (schiff.Typ != KeinSchiff) schiff.Ort = Barcelona;
        AktuellerSpieler = 1;
        AktuelleStadt = Barcelona;
        Jahr = 1561;
        for (Spieler* s : {&Spielerliste[0], &g}) {
            s->Landespunkte[Spanien] = 30;
            s->Spielerstatus = 0;
        }
        hinrichsWein = Spielerliste[0].Ladung[4];
        gretasWein = g.Ladung[4];
    }));
    EXPECT_EQ(Spiele(Bild("z0") + Erste + Bild("z1") + "click 150 404\nwait 2000\n", "100 388"), 99) << Ausgabe;
    ASSERT_TRUE(LiesSpielstand({C, Cd, 2, 0})) << Ausgabe;
    EXPECT_EQ(AktuellerSpieler, 0) << "Hinrich's turn in London comes next";
    EXPECT_EQ(Spielerliste[1].Ladung[4], gretasWein + 15 * Warentypen[4].Einheit);
    EXPECT_EQ(Spielerliste[1].Landespunkte[Spanien], 55);
    EXPECT_EQ(Spielerliste[0].Ladung[4], hinrichsWein);
    EXPECT_EQ(Spielerliste[0].Landespunkte[Spanien], 30);
}

// An overdue credit is collected at the next visit to the trader: with the purse full enough, the
// debt and a fee; with too little, all that is in it and the town's good opinion. The game is saved
// in slot 1 right after, since a purse emptied so pays no crew for a voyage.
TEST_F(Questspiel, TheTraderCollectsAnOverdueCredit) {
    struct Fall {
        int32_t Geld, GeldDanach, AnsehenDanach;
    };
    for (const Fall f : {Fall{5000, 3400, 15}, Fall{1000, 0, -10}}) {
        SetUp();
        Bereite([&] {
            Spielerliste[0].Geld = f.Geld;
            Staedte[London].AnsehenStadt[0] = 20;  // too low for the trader's gossip afterwards
            Kreditangebot& k = Staedte[London].Kredite[0];
            k.WARENKREDIT_AKTIV = 1;
            k.KREDITRAHMEN = 1500;
            k.KREDITDAUER = -3;
            Staedte[London].Vertraege[0].WARENTERMIN_AKTIV = 1;  // no contract on offer afterwards
        });
        Spiele(std::string(ZumHaendler) + Bild(f.Geld > 1500 ? "f0" : "f1") + "click 150 404\nwait 2000\n" +
               InPlatzEinsSpeichern);
        ASSERT_TRUE(Angekommen(London, 1)) << Ausgabe;
        EXPECT_EQ(Staedte[London].Kredite[0].WARENKREDIT_AKTIV, 0);
        EXPECT_EQ(Spielerliste[0].Geld, f.GeldDanach);
        EXPECT_EQ(Staedte[London].AnsehenStadt[0], f.AnsehenDanach);
        TearDown();
    }
}

// A name known for piracy brings the harbour court at the turn's start. A merchant pays the fine; one
// under a flag may instead lay it down, for less, and trades again. Either way his name is cleared
// to the court's limit, so that the court does not sit again.
TEST_F(Questspiel, TheHarbourCourtFinesAKnownPirateOrTakesHisFlag) {
    struct Fall {
        int8_t Zustand;
        const char* Antwort;
        int32_t GeldDanach;
    };
    for (const Fall f : {Fall{0, "150 404", 3000}, Fall{2, "150 444", 4500}}) {
        SetUp();
        Bereite([&] {
            Spielerliste[0].Geld = 5000;
            Spielerliste[0].Spielerstatus = 0;
            Spielerliste[0].Spielerzustand = f.Zustand;
            Staedte[London].BEKANNT_ALS_PIRAT[0] = 70;
        });
        const std::string antwort = std::string("click 150 404\nwait 2000\nmove ") + f.Antwort + "\nwait 300\nclick " +
                                    f.Antwort + "\nwait 2000\n";
        // The court sits in the town hall; the player is left there, before its notice.
        EXPECT_EQ(Spiele(Bild(f.Zustand ? "g2" : "g0") + antwort + Bild(f.Zustand ? "g3" : "g1") +
                         "click 150 404\nwait 2000\nrclick\nwait 2000\nkey F3\nwait 3000\n"),
                  99)
            << Ausgabe;
        ASSERT_TRUE(Angekommen()) << Ausgabe;
        EXPECT_EQ(Spielerliste[0].Geld, f.GeldDanach);
        EXPECT_EQ(Spielerliste[0].Spielerzustand, 0);
        EXPECT_EQ(Staedte[London].BEKANNT_ALS_PIRAT[0], 50);
        TearDown();
    }
}

// The freebooter's offer taken: the player sails under his own flag, the story parks on Irland, and
// on the arrival there the hut and its warehouse are his.
TEST_F(Questspiel, AFreebooterGivesTheHutOnIrland) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Geld = 1000;
        s.Standort = s.Zielstadt = Hamburg;
        for (auto& schiff : s.Schiffe)
            if (schiff.Typ != KeinSchiff) schiff.Ort = Hamburg;
        AktuelleStadt = Hamburg;
        Jahr = 1563;
        s.Landespunkte[England] = 10;
        s.Spielerstatus = 0;
    });
    const std::string skript = "move 1910 330\nwait 3000\nmove 1800 330\nwait 1000\nclick 1800 330\nwait 4000\n" +
                               Bild("i0") + Erste + Bild("i1") + "click 150 404\nwait 2000\n" + Bild("i2") +
                               "click 150 404\nwait 2000\n";
    EXPECT_EQ(Spiele(skript, "170 131", Bild("i3")), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen(Irland)) << Ausgabe;
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.Spielerzustand, 2);
    EXPECT_EQ(Questdaten.Fortsetzen, 0);
    EXPECT_GT(s.GesLagerkapazitaet[Irland], 0);
    EXPECT_EQ(s.Landespunkte[England], 0);
}

// A master sits at the guild table of London's tavern; hired, he runs a manufactory for his price.
TEST_F(Questspiel, AMasterIsHiredAtTheGuildTable) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Geld = 30000;
        s.Spielerstatus = 0;
        s.GesLagerkapazitaet[London] = s.FreieGesLagerkapazitaet[London] = 200000;
        Manufakturmeister& m = Meister[0];  // the first free one of the town is the one offered
        m = Manufakturmeister{};
        m.Stadt = London;
        m.NAMEMFM.Setze("Ranulf Cote");
        m.ALTERMFM = 44;
        m.MANUFAKTURPREIS = 4000;
        m.LOHNMFM = 60;
        m.Platzbedarf = 50000;
        m.ZUNFTART = 2;
    });
    // The tavern scrolled to its left end; the menu lies at the left edge of what is shown.
    const std::string skript = "move 700 200\nwait 3000\nclick 713 196\nwait 4000\nmove 450 300\nwait 3000\n" +
                               Bild("m0") + "move 172 315\nwait 800\nclick 172 315\nwait 4000\n" + Bild("m1") +
                               "click 300 404\nwait 2000\nmove 300 404\nwait 300\nclick 300 404\nwait 2000\n" +
                               Bild("m2") + "click 300 404\nwait 2000\n";
    EXPECT_EQ(Spiele(skript), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    EXPECT_EQ(Meister[0].Besitzer, 0);
    EXPECT_EQ(Spielerliste[0].Geld, 26000);
}

// A famous merchant in London is offered the queen's letter of marque; he sails under her flag.
TEST_F(Questspiel, TheAdmiralGivesALetterOfMarque) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Spielerstatus = 0;
        s.Landespunkte[England] = 450;
        Jahr = 1577;
        // the court's earlier news for every merchant has been told
        Questdaten.Questsperren[0][2] = Questdaten.Questsperren[0][10] = 1;
    });
    // The game is saved in slot 1, since a voyage under a flag stops for a turn at sea.
    // With no gun aboard, the gun master's hint comes as the town view looks at the next key.
    Spiele(Bild("k0") + Erste + Bild("k1") + "click 150 404\nwait 4000\nkey F4\nwait 2000\n" + Bild("k2") +
           "click 150 404\nwait 2000\n" + InPlatzEinsSpeichern);
    ASSERT_TRUE(Angekommen(London, 1)) << Ausgabe;
    EXPECT_EQ(Spielerliste[0].Spielerzustand, 1);
    // the offer is claimed on a byte of its own, not on the one that marks the queen's minister
    EXPECT_EQ(Questdaten.Questsperren[0][11], 1);
    EXPECT_EQ(Questdaten.Questsperren[0][8], 0);
}

// At Lissabon's trader in 1569 a spice agent hands over a sealed offer: the letter, one page with its
// signature, stays through a left click until the right button, the answers stand under it, and the
// pepper bought with it comes aboard for its price.
TEST_F(Questspiel, ALetterOffersPepperInLissabon) {
    int32_t pfeffer = 0;
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        s.Geld = 3000;
        s.Standort = s.Zielstadt = Lissabon;
        for (auto& schiff : s.Schiffe)
            if (schiff.Typ != KeinSchiff) schiff.Ort = Lissabon;
        AktuelleStadt = Lissabon;
        Jahr = 1569;
        s.Spielerstatus = 0;
        pfeffer = s.Ladung[6];
    });
    const std::string skript = "key F2\nwait 3000\nrclick\nwait 3000\n" + Bild("b0") + "click 150 404\nwait 3000\n" +
                               Bild("b1") + "click 320 240\nwait 2000\n" + Bild("b2") + "rclick\nwait 2000\n" +
                               Bild("b3") + "move 150 404\nwait 300\nclick 150 404\nwait 2000\n" + Bild("b4") +
                               "click 150 404\nwait 2000\n" + Bild("b5");
    EXPECT_EQ(Spiele(skript), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    // a thousand for the pepper, and a few pounds of Lissabon's harbour dues before the voyage
    EXPECT_LE(Spielerliste[0].Geld, 2000);
    EXPECT_GT(Spielerliste[0].Geld, 1950);
    EXPECT_EQ(Spielerliste[0].Ladung[6], pfeffer + 60 * Warentypen[6].Einheit);
}

// The holder of London's office takes the first royal task off the embassy's board: thirty sacks of
// wheat for the army, delivered at once from the hold; the crown pays, and the task is done.
TEST_F(Questspiel, ARoyalTaskIsDoneFromTheEmbassyBoard) {
    int32_t weizen = 0, politik = 0;
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        s.Spielerstatus = 0;
        s.Geld = 2000;
        Staedte[London].AmtVergeben = 1;
        Staedte[London].Amtsinhaber = 0;
        for (auto& e : AufgabenTermine[0].Eintraege) e.Zustand = 1;
        AufgabenTermine[0].Eintraege[0] = Termin{1, Monatstag, Monat, Jahr + 1, 400, 0};
        // the prepared game reads no task table: the board's line of the first task
        Aufgaben[1].BESCHREIBUNG.Setze("Getreide für die Armee in Antwerpen liefern"_437);
        Aufgaben[1].BELASSENSZEITRAUM = 30;
        Aufgaben[1].DATUM_ANZEIGEN = 1;
        s.Ladung[2] += 40 * Warentypen[2].Einheit;
        weizen = s.Ladung[2];
        politik = s.PolPunkte;
    });
    // The view scrolled right to the embassy, its board, the first line, the colonel's first answer,
    // and out of the board again.
    const std::string skript = "move 1300 176\nwait 1500\nmove 1224 176\nwait 800\nclick 1224 176\nwait 3000\n" +
                               Bild("a0") + "move 300 177\nwait 500\nclick 300 177\nwait 3000\n" + Bild("a1") + Erste +
                               Bild("a2") + "click 150 404\nwait 2000\nrclick\nwait 2000\n";
    EXPECT_EQ(Spiele(skript), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(AufgabenTermine[0].Eintraege[0].Zustand, 1);
    EXPECT_EQ(s.Ladung[2], weizen - 30 * Warentypen[2].Einheit);
    EXPECT_EQ(s.Geld, 3500);
    EXPECT_EQ(s.PolPunkte, politik + 10);
}

// The crown's twelfth task asks the holder of London's office for a ship: he picks his second ship
// on the hand-over screen, it leaves his fleet, and the crown pays. Some days later, back in London,
// the ship comes home damaged and his standing in London rises.
TEST_F(Questspiel, TheCrownBorrowsAShipAndGivesItBack) {
    int32_t ansehen = 0;
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        s.Spielerstatus = 0;
        s.Geld = 1000;
        s.Kapitaene = 1;
        SchiffsPlatz& zweites = s.Schiffe[1];
        zweites = SchiffsPlatz{};
        zweites.Typ = 1;
        zweites.Tonnage = Neubautonnage(1);
        zweites.SZ = zweites.RZ = 100;
        zweites.Name.Setze("Falke");
        zweites.Ort = London;
        zweites.Flo = 1;
        zweites.Matr = Normalbesatzung[1];
        ++s.AktiveSchiffe;
        s.Gkap += zweites.Tonnage;
        s.GRaum += zweites.Tonnage;
        BerechneLadung(0);
        Staedte[London].AmtVergeben = 1;
        Staedte[London].Amtsinhaber = 0;
        for (auto& e : AufgabenTermine[0].Eintraege) e.Zustand = 1;
        AufgabenTermine[0].Eintraege[0] = Termin{12, Monatstag, Monat, Jahr + 1, 400, 0};
        Aufgaben[12].BESCHREIBUNG.Setze("Ein Schiff für die Flotte Ihrer Majestät stellen"_437);
        Aufgaben[12].BELASSENSZEITRAUM = 30;
        Aufgaben[12].DATUM_ANZEIGEN = 1;
        ansehen = Staedte[London].AnsehenStadt[0];
    });
    // The embassy's board, the task, the admiral's first answer; on the hand-over screen the second
    // ship's line; the admiral's thanks, and out of the board.
    const std::string skript = "move 1300 176\nwait 1500\nmove 1224 176\nwait 800\nclick 1224 176\nwait 3000\n" +
                               Bild("s0") + "move 300 177\nwait 500\nclick 300 177\nwait 3000\n" + Bild("s1") + Erste +
                               "wait 2000\n" + Bild("s2") + "move 150 145\nwait 500\nclick 150 145\nwait 3000\n" +
                               Bild("s3") + "click 150 404\nwait 2000\nrclick\nwait 2000\n";
    EXPECT_EQ(Spiele(skript), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.AktiveSchiffe, 1);
    EXPECT_EQ(s.Schiffe[1].Typ, KeinSchiff);
    EXPECT_STREQ(s.Abgabeschiff.Name.z, "Falke");
    EXPECT_EQ(s.Geld, 3000);
    EXPECT_EQ(AufgabenTermine[0].Eintraege[0].Zustand, 1);
    ASSERT_GT(s.Rueckgabetage, 1);

    // Home to London, and days at the roadstead until the crown sends the ship back.
    const std::string warten =
        "rclick\nwait 2000\nmove 487 175\nwait 500\nclick 487 175\nwait 2000\n"
        "move 84 250\nwait 500\nclick 84 250\nwait 20000\n" +
        Bild("s4") + "click 320 300\nwait 3000\n" + Bild("s5") + "key Esc\nwait 20000\n";
    EXPECT_EQ(Spiele("", "244 151", warten), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen(London)) << Ausgabe;
    EXPECT_EQ(s.AktiveSchiffe, 2);
    EXPECT_STREQ(s.Schiffe[1].Name.z, "Falke");
    EXPECT_EQ(s.Schiffe[1].Fla, 0);
    for (int32_t zustand : {s.Schiffe[1].SZ, s.Schiffe[1].RZ}) {
        EXPECT_GE(zustand, 50);  // at most 50 points of damage each
        EXPECT_LE(zustand, 100);
    }
    EXPECT_EQ(s.Abgabeschiff.Tonnage, 0);
    EXPECT_EQ(Staedte[London].AnsehenStadt[0], ansehen + 20);
}

// A story that lets the player choose a place: on the trader's picture the trader himself answers
// with his caption, and the click on him goes on at his label.
TEST_F(Questspiel, APlaceChoiceAnswersOnTheTraderPicture) {
    int32_t geld = 0;
    Bereite([&] { geld = Spielerliste[0].Geld; });
    ErsetzeHaendlerquest(
        "#2 +01 +02\nK01 HAENDLER GEFRAGT\nK02 HAENDLERTUER RAUS\n#1 GEFRAGT\n#10 GELD +100\n"
        "#10 ENDE\n#1 RAUS\n#10 ENDE\n");
    EXPECT_EQ(Spiele("key F2\nwait 3000\nrclick\nwait 2000\nmove 365 330\nwait 800\nclick 365 330\nwait 2000\n"
                     "move 300 320\nwait 300\nmove 365 330\nwait 1000\n" +
                     Bild("k0") + "click 365 330\nwait 3000\n"),
              99)
        << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    EXPECT_EQ(Spielerliste[0].Geld, geld + 100);
}

// A trader's story whose labels loop for ever (its way out needs negative money) holds the game, but
// the abort key still ends it.
TEST_F(Questspiel, AStoryThatLoopsForEverEndsOnTheAbortKey) {
    Bereite([] {});
    ErsetzeHaendlerquest("#1 RUNDE\n#10 MERKER1 +1\n#3 GELD < 0 X RUNDE\n#10 ENDE\n");
    // The trader's book, back to his room, a click on him, and the key while the story loops (the
    // virtual clock runs on the polls alone).
    EXPECT_EQ(Spiele("key F2\nwait 3000\nrclick\nwait 2000\nmove 365 330\nwait 800\nclick 365 330\nwait 500\n"
                     "key Alt+X\nwait 3000\n"),
              1)
        << Ausgabe;
    EXPECT_NE(Ausgabe.find("ProgrammAbbruch"), std::string::npos) << Ausgabe;
}

// A privateer in London's prison, well liked by the crown: some day the queen's pardon comes (by
// chance; this seed brings it after three weeks), the gaoler opens the door and the rest of the
// sentence is let off. The game is saved in the prison, which the freed player leaves at will.
TEST_F(Questspiel, APardonOpensThePrison) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Spielerstatus = 0;
        s.Spielerzustand = 1;
        s.Landespunkte[England] = 200;
        s.Kerkertage[London] = 60;
        s.Kerkerquest = 1;
    });
    // The gun master's hint for a privateer without guns first; then the days in the cells pass.
    EXPECT_EQ(Spiele(Bild("v0") + "click 150 404\nwait 8000\n" + Bild("v1") + "click 150 404\nwait 2000\n" +
                     Bild("v2") + "rclick\nwait 3000\nkey F4\nwait 3000\n" + InPlatzEinsSpeichern),
              99)
        << Ausgabe;
    ASSERT_TRUE(LiesSpielstand({C, Cd, 1, 1})) << Ausgabe;
    EXPECT_EQ(Spielerliste[0].Kerkertage[London], 0);
}

// A merchant who has lost every ship stands in London with an empty purse: at the embassy's door a
// councillor lends him the price of a new ship. He is saved in slot 1, since he cannot sail.
TEST_F(Questspiel, ARuinedMerchantIsLentANewStart) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Spielerstatus = 0;
        s.Geld = 100;
        for (auto& schiff : s.Schiffe) schiff.Typ = KeinSchiff;
        s.AktiveSchiffe = 0;
        s.Kapitaene = 0;
    });
    // The town view looks for a story as a building is clicked: the embassy's door. The view stands
    // scrolled to it, so the answers lie further right in the picture.
    const std::string skript = "move 1300 176\nwait 1500\nmove 1224 176\nwait 800\nclick 1224 176\nwait 3000\n" +
                               Bild("r0") +
                               "click 1000 404\nwait 2000\nmove 1000 404\nwait 300\nclick 1000 404\nwait 2000\n" +
                               Bild("r1") + "click 1000 404\nwait 2000\n" + InPlatzEinsSpeichern;
    Spiele(skript);
    ASSERT_TRUE(Angekommen(London, 1)) << Ausgabe;
    EXPECT_EQ(Spielerliste[0].Geld, 3100);
}

// A freebooter in Algier's tavern, met by one who sails under his own flag, takes a ship of his
// fleet for his bounty.
TEST_F(Questspiel, AFreebooterCaptainIsHiredInAlgier) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Geld = 2000;
        s.Kapitaene = 0;
        s.Spielerstatus = 0;
        s.Spielerzustand = 2;
        s.Standort = s.Zielstadt = Algier;
        for (auto& schiff : s.Schiffe)
            if (schiff.Typ != KeinSchiff) schiff.Ort = Algier;
        AktuelleStadt = Algier;
        Questdaten.Questsperren[0][0] = 1;  // the gun master's hint was given
    });
    // The tavern's door, the tavern scrolled to its left end, the freebooter, his first answer.
    const std::string skript = "move 1365 285\nwait 1500\nclick 1365 285\nwait 4000\nmove 450 300\nwait 3000\n" +
                               Bild("h0") + "move 90 190\nwait 800\n" + Bild("h1") + "click 90 190\nwait 4000\n" +
                               Bild("h2") + Erste + Bild("h3") + "click 150 404\nwait 2000\n" + InPlatzEinsSpeichern;
    Spiele(skript);
    ASSERT_TRUE(Angekommen(Algier, 1)) << Ausgabe;
    EXPECT_EQ(Spielerliste[0].Kapitaene, 1);
    EXPECT_LT(Spielerliste[0].Geld, 2000);
}

// On the 15th, in the cabin, a merchant of good name with a ship on London's slips is asked by a
// mate of the town for a command; taken on, he is one more captain.
TEST_F(Questspiel, AMateAsksForACommandInTheCabin) {
    Bereite([] {
        Spieler& s = Spielerliste[0];
        s.Kapitaene = 0;
        s.Spielerstatus = 0;
        Monatstag = 15;
        Staedte[London].AnsehenStadt[0] = 300;
        Bauauftrag& b = Bauauftraege[London][0];
        b = Bauauftrag{};
        b.Besitzer = 0;
        b.Typ = 1;
        b.Tonnage = 100;
        b.Bautage = 40;
    });
    const std::string skript = "move 1190 416\nwait 1500\nclick 1190 416\nwait 4000\n" + Bild("c0") + Erste +
                               Bild("c1") + "click 150 404\nwait 2000\n" + Bild("c2");
    EXPECT_EQ(Spiele(skript), 99) << Ausgabe;
    ASSERT_TRUE(Angekommen()) << Ausgabe;
    EXPECT_EQ(Spielerliste[0].Kapitaene, 1);
}

}  // namespace
