// The ini reader: the line reader of every configuration file, the section lookup over stored
// lines, and the reader of one section of a file.
//
// A stored-line list is terminated strings one after another, closed by an empty string.
#pragma once

#include <cstddef>
#include <span>

struct Strom;

/// The next line of at most n - 1 bytes that is not empty once the comment from ";" on is dropped
/// and bytes up to 32 are trimmed at both ends; nullptr at the end of the file. A longer line
/// comes in pieces, each a line of its own.
char* LeseIniZeile(char* puffer, int n, Strom* datei);

/// Copies the section `kopf` (e.g. "[Vesa.cfg]", case ignored) of a stored-line list into `ziel`
/// as a stored-line list: the header unchanged, then the lines up to one that begins with "[".
/// Only whole lines that fit are copied; the copy is always closed. 0 found, 1 not found (`ziel`
/// untouched).
int SucheAbschnitt(std::span<char> ziel, const char* liste, const char* kopf);

/// Reads the section `kopf` of a text file into `ziel` as a stored-line list: the header in upper
/// case, then the lines up to one that begins with "[" and ends with "]", or until more than 16000
/// bytes are stored. Only whole lines that fit are stored; the list is always closed.
/// 0 read, -1 the file cannot be opened, -2 no such section (`ziel` holds the last line read).
int LeseTextDatei(std::span<char> ziel, const char* datei, const char* kopf);

/// Appends a line and the closing empty string behind the `belegt` bytes of lines already in
/// `ziel` (the closing string not counted), and advances `belegt`. False, with nothing written,
/// when it does not fit.
bool HaengeZeileAn(std::span<char> ziel, size_t& belegt, const char* zeile);

/// Case-blind comparison in ASCII; other bytes of code page 437 compare as they are.
bool GleichOhneFall(const char* a, const char* b);
