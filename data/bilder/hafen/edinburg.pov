// bild 1920 480
// Edinburgh: grey stone houses climbing to a castle on its rock above the firth; cold light breaking through haze.
#version 3.7;
#declare Saat = 23;
#include "hafen.inc"
#declare Stil = Burg; #declare KaiT = 72; #declare Hang = 2.2; #declare Reihen = 8; #declare Unterbau = 0;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 150;
#declare Sockelhaut = texture { Fels }
Strahlung(.6)
Sonne(<-.6,.6,-.7>, <1,.88,.74>, 1.5)
Himmel(<.96,.86,.74>, <.74,.76,.80>, <.38,.48,.64>, <.90,.90,.92>, .16)
Dunst(<.74,.77,.80>, 1500)
Wasser(<.10,.18,.22>, .6)

Setze(0, 80,280,127,73)
Setze(1, 472,165,136,146)
Setze(2, 434,55,196,98)
Setze(3, 858,165,144,148)
Setze(4, 1145,290,147,120)
#declare TWeit = 120; Setze(6, 1700,0,223,150) #declare TWeit = 150;
Setze(7, 1024,170,100,124)
Setze(8, 1430,122,80,172)
Setze(9, 1500,28,100,273)

Kai(-120, 130)
Stadt(-120, 130)
// The castle rock behind the town, crags and walls on top.
union { #for (I, 0, 16) sphere { 0, 1 scale <Zwischen(30,70), Zwischen(20,48), 40> rotate Zwischen(-20,20)*z translate <Zwischen(-150,40), Zwischen(-5,10), Zwischen(430,470)> } #end
  texture { Fels scale 3 } }
union { #for (X, -130, 0, 26) object { Turm(9, 14, 0, Grauquader) translate <X,48,400> } box { <X,48,402>, <X + 26,58,408> texture { Grauquader } } #end
  object { Haus(Burg, 18, 5) translate <-90,48,410> } object { Turm(12, 22, 2, Grauquader) translate <-50,48,412> } object { Flagge(14, 6, 4, <.1,.2,.7>, <.95,.95,.95>, 1) translate <-50,86,418> } }
#for (I, 0, 10) sphere { 0, 1 scale <Zwischen(120,220), Zwischen(40,90), 120> translate <I*130 - 700, 0, Zwischen(700,900)> texture { Fleckig(srgb <.36,.42,.30>, 60) } } #end
object { Schiff(Galeone, <.1,.2,.7>) scale .45 rotate 200*y translate Fuss(740, 440, 0) }
object { Schiff(Pinasse, <.1,.2,.7>) scale .6 rotate 10*y translate Fuss(1650, 300, 0) }
object { Ruderboot rotate 60*y translate Fuss(400, 430, 0) }
