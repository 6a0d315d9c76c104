// The ship under sail, as a short loop of frames (clock 0..1 runs once round the swell): a galleon
// running before the wind, lifting and rolling on the long swell while the sea moves past.
#version 3.7;
#declare Saat = 94;
#include "raum.inc"
#declare Wand = 400;
#declare Phase = clock * 2 * pi;
// the swell travels with the clock; its pattern repeats after one turn so the film loops
plane { y, 0 pigment { srgb <.14,.24,.28> }
  normal { average normal_map { [1 waves .9 phase clock scale 7 rotate 15*y] [.6 wrinkles .6 scale <2.2,1,1.1> translate <clock * 4.4, 0, 0>] } }
  finish { diffuse .5 reflection { .10, .6 } specular .4 roughness .01 } }
Sonne(<-.3,.7,-.6>, <1,.95,.85>, 1.3)
Himmel(<.92,.90,.84>, <.80,.86,.92>, <.55,.70,.88>, <.98,.97,.95>, .05)
Dunst(<.88,.88,.86>, 3000)
object { Schiff(Galeone, <.85,.1,.1>) rotate <3 * sin(Phase), -25, 4 * sin(Phase + 1.2)>
  translate <6 + clock * 1.2, -1 + .35 * sin(Phase), 38> }
object { Schiff(Kraweel, <.1,.3,.7>) scale .8 rotate <0, 40, 2 * sin(Phase + 2)> translate <-60 - clock * 2, -.6, 160> }
// foam at the bow and along the side
#for (I, 0, 14) #local Z = I / 14;
  sphere { 0, 1 scale <.9 + Z, .12, .5> translate <6 + clock * 1.2 - 8 + Z * 11 + .4 * sin(Phase + I), .05, 38 - 5 + Z * 4>
    pigment { srgb <.92,.94,.95> } normal { bumps .5 scale .2 } finish { diffuse .9 } } #end
