#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/maschine.h"

namespace fs = std::filesystem;

namespace {

// Two drives in a temporary directory, laid out as an installation would, and the current
// directory on C:.
class Laufwerke : public ::testing::Test {
protected:
    void SetUp() override {
        wurzel_ = fs::temp_directory_path() / ("kord_laufwerke_" + std::to_string(getpid()));
        fs::remove_all(wurzel_);
        c_ = wurzel_ / "c";
        d_ = wurzel_ / "d";
        fs::create_directories(c_ / "TALVO/KORIDEMO/KORDAVIN/SAVE");
        fs::create_directories(d_ / "KORDAVIN");
        std::ofstream(c_ / "TALVO/KORIDEMO/KORDAVIN/Kori.INI") << "x";
        std::ofstream(d_ / "KORDAVIN/DATA.VXA") << "y";
        c_ = fs::canonical(c_);
        d_ = fs::canonical(d_);
        setenv("KORDAVINE_DRIVE_C", c_.c_str(), 1);
        setenv("KORDAVINE_DRIVE_D", d_.c_str(), 1);
        vorher_ = fs::current_path();
        fs::current_path(c_ / "TALVO/KORIDEMO/KORDAVIN");
    }
    void TearDown() override {
        fs::current_path(vorher_);
        fs::remove_all(wurzel_);
    }
    fs::path wurzel_, c_, d_, vorher_;
};

TEST_F(Laufwerke, LoestNamenAufOderWeistSieAb) {
    struct Fall {
        const char* dos;
        const char* laufwerk;  // "c", "d", or nullptr when the name must be refused
        const char* pfad;
    };
    const Fall faelle[] = {
        {"C:\\TALVO\\koridemo\\kordavin\\kori.ini", "c", "TALVO/KORIDEMO/KORDAVIN/Kori.INI"},
        {"c:/talvo/KORIDEMO/KORDAVIN/KORI.ini", "c", "TALVO/KORIDEMO/KORDAVIN/Kori.INI"},
        {"kori.ini", "c", "TALVO/KORIDEMO/KORDAVIN/Kori.INI"},
        {"save\\", "c", "TALVO/KORIDEMO/KORDAVIN/SAVE"},
        {"..\\KORDAVIN\\.\\KORI.INI", "c", "TALVO/KORIDEMO/KORDAVIN/Kori.INI"},
        {"\\talvo", "c", "TALVO"},
        {"C:\\TALVO\\neu\\Datei.TXT", "c", "TALVO/neu/Datei.TXT"},  // missing parts keep their case
        {"D:\\kordavin\\data.vxa", "d", "KORDAVIN/DATA.VXA"},
        {"d:kordavin", "d", "KORDAVIN"},  // relative on another drive: from its root
        {"C:\\..\\x", nullptr, ""},
        {"..\\..\\..\\..\\x", nullptr, ""},  // above the root from the current directory
        {"D:\\KORDAVIN\\..\\..\\etc", nullptr, ""},
        {"E:\\x", nullptr, ""},
    };
    for (const Fall& f : faelle) {
        const std::string erwartet = f.laufwerk ? ((f.laufwerk[0] == 'c' ? c_ : d_) / f.pfad).string() : "";
        EXPECT_EQ(pc::HostPfad(f.dos), erwartet) << f.dos;
    }
}

TEST_F(Laufwerke, OeffnetKeinVerzeichnisUndSchreibtNichtAufD) {
    errno = 0;
    EXPECT_EQ(pc::Oeffne("C:\\TALVO", "rb"), nullptr);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(pc::Oeffne("", "rb"), nullptr);  // the current directory
    EXPECT_EQ(pc::Oeffne("D:\\KORDAVIN\\DATA.VXA", "r+b"), nullptr);
    EXPECT_EQ(pc::Oeffne("D:\\KORDAVIN\\NEU.DAT", "wb"), nullptr);
    EXPECT_FALSE(fs::exists(d_ / "KORDAVIN/NEU.DAT"));
    EXPECT_EQ(pc::Entferne("D:\\KORDAVIN\\DATA.VXA"), -1);
    EXPECT_EQ(pc::ErstelleVerzeichnis("D:\\NEU"), -1);
    EXPECT_EQ(pc::Umbenenne("D:\\KORDAVIN\\DATA.VXA", "C:\\DATA.VXA"), -1);
    EXPECT_TRUE(fs::exists(d_ / "KORDAVIN/DATA.VXA"));

    FILE* lesen = pc::Oeffne("D:\\KORDAVIN\\data.vxa", "rb");
    ASSERT_NE(lesen, nullptr);
    EXPECT_EQ(std::fgetc(lesen), 'y');
    std::fclose(lesen);
}

TEST_F(Laufwerke, SchreibenNimmtDenVorhandenenNamenAndererSchreibung) {
    FILE* datei = pc::Oeffne("KORI.INI", "wt");
    ASSERT_NE(datei, nullptr);
    std::fputs("neu", datei);
    EXPECT_TRUE(pc::SchreibeAufPlatte(datei));
    std::fclose(datei);
    EXPECT_EQ(pc::Verzeichnisliste(".").size(), 2u);  // no second kori.ini beside the first
    std::ifstream gelesen(c_ / "TALVO/KORIDEMO/KORDAVIN/Kori.INI");
    std::string inhalt;
    gelesen >> inhalt;
    EXPECT_EQ(inhalt, "neu");

    ASSERT_EQ(pc::Umbenenne("kori.ini", "SAVE\\SPIEL1.DAT"), 0);
    EXPECT_TRUE(fs::exists(c_ / "TALVO/KORIDEMO/KORDAVIN/SAVE/SPIEL1.DAT"));
    EXPECT_EQ(pc::ErstelleVerzeichnis("save"), -1);  // there already, in other case
    EXPECT_EQ(pc::Entferne("save\\spiel1.dat"), 0);
    EXPECT_FALSE(pc::Existiert("SAVE\\SPIEL1.DAT"));
}

TEST_F(Laufwerke, ListetNachBytesUndKenntDasAktuelleVerzeichnis) {
    std::ofstream(c_ / "TALVO/KORIDEMO/KORDAVIN/b.txt").close();
    std::ofstream(c_ / "TALVO/KORIDEMO/KORDAVIN/A.TXT").close();
    std::ofstream(c_ / "TALVO/KORIDEMO/KORDAVIN/\xC3\xBC.txt").close();  // "ü" on the host: code page 437 81h
    const std::vector<std::string> erwartet = {"A.TXT", "Kori.INI", "SAVE\\", "b.txt", "\x81.txt"};
    EXPECT_EQ(pc::Verzeichnisliste("C:\\TALVO\\KORIDEMO\\KORDAVIN"), erwartet);
    EXPECT_TRUE(pc::Existiert("\x81.TXT"));

    EXPECT_EQ(pc::AktuellesVerzeichnis(), "C:\\TALVO\\KORIDEMO\\KORDAVIN");
    ASSERT_EQ(pc::WechsleVerzeichnis("D:\\KORDAVIN"), 0);
    EXPECT_EQ(pc::AktuellesVerzeichnis(), "D:\\KORDAVIN");
    EXPECT_EQ(pc::WechsleVerzeichnis("DATA.VXA"), -1);
    EXPECT_EQ(pc::Laufwerkswurzel('c'), c_.string());
    EXPECT_EQ(pc::FreierPlatz('D'), 0u);
    EXPECT_GT(pc::FreierPlatz('C'), 0u);
}

// Outside every drive the current directory is the root that relative names cannot leave.
TEST_F(Laufwerke, AusserhalbDerLaufwerkeBleibtEsImAktuellenVerzeichnis) {
    fs::create_directories(wurzel_ / "frei/innen");
    fs::current_path(wurzel_ / "frei");
    EXPECT_EQ(pc::HostPfad("INNEN"), (fs::canonical(wurzel_ / "frei") / "innen").string());
    EXPECT_EQ(pc::HostPfad("..\\c"), "");
    EXPECT_EQ(pc::HostPfad("\\TALVO"), (c_ / "TALVO").string());
}

}  // namespace
