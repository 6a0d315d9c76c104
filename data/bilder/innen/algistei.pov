// bild 640 480
// The slave and prize market of Algier: a courtyard with arches, the auctioneer on his step, buyers below.
#version 3.7;
#declare Saat = 74;
#include "raum.inc"
Zimmer(texture { Putzweiss }, texture { Sand }, 11, 7)
Tageslicht(<.4,.8,-.4>, <1,.95,.82>, 1.1) Fuelle(.3)
#for (X, -4, 4, 2.7) difference { box { <X - 1.35,0,Wand - .4>, <X + 1.35,5,Wand - .1> } box { <X - 1,-.1,Wand - 1>, <X + 1,3,Wand + 1> } cylinder { <X,3,Wand - 1>, <X,3,Wand + 1>, 1 } texture { Sandstein } } #end
box { <-1.5,0,6>, <1.5,.6,7.2> texture { Sandstein } } object { Figur(<.85,.80,.70>, <.2,.15,.1>, <.70,.50,.36>, 3, 1, 1) translate <0,.6,6.6> }
#for (I, 0, 5) #local S = (mod(I, 2) = 0 ? -1 : 1); object { Leute() rotate (180 + S * 25)*y translate <S * Zwischen(.8,2.2),0,Zwischen(3.4,5)> } #end
