// bild 640 480
// A large sheet of cream paper on the writing table, the page of notes and questions: its edges a little uneven and
// lifted, the writing things round its corners (a candle in a brass stick, the ink well and its quill, sealing wax
// and a seal, a sand shaker), none over the middle, where the text goes.
#version 3.7;
#declare Saat = 12;
#include "tisch.inc"
Lampe(<1,.92,.78>, 1.15) Tisch()
#declare Blatt = texture { pigment { granite scale 55 color_map { [0 srgb <.98,.92,.80>] [.6 srgb <.95,.88,.74>] [1 srgb <.92,.84,.69>] } }
  normal { granite .03 scale 8 } finish { diffuse .86 } }
// the sheet, and a second one half under it
box { P(52,30,0), P(612,470,1.4) texture { Blatt } rotate -2.2*y translate <-6,0,-10> }
box { P(40,24,1.4), P(600,462,3) texture { Blatt } rotate .4*y translate <4,0,0> }
// a candle in a brass stick at the upper left, its flame lighting the corner
union { cylinder { P(26,40,0), P(26,40,4), 22 texture { Messing } } cylinder { P(26,40,4), P(26,40,16), 7 texture { Messing } }
  cylinder { P(26,40,16), P(26,40,60), 8 pigment { srgb <.96,.93,.84> } }
  sphere { P(26,40,66), 4 texture { pigment { srgb <1,.8,.4> } finish { emission 1 } } } }
light_source { P(26,40,72) srgb <1,.75,.4> * .5 fade_distance 140 fade_power 2 }
// the ink well at the upper right corner and its quill along the right edge
union { cylinder { P(606,42,0), P(606,42,24), 20 pigment { srgb <.12,.10,.10> } finish { specular .5 roughness .02 } }
  cylinder { P(606,42,24), P(606,42,25), 8 pigment { srgb .02 } } }
union { cylinder { P(600,50,30), P(624,280,4), 1.4 pigment { srgb <.92,.88,.80> } }
  sphere { 0, 1 scale <5,1,60> rotate -6*y translate P(617,210,9) pigment { srgb <.97,.95,.90> } } }
// sealing wax, the seal and the sand shaker at the lower left
box { <-30,0,-4>, <30,6,4> rotate 20*y translate P(70,452,3) pigment { srgb <.62,.08,.06> } finish { specular .4 } }
union { cylinder { P(26,400,0), P(26,400,30), 9 texture { Holz scale 20 } } sphere { P(26,400,32), 11 texture { Messing } } }
union { cylinder { P(616,440,0), P(616,440,28), 13 texture { Messing } } sphere { P(616,440,28), 13 texture { Messing } } }
