// The installer: copies the game from the medium it is started from to a directory on drive C,
// writes the game's kori.ini from a template and runs the configuration sequence.
#pragma once

#include <cstdint>
#include <string>

/// Bytes the chosen kind needs; it also selects the copy list and the template.
extern int32_t Platzbedarf;
/// The target directory (in and out of the directory dialog), later the program directory.
extern char Zielpfad[128];

int InstallHaupt();
void WaehleInstallationsart();
int WaehlePfad(char* pfad);
/// 0 good, 1 no or bad drive part, 2 no "\" after ":", 3 a name over 8, 4 an extension over 3,
/// 5 not enough room (also for a drive that does not answer). `laufwerk` gets the drive part.
int PruefePfad(char* pfad, char* laufwerk);
int LaufwerkNummer(const char* text);
void LaufwerkBuchstabe(int nummer, char* text);
/// Free bytes, capped at 2,147,483,647; -1 when the drive does not answer.
int32_t FreierPlatz(int nummer);
void LegeVerzeichnisseAn(const char* ziel);
/// Copies what the list of the chosen kind names; a missing list, a name that climbs out of the
/// target, an unreadable source or a failed write ends the program naming the file.
void KopiereNachListe(const char* ziel);
/// 0 copied (also when source and destination are one file), 1 skipped. Ends the program naming the
/// file when the source cannot be read or the destination cannot be written.
int KopiereDatei(const char* quelle, const char* ziel, const char* name);
void KopierFenster(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe);
/// Writes target\KORDAVIN\kori.ini from the template of the chosen kind; a missing template ends
/// the program and writes nothing.
void SchreibeIniVorlage(const char* ziel, const char* name);
/// The medium's program directory: the current drive (C when it is A or B) and `name`.
std::string CdPfad(const char* name);
void WechsleVerzeichnis(const char* pfad);
/// A drive menu; nothing calls it.
void WaehleLaufwerk(char* pfad);

/// The copy list and template of the chosen kind.
const char* Kopierliste();
const char* IniVorlage();
