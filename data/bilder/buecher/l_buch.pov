// bild 640 480
// The warehouse book: green cloth boards, three leather tabs on the right-hand edge for its sections, a bunch of
// keys and a tally stick beside it.
#version 3.7;
#include "tisch.inc"
Lampe(<1,.93,.82>, 1.2)
Tisch()
OffenesBuch(44, 64, 624, 428, 334, <.14,.30,.18>)
#declare Reiter = array[3] { <.60,.12,.10>, <.16,.26,.55>, <.72,.55,.18> };
#for (I, 0, 2) #local Y = array[3] { 90, 160, 220 }; box { P(586, Y[I], 16), P(634, Y[I] + 44, 18) pigment { srgb Reiter[I] } finish { specular .2 } } #end
union { torus { 22, 3 texture { Eisen } } cylinder { <0,0,0>, <70,0,10>, 3 texture { Eisen } } translate P(90, 455, 4) }
box { P(400, 440, 0), P(600, 456, 10) texture { Planke } }
#for (I, 0, 8) box { P(410 + I * 20, 440, 10), P(412 + I * 20, 456, 10.5) pigment { srgb <.2,.12,.06> } } #end
