// bild 640 480
// An embassy abroad: a light reception room, the envoy at his desk, maps and a portrait on the pale walls.
#version 3.7;
#declare Saat = 15;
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
Setze(Tafeltisch, 440,230,140,80, .5) Person(440,180,140,130, <.20,.20,.22>, 5, 4, 1, 0)
object { Kerze scale .3 translate RFuss + <-RB * .35,RH * .43,-.2> }
