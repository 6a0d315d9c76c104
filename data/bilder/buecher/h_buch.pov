// bild 640 480
// The trader's book of goods: brown calf with a brass clasp, open on his counter beside a pair of scales and coins,
// and a tally slip tucked under its head on which the book notes the fleet's free room.
#version 3.7;
#include "tisch.inc"
Lampe(<1,.93,.82>, 1.2)
Tisch()
OffenesBuch(44, 64, 624, 428, 334, <.40,.22,.10>)
// the tally slip: plain paper from x 50 to 272 above the book, its foot under the cover
box { P(50, 2, 0), P(272, 58, 1.5) texture { Papier } }
box { P(330, 428, 0), P(338, 474, 7) texture { Messing } }
// coins spilled at the foot and the scales' pan
#for (I, 0, 8) cylinder { <0,0,0>, <0,2,0>, 9 texture { Messing } translate P(90 + I * 21 + mod(I, 3) * 4, 452 + mod(I * 7, 11), mod(I, 2) * 2) } #end
union { cylinder { P(520, 455, 0), P(520, 455, 6), 34 texture { Messing } } cylinder { P(520, 455, 5), P(520, 455, 7), 28 pigment { srgb <.55,.40,.18> } } }
union { cylinder { P(600, 20, 0), P(600, 20, 40), 18 texture { Glas } } }
