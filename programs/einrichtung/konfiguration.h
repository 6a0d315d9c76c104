// The configuration sequence of setup and install: video settings, the VESA test, the sound card,
// the test video and the closing message.
#pragma once

/// Setup's whole program; returns the exit code.
int SetupHaupt();
/// Install's sequence after copying, in the installed program directory `verzeichnis`. Expects the
/// library started in 320 x 200 with install.ini, "instfont" current and the picture shown.
void KonfiguriereSpiel(const char* verzeichnis);
