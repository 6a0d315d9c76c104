// bild 640 480 --ueber werft.png
// The shipyard hall in another light (dusk), laid over the indices of the hall picture for its palette.
#version 3.7;
#declare Stimmung = 3;
#include "werft.pov"
