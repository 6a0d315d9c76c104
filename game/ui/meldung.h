// The boxes through which the game talks to the player, all on the parchment frame: the message
// box, the yes/no and two-answer questions, and the frame itself. Each puts back what it covered.
#pragma once

#include <cstdint>

/// Draws the frame at (x, y) for a requested size; the real size (whole fill tiles) comes back.
void ZeichneMenuerahmen(int x, int y, int w, int h, int* breite, int* hoehe);

/// Up to seven lines, until a click or a key.
void Meldung(const char* text);
/// Up to six lines for one second, in the current font.
void ZeigeMeldungKurz(const char* text);
/// 1 yes, 0 no. The answer byte is preset to no, so that a right click (which ends the question
/// without an answer) reads as no.
int FrageJaNein(const char* text, int8_t* antwort);
int FrageJaNeinErgebnis(const char* text, int8_t* antwort);
/// As `FrageJaNein`, the text one line lower and narrower.
int FrageJaNeinFarbig(const char* text, int8_t* antwort);
/// 1 first answer, 0 second, 3 right click; no keys.
int ZweiAntworten(const char* text, const char* antwort1, const char* antwort2, int8_t* ergebnis);
/// The numbered short message 0..17 (Meldung001 + n).
void ZeigeMeldungNr(int n);

/// The rectangle of the centred box, requested size.
inline constexpr int BoxBreite = 370, BoxHoehe = 240, BoxX = 135, BoxY = 180;
