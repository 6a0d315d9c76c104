// The test drive of the presentation tests (see umgebung.cpp) and the library started on it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"

namespace praestest {

/// Host path of a file in the current directory C:\PRAES.
std::string HostDatei(const std::string& name);
void SchreibeText(const std::string& name, const std::string& text);

/// The library started for each test (640 x 480, 8 bits), stopped after it.
class Bibliothek : public testing::Test {
protected:
    void SetUp() override { ASSERT_GE(ScrmInit(0, nullptr), -1); }
    void TearDown() override {
        while (ScrmExit() != 0) {
        }
    }
    /// Lets ms of virtual time pass and the ticks run.
    static void Warte(int ms) {
        pc::Warte(ms);
        ScrmZeit();
    }
};

}  // namespace praestest
