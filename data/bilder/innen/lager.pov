// bild 640 480
// The warehouse: an empty stone hall, the clerk waiting, the stock book on its desk.
#version 3.7;
#declare Saat = 38;
#include "raum.inc"
Zimmer(texture { Planke }, texture { Pflaster }, 11, 6)
Lampe(<-1,4.8,3>, <1,.85,.6>, 1.2) Tageslicht(<-.4,.7,-.6>, <1,.95,.85>, .5) Fuelle(.35)
object { Stubenfenster scale <1.6,1.6,1> translate <-2.5,3,Wand - .05> }
// the stock book on its desk
Setze(Pult, 500,390,140,70, .6)
object { Figur(<.28,.36,.20>, <.25,.20,.16>, <.86,.64,.50>, 2, 3, 0) translate <-1,0,6> }
