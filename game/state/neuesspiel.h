// The constant tables of the rules and the first state of a game: goods, ship types, towns,
// masters, the quest table and the location media table.
#pragma once

#include <cstdint>

#include "game/state/datensaetze.h"
#include "scrmodul/graphics/rles.h"

// Goods.
extern int8_t Warenklasse[30];  ///< reputation rule of a purchase or sale

// Ship types 0..6.
extern int8_t Schiffsgeschwindigkeit[7];
extern int32_t Normalbesatzung[7];
extern int32_t Hoechstbesatzung[7];
extern int32_t HoechstbesatzungKrieg[7];  ///< converted ships
extern int8_t Geschuetzgrenze[7];
extern int8_t GeschuetzgrenzeKrieg[7];
extern int32_t Starttonnage[7];
extern int32_t Endtonnage[7];
extern int32_t Basisjahr;

extern int8_t Monatstage[12];

// Towns.
extern int32_t Zielbevoelkerung[13];
extern int32_t Landestabelle[13];  ///< the geographic country of a town (quests, new builds)
inline constexpr int GebaeudeJeStadt[13] = {11, 6, 18, 15, 5, 6, 6, 7, 19, 6, 12, 9, 4};

// Guild ventures and manufactories.
extern int32_t Gildenreisetage[10];    ///< voyage days by destination class
extern int32_t Gildengewinnfaktor[5];  ///< gain factor by risk class
extern int8_t Grundmotivation[4];      ///< by confession
extern int32_t Manufakturzaehler[6];
extern uint8_t Werkstattrezept[70];  ///< inputs at 0-17, outputs at 24-35; changed by the manufactory rules

/// The brush sets that live for the whole run: coats of arms and goods icons.
extern RlesSet* Wappenbrush;
extern RlesSet* Warenbrush;

/// Fills the location media table.
void InitOrtsmedien();
/// Every constant table, the records that depend on no town or merchant, and the calendar.
void NeuesSpiel();
/// First state of one town (0..12). Every call rolls all 124 buildings afresh.
void InitStadt(int stadt);
/// First state of merchant `index` (0..11) in a game of `menschen` human players.
void InitSpieler(int index, int menschen);
/// The quest table.
void InitQuestTabelle();
/// 1 while one of the merchants 0..3 still waits for his first turn.
int NeuerSpielerWartet();

/// The good's base price, from waren.txt or built in.
extern int32_t Grundpreis[30];
/// The good's production and consumption factor, from waren.txt or built in.
extern int32_t Warenfaktor[30];

/// A diagnostic listing on the screen: the goods' names and base prices in two columns, until a
/// click. No caller.
void ZeigeWarenpreise();
/// A diagnostic listing for the console: once a header of goods' names, then per call the date and
/// the stock (units) and price of the first 14 goods of the current town. No caller.
void DruckeWarenstand();
