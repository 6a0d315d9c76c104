// The trader and his trade book: buying and selling the 30 goods for the fleet and the warehouse,
// the special offers, and the limits that keep an amount within money, stock, room and cargo. The
// book's layout, keys and loop serve the goods selection after a battle as well.
#pragma once

#include <cstdint>

#include "game/ui/hotspots.h"
#include "scrmodul/graphics/rles.h"

/// The book's rectangles: 0 the mode switch, 1 and 2 the pages, 3 and 4 the page arrows, 8 the money
/// box, 9 the Max box, 11 the capacity box; the others are reserved.
extern const Hotspot Buchklickflaeche[13];
/// The book's keys, as scan codes.
enum Buchtasten : int {
    BuchRechts = 0x4D,
    BuchLinks = 0x4B,
    BuchHoch = 0x48,
    BuchRunter = 0x50,
    BuchEscape = 0x01,
    BuchEnter = 0x1C,
    BuchLeer = 0x39,
};

struct Buchzustand;
/// What a book does on its pages. Turning pages, choosing a row, setting an amount and switching
/// the mode are the same in the trade book and the goods selection.
class Buchart {
public:
    virtual ~Buchart() = default;
    virtual void ZeichneSeite(const Buchzustand& b) = 0;
    /// The largest amount in units for the row's good in the current mode.
    virtual int32_t Maximum(const Buchzustand& b) = 0;
    /// Moves the chosen amount of the row's good.
    virtual void Bewege(const Buchzustand& b) = 0;
    virtual bool DarfWechseln(const Buchzustand&) { return true; }
    /// Escape or the right button while no amount is being set: true closes the book.
    virtual bool Beenden() { return true; }
    /// Whether a pending menu choice closes the book.
    virtual bool EndetBeiWahl() const { return true; }
};

/// One opening of a book.
struct Buchzustand {
    Buchart* Art = nullptr;
    int Seite = 0, Lager = 0, Modus = 0, Zeile = 0;
    int32_t Maximum = 0, Menge = 0;
    bool Setzen = false;
    int LetzteTaste = 0, Schritt = 0;
    bool HatLager = false, Ende = false;
    RlesSet* Unter = nullptr;  // the screen under the row frame, from (58, UnterY)
    int UnterY = 0;
    int MerkX = -1;
    int Ware() const { return Seite * 10 + Zeile; }
};
/// The height of the font the rows are written in (the second font): frame, clicks and rows share it.
int Buchschrifthoehe();
/// The baseline of row 0..9 of a page.
int Buchzeile(int zeile);
/// The page arrows in boxes 3 and 4, in the current font and colour (the loading book and the
/// ledger have their arrows in the same places).
void ZeichneBuchpfeile();
/// Draws the current page, frames the row and shows its maximum; then runs the book until it closes.
void OeffneBuch(Buchzustand& b);

void Haendlerschirm(int stadt);
/// The book of `AktuellerSpieler` in `AktuelleStadt`.
void ZeigeBuch();
void ZeigeSonderwaren(int stadt);
void ZeigeBuchSchiff(int modus, int seite);
void ZeigeBuchLager(int modus, int seite);
/// Largest amount in units that may be bought (mode 0) or sold (mode 1); never below 0.
void MaxMengeSchiff(int32_t& aus, int ware, int modus);
void MaxMengeLager(int32_t& aus, int ware, int modus);
/// The trader picture variant of a town (0..3), as the trader screen shows it.
int Haendlervariante(int stadt);

// Offered, without a caller: the older fleet page with its one capacity line, and the row pickers
// that map row i of page p to a good (warehouse pages count from 20), at most good 14; -1 none.
void ZeigeBuchSchiffAlt(int modus, int seite);
int WaehleZeileSchiff(int seite, int zeile);
int WaehleZeileLager(int seite, int zeile);
