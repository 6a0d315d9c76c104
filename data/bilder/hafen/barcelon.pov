// bild 1920 480
// Barcelona: ochre stone and tiled roofs below the hill, gothic towers; a red sunset over the sea.
#version 3.7;
#declare Saat = 101;
#include "hafen.inc"
#declare Stil = Sued; #declare KaiT = 70; #declare Hang = 1.8; #declare Reihen = 7; #declare Unterbau = 1;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 240;
#declare Sockelhaut = texture { Putzweiss }
Strahlung(.6)
Sonne(<.9,.22,-.4>, <1,.66,.44>, 1.7)
Himmel(<1,.64,.40>, <.92,.66,.56>, <.36,.40,.62>, <1,.76,.60>, .12)
Dunst(<.96,.74,.58>, 1800)
Wasser(<.14,.16,.24>, .35)

Setze(0, 335,340,170,90)
Setze(1, 480,270,75,65)
Setze(2, 205,180,95,190)
Setze(3, 570,275,70,60)
Setze(4, 680,280,125,55)
Setze(6, 1155,275,120,80)
Setze(7, 1325,210,130,135)
Setze(8, 805,210,190,125)
Setze(9, 0,190,200,155)

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
#for (I, 0, 9) sphere { 0, 1 scale <Zwischen(160,260), Zwischen(60,110), 140> translate <I*160 - 700, 0, Zwischen(800,950)> texture { Fleckig(srgb <.48,.42,.30>, 80) } } #end
object { Turm(9, 40, 2, Sandstein) translate <-30,8,300> } object { Turm(9, 40, 2, Sandstein) translate <-12,8,300> }
object { Schiff(Pinasse, <.9,.75,.1>) scale .6 rotate 160*y translate Fuss(900, 470, 0) }
object { Ruderboot rotate 70*y translate Fuss(900, 455, 0) }
