// Readers of the sound cards' own driver files (system.ini, trxpro.ini, SNDSCAPE.INI, isp16.cfg)
// for the card dialog, and its small text routines. The readers that append write whole lines of
// qxsound.cfg into the dialog's output text, or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

/// The dialog's output text holds this many bytes with its terminator; appends are cut there.
inline constexpr size_t DialogTextGroesse = 4096;

/// Appends to a text of `DialogTextGroesse` bytes, cut at its end.
void HaengeTextAn(char* text, const char* anhang);
void HaengeZahlAn(char* text, int n);
/// Upper-case hexadecimal, three digits, four from 1000h.
void HaengeHexAn(char* text, unsigned n);
/// In place: the characters before the first ";" without CR, LF and white space, upper-cased.
void ZeileSaeubern(char* zeile);
/// The value of `schluessel` in `abschnitt` (both given in capitals): 1 found, 0 not.
int IniSektionWert(const char* pfad, const char* abschnitt, const char* schluessel, int hex, int* wert);
/// The first "key=value" line of the whole file with exactly this key: 0, and up to 32 characters
/// of value (a buffer of 33); -1 when there is none.
int IniWert(char* wert, const char* schluessel, FILE* datei);
/// 1 with the path of an openable system.ini in `pfad` (`groesse` bytes); 0 for manual set-up.
int OeffneSystemIni(char* pfad, size_t groesse);

int LeseWssIni(char* ausgabe);
int LeseRap10Ini(char* ausgabe);
int LeseMontereyIni(char* ausgabe);
int LeseIsp16Cfg(char* ausgabe);
int LeseTrxproIni(const char* verzeichnis, int* port, int* dma, int* irq, int* mpuPort);
int LeseSndscapeIni(const char* verzeichnis, int* port, int* dma, int* irq, int* mpuPort, int* mpuIrq, int* sbEmulation,
                    int* produkt);
