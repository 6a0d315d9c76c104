// The town view: the harbour picture of the current town with its building hotspots, the hot keys,
// the message in a bottle, the queued messages and the keys that cut a waiting fleet's days short.
// The building screens it opens are reached through `Gebaeudeaufrufe`, which the start-up fills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scrmodul/graphics/rles.h"

/// The screens that the town view and the cabin open but that live elsewhere; an unset entry
/// opens nothing.
struct Schirmaufrufe {
    void (*Werft)(int stadt) = nullptr;
    void (*Kerker)(int stadt) = nullptr;
    void (*Lager)(int stadt) = nullptr;
    void (*Thronsaal)(int stadt) = nullptr;
    void (*Taverne)(int stadt) = nullptr;
    void (*Rathaus)(int stadt) = nullptr;
    void (*Gesandtschaft)(int stadt, int spieler) = nullptr;
    void (*Kirche)(int stadt) = nullptr;
    void (*Gilde)(int stadt, int spieler) = nullptr;
    void (*Kontorbuch)(int spieler) = nullptr;
    /// The options menu (save, load, settings, end); its result, 1 when the turn ends.
    int (*Spieloptionen)() = nullptr;
    /// The load dialog; 1 only when a game was really loaded.
    int (*SpielLaden)() = nullptr;
    /// The autosave for "continue"; 1 only when it was read (it shows its own message otherwise).
    int (*LadeAutosave)() = nullptr;
    /// The chest in the cabin.
    void (*Kiste)(int spieler, int stadt) = nullptr;
};
extern Schirmaufrufe Gebaeudeaufrufe;

/// The court's anteroom with its page; what the town view opens unless the start-up names another.
void Thronsaalschirm(int stadt);

/// Runs the town view of `AktuellerSpieler`; 1 when it ends, 2 when the player asked to end the game.
int Stadtansicht(int stadt);
/// The hotspot under the pointer while the left button is down; 0 (the cabin) for the right button
/// when the player has a ship; else `index` stays.
void PruefeGebaeudeKlick(int stadt, int& index);
/// F1..F4 cut to 2 the remaining days of a flagged fleet of human player 0..3 waiting at sea.
void SpielerTasten();
/// The current message in a bottle, until a click.
void ZeigeFlaschenpost();
int Leerlauf(int wert);

/// The shipyard's ship sprites while its screen has them loaded (nullptr otherwise); the yard sets it.
extern RlesSet* Werftschiffe;
/// Sprite n (0..7) of that set at its stored place; nothing without a set or outside 0..7.
void ZeigeWerftschiff(int n);

/// Offered, without a caller: pages of one merchant's and one town's state over a grey screen,
/// a page per left click, until a right click.
void ZeigeZustandsseiten(int spieler, int stadt);
/// Their lines, page by page; none for a merchant or town out of range.
std::vector<std::vector<std::string>> Zustandsseiten(int spieler, int stadt);

/// Offered, without a caller: 1 (after its message) when the building `art` is closed on the
/// town's rest day.
int GebaeudeGeschlossen(int stadt, int art);
