// bild 640 480
// The church: a nave of stone with tall windows, the altar with its cross and candles.
#version 3.7;
#declare Saat = 48;
#include "raum.inc"
Zimmer(texture { Grauquader }, texture { Fliesen }, 10, 8)
Lampe(<0,4,6>, <1,.85,.55>, 1.2) Tageslicht(<-.2,.6,-.8>, <1,.95,.85>, .6) Fuelle(.3)
#for (X, -3, 3, 6) object { Stubenfenster scale <1.2,3.2,1> translate <X,2.5,Wand - .05> } #end
box { <-1.2,0,7>, <1.2,1.1,7.8> texture { Sandstein } } object { Kreuz scale 1.4 translate <0,1.1,7.5> }
#for (X, -.9, .9, 1.8) object { Kerze scale 1 translate <X,1.1,7.2> } #end
#for (Z, 1.5, 5, 1.2) #for (S, -1, 1, 2) box { <S * .6,0,Z>, <S * 3,.5,Z + .4> texture { Holz } } box { <S * .6,.5,Z + .35>, <S * 3,1,Z + .45> texture { Holz } } #end #end
