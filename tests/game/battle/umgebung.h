// Shared ground of the battle tests: the scripted machine, a scratch directory holding small sprite
// sets for every battle sprite file, and a running battle clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/objects/schiff.h"

namespace schlachtpruefung {

/// A battle clock that runs on the virtual time; destroyed with the fixture.
class SchlachtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Lets `n` ticks of the battle clock pass.
    static void Ticke(int n);
    std::unique_ptr<Schlachtuhr> Uhr;
};

/// A ship of type `typ` at (x, y) heading toward (kx, ky), owned by `besitzer`.
std::unique_ptr<Schiff> BaueSchiff(int typ, int x, int y, int kx, int ky, int besitzer);

}  // namespace schlachtpruefung
