// bild 640 480
// The warehouse: an empty stone hall, the clerk waiting, the stock book on its desk.
#version 3.7;
#declare Saat = 38;
#include "raum.inc"
Zimmer(texture { Planke }, texture { Pflaster }, 11, 6)
Lampe(<-1,4.8,3>, <1,.85,.6>, 1.2) Tageslicht(<-.4,.7,-.6>, <1,.95,.85>, .5) Fuelle(.35)
#include "lagerraum.inc"
object { Stubenfenster scale <1.6,1.6,1> translate <-2.5,3,Wand - .05> }
// the stock book on its desk
Setze(Pult, 500,390,140,70, .6)
union { box { <-RB * .32,0,-.22>, <RB * .32,.05,.22> pigment { srgb <.40,.12,.08> } } box { <-RB * .3,.05,-.2>, <-.01,.09,.2> texture { Papier } } box { <.01,.05,-.2>, <RB * .3,.09,.2> texture { Papier } }
  rotate -12*x translate RFuss + <0,RH * .86,-.05> }
object { Figur(<.28,.36,.20>, <.25,.20,.16>, <.86,.64,.50>, 2, 3, 0) translate <-1,0,6> }
