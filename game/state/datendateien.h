// The game's configuration paths from kori.ini and the readers of its scrambled data files: start
// values, start stock, royal tasks, promotion thresholds, monthly production and consumption with
// prices, and the keyed texts of documents, town history and messages in bottles.
#pragma once

#include <cstdint>

/// The 21 promotion and demotion thresholds of aufab.txt, in file order (A1..ANFORDERUNG_III).
extern int32_t Aufstiegswerte[21];
/// Monthly consumption and production per town and good (the 13th value of a row stays unused).
extern int32_t Monatsverbrauch[13][30][13];
extern int32_t Monatsproduktion[13][30][13];

/// The paths of [SOUNDFILES], [QUESTS] and [SAVE] for the language in `Sprache`.
void LadeIni();
/// editor.txt: start values of a new game.
void LadeStartwerte(const char* name);
/// anz_ware.txt: start stock of every town.
void LadeWarenbestand(const char* name);
/// aufgaben.txt: the 50 royal tasks.
void LadeAufgaben(const char* name);
/// aufab.txt: the promotion thresholds.
void LadeAufstiegswerte(const char* name);
/// waren.txt: monthly values, factors and base prices; then every town's prices from the base prices.
void LadeWarentabelle();

/// The older plain form of waren.txt: one record a line in the same order, numbers separated by
/// blanks, not scrambled. No caller.
void LadeWarentabelleAlt(const char* name);

/// Keyed lookups: on success `text` is a new block (free it with ScrmFree) holding the text, with
/// line feeds as blanks and carriage returns dropped; nullptr when the key is not there.
void LadeUrkundentext(const char* datei, char*& text, const char* schluessel);
void LadeStadtgeschichte(const char* datei, char*& text, const char* schluessel);
void LadeFlaschenpost(const char* datei, char*& text, const char* schluessel);
