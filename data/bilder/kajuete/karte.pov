// bild 640 480
// The sea map on the cabin table: a painted chart of the western seas from Jutland to the Barbary coast, each
// port's coast under its spot, the names to be written to the right of the spots.
#version 3.7;
#include "tisch.inc"
Lampe(<1,.95,.86>, 1.15)
#macro Kueste(N, Punkte) prism { linear_spline 0, 3, N + 1, #for (I, 0, N - 1) <Punkte[I].x, -Punkte[I].y>, #end <Punkte[0].x, -Punkte[0].y> } #end
#macro Land(N, Punkte)
  union {
    object { Kueste(N, Punkte) texture { pigment { granite scale 30 color_map { [0 srgb <.80,.70,.45>] [.5 srgb <.70,.62,.38>] [1 srgb <.56,.58,.33>] } } finish { diffuse .85 } } }
    // the inked shore and the shallow water
    object { Kueste(N, Punkte) scale <1,.6,1> pigment { srgb <.22,.15,.10> } scale <1,1,1> translate -.5*y }
  }
#end
// The sea, the chart's parchment border and the table edge around it.
Tisch()
box { P(4, 4, 0), P(636, 476, 1) pigment { srgb <.86,.76,.58> } }
box { P(14, 14, 1), P(626, 466, 2) texture { pigment { granite scale 50 color_map { [0 srgb <.30,.47,.52>] [1 srgb <.24,.40,.46>] } } finish { diffuse .8 } } }
// rhumb lines from two compass roses
#for (A, 0, 345, 22.5) box { <0, 2.05, -.6>, <700, 2.1, .6> pigment { srgb <.45,.58,.60> } rotate A * y translate P(520, 200, 0) } #end
#for (A, 0, 345, 22.5) box { <0, 2.05, -.6>, <500, 2.1, .6> pigment { srgb <.45,.58,.60> } rotate A * y translate P(120, 180, 0) } #end
intersection { union { #for (A, 0, 345, 22.5) box { <0, 2.05, -.6>, <700, 2.1, .6> rotate A * y translate P(520, 200, 0) } #end } box { P(14,14,0), P(626,466,3) } pigment { srgb <.45,.58,.60> } }
// Great Britain, Ireland, the continent from Jutland round Iberia to Italy, the Barbary coast, the isles.
#declare Britannien = array[26] { <214,30>, <246,36>, <256,66>, <248,84>, <262,96>, <264,118>, <270,132>, <282,146>, <272,158>, <262,166>,
  <242,172>, <220,174>, <200,176>, <176,186>, <186,172>, <204,162>, <196,150>, <210,136>, <198,124>, <206,112>, <196,96>, <210,82>,
  <200,66>, <208,54>, <202,42>, <214,30> };
Land(26, Britannien)
#declare Irland = array[9] { <152,100>, <178,94>, <196,108>, <192,132>, <182,156>, <152,164>, <136,150>, <140,124>, <152,100> };
Land(9, Irland)
#declare Festland = array[60] { <330,20>, <350,30>, <356,70>, <352,112>, <372,120>, <420,106>, <480,104>, <540,88>, <600,80>, <640,76>,
  <640,404>, <604,396>, <566,366>, <528,332>, <498,310>, <460,290>, <420,294>, <390,300>, <350,298>, <318,302>, <290,308>, <268,314>,
  <262,334>, <252,356>, <236,380>, <204,396>, <168,402>, <140,404>, <116,396>, <102,386>, <88,370>, <74,358>, <66,346>, <64,324>,
  <58,304>, <66,292>, <78,284>, <96,282>, <104,272>, <132,272>, <166,276>, <200,280>, <226,282>, <232,262>, <236,246>, <230,226>,
  <208,216>, <180,210>, <186,198>, <220,198>, <248,206>, <268,206>, <282,190>, <298,178>, <314,172>, <318,158>, <328,146>,
  <336,140>, <326,96>, <330,20> };
Land(60, Festland)
#declare Afrika = array[11] { <40,480>, <110,436>, <140,418>, <200,424>, <260,430>, <300,436>, <380,428>, <460,424>, <540,420>, <640,430>, <640,480> };
Land(11, Afrika)
#declare Korsika = array[7] { <476,318>, <486,316>, <490,340>, <486,384>, <472,388>, <468,352>, <476,318> };
Land(7, Korsika)
#declare Balearen = array[5] { <300,346>, <322,340>, <330,352>, <306,358>, <300,346> };
Land(5, Balearen)
#declare Skandinavien = array[8] { <380,14>, <640,14>, <640,60>, <560,70>, <480,58>, <420,66>, <392,40>, <380,14> };
Land(8, Skandinavien)
// a compass rose, a sea beast's wake and a galleon painted in the open sea
union { prism { 2.2, 2.6, 9, <0,36>, <6,6>, <36,0>, <6,-6>, <0,-36>, <-6,-6>, <-36,0>, <-6,6>, <0,36> pigment { srgb <.55,.16,.10> } }
  prism { 2.6, 2.8, 9, <0,22>, <4,4>, <22,0>, <4,-4>, <0,-22>, <-4,-4>, <-22,0>, <-4,4>, <0,22> rotate 45*y pigment { srgb <.86,.74,.40> } }
  cylinder { <0,2.1,0>, <0,2.2,0>, 40 pigment { srgb <.86,.76,.58> } } translate P(120, 180, 0) }
#declare Sk = pigment { srgb <.20,.14,.10> };
union { prism { 2.2, 2.5, 6, <-24,0>, <24,0>, <18,-8>, <-18,-8>, <-24,0>, <-24,0> pigment { Sk } }
  #for (M, -1, 1) box { <M * 12 - .8, 2.2, 0>, <M * 12 + .8, 2.5, 28 - abs(M) * 6> pigment { Sk } }
    box { <M * 12 - 8 + abs(M), 2.5, 8>, <M * 12 + 8 - abs(M), 2.7, 22 - abs(M) * 4> pigment { srgb <.93,.88,.76> } } #end
  translate P(150, 236, 0) }
// The ports: a red dot on the coast under each spot's middle.
#declare Orte = array[13][2] { {338,132}, {244,96}, {232,139}, {290,160}, {246,194}, {212,228}, {210,268}, {82,266}, {46,326}, {90,376}, {248,312}, {290,412}, {160,119} };
#for (I, 0, 12) union { cylinder { P(Orte[I][0] + 10, Orte[I][1] + 12, 3), P(Orte[I][0] + 10, Orte[I][1] + 12, 4.5), 4.2 pigment { srgb <.62,.10,.08> } }
  cylinder { P(Orte[I][0] + 10, Orte[I][1] + 12, 3), P(Orte[I][0] + 10, Orte[I][1] + 12, 4), 6 pigment { srgb <.20,.12,.08> } } } #end
#ifdef (Rahmenzeigen) #for (I, 0, 12) box { P(Orte[I][0], Orte[I][1], 20), P(Orte[I][0] + 20, Orte[I][1] + 24, 21) pigment { srgbt <1,0,0,.7> } } #end #end
