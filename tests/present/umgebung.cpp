// The test drive: drive C in a temporary directory, the scripted host, the current directory C:\PRAES.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/maschine.h"
#include "umgebung.h"

namespace {

std::string wurzel;

class Laufwerk : public testing::Environment {
public:
    void SetUp() override {
        char muster[] = "/tmp/kord-praes-XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        wurzel = muster;
        setenv("KORDAVINE_DRIVE_C", muster, 1);
        pc::SetzeSkript("", false);
        ASSERT_EQ(pc::ErstelleVerzeichnis("C:\\PRAES"), 0);
        ASSERT_EQ(pc::WechsleVerzeichnis("C:\\PRAES"), 0);
    }
    void TearDown() override {
        const std::string befehl = "rm -rf '" + wurzel + "'";
        if (std::system(befehl.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", wurzel.c_str());
    }
};
const auto* laufwerk = testing::AddGlobalTestEnvironment(new Laufwerk);

}  // namespace

namespace praestest {
std::string HostDatei(const std::string& name) {
    return wurzel + "/PRAES/" + name;
}
void SchreibeText(const std::string& name, const std::string& text) {
    FILE* f = std::fopen(HostDatei(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}
}  // namespace praestest
