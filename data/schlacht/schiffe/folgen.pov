// One sheet of 8 x 15 frames: a row per heading E, SE, S, SW, W, NW, N, NE, 15 frames of one event along it,
// cells of 112 x 128 pixels. Declare Teil (0 hull, 1 rigging, 3 explosion), Typ and Folge (1 running
// aground, frame 14 the wreck that stays; 2 sinking, frame 14 the floating debris).
#version 3.7;
#include "material.inc"
#include "bauten.inc"
#include "schiffe.inc"
#include "wimpel.inc"
global_settings { assumed_gamma 1 ambient_light 0 }
#ifndef (Teil) #declare Teil = 0; #end
#ifndef (Typ) #declare Typ = Galeone; #end
#ifndef (Folge) #declare Folge = 1; #end
#declare Hoehe = 60;
#declare Spalte = 35; #declare Zeile = 40;
background { srgb <1,0,1> }
camera { orthographic location <0, 1000 * sin(radians(Hoehe)), -1000 * cos(radians(Hoehe))> look_at 0
  right x * 15 * Spalte up y * 8 * Zeile }
light_source { <-0.6, 1.0, 0.5> * 10000 srgb <1, .96, .88> * 1.25 parallel point_at 0 }
light_source { <0.5, 1.0, -0.4> * 10000 srgb <.55, .65, .8> * .45 parallel point_at 0 shadowless }
#declare Rumpfteil = #switch (Typ) #case (Kraweel) object { Rumpf(17, 3, .3) } #break
  #case (Karacke) object { Rumpf(20, 3.5, .34) } #break #else object { Rumpf(22, 3.2, .3) } #end
// How deep a sinking ship goes: the masthead stays above the water in the last frame.
#switch (Typ) #case (Kraweel) #declare Tiefe = 8; #break #case (Karacke) #declare Tiefe = 13; #break #else #declare Tiefe = 15; #end
#declare Takelteil = union { object { Schiff(Typ, <0, 1, 0>)
  clipped_by { difference { box { -100, 100 } object { Rumpfteil scale 1.01 } } } } object { Wimpel(Typ, 100) } }
#macro Teilstueck(K)
  #local T = K / 14;
  #if (Teil = 3)
    // Fire first, then smoke that rises and thins.
    union {
      #if (K < 9) sphere { <0, 3, 0>, 2 + K * 1.1 pigment { srgb <1, .75 - K * .06, .2> } finish { emission .9 } } #end
      #for (I, 0, 4) sphere { <sin(I * 1.3) * (2 + K * .6), 3 + K * .9 + I, cos(I * 1.9) * (2 + K * .6)>, 1 + K * .35 * (1 - T * .5)
        pigment { srgb <.2, .19, .18> + T * .25 } } #end }
  #else union {
    object { #if (Teil = 0) Rumpfteil #else Takelteil #end
      #if (Folge = 1) rotate x * 22 * T translate y * -1.2 * T  // heels over on the shoal and settles
      #else rotate x * 35 * T rotate z * 10 * T translate y * -Tiefe * T * T  // rolls and goes down
        clipped_by { plane { -y, 0 } } #end }
    #if (Folge = 2 & Teil = 0)
      #for (I, 0, 5) box { <-.9, 0, -.2>, <.9, .3, .2> rotate y * I * 47 translate <sin(I * 2.1) * 6 * T, 0, cos(I * 1.7) * 4 * T>
        texture { Planke } } #end
    #end }
  #end
#end
#for (R, 0, 7) #for (K, 0, 14)
  object { Teilstueck(K) rotate y * 45 * R
    translate <(K - 7) * Spalte, 0, ((3.5 - R) * Zeile - 4) / sin(radians(Hoehe))> }
#end #end
