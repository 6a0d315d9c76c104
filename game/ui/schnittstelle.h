// Fills the entries of the rules' one interface to the player that the boxes of this layer serve:
// messages, numbered messages, yes/no questions and the shipyard's messages.
#pragma once

struct Spielerschnittstelle;

void FuelleBoxen(Spielerschnittstelle& schnittstelle);
