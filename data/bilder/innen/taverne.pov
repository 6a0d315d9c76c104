// bild 1088 480
// The tavern: a low beamed room, the innkeeper behind his counter, guests at the tables, the door to the street.
#version 3.7;
#declare Saat = 78;
#declare Bildbreite = 1088;
#include "raum.inc"
// Ersatz: the hotspot where gestalten.py sets one of the game's people (none by default); the captains' spots 6 and 7
// are otherwise left empty, the guild master's seat shows a painted guest in his place.
#ifndef (Ersatz) #declare Ersatz = -1; #end
#include "gestalten.inc"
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
  object { Krug scale .05 translate <X + .2,.83,Z> } #if (Wahl(.6)) #local Gast = object { Figur(<Zwischen(.2,.6),Zwischen(.1,.4),Zwischen(.1,.3)>, <.2,.16,.12>, <.86,.64,.50>, floor(Zwischen(0,6)), 4, Wahl(.5)) rotate 180*y translate <X + .5,0,Z + .9> }
    // a guest at the first table would hide the master's table behind him
    #if (I > 0) object { Gast } #end #end #end
#for (X, -6, 6, 4) union { cylinder { <X,5,5>, <X,3.6,5>, .02 } torus { .35, .04 translate <X,3.6,5> } texture { Eisen } } #end
#for (X, -6, 6, 3) box { <X - .06,0,Wand - .3>, <X + .06,6,Wand - .2> texture { Balken } } #end
// the group at the table: the rectangle holds the head and chest of the man seated behind it
#if (Ersatz = 0) Ersatzperson(142,290,60,110, 0) #else Person(142,290,60,110, <.55,.12,.10>, 2, 4, 0, 0) #end
Setze(Tafeltisch, 122,352,100,56, .5) object { Krug scale .05 translate RFuss + <RB * .3,RH,-.1> }
Wirt(820,225,70,50, <.60,.45,.25>)
Setze(Fassstapel, 990,235,100,110, .6)
Setze(Stubenfenster, 132,225,40,48, .3)
Setze(Stubentuer, 725,220,80,115, .3)
Setze(Regal, 85,150,75,120, .4)
#if (Ersatz = 6) Ersatzperson(420,220,120,160, 15) #else LeererPlatz(420,220,120,160, 15) #end
#if (Ersatz = 7) Ersatzperson(640,80,60,130, -15) #else LeererPlatz(640,80,60,130, -15) #end
// the gallery along the back wall where a captain may stand: planks on a beam, a railing at his hip, posts to the
// floor and a stair down along the wall (in the proportions of the carved people standing on it)
Stelle(640,80,60,130)
#declare GFuss = RFuss; #declare GM = RH / 1.9;
union { box { <GFuss.x - 1.4,GFuss.y - .14,GFuss.z - .55>, <GFuss.x + .65,GFuss.y,Wand> texture { Planke } }
  box { <GFuss.x - 1.4,GFuss.y - .5,GFuss.z - .58>, <GFuss.x + .65,GFuss.y - .14,GFuss.z - .5> texture { Holz } }
  box { <GFuss.x - 1.4,GFuss.y + .95 * GM,GFuss.z - .6>, <GFuss.x + .65,GFuss.y + 1.02 * GM,GFuss.z - .5> texture { Holz } }
  #for (X, GFuss.x - 1.4, GFuss.x + .65, .45) box { <X - .05,GFuss.y,GFuss.z - .58>, <X + .05,GFuss.y + .95 * GM,GFuss.z - .52> texture { Balken } } #end
  #for (X, GFuss.x - 1.4, GFuss.x + .7, 2.05) box { <X - .12,0,GFuss.z - .6>, <X + .12,GFuss.y - .5,GFuss.z - .36> texture { Balken } } #end
  #for (I, 1, 7) box { <GFuss.x - 1.4 - I * .3,0,GFuss.z - .1>, <GFuss.x - 1.4 - (I - 1) * .3,GFuss.y * (1 - I / 8),Wand> texture { Planke } } #end
}
