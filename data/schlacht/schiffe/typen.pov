// The seven ship types from the side for the lower deck, in cells of 260 x 220 pixels, one row:
// Pinasse, Holk, Fregatte, Fleute, Karacke, Karavelle, Galeone.
#version 3.7;
#include "material.inc"
#include "bauten.inc"
#include "haeuser.inc"
#include "schiffe.inc"
global_settings { assumed_gamma 1 ambient_light 0 }
#declare Spalte = 40; #declare Zeile = Spalte * 220 / 260;
background { srgb <1,0,1> }
camera { orthographic location <0, 1000 * sin(radians(12)), -1000 * cos(radians(12))> look_at 0
  right x * 7 * Spalte up y * Zeile }
light_source { <-0.6, 1.0, -0.8> * 10000 srgb <1, .96, .88> * 1.25 parallel point_at 0 }
light_source { <0.5, 0.6, -0.4> * 10000 srgb <.55, .65, .8> * .45 parallel point_at 0 shadowless }
#declare Typen = array[7] { Pinasse, Kogge, Galeone, Fleute, Karacke, Kraweel, Galeone };
#declare Masse = array[7] { 1.5, 1.1, .95, 1, 1, 1.15, 1.05 };
#for (I, 0, 6)
  object { Schiff(Typen[I], <0, 1, 0>) rotate y * 8 scale Masse[I] translate <(I - 3) * Spalte - 3, -11, 0> }
#end
