// bild 640 480
// Black: the still screen after a battle.
#version 3.7;
#declare Saat = 24;
#include "material.inc"
background { srgb 0 }
