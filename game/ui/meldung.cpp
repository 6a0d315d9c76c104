#include "game/ui/meldung.h"

#include <algorithm>
#include <string>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "present/einblendung.h"
#include "present/klaenge.h"
#include "present/schmu.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int Textfarbe = 7, Umrissfarbe = 8, Hellfarbe = 2;
constexpr int ScanEnter = 0x1C, ScanEnterTabelle = 0xE1, ScanEscape = 0x01;

/// The box's text, cut to what the work buffer of 999 characters holds.
std::string Arbeitstext(const char* text) {
    std::string kopie = text ? text : "";
    if (kopie.size() > 999) kopie.resize(999);
    return kopie;
}

/// Lines `von`..`bis` of a text, each what fits, cut at a blank; a word too wide ends the text.
void SchreibeZeilen(const std::string& text, int von, int bis, int grundlinie, int abstand, int x, int w) {
    const char* rest = text.c_str();
    for (int i = von; i <= bis && rest && *rest; ++i)
        rest = SchreibeTextUmriss(grundlinie + i * abstand, x, w, rest, Zentriert, 0, Umrissfarbe);
}

/// The font of the caller, made current again at the end of a box.
class Schriftwache {
public:
    Schriftwache() : font_(HoleFont()) {}
    ~Schriftwache() {
        if (font_) SetzeFont(font_);
    }
    Schriftwache(const Schriftwache&) = delete;
    Schriftwache& operator=(const Schriftwache&) = delete;

private:
    FontKopf* font_;
};

struct Kasten {
    int S, X, Y, W = BoxBreite, H = BoxHoehe;
    RlesSet* Gesichert = nullptr;
};

Kasten OeffneKasten() {
    Kasten k;
    k.S = HoleScrollPos();
    k.X = k.S + BoxX;
    k.Y = BoxY;
    return k;
}

void ZeichneKasten(Kasten& k) {
    // The frame stands one row lower than the box, so its last row lies below the box: keep it too.
    k.Gesichert = HoleBereich(k.X, k.Y, BoxBreite, BoxHoehe + 1);
    MausVerstecken();
    ZeichneMenuerahmen(k.X, k.Y + 1, BoxBreite, BoxHoehe, &k.W, &k.H);
}

void SchliesseKasten(Kasten& k) {
    MausVerstecken();
    if (k.Gesichert) {
        ZeigeBrush(k.Gesichert, 0, k.X, k.Y);
        FreiBrush(k.Gesichert);
        k.Gesichert = nullptr;
    }
    MausZeigen();
}

struct Antwortfeld {
    const char* Text;
    int X, W;
    bool Hell = false;
};

/// The answer loop of the questions. Returns 1 for the first field, 0 for the second, -1 for a
/// right click.
int WarteAufAntwort(const Kasten& k, Antwortfeld (&felder)[2], int grundlinie, bool tasten) {
    const int fh = FontHoehe();
    while (true) {
        const int mx = MausX(), my = MausY();
        const int zx = std::clamp(mx, k.X, k.X + k.W), zy = std::clamp(my, k.Y, k.Y + k.H);
        if (zx != mx || zy != my) MausSetze(zx, zy);
        for (Antwortfeld& f : felder) {
            const bool drin = MausImBereich(f.X, grundlinie - fh, f.W, fh) != 0;
            if (drin == f.Hell) continue;
            f.Hell = drin;
            SetzeTextFarbe(drin ? Hellfarbe : Textfarbe);
            SchreibeText(grundlinie, f.X, f.W, f.Text, Zentriert, 0);
        }
        const int knoepfe = MausTasten();
        if (knoepfe == MausLinks) {
            if (felder[0].Hell) return 1;
            if (felder[1].Hell) return 0;
        }
        if (tasten) {
            const int taste = LeseTastencode();
            if (taste == ScanEnter || taste == ScanEnterTabelle) return 1;
            if (taste == ScanEscape) return 0;
        }
        if (knoepfe == MausRechts) return -1;
    }
}

enum class Fragenart { Normal, Farbig };

int Frage(const char* text, int8_t* antwort, Fragenart art) {
    // A button still down from the click that led here would answer at once.
    WarteLoslassen();
    VerwirfBehalteneTaste();
    if (antwort) *antwort = 0;
    Schriftwache schrift;
    NimmFont(FontStandard);
    Kasten k = OeffneKasten();
    ScrollHalt();
    StoppeOrtsanimation();
    if (art == Fragenart::Farbig) SetzeTextFarbe(Textfarbe);
    ZeichneKasten(k);
    const int fh = FontHoehe();
    SetzeTextFarbe(Textfarbe);
    const std::string kopie = Arbeitstext(text);
    if (art == Fragenart::Farbig)
        SchreibeZeilen(kopie, 2, 6, k.Y + fh + fh / 3, fh + 1, k.X + 5, k.W - 10);
    else
        SchreibeZeilen(kopie, 1, 6, k.Y + fh + fh / 3, fh + 1, k.X + 10, k.W - 20);
    const int a = k.Y + k.H - fh - fh / 5;
    Antwortfeld felder[2] = {{Texte.Ja.c_str(), k.X + 10, k.W / 5},
                             {Texte.Nein.c_str(), k.X + k.W - 10 - k.W / 5, k.W / 5}};
    for (const Antwortfeld& f : felder) SchreibeTextUmriss(a, f.X, f.W, f.Text, Zentriert, 0, Umrissfarbe);
    MausZeigen();
    const int ergebnis = WarteAufAntwort(k, felder, a, true);
    if (ergebnis >= 0 && antwort) *antwort = static_cast<int8_t>(ergebnis);
    WarteLoslassen();
    SchliesseKasten(k);
    if (art == Fragenart::Farbig) {
        StarteOrtsanimation();
        SetzeScrollPos(k.S, 4);
    } else {
        SetzeScrollPos(k.S, 4);
        StarteOrtsanimation();
    }
    return ergebnis == 1 ? 1 : 0;
}

/// Width and height of sprite n of the frame set, without the opaque bit.
void Mass(int n, int& w, int& h) {
    int m[4] = {0, 0, 0, 0};
    if (!Menuerahmen || !BrushGroesse(Menuerahmen, n, m)) {
        w = h = 0;
        return;
    }
    w = m[0] & 0x7FFF;
    h = m[1];
}

}  // namespace

void ZeichneMenuerahmen(int x, int y, int w, int h, int* breite, int* hoehe) {
    int sw[7], sh[7];
    for (int n = 0; n < 7; ++n) Mass(n, sw[n], sh[n]);
    if (sw[4] <= 0 || sh[4] <= 0 || sw[5] <= 0 || sw[6] <= 0) {
        // Without the frame set: a plain panel of the requested size.
        FuelleRechteck(x, y, w, h, 5);
        ZeichneRahmen(x, y, w, h, 2, 16);
        if (breite) *breite = w;
        if (hoehe) *hoehe = h;
        return;
    }
    const int spalten = std::max(w / sw[4], 1);
    const int reihen = std::max((h - sh[0] - sh[2]) / sh[4], 1);
    const int W = spalten * sw[4];
    const int H = sh[0] + reihen * sh[4] + sh[2];
    if (breite) *breite = W;
    if (hoehe) *hoehe = H;
    for (int r = 0; r < reihen; ++r)
        for (int c = 0; c < spalten; ++c) ZeigeBrush(Menuerahmen, 4, x + c * sw[4], y + sh[0] + r * sh[4]);
    const int oben = W - sw[0] - sw[1] + 8, unten = W - sw[2] - sw[3] + 8;
    const int m5 = oben / sw[5], m6 = unten / sw[6];
    for (int i = 0; i < m5; ++i) ZeigeBrush(Menuerahmen, 5, x + sw[0] + i * sw[5], y);
    for (int i = 0; i < m6; ++i) ZeigeBrush(Menuerahmen, 6, x + sw[2] + i * sw[6], y + H - sh[2]);
    if (m5 * sw[5] < oben) ZeigeBrush(Menuerahmen, 5, x + W - sw[1] + 8 - sw[5], y);
    if (m6 * sw[6] < unten) ZeigeBrush(Menuerahmen, 6, x + W - sw[3] + 8 - sw[6], y + H - sh[2]);
    ZeigeBrush(Menuerahmen, 0, x, y);
    ZeigeBrush(Menuerahmen, 2, x, y + H - sh[2]);
    ZeigeBrush(Menuerahmen, 1, x + W - sw[1] + 8, y);
    ZeigeBrush(Menuerahmen, 3, x + W - sw[3] + 8, y + H - sh[3]);
}

void Meldung(const char* text) {
    Schriftwache schrift;
    NimmFont(FontStandard);
    LoescheEinblendungen();
    StoppeOrtsanimation();
    Kasten k = OeffneKasten();
    ScrollHalt();
    WarteLoslassen();
    // The key the status panel kept for its screen is not the player's answer to this box.
    VerwirfBehalteneTaste();
    ZeichneKasten(k);
    const int fh = FontHoehe();
    SetzeTextFarbe(Textfarbe);
    SchreibeZeilen(Arbeitstext(text), 1, 7, k.Y + fh + fh / 2, fh + 1, k.X + 10, k.W - 20);
    MausZeigen();
    WarteAufSpieler();
    SchliesseKasten(k);
    if (Questdaten.Status == 0) {
        SetzeScrollPos(k.S, 4);
        StarteOrtsanimation();
    }
}

void ZeigeMeldungKurz(const char* text) {
    StoppeOrtsanimation();
    Kasten k = OeffneKasten();
    ScrollHalt();
    ZeichneKasten(k);
    const int fh = FontHoehe();
    SetzeTextFarbe(Textfarbe);
    SchreibeZeilen(Arbeitstext(text), 1, 6, k.Y + fh + fh / 2, fh + 1, k.X + 10, k.W - 20);
    MausZeigen();
    WarteRetrace(70);
    SchliesseKasten(k);
    SetzeScrollPos(k.S, 4);
    StarteOrtsanimation();
}

int FrageJaNein(const char* text, int8_t* antwort) {
    return Frage(text, antwort, Fragenart::Normal);
}

int FrageJaNeinErgebnis(const char* text, int8_t* antwort) {
    int8_t lokal = 0;
    const int ergebnis = Frage(text, &lokal, Fragenart::Normal);
    if (antwort) *antwort = lokal;
    return ergebnis;
}

int FrageJaNeinFarbig(const char* text, int8_t* antwort) {
    return Frage(text, antwort, Fragenart::Farbig);
}

int ZweiAntworten(const char* text, const char* antwort1, const char* antwort2, int8_t* ergebnis) {
    WarteLoslassen();
    Kasten k = OeffneKasten();
    ScrollHalt();
    StoppeOrtsanimation();
    ZeichneKasten(k);
    const int fh = FontHoehe();
    SetzeTextFarbe(Textfarbe);
    SchreibeZeilen(Arbeitstext(text), 1, 6, k.Y + fh + fh / 3, fh + 1, k.X + 5, k.W - 10);
    const char* a1 = antwort1 ? antwort1 : "";
    const char* a2 = antwort2 ? antwort2 : "";
    const int w1 = TextBreite(a1), w2 = TextBreite(a2);
    const int a = k.Y + k.H - fh - fh / 5;
    Antwortfeld felder[2] = {{a1, k.X + 10, w1}, {a2, k.X + k.W - 10 - w2, w2}};
    for (const Antwortfeld& f : felder) SchreibeTextUmriss(a, f.X, f.W + 2, f.Text, Zentriert, 0, Umrissfarbe);
    MausZeigen();
    int wahl = WarteAufAntwort(k, felder, a, false);
    if (wahl < 0) wahl = 3;
    if (ergebnis) *ergebnis = static_cast<int8_t>(wahl);
    WarteLoslassen();
    SchliesseKasten(k);
    StarteOrtsanimation();
    SetzeScrollPos(k.S, 4);
    return wahl;
}

void ZeigeMeldungNr(int n) {
    if (n >= 0 && n < 18) Meldung(Texte.Meldungstext[n].c_str());
    NimmFont(FontStandard);
}
