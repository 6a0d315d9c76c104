// bild 640 480
// The embassy in London: a light reception room, the bell on the side table, maps and a portrait on the pale walls.
#version 3.7;
#declare Saat = 81;
#include "raum.inc"
Zimmer(texture { Kalk }, texture { Fliesen }, 11, 6)
Lampe(<-1,4.6,4>, <1,.9,.7>, 1.1) Tageslicht(<-.4,.7,-.6>, <1,.97,.9>, .8) Fuelle(.45)
Setze(Stubentuer, 580,134,58,100, .2)
Setze(Stubenfenster, 0,148,66,136, .2)
Stelle(452,144,40,96) object { Flagge(RH, RB * .9, RH * .35, <.8,.1,.1>, <.95,.95,.9>, 1) translate RFuss - <RB * .4,0,0> }
Stelle(540,300,20,110) union { cylinder { 0, RH * y, RB * .3 texture { Messing } } cylinder { <0,RH * .6,0>, <.15,RH,0>, .02 texture { Balken } } translate RFuss }
Stelle(498,163,80,182) box { RFuss + <-RB/2,0,0>, RFuss + <RB/2,RH,.05> texture { Holz } } box { RFuss + <-RB/2 + .08,.08,-.01>, RFuss + <RB/2 - .08,RH - .08,0> pigment { srgb <.40,.28,.20> } }
// a chart of the coasts on the back wall
box { Punkt(120,60,Wand - .06), Punkt(400,200,Wand - .06) + <0,0,.04> pigment { granite scale .5 color_map { [0 srgb <.85,.78,.60>] [.5 srgb <.80,.74,.55>] [.52 srgb <.55,.65,.70>] [1 srgb <.50,.62,.68>] } } }
Setze(Tafeltisch, 330,300,30,60, 1) object { union { cone { 0, .08, .12*y, .03 } sphere { .14*y, .02 } texture { Messing } } translate RFuss + <0,RH * .8,0> }
object { Figur(<.16,.24,.45>, <.2,.15,.1>, <.86,.64,.50>, 5, 0, 1) translate <-2.4,0,6.5> }
