// The PC that the library runs on: a thin model of video memory, DAC, display start, retrace, the
// programmable timer, the keyboard with its BIOS data, the mouse driver, the drives and the clock.
// Everything above talks to the machine only through this header. Two hosts stand behind it: a
// window (SDL) and the scripted host of KORDAVINE_SCRIPT with its virtual clock.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// ---------------------------------------------------------------------------------------------
// Start and stop. `Starte` is implied by the first call that needs the machine; `Stoppe` closes
// the window and the audio device. Both may run several times in one process; the window lives
// from the first graphics mode to `Stoppe`.

/// Opens the host: the window (or, without a display, says so on stderr and ends with status 1),
/// or the scripted host when KORDAVINE_SCRIPT names a file. Harmless when already started.
void Starte();
void Stoppe();
/// True when the scripted host runs (no window, virtual clock).
bool IstSkripthost();

/// The one pump: takes host events (keys, pointer, window), runs the timer ticks that are due,
/// shows the screen when pixels, palette or display start changed, and sleeps a little when the
/// program only polls. Every read of the keys, the mouse, the clock and the retrace calls it; a
/// poll loop that reads only library state (the mouse poll) calls it itself.
void Pumpe();

/// Ends the program with `status`, closing the host first.
[[noreturn]] void Beende(int status);

// ---------------------------------------------------------------------------------------------
// Video. Video memory is flat: 4 MiB, addressed by byte offset. In 8-bit modes a pixel is one byte
// through the DAC; in direct-colour modes 15/16 bits are little-endian words and 24 bits are
// B, G, R bytes. What the monitor shows is `Sichtbreite` x `Sichthoehe` pixels starting at the
// display start, lines `Zeilenbytes` apart.

inline constexpr uint32_t VideospeicherGroesse = 4u * 1024 * 1024;

/// The text screen of DOS: the window stays open but shows black; text goes to stdout.
void SetzeTextmodus();
/// A graphics mode: visible size and bits per pixel (8, 15, 16 or 24). Clears video memory,
/// sets the line width to width x bytes per pixel and the display start to 0.
void SetzeGrafikmodus(int breite, int hoehe, int bitsProPixel);
bool IstGrafikmodus();
int Sichtbreite();
int Sichthoehe();
int BitsProPixel();

uint8_t* Videospeicher();

/// Logical line width in bytes, as the card would take it (at most 4096). Returns what was set.
int SetzeZeilenbytes(int bytes);
int Zeilenbytes();
/// Display start as a byte offset into video memory (line x `Zeilenbytes` + column).
void SetzeAnzeigeStart(uint32_t byteOffset);
uint32_t AnzeigeStart();

/// Display refresh (the screen goes black while off, and nothing is presented).
void SetzeBildschirmAn(bool an);

/// The DAC: 256 entries of red, green, blue, 6 bits each (values above 63 are masked).
void SetzeDac(int erster, int anzahl, const uint8_t* rgb);
void HoleDac(int erster, int anzahl, uint8_t* rgb);

/// The input status register's vertical-retrace bit of a 70 Hz display. Pumps.
bool ImRetrace();

// ---------------------------------------------------------------------------------------------
// Time. The interval timer calls the installed handler at its rate in the main line, from the
// pump, catching up the ticks that are due. The clock is host time (real or virtual).

using TimerRoutine = void (*)();
/// Programs channel 0 to `hz` (0 = the BIOS rate of 18.2 Hz) and installs `routine` as the
/// INT 08h handler (nullptr removes it).
void SetzeTimer(int hz, TimerRoutine routine);
/// Milliseconds since the host started (virtual under the scripted host). Pumps.
uint64_t Millisekunden();
/// Let time pass, pumping (the program only waits).
void Warte(int ms);
/// For a measurement from outside: when KORDAVINE_MEASURE names a file, appends the line
/// "NAME VALUE" to it at once (the process may be killed next); otherwise does nothing.
void MeldeMesswert(const char* name, long long wert);
/// Seconds since midnight, or KORDAVINE_SEED when it is set: what the programs seed the generator
/// with (`SetzeZufallsSaat`); reading it changes nothing.
uint32_t Tageszeit();
/// Date and time of day for file stamps and banners.
struct Datum {
    int jahr, monat, tag, stunde, minute, sekunde;
};
Datum HoleDatum();

/// The one random generator of all programs: 15 bits (0..32767), as the C library's rand().
int Zufallszahl();
void SetzeZufallsSaat(uint32_t saat);

// ---------------------------------------------------------------------------------------------
// Keyboard. Keys are BIOS words: low byte the code page 437 character (0 or E0h for keys without
// one), high byte the scan code (Esc 011Bh, Enter 1C0Dh, Alt+X 2D00h, Backspace 0E08h, Left 4BE0h).
// A key press first goes into the BIOS type-ahead ring at 41Eh..43Dh (head 41Ah, tail 41Ch); then
// the installed INT 09h handler is called with the scan code, and may rearrange the ring.

/// The BIOS data area 400h..4FFh; index 0 is address 400h. Shift flags at 17h and 18h.
uint8_t* BiosDaten();
using TastaturRoutine = void (*)(uint8_t scancode);
void SetzeTastaturRoutine(TastaturRoutine routine);
/// Pumps, then tells whether a key word waits in the ring (without taking it).
bool TasteWartet();
/// Pumps, then takes the oldest key word from the ring (0 when none).
uint16_t NimmTaste();
/// Empties the ring and drops the key presses that wait for it (releases still come).
void LeereTastenpuffer();
/// NumLock in the BIOS shift flags (the sea battle switches it).
void SetzeNumLock(bool an);

/// Ctrl+Break: closing the window and SIGINT call this routine (the C library's signal).
using AbbruchRoutine = void (*)(int signal);
inline constexpr int SignalAbbruch = 21;
void SetzeAbbruchRoutine(AbbruchRoutine routine);

// ---------------------------------------------------------------------------------------------
// The mouse driver (INT 33h): positions in driver units over its range; the host pointer maps to
// the range of the virtual screen (see `SetzeMausFenster`).

/// Function 0: reset. False when no mouse is there (never on these hosts).
bool MausReset();
/// Functions 7 and 8: driver range 0..xmax, 0..ymax.
void SetzeMausBereich(int xmax, int ymax);
/// Function 4: move the driver position (never comes back as a motion to another place).
void SetzeMausPosition(int x, int y);
/// Function 3: position and buttons (bit 0 left, bit 1 right). Pumps.
void HoleMaus(int& x, int& y, int& tasten);
/// Function 0Ch: the event handler, called from the pump with the event mask (1 moved, 2 left
/// down, 4 left up, 8 right down, 10h right up), the buttons and the driver position.
using MausRoutine = void (*)(int ereignisse, int tasten, int x, int y);
void SetzeMausRoutine(int maske, MausRoutine routine);
/// Tells the host which columns of the virtual screen the window shows, in pixels: the host pointer
/// at window column c maps to virtual column `links` + c, and on a screen wider than the window
/// resting near either edge scrolls at one steady speed (columns per second) both ways: the
/// pointer is then reported at the edge zone's inner border plus the columns that time has earned.
void SetzeMausFenster(int links, int virtuelleBreite);
/// Whether the library's edge scrolling runs (on at start). While it is off the pointer maps plainly,
/// so that dialogs on a scrolled wide screen reach every column.
void SetzeRandScrollAktiv(bool an);

// ---------------------------------------------------------------------------------------------
// Drives. D: is the CD (never written), C: the hard disk. A DOS name (drive letter, either slash,
// any case) resolves to a host path; it never climbs above a drive's root, and creating a file
// reuses an existing name of other case. The current directory is the host's.

/// Host path of a DOS name; empty when it cannot be resolved (above a root, unknown drive).
/// With `zumSchreiben`, missing components keep the case given and an existing one is reused.
std::string HostPfad(std::string_view dosName, bool zumSchreiben = false);
/// fopen through the resolver; refuses a directory and writing on D:.
FILE* Oeffne(const char* dosName, const char* modus);
bool IstVerzeichnis(std::string_view dosName);
bool Existiert(std::string_view dosName);
int Entferne(std::string_view dosName);
int Umbenenne(std::string_view von, std::string_view nach);
int ErstelleVerzeichnis(std::string_view dosName);
/// Entries of a directory, sorted by byte value; directories end in "\".
std::vector<std::string> Verzeichnisliste(std::string_view dosName);
/// Flushes a written file to the disk (fsync). False on failure.
bool SchreibeAufPlatte(FILE* datei);
/// Replaces a file whole so that a full disk or a kill at any moment leaves the old one intact: a
/// temporary file beside it (the name + ".neu") is written, flushed to the disk and closed, then
/// renamed over the target. False on any failure; the temporary file is then gone.
bool ErsetzeDatei(std::string_view dosName, std::span<const uint8_t> inhalt);
/// Host root of a drive letter ('C', 'D'), empty when unknown.
std::string Laufwerkswurzel(char laufwerk);
/// The DOS form of the current directory ("C:\TALVO\KORIDEMO\KORDAVIN"), or the host path when
/// it lies on no drive.
std::string AktuellesVerzeichnis();
int WechsleVerzeichnis(std::string_view dosName);
uint64_t FreierPlatz(char laufwerk);

// ---------------------------------------------------------------------------------------------
// The scripted host's own wishes of the program, used by tests.

/// Selects the scripted host with the script language of KORDAVINE_SCRIPT given as a text (one
/// command a line) instead of a file. Must be called before `Starte`. With `endeBeiSchluss` false
/// (for tests) the program does not end when the script runs out: the host idles on its clock.
void SetzeSkript(std::string_view text, bool endeBeiSchluss = true);
/// Appends commands to the running script (tests inject input this way).
void SkriptAnhaengen(std::string_view text);
/// Drops the input not yet taken by the program: the script's commands not yet run and the keys and
/// mouse changes waiting for it; both buttons are up afterwards. A test calls this so that its case
/// does not read the last one's rest.
void VerwirfEingaben();
/// What the monitor shows now, as a PNG file. False when it cannot be written.
bool Bildschirmfoto(const char* hostPfad);

}  // namespace pc
