// bild 640 480
// The ship at sea under a bright sky: the bow lifting on a long swell, a calm light above for the date.
#version 3.7;
#declare Saat = 94;
#include "raum.inc"
#declare Wand = 400;
Wasser(<.14,.24,.28>, .6)
Sonne(<-.3,.7,-.6>, <1,.95,.85>, 1.3)
Himmel(<.92,.90,.84>, <.80,.86,.92>, <.55,.70,.88>, <.98,.97,.95>, .05)
Dunst(<.88,.88,.86>, 3000)
object { Schiff(Galeone, <.85,.1,.1>) rotate -25*y translate <6,-1,38> }
object { Schiff(Kraweel, <.1,.3,.7>) scale .8 rotate 40*y translate <-60,-.6,160> }
