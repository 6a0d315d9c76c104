// The test drive: drive C in a temporary directory, the scripted host, the current directory C:\PRAES.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/maschine.h"
#include "tests/hilfe/testlaufwerk.h"
#include "umgebung.h"

namespace {

Testlaufwerk* const laufwerk =
    static_cast<Testlaufwerk*>(testing::AddGlobalTestEnvironment(new Testlaufwerk("praes", "C:\\PRAES")));

}  // namespace

namespace praestest {
std::string HostDatei(const std::string& name) {
    return laufwerk->Wurzel() + "/PRAES/" + name;
}
void SchreibeText(const std::string& name, const std::string& text) {
    FILE* f = std::fopen(HostDatei(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}
}  // namespace praestest
