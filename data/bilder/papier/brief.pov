// bild 640 480
// A letter unfolded on the table: a cream sheet with its two folds still showing and its corners lifted, the broken
// red seal below; the folded cover it came in behind it, the quill and a letter knife beside it.
#version 3.7;
#declare Saat = 35;
#include "tisch.inc"
Lampe(<1,.92,.78>, 1.2) Tisch()
#declare Blatt = texture { pigment { granite scale 55 color_map { [0 srgb <.98,.92,.80>] [.6 srgb <.95,.88,.74>] [1 srgb <.92,.84,.69>] } }
  normal { granite .03 scale 8 } finish { diffuse .86 } }
// the cover, folded in three, with the address side down and its own seal's stain
union { box { P(0,0,0), P(230,150,1.5) texture { Blatt } } box { P(0,70,1.5), P(230,72,1.7) pigment { srgb <.80,.70,.56> } }
  rotate -14*y translate P(-20,-40,0) }
// the letter: three panels, the middle one flat, the upper and lower a little raised along the folds
box { P(110,176,0), P(570,330,2) texture { Blatt } }
box { P(110,28,0), P(570,177,2) texture { Blatt } rotate .6*x translate <0,0,0> }
box { P(110,329,0), P(570,472,2) texture { Blatt } }
#for (Y, 176, 330, 154) box { P(110,Y,2), P(570,Y + 1.5,2.3) pigment { srgb <.82,.72,.58> } } #end
union { cylinder { P(520,440,2), P(520,440,6), 18 } #for (A, 0, 300, 60) sphere { P(520 + 18 * cos(radians(A)),440 + 18 * sin(radians(A)),4), 5 } #end pigment { srgb <.62,.08,.06> } finish { specular .4 } }
union { box { P(505,452,2), P(517,478,3) } box { P(522,454,2), P(534,480,3) } pigment { srgb <.14,.26,.55> } }
// the quill at the left, the knife with a horn handle at the right
union { cylinder { P(30,420,6), P(90,80,6), 2 pigment { srgb <.92,.88,.80> } }
  sphere { 0, 1 scale <9,1.5,90> rotate -10*y translate P(76,160,7) pigment { srgb <.97,.95,.90> } } }
union { box { P(600,150,0), P(608,300,3) texture { Messing } } box { P(598,300,0), P(610,380,6) pigment { srgb <.30,.22,.16> } finish { specular .3 } } }
