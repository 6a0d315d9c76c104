// The test video of setup and install, rendered frame by frame (clock 0..1 over the film): a caravel
// sails at sunset past the harbour mouth, a lighthouse on the rocks at the right, the long swell
// gleaming with the low sun.
#version 3.7;
#declare Saat = 58;
#include "raum.inc"
#declare Phase = clock * 2 * pi;
plane { y, 0 pigment { srgb <.16,.14,.22> }
  normal { average normal_map { [1 waves .7 phase clock scale 6 rotate 10*y] [.6 wrinkles .5 scale <2.4,1,1.2> translate <clock * 3, 0, 0>] } }
  finish { diffuse .45 reflection { .15, .7 } specular .6 roughness .008 } }
Sonne(<.25,.08,1>, <1,.72,.45>, 1.5)
Himmel(<1,.62,.38>, <.86,.52,.46>, <.30,.26,.45>, <.95,.70,.60>, .1)
Dunst(<.82,.56,.48>, 2600)
// the low sun itself, and the far hills of the coast
sphere { <1100, 120, 4000>, 150 pigment { srgb <1,.88,.62> } finish { emission 1.4 diffuse 0 } no_shadow }
#for (I, 0, 9) sphere { <-3000 + I * 520 + Zwischen(-150, 150), -40, 5200>, 1 scale <Zwischen(500, 900), Zwischen(120, 230), 300> pigment { srgb <.34,.24,.32> } finish { diffuse .5 } } #end
// the rocks of the harbour mouth and the lighthouse on them
union { box { <-1,-1,-1>, <1,1,1> scale <14,7,10> rotate <4,20,-6> }
  box { <-1,-1,-1>, <1,1,1> scale <10,10,8> rotate <-5,50,8> translate <-9,0,6> }
  box { <-1,-1,-1>, <1,1,1> scale <9,5,12> rotate <0,-15,3> translate <12,0,-4> }
  texture { Fels scale 2 } translate <64, 0, 170> }
object { Turm(5, 16, 0, texture { Stein }) translate <62, 9, 168> }
cylinder { <62, 25, 170.5>, <62, 27.5, 170.5>, 1.6 pigment { srgb <1,.85,.45> } finish { emission 1.2 } no_shadow }
light_source { <62, 26.2, 170.5> srgb <1,.8,.45> * .6 fade_distance 20 fade_power 2 }
// the caravel running in from the left, lifting on the swell
object { Schiff(Kraweel, <.85,.1,.1>) rotate <2 * sin(Phase * 2), 8, 3 * sin(Phase * 2 + 1)>
  translate <-38 + clock * 40, -.5 + .25 * sin(Phase * 2), 85> }
