// The quest state that the save file and the quest temporary file carry: the state block, the
// icons, the variable tables and the quest engine's working memory, with their field lists.
#pragma once

#include <cstdint>

#include "game/state/bytebild.h"
#include "scrmodul/graphics/rles.h"

/// State of the running or waiting quest, 1684 bytes.
struct QuestdatenSatz {
    int32_t Status = 0;  ///< 1 = a quest is due or running
    int32_t Questnummer = 0;
    int32_t Episode = 0;  ///< 2 = reload the parked quest after this one
    int32_t PositionLogikfile = 0;
    int32_t Stopart = 0;  ///< 1 comparison, 2 click area
    int32_t Reserve20 = 0;
    int32_t Menuecode = 0;
    int32_t MenuecodeGesetzt = 0;
    int32_t Fortsetzen = 0;
    Text<40> Stopoperand1;
    Text<40> Stopoperand2;
    int32_t Stopvergleich = 0;  ///< one of > < = !
    int32_t Seetage = 0;
    int32_t Sofort = 0;
    int32_t QuestFuerSpieler = 0;
    int32_t NaechstesZiel = 0;
    Text<1000> Klickflaeche;
    int32_t LetzteKlickflaeche = 0;
    int8_t Tagessperren[4][30]{};
    int8_t Jahressperren[4][10]{};
    int8_t Questsperren[4][20]{};
    int32_t PiratenhuetteOk = 0;
    int32_t Schalenwert = 0;
    uint8_t Reserve1388[208]{};
    int32_t Spielerzustaende[4]{};
    uint8_t Reserve1612[16]{};
    int32_t GeparkteMannschaftGesetzt = 0;
    int32_t GeparkteMannschaft = 0;
    int32_t FechtszeneAusgang = 0;
    int32_t Spielende = 0;
    int32_t AbNachLondon = 0;
    int32_t Kaperabgabe = 0;
    uint8_t Schalenbyte1652 = 0;
    uint8_t SpielaniAn = 0;  ///< 1 = full-screen game animations play
    uint8_t Schalenbyte1654 = 0;
    uint8_t Schalenbyte1655 = 0;
    int32_t Aufgabennummer = 0;
    int32_t Gesamtvorkommen = 0;
    int32_t Vorgegeben = 0;
    int32_t Erfolgreich = 0;
    int32_t GdErgebnis = 0;
    int32_t Tagewert = 0;
    int32_t Seeschlachtoption = 0;  ///< 1 active, 0 passive sea battles
};
template <class A, Satz<QuestdatenSatz> R>
constexpr void Felder(A& a, R& q) {
    a(q.Status), a(q.Questnummer), a(q.Episode), a(q.PositionLogikfile), a(q.Stopart), a(q.Reserve20);
    a(q.Menuecode), a(q.MenuecodeGesetzt), a(q.Fortsetzen), a(q.Stopoperand1), a(q.Stopoperand2);
    a(q.Stopvergleich), a(q.Seetage), a(q.Sofort), a(q.QuestFuerSpieler), a(q.NaechstesZiel);
    a(q.Klickflaeche), a(q.LetzteKlickflaeche), a(q.Tagessperren), a(q.Jahressperren), a(q.Questsperren);
    a(q.PiratenhuetteOk), a(q.Schalenwert), a(q.Reserve1388), a(q.Spielerzustaende), a(q.Reserve1612);
    a(q.GeparkteMannschaftGesetzt), a(q.GeparkteMannschaft), a(q.FechtszeneAusgang), a(q.Spielende);
    a(q.AbNachLondon), a(q.Kaperabgabe), a(q.Schalenbyte1652), a(q.SpielaniAn), a(q.Schalenbyte1654);
    a(q.Schalenbyte1655), a(q.Aufgabennummer), a(q.Gesamtvorkommen), a(q.Vorgegeben), a(q.Erfolgreich);
    a(q.GdErgebnis), a(q.Tagewert), a(q.Seeschlachtoption);
}

/// A quest item, 168 bytes. The brush is the running program's and is not kept in files.
struct Questicon {
    Text<40> Name;
    int8_t Besitz = 0;  ///< 1 = held
    Text<40> Beschr;
    Text<40> Icondatei;
    Text<43> Brushdatei;
    Griff<RlesSet*, 4> Brush;
};
template <class A, Satz<Questicon> R>
constexpr void Felder(A& a, R& q) {
    a(q.Name), a(q.Besitz), a(q.Beschr), a(q.Icondatei), a(q.Brushdatei), a(q.Brush);
}

/// A named number of the quests, 44 bytes; an empty name is a free slot.
struct QuestvariableSatz {
    Text<40> Name;
    int32_t Wert = 0;
};
template <class A, Satz<QuestvariableSatz> R>
constexpr void Felder(A& a, R& v) {
    a(v.Name), a(v.Wert);
}

/// A named text of the quests, 80 bytes.
struct TextvariableSatz {
    Text<40> Name;
    Text<40> Wert;
};
template <class A, Satz<TextvariableSatz> R>
constexpr void Felder(A& a, R& v) {
    a(v.Name), a(v.Wert);
}

/// A speaker of the cut-scenes with the colours given to him, 88 bytes.
struct Sprecher {
    Text<80> Name;
    int32_t Textfarbe = 0;
    int32_t Randfarbe = 0;
};
template <class A, Satz<Sprecher> R>
constexpr void Felder(A& a, R& s) {
    a(s.Name), a(s.Textfarbe), a(s.Randfarbe);
}

/// The quest engine's working memory, 40,400 bytes.
struct QuestspeicherSatz {
    Text<30000> Logikpuffer;  ///< the unscrambled logic file, lines ended by zero bytes
    Griff<char*, 4> Untertitelpuffer;
    Sprecher Sprecherliste[80];
    int32_t Sprecherzaehler = 0;
    int32_t Reserve37048 = 0;
    Text<40> AscName;
    int32_t Stopmerker = 0;
    Text<1000> Questtextpuffer;
    int32_t Lesezeit = 0;
    Text<2000> Wertepuffer;
    uint8_t Reserve40100[300]{};
};
template <class A, Satz<QuestspeicherSatz> R>
constexpr void Felder(A& a, R& q) {
    a(q.Logikpuffer), a(q.Untertitelpuffer), a(q.Sprecherliste), a(q.Sprecherzaehler), a(q.Reserve37048);
    a(q.AscName), a(q.Stopmerker), a(q.Questtextpuffer), a(q.Lesezeit), a(q.Wertepuffer), a(q.Reserve40100);
}

static_assert(PackGroesse<Questicon>() == 168 && PackGroesse<QuestvariableSatz>() == 44);
static_assert(PackGroesse<TextvariableSatz>() == 80 && PackGroesse<Sprecher>() == 88);
