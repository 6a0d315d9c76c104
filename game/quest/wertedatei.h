// Developer aids beside the quest engine: quest variables set from a value file of NAME = value
// lines, and two book pages that show the quest change tally. No screen of the game calls them.
#pragma once

#include <cstdint>
#include <string>

/// Sets the variables named in the file; 0 when the file is missing or empty.
int LeseVariablenDatei(const char* datei);
/// The file's value of the variable and its current value; `geaendert` when they differ.
void VergleicheVariablenDatei(const std::string& name, int32_t& aktuell, int& geaendert);
/// Word-wrapped text, with a shadow in colour 6 when `schatten` is 1.
void SchattenText(int x, int y, int breite, const char* text, int farbe, int schatten);
/// The tally against the merchant's values, on "buch.piz".
void ZeigeQuestvariablen(int haendler);
/// The tally itself.
void ZeigeAnsehenListe();
/// The head texts of the two tally pages, in the fonts' code page.
extern const char* const Tallykopf[2];
