// The film player's screen output.
#include "present/aniplay/aniausgabe.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "present/aniplay/anispieler.h"
#include "present/aniplay/anitext.h"
#include "scrmodul/core/dpmi.h"
#include "scrmodul/graphics/vesa.h"

AniSchirmZustand AniSchirm;
int (*AniModusSetzen)() = SetzeAniModus;
void (*AniModusZurueck)() = StelleAniModusHer;

namespace {

YuvTabellen Tabellen;
bool TabellenGebaut = false;

bool IstAchtBit(int modus) {
    return modus == 0x13 || modus == 0x101 || modus == 0x103 || modus == 0x105;
}
bool IstHicolor(int modus) {
    switch (modus) {
        case 0x110:
        case 0x111:
        case 0x113:
        case 0x114:
        case 0x116:
        case 0x117: return true;
        default: return false;
    }
}
bool IstTruecolor(int modus) {
    return modus == 0x112 || modus == 0x115 || modus == 0x118;
}
bool IstSechzehnBit(int modus) {
    return modus == 0x111 || modus == 0x114 || modus == 0x117;
}

/// Bytes of video memory, as the card's information block reports them (64 KB units); the VGA
/// window's 64 KB before any VESA set-up.
uint32_t Speichergroesse() {
    const uint32_t einheiten = Vesa.Kontrollerinfo[18] | (Vesa.Kontrollerinfo[19] << 8);
    return einheiten ? einheiten * 65536u : 65536u;
}

/// Video memory through the host's mapping of the frame buffer's physical range.
uint8_t* Bildspeicher() {
    if (AniSchirm.Abgebildet) return AniSchirm.Abgebildet;
    uint8_t* linear = nullptr;
    if (PhysAbbilden(VideospeicherPhysisch, Speichergroesse(), &linear) != 0) return nullptr;
    AniSchirm.Abgebildet = linear;
    return linear;
}

int ZeilenBytes() {
    return AniSchirm.BytesProZeile > 0 ? AniSchirm.BytesProZeile : AniSchirm.Breite * AniSchirm.BytesProPixel;
}

/// Rows of the screen that lie wholly in video memory.
int SichereHoehe() {
    const int64_t bpl = ZeilenBytes();
    const int64_t zeile = int64_t{AniSchirm.Breite} * AniSchirm.BytesProPixel;
    const int64_t groesse = Speichergroesse();
    if (!AniSchirm.Basis || bpl <= 0 || zeile > groesse) return 0;
    const int64_t passend = (groesse - zeile) / bpl + 1;
    return static_cast<int>(std::min<int64_t>(AniSchirm.Hoehe, passend));
}

inline void Lege(uint8_t* p, uint32_t wert, int bpp) {
    switch (bpp) {
        case 1: *p = static_cast<uint8_t>(wert); break;
        case 2: std::memcpy(p, &wert, 2); break;  // little-endian host: the low word
        case 3:
            p[0] = static_cast<uint8_t>(wert);
            p[1] = static_cast<uint8_t>(wert >> 8);
            p[2] = static_cast<uint8_t>(wert >> 16);
            break;
        default: std::memcpy(p, &wert, 4); break;
    }
}

// One converter for every pixel size and scale: a row of blocks at a time, the chroma offsets
// evaluated once per block, every row clipped to the screen.
template <int Bpp, int Faktor, bool ZweiteZeile>
void Wandle(const uint8_t* farbtabelle, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int bildBreite,
            int quelleX, int quelleY, int zielX, int zielY, int breite, int hoehe) {
    const YuvTabellen& t = Tabellen;
    const uint32_t* rt = AniSchirm.Rot + 512;
    const uint32_t* gt = AniSchirm.Gruen + 512;
    const uint32_t* bt = AniSchirm.Blau + 512;
    const int bpl = ZeilenBytes();
    const int schirmH = SichereHoehe();
    const int schirmB = AniSchirm.Breite;
    uint8_t* basis = AniSchirm.Basis;
    const int bloecke = breite / 4;
    YuvVersatz versatz[AniMaxBreite / 4];

    // Frame columns whose screen pixels lie wholly on the screen.
    const int erstesX = std::max(quelleX, quelleX - zielX + (Faktor - 1) / Faktor);
    const int letztesX = std::min(quelleX + breite, quelleX - zielX + schirmB / Faktor);
    if (erstesX >= letztesX) return;

    for (int by = quelleY / 4; by < (quelleY + hoehe) / 4; ++by) {
        const int cZeile = by * (bildBreite / 4);
        for (int b = 0; b < bloecke; ++b) {
            const int c = cZeile + quelleX / 4 + b;
            versatz[b] = BerechneVersatz(t, cb[c], cr[c]);
        }
        for (int j = 0; j < 4; ++j) {
            const int fy = by * 4 + j;
            const int sy = (zielY + fy - quelleY) * Faktor;
            const bool ersteSichtbar = sy >= 0 && sy < schirmH;
            const bool zweiteSichtbar = ZweiteZeile && sy + 1 >= 0 && sy + 1 < schirmH;
            if (!ersteSichtbar && !zweiteSichtbar) continue;
            const uint8_t* yz = y + int64_t{fy} * bildBreite;
            uint8_t* zeile = basis + int64_t{sy} * bpl;
            for (int fx = erstesX; fx < letztesX; ++fx) {
                const YuvVersatz& v = versatz[(fx - quelleX) >> 2];
                const int l = yz[fx];
                uint32_t wert = rt[l + v.Rot] | gt[l + v.Gruen] | bt[l + v.Blau];
                if constexpr (Bpp == 1) wert = farbtabelle[wert & 0x7FFF];
                const int64_t sx = int64_t{zielX + fx - quelleX} * Faktor * Bpp;
                if (ersteSichtbar) {
                    Lege(zeile + sx, wert, Bpp);
                    if constexpr (Faktor == 2) Lege(zeile + sx + Bpp, wert, Bpp);
                }
                if constexpr (ZweiteZeile) {
                    if (zweiteSichtbar) {
                        Lege(zeile + bpl + sx, wert, Bpp);
                        Lege(zeile + bpl + sx + Bpp, wert, Bpp);
                    }
                }
            }
        }
    }
}

void SetzeGrauRampe() {
    uint8_t rampe[768];
    for (int i = 0; i < 256; ++i) rampe[i * 3] = rampe[i * 3 + 1] = rampe[i * 3 + 2] = static_cast<uint8_t>(i >> 2);
    SetzeDac(rampe, 0, 256);
}

// One flat video memory: the banked window and a linear frame buffer reach the same bytes, so the
// choice only says which the caller asked for.
void WaehleRahmenpuffer(intptr_t feld) {
    AniSchirm.Linear = 0;
    AniSchirm.Basis = Bildspeicher();
    if (feld == 0) return;
    const uint32_t adresse = feld == -1 ? HoleLinearAdresse() : static_cast<uint32_t>(feld);
    if (adresse != 0) AniSchirm.Linear = 1;
}

const char* StandardFormat(int modus) {
    if (IstAchtBit(modus)) return "B5G5R5A1";
    if (IstSechzehnBit(modus)) return "B5G6R5A0";
    if (IstTruecolor(modus)) return "B8G8R8A0";
    return "B5G5R5A1";
}

}  // namespace

const YuvWandler YuvNachVga = Wandle<1, 1, false>;
const YuvWandler YuvNachVgaZeilen = Wandle<1, 2, false>;
const YuvWandler YuvNachVgaDoppelt = Wandle<1, 2, true>;
const YuvWandler YuvNachPalette = Wandle<1, 1, false>;
const YuvWandler YuvNachPaletteZeilen = Wandle<1, 2, false>;
const YuvWandler YuvNachPaletteDoppelt = Wandle<1, 2, true>;
const YuvWandler YuvNachHicolor = Wandle<2, 1, false>;
const YuvWandler YuvNachHicolorZeilen = Wandle<2, 2, false>;
const YuvWandler YuvNachHicolorDoppelt = Wandle<2, 2, true>;
const YuvWandler YuvNachTruecolor = Wandle<3, 1, false>;
const YuvWandler YuvNachTruecolorZeilen = Wandle<3, 2, false>;
const YuvWandler YuvNachTruecolorDoppelt = Wandle<3, 2, true>;
const YuvWandler YuvNachTruecolor32 = Wandle<4, 1, false>;
const YuvWandler YuvNachTruecolor32Zeilen = Wandle<4, 2, false>;
const YuvWandler YuvNachTruecolor32Doppelt = Wandle<4, 2, true>;

void BaueYuvTabellen() {
    YuvTabellen& t = Tabellen;
    for (int v = 0; v < 256; ++v) {
        t.RotAusCr[v] = 91881 * v - 11760768;
        t.GruenAusCb[v] = 22554 * v - 2886912;
        t.GruenAusCr[v] = 46802 * v - 5990656;
        t.BlauAusCb[v] = 116130 * v - 14864640;
        t.YAusR[v] = 19595 * v;
        t.YAusG[v] = 38470 * v;
        t.YAusB[v] = 7471 * v;
        t.CbAusR[v] = 11059 * v;
        t.CbAusG[v] = 21709 * v;
        t.CrAusG[v] = 27439 * v;
        t.CrAusB[v] = 5329 * v;
        t.Halb[v] = 32768 * v;
    }
    for (int i = 0; i < 1024; ++i) t.Klemme[i] = static_cast<uint8_t>(std::clamp(i - 512, 0, 255));
    TabellenGebaut = true;
}

const YuvTabellen& HoleYuvTabellen() {
    if (!TabellenGebaut) BaueYuvTabellen();
    return Tabellen;
}

int AniModusNummer(int spielermodus) {
    constexpr int Modi[13] = {0x13, 0x110, 0x111, 0x112, 0x101, 0x113, 0x114, 0x115, 0x103, 0x116, 0x117, 0x118, 0x105};
    return spielermodus >= 0 && spielermodus < 13 ? Modi[spielermodus] : 0x110;
}

bool LesePixelformat(const char* format, int pos[3], int breite[3]) {
    if (!format) return false;
    int bit = 0;
    bool gesehen[3] = {};
    for (int paar = 0; paar < 4; ++paar) {
        const unsigned char buchstabe = static_cast<unsigned char>(format[paar * 2]);
        if (!buchstabe) return false;
        const unsigned char ziffer = static_cast<unsigned char>(format[paar * 2 + 1]);
        if (!std::isdigit(ziffer)) return false;
        const int w = ziffer - '0';
        const int kanal = std::toupper(buchstabe) == 'R'   ? 0
                          : std::toupper(buchstabe) == 'G' ? 1
                          : std::toupper(buchstabe) == 'B' ? 2
                                                           : -1;
        if (kanal >= 0) {
            pos[kanal] = bit;
            breite[kanal] = w;
            gesehen[kanal] = true;
        }
        bit += w;
    }
    return gesehen[0] && gesehen[1] && gesehen[2] && bit <= 32;
}

void BauePixelTabellen(const int pos[3], const int breite[3], int bytesProPixel) {
    uint32_t* tabellen[3] = {AniSchirm.Rot, AniSchirm.Gruen, AniSchirm.Blau};
    for (int k = 0; k < 3; ++k) {
        const int w = std::clamp(breite[k], 0, 8);
        for (int i = 0; i < 1024; ++i) {
            const int v = std::clamp(i - 512, 0, 255);
            uint32_t wert = w == 0 ? 0u : (static_cast<uint32_t>(v) >> (8 - w)) << pos[k];
            if (i < 512) wert = 0;
            if (bytesProPixel == 2) wert = (wert & 0xFFFF) | (wert << 16);
            tabellen[k][i] = wert;
        }
    }
}

uint32_t PackeFarbe(int r, int g, int b) {
    return AniSchirm.Rot[512 + std::clamp(r, 0, 255)] | AniSchirm.Gruen[512 + std::clamp(g, 0, 255)] |
           AniSchirm.Blau[512 + std::clamp(b, 0, 255)];
}

int SetzeAniModus() {
    const AniParameter* p = AktuelleAniParameter();
    AniParameter leer;
    if (!p) p = &leer;
    const int modus = AniModusNummer(p->Spielermodus);
    AniSchirm.Modus = modus;
    AniSchirm.Linear = 0;
    if (modus == 0x13) {
        AniSchirm.Breite = 320;
        AniSchirm.Hoehe = 200;
        if (!(p->ModusBehalten && HoleAktuellenModus() == 0x13)) SetzeVideoModus(0x13);
        AniSchirm.BytesProZeile = 320;
        AniSchirm.Basis = Bildspeicher();
    } else {
        AniSchirm.Breite = 640;
        AniSchirm.Hoehe = 480;
        if (modus == 0x103 || modus == 0x113 || modus == 0x114 || modus == 0x115) {
            AniSchirm.Breite = 800;
            AniSchirm.Hoehe = 600;
        } else if (modus == 0x105 || modus == 0x116 || modus == 0x117 || modus == 0x118) {
            AniSchirm.Breite = 1024;
            AniSchirm.Hoehe = 768;
        }
        if (p->ModusBehalten && HoleAktuellenModus() == modus) {
            WaehleRahmenpuffer(p->Rahmenpuffer);
        } else {
            if (InitVesa(modus) != 0) return -1;
            WaehleRahmenpuffer(p->Rahmenpuffer);
            if (SetzeVesaModus(modus | (AniSchirm.Linear ? 0x4000 : 0)) != 0) return -2;
        }
        AniSchirm.BytesProZeile = HoleBytesProZeile();
    }
    if (IstAchtBit(modus)) SetzeGrauRampe();
    if (p->BytesProZeile > 0) AniSchirm.BytesProZeile = p->BytesProZeile;

    int bpp = 2;
    if (IstAchtBit(modus))
        bpp = 1;
    else if (IstTruecolor(modus))
        bpp = std::max(1, HoleBitsProPixel() / 8);
    if (p->BytesProPixel >= 1 && p->BytesProPixel <= 4) bpp = p->BytesProPixel;
    AniSchirm.BytesProPixel = bpp;
    SetzeGlyphenZeichner(bpp == 1 ? 1 : bpp == 2 ? (IstSechzehnBit(modus) ? 3 : 2) : bpp == 3 ? 4 : 5);

    // The format string of the record is written back when it was empty.
    AniParameter* schreibbar = AktuelleAniParameter();
    const bool warLeer = p->Pixelformat[0] == 0;
    char format[9];
    std::snprintf(format, sizeof format, "%s", warLeer ? StandardFormat(modus) : p->Pixelformat);
    if (warLeer && schreibbar) std::snprintf(schreibbar->Pixelformat, sizeof schreibbar->Pixelformat, "%s", format);
    int pos[3] = {10, 5, 0}, breite[3] = {5, 5, 5};
    if (!LesePixelformat(format, pos, breite)) LesePixelformat(StandardFormat(modus), pos, breite);
    uint8_t felder[8];
    if (warLeer && !IstAchtBit(modus) && HoleFarbFelder(felder) == 0 && felder[1] && felder[3] && felder[5]) {
        for (int k = 0; k < 3; ++k) {
            pos[k] = felder[k * 2];
            breite[k] = felder[k * 2 + 1];
        }
    }
    BauePixelTabellen(pos, breite, bpp);
    AniFuelleRechteck(0, 0, AniSchirm.Breite, AniSchirm.Hoehe, 0, 0, 0, 0);
    return 0;
}

void StelleAniModusHer() {
    if (AniSchirm.Abgebildet) {
        PhysFrei(AniSchirm.Abgebildet);
        AniSchirm.Abgebildet = nullptr;
    }
    AniSchirm.Linear = 0;
    AniSchirm.Basis = nullptr;
    if (HoleAktuellenModus() != 0x101) {
        InitVesa(0x101);
        SetzeVesaModus(0x101);
    }
}

void WandleYuv(const uint8_t* palbereich, int paletteGeaendert, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
               int bildBreite, int bildHoehe, int quelleX, int quelleY, int zielX, int zielY, int breite, int hoehe) {
    if (!AniSchirm.Basis || !y || !cb || !cr || bildBreite <= 0 || bildHoehe <= 0) return;
    HoleYuvTabellen();
    // The source rectangle on whole blocks, inside the frame.
    quelleX = std::max(0, quelleX) & ~3;
    quelleY = std::max(0, quelleY) & ~3;
    breite = std::min(breite, bildBreite - quelleX) & ~3;
    hoehe = std::min(hoehe, bildHoehe - quelleY) & ~3;
    if (breite <= 0 || hoehe <= 0 || bildBreite > AniMaxBreite) return;

    const AniParameter* p = AktuelleAniParameter();
    int m = p ? p->Skalierung : 0;
    const int ws = AniSchirm.Breite, hs = AniSchirm.Hoehe;
    if (m == -1) m = (ws >= 2 * bildBreite && hs >= 2 * bildHoehe) ? 1 : 0;
    if (m < 0 || m > 2) m = 0;
    if (m) {
        zielX += (ws - 2 * bildBreite) / 4;
        zielY += (hs - 2 * bildHoehe) / 4;
    } else {
        zielX += (ws - bildBreite) / 2;
        zielY += (hs - bildHoehe) / 2;
    }
    // The converter by the kind of screen and the scale m (1:1, every second line, 2 x 2).
    const YuvWandler wandler[5][3] = {
        {YuvNachVga, YuvNachVgaZeilen, YuvNachVgaDoppelt},
        {YuvNachPalette, YuvNachPaletteZeilen, YuvNachPaletteDoppelt},
        {YuvNachHicolor, YuvNachHicolorZeilen, YuvNachHicolorDoppelt},
        {YuvNachTruecolor, YuvNachTruecolorZeilen, YuvNachTruecolorDoppelt},
        {YuvNachTruecolor32, YuvNachTruecolor32Zeilen, YuvNachTruecolor32Doppelt},
    };
    const int modus = AniSchirm.Modus;
    if (IstAchtBit(modus)) {
        if (!palbereich) return;
        if (paletteGeaendert) BildschirmAus();
        wandler[modus == 0x13 ? 0 : 1][m](palbereich + 768, y, cb, cr, bildBreite, quelleX, quelleY, zielX, zielY,
                                          breite, hoehe);
        if (paletteGeaendert) {
            SetzeDac(palbereich, 0, 256);
            BildschirmAn();
        }
        return;
    }
    // Direct colour by the pixel size in use, so that a forced size is written with its own stride.
    const int bpp = AniSchirm.BytesProPixel;
    if ((!IstHicolor(modus) && !IstTruecolor(modus)) || bpp < 2 || bpp > 4) return;
    wandler[bpp][m](nullptr, y, cb, cr, bildBreite, quelleX, quelleY, zielX, zielY, breite, hoehe);
}

uint8_t* AniPixelStelle(int x, int y) {
    if (x < 0 || y < 0 || x >= AniSchirm.Breite || y >= SichereHoehe()) return nullptr;
    return AniSchirm.Basis + int64_t{y} * ZeilenBytes() + int64_t{x} * AniSchirm.BytesProPixel;
}

void AniFuelleRechteck(int x, int y, int w, int h, int r, int g, int b, int index) {
    if (w <= 0 || h <= 0 || !AniSchirm.Basis) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(AniSchirm.Breite, x + w), y1 = std::min(SichereHoehe(), y + h);
    if (x0 >= x1 || y0 >= y1) return;
    const int bpp = AniSchirm.BytesProPixel;
    const uint32_t wert = bpp == 1 ? static_cast<uint32_t>(index & 0xFF) : PackeFarbe(r, g, b);
    for (int zy = y0; zy < y1; ++zy) {
        uint8_t* p = AniPixelStelle(x0, zy);
        for (int zx = x0; zx < x1; ++zx, p += bpp) Lege(p, wert, bpp);
    }
}
