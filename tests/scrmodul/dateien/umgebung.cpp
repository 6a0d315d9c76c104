#include "umgebung.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/maschine.h"
#include "scrmodul/files/dateizugriff.h"
#include "tests/hilfe/testlaufwerk.h"

namespace {

Testlaufwerk* const laufwerk =
    static_cast<Testlaufwerk*>(testing::AddGlobalTestEnvironment(new Testlaufwerk("dateien")));

std::string testName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

}  // namespace

std::string HostDatei(const std::string& relativ) {
    return laufwerk->Wurzel() + "/" + testName() + "/" + relativ;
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
