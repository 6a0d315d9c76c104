// The captain's cabin aboard the flagship and the sea map on which the player picks his next port;
// the date banners and the pirate log book that these screens show.
#pragma once

#include <cstdint>

/// The cabin; `stadt` becomes the destination chosen on the map, `ergebnis` the options menu's result.
void KajuetenSchirm(int& stadt, int& ergebnis);
/// The sea map; a left click on an enabled port sets `stadt`.
void Seekarte(int& stadt);
void ZeigeDatum();
void ZeigeNameUndDatum(int spieler, int x, int y);
void ZeigePiratenlogbuch(int spieler);
/// The cabin at sea as the voyage rules ask for it.
struct Kajuetenwahl;
Kajuetenwahl KajueteAufSee(int spieler);
/// Offered, without a caller: the 13 town names beside their map spots.
void SchreibeKartennamen();
/// Offered, without a caller: a free manufactory master of the town offers his service to the
/// player who owns a building there and employs none; 1 when hired.
int BieteMeisterAn(int spieler, int stadt);
