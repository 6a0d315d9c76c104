// Overlay labels: up to 100 texts (hover labels, names on maps) redrawn on every mouse poll over the
// screen, each with its position, width, font, colour and outline; a removed label is erased by
// restoring the background under it at the next drawing.
#pragma once

#include <cstdint>

struct FontKopf;

struct Einblendung {
    int32_t Wort1 = 0, Wort2 = 0;  // set only by SetzeEinblendung
    int32_t Breite = 0;
    int32_t Wort3 = 0;
    int32_t X = 0, Y = 0;        // left edge, baseline
    const char* Text = nullptr;  // the caller's string, found by its address; nullptr: to be erased
    FontKopf* Font = nullptr;
    int16_t Farbe = 0;
    int16_t Umriss = -1;  // -1 plain text, else the outline colour
    uint8_t Benutzt = 0;
};

inline constexpr int EinblendungAnzahl = 100;
/// Flag of `NeueEinblendung` that removes the label of that text.
inline constexpr int EinblendungWeg = -1;

/// Adds a label (any flag but -1) or removes the one with this text pointer (flag -1). Returns the
/// text pointer, nullptr after a removal or when all slots are taken. Callers keep the string alive
/// and unchanged at its address until the label is removed.
const char* NeueEinblendung(int y, int x, int breite, const char* text, int flag, int umriss);
void LoescheEinblendungen();
/// The idle hook: draws every label, erases the removed ones.
void ZeichneEinblendungen();
void SetzeEinblendung(int slot, const int32_t worte[8], int farbe, int umriss);
void ListeEinblendungen(uint8_t* puffer, int n);
/// The slot table and how many slots are counted, for tests.
const Einblendung* HoleEinblendungen(int& gezaehlt);
