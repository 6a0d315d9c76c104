// bild 1088 480
// The tavern: a low beamed room, the innkeeper behind his counter, guests at the tables, the door to the street.
#version 3.7;
#declare Saat = 78;
#declare Bildbreite = 1088;
#include "raum.inc"
Zimmer(texture { Kalk }, texture { Dielen }, 15.3, 5)
Lampe(<-1,4.2,4>, <1,.78,.45>, 1.0) Lampe(<3,4.2,6>, <1,.78,.45>, .8) Fuelle(.25)
// the furniture of the room: a hearth, shelves of tankards, tables with guests, lamps on chains
#declare Herd = union { box { <-1.2,0,-.3>, <1.2,2.2,.3> texture { Stein } } box { <-.8,0,-.32>, <.8,1.1,0> pigment { srgb .03 } }
  sphere { <0,.2,-.2>, .3 scale <1.4,.8,1> texture { pigment { srgb <1,.45,.1> } finish { emission 1 } } } }
light_source { <Zwischen(-5,5),.6,Wand - .8> srgb <1,.5,.2> * .8 fade_distance 2 fade_power 2 }
object { Herd translate <-Bildbreite / 640 * 2,0,Wand - .3> }
#declare Gaeste = array[4] { 40, 360, 460, 540 };
#for (I, 0, 3) #local Z = Zwischen(4.2, 5.2); #local X = (Gaeste[I] - Bildbreite/2) * Z / Brennweite;
  object { Tafeltisch scale <1.4,1,1> translate <X,0,Z> } object { Stuhl scale .5 rotate 180*y translate <X - .5,0,Z - .7> }
  object { Krug scale .05 translate <X + .2,.83,Z> } #if (Wahl(.6)) object { Figur(<Zwischen(.2,.6),Zwischen(.1,.4),Zwischen(.1,.3)>, <.2,.16,.12>, <.86,.64,.50>, floor(Zwischen(0,6)), 4, Wahl(.5)) rotate 180*y translate <X + .5,0,Z + .9> } #end #end
#for (X, -6, 6, 4) union { cylinder { <X,5,5>, <X,3.6,5>, .02 } torus { .35, .04 translate <X,3.6,5> } texture { Eisen } } #end
#for (X, -6, 6, 3) box { <X - .06,0,Wand - .3>, <X + .06,6,Wand - .2> texture { Balken } } #end
Setze(Tafeltisch, 142,290,60,25,0.7) Person(142,290,60,50, <.55,.12,.10>, 2, 4, 0, 0)
Wirt(820,225,70,50, <.60,.45,.25>)
Setze(Fassstapel, 990,235,100,110, .6)
Setze(Stubenfenster, 132,225,40,48, .3)
Setze(Stubentuer, 725,220,80,115, .3)
Setze(Regal, 85,150,75,120, .4)
Person(420,220,120,160, <.35,.10,.10>, 4, 3, 1, 15)
Person(640,80,60,130, <.16,.24,.45>, 5, 0, 1, -15)
