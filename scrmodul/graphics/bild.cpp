// Background pictures: loading plain and packed PITZ files into the picture block, the packed-picture
// decoder, showing and grabbing pages, and the picture writer.
#include "scrmodul/graphics/bild.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/files/lzss.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr uint32_t MagieGepackt = 0x544950FF;  // FF 50 49 54 read little-endian
constexpr uint32_t MagiePitz = 0x5A544950;     // "PITZ"

char letzterBildname[BildnameGroesse] = "";

uint32_t LeseU32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

/// The decoder of packed pictures: the library's LZSS state, kept between calls so that a request
/// may end inside a match, and bytes read ahead from the stream (only this decoder reads it while a
/// picture loads).
struct BildLzss {
    LzssZustand Zustand;
    Strom* Quelle = nullptr;
    uint8_t Vorrat[4096];
    int VorratAnzahl = 0, VorratPos = 0;

    /// The next byte of the stream, or -1 at its end.
    int NaechstesByte(Strom* strom) {
        if (strom != Quelle) {
            Quelle = strom;
            VorratAnzahl = VorratPos = 0;
        }
        if (VorratPos == VorratAnzahl) {
            VorratAnzahl = static_cast<int>(Dateizugriff.Lesen(Vorrat, 1, sizeof Vorrat, strom));
            VorratPos = 0;
            if (VorratAnzahl <= 0) {
                VorratAnzahl = 0;
                return -1;
            }
        }
        return Vorrat[VorratPos++];
    }
};
BildLzss lzss;

}  // namespace

void BildLzssStart() {
    LzssReset(lzss.Zustand);
    lzss.Quelle = nullptr;
    lzss.VorratAnzahl = lzss.VorratPos = 0;
}

int BildLzssLesen(void* ziel, int groesse, int n, Strom* strom) {
    (void)groesse;  // always 1: the count is in bytes
    if (ziel == nullptr || strom == nullptr || n <= 0) return 0;
    return static_cast<int>(lzss.Zustand.Entpacke(static_cast<uint8_t*>(ziel), static_cast<size_t>(n),
                                                  [strom] { return lzss.NaechstesByte(strom); }));
}

void FuelleVerzeichnis(char (&verzeichnis)[80], const char* cfgDatei) {
    if (verzeichnis[0] != '\0') return;
    Strom* datei = Dateizugriff.Oeffnen(cfgDatei, "r");
    if (datei == nullptr) return;
    char zeile[80] = "";
    const char* gelesen = LeseIniZeile(zeile, sizeof zeile, datei);
    Dateizugriff.Schliessen(datei);
    if (gelesen == nullptr) return;
    size_t n = std::strlen(zeile);
    const size_t anfang = 0;
    if (n == 0) return;
    // A line of 79 characters or more is cut so that the "\" still fits.
    n = std::min<size_t>(n, sizeof verzeichnis - 2);
    std::memcpy(verzeichnis, zeile + anfang, n);
    if (verzeichnis[n - 1] != '\\') verzeichnis[n++] = '\\';
    verzeichnis[n] = '\0';
}

bool BildePfad(char (&ziel)[VerzeichnisPfadGroesse], const char* verzeichnis, const char* name) {
    if (name == nullptr) return false;
    const size_t a = verzeichnis != nullptr ? std::strlen(verzeichnis) : 0;
    const size_t b = std::strlen(name);
    if (a + b + 1 > sizeof ziel) return false;
    if (a > 0) std::memcpy(ziel, verzeichnis, a);
    std::memcpy(ziel + a, name, b + 1);
    return true;
}

const char* LetzterBildname() {
    return letzterBildname;
}

namespace {

/// Makes the picture block when start-up has not (tools and tests without a screen).
bool SichereBildBlock() {
    if (Schirm.Bilder != nullptr) return true;
    const int32_t groesse = sizeof(BildBlock);
    auto* block = static_cast<BildBlock*>(ScrmAlloc(groesse));
    if (block == nullptr) return false;
    std::memcpy(block->Palette, Schirm.Palette, sizeof block->Palette);
    std::memset(block->Hintergrund, 0, groesse - BildPaletteBytes);
    Schirm.Bilder = block;
    Schirm.Hintergrund = block->Hintergrund;
    if (Schirm.Nebenseite == nullptr) Schirm.Nebenseite = block->Nebenseite;
    if (Schirm.Reserve == nullptr) Schirm.Reserve = block->Reserve;
    return true;
}

int LadeGeoeffnet(Strom* datei, int pixel) {
    uint8_t kopf[BildKopfBytes] = {};
    const size_t kopfGelesen = Dateizugriff.Lesen(kopf, 1, sizeof kopf, datei);
    if (kopfGelesen < 4) return -8;
    const uint32_t magie = LeseU32(kopf);
    // Ordered as the file's first word: only the packed start and "PITZ" are pictures.
    if (magie < MagieGepackt) return -9;
    const size_t rest = static_cast<size_t>(BildPaletteBytes) + pixel;
    auto* ziel = reinterpret_cast<uint8_t*>(Schirm.Bilder);
    if (magie == MagieGepackt) {
        // The decoder starts on the bytes already read instead of seeking back: a stream of the
        // archive router need not seek.
        BildLzssStart();
        lzss.Quelle = datei;
        std::memcpy(lzss.Vorrat, kopf, kopfGelesen);
        lzss.VorratAnzahl = static_cast<int>(kopfGelesen);
        uint8_t entpackterKopf[BildKopfBytes];
        if (BildLzssLesen(entpackterKopf, 1, BildKopfBytes, datei) < BildKopfBytes) return -8;
        if (static_cast<size_t>(BildLzssLesen(ziel, 1, static_cast<int>(rest), datei)) < rest) return -8;
        return 0;
    }
    if (magie != MagiePitz) return -9;
    if (kopfGelesen < sizeof kopf) return -8;
    if (Dateizugriff.Lesen(ziel, 1, rest, datei) < rest) return -8;
    return 0;
}

}  // namespace

int LadeBild(const char* name) {
    // The header's size is not read: a picture is made for the geometry set when it loads.
    const int pixel = Schirm.SchirmBreite * Schirm.SchirmHoehe;
    FuelleVerzeichnis(HigruPfad, "Higru.cfg");
    // The picture block holds the widest geometry (1920 x 480); a larger screen set by hand has no room.
    if (pixel < 0 || pixel > static_cast<int>(sizeof(BildBlock)) - BildPaletteBytes) return -1;
    if (!SichereBildBlock()) return -1;
    char pfad[VerzeichnisPfadGroesse];
    if (!BildePfad(pfad, HigruPfad, name)) return -4;
    Strom* datei = Dateizugriff.Oeffnen(pfad, "rb");
    if (datei == nullptr) return -4;
    const int ergebnis = LadeGeoeffnet(datei, pixel);
    Dateizugriff.Schliessen(datei);
    if (ergebnis != 0) return ergebnis;
    std::strncpy(letzterBildname, name, sizeof letzterBildname - 1);
    letzterBildname[sizeof letzterBildname - 1] = '\0';
    return 0;
}

// ---- pages

namespace {

/// Sends the current palette and colours the built-in pointer to match.
void SendePaletteUndZeiger() {
    SetzeDac(Schirm.Palette, 0, 256);
    SetzeMausFarben(Farbuebersetzung[0], Farbuebersetzung[1]);
}

/// The memory copy of a page when it is not on the screen: page 0 the off-screen page, page 1 the
/// spare buffer.
uint8_t* Seitenkopie(int seite) {
    return seite == 0 ? Schirm.Nebenseite : Schirm.Reserve;
}

}  // namespace

void ZeigeBild(int seite) {
    if (seite < 0 || seite > 1 || Schirm.Bilder == nullptr || Schirm.Hintergrund == nullptr) return;
    GanzerAusschnitt ganz(Schirm.SchirmBreite, Schirm.SchirmHoehe);
    {
        OhneZeiger zeiger(!Schirm.Mausmodus);
        SetzeZeichenSeite(seite);
        if (IstSoftwareBreitbild())
            KopiereGanzAufSchirm(Schirm.Hintergrund, Schirm.Zeichenpuffer, HoleScrollPos());
        else
            KopiereAufSchirm(Schirm.Hintergrund, Schirm.Zeichenpuffer, 0, 0, Schirm.SchirmBreite, Schirm.SchirmHoehe);
    }
    std::memcpy(Schirm.Palette, Schirm.Bilder->Palette, sizeof Schirm.Palette);
    PasseFarbenAn();
}

void ZeigeSeite(int seite) {
    if (seite < 0 || seite > 1) return;
    GanzerAusschnitt ganz(Schirm.SchirmBreite, Schirm.SchirmHoehe);
    // Only the first switch hides the pointer; the switch itself clears the first-show flag and,
    // in cursor mode, draws the pointer into the page first.
    OhneZeiger zeiger(Schirm.ErstesZeigen != 0);
    SetzeSichtSeite(seite);
    SendePaletteUndZeiger();
}

void KopiereSeite(int seite) {
    if (seite < 0 || seite > 1 || Schirm.Nebenseite == nullptr || Schirm.Reserve == nullptr) return;
    const int breite = IstSoftwareBreitbild() ? Schirm.SichtBreite : Schirm.SchirmBreite;
    // The memory copies are 640 x 480 each: a wider screen is copied only as far as they reach.
    const int hoehe = breite > 0 ? std::min(Schirm.SchirmHoehe, BildBytes / breite) : 0;
    {
        OhneZeiger zeiger;
        GanzerAusschnitt ganz(breite, hoehe);
        Zeichenzustand schirm;
        schirm.AufSchirm();
        if (Schirm.ZeichenSeite == Schirm.SichtSeite && seite != Schirm.SichtSeite)
            KopiereVomSchirm(Schirm.Videospeicher, Seitenkopie(Schirm.SichtSeite), 0, 0, breite, hoehe);
        if (seite != Schirm.SichtSeite) KopiereAufSchirm(Seitenkopie(seite), Schirm.Videospeicher, 0, 0, breite, hoehe);
    }
    if (seite == Schirm.ZeichenSeite) {
        Schirm.Zeichenpuffer = Schirm.Videospeicher;
        Schirm.Linear = 0;
        Schirm.BankOffset = 0;
    }
    Schirm.SichtSeite = seite;
    OhneZeiger zeiger;
    SendePaletteUndZeiger();
}

void HoleBildschirm() {
    if (Schirm.Hintergrund == nullptr) return;
    OhneZeiger zeiger;
    GanzerAusschnitt sicht(IstHardwareBreitbild() ? Schirm.SchirmBreite : Schirm.SichtBreite, Schirm.SchirmHoehe);
    uint8_t* ziel = Schirm.Hintergrund + (IstSoftwareBreitbild() ? HoleScrollPos() : 0);
    KopiereVomSchirm(Schirm.Zeichenpuffer, ziel, 0, 0, Schirm.SchirmBreite, Schirm.SchirmHoehe);
}

void ZeigeBildBereich(int x, int y, int w, int h) {
    if (IstSoftwareBreitbild() || Schirm.Hintergrund == nullptr) return;
    ZeigerRegel regel(x, y, w, h);
    const int x1 = std::min(x + w, Schirm.ClipX1), y1 = std::min(y + h, Schirm.ClipY1);
    x = std::max(x, Schirm.ClipX0);
    y = std::max(y, Schirm.ClipY0);
    if (x1 > x && y1 > y) KopiereBildBereich(Schirm.Hintergrund, Schirm.Zeichenpuffer, x, y, x1 - x, y1 - y);
}

void SetzeMausModus(int an) {
    Schirm.Mausmodus = an ? 1 : 0;
}

std::vector<uint8_t> BaueBilddatei(int w, int h, std::span<const uint8_t> palette, std::span<const uint8_t> pixel,
                                   bool gepackt) {
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF || palette.size() != BildPaletteBytes ||
        pixel.size() != static_cast<size_t>(w) * h)
        return {};
    std::vector<uint8_t> bild(BildKopfBytes + BildPaletteBytes + pixel.size(), 0);
    std::memcpy(bild.data(), "PITZ", 4);
    bild[4] = static_cast<uint8_t>(w);
    bild[5] = static_cast<uint8_t>(w >> 8);
    bild[6] = static_cast<uint8_t>(h);
    bild[7] = static_cast<uint8_t>(h >> 8);
    std::memcpy(bild.data() + BildKopfBytes, palette.data(), BildPaletteBytes);
    std::memcpy(bild.data() + BildKopfBytes + BildPaletteBytes, pixel.data(), pixel.size());
    if (gepackt) bild = LzssPacke(bild);
    return bild;
}

int SchreibePitz(const char* name, int w, int h, std::span<const uint8_t> palette, std::span<const uint8_t> pixel,
                 bool gepackt) {
    const std::vector<uint8_t> bild = BaueBilddatei(w, h, palette, pixel, gepackt);
    if (bild.empty()) return 0;
    return SchreibeDatei(name, bild.data(), static_cast<int32_t>(bild.size()), 0);
}
