// bild 1920 480
// Bayonne: white houses with red timbers and green shutters where two rivers meet, the hills of the south beyond; a soft warm afternoon.
#version 3.7;
#declare Saat = 61;
#include "hafen.inc"
#declare Stil = Sued; #declare KaiT = 70; #declare Hang = 1.4; #declare Reihen = 6; #declare Unterbau = 1;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 240;
#declare Sockelhaut = texture { Putzweiss }
Strahlung(.6)
Sonne(<-.6,.65,-.6>, <1,.90,.74>, 1.5)
Himmel(<.98,.88,.74>, <.82,.84,.84>, <.42,.58,.80>, <.98,.96,.92>, .08)
Dunst(<.90,.88,.82>, 2000)
Wasser(<.10,.24,.26>, .35)

Setze(0, 40,238,106,103)
Setze(1, 238,300,198,67)
Setze(2, 480,175,84,213)
Setze(3, 1225,328,120,75)
Setze(4, 630,330,120,110)
Setze(6, 1382,346,80,60)
Setze(7, 975,274,112,116)
Setze(8, 785,300,210,90)
Setze(9, 1580,223,256,168)
// The message in a bottle drifts by the quay.
object { union { cylinder { 0, x * 1.1, .22 } cone { x * 1.1, .22, x * 1.5, .08 } } pigment { srgbt <.3,.55,.35,.4> } finish { specular .8 reflection .2 }
  rotate 15*z rotate -20*y translate Fuss(814, 453, 0) + <0,.1,0> }

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
#for (I, 0, 9) sphere { 0, 1 scale <Zwischen(160,260), Zwischen(50,90), 140> translate <I*160 - 700, 0, Zwischen(850,1000)> texture { Fleckig(srgb <.40,.48,.30>, 80) } } #end
object { Schiff(Pinasse, <.1,.2,.7>) scale .45 rotate 160*y translate Fuss(1880, 476, 0) }
object { Ruderboot rotate 70*y translate Fuss(900, 455, 0) }
