// bild 640 480
// The shipyard hall: a hull on the slip, sails hung to be mended, the carpenter's bench and the yard master.
#version 3.7;
#declare Saat = 11;
#include "raum.inc"
Zimmer(texture { Planke }, texture { Dielen }, 12, 7)
// Stimmung 0 is the picture itself; 1 to 5 are the lights of its other palettes (dawn, noon, dusk, night, storm).
#ifndef (Stimmung) #declare Stimmung = 0; #end
#declare Tag = array[6] { <1,.95,.85>, <1,.70,.55>, <1,1,.95>, <1,.55,.30>, <.25,.30,.55>, <.45,.50,.55> };
#declare TagK = array[6] { .7, .6, 1.0, .55, .12, .2 };
#declare LampeK = array[6] { 1.3, 1.1, .7, 1.5, 1.0, .9 };
Lampe(<-2,5.5,4>, <1,.85,.6>, LampeK[Stimmung])
Tageslicht(<-.4,.7,-.6>, Tag[Stimmung], TagK[Stimmung])
Fuelle(.35)
// a tall window in the back wall lets the harbour light in
object { Stubenfenster scale <2.2,3,1> translate <-1.2,2.6,Wand - .05> }
// new ships: a hull on its slip
Stelle(82,115,146,168) object { Schiff(Kogge, <.8,.2,.1>) scale RB / 21 rotate -20*y translate RFuss + <0,RH * .25,0> }
  #for (X, -1, 1, 2) box { RFuss + <X * RB * .3 - .08,0,-.1>, RFuss + <X * RB * .3 + .08,RH * .3,.1> texture { Holz } } #end
  box { RFuss + <-RB * .5,RH * .22,-.15>, RFuss + <RB * .5,RH * .27,.15> texture { Balken } }
object { Kanone scale .5 rotate 20*y translate Punkt(294, 277, 6.7) - <0,0,0> }
// conversion: the carpenter's bench with tools
Setze(Tafeltisch, 428,216,86,67, .6) object { Kistenstapel scale .3 translate RFuss + <0,RH * .78,0> }
// rename: a board with paint pots
Setze(Pult, 266,393,98,84, .7)
// hull repair: a stack of planks on trestles
Stelle(268,187,132,60) #for (I, 0, 5) box { <-RB/2,I * RH / 7,-.4>, <RB/2,(I + .8) * RH / 7,.4> texture { Planke } translate RFuss } #end
// sail repair: a topsail hung from its yard to be mended - sewn cloths, a reef band with its points, the bolt rope,
// a patch sewn in at the lower left and a rent at the right with the needle and thread still in it
Stelle(268,21,132,151) union {
  cylinder { <-RB/2,RH,0>, <RB/2,RH,0>, .08 texture { Holz } }
  #local Kopf = RB/2 - .22; #local Fuss = RB/2 - .06; #local Oben = RH - .07; #local Unten = .06;
  #local Bahnen = pigment { gradient x color_map { [0 srgb <.93,.88,.75>] [.47 srgb <.95,.90,.78>] [.5 srgb <.90,.85,.71>]
    [.94 srgb <.92,.87,.74>] [.94 srgb <.60,.52,.38>] [1 srgb <.60,.52,.38>] } scale RB / 6.5 translate x * RB / 13 }
  prism { linear_sweep -.02, .02, 5, <-Fuss,Unten>, <Fuss,Unten>, <Kopf,Oben>, <-Kopf,Oben>, <-Fuss,Unten>
    rotate -90*x pigment { Bahnen } normal { wrinkles .5 scale .25 } finish { diffuse .85 } }
  // the bolt rope round the edges and the robands lashing the head to the yard
  #local Liek = texture { pigment { srgb <.52,.42,.28> } }
  union { cylinder { <-Fuss,Unten,-.03>, <Fuss,Unten,-.03>, .03 } cylinder { <-Fuss,Unten,-.03>, <-Kopf,Oben,-.03>, .03 }
    cylinder { <Fuss,Unten,-.03>, <Kopf,Oben,-.03>, .03 }
    #for (I, 0, 7) torus { .07, .018 rotate 90*z translate <-Kopf + I * Kopf * 2 / 7,RH - .02,0> } #end
    texture { Liek } }
  // the reef band across the upper third and its points hanging on both sides
  box { <-Kopf - .03,RH * .72,-.03>, <Kopf + .03,RH * .72 + .09,-.022> pigment { srgb <.86,.80,.66> } }
  #for (I, 1, 9) cylinder { <-Kopf + I * Kopf / 5,RH * .72 + .04,-.04>, <-Kopf + I * Kopf / 5 + .02,RH * .72 - .16,-.05>, .012
    texture { Liek } } #end
  // the patch at the lower left, of older, darker cloth, its seam in the sailmaker's thread
  box { <-Fuss * .72,RH * .14,-.03>, <-Fuss * .18,RH * .40,-.024> pigment { srgb <.74,.62,.44> } normal { wrinkles .3 scale .2 }
    rotate z * 4 translate <0,0,0> }
  box { <-Fuss * .75,RH * .12,-.024>, <-Fuss * .15,RH * .42,-.022> pigment { srgb <.50,.40,.26> } rotate z * 4 }
  // the rent at the right, half sewn up, the needle and the thread hanging from it
  union { box { <-.26,-.024,0>, <.02,.024,.001> rotate z * 35 } box { <0,-.022,0>, <.3,.022,.001> rotate -z * 20 }
    box { <.28,-.018,0>, <.46,.018,.001> rotate z * 25 translate <0,-.1,0> }
    pigment { srgb <.16,.11,.07> } translate <Fuss * .45,RH * .42,-.026> }
  #for (I, 0, 4) box { <-.014,-.07,0>, <.014,.07,.001> pigment { srgb <.40,.26,.16> } rotate -z * 50
    translate <Fuss * .45 - .22 + I * .05,RH * .42 - .15 + I * .04,-.028> } #end
  cylinder { <Fuss * .45 + .2,RH * .40,-.03>, <Fuss * .45 + .26,RH * .30,-.035>, .008 pigment { srgb <.75,.75,.78> }
    finish { specular .8 } }
  cylinder { <Fuss * .45 + .26,RH * .30,-.035>, <Fuss * .45 + .22,RH * .16,-.035>, .006 pigment { srgb <.45,.30,.20> } }
  // the clews at the lower corners with their sheets hanging loose
  #for (S, -1, 1, 2) torus { .05, .015 rotate 90*x translate <S * Fuss,Unten,-.035> texture { Liek } }
    cylinder { <S * Fuss,Unten - .04,-.035>, <S * (Fuss - .04),Unten - .09,-.035>, .02 texture { Liek } } #end
  translate RFuss }
// the market: barrels and a ship model for sale
Setze(Fassstapel, 130,396,90,62, .6)
// the yard master, a soft light from the hall on his face under the hat brim
light_group { Person(522,64,114,398, <.20,.28,.40>, 1, 3, 1, 10)
  light_source { RFuss + <-1.2,RH * .8,-3> srgb <1,.88,.72> * .9 shadowless spotlight point_at RFuss + <0,RH * .84,0> radius 3 falloff 8 } global_lights on }
object { Segeltuch scale <1.5,1,1> translate <-3.4,0,6> }
object { Anker scale .6 rotate 20*y translate <3.5,.5,7.5> }
