// The file utilities: masks, bounds, failed writes that must not count as success, and the safe
// whole-file write.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/files/dateizugriff.h"
#include "umgebung.h"

namespace {

using Werkzeuge = DateienTest;

/// Files may grow to `bytes` only while it lives: a full disk for the writes of one test.
class VolleDisk {
public:
    explicit VolleDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~VolleDisk() { setrlimit(RLIMIT_FSIZE, &alt_); }

private:
    rlimit alt_{};
};

TEST_F(Werkzeuge, LesenMitMaskeUndGrenzen) {
    const std::string inhalt = "Ladung: Tuch";
    ASSERT_EQ(SchreibeDatei("LADUNG.TXT", inhalt.data(), static_cast<int32_t>(inhalt.size()), 0), 12);
    char puffer[20];
    std::memset(puffer, '#', sizeof puffer);
    EXPECT_EQ(LeseDatei("LADUNG.TXT", puffer, 20, 8, 0x20), 4);
    EXPECT_EQ(std::string(puffer, 6), std::string("tUCH##"));
    std::memset(puffer, '#', sizeof puffer);
    EXPECT_EQ(LeseDatei("LADUNG.TXT", puffer, 5, 100, 0), 0);
    EXPECT_EQ(LeseDatei("LADUNG.TXT", puffer, -1, 0, 0), 0);
    EXPECT_EQ(LeseDatei("LADUNG.TXT", puffer, 5, -1, 0), 0);
    EXPECT_EQ(LeseDatei("FEHLT.TXT", puffer, 5, 0, 0), 0);
    EXPECT_EQ(std::string(puffer, 20), std::string(20, '#'));
    EXPECT_EQ(DateiLaenge("LADUNG.TXT"), 12);
    EXPECT_EQ(DateiLaenge("FEHLT.TXT"), -1);
    EXPECT_EQ(DateiLaenge("."), -1) << "a directory is no file";

    // A name longer than a stream record's name field.
    const std::string lang = std::string(150, 'n') + ".txt";
    ASSERT_EQ(SchreibeDatei(lang.c_str(), "lang", 4, 0), 4);
    EXPECT_EQ(LeseDatei(lang.c_str(), puffer, 20, 0, 0), 4);
}

TEST_F(Werkzeuge, SchreibenLaesstDenPufferUnveraendert) {
    std::vector<uint8_t> daten(10000);
    for (size_t i = 0; i < daten.size(); ++i) daten[i] = static_cast<uint8_t>(i * 31);
    const std::vector<uint8_t> kopie = daten;
    EXPECT_EQ(SchreibeDatei("FEHLT\\DATEI.DAT", daten.data(), 10000, 0x77), 0);
    EXPECT_EQ(daten, kopie);
    ASSERT_EQ(SchreibeDatei("MASKE.DAT", daten.data(), 10000, 0x77), 10000);
    EXPECT_EQ(daten, kopie);
    const std::vector<uint8_t> roh = LeseHost(HostDatei("MASKE.DAT"));
    ASSERT_EQ(roh.size(), 10000u);
    for (size_t i = 0; i < roh.size(); ++i) ASSERT_EQ(roh[i], kopie[i] ^ 0x77) << i;
}

TEST_F(Werkzeuge, AnhaengenSchreibtImmerAnsEnde) {
    ASSERT_EQ(SchreibeDatei("LOG.TXT", "abc", 3, 0), 3);
    EXPECT_EQ(SchreibeDateiTeil("LOG.TXT", "de", 2, 0, 0), 2);
    EXPECT_EQ(LeseHost(HostDatei("LOG.TXT")), Bytes("abcde"));
    EXPECT_EQ(DateiAnfuegenBereit("LOG.TXT", 1), 0);
    EXPECT_EQ(DateiAnfuegenBereit("FEHLT\\LOG.TXT", 0), -1);
}

TEST_F(Werkzeuge, EinFehlerBeimLetztenSchreibenIstKeinErfolg) {
    std::string daten(3000, 'x');
    {
        VolleDisk voll(1000);
        EXPECT_EQ(SchreibeDatei("VOLL.DAT", daten.data(), 3000, 0), 0);
        Strom* s = Dateizugriff.Oeffnen("VOLL2.DAT", "wb");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Dateizugriff.Schreiben(daten.data(), 1, 3000, s), 3000u) << "still in the stream's buffer";
        EXPECT_NE(Dateizugriff.Schliessen(s), 0);
    }
    EXPECT_EQ(SchreibeDatei("GUT.DAT", daten.data(), 3000, 0), 3000);
}

TEST_F(Werkzeuge, SicheresSchreibenBehaeltDieAlteDatei) {
    const std::string alt = "der alte Spielstand";
    ASSERT_EQ(SchreibeDateiSicher("STAND.SAV", alt.data(), static_cast<int32_t>(alt.size()), 0),
              static_cast<int>(alt.size()));
    std::vector<uint8_t> neu(5000, 0x11);
    const std::vector<uint8_t> kopie = neu;
    {
        VolleDisk voll(1000);
        EXPECT_EQ(SchreibeDateiSicher("STAND.SAV", neu.data(), 5000, 0x42), 0);
    }
    EXPECT_EQ(neu, kopie);
    EXPECT_EQ(LeseHost(HostDatei("STAND.SAV")), Bytes(alt));
    EXPECT_FALSE(pc::Existiert("STAND.SAV.neu")) << "the temporary file is removed";

    // A target that cannot be replaced: the rename fails, nothing is lost.
    Unterordner("ORDNER");
    EXPECT_EQ(SchreibeDateiSicher("ORDNER", neu.data(), 5000, 0), 0);
    EXPECT_TRUE(pc::IstVerzeichnis("ORDNER"));
    EXPECT_FALSE(pc::Existiert("ORDNER.neu"));
    EXPECT_EQ(SchreibeDateiSicher("FEHLT\\STAND.SAV", neu.data(), 5000, 0), 0);

    ASSERT_EQ(SchreibeDateiSicher("STAND.SAV", neu.data(), 5000, 0x42), 5000);
    const std::vector<uint8_t> roh = LeseHost(HostDatei("STAND.SAV"));
    ASSERT_EQ(roh.size(), 5000u);
    EXPECT_EQ(roh[0], 0x11 ^ 0x42);
}

TEST_F(Werkzeuge, ZeilenUndArchivnamen) {
    ASSERT_EQ(SchreibeDatei("ZEILEN.TXT", "ab\ncd", 5, 0), 5);
    Strom* s = Dateizugriff.Oeffnen("ZEILEN.TXT", "rb");
    ASSERT_NE(s, nullptr);
    char zeile[8] = "xxxxxxx";
    ASSERT_EQ(Dateizugriff.LeseZeile(zeile, 1, s), zeile);
    EXPECT_STREQ(zeile, "") << "n = 1 stores the end only";
    ASSERT_NE(Dateizugriff.LeseZeile(zeile, 8, s), nullptr);
    EXPECT_STREQ(zeile, "ab\n");
    ASSERT_NE(Dateizugriff.LeseZeile(zeile, 2, s), nullptr);
    EXPECT_STREQ(zeile, "c");
    ASSERT_NE(Dateizugriff.LeseZeile(zeile, 8, s), nullptr);
    EXPECT_STREQ(zeile, "d");
    EXPECT_EQ(Dateizugriff.LeseZeile(zeile, 8, s), nullptr);
    Dateizugriff.Schliessen(s);

    struct Fall {
        const char* name;
        int erwartet;
    };
    for (const Fall& f : {Fall{"DATEN.VXA", 0}, Fall{"daten.Vxa", 0}, Fall{".vxa", 0}, Fall{"vxa", -1},
                          Fall{"DATEN.VX", -1}, Fall{"DATEN.VXA.BAK", -1}})
        EXPECT_EQ(IstArchiv(f.name), f.erwartet) << f.name;
    EXPECT_EQ(ArchivInit(nullptr, nullptr, "C:\\", nullptr), -1);
}

}  // namespace
