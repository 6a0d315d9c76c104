// Prepared saves for tests of the real program: a new game set up in this process as the title
// menu sets it up, changed by the caller, then written into a save slot and its save.dat line by
// the game's own writer, so that kordplay's load dialog lists and loads it.
#pragma once

#include <filesystem>
#include <functional>

struct Spielstandbau {
    std::filesystem::path LaufwerkC;  ///< host directory of drive C with the installed game
    std::filesystem::path LaufwerkD;  ///< host directory of the data disc (the build's cd)
    int Spieler = 1;                  ///< human players, 1..4; named "Hinrich", "Greta", "Jorin", "Marte"
    int Platz = 1;                    ///< save slot, 0 is the autosave
    bool Vorlauf = true;              ///< run the 121 days of the market's warm-up, as a new game does
};

/// Starts the new game, calls `aendern` on the records (money, towns, ships, date...), writes the
/// slot's file and its line. True when both were written. Changes the global game state of this
/// process; environment and current directory are restored.
bool SchreibeSpielstand(const Spielstandbau& bau, const std::function<void()>& aendern = {});
/// Reads the save slot `bau.Platz` from the drive over this process's records, for checking what
/// the program wrote (money, cargo, town: `Spielerliste`, `Staedte`...). True when it was read.
bool LiesSpielstand(const Spielstandbau& bau);
