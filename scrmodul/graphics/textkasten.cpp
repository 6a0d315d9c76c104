// The text box, the text window and the line editor.
#include "scrmodul/graphics/textkasten.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

TextkastenZustand Textkasten;
TextFensterZustand TextFenster;

namespace {

// ---------------------------------------------------------------------------------------------
// Text box

void BrichTextkastenUm(TextkastenZustand& k) {
    std::fill(std::begin(k.ZeilenStart), std::end(k.ZeilenStart), nullptr);
    std::fill(std::begin(k.ZeilenAbsatz), std::end(k.ZeilenAbsatz), 0);
    if (k.Nummern) {
        k.TextX = k.X + k.NummernBreite;
        k.TextBreite = k.Breite - k.NummernBreite;
    } else {
        k.TextX = k.X;
        k.TextBreite = k.Breite;
    }
    if (k.TextBreite > 10) k.TextBreite -= 6;

    const int h = FontHoehe();
    for (int i = 0; i < TextkastenZeilen; ++i) k.ZeilenY[i] = static_cast<int16_t>((h + 1) + i * (h + 2));

    int n = 0;
    for (int p = 0; p < TextkastenAbsaetze && k.Absaetze[p]; ++p) {
        const char* s = k.Absaetze[p];
        while (*s && n < TextkastenZeilen) {
            k.ZeilenAbsatz[n] = static_cast<uint8_t>(p);
            k.ZeilenStart[n] = s;
            ++n;
            // A word wider than the box keeps its line (drawn as nothing); the rest is dropped.
            const int passt = PasstText(s, k.TextBreite);
            if (passt == 0) break;
            s += passt;
            if (*s) ++s;
        }
    }
    k.Zeilenzahl = static_cast<int16_t>(n);
}

void ZeichneKastenText(const TextkastenZustand& k, int y, int x, int w, const char* text, int ausrichtung) {
    if (k.Umriss)
        SchreibeTextUmriss(y, x, w, text, ausrichtung, 0, k.UmrissFarbe);
    else
        SchreibeText(y, x, w, text, ausrichtung, 0);
}

void ZeichneTextkasten(const TextkastenZustand& k) {
    const int farbe = HoleTextFarbe();
    const int h = FontHoehe();
    const int ende = std::min<int>(k.ErsteZeile + k.SichtbareZeilen, TextkastenZeilen);
    for (int i = std::max<int>(k.ErsteZeile, 0); i < ende; ++i) {
        SetzeTextFarbe(k.ZeilenAbsatz[i] == k.Hervorgehoben ? k.HervorhebFarbe : farbe);
        if (k.Wiederherstellen)
            StelleHintergrundHer(k.X - 2 - ScrollVersatz(), k.Y + (i - k.ErsteZeile) * (h + 2) + 2, k.Breite + 3,
                                 h + 2);
        const int grundlinie = k.Y + k.ZeilenY[i] - k.ErsteZeile * (h + 2) + 1;
        const bool fortsetzung = i > 0 && k.ZeilenStart[i - 1] && k.ZeilenAbsatz[i - 1] == k.ZeilenAbsatz[i];
        if (k.Nummern && k.ZeilenStart[i] && !fortsetzung) {
            const std::string nummer = fmt::format("{}.", k.ZeilenAbsatz[i] + 1);
            ZeichneKastenText(k, grundlinie, k.X, k.NummernBreite, nummer.c_str(), 0);
        }
        if (k.ZeilenStart[i]) ZeichneKastenText(k, grundlinie, k.TextX, k.TextBreite, k.ZeilenStart[i], k.Ausrichtung);
    }
    SetzeTextFarbe(farbe);
}

// ---------------------------------------------------------------------------------------------
// Text window

bool ZeileLoeschenOffen = false;

void FuelleFenster(int x, int y, int w, int h, int farbe) {
    FuelleRechteck(x, y, w, h, farbe);
}

void NeueFensterZeile(TextFensterZustand& f) {
    f.CursorX = f.X;
    f.Spalte = 0;
    ++f.Zeile;
    f.CursorY += f.Zeilenhoehe;
    if (f.Zeile >= f.MaxZeilen) {
        RolleTextFenster(f.X, f.Y + f.Zeilenhoehe, f.Breite, f.Hoehe - f.Zeilenhoehe, f.Y);
        f.CursorY -= f.Zeilenhoehe;
        --f.Zeile;
        FuelleFenster(f.X, f.CursorY, f.Breite, f.Zeilenhoehe, f.Hintergrundfarbe);
    }
}

void SchreibeFensterZeichen(TextFensterZustand& f, unsigned char z) {
    switch (z) {
        case '\b': ZeileLoeschenOffen = false; return;
        case '\t': {
            // A tab on a multiple of 4 moves a whole 8: the console's layouts rely on it.
            const int k = f.Spalte % 4 ? 4 - f.Spalte % 4 : 8;
            f.CursorX += k * ZeichenBreite(' ');
            f.Spalte += k;
            if (f.CursorX >= f.X + f.Breite || f.Spalte >= f.MaxSpalten) NeueFensterZeile(f);
            return;
        }
        case '\n': NeueFensterZeile(f); return;
        case '\r':
            f.CursorX = f.X;
            f.Spalte = 0;
            ZeileLoeschenOffen = true;
            return;
        default: break;
    }
    if (z < 32) return;
    if (ZeileLoeschenOffen) {
        FuelleFenster(f.X, f.CursorY, f.Breite, f.Zeilenhoehe, f.Hintergrundfarbe);
        ZeileLoeschenOffen = false;
    }
    if (f.CursorX + ZeichenBreite(z) >= f.X + f.Breite || f.Spalte >= f.MaxSpalten) NeueFensterZeile(f);
    const ZeigerRegel regel(f.CursorX, f.CursorY, ZeichenBreite(z), f.Zeilenhoehe);
    f.CursorX = ZeichneZeichen(Schirm.Zeichenpuffer, z, f.CursorX, f.CursorY, 0);
    ++f.Spalte;
}

/// Keeps the caller's font and text colour across a call that draws with other ones.
struct TextzustandRetter {
    FontKopf* Font = HoleFont();
    int Farbe = HoleTextFarbe();
    ~TextzustandRetter() {
        SetzeFont(Font);
        SetzeTextFarbe(Farbe);
    }
};

// ---------------------------------------------------------------------------------------------
// Line editor

constexpr int EditGroesse = 256;
constexpr int EditMaxLaenge = 254;
char Editpuffer[EditGroesse];
char Messpuffer[EditGroesse];

enum Taste : uint16_t {
    TasteRueck = 0x0E08,
    TastePos1 = 0x47E0,
    TasteHoch = 0x48E0,
    TasteBildHoch = 0x49E0,
    TasteLinks = 0x4BE0,
    TasteRechts = 0x4DE0,
    TasteEnde = 0x4FE0,
    TasteRunter = 0x50E0,
    TasteBildRunter = 0x51E0,
    TasteEinfg = 0x52E0,
    TasteEntf = 0x53E0,
};

/// The band of screen rows under the edited line, saved once and redrawn after each change.
struct Eingabeband {
    int Oben = 0, Zeilen = 0, Zeilenlaenge = 0;
    uint8_t* Gerettet = nullptr;
    uint8_t* Arbeit = nullptr;

    bool Hole(int oben, int zeilen) {
        Oben = oben;
        Zeilen = zeilen;
        Zeilenlaenge = Schirm.BytesProZeile;
        const int32_t groesse = Zeilenlaenge * zeilen;
        Gerettet = static_cast<uint8_t*>(ScrmAllocNr(groesse));
        Arbeit = static_cast<uint8_t*>(ScrmAllocNr(groesse));
        if (!Gerettet || !Arbeit) return false;
        std::memset(Gerettet, 0, groesse);
        for (int r = 0; r < zeilen; ++r)
            if (ImSchirm(oben + r))
                std::memcpy(Gerettet + r * Zeilenlaenge, Zeichenstelle(Schirm.Zeichenpuffer, 0, oben + r),
                            Zeilenlaenge);
        return true;
    }
    ~Eingabeband() {
        ScrmFree(Arbeit);
        ScrmFree(Gerettet);
    }
    static bool ImSchirm(int zeile) { return zeile >= 0 && zeile < Schirm.SchirmHoehe; }
    void Zeige() const {
        for (int r = 0; r < Zeilen; ++r)
            if (ImSchirm(Oben + r))
                std::memcpy(Zeichenstelle(Schirm.Zeichenpuffer, 0, Oben + r), Arbeit + r * Zeilenlaenge, Zeilenlaenge);
    }
};

/// Draws the edit buffer and, while editing, the cursor into the band and shows it.
void ZeichneEingabe(Eingabeband& band, int x, int w, unsigned pos, int umriss, bool mitCursor) {
    std::memcpy(band.Arbeit, band.Gerettet, static_cast<size_t>(band.Zeilen) * band.Zeilenlaenge);
    const SchirmZustand gerettet = Schirm;
    Schirm.ClipX0 = 0;
    Schirm.ClipY0 = 0;
    Schirm.ClipX1 = std::min(Schirm.SchirmBreite, band.Zeilenlaenge);
    Schirm.ClipY1 = band.Zeilen;
    Schirm.Linear = 1;
    const int grundlinie = band.Zeilen - 2;
    if (umriss == -1)
        SchreibeTextInPuffer(grundlinie, x, w, Editpuffer, 0, band.Arbeit);
    else
        ZeichneUmrissText(band.Arbeit, Editpuffer, x, grundlinie - FontHoehe() + 1, w, umriss);
    if (mitCursor) {
        std::memcpy(Messpuffer, Editpuffer, pos);
        Messpuffer[pos] = 0;
        const int cursorBreite = TextBreite("_");
        SchreibeTextInPuffer(grundlinie, x + TextBreite(Messpuffer), cursorBreite + 2, "_", 0, band.Arbeit);
    }
    Schirm.ClipX0 = gerettet.ClipX0;
    Schirm.ClipY0 = gerettet.ClipY0;
    Schirm.ClipX1 = gerettet.ClipX1;
    Schirm.ClipY1 = gerettet.ClipY1;
    Schirm.Linear = gerettet.Linear;
    band.Zeige();
}

/// One key: true when the edit buffer or the position changed.
bool BearbeiteTaste(uint16_t taste, unsigned& pos, int maxLaenge, int w, int nurZiffern) {
    const unsigned laenge = static_cast<unsigned>(std::strlen(Editpuffer));
    switch (taste) {
        case TasteRueck:
            if (pos == 0) return false;
            LoescheZeichen(Editpuffer, --pos);
            return true;
        case TastePos1: pos = 0; return true;
        case TasteLinks:
            if (pos > 0) --pos;
            return true;
        case TasteRechts:
            if (pos < laenge) ++pos;
            return true;
        case TasteEnde: pos = laenge; return true;
        case TasteEntf: LoescheZeichen(Editpuffer, pos); return true;
        case TasteHoch:
        case TasteBildHoch:
        case TasteRunter:
        case TasteBildRunter:
        case TasteEinfg: return false;
        default: break;
    }
    const unsigned char zeichen = taste & 0xFF;
    if (zeichen < 32) return false;
    if (nurZiffern == 1 && (zeichen < '0' || zeichen > '9')) return false;
    if (static_cast<int>(laenge) >= maxLaenge || TextBreite(Editpuffer) + TextBreite("_") >= w) return false;
    FuegeZeichenEin(Editpuffer, pos++, zeichen);
    return true;
}

}  // namespace

void ZeigeTextkasten(int neuUmbrechen) {
    if (neuUmbrechen) BrichTextkastenUm(Textkasten);
    ZeichneTextkasten(Textkasten);
}

int OeffneTextFenster(int x, int y, int w, int h, int maxZeilen, int maxSpalten, int abstand, FontKopf* font,
                      int textFarbe, int hintergrundFarbe) {
    SchliesseTextFenster();
    MeldeVergessen(VergissTextFenster);
    TextFensterZustand& f = TextFenster;
    f.X = x;
    f.Y = y;
    f.Breite = w;
    f.Hoehe = h;
    f.MaxSpalten = maxSpalten;
    f.Zeilenabstand = abstand;
    f.Font = font;
    f.TextFarbe = textFarbe;
    f.Hintergrundfarbe = hintergrundFarbe;
    f.Formatpuffer = static_cast<char*>(ScrmAlloc(TextFensterFormatGroesse));
    // A line is at least one row high, so that an empty font cannot divide by zero.
    f.Zeilenhoehe = std::max(1, (font ? font->Hoehe() : 0) + abstand);
    f.Zeilenpuffer = static_cast<uint8_t*>(ScrmAlloc(std::max(1, w) * f.Zeilenhoehe));
    f.CursorX = x;
    f.CursorY = y;
    f.Zeile = 0;
    f.Spalte = 0;
    f.MaxZeilen = std::min(maxZeilen, h / f.Zeilenhoehe);
    ZeileLoeschenOffen = false;
    FuelleFenster(x, y, w, h, hintergrundFarbe);
    f.Hoehe = std::min(h, f.Zeilenhoehe * f.MaxZeilen);
    return 0;
}

int SchliesseTextFenster() {
    ScrmFree(TextFenster.Formatpuffer);
    ScrmFree(TextFenster.Zeilenpuffer);
    TextFenster = {};
    ZeileLoeschenOffen = false;
    return 0;
}

int TextFensterPrintf(const char* format, ...) {
    TextFensterZustand& f = TextFenster;
    if (!f.Formatpuffer || !format) return 0;
    va_list argumente;
    va_start(argumente, format);
    std::vsnprintf(f.Formatpuffer, TextFensterFormatGroesse, format, argumente);
    va_end(argumente);

    const TextzustandRetter retter;
    SetzeFont(f.Font);
    SetzeTextFarbe(f.TextFarbe);
    for (const char* p = f.Formatpuffer; *p; ++p) {
        MausTasten();
        SchreibeFensterZeichen(f, static_cast<unsigned char>(*p));
    }
    return 0;
}

char* TextFensterEingabe(char* puffer) {
    TextFensterZustand& f = TextFenster;
    const TextzustandRetter retter;
    SetzeFont(f.Font);
    SetzeTextFarbe(f.TextFarbe);
    const char* ergebnis =
        Eingabezeile(nullptr, f.CursorX, f.CursorY + f.Zeilenhoehe - 1, f.Breite, f.MaxSpalten, 0, 0, -1);
    NeueFensterZeile(f);
    if (puffer) std::strcpy(puffer, ergebnis ? ergebnis : "");
    return puffer;
}

void RolleTextFenster(int x, int y, int w, int h, int yNach) {
    const TextFensterZustand& f = TextFenster;
    if (w <= 0 || h <= 0 || !f.Zeilenpuffer) return;
    // The line buffer holds one band of a line height at the window's width.
    const int bandZeilen = std::max(1, std::min(f.Zeilenhoehe, f.Breite * f.Zeilenhoehe / w));
    const bool aufwaerts = yNach <= y;
    for (int erledigt = 0; erledigt < h;) {
        const int zeilen = std::min(bandZeilen, h - erledigt);
        const int versatz = aufwaerts ? erledigt : h - erledigt - zeilen;
        const int oben = std::min(y, yNach) + versatz;
        const ZeigerRegel regel(x, oben, w, zeilen + std::abs(y - yNach));
        KopiereVomSchirm(Schirm.Zeichenpuffer, f.Zeilenpuffer, x, y + versatz, w, zeilen);
        KopiereAufSchirm(f.Zeilenpuffer, Schirm.Zeichenpuffer, x, yNach + versatz, w, zeilen);
        erledigt += zeilen;
    }
}

char* Eingabezeile(const char* text, int x, int y, int w, int maxLaenge, int wiederherstellen, int nurZiffern,
                   int umriss) {
    maxLaenge = std::min(maxLaenge, EditMaxLaenge);
    const bool zeigerWarSichtbar = MausSichtbar();
    if (zeigerWarSichtbar) MausVerstecken();
    const int h = FontHoehe();
    x -= ScrollVersatz();
    if (wiederherstellen) StelleHintergrundHer(x, y - h + 1, w, h);

    char* ergebnis = nullptr;
    {
        Eingabeband band;
        if (band.Hole(y - h, h + 2)) {
            // The initial text is cut to the edit buffer.
            std::snprintf(Editpuffer, sizeof Editpuffer, "%s", text ? text : "");
            unsigned pos = static_cast<unsigned>(std::strlen(Editpuffer));
            ZeichneEingabe(band, x, w, pos, umriss, true);
            for (;;) {
                const uint32_t status = TastenStatus();
                if (AbbruchFlag) ScrmFehler("ProgrammAbbruch");
                const uint16_t taste = status & 0xFFFF;
                if (taste == 0) continue;
                const bool eingabe = (taste & 0xFF) == '\r';
                if (eingabe) {
                    ZeichneEingabe(band, x, w, pos, umriss, false);
                    break;
                }
                if (status & UmschaltStrg) continue;
                if (BearbeiteTaste(taste, pos, maxLaenge, w, nurZiffern)) ZeichneEingabe(band, x, w, pos, umriss, true);
            }
            ergebnis = Editpuffer;
        }
    }
    if (zeigerWarSichtbar) MausZeigen();
    return ergebnis;
}

char* EingabeZeileNr(int x, int zeile, int w, int maxLaenge, int wiederherstellen, int nurZiffern) {
    return Eingabezeile(nullptr, x, (zeile + 1) * Schirm.Zeilenhoehe - 1, w, maxLaenge, wiederherstellen, nurZiffern,
                        -1);
}

char* EingabeLeer(int x, int y, int w, int maxLaenge, int wiederherstellen, int nurZiffern) {
    return Eingabezeile(nullptr, x, y, w, maxLaenge, wiederherstellen, nurZiffern, -1);
}

char* FuegeZeichenEin(char* s, unsigned pos, int zeichen) {
    const size_t laenge = std::strlen(s);
    if (pos <= laenge) {
        std::memmove(s + pos + 1, s + pos, laenge - pos + 1);
        s[pos] = static_cast<char>(zeichen);
    }
    return s;
}

char* LoescheZeichen(char* s, unsigned pos) {
    const size_t laenge = std::strlen(s);
    if (pos < laenge) std::memmove(s + pos, s + pos + 1, laenge - pos);
    return s;
}

void VergissTextFenster() {
    TextFenster = {};
    ZeileLoeschenOffen = false;
}
