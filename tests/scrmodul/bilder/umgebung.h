// The test world of pictures and sprites: a scripted machine, a scratch directory as the current
// directory and drive C, the memory table, and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

/// Files and pointers of one test: a fresh scratch directory that is the current directory.
class BilderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void SchreibeRoh(const std::string& name, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> LiesRoh(const std::string& name);
    /// Open file descriptors of the process: a loader that leaves a file open raises it.
    static int OffeneDateien();

private:
    std::string verzeichnis_, vorher_;
};
