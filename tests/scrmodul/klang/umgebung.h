// Shared fixtures of the sound tests: a drive C in a temp directory, the scripted host, and small
// WAV and MIDI files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/hilfe/testklang.h"  // SinusWav, Le

/// A one-track MIDI file: one note of `taste` for `ticks` (96 to the beat, 120 bpm).
std::vector<uint8_t> EinNoteMidi(int taste, int ticks = 96);
/// Writes a file under C:\KLANG\ (the test's current directory).
void SchreibeDatei(const std::string& name, const std::vector<uint8_t>& inhalt);
void SchreibeText(const std::string& name, const std::string& text);
std::string LeseText(const std::string& name);
bool GibtDatei(const std::string& name);
/// Energy of one frequency in a channel of interleaved stereo, per frame.
double Anteil(const std::vector<int16_t>& stereo, int kanal, double hz);
