// bild 640 480
// The shipyard hall: a hull on the slip, sails hung to be mended, the carpenter's bench and the yard master.
#version 3.7;
#declare Saat = 11;
#include "raum.inc"
Zimmer(texture { Planke }, texture { Dielen }, 12, 7)
// Stimmung 0 is the picture itself; 1 to 5 are the lights of its other palettes (dawn, noon, dusk, night, storm).
#ifndef (Stimmung) #declare Stimmung = 0; #end
#declare Tag = array[6] { <1,.95,.85>, <1,.70,.55>, <1,1,.95>, <1,.55,.30>, <.25,.30,.55>, <.45,.50,.55> };
#declare TagK = array[6] { .7, .6, 1.0, .55, .12, .2 };
#declare LampeK = array[6] { 1.3, 1.1, .7, 1.5, 1.0, .9 };
Lampe(<-2,5.5,4>, <1,.85,.6>, LampeK[Stimmung])
Tageslicht(<-.4,.7,-.6>, Tag[Stimmung], TagK[Stimmung])
Fuelle(.35)
// a tall window in the back wall lets the harbour light in
object { Stubenfenster scale <2.2,3,1> translate <-1.2,2.6,Wand - .05> }
// new ships: a hull on its slip
Stelle(82,115,146,168) object { Schiff(Kogge, <.8,.2,.1>) scale RB / 21 rotate -20*y translate RFuss + <0,RH * .25,0> }
  #for (X, -1, 1, 2) box { RFuss + <X * RB * .3 - .08,0,-.1>, RFuss + <X * RB * .3 + .08,RH * .3,.1> texture { Holz } } #end
  box { RFuss + <-RB * .5,RH * .22,-.15>, RFuss + <RB * .5,RH * .27,.15> texture { Balken } }
object { Kanone scale .5 rotate 20*y translate Punkt(294, 277, 6.7) - <0,0,0> }
// conversion: the carpenter's bench with tools
Setze(Tafeltisch, 428,216,86,67, .6) object { Kistenstapel scale .3 translate RFuss + <0,RH * .78,0> }
// rename: a board with paint pots
Setze(Pult, 266,393,98,84, .7)
// hull repair: a stack of planks on trestles
Stelle(268,187,132,60) #for (I, 0, 5) box { <-RB/2,I * RH / 7,-.4>, <RB/2,(I + .8) * RH / 7,.4> texture { Planke } translate RFuss } #end
// sail repair: a sail hung from a yard
Stelle(268,21,132,151) union { cylinder { <-RB/2,RH,0>, <RB/2,RH,0>, .08 texture { Holz } }
  box { <-RB/2 + .1,.05,-.02>, <RB/2 - .1,RH - .05,.02> pigment { srgb <.93,.88,.76> } normal { wrinkles .4 scale .3 } } translate RFuss }
// the market: barrels and a ship model for sale
Setze(Fassstapel, 130,396,90,62, .6)
// the yard master, a soft light from the hall on his face under the hat brim
light_group { Person(522,64,114,398, <.20,.28,.40>, 1, 3, 1, 10)
  light_source { RFuss + <-1.2,RH * .8,-3> srgb <1,.88,.72> * .9 shadowless spotlight point_at RFuss + <0,RH * .84,0> radius 3 falloff 8 } global_lights on }
object { Segeltuch scale <1.5,1,1> translate <-3.4,0,6> }
object { Anker scale .6 rotate 20*y translate <3.5,.5,7.5> }
