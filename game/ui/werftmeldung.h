// The shipyard's messages: refusals and reports as message boxes, and the notice of what a new
// ship still lacks.
#pragma once

#include <cstdint>

/// Missing kg of goods 7, 12, 20, 10 and 8 and the missing money, on the notice board.
void ZeigeWerftInfo(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t geld);
void WerftMeldungWG0003();
void ZeigeBauauftrag(int spieler);
void WerftMeldungWG0005();
void ZeigeWerftplatz(int stadt, int dock);
void WerftMeldungWG0008();
void WerftMeldungWG0009();
void WerftMeldungWG0010();
/// The units a notice shows for a missing amount: one more than the whole units, at least 2.
int32_t FehlendeEinheiten(int32_t kg, int ware);
