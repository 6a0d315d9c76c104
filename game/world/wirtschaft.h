// The towns' economy: daily production and consumption with the harvests, daily prices from
// supply, and the weekly swing of population around each town's target.
#pragma once

#include <cstdint>

/// Production and consumption of every town and good for today.
void Warenproduktion();
/// Buy and sell prices of every town and good from today's supply.
void BerechnePreise();
/// Population rises in summer and falls in winter, never far from the target.
void BevoelkerungsWandel();

/// The stock at which a good's price reaches its floor in a town (kg).
int32_t Lagergrenze(int stadt, int ware);

/// An older price rule from the monthly production value, population and supply. No caller.
int32_t AltePreisregel(int stadt, int ware);
/// The average buy price of a good over the 13 towns, prices above the base price counting at
/// 100/160. No caller.
int32_t Durchschnittspreis(int ware);
