// bild 640 480
// A notice nailed to the board of the town gate: a broad cream sheet on weathered planks, a square iron nail at each
// corner, torn corners of older notices under it, and the council's red seal with its cord below the last line.
#version 3.7;
#declare Saat = 64;
#include "tisch.inc"
Lampe(<1,.94,.84>, 1.25)
#for (X, -40, 680, 80) box { P(X,-50,-10), P(X + 78,530,0) texture { pigment { wood turbulence .1 scale <10,10,300> rotate 90*x color_map { [0 srgb <.42,.32,.22>] [1 srgb <.30,.22,.14>] } } } } #end
// older notices, weathered yellow, their torn corners peeping out behind the sheet
#declare Alt = texture { pigment { granite scale 30 color_map { [0 srgb <.84,.78,.60>] [1 srgb <.74,.68,.50>] } } finish { diffuse .8 } }
box { P(0,0,0), P(120,90,.8) texture { Alt } rotate 8*y translate P(-14,-6,0) }
box { P(0,0,0), P(140,110,.8) texture { Alt } rotate -6*y translate P(540,380,0) }
box { P(0,0,0), P(90,70,.8) texture { Alt } rotate -12*y translate P(566,-10,0) }
#declare Blatt = texture { pigment { granite scale 55 color_map { [0 srgb <.98,.92,.80>] [.6 srgb <.95,.88,.74>] [1 srgb <.92,.84,.69>] } }
  normal { granite .03 scale 8 } finish { diffuse .86 } }
box { P(20,14,1), P(620,470,3) texture { Blatt } }
#for (X, 34, 606, 572) #for (Y, 26, 458, 432) union { box { P(X - 6,Y - 6,3), P(X + 6,Y + 6,5) } sphere { P(X,Y,5), 4 } texture { Eisen } } #end #end
// the seal and its cord, below the text
union { cylinder { P(320,430,3), P(320,430,7), 20 pigment { srgb <.62,.08,.06> } finish { specular .35 } normal { bumps .3 scale 4 } }
  cylinder { P(320,430,7), P(320,430,8), 13 pigment { srgb <.50,.06,.05> } }
  cylinder { P(304,444,3.5), P(286,470,3.5), 1.6 pigment { srgb <.80,.66,.30> } } cylinder { P(336,444,3.5), P(354,470,3.5), 1.6 pigment { srgb <.80,.66,.30> } } }
