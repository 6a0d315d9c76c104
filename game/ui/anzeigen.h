// The display widgets beside the boxes: the status panel that every screen loop calls, the page of
// text, the chronicle's text band, the cabin's two day sliders, the prison and crew messages, the
// ledger's page numbers, the coordinate overlay and the CD test.
#pragma once

#include "game/ui/hotspots.h"

/// Standing class 0..9 of a value of `AnsehenStadt`.
int Ansehensklasse(int wert);

/// Takes a waiting key: b or B saves a screenshot, any other key is kept for the key read of the
/// same pass. Opens the panel while the pointer lies at y 470 or below.
void ZeigeStatus();
void ZeigeKoordinaten();
void ZeigeSeitentext(const char* text);
void ZeigeTextblock(const char* ueberschrift, const char* text);
/// Word-wrapped lines, each centred in the width, the first on baseline y, one font height + 1
/// apart, until the text ends or a line would start more than `hoehe` below y. Outline -1 plain.
/// Draws in `farbe` and leaves the text colour 0.
void SchreibeTextblock(int x, int y, int breite, int hoehe, const char* text, int farbe, int umriss);
void WaehleReedezeit(int stadt, int spieler);
void WaehleWartetage(int stadt, int spieler);
void ZeigeKerkerstrafe(int spieler, int stadt);
void MeldungKerkerEnde(int spieler, int stadt);
/// 0 complete, 1 wages not covered, 2 crew missing.
int ZeigeMannschaft(int spieler);
/// The footers "- Seite n -" under the left and right page rectangles of the ledger.
void ZeichneSeitenzahl(int n, const Hotspot& linkeSeite, const Hotspot& rechteSeite);
/// 1 when the drive of a path ("D:\...") is a ready CD drive.
int LaufwerkBereit(const char* pfad);
