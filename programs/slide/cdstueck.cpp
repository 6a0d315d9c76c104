// The CD-audio piece player on the library's CD requests.
#include "programs/slide/cdstueck.h"

#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/cd.h"

namespace {

struct Stueck {
    uint32_t Anfang = 0, Ende = 0;  // frames
};
Stueck stuecke[1];
int16_t aktuellesStueck = 0;
int32_t laenge = 0;
uint8_t wiederholung = 0, spielt = 0, neustartGewuenscht = 0, uhrLaeuft = 0, uhrGemerkt = 0;
uint16_t beschaeftigt = 0;
int32_t position = 0;  // 1/256 frame
int32_t endZaehler = 0;

constexpr uint16_t StatusMaske = 0x8300;
bool Erledigt(uint16_t status) {
    return (status & StatusMaske) == CdErledigt;
}

/// Plays from the track start moved by `versatz` frames, Red Book addressing.
uint16_t SpieleAb(uint32_t versatz, uint32_t frames) {
    CdSpurInfo(aktuellesStueck + 2);
    CdSpurSteuerung = static_cast<uint8_t>((CdSpurSteuerung & 0xF0) | 1);
    CdSpurStart = FramesZuMsf(MsfZuFrames(CdSpurStart) + versatz);
    return CdSpiele(frames);
}

}  // namespace

int CdStueckStart() {
    if (CdLaufwerke() < 1) return -1;
    CdSchliessen();
    CdVerriegeln();
    LeereTastenpuffer();
    while (!Erledigt(CdDiskInfo())) {
        if (PruefeTaste()) {
            HoleTaste();
            return -2;
        }
    }
    const uint32_t ende = MsfZuFrames(static_cast<uint32_t>(CdDiskBlock[3]) | CdDiskBlock[4] << 8 |
                                      CdDiskBlock[5] << 16 | CdDiskBlock[6] << 24);
    CdSpurInfo(2);
    stuecke[0] = {MsfZuFrames(CdSpurStart), ende};
    return 0;
}

int CdSpieleStueck(int stueck, int32_t versatz, uint8_t wiederholen) {
    if (CdPosition() & CdBeschaeftigt) {
        CdStueckStopp();
        CdStueckFrei();
    }
    if (stueck > 0) return -1;
    aktuellesStueck = static_cast<int16_t>(stueck);
    position = versatz * 256;
    wiederholung = wiederholen;
    LeereTastenpuffer();
    laenge = static_cast<int32_t>(stuecke[0].Ende) - static_cast<int32_t>(stuecke[0].Anfang);
    if (laenge <= 0) return -3;
    for (;;) {
        if (PruefeTaste()) return -2;
        const uint16_t status = SpieleAb(static_cast<uint32_t>(versatz), static_cast<uint32_t>(laenge - versatz));
        if (Erledigt(status)) break;
        if (status == 0xFFFF) return -2;
    }
    if (!uhrGemerkt) {
        uhrLaeuft = 0;
        uhrGemerkt = 1;
    }
    spielt = 1;
    return 0;
}

int CdStueckTakt() {
    if (!spielt) return beschaeftigt;  // the busy bit of the last poll
    if (!neustartGewuenscht) return -1;
    neustartGewuenscht = 0;
    beschaeftigt = CdPosition() & CdBeschaeftigt;
    if (!beschaeftigt) {
        if (wiederholung) {
            position = 0;
            if (!Erledigt(SpieleAb(0, static_cast<uint32_t>(laenge)))) neustartGewuenscht = 1;
        } else if (position >= laenge * 256) {
            neustartGewuenscht = 1;
        }
    }
    return beschaeftigt;
}

void CdStueckUhr() {
    if (uhrLaeuft) return;
    uhrLaeuft = 1;
    if (position < laenge * 256) {
        position = static_cast<int32_t>(position + 1055.945054945055);
    } else if ((endZaehler += 14) > 256) {
        endZaehler %= 256;
        neustartGewuenscht = 1;
    }
    uhrLaeuft = 0;
}

int32_t CdStueckStopp() {
    uhrGemerkt = 0;
    CdStopp();
    CdPosition();
    CdStopp();
    spielt = 0;
    // Q channel: running time within the track at bytes 4..6 (minutes, seconds, frames).
    return (CdQBlock[4] * 60 + CdQBlock[5]) * 75 + CdQBlock[6];
}

int CdStueckFrei() {
    CdEntriegeln();
    return 0;
}

int32_t CdStueckPosition() {
    return position;
}
int32_t CdStueckLaenge() {
    return laenge;
}
