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
    while (MausTasten() != 0) {
    }
}

void WarteAufSpieler() {
    while (MausTasten() == 0 && LeseTastencode() == 0) {
    }
    WarteLoslassen();
}
