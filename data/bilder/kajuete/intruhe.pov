// bild 640 480
// The captain's sea chest opened, seen from above on the cabin planks: a folded coat, a rolled chart, the compass in
// its box, a spyglass, a purse with coins, letters under a red seal, a pouch of tobacco and a spare shirt.
#version 3.7;
#declare Saat = 47;
#include "tisch.inc"
#declare Z = seed(Saat);
Lampe(<1,.86,.62>, 1.25)
global_settings { assumed_gamma 1.0 }
// the cabin floor around the chest
#for (I, 0, 9) box { <-60 + I * 80, -40, 60>, <18 + I * 80, 0, -540> texture { Planke translate <I * 7, 0, I * 13> } } #end
// the chest: walls 26 px thick and 90 high, the inside floor of planks, iron corners, the raised lid behind it
#declare Truhenholz = texture { pigment { wood turbulence .1 scale <18,18,400> rotate 90*y
  color_map { [0 srgb <.36,.20,.09>] [.5 srgb <.50,.30,.14>] [1 srgb <.33,.18,.08>] } } finish { specular .12 roughness .05 } }
#declare Band = texture { pigment { srgb <.16,.15,.14> } finish { specular .4 roughness .03 metallic } }
union {
  difference { box { P(40, 70, 0), P(600, 470, 90) } box { P(66, 96, 8), P(574, 444, 100) } texture { Truhenholz } }
  box { P(66, 96, 0), P(574, 444, 8) texture { Truhenholz rotate 90*y } }
  #for (X, 150, 520, 120) box { P(X, 96, 8), P(X + 2, 444, 9) pigment { srgb <.18,.10,.05> } } #end
  #for (X, 0, 1) #for (Y, 0, 1) box { P(36 + X * 524, 66 + Y * 364, 60), P(80 + X * 524, 110 + Y * 364, 92) texture { Band } } #end #end
  #for (X, 40, 560, 520) box { P(X + 20, 70, 91), P(X + 24, 470, 92) texture { Band } } #end
  // the lid stands open towards the wall: only its edge and inner face show above the chest
  box { P(40, 8, 90), P(600, 70, 96) texture { Truhenholz } }
  box { P(40, 58, 96), P(600, 70, 140) texture { Band } }
}
// a folded blue coat with brass buttons, lower left
box { P(86, 250, 8), P(300, 430, 40) texture { pigment { srgb <.10,.16,.38> } normal { wrinkles .5 scale 12 } finish { diffuse .8 } } }
box { P(86, 330, 40), P(300, 338, 42) pigment { srgb <.07,.11,.28> } }
#for (I, 0, 3) sphere { P(190, 270 + I * 40, 42), 5 texture { Messing } } #end
// a spare linen shirt beside it
box { P(310, 330, 8), P(470, 430, 28) texture { pigment { srgb <.90,.86,.76> } normal { wrinkles .6 scale 10 } finish { diffuse .85 } } }
// the rolled chart tied with a cord, across the top
cylinder { P(90, 130, 40), P(420, 130, 40), 26 texture { Papier } }
#for (X, 140, 380, 240) torus { 27, 2.5 rotate 90*z translate P(X, 130, 40) pigment { srgb <.55,.40,.22> } } #end
// the compass in its box, top right
box { P(450, 110, 8), P(560, 220, 40) texture { Holz } }
cylinder { P(505, 165, 40), P(505, 165, 44), 44 texture { Messing } }
cylinder { P(505, 165, 44), P(505, 165, 45), 38 pigment { srgb <.94,.90,.80> } }
prism { linear_spline 0, 1, 5, <0,-34>, <5,0>, <0,34>, <-5,0>, <0,-34> pigment { srgb <.6,.08,.06> } scale <1,1,-1> translate P(505, 165, 45.5) }
// the spyglass, lying along the right wall
union { cylinder { P(560, 240, 22), P(560, 420, 22), 12 } cylinder { P(560, 420, 22), P(560, 440, 22), 14 }
  cylinder { P(560, 228, 22), P(560, 240, 22), 10 } texture { Messing } }
// a leather purse with coins spilled from it
sphere { 0, 1 scale <38, 22, 30> translate P(390, 250, 30) texture { pigment { srgb <.40,.22,.10> } normal { bumps .4 scale 4 } } }
#for (I, 0, 8) cylinder { 0, <0,2.5,0>, 9 texture { Messing } translate P(330 + 90 * rand(Z), 270 + 50 * rand(Z), 8 + .4 * I) } #end
// letters under a red seal
box { P(300, 170, 8), P(420, 215, 14) texture { Papier } }
cylinder { P(360, 192, 14), P(360, 192, 17), 9 pigment { srgb <.62,.06,.05> } }
// a pouch of tobacco and a clay pipe in the corner
sphere { 0, 1 scale <26, 16, 22> translate P(110, 200, 20) texture { pigment { srgb <.55,.42,.25> } normal { bumps .5 scale 3 } } }
union { cylinder { P(150, 220, 14), P(250, 205, 14), 3 } sphere { P(250, 205, 18), 8 } pigment { srgb <.86,.82,.74> } }
