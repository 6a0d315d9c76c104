#include "umgebung.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"

namespace {
struct Maschine {
    Maschine() { pc::SetzeSkript("", false); }
};
}  // namespace

void BilderTest::SetUp() {
    static Maschine maschine;
    vorher_ = std::filesystem::current_path().string();
    char vorlage[] = "/tmp/kord-bilder-XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    verzeichnis_ = vorlage;
    setenv("KORDAVINE_DRIVE_C", verzeichnis_.c_str(), 1);
    std::filesystem::current_path(verzeichnis_);
    SpeicherInit();
    // The resource directories persist in the library: each test finds its own again.
    BrushPfad[0] = HigruPfad[0] = PalPfad[0] = '\0';
}

void BilderTest::TearDown() {
    SpeicherAllesFrei();
    std::filesystem::current_path(vorher_);
    std::filesystem::remove_all(verzeichnis_);
}

void BilderTest::SchreibeRoh(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream aus(name, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> BilderTest::LiesRoh(const std::string& name) {
    std::ifstream ein(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

int BilderTest::OffeneDateien() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d) != nullptr) ++n;
        closedir(d);
    }
    return n;
}
