// bild 640 480
// The anteroom of the court: a tall hall with a red carpet to the throne room doors, guards on either side under
// the queen's flag, the red cross on white. A soft light from the doors' side reaches the faces under the hat brims.
#version 3.7;
#declare Saat = 4;
#include "raum.inc"
Zimmer(texture { Taefelung }, texture { Fliesen }, 10, 7)
Lampe(<-1,4.6,4>, <1,.85,.6>, 1.3) Tageslicht(<-.4,.7,-.6>, <1,.95,.85>, .6) Fuelle(.35)
box { <-1,0.01,0>, <1,.02,Wand> pigment { srgb <.6,.1,.1> } }
object { Stubentuer scale <2.6,4,1> translate <0,0,Wand - .05> }
#for (S, -1, 1, 2) light_group { object { Figur(<.6,.1,.1>, <.15,.15,.2>, <.86,.64,.50>, 1, 0, 1) translate <S * 2,0,6.8> }
    light_source { <S * 1.2,1.75,1.5> srgb <1,.88,.72> * .9 shadowless spotlight point_at <S * 2,1.6,6.8> radius 3 falloff 8 } global_lights on }
  object { Flagge(4, 1, .9, <.8,.1,.1>, <.95,.95,.9>, 1) translate <S * 3.6,0,7.4> } #end
