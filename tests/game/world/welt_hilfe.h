// Shared ground of the rules' tests: a new game without text files, and a fake player interface
// that records what the rules tell the player.
#pragma once

#include <string>
#include <vector>

namespace welttest {

/// Constant tables, towns and merchants of a new game with `menschen` human players; seeded.
void NeueWelt(int menschen, unsigned saat = 1);

/// Everything the rules showed since the last `NeueWelt`.
extern std::vector<std::string> Meldungen;
extern std::vector<int> Meldungsnummern;

}  // namespace welttest
