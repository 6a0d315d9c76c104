// Every quest of the game, built from its source and played through the interpreter with several
// answer patterns and purses: each ends (a parked one after being resumed), leaves no placeholder in
// what it shows, and keeps every text inside its box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/quest/auswahl.h"
#include "game/quest/logikfile.h"
#include "game/quest/questbau.h"
#include "game/quest/questtext.h"
#include "game/quest/questvariablen.h"
#include "game/state/spielzustand.h"
#include "game/world/gebaeude.h"
#include "game/world/seeschlacht.h"
#include "platform/maschine.h"
#include "tools/textwandlung.h"

namespace fs = std::filesystem;

namespace {

// What one play saw; the stage below fills it.
struct Beobachtung {
    std::vector<std::string> Fehler;
    int Antwortmuster = 0;
    int Antworten = 0;
    int Schritte = 0;
    int Schlachten = 0;
    std::string Spur;  // the texts shown and the battles fought, in order
};
Beobachtung Gesehen;

// Longest text of a speech or narration box (620 pixels wide, from line 100 down) and of an option.
constexpr size_t Aussagelaenge = 600;
constexpr size_t Optionslaenge = 400;

std::string Zeilentext(int p) {
    std::string s;
    while (p < Logikgroesse && Questspeicher.Logikpuffer.z[p] != '\0') s += Questspeicher.Logikpuffer.z[p++];
    return s;
}
int Zeilenende(int p) {
    while (p < Logikgroesse && Questspeicher.Logikpuffer.z[p] != '\0') ++p;
    return p;
}

void PruefeText(int nummer, size_t hoechstens, const std::string& wo) {
    const std::string text = HoleQuestText(nummer);
    Gesehen.Spur += std::to_string(nummer) + ' ';
    if (text.empty()) Gesehen.Fehler.push_back(wo + ": text " + std::to_string(nummer) + " is empty");
    if (text.find('<') != std::string::npos || text.find('>') != std::string::npos)
        Gesehen.Fehler.push_back(wo + ": placeholder left in text " + std::to_string(nummer) + ": " + text);
    if (text.size() > hoechstens)
        Gesehen.Fehler.push_back(wo + ": text " + std::to_string(nummer) + " has " + std::to_string(text.size()) +
                                 " characters");
}

// The speech and narration boxes: the text reference is the line after the command.
int Aussage(int position, int) {
    const std::string kopf = Zeilentext(position);
    if (kopf.find('<') != std::string::npos) Gesehen.Fehler.push_back("speaker with a placeholder: " + kopf);
    const int naechste = Zeilenende(position) + 1;
    const std::string zeile = Zeilentext(naechste);
    const auto doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string::npos) {
        Gesehen.Fehler.push_back("no text behind " + kopf);
        return Zeilenende(position);
    }
    PruefeText(std::atoi(zeile.c_str() + doppelpunkt + 1), Aussagelaenge, kopf);
    ++Gesehen.Schritte;
    return Zeilenende(naechste);
}

// The dialogue menu answers by the pattern: 0 always the first, 1 always the last, 2 alternating,
// 3 always the second, 4 alternating from the second.
int Dialog(int position) {
    const auto optionen = LiesOptionen(position, true);
    if (++Gesehen.Schritte > 300) return Logikgroesse;  // a loop without end
    if (optionen.empty()) return Zeilenende(position);
    for (const auto& o : optionen) PruefeText(o.Textnummer, Optionslaenge, "option " + o.Marke);
    const int n = static_cast<int>(optionen.size());
    const int m = Gesehen.Antwortmuster;
    const int i = m == 0   ? 0
                  : m == 1 ? n - 1
                  : m == 2 ? Gesehen.Antworten % n
                  : m == 3 ? std::min(1, n - 1)
                           : (Gesehen.Antworten + 1) % n;
    ++Gesehen.Antworten;
    const auto& o = optionen[static_cast<size_t>(i)];
    const int ziel = SucheMarke(o.Marke);
    if (ziel >= Logikgroesse) Gesehen.Fehler.push_back("option leads to a missing label " + o.Marke);
    if (o.Schalter >= 0) SchalteOptionen(ziel, LiesSchalter(o.Schalter));
    return ziel;
}

int Keines(int position) {
    return Zeilenende(position);
}

// Pictures are not drawn here; a letter's text is checked like any other.
int BildOderBrief(int position) {
    std::istringstream zeile(Zeilentext(position));
    std::string befehl, art, name;
    zeile >> befehl >> art >> name;
    if (art != "BRIEF") return Zeilenende(position);
    for (int p = 0; p < Logikgroesse; p = Zeilenende(p) + 1) {
        if (Zeilentext(p) != "#13 " + name) continue;
        const std::string nummer = Zeilentext(Zeilenende(p) + 1);
        const auto d = nummer.find(':');
        if (d != std::string::npos) {
            const int text = std::atoi(nummer.c_str() + d + 1);
            PruefeText(text, 999, "letter " + name);
            // The answers of a menu straight after a letter stand under its last page, so that page
            // must be the whole letter.
            const bool antwort = Zeilentext(Zeilenende(position) + 1).rfind("#7", 0) == 0;
            if (antwort && std::string(HoleQuestText(text)).find('$') != std::string::npos)
                Gesehen.Fehler.push_back("letter " + name + " has several pages but is answered in a menu");
        }
        ++Gesehen.Schritte;
        return Zeilenende(position);
    }
    Gesehen.Fehler.push_back("no letter " + name);
    return Zeilenende(position);
}

// The quests that run inside another step of the day and so must never park.
const std::set<std::string> OhneHalt = {
    "haendl01", "kapitaen", "kapitaep", "bewekap",  "tribunal", "freikerk", "pricoun",  "kaperx09", "kajuete1",
    "kajuete2", "nachr",    "umbauhi",  "kroenx02", "aufnax03", "gesa1x06", "stuarx07", "exkomx10", "wechsx11",
    "gesa0x12", "glnotx13", "adelgx14", "sekrtx15", "bestechu", "bedenken", "mer_adv",  "mfm00001", "zufh01"};
// The royal tasks run at the embassy and must not park either.
bool HaeltNie(const std::string& name) {
    return OhneHalt.count(name) > 0 || name.rfind("gd_", 0) == 0;
}

struct Ausgang {
    bool Beendet = false;
    int Halte = 0;
};

void Vorbereiten(int geld) {
    static const Spielstandsdaten leer{};
    Spielstand = leer;
    GewaehlterMeister = -1;
    for (auto& w : Warentypen) w = WarenTyp{1, 1};
    AktuellerSpieler = 0;
    AktuelleStadt = London;
    Spielerliste[0].Standort = London;
    Spielerliste[0].Name.Setze("Jorin Vael");
    Spielerliste[0].Geld = geld;
    for (int s = 0; s < 13; ++s) Staedte[s].Name.Setze("Hafenstadt");
    Staedte[London].Land = England;
    Questdaten.Questnummer = 7;
    Buehne = Questbuehne{};
    Buehne.ZeigeAussage = &Aussage;
    Buehne.DialogAuswahl = &Dialog;
    Buehne.KlickflaechenAuswahl = &Keines;
    Buehne.ZufallsAussage = &Keines;
    Buehne.ZeigeBildOderAnim = &BildOderBrief;
    Buehne.Seeschlacht = [](int) {
        ++Gesehen.Schlachten;
        Gesehen.Spur += "S" + std::to_string(Schlachtvorgabe.Staerke[0]) + ' ';
    };
}

// Situations the quests meet: nothing on offer, offers and a captain's record, an overdue debt.
struct Wert {
    const char* Name;
    int32_t Zahl;
};
const std::vector<std::vector<Wert>> Lagen = {
    {},
    {{"KREDITRAHMEN", 1500},
     {"ZINSSATZ", 8},
     {"KREDITDAUER", 30},
     {"WARENMENGE", 20},
     {"WARENART", 4},
     {"PREIS_WARENTERMIN", 2000},
     {"BEKANNT_ALS_PIRAT", 70},
     {"ANZAHLSCHIFFE", 2},
     {"MANUFAKTURPREIS", 4000}},
    {{"WARENKREDIT_AKTIV", 1},
     {"WARENTERMIN_AKTIV", 1},
     {"KREDITRAHMEN", 1500},
     {"KREDITDAUER", -3},
     {"SPIELERZUSTAND", 1},
     {"ANZAHLSCHIFFE", 1},
     {"KERKER", 12}},
};

// Cargo of good 2 in the merchant's ship for the next play.
int Ladung = 0;

Ausgang Spiele(const std::string& name, int geld, const std::vector<Wert>& lage) {
    Vorbereiten(geld);
    Spielerliste[0].Ladung[2] = Ladung;
    Ausgang a;
    Questdaten.Status = 1;
    Questdaten.Fortsetzen = 0;
    QuestVariablenBinden();
    for (const auto& w : lage) Questvariable[ErsteVariable(w.Name)].Wert = w.Zahl;
    FuehreLogikfileAus((name + ".lgk").c_str(), (name + ".asc").c_str());
    QuestVariablenZurueckschreiben();
    // A parked quest is resumed as if its condition had come true; it must end within a few rounds.
    while (Questdaten.Fortsetzen == 1 && a.Halte < 6) {
        ++a.Halte;
        // A parked story lets its player sail only when it waits for a town.
        if (Questdaten.Stopart != 1 ||
            (Questdaten.Stopoperand1.Sicht() != "STADT" && Questdaten.Stopoperand2.Sicht() != "STADT"))
            Gesehen.Fehler.push_back("parks on something other than a town");
        Questdaten.Status = 1;
        QuestVariablenAuffrischen();
        FuehreLogikpufferAus();
        QuestVariablenZurueckschreiben();
    }
    a.Beendet = Questdaten.Fortsetzen == 0;
    return a;
}

std::string LiesDatei(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

class Geschichten : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        std::string muster = (fs::temp_directory_path() / "geschichten-XXXXXX").string();
        const fs::path pfad(mkdtemp(muster.data()));
        fs::current_path(pfad);
        setenv("KORDAVINE_DRIVE_C", pfad.c_str(), 1);
        pc::SetzeSkript("", false);
    }
};

std::vector<std::string> AlleQuests() {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(KORD_GESCHICHTEN))
        if (e.path().extension() == ".quest") namen.push_back(e.path().stem().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

TEST_P(Geschichten, EndsWithEveryAnswerAndShowsOnlyWhatFits) {
    const std::string name = GetParam();
    const fs::path quelle = fs::path(KORD_GESCHICHTEN) / (name + ".quest");
    Questbau bau;
    ASSERT_TRUE(BaueQuest(NachCp437(LiesDatei(quelle), quelle.string()), quelle.string(), bau))
        << (bau.Fehler.empty() ? "" : bau.Fehler.front());
    ASSERT_LE(bau.Logik.size(), 30000u);
    ASSERT_LE(bau.Texte.size(), 40000u);
    std::ofstream(name + ".lgk", std::ios::binary)
        .write(reinterpret_cast<const char*>(bau.Logik.data()), static_cast<std::streamsize>(bau.Logik.size()));
    std::ofstream(name + ".asc", std::ios::binary)
        .write(reinterpret_cast<const char*>(bau.Texte.data()), static_cast<std::streamsize>(bau.Texte.size()));

    int gezeigt = 0;
    for (size_t lage = 0; lage < Lagen.size(); ++lage)
        for (int muster = 0; muster < 3; ++muster)
            for (int geld : {0, 200000}) {
                Gesehen = Beobachtung{};
                Gesehen.Antwortmuster = muster;
                const Ausgang a = Spiele(name, geld, Lagen[lage]);
                SCOPED_TRACE(name + ", situation " + std::to_string(lage) + ", answers " + std::to_string(muster) +
                             ", money " + std::to_string(geld));
                EXPECT_TRUE(a.Beendet);
                gezeigt += Gesehen.Schritte;
                EXPECT_LE(Gesehen.Schritte, 300);
                if (HaeltNie(name)) {
                    EXPECT_EQ(a.Halte, 0) << "parks although it runs inside the day";
                }
                for (const auto& f : Gesehen.Fehler) ADD_FAILURE() << f;
            }
    EXPECT_GT(gezeigt, 0) << "shows nothing in any situation";
}

// What no rule of the game does and a quest must: the values a quest leaves behind.
struct Wirkung {
    const char* Quest;
    std::vector<Wert> Lage;
    int Geld;
    int Antworten;
    std::vector<Wert> Danach;
};

TEST_F(Geschichten, SetWhatOnlyAQuestCanSet) {
    const std::vector<Wirkung> faelle = {
        {"haendl01", {{"KREDITRAHMEN", 1500}, {"KREDITDAUER", 30}}, 0, 0, {{"WARENKREDIT_OK", 1}}},
        {"haendl01", {{"WARENMENGE", 20}}, 0, 0, {{"WARENTERMIN_OK", 1}, {"WARENKREDIT_OK", 0}}},
        {"haendl01",
         {{"WARENKREDIT_AKTIV", 1}, {"KREDITRAHMEN", 1500}, {"KREDITDAUER", 5}},
         2000,
         0,
         {{"WARENKREDIT_AKTIV", 0}, {"GELD", 500}}},
        {"haendl01",
         {{"WARENKREDIT_AKTIV", 1}, {"KREDITRAHMEN", 1500}, {"KREDITDAUER", 5}},
         1000,
         0,
         {{"WARENKREDIT_AKTIV", 1}, {"GELD", 1000}}},
        // Overdue: collected with a fee, or the whole purse when it does not reach.
        {"haendl01",
         {{"WARENKREDIT_AKTIV", 1}, {"KREDITRAHMEN", 1500}, {"KREDITDAUER", -1}},
         2000,
         0,
         {{"WARENKREDIT_AKTIV", 0}, {"GELD", 400}}},
        {"haendl01",
         {{"WARENKREDIT_AKTIV", 1}, {"KREDITRAHMEN", 1500}, {"KREDITDAUER", -1}},
         900,
         0,
         {{"WARENKREDIT_AKTIV", 0}, {"GELD", 0}}},
        {"kapitaen", {{"KAPITAENE", 1}}, 800, 0, {{"KAPITAENE", 2}, {"GELD", 300}}},
        {"kapitaen", {{"KAPITAENE", 1}}, 100, 0, {{"KAPITAENE", 1}, {"GELD", 100}}},
        {"kapitaep", {{"KAPITAENE", 0}}, 400, 0, {{"KAPITAENE", 1}, {"GELD", 0}}},
        {"bewekap", {}, 0, 0, {{"KAPITAENE", 1}}},
        {"mfm00001", {{"MANUFAKTURPREIS", 4000}}, 5000, 0, {{"ZUNFTPRODUKTIVITAET", 100}, {"GELD", 5000}}},
        {"mfm00001", {{"MANUFAKTURPREIS", 4000}, {"ZUNFTPRODUKTIVITAET", -1}}, 3000, 0, {{"ZUNFTPRODUKTIVITAET", -1}}},
        {"tribunal", {{"BEKANNT_ALS_PIRAT", 70}}, 0, 0, {{"KERKER", 30}, {"BEKANNT_ALS_PIRAT", 50}}},
        {"tribunal", {{"BEKANNT_ALS_PIRAT", 70}}, 2500, 0, {{"KERKER", 0}, {"GELD", 500}}},
        {"freikerk", {{"KERKER", 40}}, 0, 0, {{"KERKER", 0}}},
        {"pricoun", {}, 0, 0, {{"GELD", 3000}}},
        {"kaperx09", {}, 0, 0, {{"SPIELERZUSTAND", 1}}},
        {"kaperx09", {{"SPIELERZUSTAND", 1}}, 0, 1, {{"SPIELERZUSTAND", 0}}},
        {"quest063", {}, 0, 0, {{"SPIELERZUSTAND", 2}, {"PIRATENHUETTE_OK", 1}}},
        {"gd_101", {{"WARESCHIFF[2]", 30}}, 0, 0, {{"GD_ERGEBNIS", 1}, {"POLITIKVARIABLE", 10}, {"GELD", 1500}}},
        {"gd_101", {}, 0, 0, {{"GD_ERGEBNIS", 0}}},
        {"gd_101", {}, 0, 1, {{"GD_ERGEBNIS", 2}}},
        {"gd_110", {}, 1000, 0, {{"GD_ERGEBNIS", 1}, {"GELD", 0}}},
        {"sekrtx15", {}, 0, 0, {{"SPIELENDE", 1}}},
    };
    for (const auto& f : faelle) {
        const fs::path quelle = fs::path(KORD_GESCHICHTEN) / (std::string(f.Quest) + ".quest");
        Questbau bau;
        ASSERT_TRUE(BaueQuest(NachCp437(LiesDatei(quelle), quelle.string()), quelle.string(), bau));
        std::ofstream(std::string(f.Quest) + ".lgk", std::ios::binary)
            .write(reinterpret_cast<const char*>(bau.Logik.data()), static_cast<std::streamsize>(bau.Logik.size()));
        std::ofstream(std::string(f.Quest) + ".asc", std::ios::binary)
            .write(reinterpret_cast<const char*>(bau.Texte.data()), static_cast<std::streamsize>(bau.Texte.size()));
        Gesehen = Beobachtung{};
        Gesehen.Antwortmuster = f.Antworten;
        Warentypen[2] = WarenTyp{1, 1};
        std::vector<Wert> lage;
        for (const auto& w : f.Lage)
            if (std::string_view(w.Name).find('[') == std::string_view::npos) lage.push_back(w);
        // Cargo lies in the ship, not in a quest variable.
        for (const auto& w : f.Lage)
            if (std::string_view(w.Name) == "WARESCHIFF[2]") Ladung = w.Zahl;
        const Ausgang a = Spiele(f.Quest, f.Geld, lage);
        Ladung = 0;
        SCOPED_TRACE(f.Quest);
        EXPECT_TRUE(a.Beendet);
        for (const auto& w : f.Danach) EXPECT_EQ(WertVonVariable(w.Name), w.Zahl) << w.Name;
    }
}

// The stories with a random branch, played with every answer pattern from one seed: what they show,
// fight and leave behind.
std::string SpurMitSaat(const std::string& name, uint32_t saat) {
    ZufallOhneWiederholung(1);  // forget the previous draw, as at program start
    pc::SetzeZufallsSaat(saat);
    std::string spur;
    for (int muster = 0; muster < 5; ++muster) {
        Gesehen = Beobachtung{};
        Gesehen.Antwortmuster = muster;
        Spiele(name, 5000, {});
        spur += Gesehen.Spur + "| " + std::to_string(WertVonVariable("MERKER1")) + ' ' +
                std::to_string(WertVonVariable("FECHTSZENE_AUSGANG")) + ' ' + std::to_string(WertVonVariable("GELD")) +
                " / ";
    }
    return spur;
}

TEST_F(Geschichten, RandomBranchesGoBothWaysAndFollowTheSeed) {
    for (const char* name : {"quest059", "quest068", "quest071", "quest072", "quest075", "quest076", "quest077",
                             "quest080", "quest082", "quest084", "quest085", "quest722", "zufh01"}) {
        SCOPED_TRACE(name);
        const fs::path quelle = fs::path(KORD_GESCHICHTEN) / (std::string(name) + ".quest");
        Questbau bau;
        ASSERT_TRUE(BaueQuest(NachCp437(LiesDatei(quelle), quelle.string()), quelle.string(), bau));
        std::ofstream(std::string(name) + ".lgk", std::ios::binary)
            .write(reinterpret_cast<const char*>(bau.Logik.data()), static_cast<std::streamsize>(bau.Logik.size()));
        std::ofstream(std::string(name) + ".asc", std::ios::binary)
            .write(reinterpret_cast<const char*>(bau.Texte.data()), static_cast<std::streamsize>(bau.Texte.size()));
        std::set<std::string> wege;
        for (uint32_t saat = 1; saat <= 200; ++saat) wege.insert(SpurMitSaat(name, saat));
        EXPECT_GE(wege.size(), 2u) << "always " << *wege.begin();
        EXPECT_EQ(SpurMitSaat(name, 4711), SpurMitSaat(name, 4711));
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, Geschichten, ::testing::ValuesIn(AlleQuests()),
                         [](const auto& info) { return info.param; });

}  // namespace
