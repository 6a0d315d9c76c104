// Drive C of a test program: a fresh temporary host directory, the scripted host without an end,
// and optionally a current directory on it; the directory goes when the program ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/maschine.h"

class Testlaufwerk : public testing::Environment {
public:
    /// `kennung` names the temporary directory; `verzeichnis` ("C:\\KLANG") becomes the current one.
    explicit Testlaufwerk(std::string kennung, std::string verzeichnis = {})
        : kennung_(std::move(kennung)), verzeichnis_(std::move(verzeichnis)) {}

    void SetUp() override {
        std::string muster = "/tmp/kord-" + kennung_ + "-XXXXXX";
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        wurzel_ = muster;
        setenv("KORDAVINE_DRIVE_C", wurzel_.c_str(), 1);
        pc::SetzeSkript("", false);
        if (verzeichnis_.empty()) return;
        ASSERT_EQ(pc::ErstelleVerzeichnis(verzeichnis_), 0);
        ASSERT_EQ(pc::WechsleVerzeichnis(verzeichnis_), 0);
    }
    void TearDown() override {
        std::error_code fehler;
        std::filesystem::remove_all(wurzel_, fehler);
    }
    /// The host directory that is drive C.
    const std::string& Wurzel() const { return wurzel_; }

private:
    std::string kennung_, verzeichnis_, wurzel_;
};
