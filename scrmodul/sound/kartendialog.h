// The sound-card dialog that writes qxsound.cfg: lettered menus on the console or in a text window.
#pragma once

#include <cstdint>

/// The dialog's three host operations: formatted output, waiting for a key (a BIOS key word), and
/// reading a line (at most n - 1 bytes, without the line feed; false at the end of input).
struct DialogEinAusgabe {
    void (*ausgabe)(const char* text);
    uint16_t (*taste)();
    bool (*zeile)(char* puffer, int n);
};

/// The console (standard output and input); the default.
void SetzeDialogKonsole();
/// The open text window of setup and install (scrmodul/graphics/textkasten.h): output and line
/// input there, keys by polling `TastenStatus`.
void SetzeDialogFenster();
/// Any other operations (tests).
void SetzeDialogEinAusgabe(const DialogEinAusgabe& ea);

/// Writes the configuration file at `pfad`: 1 written, 0 after Esc, a board that fails its check,
/// or a file that cannot be created or written. Every caller passes the options 24.
int KartenDialog(const char* pfad, int optionen);
/// 1 after Esc was not given: the ISP-16 questions appended their lines to `ausgabe`.
int FrageIsp16(char* ausgabe);

/// The dialog's output and line input as the current host operations give them (the driver-file
/// readers use them too). `DialogZeile` is false at the end of input.
void DialogText(const char* text);
bool DialogZeile(char* puffer, int n);

/// Set while the dialog runs under Windows and the user chose to go on.
extern uint8_t UnterWindows;
