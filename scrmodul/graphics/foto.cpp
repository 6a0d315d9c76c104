// Screenshots, the frame recorder and the dissolve.
#include "scrmodul/graphics/foto.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int FrameBreite = 640;
constexpr int FrameHoehe = 480;

struct Rekorder {
    bool Aufnahme = false;
    int Serie = 0;
    int Bildnummer = 0;
    uint8_t* Bildpuffer = nullptr;
    int32_t Puffergroesse = 0;
    char Verzeichnis[80] = {};
    uint8_t Palette[768] = {};
};
Rekorder Aufnahme;

void SchreibeLe16(uint8_t* p, uint32_t wert) {
    p[0] = static_cast<uint8_t>(wert);
    p[1] = static_cast<uint8_t>(wert >> 8);
}
void SchreibeLe32(uint8_t* p, uint32_t wert) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(wert >> (8 * i));
}

int Zeilenlaenge(int w) {
    return (w + 3) / 4 * 4;
}

/// Flushes and closes a written file; false when any of it failed.
bool SchliesseGeschrieben(std::FILE* datei) {
    const bool geleert = std::fflush(datei) == 0 && pc::SchreibeAufPlatte(datei);
    return std::fclose(datei) == 0 && geleert;
}

/// A frame of the start menus as a PITZ picture, written like a BMP frame: 0, -4 when the file
/// cannot be created, -11 when a write falls short (the file is then removed).
int SchreibePitzFoto(const char* name, const std::vector<uint8_t>& bild) {
    if (bild.empty()) return -11;
    std::FILE* datei = pc::Oeffne(name, "wb");
    if (!datei) return -4;
    const bool gut = std::fwrite(bild.data(), 1, bild.size(), datei) == bild.size();
    if (!SchliesseGeschrieben(datei) || !gut) {
        pc::Entferne(name);
        return -11;
    }
    return 0;
}

void SchreibeBildHook() {
    SchreibeBild();
}

/// The frame size: what the monitor shows, 640 x 480 on every screen of the game.
int FrameW() {
    return Schirm.SichtBreite;
}
int FrameH() {
    return Schirm.SchirmHoehe;
}

bool HoleBildpuffer() {
    const int32_t noetig = std::max(Schirm.SchirmBreite, Schirm.SichtBreite) * Schirm.SchirmHoehe;
    if (Aufnahme.Bildpuffer && Aufnahme.Puffergroesse >= noetig) return true;
    ScrmFree(Aufnahme.Bildpuffer);
    Aufnahme.Bildpuffer = static_cast<uint8_t*>(ScrmAllocNr(noetig));
    Aufnahme.Puffergroesse = Aufnahme.Bildpuffer ? noetig : 0;
    MeldeVergessen(VergissAufnahme);
    return Aufnahme.Bildpuffer != nullptr;
}

void HoleAufnahmeVerzeichnis() {
    if (Aufnahme.Verzeichnis[0]) return;
    if (SchreibPfad[0]) {
        std::snprintf(Aufnahme.Verzeichnis, sizeof Aufnahme.Verzeichnis, "%s", SchreibPfad);
        return;
    }
    LeseVerzeichnisDatei("schreib.cfg", Aufnahme.Verzeichnis);
}

constexpr uint8_t Schwellen[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

int BmpKopf(int w, int h, std::span<uint8_t, BmpKopfBytes> kopf) {
    const int stride = Zeilenlaenge(w);
    const uint32_t bytes = static_cast<uint32_t>(h) * stride;
    std::fill(kopf.begin(), kopf.end(), 0);
    kopf[0] = 'B';
    kopf[1] = 'M';
    SchreibeLe32(&kopf[2], bytes + BmpDatenStart);
    SchreibeLe32(&kopf[10], BmpDatenStart);
    SchreibeLe32(&kopf[14], 40);
    // The width field holds the stride; viewers show the padding columns, which stay black.
    SchreibeLe32(&kopf[18], stride);
    SchreibeLe32(&kopf[22], h);
    SchreibeLe16(&kopf[26], 1);
    SchreibeLe16(&kopf[28], 8);
    SchreibeLe32(&kopf[34], bytes);
    return static_cast<int>(bytes);
}

void BmpPalette(const uint8_t* palette, uint8_t* tabelle) {
    for (int i = 0; i < 256; ++i) {
        tabelle[4 * i] = static_cast<uint8_t>(palette[3 * i + 2] << 2);
        tabelle[4 * i + 1] = static_cast<uint8_t>(palette[3 * i + 1] << 2);
        tabelle[4 * i + 2] = static_cast<uint8_t>(palette[3 * i] << 2);
        tabelle[4 * i + 3] = 0;
    }
}

int SchreibeBmp(const char* name, int w, int h, const uint8_t* pixel, const uint8_t* palette) {
    if (!name || !pixel || !palette || w < 1 || w > BmpMaxBreite || h < 0) return -11;
    std::FILE* datei = pc::Oeffne(name, "wb");
    if (!datei) return -4;
    uint8_t kopf[BmpDatenStart];
    const int bytes = BmpKopf(w, h, std::span<uint8_t, BmpKopfBytes>(kopf, BmpKopfBytes));
    BmpPalette(palette, kopf + BmpKopfBytes);
    size_t geschrieben = std::fwrite(kopf, 1, sizeof kopf, datei);
    bool gut = geschrieben == sizeof kopf;

    const int stride = Zeilenlaenge(w);
    uint8_t zeile[BmpMaxBreite] = {};
    for (int y = h - 1; y >= 0 && gut; --y) {
        std::memcpy(zeile, pixel + static_cast<size_t>(y) * w, w);
        const size_t n = std::fwrite(zeile, 1, stride, datei);
        geschrieben += n;
        gut = n == static_cast<size_t>(stride);
    }
    // A full disk may show only when the buffered bytes are flushed.
    const bool geschlossen = SchliesseGeschrieben(datei);
    if (!gut || !geschlossen || geschrieben != static_cast<size_t>(bytes) + BmpDatenStart) {
        pc::Entferne(name);
        return -11;
    }
    return 0;
}

void StarteAufnahme() {
    HookDazu(SchreibeBildHook);
    Aufnahme.Bildnummer = 0;
    Aufnahme.Aufnahme = true;
    ++Aufnahme.Serie;
}

void StoppeAufnahme() {
    Aufnahme.Aufnahme = false;
    HookWeg(SchreibeBildHook);
}

int SchreibeBild() {
    if (!Aufnahme.Aufnahme) return 0;
    if (!HoleBildpuffer()) return 0;
    HoleAufnahmeVerzeichnis();
    // The start menus write PITZ pictures in the same naming pattern.
    const bool alsPitz = HoleBibliotheksvariante() == Bibliotheksvariante::Startmenue;
    char name[160];
    std::snprintf(name, sizeof name, "%s%2s%02d%04d%s", Aufnahme.Verzeichnis, "SB", Aufnahme.Serie, Aufnahme.Bildnummer,
                  alsPitz ? ".piz" : ".bmp");
    ++Aufnahme.Bildnummer;
    KopiereSchirmBild();
    HoleDac(Aufnahme.Palette, 0, 256);
    const int w = FrameW(), h = FrameH();
    if (alsPitz) {
        const auto groesse = static_cast<size_t>(w) * h;
        return SchreibePitzFoto(
            name, BaueBilddatei(w, h, Aufnahme.Palette, std::span<const uint8_t>(Aufnahme.Bildpuffer, groesse), false));
    }
    return SchreibeBmp(name, w, h, Aufnahme.Bildpuffer, Aufnahme.Palette);
}

int Bildschirmfoto() {
    Aufnahme.Aufnahme = true;
    const int ergebnis = SchreibeBild();
    Aufnahme.Aufnahme = false;
    return ergebnis;
}

void KopiereSchirmBild() {
    if (!Aufnahme.Bildpuffer || !Schirm.Sichtpuffer) return;
    const SchirmZustand gerettet = Schirm;
    Schirm.ClipX0 = 0;
    Schirm.ClipY0 = 0;
    Schirm.ClipX1 = Schirm.SchirmBreite;
    Schirm.ClipY1 = Schirm.SchirmHoehe;
    // The shown page: video memory at its page's offset, or a memory buffer standing in for it.
    uint8_t* adresse = nullptr;
    int linear = 0, offset = 0;
    HoleSeite(Schirm.SichtSeite, adresse, linear, offset);
    Schirm.Linear = Schirm.Sichtpuffer != Schirm.Videospeicher ? 1 : 0;
    Schirm.BankOffset = Schirm.Linear ? 0 : offset;
    const int spalte = IstHardwareBreitbild() ? HoleScrollPos() : 0;
    KopiereVomSchirm(Schirm.Sichtpuffer, Aufnahme.Bildpuffer, spalte, 0, FrameW(), FrameH());
    Schirm.ClipX0 = gerettet.ClipX0;
    Schirm.ClipY0 = gerettet.ClipY0;
    Schirm.ClipX1 = gerettet.ClipX1;
    Schirm.ClipY1 = gerettet.ClipY1;
    Schirm.Linear = gerettet.Linear;
    Schirm.BankOffset = gerettet.BankOffset;
}

void DitherPunkt(int x, int y, int schritt) {
    const int schwelle = Schwellen[(y % 4 + 4) % 4][(x % 4 + 4) % 4];
    const bool loeschen = (schritt & 0x100) ? (schritt & 0xFF) > schwelle : schritt == schwelle;
    if (loeschen) SetzePunkt(x, y, 0);
}

void Aufloesen(int schritt) {
    const int s = schritt | 0x100;
    const int W = Schirm.SchirmBreite, H = Schirm.SchirmHoehe;
    int j = 0, i = 0;
    while (j <= W / 2 && i <= H / 2) {
        for (int x = j; x <= W - j - 2; ++x) DitherPunkt(x, i, s);
        for (int y = i; y <= H - i - 2; ++y) DitherPunkt(W - j - 1, y, s);
        for (int x = j; x <= W - j - 1; ++x) DitherPunkt(x, H - i - 1, s);
        for (int y = i; y <= H - i - 2; ++y) DitherPunkt(j, y, s);
        if (j <= W / 2) ++j;
        if (i <= H / 2) ++i;
    }
}

void VergissAufnahme() {
    Aufnahme.Bildpuffer = nullptr;
    Aufnahme.Puffergroesse = 0;
    // The next start of the library may stand in another directory with another schreib.cfg.
    Aufnahme.Verzeichnis[0] = 0;
}
