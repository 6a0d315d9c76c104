// The turn loop (a human player acts in his town) and the day loop (the world moves one day at a
// time until a human player arrives somewhere).
#pragma once

#include <cstdint>

/// The loops' own state; a loaded game starts with all of it cleared.
struct Zugzustand {
    int8_t Stadtergebnis = 0;  ///< last result of the town view: 0 none yet, 1 left, 2 end
    int8_t Entscheidung = 0;   ///< 0 days may pass, 2 end, else another pass
    int8_t Gerettet[12]{};     ///< brought back towards London after losing his last ship
};
extern Zugzustand Zug;
/// 1 once a game was loaded during play; the turn loop then starts a fresh pass with the loaded
/// merchant in his town, and nothing of the interrupted pass is carried out.
extern int32_t SpielGeladen;
/// Clears the loops' own state for a game just loaded: no town-view result, nobody brought back,
/// no pardon.
void LoescheZugzustand();
/// Human players of this game, 1..4; 1 until the new-game dialog sets it.
extern int32_t AnzahlSpieler;
/// The free manufactory master of the current town, -1 none.
extern int32_t FreierMeister;

/// The turn loop with the day loops between turns; returns when the game is to end.
void Zugschleife();
/// One pass of the current player in his town; the pass decision.
int Zugdurchlauf();
/// After the town view: 2 end the game, 0 let days pass, 1 another pass. `gehandelt` is false
/// when the player could not act (roadstead, prison, at sea).
int Passentscheidung(int stadtergebnis, bool gehandelt, int beenden);
/// The turn passes to another human player who is due in port, without a day passing; true
/// when it did (the pass decision then asks for another pass).
bool UebergibOhneTag(int& entscheidung);
/// The ship at sea with the date: what the day loop leaves on the screen for the turn that follows.
void ZeigeSee();
/// Whole days until a human player is taken (he becomes `AktuellerSpieler`).
void Tagesschleife();
/// One merchant's steps of one day; true when he takes the turn.
bool Haendlertag(int q);

/// The program end when all human players are out: no autosave, exit code 1. The shell sets it.
extern void (*AlleAusgeschieden)();
