// bild 640 480
// The Christian chapel of Algier: a small domed room with white walls, a cross and the chaplain.
#version 3.7;
#declare Saat = 66;
#include "raum.inc"
Zimmer(texture { Putzweiss }, texture { Fliesen }, 10, 8)
Lampe(<0,4,6>, <1,.85,.55>, 1.2) Tageslicht(<-.2,.6,-.8>, <1,.95,.85>, .6) Fuelle(.3)
difference { box { <-1.6,0,Wand - .3>, <1.6,5,Wand - .1> } box { <-1.1,-.1,Wand - 1>, <1.1,3.4,Wand + 1> } cylinder { <0,3.4,Wand - 1>, <0,3.4,Wand + 1>, 1.1 } texture { Sandstein } }
object { Kreuz scale 1.3 translate <0,1,7.7> } box { <-.8,0,7.2>, <.8,1,7.8> texture { Holz } }
object { Figur(<.12,.12,.14>, <.1,.1,.1>, <.70,.50,.36>, 0, 0, 1) translate <1.6,0,6.4> }
