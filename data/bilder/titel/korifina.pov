// bild 640 480
// The first picture of the game: a galleon running before the evening wind on the open sea, the name of the game
// carved in gilt letters in the sky.
#version 3.7;
#declare Bildbreite = 640;
#declare Saat = 11;
#include "material.inc"
#include "kamera.inc"
#include "kai.inc"
#include "figuren.inc"
#include "schiffe.inc"
#include "schilder.inc"
Strahlung(.55)
Sonne(<.7,.18,.6>, <1,.78,.52>, 1.5)
Himmel(<1,.72,.48>, <.92,.62,.48>, <.30,.36,.58>, <1,.80,.66>, .05)
Dunst(<.95,.72,.55>, 2600)
Wasser(<.10,.17,.24>, .6)
// Open sea to the horizon: hills or a headland far off in the evening haze read as pale sails.
// The galleon, the player's ship, and a smaller ship in the distance.
object { Schiff(Galeone, <.85,.1,.1>) scale .8 rotate -28*y translate Fuss(250, 462, 0) }
object { Schiff(Kraweel, <.1,.3,.7>) scale .9 rotate 20*y translate Fuss(560, 250, 0) }
// The name in gilt letters, high above the horizon.
#declare Gold = texture { pigment { srgb <.92,.70,.28> } finish { specular .7 roughness .02 metallic reflection .25 diffuse .8 } }
#declare Name = text { ttf "timrom.ttf" "Kordavine" .25, 0 }
#declare T = 150;
light_group { light_source { <-60, 40, -80> srgb <1,.9,.75> * 1.3 parallel point_at Punkt(320, 100, T) }
  object { Name scale 11.5 translate <-2.28,0,0>*11.5 texture { Gold } translate Punkt(320, 86, T) }
  object { text { ttf "timrom.ttf" "Anno Domini 1558" .2, 0 } scale 3.4 translate <-3.9,0,0>*3.4 texture { Gold } translate Punkt(320, 128, T) }
  global_lights on }
