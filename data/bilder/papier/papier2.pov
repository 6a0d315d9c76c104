// bild 640 480
// A large sheet of parchment on the writing table, quill and ink at its edge: the page of notes and questions.
#version 3.7;
#declare Saat = 12;
#include "tisch.inc"
Lampe(<1,.92,.78>, 1.2) Tisch()
box { P(40,24,0), P(600,462,2) texture { Papier } rotate .4*y translate <4,0,0> }
object { union { cylinder { P(610,380,8), P(632,470,8), 7 texture { Tinte } } cone { P(600,120,6), 0, P(625,330,10), 6 pigment { srgb <.95,.93,.88> } } } }
