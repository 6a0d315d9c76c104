// The sound front end is not part of the game yet; until it is, the rules' music calls are silent.
#include "game/world/musik.h"

void SpieleSchlachtmusik() {}

void SpieleThemaWeiter() {}
