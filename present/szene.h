// The game's full-screen film (with its fades and the notice of a missing file) and the cut-scene
// line MODE(PERSONS:[FILE]) of the quest texts. What only the game owns comes in through
// `SzenenUmgebung`; the game fills it once at start-up.
#pragma once

#include <cstdint>

struct FontKopf;

struct SzenenUmgebung {
    int32_t* Scrollposition = nullptr;    // the stored scroll position of the wide location picture
    int32_t* Musiklautstaerke = nullptr;  // 0..255
    int32_t* Aussagentexte = nullptr;     // speech texts on
    int32_t* Lesezeit = nullptr;          // reading time of the quest presentation
    const uint8_t* SpielaniAn = nullptr;  // the game-animation option
    /// The logic file of the running quest, nullptr when none runs.
    const char* (*LaufendeLogikdatei)() = nullptr;
    FontKopf* FontKlein = nullptr;
    void (*Abblenden)() = nullptr;
    void (*StoppeOrtsanimation)() = nullptr;
    void (*StarteOrtsanimation)() = nullptr;
    /// Makes the next location display load picture, palette and brushes anew ("---").
    void (*VergissOrt)() = nullptr;
    /// Restarts the location's ambient sound (its remembered name set to "..." first).
    void (*SpieleOrtsklangNeu)() = nullptr;
};
void SetzeSzenenUmgebung(const SzenenUmgebung& umgebung);

/// The text shown when the cut-scene line names no file.
inline constexpr const char* KeineDatei = "Keine Datei angegeben.";

void SpieleVollbildAnimation(const char* datei);
/// The full-screen film only while the game-animation option is on.
void SpieleSpielanimation(const char* datei);
/// One cut-scene line (at most 199 characters are read): 0, or -1 when its SOUND sample was not
/// started.
int SzenenBefehl(const char* zeile);
/// The abort check offered to a window player (the program has none): a button on the second poll.
void MerkeMausklick();
extern int32_t FensterAbbruch;
