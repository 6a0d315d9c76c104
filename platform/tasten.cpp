#include "platform/tasten.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/cp437.h"

namespace pc::intern {

namespace {

struct ZeichenTaste {
    char32_t zeichen;
    uint8_t scancode;
};

// German layout, by key position; shifted and AltGr characters share their key's code.
constexpr ZeichenTaste DeutscheTasten[] = {
    {U'^', 0x29}, {U'°', 0x29}, {U'1', 0x02}, {U'!', 0x02}, {U'2', 0x03}, {U'"', 0x03},  {U'²', 0x03},  {U'3', 0x04},
    {U'§', 0x04}, {U'4', 0x05}, {U'$', 0x05}, {U'5', 0x06}, {U'%', 0x06}, {U'6', 0x07},  {U'&', 0x07},  {U'7', 0x08},
    {U'/', 0x08}, {U'{', 0x08}, {U'8', 0x09}, {U'(', 0x09}, {U'[', 0x09}, {U'9', 0x0A},  {U')', 0x0A},  {U']', 0x0A},
    {U'0', 0x0B}, {U'=', 0x0B}, {U'}', 0x0B}, {U'ß', 0x0C}, {U'?', 0x0C}, {U'\\', 0x0C}, {U'\'', 0x2B}, {U'`', 0x0D},
    {U'q', 0x10}, {U'@', 0x10}, {U'w', 0x11}, {U'e', 0x12}, {U'r', 0x13}, {U't', 0x14},  {U'z', 0x15},  {U'u', 0x16},
    {U'i', 0x17}, {U'o', 0x18}, {U'p', 0x19}, {U'ü', 0x1A}, {U'Ü', 0x1A}, {U'+', 0x1B},  {U'*', 0x1B},  {U'~', 0x1B},
    {U'a', 0x1E}, {U's', 0x1F}, {U'd', 0x20}, {U'f', 0x21}, {U'g', 0x22}, {U'h', 0x23},  {U'j', 0x24},  {U'k', 0x25},
    {U'l', 0x26}, {U'ö', 0x27}, {U'Ö', 0x27}, {U'ä', 0x28}, {U'Ä', 0x28}, {U'#', 0x2B},  {U'<', 0x56},  {U'>', 0x56},
    {U'|', 0x56}, {U'y', 0x2C}, {U'x', 0x2D}, {U'c', 0x2E}, {U'v', 0x2F}, {U'b', 0x30},  {U'n', 0x31},  {U'm', 0x32},
    {U'µ', 0x32}, {U',', 0x33}, {U';', 0x33}, {U'.', 0x34}, {U':', 0x34}, {U'-', 0x35},  {U'_', 0x35},  {U' ', 0x39},
};

struct BenannteTaste {
    std::string_view name;
    uint16_t wort;
    uint8_t scancode = 0;  ///< when it is not the word's high byte
};

constexpr BenannteTaste Namen[] = {
    {"enter", 0x1C0D}, {"esc", 0x011B}, {"space", 0x3920}, {"backspace", 0x0E08}, {"left", 0x4BE0},
    {"right", 0x4DE0}, {"up", 0x48E0},  {"down", 0x50E0},  {"f1", 0x3B00},        {"f2", 0x3C00},
    {"f3", 0x3D00},    {"f4", 0x3E00},  {"f5", 0x3F00},    {"f6", 0x4000},        {"f7", 0x4100},
    {"f8", 0x4200},    {"f9", 0x4300},  {"f10", 0x4400},   {"f11", 0x8500, 0x57}, {"f12", 0x8600, 0x58},
};

// Function keys F1..F10 plain, with Shift, Ctrl and Alt; F11 and F12 follow their own codes.
uint16_t Funktionstaste(int nummer, uint8_t umschalter) {
    const bool alt = umschalter & (AltLinks | AltRechts);
    const bool strg = umschalter & (StrgLinks | StrgRechts);
    const bool shift = umschalter & (ShiftLinks | ShiftRechts);
    if (nummer <= 10) {
        const int basis = alt ? 0x68 : strg ? 0x5E : shift ? 0x54 : 0x3B;
        return static_cast<uint16_t>((basis + nummer - 1) << 8);
    }
    const int basis = alt ? 0x8B : strg ? 0x89 : shift ? 0x87 : 0x85;
    return static_cast<uint16_t>((basis + nummer - 11) << 8);
}

std::string Klein(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ergebnis;
}

}  // namespace

uint16_t WortOhneZeichen(uint8_t scancode, uint8_t umschalter, bool grau, char buchstabe) {
    const bool alt = umschalter & (AltLinks | AltRechts);
    const bool strg = umschalter & (StrgLinks | StrgRechts);
    const auto mit = [](uint8_t code, uint8_t zeichen) { return static_cast<uint16_t>(code << 8 | zeichen); };
    const uint8_t blockZeichen = grau ? 0xE0 : 0x00;

    if (scancode >= scan::F1 && scancode <= scan::F10) return Funktionstaste(scancode - scan::F1 + 1, umschalter);
    if (scancode == scan::F11) return Funktionstaste(11, umschalter);
    if (scancode == scan::F12) return Funktionstaste(12, umschalter);
    switch (scancode) {
        case scan::Esc: return 0x011B;
        case scan::Backspace: return alt ? 0x0E00 : strg ? 0x0E7F : 0x0E08;
        case scan::Tab: return umschalter & (ShiftLinks | ShiftRechts) ? 0x0F00 : 0x0F09;
        case scan::Enter: return alt ? 0x1C00 : strg ? 0x1C0A : grau ? 0xE00D : 0x1C0D;
        case scan::Links: return strg ? mit(0x73, blockZeichen) : mit(scancode, blockZeichen);
        case scan::Rechts: return strg ? mit(0x74, blockZeichen) : mit(scancode, blockZeichen);
        case scan::Pos1: return strg ? mit(0x77, blockZeichen) : mit(scancode, blockZeichen);
        case scan::Ende: return strg ? mit(0x75, blockZeichen) : mit(scancode, blockZeichen);
        case scan::BildHoch: return strg ? mit(0x84, blockZeichen) : mit(scancode, blockZeichen);
        case scan::BildRunter: return strg ? mit(0x76, blockZeichen) : mit(scancode, blockZeichen);
        case scan::Hoch:
        case scan::Runter:
        case scan::Einfg:
        case scan::Entf: return mit(scancode, blockZeichen);
        default: break;
    }
    if (alt && scancode >= 0x02 && scancode <= 0x0D) return mit(static_cast<uint8_t>(scancode - 0x02 + 0x78), 0);
    if (alt) return mit(scancode, 0);
    if (strg && buchstabe >= 'a' && buchstabe <= 'z') return mit(scancode, static_cast<uint8_t>(buchstabe - 'a' + 1));
    return 0;
}

uint8_t ScancodeVonZeichen(char32_t zeichen) {
    char32_t klein = zeichen;
    if (zeichen >= U'A' && zeichen <= U'Z') klein = zeichen - U'A' + U'a';
    for (const ZeichenTaste& taste : DeutscheTasten)
        if (taste.zeichen == klein) return taste.scancode;
    return 0;
}

std::optional<Tastenereignis> TasteVonZeichen(char32_t zeichen) {
    const int byte = cp437::ByteVon(zeichen);
    if (byte <= 0) return std::nullopt;
    const uint8_t code = ScancodeVonZeichen(zeichen);
    return Tastenereignis{static_cast<uint16_t>(code << 8 | byte), code, 0};
}

std::optional<Tastenereignis> TasteVonName(std::string_view name) {
    // A single character (possibly several UTF-8 bytes) names itself.
    std::size_t pos = 0;
    if (!name.empty()) {
        const char32_t erstes = cp437::LeseUtf8(name, pos);
        if (pos == name.size() && erstes != 0xFFFD) return TasteVonZeichen(erstes);
    }
    const std::string klein = Klein(name);
    for (const BenannteTaste& taste : Namen)
        if (taste.name == klein)
            return Tastenereignis{taste.wort, taste.scancode ? taste.scancode : static_cast<uint8_t>(taste.wort >> 8),
                                  0};
    if (klein.size() == 5 && klein.starts_with("alt+")) {
        const char c = klein[4];
        const bool ziffer = c >= '0' && c <= '9';
        if (!ziffer && (c < 'a' || c > 'z')) return std::nullopt;
        const uint8_t code = ScancodeVonZeichen(static_cast<unsigned char>(c));
        return Tastenereignis{WortOhneZeichen(code, AltLinks, false, 0), code, AltLinks};
    }
    return std::nullopt;
}

}  // namespace pc::intern
