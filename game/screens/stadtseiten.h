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
