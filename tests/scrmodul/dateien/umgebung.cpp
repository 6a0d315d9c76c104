#include "umgebung.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/maschine.h"
#include "scrmodul/files/dateizugriff.h"

namespace {

std::string wurzel;

class Laufwerk : public ::testing::Environment {
public:
    void SetUp() override {
        char muster[] = "/tmp/kord-dateien-XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        wurzel = muster;
        setenv("KORDAVINE_DRIVE_C", muster, 1);
        pc::SetzeSkript("", false);
    }
    void TearDown() override {
        const std::string befehl = "rm -rf '" + wurzel + "'";
        if (std::system(befehl.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", wurzel.c_str());
    }
};
const auto* laufwerk = ::testing::AddGlobalTestEnvironment(new Laufwerk);

std::string testName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

}  // namespace

std::string HostDatei(const std::string& relativ) {
    return wurzel + "/" + testName() + "/" + relativ;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<uint8_t> LeseHost(const std::string& hostPfad) {
    std::ifstream ein(hostPfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void DateienTest::SetUp() {
    Ordner = "C:\\" + testName() + "\\";
    ASSERT_EQ(pc::ErstelleVerzeichnis(Ordner.substr(0, Ordner.size() - 1)), 0);
    ASSERT_EQ(pc::WechsleVerzeichnis(Ordner.substr(0, Ordner.size() - 1)), 0);
}

void DateienTest::TearDown() {
    ArchivExit();
    pc::WechsleVerzeichnis("C:\\");
}

void DateienTest::Unterordner(const std::string& name) {
    ASSERT_EQ(pc::ErstelleVerzeichnis(Ordner + name), 0);
}
