// bild 640 480
// The view through the spyglass: a round field of sea and sky in the brass tube, a log strip below for the words of the lookout.
#version 3.7;
#declare Saat = 6;
#include "raum.inc"
Wasser(<.14,.26,.32>, .5)
Sonne(<-.3,.6,-.6>, <1,.95,.85>, 1.3)
Himmel(<.90,.90,.86>, <.74,.82,.90>, <.48,.64,.84>, <.98,.97,.95>, .12)
Dunst(<.86,.88,.88>, 5000)
// the tube: everything outside the round field (centre 320, 300, radius 160) is the dark inside of the glass,
// darkest at the top, where the lookout's words stand in white
#declare Mitte = Punkt(320, 300, 1);
union { difference { box { <-1,0,1>, <1,3,1.01> } cylinder { Mitte - z, Mitte + z, 160 / Brennweite } }
  torus { 160 / Brennweite, .012 rotate 90*x translate Mitte - .006*z texture { Messing } }
  pigment { gradient y scale 3 color_map { [0 srgb <.16,.12,.08>] [.55 srgb <.07,.05,.04>] [1 srgb <.03,.02,.02>] } } finish { diffuse .3 specular .1 } no_shadow }
