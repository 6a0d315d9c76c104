// A new game played from the title in the real kordplay under the scripted host, as the README
// tells a player: a merchant of one ship waits in London's roads, stay after stay on the cabin's
// wall notice, until 1561, the year from which pirates fall on fleets of two ships; and a merchant
// sells his start cargo in London and earns on a voyage with Lissabon's goods, as "A first voyage"
// tells him to trade.
//
// The game is played in runs: the first starts it from the title, each further run continues the
// autosave from the title and spends one voyage or one stay. After each run the autosave tells where the game
// stands, so a run that went astray shows at once as a date that did not move, and the script of
// a stay does not depend on what the stays before it met (auctions, stories, the year's chronicle).
// KORD_BEHALTEN keeps the scratch directory with the drive, the last script and its shots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "game/state/spielzustand.h"
#include "game/world/werft.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/laufwerkstest.h"
#include "tests/hilfe/spielstandbau.h"
#include "tests/hilfe/spielwege.h"

namespace {

namespace fs = std::filesystem;

/// Days since 1 January 1558, with months of 31 days: enough to order two dates.
int Tageszahl() {
    return (Jahr - 1558) * 372 + Monat * 31 + Monatstag;
}

class NeuesSpiel : public kordlauf::Laufwerkstest {
protected:
    NeuesSpiel() : Laufwerkstest("neues-spiel") {}
    /// Plays `skript`, then reads the autosave; false when the run failed or wrote none.
    bool Spiele(const std::string& skript) {
        // a run takes seconds; one that hangs is ended
        const kordlauf::Ergebnis e = kordlauf::Spiele(Bau, Ordner, C, skript, 7, 240);
        Ausgabe = e.Ausgabe;
        return e.Status == 99 && LiesSpielstand({C, Bau.Cd, 1, 0});
    }
    std::string Schuss(const std::string& name) const { return "shot " + (Ordner / name).string() + ".png\n"; }

    std::string Ausgabe;
};

/// A stay in the roads: the sea map by F3 and a right click back from it into the cabin (a game
/// continued may open in the cabin or in the town view: this reaches the cabin from both), the notice on its wall,
/// the pointer at the screen's right edge for the most days, a click. While the days pass, Escape
/// leaves each auction to the others and a click at the left of the screen answers a story's
/// question with its last line (the one that takes nothing on), and a right click closes the year's
/// chronicle (in the town view after the stay it opens the cabin, and the next one leaves it).
std::string AufDieReede(const std::string& schuss) {
    std::string s =
        "key F3\nwait 3000\nrclick\nwait 2000\nmove 487 175\nwait 600\nclick 487 175\nwait 2000\n"
        "move 320 320\nwait 300\nmove 639 320\nwait 500\n" +
        schuss + "click 639 320\nmove 320 300\n";
    for (int i = 0; i < 30; ++i)
        s += "wait 3000\nkey Esc\nwait 300\nmove 100 443\nwait 200\nclick 100 443\nwait 300\nrclick\nwait "
             "1500\nrclick\n";
    return s;
}

/// A left click at (x, y) after the pointer rested there, and a pause for what follows.
std::string Klick(int x, int y, int danach = 1000) {
    const std::string ort = std::to_string(x) + " " + std::to_string(y);
    return "move " + ort + "\nwait 500\nclick " + ort + "\nwait " + std::to_string(danach) + "\n";
}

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

/// Sails from the town view by the sea map (F3) for the town at (x, y); Escape, a click and two
/// right clicks, again and again, answer what the voyage and the arrival show (see AufDieReede).
std::string Segle(int x, int y) {
    std::string s = "key F3\nwait 3000\n" + Klick(x, y);
    for (int i = 0; i < 20; ++i)
        s += "wait 3000\nkey Esc\nwait 300\nmove 100 443\nwait 200\nclick 100 443\nwait 300\nrclick\nwait "
             "1500\nrclick\n";
    return s;
}
constexpr int LondonX = 242, LondonY = 150, LissabonX = 56, LissabonY = 337;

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
    // London buys the start cargo: flax (first page), sail cloth and cloth (second page); the empty
    // ship sails for Lissabon.
    int seite = 0;
    std::string start = "key F2\nwait 2000\n" + Handel(seite, 0, 9);
    start += Handel(seite, 1, 0);
    start += Handel(seite, 1, 1);
    start += BuchZu + Segle(LissabonX, LissabonY);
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

}  // namespace
