// The battle tune and the theme, through the sound front end.
#include "game/world/musik.h"

#include "present/klaenge.h"

void SpieleSchlachtmusik() {
    SpieleMusiktitel("schlacht.mid");
}

void SpieleThemaWeiter() {
    SpieleThemenmusik();
}
