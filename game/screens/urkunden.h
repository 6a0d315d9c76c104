// The yearly ceremony at court: the towns ranked by prosperity, the minister's ranking of the
// merchants, and the titles offered and taken away, shown as documents.
#pragma once

#include <cstdint>

/// Left-aligned word-wrapped lines, each over its restored background; outlined 1 = outline colour 0.
void SchreibeTextblockLinks(int x, int y, int breite, int hoehe, const char* text, int farbe, int umriss);
/// The document key of a change of title (1, 2, 3, 12, 13, 23, 32, 21); town -1 is the loss f00.
const char* Urkundenschluessel(int typ, int stadt);
/// The document of a title level L offered to a holder of level S; 0 when no document fits.
int Urkundentyp(int stufeStadt, int stufeSpieler);
void ZeigeUrkunde(const char* datei, int spieler, int stadt, int typ);

/// 1 when the merchant is a human in play lying at court in London.
int AmHof(int spieler);
void StarteRangfolge();
void MinisterRangfolge();
/// Larger value first.
int VergleicheRang(const void* a, const void* b);
void StadtRangliste();
void ZeigeRangliste();

/// The player takes the title of the town; his former title town becomes free.
void NimmTitelAn(int spieler, int stadt);
/// The player loses his title.
void VerliereTitel(int spieler);
void UrkundenVerleihung();
