// The auction of free warehouses: a due town with a player merchant in port holds one on screen,
// the humans bidding with keys of their own against the computer merchants; without one, the
// buildings that humans offered are sold quietly.
#pragma once

#include <cstdint>

struct Bietschritte {
    int32_t Computerschritt = 500, Spielerschritt = 500;
};
Bietschritte BietschritteFuer(int32_t startpreis);
/// A fresh building: new capacity and condition, no repair.
void ErneuereGebaeude(int gebaeude);
void Versteigerung();
void ZeigeLos(int gebaeude, int32_t& zustand, int32_t& startpreis);
void ZeigeLosVerkaeufer(int gebaeude, int32_t& zustand, int verkaeufer, int32_t& startpreis);
void Bieten(int32_t startpreis, int& gewinner, int32_t& preis, int verkaeufer);
