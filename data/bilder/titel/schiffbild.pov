// bild 208 168
// The ship painted on the title book's left page (logbuchtisch.pov lays this picture on the page): a galleon of
// the harbours under all sail on a fresh sea, seen from a little above her lee bow, a bright sky with clouds.
#version 3.7;
#declare Saat = 11;
#include "material.inc"
#include "haeuser.inc"
#include "schiffe.inc"
global_settings { assumed_gamma 1 }
camera { perspective location <-31, 10, -46> look_at <1, 11.3, 0> angle 37 right x * 208 / 168 }
light_source { <-400, 500, -300> srgb <1,.96,.88> * 1.25 }
light_source { <300, 200, -400> srgb <.55,.62,.75> * .35 shadowless }
sky_sphere { pigment { gradient y color_map { [0 srgb <.86,.88,.86>] [.12 srgb <.62,.74,.86>] [.4 srgb <.36,.54,.78>] } } }
// clouds low over the horizon
#declare Wolke = seed(Saat);
#for (I, 0, 5) #local WX = -240 + I * 95 + rand(Wolke) * 30; #local WY = 30 + rand(Wolke) * 40;
  union { #for (K, 0, 5) sphere { <(K - 2.5) * 14 + rand(Wolke) * 8, rand(Wolke) * 8 + (K = 2 | K = 3 ? 9 : 0), 0>, 11 + rand(Wolke) * 7 } #end
    scale <1, .55, .4> translate <WX, WY, 420> pigment { srgbt <.97,.96,.93,.15> } finish { ambient .55 diffuse .45 } no_shadow } #end
// the sea: long swells and small waves, darker into the distance
plane { y, 0 texture { pigment { gradient z scale 600 color_map { [0 srgb <.14,.30,.38>] [1 srgb <.26,.42,.50>] } }
  normal { average normal_map { [1 waves .5 frequency .08 scale <40,1,20>] [.6 wrinkles .4 scale <3,1,1.5>] } } finish { specular .5 roughness .02 reflection .18 } } }
// white water at the bow
#for (I, 0, 9) sphere { <10 - I * .9, .1, (I < 5 ? 3.4 : -3.4) + sin(I) * .4>, 1.1 - I * .07 scale <1,.25,1> pigment { srgb <.94,.95,.96> } } #end
object { Schiff(Galeone, <.85,.10,.10>) rotate 30*y translate <0, -.3, 0> }
