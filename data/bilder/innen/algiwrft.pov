// bild 640 480
// The shipyard of Algier: a white vaulted hall on the water, a hull on the slip, sails and planks, the master.
#version 3.7;
#declare Saat = 88;
#include "raum.inc"

Zimmer(texture { Putzweiss }, texture { Fliesen }, 12, 7)
Lampe(<2,5.5,4>, <1,.85,.6>, 1.0) Tageslicht(<.5,.7,-.5>, <1,.95,.82>, .9) Fuelle(.35)
#for (X, -4, 4, 4) difference { box { <X - 1.4,2,Wand - .06>, <X + 1.4,5.6,Wand> } box { <X - 1.1,1.9,Wand - 1>, <X + 1.1,4.6,Wand + 1> } cylinder { <X,4.6,Wand - 1>, <X,4.6,Wand + 1>, 1.1 } texture { Sandstein } }
  box { <X - 1.1,2,Wand - .02>, <X + 1.1,4.6,Wand - .01> pigment { srgb <.55,.75,.95> } finish { emission .7 } } #end
Stelle(295,380,180,85) object { Schiff(Karacke, <.1,.5,.2>) scale RH / 9 rotate -90*y translate RFuss }
Setze(Tafeltisch, 225,200,65,70, .6)
Setze(Pult, 140,355,75,55, .7)
Setze(Kanone, 60,280,40,30, 1)
Stelle(80,245,85,55) #for (I, 0, 5) box { <-RB/2,I * RH / 7,-.4>, <RB/2,(I + .8) * RH / 7,.4> texture { Planke } translate RFuss } #end
Stelle(95,165,70,95) union { cylinder { <-RB/2,RH,0>, <RB/2,RH,0>, .06 texture { Holz } } box { <-RB/2 + .05,.05,-.02>, <RB/2 - .05,RH - .05,.02> pigment { srgb <.95,.90,.80> } normal { wrinkles .4 scale .3 } } translate RFuss }
Setze(Fassstapel, 240,325,50,60, .6)
Person(522,64,114,398, <.85,.82,.74>, 3, 3, 1, -10)
