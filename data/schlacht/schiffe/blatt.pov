// One sheet of a ship part at all 60 headings: ten columns, six rows, cells of 112 x 128 pixels,
// heading d in cell (d mod 10, d div 10), d x 6 degrees clockwise from east as the screen shows it.
// Declare Teil (0 hull, 1 rigging, 2 shot-away rigging), Typ (a type of schiffe.inc) and Mass (scale).
#version 3.7;
#include "material.inc"
#include "bauten.inc"
#include "schiffe.inc"
#include "wimpel.inc"
global_settings { assumed_gamma 1 ambient_light 0 }
#ifndef (Teil) #declare Teil = 0; #end
#ifndef (Typ) #declare Typ = Galeone; #end
#ifndef (Mass) #declare Mass = 1; #end
#declare Hoehe = 60; // camera elevation, degrees
#declare Spalte = 35; #declare Zeile = 40; // cell size in world units on the screen (3.2 pixels each)
background { srgb <1,0,1> }
camera { orthographic location <0, 1000 * sin(radians(Hoehe)), -1000 * cos(radians(Hoehe))> look_at 0
  right x * 10 * Spalte up y * 6 * Zeile }
light_source { <-0.6, 1.0, 0.5> * 10000 srgb <1, .96, .88> * 1.25 parallel point_at 0 }
light_source { <0.5, 1.0, -0.4> * 10000 srgb <.55, .65, .8> * .45 parallel point_at 0 shadowless }
#declare Rumpfteil = #switch (Typ) #case (Kraweel) object { Rumpf(17, 3, .3) } #break
  #case (Karacke) object { Rumpf(20, 3.5, .34) } #break #else object { Rumpf(22, 3.2, .3) } #end
#declare Takelteil = union { object { Schiff(Typ, <0, 1, 0>)
  clipped_by { difference { box { -100, 100 } object { Rumpfteil scale 1.01 } } }
  #if (Teil = 2) clipped_by { plane { y, 11 } } #end }
  object { Wimpel(Typ, (Teil = 2 ? 11 : 100)) } }
#for (D, 0, 59)
  object { #if (Teil = 0) Rumpfteil #else Takelteil #end scale Mass rotate y * 6 * D
    // The ship's centre sits a little below the cell's centre, so the masts keep within the cell.
    translate <(mod(D, 10) - 4.5) * Spalte, 0, ((2.5 - div(D, 10)) * Zeile - 4) / sin(radians(Hoehe))> }
#end
