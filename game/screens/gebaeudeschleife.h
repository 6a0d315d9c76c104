// The loop that the building screens share: hover labels over their hotspot table, a left click on
// a shown label, a right click, a pending choice or a due story ends a pass's wait.
#pragma once

#include "game/ui/hotspots.h"
#include "scrmodul/graphics/rles.h"

inline constexpr int SchleifeRechts = -1;  ///< right click: leave
inline constexpr int SchleifeWahl = -2;    ///< a key made a choice pending
inline constexpr int SchleifeQuest = -3;   ///< a story is due here

/// Waits for the next action over `n` hotspots (labels `texte`, picture `bildbreite` wide) and
/// returns the index clicked or one of the values above. Labels are erased before it returns.
int WarteAufGebaeudeklick(int stadt, const Hotspot* flaechen, int n, const char* const* texte, int bildbreite);

/// Draws sprite n of the set at the place stored in the sprite; nothing without the set or sprite.
void ZeigeAmOrt(RlesSet* set, int n);
