// A storm at sea, as a short loop of frames (clock 0..1 runs once round the swell): a ship heeling
// hard under bare masts while the breaking crests run past and a flash of lightning lights the cloud.
#version 3.7;
#declare Saat = 86;
#include "raum.inc"
#declare Phase = clock * 2 * pi;
// a heavy sea: long swells with breaking crests, little of the sky mirrored in it
plane { y, 0 pigment { srgb <.30,.38,.40> }
  normal { average normal_map { [1 waves 1.2 phase clock scale 9 rotate 20*y] [1 wrinkles 1.4 scale <3,1,1.5> translate <-clock * 6, 0, 0>] } }
  finish { diffuse .7 reflection .02 specular .5 roughness .02 } }
// the lightning: two frames of the loop much brighter
#declare Blitz = (clock > .55 & clock < .62) * .7;
Sonne(<.2,.6,-.6>, <.95,.97,1>, 1.6 + Blitz)
Himmel(<.70,.74,.76>, <.62,.66,.70>, <.50,.54,.58>, <.80,.82,.84>, .45)
Dunst(<.74,.78,.80>, 700)
object { Schiff(Karacke, <.85,.1,.1>) rotate <-14 + 7 * sin(Phase), -30, 9 * sin(Phase + .8)> translate <4, -1.5 + .6 * sin(Phase), 56> }
// white crests and spray on the swell, the nearer the larger; they run past with the wind and wrap round
#for (I, 0, 80) #local Z = Zwischen(12,160); #local X0 = Zwischen(-1,1); #local X = mod(X0 + 1 + clock * 2, 2) - 1;
  sphere { 0, 1 scale <Zwischen(2,5),Zwischen(.3,.8),Zwischen(1,2)> * Z / 40 * (1 - pow(abs(X), 8))
    translate <X * Z * .6,0,Z> pigment { srgb <.93,.95,.96> } normal { bumps .6 scale .3 } finish { diffuse .9 } } #end
