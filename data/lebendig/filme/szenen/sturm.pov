// A storm at sea, as a short loop of frames (clock 0..1 runs once round the swell): a carrack heeling
// in a heavy sea under a low, dark sky, crests breaking white, rain driving past, and a flash of
// lightning that lights the cloud for two frames.
#version 3.7;
#declare Saat = 86;
#include "raum.inc"
#declare Phase = clock * 2 * pi;
#declare Blitz = (clock > .55 & clock < .62);
// the swell: two wave trains that both run a whole number of lengths per turn of the clock, so the
// loop closes; the height field is the sea itself, not only its shading
#declare Welle = function(X, Z) {
  1.1 * sin(X * .21 + Z * .07 - Phase) + .6 * sin(X * .13 - Z * .19 - 2 * Phase + 1.3) + .25 * sin(X * .55 + Z * .31 - 3 * Phase) }
isosurface { function { y - Welle(x, z) } contained_by { box { <-400,-3,2>, <400,3,600> } } accuracy .01 max_gradient 2.2
  texture { pigment { srgb <.10,.15,.17> } finish { diffuse .6 specular .35 roughness .03 reflection .04 } }
  // foam on the crests: white where the sea stands high, streaked by the wind
  texture { pigment { gradient y color_map { [0 srgbt <1,1,1,1>] [.70 srgbt <1,1,1,1>] [.76 srgbt <.80,.84,.86,.4>] [.84 srgbt <.90,.92,.93,.05>] [1 srgbt <.93,.95,.96,0>] }
      scale 4 translate -2.05 * y warp { turbulence <.6,.35,.6> octaves 4 } scale <3,1,1> } finish { diffuse .8 } } }
Sonne(<.2,.6,-.6>, <.85,.88,.95>, .6 + Blitz * .5)
light_source { <-3000, 4000, 9000> srgb <.8,.85,1> * (Blitz * .45) parallel point_at 0 }
Himmel(<.42,.45,.48> * (1 + Blitz * .6), <.34,.37,.40> * (1 + Blitz * .6), <.27,.29,.32> * (1 + Blitz * .6), <.12,.13,.15> * (1 + Blitz * 2.5), .55)
Dunst(<.30,.33,.36> * (1 + Blitz * .6), 320)
object { Schiff(Karacke, <.85,.1,.1>) rotate <-16 + 9 * sin(Phase), -30, 10 * sin(Phase + .8)>
  translate <4, -1.6 + .9 * sin(Phase), 56> }
// rain: thin streaks slanting with the wind, in new places each frame
#declare Regen = seed(floor(clock * 30) + 7);
#for (I, 0, 110) #local Z = 3 + rand(Regen) * 40; #local X = (rand(Regen) - .5) * Z * .9; #local Y = rand(Regen) * Z * .6;
  cylinder { <X, Y, Z>, <X + .35, Y - 1.1, Z>, .008 * Z / 10 pigment { srgbt <.75,.78,.82,.7> } finish { diffuse .3 ambient .2 } no_shadow } #end
