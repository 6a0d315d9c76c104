// bild 640 480
// The cathedral: a golden altarpiece under a high vault, rows of candles, the bishop at the altar.
#version 3.7;
#declare Saat = 58;
#include "raum.inc"
Zimmer(texture { Sandstein }, texture { Fliesen }, 10, 8)
Lampe(<0,4,6>, <1,.85,.55>, 1.2) Tageslicht(<-.2,.6,-.8>, <1,.95,.85>, .6) Fuelle(.3)
box { <-2.2,1.2,Wand - .3>, <2.2,6,Wand - .1> texture { Messing } } box { <-1.8,1.6,Wand - .32>, <1.8,5.6,Wand - .31> pigment { srgb <.35,.12,.10> } }
object { Kreuz scale 2 translate <0,2,Wand - .4> }
box { <-1.5,0,6.6>, <1.5,1.1,7.4> texture { Putzweiss } }
#for (X, -3.5, 3.5, .5) object { Kerze scale .7 translate <X,0,5.8> } #end
object { Figur(<.80,.75,.65>, <.5,.1,.1>, <.86,.64,.50>, 2, 1, 1) translate <0,0,6.3> }
