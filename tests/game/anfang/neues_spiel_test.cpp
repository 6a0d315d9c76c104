// A new game played from the title in the real kordplay under the scripted host, as the README
// tells a player: a merchant of one ship waits in London's roads, stay after stay on the cabin's
// wall notice, until 1561, the year from which pirates fall on fleets of two ships; and a merchant
// sells his start cargo in London and earns on a voyage with Lissabon's goods, as "A first voyage"
// tells him to trade; and, on request, a whole game to the pirates of 1561.
//
// The game is played in runs: the first starts it from the title, each further run continues the
// autosave from the title and spends one voyage or one stay. After each run the autosave tells where the game
// stands, so a run that went astray shows at once as a date that did not move, and the script of
// a stay does not depend on what the stays before it met (auctions, stories, the year's chronicle).
// KORD_BEHALTEN keeps the scratch directory with the drive, the last script and its shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/screens/taverne.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/flotte.h"
#include "game/world/werft.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/laufwerkstest.h"
#include "tests/hilfe/spielstandbau.h"
#include "tests/hilfe/spielwege.h"

namespace {

namespace fs = std::filesystem;

/// The first player's money.
int32_t Geld() {
    return Spielerliste[0].Geld;
}

/// Days since 1 January 1558, with months of 31 days: enough to order two dates.
int Tageszahl() {
    return (Jahr - 1558) * 372 + Monat * 31 + Monatstag;
}

class NeuesSpiel : public kordlauf::Laufwerkstest {
protected:
    NeuesSpiel() : Laufwerkstest("neues-spiel") {}
    /// Plays `skript` under the seed `saat`, then reads the autosave; false when the run failed or wrote none.
    bool Spiele(const std::string& skript, int saat = 7) {
        // a run takes seconds; one that hangs is ended
        const kordlauf::Ergebnis e = kordlauf::Spiele(Bau, Ordner, C, skript, saat, 240);
        Ausgabe = e.Ausgabe;
        return e.Status == 99 && LiesSpielstand({C, Bau.Cd, 1, 0});
    }
    std::string Schuss(const std::string& name) const { return "shot " + (Ordner / name).string() + ".png\n"; }

    /// 1561: the real-time battle on in the cabin's writing set, then voyages between London and
    /// Lissabon until the log tells of a fight with pirates.
    void Im1561ZurSeeschlacht();

    std::string Ausgabe;
};

/// `runden` rounds of answers to what days passing show: Escape leaves each auction to the others,
/// a click at the left of the screen answers a story's question with its last line (the one that
/// takes nothing on), and a right click closes the year's chronicle (in the town view after a stay
/// it opens the cabin, and the next one leaves it).
std::string Antworten(int runden) {
    std::string s;
    for (int i = 0; i < runden; ++i)
        s += "wait 3000\nkey Esc\nwait 300\nmove 100 443\nwait 200\nclick 100 443\nwait 300\nrclick\nwait "
             "1500\nrclick\n";
    return s;
}

/// From the cabin: the notice on its wall, the pointer moved right for `tage` days (the scale gives
/// x * 100 / 640 days, the most at the screen's right edge), a click, and answers while they pass.
std::string Aushang(const std::string& schuss, int tage) {
    const std::string x = std::to_string(tage >= 99 ? 639 : (tage * 640 + 99) / 100 + 2);
    return "move 487 175\nwait 600\nclick 487 175\nwait 2000\nmove 320 320\nwait 300\nmove " + x + " 320\nwait 500\n" +
           schuss + "click " + x + " 320\nmove 320 300\n" + Antworten(30);
}

/// A stay in the roads: the sea map by F3 and a right click back from it into the cabin (a game
/// continued may open in the cabin or in the town view: this reaches the cabin from both), then the
/// notice.
std::string AufDieReede(const std::string& schuss, int tage = 99) {
    return "key F3\nwait 3000\nrclick\nwait 2000\n" + Aushang(schuss, tage);
}

/// A left click at (x, y) after the pointer rested there, and a pause for what follows.
std::string Klick(int x, int y, int danach = 1000) {
    const std::string ort = std::to_string(x) + " " + std::to_string(y);
    return "move " + ort + "\nwait 500\nclick " + ort + "\nwait " + std::to_string(danach) + "\n";
}

/// A game continued opens in the town view or in the cabin: the sea map and a right click back from
/// it reach the cabin from both, and its door leads into the town.
constexpr const char* InDieStadt = "key F3\nwait 3000\nrclick\nwait 2000\nrclick\nwait 2000\n";

/// The open trade book: the row `zeile` (0..9) of the page `seite` (0..2), whose amount is set by
/// the pointer at `x` (620 pixels from x 10 span nothing to the most), then taken. `aufSeite`
/// is the page the book stands on, and is turned by the arrows at the bottom of the pages.
std::string Handel(int& aufSeite, int seite, int zeile, int x = 639) {
    std::string s;
    for (; aufSeite < seite; ++aufSeite) s += Klick(548, 414, 800);
    for (; aufSeite > seite; --aufSeite) s += Klick(95, 414, 800);
    for (int i = 0; i < 9; ++i) s += "key Up\n";
    for (int i = 0; i < zeile; ++i) s += "key Down\n";
    // the pointer moves before it sets the amount: a pointer that stays puts nothing
    return s + "wait 300\nkey Enter\nwait 500\nmove 320 250\nwait 300\n" + Klick(x, 300, 1500);
}
constexpr const char* BuchZu = "key Esc\nwait 1500\nkey Esc\nwait 1500\n";

/// Sails from the town view by the sea map (F3) for the town at (x, y), answering what the voyage
/// and the arrival show.
std::string Segle(int x, int y) {
    return "key F3\nwait 3000\n" + Klick(x, y) + Antworten(20);
}
constexpr int LondonX = 242, LondonY = 150, LissabonX = 56, LissabonY = 337;

/// London's start cargo sold on the open trade book: flax (first page), sail cloth and cloth (second page).
std::string VerkaufeStartladung() {
    int seite = 0;
    std::string s = "key F2\nwait 2000\n" + Handel(seite, 0, 9);
    s += Handel(seite, 1, 0);
    s += Handel(seite, 1, 1);
    return s + BuchZu;
}

/// Lissabon's goods that London pays well for, in small lots so that London's price holds: wine
/// and pepper (first page), sugar and silver (second page).
std::string KaufeInLissabon() {
    int seite = 0;
    std::string s = "key F2\nwait 2000\n";
    // one statement each: the book's page is carried from one to the next
    s += Handel(seite, 0, 4, 320);
    s += Handel(seite, 0, 6, 200);
    s += Handel(seite, 1, 4, 400);
    s += Handel(seite, 1, 6, 500);
    return s + BuchZu;
}
/// The same goods sold in London, all of them; the book opens on the selling side.
std::string VerkaufeInLondon() {
    int seite = 0;
    std::string s = "key F2\nwait 2000\n";
    for (const auto& [blatt, zeile] : {std::pair{0, 4}, {0, 6}, {1, 4}, {1, 6}}) s += Handel(seite, blatt, zeile);
    return s + BuchZu;
}

TEST_F(NeuesSpiel, AMerchantWaitsInLondonsRoadsUntil1561) {
    // The title's "1. Spielbeginn": one merchant, Hinrich with the Seeadler, the first coat of arms,
    // no introduction, "Gleich im Hafen von London"; the first turn writes the autosave.
    ASSERT_TRUE(Spiele(std::string(spielwege::ZumTitel) + spielwege::NeuesSpiel)) << Ausgabe;
    EXPECT_EQ(Jahr, 1558);
    EXPECT_EQ(Spielerliste[0].Standort, London);
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 1);
    // The yard's cheapest ship, the holk, as the README gives its price in 1558.
    const int32_t holk = Baukosten(London, 1);
    EXPECT_GT(holk, 4200);
    EXPECT_LT(holk, 5200);

    // The roads of London cost nothing: a stay is the notice's most days, 99.
    for (int stay = 0; Jahr < 1561; ++stay) {
        ASSERT_LT(stay, 12) << "three years of stays did not reach 1561";
        const int vorher = Tageszahl();
        const std::string schuss = stay == 0 ? Schuss("reede") : std::string();
        ASSERT_TRUE(Spiele(std::string(spielwege::ZumTitel) + spielwege::Weiter + AufDieReede(schuss))) << Ausgabe;
        const int tage = Tageszahl() - vorher;
        ASSERT_GE(tage, 99) << "stay " << stay << " ended on " << int(Monatstag) << "." << int(Monat) + 1 << "."
                            << Jahr;
        ASSERT_LE(tage, 110) << "stay " << stay;
        ASSERT_EQ(Spielerliste[0].Standort, London);
        ASSERT_EQ(Spielerliste[0].Reedezeit[London], 0);
    }
    // The notice's scale of the first stay stands on its parchment over the middle of the cabin.
    const Foto reede = LeseFoto(Ordner / "reede.png");
    ASSERT_FALSE(reede.Rgb.empty());
    int pergament = 0;
    for (int y = 140; y < 330; ++y)
        for (int x = 170; x < 470; ++x) {
            const uint8_t* p = Pixel(reede, x, y);
            pergament += p[0] > 220 && p[1] > 190 && p[2] > 160;
        }
    EXPECT_GT(pergament, 40000);
    EXPECT_EQ(Jahr, 1561);
    // What the README says of a merchant who only waited: his ship and under 1000 Pfund, too little
    // for a second ship and its captain.
    EXPECT_EQ(Spielerliste[0].AktiveSchiffe, 1);
    EXPECT_GT(Spielerliste[0].Geld, 0);
    EXPECT_LT(Spielerliste[0].Geld, 1000);
    // The holk's price follows London's prices: by now it has risen by more than half.
    EXPECT_GT(Baukosten(London, 1), holk * 3 / 2);
}

TEST_F(NeuesSpiel, ANewMerchantSellsHisCargoAndEarnsOnAVoyageWithLissabonsGoods) {
    const std::string weiter = std::string(spielwege::ZumTitel) + spielwege::Weiter;
    // London buys the start cargo; the empty ship sails for Lissabon.
    const std::string start = VerkaufeStartladung() + Segle(LissabonX, LissabonY);
    ASSERT_TRUE(Spiele(std::string(spielwege::ZumTitel) + spielwege::NeuesSpiel + start)) << Ausgabe;
    const Spieler& s = Spielerliste[0];
    ASSERT_EQ(s.Standort, Lissabon);
    for (int w : {9, 10, 11}) EXPECT_EQ(s.Ladung[w], 0) << "good " << w;
    const int32_t anfang = s.Geld;
    EXPECT_GT(anfang, 3000);

    // Lissabon's wine, pepper, sugar and silver, sold in London: the money of the start grows by
    // more than a third. The arrival's turn writes the autosave with the cargo, the stay after the
    // sale the money.
    ASSERT_TRUE(Spiele(weiter + KaufeInLissabon() + Segle(LondonX, LondonY))) << Ausgabe;
    ASSERT_EQ(s.Standort, London);
    for (int w : {4, 6, 14, 16}) EXPECT_GT(s.Ladung[w], 0) << "good " << w;
    ASSERT_TRUE(Spiele(weiter + VerkaufeInLondon() + AufDieReede(""))) << Ausgabe;
    EXPECT_EQ(s.Standort, London);
    for (int w : {4, 6, 14, 16}) EXPECT_EQ(s.Ladung[w], 0) << "good " << w;
    EXPECT_GT(s.Geld, anfang * 4 / 3);
}

/// Where the sea map shows London or Lissabon, the towns of the long game.
std::pair<int, int> Kartenpunkt(int stadt) {
    return stadt == London ? std::pair{LondonX, LondonY} : std::pair{LissabonX, LissabonY};
}
std::string SegleNach(int stadt) {
    const auto [x, y] = Kartenpunkt(stadt);
    return Segle(x, y);
}

/// A stay in the roads from the town view, where a fleet short of captains must not open the sea
/// map (it leads to the tavern): the cabin by a right click, then the notice.
std::string AufDieReedeOhneKarte(int tage = 99) {
    return "rclick\nwait 2000\n" + Aushang("", tage);
}

/// A voyage of 1561 that meets whatever comes at sea: the pirates' screen and the log's messages
/// take a click, and in a battle the flagship, which starts at the chart's top left, sails off
/// that corner and flees. `schuss(i)` is a shot after each round of answers.
template <typename Schuss>
std::string SegleDurchDieSchlacht(int stadt, Schuss schuss) {
    const auto [x, y] = Kartenpunkt(stadt);
    std::string s = "key F3\nwait 3000\n" + Klick(x, y);
    for (int i = 0; i < 24; ++i)
        s += "wait 2500\nkey Esc\nwait 300\nmove 100 443\nwait 200\nclick 100 443\nwait 300\nrclick\nwait 1500\n" +
             schuss(i) + "move 2 2\nwait 100\ndown left\nwait 150\nup left\nwait 25000\nclick 320 300\nwait 1500\n";
    return s;
}

/// A whole game from the title, played as the README tells it: a merchant sells his start cargo and
/// orders the holk at London's yard with the quarter of its price, trades between London and Lissabon
/// (London's flax, sail cloth and cloth out, Lissabon's wine, pepper, sugar and silver home) as a
/// careful merchant does until the holk is built and its price is earned, fetches it, hires a captain
/// and sailors in the tavern, trades on with both ships until 1561 (the wages of a fleet that only waits
/// would eat its money), switches the real-time battle on and sails until pirates fall on the fleet,
/// which flees them. The careful trade buys a good only where the destination paid a tenth more at the
/// last arrival, at most a third of the destination's market for it, from the autosave's prices; worn
/// sails are mended at the yard. It plays about sixty runs, some eight minutes, far longer than a
/// test should take, so it runs only with KORD_LANGER_LAUF=1, and prints its course.
TEST_F(NeuesSpiel, AGameFromTheTitleReachesTheSeaBattleIn1561) {
    if (!std::getenv("KORD_LANGER_LAUF")) GTEST_SKIP() << "a long run: set KORD_LANGER_LAUF=1";
    // The goods table and the markets' depth live in the game's files, not in the save: a save built
    // once in this process loads them.
    ASSERT_TRUE(SchreibeSpielstand({C, Bau.Cd, 1, 59}));
    const std::vector<int> ausLondon = {9, 10, 11}, ausLissabon = {4, 6, 14, 16};
    const std::vector<int> handelbar = {4, 6, 9, 10, 11, 14, 16};
    const std::string weiter = std::string(spielwege::ZumTitel) + spielwege::Weiter;
    const Spieler& s = Spielerliste[0];
    const auto beginn = std::chrono::steady_clock::now();
    auto sekunden = [&] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - beginn).count());
    };
    auto stand = [&](const char* was) {
        std::printf("%2d.%2d.%d %-9s %-8s money %6d ships %d captains %d sails %3d %3d hull %3d (%lld s)\n",
                    int(Monatstag), int(Monat) + 1, int(Jahr), was, s.Standort == London ? "London" : "Lissabon",
                    int(Geld()), int(s.AktiveSchiffe), int(s.Kapitaene), int(s.Schiffe[0].SZ), int(s.Schiffe[1].SZ),
                    int(s.Schiffe[0].RZ), sekunden());
        std::fflush(stdout);
    };
    auto auftrag = [&]() -> const Bauauftrag* {
        for (const Bauauftrag& b : Bauauftraege[London])
            if (b.Besitzer == 0 && b.Tonnage > 0) return &b;
        return nullptr;
    };
    // the sale of all that the ship holds of the route's goods, on an open book page `seite`
    auto verkauf = [&](int& seite) {
        std::string v;
        for (int w : handelbar)
            if (s.Ladung[w] >= Warentypen[w].Einheit) v += Handel(seite, w / 10, w % 10);
        return v.empty() ? v : "key F2\nwait 2000\n" + v + BuchZu;
    };

    // The start: London buys the start cargo; the yard (F5) takes the order of the holk ("Neubau",
    // the holk, "Ja"); the ship sails for Lissabon.
    int seite = 0;
    const std::string start = VerkaufeStartladung() + "key F5\nwait 4000\n" + Klick(155, 199, 3000) +
                              Klick(355, 167, 1500) + Schuss("bestellung") + Klick(180, 375, 2000) +
                              "rclick\nwait 2000\nrclick\nwait 2000\n" + SegleNach(Lissabon);
    ASSERT_TRUE(Spiele(std::string(spielwege::ZumTitel) + spielwege::NeuesSpiel + start)) << Ausgabe;
    ASSERT_EQ(s.Standort, Lissabon);
    ASSERT_NE(auftrag(), nullptr) << "the holk's order (see bestellung.png with KORD_BEHALTEN)";
    const int32_t restpreis = auftrag()->Restpreis;
    EXPECT_GT(restpreis, 3000);
    stand("ordered");

    // The careful trade, run by run, until `fertig` holds in London or Lissabon.
    int abwege = 0;
    auto handle = [&](const std::function<bool(int ort, int32_t geld)>& fertig) {
        for (int lauf = 0;; ++lauf) {
            ASSERT_LT(lauf, 150);
            const int ort = s.Standort;
            ASSERT_TRUE(ort == London || ort == Lissabon) << "run " << lauf;
            int32_t geld = s.Geld;
            int64_t raum = s.FKap;
            for (int w : handelbar) {
                geld += s.Ladung[w] / Warentypen[w].Einheit * Staedte[ort].Ankaufspreis[w];
                raum += s.Ladung[w];
            }
            if (fertig(ort, geld)) return;
            const int ziel = ort == London ? Lissabon : London;
            const std::vector<int>& waren = ort == London ? ausLondon : ausLissabon;
            seite = 0;
            std::string skript = weiter + Schuss("geladen") + InDieStadt + verkauf(seite);

            // Worn sails sink a ship at sea: the yard mends them where the town has what it takes (an
            // empty hold, sail cloth, oak and the rest), all that the money pays for, ship after ship; the
            // crews stay aboard, and the days in the dock pass in this run until the first ship is done.
            int segel = 100;
            for (const SchiffsPlatz& p : s.Schiffe)
                if (p.Typ != KeinSchiff && !ImDock(p)) segel = std::min<int>(segel, p.SZ);
            if (segel < 45 && s.AktiveSchiffe > 0 && !WerkstoffFehlt(ort)) {
                skript += "key F5\nwait 4000\n" + Klick(334, 96, 3000);
                for (int k = 0; k < s.AktiveSchiffe; ++k)
                    skript += Klick(355, 167, 1500) + "move 639 300\nwait 800\nclick 639 300\nwait 2000\n" +
                              Klick(180, 375, 2000);
                skript += Schuss("dock") + "rclick\nwait 2000\n" + Antworten(15);
                ASSERT_TRUE(Spiele(skript)) << "run " << lauf << "\n" << Ausgabe;
                stand("docked");
                continue;
            }
            // Ships in the yard's docks since the run before are fetched by a visit to the yard; one that
            // needs more days than the first is waited for in the roads.
            if (std::ranges::any_of(s.Schiffe, ImDock)) {
                int rest = 0;
                for (const Werftplatz& d : Werftplaetze[ort])
                    if (d.Besitzer == 0 && d.Typ != KeinSchiff) rest = std::max<int>({rest, d.Segeltage, d.Rumpftage});
                skript += "key F5\nwait 4000\nrclick\nwait 3000\n";
                if (rest > 0) {
                    ASSERT_TRUE(Spiele(skript + AufDieReedeOhneKarte(rest + 1))) << "run " << lauf << "\n" << Ausgabe;
                    stand("waited");
                    continue;
                }
            }

            // the purchases, in part lots of what the book offers at most
            std::vector<int> gute;
            for (int w : waren)
                if (Staedte[ziel].Ankaufspreis[w] > Staedte[ort].Preis[w] * 11 / 10) gute.push_back(w);
            seite = 0;
            std::string kauf;
            const int64_t mittel = geld * 9 / 10;
            for (int w : gute) {
                const int64_t e = Warentypen[w].Einheit, preis = std::max(Staedte[ort].Preis[w], 1);
                const int64_t tiefe = int64_t{Warenfaktor[w]} * Staedte[ziel].Einwohner / 1000 / e / 3;
                const int64_t n =
                    std::min({mittel / int64_t(gute.size()) / preis, raum / int64_t(gute.size()) / e, tiefe});
                const int64_t hoechst =
                    std::min({int64_t{geld} / preis, raum / e, int64_t{Staedte[ort].Warenbestand[w]} / e});
                if (n <= 0 || hoechst <= 0) continue;
                kauf += Handel(seite, w / 10, w % 10, 10 + static_cast<int>(620 * std::min(n, hoechst) / hoechst));
            }
            if (!kauf.empty()) skript += "key F2\nwait 2000\n" + kauf + BuchZu;
            // a trader who tells news keeps his shop open after the book: the sea map's key leaves it too
            skript += Schuss("gehandelt") + InDieStadt + SegleNach(ziel);
            const int vorher = Tageszahl();
            ASSERT_TRUE(Spiele(skript)) << "run " << lauf << "\n" << Ausgabe;
            // A run that met a screen the script does not know stays where it was; the next run decides anew.
            if (s.Standort != ziel) {
                stand("astray");
                ASSERT_LT(++abwege, 40) << Ausgabe;
                continue;
            }
            ASSERT_GT(Tageszahl(), vorher) << "run " << lauf;
            stand("arrived");
        }
    };

    // The trade, until the holk is built and its rest is earned, with the captain over.
    handle([&](int ort, int32_t geld) {
        const Bauauftrag* b = auftrag();
        EXPECT_NE(b, nullptr) << "the holk was not fetched in time";
        return !b || (ort == London && b->Bautage <= 0 && geld >= b->Restpreis + 1000);
    });
    if (HasFatalFailure() || !auftrag()) return;

    // The holk is fetched at the yard: its invoice takes a name, and a click ends it. Then the sea map
    // of a fleet short of a captain and of sailors says so and opens the tavern. A captain stands on
    // its gallery on some visits: hired for 500 Pfund ("Abgemacht"). The innkeeper hires the holk's
    // sailors: the scale of the amount spans the screen from nothing to the most he can hire. Each
    // visit ends with a stay in the roads, reached through the cabin.
    auto matrosen = [&] {
        int32_t n = 0;
        for (const SchiffsPlatz& p : s.Schiffe)
            if (p.Typ != KeinSchiff) n += p.Matr;
        return n;
    };
    const int32_t besatzung = Normalbesatzung[1] + Normalbesatzung[s.Schiffe[0].Typ];  // holk and pinnace
    for (int besuch = 0; s.AktiveSchiffe < 2 || s.Kapitaene < 1 || matrosen() < besatzung; ++besuch) {
        ASSERT_LT(besuch, 12) << "no captain in London's tavern";
        std::string skript = weiter;
        if (besuch == 0) {
            seite = 0;
            skript += InDieStadt + verkauf(seite) + "key F5\nwait 4000\n" + Schuss("rechnung") +
                      "type Hummel\nwait 500\nkey Enter\nwait 1500\nclick 320 300\nwait 3000\nrclick\nwait 2000\n";
        }
        // the messages take a click at the right, where the tavern's picture, which reads the pointer in
        // its own coordinates, keeps its first view
        skript += "key F3\nwait 3000\nclick 620 300\nwait 2000\nclick 620 300\nwait 3000\n" + Schuss("taverne");
        if (s.Kapitaene < 1)
            skript += Klick(670, 145, 4000) + "click 597 404\nwait 2000\n" + Klick(597, 404, 3000) +
                      "click 597 404\nwait 3000\n";
        const int32_t fehlen = besatzung - matrosen();
        const int32_t grenze = Anheuergrenze(0);
        if (besuch > 0 && fehlen > 0 && grenze > 0) {
            skript += Klick(855, 250, 2500);
            skript += Klick(622, 375, 2500);  // "Matrosen": a merchant with a warehouse might hire labourers
            const int x = 457 + static_cast<int>(620 * std::min(fehlen + 1, grenze) / grenze);
            skript += Klick(897, 375, 2500) + Klick(std::min(x, 1077), 300, 1500) + Klick(767, 300, 2500);
        }
        // the captain's presence is drawn on each visit: another seed, another draw
        ASSERT_TRUE(Spiele(skript + Schuss("angeheuert") + "rclick\nwait 2500\n" + AufDieReedeOhneKarte(), 8 + besuch))
            << Ausgabe;
        if (besuch == 0) {
            ASSERT_EQ(s.AktiveSchiffe, 2) << "see rechnung.png";
            EXPECT_EQ(auftrag(), nullptr);
        }
        stand("tavern");
    }

    // The fleet of two trades on until 1561 and ends in London.
    handle([&](int ort, int32_t) { return Jahr >= 1561 && ort == London; });
    if (HasFatalFailure()) return;
    stand("1561");

    Im1561ZurSeeschlacht();
}

void NeuesSpiel::Im1561ZurSeeschlacht() {
    const Spieler& s = Spielerliste[0];
    const std::string weiter = std::string(spielwege::ZumTitel) + spielwege::Weiter;
    bool aktiv = Questdaten.Seeschlachtoption == 1;
    for (int fahrt = 0;; ++fahrt) {
        ASSERT_LT(fahrt, 30) << "no pirates in 30 voyages of 1561";
        const int ziel = s.Standort == London ? Lissabon : London;
        const std::string vorher(Logbuch[0][0].Sicht());
        const std::string name = "fahrt" + std::to_string(fahrt) + "-";
        std::string skript = weiter + InDieStadt + (aktiv ? "" : spielwege::AktiveSeeschlacht);
        skript += SegleDurchDieSchlacht(ziel, [&](int i) { return Schuss(name + std::to_string(i)); });
        // the pirates' draw is the day's: each voyage under a seed of its own
        ASSERT_TRUE(Spiele(skript, 30 + fahrt)) << Ausgabe;
        aktiv = Questdaten.Seeschlachtoption == 1;
        ASSERT_TRUE(aktiv) << "the writing set's \"aktive Seeschlacht\"";
        const std::string zeile(Logbuch[0][0].Sicht());
        std::printf("%2d.%2d.%d in %s, money %d, ships %d, log: %s\n", int(Monatstag), int(Monat) + 1, int(Jahr),
                    s.Standort == London ? "London" : "Lissabon", int(Geld()), int(s.AktiveSchiffe), zeile.c_str());
        std::fflush(stdout);
        if (zeile == vorher || zeile.find("Feindliche Flotte:") == std::string::npos) continue;

        // The log's line of the pirates: the fleet fled them and lost nothing.
        EXPECT_NE(zeile.find("Beide Seiten drehten ab."), std::string::npos) << zeile;
        EXPECT_EQ(s.AktiveSchiffe, 2);
        // The battle was fought on the chart: a shot of the voyage shows the sea with the flagship's
        // yellow pennants at the top left, where it starts.
        bool gesehen = false;
        for (int i = 0; i < 24 && !gesehen; ++i) {
            const Foto foto = LeseFoto(Ordner / (name + std::to_string(i) + ".png"));
            if (foto.Rgb.empty()) continue;
            int wasser = 0, gelb = 0;
            for (int y = 0; y < foto.H; ++y)
                for (int x = 0; x < foto.W; ++x) {
                    const uint8_t* p = Pixel(foto, x, y);
                    wasser += p[2] > p[0] + 40 && p[2] > p[1];
                    gelb += x < 120 && y < 100 && p[0] >= 240 && p[1] >= 220 && p[2] <= 80;
                }
            if (wasser > foto.W * foto.H * 3 / 4 && gelb > 3) {
                gesehen = true;
                std::printf("the battle's first frame: %s\n", (Ordner / (name + std::to_string(i) + ".png")).c_str());
            }
        }
        EXPECT_TRUE(gesehen) << "no shot of the battle among " << name << "*.png";
        return;
    }
}

}  // namespace
