// bild 1088 480
// The tavern of Algier: whitewashed walls, the host at his counter, corsair captains at the tables.
#version 3.7;
#declare Saat = 95;
#declare Bildbreite = 1088;
#include "raum.inc"
// Ersatz: the hotspot where gestalten.py sets one of the game's people (none by default); the captains' spots 6 and 7
// are otherwise left empty, the guild master's seat shows a painted guest in his place.
#ifndef (Ersatz) #declare Ersatz = -1; #end
#include "gestalten.inc"
Zimmer(texture { Putzweiss }, texture { Fliesen }, 15.3, 5.5)
Lampe(<-1,4.2,4>, <1,.78,.45>, 1.0) Lampe(<3,4.2,6>, <1,.78,.45>, .8) Fuelle(.25)
// the furniture of the room: a hearth, shelves of tankards, tables with guests, lamps on chains
#declare Herd = union { box { <-1.2,0,-.3>, <1.2,2.2,.3> texture { Stein } } box { <-.8,0,-.32>, <.8,1.1,0> pigment { srgb .03 } }
  sphere { <0,.2,-.2>, .3 scale <1.4,.8,1> texture { pigment { srgb <1,.45,.1> } finish { emission 1 } } } }
light_source { <Zwischen(-5,5),.6,Wand - .8> srgb <1,.5,.2> * .8 fade_distance 2 fade_power 2 }
object { Herd translate <-Bildbreite / 640 * 2,0,Wand - .3> }
#declare Gaeste = array[4] { 140, 320, 540, 1040 };
#for (I, 0, 3) #local Z = Zwischen(4.2, 5.2); #local X = (Gaeste[I] - Bildbreite/2) * Z / Brennweite;
  object { Tafeltisch scale <1.4,1,1> translate <X,0,Z> } object { Stuhl scale .5 rotate 180*y translate <X - .5,0,Z - .7> }
  object { Krug scale .05 translate <X + .2,.83,Z> } #if (Wahl(.6)) object { Figur(<Zwischen(.2,.6),Zwischen(.1,.4),Zwischen(.1,.3)>, <.2,.16,.12>, <.86,.64,.50>, floor(Zwischen(0,6)), 4, Wahl(.5)) rotate 180*y translate <X + .5,0,Z + .9> } #end #end
#for (X, -6, 6, 4) union { cylinder { <X,5,5>, <X,3.6,5>, .02 } torus { .35, .04 translate <X,3.6,5> } texture { Eisen } } #end
#for (X, -6, 6, 3) box { <X - .06,0,Wand - .3>, <X + .06,6,Wand - .2> texture { Balken } } #end
Setze(Tafeltisch, 450,250,90,30,0.7) Person(450,250,90,60, <.55,.12,.10>, 2, 4, 0, 0)
Wirt(835,130,45,55, <.60,.45,.25>)
Setze(Fassstapel, 945,170,105,220, .6)
Setze(Stubenfenster, 400,35,60,50, .3)
Setze(Stubentuer, 740,105,85,150, .3)
Setze(Regal, 270,0,90,120, .4)
#if (Ersatz = 6) Ersatzperson(40,80,100,220, 15) #else LeererPlatz(40,80,100,220, 15) #end
#if (Ersatz = 7) Ersatzperson(690,270,110,160, -15) #else LeererPlatz(690,270,110,160, -15) #end
