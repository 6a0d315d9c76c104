// bild 640 480
// The black board of the town council in a moulded oak frame, chalk dust on its face and along its ledge, two
// pieces of chalk and a sponge on the ledge: town facts are chalked on it in white.
#version 3.7;
#declare Saat = 39;
#include "tisch.inc"
Lampe(<1,.92,.80>, 1.1) Tisch()
// the frame: an outer band, a raised moulding and a fillet, mitred into the corners by their overlap
box { P(0,0,0), P(640,480,6) texture { Tischholz } }
box { P(4,4,6), P(636,460,9) texture { Tischholz scale .8 } }
box { P(10,10,9), P(630,454,10) pigment { srgb <.22,.13,.07> } }
// the board
// the board, with the haze of chalk wiped away in it
box { P(14,14,6), P(626,450,10.5) pigment { granite scale 60 color_map { [0 srgb <.13,.16,.15>] [.75 srgb <.09,.11,.11>] [.9 srgb <.15,.17,.16>] [1 srgb <.20,.22,.21>] } } finish { diffuse .7 } }
// the ledge along the foot, with chalk and a sponge
box { P(8,456,6), P(632,478,16) texture { Tischholz } }
#for (I, 0, 24) box { P(Zwischen(30,600),Zwischen(458,474),16), P(Zwischen(30,600),Zwischen(458,474),16.2) + <6,0,-2> pigment { srgb <.85,.85,.80> } } #end
cylinder { P(170,466,19), P(204,462,19), 3 pigment { srgb <.94,.94,.90> } }
cylinder { P(220,470,19), P(238,468,19), 3 pigment { srgb <.94,.94,.90> } }
box { P(470,458,16), P(530,476,28) pigment { srgb <.76,.62,.36> } normal { bumps .8 scale 2 } finish { diffuse .9 } }
