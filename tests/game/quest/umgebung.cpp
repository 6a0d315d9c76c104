// A scratch directory as the current directory and drive C, and the scripted host.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/maschine.h"

namespace {

class Umgebung : public ::testing::Environment {
public:
    void SetUp() override {
        std::string muster = (std::filesystem::temp_directory_path() / "quest-XXXXXX").string();
        const std::filesystem::path pfad(mkdtemp(muster.data()));
        std::filesystem::current_path(pfad);
        setenv("KORDAVINE_DRIVE_C", pfad.c_str(), 1);
        pc::SetzeSkript("", false);
    }
};

const auto* const Angemeldet = ::testing::AddGlobalTestEnvironment(new Umgebung);

}  // namespace
