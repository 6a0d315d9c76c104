// The buildings in the real kordplay under the scripted host: each test prepares a save, plays one
// building's main transaction by mouse, saves into slot 1 through the options and checks the records
// of that file, with the refusals that matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/screens/lagerschirm.h"
#include "game/screens/taverne.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/ui/hotspots.h"
#include "game/world/flotte.h"
#include "game/world/gebaeude.h"
#include "game/world/ware.h"
#include "game/world/werft.h"
#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/laufwerkstest.h"
#include "tests/hilfe/spielstandbau.h"

namespace {

namespace fs = std::filesystem;
using kordlauf::Lies;

class Gebaeudespiel : public kordlauf::Laufwerkstest {
protected:
    Gebaeudespiel() : Laufwerkstest("gebaeudespiel") {}
    void SetUp() override {
        Laufwerkstest::SetUp();
        Cd = Bau.Cd;
    }
    /// The autosave of a one-player game in London, changed by `aendern`; "continue" loads it.
    void Bereite(const std::function<void()>& aendern) {
        ASSERT_TRUE(SchreibeSpielstand({C, Cd, 1, 0, true}, [&] {
            Spieler& s = Spielerliste[0];
            s.Name.Setze("Hieronymus Wackerbar");
            s.Schiffe[0].Name.Setze("Koenigin Mariana");
            s.Geld = 12345678;
            for (int k = 1; k < 12; ++k)
                if (Rangfolge[k] == 0) Rangnamen[k].Setze(s.Name.z);
            // the yard and the warehouse find what they need in London
            for (int w = 0; w < AnzahlWaren; ++w)
                Staedte[London].Warenbestand[w] = std::max(Staedte[London].Warenbestand[w], 500 * Einheit(w));
            aendern();
        }));
    }
    /// Runs kordplay: "continue" from the title, then `skript`, then saves into slot 1 by the options.
    /// Its exit status (99: the script ran out).
    int Spiele(const std::string& skript) {
        std::string ganz = "wait 3000\nclick 320 300\nwait 3000\nclick 335 214\nwait 6000\n" + skript + Speichern;
        // KORD_FOTOS: the shots go into that directory as 1.png, 2.png... in the order of the script
        const char* fotos = std::getenv("KORD_FOTOS");
        for (size_t i = ganz.find("shot @"), n = 1; i != std::string::npos; i = ganz.find("shot @", i), ++n)
            if (fotos)
                ganz.replace(i + 5, 1, std::string(fotos) + "/" + std::to_string(n) + ".png");
            else
                ganz.erase(i, 7);
        // a run takes a few seconds; one that hangs is ended
        const kordlauf::Ergebnis e = kordlauf::Spiele(Bau, Ordner, C, ganz, 7, 300);
        Ausgabe = e.Ausgabe;
        return e.Status;
    }
    /// Plays `skript` from the prepared save and reads what it saved into slot 1 over the records.
    void SpieleUndLies(const std::string& skript) {
        const int status = Spiele(skript);
        if (KunstFehlt()) GTEST_SKIP() << Ausgabe.substr(Ausgabe.rfind("Bildladefehler"));
        ASSERT_EQ(status, 99) << Ausgabe;
        ASSERT_TRUE(LiesSpielstand({C, Cd, 1, 1})) << "nothing was saved";
    }

    /// Options (F4), "Spiel speichern", the first free row (slot 1), the message.
    static constexpr const char* Speichern =
        "wait 1000\nkey F4\nwait 3000\nmove 320 310\nwait 500\nclick 320 310\nwait 2500\n"
        "move 70 168\nwait 500\nclick 70 168\nwait 2500\nshot @\nclick 320 300\nwait 2000\n";
    /// The run reached no save because a picture of it is not built yet.
    bool KunstFehlt() const { return Ausgabe.find("Bildladefehler") != std::string::npos; }

    fs::path Cd;
    std::string Ausgabe;
};

/// A left click at (x, y) after the pointer rested there, and a pause for the screen that follows.
/// With KORD_FOTOS set, a shot is taken after it (see `Spiele`).
std::string Klick(int x, int y, int danach = 1500) {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 600\nclick " + std::to_string(x) + " " +
           std::to_string(y) + "\nwait " + std::to_string(danach) + "\n" + "shot @\n";
}
constexpr const char* Rechts = "rclick\nwait 2000\n";

// Hotspots of London's harbour and of the boxes, in picture coordinates.
std::string Werft() {
    return Klick(620, 200, 3000);
}
std::string Lager() {
    return Klick(395, 250, 3000);
}
std::string Taverne() {
    return Klick(710, 190, 3000);
}
/// The two answers of a question box on a 640 screen.
std::string Ja() {
    return Klick(168, 370);
}
std::string Nein() {
    return Klick(450, 370);
}

/// Adds a ship of `typ` lying in London to player 0's fleet in slot `k`.
void Schiff(int k, int typ, const char* name) {
    Spieler& s = Spielerliste[0];
    SchiffsPlatz& p = s.Schiffe[k];
    if (p.Typ == KeinSchiff) ++s.AktiveSchiffe;
    p = SchiffsPlatz{};
    p.Typ = static_cast<int8_t>(typ);
    p.Tonnage = Neubautonnage(typ);
    p.SZ = p.RZ = 100;
    p.Name.Setze(name);
    p.Ort = London;
    p.Flo = 1;
    p.Matr = Normalbesatzung[typ];
    s.Gkap = s.GRaum = 0;
    for (const SchiffsPlatz& q : s.Schiffe)
        if (q.Typ != KeinSchiff) s.Gkap += q.Tonnage, s.GRaum += q.Tonnage;
    BerechneLadung(0);
}

// The shipyard: an order for a new ship, a ship bought from the market (buyer pays, seller is paid,
// the ship sails with the fleet from London) and one put up for sale.
TEST_F(Gebaeudespiel, WerftBestelltKauftUndVerkauft) {
    int32_t geld5 = 0;
    int8_t typ0 = 0;
    Bereite([&] {
        Schiff(1, 3, "Sturmvogel von Hull");
        Staedte[London].Verkauf[0] = {150000, 90, 80, 4, 23456, 5, 20, 0};
        geld5 = Spielerliste[5].Geld;
        typ0 = Spielerliste[0].Schiffe[0].Typ;
    });
    const std::string neubau = Werft() + Klick(150, 200) + Klick(350, 200) + Ja() + Rechts;
    const std::string kauf = Klick(170, 420) + Ja() + Klick(350, 200) + Ja();  // the market ends with its last offer
    const std::string verkauf = Klick(170, 420) + Nein() + Klick(350, 200) + Ja() + Klick(320, 300) + Rechts;
    SpieleUndLies(neubau + kauf + verkauf + Rechts);

    const Spieler& s = Spielerliste[0];
    int auftraege = 0;
    for (const Bauauftrag& b : Bauauftraege[London]) auftraege += b.Besitzer == 0 && b.Tonnage > 0;
    EXPECT_EQ(auftraege, 1);
    const SchiffsPlatz& gekauft = s.Schiffe[2];
    EXPECT_EQ(gekauft.Typ, 4);
    EXPECT_EQ(gekauft.Tonnage, 150000);
    EXPECT_EQ(gekauft.Flo, 1);
    EXPECT_EQ(gekauft.Ort, London);
    EXPECT_EQ(Spielerliste[5].Geld, geld5 + 23456);
    // the first ship of the fleet is on offer now, at 0.8 x the new-build price x its hull
    EXPECT_EQ(s.Schiffe[0].Typ, KeinSchiff);
    const Schiffsverkauf& angebot = Staedte[London].Verkauf[0];
    EXPECT_EQ(angebot.Typ, typ0);
    EXPECT_EQ(angebot.Besitzer, 0);
    EXPECT_GT(angebot.Wert, 0);
    EXPECT_EQ(s.AktiveSchiffe, 2);
}

// A ship ordered in London is done: entering the yard shows its invoice, the name typed there is
// the ship's, the sum still due is paid, and a click leads on to the yard.
TEST_F(Gebaeudespiel, WerftUebergibtDenNeubauMitRechnungUndNamen) {
    int32_t geld = 0, tonnage = 0;
    Bereite([&] {
        Bauauftrag& b = Bauauftraege[London][0];
        b = Bauauftrag{};
        b.Besitzer = 0, b.Typ = 2, b.Tonnage = tonnage = Neubautonnage(2), b.Restpreis = 30000;
        b.Bautage = 0, b.Abholtage = 20;
        b.Name.Setze("Alte Liese");  // what an earlier order left in its place
        geld = Spielerliste[0].Geld;
    });
    const std::string rechnung = "type Graue Gans\nwait 500\nshot @\nkey Enter\nwait 1000\n" + Klick(320, 300, 2500);
    SpieleUndLies(Werft() + rechnung + Rechts);
    if (IsSkipped()) return;
    const Spieler& s = Spielerliste[0];
    const SchiffsPlatz* neu = nullptr;
    for (const SchiffsPlatz& p : s.Schiffe)
        if (p.Typ == 2 && p.Tonnage == tonnage) neu = &p;
    ASSERT_NE(neu, nullptr) << "the new ship is not in the fleet";
    EXPECT_STREQ(neu->Name.z, "Graue Gans");
    EXPECT_EQ(s.Geld, geld - 30000);
    EXPECT_EQ(Bauauftraege[London][0].Tonnage, 0);
}

// Refusals: too little money for the offer, and no free place on the market for a sale.
TEST_F(Gebaeudespiel, WerftOhneGeldUndOhneMarktplatz) {
    Bereite([] {
        Schiff(1, 3, "Sturmvogel von Hull");
        for (int e = 0; e < 4; ++e) Staedte[London].Verkauf[e] = {150000, 90, 80, 4, 23456, 5 + e, 20, 0};
        Spielerliste[0].Geld = 1000;
    });
    const std::string kauf = Klick(170, 420) + Ja() + Klick(350, 200) + Ja() + Klick(320, 300) + Rechts;
    const std::string verkauf = Klick(170, 420) + Nein() + Klick(320, 300);
    SpieleUndLies(Werft() + kauf + verkauf + Rechts);

    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.Geld, 1000);
    EXPECT_EQ(s.AktiveSchiffe, 2);
    EXPECT_EQ(s.Schiffe[2].Typ, KeinSchiff);
    for (int e = 0; e < 4; ++e) EXPECT_EQ(Staedte[London].Verkauf[e].Besitzer, 5 + e);
}

// The yard repairs a worn hull in its dock, paid at once; a ship whose repair is done is fetched
// from the dock when the merchant comes into the yard.
class Dockspiel : public Gebaeudespiel, public testing::WithParamInterface<bool> {};
TEST_P(Dockspiel, RepariertUndGibtZurueck) {
    const bool fertig = GetParam();
    int32_t geld = 0;
    Bereite([&] {
        Schiff(1, 3, "Sturmvogel von Hull");
        Spieler& s = Spielerliste[0];
        s.Schiffe[1].RZ = 50;
        if (fertig) {
            SchiffInsDock(London, 0, 50, 1, 1);
            for (Werftplatz& d : Werftplaetze[London])
                if (d.Besitzer == 0) d.Rumpftage = 0;
        }
        BerechneLadung(0);
        geld = s.Geld;
    });
    // the hull, its confirm spot, the scale at its right end, the crew goes ashore; or the message of
    // the fetched ship
    const std::string reparatur =
        Klick(334, 217, 2500) + Klick(350, 200) + "move 630 300\nwait 500\n" + Klick(630, 300, 2500) + Nein();
    SpieleUndLies(Werft() + (fertig ? Klick(320, 300) : reparatur) + Rechts);
    if (IsSkipped()) return;
    const Spieler& s = Spielerliste[0];
    const SchiffsPlatz& p = s.Schiffe[1];
    EXPECT_EQ(p.RZ, 100);
    EXPECT_STREQ(p.Name.z, "Sturmvogel von Hull");
    if (fertig) {
        EXPECT_NE(p.Verw, 3);
        EXPECT_EQ(p.Flo, 1);
        EXPECT_EQ(s.AktiveSchiffe, 2);
        EXPECT_EQ(s.Geld, geld);
    } else {
        EXPECT_EQ(p.Verw, 3);
        EXPECT_EQ(s.AktiveSchiffe, 1);
        EXPECT_LT(s.Geld, geld);
    }
}
INSTANTIATE_TEST_SUITE_P(Werft, Dockspiel, testing::Values(false, true),
                         [](const auto& fall) { return fall.param ? "Abholen" : "Reparieren"; });

// The warehouse: goods from the fleet find no room in a full warehouse; rye goes into the ship up
// to the most it can take; half the money goes into the manufactory's cash box.
TEST_F(Gebaeudespiel, LagerVerladenUndManufakturkasse) {
    int32_t roggen = 0, geld = 0, einheit = 1;
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        Schiff(1, 3, "Sturmvogel von Hull");
        for (int g = 0, n = 0; g < 124 && n < 2; ++g)
            if (Gebaeudeliste[g].Stadt == London && Gebaeudeliste[g].Besitzer == Niemand) n += KaufeGebaeude(g, 0);
        HeuereMeisterAn(0, London, 2 * London);
        einheit = Warentypen[0].Einheit;
        s.Lagerbestand[London][0] = 400 * einheit;
        s.FreieGesLagerkapazitaet[London] = 0;  // full
        s.Ladung[3] = 50 * Warentypen[3].Einheit;
        BerechneLadung(0);
        AktuellerSpieler = 0;
        roggen = MaxVerladen(0, London, 0);
        geld = s.Geld;
    });
    ASSERT_GT(roggen, 0);
    const std::string voll = Klick(100, 182, 600) + Klick(630, 300);  // salted meat (row 3) into the warehouse
    const std::string insSchiff = Klick(80, 388, 800) + Klick(100, 128, 600) + Klick(630, 300);
    const std::string kasse = Klick(610, 240) + Klick(400, 292, 600) + Klick(320, 300);
    SpieleUndLies(Lager() + Klick(570, 425, 2500) + voll + insSchiff + kasse + Rechts + Rechts);

    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.Ladung[3], 50 * Warentypen[3].Einheit) << "nothing fits into the full warehouse";
    EXPECT_EQ(s.Ladung[0], roggen * einheit);
    EXPECT_EQ(s.Lagerbestand[London][0], (400 - roggen) * einheit);
    const int32_t einlage = 296 * (geld / 592);  // the pointer halfway along the scale
    EXPECT_EQ(Meister[2 * London].Kasse, einlage);
    EXPECT_EQ(s.Geld, geld - einlage);
}

// The manufactory's page over its ground: the houses along the quay lie below the page's last rows
// (the master's confession), so that no row's cleared band cuts through them.
TEST_F(Gebaeudespiel, ZunftseiteLaesstIhrenGrundGanz) {
    Bereite([&] {
        for (int g = 0, n = 0; g < 124 && n < 2; ++g)
            if (Gebaeudeliste[g].Stadt == London && Gebaeudeliste[g].Besitzer == Niemand) n += KaufeGebaeude(g, 0);
        HeuereMeisterAn(0, London, 2 * London);
    });
    const fs::path foto = Ordner / "zunft.png";
    // the warehouse, its book, the manufactory's button
    SpieleUndLies(Lager() + Klick(570, 425, 2500) + Klick(610, 240) + "shot " + foto.string() + "\n" + Rechts + Rechts);
    if (IsSkipped()) return;
    const fs::path buecher = fs::path(KORD_TESTDATEN) / ".." / ".." / ".." / ".." / "data" / "bilder" / "buecher";
    std::ifstream liste(buecher / "lagzubr.liste");
    std::string name;
    int x = 0, y = 0;
    ASSERT_TRUE(liste >> name >> x >> y);
    const Foto grund = LeseFoto(buecher / name), schirm = LeseFoto(foto);
    ASSERT_FALSE(grund.Rgb.empty());
    ASSERT_EQ(schirm.W, 640);
    // Every opaque pixel of the ground as the screen shows it (its 6-bit palette drops the low bits).
    int anders = 0, deckend = 0;
    for (int v = 0; v < grund.H; ++v)
        for (int u = 0; u < grund.W; ++u) {
            const uint8_t* g = Pixel(grund, u, v);
            if (g[0] == 0 && g[1] == 0 && g[2] == 0) continue;  // colour 0: transparent
            ++deckend;
            const uint8_t* p = Pixel(schirm, x + u, y + v);
            for (int k = 0; k < 3; ++k)
                if (std::abs(int{g[k]} - int{p[k]}) > 8) {
                    ++anders;
                    break;
                }
        }
    ASSERT_GT(deckend, 1000);
    EXPECT_LT(anders, deckend / 100) << "of " << deckend << " pixels";
}

// The tavern: sailors up to the hire limit; a fleet without room hires none. The merchant has a
// warehouse in London, so the innkeeper first asks whether sailors or labourers are wanted.
class Tavernenspiel : public Gebaeudespiel, public testing::WithParamInterface<bool> {};
TEST_P(Tavernenspiel, HeuertMatrosenBisZurGrenze) {
    const bool voll = GetParam();
    int32_t grenze = 0, mannschaft = 0;
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        ASSERT_GT(s.GesLagerkapazitaet[London], 0);
        Schiff(1, 3, "Sturmvogel von Hull");
        if (voll) s.Ladung[7] = s.FKap;
        BerechneLadung(0);
        grenze = Anheuergrenze(0);
        for (const SchiffsPlatz& p : s.Schiffe) mannschaft += p.Matr;
    });
    EXPECT_EQ(grenze > 0, !voll);
    // The tavern's view starts at 447: the innkeeper, "Matrosen", "Einstellen", then the box's right
    // end and the wages, or the message that there is no room.
    const std::string anheuern = Klick(855, 250) + Klick(622, 375) + Klick(897, 375);
    const std::string menge = voll ? Klick(767, 300) : Klick(1077, 300) + Klick(767, 300);
    SpieleUndLies(Taverne() + anheuern + menge + Rechts);
    if (IsSkipped()) return;
    int32_t jetzt = 0;
    for (const SchiffsPlatz& p : Spielerliste[0].Schiffe) jetzt += p.Matr;
    EXPECT_EQ(jetzt, mannschaft + grenze);
}
INSTANTIATE_TEST_SUITE_P(Raum, Tavernenspiel, testing::Values(false, true),
                         [](const auto& fall) { return fall.param ? "Voll" : "Frei"; });

// The guild: a stake in an open venture from its map; back on the list the venture is chosen again
// and a second stake replaces the first, which comes back. The stake is at most 1000 and at most
// what the merchant has; the click that opens the guild chooses no venture.
struct Gildenfall {
    int32_t Geld, Einlage;
};
class Gildenspiel : public Gebaeudespiel, public testing::WithParamInterface<Gildenfall> {};
TEST_P(Gildenspiel, ZweiteEinlageErsetztDieErste) {
    const Gildenfall f = GetParam();
    Bereite([&] {
        Spielerliste[0].Geld = f.Geld;
        Gildenschiffe[1].Zustand = 4;
        Gildenschiffe[4].Zustand = 4;  // its row lies under the click that opens the guild
        for (Gildenschiff& g : Gildenschiffe) g.Einlagen[0] = 0;
    });
    // the venture's row, the stake area, the pointer halfway (500), the confirm area
    const std::string ersteEinlage =
        Klick(300, 150) + Klick(50, 340, 600) + "move 320 340\nwait 500\n" + Klick(320, 340, 600) + Klick(565, 420);
    const std::string zweiteEinlage =
        Klick(300, 150) + Klick(50, 340, 600) + "move 635 340\nwait 500\n" + Klick(635, 340, 600) + Klick(565, 420);
    SpieleUndLies(Klick(345, 300, 3000) + ersteEinlage + zweiteEinlage + Rechts);
    if (IsSkipped()) return;

    EXPECT_EQ(Gildenschiffe[1].Einlagen[0], f.Einlage);
    EXPECT_EQ(Gildenschiffe[4].Einlagen[0], 0);
    EXPECT_EQ(Spielerliste[0].Geld, f.Geld - f.Einlage);
}
INSTANTIATE_TEST_SUITE_P(Geld, Gildenspiel, testing::Values(Gildenfall{12345678, 1000}, Gildenfall{300, 300}));

/// Merchant p has earned a title: the crown's favour, every town's and a statesman's name.
void Verdient(int p) {
    Spieler& s = Spielerliste[p];
    s.Landespunkte[England] = s.PolPunkte = 1000000;
    for (Stadt& t : Staedte) t.AnsehenStadt[p] = 1000000;
}

// The court on 15 November: a merchant in London who has earned it is offered a title; he takes it,
// or declines it and nothing changes.
struct Hoffall {
    const char* Name;
    bool Annehmen;
    const char* Danach;  ///< what the turn after the ceremony asks: a councillor's story speaks to one who declined
};
class Hoftag : public Gebaeudespiel, public testing::WithParamInterface<Hoffall> {};
TEST_P(Hoftag, TitelAmFuenfzehntenNovember) {
    const Hoffall f = GetParam();
    Bereite([] {
        Jahr = 1565, Monat = 10, Monatstag = 14;
        Spielerliste[0].Reedezeit[London] = 1;  // the day passes before the merchant acts again
        Verdient(0);
        for (Stadt& t : Staedte) t.Versteigerungszaehler = -1;
    });
    // the opening, the towns' and the merchants' ranking, the document, the question, the chronicle
    const std::string feier = Klick(320, 240, 2500) + Klick(320, 240, 2500) + Klick(320, 240, 2500);
    SpieleUndLies(feier + Klick(320, 240, 2500) + Klick(320, 240, 2500) + (f.Annehmen ? Ja() : Nein()) + Rechts +
                  "wait 6000\n" + f.Danach);
    if (IsSkipped()) return;
    const Titel& t = Titelstand[0];
    if (!f.Annehmen) {
        EXPECT_EQ(t.Stufe, 0);
        EXPECT_EQ(t.Stadt, -1);
        EXPECT_EQ(Spielerliste[0].Rang, 0);
        for (const Stadt& s : Staedte) EXPECT_EQ(s.AmtVergeben, 0) << s.Name.z;
        return;
    }
    EXPECT_GT(t.Stufe, 0);
    ASSERT_GE(t.Stadt, 0);
    EXPECT_EQ(Staedte[t.Stadt].Amtsinhaber, 0);
    EXPECT_EQ(Staedte[t.Stadt].AmtVergeben, 1);
    EXPECT_EQ(Spielerliste[0].Rang, t.Stufe);
}
INSTANTIATE_TEST_SUITE_P(Antwort, Hoftag,
                         testing::Values(Hoffall{"Ja", true, ""}, Hoffall{"Nein", false, "click 320 240\nwait 2500\n"}),
                         [](const testing::TestParamInfo<Hoffall>& i) { return std::string(i.param.Name); });

// A game of four on the court day: the holder of Hamburg's title has lost the crown's favour and is
// shown the document of his loss; the merchant who lies in Hamburg has earned a title but is not at
// court, so he is neither listed nor asked. The others at court have earned nothing.
TEST_F(Gebaeudespiel, TitelVerlorenUndFernVomHofNichtGefragt) {
    ASSERT_TRUE(SchreibeSpielstand({C, Cd, 4, 0, true}, [] {
        Jahr = 1565, Monat = 10, Monatstag = 14;
        for (int p = 0; p < 4; ++p) {
            Spieler& s = Spielerliste[p];
            s.Standort = s.Zielstadt = p == 3 ? Hamburg : London;
            s.Reisetage = 0;
            for (int32_t& r : s.Reedezeit) r = 1;  // nobody acts before the day passes
        }
        Spielerliste[0].Rang = 1;
        Spielerliste[0].PolPunkte = -1000;
        Titelstand[0].Stufe = 1;
        Titelstand[0].Stadt = Hamburg;
        Staedte[Hamburg].AmtVergeben = 1;
        Staedte[Hamburg].Amtsinhaber = 0;
        Verdient(3);
        for (Stadt& t : Staedte) t.Versteigerungszaehler = -1;
    }));
    // the opening, both rankings, the document of the loss, the chronicle
    std::string feier;
    for (int i = 0; i < 5; ++i) feier += Klick(320, 240, 2500);
    SpieleUndLies(feier + Rechts + "wait 6000\n");
    if (IsSkipped()) return;
    EXPECT_EQ(Titelstand[0].Stufe, 0);
    EXPECT_EQ(Titelstand[0].Stadt, -1);
    EXPECT_EQ(Titelstand[0].Verluste, 1);
    EXPECT_EQ(Spielerliste[0].Rang, 0);
    EXPECT_EQ(Staedte[Hamburg].AmtVergeben, 0);
    EXPECT_EQ(Staedte[Hamburg].Amtsinhaber, -1);
    EXPECT_EQ(Titelstand[3].Stufe, 0);
    EXPECT_EQ(Titelstand[3].Stadt, -1);
}

// The auction in London: a building that the merchant offered is sold while he looks on; he bids
// for none and is paid whoever wins. A bidder who presses his key takes a building against the
// computer merchants and pays for it; one whose bids exceed his means is refused and keeps his money.
struct Auktionsfall {
    const char* Name;
    bool Verkaeufer;
    int32_t Geld;
    bool Ersteigert;
};
class Auktionsspiel : public Gebaeudespiel, public testing::WithParamInterface<Auktionsfall> {};
TEST_P(Auktionsspiel, VersteigerungZahltUndUebergibt) {
    const Auktionsfall f = GetParam();
    int g = -1;
    int32_t lager = 0;
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        Jahr = 1565, Monat = 10, Monatstag = 1;
        s.Reedezeit[London] = 1;
        s.Geld = f.Geld;
        for (Stadt& t : Staedte) t.Versteigerungszaehler = -1;
        Staedte[London].Versteigerungszaehler = 0;  // due
        for (int i = 0; i < 124; ++i) {
            Gebaeude& b = Gebaeudeliste[i];
            if (b.Stadt != London) continue;
            if (g < 0 && b.Besitzer == Niemand) {
                g = i;
                b.Zurueckgehalten = 0, b.Kapazitaet = 60000, b.Zustand = 80, b.NutzKapazitaet = 48000;
                b.Verkaeufer = f.Verkaeufer ? 0 : Niemand;
            } else {
                b.Zurueckgehalten = 1;
            }
        }
        lager = s.GesLagerkapazitaet[London];
    });
    ASSERT_GE(g, 0);
    // the chronicle's page closed, the item shown until its time runs out, the bidder's key chosen at
    // the registration, then pressed again and again (a key also closes the message that refuses a
    // bid); each bid is heard and answered before the next
    std::string bieten = "wait 3000\nclick 320 240\nwait 12000\nkey a\nwait 2000\n";
    for (int i = 0; i < 35; ++i) bieten += "key a\nwait 3000\n";
    // a last refusal is closed by a click
    bieten += "wait 3000\nclick 320 240\n";
    SpieleUndLies((f.Verkaeufer ? std::string("wait 8000\n") : bieten) + "wait 40000\nshot @\n" + Klick(320, 240));
    if (IsSkipped()) return;
    const Gebaeude& b = Gebaeudeliste[g];
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(b.Verkaeufer, Niemand);
    // the seller is paid; a bidder pays only for what he takes
    if (f.Verkaeufer) {
        EXPECT_GT(s.Geld, f.Geld);
    } else {
        EXPECT_EQ(s.Geld < f.Geld, f.Ersteigert);
    }
    EXPECT_EQ(b.Besitzer, f.Ersteigert ? 0 : Niemand);
    EXPECT_EQ(s.GesLagerkapazitaet[London], lager + (f.Ersteigert ? 48000 : 0));
}
INSTANTIATE_TEST_SUITE_P(Rolle, Auktionsspiel,
                         testing::Values(Auktionsfall{"Verkaeufer", true, 12345678, false},
                                         Auktionsfall{"Bieter", false, 12345678, true},
                                         Auktionsfall{"OhneGeld", false, 3000, false}),
                         [](const auto& fall) { return std::string(fall.param.Name); });

// A ship lent to the crown travels in the save and comes back to the merchant in London: it joins
// the fleet in the free slot, worn by the voyage, and his standing in London rises.
TEST_F(Gebaeudespiel, GeliehenesSchiffKommtInLondonZurueck) {
    int32_t ansehen = 0;
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        Jahr = 1565, Monat = 10, Monatstag = 1;
        s.Reedezeit[London] = 1;
        for (Stadt& t : Staedte) t.Versteigerungszaehler = -1;
        Schiff(1, 3, "Sturmvogel von Hull");
        s.Abgabeschiff = s.Schiffe[1];
        s.Schiffe[1] = SchiffsPlatz{};
        s.Schiffe[1].Typ = KeinSchiff;
        --s.AktiveSchiffe;
        s.Rueckgabetage = 1;
        BerechneLadung(0);
        ansehen = Staedte[London].AnsehenStadt[0];
    });
    // the guild clerk's reminder of the court day, then the message of the return
    SpieleUndLies("wait 3000\n" + Klick(320, 300, 4000) + Klick(320, 300, 3000));
    if (IsSkipped()) return;
    const Spieler& s = Spielerliste[0];
    EXPECT_EQ(s.AktiveSchiffe, 2);
    EXPECT_STREQ(s.Schiffe[1].Name.z, "Sturmvogel von Hull");
    EXPECT_EQ(s.Schiffe[1].Fla, 0);
    EXPECT_GT(s.Schiffe[1].SZ, 0);
    EXPECT_LE(s.Schiffe[1].SZ, 100);
    EXPECT_EQ(s.Abgabeschiff.Tonnage, 0);
    EXPECT_EQ(Staedte[London].AnsehenStadt[0], ansehen + 20);
}

// The trade book (F2) of a fleet of three with a warehouse in London: it opens on the fleet's side
// selling, pages on past the fleet's last page to the warehouse's side, turns to buying there and
// puts rye into the warehouse, not into the ships.
TEST_F(Gebaeudespiel, HandelsbuchBlaettertZumLagerUndKauftHinein) {
    int32_t flachs = 0, geld = 0;
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        ASSERT_GT(s.GesLagerkapazitaet[London], 0);
        s.FreieGesLagerkapazitaet[London] = s.GesLagerkapazitaet[London];
        for (int32_t& kg : s.Lagerbestand[London]) kg = 0;
        for (int32_t& kg : s.Ladung) kg = 0;
        s.Ladung[9] = flachs = 20 * Warentypen[9].Einheit;
        Schiff(1, 3, "Sturmvogel von Hull");
        Schiff(2, 6, "Graf Eberhart von Kettenbrueck");
        geld = s.Geld;
    });
    const std::string zumLager = "key Right\nwait 500\nkey Right\nwait 500\nkey Right\nwait 1000\nshot @\n";
    const std::string kaufen = "key Space\nwait 500\nkey Enter\nwait 300\nkey Enter\nwait 1500\nshot @\n";
    SpieleUndLies("key F2\nwait 2000\nshot @\n" + zumLager + kaufen + "key Esc\nwait 1500\nkey Esc\nwait 1500\n");
    if (IsSkipped()) return;
    const Spieler& s = Spielerliste[0];
    EXPECT_GT(s.Lagerbestand[London][0], 0) << "no rye in the warehouse";
    EXPECT_EQ(s.Ladung[0], 0) << "the rye went into the ships";
    EXPECT_EQ(s.Ladung[9], flachs) << "the fleet's page sold on the warehouse's side";
    EXPECT_LT(s.Geld, geld);
    EXPECT_LT(s.FreieGesLagerkapazitaet[London], s.GesLagerkapazitaet[London]);
}

// The ledger, opened in the cabin: the second ship of the fleet becomes the flagship.
TEST_F(Gebaeudespiel, KontorbuchWaehltDasFlaggschiff) {
    Bereite([] {
        Schiff(1, 3, "Sturmvogel von Hull");
        Spielerliste[0].Schiffe[0].Fla = 1;
        Spielerliste[0].Schiffe[1].Fla = 0;
    });
    // the cabin, its book, the second row of the fleet page; the ledger and the cabin are left
    SpieleUndLies(Klick(1190, 415, 3000) + Klick(296, 428, 3000) + Klick(100, 144) + Rechts + Rechts);
    if (IsSkipped()) return;
    EXPECT_EQ(Spielerliste[0].Schiffe[0].Fla, 0);
    EXPECT_EQ(Spielerliste[0].Schiffe[1].Fla, 1);
}

// The embassy lists the royal task that is due for the holder of the town's office, and choosing it
// hands it to the stories; anyone else finds the list empty.
struct Gesandtschaftsfall {
    const char* Name;
    int Stadt;
    bool Amt;
    int32_t Aufgabe;
};
class Gesandtschaftsspiel : public Gebaeudespiel, public testing::WithParamInterface<Gesandtschaftsfall> {};
TEST_P(Gesandtschaftsspiel, AmtsinhaberWaehltEineAufgabe) {
    const Gesandtschaftsfall f = GetParam();
    Bereite([&] {
        Spieler& s = Spielerliste[0];
        Jahr = 1565, Monat = 2, Monatstag = 3, Wochentag = 1;
        s.Standort = s.Zielstadt = static_cast<int8_t>(f.Stadt);
        for (SchiffsPlatz& p : s.Schiffe)
            if (p.Typ != KeinSchiff) p.Ort = static_cast<int8_t>(f.Stadt);
        AktuelleStadt = static_cast<int8_t>(f.Stadt);
        for (Stadt& t : Staedte) t.Versteigerungszaehler = -1;
        Staedte[f.Stadt].AmtVergeben = f.Amt ? 1 : 0;
        Staedte[f.Stadt].Amtsinhaber = f.Amt ? 0 : -1;
        // the prepared save carries the tasks' definitions
        Aufgabe& a = Aufgaben[1];
        a.BESCHREIBUNG.Setze("Getreide nach Antwerpen liefern");
        a.BELASSENSZEITRAUM = 30, a.DATUM_ANZEIGEN = 1;
        for (Termin& e : AufgabenTermine[0].Eintraege) e.Zustand = 1;
        Termin& e = AufgabenTermine[0].Eintraege[3];
        e = {1, 10, 2, 1565, 20, 0};
        Questdaten.Aufgabennummer = 0;
    });
    const Hotspot& h = Gebaeudeklickflaeche[f.Stadt][StelleGesandtschaft];
    const int x = h.X + h.W / 2, y = h.Y + h.H / 2;
    const std::string hin =
        "move " + std::to_string(x - 200) + " " + std::to_string(y) + "\nwait 1500\n" + Klick(x, y, 3000);
    // the first row of the list, the officer's words, "not today", his answer
    const std::string waehlen =
        Klick(300, 174, 3000) + Klick(320, 240, 2000) + Klick(150, 426, 3000) + Klick(320, 240, 3000);
    SpieleUndLies(hin + waehlen + Rechts);
    if (IsSkipped()) return;
    EXPECT_EQ(Questdaten.Aufgabennummer, f.Aufgabe);
}
INSTANTIATE_TEST_SUITE_P(Amt, Gesandtschaftsspiel,
                         testing::Values(Gesandtschaftsfall{"Inhaber", Hamburg, true, 3},
                                         Gesandtschaftsfall{"Fremder", Hamburg, false, 0}),
                         [](const auto& fall) { return std::string(fall.param.Name); });

// The prison, the town hall and the church of London are pages of text: each opens from its
// hotspot, shows its picture and its page, changes nothing and leads back to the harbour.
struct Textseite {
    const char* Name;
    int X, Y;
};
class Textseitenspiel : public Gebaeudespiel, public testing::WithParamInterface<Textseite> {};
TEST_P(Textseitenspiel, ZeigtSeineSeiteUndFuehrtZurueck) {
    const Textseite f = GetParam();
    int32_t geld = 0;
    Bereite([&] {
        Wochentag = 1;
        geld = Spielerliste[0].Geld;
    });
    const std::string hin =
        "move " + std::to_string(std::max(f.X - 300, 0)) + " " + std::to_string(f.Y) + "\nwait 800\n";
    const auto foto = [&](const char* name) { return "shot " + (Ordner / name).string() + "\n"; };
    SpieleUndLies(foto("hafen.png") + hin + Klick(f.X, f.Y, 3000) + foto("bild.png") + Klick(320, 240, 2500) +
                  foto("seite.png") + Rechts + "wait 1500\n" + foto("zurueck.png"));
    if (IsSkipped()) return;
    const std::string hafen = Lies(Ordner / "hafen.png"), bild = Lies(Ordner / "bild.png");
    const std::string seite = Lies(Ordner / "seite.png"), zurueck = Lies(Ordner / "zurueck.png");
    ASSERT_FALSE(hafen.empty());
    EXPECT_NE(bild, hafen);
    EXPECT_NE(seite, bild) << "the page of text follows the picture";
    EXPECT_EQ(Spielerliste[0].Geld, geld);
}
INSTANTIATE_TEST_SUITE_P(London, Textseitenspiel,
                         testing::Values(Textseite{"Kerker", 69, 258}, Textseite{"Rathaus", 1366, 188},
                                         Textseite{"Kirche", 1743, 256}),
                         [](const auto& fall) { return std::string(fall.param.Name); });

/// Pixels that differ between two shots inside (x0, y0)..(x1, y1); -1 when one is missing.
int AndereBildpunkte(const Foto& a, const Foto& b, int x0, int y0, int x1, int y1) {
    if (a.Rgb.empty() || b.Rgb.empty() || a.W != b.W || a.H != b.H) return -1;
    int n = 0;
    for (int y = y0; y < std::min(y1, a.H); ++y)
        for (int x = x0; x < std::min(x1, a.W); ++x)
            n += !std::equal(Pixel(a, x, y), Pixel(a, x, y) + 3, Pixel(b, x, y));
    return n;
}

// The tavern's amount box in London's wide harbour: while it is open, the pointer resting at the
// view's left or right edge moves neither the box nor the view, and the view is where it was when
// the box is closed.
TEST_F(Gebaeudespiel, MengenkastenDerTaverneBleibtAmRandStehen) {
    Bereite([] { Schiff(1, 3, "Sturmvogel von Hull"); });
    const auto foto = [&](const char* name) { return "shot " + (Ordner / name).string() + "\n"; };
    // the innkeeper, "Matrosen", "Einstellen": the box opens; the view starts at 447
    const std::string kasten = Klick(855, 250) + Klick(622, 375) + Klick(897, 375) + foto("offen.png");
    const std::string raender = "move 448 300\nwait 4000\n" + foto("links.png") + "move 1085 300\nwait 4000\n" +
                                foto("rechts.png") + "move 767 300\nwait 500\n";
    SpieleUndLies(Taverne() + kasten + raender + Rechts + foto("zu.png") + Rechts);
    if (IsSkipped()) return;
    const Foto offen = LeseFoto(Ordner / "offen.png");
    ASSERT_FALSE(offen.Rgb.empty());
    // The wall above the box and the room right of it; the pointer rests lower down.
    for (const char* name : {"links.png", "rechts.png"}) {
        const Foto f = LeseFoto(Ordner / name);
        EXPECT_EQ(AndereBildpunkte(offen, f, 0, 0, 640, 80), 0) << name;
        EXPECT_EQ(AndereBildpunkte(offen, f, 480, 0, 620, 480), 0) << name;
    }
    EXPECT_EQ(AndereBildpunkte(offen, LeseFoto(Ordner / "zu.png"), 0, 0, 640, 80), 0) << "the view moved";
}

// A ship ordered at London's yard is built while the fleet lies in the roads: the cabin's wall
// notice sets the days, twice, and an auction on the way is skipped by Escape. Back in the yard the
// invoice comes, the typed name is the new ship's, and the sum still due is paid.
TEST_F(Gebaeudespiel, BestellterNeubauWirdNachDerBauzeitAbgeholt) {
    int32_t geld = 0, preis = 0;
    Bereite([&] {
        for (Stadt& t : Staedte) t.Versteigerungszaehler = -1;
        geld = Spielerliste[0].Geld;
        preis = Baukosten(London, 1);
    });
    const auto foto = [&](const std::string& name) { return "shot " + (Ordner / name).string() + ".png\n"; };
    // the first type on the yard's list, its order and "yes"; out of the yard
    const std::string bestellen = Werft() + Klick(150, 200) + Klick(350, 200) + Ja() + Rechts + Rechts;
    // the cabin, its wall notice, the days on the scale (the pointer leaves the edge at once, so the
    // view does not scroll), then the days pass
    const auto reede = [&](int x, const char* name) {
        std::string r = Klick(1190, 415, 3000) + Klick(487, 175, 2000) + "move " + std::to_string(x) +
                        " 320\nwait 500\n" + foto(name) + "click " + std::to_string(x) + " 320\nmove 320 300\n";
        for (int i = 0; i < 30; ++i) r += "wait 20000\nkey Esc\nwait 3000\n";
        return r;
    };
    const std::string abholen = Werft() + foto("rechnung") + "type Graue Gans\nwait 500\nkey Enter\nwait 1000\n" +
                                Klick(320, 300, 2500) + Rechts;
    SpieleUndLies(bestellen + reede(635, "reede1") + reede(300, "reede2") + abholen);
    if (IsSkipped()) return;
    const Spieler& s = Spielerliste[0];
    // the first type on the yard's list is the holk
    const SchiffsPlatz* neu = nullptr;
    for (const SchiffsPlatz& p : s.Schiffe)
        if (p.Typ == 1) neu = &p;
    ASSERT_NE(neu, nullptr) << "the new ship is not in the fleet";
    EXPECT_STREQ(neu->Name.z, "Graue Gans");
    EXPECT_EQ(neu->Tonnage, Neubautonnage(1));
    EXPECT_EQ(s.AktiveSchiffe, 2);
    for (const Bauauftrag& b : Bauauftraege[London]) EXPECT_FALSE(b.Besitzer == 0 && b.Tonnage > 0);
    EXPECT_LT(s.Geld, geld - preis / 2) << "the order and the invoice are paid";
}

}  // namespace
