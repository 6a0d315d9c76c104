// bild 640 480
// A storm at sea, drawn bright because the game dims it: a ship heeling under bare masts in the grey spray.
#version 3.7;
#declare Saat = 86;
#include "raum.inc"
// a heavy sea: long swells with breaking crests, little of the sky mirrored in it
plane { y, 0 pigment { srgb <.30,.38,.40> } normal { average normal_map { [1 waves 1.2 scale 9 rotate 20*y] [1 wrinkles 1.4 scale <3,1,1.5>] } }
  finish { diffuse .7 reflection .02 specular .5 roughness .02 } }
Sonne(<.2,.6,-.6>, <.95,.97,1>, 1.6)
Himmel(<.70,.74,.76>, <.62,.66,.70>, <.50,.54,.58>, <.80,.82,.84>, .45)
Dunst(<.74,.78,.80>, 700)
object { Schiff(Karacke, <.85,.1,.1>) rotate -14*x rotate -30*y translate <4,-1.5,56> }
// white crests and spray on the swell, the nearer the larger
#for (I, 0, 80) #local Z = Zwischen(12,160); sphere { 0, 1 scale <Zwischen(2,5),Zwischen(.3,.8),Zwischen(1,2)> * Z / 40 translate <Zwischen(-1,1) * Z * .6,0,Z>
  pigment { srgb <.93,.95,.96> } normal { bumps .6 scale .3 } finish { diffuse .9 } } #end
