// Drawing sprite sets: at a remembered position on the draw page, opaque, grabbed from the screen,
// erased from the background picture, on a chosen page, scaled, mirrored and recoloured; and the
// pixel-exact overlap test of two raw sprites.
#include <algorithm>
#include <cstring>

#include "scrmodul/core/speicher.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/rles_intern.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"

namespace {

constexpr int GemerkterPlatz = 0x7FFF;

/// Sprite n of either layout, as the draws need it.
struct Sprite {
    uint8_t* Kopf = nullptr;
    bool Rles = false;
    int W = 0, H = 0;  // without bit 15
    bool Deckend = false;
    uint8_t Schluessel = 0;
    const uint8_t* Daten = nullptr;  // pixels or packets
    uint32_t Laenge = 0;             // bytes of packets
};

Sprite Finde(RlesSet* set, int n) {
    Sprite s;
    uint8_t* kopf = SpriteKopf(set, n);
    if (kopf == nullptr) return s;
    s.Kopf = kopf;
    s.Rles = IstRlesSet(set);
    if (s.Rles) {
        const RlesBild b = LeseRlesBild(kopf);
        s.W = b.W;
        s.H = b.H;
        s.Daten = kopf + RlesBildBytes;
        s.Laenge = b.Laenge;
    } else {
        const RohSprite r = HoleRohSprite(set, n);
        s.W = r.W;
        s.H = r.H;
        s.Deckend = r.Deckend;
        s.Schluessel = r.Schluessel;
        s.Daten = r.Pixel;
    }
    return s;
}

/// Cuts a rectangle to the clip rectangle; false when nothing is left.
bool SchneideZu(int& x, int& y, int& w, int& h) {
    const int x1 = std::min(x + w, Schirm.ClipX1), y1 = std::min(y + h, Schirm.ClipY1);
    x = std::max(x, Schirm.ClipX0);
    y = std::max(y, Schirm.ClipY0);
    w = x1 - x;
    h = y1 - y;
    return w > 0 && h > 0;
}

/// Sprite s at its own size at (x, y) of the draw buffer, colour 0 transparent, clipped. The same
/// pixels as the scaled blitter at scale 1, written packet by packet straight into the target,
/// because full-screen sprites are drawn every frame.
void ZeichneRlesUngestreckt(const Sprite& s, int x, int y) {
    const int zeile0 = std::max(0, Schirm.ClipY0 - y), zeile1 = std::min(s.H, Schirm.ClipY1 - y);
    const int links = Schirm.ClipX0 - x, rechts = Schirm.ClipX1 - x;  // clip columns within the sprite
    if (zeile0 >= zeile1 || links >= s.W || rechts <= 0) return;
    uint8_t* basis = Schirm.Linear ? Schirm.Zeichenpuffer : Schirm.Zeichenpuffer + Schirm.BankOffset;
    const uint8_t* p = s.Daten;
    const uint8_t* ende = s.Daten + s.Laenge;
    for (int zeile = 0; zeile < zeile1 && p < ende; ++zeile) {
        const bool sichtbar = zeile >= zeile0;
        const int32_t offset = (y + zeile) * Schirm.BytesProZeile + x;
        if (sichtbar && !Schirm.Linear) {
            const int a = std::max(links, 0), b = std::min(rechts, s.W);
            const uint32_t anfang = static_cast<uint32_t>(offset + a + Schirm.BankOffset);
            WaehleBank(anfang);
            if ((anfang & 0xFFFF) + static_cast<uint32_t>(b - a) > 0x10000) WaehleBank(anfang + (b - a) - 1);
        }
        uint8_t* z = basis + offset;
        for (int sx = 0; sx < s.W && p < ende;) {
            const uint8_t b = *p++;
            const int n = std::min((b & 0x7F) + 1, s.W - sx);
            const bool lauf = b < 0x80;
            const uint8_t* daten = p;
            const ptrdiff_t verbrauch = lauf ? 1 : (b & 0x7F) + 1;
            if (ende - p < verbrauch) return;
            p += verbrauch;
            const int a = std::max(sx, links), e = std::min(sx + n, rechts);
            if (sichtbar && a < e) {
                if (lauf) {
                    if (*daten != 0) std::memset(z + a, *daten, static_cast<size_t>(e - a));
                } else {
                    for (int i = a; i < e; ++i)
                        if (const uint8_t c = daten[i - sx]; c != 0) z[i] = c;
                }
            }
            sx += n;
        }
    }
}

/// Recolouring of a range: pixels from `tief` to `hoch` get `versatz` added.
struct Umfaerbung {
    int Tief = 1, Hoch = 0, Versatz = 0;  // at load an empty range
    bool Aktiv() const { return Tief <= Hoch; }
};

/// Sprite n scaled to w x h at (x, y) of the current draw buffer; the blitters clip.
void ZeichneSkaliert(const Sprite& s, int x, int y, int w, int h, int spiegeln, const Umfaerbung& u) {
    uint8_t* ziel = Schirm.Zeichenpuffer;
    if (s.Rles) {
        if (u.Aktiv())
            StreckeRlesBildUmgefaerbt(s.Daten, ziel, s.W, s.H, x, y, w, h, 0, spiegeln, u.Tief, u.Hoch, u.Versatz,
                                      s.Laenge);
        else
            StreckeRlesBild(s.Daten, ziel, s.W, s.H, x, y, w, h, 0, spiegeln, s.Laenge);
        return;
    }
    if (u.Aktiv()) {
        if (spiegeln)
            StreckeRohBildUmgefaerbtGespiegelt(s.Daten, ziel, s.W, s.H, x, y, w, h, s.Schluessel, u.Tief, u.Hoch,
                                               u.Versatz);
        else
            StreckeRohBildUmgefaerbt(s.Daten, ziel, s.W, s.H, x, y, w, h, s.Schluessel, u.Tief, u.Hoch, u.Versatz);
    } else if (spiegeln) {
        StreckeRohBildGespiegelt(s.Daten, ziel, s.W, s.H, x, y, w, h, s.Schluessel);
    } else {
        StreckeRohBild(s.Daten, ziel, s.W, s.H, x, y, w, h, s.Schluessel);
    }
}

void ZeichneAufSeite(RlesSet* set, int n, int x, int y, int seite, int w, int h, int spiegeln, const Umfaerbung& u,
                     bool eigeneGroesse) {
    const Sprite s = Finde(set, n);
    if (s.Kopf == nullptr) return;
    Zeichenzustand zustand;
    if (!zustand.AufSeite(seite)) return;
    if (eigeneGroesse) {
        w = s.W;
        h = s.H;
    }
    ZeigerRegel regel(x, y, w, h);
    if (eigeneGroesse && !s.Rles)
        KopiereTransparent(s.Daten, Schirm.Zeichenpuffer, x, y, s.W, s.H, s.Schluessel);
    else if (eigeneGroesse)
        ZeichneRlesUngestreckt(s, x, y);
    else
        ZeichneSkaliert(s, x, y, w, h, spiegeln, u);
}

/// Restores a rectangle of the draw page from the background picture.
void StelleHer(int x, int y, int w, int h) {
    ZeigerRegel regel(x, y, w, h);
    if (IstSoftwareBreitbild()) {
        ZeigeBildBereichBreit(Schirm.Hintergrund, Schirm.Zeichenpuffer, x, y, w, h);
        return;
    }
    if (!SchneideZu(x, y, w, h) || Schirm.Hintergrund == nullptr) return;
    KopiereBildBereich(Schirm.Hintergrund, Schirm.Zeichenpuffer, x, y, w, h);
}

}  // namespace

int ZeigeBrush(RlesSet* set, int n, int x, int y) {
    const bool gemerkt = x == GemerkterPlatz && y == GemerkterPlatz;
    x = SkaliereX(x);
    y = SkaliereY(y);
    const Sprite s = Finde(set, n);
    if (s.Kopf == nullptr) return -1;
    x -= ScrollVersatz();
    uint8_t* ziel = Schirm.Zeichenpuffer;
    if (!s.Rles && s.Deckend) {
        if (gemerkt) {
            const SpriteRahmen r = LeseSpriteRahmen(s.Kopf);
            x = r.X;
            y = r.Y;
        }
        ZeigerRegel regel(x, y, s.W, s.H);
        KopiereAufSchirm(s.Daten, ziel, x, y, s.W, s.H);
        return 0;
    }
    ZeigerRegel regel(x, y, s.W, s.H);
    if (s.Rles) {
        // The box is drawn at (x, y) and the place is remembered in its offset fields, so the offset
        // within the full picture is given up: `LoescheBrush` erases at the remembered place.
        RlesBild b = LeseRlesBild(s.Kopf);
        b.X0 = static_cast<int16_t>(x);
        b.Y0 = static_cast<int16_t>(y);
        b.VollBreite = b.W;
        b.VollHoehe = b.H;
        SchreibeRlesBild(s.Kopf, b);
        ZeichneRlesUngestreckt(s, x, y);
        return 0;
    }
    MerkePosition(s.Kopf, x, y);
    KopiereTransparent(s.Daten, ziel, x, y, s.W, s.H, s.Schluessel);
    return 0;
}

void ZeigeBrushDeckend(RlesSet* set, int n, int x, int y) {
    // A set of run-length packets has no rectangle of pixels to copy.
    if (IstRlesSet(set)) return;
    const Sprite s = Finde(set, n);
    if (s.Kopf == nullptr) return;
    x = SkaliereX(x) - ScrollVersatz();
    y = SkaliereY(y);
    ZeigerRegel regel(x, y, s.W, s.H);
    MerkePosition(s.Kopf, x, y);
    KopiereAufSchirm(s.Daten, Schirm.Zeichenpuffer, x, y, s.W, s.H);
}

RlesSet* HoleBereich(int x, int y, int w, int h) {
    x -= ScrollVersatz();
    x = SkaliereX(x);
    w = SkaliereX(w);
    y = SkaliereY(y);
    h = SkaliereY(h);
    // Bit 15 of the width marks the sprite opaque, so wider areas cannot be stored.
    if (w < 0 || h < 0 || w > 0x7FFF || h > 0x7FFF) return nullptr;
    const int32_t pixel = w * h;
    auto* set = static_cast<RlesSet*>(ScrmAllocNr(pixel + 17));
    if (set == nullptr) return nullptr;
    // Whatever lies outside the clip rectangle is not read: it stays 0.
    std::memset(set, 0, pixel + 17);
    set[0] = 1;
    const uint32_t ende = static_cast<uint32_t>(pixel) + RohBildKopfBytes;
    for (int i = 0; i < 4; ++i) set[4 + i] = static_cast<uint8_t>(ende >> (8 * i));
    uint8_t* kopf = set + 8;
    SchreibeRohBildKopf(kopf, {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(w | RohDeckend),
                               static_cast<uint16_t>(h), 0});
    if (pixel > 0) {
        ZeigerRegel regel(x, y, w, h);
        KopiereVomSchirm(Schirm.Zeichenpuffer, kopf + RohBildKopfBytes, x, y, w, h);
    }
    return set;
}

void LoescheBrush(RlesSet* set, int n) {
    const Sprite s = Finde(set, n);
    if (s.Kopf == nullptr) return;
    const SpriteRahmen r = LeseSpriteRahmen(s.Kopf);
    StelleHer(r.X, r.Y, s.W, s.H);
}

void LoescheBrushBei(RlesSet* set, int n, int x, int y) {
    const Sprite s = Finde(set, n);
    if (s.Kopf == nullptr) return;
    StelleHer(x - ScrollVersatz(), y, s.W, s.H);
}

void ZeigeBildBereichBreit(const uint8_t* hintergrund, uint8_t* ziel, int x, int y, int w, int h) {
    if (hintergrund == nullptr) return;
    const int spalte = HoleScrollPos();
    for (int zeile = y; zeile < y + h; ++zeile) {
        if (zeile < Schirm.ClipY0 || zeile >= Schirm.ClipY1) continue;
        const int links = std::max(x, Schirm.ClipX0);
        const int breite = std::min(x + w, Schirm.ClipX1) - links;
        if (breite <= 0) return;
        // The background's rows are one screen width long; never read past a row.
        const int quelle = std::clamp(links + spalte, 0, Schirm.SchirmBreite);
        const int n = std::min(breite, Schirm.SchirmBreite - quelle);
        if (n <= 0) return;
        KopiereAufSchirm(hintergrund + static_cast<size_t>(zeile) * Schirm.SchirmBreite + quelle, ziel, links, zeile, n,
                         1);
    }
}

void ZeigeSetBild(RlesSet* set, int n, int x, int y, int seite) {
    ZeichneAufSeite(set, n, x, y, seite, 0, 0, 0, {}, true);
}

void ZeigeSetBildSkaliert(RlesSet* set, int n, int x, int y, int seite, int w, int h, int spiegeln) {
    ZeichneAufSeite(set, n, x, y, seite, w, h, spiegeln, {}, false);
}

void ZeigeSetBildUmgefaerbt(RlesSet* set, int n, int x, int y, int seite, int w, int h, int spiegeln, int von, int nach,
                            int anzahl) {
    Umfaerbung u;
    if (anzahl > 0) u = {von, von + anzahl - 1, (nach - von) & 0xFF};
    ZeichneAufSeite(set, n, x, y, seite, w, h, spiegeln, u, false);
}

void ZeichneSetBild(RlesSet* set, int n, int x, int y, int w, int h, int spiegeln) {
    const Sprite s = Finde(set, n);
    if (s.Kopf == nullptr) return;
    ZeichneSkaliert(s, x, y, w, h, spiegeln, {});
}

void ZeichneSetBildInPuffer(uint8_t* puffer, RlesSet* set, int n, int x, int y, int w, int h, int spiegeln) {
    const Sprite s = Finde(set, n);
    if (s.Kopf == nullptr || puffer == nullptr) return;
    uint8_t* altPuffer = Schirm.Zeichenpuffer;
    const int32_t altLinear = Schirm.Linear;
    Schirm.Zeichenpuffer = puffer;
    Schirm.Linear = 1;
    ZeichneSkaliert(s, x, y, w, h, spiegeln, {});
    Schirm.Zeichenpuffer = altPuffer;
    Schirm.Linear = altLinear;
}

int SetBildKollision(RlesSet* setA, int nA, RlesSet* setB, int nB, int xA, int yA, int xB, int yB, int wA, int hA,
                     int wB, int hB) {
    if (setA == nullptr || setB == nullptr) return -1;
    const RohSprite a = HoleRohSprite(setA, nA), b = HoleRohSprite(setB, nB);
    if (a.Kopf == nullptr || b.Kopf == nullptr) return -1;
    // Sprites are not scaled for the test: a smaller size narrows it to that part of the sprite, a
    // larger one counts as the sprite's own.
    auto groesse = [](int gegeben, int eigen) { return gegeben < 0 ? eigen : std::min(gegeben, eigen); };
    const int x0 = std::max(xA, xB), y0 = std::max(yA, yB);
    const int x1 = std::min(xA + groesse(wA, a.W), xB + groesse(wB, b.W));
    const int y1 = std::min(yA + groesse(hA, a.H), yB + groesse(hB, b.H));
    if (x0 >= x1 || y0 >= y1) return 0;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* zeileA = a.Pixel + static_cast<size_t>(y - yA) * a.W;
        const uint8_t* zeileB = b.Pixel + static_cast<size_t>(y - yB) * b.W;
        for (int x = x0; x < x1; ++x)
            if (zeileA[x - xA] != a.Schluessel && zeileB[x - xB] != b.Schluessel) return 1;
    }
    return 0;
}
