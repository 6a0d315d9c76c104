// bild 640 480
// The anteroom of the court: a tall hall with a red carpet to the throne room doors, guards on either side.
#version 3.7;
#declare Saat = 4;
#include "raum.inc"
Zimmer(texture { Taefelung }, texture { Fliesen }, 10, 7)
Lampe(<-1,4.6,4>, <1,.85,.6>, 1.3) Tageslicht(<-.4,.7,-.6>, <1,.95,.85>, .6) Fuelle(.35)
box { <-1,0.01,0>, <1,.02,Wand> pigment { srgb <.6,.1,.1> } }
object { Stubentuer scale <2.6,4,1> translate <0,0,Wand - .05> }
#for (S, -1, 1, 2) object { Figur(<.6,.1,.1>, <.15,.15,.2>, <.86,.64,.50>, 1, 0, 1) translate <S * 2,0,6.8> } object { Flagge(4, 1, .9, <.1,.2,.6>, <.9,.75,.2>, 1) translate <S * 3.6,0,7.4> } #end
