// The sound-card dialog that writes qxsound.cfg: lettered menus on the console or in a text window.
#pragma once

#include <cstdint>

struct TextFenster;

/// The dialog's three host operations: formatted output, waiting for a key (a BIOS key word), and
/// reading a line (at most n - 1 bytes, without the line feed; false at the end of input).
struct DialogEinAusgabe {
    void (*ausgabe)(const char* text);
    uint16_t (*taste)();
    bool (*zeile)(char* puffer, int n);
};

/// The console (standard output and input); the default.
void SetzeDialogKonsole();
/// The text window of setup and install: output and line input in `fenster`, keys by polling.
void SetzeDialogFenster(TextFenster* fenster);
/// Any other operations (tests).
void SetzeDialogEinAusgabe(const DialogEinAusgabe& ea);

/// Writes the configuration file at `pfad`: 1 written, 0 after Esc, a board that fails its check,
/// or a file that cannot be created or written. Every caller passes the options 24.
int KartenDialog(const char* pfad, int optionen);
/// 1 after Esc was not given: the ISP-16 questions appended their lines to `ausgabe`.
int FrageIsp16(char* ausgabe);

/// Set while the dialog runs under Windows and the user chose to go on.
extern uint8_t UnterWindows;
