// The quest items: the picture file of an icon from bild.ini and the inventory panel.
#pragma once

#include <string_view>

#include "game/state/bytebild.h"

struct Questicon;

/// The brush file of the icon key as bild.ini names it (layout 2 entries); "icon.bru" for a key
/// without an entry; unchanged without bild.ini or for an entry of another layout.
void LadeQuesticons(std::string_view schluessel, Text<43>& brushdatei);
/// The same on the text of a bild.ini.
void SucheQuesticon(std::string_view bildini, std::string_view schluessel, Text<43>& brushdatei);
/// Looks the brush file of one icon up again.
void LadeQuesticon(Questicon& icon);
/// The held icons in a grid of 12 x 2 with their descriptions; returns when the right button is held.
void ZeigeInventar();
