// bild 640 480 --fest 89=112,34,22
// The title book (made into logb001.png by mach_logb001.sh): the merchant's log lies open on the chart table, a brass compass on its left page, the right page
// left clear for the menu (it is painted in one parchment entry afterwards).
#version 3.7;
#include "tisch.inc"
Lampe(<1,.93,.82>, 1.2)
Tisch()
OffenesBuch(30, 16, 612, 466, 262, <.36,.14,.08>)
// The compass: a brass bowl with a card; its needle is the animation drawn over it.
#declare KX = 146; #declare KY = 150;
union {
  cylinder { P(KX, KY, 16), P(KX, KY, 30), 66 texture { Messing } }
  cylinder { P(KX, KY, 16), P(KX, KY, 31), 58 pigment { srgb <.95,.88,.72> } }
  #for (I, 0, 31) #local L = (mod(I, 4) = 0 ? 14 : 7);
    box { <-0.8, 31, 44>, <0.8, 31.3, 44 + L> pigment { srgb <.2,.12,.08> } rotate I * 11.25 * y translate <KX, 0, -KY> } #end
  prism { 31.2, 31.6, 9, <0,40>, <7,7>, <40,0>, <7,-7>, <0,-40>, <-7,-7>, <-40,0>, <-7,7>, <0,40> pigment { srgb <.55,.14,.10> } translate <KX, 0, -KY> }
  sphere { P(KX, KY, 31), 4 texture { Messing } }
}
// The left page: an ink sketch of a three-master and the year.
#declare Sk = texture { pigment { srgb <.30,.18,.10> } }
union {
  #declare SX = 146; #declare SY = 330;
  prism { 16.2, 16.6, 6, <-70,0>, <70,0>, <55,-22>, <-55,-22>, <-70,0>, <-70,0> texture { Sk } translate <SX, 0, -SY> }
  #for (M, -1, 1) box { <-1.2,16.2,0>, <1.2,16.6,90 - abs(M) * 20> texture { Sk } translate <SX + M * 40, 0, -SY> }
    #for (Q, 0, 1) box { <-24 + abs(M) * 4,16.2,30 + Q * 30>, <24 - abs(M) * 4,16.6,32 + Q * 30> texture { Sk } translate <SX + M * 40, 0, -SY> } #end #end
  box { <-60,16.2,-30>, <60,16.6,-29> texture { Sk } translate <SX, 0, -SY> }
  text { ttf "timrom.ttf" "Anno 1558" .1, 0 scale <26,26,1> rotate 90*x translate <-58, 16.6, 0> texture { Sk } translate <SX, 0, -(SY + 70)> }
}
// A quill and an inkwell on the table below the book's corner.
union { cylinder { P(250, 472, 18), P(170, 478, 20), 2 pigment { srgb <.93,.90,.84> } }
  sphere { 0, 1 scale <44,2,7> rotate 27*y translate P(225, 476, 21) pigment { srgb <.96,.95,.90> } } }
