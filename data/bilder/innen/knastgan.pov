// bild 640 480
// The prison corridor: a vaulted stone passage, barred doors on both sides, the gaoler with his lantern.
#version 3.7;
#declare Saat = 79;
#include "raum.inc"
Zimmer(texture { Grauquader }, texture { Pflaster }, 5, 4)
Lampe(<.5,2.6,3>, <1,.75,.4>, 1.4) Fuelle(.2)
#for (Z, 2, 7, 2.5) #for (S, -1, 1, 2) object { Gitter scale <1.4,2.2,1> rotate 90*y translate <S * 2.45,0,Z> } #end #end
object { Figur(<.30,.25,.20>, <.2,.15,.1>, <.86,.64,.50>, 2, 3, 1) translate <.8,0,5> }
object { Laterne scale .5 translate <-.3,0,4> }
