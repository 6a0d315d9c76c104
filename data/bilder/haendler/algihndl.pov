// bild 640 480
// The trader of Algier: a vaulted room of white plaster and blue tiles, the merchant on a dais behind his book on a
// lectern, the arched door to the street on the right and a carpet of special wares spread on the floor.
#version 3.7;
#include "laden.inc"
global_settings { radiosity { count 50 error_bound 1 recursion_limit 2 brightness .9 pretrace_end .02 } }
light_source { <2.5, 6, 9> srgb <1,.92,.75> * 1.7 area_light <1,0,0>, <0,1,0>, 3, 3 adaptive 1 }
light_source { <-2, 2.8, 1> srgb <1,.80,.55> * 1.0 }
#declare Kachel = texture { pigment { checker srgb <.15,.32,.60>, srgb <.90,.88,.80> scale .3 } finish { specular .3 roughness .02 } }
#declare Hinten = 8.5;
box { <-8,-.1,-1>, <8,0,14> texture { pigment { srgb <.72,.58,.42> } normal { bumps .2 scale .3 } } }
difference { box { <-8,0,Hinten>, <8,5,Hinten + .3> texture { Putzweiss } }
  #for (I, -2, 1) union { box { <I * 1.9 - .5, 1.2, Hinten - 1>, <I * 1.9 + .5, 2.6, Hinten + 1> } cylinder { <I * 1.9, 2.6, Hinten - 1>, <I * 1.9, 2.6, Hinten + 1>, .5 } } #end }
#for (I, -2, 1) box { <I * 1.9 - .5, 1.2, Hinten + .25>, <I * 1.9 + .5, 3.2, Hinten + .3> pigment { srgb <.55,.75,.95> } finish { emission .6 } } #end
box { <-8,0,Hinten - .02>, <8,1.0,Hinten> texture { Kachel } }
box { <-4.3,0,-1>, <-4.1,5,14> texture { Putzweiss } }
box { <-8,4.2,-1>, <8,4.4,14> texture { Putzweiss } }
// the right-hand wall with the arched door
#declare TT = Tiefe(330, 0);
#declare TA = Punkt(540, 330, TT); #declare TE = Punkt(630, 170, TT);
difference { box { <TA.x - 2, 0, TT>, <9, 5, TT + .3> texture { Putzweiss } }
  union { box { <TA.x, -.1, TT - 1>, <TE.x, TE.y - (TE.x - TA.x) / 2, TT + 1> } cylinder { <(TA.x + TE.x) / 2, TE.y - (TE.x - TA.x) / 2, TT - 1>, <(TA.x + TE.x) / 2, TE.y - (TE.x - TA.x) / 2, TT + 1>, (TE.x - TA.x) / 2 } } }
box { <TA.x - .2, 0, TT + .35>, <TE.x + .5, TE.y + .5, TT + .4> pigment { srgb <1,.93,.78> } finish { emission .9 diffuse 0 } }
Zeige(540, 170, 90, 160)
// the dais, the merchant in turban and the lectern with his book
box { <-1.6, 0, 4.3>, <1.4, .45, 6> texture { Kachel } }
#declare O = Punkt(330, 170, 4.8);
#declare Gestalt = object { Figur(<.80,.72,.50>, <.25,.20,.40>, <.62,.42,.28>, 3, 0, 1) };
#declare Mass = (O.y - .45) / max_extent(Gestalt).y; #declare OX = O.x;
object { Gestalt scale Mass translate <OX, .45, 4.8> }
Zeige(280, 170, 100, 80)
#declare BA = Punkt(300, 310, 4); #declare BE = Punkt(350, 250, 4);
union { box { <BA.x, BA.y, 4>, <BE.x, BE.y, 4.03> pigment { srgb <.45,.12,.08> } }
  box { <BA.x + .02, BA.y + .02, 3.99>, <BE.x - .02, BE.y - .02, 4> pigment { srgb <.96,.90,.76> } }
  box { <(BA.x + BE.x) / 2 - .004, BA.y + .02, 3.985>, <(BA.x + BE.x) / 2 + .004, BE.y - .02, 3.99> pigment { srgb <.5,.35,.2> } }
  cylinder { <(BA.x + BE.x) / 2, 0, 4.1>, <(BA.x + BE.x) / 2, BA.y, 4.1>, .05 texture { Holz } }
  box { <BA.x - .03, BA.y - .06, 4.03>, <BE.x + .03, BA.y, 4.12> texture { Holz } } }
Zeige(300, 250, 50, 60)
// the carpet with its wares
#declare T1 = Tiefe(480, 0); #declare T2 = Tiefe(400, 0);
#declare CA = Punkt(20, 480, T1); #declare CE = Punkt(350, 400, T2);
box { <CA.x * (T1 + T2) / 2 / T1, 0, T1>, <CE.x, .01, T2> pigment { gradient x color_map { [0 srgb <.55,.08,.08>] [.1 srgb <.55,.08,.08>] [.1 srgb <.80,.55,.20>] [.15 srgb <.80,.55,.20>] [.15 srgb <.40,.06,.10>] [1 srgb <.40,.06,.10>] } scale .6 } }
#for (I, 0, 5) #local P = <CA.x * .8 + I * (CE.x - CA.x * .8) / 6 + .2, 0, (T1 + T2) / 2 + mod(I, 2) * .4>;
  #switch (mod(I, 3))
    #case (0) union { cylinder { P, P + <0,.35,0>, .16 } sphere { P + <0,.4,0>, .1 } texture { Messing } } #break
    #case (1) object { Sack scale .8 translate P } #break
    #else union { intersection { sphere { 0, 1 scale <.2,.3,.2> translate .28*y } plane { y, .5 } } pigment { srgb <.70,.36,.20> } translate P } #end #end
Zeige(20, 400, 330, 80)
