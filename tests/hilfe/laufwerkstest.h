// A test of the real kordplay: each case gets its own scratch folder with a fresh drive C, which
// is removed afterwards unless KORD_BEHALTEN is set (to look at the drive and the shots).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "kordlauf.h"

namespace kordlauf {

class Laufwerkstest : public testing::Test {
protected:
    /// `name` heads the scratch folder /tmp/NAME-XXXXXX.
    explicit Laufwerkstest(std::string name) : name_(std::move(name)) {}

    void SetUp() override {
        if (!Bau.Fehlt.empty()) GTEST_SKIP() << Bau.Fehlt;
        Ordner = NeuerOrdner(name_);
        ASSERT_FALSE(Ordner.empty());
        C = Ordner / "c";
        NeuesLaufwerk(Bau, C);
    }
    void TearDown() override {
        std::error_code fehler;
        if (!Ordner.empty() && !std::getenv("KORD_BEHALTEN")) fs::remove_all(Ordner, fehler);
    }

    const kordlauf::Bau Bau;
    fs::path Ordner, C;

private:
    std::string name_;
};

}  // namespace kordlauf
