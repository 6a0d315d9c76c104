// bild 640 480
// The palace of the Dey in Algier: a tiled hall with horseshoe arches, the governor on his cushions.
#version 3.7;
#declare Saat = 68;
#include "raum.inc"
Zimmer(texture { Putzweiss }, texture { Fliesen }, 11, 6)
Lampe(<-1,4.6,4>, <1,.85,.6>, 1.3) Tageslicht(<-.4,.7,-.6>, <1,.95,.85>, .6) Fuelle(.35)

#for (X, -3, 3, 3) difference { box { <X - 1.3,0,Wand - .3>, <X + 1.3,5,Wand - .1> } box { <X - .9,-.1,Wand - 1>, <X + .9,3.2,Wand + 1> } cylinder { <X,3.2,Wand - 1>, <X,3.2,Wand + 1>, 1 } texture { Sandstein } } #end
box { <-4,0,6>, <4,.3,7.5> pigment { srgb <.55,.12,.12> } normal { bumps .2 scale .1 } }
object { Figur(<.9,.88,.8>, <.2,.15,.1>, <.70,.50,.36>, 3, 4, 1) translate <0,.3,6.6> }
#for (X, -2.5, 2.5, 5) object { Figur(<.20,.30,.55>, <.2,.15,.1>, <.70,.50,.36>, 3, 0, 1) translate <X,0,6.8> } #end
