// bild 1920 480
// Le Havre: timbered houses under slate roofs behind the harbour mole, a fortress tower on the cliff; a breezy day with racing clouds.
#version 3.7;
#declare Saat = 41;
#include "hafen.inc"
#declare Stil = Nord; #declare Dachton = <.24,.26,.31>; #declare KaiT = 70; #declare Hang = 1.6; #declare Reihen = 6; #declare Unterbau = 0;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 200;
#declare Sockelhaut = texture { Fels }
Strahlung(.6)
Sonne(<-.7,.6,-.6>, <1,.92,.80>, 1.55)
Himmel(<.94,.90,.84>, <.76,.80,.84>, <.36,.52,.76>, <.96,.96,.96>, .22)
Dunst(<.82,.84,.86>, 2000)
Wasser(<.10,.20,.26>, .8)

Setze(0, 741,305,112,50)
Setze(1, 648,302,75,54)
Setze(2, 1672,0,246,266)
Setze(3, 890,256,128,214)
Setze(4, 1144,252,234,175)
Setze(6, 240,242,102,103)
Setze(7, 464,223,152,136)
Setze(8, 0,230,226,172)
Setze(9, 1576,218,46,132)

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
// The cliff behind the town, the fortress on its edge.
Klippe(60, 320, 300, 430, 25, 55, 30)
#for (I, 0, 12) sphere { 0, 1 scale <Zwischen(140,220), Zwischen(25,50), 120> translate <I*120 - 700, 0, Zwischen(700,850)> texture { Fleckig(srgb <.38,.48,.26>, 60) } } #end
object { Schiff(Pinasse, <.1,.2,.7>) scale .6 rotate 160*y translate Fuss(1750, 470, 0) }
object { Ruderboot rotate 70*y translate Fuss(1300, 455, 0) }
