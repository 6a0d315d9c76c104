// bild 640 480
// The register of saved games: a bound ledger open on its right-hand page, ruled for the fifteen rows of a page
// (baselines from y 160, 16 apart) with a margin for the first column and a rule before the second; the title and
// page line above stay plain, the arrows below lie on clean paper, a ribbon and the ink stand keep to the edges.
#version 3.7;
#declare Saat = 21;
#include "tisch.inc"
Lampe(<1,.92,.78>, 1.15) Tisch()
#declare Einband = texture { pigment { srgb <.30,.10,.07> } normal { bumps .25 scale 4 } finish { specular .2 roughness .05 } }
#declare Linie = texture { pigment { srgb <.72,.52,.38> } finish { diffuse .85 } }
#declare Rotlinie = texture { pigment { srgb <.70,.22,.16> } finish { diffuse .85 } }
// the cover, its spine with raised bands on the left, the page block with the edges of the leaves
box { P(6, 0, 0), P(634, 456, 8) texture { Einband } }
cylinder { P(12, 0, 8), P(12, 456, 8), 12 texture { Einband } }
#for (Y, 40, 440, 100) torus { 12.5, 2.5 rotate 90*z translate P(12, Y, 8) texture { Messing } } #end
box { P(28, 4, 8), P(614, 448, 20) texture { Papier } }
#for (K, 1, 4) box { P(28, 448, 8), P(614 + K, 448 + K, 20 - K * 2) texture { Papier } }
  box { P(614, 4, 8), P(614 + K, 448, 20 - K * 2) texture { Papier } } #end
// ruling: a faint line under every row, the margin and the column rule, two thin rules framing the rows
#for (R, 0, 14) box { P(40, 161 + R * 16, 20), P(600, 162 + R * 16, 20.2) texture { Linie } } #end
box { P(46, 136, 20), P(47, 392, 20.2) texture { Rotlinie } }
box { P(49, 136, 20), P(50, 392, 20.2) texture { Rotlinie } }
box { P(252, 136, 20), P(253, 392, 20.2) texture { Linie } }
box { P(110, 54, 20), P(530, 55.5, 20.2) texture { Linie } }
box { P(40, 136, 20), P(600, 137, 20.2) texture { Linie } }
// a red ribbon from the head of the book
box { P(586, 0, 20.3), P(596, 120, 20.6) texture { pigment { srgb <.62,.08,.08> } finish { specular .3 roughness .04 } } }
prism { 20.3, 20.6, 4, <586,-120>, <596,-120>, <591,-112>, <586,-120> pigment { srgb <.62,.08,.08> } }
// the ink stand and a quill at the lower right corner, on the table and the cover
union { cylinder { P(620, 462, 8), P(620, 462, 30), 14 texture { Messing } } cylinder { P(620, 462, 30), P(620, 462, 32), 7 texture { Tinte } }
  cone { P(624, 458, 34), 0, P(560, 474, 40), 3.5 pigment { srgb <.95,.93,.88> } } }
