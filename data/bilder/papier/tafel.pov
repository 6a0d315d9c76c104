// bild 640 480
// The black board of the town council in a carved frame, chalk dust on its face: town facts are chalked on it.
#version 3.7;
#declare Saat = 39;
#include "tisch.inc"
Lampe(<1,.92,.80>, 1.1) Tisch()
box { P(0,0,0), P(640,480,6) texture { Tischholz } }
box { P(14,14,6), P(626,466,8) pigment { granite scale 60 color_map { [0 srgb <.12,.15,.14>] [1 srgb <.08,.10,.10>] } } finish { diffuse .7 } }
#for (I, 0, 20) box { P(Zwischen(30,600),Zwischen(440,460),8), P(Zwischen(30,600),Zwischen(440,460),8.3) + <12,0,-3> pigment { srgb <.85,.85,.80> } } #end
