// bild 1920 480
// Cadiz: white cubes and flat roofs with watchtowers and a domed church on the sea; a blinding midday.
#version 3.7;
#declare Saat = 97;
#include "hafen.inc"
#declare Stil = Orient; #declare KaiT = 70; #declare Hang = 0.6; #declare Reihen = 6; #declare Unterbau = 1;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 240;
#declare Sockelhaut = texture { Putzweiss }
Strahlung(.6)
Sonne(<-.3,.9,-.4>, <1,.96,.86>, 1.5)
Himmel(<.96,.94,.88>, <.80,.88,.92>, <.30,.56,.86>, <1,1,1>, -.1)
Dunst(<.92,.92,.90>, 2600)
Wasser(<.06,.28,.36>, .3)

Setze(0, 425,295,145,60)
Setze(1, 345,255,80,80)
Setze(2, 4,120,234,139)
Setze(3, 810,270,145,105)
Setze(4, 1010,168,138,175)
Setze(6, 1795,270,120,125)
Setze(7, 1306,196,258,158)
Setze(8, 645,260,105,90)
Setze(9, 755,190,50,160)

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
#for (I, 0, 8) object { Turm(4, Zwischen(14,20), 0, Putzweiss) translate <Zwischen(-120,140), 3, Zwischen(120,260)> } #end
object { Kuppel(9, srgb <.85,.70,.30>) translate <50,3,240> }
object { Schiff(Pinasse, <.85,.75,.1>) scale .6 rotate 160*y translate Fuss(300, 470, 0) }
object { Ruderboot rotate 70*y translate Fuss(900, 455, 0) }
