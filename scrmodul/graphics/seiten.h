// Pages, scrolling and screen copies: which buffer a page is, how drawing is sent to a page and a
// page is shown (display start or copy), how a wide screen scrolls (display start, or redrawing the
// visible window from the background picture), the edge scrolling that follows the mouse, and the
// copies between pages and from the background picture. Page 2 is the background picture.
#pragma once

#include <cstdint>

inline constexpr int SeiteHintergrund = 2;

/// Narrow screen with page flipping: both pages lie in video memory and showing one moves the
/// display start.
bool IstSeitenwechsel();
/// Wide screen held whole in video memory and scrolled by the display start.
bool IstHardwareBreitbild();

void SetzeZeichenSeite(int seite);
void SetzeSichtSeite(int seite);
int HoleZeichenSeite();
int HoleSichtSeite();
/// The buffer of a page for the page-aware drawing: page 2 the background picture (linear), the
/// draw page the draw buffer, every other page the screen (video memory) at the page's offset;
/// `adresse` nullptr for a page number outside 0 to 2.
void HoleSeite(int seite, uint8_t*& adresse, int& linear, int& offset);
/// Keeps the draw-buffer state (buffer, linear flag, bank offset) and puts it back when it ends;
/// meanwhile drawing can be pointed at a page or at the screen.
class Zeichenzustand {
public:
    Zeichenzustand();
    ~Zeichenzustand();
    Zeichenzustand(const Zeichenzustand&) = delete;
    Zeichenzustand& operator=(const Zeichenzustand&) = delete;
    /// Drawing goes to the page as `HoleSeite` gives it; false (nothing changed) when it has none.
    bool AufSeite(int seite);
    /// Drawing goes to video memory from its first byte.
    void AufSchirm();

private:
    uint8_t* puffer_;
    int32_t linear_, versatz_;
};

void KopiereSeitenInhalt(int von, int nach);
void KopiereSeitenBereich(int x, int y, int x2, int y2, int w, int h, int von, int nach);

void SetzeScrollPos(int pos, int flag);
void ScrollAus();
void ScrollHalt();
void ScrolleZu(int x);
int HoleScrollPos();
/// Whether edge scrolling is on.
int HoleRandScroll();
/// The edge-scrolling step, run by every mouse poll (first idle hook).
void RandScroll();
/// Scroll position 0, edge scrolling off: the state of a fresh start.
void SetzeScrollZustandZurueck();

/// Redraw of the ambient animations after a software-scrolled screen was redrawn; set by the
/// animation layer, nothing by default.
using SchmuZeichner = void (*)();
void SetzeSchmuZeichner(SchmuZeichner zeichner);

int HoleHintergrund(uint8_t* puffer);
int SetzeHintergrund(const uint8_t* puffer);
void KopiereHintergrundBereich(int x, int y, int w, int h, int x2, int y2);
void KopiereHintergrundTransparent(int x, int y, int w, int h, int x2, int y2, int key);
void StreckeHintergrund(int sx, int sy, int sw, int sh, int x, int y, int w, int h);
void StreckeHintergrundTransparent(int sx, int sy, int sw, int sh, int x, int y, int w, int h, int key);
