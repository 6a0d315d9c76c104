// The test world of text: the scripted machine, a scratch directory as the current directory and
// drive C:, the test font loaded and current, and a 640 x 480 memory picture as the draw buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scrmodul/graphics/font.h"

class SchriftTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The rectangle of the draw buffer as rows of '#' (the given colour) and '.' (anything else).
    std::string Ausschnitt(int x, int y, int w, int h, uint8_t farbe) const;
    /// Columns from the leftmost to the rightmost pixel of a colour (-1, -1 when there is none).
    std::pair<int, int> Spannweite(uint8_t farbe) const;
    int Zaehle(uint8_t farbe) const;

    static void SchreibeRoh(const std::string& name, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> LiesRoh(const std::string& name);

    static constexpr uint8_t Tinte = 15;  // text colour; translation is off in these tests
    std::vector<uint8_t> Bild = std::vector<uint8_t>(640 * 480, 0);
    std::vector<uint8_t> Hintergrund = std::vector<uint8_t>(640 * 480, 0);
    FontKopf* Font = nullptr;
    std::filesystem::path Ordner;

private:
    std::filesystem::path vorher_;
};

/// A glyph drawing of the test font as the rows `Ausschnitt` gives.
std::string Zeichnung(int code, int breite);
