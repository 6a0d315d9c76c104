// What the machine needs of a host (the window or the scripted host), and what a host may tell the
// machine. Only files in platform/ include this.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc::intern {

inline constexpr uint64_t NsJeMs = 1'000'000;
/// One frame of the 70 Hz display, in nanoseconds.
inline constexpr uint64_t FrameNs = 1'000'000'000 / 70;

/// What the monitor shows: `breite` x `hoehe` pixels as 0xAARRGGBB.
struct Monitorbild {
    int breite = 640, hoehe = 480;
    std::vector<uint32_t> pixel;
};

/// A rectangle of the monitor picture, in its pixels.
struct Bildrechteck {
    int x = 0, y = 0, w = 0, h = 0;
};

class Host {
public:
    virtual ~Host() = default;
    /// Host time in nanoseconds; real or virtual.
    virtual uint64_t Jetzt() = 0;
    /// One poll by the program. The scripted host advances its clock here.
    virtual void Abfrage() {}
    /// Takes the host's events and hands them to the machine (`Melde...`).
    virtual void HoleEreignisse() = 0;
    /// Lets time pass until `bis` (sleeps, or moves the virtual clock).
    virtual void WarteBis(uint64_t bis) = 0;
    /// A graphics mode was set: the window opens at the first one and stays.
    virtual void Grafikmodus(int /*breite*/, int /*hoehe*/) {}
    /// Shows a picture (only called when something changed). `geaendert` holds the rectangles
    /// that differ from the picture shown last, or is empty when all of it may differ (a new mode,
    /// palette or display start). The picture stays valid until the next call.
    virtual void Zeige(const Monitorbild& /*bild*/, std::span<const Bildrechteck> /*geaendert*/) {}
    /// The visible window maps the host pointer; the scripted host has none.
    virtual bool IstVirtuell() const = 0;
    /// True when a window shows the pictures that `Zeige` is handed.
    virtual bool ZeigtBilder() const { return !IstVirtuell(); }
    /// A script's shot was written, and the window shows the same (only with `ZeigtBilder`).
    virtual void NachFoto() {}
    /// The scripted host itself, where another host stands around it.
    virtual Host& Skriptteil() { return *this; }
    /// Closes what `Stoppe` closes; the object lives on only when `BleibtNachStopp`.
    virtual bool BleibtNachStopp() const { return false; }
};

/// With `nurFenster` the window takes no input of the host: only its size and exposure.
std::unique_ptr<Host> ErzeugeFensterhost(bool nurFenster = false);
/// The scripted host with a real window beside it (KORDAVINE_SCRIPT_WINDOW=1): its clock and input,
/// and the window shows what the pump shows. After each shot the process stops itself (SIGSTOP),
/// so that a test compares the window with the shot, then lets it go on (SIGCONT).
std::unique_ptr<Host> ErzeugeSkriptfenster(std::unique_ptr<Host> skript);
/// `name` names the script in messages ("KORDAVINE_SCRIPT" file or "script").
/// The virtual clock starts at `uhr` (ns), so that a new script keeps time running forward.
std::unique_ptr<Host> ErzeugeSkripthost(const std::string& text, const std::string& name, bool endeBeiSchluss,
                                        uint64_t uhr);
void HaengeSkriptAn(Host& host, std::string_view text);
/// Skips the script's commands not yet run; the clock stays where it is.
void VerwirfSkriptrest(Host& host);

// ---- what the hosts report to the machine --------------------------------------------------------

/// The host pointer at a pixel of the visible window (SDL host): goes through the edge evening.
void MeldeFensterzeiger(int spalte, int zeile);
/// The pointer at a column and row of the virtual screen (scripted host: program coordinates).
void MeldeZeiger(int virtuelleSpalte, int zeile);
/// Button 0 left, 1 right.
void MeldeKnopf(int knopf, bool gedrueckt);
/// Held modifier keys of `Tastenereignis::Umschalter`.
enum Umschalter : uint8_t {
    ShiftRechts = 1,
    ShiftLinks = 2,
    StrgLinks = 4,
    StrgRechts = 8,
    AltLinks = 16,
    AltRechts = 32,
};
struct Tastenereignis {
    uint16_t wort = 0;       ///< BIOS word for the ring; 0 puts nothing in it
    uint8_t scancode = 0;    ///< make code; bit 7 set for a release
    uint8_t umschalter = 0;  ///< modifiers held after this event
};
void MeldeTaste(const Tastenereignis& taste);
/// True while a key press waits to be delivered (the window host drops auto-repeat then).
bool TastendruckWartet();
/// Window closed or Ctrl+Break.
void MeldeAbbruch();
/// True while no input waits in the machine's queues (the scripted host ends only then).
bool EingabeLeer();
/// The picture the monitor shows now.
void ErzeugeMonitorbild(Monitorbild& bild);
/// Converts one rectangle of the monitor picture anew into `bild`, which has the mode's size.
void WandleUm(Monitorbild& bild, const Bildrechteck& rechteck);
/// Writes a picture as an 8-bit RGB PNG file.
bool SchreibePng(const Monitorbild& bild, const char* hostPfad);

}  // namespace pc::intern
