// kordplay from its command line to the turn loop and back: the start-up, the title menu, setting
// up a new or continued game, sound and introduction, and the orderly end.
#pragma once

#include <cstdint>

/// What the command line asks for.
struct Befehlszeile {
    int32_t Startflags = -1;  ///< PARAM_n, -1 when none was given
    bool Koordinaten = false;
    bool Englisch = false;
    bool CdOn = false;
    bool OhneEditor = false;  ///< -E: editor.txt is not read for a new game
};
/// Reads at most three arguments, upper-casing them in place.
Befehlszeile LiesBefehlszeile(int argc, char** argv);
/// The start-flag word: PARAM_n, else by the wide-screen and flicker settings of kori.ini.
int32_t Startflagwort(const Befehlszeile& zeile, int32_t breitbild, int32_t flicker);

/// Steps up to the title: library, fonts, texts, brushes, tables, click areas, prices.
void StarteSpiel(const Befehlszeile& zeile);
/// The title menu and the set-up of its choice; false when the player chose to end.
bool RichteSpielEin(const Befehlszeile& zeile);
/// Autosave and the orderly stop; the library's result.
int BeendeSpiel();
/// The stop without a save when every human player is out: exit code 1.
[[noreturn]] void BeendeOhneSpeichern(int code);
/// Fills the rules' interface to the player with the boxes, the scenes and the program end.
void FuelleSchnittstelle();
