// The battle table of every fight at sea: ten places (0..4 the player's ships, 5..9 the other
// side), the header that names the encounter, the automatic battle, the write-back into the fleet,
// the random opponent of the real-time battle and the confiscation after attacking a town.
#pragma once

#include <cstdint>

#include "game/state/bytebild.h"

struct Schlachtteilnehmer {
    int8_t Typ = 8;  ///< 8 = empty place
    int8_t Verw = 3;
    int8_t Besitzer = 100;
    int8_t Zustand = 0;  ///< own ship: the owner's state; prize: 60..99
    int32_t Tonnage = 0;
    int8_t VerwKopie = 0;
    int8_t Anwesend = 0;  ///< 1 own or random opponent; the enemy nation for a prize
    int8_t Fla = 0;
    Text<41> Name;
    int32_t RZ = 0, SZ = 0, Seemeilen = 0;
    int8_t Nationalitaet = 0, Zweitbyte = 0;
    int32_t Kampfwerte[2]{};
    int32_t Kapitaene = 0;
    int32_t Matr = 0;
    int32_t Moral[2]{};
    int32_t Ausruestung[6]{};  ///< goods 29, 28, 24, 27, 26, 25
};

struct SchlachtvorgabeSatz {
    int32_t Gegnerzahl = 0;
    int32_t Staerke[2]{};
    int32_t Gegnernation = 0;
    int32_t SchlachtOrt = 0;
    Text<52> Gegnername;
    int32_t AusgangSieger = 0;                        ///< 0..3
    int32_t AusgangVerlierer = 0;                     ///< detail -1..3
    int32_t Lognation = 0, Logstadt = 0, Logart = 0;  ///< kind: 0 town, 1 fleet or pirates, 2 sighted
};

struct Schlachtanhang {
    int32_t Piratenruf = 0;
    Text<21> Name;  ///< 20 characters and the terminator
    int32_t Geld = 0;
    int8_t Ziel = 0;
    int32_t Ladung[30]{};        ///< units
    int32_t Beutetabelle[30]{};  ///< units
    Schlachtteilnehmer Zufallsschiff;
    Text<41> Zufallshaendler;
    int32_t ZufallsGeld = 0;
};

extern SchlachtvorgabeSatz Schlachtvorgabe;
extern Schlachtteilnehmer Schlachtteilnehmer10[10];
extern Schlachtanhang Schlachtanhang1;
/// Result records the real-time battle may still hand back, and its sound setting.
extern int32_t Rueckschreibzaehler, SchlachtSoundAn;

void FlotteInSchlacht(int spieler);
int StarteSeeschlacht();
void AutoSeeschlacht();
void SchlachtErgebnis(int spieler);
void LeereSchlachtPlaetze();
void ZufallsGegner();
void Enteignung(int land, int spieler);
