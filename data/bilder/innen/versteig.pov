// bild 640 480
// The auction room: a hall of benches facing the auctioneer at his stand; the middle of the room stays quiet.
#version 3.7;
#declare Saat = 0;
#include "raum.inc"
Zimmer(texture { Kalk }, texture { Dielen }, 11, 6)
Lampe(<-1,4.6,4>, <1,.85,.6>, 1.3) Tageslicht(<-.4,.7,-.6>, <1,.95,.85>, .6) Fuelle(.35)
// the auctioneer at his stand, a soft light from the hall on his face under the hat brim
Setze(Pult, 280,250,80,90, .7) light_group { object { Figur(<.20,.20,.22>, <.15,.1,.1>, <.86,.64,.50>, 1, 1, 1) translate <.35,0,7.2> }
  light_source { <0,1.9,3.5> srgb <1,.88,.72> * 1.1 shadowless spotlight point_at <.35,1.6,7.2> radius 3 falloff 8 } global_lights on }
#for (X, -4, 4, 8) object { Regal scale <1.2,3,.5> translate <X,0,7.6> } #end
#for (I, 0, 5) #local S = (mod(I, 2) = 0 ? -1 : 1); object { Leute() rotate (180 + S * 25)*y translate <S * Zwischen(.8,2.2),0,Zwischen(3.4,5)> } #end
// the lots of the day beside the stand: crates, barrels and a ship model on a trestle
object { Kistenstapel scale <1.2,.9,.8> translate <-2.2,0,7> } object { Fassstapel scale <1.4,1.1,.8> translate <2.4,0,7> }
object { Tafeltisch translate <1.6,0,6.6> } object { Schiff(Kraweel, <.1,.3,.7>) scale .05 rotate -20*y translate <1.6,.85,6.6> }
