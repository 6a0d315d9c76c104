// bild 640 480
// The choice of arms: a charter of the guild on the table, its upper half clear for the names, the four shields
// laid out on it, each in its box.
#version 3.7;
#include "tisch.inc"
#include "wappen.inc"
Lampe(<1,.93,.82>, 1.2)
Tisch()
// The charter, with a red ribbon and a wax seal at its foot.
#declare Bogen = texture { pigment { granite scale 60 color_map { [0 srgb <.99,.90,.76>] [1 srgb <.95,.84,.69>] } } finish { diffuse .9 } }
box { P(26, 14, 0), P(614, 468, 2) texture { Bogen } }
#for (S, 0, 1) cylinder { P(26 + S * 588, 14, 6), P(26 + S * 588, 468, 6), 6 texture { Bogen } } #end
box { P(60, 214, 2), P(580, 216, 2.3) pigment { srgb <.55,.40,.25> } }
box { P(300, 350, 2), P(340, 470, 3) pigment { srgb <.60,.08,.08> } finish { specular .3 } }
cylinder { P(320, 420, 2), P(320, 420, 8), 22 pigment { srgb <.55,.05,.05> } finish { specular .5 roughness .03 } normal { bumps .3 scale 3 } }
#declare Box = array[4][2] { {112, 229}, {231, 229}, {345, 237}, {463, 231} };
#for (N, 0, 3) object { Wappenschild(N, Box[N][0] + 50, Box[N][1] + 50, 1.0) translate 2*y } #end
#ifdef (Rahmenzeigen) #for (N, 0, 3) box { P(Box[N][0], Box[N][1], 40), P(Box[N][0] + 100, Box[N][1] + 100, 41) pigment { srgbt <1,0,0,.7> } } #end #end
