// What the start-up loads once for the whole run and every box and label draws with: the six font
// slots, the parchment frame set and the coordinate overlay switch.
#pragma once

struct FontKopf;
#include "scrmodul/graphics/rles.h"

extern FontKopf *FontTitel, *FontStandard, *FontZweit, *FontQuest, *FontQuest2, *FontKlein;
/// stdmenu.bru: corners top-left, top-right, bottom-left, bottom-right, fill, top edge, bottom edge.
extern RlesSet* Menuerahmen;
/// 1 when the game was started with KOORDS.
extern int Koordinatenanzeige;

/// Makes a font current; a slot that was never loaded keeps the current font.
void NimmFont(FontKopf* font);
