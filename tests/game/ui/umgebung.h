// The test world of the screen furniture: the scripted machine on a 640 x 480 screen in a scratch
// directory, the mouse and keyboard running, the legible test font in every font slot, and a small
// parchment frame set.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class OberflaecheTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Appends script lines for the scripted host.
    static void Skript(const std::string& zeilen);
    static uint8_t Punkt(int x, int y);
    /// The whole shown screen, for comparing before and after.
    static std::vector<uint8_t> Schirmbild();
    /// Where a screenshot of this test goes (kept under the build's test output).
    static std::string Fotopfad(const char* name);

    std::filesystem::path Ordner;

private:
    std::filesystem::path vorher_;
};
