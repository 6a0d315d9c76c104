// The test world of the building screens: the scripted machine on a 640 x 480 screen in a scratch
// directory, mouse and keyboard running, the legible test font in every slot, a fresh game state.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class Gebaeudetest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static void Skript(const std::string& zeilen);
    /// A human player in play lying in `stadt` with one ship of `tonnage` kg per given slot.
    static void Haendler(int spieler, int stadt, std::initializer_list<int> tonnagen);

    std::filesystem::path Ordner;

private:
    std::filesystem::path vorher_;
};
