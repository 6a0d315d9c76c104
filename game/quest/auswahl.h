// The quest's two choices: the dialogue menu of up to four answers (with the inventory and the
// question that ends the story) and the choice of a named place on the location picture.
#pragma once

#include <string>
#include <vector>

#include "game/state/bytebild.h"

/// One offered option: its text number (dialogue) or area name (places), cut-scene command,
/// label, and where its toggles begin in the logic buffer (-1 none).
struct Questoption {
    int Textnummer = 0;
    std::string Flaeche;
    std::string Befehl;
    std::string Marke;
    int Schalter = -1;
};

/// The end-story answer of `OptionsMenue`.
inline constexpr int Geschichtsende = 10000;
/// The question of the menu's corner, in the fonts' code page.
extern const char* const Geschichtsendefrage;

extern Text<400> Optionstexte[4];
extern Text<100> Klickflaechenliste[20];

/// The offered options of the #7 (ids of one character) or #2 (two characters) line at the position.
std::vector<Questoption> LiesOptionen(int position, bool dialog);
/// The toggles that begin at the position, as sign and two characters each.
std::string LiesSchalter(int position);

int DialogAuswahl(int position);
int OptionsMenue(Text<400> (&texte)[4]);
void ZeigeAntwort(const std::string& antwort);
int KlickflaechenAuswahl(int position);
/// Waits until one of the n listed areas is clicked; without any area it returns at once with -1.
void WarteAufKlickflaeche(int n, int& gewaehlt);
/// 1 when the pointer is on the area of that name now, with its caption and label anchor.
int KlickflaecheNachName(std::string name, std::string& beschriftung, int& x, int& y);
void LoescheOptionstexte();
void LoescheKlickflaechenliste();
/// A plain list of the four options with an inventory button; nothing calls it.
void OptionsListe(Text<400> (&texte)[4], int& gewaehlt);
/// A plain list of the n listed areas; nothing calls it.
void KlickflaechenMenue(int n, int& gewaehlt);
