// bild 640 480
// The shipyard office: the order board on the left, the stamp on its stand, a model of the next hull on the drawing table.
#version 3.7;
#declare Saat = 68;
#include "raum.inc"

Zimmer(texture { Taefelung }, texture { Dielen }, 12, 6)
Lampe(<1,4.8,4>, <1,.88,.65>, 1.4) Tageslicht(<-.3,.6,-.7>, <1,.95,.85>, .5) Fuelle(.4)
// the panel: a light board on the wall where the figures stand
box { Punkt(16,20,Wand - .1), Punkt(300,330,Wand - .1) + <0,0,.05> texture { Papier } }
box { Punkt(10,14,Wand - .06), Punkt(306,336,Wand - .06) + <0,0,.05> texture { Balken } }
Setze(Pult, 315,70,80,195, .6) object { Kerze scale .4 translate RFuss + <0,RH * .8,0> }
Setze(Tafeltisch, 390,215,250,220, .5) box { RFuss + <-RB * .4,RH * .8 + .01,-.3>, RFuss + <RB * .4,RH * .8 + .02,.3> texture { Papier } }
