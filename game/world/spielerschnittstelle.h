// The one way the rules reach the player: every message, question and scene that a rule asks for.
// The screens fill it at start-up; until then (and in tests) each entry does nothing and answers no.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

/// What the cabin at sea hands back.
struct Kajuetenwahl {
    int32_t Antwort = 0;     ///< 0 nothing, 1 attack the town, 2 sail in, 3 new course
    int32_t NeuesZiel = -1;  ///< with 3: the chosen place
    int32_t Optionen = 0;    ///< 1 when the options screen ended the turn (waiting, loading, ending)
};

struct Spielerschnittstelle {
    /// A message box with one text, shown until the player clicks.
    void (*Meldung)(const char* text) = [](const char*) {};
    /// One of the numbered short messages of the text table (Meldung001..).
    void (*ZeigeMeldungNr)(int nummer) = [](int) {};
    /// A yes/no question; true for yes.
    bool (*FrageJaNein)(const char* text) = [](const char*) { return false; };
    /// The same question in the coloured box of the yard.
    bool (*FrageJaNeinFarbig)(const char* text) = [](const char*) { return false; };
    /// The shipyard's messages by their key ("WG0003", ...), with an optional number.
    void (*Werftmeldung)(const char* schluessel, int32_t wert) = [](const char*, int32_t) {};
    /// The yard's list of what an order lacks: kg of goods 7, 12, 20, 10 and 8, and money.
    void (*WerftInfo)(const int32_t fehlend[5], int32_t geld) = [](const int32_t*, int32_t) {};
    /// The cabin at sea of a player near his destination. Without screens the fleet sails in.
    Kajuetenwahl (*KajuetenSchirm)(int spieler) = [](int) { return Kajuetenwahl{2, -1, 0}; };
    /// The goods selection after a battle that changed the fleet.
    void (*Warenauswahl)(int spieler) = [](int) {};
    /// The daily return of a ship handed over to a quest.
    void (*SchiffsRueckgabe)(int spieler) = [](int) {};
    /// The spyglass scene: ships in sight; true when the player approaches (erst) or attacks.
    bool (*Fernrohr)(int spieler, int schiffe, int nation, int richtung, bool nah) = [](int, int, int, int, bool) {
        return false;
    };
    /// The pirate scene with its two lines, until a click.
    void (*Piratenschirm)(int spieler, int schiffe, const char* zeile1, const char* zeile2) = [](int, int, const char*,
                                                                                                 const char*) {};
    /// The storm scene over a player's fleet, then its text under his name, until a click.
    void (*Sturm)(int spieler, int staerke, const char* text) = [](int, int, const char*) {};
    /// The title book after a promotion or demotion.
    void (*Titelbuch)(int spieler, int alteStufe, int neueStufe) = [](int, int, int) {};
    /// The real-time sea battle; false when it did not run (the automatic one decides then).
    bool (*Seeschlacht)() = [] { return false; };
    /// The pictures around a fight at sea: the cabin of the fleet at the town (15: the open sea),
    /// over which its log entry is told; the ship at sea; the black screen before a battle or film.
    void (*Kajuetenbild)(int stadt) = [](int) {};
    void (*Seebild)() = [] {};
    void (*Schwarzbild)() = [] {};
    /// A text with its placeholders (names, goods, towns) filled in; unchanged without quests.
    std::string (*Platzhalter)(const char* text) = [](const char* text) { return std::string(text ? text : ""); };
    /// The location's ambient animation stops, before a fight.
    void (*StoppeOrtsanimation)() = [] {};
    /// A short film with an overlay text (departure, attack, sailing in).
    void (*Film)(const char* datei, const char* text) = [](const char*, const char*) {};
    /// The log book film of the main menu; false when its sprites could not be loaded.
    bool (*Logbuchfilm)() = [] { return true; };
    /// The end of the program without saving (the last ship lost when attacking a town). The
    /// shell stops the battle, the music and the library first; without it the process just ends.
    void (*Programmende)(int code) = [](int code) { std::exit(code); };
};

/// The sea map's answer in the cabin: 0 none, 1 attack the town, 2 sail in. Set to 0 before each
/// cabin and read after it.
extern int32_t Seekartenantwort;

/// The interface of this run.
extern Spielerschnittstelle Schnittstelle;
