// bild 640 480
// The warehouse, four fifths of its floor stacked with goods; the stock book on its desk.
#version 3.7;
#declare Saat = 90;
#include "raum.inc"
Zimmer(texture { Planke }, texture { Pflaster }, 11, 6)
Lampe(<-1,4.8,3>, <1,.85,.6>, 1.2) Tageslicht(<-.4,.7,-.6>, <1,.95,.85>, .5) Fuelle(.35)
#include "lagerraum.inc"
object { Stubenfenster scale <1.6,1.6,1> translate <-2.5,3,Wand - .05> }
// the stock book on its desk
Setze(Pult, 500,390,140,70, .6)
union { box { <-RB * .32,0,-.22>, <RB * .32,.05,.22> pigment { srgb <.40,.12,.08> } } box { <-RB * .3,.05,-.2>, <-.01,.09,.2> texture { Papier } } box { <.01,.05,-.2>, <RB * .3,.09,.2> texture { Papier } }
  rotate -12*x translate RFuss + <0,RH * .86,-.05> }
Lagergut(Fassstapel, 20,300,140,120, .7)
Lagergut(Kistenstapel, 170,250,120,110, .7)
Lagergut(Fassstapel, 300,220,110,100, .7)
Lagergut(Segeltuch, 420,240,90,100, .7)
Lagergut(Kistenstapel, 40,200,100,90, .7)
Lagergut(Kistenstapel, 330,300,120,90, .7)
Lagergut(Fassstapel, 180,330,110,90, .7)
Lagergut(Fassstapel, 560,200,70,100, .7)
