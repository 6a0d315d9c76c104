// bild 1920 480
// Antwerpen: stepped brick gables on the Scheldt under a cathedral spire; a clear, cool morning.
#version 3.7;
#declare Saat = 31;
#include "hafen.inc"
#declare Stil = Treppe; #declare KaiT = 70; #declare Hang = 1.0; #declare Reihen = 6; #declare Unterbau = 1;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 240;
#declare Sockelhaut = texture { Stein }
Strahlung(.6)
Sonne(<.7,.55,-.6>, <1,.93,.84>, 1.5)
Himmel(<.96,.92,.84>, <.80,.84,.88>, <.40,.58,.82>, <.97,.96,.94>, .04)
Dunst(<.86,.88,.90>, 2400)
Wasser(<.10,.22,.30>, .3)

Setze(0, 583,330,222,84)
Setze(1, 0,254,218,105)
Setze(2, 290,156,112,180)
Setze(3, 444,151,94,192)
Setze(4, 578,192,120,146)
Setze(6, 1839,277,81,139)
Setze(7, 1456,199,238,117)
Setze(8, 1178,278,198,117)
Setze(9, 1041,175,121,137)

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
object { Turm(14, 62, 1, Sandstein) translate <20,4,420> }
#for (I, 0, 12) sphere { 0, 1 scale <Zwischen(140,220), Zwischen(12,24), 120> translate <I*120 - 700, 0, Zwischen(700,850)> texture { Fleckig(srgb <.44,.52,.28>, 60) } } #end
object { Schiff(Pinasse, <.9,.75,.1>) scale .6 rotate 160*y translate Fuss(1500, 470, 0) }
object { Ruderboot rotate 70*y translate Fuss(900, 455, 0) }
