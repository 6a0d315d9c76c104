// bild 640 480
// A notice nailed to the board of the town gate: a broad sheet on weathered planks, an iron nail at each corner.
#version 3.7;
#declare Saat = 64;
#include "tisch.inc"
Lampe(<1,.94,.84>, 1.25)
#for (X, -40, 680, 80) box { P(X,-50,-10), P(X + 78,530,0) texture { pigment { wood turbulence .1 scale <10,10,300> rotate 90*x color_map { [0 srgb <.42,.32,.22>] [1 srgb <.30,.22,.14>] } } } } #end
box { P(20,14,0), P(620,470,2) texture { Papier } }
#for (X, 34, 606, 572) #for (Y, 26, 458, 432) sphere { P(X,Y,2), 6 texture { Eisen } } #end #end
