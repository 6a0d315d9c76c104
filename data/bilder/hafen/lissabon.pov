// bild 1920 480
// Lissabon: white and ochre houses stacked up the hills under a castle, terracotta roofs; a warm hazy afternoon.
#version 3.7;
#declare Saat = 83;
#include "hafen.inc"
#declare Stil = Sued; #declare KaiT = 70; #declare Hang = 3.0; #declare Reihen = 9; #declare Unterbau = 1;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 220;
#declare Sockelhaut = texture { Putzweiss }
Strahlung(.6)
Sonne(<-.5,.7,-.5>, <1,.88,.70>, 1.55)
Himmel(<1,.88,.70>, <.86,.84,.80>, <.46,.62,.84>, <1,.97,.92>, .04)
Dunst(<.94,.88,.78>, 2000)
Wasser(<.08,.24,.30>, .3)

Setze(0, 398,213,124,120)
Setze(1, 580,270,160,60)
Setze(2, 160,124,164,280)
Setze(3, 1255,285,110,130)
Setze(4, 960,213,68,108)
Setze(6, 1165,290,90,100)
Setze(7, 760,190,140,140)
Setze(8, 1712,208,40,172)
Setze(9, 1370,180,110,140)

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
union { #for (X, -40, 60, 20) object { Turm(8, 16, 0, Sandstein) translate <X,40,430> } #end box { <-40,40,432>, <68,50,436> texture { Sandstein } } }
#for (I, 0, 9) sphere { 0, 1 scale <Zwischen(160,260), Zwischen(40,70), 140> translate <I*160 - 700, 0, Zwischen(700,900)> texture { Fleckig(srgb <.55,.52,.34>, 80) } } #end
object { Schiff(Pinasse, <.9,.9,.9>) scale .6 rotate 160*y translate Fuss(1500, 470, 0) }
object { Ruderboot rotate 70*y translate Fuss(900, 455, 0) }
