// bild 640 480
// The travelling trader of the pirates' cove: his covered wagon on the beach at dusk, the trader up on its bed behind
// the book on the tailboard, wares hanging from a pole, and the way back down to the boat on the right.
#version 3.7;
#include "laden.inc"
global_settings { radiosity { count 40 error_bound 1.2 recursion_limit 1 brightness .7 pretrace_end .02 } }
light_source { <-700, 300, -500> srgb <1,.76,.55> * 1.6 }
light_source { <0, 800, -300> srgb <.45,.50,.65> * .35 shadowless }
sky_sphere { pigment { gradient y color_map { [0 srgb <1,.66,.42>] [.12 srgb <.78,.52,.50>] [.4 srgb <.25,.28,.46>] } } }
plane { y, 0 texture { Sand } }
plane { y, -.3 pigment { srgb <.12,.20,.26> } finish { reflection .25 } normal { wrinkles .4 scale .8 } translate 0 clipped_by { plane { -z, -14 } } }
box { <-100,-.1,14>, <100,-.05,200> pigment { srgb <.16,.26,.32> } finish { reflection .3 } normal { wrinkles .4 scale .8 } }
#for (I, 0, 5) sphere { 0, 1 scale <Zwischen(8,16), Zwischen(6,14), 6> translate <-30 + I * 9, 0, Zwischen(40,60)> texture { Fels } } #end
// The wagon at depth 5: bed 1.0 m high, a canvas hood over hoops.
#declare WT = 5;
#declare WA = Punkt(60, 300, WT); #declare WE = Punkt(360, 300, WT);
union { box { <WA.x, .7, WT>, <WE.x, 1.0, WT + 2.2> texture { Planke } }
  #for (S, 0, 1) torus { .5, .07 rotate 90*x translate <WA.x + .5 + S * (WE.x - WA.x - 1), .5, WT - .05> texture { Balken } } #end
  intersection { cylinder { <WA.x, 1.0, WT + 1.1>, <WE.x - .9, 1.0, WT + 1.1>, 1.2 } plane { -y, -1.0 } cylinder { <WA.x - 1, 1.0, WT + 1.1>, <WE.x, 1.0, WT + 1.1>, 1.14 inverse } pigment { srgb <.88,.82,.68> } normal { wrinkles .4 scale .3 } } }
// the trader stands on the bed; his book lies open on the tailboard before him
#declare O = Punkt(175, 135, WT + .3);
#declare Gestalt = object { Figur(<.45,.14,.40>, <.25,.20,.15>, <.78,.56,.40>, 5, 3, 1) };
#declare Mass = (O.y - 1.0) / max_extent(Gestalt).y; #declare OX = O.x;
object { Gestalt scale Mass translate <OX, 1.0, WT + .3> }
Zeige(130, 135, 90, 90)
#declare BA = Punkt(190, 265, WT - .05); #declare BE = Punkt(230, 230, WT - .05);
union { box { <BA.x - .05, 1.0, WT - .3>, <BE.x + .3, 1.04, WT> texture { Planke } }
  box { <BA.x, BA.y, WT - .08>, <BE.x, BE.y, WT - .05> pigment { srgb <.40,.20,.08> } }
  box { <BA.x + .02, BA.y + .02, WT - .09>, <BE.x - .02, BE.y - .02, WT - .08> pigment { srgb <.96,.90,.76> } } }
Zeige(190, 230, 40, 35)
// the pole with hanging wares: a rolled carpet, a lantern, a net of jars, a string of onions
#declare PA = Punkt(250, 230, WT); #declare PE = Punkt(345, 80, WT);
union { cylinder { <PE.x, 0, WT>, <PE.x, PE.y + .1, WT>, .05 texture { Balken } }
  cylinder { <PA.x - .1, PE.y, WT>, <PE.x, PE.y, WT>, .04 texture { Balken } }
  cylinder { <PA.x + .1, PE.y - .1, WT>, <PA.x + .1, PA.y + .1, WT>, .13 pigment { srgb <.55,.10,.12> } }
  union { box { <-.1,-.25,-.1>, <.1,0,.1> } texture { Messing } translate <(PA.x + PE.x) / 2, PE.y - .1, WT - .05> }
  #for (I, 0, 3) sphere { <(PA.x + PE.x) / 2 + .15, PE.y - .6 - I * .22, WT - .05>, .09 pigment { srgb <.80,.45,.20> } } #end
  #for (I, 0, 2) sphere { <PE.x - .12, PE.y - .4 - I * .28, WT - .07>, .12 pigment { srgb <.62,.40,.24> } } #end }
Zeige(250, 80, 95, 150)
// the way back: a rowing boat drawn up where the sand meets the water, oars in it
#declare NT = Tiefe(470, 0);
object { Ruderboot scale .42 rotate -20*y translate Punkt(535, 440, NT + .8) * <1,0,1> }
#for (I, 0, 4) box { <-.25,0,-.12>, <.25,.03,.12> texture { Planke } translate Punkt(440 + I * 35, 472, NT) * <1,0,1> + <0,0,I * .25> } #end
Zeige(420, 360, 220, 120)
// crates and a barrel beside the wagon
object { Kiste translate <WE.x + .4, 0, WT - .4> }
object { Fass translate <WA.x - .5, 0, WT - .6> }
