// bild 640 480
// The captain's cabin in the stern: the table with chart, ledger, writing set and the pirate log, the sea chest,
// the notice on the bulkhead, the lamp under the deck beams, the door up to the deck and the stern windows.
#version 3.7;
#declare Saat = 3;
#include "material.inc"
#include "kai.inc"
// A level camera 1.5 m above the planks; picture pixel (PX, PY) at depth T is Punkt(PX, PY, T).
#declare Auge = 1.5; #declare F = 450;
camera { perspective location <0, Auge, 0> right x*640 up y*480 direction <0, 0, F> }
#macro Punkt(PX, PY, T) <(PX - 320) * T / F, Auge + (240 - PY) * T / F, T> #end
// Depth at which the bottom edge of a rectangle meets a surface of height Hoehe.
#macro Tiefe(Unten, Hoehe) ((Auge - Hoehe) * F / (Unten - 240)) #end
#ifdef (Rahmenzeigen) #macro Zeige(X, Y, W, H) box { Punkt(X, Y, 1) - <0,0,.001>, Punkt(X + W, Y + H, 1) pigment { srgbt <1,0,0,.75> } no_shadow } #end
#else #macro Zeige(X, Y, W, H) #end #end

global_settings { radiosity { count 60 error_bound 1 recursion_limit 2 brightness .9 pretrace_end .02 } }
// Daylight through the stern windows and the warm lamp.
light_source { <-1.5, 2, 9> srgb <.95,.95,1> * 1.4 area_light <2,0,0>, <0,1,0>, 3, 3 adaptive 1 }
light_source { Punkt(404, 80, 3) - <0,.1,0> srgb <1,.75,.42> * 1.6 fade_distance 2.5 fade_power 1 }
light_source { <0, 2.4, .5> srgb <1,.85,.65> * .45 shadowless }
#declare Wand = texture { Planke scale .6 rotate 90*z }
#declare Boden = 7.6;
// stern windows in the back wall with the sea behind them
difference { box { <-5.9,-.9,Boden - .01>, <5.9,3.9,Boden + .21> texture { Wand } }
  #for (I, 0, 3) box { <-3.3 + I * 1.1,1.3,Boden - .1>, <-2.4 + I * 1.1,2.5,Boden + .3> } #end }
#for (I, 0, 3) union { #for (K, 0, 2) box { <-3.3 + I * 1.1,1.3 + K * .6 - .02,Boden + .05>, <-2.4 + I * 1.1,1.3 + K * .6 + .02,Boden + .08> texture { Balken } } #end
  box { <-2.87 + I * 1.1,1.3,Boden + .05>, <-2.83 + I * 1.1,2.5,Boden + .08> texture { Balken } }
  box { <-3.3 + I * 1.1,1.3,Boden + .1>, <-2.4 + I * 1.1,2.5,Boden + .11> pigment { srgbt <.8,.9,1,.85> } no_shadow } } #end
plane { y, -2 pigment { srgb <.16,.30,.36> } normal { wrinkles .5 scale .5 } finish { reflection .2 } translate 20*z }
sky_sphere { pigment { gradient y color_map { [0 srgb <.85,.88,.90>] [.3 srgb <.55,.70,.86>] } } }
// floor, ceiling with deck beams, side walls
box { <-6,-.2,-1>, <6,0,Boden> texture { Planke rotate 90*y scale .8 } }
box { <-6,2.95,-1>, <6,3.2,Boden> texture { Planke } }
#for (Z, 1, 7, 1.5) box { <-6,2.75,Z>, <6,2.95,Z + .22> texture { Balken } } #end
box { <-4.2,-1,-1>, <-4,4,Boden> texture { Wand } }
box { <4.6,-1,-1>, <4.8,4,Boden> texture { Wand } }
// The door to the deck, up three steps, in a bulkhead on the right.
#declare TT = 3.4;
#declare TU = Punkt(546, 352, TT); #declare TO = Punkt(620, 79, TT);
box { <TU.x - .02, -1, TT + .02>, <4.6, 3, TT + .12> texture { Wand } }
box { <TU.x, TU.y, TT>, <TO.x, TO.y, TT + .05> texture { Planke rotate 90*z } }
#for (K, 0, 2) box { <TU.x + .02, TU.y - .05, TT - .01>, <TO.x - .02, TU.y + .02, TT> texture { Balken } translate K * (TO.y - TU.y) / 2.6 * y } #end
sphere { <TO.x - .1, (TU.y + TO.y) / 2, TT - .03>, .04 texture { Messing } }
#for (S, 0, 2) box { <TU.x - .05, TU.y - (S + 1) * TU.y / 3, TT - .25 * (S + 1)>, <TO.x + .05, TU.y - S * TU.y / 3, TT> texture { Planke } } #end
Zeige(546, 79, 74, 273)
// The notice pinned to the back wall beside the windows.
#declare NU = Punkt(464, 206, Boden - .02); #declare NO = Punkt(510, 144, Boden - .02);
box { <NU.x, NU.y, Boden - .03>, <NO.x, NO.y, Boden - .01> pigment { srgb <.93,.86,.70> } }
#for (K, 0, 5) box { <NU.x + .08, NU.y + .15 + K * .13, Boden - .035>, <NO.x - .08 - (K = 2) * .15, NU.y + .18 + K * .13, Boden - .03> pigment { srgb <.25,.18,.12> } } #end
sphere { <(NU.x + NO.x) / 2, NO.y - .05, Boden - .04>, .03 texture { Messing } }
Zeige(464, 144, 46, 62)
// The sea chest against the back wall.
#declare KT = Tiefe(330, 0);
#declare KU = Punkt(426, 330, KT); #declare KO = Punkt(514, 244, KT);
#declare Truhe = texture { pigment { srgb <.42,.13,.07> } normal { wood .2 scale .1 } finish { specular .2 roughness .05 } }
union { box { <KU.x, 0, KT>, <KO.x, (KO.y) * .72, KT + .6> texture { Truhe } }
  intersection { cylinder { <KU.x, KO.y * .72, KT + .3>, <KO.x, KO.y * .72, KT + .3>, .3 } box { <KU.x - 1, KO.y * .72, KT - 1>, <KO.x + 1, 5, KT + 2> } scale <1, (KO.y * .28) / .3, 1> texture { Truhe } }
  #for (X, 0, 1) box { <KU.x + .08 + X * (KO.x - KU.x - .24), -.01, KT - .01>, <KU.x + .16 + X * (KO.x - KU.x - .24), KO.y, KT + .61> texture { Eisen } } #end
  box { <(KU.x + KO.x) / 2 - .07, KO.y * .62, KT - .02>, <(KU.x + KO.x) / 2 + .07, KO.y * .76, KT> texture { Messing } } }
Zeige(426, 244, 88, 86)
// The hanging lamp under a beam.
#declare LT = 3;
#declare LU = Punkt(404, 95, LT); #declare LO = Punkt(404, 40, LT);
union { cylinder { LO + <0,.3,0>, LO, .01 texture { Eisen } }
  cone { LO, .02, LO - <0,.08,0>, .1 texture { Messing } }
  cylinder { LO - <0,.08,0>, LU + <0,.06,0>, .09 pigment { srgbt <1,.85,.55,.6> } finish { emission .8 } no_shadow }
  #for (A, 0, 300, 60) cylinder { LO - <0,.08,0> + <.09,0,0>, LU + <.09,.06,0>, .008 texture { Messing } rotate A * y translate 0 } #end
  cone { LU + <0,.06,0>, .1, LU, .03 texture { Messing } } }
sphere { (LU + LO) / 2, .05 pigment { srgb <1,.9,.6> } finish { emission 1.5 } no_shadow }
Zeige(386, 40, 36, 55)
// The table, its top .8 m high, with everything the captain works with.
#declare Hoch = .8;
box { <-2.2, Hoch - .06, 1.1>, <2.4, Hoch, 3.4> texture { Planke rotate 90*y } }
#for (X, -2, 2.2, 4.2) #for (Z, 2, 3.2, 1.1) cylinder { <X, 0, Z>, <X, Hoch, Z>, .06 texture { Holz } } #end #end
#macro Flach(X, Y, W, H)
  #local T1 = Tiefe(Y + H, Hoch); #local T2 = Tiefe(Y, Hoch);
  #declare FU = Punkt(X, Y + H, T1); #declare FO = Punkt(X + W, Y, T2);
  #declare FU = <(X - 320) * (T1 + T2) / 2 / F, Hoch, T1>; #declare FO = <(X + W - 320) * (T1 + T2) / 2 / F, Hoch, T2>;
#end
// the ledger, open
Flach(200, 400, 192, 57)
union { box { <FU.x, Hoch, FU.z>, <FO.x, Hoch + .03, FO.z> pigment { srgb <.35,.12,.08> } }
  box { <FU.x + .02, Hoch + .03, FU.z + .01>, <(FU.x + FO.x) / 2 - .005, Hoch + .05, FO.z - .01> texture { pigment { srgb <.95,.88,.72> } } }
  box { <(FU.x + FO.x) / 2 + .005, Hoch + .03, FU.z + .01>, <FO.x - .02, Hoch + .05, FO.z - .01> texture { pigment { srgb <.95,.88,.72> } } }
  #for (K, 0, 5) box { <FU.x + .05, Hoch + .051, FU.z + .03 + K * (FO.z - FU.z - .06) / 6>, <(FU.x + FO.x) / 2 - .04, Hoch + .052, FU.z + .04 + K * (FO.z - FU.z - .06) / 6> pigment { srgb .3 } } #end }
Zeige(200, 400, 192, 57)
// the rolled chart with a corner of it spread out
Flach(394, 384, 196, 43)
union { box { <FU.x, Hoch, FU.z>, <FO.x, Hoch + .004, FO.z> pigment { srgb <.90,.82,.62> } }
  box { <FU.x + .1, Hoch + .004, FU.z + .05>, <FO.x - .2, Hoch + .005, FO.z - .04> pigment { granite scale .2 color_map { [0 srgb <.35,.55,.60>] [.5 srgb <.35,.55,.60>] [.5 srgb <.80,.70,.45>] [1 srgb <.75,.62,.40>] } } }
  cylinder { <FO.x - .1, Hoch + .06, FU.z>, <FO.x - .1, Hoch + .06, FO.z>, .06 pigment { srgb <.88,.80,.60> } } }
Zeige(394, 384, 196, 43)
// the pirate log, a battered black book
Flach(450, 340, 100, 30)
box { <FU.x, Hoch, FU.z>, <FO.x, Hoch + .07, FO.z> pigment { srgb <.10,.09,.08> } normal { bumps .6 scale .03 } }
box { <FU.x + .02, Hoch + .01, FU.z - .003>, <FO.x - .02, Hoch + .06, FU.z> pigment { srgb <.9,.84,.7> } }
Zeige(450, 340, 100, 30)
// the writing set: inkwell and quill
#declare ST = Tiefe(391, Hoch);
#declare SU = Punkt(185, 391, ST); #declare SH = 43 * ST / F;
union { cylinder { <SU.x, Hoch, ST>, <SU.x, Hoch + SH * .45, ST>, 34 * ST / F * .42 texture { Glas } pigment { srgb <.08,.08,.12> } }
  cylinder { <SU.x, Hoch + SH * .45, ST>, <SU.x, Hoch + SH * .5, ST>, 34 * ST / F * .25 texture { Messing } }
  cylinder { <SU.x - .01, Hoch + SH * .4, ST>, <SU.x + 34 * ST / F * .4, Hoch + SH, ST + .02>, .008 pigment { srgb <.96,.95,.9> } }
  sphere { 0, 1 scale <.012,.07,.025> rotate -25*z translate <SU.x + 34 * ST / F * .32, Hoch + SH * .82, ST + .02> pigment { srgb <.97,.96,.92> } } }
Zeige(168, 348, 34, 43)
// a chair at the table and a sword on the wall
union { box { <-3,0,2.2>, <-2.4,.5,2.8> } box { <-3.05,.5,2.2>, <-2.95,1.3,2.8> } texture { Holz } }
union { cylinder { <-3.98,1.2,4>, <-3.98,2.1,4.8>, .02 texture { Eisen } } box { <-3.99,1.1,3.9>, <-3.97,1.25,4.05> texture { Messing } } }
