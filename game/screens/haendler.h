// The trader and his trade book: buying and selling the 30 goods for the fleet and the warehouse,
// the special offers, and the limits that keep an amount within money, stock, room and cargo.
#pragma once

#include <cstdint>

void Haendlerschirm(int stadt);
/// The book of `AktuellerSpieler` in `AktuelleStadt`.
void ZeigeBuch();
void ZeigeSonderwaren(int stadt);
void ZeigeBuchSchiff(int modus, int seite);
void ZeigeBuchLager(int modus, int seite);
/// Largest amount in units that may be bought (mode 0) or sold (mode 1); never below 0.
void MaxMengeSchiff(int32_t& aus, int ware, int modus);
void MaxMengeLager(int32_t& aus, int ware, int modus);
/// The trader picture variant of a town (0..3), as the trader screen shows it.
int Haendlervariante(int stadt);

// Offered, without a caller: the older fleet page with its one capacity line, and the row pickers
// that map row i of page p to a good (warehouse pages count from 20), at most good 14; -1 none.
void ZeigeBuchSchiffAlt(int modus, int seite);
int WaehleZeileSchiff(int seite, int zeile);
int WaehleZeileLager(int seite, int zeile);
