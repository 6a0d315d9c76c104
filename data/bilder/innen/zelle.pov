// bild 640 480
// A prison cell: straw, a bench, a small barred window high up and the heavy door.
#version 3.7;
#declare Saat = 55;
#include "raum.inc"
Zimmer(texture { Grauquader }, texture { Pflaster }, 6, 4)
Tageslicht(<.3,.5,-.8>, <.9,.9,1>, .4) Lampe(<0,3.5,5>, <.6,.65,.8>, .6) Fuelle(.2)
object { Gitter scale <1,.8,1> translate <-.8,2.6,Wand - .1> }
box { <-1,2.6,Wand - .05>, <.2,3.4,Wand - .01> pigment { srgb <.7,.8,.95> } finish { emission .8 } }
box { <1.5,0,5>, <2.9,.5,7.8> texture { Planke } }
#for (I, 0, 40) cylinder { <Zwischen(-2,1),.02,Zwischen(3,7)>, <Zwischen(-2,1),.02,Zwischen(3,7)> + <Zwischen(-.5,.5),0,Zwischen(-.5,.5)>, .02 pigment { srgb <.85,.72,.38> } } #end
object { Stubentuer scale <1.2,2.2,1> rotate 90*y translate <-2.95,0,6> }
