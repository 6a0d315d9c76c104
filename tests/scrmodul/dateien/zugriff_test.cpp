// The archive index behind the file-access table: which copy of a name is read, archives good
// and bad, members read as streams, and files written in this run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/files/packdatei.h"
#include "scrmodul/files/zugriffsindex.h"
#include "umgebung.h"

namespace {

class Archivindex : public DateienTest {
protected:
    /// A loose file, written while the table is plain.
    void Lose(const std::string& name, const std::string& inhalt) {
        ASSERT_EQ(SchreibeDateiSicher((Ordner + name).c_str(), inhalt.data(), static_cast<int32_t>(inhalt.size()), 0),
                  static_cast<int>(inhalt.size()))
            << name;
    }
    void Archiv(const std::string& name, const std::vector<RestMitglied>& mitglieder) {
        ASSERT_EQ(RestSchreiben((Ordner + name).c_str(), mitglieder), 0) << name;
    }
    void Starte(const char* cd, const char* hd) {
        const std::string a = cd ? Ordner + cd : "", b = hd ? Ordner + hd : "";
        ASSERT_EQ(ArchivInit(cd ? a.c_str() : nullptr, hd ? b.c_str() : nullptr, nullptr, nullptr), 0);
    }
    /// The whole file as the table reads it; "<fehlt>" when it cannot be opened.
    static std::string Lies(const std::string& name) {
        Strom* s = Dateizugriff.Oeffnen(name.c_str(), "rb");
        if (!s) return "<fehlt>";
        std::string inhalt(static_cast<size_t>(Dateizugriff.Laenge(s)) + 10, '\0');
        inhalt.resize(Dateizugriff.Lesen(inhalt.data(), 1, inhalt.size(), s));
        Dateizugriff.Schliessen(s);
        return inhalt;
    }
};

RestMitglied Mitglied(const char* verz, const char* name, const std::string& inhalt, uint16_t datum = 0x5A21) {
    return {verz, name, {inhalt.begin(), inhalt.end()}, datum, 0};
}

TEST_F(Archivindex, PlatteVorCdUndLoseVorArchiv) {
    Unterordner("CD");
    Unterordner("HD");
    Unterordner("HD\\BILDER");
    Archiv("CD\\DATEN.VXA", {Mitglied("BILDER", "TITEL.PIZ", "aus dem Archiv der CD"), Mitglied("", "NUR.TXT", "cd"),
                             Mitglied("", "BEIDE.TXT", "Archiv")});
    Lose("CD\\BEIDE.TXT", "lose auf der CD");
    Lose("HD\\BILDER\\TITEL.PIZ", "von der Platte");
    Lose("HD\\langer_dateiname.text", "lang");
    Unterordner("HD\\Unterverzeichnis");
    Lose("HD\\Unterverzeichnis\\X.TXT", "tief");
    Starte("CD", "HD");

    EXPECT_EQ(Lies("bilder\\titel.piz"), "von der Platte");
    EXPECT_EQ(Lies("BILDER/TITEL.PIZ"), "von der Platte");
    EXPECT_EQ(Lies("NUR.TXT"), "cd");
    EXPECT_EQ(Lies("BEIDE.TXT"), "lose auf der CD");
    EXPECT_EQ(DateiLaenge("nur.txt"), 2);

    ZugriffsSpeicher* index = AktiverZugriffsSpeicher();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(ZugriffSuchen(index, "BILDER\\TITEL.PIZ"), ZugriffSuchen(index, "bilder\\Titel.Piz"));
    for (const std::string& name : {Ordner + "HD\\BILDER\\TITEL.PIZ", std::string("\\BILDER\\TITEL.PIZ"),
                                    std::string("BILDER\\X\\TITEL.PIZ"), std::string("NEUNZEICH.TXT")})
        EXPECT_EQ(ZugriffSuchen(index, name.c_str()), -1) << name;
    // A full path is not in the index but still opens, plainly.
    EXPECT_EQ(Lies(Ordner + "HD\\BILDER\\TITEL.PIZ"), "von der Platte");
    // Names the keys cannot hold are left to the disk.
    EXPECT_EQ(index->Anzahl, 3);
    EXPECT_EQ(index->VerzAnzahl, 2);
}

TEST_F(Archivindex, TestausgabeZeigtDoppelteNamen) {
    Unterordner("CD");
    Unterordner("HD");
    Archiv("CD\\A.VXA", {Mitglied("", "X.TXT", "cd")});
    Lose("HD\\X.TXT", "hd");
    setenv("RESTTEST", "1", 1);
    ::testing::internal::CaptureStdout();
    Starte("CD", "HD");
    const std::string ausgabe = ::testing::internal::GetCapturedStdout();
    unsetenv("RESTTEST");
    EXPECT_NE(ausgabe.find("Dateien gleich ["), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("Neue Anzahl:1\n"), std::string::npos) << ausgabe;
    EXPECT_EQ(Lies("X.TXT"), "hd");
}

TEST_F(Archivindex, PfadeOhneDateienGebenEinenLeerenIndex) {
    Starte("GIBTESNICHT", nullptr);
    EXPECT_EQ(AktiverZugriffsSpeicher()->Anzahl, 0);
    ASSERT_EQ(SchreibeDatei("NEU.TXT", "neu", 3, 0), 3);
    EXPECT_EQ(Lies("NEU.TXT"), "neu");
}

TEST_F(Archivindex, ZweiArchiveMitDemselbenMitgliedDasSpaetereGewinnt) {
    Unterordner("CD");
    Archiv("CD\\ALT.VXA", {Mitglied("", "X.TXT", "alt", 0x5A21)});
    Archiv("CD\\NEU.VXA", {Mitglied("", "X.TXT", "neu", 0x5A22)});
    Archiv("CD\\AUCHALT.VXA", {Mitglied("", "X.TXT", "auch alt", 0x5A20)});
    Starte("CD", nullptr);
    EXPECT_EQ(Lies("X.TXT"), "neu");
}

TEST_F(Archivindex, EinGrossesArchivHaeltJedesDritteMitgliedImKopf) {
    Unterordner("CD");
    std::vector<RestMitglied> mitglieder;
    for (int i = 0; i < 200; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "M%03d.DAT", i);
        mitglieder.push_back(Mitglied(i % 2 ? "UNTEN" : "", name, std::string(static_cast<size_t>(i), 'a' + i % 26)));
    }
    Archiv("CD\\GROSS.VXA", mitglieder);

    std::vector<ArchivSatz> saetze;
    int verz = 0;
    ASSERT_EQ(RestLesen((Ordner + "CD\\GROSS.VXA").c_str(), &saetze, nullptr, &verz), 200);
    EXPECT_EQ(verz, 2);
    const std::vector<uint8_t> roh = LeseHost(HostDatei("CD/GROSS.VXA"));
    ASSERT_GT(roh.size(), 2048u + 133 * 23);
    for (int i = 0; i < 200; ++i) {
        const size_t ort =
            i % 3 == 0 ? 208 + static_cast<size_t>(i / 3) * 23 : 2048 + static_cast<size_t>(i - i / 3 - 1) * 23;
        ASSERT_EQ(std::memcmp(&roh[ort + 1], saetze[static_cast<size_t>(i)].Schluessel, 8), 0) << "entry " << i;
        if (i > 0) {
            ASSERT_LT(std::memcmp(&saetze[static_cast<size_t>(i - 1)], &saetze[static_cast<size_t>(i)], 9), 0);
        }
    }
    EXPECT_EQ(roh[208 + 67 * 23], 0) << "the sample holds 67 entries";

    Starte("CD", nullptr);
    EXPECT_EQ(Lies("UNTEN\\M199.DAT"), std::string(199, 'a' + 199 % 26));
    EXPECT_EQ(Lies("M100.DAT"), std::string(100, 'a' + 100 % 26));
}

TEST_F(Archivindex, KaputteArchiveSindKeineArchive) {
    Unterordner("CD");
    std::vector<RestMitglied> mitglieder;
    for (int i = 0; i < 100; ++i)
        mitglieder.push_back(Mitglied("", ("N" + std::to_string(i) + ".X").c_str(), "inhalt"));
    Archiv("GUT.VXA", mitglieder);
    const std::vector<uint8_t> gut = LeseHost(HostDatei("GUT.VXA"));
    ASSERT_GT(gut.size(), 2048u + 20 * 23);

    struct Fall {
        const char* was;
        void (*aendere)(std::vector<uint8_t>&);
    };
    const Fall faelle[] = {
        {"cut inside the header", [](std::vector<uint8_t>& d) { d.resize(100); }},
        {"cut inside the entries after the sample", [](std::vector<uint8_t>& d) { d.resize(2048 + 10 * 23); }},
        {"other magic", [](std::vector<uint8_t>& d) { d[0] = 'X'; }},
        {"other version", [](std::vector<uint8_t>& d) { d[7] = 'B'; }},
        {"a count the file cannot hold", [](std::vector<uint8_t>& d) { d[8] = 0xFF, d[9] = 0xFF, d[10] = 0xFF; }},
        {"a count near the top of 32 bits", [](std::vector<uint8_t>& d) { d[11] = 0x7F; }},
        {"33 directories", [](std::vector<uint8_t>& d) { d[12] = 33; }},
        {"a directory number beyond the count", [](std::vector<uint8_t>& d) { d[208 + 5 * 23] = 1; }},
        {"a directory number in the later entries", [](std::vector<uint8_t>& d) { d[2048 + 3 * 23] = 200; }},
    };
    for (const Fall& f : faelle) {
        std::vector<uint8_t> d = gut;
        f.aendere(d);
        ASSERT_EQ(SchreibeDateiSicher((Ordner + "CD\\KAPUTT.VXA").c_str(), d.data(), static_cast<int32_t>(d.size()), 0),
                  static_cast<int>(d.size()));
        EXPECT_EQ(RestLesen((Ordner + "CD\\KAPUTT.VXA").c_str(), nullptr, nullptr, nullptr), -1) << f.was;
    }
    // The index is built all the same, without the broken archive.
    Lose("CD\\DA.TXT", "da");
    Starte("CD", nullptr);
    EXPECT_EQ(Lies("DA.TXT"), "da");
    EXPECT_EQ(ZugriffSuchen(AktiverZugriffsSpeicher(), "N1.X"), -1);
}

TEST_F(Archivindex, MitgliederLesenSichAlsStroeme) {
    Unterordner("CD");
    std::string lang;
    for (int i = 0; i < 3000; ++i) lang += static_cast<char>('A' + (i * 7) % 26);
    Archiv("CD\\TEXTE.VXA", {Mitglied("", "A.TXT", "zeile eins\nzeile zwei\n"), Mitglied("", "B.TXT", lang),
                             Mitglied("", "C.TXT", "danach")});
    Starte("CD", nullptr);

    // Line by line, and a read stops at the member's unpacked size.
    Strom* a = Dateizugriff.Oeffnen("A.TXT", "rt");
    ASSERT_NE(a, nullptr);
    char zeile[80];
    ASSERT_NE(Dateizugriff.LeseZeile(zeile, sizeof zeile, a), nullptr);
    EXPECT_STREQ(zeile, "zeile eins\n");
    ASSERT_NE(Dateizugriff.LeseZeile(zeile, sizeof zeile, a), nullptr);
    EXPECT_STREQ(zeile, "zeile zwei\n");
    EXPECT_EQ(Dateizugriff.LeseZeile(zeile, sizeof zeile, a), nullptr);
    Dateizugriff.Schliessen(a);

    // Two members read by turns keep their places; positions go back and forth.
    Strom* b = Dateizugriff.Oeffnen("B.TXT", "rb");
    Strom* c = Dateizugriff.Oeffnen("C.TXT", "rb");
    ASSERT_TRUE(b && c);
    char puffer[4000];
    ASSERT_EQ(Dateizugriff.Lesen(puffer, 1, 1000, b), 1000u);
    ASSERT_EQ(Dateizugriff.Lesen(puffer, 1, 3, c), 3u);
    EXPECT_EQ(std::string(puffer, 3), "dan");
    ASSERT_EQ(Dateizugriff.Lesen(puffer, 1, 4000, b), 2000u);
    EXPECT_EQ(std::string(puffer, 2000), lang.substr(1000));
    ASSERT_EQ(Dateizugriff.Lesen(puffer, 1, 100, c), 3u);
    EXPECT_EQ(std::string(puffer, 3), "ach");
    EXPECT_EQ(Dateizugriff.Suchen(b, 10, 0), 0);
    ASSERT_EQ(Dateizugriff.Lesen(puffer, 1, 5, b), 5u);
    EXPECT_EQ(std::string(puffer, 5), lang.substr(10, 5));
    EXPECT_EQ(Dateizugriff.Suchen(b, -5, 2), 0);
    ASSERT_EQ(Dateizugriff.Lesen(puffer, 1, 100, b), 5u);
    EXPECT_EQ(std::string(puffer, 5), lang.substr(2995));
    EXPECT_EQ(Dateizugriff.Suchen(b, -1, 0), -1);
    EXPECT_EQ(Dateizugriff.Laenge(b), 3000);
    EXPECT_EQ(Dateizugriff.Schliessen(b), 0);
    EXPECT_EQ(Dateizugriff.Schliessen(c), 0);

    char teil[8];
    std::memset(teil, '#', sizeof teil);
    EXPECT_EQ(LeseDatei("C.TXT", teil, 8, 2, 0), 4);
    EXPECT_EQ(std::string(teil, 8), "nach####");
}

TEST_F(Archivindex, EinzelnGepackteDateiWirdBeimLesenEntpackt) {
    Unterordner("HD");
    ASSERT_EQ(EinzDateiSchreiben((Ordner + "HD\\PACK.DAT").c_str(), Bytes("hallo hallo hallo")), 0);
    Starte(nullptr, "HD");
    EXPECT_EQ(Lies("PACK.DAT"), "hallo hallo hallo");
    EXPECT_EQ(DateiLaenge("PACK.DAT"), 17);
    // Found without the index it is the packed file itself.
    EXPECT_EQ(Lies(Ordner + "HD\\PACK.DAT").substr(0, 4), "EINZ");
}

TEST_F(Archivindex, HierGeschriebenesWirdVonDortGelesen) {
    Unterordner("HD");
    Unterordner("HD\\SAVE");
    Unterordner("SAVE");
    Lose("HD\\SAVE\\SPIEL.DAT", "alter Spielstand");
    Lose("HD\\SAVE\\ANDERS.DAT", "nebenan");
    Starte(nullptr, "HD");
    EXPECT_EQ(Lies("SAVE\\SPIEL.DAT"), "alter Spielstand");

    // The current directory is not the access path: the written file must come back.
    const std::string neu = "neuer Spielstand";
    ASSERT_EQ(SchreibeDatei("SAVE\\SPIEL.DAT", neu.data(), static_cast<int32_t>(neu.size()), 0x5A),
              static_cast<int>(neu.size()));
    char gelesen[64] = {};
    ASSERT_EQ(LeseDateiTeil("SAVE\\SPIEL.DAT", gelesen, 64, 0, 0x5A), static_cast<int>(neu.size()));
    EXPECT_EQ(std::string(gelesen), neu);
    EXPECT_EQ(Lies("SAVE\\ANDERS.DAT"), "nebenan");
    EXPECT_EQ(LeseHost(HostDatei("HD/SAVE/SPIEL.DAT")), Bytes("alter Spielstand"));

    // New directories, one sorting before all others, stay findable, and so do the old ones.
    Unterordner("ZZZ");
    Unterordner("AAA");
    ASSERT_EQ(SchreibeDatei("ZZZ\\Z.TXT", "z", 1, 0), 1);
    ASSERT_EQ(SchreibeDateiSicher("AAA\\A.TXT", "a", 1, 0), 1);
    ZugriffsSpeicher* index = AktiverZugriffsSpeicher();
    EXPECT_GE(ZugriffSuchen(index, "ZZZ\\Z.TXT"), 0);
    EXPECT_GE(ZugriffSuchen(index, "AAA\\A.TXT"), 0);
    EXPECT_GE(ZugriffSuchen(index, "SAVE\\ANDERS.DAT"), 0);
    EXPECT_EQ(Lies("AAA\\A.TXT"), "a");
    EXPECT_EQ(Lies("ZZZ\\Z.TXT"), "z");
}

TEST_F(Archivindex, AnhaengenAnEineDateiDesIndex) {
    Unterordner("HD");
    Lose("HD\\LOG.TXT", "alt");
    Starte(nullptr, "HD");
    EXPECT_EQ(SchreibeDateiTeil("LOG.TXT", "+neu", 4, 0, 0), 4);
    EXPECT_EQ(Lies("LOG.TXT"), "+neu") << "the appended file lies in the current directory";
    EXPECT_EQ(LeseHost(HostDatei("HD/LOG.TXT")), Bytes("alt"));
}

TEST_F(Archivindex, VolleTabellenNehmenNichtsMehrAuf) {
    Unterordner("HD");
    Lose("HD\\EINS.TXT", "1");
    Starte(nullptr, "HD");
    ZugriffsSpeicher* index = AktiverZugriffsSpeicher();
    ASSERT_EQ(index->Kapazitaet, 101);
    for (int i = 0; i < 100; ++i)
        ASSERT_GE(ZugriffDazu(index, ("N" + std::to_string(i) + ".TXT").c_str(), 1, 0, 0, 1), 0) << i;
    EXPECT_EQ(ZugriffDazu(index, "VOLL.TXT", 1, 0, 0, 1), -1);
    EXPECT_GE(ZugriffDazu(index, "N5.TXT", 2, 0, 0, 1), 0) << "an existing record is refreshed in place";
    EXPECT_GE(ZugriffSuchen(index, "EINS.TXT"), 0);
    for (int i = 0; i < 100; ++i) ASSERT_GE(ZugriffSuchen(index, ("N" + std::to_string(i) + ".TXT").c_str()), 0);
}

TEST_F(Archivindex, PackschalterPacktSpielstaende) {
    Unterordner("HD");
    Starte(nullptr, "HD");
    SetzePackschalter(true);
    std::string daten(5000, 'k');
    ASSERT_EQ(SchreibeDatei("SPIEL.SAV", daten.data(), static_cast<int32_t>(daten.size()), 0), 5000);
    SetzePackschalter(false);
    const std::vector<uint8_t> roh = LeseHost(HostDatei("SPIEL.SAV"));
    ASSERT_GE(roh.size(), 24u);
    EXPECT_EQ(std::string(roh.begin(), roh.begin() + 8), "EINZV0.9");
    EXPECT_LT(roh.size(), 1000u);
    EXPECT_EQ(Lies("SPIEL.SAV"), daten);
}

}  // namespace
