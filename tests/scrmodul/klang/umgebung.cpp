#include "umgebung.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "platform/klang.h"
#include "platform/maschine.h"
#include "tests/hilfe/testlaufwerk.h"

namespace {

Testlaufwerk* const laufwerk =
    static_cast<Testlaufwerk*>(testing::AddGlobalTestEnvironment(new Testlaufwerk("klang", "C:\\KLANG")));

std::string Host(const std::string& name) {
    return laufwerk->Wurzel() + "/KLANG/" + name;
}

}  // namespace

std::vector<uint8_t> EinNoteMidi(int taste, int ticks) {
    std::vector<uint8_t> spur = {0x00, 0xC0, 0x00, 0x00, 0x90, static_cast<uint8_t>(taste), 100};
    spur.push_back(static_cast<uint8_t>(0x80 | (ticks >> 7)));
    spur.push_back(static_cast<uint8_t>(ticks & 0x7F));
    for (uint8_t b : {0x80, taste, 0, 0x00, 0xFF, 0x2F, 0x00}) spur.push_back(static_cast<uint8_t>(b));
    std::vector<uint8_t> d = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    auto n = static_cast<uint32_t>(spur.size());
    for (int i = 3; i >= 0; --i) d.push_back(static_cast<uint8_t>(n >> (8 * i)));
    d.insert(d.end(), spur.begin(), spur.end());
    return d;
}

void SchreibeDatei(const std::string& name, const std::vector<uint8_t>& inhalt) {
    std::filesystem::create_directories(std::filesystem::path(Host(name)).parent_path());
    std::ofstream(Host(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
}

void SchreibeText(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(Host(name)).parent_path());
    std::ofstream(Host(name), std::ios::binary) << text;
}

std::string LeseText(const std::string& name) {
    std::ifstream ein(Host(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

bool GibtDatei(const std::string& name) {
    return std::ifstream(Host(name)).good();
}

double Anteil(const std::vector<int16_t>& stereo, int kanal, double hz) {
    double k = 2 * std::cos(2 * std::numbers::pi * hz / SdAusgaberate), s1 = 0, s2 = 0;
    size_t n = stereo.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        double s = stereo[2 * i + static_cast<size_t>(kanal)] / 32768.0 + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) / static_cast<double>(n);
}
