// bild 640 480 --fest 89=112,34,22
// The title book (made into logb001.png by mach_logb001.sh): the merchant's log lies open on the chart table, a brass
// compass and a painted galleon on its left page, the right page left clear for the menu (it is painted in one
// parchment entry afterwards). The galleon is the picture schiffbild.png: render schiffbild.pov before this scene.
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
// The left page: the galleon painted in a double ink frame (the picture schiffbild.png, rendered from
// schiffbild.pov), and the year below it.
#declare Sk = texture { pigment { srgb <.30,.18,.10> } }
#declare BX = 41; #declare BY = 230;
box { <0,0,-.01>, <1,1,.01> pigment { image_map { png "schiffbild.png" interpolate 2 } } finish { diffuse .9 ambient .08 }
  rotate 90*x scale <208,1,168> translate <BX, 19.2, -(BY + 168)> no_shadow }
#for (K, 0, 1) #local R = 3 + K * 4; #local D = (K = 0 ? 1.4 : .7);
  union { box { P(BX - R, BY - R, 19.2), P(BX + 208 + R, BY - R + D, 19.3) } box { P(BX - R, BY + 168 + R - D, 19.2), P(BX + 208 + R, BY + 168 + R, 19.3) }
    box { P(BX - R, BY - R, 19.2), P(BX - R + D, BY + 168 + R, 19.3) } box { P(BX + 208 + R - D, BY - R, 19.2), P(BX + 208 + R, BY + 168 + R, 19.3) }
    texture { Sk } no_shadow } #end
text { ttf "timrom.ttf" "Anno 1558" .1, 0 scale <26,26,1> rotate 90*x translate <-58, 19.3, 0> texture { Sk } translate P(146, 440, 0) no_shadow }
// A quill and an inkwell on the table below the book's corner.
union { cylinder { P(250, 472, 18), P(170, 478, 20), 2 pigment { srgb <.93,.90,.84> } }
  sphere { 0, 1 scale <44,2,7> rotate 27*y translate P(225, 476, 21) pigment { srgb <.96,.95,.90> } } }
