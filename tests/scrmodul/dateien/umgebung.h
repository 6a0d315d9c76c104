// The drive C of the file tests: a temporary host directory, and for every test its own folder
// there as the current directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

/// Host path of a name below the test's folder ("A/B.TXT").
std::string HostDatei(const std::string& relativ);
std::vector<uint8_t> Bytes(const std::string& text);
/// Bytes of a host file; empty when it cannot be read.
std::vector<uint8_t> LeseHost(const std::string& hostPfad);

/// Every test runs in a fresh folder C:\<test name>, which is also the current directory; the
/// file-access table is plain before and after.
class DateienTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// DOS name of the test folder with a trailing backslash ("C:\NAME\").
    std::string Ordner;
    /// Makes a subfolder of the test folder.
    void Unterordner(const std::string& name);
};
