// bild 640 480
// A storm at sea, drawn bright because the game dims it: a ship heeling under bare masts in the grey spray.
#version 3.7;
#declare Saat = 86;
#include "raum.inc"
Wasser(<.30,.38,.40>, 1.8)
Sonne(<.2,.6,-.6>, <.95,.97,1>, 1.6)
Himmel(<.70,.74,.76>, <.62,.66,.70>, <.50,.54,.58>, <.80,.82,.84>, .45)
Dunst(<.74,.78,.80>, 700)
object { Schiff(Karacke, <.85,.1,.1>) rotate 25*x rotate -30*y translate <0,-1.5,40> }
#for (I, 0, 30) sphere { <Zwischen(-60,60),Zwischen(-1,1),Zwischen(20,120)>, 1 scale <Zwischen(4,9),Zwischen(.6,1.4),Zwischen(2,4)> pigment { srgb <.93,.95,.96> } finish { diffuse .9 } } #end
