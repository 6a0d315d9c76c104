// bild 640 480
// The view through the spyglass: a round field of sea and sky in the brass tube, a log strip below for the words of the lookout.
#version 3.7;
#declare Saat = 6;
#include "raum.inc"
Wasser(<.14,.26,.32>, .5)
Sonne(<-.3,.6,-.6>, <1,.95,.85>, 1.3)
Himmel(<.90,.90,.86>, <.74,.82,.90>, <.48,.64,.84>, <.98,.97,.95>, .12)
Dunst(<.86,.88,.88>, 5000)
// the tube: everything outside the round field is the dark brass of the glass, with the log strip below
#declare Rand = difference { box { <-1,-1,0>, <1,1,.01> } cylinder { <.0,.15,-1>, <0,.15,1>, .62 } };
union { object { Rand } torus { .62, .03 rotate 90*x translate <0,.15,-.005> texture { Messing } }
  pigment { srgb <.12,.09,.06> } finish { specular .3 } scale <.58,.58,1> translate <0,Auge,1> }
box { Punkt(40,380,.9), Punkt(600,472,.9) + <0,0,.001> texture { Papier } }
