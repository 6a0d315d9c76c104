// bild 1088 480
// The pirate cove of Irland: plank huts and a tavern on the cliffs round a hidden bay; a stormy dusk with lanterns lit.
#version 3.7;
#declare Saat = 131; #declare Bildbreite = 1088;
#include "hafen.inc"
#declare Stil = Huette; #declare KaiT = 96; #declare Hang = 2.4; #declare Reihen = 3; #declare Dichte = .4; #declare Unterbau = 0;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 160;
#declare Sockelhaut = texture { Fels } #declare Kaihaut = texture { Sand }
Strahlung(.8)
Sonne(<.9,.3,-.35>, <1,.72,.50>, 1.7)
Himmel(<1,.62,.36>, <.62,.56,.56>, <.26,.30,.40>, <.50,.48,.52>, .26)
Dunst(<.56,.52,.50>, 1400)
Wasser(<.06,.16,.16>, .9)

Setze(0, 430,275,125,65)
Setze(1, 305,260,130,65)
Setze(3, 607,246,112,123)
Setze(4, 745,315,95,85)
#declare TWeit = 110; Setze(6, 52,150,75,200)

Kai(-80, 80)
Stadt(-80, 80)
Platz(-40, 40, KaiT + 4, KaiT + 40, 40)
// Cliffs close the cove on both sides; the open sea shows between them.
Klippe(-170, -70, 110, 320, 20, 60, 40)
Klippe(70, 200, 140, 320, 20, 60, 40)
Klippe(-260, -120, 330, 460, 40, 90, 20)
Klippe(120, 280, 330, 460, 40, 90, 20)
#for (I, 0, 10) object { Laterne translate <Zwischen(-40,40), Boden, KaiT + Zwischen(1,6)> } #end
object { Schiff(Pinasse, <.05,.05,.05>) scale .7 rotate 200*y translate Fuss(960, 462, 0) }
object { Schiff(Kogge, <.05,.05,.05>) scale .5 rotate 30*y translate Fuss(215, 420, 0) }
object { Ruderboot rotate 30*y translate Fuss(620, 440, 0) }
