// bild 640 480
// A letter unfolded on the table: a sheet with its folds still showing, the broken red seal below.
#version 3.7;
#declare Saat = 35;
#include "tisch.inc"
Lampe(<1,.92,.78>, 1.2) Tisch()
box { P(110,30,0), P(570,470,2) texture { Papier } }
#for (Y, 176, 330, 154) box { P(110,Y,2), P(570,Y + 2,2.3) pigment { srgb <.80,.66,.50> } } #end
union { cylinder { P(520,440,2), P(520,440,6), 18 } #for (A, 0, 300, 60) sphere { P(520 + 18 * cos(radians(A)),440 + 18 * sin(radians(A)),4), 5 } #end pigment { srgb <.62,.08,.06> } finish { specular .4 } }
cylinder { P(30,420,6), P(90,80,6), 3 pigment { srgb <.95,.93,.88> } }
