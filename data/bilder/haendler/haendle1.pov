// bild 640 480
// The trader of the southern and western ports: whitewashed walls and a tiled floor, his book on a small desk, the
// trader in the middle, the street door on the right and a chest of special wares on the left.
#version 3.7;
#include "laden.inc"
global_settings { radiosity { count 50 error_bound 1 recursion_limit 2 brightness .9 pretrace_end .02 } }
light_source { <-3, 2.6, 1> srgb <1,.86,.64> * 1.3 area_light <.6,0,0>, <0,.6,0>, 3, 3 adaptive 1 }
light_source { <1, 2.6, 5> srgb <1,.92,.8> * .5 shadowless }
#declare Hinten = Tiefe(335, 0);
box { <-8,-.1,-1>, <8,0,12> texture { pigment { checker srgb <.62,.30,.18>, srgb <.78,.52,.34> scale .5 } } }
box { <-8,3.6,-1>, <8,3.8,12> texture { Planke } }
#for (Z, 1, 8, 1.6) box { <-8,3.35,Z>, <8,3.6,Z + .25> texture { Balken } } #end
difference { box { <-8,0,Hinten>, <8,3.6,Hinten + .3> texture { Putzweiss } } box { Punkt(445, 335, Hinten) - <0,.01,.1>, Punkt(510, 190, Hinten) + <0,0,1> } }
box { <-4.6,0,-1>, <-4.4,3.6,12> texture { Putzweiss } }
box { <4.6,0,-1>, <4.8,3.6,12> texture { Putzweiss } }
Tuer(445, 190, 65, 145, 0, texture { Balken })
Zeige(445, 190, 65, 145)
// shelves with barrels, bales and jars on the back wall
#for (K, 0, 2) box { <-4.3, .9 + K * .8, Hinten - .5>, <-1.3, .95 + K * .8, Hinten> texture { Planke } }
  #for (I, 0, 4) #if (mod(I + K, 2) = 0) object { Fass scale .55 translate <-4.0 + I * .6, .95 + K * .8, Hinten - .25> } #else object { Sack scale .8 translate <-4.0 + I * .6, .95 + K * .8, Hinten - .25> } #end #end #end
// The counter and the book on it.
#declare Theke = .9;
box { <-1.05, 0, 2.75>, <-.3, Theke, 4.1> texture { Planke } }
box { <-1.12, Theke - .04, 2.65>, <-.22, Theke, 4.2> texture { Holz } }
BuchAuf(190, 305, 80, 35, Theke, <.45,.10,.08>)
Zeige(190, 305, 80, 35)
// The trader, hands on his hips, beside the counter.
Mensch(330, 235, 75, 235, Tiefe(470, 0), <.55,.12,.10>, <.20,.16,.12>, <.80,.58,.42>, 0, 1, 1)
Zeige(330, 235, 75, 235)
Korb(0, 345, 110, 130)
Zeige(0, 345, 110, 130)
object { Waage scale .3 translate <-2.2, 1.0, 3.2> }
