// bild 640 480
// The merchant's own ledger: oxblood leather with a red ribbon marker, the quill laid across the table's corner.
// The fold lies at x 317, in the gap between the ledger's two page columns (68..308 and 328..608).
#version 3.7;
#include "tisch.inc"
Lampe(<1,.90,.76>, 1.2)
Tisch()
OffenesBuch(44, 64, 624, 428, 317, <.38,.07,.06>)
box { P(311, 428, 16), P(325, 478, 17) pigment { srgb <.70,.08,.08> } }
union { cylinder { P(30, 470, 18), P(150, 440, 20), 2 pigment { srgb <.93,.90,.84> } }
  sphere { 0, 1 scale <50,2,8> rotate 14*y translate P(110, 450, 21) pigment { srgb <.96,.95,.90> } } }
cylinder { P(600, 40, 0), P(600, 40, 30), 26 pigment { srgb <.12,.10,.12> } finish { specular .5 roughness .02 } }
