// bild 640 480
// A storm at sea, drawn bright because the game dims it: seen from the trough, a great wave towers on the left with
// its crest breaking in the upper corner, where the storm sets the player's own ship; a second ship of the fleet
// heels under bare masts in the next trough, low clouds and slanting rain over the white-streaked sea.
#version 3.7;
#declare Saat = 86;
#include "material.inc"
#include "schiffe.inc"
#include "functions.inc"
// the eye rides low in a trough, 3 m over the mean sea, looking a little up at the wave
camera { perspective location <0, 3, 0> right x*640 up y*480 direction <0, 0, 600> }
// The sea's height (metres) at x, z: long swells from the left, a steep wave running towards the eye whose crest
// stands 12 m high at the left edge, and a rough chop over all.
#declare Wellenhoehe = function(x, z) {
  .9 * sin(.22 * x + .09 * z) + .7 * sin(.13 * z - .31 * x + 1.3) + .5 * sin(.05 * x - .42 * z)
  + 11 * exp(-pow((x + 21 + .45 * (z - 50)) / select(x + 21 + .45 * (z - 50), 9, 4.5), 2)) * exp(-pow((z - 50) / 38, 2))
  + 1.1 * (f_noise3d(x * .3, 0, z * .3) - .5) }
isosurface { function { y - Wellenhoehe(x, z) } contained_by { box { <-140,-5,.6>, <140,18,900> } } max_gradient 3.5 accuracy .02
  // the sea darkens in the troughs, is streaked with foam on the backs of the swells and breaks white at the crest
  #local See = pigment { bozo turbulence .8 scale <2.6,1,1.1> color_map { [0 srgb <.18,.27,.30>] [.6 srgb <.27,.36,.38>] [.7 srgb <.36,.45,.47>] [.74 srgb <.72,.78,.80>] [.78 srgb <.34,.43,.45>] [.9 srgb <.26,.35,.37>] [1 srgb <.22,.31,.34>] } }
  #local Gischt = pigment { granite turbulence .4 scale 2.5 color_map { [0 srgb <.94,.95,.96>] [.5 srgb <.84,.88,.89>] [.75 srgb <.45,.54,.56>] [1 srgb <.94,.95,.96>] } }
  pigment { gradient y turbulence .04 scale 20 translate -5*y pigment_map { [0 See] [.55 See] [.68 Gischt] [1 Gischt] } }
  normal { average normal_map { [1 wrinkles 1.6 scale <2.5,1,1.2>] [1 bumps .9 scale .5] } }
  finish { diffuse .75 reflection .015 specular .3 roughness .03 } }
// spray blown off the breaking crest
#for (I, 0, 2500) #local X = Zwischen(-42, -4); #local Z = Zwischen(25, 80); #local H = Wellenhoehe(X, Z);
  #if (H > 6.8) sphere { 0, Zwischen(.04, .12) translate <X + Zwischen(-1.5,1),H + Zwischen(0,2.2),Z> pigment { srgbt <.95,.96,.97,.3> } finish { diffuse .9 } no_shadow } #end #end
// the second ship, heeling hard in the next trough, sails furled
object { Schiff(Karacke, <.85,.1,.1>) rotate 16*z rotate -24*y translate <16,Wellenhoehe(16, 110) - 1.4,110> }
Sonne(<-.3,.5,-.5>, <.90,.93,.98>, 1.35)
light_source { <0, 30, -40> srgb <.55,.6,.65> * .35 shadowless }
// a torn, low sky: darker to the right where the squall comes
sky_sphere { pigment { gradient x color_map { [0 srgb <.62,.66,.70>] [.5 srgb <.44,.48,.52>] [1 srgb <.62,.66,.70>] } }
  pigment { wrinkles scale <.3,.06,.3> color_map { [.3 srgbt <1,1,1,1>] [.6 srgbt <.50,.53,.57,.2>] [1 srgbt <.30,.32,.36,.05>] } } }
Dunst(<.66,.70,.73>, 420)
// rain: thin slanting streaks between the eye and the wave
#for (I, 0, 420) #local Z = Zwischen(6, 60); #local X = Zwischen(-1.1, 1.1) * Z * .55; #local Y = Zwischen(-1, 1.9) * Z * .42;
  cylinder { <X,Y,Z>, <X + .35 * Z / 30,Y - 1.6 * Z / 30,Z>, .012 * Z / 30 pigment { srgbt <.86,.90,.94,.72> } finish { diffuse .6 ambient .3 } no_shadow } #end
