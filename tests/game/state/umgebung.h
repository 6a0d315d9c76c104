// Shared ground of the game-state tests: a scratch directory as the current directory, files
// written there plainly or scrambled, and a complete new game.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pruefung {

/// The scratch directory (the current directory of every test).
const std::filesystem::path& Verzeichnis();

void SchreibeDatei(const std::string& name, std::string_view inhalt);
/// Writes with every byte XORed with the data-file mask.
void SchreibeVerschluesselt(const std::string& name, std::string_view inhalt);
std::vector<uint8_t> LeseDatei(const std::string& name);
void SchreibeBytes(const std::string& name, const std::vector<uint8_t>& bytes);

/// Text table, constant tables, towns and `menschen` merchants of a new game, as the start-up and
/// the new-game choice build them.
void BaueNeuesSpiel(int menschen);

}  // namespace pruefung
