// The location list bild.ini, the rewriting of the caller's name, and the names of the animation
// scripts and of the shipyard notice's units.
#include <cstring>
#include <string>

#include "game/state/spielzustand.h"
#include "game/ui/ortsbild.h"
#include "game/ui/ortsliste.h"
#include "game/ui/werftmeldung.h"
#include "umgebung.h"

namespace {

Ortseintrag Suche(const std::string& text, const char* name) {
    return SucheOrt(text.data(), static_cast<int32_t>(text.size()), name);
}

TEST(Ortsliste, LiestDateiUndFormat) {
    const std::string liste =
        ">HAFENKNEIPE = kneipe.piz,1;\r\n>KELLER;=keller.piz;\r\n>LEER = leer.piz,3;\r\n"
        ">KURZ =kurz.piz,3;\r\n>LEER =zweiter.piz,0;\r\n>OHNEGLEICH;\r\n>ENDE =ende.piz";
    struct Fall {
        const char* Name;
        bool Gefunden;
        const char* Datei;
        int Format;
    };
    const Fall faelle[] = {
        {"HAFENKNEIPE", true, "", -1},  // a blank after '=' gives an empty file name
        {"KELLER", true, "keller.piz", -1},
        {"KURZ", true, "kurz.piz", 3},
        {"LEER", true, "", -1},  // the first record of a name wins
        {"OHNEGLEICH", false, "", -1},
        {"ENDE", true, "ende.piz", -1},  // the text ends behind the file name
        {"FEHLT", false, "", -1},
        {"hafenkneipe", false, "", -1},  // names compare exactly
    };
    for (const Fall& f : faelle) {
        const Ortseintrag e = Suche(liste, f.Name);
        EXPECT_EQ(e.Gefunden, f.Gefunden) << f.Name;
        EXPECT_STREQ(e.Datei.c_str(), f.Datei) << f.Name;
        EXPECT_EQ(e.Format, f.Format) << f.Name;
    }
    EXPECT_EQ(Suche(">MARKT =markt.piz,1;", "MARKT").Format, 1);
}

TEST(Ortsliste, NurDieErstenAchttausendBytes) {
    std::string liste;
    while (liste.size() < 7990) liste += ">FUELLUNG =f.piz,0;\r\n";
    liste += ">HINTEN =hinten.piz,0;\r\n";
    EXPECT_FALSE(Suche(liste, "HINTEN").Gefunden);
    const std::string lang = ">" + std::string(30, 'N') + " =" + std::string(40, 'd') + ",0;";
    const Ortseintrag e = Suche(lang, std::string(25, 'N').c_str());
    EXPECT_TRUE(e.Gefunden) << "25 characters of a name count";
    EXPECT_EQ(e.Datei.Sicht().size(), 25u);
}

TEST(Ortsliste, HafenbildWirdZumStadtwortImRahmenDesPuffers) {
    // Without bild.ini nothing is shown, but the caller's text is rewritten as it would be.
    AktuelleStadt = 5;
    char kurz[10] = "hafenbild";
    EXPECT_EQ(ZeigeOrt(kurz, sizeof kurz), 0);
    EXPECT_STREQ(kurz, "LAROCHELL");
    Text<20> name;
    name.Setze("hafenbild");
    AktuelleStadt = 12;
    ZeigeOrt(name);
    EXPECT_STREQ(name.c_str(), "HAFENBILD") << "Irland has no town word";
    name.Setze("Taverne");
    ZeigeOrt(name);
    EXPECT_STREQ(name.c_str(), "------");
}

TEST(Ortsanimation, NameDesSkripts) {
    struct Fall {
        const char* Bild;
        const char* Skript;  ///< nullptr: no animation
    };
    const Fall faelle[] = {
        {"taverne.piz", "TAVERNE.DAT"},
        {"a.b.piz", "A.DAT"},
        {"", nullptr},
        {"---", nullptr},                                  // the quest engine's "no picture"
        {"langername_ohne_ende.piz", nullptr},             // the stop lies behind the 19 characters
        {"achtzehn_zeichen_.p", "ACHTZEHN_ZEICHEN_.DAT"},  // a stop near the end still gets DAT
    };
    for (const Fall& f : faelle) {
        Text<24> skript;
        EXPECT_EQ(Animationsname(f.Bild, skript), f.Skript != nullptr) << f.Bild;
        if (f.Skript) {
            EXPECT_STREQ(skript.c_str(), f.Skript) << f.Bild;
        }
    }
}

TEST(Werftnotiz, FehlendeEinheiten) {
    Warentypen[7].Einheit = 100;
    EXPECT_EQ(FehlendeEinheiten(50, 7), 2);
    EXPECT_EQ(FehlendeEinheiten(100, 7), 2);
    EXPECT_EQ(FehlendeEinheiten(550, 7), 6);
    Warentypen[7].Einheit = 0;
    EXPECT_EQ(FehlendeEinheiten(3, 7), 4) << "a unit of 0 kg counts as 1";
}

}  // namespace
