// bild 640 480
// A whitewashed village church: a plain altar, a painted wooden cross, benches and a single window.
#version 3.7;
#declare Saat = 48;
#include "raum.inc"
Zimmer(texture { Kalk }, texture { Dielen }, 10, 8)
Lampe(<0,4,6>, <1,.85,.55>, 1.2) Tageslicht(<-.2,.6,-.8>, <1,.95,.85>, .6) Fuelle(.3)
object { Stubenfenster scale <1.4,2.4,1> translate <-2.6,2.5,Wand - .05> }
box { <-1,0,7>, <1,1,7.8> texture { Holz } } object { Kreuz scale 1.2 translate <.5,1,7.5> }
object { Figur(<.10,.10,.12>, <.1,.1,.1>, <.86,.64,.50>, 0, 0, 0) translate <-1.8,0,6.5> }
#for (Z, 3.6, 6, 1.2) #for (S, -1, 1, 2) box { <S * .6,0,Z>, <S * 3,.45,Z + .35> texture { Planke } } box { <S * .6,.45,Z + .3>, <S * 3,.9,Z + .38> texture { Planke } } #end #end
