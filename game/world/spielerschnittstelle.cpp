// The interface of this run, empty until the screens fill it.
#include "game/world/spielerschnittstelle.h"

Spielerschnittstelle Schnittstelle;
int32_t Seekartenantwort = 0;
