// bild 640 480
// The trader of the northern ports: a brick shop with beams, the counter with his book in front, the trader on the
// right, the door to the street at the back and a basket of special wares on the left.
#version 3.7;
#include "laden.inc"
global_settings { radiosity { count 50 error_bound 1 recursion_limit 2 brightness .9 pretrace_end .02 } }
light_source { <-3, 2.6, 1> srgb <1,.86,.64> * 1.3 area_light <.6,0,0>, <0,.6,0>, 3, 3 adaptive 1 }
light_source { <1, 2.6, 5> srgb <1,.92,.8> * .5 shadowless }
#declare Hinten = Tiefe(335, 0);
box { <-8,-.1,-1>, <8,0,12> texture { Planke rotate 90*y } }
box { <-8,3.6,-1>, <8,3.8,12> texture { Planke } }
#for (Z, 1, 8, 1.6) box { <-8,3.35,Z>, <8,3.6,Z + .25> texture { Balken } } #end
difference { box { <-8,0,Hinten>, <8,3.6,Hinten + .3> texture { Ziegel scale .6 } } box { Punkt(205, 335, Hinten) - <0,.01,.1>, Punkt(280, 190, Hinten) + <0,0,1> } }
box { <-4.6,0,-1>, <-4.4,3.6,12> texture { Ziegel scale .6 } }
box { <4.6,0,-1>, <4.8,3.6,12> texture { Ziegel scale .6 } }
Tuer(205, 190, 75, 145, 0, texture { Balken })
Zeige(205, 190, 75, 145)
// shelves with barrels, bales and jars on the back wall
#for (K, 0, 2) box { <1.5, .9 + K * .8, Hinten - .5>, <4.5, .95 + K * .8, Hinten> texture { Planke } }
  #for (I, 0, 4) #if (mod(I + K, 2) = 0) object { Fass scale .55 translate <1.8 + I * .6, .95 + K * .8, Hinten - .25> } #else object { Sack scale .8 translate <1.8 + I * .6, .95 + K * .8, Hinten - .25> } #end #end #end
// The counter and the book on it.
#declare Theke = .9;
box { <-.75, 0, 1.05>, <.3, Theke, 1.7> texture { Planke } }
box { <-.8, Theke - .04, 1.0>, <.35, Theke, 1.75> texture { Holz } }
BuchAuf(160, 415, 220, 60, Theke, <.40,.22,.10>)
Zeige(160, 415, 220, 60)
// The trader, hands on his hips, beside the counter.
Mensch(425, 170, 105, 310, Tiefe(480, 0), <.20,.30,.22>, <.22,.18,.14>, <.90,.70,.55>, 1, 3, 1)
Zeige(425, 170, 105, 310)
Korb(0, 295, 100, 105)
Zeige(0, 295, 100, 105)
object { Waage scale .3 translate <-2.2, 1.0, 3.2> }
