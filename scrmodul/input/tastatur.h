// The keyboard: the INT 09h handler that keeps only the oldest unread key and turns Alt+X into the
// abort request, and the reads of the BIOS key ring. Keys are BIOS words: low byte the code page
// 437 character (0 or E0h for keys without one), high byte the scan code.
#pragma once

#include <cstdint>

inline constexpr uint16_t TasteAltX = 0x2D00;

/// Shift flags of the BIOS (offset 17h of the data area) as they appear in bits 16..23 of
/// `TastenStatus`.
enum Umschaltbit : uint32_t {
    UmschaltRechts = 1u << 16,
    UmschaltLinks = 1u << 17,
    UmschaltStrg = 1u << 18,
    UmschaltAlt = 1u << 19,
    UmschaltRollen = 1u << 20,
    UmschaltNum = 1u << 21,
    UmschaltGross = 1u << 22,
    UmschaltEinfg = 1u << 23,
    // bits 24..31: the extended flags in the order of the BIOS keyboard service 12h
    StrgLinks = 1u << 24,
    AltLinks = 1u << 25,
    StrgRechts = 1u << 26,
    AltRechts = 1u << 27,
    RollenGehalten = 1u << 28,
    NumGehalten = 1u << 29,
    GrossGehalten = 1u << 30,
    SysReqGehalten = 1u << 31,
};

/// The handler the platform calls after it has put a key into the BIOS ring.
void TastaturInterrupt(uint8_t scancode);
/// Clears the abort flag and installs the handler; `BeendeTastatur` takes it out again.
void InitTastatur();
void BeendeTastatur();

/// Shift flags in bits 16..31 and, when a key waits, its word in bits 0..15, which is then taken
/// out of the ring. Pumps; runs no idle hook.
uint32_t TastenStatus();
/// The character of the waiting key, taken out of the ring; for a key without a character (0 or
/// E0h) its scan code. 0 when no key waits. Pumps; runs no idle hook.
uint8_t HoleTaste();
/// True when a key waits; it stays in the ring. Pumps; runs no idle hook.
bool PruefeTaste();
/// Empties the ring, also of the keys that the pump brings in now.
void LeereTastenpuffer();
