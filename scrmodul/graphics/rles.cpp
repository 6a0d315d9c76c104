// Sprite sets: loading with a full check of the layout, inquiry, the RLES codec and the writers.
// Drawing lives in rles_zeichnen.cpp.
#include "scrmodul/graphics/rles.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/files/bytefolge.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/rles_intern.h"

namespace {

uint16_t LeseU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t LeseU32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void SchreibeU16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void SchreibeU32(uint8_t* p, uint32_t v) {
    SchreibeU16(p, v);
    SchreibeU16(p + 2, v >> 16);
}

constexpr int RlesTabelle = 10;  // "RLES", "V0.9", u16 count
constexpr int RohTabelle = 4;    // u32 count
constexpr uint32_t RohMaxAnzahl = 9999;

bool HatRlesMagie(const uint8_t* p) {
    return std::memcmp(p, "RLES", 4) == 0 && std::memcmp(p + 4, "V0.9", 4) == 0;
}

/// Walks the packets of h rows of w pixels within `laenge` bytes; false when a packet crosses a row
/// end or the packets run past the data.
bool PruefePakete(const uint8_t* p, uint32_t laenge, int w, int h) {
    uint32_t pos = 0;
    for (int zeile = 0; zeile < h; ++zeile) {
        for (int x = 0; x < w;) {
            if (pos >= laenge) return false;
            const uint8_t b = p[pos++];
            const int n = (b & 0x7F) + 1;
            const uint32_t daten = b < 0x80 ? 1 : static_cast<uint32_t>(n);
            if (x + n > w || laenge - pos < daten) return false;
            pos += daten;
            x += n;
        }
    }
    return true;
}

/// Where a sprite lies in its set: its header, where drawing keeps the position, and its bytes.
struct Spritebereich {
    uint64_t Anfang, Ende;
};

/// Drawing writes a sprite's position into its header, so no header may lie within the size
/// fields or pixels of another sprite: such a write would change what the check let through.
/// Sprites that share one header are fine.
bool UeberlappenNicht(std::vector<Spritebereich>& bereiche) {
    std::sort(bereiche.begin(), bereiche.end(),
              [](const Spritebereich& a, const Spritebereich& b) { return a.Anfang < b.Anfang; });
    uint64_t ende = 0, anfang = 0;
    for (const Spritebereich& b : bereiche) {
        if (b.Anfang != anfang && b.Anfang < ende) return false;
        anfang = b.Anfang;
        ende = std::max(ende, b.Ende);
    }
    return true;
}

/// Start of sprite k within the data that follows the table.
uint32_t SpriteAnfang(const uint8_t* tabelle, int k) {
    return k == 0 ? 0 : LeseU32(tabelle + 4 * (k - 1));
}

bool PruefeRlesSet(const uint8_t* set, uint32_t groesse) {
    if (groesse < RlesTabelle) return false;
    const uint32_t anzahl = LeseU16(set + 8);
    const uint64_t daten = RlesTabelle + 4ull * anzahl;
    if (daten > groesse) return false;
    // The last end offset is never a start: a one-picture file keeps its packet length there.
    std::vector<Spritebereich> bereiche;
    bereiche.reserve(anzahl);
    for (uint32_t k = 0; k < anzahl; ++k) {
        const uint64_t anfang = daten + SpriteAnfang(set + RlesTabelle, static_cast<int>(k));
        if (anfang + RlesBildBytes > groesse) return false;
        const RlesBild bild = LeseRlesBild(set + anfang);
        if (bild.W > RlesMaxBreite) return false;
        if (anfang + RlesBildBytes + bild.Laenge > groesse) return false;
        if (!PruefePakete(set + anfang + RlesBildBytes, bild.Laenge, bild.W, bild.H)) return false;
        bereiche.push_back({anfang, anfang + RlesBildBytes + bild.Laenge});
    }
    return UeberlappenNicht(bereiche);
}

bool PruefeRohSet(const uint8_t* set, uint32_t groesse) {
    // The layout test reads the count's low 16 bits; the table is then checked with all 32.
    const uint16_t kennung = LeseU16(set);
    if (kennung < 1 || kennung > RohMaxAnzahl) return false;
    const uint32_t anzahl = LeseU32(set);
    const uint64_t daten = RohTabelle + 4ull * anzahl;
    if (daten > groesse) return false;
    std::vector<Spritebereich> bereiche;
    bereiche.reserve(anzahl);
    for (uint32_t k = 0; k < anzahl; ++k) {
        const uint64_t anfang = daten + SpriteAnfang(set + RohTabelle, static_cast<int>(k));
        if (anfang + RohBildKopfBytes > groesse) return false;
        const RohBildKopf kopf = LeseRohBildKopf(set + anfang);
        const uint64_t w = kopf.W & 0x7FFF, h = kopf.H;
        if (anfang + RohBildKopfBytes + w * h > groesse) return false;
        bereiche.push_back({anfang, anfang + RohBildKopfBytes + w * h});
    }
    return UeberlappenNicht(bereiche);
}

}  // namespace

namespace {

/// Writes fields in order into a record's place, which holds their bytes.
class Stelle {
public:
    explicit Stelle(uint8_t* ziel) : ziel_(ziel) {}
    void operator()(const uint8_t& wert) { Lege(wert, 1); }
    void operator()(const uint16_t& wert) { Lege(wert, 2); }
    void operator()(const uint32_t& wert) { Lege(wert, 4); }
    void Leer(size_t n) {
        std::memset(ziel_, 0, n);
        ziel_ += n;
    }

private:
    void Lege(uint32_t wert, size_t n) {
        for (size_t i = 0; i < n; ++i) *ziel_++ = static_cast<uint8_t>(wert >> (8 * i));
    }
    uint8_t* ziel_;
};

// Positions are signed 16-bit numbers in the files: they travel as their unsigned bit patterns.
uint16_t& Bits(int16_t& wert) {
    return reinterpret_cast<uint16_t&>(wert);
}

constexpr auto RahmenFelder = [](auto& f, SpriteRahmen& r) {
    f(Bits(r.X));
    f(Bits(r.Y));
    f(r.W);
    f(r.H);
};
constexpr auto RlesBildFelder = [](auto& f, RlesBild& b) {
    f(Bits(b.X0));
    f(Bits(b.Y0));
    f(b.W);
    f(b.H);
    f(b.VollBreite);
    f(b.VollHoehe);
    f(b.Laenge);
    f.Leer(8);
};
constexpr auto RohBildFelder = [](auto& f, RohBildKopf& b) {
    f(Bits(b.X));
    f(Bits(b.Y));
    f(b.W);
    f(b.H);
    f(b.Schluessel);
};

template <class Satz, class Felder>
Satz LeseBei(const uint8_t* kopf, size_t bytes, Felder felder) {
    Satz satz;
    LeseSatz(std::span(kopf, bytes), satz, felder);
    return satz;
}
template <class Satz, class Felder>
void SchreibeBei(uint8_t* kopf, Satz satz, Felder felder) {
    Stelle stelle(kopf);
    felder(stelle, satz);
}

}  // namespace

RlesBild LeseRlesBild(const uint8_t* kopf) {
    return LeseBei<RlesBild>(kopf, RlesBildBytes, RlesBildFelder);
}
void SchreibeRlesBild(uint8_t* kopf, const RlesBild& bild) {
    SchreibeBei(kopf, bild, RlesBildFelder);
}
RohBildKopf LeseRohBildKopf(const uint8_t* kopf) {
    return LeseBei<RohBildKopf>(kopf, RohBildKopfBytes, RohBildFelder);
}
void SchreibeRohBildKopf(uint8_t* kopf, const RohBildKopf& bild) {
    SchreibeBei(kopf, bild, RohBildFelder);
}
SpriteRahmen LeseSpriteRahmen(const uint8_t* kopf) {
    return LeseBei<SpriteRahmen>(kopf, SpriteRahmenBytes, RahmenFelder);
}
void SchreibeSpriteRahmen(uint8_t* kopf, const SpriteRahmen& rahmen) {
    SchreibeBei(kopf, rahmen, RahmenFelder);
}

bool IstRlesSet(const RlesSet* set) {
    return set != nullptr && HatRlesMagie(set);
}

int BrushAnzahl(const RlesSet* set) {
    if (set == nullptr) return 0;
    return IstRlesSet(set) ? LeseU16(set + 8) : static_cast<int>(LeseU32(set));
}

uint8_t* SpriteKopf(RlesSet* set, int n) {
    if (set == nullptr || n < 0 || n >= BrushAnzahl(set)) return nullptr;
    const bool rles = IstRlesSet(set);
    const int tabelle = rles ? RlesTabelle : RohTabelle;
    const int anzahl = BrushAnzahl(set);
    return set + tabelle + 4 * anzahl + SpriteAnfang(set + tabelle, n);
}

RohSprite HoleRohSprite(RlesSet* set, int n) {
    RohSprite s;
    uint8_t* kopf = IstRlesSet(set) ? nullptr : SpriteKopf(set, n);
    if (kopf == nullptr) return s;
    s.Kopf = kopf;
    s.Pixel = kopf + RohBildKopfBytes;
    const RohBildKopf k = LeseRohBildKopf(kopf);
    s.W = k.W & 0x7FFF;
    s.H = k.H;
    s.Deckend = (k.W & RohDeckend) != 0;
    s.Schluessel = k.Schluessel;
    return s;
}

void MerkePosition(uint8_t* kopf, int x, int y) {
    SpriteRahmen r = LeseSpriteRahmen(kopf);
    r.X = static_cast<int16_t>(x);
    r.Y = static_cast<int16_t>(y);
    SchreibeSpriteRahmen(kopf, r);
}

RlesSet* LoadBrush(const char* name) {
    FuelleVerzeichnis(BrushPfad, "Brush.cfg");
    char pfad[VerzeichnisPfadGroesse];
    if (!BildePfad(pfad, BrushPfad, name)) return nullptr;
    Strom* datei = Dateizugriff.Oeffnen(pfad, "rb");
    if (datei == nullptr) return nullptr;
    const long groesse = Dateizugriff.Laenge(datei);
    // Eight bytes tell the two layouts apart; anything shorter is neither.
    if (groesse < 8 || groesse > 0x7FFFFFFF) {
        Dateizugriff.Schliessen(datei);
        return nullptr;
    }
    auto* set = static_cast<RlesSet*>(ScrmAlloc(static_cast<int32_t>(groesse)));
    const size_t gelesen = Dateizugriff.Lesen(set, 1, static_cast<size_t>(groesse), datei);
    Dateizugriff.Schliessen(datei);
    const auto n = static_cast<uint32_t>(groesse);
    const bool gut = gelesen == n && (HatRlesMagie(set) ? PruefeRlesSet(set, n) : PruefeRohSet(set, n));
    if (!gut) {
        ScrmFree(set);
        return nullptr;
    }
    return set;
}

void FreiBrush(RlesSet* set) {
    if (set != nullptr) ScrmFree(set);
}

void* BrushGroesse(RlesSet* set, int n, int out[4]) {
    const bool mitPosition = out[0] == -1 && out[1] == -1;
    out[0] = out[1] = -1;
    uint8_t* kopf = SpriteKopf(set, n);
    if (kopf == nullptr) return nullptr;
    // w as stored: an opaque raw sprite keeps bit 15, which callers test for.
    const SpriteRahmen r = LeseSpriteRahmen(kopf);
    out[0] = r.W;
    out[1] = r.H;
    if (mitPosition) {
        out[2] = r.X;
        out[3] = r.Y;
    }
    return IstRlesSet(set) ? kopf : kopf + RohBildKopfBytes;
}

intptr_t HoleRohBild(RlesSet* set, int n, uint8_t** pixel, int* w, int* h, int* key) {
    const RohSprite s = HoleRohSprite(set, n);
    if (s.Kopf == nullptr) return static_cast<intptr_t>(n) + 1;
    if (pixel != nullptr) *pixel = s.Pixel;
    if (w != nullptr) *w = s.W;
    if (h != nullptr) *h = s.H;
    if (key != nullptr) *key = s.Schluessel;
    return reinterpret_cast<intptr_t>(s.Pixel);
}

// ---- codec

bool DekodiereRlesZeile(const uint8_t*& p, const uint8_t* ende, uint8_t* zeile, int w) {
    for (int x = 0; x < w;) {
        if (p >= ende) {
            std::memset(zeile + x, 0, w - x);
            return false;
        }
        const uint8_t b = *p++;
        const int voll = (b & 0x7F) + 1;
        const int n = std::min(voll, w - x);
        if (b < 0x80) {
            if (p >= ende) {
                std::memset(zeile + x, 0, w - x);
                return false;
            }
            std::memset(zeile + x, *p++, n);
        } else if (ende - p < voll) {
            const int da = static_cast<int>(std::min<ptrdiff_t>(n, ende - p));
            std::memcpy(zeile + x, p, da);
            std::memset(zeile + x + da, 0, w - x - da);
            p = ende;
            return false;
        } else {
            std::memcpy(zeile + x, p, n);
            p += voll;
        }
        x += n;
    }
    return true;
}

int RlesEntpacken(const uint8_t* kopf, const uint8_t* pakete, uint8_t* aus) {
    if (kopf == nullptr || !HatRlesMagie(kopf)) return -1;
    const RlesBild b = LeseRlesBild(kopf + 14);
    const int vw = b.VollBreite, vh = b.VollHoehe;
    std::memset(aus, 0, static_cast<size_t>(vw) * vh);
    if (pakete == nullptr) return vw * vh;
    const uint8_t* p = pakete;
    const uint8_t* ende = pakete + b.Laenge;
    uint8_t zeile[RlesMaxBreite + 128];
    const int w = std::min<int>(b.W, RlesMaxBreite);
    for (int y = 0; y < b.H && p < ende; ++y) {
        DekodiereRlesZeile(p, ende, zeile, w);
        const int zy = b.Y0 + y;
        if (zy < 0 || zy >= vh) continue;
        for (int x = 0; x < w; ++x) {
            const int zx = b.X0 + x;
            // Run packets of colour 0 leave the cleared bitmap as it is.
            if (zx >= 0 && zx < vw && zeile[x] != 0) aus[zy * vw + zx] = zeile[x];
        }
    }
    return vw * vh;
}

int RlesRand(int* x0, int* y0, int* x1, int* y1, const uint8_t* pixel, int w, int h) {
    *x0 = w;
    *y0 = 0;
    *x1 = 0;
    *y1 = -1;
    bool erste = true;
    for (int y = 0; y < h; ++y) {
        const uint8_t* zeile = pixel + static_cast<size_t>(y) * w;
        int links = -1, rechts = -1;
        for (int x = 0; x < w; ++x)
            if (zeile[x] != 0) {
                if (links < 0) links = x;
                rechts = x;
            }
        if (links < 0) continue;
        if (erste) *y0 = y;
        erste = false;
        *y1 = y;
        *x0 = std::min(*x0, links);
        *x1 = std::max(*x1, rechts);
    }
    return *y1;
}

int RlesPackenGrenze(int w, int h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    // Worst case: every pixel a run of one (two bytes).
    return RlesKopfBytes + 2 * w * h;
}

namespace {

/// The packets of one row of n pixels, alternating a run (at least one pixel) and the literal
/// pixels that each differ from the next; returns the bytes written.
int PackeZeile(const uint8_t* q, int n, uint8_t* aus) {
    int o = 0;
    int i = 0;
    while (i < n) {
        int lauf = 1;
        while (i + lauf < n && q[i + lauf] == q[i]) ++lauf;
        for (int rest = lauf; rest > 0;) {
            const int stueck = std::min(rest, 128);
            aus[o++] = static_cast<uint8_t>(stueck - 1);
            aus[o++] = q[i];
            rest -= stueck;
        }
        i += lauf;
        int anfang = i;
        while (i < n && (i + 1 == n || q[i] != q[i + 1])) ++i;
        for (int rest = i - anfang; rest > 0;) {
            const int stueck = std::min(rest, 128);
            aus[o++] = static_cast<uint8_t>(0x80 | (stueck - 1));
            std::memcpy(aus + o, q + anfang, stueck);
            o += stueck;
            anfang += stueck;
            rest -= stueck;
        }
    }
    return o;
}

}  // namespace

int RlesPacken(const uint8_t* pixel, uint8_t* aus, int vollBreite, int vollHoehe, int x0, int y0, int x1, int y1) {
    std::memset(aus, 0, RlesKopfBytes);
    std::memcpy(aus, "RLES", 4);
    std::memcpy(aus + 4, "V0.9", 4);
    SchreibeU16(aus + 8, 1);
    vollBreite = std::max(vollBreite, 0);
    vollHoehe = std::max(vollHoehe, 0);
    RlesBild b;
    b.W = static_cast<uint16_t>(vollBreite);
    b.H = static_cast<uint16_t>(vollHoehe);
    b.VollBreite = b.W;
    b.VollHoehe = b.H;
    if (vollBreite == 0 || vollHoehe == 0) {
        SchreibeRlesBild(aus + 14, b);
        return 0;
    }
    // The box, cut to the bitmap.
    x0 = std::clamp(x0, 0, vollBreite - 1);
    y0 = std::clamp(y0, 0, vollHoehe - 1);
    x1 = std::clamp(x1, x0 - 1, vollBreite - 1);
    y1 = std::clamp(y1, y0 - 1, vollHoehe - 1);
    b.X0 = static_cast<int16_t>(x0);
    b.Y0 = static_cast<int16_t>(y0);
    b.W = static_cast<uint16_t>(x1 - x0 + 1);
    b.H = static_cast<uint16_t>(y1 - y0 + 1);
    uint8_t* p = aus + RlesKopfBytes;
    int laenge = 0;
    for (int y = y0; y <= y1; ++y)
        laenge += PackeZeile(pixel + static_cast<size_t>(y) * vollBreite + x0, b.W, p + laenge);
    b.Laenge = static_cast<uint32_t>(laenge);
    SchreibeU32(aus + 10, b.Laenge);
    SchreibeRlesBild(aus + 14, b);
    return laenge;
}

// ---- writers

std::vector<uint8_t> BaueRlesSet(std::span<const SpriteVorlage> sprites) {
    std::vector<uint8_t> bild(RlesTabelle + 4 * sprites.size(), 0);
    std::memcpy(bild.data(), "RLES", 4);
    std::memcpy(bild.data() + 4, "V0.9", 4);
    SchreibeU16(bild.data() + 8, static_cast<uint32_t>(sprites.size()));
    const size_t daten = bild.size();
    std::vector<uint8_t> puffer;
    for (size_t k = 0; k < sprites.size(); ++k) {
        const SpriteVorlage& s = sprites[k];
        puffer.assign(RlesPackenGrenze(s.W, s.H), 0);
        const int laenge = RlesPacken(s.Pixel.data(), puffer.data(), s.W, s.H, 0, 0, s.W - 1, s.H - 1);
        RlesBild b = LeseRlesBild(puffer.data() + 14);
        b.X0 = static_cast<int16_t>(s.X);
        b.Y0 = static_cast<int16_t>(s.Y);
        SchreibeRlesBild(puffer.data() + 14, b);
        bild.insert(bild.end(), puffer.begin() + 14, puffer.begin() + RlesKopfBytes + laenge);
        SchreibeU32(bild.data() + RlesTabelle + 4 * k, static_cast<uint32_t>(bild.size() - daten));
    }
    return bild;
}

std::vector<uint8_t> BaueRohSet(std::span<const SpriteVorlage> sprites) {
    std::vector<uint8_t> bild(RohTabelle + 4 * sprites.size(), 0);
    SchreibeU32(bild.data(), static_cast<uint32_t>(sprites.size()));
    const size_t daten = bild.size();
    for (size_t k = 0; k < sprites.size(); ++k) {
        const SpriteVorlage& s = sprites[k];
        uint8_t kopf[RohBildKopfBytes];
        SchreibeRohBildKopf(kopf, {static_cast<int16_t>(s.X), static_cast<int16_t>(s.Y),
                                   static_cast<uint16_t>((s.W & 0x7FFF) | (s.Deckend ? RohDeckend : 0)),
                                   static_cast<uint16_t>(s.H), s.Schluessel});
        bild.insert(bild.end(), kopf, kopf + RohBildKopfBytes);
        bild.insert(bild.end(), s.Pixel.begin(), s.Pixel.begin() + static_cast<ptrdiff_t>(s.W) * s.H);
        SchreibeU32(bild.data() + RohTabelle + 4 * k, static_cast<uint32_t>(bild.size() - daten));
    }
    return bild;
}

int SchreibeBrush(const char* name, std::span<const uint8_t> bild) {
    if (bild.empty()) return 0;
    return SchreibeDatei(name, bild.data(), static_cast<int32_t>(bild.size()), 0);
}
