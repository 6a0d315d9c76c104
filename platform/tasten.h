// The PC keyboard as the BIOS reports it: scan codes (set 1) and the key words of keys without a
// character. Shared by both hosts; the host's own key codes are translated in its file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/host.h"

namespace pc::intern {

namespace scan {
inline constexpr uint8_t Esc = 0x01, Backspace = 0x0E, Tab = 0x0F, Enter = 0x1C, StrgLinks = 0x1D, ShiftLinks = 0x2A,
                         ShiftRechts = 0x36, Alt = 0x38, Leertaste = 0x39, F1 = 0x3B, F10 = 0x44, F11 = 0x57,
                         F12 = 0x58, Pos1 = 0x47, Hoch = 0x48, BildHoch = 0x49, Links = 0x4B, Rechts = 0x4D,
                         Ende = 0x4F, Runter = 0x50, BildRunter = 0x51, Einfg = 0x52, Entf = 0x53, X = 0x2D;
}  // namespace scan

/// The key word of a key that brings no character of its own (function and cursor keys, Enter,
/// Esc, Backspace, Tab, and letters or digits with Alt or Ctrl), 0 when the key is a plain
/// character key. `grau` marks the separate cursor block (low byte E0h). `buchstabe` is the
/// letter of the key in the host's layout (for Ctrl), 0 when none.
uint16_t WortOhneZeichen(uint8_t scancode, uint8_t umschalter, bool grau, char buchstabe);

/// Scan code of a character on the German keyboard (0 when it has no key of its own).
uint8_t ScancodeVonZeichen(char32_t zeichen);

/// A key of the scripted host by name: a character, Enter, Esc, Space, Backspace, Left, Right, Up,
/// Down, F1..F12, Alt+X (X a letter or digit). The press; the release is its scan code | 80h.
std::optional<Tastenereignis> TasteVonName(std::string_view name);

/// A typed character as a key press (the code page 437 byte and its scan code); none when code
/// page 437 has no such character.
std::optional<Tastenereignis> TasteVonZeichen(char32_t zeichen);

}  // namespace pc::intern
