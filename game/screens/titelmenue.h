// The title book's main menu (new game, continue, load), the new-game dialog with the players'
// names, first ships and coats of arms, and the pointer in the colour of the acting player.
#pragma once

#include "scrmodul/graphics/rles.h"

/// What the menu hands to the main loop.
enum Menuewahl : int {
    WahlFortsetzen = 0,
    WahlNeuMitEinleitung = 1,
    WahlGeladen = 2,
    WahlEnde = 3,
    WahlNeuOhneEinleitung = 10
};

void Hauptmenue(int& spielerzahl, int& wahl);
void NeuesSpielDialog(int& spielerzahl);
void WaehleWappen(int spieler);
void WaehleEinleitung(int& antwort);
void TitelfarbenHell();
/// 0 fades the title texts in, 1 out.
void TitelfarbenBlenden(int richtung);
/// The pointer in the player's coat colour; 100 or a computer merchant gets the standard pointer.
void SetzeSpielerMaus(int spieler);

/// The pointer sets of the four coats (maus1w, maus2r, maus3b, maus4g), loaded by `LadeSpielerzeiger`.
extern RlesSet* Spielerzeiger[4];
void LadeSpielerzeiger();
/// The covers laid over a taken coat in the title picture (wappens.bru, sprite = coat), loaded at
/// start-up; the small coats of the status panel are `Wappenbrush`.
extern RlesSet* Wappendecken;
