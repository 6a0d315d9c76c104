// The build step of the tunes: a tune with a fault is refused and leaves no file behind, since
// abc2midi alone would write one and succeed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int BaueStueck(const std::string& abc, const fs::path& ziel) {
    const fs::path quelle = ziel.parent_path() / "stueck.abc";
    std::ofstream(quelle) << abc;
    const fs::path skript = fs::path(KORD_TESTDATEN) / ".." / ".." / ".." / "data" / "musik" / "song.cmake";
    const std::string befehl = "cmake -DABC2MIDI=abc2midi '-DQUELLE=" + quelle.string() + "' '-DZIEL=" + ziel.string() +
                               "' -P '" + skript.string() + "' >/dev/null 2>&1";
    return std::system(befehl.c_str());
}

TEST(Stueckbau, RefusesAFaultyTuneAndBuildsASoundOne) {
    if (std::system("abc2midi -ver >/dev/null 2>&1") != 0) GTEST_SKIP() << "no abc2midi";
    char muster[] = "/tmp/kord-stueck-XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    const fs::path ziel = fs::path(muster) / "th.mid";
    const std::string kopf = "X:1\nT:Probe\nM:3/4\nL:1/4\nK:G\n";

    EXPECT_EQ(BaueStueck(kopf + "G A B | c2 B | A3 |]\n", ziel), 0);
    EXPECT_GT(fs::file_size(ziel), 14u);

    struct Fall {
        const char* was;
        std::string abc;
    } faelle[] = {
        {"a bar too long", kopf + "G A B | c2 B A | A3 |]\n"},
        {"voices of unequal length", kopf + "V:1\nG A B | c3 |]\nV:2\nB,3 |]\n"},
        {"no key", "X:1\nT:Probe\nM:3/4\nG A B |]\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_NE(BaueStueck(fall.abc, ziel), 0);
        EXPECT_FALSE(fs::exists(ziel));
    }
    fs::remove_all(muster);
}

}  // namespace
