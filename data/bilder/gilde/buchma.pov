// bild 640 480
// The guild's register of ventures on the office table in London: one broad parchment leaf, rolled at its head and
// foot, ruled for six ships (a row of 53 pixels each: name, days and stake from the line at y 110), with a red margin,
// a faint rule before the column of days and stakes, and a box for the partner's earnings at the foot. Around it the
// guild's things: its seal in wax, a quill in the horn, coins and a sand shaker. The screen writes every word.
#version 3.7;
#include "tisch.inc"
Lampe(<1,.93,.80>, 1.15)
// the table under a green cloth
box { <-50,-40,50>, <Bildbreite + 50,0,-Bildhoehe - 50> pigment { granite scale 18 color_map { [0 srgb <.16,.26,.17>] [1 srgb <.12,.20,.13>] } }
  normal { bumps .25 scale 1.5 } finish { diffuse .8 } }
// the leaf, a little lifted at its edges, with its two rolls
#declare Blatt = texture { pigment { granite scale 55 color_map { [0 srgb <.97,.90,.76>] [.6 srgb <.94,.86,.71>] [1 srgb <.91,.82,.67>] } }
  normal { granite .03 scale 8 } finish { diffuse .86 } }
box { P(14, 10, 0), P(626, 452, 4) texture { Blatt } }
#for (Y, 0, 1) #local YY = (Y = 0 ? 8 : 454);
  cylinder { P(8, YY, 7), P(632, YY, 7), 8 texture { Blatt } }
  // the turned-in end of the roll, a shade darker
  cylinder { P(6, YY, 7), P(10, YY, 7), 8.4 pigment { srgb <.78,.66,.50> } }
  cylinder { P(630, YY, 7), P(634, YY, 7), 8.4 pigment { srgb <.78,.66,.50> } }
#end
// the ruling: a thin brown line under each row's text, the red margin and the line before the days
#declare Regel = pigment { srgb <.74,.60,.46> }
// (each row's second line, the stake, stands 18 pixels below its first; the rule runs under both)
#for (I, 0, 5) box { P(24, 137 + 53 * I, 4), P(616, 138 + 53 * I, 4.2) pigment { Regel } } #end
box { P(24, 79, 4), P(616, 80, 4.2) pigment { Regel } } box { P(24, 83, 4), P(616, 84, 4.2) pigment { Regel } }
box { P(46, 22, 4), P(47.5, 440, 4.2) pigment { srgb <.70,.30,.22> } }
box { P(49.5, 22, 4), P(50.5, 440, 4.2) pigment { srgb <.70,.30,.22> } }
box { P(424, 84, 4), P(425, 403, 4.2) pigment { Regel } }
box { P(324, 84, 4), P(325, 403, 4.2) pigment { srgb <.84,.72,.58> } }
// the earnings' box at the foot of the right column
box { P(322, 407, 4), P(618, 408, 4.2) pigment { Regel } } box { P(322, 437, 4), P(618, 438, 4.2) pigment { Regel } }
box { P(322, 407, 4), P(323, 438, 4.2) pigment { Regel } } box { P(617, 407, 4), P(618, 438, 4.2) pigment { Regel } }
// a small flourish under the heading
#for (I, -1, 1, 2) box { P(320 + I * 24, 43, 4), P(320 + I * 120, 44, 4.2) pigment { Regel } } #end
union { box { <-3,0,-3>, <3,1,3> rotate 45*y } pigment { srgb <.66,.28,.20> } translate P(320, 43.5, 4) }
// the guild's seal in red wax on its ribbon, pressed into the leaf's lower left corner
union { box { P(92, 412, 4), P(104, 447, 5) pigment { srgb <.16,.28,.56> } } box { P(108, 414, 4), P(120, 449, 5) pigment { srgb <.16,.28,.56> } }
  cylinder { P(106, 412, 4), P(106, 412, 9), 24 pigment { srgb <.60,.10,.08> } finish { specular .35 roughness .03 } normal { bumps .3 scale 4 } }
  cylinder { P(106, 412, 9), P(106, 412, 10), 17 pigment { srgb <.48,.07,.06> } }
  // a ship on the seal
  prism { 10, 11, 5, <-11,2>, <11,2>, <7,-4>, <-7,-4>, <-11,2> pigment { srgb <.72,.18,.12> } translate P(106, 412, 0) }
  box { P(105.2, 398, 10), P(106.8, 410, 11) pigment { srgb <.72,.18,.12> } }
  prism { 10, 11, 4, <1.5,4>, <9,4>, <1.5,13>, <1.5,4> pigment { srgb <.72,.18,.12> } translate P(106, 412, 0) } }
// a stack of coins and a few loose ones beside the seal
#for (I, 0, 6) cylinder { P(176, 420, 4 + I * 2.2), P(176, 420, 6 + I * 2.2), 11 texture { Messing } } #end
#for (I, 0, 4) cylinder { P(206 + I * 19 + mod(I, 2) * 5, 432 - mod(I * 7, 13), 4), P(206 + I * 19 + mod(I, 2) * 5, 432 - mod(I * 7, 13), 6), 9 texture { Messing } } #end
// the ink horn and its quill, and the sand shaker, on the cloth to the right of the roll's foot
union { cylinder { P(604, 470, 0), P(604, 470, 26), 14 pigment { srgb <.20,.14,.10> } finish { specular .4 roughness .03 } }
  cylinder { P(604, 470, 26), P(604, 470, 27), 6 pigment { srgb <.03,.03,.04> } } }
union { cylinder { P(596, 466, 28), P(470, 476, 40), 1.5 pigment { srgb <.92,.88,.80> } }
  sphere { 0, 1 scale <46,1.5,7> rotate -4*y translate P(505, 474, 40) pigment { srgb <.96,.94,.88> } } }
union { cylinder { P(30, 470, 0), P(30, 470, 22), 11 texture { Messing } } sphere { P(30, 470, 22), 11 texture { Messing } } }
