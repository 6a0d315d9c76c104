// Bitmap fonts and text output.
#include "scrmodul/graphics/font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/vesa.h"

namespace {

// Offsets within a loaded font block (file offset - 90).
constexpr int PosHoehe = 20;
constexpr int PosFesteBreite = 24;
constexpr int PosBitmap = 34;
constexpr int PosModulo = 38;
constexpr int PosOrt = 40;
constexpr int PosAbstand = 44;
constexpr int PosKern = 48;

constexpr int UmrissZeilen = 34;
constexpr int UmrissPufferGroesse = 65348;
constexpr int UmrissStiftGrenze = 1920;

FontKopf* AktuellerFont = nullptr;
int TextFarbe = 0;
uint8_t TextFarbeGezeichnet = 0;
uint8_t* UmrissPuffer = nullptr;

uint32_t LeseBe32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
int16_t LeseBe16(const uint8_t* p) {
    return static_cast<int16_t>((p[0] << 8) | p[1]);
}

int32_t LeseNativ32(const uint8_t* p) {
    int32_t wert;
    std::memcpy(&wert, p, sizeof wert);
    return wert;
}
int16_t LeseNativ16(const uint8_t* p) {
    int16_t wert;
    std::memcpy(&wert, p, sizeof wert);
    return wert;
}
void SchreibeNativ32(uint8_t* p, int32_t wert) {
    std::memcpy(p, &wert, sizeof wert);
}
void SchreibeNativ16(uint8_t* p, int16_t wert) {
    std::memcpy(p, &wert, sizeof wert);
}

// Repeats are ignored by the table, so every allocation may register.
void MeldeVergessenEinmal() {
    MeldeVergessen(VergissFonts);
}

int BreiteVon(const FontKopf* f, int code) {
    return static_cast<int16_t>(f->Kern(code) + f->Vorschub(code));
}

int ErsterKernNegativ(const char* text) {
    if (!AktuellerFont || !text || !*text) return 0;
    return std::min(0, AktuellerFont->Kern(AktuellerFont->Code(text[0])));
}

int TextBreiteN(const char* text, int n) {
    if (!AktuellerFont || !text || n <= 0) return 0;
    int breite = -ErsterKernNegativ(text);
    for (int i = 0; i < n && text[i]; ++i) breite += BreiteVon(AktuellerFont, AktuellerFont->Code(text[i]));
    return breite;
}

/// The 32 bitmap bits that start at a byte of a row; bytes beyond the bitmap read as 0.
uint32_t LeseGlyphenBits(const FontKopf* f, int32_t pos, int32_t ende) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 8) | (pos + i < ende ? f->Block()[pos + i] : 0u);
    return bits;
}

/// Columns of a glyph as one left-aligned bit row: where its first bit lies and how many it has.
struct Glyphe {
    int32_t ErstesBit;
    int Breite;
};
Glyphe GlypheVon(const FontKopf* f, int code) {
    const uint32_t ort = LeseBe32(f->Block() + f->OrtPos() + 4 * (code - f->ErstesZeichen()));
    return {static_cast<int32_t>(ort >> 16), static_cast<int>(ort & 0xFFFF)};
}

/// Row r of a glyph, its leftmost pixel in bit 31; only the glyph's own columns are set.
uint32_t GlyphenZeile(const FontKopf* f, Glyphe g, int r) {
    const int32_t ende = f->BitmapPos() + f->Modulo() * f->Hoehe();
    const int32_t pos = f->BitmapPos() + r * f->Modulo() + g.ErstesBit / 8;
    const uint32_t bits = LeseGlyphenBits(f, pos, ende) << (g.ErstesBit % 8);
    if (g.Breite <= 0) return 0;
    if (g.Breite >= 32) return bits;
    return bits & ~(0xFFFFFFFFu >> g.Breite);
}

/// Directory of the font files: [Font.cfg] of the ini file, else the first line of Font.cfg.
void HoleFontVerzeichnis(char (&verzeichnis)[80]) {
    verzeichnis[0] = 0;
    if (HoleBibliotheksvariante() == Bibliotheksvariante::Startmenue) return;
    if (FontPfad[0]) {
        std::snprintf(verzeichnis, sizeof verzeichnis, "%s", FontPfad);
        return;
    }
    LeseVerzeichnisDatei("Font.cfg", verzeichnis);
}

/// The four offsets and the sizes of a font file, checked against its length; false when a table
/// or the bitmap lies outside the file.
bool PruefeFontKopf(const uint8_t* block, long laenge) {
    const auto imBlock = [&](uint32_t offset, int64_t bytes) {
        const int64_t anfang = int64_t{FontHunkStart} + offset;
        return anfang >= FontVorspann && bytes >= 0 && anfang + bytes <= laenge;
    };
    const int anzahl = block[33] - block[32] + 1;
    if (anzahl <= 0) return false;
    const int64_t hoehe = static_cast<uint16_t>(LeseBe16(block + PosHoehe));
    const int64_t modulo = static_cast<uint16_t>(LeseBe16(block + PosModulo));
    // The height is used as a signed number of rows everywhere.
    if (hoehe > 0x7FFF) return false;
    if (!imBlock(LeseBe32(block + PosBitmap), hoehe * modulo)) return false;
    if (!imBlock(LeseBe32(block + PosOrt), 4 * anzahl)) return false;
    for (const int pos : {PosAbstand, PosKern}) {
        const uint32_t offset = LeseBe32(block + pos);
        if (offset != 0 && !imBlock(offset, 2 * anzahl)) return false;
    }
    return true;
}

/// Converts height, fixed width and modulo to host order and the offsets to block positions.
void WandleFontKopf(uint8_t* block) {
    for (const int pos : {PosHoehe, PosFesteBreite, PosModulo})
        SchreibeNativ16(block + pos, static_cast<int16_t>(LeseBe16(block + pos)));
    for (const int pos : {PosBitmap, PosOrt, PosAbstand, PosKern}) {
        const uint32_t offset = LeseBe32(block + pos);
        SchreibeNativ32(block + pos, offset == 0 ? 0 : static_cast<int32_t>(offset + FontHunkStart - FontVorspann));
    }
}

/// Draws the first n characters of text from x; returns the x after the last.
int ZeichneZeichenfolge(uint8_t* puffer, const char* text, int n, int x, int oben) {
    for (int i = 0; i < n && text[i]; ++i) x = ZeichneZeichen(puffer, static_cast<unsigned char>(text[i]), x, oben, 0);
    return x;
}

int ZeichneUmrissN(uint8_t* puffer, const char* text, int n, int x, int oben, int w, int umriss);

enum class Textart { Schlicht, Umriss, Puffer };

const char* SchreibeTextIntern(int y, int x, int w, const char* text, int ausrichtung, int wiederherstellen,
                               Textart art, int umriss, uint8_t* puffer) {
    const int h = FontHoehe();
    if (art != Textart::Puffer) x -= ScrollVersatz();
    const int oben = SkaliereY(y) - h + 1;
    if (wiederherstellen && art != Textart::Puffer) StelleHintergrundHer(x, oben, w, h);
    if (!text) return nullptr;
    if (!*text) return text;

    const int k = ErsterKernNegativ(text);
    const int n = PasstText(text, w);
    if (n == 0) return nullptr;
    const int tw = TextBreiteN(text, n);
    if (ausrichtung == Zentriert) {
        const int rest = w - tw;
        x += rest >= 0 ? rest / 2 : -((-rest + 1) / 2);
    } else if (ausrichtung == Rechtsbuendig) {
        x += w - tw;
    }

    if (art == Textart::Puffer) {
        const int32_t linear = Schirm.Linear;
        Schirm.Linear = 1;
        ZeichneZeichenfolge(puffer, text, n, x - k, oben);
        Schirm.Linear = linear;
    } else {
        const ZeigerRegel regel(x, oben, w, h);
        if (art == Textart::Umriss)
            ZeichneUmrissN(Schirm.Zeichenpuffer, text, n, x - k, oben, w, umriss);
        else
            ZeichneZeichenfolge(Schirm.Zeichenpuffer, text, n, x - k, oben);
    }
    return text + n + (text[n] != 0 ? 1 : 0);
}

int ZeichneUmrissN(uint8_t* puffer, const char* text, int n, int x, int oben, int w, int umriss) {
    if (!UmrissPuffer) {
        UmrissPuffer = static_cast<uint8_t*>(ScrmAllocNr(UmrissPufferGroesse));
        if (!UmrissPuffer) return x;
        MeldeVergessenEinmal();
    }
    if (!AktuellerFont || !text) return x;
    if (x + w < 0 || x > Schirm.SchirmBreite) return x;
    if (x >= 0) w = std::min(w, Schirm.SchirmBreite - x);
    const int breite = w + 6;
    if (breite <= 0 || breite * UmrissZeilen > UmrissPufferGroesse) return x;

    const uint8_t tf = TextFarbeGezeichnet;
    const uint8_t uf = SchirmFarbe(umriss);
    uint8_t schluessel = tf == 0 ? 1 : 0;
    if (schluessel == uf) ++schluessel;
    if (schluessel == tf) ++schluessel;
    std::memset(UmrissPuffer, schluessel, static_cast<size_t>(breite) * UmrissZeilen);

    // Pixels outside the scratch are dropped, so a text wider than the box is cut, not wrapped.
    const auto setze = [&](int zeile, int spalte, uint8_t farbe, bool ueberTextfarbe) {
        if (zeile < 0 || zeile >= UmrissZeilen || spalte < 0 || spalte >= breite) return;
        uint8_t& punkt = UmrissPuffer[zeile * breite + spalte];
        if (ueberTextfarbe || punkt != tf) punkt = farbe;
    };

    const FontKopf* f = AktuellerFont;
    const int hoehe = f->Hoehe();
    int stift = 4;
    for (int i = 0; i < n && text[i]; ++i) {
        const int code = f->Code(text[i]);
        const Glyphe g = GlypheVon(f, code);
        const int spalte0 = stift + f->Kern(code) + 1;
        for (int r = 0; r < hoehe; ++r) {
            const uint32_t bits = GlyphenZeile(f, g, r);
            for (int c = 0; c < 32 && (bits << c) != 0; ++c) {
                if (!(bits & (0x80000000u >> c))) continue;
                const int zr = r + 1, zs = spalte0 + c;
                for (int d = -1; d <= 1; ++d) setze(zr - 1, zs + d, uf, false);
                setze(zr, zs - 1, uf, false);
                setze(zr, zs, tf, true);
                setze(zr, zs + 1, uf, true);
                for (int d = -1; d <= 1; ++d) setze(zr + 1, zs + d, uf, true);
            }
        }
        stift += BreiteVon(f, code);
        if (stift + 32 > UmrissStiftGrenze) break;
    }
    KopiereTransparent(UmrissPuffer, puffer, x - 5, oben - 1, breite, std::min(hoehe + 2, UmrissZeilen), schluessel);
    return x + stift - 4;
}

}  // namespace

int FontKopf::Hoehe() const {
    return LeseNativ16(Bytes + PosHoehe);
}
int FontKopf::FesteBreite() const {
    return LeseNativ16(Bytes + PosFesteBreite);
}
int FontKopf::Modulo() const {
    return static_cast<uint16_t>(LeseNativ16(Bytes + PosModulo));
}
int32_t FontKopf::BitmapPos() const {
    return LeseNativ32(Bytes + PosBitmap);
}
int32_t FontKopf::OrtPos() const {
    return LeseNativ32(Bytes + PosOrt);
}
int32_t FontKopf::AbstandPos() const {
    return LeseNativ32(Bytes + PosAbstand);
}
int32_t FontKopf::KernPos() const {
    return LeseNativ32(Bytes + PosKern);
}
int FontKopf::Code(int zeichen) const {
    const int code = ZeichenTabelle[static_cast<unsigned char>(zeichen)];
    if (code < ErstesZeichen() || code > LetztesZeichen()) return LetztesZeichen();
    return code;
}
int FontKopf::Kern(int code) const {
    if (AbstandPos() == 0 || KernPos() == 0) return 0;
    return LeseBe16(Block() + KernPos() + 2 * (code - ErstesZeichen()));
}
int FontKopf::Vorschub(int code) const {
    if (AbstandPos() == 0) return FesteBreite();
    return LeseBe16(Block() + AbstandPos() + 2 * (code - ErstesZeichen()));
}

bool PruefeUndWandleFontKopf(uint8_t* block, long dateilaenge) {
    if (!PruefeFontKopf(block, dateilaenge)) return false;
    WandleFontKopf(block);
    return true;
}

namespace {
constexpr std::array<uint8_t, 256> BaueZeichenTabelle() {
    std::array<uint8_t, 256> tabelle{};
    for (int i = 0; i < 256; ++i) tabelle[i] = static_cast<uint8_t>(i);
    tabelle[0x81] = 0xFC;  // ü
    tabelle[0x84] = 0xE4;  // ä
    tabelle[0x8E] = 0xC4;  // Ä
    tabelle[0x94] = 0xF6;  // ö
    tabelle[0x99] = 0xD6;  // Ö
    tabelle[0x9A] = 0xDC;  // Ü
    tabelle[0x9E] = 0xDF;  // ß, as some texts write it
    tabelle[0xE1] = 0xDF;  // ß
    return tabelle;
}
}  // namespace

const std::array<uint8_t, 256> ZeichenTabelle = BaueZeichenTabelle();

void LeseVerzeichnisDatei(const char* name, char (&verzeichnis)[80]) {
    verzeichnis[0] = 0;
    Strom* datei = Dateizugriff.Oeffnen(name, "r");
    if (!datei) return;
    char zeile[80] = {};
    // One byte stays free for the "\" appended below.
    if (!Dateizugriff.LeseZeile(zeile, sizeof zeile - 1, datei)) zeile[0] = 0;
    Dateizugriff.Schliessen(datei);
    size_t n = std::strlen(zeile);
    while (n > 0 && (zeile[n - 1] == '\n' || zeile[n - 1] == '\r')) zeile[--n] = 0;
    if (n == 0) return;
    if (zeile[n - 1] != '\\') zeile[n++] = '\\';
    zeile[n] = 0;
    std::memcpy(verzeichnis, zeile, n + 1);
}

FontKopf* LadeFont(const char* name) {
    if (!name) return nullptr;
    char verzeichnis[80];
    HoleFontVerzeichnis(verzeichnis);
    char pfad[256];
    if (std::snprintf(pfad, sizeof pfad, "%s%s", verzeichnis, name) >= static_cast<int>(sizeof pfad)) return nullptr;

    Strom* datei = Dateizugriff.Oeffnen(pfad, "rb");
    if (!datei) return nullptr;
    const long laenge = Dateizugriff.Laenge(datei);
    uint8_t* block = nullptr;
    if (laenge >= FontKopfGroesse && laenge <= 0x7FFFFFFF) {
        const auto groesse = static_cast<int32_t>(laenge - FontVorspann);
        block = static_cast<uint8_t*>(ScrmAlloc(groesse));
        const bool gelesen = block && Dateizugriff.Suchen(datei, FontVorspann, 0) == 0 &&
                             Dateizugriff.Lesen(block, 1, groesse, datei) == static_cast<size_t>(groesse);
        if (!gelesen || !PruefeUndWandleFontKopf(block, laenge)) {
            ScrmFree(block);
            block = nullptr;
        }
    }
    Dateizugriff.Schliessen(datei);
    if (!block) return nullptr;
    MeldeVergessenEinmal();
    auto* font = reinterpret_cast<FontKopf*>(block);
    if (!AktuellerFont) AktuellerFont = font;
    return font;
}

void SetzeFont(FontKopf* font) {
    AktuellerFont = font;
}
FontKopf* HoleFont() {
    return AktuellerFont;
}

void SetzeTextFarbe(int farbe) {
    TextFarbe = farbe;
    TextFarbeGezeichnet = SchirmFarbe(farbe);
}
int HoleTextFarbe() {
    return TextFarbe;
}
uint8_t GezeichneteTextFarbe() {
    return TextFarbeGezeichnet;
}
void PasseTextFarbeAn() {
    // with the translation off the colour drawn is the caller's raw index again
    TextFarbeGezeichnet = SchirmFarbe(TextFarbe);
}

int FontHoehe() {
    return AktuellerFont ? SkaliereYZurueck(AktuellerFont->Hoehe()) : 0;
}

int ZeichenBreite(int zeichen) {
    if (!AktuellerFont) return 0;
    return BreiteVon(AktuellerFont, AktuellerFont->Code(zeichen));
}

int ZeichenKern(int zeichen) {
    if (!AktuellerFont) return 0;
    return AktuellerFont->Kern(AktuellerFont->Code(zeichen));
}

int TextBreite(const char* text) {
    return text ? TextBreiteN(text, static_cast<int>(std::strlen(text))) : 0;
}

int PasstText(const char* text, int w) {
    if (!text || !*text) return 0;
    int breite = -ErsterKernNegativ(text);
    int letzteLuecke = 0;
    int i = 0;
    for (; text[i]; ++i) {
        if (breite > w) break;
        if (text[i] == ' ') letzteLuecke = i;
        breite += ZeichenBreite(static_cast<unsigned char>(text[i]));
        if (breite > w) break;
    }
    return text[i] ? letzteLuecke : i;
}

int ZeichneZeichen(uint8_t* puffer, int zeichen, int x, int oben, int zentriert) {
    const FontKopf* f = AktuellerFont;
    if (!f || !puffer) return x;
    const int code = f->Code(zeichen);
    const int kern = f->Kern(code);
    const int vorschub = f->Vorschub(code);
    const int start = zentriert ? x - (kern + vorschub) / 2 : x + kern;
    const int hoehe = f->Hoehe();
    const SchirmZustand& s = Schirm;
    if (!(oben < s.ClipY1 && oben + hoehe > s.ClipY0 && start < s.ClipX1 && start + vorschub > s.ClipX0))
        return start + vorschub;

    const Glyphe g = GlypheVon(f, code);
    const int breite = std::min(g.Breite, 32);
    const int c0 = std::max(0, s.ClipX0 - start), c1 = std::min(breite, s.ClipX1 - start);
    const int r0 = std::max(0, s.ClipY0 - oben), r1 = std::min(hoehe, s.ClipY1 - oben);
    const int64_t basis = s.Linear ? 0 : s.BankOffset;
    const uint8_t farbe = TextFarbeGezeichnet;
    for (int r = r0; r < r1; ++r) {
        const uint32_t bits = GlyphenZeile(f, g, r);
        if (!bits) continue;
        uint8_t* zeile = puffer + basis + int64_t{oben + r} * s.BytesProZeile + start;
        for (int c = c0; c < c1; ++c)
            if (bits & (0x80000000u >> c)) zeile[c] = farbe;
    }
    return start + vorschub;
}

const char* SchreibeText(int y, int x, int w, const char* text, int ausrichtung, int wiederherstellen) {
    return SchreibeTextIntern(y, x, w, text, ausrichtung, wiederherstellen, Textart::Schlicht, 0, nullptr);
}

const char* SchreibeTextZeile(int zeile, int x, int w, const char* text, int ausrichtung, int wiederherstellen) {
    return SchreibeText((zeile + 1) * Schirm.Zeilenhoehe - 1, x, w, text, ausrichtung, wiederherstellen);
}

const char* SchreibeTextInPuffer(int y, int x, int w, const char* text, int ausrichtung, uint8_t* puffer) {
    return SchreibeTextIntern(y, x, w, text, ausrichtung, 0, Textart::Puffer, 0, puffer);
}

const char* SchreibeTextUmriss(int y, int x, int w, const char* text, int ausrichtung, int wiederherstellen,
                               int umriss) {
    return SchreibeTextIntern(y, x, w, text, ausrichtung, wiederherstellen, Textart::Umriss, umriss, nullptr);
}

int ZeichneUmrissText(uint8_t* puffer, const char* text, int x, int oben, int w, int umriss) {
    return ZeichneUmrissN(puffer, text, text ? static_cast<int>(std::strlen(text)) : 0, x, oben, w, umriss);
}

char* WandleText(char* text) {
    if (text)
        for (char* p = text; *p; ++p) *p = static_cast<char>(ZeichenTabelle[static_cast<unsigned char>(*p)]);
    return text;
}

void VergissFonts() {
    AktuellerFont = nullptr;
    UmrissPuffer = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Where text meets the screen.

uint8_t* Zeichenstelle(uint8_t* ziel, int x, int y) {
    const int64_t basis = Schirm.Linear ? 0 : Schirm.BankOffset;
    return ziel + basis + int64_t{y} * Schirm.BytesProZeile + x;
}

void StelleHintergrundHer(int x, int y, int w, int h) {
    if (!Schirm.Hintergrund || !Schirm.Zeichenpuffer) return;
    const ZeigerRegel regel(x, y, w, h);
    if (IstSoftwareBreitbild()) {
        ZeigeBildBereichBreit(Schirm.Hintergrund, Schirm.Zeichenpuffer, x, y, w, h);
        return;
    }
    const int x0 = std::max(x, Schirm.ClipX0), y0 = std::max(y, Schirm.ClipY0);
    const int x1 = std::min(x + w, Schirm.ClipX1), y1 = std::min(y + h, Schirm.ClipY1);
    if (x1 > x0 && y1 > y0) KopiereBildBereich(Schirm.Hintergrund, Schirm.Zeichenpuffer, x0, y0, x1 - x0, y1 - y0);
}

// ---------------------------------------------------------------------------------------------
// The writer.

namespace {
void SchreibeBe16(std::vector<uint8_t>& d, size_t pos, int wert) {
    d[pos] = static_cast<uint8_t>(wert >> 8);
    d[pos + 1] = static_cast<uint8_t>(wert);
}
void SchreibeBe32(std::vector<uint8_t>& d, size_t pos, uint32_t wert) {
    for (int i = 0; i < 4; ++i) d[pos + i] = static_cast<uint8_t>(wert >> (24 - 8 * i));
}
}  // namespace

std::vector<uint8_t> BaueFontDatei(const FontBauplan& plan) {
    const int anzahl = plan.LetztesZeichen - plan.ErstesZeichen + 1;
    if (plan.Hoehe < 1 || plan.Hoehe > 32 || plan.ErstesZeichen < 0 || plan.LetztesZeichen > 255 || anzahl < 1 ||
        static_cast<int>(plan.Glyphen.size()) != anzahl || plan.Name.size() > 31)
        return {};

    // Glyphs lie side by side in the bitmap rows; one that would cross the 32 bits read at its
    // first byte starts at the next byte.
    std::vector<uint32_t> erstesBit(anzahl);
    uint32_t bit = 0;
    for (int i = 0; i < anzahl; ++i) {
        const FontGlyphe& g = plan.Glyphen[i];
        if (g.Breite < 0 || g.Breite > 32 || g.Pixel.size() != static_cast<size_t>(g.Breite) * plan.Hoehe) return {};
        if (bit % 8 + g.Breite > 32) bit = (bit + 7) / 8 * 8;
        erstesBit[i] = bit;
        bit += g.Breite;
    }
    const uint32_t modulo = ((bit + 15) / 16) * 2;
    if (modulo > 0xFFFF) return {};

    const size_t ort = FontKopfGroesse;
    const size_t abstand = ort + 4 * anzahl;
    const size_t kern = abstand + 2 * anzahl;
    const size_t bitmap = plan.Proportional ? kern + 2 * anzahl : abstand;
    std::vector<uint8_t> d(bitmap + modulo * plan.Hoehe, 0);

    std::copy(plan.Name.begin(), plan.Name.end(), d.begin() + 58);
    SchreibeBe16(d, 110, plan.Hoehe);
    SchreibeBe16(d, 114, plan.FesteBreite);
    SchreibeBe16(d, 116, plan.Grundlinie);
    d[122] = static_cast<uint8_t>(plan.ErstesZeichen);
    d[123] = static_cast<uint8_t>(plan.LetztesZeichen);
    SchreibeBe32(d, 124, static_cast<uint32_t>(bitmap - FontHunkStart));
    SchreibeBe16(d, 128, static_cast<int>(modulo));
    SchreibeBe32(d, 130, static_cast<uint32_t>(ort - FontHunkStart));
    SchreibeBe32(d, 134, plan.Proportional ? static_cast<uint32_t>(abstand - FontHunkStart) : 0);
    SchreibeBe32(d, 138, plan.Proportional ? static_cast<uint32_t>(kern - FontHunkStart) : 0);

    for (int i = 0; i < anzahl; ++i) {
        const FontGlyphe& g = plan.Glyphen[i];
        SchreibeBe32(d, ort + 4 * i, (erstesBit[i] << 16) | static_cast<uint32_t>(g.Breite));
        if (plan.Proportional) {
            SchreibeBe16(d, abstand + 2 * i, g.Vorschub);
            SchreibeBe16(d, kern + 2 * i, g.Kern);
        }
        for (int r = 0; r < plan.Hoehe; ++r)
            for (int c = 0; c < g.Breite; ++c)
                if (g.Pixel[r * g.Breite + c]) {
                    const uint32_t b = erstesBit[i] + c;
                    d[bitmap + r * modulo + b / 8] |= static_cast<uint8_t>(0x80 >> (b % 8));
                }
    }
    return d;
}

int SchreibeFont(const char* hostPfad, const FontBauplan& plan) {
    const std::vector<uint8_t> daten = BaueFontDatei(plan);
    if (daten.empty()) return -1;
    std::FILE* datei = std::fopen(hostPfad, "wb");
    if (!datei) return -4;
    const bool geschrieben = std::fwrite(daten.data(), 1, daten.size(), datei) == daten.size();
    if (std::fclose(datei) != 0 || !geschrieben) {
        std::remove(hostPfad);
        return -11;
    }
    return 0;
}
