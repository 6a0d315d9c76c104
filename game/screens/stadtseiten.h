// The town's pages of text: town hall, prison and church, the chronicle of the year, and the town
// screens that no building opens (town information, the church gift).
#pragma once

#include <cstdint>

void Rathausschirm(int stadt);
void Kerkerschirm(int stadt);
void Kirchenschirm(int stadt);
/// The chronicle of `Jahr`, up to ten pages of hister.txt.
void Jahreschronik();

/// 0..2: which confession leads the town, by its three shares.
int Konfessionsklasse(int stadt);
/// The prosperity word's key of a `Wohlstand` value.
const char* Wohlstandswort(int32_t wohlstand);
void Stadtinfo(int stadt);
/// Gives `betrag` to the church: money down, standing up in every town of the same confession.
/// Returns the standing gained.
int32_t Spende(int stadt, int spieler, int32_t betrag);
void Kirchenspende(int stadt, int spieler);

/// The quarter 0..3 of `Monat`.
int Quartal();
/// What the player may still give the town this quarter: the town's room, at most his money.
int32_t Stadtkassenraum(int stadt, int spieler);
/// Gives `betrag` (limited) to the town's account; returns the standing gained.
int32_t ZahleInStadtkasse(int stadt, int spieler, int32_t betrag);
/// Pays the player's town account out into his money.
void ZahleStadtkonto(int stadt, int spieler);
void Stadtkasse(int stadt, int spieler);
/// Offers the player's marked buildings (indices) for auction; returns how many went on offer.
int BieteGebaeudeAn(int spieler, int stadt, const int* gebaeude, int anzahl);
void GebaeudeAnbieten(int spieler, int stadt);
void Gebaeudemarkt(int stadt);
void Nachrichtenbrett();
/// The coat of arms of a town ("" for Irland), and the picture of a news kind.
const char* StadtwappenDatei(int stadt);
void ZeigeNachrichtenbild(int art);
