// bild 1920 480
// London: brick and timber on the river, a palace by the water and a bridge carrying houses; a bright, hazy noon.
#version 3.7;
#declare Saat = 5;
#include "hafen.inc"
#declare Stil = Nord; #declare KaiT = 64; #declare Hang = .9; #declare Reihen = 5; #declare Dichte = .8; #declare Unterbau = 1;
#declare Spielerschiff = Karacke; #declare Flaggenfarbe = <.85,.1,.1>; #declare TWeit = 300; #declare KaiEnde = 122;
#declare Sockelhaut = texture { Stein }
Strahlung(.6)
Sonne(<-.3,.8,-.5>, <1,.93,.80>, 1.45)
Himmel(<.95,.90,.80>, <.78,.82,.86>, <.45,.60,.80>, <.97,.95,.92>, .1)
Dunst(<.86,.84,.80>, 1800)
Wasser(<.14,.22,.22>, .45)

Setze(0, 1126,355,128,122)
Setze(1, 574,158,104,81)
Setze(2, 0,172,138,172)
Setze(3, 368,187,58,134)
Setze(4, 746,139,56,88)
Setze(5, 1484,182,90,100)
Setze(6, 688,158,50,76)
Setze(7, 1312,158,108,60)
#declare Stil = Burg; Setze(8, 1182,144,84,64) #declare Stil = Nord;
Setze(9, 1690,168,106,177)
Setze(10, 290,270,110,60)
// The message in a bottle drifts below the quay.
object { union { cylinder { 0, x * 1.1, .22 } cone { x * 1.1, .22, x * 1.5, .08 } } pigment { srgbt <.3,.55,.35,.4> } finish { specular .8 reflection .2 }
  rotate 15*z rotate -20*y translate Fuss(1400, 460, 0) + <0,.1,0> }

Merke(600, 150, 230, 140, 125)
Kai(-130, 140)
Stadt(-130, 135)
Platz(-60, 60, 70, 118, 70)
// Behind the quay the river bends: the far bank with the offices of state, reached by a bridge of stone arches.
box { <-500,-1,235>, <500,3,3000> texture { Stein } }
#declare BrueckeX = -36;
union { #for (Z, 118, 236, 13)
    box { <-4,-1,Z>, <4,5,Z + 2.5> texture { Stein } } difference { box { <-4,3.5,Z + 2.5>, <4,5.2,Z + 13> } cylinder { <-5,2.2,Z + 7.75>, <5,2.2,Z + 7.75>, 5.3 } texture { Stein } }
    #for (S, -1, 1, 2) box { <S * 4 - .3,5.2,Z>, <S * 4 + .3,6.2,Z + 13> texture { Stein } } #end
    #if (mod(Z - 118, 39) = 0) object { Laterne translate <3.5,5.2,Z + 1> } #end #end
  #for (K, 0, 8) object { Leute() translate <Zwischen(-3,3),5.2,Zwischen(120,230)> } #end
  object { Karren rotate 90*y translate <1,5.2,170> }
  translate BrueckeX*x }
// The palace stands on its own embankment by the water.
box { <55,-1,150>, <140,2,200> texture { Stein } }
#for (I, 0, 10) object { Turm(6, 30, 1, Grauquader) translate <-600 + I * 120, 20, 900> } #end
#for (I, 0, 12) sphere { 0, 1 scale <Zwischen(120,200), Zwischen(18,36), 120> translate <I*120 - 700, 0, Zwischen(650,800)> texture { Fleckig(srgb <.42,.50,.28>, 60) } } #end
object { Turm(12, 40, 1, Grauquader) translate <-40,6,330> }
object { Schiff(Karacke, <.85,.1,.1>) scale .45 rotate 170*y translate Fuss(660, 462, 0) }
object { Schiff(Fleute, <.1,.3,.7>) scale .35 rotate 30*y translate Fuss(1480, 470, 0) }
object { Ruderboot rotate 80*y translate Fuss(950, 455, 0) }
// The bridge carries its houses: two rows of tall, narrow houses along its road, their backs over the water, and a
// gatehouse at its far end; the Tower's white keep with its four turrets stands on the far bank downstream.
#for (Z, 176, 222, 7.5) #for (S, -1, 1, 2)
  object { Haus(Nord, 6.5, 2) rotate (S > 0 ? -90 : 90)*y translate <BrueckeX + S * 6.5, 5.2, Z + 3> } #end #end
union { box { <-6,0,-4>, <6,14,4> texture { Stein } } difference { box { <-3,-.1,-4.2>, <3,7,4.2> } cylinder { <0,7,-5>, <0,7,5>, 3 } }
  #for (S, -1, 1, 2) cylinder { <S * 6,0,-4>, <S * 6,17,-4>, 2.2 texture { Stein } } cone { <S * 6,17,-4>, 2.6, <S * 6,21,-4>, 0 pigment { Schiefer } } #end
  translate <BrueckeX, 5.2, 232> }
union { box { <-10,0,-10>, <10,24,10> texture { Putzweiss } }
  #for (X, -10, 10, 20) #for (Z, -10, 10, 20) cylinder { <X,0,Z>, <X,29,Z>, 2.6 texture { Putzweiss } }
    sphere { <X,29,Z>, 2.8 scale <1,1.3,1> pigment { Schiefer } } cylinder { <X,32,Z>, <X,35,Z>, .15 texture { Eisen } } #end #end
  #for (X, -9, 9, 2.2) box { <X - .6,24,-10.3>, <X + .6,25.4,-9.7> texture { Putzweiss } } #end
  #for (Y, 6, 20, 7) #for (X, -6, 6, 6) box { <X - .6,Y,-10.1>, <X + .6,Y + 2.2,-9.9> pigment { srgb .08 } } #end #end
  // the curtain wall round it
  box { <-34,0,-16>, <34,9,-14> texture { Grauquader } }
  #for (X, -34, 34, 17) cylinder { <X,0,-15>, <X,12,-15>, 2.4 texture { Grauquader } } #end
  #local TP = Punkt(1530, 200, 560); translate <TP.x, 2, 560> }
