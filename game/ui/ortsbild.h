// The location picture on screen: what is shown, its ambient animation and sound, the loaders that
// the screens call (by entry of the media table, by file, one per kind of building), and the
// building choice that follows from the picture.
#pragma once

#include <cstdint>

#include "game/state/bytebild.h"

extern Text<26> Ortsbildname;  ///< file of the picture on screen, capitals after the loaders
extern Text<80> Ortsname;      ///< location word of the building loaders
extern Text<200> Gaesteliste;  ///< "(a.bru,b.bru)": figures for the next picture, emptied by drawing
extern Text<28> Ortsklang;     ///< the ambient sound that plays
extern int32_t OrtsanimationGeladen;
extern int32_t BildschirmGehalten;  ///< 1: a screen switches the display itself
extern int8_t Ortsbildformat;       ///< layout of the last listed picture: 0, 1 (1920) or 3 (1088)

/// Draws sprite n of a set at the place stored in it (nothing for no set or no such sprite).
void ZeigeAmPlatz(unsigned char* set, int n);
void ZeigeOrtsbild(int eintrag);
void ZeigeBildDatei(const char* datei);
void ZeigeOrtsbildMitGaesten(const char* datei);
void ZeigeOrtsbildBreit(int eintrag, int x);
void ZeigeOrtsbildMittel(int eintrag, int x);
void ZeigeKirche(int stadt);
int ZeigeHaendler(int stadt);
int ZeigeKerker(int stadt);
int ZeigeWerft(int stadt);
int ZeigeGesandtschaft(int stadt);
int ZeigeRathaus(int stadt);
int ZeigeTaverne(int stadt, int x);
int ZeigeLager(int stadt, int x, int art);
void ZeigeKajuete(int eintrag, int stadt);
void ZeigeStadtkajuete(const char* datei, int stadt);

void SpieleOrtsklang();
/// The animation named after a picture ("x.piz" -> "X.DAT"); a name without a full stop has none.
void LadeOrtsanimation(const char* bildname);
void StarteOrtsanimation();
void StoppeOrtsanimation();
/// Sets `Menuecode` from the picture on screen.
void OrtscodeAusBild();
/// Offered, without a caller: an empty 1920 screen, and back to 640.
void WechsleZuBreitbild();
void WechsleZuNormalbild();

/// The animation script of a picture name: its first 19 characters in upper case, cut behind the
/// first full stop, "DAT" appended; false (no animation) for a name without a full stop there.
bool Animationsname(const char* bildname, Text<24>& aus);
/// True when the picture on screen is `datei` (case ignored).
bool IstOrtsbild(const char* datei);
