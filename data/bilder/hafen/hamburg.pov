// bild 1920 480
// Hamburg: red brick and timber on the Elbe, a late afternoon after rain; copper spires and stepped gables.
#version 3.7;
#declare Saat = 11;
#include "hafen.inc"
#declare Stil = Nord; #declare KaiT = 80; #declare Hang = 1.4; #declare Reihen = 6;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>;
Strahlung(.55)
Sonne(<.7,.7,-.6>, <1,.88,.72>, 1.5)
Himmel(<.98,.86,.70>, <.80,.82,.84>, <.40,.56,.76>, <.96,.93,.88>, .08)
Dunst(<.88,.84,.78>, 2400)
Wasser(<.08,.22,.28>, .4)

Setze(0, 141,319,79,65)
Setze(1, 210,266,128,55)
Setze(2, 356,204,92,148)
Setze(3, 680,182,150,156)
Setze(4, 1188,184,94,204)
Setze(6, 1768,290,80,96)
#declare Stil = Treppe; Setze(7, 1592,204,148,141) #declare Stil = Nord;
Setze(8, 1480,208,52,175)
#declare Stil = Treppe; Setze(9, 458,153,60,177) #declare Stil = Nord;

Kai(-140, 140)
Stadt(-140, 140)
object { Turm(8, 28, 1, Ziegel) translate <-30,9,190> }
object { Turm(9, 34, 1, Dunkelziegel) translate <60,9,210> }
#for (I, 0, 13) sphere { 0, 1 scale <Zwischen(90,170), Zwischen(20,44), 120> translate <I*95 - 620, 0, Zwischen(520,700)> texture { Fleckig(srgb <.40,.50,.25>, 60) } } #end
object { Schiff(Kogge, <.85,.1,.1>) scale .55 rotate 160*y translate Fuss(960, 420, 0) }
object { Schiff(Karacke, <.1,.2,.7>) scale .4 rotate 20*y translate Fuss(1400, 330, 0) }
object { Ruderboot translate Fuss(620, 440, 0) }
object { Ruderboot rotate 120*y translate Fuss(1050, 380, 0) }
