// bild 640 480
// The pirate log book: a tarred, battered book opened top over bottom as a ship's log is kept, its fold across the
// picture at y 168, so that the log's lines (x 90..590, y 200..370) run over one page; a torn piece of chart pinned
// at the lower left, under the way back to the sea map (x 0..459, y 390..479); a dagger and a pistol ball on the table.
#version 3.7;
#include "tisch.inc"
Lampe(<1,.86,.66>, 1.15)
Tisch()
// The open book with its fold along x (picture y 168): built as an upright book in a frame whose x is the picture's
// y and whose y is the picture's x, then turned into place.
object { OffenesBuch(14, 40, 468, 616, 168, <.10,.09,.08>) matrix <0,0,-1, 0,1,0, -1,0,0, 0,0,0> }
// the scrap of chart
#declare Fetzen = array[7] { <46,404>, <214,398>, <236,430>, <226,466>, <150,470>, <52,466>, <46,404> };
prism { linear_spline 19, 21, 7, #for (I, 0, 5) <Fetzen[I].x, -Fetzen[I].y>, #end <46,-404> pigment { granite scale 20 color_map { [0 srgb <.30,.47,.52>] [.55 srgb <.30,.47,.52>] [.55 srgb <.80,.70,.45>] [1 srgb <.70,.60,.38>] } } }
cylinder { P(140, 412, 21), P(140, 412, 23), 3 texture { Messing } }
// a skull and bones inked at the head of the upper page
union { cylinder { P(110, 64, 19.6), P(110, 64, 19.9), 12 } box { P(103, 70, 19.6), P(117, 80, 19.9) }
  box { <-20, 19.6, -1.5>, <20, 19.9, 1.5> rotate 35*y translate P(110, 74, 0) } box { <-20, 19.6, -1.5>, <20, 19.9, 1.5> rotate -35*y translate P(110, 74, 0) }
  pigment { srgb <.18,.12,.08> } }
union { box { <0,0,-4>, <90,4,4> texture { Eisen } } box { <-40,0,-5>, <0,6,5> texture { Planke } } box { <-2,0,-14>, <4,6,14> texture { Messing } } rotate -20*y translate P(520, 474, 22) }
