// The scenes that the rules ask for while a fleet is at sea: the spyglass, the pirates, the storm,
// the short films with their overlay line and the log book film of the main menu.
#pragma once

struct Spielerschnittstelle;

/// True when the player approaches (far view) or attacks (close view).
bool FernrohrSzene(int spieler, int schiffe, int nation, int richtung, bool nah);
void PiratenSzene(int spieler, int schiffe, const char* zeile1, const char* zeile2);
void SturmSzene(int spieler, int staerke, const char* text);
/// A game animation with its overlay line (only while the game-animation option is on).
void FilmSzene(const char* datei, const char* text);
/// The first `anzahl` sprites of the set in `datei` in turn at their stored place, 8 retraces apart
/// (the pointer hidden meanwhile); false when the set is missing.
bool SpieleSpritefolge(const char* datei, int anzahl);
/// logb001.piz and the 14 pictures of logbuch.spr in turn; false when the sprites are missing.
bool LogbuchSzene();
/// The black screen before a battle: the visible 640 x 480 cleared to colour 0.
void SchwarzerSchirm();

/// Puts the scenes above into the rules' interface.
void FuelleSzenen(Spielerschnittstelle& schnittstelle);
