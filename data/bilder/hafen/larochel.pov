// bild 1920 480
// La Rochelle: pale limestone and low tiled roofs behind the great harbour towers; a golden evening.
#version 3.7;
#declare Saat = 53;
#include "hafen.inc"
#declare Stil = Sued; #declare KaiT = 70; #declare Hang = 0.8; #declare Reihen = 6; #declare Unterbau = 1;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 240;
#declare Sockelhaut = texture { Putzweiss }
Strahlung(.6)
Sonne(<.85,.35,-.4>, <1,.78,.56>, 1.6)
Himmel(<1,.80,.58>, <.90,.78,.70>, <.46,.54,.72>, <1,.86,.72>, .1)
Dunst(<.96,.84,.70>, 2200)
Wasser(<.12,.20,.26>, .35)

Setze(0, 640,300,131,84)
Setze(1, 582,189,100,156)
Setze(2, 876,91,140,271)
Setze(3, 0,146,160,208)
Setze(4, 182,153,154,168)
Setze(6, 1222,247,110,84)
Setze(7, 1722,192,184,153)
Setze(8, 1578,189,104,144)
Setze(9, 1410,199,140,136)

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
object { Turm(14, 30, 0, Sandstein) translate <-70,0,150> }
#for (I, 0, 12) sphere { 0, 1 scale <Zwischen(140,220), Zwischen(10,20), 120> translate <I*120 - 700, 0, Zwischen(700,850)> texture { Fleckig(srgb <.50,.52,.30>, 60) } } #end
object { Schiff(Pinasse, <.1,.2,.7>) scale .6 rotate 160*y translate Fuss(1500, 470, 0) }
object { Ruderboot rotate 70*y translate Fuss(900, 455, 0) }
