// The case rules of names, keys and section headers: upper and lower case in ASCII only; the other
// bytes of code page 437 (umlauts among them) stay as they are.
#pragma once

#include <string>
#include <string_view>

constexpr char Gross(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char Klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The text in upper case.
inline std::string GrossText(std::string_view text) {
    std::string gross(text);
    for (char& c : gross) c = Gross(c);
    return gross;
}

/// Upper-cases a terminated text in place.
inline void MacheGross(char* text) {
    for (; *text; ++text) *text = Gross(*text);
}
