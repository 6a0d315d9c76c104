// The builder as the data build calls it: a refused source fails the step, names the line and
// leaves no file behind; an accepted one is written whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/state/masken.h"

namespace {

TEST(Kordbau, RefusesWithLineAndWritesOnlyGoodFiles) {
    const char* bin = std::getenv("KORD_BIN");
    if (!bin || !std::filesystem::exists(std::string(bin) + "/kordbau")) GTEST_SKIP() << "kordbau not built";
    char vorlage[] = "/tmp/kord-bau-XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    const std::string ordner = vorlage;
    auto lauf = [&](const std::string& argumente) {
        // quoted: the checkout's path may hold blanks
        return std::system(("'" + std::string(bin) + "/kordbau' " + argumente + " 2>" + ordner + "/fehler").c_str());
    };
    auto lies = [](const std::string& pfad) {
        std::ifstream datei(pfad, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    };

    std::ofstream(ordner + "/gut.txt") << ">A00 \"Urkunde\"\n";
    ASSERT_EQ(lauf("text " + ordner + "/gut.txt " + ordner + "/aus/gut.dat --verwuerfelt --schluessel a00"), 0);
    std::string erwartet = ">A00 \"Urkunde\"\r\n";
    for (char& c : erwartet) c = static_cast<char>(c ^ DatenMaske);
    EXPECT_EQ(lies(ordner + "/aus/gut.dat"), erwartet) << "the missing directory is made";

    std::ofstream(ordner + "/schlecht.txt") << ">A00 \"Urkunde\"\n>Z99 \"?\"\n";
    EXPECT_NE(lauf("text " + ordner + "/schlecht.txt " + ordner + "/schlecht.dat --schluessel a00"), 0);
    EXPECT_EQ(lies(ordner + "/fehler"), ordner + "/schlecht.txt:2: unknown key \"Z99\"\n");
    EXPECT_FALSE(std::filesystem::exists(ordner + "/schlecht.dat"));
    EXPECT_FALSE(std::filesystem::exists(ordner + "/schlecht.dat.neu"));

    EXPECT_NE(lauf("text " + ordner + "/gut.txt " + ordner + "/tippfehler.dat --verwuerfel"), 0);
    EXPECT_EQ(lies(ordner + "/fehler"), "kordbau: unknown option \"--verwuerfel\"\n") << "a typo must not build plain";
    EXPECT_FALSE(std::filesystem::exists(ordner + "/tippfehler.dat"));

    // a quest: both files from a good source; a path without an end is refused and nothing written
    std::ofstream(ordner + "/gut.quest") << "#8\nT:1\n#10 ENDE\n== TEXTE ==\nT:1 Ein Brief.\n";
    EXPECT_EQ(lauf("quest " + ordner + "/gut.quest " + ordner + "/gut.lgk " + ordner + "/gut.asc"), 0)
        << lies(ordner + "/fehler");
    EXPECT_TRUE(std::filesystem::exists(ordner + "/gut.lgk"));
    EXPECT_TRUE(std::filesystem::exists(ordner + "/gut.asc"));
    std::ofstream(ordner + "/offen.quest") << "#8\nT:1\n== TEXTE ==\nT:1 Ein Brief.\n";
    EXPECT_NE(lauf("quest " + ordner + "/offen.quest " + ordner + "/offen.lgk " + ordner + "/offen.asc"), 0);
    EXPECT_NE(lies(ordner + "/fehler").find(ordner + "/offen.quest:2:"), std::string::npos) << lies(ordner + "/fehler");
    EXPECT_FALSE(std::filesystem::exists(ordner + "/offen.lgk"));

    EXPECT_NE(lauf("malen x y"), 0);
    EXPECT_EQ(lies(ordner + "/fehler"), "kordbau: unknown kind \"malen\"\n");
    std::filesystem::remove_all(ordner);
}

}  // namespace
