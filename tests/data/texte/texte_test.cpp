// The game's texts and location lists as the data build puts them on the CD, read by the game's own
// readers: every key has its text and keeps to its buffer, every click area and location is usable.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/printf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/klickflaechen.h"
#include "game/ui/ortsliste.h"
#include "game/world/reisen.h"
#include "game/world/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/font.h"

namespace {

class GebauteTexte : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool maschine = [] {
            pc::SetzeSkript("", false);
            return true;
        }();
        (void)maschine;
        const char* bin = std::getenv("KORD_BIN");
        const std::filesystem::path wurzel = bin ? std::filesystem::path(bin).parent_path() : "";
        const auto spiel = wurzel / "laufwerk_c" / "TALVO" / "KORIDEMO" / "KORDAVIN";
        if (!std::filesystem::exists(spiel / "kori.ini") ||
            !std::filesystem::exists(wurzel / "cd" / "KORDAVIN" / "text01.txt"))
            GTEST_SKIP() << "the data build made no texts";
        setenv("KORDAVINE_DRIVE_C", (wurzel / "laufwerk_c").c_str(), 1);
        setenv("KORDAVINE_DRIVE_D", (wurzel / "cd").c_str(), 1);
        vorher_ = std::filesystem::current_path();
        std::filesystem::current_path(spiel);
        SpeicherInit();
        gestartet_ = true;
    }
    void TearDown() override {
        if (!vorher_.empty()) std::filesystem::current_path(vorher_);
        if (gestartet_) SpeicherAllesFrei();
    }

    /// A whole file of the quest directory, read through the file-access table as the game does.
    static std::vector<char> LiesQuelldatei(const char* name) {
        const std::string pfad = std::string(Questpfad.Sicht()) + name;
        const int laenge = DateiLaenge(pfad.c_str());
        std::vector<char> text(static_cast<size_t>(laenge > 0 ? laenge : 0));
        if (laenge > 0) {
            EXPECT_EQ(LeseDateiTeil(pfad.c_str(), text.data(), laenge, 0, 0), laenge) << name;
        }
        return text;
    }

    std::filesystem::path vorher_;
    bool gestartet_ = false;
};

/// Each buffer of the table with its key, file and capacity.
struct Puffer {
    int Datei;
    std::string Schluessel;
    const char* Text;
    size_t Kapazitaet;
};

std::vector<Puffer> AllePuffer() {
    std::vector<Puffer> alle;
#define KORD_TEXT_E(datei, name, kap) alle.push_back({datei, #name, Texte.name.z, kap});
#define KORD_TEXT_L(datei, name, muster, erste, anzahl, kap) \
    for (int i = 0; i < (anzahl); ++i) alle.push_back({datei, fmt::sprintf(muster, (erste) + i), Texte.name[i].z, kap});
#define KORD_TEXT_N(datei, name, anzahl, kap)
    KORD_TEXTE(KORD_TEXT_E, KORD_TEXT_L, KORD_TEXT_N)
#undef KORD_TEXT_E
#undef KORD_TEXT_L
#undef KORD_TEXT_N
    return alle;
}

bool HatDummy(std::string_view text) {
    return text.find("DUMMY") != std::string_view::npos;
}

TEST_F(GebauteTexte, JederSchluesselHatSeinenTextInBeidenSprachen) {
    for (const char* sprache : {"DEU", "ENG"}) {
        SCOPED_TRACE(sprache);
        Sprache.Setze(sprache);
        Questpfad.Leere();
        LadeIni();
        LadeTexte();
        for (const Puffer& p : AllePuffer()) {
            EXPECT_FALSE(HatDummy(p.Text)) << p.Schluessel;
            EXPECT_GT(std::strlen(p.Text), 0u) << p.Schluessel;
        }
        for (int i = 0; i < 9; ++i) EXPECT_EQ(Texte.Landname[i].Sicht().empty(), i == 7) << "country " << i;
        for (int i = 0; i < 11; ++i) EXPECT_FALSE(Texte.Hotspotname[i].Sicht().empty()) << "hotspot " << i;
        for (int i = 0; i < AnzahlSpieler12; ++i) EXPECT_FALSE(HatDummy(Spielerliste[i].Name.Sicht())) << i;
        for (int t = 0; t < AnzahlStaedte; ++t) EXPECT_FALSE(HatDummy(Staedte[t].Name.Sicht())) << t;
        for (int w = 0; w < AnzahlWaren; ++w) EXPECT_FALSE(HatDummy(Warentypen[w].Masseeinheit.Sicht())) << w;
    }
}

TEST_F(GebauteTexte, KeinTextWirdAnSeinemPufferAbgeschnitten) {
    Sprache.Setze("DEU");
    LadeIni();
    LadeTexte();
    // Fetched again into a buffer far larger than any text: a text the table cut would differ.
    std::vector<char> gross(2000);
    for (int datei : {1, 2}) {
        LadeTextdatei((std::string(Questpfad.Sicht()) + fmt::format("text0{}.txt", datei)).c_str());
        for (const Puffer& p : AllePuffer()) {
            if (p.Datei != datei) continue;
            HoleText(p.Schluessel.c_str(), std::span<char>(gross));
            EXPECT_STREQ(gross.data(), p.Text) << p.Schluessel << " is longer than its " << p.Kapazitaet << " bytes";
        }
        GibTextdateiFrei();
    }
    for (const auto& monat : Texte.Monatsname) EXPECT_LE(monat.Sicht().size(), 10u) << monat.Sicht();
}

TEST_F(GebauteTexte, HundertKlickflaechenAufBildernDesSpiels) {
    Sprache.Setze("DEU");
    LadeIni();
    InitOrtsmedien();
    const std::vector<char> text = LiesQuelldatei("maus.kor");
    ASSERT_LE(text.size(), 8000u);
    LeseKlickflaechen(text.data(), static_cast<int32_t>(text.size()));
    for (int i = 0; i < AnzahlKlickflaechen; ++i) {
        const Klickflaeche& k = Klickflaechen[i];
        SCOPED_TRACE(fmt::format("area {} {}", i, k.Name.Sicht()));
        ASSERT_NE(k.Questnummer, -1);
        EXPECT_FALSE(k.Beschriftung.Sicht().empty());
        EXPECT_LE(k.Y + k.H, 480);
        // Harbour views are 1920 wide, the pirate base and the two large taverns 1088, the rest 640.
        int breite = 0;
        for (int m = 0; m < 100; ++m)
            if (GleichOhneFall(Ortsmedien[m].Bild.c_str(), k.Bild.c_str()))
                breite = m < 12 ? 1920 : (m == 12 || m == 34 || m == 52) ? 1088 : 640;
        ASSERT_GT(breite, 0) << k.Bild.Sicht() << " is no location picture";
        EXPECT_LE(k.X + k.W, breite);
    }
}

TEST_F(GebauteTexte, JederOrtZeigtEinBildDesSpiels) {
    Sprache.Setze("DEU");
    LadeIni();
    InitOrtsmedien();
    // The game opens the list by its bare name from its directory; the access index finds it on the CD.
    ASSERT_EQ(ArchivInit("D:\\KORDAVIN\\", "C:\\TALVO\\KORIDEMO\\KORDAVIN\\", nullptr, nullptr), 0);
    std::vector<char> text(8000);
    const int gelesen = LeseDateiTeil("bild.ini", text.data(), static_cast<int>(text.size()), 0, 0);
    ArchivExit();
    ASSERT_GT(gelesen, 0);
    ASSERT_LT(DateiLaenge((std::string(Questpfad.Sicht()) + "bild.ini").c_str()), 8000);
    text.resize(static_cast<size_t>(gelesen));
    const int32_t laenge = static_cast<int32_t>(text.size());
    for (const char* hafen : {"HAMBURG", "EDINBURGH", "LONDON", "ANTWERPEN", "LEHAVRE", "LAROCHELLE", "BAYONNE",
                              "LACORUNA", "LISSABON", "CADIZ", "BARCELONA", "ALGIER"}) {
        const Ortseintrag ort = SucheOrt(text.data(), laenge, hafen);
        ASSERT_TRUE(ort.Gefunden) << hafen;
        EXPECT_EQ(ort.Format, 1) << hafen << " is a harbour view 1920 wide";
    }
    // Every listed picture is one the game has; the names are taken from the list itself.
    const std::string ganz(text.begin(), text.end());
    int gezaehlt = 0;
    for (size_t pos = ganz.find('>'); pos != std::string::npos; pos = ganz.find('>', pos + 1)) {
        const std::string name = ganz.substr(pos + 1, ganz.find_first_of(" ;", pos + 1) - pos - 1);
        const Ortseintrag ort = SucheOrt(text.data(), laenge, name.c_str());
        ASSERT_TRUE(ort.Gefunden) << name;
        ++gezaehlt;
        const std::string datei(ort.Datei.Sicht());
        if (datei.size() > 4 && GleichOhneFall(datei.c_str() + datei.size() - 4, ".bru")) {
            // the icon of a story's item: a brush set on the CD, not a location to show
            EXPECT_GT(DateiLaenge((std::string(Questpfad.Sicht()) + ort.Datei.c_str()).c_str()), 0) << name;
            continue;
        }
        EXPECT_TRUE(ort.Format == 0 || ort.Format == 1 || ort.Format == 3) << name;
        bool bekannt = GleichOhneFall(ort.Datei.c_str(), "nichts.piz");
        for (const auto& m : Ortsmedien) bekannt = bekannt || GleichOhneFall(m.Bild.c_str(), ort.Datei.c_str());
        EXPECT_TRUE(bekannt) << name << ": " << ort.Datei.Sicht();
    }
    EXPECT_GT(gezaehlt, 13);
}

// The new game asks its questions in narrow boxes on the title page, in the game's standard font:
// each must stand whole on its lines, above the input it asks for. A line the box has no room for
// is not drawn, and a word wider than the box ends the text where it stands.
TEST_F(GebauteTexte, DieFragenDesNeuenSpielsStehenGanzInIhrenKaesten) {
    Sprache.Setze("DEU");
    LadeIni();
    LadeTexte();
    FontKopf* font = LadeFont((std::string(Questpfad.Sicht()) + "fontkori").c_str());
    ASSERT_NE(font, nullptr);
    SetzeFont(font);
    auto zeilen = [](const char* text, int breite) {
        int n = 0;
        while (*text) {
            const int passt = PasstText(text, breite);
            if (passt == 0) return 99;
            text += passt + (text[passt] != 0 ? 1 : 0);
            ++n;
        }
        return n;
    };
    const int abstand = FontHoehe() + 1;  // between the lines of a text block
    // The count is read on the fourth line below the welcome, the name of a ship 70 pixels below
    // its question.
    const struct {
        const char* Schluessel;
        const char* Text;
        int Breite, HoechstensZeilen;
    } faelle[] = {
        {"WG0308", Texte.WG0308.c_str(), 170, 2},
        {"WG0193", Texte.WG0193.c_str(), 170, 50 / abstand + 1},
        {"WG0194", Texte.WG0194.c_str(), 170, 1},
        {"WG0195", Texte.WG0195.c_str(), 170, 1},
        {"WG0196", Texte.WG0196.c_str(), 170, 1},
        {"WG0197", Texte.WG0197.c_str(), 170, 1},
        {"WG0198", Texte.WG0198.c_str(), 170, 1},
        {"Haendler", Texte.Haendler.c_str(), 170, 1},
        {"WG0309", Texte.WG0309.c_str(), 170, 90 / abstand + 1},
        {"WG0310", Texte.WG0310.c_str(), 170, 2},
        {"WG0191", Texte.WG0191.c_str(), 540, 1},
        {"WG0192", Texte.WG0192.c_str(), 540, 1},
        {"WG0315", Texte.WG0315.c_str(), 540, 1},
        {"WG0314", Texte.WG0314.c_str(), 560, 1},
        {"WG0311", Texte.WG0311.c_str(), 400, 1},
        {"WG0312", Texte.WG0312.c_str(), 400, 1},
        {"WG0313", Texte.WG0313.c_str(), 400, 1},
    };
    for (const auto& f : faelle)
        EXPECT_LE(zeilen(f.Text, f.Breite), f.HoechstensZeilen) << f.Schluessel << " \"" << f.Text << "\"";
    // the welcome of London, below the merchant's name, ends above the question for his ship
    const int london = 180 + FontHoehe() + 3 + (zeilen(Texte.WG0309.c_str(), 170) - 1) * abstand;
    EXPECT_LT(london, 310 - FontHoehe());
}

// Both winning outcomes, of the automatic battle and of the one at the helm, share one log line and one
// message; a win by sinking or driving off the enemy takes no ship, so neither may speak of a prize.
TEST_F(GebauteTexte, EinSiegNenntKeinePriseDieEsNichtGibt) {
    Sprache.Setze("DEU");
    LadeIni();
    LadeTexte();
    for (int sieger : {1, 2}) {
        Schlachtvorgabe.AusgangSieger = sieger;
        Schlachtvorgabe.AusgangVerlierer = -1;
        Schlachtvorgabe.Logart = 1;
        Schlachtvorgabe.Lognation = 6;
        LogbuchEintrag(0);
        const std::string_view zeile = Logbuch[0][0].Sicht();
        EXPECT_EQ(zeile.find("Prise"), std::string_view::npos) << sieger << ": " << zeile;
        EXPECT_NE(zeile.find(Texte.WG0158.c_str()), std::string_view::npos) << zeile;
    }
    EXPECT_EQ(Texte.WG0157.Sicht().find("Prise"), std::string_view::npos) << Texte.WG0157.c_str();
    EXPECT_FALSE(Texte.WG0157.Sicht().empty());
}

// The bargains list, the credit's debt and the privateer's log book carry headings that say what
// they show, and the court day's last line, after the chronicle, ends the audience; the older
// wording spoke of wanted goods, a credit paid out, the guild and the chronicle still to come.
TEST_F(GebauteTexte, UeberschriftenSagenWasDieSeitenZeigen) {
    Sprache.Setze("DEU");
    LadeIni();
    LadeTexte();
    const struct {
        const char* Schluessel;
        std::string_view Text, Teil;
    } Faelle[] = {
        {"WG0169", Texte.WG0169.Sicht(), "nstig beim H"}, {"WG0170", Texte.WG0170.Sicht(), "nichts g"},
        {"WG0133", Texte.WG0133.Sicht(), "schuldet Ihr"}, {"WG0171", Texte.WG0171.Sicht(), "Logbuch der Freibeuter"},
        {"WG0190", Texte.WG0190.Sicht(), "Audienz"},
    };
    for (const auto& f : Faelle)
        EXPECT_NE(f.Text.find(f.Teil), std::string_view::npos) << f.Schluessel << ": " << f.Text;
    // The warehouse's word heads its stock in the trade book and its houses in the ledger: it says
    // nothing of free room, which the loading book gives beside it in litres.
    EXPECT_EQ(Texte.Haeuser.Sicht().find("frei"), std::string_view::npos) << Texte.Haeuser.c_str();
}

// The embassy lists each royal task's description on one line of 420 pixels in the standard font.
TEST_F(GebauteTexte, AufgabenPassenInDieZeileDesAushangs) {
    Sprache.Setze("DEU");
    LadeIni();
    LadeTexte();
    LadeAufgaben((std::string(Questpfad.Sicht()) + "aufgaben.txt").c_str());
    FontKopf* font = LadeFont((std::string(Questpfad.Sicht()) + "fontkori").c_str());
    ASSERT_NE(font, nullptr);
    SetzeFont(font);
    for (int i = 1; i <= 18; ++i) {
        ASSERT_FALSE(Aufgaben[i].BESCHREIBUNG.Leer()) << i;
        EXPECT_LE(TextBreite(Aufgaben[i].BESCHREIBUNG.z), 420) << Aufgaben[i].BESCHREIBUNG.z;
    }
}

// The tavern's third hotspot lies on the barrels in all three taverns; its label names them, and only
// the innkeeper's own label speaks of him.
TEST_F(GebauteTexte, TavernenschilderNennenWasDortSteht) {
    Sprache.Setze("DEU");
    LadeIni();
    LadeTexte();
    EXPECT_NE(Texte.Taverne_KL[2].Sicht().find("sser"), std::string_view::npos) << Texte.Taverne_KL[2].c_str();
    for (int i = 0; i < 8; ++i) {
        if (i == 1) continue;
        EXPECT_EQ(Texte.Taverne_KL[i].Sicht().find("Wirt"), std::string_view::npos) << i;
    }
}

}  // namespace
