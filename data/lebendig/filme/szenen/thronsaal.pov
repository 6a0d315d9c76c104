// The queen's throne room, the still the two court films travel over: Queen Kordavine on her throne on a
// three-step dais under a red canopy, her flag (the red cross on white) on either side, red and white hangings
// between tall windows whose light falls in long shafts across the tiled floor, a red carpet up to the steps.
#version 3.7;
#declare Saat = 58;
#declare Wand = 11;
#include "raum.inc"
#declare Breite = 13;
Zimmer(texture { Kalk }, texture { Fliesen }, Breite, 7.5)
Lampe(<0,5.2,5>, <1,.85,.6>, .9) Fuelle(.4)
#declare Gold = texture { pigment { srgb <.90,.68,.26> } finish { specular .7 roughness .02 metallic reflection .2 diffuse .8 } }
#declare Samt = texture { pigment { srgb <.62,.06,.09> } normal { bumps .2 scale .04 } finish { diffuse .8 specular .1 } }

// Tall windows in the back wall, each with the afternoon sun falling through it onto the floor.
#for (X, -4.6, 4.6, 9.2)
  object { Stubenfenster scale <1.5,3.4,1> translate <X,1.9,Wand - .05> }
  light_source { <X,4.4,Wand - .3> srgb <1,.92,.75> * 2.2 spotlight point_at <X * .8,0,Wand - 5> radius 9 falloff 15 }
  // the shaft of light in the dusty air: the window swept along the sun's way down to the floor
  box { <-.68,1.95,0>, <.68,5.2,1> matrix <1,0,0, 0,1,0, -X * .05,-3.2,-4.4, 0,0,0> translate <X,0,Wand - .12>
    pigment { rgbt 1 } interior { media { scattering { 1, srgb <1,.93,.75> * .45 } } } hollow no_shadow }
#end
// Red hangings with a white stripe between the windows and the canopy.
#for (X, -2.85, 2.85, 5.7) object { Banner(1.0, 1.6, <.62,.06,.09>, <.95,.93,.86>) translate <X,5.8,Wand - .05> } #end

// The dais: three steps carpeted in red, and the carpet running from the door.
#for (I, 0, 2) box { <-2.6 + I * .35,I * .18,Wand - 3.2 + I * .35>, <2.6 - I * .35,(I + 1) * .18,Wand> texture { Samt } }
  box { <-2.62 + I * .35,(I + 1) * .18 - .03,Wand - 3.22 + I * .35>, <2.62 - I * .35,(I + 1) * .18,Wand - 3.16 + I * .35> texture { Gold } } #end
box { <-1,0,-1>, <1,.015,Wand - 3.1> pigment { srgb <.6,.08,.1> } }
// The canopy over the throne: a red cloth down the wall, a gilt pelmet with a fringe.
box { <-1.6,.54,Wand - .12>, <1.6,5.4,Wand - .06> texture { Samt } }
box { <-1.8,4.45,Wand - 1.9>, <1.8,4.8,Wand - .06> texture { Samt } }
box { <-1.85,4.4,Wand - 1.95>, <1.85,4.47,Wand - .06> texture { Gold } }
#for (X, -1.7, 1.75, .17) cone { <X,4.4,Wand - 1.94>, .035, <X,4.23,Wand - 1.94>, .005 texture { Gold } } #end
// The throne: a tall gilt chair with a red seat and back.
#declare Thron = union {
  box { <-.55,.0,-.45>, <.55,.5,.45> texture { Gold } }
  box { <-.5,.5,-.42>, <.5,.6,.42> texture { Samt } }
  box { <-.55,.5,.3>, <.55,2.3,.45> texture { Gold } }
  box { <-.45,.62,.28>, <.45,2.15,.31> texture { Samt } }
  #for (S, -1, 1, 2) box { <S * .55 - .07,.5,-.45>, <S * .55 + .07,.95,.45> texture { Gold } } sphere { <S * .55,2.38,.38>, .09 texture { Gold } } #end
  sphere { <0,2.45,.38>, .12 texture { Gold } }
}
#declare Sitz = Wand - 1.2;
object { Thron translate <0,.54,Sitz> }
// Queen Kordavine, seated: a crimson gown to the floor, a white collar, her crown and sceptre.
union {
  object { Figur(<.62,.06,.09>, <.62,.06,.09>, <.90,.70,.58>, 0, 4, 0) }
  cone { <0,.03,-.35>, .5, <0,.62,-.1>, .3 texture { Samt } }
  torus { .2, .045 scale <1,1,.72> translate 1.4*y pigment { srgb <.96,.95,.9> } }
  union { torus { .105, .022 } #for (A, 0, 330, 45) cone { <.105,0,0>, .025, <.105,.09,0>, .004 rotate A*y } #end
    sphere { <0,.02,-.11>, .02 pigment { srgb <.7,.05,.1> } finish { specular .9 roughness .005 } } translate 1.74*y texture { Gold } }
  cylinder { <.2,.62,-.32>, <.26,1.25,-.42>, .018 texture { Gold } } sphere { <.26,1.27,-.42>, .04 texture { Gold } }
  scale 1.12 translate <0,.54,Sitz - .1>
}
// Her flag on a pole at each side of the dais, and a guard beside each.
#for (S, -1, 1, 2)
  object { Flagge(3.2, 1.1, .8, <.8,.1,.1>, <.95,.95,.9>, 1) #if (S > 0) scale <-1,1,1> #end translate <S * 2.55,0,Wand - 3.1> }
  object { Figur(<.62,.06,.09>, <.15,.15,.2>, <.86,.64,.50>, 2, 0, 1) rotate S * -20*y translate <S * 3.0,0,Wand - 3.6> }
  cylinder { <S * 3.28,0,Wand - 3.75>, <S * 3.28,2.4,Wand - 3.75>, .025 texture { Balken } }
  cone { <S * 3.28,2.4,Wand - 3.75>, .06, <S * 3.28,2.65,Wand - 3.75>, 0 texture { Eisen } }
#end
// A face light from the hall for the queen under the canopy's shade.
light_source { <0,1.9,3> srgb <1,.88,.72> * .45 shadowless spotlight point_at <0,2.1,Sitz> radius 5 falloff 10}
