// Bitmap fonts rasterised at build time: a small recipe names an outline or bitmap font file, the
// size and the room the screens have; glyphs may also be drawn by hand in the recipe.
//
// Recipe, one setting a line ("#" starts a comment):
//   name fontkori          stored in the font file
//   quelle PATH            the font file, relative to the font directory given to the builder
//   groesse 16             pixels per em
//   hoechstens 21          rows the screens have room for; a taller font is refused
//   schwelle 110           optional: render grey and set pixels from this value (0..255) up,
//                          instead of the font's own one-bit hinting
//   ziffern lf             optional: take the digits from the glyphs named "zero.lf" ...
//   abstand 1              optional: pixels added to every advance
//   zeichen CODE [UNTER]   a glyph drawn by hand: the rows follow, '#' set, '.' clear, up to a
//                          line "ende"; UNTER rows of it lie below the baseline
#pragma once

#include <string>

#include "scrmodul/graphics/font.h"

/// Builds the font plan from a recipe. Codes 20h..7Fh are ASCII; the codes the library maps the
/// German letters to (Latin-1 ä, ö, ü, Ä, Ö, Ü, ß) hold those, 171 and 187 the page arrows (the
/// guillemets unless drawn by hand); every other code from 80h holds the
/// code page 437 character of its byte, which the library passes through unchanged. Throws
/// `Baufehler` naming the recipe and line.
FontBauplan BaueSchrift(const std::string& rezeptPfad, const std::string& schriftVerzeichnis);
