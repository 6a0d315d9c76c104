// bild 1920 480
// Algier: white cubes climbing to the kasbah, domes and minarets, palms by the mole; hot light in a dusty haze.
#version 3.7;
#declare Saat = 113;
#include "hafen.inc"
#declare Stil = Orient; #declare KaiT = 70; #declare Hang = 3.4; #declare Reihen = 9; #declare Unterbau = 1;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 220;
#declare Sockelhaut = texture { Putzweiss }
Strahlung(.6)
Sonne(<-.4,.75,-.5>, <1,.90,.72>, 1.55)
Himmel(<.98,.88,.70>, <.90,.84,.74>, <.50,.62,.80>, <1,.96,.90>, -.1)
Dunst(<.94,.86,.72>, 1700)
Wasser(<.06,.26,.32>, .3)

Setze(0, 0,200,115,100)
Setze(1, 140,290,160,100)
Setze(2, 500,90,145,355)
Setze(3, 716,199,118,235)
Setze(4, 1112,170,108,213)
Setze(6, 1335,195,60,180)
Setze(7, 1766,79,152,364)

Kai(-140, 140)
Stadt(-140, 140)
Platz(-60, 60, KaiT + 6, KaiT + 90, 90)
#for (I, 0, 14) #local Z = Zwischen(140, 330); #local X = Zwischen(-160, 160) * Z / 140;
  #if (Verdeckt(X - 6, X + 6, 0, 40, Z) = 0) #if (Wahl(.5)) object { Kuppel(Zwischen(3,6), srgb <.30,.55,.45>) translate <X,Gelaende(Z, Boden) + 4,Z> } #else object { Minarett(1.4, Zwischen(24,34)) translate <X,Gelaende(Z, Boden),Z> } #end #end #end
#for (X, -90, 120, 14) #if (Verdeckt(X - 4, X + 4, 2, 12, KaiT + 2) = 0) object { Palme(Zwischen(7,10)) translate <X,Boden,KaiT + 2> } #end #end
#for (I, 0, 9) sphere { 0, 1 scale <Zwischen(160,260), Zwischen(60,110), 140> translate <I*160 - 700, 0, Zwischen(800,950)> texture { Fleckig(srgb <.60,.52,.36>, 80) } } #end
object { Schiff(Pinasse, <.1,.6,.2>) scale .6 rotate 160*y translate Fuss(1500, 470, 0) }
object { Ruderboot rotate 70*y translate Fuss(900, 455, 0) }
