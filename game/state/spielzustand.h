// The whole state of a game: every record and value that a save file holds, gathered in one
// struct so that a load can be checked in a copy before it replaces the game, and the game-wide
// values that are rebuilt at every start.
//
// Rules, screens and quests use the names below (`Spielerliste`, `Staedte`, `Jahr`, ...); they are
// references into `Spielstand`.
#pragma once

#include <cstdint>

#include "game/state/datensaetze.h"
#include "game/state/questzustand.h"

/// Everything that a save file carries apart from its version text and the text table's share.
struct Spielstandsdaten {
    Spieler Spielerliste[12];
    Stadt Staedte[13];
    Bauauftrag Bauauftraege[13][5];
    Werftplatz Werftplaetze[13][3];
    Gebaeude Gebaeudeliste[124];  ///< town after town, in town order
    Manufakturmeister Meister[24];
    Datumseintrag Datumstabelle[12];  ///< saved, read by no rule
    int32_t Jahr = 1558;
    int8_t Wochentag = 0, Monat = 0, Monatstag = 1;
    int32_t Datumszahl = 0;
    int8_t AktuellerSpieler = 0, AktuelleStadt = 0;
    int8_t Reservebyte15 = 0;
    int32_t Reserve16 = 0;
    int8_t Handelsbyte = 0;  ///< handed to the trade operations, which ignore it
    int8_t Reservebyte18 = 0;
    int8_t Abfahrtsstadt = 0;
    int32_t Reserve20 = 0, Reserve21 = 1, Reserve22 = 0;
    int32_t Jahresverkauf[2][4][13]{};  ///< kg sold this year: [goods 0-15, 16-29][player][town]
    int32_t Gewinnspalte[30]{};
    float Einkaufspreis[4][30]{};  ///< average purchase price per unit
    QuestEintrag Questtabelle[200];
    QuestdatenSatz Questdaten;
    Questicon Questicons[30];
    QuestvariableSatz Questvariable[300];
    TextvariableSatz Textvariable[20];
    QuestspeicherSatz Questspeicher;
    int32_t Questschnittstelle[21]{};  ///< the quest tally
    Gildenschiff Gildenschiffe[6];
    uint8_t Gildenreserve[2]{};
    int32_t Gildengewinne[4]{};
    int32_t MusikAn = 1, MusikFehlt = 0, Musiklautstaerke = 255;
    int32_t GeraeuscheAn = 0, Soundkarte = 0, AtmosAn = 0, Aussagentexte = 0, Tonreserve = 0;
    Text<100> Logbuch[4][10];  ///< per human player, newest first
    Aufgabe Aufgaben[50];
    AufgabenTermin AufgabenTermine[4];
    int32_t NeueRangfolge[12]{};
    int32_t Rangfolge[12]{};
    Text<50> Rangnamen[12];
    Titel Titelstand[4];
    FlaschenpostSatz Flaschenpost;
};

/// The game being played.
extern Spielstandsdaten Spielstand;

// The names of the rules.
inline auto& Spielerliste = Spielstand.Spielerliste;
inline auto& Staedte = Spielstand.Staedte;
inline auto& Bauauftraege = Spielstand.Bauauftraege;
inline auto& Werftplaetze = Spielstand.Werftplaetze;
inline auto& Gebaeudeliste = Spielstand.Gebaeudeliste;
inline auto& Meister = Spielstand.Meister;
inline auto& Datumstabelle = Spielstand.Datumstabelle;
inline auto& Jahr = Spielstand.Jahr;
inline auto& Wochentag = Spielstand.Wochentag;
inline auto& Monat = Spielstand.Monat;
inline auto& Monatstag = Spielstand.Monatstag;
inline auto& Datumszahl = Spielstand.Datumszahl;
inline auto& AktuellerSpieler = Spielstand.AktuellerSpieler;
inline auto& AktuelleStadt = Spielstand.AktuelleStadt;
inline auto& Handelsbyte = Spielstand.Handelsbyte;
inline auto& Abfahrtsstadt = Spielstand.Abfahrtsstadt;
inline auto& Jahresverkauf = Spielstand.Jahresverkauf;
inline auto& Gewinnspalte = Spielstand.Gewinnspalte;
inline auto& Einkaufspreis = Spielstand.Einkaufspreis;
inline auto& Questtabelle = Spielstand.Questtabelle;
inline auto& Questdaten = Spielstand.Questdaten;
inline auto& Questicons = Spielstand.Questicons;
inline auto& Questvariable = Spielstand.Questvariable;
inline auto& Textvariable = Spielstand.Textvariable;
inline auto& Questspeicher = Spielstand.Questspeicher;
inline auto& Questschnittstelle = Spielstand.Questschnittstelle;
inline auto& Gildenschiffe = Spielstand.Gildenschiffe;
inline auto& Gildengewinne = Spielstand.Gildengewinne;
inline auto& MusikAn = Spielstand.MusikAn;
inline auto& MusikFehlt = Spielstand.MusikFehlt;
inline auto& Musiklautstaerke = Spielstand.Musiklautstaerke;
inline auto& GeraeuscheAn = Spielstand.GeraeuscheAn;
inline auto& Soundkarte = Spielstand.Soundkarte;
inline auto& AtmosAn = Spielstand.AtmosAn;
inline auto& Aussagentexte = Spielstand.Aussagentexte;
inline auto& Logbuch = Spielstand.Logbuch;
inline auto& Aufgaben = Spielstand.Aufgaben;
inline auto& AufgabenTermine = Spielstand.AufgabenTermine;
inline auto& NeueRangfolge = Spielstand.NeueRangfolge;
inline auto& Rangfolge = Spielstand.Rangfolge;
inline auto& Rangnamen = Spielstand.Rangnamen;
inline auto& Titelstand = Spielstand.Titelstand;
inline auto& Flaschenpost = Spielstand.Flaschenpost;

// ---------------------------------------------------------------------------------------------
// Game-wide values that no save file holds.

/// "Version V 0.3 066": the first 100 bytes of every save file and of the quest temporary file.
extern Text<100> Versionstext;
extern Text<32> Sprache;                          ///< "DEU" or "ENG"
extern Text<200> Questpfad, Soundpfad, Savepfad;  ///< each ends in its separator, as written in kori.ini
extern Text<13> Musikdatei;
extern int8_t Beenden;   ///< 1 = the player chose to end the game
extern int32_t ScrollX;  ///< scroll position of the wide town picture, 0..1600

extern WarenTyp Warentypen[30];
extern Ortsmedium Ortsmedien[100];
extern int32_t Baujahr[13][7];  ///< first year a town's yard builds a type; 0 = never

// Quest results outside the state block; reset by the turn loop and the trader.
extern int32_t ZUNFTPRODUKTIVITAET, WARENTERMIN_OK, WARENKREDIT_OK, BEIM_HAENDLER_TAG;
