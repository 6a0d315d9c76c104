// bild 640 480 --ueber werft.png
// The shipyard hall in another light (noon), laid over the indices of the hall picture for its palette.
#version 3.7;
#declare Stimmung = 2;
#include "werft.pov"
