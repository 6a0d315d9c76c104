// The calls of this layer into the presentation library: ambient animations, overlay texts and the
// game's sound effects. They are weak references, so that the furniture works (silent and still)
// in a program that does not link them; each call site asks whether the routine is there.
#pragma once

int LadeSchmu(const char* datei) __attribute__((weak));
void FreiSchmu() __attribute__((weak));
void StarteSchmu() __attribute__((weak));
void StoppeSchmu() __attribute__((weak));
const char* NeueEinblendung(int y, int x, int breite, const char* text, int modus, int letzte) __attribute__((weak));
void LoescheEinblendungen() __attribute__((weak));
int SpieleWav(char* datei, int schleife) __attribute__((weak));
void StoppeKlaenge() __attribute__((weak));

namespace praes {
inline int LadeSchmu(const char* datei) {
    return ::LadeSchmu ? ::LadeSchmu(datei) : -1;
}
inline void FreiSchmu() {
    if (::FreiSchmu) ::FreiSchmu();
}
inline void StarteSchmu() {
    if (::StarteSchmu) ::StarteSchmu();
}
inline void StoppeSchmu() {
    if (::StoppeSchmu) ::StoppeSchmu();
}
inline void NeueEinblendung(int y, int x, int breite, const char* text, int modus, int letzte) {
    if (::NeueEinblendung) ::NeueEinblendung(y, x, breite, text, modus, letzte);
}
inline void LoescheEinblendungen() {
    if (::LoescheEinblendungen) ::LoescheEinblendungen();
}
inline int SpieleWav(char* datei, int schleife) {
    return ::SpieleWav ? ::SpieleWav(datei, schleife) : -1;
}
inline void StoppeKlaenge() {
    if (::StoppeKlaenge) ::StoppeKlaenge();
}
}  // namespace praes
