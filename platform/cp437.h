// Code page 437, the character set of every text the programs show and store. Sources are UTF-8:
// a literal with umlauts becomes code page 437 at compile time with the suffix _437
// ("Größe"_437), and text that crosses to or from the host is converted at run time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp437 {

/// Unicode code points of the bytes 80h to FFh.
inline constexpr char16_t ObereHaelfte[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

/// The byte of a code point, or -1 when code page 437 has none.
constexpr int ByteVon(char32_t zeichen) {
    if (zeichen < 0x80) return static_cast<int>(zeichen);
    for (int i = 0; i < 128; ++i)
        if (ObereHaelfte[i] == zeichen) return 0x80 + i;
    return -1;
}

/// The code point of a byte.
constexpr char32_t ZeichenVon(unsigned char byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{ObereHaelfte[byte - 0x80]};
}

/// Decodes one UTF-8 sequence at `pos`, advancing it; malformed bytes give U+FFFD.
constexpr char32_t LeseUtf8(std::string_view text, std::size_t& pos) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = b(pos);
    int folge = erstes < 0x80             ? 0
                : (erstes & 0xE0) == 0xC0 ? 1
                : (erstes & 0xF0) == 0xE0 ? 2
                : (erstes & 0xF8) == 0xF0 ? 3
                                          : -1;
    if (folge < 0 || pos + folge >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t wert = folge == 0 ? erstes : erstes & (0x3F >> folge);
    for (int i = 1; i <= folge; ++i) {
        if ((b(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        wert = (wert << 6) | (b(pos + i) & 0x3F);
    }
    pos += folge + 1;
    return wert;
}

/// UTF-8 to code page 437; characters it lacks become `ersatz`.
inline std::string AusUtf8(std::string_view text, char ersatz = '?') {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const int byte = ByteVon(LeseUtf8(text, pos));
        ergebnis.push_back(byte < 0 ? ersatz : static_cast<char>(byte));
    }
    return ergebnis;
}

/// Code page 437 to UTF-8.
inline std::string NachUtf8(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char c : text) {
        const char32_t z = ZeichenVon(static_cast<unsigned char>(c));
        if (z < 0x80) {
            ergebnis.push_back(static_cast<char>(z));
        } else if (z < 0x800) {
            ergebnis.push_back(static_cast<char>(0xC0 | (z >> 6)));
            ergebnis.push_back(static_cast<char>(0x80 | (z & 0x3F)));
        } else {
            ergebnis.push_back(static_cast<char>(0xE0 | (z >> 12)));
            ergebnis.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
            ergebnis.push_back(static_cast<char>(0x80 | (z & 0x3F)));
        }
    }
    return ergebnis;
}

/// A UTF-8 string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
    char Zeichen[N]{};
    constexpr Utf8Literal(const char (&text)[N]) { std::copy_n(text, N, Zeichen); }
};

/// The literal in code page 437, terminated; a character outside it does not compile.
template <Utf8Literal L>
consteval auto Wandle() {
    std::array<char, sizeof(L.Zeichen)> ergebnis{};
    const std::string_view text(L.Zeichen, sizeof(L.Zeichen) - 1);
    std::size_t ziel = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const int byte = ByteVon(LeseUtf8(text, pos));
        if (byte < 0) throw "character outside code page 437";
        ergebnis[ziel++] = static_cast<char>(byte);
    }
    return ergebnis;
}

template <Utf8Literal L>
inline constexpr auto Gewandelt = Wandle<L>();

}  // namespace cp437

/// "Größe"_437: the literal as a terminated code page 437 string in static storage.
template <cp437::Utf8Literal L>
constexpr const char* operator""_437() {
    return cp437::Gewandelt<L>.data();
}
