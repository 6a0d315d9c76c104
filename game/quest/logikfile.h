// The logic-file interpreter: loads a quest's logic into the quest memory and runs its commands
// (conditions, assignments and the special words, inventory, option toggles) until the quest
// ends, waits at a STOP or runs off its text. Speech, pictures and choices go through the stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Questicon;

/// Size of the logic buffer; a position there ends the run.
inline constexpr int Logikgroesse = 30000;

/// What a run shows and asks. Every routine gets the position of its command's "#" and returns
/// the position where the run goes on (normally the end of what it read). Unset entries skip the
/// command's line.
struct Questbuehne {
    int (*DialogAuswahl)(int position) = nullptr;          ///< #7
    int (*KlickflaechenAuswahl)(int position) = nullptr;   ///< #2
    int (*ZeigeAussage)(int position, int art) = nullptr;  ///< #6 (art 1) and #8 (art 2)
    int (*ZufallsAussage)(int position) = nullptr;         ///< #5
    int (*ZeigeBildOderAnim)(int position) = nullptr;      ///< #4
    void (*LadeQuesticon)(Questicon& icon) = nullptr;      ///< looks up the brush file of an icon
    void (*VorDemLauf)() = nullptr;                        ///< font, ambient animation, overlays, pointer colour
    void (*NachDemLauf)() = nullptr;               ///< waits for the buttons, scroll position, ambient animation
    void (*NachDemEnde)() = nullptr;               ///< reloads the ambient animation of the picture shown
    void (*Seeschlacht)(int spieler) = nullptr;    ///< the battle with its music and pictures
    void (*Schiffsabgabe)(int spieler) = nullptr;  ///< the player hands over one of his ships
    void (*Fechtszene)() = nullptr;                ///< waits for a click
    void (*Spielermaus)(int spieler) = nullptr;    ///< the pointer in the player's colour
};
/// The game's stage; tests put in their own.
extern Questbuehne Buehne;
/// The ship hand-over screen, filled in by the screens (which lie above the quest engine).
extern void (*Schiffsabgaberoutine)(int spieler);

/// Runs the logic file `lgk` (in the quest directory) with its text file `asc`.
void FuehreLogikfileAus(const char* lgk, const char* asc);
/// Runs what is already in the logic buffer from `PositionLogikfile` (a resumed quest) or from 0.
void FuehreLogikpufferAus();
/// One due quest as the turn and the day run it: binding or refresh, the run, the write-back;
/// the quest player is the current player meanwhile and the former one is restored after it; after
/// an episode the waiting quest it interrupted is read back.
void FuehreQuestDurch();

/// Position behind the label's name, `Logikgroesse` when missing.
int SucheMarke(const std::string& name);
int QuestBedingung(int position);
int QuestZuweisung(int position);
int InventarAendern(int position);
int DefiniereInventar(int position);
int OptionenSchalten(int position);
/// Applies toggles (a sign and two characters each) to the option header at or after `ab`.
void SchalteOptionen(int ab, const std::string& schalter);

/// True for the characters that make a word a number in conditions and assignments.
bool IstZahlanfang(char c);
/// The byte of the logic buffer, 0 outside it.
char Logikzeichen(int position);
/// The end of the line at or after the position: its zero byte, or the buffer's end.
int LogikZeilenende(int position);
/// The position behind the blanks at it.
int UeberspringeLeer(int position);
/// The characters from the position up to one of `grenzen` or the line's end, at most
/// `hoechstens` of them kept; the position moves behind what was read.
std::string LiesBis(int& position, const char* grenzen, size_t hoechstens);
