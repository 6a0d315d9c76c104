// Ways through the real kordplay from its start, in the script language of the scripted host
// (program coordinates of the 640 x 480 picture), for the tests and benchmarks that play them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/state/spielzustand.h"

namespace spielwege {

/// The title menu after the intro, waiting for a choice.
inline constexpr const char* ZumTitel = "wait 3000\nclick 320 300\nwait 3000\n";
/// "1. Spielbeginn" in the title menu: one merchant, Hinrich with the Seeadler, the first coat of
/// arms, no introduction, "Gleich im Hafen von London"; London's town view of the first turn.
inline constexpr const char* NeuesSpiel =
    "move 320 172\nwait 500\nclick 320 172\nwait 3000\n"
    "type 1\nwait 700\nkey Enter\nwait 3000\ntype Hinrich\nwait 700\nkey Enter\n"
    "wait 4500\ntype Seeadler\nwait 700\nkey Enter\nwait 3000\n"
    "click 160 280\nwait 2000\nmove 300 160\nwait 500\nclick 300 160\nwait 40000\n";
/// "continue" in the title menu loads the autosave; London's town view follows.
inline constexpr const char* Weiter = "move 335 214\nwait 500\nclick 335 214\nwait 28000\n";
/// The cabin by a right click, its writing things, the row "passive Seeschlacht", out again.
inline constexpr const char* AktiveSeeschlacht =
    "rclick\nwait 2000\nmove 185 370\nwait 300\nclick 185 370\nwait 2000\n"
    "move 320 245\nwait 300\nclick 320 245\nwait 1000\nrclick\nwait 2000\nrclick\nwait 2000\n";
/// The sea map by key and Antwerpen: a day at sea, then the cabin opens before the town.
inline constexpr const char* NachAntwerpen = "key F3\nwait 3000\nmove 303 173\nwait 500\nclick 303 173\nwait 3000\n";
/// From the cabin before the town: its map, Antwerpen, "Angreifen"; the battle starts after a film.
inline constexpr const char* Angriff =
    "move 490 405\nwait 300\nclick 490 405\nwait 3000\nmove 303 173\nwait 500\nclick 303 173\nwait 2000\n"
    "move 175 378\nwait 300\nclick 175 378\nwait 6000\n";

/// Hinrich in London under a flag with a galleon, so that the sea map offers to attack the town ahead.
inline void UnterFlaggeInLondon() {
    Spieler& s = Spielerliste[0];
    s.Spielerzustand = 1;
    s.Proviantstand = 90;
    s.Spielerstatus = 0;
    s.Kapitaene = 3;
    s.Geld = 5000;  // enough for the fine that Antwerpen asks of its attacker
    // a galleon with a crew that wins a boarding
    SchiffsPlatz& sp = s.Schiffe[0];
    sp.Typ = 6, sp.Tonnage = sp.Tonnage2 = 150000, sp.Matr = 120, sp.RZ = sp.SZ = 100, sp.Fla = 1;
    const int32_t bewaffnung[6] = {4, 8, 60, 5, 5, 5};
    std::copy(std::begin(bewaffnung), std::end(bewaffnung), s.Schiffe[0].Bewaffnung);
}

/// The same with the real-time sea battle chosen in the options, so that `Angriff` starts it.
inline void UnterFlaggeZurSeeschlacht() {
    UnterFlaggeInLondon();
    Questdaten.Seeschlachtoption = 1;
}

}  // namespace spielwege
