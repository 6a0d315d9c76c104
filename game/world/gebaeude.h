// Warehouses ashore and the manufactories of hired masters: prices, purchase, decay and collapse,
// the warehouse's capacity, the masters' wages and their weekly work.
#pragma once

#include <cstdint>

int32_t Gebaeudepreis(int gebaeude, int stadt);
/// 1 when bought, 0 when the money does not reach.
int KaufeGebaeude(int gebaeude, int spieler);
/// The first free building of Irland goes to the player.
void VergibIrlandLager(int spieler);
int ZaehleGebaeude(int spieler);
/// 1 when every building of the player in the town is under repair (also when he has none there).
int AlleGebaeudeInReparatur(int spieler, int stadt);
int32_t LagerGewicht(int spieler, int stadt);
int32_t LagerStueckzahl(int spieler, int stadt);
int32_t SummeGebaeudekapazitaet(int spieler, int stadt);

/// Daily: a warehouse holding more than its capacity loses goods until it fits.
void KuerzeLagerbestand();
/// An empty warehouse takes its capacity from the player's buildings again.
void PruefeLagerKapazitaet();
/// A building's usable capacity follows its condition.
void PasseLagergroesseAn(int besitzer, int stadt, int gebaeude);
/// Monthly decay and collapse of buildings.
void Gebaeudeverfall();

/// The master that `besitzer` employs in the town, or -1.
int SucheMeister(int besitzer, int stadt);
/// 1 when a master of the town is free and the player employs none there; the free one is
/// remembered in `GewaehlterMeister` (-1 otherwise).
int PruefeMeisterFrei(int stadt, int spieler);
extern int GewaehlterMeister;
void HeuereMeisterAn(int spieler, int stadt, int meister);
int32_t HoleMeisterKasse(int stadt, int besitzer);
void SetzeMeisterKasse(int stadt, int besitzer, int32_t wert);

/// Daily: the masters' wages on the first of the month, and their motivation.
void MonatsLohn();
int MeisterArbeitet(int32_t motivation);
/// 0 no work this week, 1 or 2 the step the manufactory can work.
int PruefeWerkstatt(int spieler, int meister);
void Werkstattarbeit(int spieler, int meister, int variante);
/// Weekly: every hired master works.
void WochenArbeit();
