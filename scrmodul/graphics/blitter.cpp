// Rectangle copies, scaled copies, fills, lines and the pixel primitives.
#include "scrmodul/graphics/blitter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

// ---------------------------------------------------------------------------------------------
// Pointer rule

ZeigerRegel::ZeigerRegel(int x, int y, int w, int h) {
    if (Schirm.ZeichenSeite != Schirm.SichtSeite || !MausSichtbar()) return;
    int mx, my, mw, mh;
    HoleMausRechteck(mx, my, mw, mh);
    const bool trifft = x <= mx + mw && mx <= x + w && y <= my + mh && my <= y + h;
    if (!trifft) return;
    MausVerstecken();
    versteckt_ = true;
}

ZeigerRegel::~ZeigerRegel() {
    if (versteckt_) MausZeigen();
}

namespace {

// ---------------------------------------------------------------------------------------------
// Addressing

int16_t Kurz(int wert) {
    return static_cast<int16_t>(wert);
}

// The first byte of the target: video memory carries the draw page's bank offset.
uint8_t* Basis(uint8_t* ziel) {
    return Schirm.Linear ? ziel : ziel + Schirm.BankOffset;
}
const uint8_t* Basis(const uint8_t* ziel) {
    return Schirm.Linear ? ziel : ziel + Schirm.BankOffset;
}

// Banked rows keep the bank bookkeeping: the row's first bank, and the next one where it crosses
// a 64 KB border.
void BankeZeile(int32_t offset, int n) {
    if (Schirm.Linear || n <= 0) return;
    const uint32_t anfang = static_cast<uint32_t>(offset + Schirm.BankOffset);
    WaehleBank(anfang);
    if ((anfang & 0xFFFF) + static_cast<uint32_t>(n) > 0x10000) WaehleBank(anfang + static_cast<uint32_t>(n) - 1);
}

// Whether a target pixel lies on the screen that the draw state addresses.
bool AufSchirm(int x, int y) {
    return x >= 0 && y >= 0 && x < Schirm.BytesProZeile && y < Schirm.SchirmHoehe;
}

// A rectangle cut to the clip rectangle; sx, sy are the columns and rows of the source skipped.
struct Rechteck {
    int x, y, w, h, sx = 0, sy = 0;
};

bool SchneideZu(Rechteck& r) {
    if (r.w <= 0 || r.h <= 0) return false;
    if (r.y < Schirm.ClipY0) {
        if (r.h <= Schirm.ClipY0 - r.y) return false;
        r.sy = Schirm.ClipY0 - r.y;
        r.h -= r.sy;
        r.y = Schirm.ClipY0;
    }
    if (r.y >= Schirm.ClipY1) return false;
    r.h = std::min(r.h, Schirm.ClipY1 - r.y);
    if (r.x < Schirm.ClipX0) {
        if (r.x + r.w <= Schirm.ClipX0) return false;
        r.sx = Schirm.ClipX0 - r.x;
        r.w -= r.sx;
        r.x = Schirm.ClipX0;
    }
    if (r.x >= Schirm.ClipX1) return false;
    r.w = std::min(r.w, Schirm.ClipX1 - r.x);
    return r.w > 0 && r.h > 0;
}

// Cuts a rectangle of the same place in picture and target to what both hold.
bool SchneideAufBild(Rechteck& r) {
    const int breite = std::min(Schirm.SchirmBreite, Schirm.BytesProZeile);
    if (r.x < 0) {
        r.w += r.x;
        r.x = 0;
    }
    if (r.y < 0) {
        r.h += r.y;
        r.y = 0;
    }
    r.w = std::min(r.w, breite - r.x);
    r.h = std::min(r.h, Schirm.SchirmHoehe - r.y);
    return r.w > 0 && r.h > 0;
}

template <typename Pixel>
void KopiereZeilen(const uint8_t* puffer, int pufferBreite, uint8_t* ziel, const Rechteck& r, Pixel pixel) {
    uint8_t* basis = Basis(ziel);
    const uint8_t* quelle = puffer + static_cast<ptrdiff_t>(r.sy) * pufferBreite + r.sx;
    for (int zeile = 0; zeile < r.h; ++zeile) {
        const int32_t offset = (r.y + zeile) * Schirm.BytesProZeile + r.x;
        BankeZeile(offset, r.w);
        pixel(quelle, basis + offset, r.w);
        quelle += pufferBreite;
    }
}

void Kopiere(const uint8_t* q, uint8_t* z, int n) {
    std::memcpy(z, q, static_cast<size_t>(n));
}

// ---------------------------------------------------------------------------------------------
// Scaled copies: one shared working set

struct Streckung {
    int sw, sh;           // source size
    int x, y, w, h;       // target rectangle after clipping
    uint32_t xs, ys;      // 16.16 steps
    int spalte0, zeile0;  // source column and row of the first target pixel
};

bool BereiteVor(Streckung& s, int sw, int sh, int x, int y, int w, int h, bool schneiden) {
    if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return false;
    s.sw = sw;
    s.sh = sh;
    s.xs = static_cast<uint32_t>((static_cast<uint64_t>(sw) << 16) / static_cast<uint32_t>(w));
    s.ys = static_cast<uint32_t>((static_cast<uint64_t>(sh) << 16) / static_cast<uint32_t>(h));
    s.spalte0 = s.zeile0 = 0;
    if (schneiden) {
        if (y > Schirm.ClipY1 || y + h < Schirm.ClipY0 || x > Schirm.ClipX1 || x + w < Schirm.ClipX0) return false;
        // The skip into the source keeps only whole pixels; the fraction is dropped.
        if (x < Schirm.ClipX0) {
            const int schnitt = Schirm.ClipX0 - x;
            s.spalte0 = static_cast<int>((static_cast<uint64_t>(schnitt) * s.xs) >> 16);
            w -= schnitt;
            x = Schirm.ClipX0;
        }
        if (y < Schirm.ClipY0) {
            const int schnitt = Schirm.ClipY0 - y;
            s.zeile0 = static_cast<int>((static_cast<uint64_t>(schnitt) * s.ys) >> 16);
            h -= schnitt;
            y = Schirm.ClipY0;
        }
        w = std::min(w, Schirm.ClipX1 - x);
        h = std::min(h, Schirm.ClipY1 - y);
    }
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    return w > 0 && h > 0;
}

// Recolouring and key of one source pixel; -1 when it stays transparent.
struct Faerbung {
    int key;
    bool umfaerben = false;
    uint8_t tief = 0, hoch = 0, versatz = 0;
    int operator()(uint8_t p) const {
        if (p == key) return -1;
        if (umfaerben && p >= tief && p <= hoch) return static_cast<uint8_t>(p + versatz);
        return p;
    }
};

Faerbung MacheFaerbung(int key, int tief, int hoch, int versatz) {
    Faerbung f{static_cast<uint8_t>(key)};
    // Pixels are bytes: a range that reaches past 255 (or starts below 0) covers what lies in 0..255.
    tief = std::max(tief, 0);
    hoch = std::min(hoch, 255);
    f.umfaerben = tief <= hoch;
    f.tief = static_cast<uint8_t>(tief);
    f.hoch = static_cast<uint8_t>(hoch);
    f.versatz = static_cast<uint8_t>(versatz);
    return f;
}

// One target row from one source row of sw pixels (the source column follows the x step).
void StreckeZeile(const Streckung& s, const uint8_t* quelle, int zielZeile, uint8_t* basis, const Faerbung& f,
                  bool spiegeln) {
    const int32_t offset = zielZeile * Schirm.BytesProZeile + s.x;
    BankeZeile(offset, s.w);
    uint8_t* z = basis + offset;
    uint32_t summe = 0;
    for (int i = 0; i < s.w; ++i, summe += s.xs) {
        const int spalte = s.spalte0 + static_cast<int>(summe >> 16);
        if (spalte >= s.sw) break;
        const int p = f(quelle[spiegeln ? s.sw - 1 - spalte : spalte]);
        if (p >= 0) z[i] = static_cast<uint8_t>(p);
    }
}

void StreckeRoh(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, const Faerbung& f,
                bool spiegeln) {
    Streckung s;
    if (!pixel || !BereiteVor(s, sw, sh, Kurz(x), Kurz(y), w, h, true)) return;
    uint8_t* basis = Basis(ziel);
    uint32_t summe = 0;
    for (int i = 0; i < s.h; ++i, summe += s.ys) {
        const int zeile = s.zeile0 + static_cast<int>(summe >> 16);
        if (zeile >= sh) break;
        StreckeZeile(s, pixel + static_cast<ptrdiff_t>(zeile) * sw, s.y + i, basis, f, spiegeln);
    }
}

// RLES source rows are decoded one at a time into the row buffer, left to right or mirrored.
constexpr int RlesZeilenpuffer = 2051;

struct RlesLeser {
    const uint8_t* p;
    const uint8_t* ende;
    uint8_t key;

    void Zeile(uint8_t* aus, int sw, bool spiegeln) {
        int n = 0;
        auto setze = [&](uint8_t wert) {
            aus[spiegeln ? sw - 1 - n : n] = wert;
            ++n;
        };
        while (n < sw && p < ende) {
            const uint8_t b = *p++;
            if (b < 0x80) {
                if (p >= ende) break;
                const uint8_t wert = *p++;
                for (int k = 0; k <= b && n < sw; ++k) setze(wert);
            } else {
                const int anzahl = (b & 0x7F) + 1;
                for (int k = 0; k < anzahl && p < ende; ++k) {
                    const uint8_t wert = *p++;
                    if (n < sw) setze(wert);
                }
            }
        }
        while (n < sw) setze(key);  // cut short by the data's end: transparent
    }
};

void StreckeRles(const uint8_t* pakete, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, const Faerbung& f,
                 bool spiegeln, size_t laenge) {
    Streckung s;
    if (!pakete || sw > RlesZeilenpuffer || !BereiteVor(s, sw, sh, Kurz(x), Kurz(y), w, h, true)) return;
    uint8_t zeilenpuffer[RlesZeilenpuffer];
    const uint8_t* ende = laenge == SIZE_MAX ? reinterpret_cast<const uint8_t*>(UINTPTR_MAX) : pakete + laenge;
    RlesLeser leser{pakete, ende, static_cast<uint8_t>(f.key)};
    uint8_t* basis = Basis(ziel);
    int naechste = 0;  // next source row to decode
    uint32_t summe = 0;
    for (int i = 0; i < s.h; ++i, summe += s.ys) {
        const int zeile = s.zeile0 + static_cast<int>(summe >> 16);
        if (zeile >= sh) break;
        while (naechste <= zeile) {
            leser.Zeile(zeilenpuffer, sw, spiegeln);
            ++naechste;
        }
        StreckeZeile(s, zeilenpuffer, s.y + i, basis, f, false);
    }
}

// The unclipped block copies read a picture with rows of screen width; pixels that would fall off
// the screen or come from outside the picture are left out.
void StreckeBild(const uint8_t* bild, uint8_t* ziel, int sx, int sy, int sw, int sh, int x, int y, int w, int h,
                 int key) {
    Streckung s;
    if (!bild || !BereiteVor(s, sw, sh, Kurz(x), Kurz(y), w, h, false)) return;
    uint8_t* basis = Basis(ziel);
    const int spalteAb = std::max(0, -s.x), spalteBis = std::min(s.w, Schirm.BytesProZeile - s.x);
    for (int i = 0; i < s.h; ++i) {
        const int zielZeile = s.y + i;
        const int zeile = sy + static_cast<int>((static_cast<uint64_t>(i) * s.ys) >> 16);
        if (zielZeile < 0 || zielZeile >= Schirm.SchirmHoehe || zeile < 0 || zeile >= Schirm.SchirmHoehe) continue;
        const int32_t offset = zielZeile * Schirm.BytesProZeile + s.x;
        BankeZeile(offset, s.w);
        const uint8_t* quelle = bild + static_cast<ptrdiff_t>(zeile) * Schirm.SchirmBreite;
        for (int k = spalteAb; k < spalteBis; ++k) {
            const int spalte = sx + static_cast<int>((static_cast<uint64_t>(k) * s.xs) >> 16);
            if (spalte < 0 || spalte >= Schirm.SchirmBreite) continue;
            const uint8_t p = quelle[spalte];
            if (key < 0 || p != key) basis[offset + k] = p;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Lines

template <typename Setze>
void Linie(int x1, int y1, int x2, int y2, bool xorArt, Setze setze) {
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int d = y2 - y1 == 0 ? 1 : y2 - y1;
    const int n = std::abs(x2 - x1) + 1;
    const int richtung = x1 <= x2 ? 1 : -1;
    const uint32_t schritt = (static_cast<uint32_t>(d) << 16) / static_cast<uint32_t>(n);
    const uint32_t ganz = schritt >> 16, bruch = schritt & 0xFFFF;
    uint32_t summe = 0;  // 16-bit accumulator of the fraction
    int x = x1, y = y1;
    for (int spalte = 0; spalte < n; ++spalte) {
        setze(x, y);
        for (uint32_t k = 0; k < ganz; ++k) {
            setze(x, y);
            ++y;
        }
        if (bruch) {
            summe += bruch;
            if (!xorArt) setze(x, y);
            if (summe > 0xFFFF) {
                summe &= 0xFFFF;
                ++y;
            }
        }
        x += richtung;
    }
}

// Program coordinates to the draw buffer's: scaled when scaling is on, less the scroll position.
int ZielX(int x) {
    return (Schirm.Skalierung ? SkaliereX(x) : x) - ScrollVersatz();
}
int ZielY(int y) {
    return Schirm.Skalierung ? SkaliereY(y) : y;
}
int ZielW(int w) {
    return Schirm.Skalierung ? SkaliereX(w) : w;
}
int ZielH(int h) {
    return Schirm.Skalierung ? SkaliereY(h) : h;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rectangle copies

void KopiereAufSchirm(const uint8_t* puffer, uint8_t* ziel, int x, int y, int w, int h) {
    Rechteck r{Kurz(x), Kurz(y), Kurz(w), Kurz(h)};
    if (!puffer || !SchneideZu(r)) return;
    KopiereZeilen(puffer, Kurz(w), ziel, r, Kopiere);
}

void KopiereVomSchirm(const uint8_t* ziel, uint8_t* puffer, int x, int y, int w, int h) {
    Rechteck r{Kurz(x), Kurz(y), Kurz(w), Kurz(h)};
    if (!puffer || !SchneideZu(r)) return;
    const uint8_t* basis = Basis(ziel);
    const int breite = Kurz(w);
    uint8_t* aus = puffer + static_cast<ptrdiff_t>(r.sy) * breite + r.sx;
    for (int zeile = 0; zeile < r.h; ++zeile, aus += breite) {
        const int32_t offset = (r.y + zeile) * Schirm.BytesProZeile + r.x;
        BankeZeile(offset, r.w);
        std::memcpy(aus, basis + offset, static_cast<size_t>(r.w));
    }
}

void KopiereTransparent(const uint8_t* puffer, uint8_t* ziel, int x, int y, int w, int h, int key) {
    Rechteck r{Kurz(x), Kurz(y), Kurz(w), Kurz(h)};
    if (!puffer || !SchneideZu(r)) return;
    const uint8_t k = static_cast<uint8_t>(key);
    KopiereZeilen(puffer, Kurz(w), ziel, r, [k](const uint8_t* q, uint8_t* z, int n) {
        for (int i = 0; i < n; ++i)
            if (q[i] != k) z[i] = q[i];
    });
}

void KopiereTransparentGespiegelt(const uint8_t* puffer, uint8_t* ziel, int x, int y, int w, int h, int key) {
    const int breite = Kurz(w);
    Rechteck r{Kurz(x), Kurz(y), breite, Kurz(h)};
    if (!puffer || !SchneideZu(r)) return;
    const uint8_t k = static_cast<uint8_t>(key);
    uint8_t* basis = Basis(ziel);
    for (int zeile = 0; zeile < r.h; ++zeile) {
        // target column r.x + i shows buffer column breite - 1 - (r.sx + i)
        const uint8_t* q = puffer + static_cast<ptrdiff_t>(r.sy + zeile) * breite + (breite - 1 - r.sx);
        const int32_t offset = (r.y + zeile) * Schirm.BytesProZeile + r.x;
        BankeZeile(offset, r.w);
        uint8_t* z = basis + offset;
        for (int i = 0; i < r.w; ++i)
            if (q[-i] != k) z[i] = q[-i];
    }
}

void KopiereTransparentLinear(const uint8_t* puffer, uint8_t* puffer2, int w, int h, int key) {
    if (!puffer || !puffer2 || w <= 0 || h <= 0) return;
    const uint8_t k = static_cast<uint8_t>(key);
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    for (size_t i = 0; i < n; ++i)
        if (puffer[i] != k) puffer2[i] = puffer[i];
}

void KopiereBildBereich(const uint8_t* bild, uint8_t* ziel, int x, int y, int w, int h) {
    Rechteck r{Kurz(x), Kurz(y), Kurz(w), Kurz(h)};
    if (!bild || !SchneideAufBild(r)) return;
    uint8_t* basis = Basis(ziel);
    for (int zeile = r.y; zeile < r.y + r.h; ++zeile) {
        const int32_t offset = zeile * Schirm.BytesProZeile + r.x;
        BankeZeile(offset, r.w);
        std::memcpy(basis + offset, bild + static_cast<ptrdiff_t>(zeile) * Schirm.SchirmBreite + r.x,
                    static_cast<size_t>(r.w));
    }
}

void KopiereBildTransparent(const uint8_t* bild, uint8_t* ziel, int x, int y, int w, int h, int key) {
    Rechteck r{Kurz(x), Kurz(y), Kurz(w), Kurz(h)};
    if (!bild || !SchneideAufBild(r)) return;
    const uint8_t k = static_cast<uint8_t>(key);
    uint8_t* basis = Basis(ziel);
    for (int zeile = r.y; zeile < r.y + r.h; ++zeile) {
        const int32_t offset = zeile * Schirm.BytesProZeile + r.x;
        BankeZeile(offset, r.w);
        const uint8_t* q = bild + static_cast<ptrdiff_t>(zeile) * Schirm.SchirmBreite + r.x;
        uint8_t* z = basis + offset;
        for (int i = 0; i < r.w; ++i)
            if (q[i] != k) z[i] = q[i];
    }
}

void KopiereGanzAufSchirm(const uint8_t* bild, uint8_t* ziel, int spalte) {
    if (!bild) return;
    const int breite = Schirm.SichtBreite;
    spalte = std::clamp(spalte, 0, std::max(0, Schirm.SchirmBreite - breite));
    const int n = std::min(breite, Schirm.SchirmBreite - spalte);
    uint8_t* basis = Basis(ziel);
    for (int zeile = 0; zeile < Schirm.SchirmHoehe; ++zeile) {
        const int32_t offset = zeile * breite;
        BankeZeile(offset, n);
        std::memcpy(basis + offset, bild + static_cast<ptrdiff_t>(zeile) * Schirm.SchirmBreite + spalte,
                    static_cast<size_t>(n));
    }
}

void FuelleBlock(uint8_t* ziel, int x, int y, int w, int h, int farbe) {
    Rechteck r{Kurz(x), Kurz(y), Kurz(w), Kurz(h)};
    if (!ziel || !SchneideZu(r)) return;
    uint8_t* basis = Basis(ziel);
    for (int zeile = r.y; zeile < r.y + r.h; ++zeile) {
        const int32_t offset = zeile * Schirm.BytesProZeile + r.x;
        BankeZeile(offset, r.w);
        std::memset(basis + offset, static_cast<uint8_t>(farbe), static_cast<size_t>(r.w));
    }
}

// ---------------------------------------------------------------------------------------------
// Scaled copies

void StreckeBlock(const uint8_t* bild, uint8_t* ziel, int sx, int sy, int sw, int sh, int x, int y, int w, int h) {
    StreckeBild(bild, ziel, sx, sy, sw, sh, x, y, w, h, -1);
}

void StreckeBlockTransparent(const uint8_t* bild, uint8_t* ziel, int sx, int sy, int sw, int sh, int x, int y, int w,
                             int h, int key) {
    StreckeBild(bild, ziel, sx, sy, sw, sh, x, y, w, h, static_cast<uint8_t>(key));
}

void StreckeRohBild(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, int key) {
    StreckeRoh(pixel, ziel, sw, sh, x, y, w, h, Faerbung{static_cast<uint8_t>(key)}, false);
}

void StreckeRohBildGespiegelt(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h,
                              int key) {
    StreckeRoh(pixel, ziel, sw, sh, x, y, w, h, Faerbung{static_cast<uint8_t>(key)}, true);
}

void StreckeRohBildUmgefaerbt(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, int key,
                              int tief, int hoch, int versatz) {
    StreckeRoh(pixel, ziel, sw, sh, x, y, w, h, MacheFaerbung(key, tief, hoch, versatz), false);
}

void StreckeRohBildUmgefaerbtGespiegelt(const uint8_t* pixel, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h,
                                        int key, int tief, int hoch, int versatz) {
    StreckeRoh(pixel, ziel, sw, sh, x, y, w, h, MacheFaerbung(key, tief, hoch, versatz), true);
}

void StreckeRlesBild(const uint8_t* pakete, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h, int key,
                     int spiegeln, size_t laenge) {
    StreckeRles(pakete, ziel, sw, sh, x, y, w, h, Faerbung{static_cast<uint8_t>(key)}, spiegeln != 0, laenge);
}

void StreckeRlesBildUmgefaerbt(const uint8_t* pakete, uint8_t* ziel, int sw, int sh, int x, int y, int w, int h,
                               int key, int spiegeln, int tief, int hoch, int versatz, size_t laenge) {
    StreckeRles(pakete, ziel, sw, sh, x, y, w, h, MacheFaerbung(key, tief, hoch, versatz), spiegeln != 0, laenge);
}

// ---------------------------------------------------------------------------------------------
// Lines

void ZieheLinie(uint8_t* ziel, int x1, int y1, int x2, int y2, int farbe) {
    if (!ziel) return;
    uint8_t* basis = Basis(ziel);
    const uint8_t f = static_cast<uint8_t>(farbe);
    Linie(x1, y1, x2, y2, false, [&](int x, int y) {
        if (AufSchirm(x, y)) basis[y * Schirm.BytesProZeile + x] = f;
    });
}

void ZieheXorLinie(uint8_t* ziel, int x1, int y1, int x2, int y2, int farbe) {
    if (!ziel) return;
    uint8_t* basis = Basis(ziel);
    const uint8_t f = static_cast<uint8_t>(farbe);
    Linie(x1, y1, x2, y2, true, [&](int x, int y) {
        if (AufSchirm(x, y)) basis[y * Schirm.BytesProZeile + x] ^= f;
    });
}

// ---------------------------------------------------------------------------------------------
// Primitives

uint8_t HolePunkt(int x, int y) {
    x = ZielX(x);
    y = ZielY(y);
    if (!Schirm.Zeichenpuffer || !AufSchirm(x, y)) return 0;
    ZeigerRegel regel(x, y, 1, 1);
    const int32_t offset = y * Schirm.BytesProZeile + x;
    if (!Schirm.Linear) WaehleBank(static_cast<uint32_t>(offset + Schirm.BankOffset));
    return Basis(Schirm.Zeichenpuffer)[offset];
}

void SetzePunkt(int x, int y, int farbe) {
    x = ZielX(x);
    y = ZielY(y);
    if (!Schirm.Zeichenpuffer || !AufSchirm(x, y)) return;
    ZeigerRegel regel(x, y, 1, 1);
    const int32_t offset = y * Schirm.BytesProZeile + x;
    if (!Schirm.Linear) WaehleBank(static_cast<uint32_t>(offset + Schirm.BankOffset));
    Basis(Schirm.Zeichenpuffer)[offset] = SchirmFarbe(farbe);
}

namespace {
void GeradeOderSchraeg(int x1, int y1, int x2, int y2, int farbe, bool xorArt) {
    x1 = ZielX(x1);
    x2 = ZielX(x2);
    y1 = ZielY(y1);
    y2 = ZielY(y2);
    const uint8_t f = SchirmFarbe(farbe);
    if (!xorArt && y1 == y2) {
        FuelleBlock(Schirm.Zeichenpuffer, std::min(x1, x2), y1, std::abs(x2 - x1) + 1, 1, f);
    } else if (!xorArt && x1 == x2) {
        FuelleBlock(Schirm.Zeichenpuffer, x1, std::min(y1, y2), 1, std::abs(y2 - y1) + 1, f);
    } else if (xorArt) {
        ZieheXorLinie(Schirm.Zeichenpuffer, x1, y1, x2, y2, f);
    } else {
        ZieheLinie(Schirm.Zeichenpuffer, x1, y1, x2, y2, f);
    }
}
}  // namespace

void ZeichneLinie(int x1, int y1, int x2, int y2, int farbe) {
    GeradeOderSchraeg(x1, y1, x2, y2, farbe, false);
}
void ZeichneXorLinie(int x1, int y1, int x2, int y2, int farbe) {
    GeradeOderSchraeg(x1, y1, x2, y2, farbe, true);
}

void FuelleRechteck(int x, int y, int w, int h, int farbe) {
    x = ZielX(x);
    y = ZielY(y);
    w = ZielW(w);
    h = ZielH(h);
    ZeigerRegel regel(x, y, w, h);
    FuelleBlock(Schirm.Zeichenpuffer, x, y, w, h, SchirmFarbe(farbe));
}

void ZeichneRahmen(int x, int y, int w, int h, int t, int farbe) {
    x = ZielX(x);
    y = ZielY(y);
    w = ZielW(w);
    h = ZielH(h);
    if (t <= 0) return;
    const uint8_t f = SchirmFarbe(farbe);
    const int aussen = t - 1;
    ZeigerRegel regel(x - aussen, y - aussen, w + 2 * aussen, h + 2 * aussen);
    uint8_t* ziel = Schirm.Zeichenpuffer;
    for (int i = 0; i < t; ++i) {
        const int links = x - i, oben = y - i, rechts = x + w - 1 + i, unten = y + h - 1 + i;
        const int breite = rechts - links + 1, hoehe = unten - oben + 1;
        FuelleBlock(ziel, links, oben, breite, 1, f);
        FuelleBlock(ziel, links, unten, breite, 1, f);
        FuelleBlock(ziel, links, oben, 1, hoehe, f);
        FuelleBlock(ziel, rechts, oben, 1, hoehe, f);
    }
}

void RahmenUmZeilen(int x, int zeile, int w, int zeilen, int t, int farbe) {
    const int hoehe = Schirm.Zeilenhoehe;
    ZeichneRahmen(x, hoehe * (zeile - zeilen + 1), w, zeilen * hoehe, t, farbe);
}

void FuelleZeilen(int x, int zeile, int w, int zeilen, int farbe) {
    const int hoehe = Schirm.Zeilenhoehe;
    FuelleRechteck(x, hoehe * (zeile - zeilen + 1) + 1, w, zeilen * hoehe - 1, farbe);
}
