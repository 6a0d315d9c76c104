// bild 1920 480
// La Coruna: white walls and glazed galleries on the Atlantic, a lighthouse tower on the headland; a cool silver morning.
#version 3.7;
#declare Saat = 71;
#include "hafen.inc"
#declare Stil = Sued; #declare KaiT = 70; #declare Hang = 1.2; #declare Reihen = 6; #declare Unterbau = 0;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 240;
#declare Sockelhaut = texture { Fels }
Strahlung(.6)
Sonne(<.6,.5,-.7>, <.96,.94,.90>, 1.45)
Himmel(<.90,.90,.88>, <.78,.82,.86>, <.44,.56,.72>, <.94,.94,.96>, .18)
Dunst(<.84,.86,.88>, 1900)
Wasser(<.08,.20,.26>, .5)

Setze(0, 530,410,200,70)
Setze(1, 34,242,72,105)
Setze(2, 170,192,184,172)
Setze(3, 900,290,105,85)
Setze(4, 756,240,145,145)
Setze(6, 450,280,142,107)
Setze(7, 1084,213,186,151)
Setze(8, 1378,192,150,124)
Setze(9, 1572,151,166,175)

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
union { sphere { 0, 1 scale <140,40,60> translate <330,0,520> } object { Turm(12, 46, 0, Grauquader) translate <330,30,500> } texture { Fels } }
#for (I, 0, 9) sphere { 0, 1 scale <Zwischen(160,260), Zwischen(30,60), 140> translate <I*160 - 700, 0, Zwischen(850,1000)> texture { Fleckig(srgb <.36,.46,.28>, 80) } } #end
object { Schiff(Pinasse, <.85,.75,.1>) scale .6 rotate 160*y translate Fuss(1500, 470, 0) }
object { Ruderboot rotate 70*y translate Fuss(900, 455, 0) }
