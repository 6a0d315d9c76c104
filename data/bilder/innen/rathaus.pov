// bild 640 480
// The town hall: a panelled council chamber, the mayor behind the long table under the town banner. A soft light
// from the room reaches his face under the hat brim.
#version 3.7;
#declare Saat = 81;
#include "raum.inc"
Zimmer(texture { Taefelung }, texture { Fliesen }, 11, 6)
Lampe(<-1,4.6,4>, <1,.85,.6>, 1.3) Tageslicht(<-.4,.7,-.6>, <1,.95,.85>, .6) Fuelle(.35)

#for (X, -3, 3, 3) object { Stubenfenster scale <1.3,2.2,1> translate <X,2.2,Wand - .05> } #end
object { Tafeltisch scale <4.5,1,1.3> translate <0,0,5.5> }
light_group { object { Figur(<.45,.10,.12>, <.2,.15,.1>, <.86,.64,.50>, 1, 3, 1) translate <0,0,6.4> }
  light_source { <0,1.75,2.5> srgb <1,.88,.72> * .9 shadowless spotlight point_at <0,1.6,6.4> radius 3 falloff 8 } global_lights on }
#for (X, -1.6, 1.6, 3.2) object { Figur(<.16,.16,.18>, <.2,.15,.1>, <.86,.64,.50>, 2, 4, 0) translate <X,0,6.3> } #end
object { Flagge(3, 1.2, .8, <.8,.1,.1>, <.95,.95,.9>, 0) translate <3.6,0,7.4> }
