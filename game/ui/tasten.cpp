#include "game/ui/tasten.h"

#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

namespace {
uint16_t Behalten = 0;
}  // namespace

uint16_t HoleTastenwort() {
    if (Behalten) {
        const uint16_t wort = Behalten;
        Behalten = 0;
        return wort;
    }
    if (!PruefeTaste()) return 0;
    return static_cast<uint16_t>(TastenStatus() & 0xFFFF);
}

int LeseTastencode() {
    return HoleTastenwort() >> 8;
}

void BehalteTaste(uint16_t wort) {
    Behalten = wort;
}

void VerwirfBehalteneTaste() {
    Behalten = 0;
}

void WarteLoslassen() {
    // Waits on the level only: a click that was made and ended while the program drew (a fade, a
    // picture loading) is the player's next choice and stays for the next read.
    const uint8_t vorher = Maus.UngeseheneDruecke;
    do {
        MausTasten();
    } while (MausTastenStand() != 0);
    Maus.UngeseheneDruecke |= vorher;
}

void WarteAufSpieler() {
    while (MausTasten() == 0 && LeseTastencode() == 0) {
    }
    WarteLoslassen();
}
