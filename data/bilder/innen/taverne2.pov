// bild 640 480
// A small harbour tavern: the host by the shelves, barrels, the door, a stool on the platform and one by the wall.
#version 3.7;
#declare Saat = 31;
#include "raum.inc"
// Ersatz: the hotspot where gestalten.py sets one of the game's people (none by default); the captains' spots 6 and 7
// are otherwise left empty, the guild master's seat shows a painted guest in his place.
#ifndef (Ersatz) #declare Ersatz = -1; #end
#include "gestalten.inc"
Zimmer(texture { Kalk }, texture { Dielen }, 9, 5)
Lampe(<-1,4.2,4>, <1,.78,.45>, 1.0) Lampe(<3,4.2,6>, <1,.78,.45>, .8) Fuelle(.25)
// the furniture of the room: a hearth, shelves of tankards, tables with guests, lamps on chains
#declare Herd = union { box { <-1.2,0,-.3>, <1.2,2.2,.3> texture { Stein } } box { <-.8,0,-.32>, <.8,1.1,0> pigment { srgb .03 } }
  sphere { <0,.2,-.2>, .3 scale <1.4,.8,1> texture { pigment { srgb <1,.45,.1> } finish { emission 1 } } } }
light_source { <Zwischen(-5,5),.6,Wand - .8> srgb <1,.5,.2> * .8 fade_distance 2 fade_power 2 }
object { Herd translate <-Bildbreite / 640 * 2,0,Wand - .3> }
#declare Gaeste = array[4] { 280, 300, 340, 360 };
#for (I, 0, 3) #local Z = Zwischen(4.2, 5.2); #local X = (Gaeste[I] - Bildbreite/2) * Z / Brennweite;
  object { Tafeltisch scale <1.4,1,1> translate <X,0,Z> } object { Stuhl scale .5 rotate 180*y translate <X - .5,0,Z - .7> }
  object { Krug scale .05 translate <X + .2,.83,Z> } #if (Wahl(.6)) #local Gast = object { Figur(<Zwischen(.2,.6),Zwischen(.1,.4),Zwischen(.1,.3)>, <.2,.16,.12>, <.86,.64,.50>, floor(Zwischen(0,6)), 4, Wahl(.5)) rotate 180*y translate <X + .5,0,Z + .9> }
    // guests at these near tables would turn their backs over the master's table behind them; the tables stay empty
    #end #end
#for (X, -6, 6, 4) union { cylinder { <X,5,5>, <X,3.6,5>, .02 } torus { .35, .04 translate <X,3.6,5> } texture { Eisen } } #end
#for (X, -6, 6, 3) box { <X - .06,0,Wand - .3>, <X + .06,6,Wand - .2> texture { Balken } } #end
Setze(Tafeltisch, 390,180,70,45,0.7) #if (Ersatz = 0) Ersatzperson(390,180,70,90, 0) #else Person(390,180,70,90, <.55,.12,.10>, 2, 4, 0, 0) #end
Wirt(105,155,60,70, <.60,.45,.25>)
Setze(Fassstapel, 525,175,70,160, .6)
Setze(Stubenfenster, 132,225,40,48, .3)
Setze(Stubentuer, 460,150,60,140, .3)
Setze(Regal, 0,155,60,130, .4)
#if (Ersatz = 6) Ersatzperson(320,180,60,100, 15) #else LeererPlatz(320,180,60,100, 15) #end
#if (Ersatz = 7) Ersatzperson(10,300,110,140, -15) #else LeererPlatz(10,300,110,140, -15) #end
