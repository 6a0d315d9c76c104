// The calls of this layer into the presentation library: ambient animations, overlay texts and the
// game's sound effects, in one place. Where the program is built without those routines they are
// weak references, and the furniture works still and silent.
#pragma once

#if __has_include("present/schmu.h") && __has_include("present/einblendung.h") && __has_include("present/klaenge.h")
#include "present/einblendung.h"
#include "present/klaenge.h"
#include "present/schmu.h"

namespace praes {
inline int LadeSchmu(const char* datei) {
    return ::LadeSchmu(datei);
}
inline void FreiSchmu() {
    ::FreiSchmu();
}
inline void StarteSchmu() {
    ::StarteSchmu();
}
inline void StoppeSchmu() {
    ::StoppeSchmu();
}
inline void NeueEinblendung(int y, int x, int breite, const char* text, int modus, int letzte) {
    ::NeueEinblendung(y, x, breite, text, modus, letzte);
}
inline void LoescheEinblendungen() {
    ::LoescheEinblendungen();
}
inline int SpieleWav(const char* datei, int schleife) {
    return ::SpieleWav(datei, schleife);
}
inline void StoppeKlaenge() {
    ::StoppeKlaenge();
}
}  // namespace praes

#else
int LadeSchmu(const char* datei) __attribute__((weak));
void FreiSchmu() __attribute__((weak));
void StarteSchmu() __attribute__((weak));
void StoppeSchmu() __attribute__((weak));
const char* NeueEinblendung(int y, int x, int breite, const char* text, int modus, int letzte) __attribute__((weak));
void LoescheEinblendungen() __attribute__((weak));
int SpieleWav(const char* datei, int schleife) __attribute__((weak));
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
inline int SpieleWav(const char* datei, int schleife) {
    return ::SpieleWav ? ::SpieleWav(datei, schleife) : -1;
}
inline void StoppeKlaenge() {
    if (::StoppeKlaenge) ::StoppeKlaenge();
}
}  // namespace praes
#endif
