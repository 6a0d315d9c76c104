// The test world of the town screens: the scripted machine on a 640 x 480 screen in a scratch
// directory, the test font in every slot, plain pictures for every location, and a game state
// with one human merchant in Antwerpen that the tests shape further.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class StadtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Skript(const std::string& zeilen);
    /// Saves the shown screen as a PNG under KORD_FOTOS (default /tmp) to look at.
    static void Foto(const char* name);

    std::filesystem::path Ordner;

private:
    std::filesystem::path vorher_;
};
