// The tavern: sailors for the fleet, labourers for the manufactory, and captains met by chance.
#pragma once

#include <cstdint>

/// The most sailors the fleet can still take (the hire limit), never below 0.
int32_t Anheuergrenze(int spieler);
/// Hires `a` sailors (limited), spread over the ships; the provision level rises with them.
int32_t HeuereMatrosenAn(int spieler, int32_t a);
/// Sailors above the ships' normal crews, that may be dismissed.
int32_t Entlassbar(int spieler);
int32_t EntlasseMatrosen(int spieler, int32_t a);
/// Labourers: positive hires within the warehouse room (one per 1000 litres), negative dismisses.
int32_t AendereTavernenknechte(int spieler, int stadt, int32_t d);

void TavernenSchirm(int stadt);
void MatrosenAnheuern(int stadt, int spieler);
void KnechteAnheuern(int stadt, int spieler);
void MatrosenSkala(const char* text, int32_t maximum, int reserviert, int32_t& aus);
void KnechteSkala(const char* text, int32_t maximum, int reserviert, int32_t& aus);
