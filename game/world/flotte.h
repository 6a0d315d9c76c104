// A merchant's fleet: free weight and volume, the crew spread over the ships, what one ship can
// still load, provisions at sea, weekly wages, the roadstead fee, losses of damaged ships and the
// reset of a player who leaves the game.
#pragma once

#include <cstdint>

inline constexpr int32_t GewichtJeMann = 200;  ///< kg
inline constexpr int32_t RaumJeMann = 500;     ///< litres

/// Why the free space is recomputed: from the battle's write-back and the goods selection it is
/// always recomputed, whatever quest is parked.
enum class Ladeanlass { Normal, NachSchlacht };

void BerechneLadung(int spieler, Ladeanlass anlass = Ladeanlass::Normal);
void VerteileMannschaft(int spieler);
int32_t GesamtMannschaft(int spieler);
int32_t Sollmannschaft(int spieler);
int Zustandsklasse(int32_t prozent);
/// Kilograms of the good that the ship in the slot can still take; never below 0.
int32_t SchiffsLadegrenze(int spieler, int platz, int ware);
/// 1 when any provisions were eaten.
int Proviantverbrauch(int spieler);
void WochenKosten();
int32_t Liegegebuehr(int stadt, int spieler);
void SchiffsVerlust(int spieler);
void SpielerZuruecksetzen(int spieler);

/// Empties a slot as a lost ship; the crew is not moved.
void LeereSchiffsplatz(int spieler, int platz);
/// The guns of one kind (good 28 or 29) on all the player's ships. No caller.
int32_t GeschuetzeGesamt(int spieler, int ware);
/// With 30 % every good aboard spoils to 90 %. No caller.
void Verderb(int spieler);

/// The equipment counts of a slot hold these goods, in this order.
inline constexpr int Ausruestungsware[6] = {28, 29, 24, 26, 25, 27};
