// bild 640 480
// The pirate log book: a tarred, battered book, a torn piece of chart pinned over its upper right corner, a dagger
// and a pistol ball on the table.
#version 3.7;
#include "tisch.inc"
Lampe(<1,.86,.66>, 1.15)
Tisch()
OffenesBuch(40, 14, 616, 468, 330, <.10,.09,.08>)
// the scrap of chart
#declare Fetzen = array[7] { <432,30>, <606,26>, <612,70>, <590,96>, <520,92>, <440,98>, <432,30> };
prism { linear_spline 16, 18, 7, #for (I, 0, 5) <Fetzen[I].x, -Fetzen[I].y>, #end <432,-30> pigment { granite scale 20 color_map { [0 srgb <.30,.47,.52>] [.55 srgb <.30,.47,.52>] [.55 srgb <.80,.70,.45>] [1 srgb <.70,.60,.38>] } } }
cylinder { P(520, 40, 18), P(520, 40, 20), 3 texture { Messing } }
// a skull and bones inked at the head of the left page
union { cylinder { P(170, 60, 16), P(170, 60, 16.3), 12 } box { P(163, 66, 16), P(177, 76, 16.3) }
  box { <-20, 16, -1.5>, <20, 16.3, 1.5> rotate 35*y translate P(170, 70, 0) } box { <-20, 16, -1.5>, <20, 16.3, 1.5> rotate -35*y translate P(170, 70, 0) }
  pigment { srgb <.18,.12,.08> } }
union { box { <0,0,-4>, <90,4,4> texture { Eisen } } box { <-40,0,-5>, <0,6,5> texture { Planke } } box { <-2,0,-14>, <4,6,14> texture { Messing } } rotate -20*y translate P(520, 474, 22) }
