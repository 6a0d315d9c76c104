// bild 640 480
// The guild's chart of the trading seas on the office table: London in its middle, the coasts of the Americas, Africa
// and the East in ink and ochre on pale parchment, a money chest on its lower left corner for the stake and the
// guild's seal on the lower right to confirm it. The labels and the route are written onto it by the screen.
#version 3.7;
#include "tisch.inc"
#include "weltkarte.inc"
Lampe(<1,.95,.86>, 1.2)
#macro Kueste(Punkte, H0, H1) #local N = dimension_size(Punkte, 1);
  prism { linear_spline H0, H1, N + 1, #for (I, 0, N - 1) #local Q = W(Punkte[I].x, Punkte[I].y); <Q.x, -Q.y>, #end
    #local Q = W(Punkte[0].x, Punkte[0].y); <Q.x, -Q.y> } #end
#declare Landfarbe = texture { pigment { granite scale 26 color_map { [0 srgb <.86,.76,.54>] [.6 srgb <.80,.70,.48>] [1 srgb <.74,.68,.46>] } } finish { diffuse .85 } }
#macro Land(Punkte) union { object { Kueste(Punkte, 2.2, 3) texture { Landfarbe } }
    // the inked shore: a dark rim a little larger, just below the land
    object { Kueste(Punkte, 2.1, 2.15) pigment { srgb <.30,.20,.12> } scale <1.004,1,1.004> } } #end
Tisch()
// the chart: pale sea on parchment, its border ruled in red
box { P(6, 4, 0), P(634, 476, 1) texture { Papier } }
box { P(14, 12, 1), P(626, 468, 2) pigment { granite scale 60 color_map { [0 srgb <.86,.84,.74>] [1 srgb <.80,.80,.72>] } } finish { diffuse .85 } }
box { P(12, 10, 1.9), P(628, 12, 2.05) pigment { srgb <.55,.18,.12> } } box { P(12, 468, 1.9), P(628, 470, 2.05) pigment { srgb <.55,.18,.12> } }
box { P(12, 10, 1.9), P(14, 470, 2.05) pigment { srgb <.55,.18,.12> } } box { P(626, 10, 1.9), P(628, 470, 2.05) pigment { srgb <.55,.18,.12> } }
// rhumb lines from London and from a rose in the southern ocean
intersection { union { #for (A, 0, 345, 22.5) box { <0, 2.05, -.4>, <800, 2.1, .4> rotate A * y translate P(357, 160, 0) } #end
    #for (A, 0, 345, 22.5) box { <0, 2.05, -.4>, <800, 2.1, .4> rotate A * y translate P(300, 352, 0) } #end }
  box { P(14,12,0), P(626,468,3) } pigment { srgb <.66,.68,.62> } }
#for (L, -120, 100, 30) box { P(357 + 2.6 * L - .4, 12, 2.05), P(357 + 2.6 * L + .4, 468, 2.1) pigment { srgb <.72,.70,.62> } } #end
// the equator and the two tropics, dotted
#for (B, -23.5, 23.5, 23.5) #for (X, 16, 624, 8) box { P(X, 160 + 2.6 * (51.5 - B) - .5, 2.05), P(X + 4, 160 + 2.6 * (51.5 - B) + .5, 2.1) pigment { srgb <.55,.35,.22> } } #end #end
Land(Nordamerika) Land(Suedamerika) Land(Groenland) Land(Island) Land(Neufundland) Land(Kuba) Land(Hispaniola)
Land(Eurasien) Land(Afrika) Land(Britannien) Land(Irland) Land(Madagaskar) Land(Sizilien)
object { Kueste(Schwarzesmeer, 2.2, 3.05) pigment { srgb <.83,.82,.73> } } object { Kueste(Kaspisches, 2.2, 3.05) pigment { srgb <.83,.82,.73> } }
// London, the guild's port: a red seal on the Thames
cylinder { P(357, 160, 3), P(357, 160, 4.2), 4.2 pigment { srgb <.62,.12,.08> } finish { specular .3 } }
// the compass rose
union { cylinder { P(300, 352, 2), P(300, 352, 2.4), 30 pigment { srgb <.94,.86,.70> } }
  #for (A, 0, 315, 45) prism { 2.4, 3.2, 4, <0,0>, <5,5>, <0,28 - mod(A, 90) / 45 * 9>, <0,0> pigment { srgb <.62,.14,.10> } rotate -A*y translate P(300, 352, 0) }
    prism { 2.4, 3.3, 4, <0,0>, <-5,5>, <0,28 - mod(A, 90) / 45 * 9>, <0,0> pigment { srgb <.86,.66,.22> } rotate -A*y translate P(300, 352, 0) } #end }
// a ship painted in the western ocean and one in the southern
#for (K, 0, 1) union { prism { 2.4, 2.9, 5, <-10,0>, <10,0>, <7,-5>, <-7,-5>, <-10,0> pigment { srgb <.36,.22,.12> } }
    prism { 2.4, 3, 5, <-6,2>, <6,2>, <5,14>, <-5,14>, <-6,2> pigment { srgb <.96,.92,.82> } } box { <-.5,2.4,0>, <.5,3.1,16> pigment { srgb <.3,.2,.1> } }
    translate P((K = 0 ? 240 : 420), (K = 0 ? 200 : 330), 0) } #end
// the money chest on the chart's lower left corner, coins on its lid: the stake is laid here
union { box { P(2, 286, 0), P(140, 476, 34) texture { Holz } }
  box { P(6, 290, 34), P(136, 472, 35) texture { pigment { srgb <.20,.12,.07> } normal { wood .3 scale 12 } } }
  // its brass bands run clear of the lines the screen writes on the lid (the stake's text and its amount)
  #for (Y, 290, 470, 180) box { P(2, Y, 30), P(140, Y + 6, 36) texture { Messing } } #end box { P(2, 427, 30), P(140, 433, 36) texture { Messing } }
  #for (I, 0, 13) cylinder { P(28 + mod(I * 37, 64), 308 + mod(I * 23, 52), 35 + mod(I, 4) * 1.5), P(28 + mod(I * 37, 64), 308 + mod(I * 23, 52), 36.5 + mod(I, 4) * 1.5), 8 texture { Messing } } #end }
// the guild's seal and its ribbon on the lower right: pressing it confirms the stake
union { box { P(548, 440, 2), P(566, 478, 3) pigment { srgb <.14,.26,.55> } } box { P(568, 444, 2), P(586, 480, 3) pigment { srgb <.14,.26,.55> } }
  cylinder { P(565, 420, 2), P(565, 420, 7), 34 pigment { srgb <.62,.10,.08> } finish { specular .35 roughness .03 } normal { bumps .25 scale 5 } }
  cylinder { P(565, 420, 7), P(565, 420, 8), 24 pigment { srgb <.50,.07,.06> } }
  prism { 8, 9, 6, <-12,4>, <12,4>, <8,-4>, <-8,-4>, <-12,4>, <-12,4> pigment { srgb <.70,.16,.12> } translate P(565, 420, 0) }
  box { P(564, 398, 8), P(566, 418, 9) pigment { srgb <.70,.16,.12> } } }
