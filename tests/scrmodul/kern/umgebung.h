// What the library's start tests share: the scripted host, a scratch directory as the current
// directory and as drive C:, and whole-file reads and writes there.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/maschine.h"

namespace kern_test {

/// The scripted host, without an end when the script runs out; once per process.
inline void BereiteHostVor() {
    static const bool bereit = [] {
        pc::SetzeSkript("", false);
        return true;
    }();
    (void)bereit;
}

/// A fresh scratch directory that is the current directory and drive C: while the test runs.
class Arbeitsordner : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = std::filesystem::current_path();
        char muster[] = "/tmp/kern-XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        ordner_ = muster;
        setenv("KORDAVINE_DRIVE_C", ordner_.c_str(), 1);
        std::filesystem::current_path(ordner_);
        BereiteHostVor();
    }
    void TearDown() override {
        std::filesystem::current_path(alt_);
        std::error_code fehler;
        std::filesystem::remove_all(ordner_, fehler);
    }

    void Schreibe(const std::string& name, const std::string& inhalt) {
        std::ofstream(ordner_ / name, std::ios::binary) << inhalt;
    }
    std::string Lies(const std::string& name) {
        std::ifstream datei(ordner_ / name, std::ios::binary);
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        return inhalt.str();
    }
    bool Gibt(const std::string& name) { return std::filesystem::exists(ordner_ / name); }

    std::filesystem::path alt_, ordner_;
};

/// Death tests run the test again in a fresh process, so that state looked up once per run (the
/// debug log's switch, the start-up log) starts anew.
inline void FrischerProzess() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

}  // namespace kern_test
