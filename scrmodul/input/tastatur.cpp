// The keyboard handler and the reads of the BIOS key ring. The platform stores every key in the
// ring itself (as the BIOS would) and then calls the handler, which cuts the ring back to its
// oldest key.
#include "scrmodul/input/tastatur.h"

#include "platform/maschine.h"
#include "scrmodul/core/dpmi.h"
#include "scrmodul/core/start.h"

namespace {

// Offsets into the BIOS data area (address 400h is offset 0).
constexpr int Umschalt = 0x17;
constexpr int UmschaltErweitert = 0x18;
constexpr int Kopf = 0x1A;
constexpr int Ende = 0x1C;
constexpr int RingAnfang = 0x1E;
constexpr int RingSchluss = 0x3E;  // one past the last key word

struct Tastaturzustand {
    uint8_t Installiert = 0;
    uint8_t Wiedereintritt = 0;
    uint8_t Scancode = 0;
};
Tastaturzustand Tastatur;

uint16_t LeseWort(const uint8_t* bios, int offset) {
    return static_cast<uint16_t>(bios[offset] | bios[offset + 1] << 8);
}

void SchreibeWort(uint8_t* bios, int offset, uint16_t wert) {
    bios[offset] = static_cast<uint8_t>(wert);
    bios[offset + 1] = static_cast<uint8_t>(wert >> 8);
}

/// The ring's head as an offset that is safe to read a word at; a corrupt pointer counts as the
/// ring's start.
int KopfOffset(const uint8_t* bios) {
    const int kopf = LeseWort(bios, Kopf);
    return kopf >= RingAnfang && kopf < RingSchluss && (kopf & 1) == 0 ? kopf : RingAnfang;
}

bool RingLeer(const uint8_t* bios) {
    return LeseWort(bios, Kopf) == LeseWort(bios, Ende);
}

/// Takes the oldest key word out of the ring; 0 when it is empty.
uint16_t NimmAusRing(uint8_t* bios) {
    if (RingLeer(bios)) return 0;
    const int kopf = KopfOffset(bios);
    const uint16_t taste = LeseWort(bios, kopf);
    const int naechster = kopf + 2 >= RingSchluss ? RingAnfang : kopf + 2;
    SchreibeWort(bios, Kopf, static_cast<uint16_t>(naechster));
    return taste;
}

}  // namespace

void TastaturInterrupt(uint8_t scancode) {
    if (Tastatur.Wiedereintritt) return;
    Tastatur.Wiedereintritt = 1;
    Tastatur.Scancode = scancode;
    uint8_t* bios = pc::BiosDaten();
    if ((scancode & 0x80) == 0 && !RingLeer(bios)) {
        // keep exactly the oldest unread key; every later one is dropped
        const uint16_t aelteste = LeseWort(bios, KopfOffset(bios));
        SchreibeWort(bios, RingAnfang, aelteste);
        SchreibeWort(bios, Kopf, RingAnfang);
        SchreibeWort(bios, Ende, RingAnfang + 2);
        if (aelteste == TasteAltX) AbbruchFlag = 1;
    }
    Tastatur.Wiedereintritt = 0;
}

void InitTastatur() {
    AbbruchFlag = 0;
    SpeicherSperren(&Tastatur, sizeof Tastatur);
    SpeicherSperren(pc::BiosDaten(), 0x100);
    Tastatur.Wiedereintritt = 0;
    Tastatur.Installiert = 1;
    pc::SetzeTastaturRoutine(TastaturInterrupt);
}

void BeendeTastatur() {
    if (!Tastatur.Installiert) return;
    pc::SetzeTastaturRoutine(nullptr);
    Tastatur.Installiert = 0;
    SpeicherEntsperren(&Tastatur, sizeof Tastatur);
    SpeicherEntsperren(pc::BiosDaten(), 0x100);
}

uint32_t TastenStatus() {
    pc::Pumpe();
    uint8_t* bios = pc::BiosDaten();
    const uint8_t flags = bios[Umschalt];
    const uint8_t erweitert = bios[UmschaltErweitert];
    // extended byte: left Ctrl, left Alt and the three "held" bits keep their places
    uint32_t oben = erweitert & 0x73;
    if (erweitert & 0x04) oben |= 0x80;                       // SysReq held
    if ((flags & 0x08) && !(erweitert & 0x02)) oben |= 0x08;  // Alt without left Alt: right Alt
    if ((flags & 0x04) && !(erweitert & 0x01)) oben |= 0x04;  // Ctrl without left Ctrl: right Ctrl
    return oben << 24 | static_cast<uint32_t>(flags) << 16 | NimmAusRing(bios);
}

uint8_t HoleTaste() {
    pc::Pumpe();
    const uint16_t taste = NimmAusRing(pc::BiosDaten());
    const uint8_t zeichen = static_cast<uint8_t>(taste);
    return zeichen == 0 || zeichen == 0xE0 ? static_cast<uint8_t>(taste >> 8) : zeichen;
}

bool PruefeTaste() {
    pc::Pumpe();
    return !RingLeer(pc::BiosDaten());
}

void LeereTastenpuffer() {
    pc::Pumpe();  // keys typed up to now go too
    uint8_t* bios = pc::BiosDaten();
    for (int i = RingAnfang; i < RingSchluss; ++i) bios[i] = 0;
    SchreibeWort(bios, Kopf, RingAnfang);
    SchreibeWort(bios, Ende, RingAnfang);
    pc::LeereTastenpuffer();  // and the presses the machine holds behind the ring
}
