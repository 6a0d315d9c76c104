// The records of the game being played and the values rebuilt at every start.
#include "game/state/spielzustand.h"

Spielstandsdaten Spielstand;

Text<100> Versionstext;
Text<32> Sprache;
Text<200> Questpfad, Soundpfad, Savepfad;
Text<13> Musikdatei;
int8_t Beenden = 0;
int32_t ScrollX = 0;

WarenTyp Warentypen[30];
Ortsmedium Ortsmedien[100];
int32_t Baujahr[13][7];

int32_t ZUNFTPRODUKTIVITAET = 0, WARENTERMIN_OK = 0, WARENKREDIT_OK = 0, BEIM_HAENDLER_TAG = 0;

static_assert(PackGroesse<Spieler>() == 8204);
static_assert(PackGroesse<Stadt>() == 2559);
static_assert(PackGroesse<QuestdatenSatz>() == 1684);
