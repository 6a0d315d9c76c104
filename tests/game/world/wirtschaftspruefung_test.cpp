// Does the economy play? A plain trader who uses only the real rules sails for ten years: he
// sells what he carries, then buys the good with the best margin per day of sailing. The figures
// of the run are printed; the checks are what a player would expect of the markets.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "game/state/datendateien.h"
#include "game/state/masken.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/aufgaben.h"
#include "game/world/flotte.h"
#include "game/world/handel.h"
#include "game/world/kalender.h"
#include "game/world/regeldaten.h"
#include "game/world/reisen.h"
#include "game/world/werft.h"
#include "welt_hilfe.h"

using namespace welttest;

namespace {

void LadeRegeldaten() {
    std::ifstream f(std::string(KORD_TESTDATEN) + "/../../../data/regeln/waren.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    Warenquelle q;
    std::string fehler;
    ASSERT_TRUE(LiesWarenquelle(s.str(), q, fehler)) << fehler;
    auto schreibe = [](const char* name, std::string text) {
        for (char& c : text) c = static_cast<char>(c ^ DatenMaske);
        std::ofstream(name, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    };
    std::ifstream a(std::string(KORD_TESTDATEN) + "/../../../data/regeln/aufab.txt", std::ios::binary);
    std::stringstream aufab;
    aufab << a.rdbuf();
    schreibe("aufab.txt", aufab.str());
    LadeAufstiegswerte("aufab.txt");
    schreibe("waren.txt", BaueWarentabelle(q));
    schreibe("anz_ware.txt", BaueWarenbestand(q));
    LadeWarentabelle();
    LadeWarenbestand("anz_ware.txt");
}

struct Handelszug {
    int ware = -1, ziel = -1;
    int32_t einheiten = 0, tage = 0;
    int64_t wert = 0;
};

/// The best cargo from `ort`: margin times what he can buy and the market there can take, per day.
Handelszug BesterZug(int ort) {
    const Spieler& s = Spielerliste[0];
    Handelszug bester;
    for (int g = 0; g < 30; ++g) {
        const int32_t e = Warentypen[g].Einheit, v = std::max(Warentypen[g].Volumen, 1);
        const int32_t preis = Staedte[ort].Preis[g];
        int64_t n = std::min<int64_t>({Staedte[ort].Warenbestand[g] / e, s.FKap / e, s.FRaum / v, s.Geld / preis});
        for (int z = 0; z < 12; ++z) {
            if (z == ort) continue;
            const int64_t tiefe = int64_t{Warenfaktor[g]} * Staedte[z].Einwohner / 1000 / e / 2;
            const int64_t menge = std::min(n, tiefe);
            int32_t tage = 0;
            Reisezeit(ort, z, LangsamsterSchiffstyp(0), tage);
            int64_t wert = (Staedte[z].Ankaufspreis[g] - preis) * menge / (tage + 1);
            // A careful player trades war goods and metals only from abroad into London, where
            // England thanks him for both the purchase and the sale.
            if (Warenklasse[g] == 3 && (z != London || ort == London)) continue;
            if (menge > 0 && wert > bester.wert) bester = {g, z, static_cast<int32_t>(menge), tage, wert};
        }
    }
    return bester;
}

/// One merchant in a new world of seed `saat` with the game's rules, after the market's warm-up
/// of 121 days that a new game runs, past his first turn.
Spieler& HaendlerNachDemVorlauf(unsigned saat) {
    NeueWelt(1, saat);
    LadeRegeldaten();
    for (int i = 0; i < 121; ++i) Tagesablauf();
    Spieler& s = Spielerliste[0];
    s.Spielerstatus = 0;
    return s;
}

}  // namespace

TEST(Wirtschaft, EinEinfacherHaendlerKommtVoran) {
    Spieler& s = HaendlerNachDemVorlauf(11);
    const int32_t startjahr = Jahr;
    int32_t zweitesSchiff = -1, geldNachStartladung = -1, schiffspreisAmStart = 0;
    int64_t geldNach5 = 0, boden = 0, decke = 0, proben = 0;
    int64_t werftOk = 0, werftProben = 0;
    double preissumme[13][30]{};
    int64_t erloes[30]{};
    int hoechsterRang = 0, rangTag[4] = {-1, -1, -1, -1};
    for (int tag = 0; tag < 10 * 365; ++tag) {
        if (tag == 5 * 365) geldNach5 = s.Geld;
        if (s.Reisetage <= 0) {
            const int ort = s.Zielstadt;
            AktuellerSpieler = 0;
            AktuelleStadt = static_cast<int8_t>(ort);
            for (int g = 0; g < 30; ++g)
                if (s.Ladung[g] >= Warentypen[g].Einheit) {
                    const int32_t vorher = s.Geld;
                    VerkaufeAusSchiff(0, ort, 0, s.Ladung[g], g);
                    erloes[g] += s.Geld - vorher;
                }
            // What the start cargo and money are worth: the second ship must come from trading.
            if (geldNachStartladung < 0) geldNachStartladung = s.Geld, schiffspreisAmStart = Baukosten(London, 1);
            BerechneLadung(0);
            const Handelszug zug = BesterZug(ort);
            // Bought in four lots: each purchase pleases the town a little.
            if (zug.ware >= 0)
                for (int los = 0; los < 4; ++los) {
                    const int32_t einheiten = zug.einheiten / 4 + (los == 3 ? zug.einheiten % 4 : 0);
                    if (einheiten > 0) KaufeInsSchiff(0, ort, 0, einheiten * Warentypen[zug.ware].Einheit, zug.ware);
                }
            int ziel = zug.ware >= 0 ? zug.ziel : (ort + 1) % 12;
            s.Standort = static_cast<int8_t>(ort);
            s.Zielstadt = static_cast<int8_t>(ziel);
            Reisezeit(ort, ziel, LangsamsterSchiffstyp(0), s.Reisetage);
        }
        if (zweitesSchiff < 0 && s.Geld >= Baukosten(London, 1)) zweitesSchiff = tag;
        if (tag % 30 == 0) {
            // Good play does the royal tasks (through their quests), so they never fall overdue.
            for (auto& t : AufgabenTermine[0].Eintraege)
                if (t.Zustand == 0) t.Zustand = 1;
            // The court's verdict, applied as the ceremony would.
            int stadt = -2;
            const int code = PruefeAufstieg(0, stadt);
            if (code > 0 && stadt >= 0) {
                if (Titelstand[0].Stadt >= 0) Staedte[Titelstand[0].Stadt].AmtVergeben = 0;
                s.Rang = static_cast<int8_t>(code % 10);
                Titelstand[0].Stadt = static_cast<int8_t>(stadt);
                Staedte[stadt].AmtVergeben = 1;
                if (s.Rang > hoechsterRang) hoechsterRang = s.Rang, rangTag[s.Rang] = tag;
            } else if (code >= 10 && stadt == -1) {
                s.Rang = 0;
            }
        }
        Tagesablauf();
        --s.Reisetage;
        if (tag % 7 == 0)
            for (int t = 0; t < 12; ++t)
                for (int g = 0; g < 30; ++g) {
                    const int32_t p = Staedte[t].Preis[g];
                    boden += p == Grundpreis[g] * 50 / 100;
                    decke += p == Grundpreis[g] * 135 / 100;
                    ++proben;
                    preissumme[t][g] += p;
                }
        if (tag % 30 == 0)
            for (int t = 0; t < 13; ++t)
                for (int typ = 0; typ < 7; ++typ) {
                    if (Baujahr[t][typ] == 0 || Baujahr[t][typ] > Jahr) continue;
                    const int64_t w = Typwert(typ);
                    const Stadt& st = Staedte[t];
                    const bool genug = st.Warenbestand[7] >= w * 8 / 10 && st.Warenbestand[8] >= w / 20 &&
                                       st.Warenbestand[10] >= w / 20 && st.Warenbestand[12] >= w / 20 &&
                                       st.Warenbestand[20] >= w / 20;
                    werftOk += genug;
                    ++werftProben;
                }
    }
    int spreizung = 0;
    for (int g = 0; g < 30; ++g) {
        int billig = 0, teuer = 0;
        for (int t = 1; t < 12; ++t) {
            if (preissumme[t][g] < preissumme[billig][g]) billig = t;
            if (preissumme[t][g] > preissumme[teuer][g]) teuer = t;
        }
        spreizung += preissumme[teuer][g] > preissumme[billig][g] * 1.25;
        fmt::print("  good {}: cheapest in town {}, dearest in town {}\n", g, billig, teuer);
    }
    const double anteilRand = double(boden + decke) / double(proben);
    const double werftAnteil = double(werftOk) / double(werftProben);
    fmt::print(
        "trader: second ship (type 1, {} in London) affordable on day {} (money after selling the start cargo {}); "
        "money after 5 years {}; "
        "England {}; wealth {}\n",
        Baukosten(London, 1), zweitesSchiff, geldNachStartladung, geldNach5, s.Landespunkte[England],
        Gesamtvermoegen(0));
    fmt::print(
        "prices at floor {:.0f} %, at top {:.0f} %; goods with a dear and a cheap port: {} of 30; "
        "yards with materials for what they offer: {:.0f} %; in {}..{}\n",
        100.0 * boden / proben, 100.0 * decke / proben, spreizung, 100 * werftAnteil, startjahr, Jahr);
    fmt::print("titles: highest {}, reached on days {}, {}, {}\n", hoechsterRang, rangTag[1], rangTag[2], rangTag[3]);
    for (int g = 0; g < 30; ++g)
        if (erloes[g]) fmt::print("  sold good {}: {}\n", g, erloes[g]);
    EXPECT_LT(geldNachStartladung, schiffspreisAmStart) << "the start alone buys no second ship";
    EXPECT_GE(zweitesSchiff, 0) << "a second ship within ten years";
    EXPECT_LT(zweitesSchiff, 2 * 365) << "within two";
    EXPECT_GT(geldNach5, 20'000) << "trade pays";
    EXPECT_LT(geldNach5, 80'000) << "not rich beyond use";
    EXPECT_GE(spreizung, 28);
    EXPECT_LT(anteilRand, 0.10) << "prices move rather than sit at floor or top";
    EXPECT_GT(werftAnteil, 0.75);
    EXPECT_GE(hoechsterRang, 3) << "all three titles in reach within ten years";
}

namespace {

/// Sells the whole cargo where the merchant lies.
void VerkaufeAlles(int ort) {
    Spieler& s = Spielerliste[0];
    for (int g = 0; g < 30; ++g)
        if (s.Ladung[g] >= Warentypen[g].Einheit) VerkaufeAusSchiff(0, ort, 0, s.Ladung[g], g);
    BerechneLadung(0);
}

/// A careful purchase: of each good that sells for a tenth more at `ziel` today, no more than a
/// third of what `ziel`'s market wants, the money and the hold shared among them, in four lots.
void KaufeVorsichtig(int ort, int ziel, std::initializer_list<int> waren) {
    Spieler& s = Spielerliste[0];
    std::vector<int> gute;
    for (int g : waren)
        if (Staedte[ziel].Ankaufspreis[g] > Staedte[ort].Preis[g] * 11 / 10) gute.push_back(g);
    if (gute.empty()) return;
    const int64_t geld = int64_t{s.Geld} * 9 / 10 / static_cast<int64_t>(gute.size());
    const int64_t raum = s.FKap / static_cast<int64_t>(gute.size());
    for (int g : gute) {
        const int32_t e = Warentypen[g].Einheit;
        const int64_t n =
            std::min<int64_t>({geld / std::max(Staedte[ort].Preis[g], 1), raum / e, Staedte[ort].Warenbestand[g] / e,
                               int64_t{Warenfaktor[g]} * Staedte[ziel].Einwohner / 1000 / e / 3});
        for (int los = 0; los < 4; ++los)
            if (n / 4 > 0) KaufeInsSchiff(0, ort, 0, static_cast<int32_t>(n / 4 * e), g);
        BerechneLadung(0);
    }
}

}  // namespace

// The route of the README's trade: London's cloth, sail cloth and flax to Lissabon, its wine,
// pepper, sugar and silver back, again and again. Careful buying keeps each voyage's profit in the
// hundreds, and by March 1561 pays for a holk, its captain and its guns.
TEST(Wirtschaft, EinVorsichtigerHaendlerFaehrtNachLissabonUndZurueck) {
    Spieler& s = HaendlerNachDemVorlauf(1);
    AktuellerSpieler = 0;
    int ort = London;
    int32_t vorher = s.Geld, hoechsterGewinn = 0;
    int fahrten = 0;
    while (Jahr < 1561 || Monat < 2) {
        if (s.Reisetage <= 0) {
            AktuelleStadt = static_cast<int8_t>(ort);
            VerkaufeAlles(ort);
            const int ziel = ort == London ? Lissabon : London;
            // The first sale in London is the start cargo's, not a voyage's.
            if (ort == London && fahrten > 0) hoechsterGewinn = std::max(hoechsterGewinn, s.Geld - vorher);
            if (ort == London) vorher = s.Geld;
            if (ort == London)
                KaufeVorsichtig(ort, ziel, {9, 10, 11});
            else
                KaufeVorsichtig(ort, ziel, {4, 6, 14, 16});
            s.Standort = static_cast<int8_t>(ort);
            s.Zielstadt = static_cast<int8_t>(ziel);
            Reisezeit(ort, ziel, LangsamsterSchiffstyp(0), s.Reisetage);
            ort = ziel;
            ++fahrten;
        }
        Tagesablauf();
        --s.Reisetage;
    }
    fmt::print("careful trader: {} voyages, {} Pfund in March 1561, best round trip {}, holk {}\n", fahrten, s.Geld,
               hoechsterGewinn, Baukosten(London, 1));
    EXPECT_GT(s.Geld, Baukosten(London, 1) + 2000) << "a holk, a captain, sailors and guns";
    EXPECT_GT(s.Geld, 7000);
    EXPECT_LT(hoechsterGewinn, 3000) << "one voyage does not make a merchant";
}
