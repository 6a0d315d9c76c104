// Dialog widgets, the video-settings dialog and the [VIDEO.CFG] rewriter.
#include "programs/einrichtung/dialoge.h"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/textkasten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

Videoeinstellung VideoEinstellung;
Schirmmass SchirmGroesse;

namespace {

std::string videoIni = "kori.ini";

void WarteLos() {
    while (MausTasten() != 0) {
    }
}

/// Waits until no button is down and no key waits; waiting keys are read and dropped.
void WarteRuhe() {
    for (;;) {
        while (PruefeTaste()) HoleTaste();
        if (MausTasten() == 0 && !PruefeTaste()) return;
    }
}

void ZeichnePaneel(int x, int y, int w, int h, int hRahmen, int fuellung) {
    ZeichneRahmen(x, y, w, hRahmen, 1, 1);
    ZeichneRahmen(x + 1, y + 1, w - 1, h, 1, 7);
    FuelleRechteck(x + 1, y + 1, w - 2, h - 1, fuellung);
}

/// One line twice: the shadow, then the text one pixel left and up.
void SchreibeMitSchatten(int grundlinie, int x, int w, const char* text, int ausrichtung, int schatten, int farbe) {
    SetzeTextFarbe(schatten);
    SchreibeText(grundlinie, x + 1, w, text, ausrichtung, 0);
    SetzeTextFarbe(farbe);
    SchreibeText(grundlinie - 1, x, w, text, ausrichtung, 0);
}

/// Word-wrapped lines from line `erste` on, at x with width w, shadow colour 0.
void SchreibeUmbrochen(int x, int y, int w, int erste, const char* text, int textfarbe) {
    const int fh = FontHoehe();
    const char* rest = text;
    for (int i = erste; rest && *rest; ++i) {
        const int grundlinie = y + fh + 2 + i * (fh + 2);
        SetzeTextFarbe(0);
        SchreibeText(grundlinie + 1, x + 1, w, rest, Zentriert, 0);
        SetzeTextFarbe(textfarbe);
        const char* danach = SchreibeText(grundlinie, x, w, rest, Zentriert, 0);
        if (!danach || danach == rest) break;
        rest = danach;
    }
}

/// A button face with its label, as the Ok and Ja/Nein buttons are drawn.
void ZeichneTextknopf(int bx, int by, int bw, int fuellung, const char* text, int textfarbe) {
    const int fh = FontHoehe();
    ZeichneRahmen(bx, by, bw, fh + 5, 1, 1);
    ZeichneRahmen(bx + 1, by + 1, bw - 1, fh + 4, 1, 7);
    FuelleRechteck(bx + 1, by + 1, bw - 2, fh + 3, fuellung);
    SchreibeMitSchatten(by + (fh + 4) / 2 + fh / 2, bx, bw, text, Zentriert, 7, textfarbe);
}

struct GesicherterBereich {
    RlesSet* Satz = nullptr;
    int X = 0, Y = 0;
    GesicherterBereich(int x, int y, int w, int h) : Satz(HoleBereich(x, y, w, h)), X(x), Y(y) {}
    void Zurueck() {
        if (!Satz) return;
        MausVerstecken();
        ZeigeBrushDeckend(Satz, 0, X, Y);
        MausZeigen();
        FreiBrush(Satz);
        Satz = nullptr;
    }
    ~GesicherterBereich() { Zurueck(); }
    GesicherterBereich(const GesicherterBereich&) = delete;
    GesicherterBereich& operator=(const GesicherterBereich&) = delete;
};

}  // namespace

void SetzeVideoIni(const char* pfad) {
    videoIni = pfad;
}

std::string Dostext(const char* utf8) {
    static const struct {
        const char* utf8;
        char dos;
    } umlaute[] = {{"ä", '\x84'}, {"ö", '\x94'}, {"ü", '\x81'}, {"Ä", '\x8E'},
                   {"Ö", '\x99'}, {"Ü", '\x9A'}, {"ß", '\xE1'}};
    std::string aus;
    for (const char* p = utf8; *p;) {
        bool gefunden = false;
        for (const auto& u : umlaute)
            if (std::strncmp(p, u.utf8, 2) == 0) {
                aus += u.dos;
                p += 2;
                gefunden = true;
                break;
            }
        if (!gefunden) aus += *p++;
    }
    return aus;
}

int WarteAufKlick(int n) {
    WarteLos();
    for (int i = 0; i < n; ++i) {
        if (int t = MausTasten()) return t;
        WarteRetrace(5);
        if (int t = MausTasten()) return t;
    }
    return n;
}

void ZeichneKnopf(int x, int y, int w, int h, uint8_t gewaehlt) {
    ZeichneRahmen(x, y, w, h, 1, 7);
    ZeichneRahmen(x + 1, y + 1, w - 1, h - 1, 1, 6);
    FuelleRechteck(x + 1, y + 1, w - 2, h - 2, 1);
    if (gewaehlt == 1) FuelleRechteck(x + 2, y + 2, w - 4, h - 4, 2);
}

void ZeigeTitel(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe) {
    const int alt = HoleTextFarbe();
    const int fh = FontHoehe();
    ZeichnePaneel(x, y, w, h, h + 1, fuellung);
    SchreibeMitSchatten(y + h / 2 - fh / 2 + fh, x + 4, w - 10, text, Zentriert, 7, textfarbe);
    SetzeTextFarbe(alt);
}

void ZeigeHilfetext(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe) {
    const int alt = HoleTextFarbe();
    MausVerstecken();
    ZeichnePaneel(x, y, w, h, h, fuellung);
    SchreibeUmbrochen(x + 5, y, w - 10, 0, text, textfarbe);
    MausZeigen();
    SetzeTextFarbe(alt);
}

void MeldungOk(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe) {
    const int alt = HoleTextFarbe();
    const int fh = FontHoehe();
    MausVerstecken();
    GesicherterBereich bereich(x, y, w, h + 1);
    ZeichnePaneel(x, y, w, h, h, fuellung);
    SchreibeUmbrochen(x + fh, y, w - 2 * fh, 1, text, textfarbe);
    const int bx = x + w / 2 - 15, by = y + h - 3 * fh;
    ZeichneTextknopf(bx, by, 30, fuellung, "Ok", textfarbe);
    MausZeigen();
    for (;;) {
        if (MausTasten() != 0 && MausImBereich(bx + 1, by + 1, 28, fh + 4)) break;
        if (PruefeTaste()) break;
    }
    WarteRuhe();
    SetzeTextFarbe(alt);
    bereich.Zurueck();
}

int JaNeinKasten(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe) {
    WarteLos();
    const int alt = HoleTextFarbe();
    const int fh = FontHoehe();
    MausVerstecken();
    GesicherterBereich bereich(x, y, w, h + 1);
    ZeichnePaneel(x, y, w, h, h, fuellung);
    SchreibeUmbrochen(x + fh, y, w - 2 * fh, 1, text, textfarbe);
    const int bw = 2 * TextBreite("Nein");
    const int jaX = x + w / 2 - w / 4 - bw / 2, neinX = x + w / 2 + w / 4 - bw / 2, by = y + h - 3 * fh;
    ZeichneTextknopf(jaX, by, bw, fuellung, "Ja", textfarbe);
    ZeichneTextknopf(neinX, by, bw, fuellung, "Nein", textfarbe);
    MausZeigen();
    int ergebnis = -1;
    while (ergebnis < 0) {
        const int t = MausTasten();
        if (t == MausRechts)
            ergebnis = 2;
        else if (t == MausLinks && MausImBereich(neinX + 1, by + 1, bw - 2, fh + 3))
            ergebnis = 0;
        else if (t == MausLinks && MausImBereich(jaX + 1, by + 1, bw - 2, fh + 3))
            ergebnis = 1;
    }
    WarteRuhe();
    SetzeTextFarbe(alt);
    bereich.Zurueck();
    return ergebnis;
}

void EingabeFeld(int x, int y, int w, int h, char* text, int fuellung, int textfarbe) {
    const int alt = HoleTextFarbe();
    const int fh = FontHoehe();
    MausVerstecken();
    GesicherterBereich bereich(x, y, w, h + 1);
    ZeichnePaneel(x, y, w, h, h, fuellung);
    HoleBildschirm();
    SetzeTextFarbe(textfarbe);
    MausZeigen();
    if (const char* ergebnis = Eingabezeile(text, x + 5, y + h / 2 - fh / 2 + fh, w - 10, 50, 0, 0, 0)) {
        std::strncpy(text, ergebnis, 50);
        text[50] = 0;
    }
    SetzeTextFarbe(alt);
    bereich.Zurueck();
    HoleBildschirm();
    WarteRuhe();
}

void ZeigeHintergrund(const char* name) {
    if (LadeBild(name) != 0) ScrmFehler("LadeBild");
    BildschirmAus();
    ZeigeBild(0);
    ZeigeSeite(0);
    MausSetze(SchirmGroesse.Breite / 2, SchirmGroesse.Hoehe / 2);
    WarteRetrace(1);
    BildschirmAn();
}

// ---------------------------------------------------------------------------------------------
// Videosetup

namespace {

constexpr int VsW = 250, VsH = 170, VsX = 160 - VsW / 2, VsY = 100 - VsH / 2;
constexpr int NeinSpalte = VsX + VsW - 56, JaSpalte = VsX + VsW - 24;

int ZeilenY(int k) {
    return VsY + 20 + k * (FontHoehe() + 4);
}

const char* const HilfeAllgemein =
    "Um genauere Informationen zu den einzelnen Punkten zu bekommen; ziehen Sie die Maus einfach auf die Felder.";
const char* const HilfeScroll =
    "Bei den 3 mal 640 breiten Bildschirmen kann der Hardwarescroll der Grafikkarte genutzt werden, wenn er "
    "unterstützt wird.";
const char* const HilfeFarben =
    "Stellen Sie hier bitte ein, mit wieviel Farben die Videos wiedergegeben werden sollen. Achtung nicht jede "
    "Grafikkarte unterstützt jede Farbtiefe.";
const char* const HilfeRgb =
    "Bei manchen Grafikkarten müssen die Rot; Grün und Blau Werte RGB  bei der Videowiedergabe vertauscht werden.";
const char* const HilfeFlicker =
    "Bei manchen Grafikkarten treten in regelmäßigen Abständen verschobene Zeilen in Breitbildschirmen auf. Wenn "
    "sie solche Erscheinungen bei der Einstellung nein haben, wählen Sie hier bitte ja aus.";

void ZeigeHilfe(const char* text) {
    const int fh = FontHoehe();
    ZeigeHilfetext(VsX + 10, VsY + VsH - 8 * fh - 20, VsW - 20, 8 * fh, text, 6, 1);
}

}  // namespace

void Videosetup() {
    const int fh = FontHoehe();
    WarteLos();
    MausVerstecken();
    GesicherterBereich bereich(VsX, VsY, VsW + 2, VsH + 2);
    MausZeigen();
    ZeigeTitel(10, VsY - 15, 300, 10, "Videosetup ", 6, 1);
    ZeigeTitel(VsX, VsY, VsW, VsH, " ", 6, 6);
    const int okX = VsX + VsW / 2 - 10, okY = VsY + VsH - 3 * fh;
    ZeigeTitel(okX, okY, 20, 2 * fh, "Ok", 6, 1);
    ZeigeHilfe(Dostext(HilfeAllgemein).c_str());

    struct Zeile {
        int k;
        const char* text;
        bool zweiKnoepfe;
    };
    const Zeile zeilen[] = {{0, "Hardwarescroll", true},
                            {1, "Video 640x480 256 Farben", false},
                            {2, "Video 640x480 32k Farben", false},
                            {3, "Video 640x480 64k Farben", false},
                            {4, "Video 640x480 16M Farben", false},
                            {6, "Flicker beim Breitbildschirmscroll", true},
                            {8, "Beim Video RGB Werte vertauschen", true}};
    MausVerstecken();
    for (const Zeile& z : zeilen) {
        SetzeTextFarbe(0);
        SchreibeText(ZeilenY(z.k) + fh, VsX + 20, NeinSpalte - VsX - 22, z.text, Linksbuendig, 0);
        if (z.zweiKnoepfe) {
            // centred on the box, on the baseline one font height above its top
            SchreibeText(ZeilenY(z.k) - fh, NeinSpalte + 4 - 20, 40, "nein", Zentriert, 0);
            SchreibeText(ZeilenY(z.k) - fh, JaSpalte + 4 - 20, 40, "ja", Zentriert, 0);
        }
    }
    VideoEinstellung = Videoeinstellung{};
    auto zeichneGruppe = [](int k, int gewaehlt) {  // gewaehlt: 0 nein, 1 ja
        ZeichneKnopf(NeinSpalte, ZeilenY(k), 8, 8, gewaehlt == 0);
        ZeichneKnopf(JaSpalte, ZeilenY(k), 8, 8, gewaehlt == 1);
    };
    auto zeichneFarben = [](int gewaehlt) {  // row 1 .. 4
        for (int k = 1; k <= 4; ++k) ZeichneKnopf(JaSpalte, ZeilenY(k), 8, 8, k == gewaehlt);
    };
    zeichneGruppe(0, 1);
    zeichneFarben(1);
    zeichneGruppe(6, 0);
    zeichneGruppe(8, 0);
    MausZeigen();

    auto imKnopf = [](int x, int k) { return MausImBereich(x, ZeilenY(k), 8, 8) != 0; };
    auto treffer = [&](int x, int k) { return MausTasten() == MausLinks && imKnopf(x, k); };
    auto setze = [&](auto zeichnen) {
        MausVerstecken();
        zeichnen();
        MausZeigen();
        WarteLos();
    };
    bool hilfeScroll = false, hilfeFarben = false, hilfeRgb = false, hilfeFlicker = false;
    for (;;) {
        const int tiefen[5] = {0, 8, 32, 64, 16};
        if (treffer(NeinSpalte, 0)) setze([&] { VideoEinstellung.Breitbildschirm = 0, zeichneGruppe(0, 0); });
        if (treffer(JaSpalte, 0)) setze([&] { VideoEinstellung.Breitbildschirm = 1, zeichneGruppe(0, 1); });
        if (treffer(NeinSpalte, 8)) setze([&] { VideoEinstellung.RGB_Tausch = 0, zeichneGruppe(8, 0); });
        if (treffer(JaSpalte, 8)) setze([&] { VideoEinstellung.RGB_Tausch = 1, zeichneGruppe(8, 1); });
        if (treffer(NeinSpalte, 6)) setze([&] { VideoEinstellung.Flicker = 0, zeichneGruppe(6, 0); });
        if (treffer(JaSpalte, 6)) setze([&] { VideoEinstellung.Flicker = 1, zeichneGruppe(6, 1); });
        for (int k = 1; k <= 4; ++k)
            if (treffer(JaSpalte, k)) setze([&] { VideoEinstellung.Farbtiefe = tiefen[k], zeichneFarben(k); });

        auto hover = [&](bool drin, bool& flag, const char* text) {
            if (drin && !flag) ZeigeHilfe(Dostext(text).c_str());
            flag = drin;
        };
        hover(imKnopf(NeinSpalte, 0) || imKnopf(JaSpalte, 0), hilfeScroll, HilfeScroll);
        hover(imKnopf(JaSpalte, 1) || imKnopf(JaSpalte, 2) || imKnopf(JaSpalte, 3) || imKnopf(JaSpalte, 4), hilfeFarben,
              HilfeFarben);
        hover(imKnopf(NeinSpalte, 8) || imKnopf(JaSpalte, 8), hilfeRgb, HilfeRgb);
        hover(imKnopf(NeinSpalte, 6) || imKnopf(JaSpalte, 6), hilfeFlicker, HilfeFlicker);
        if (MausImBereich(okX, okY, 20, 2 * fh) && MausTasten() == MausLinks) break;
    }
    WarteLos();
    bereich.Zurueck();
    SetzeTextFarbe(0);
    SchreibeVideoCfg(videoIni.c_str());
}

void SchreibeVideoCfg(const char* datei) {
    const int n = DateiLaenge(datei);
    if (n < 0) ScrmFehler("%s kann nicht gelesen werden", datei);
    const size_t kapazitaet = static_cast<size_t>(n) + Wachstumsreserve;
    std::vector<char> puffer(kapazitaet, 0);
    if (n > 0 && LeseDateiTeil(datei, puffer.data(), n, 0, 0) != n) ScrmFehler("%s kann nicht gelesen werden", datei);
    char* text = puffer.data();
    const size_t laenge = std::strlen(text);

    // The five lines below the header, each up to CR or LF, at most 49 characters; a line that opens
    // the next section ends them.
    std::string zeilen[5];
    for (size_t i = 0; i < laenge; ++i) {
        if (text[i] != '[') continue;
        size_t e = i + 1;
        std::string name;
        while (e < laenge && text[e] != ']' && text[e] != '\r' && text[e] != '\n') {
            if (name.size() < 99) name += static_cast<char>(Gross(text[e]));
            ++e;
        }
        if (name != "VIDEO.CFG") {
            i = e - 1;
            continue;
        }
        while (e < laenge && text[e] != '\n') ++e;
        if (e < laenge) ++e;
        for (int k = 0; k < 5 && e < laenge; ++k) {
            if (text[e] == '[') break;
            size_t z = e;
            while (z < laenge && text[z] != '\r' && text[z] != '\n') ++z;
            zeilen[k].assign(text + e, std::min<size_t>(z - e, 49));
            while (z < laenge && text[z] != '\n') ++z;
            e = z < laenge ? z + 1 : z;
        }
        break;
    }
    const Videoeinstellung& v = VideoEinstellung;
    const std::string neu[5] = {
        fmt::format("Resolution =  {}", v.Resolution), fmt::format("Farbtiefe  =  {}", v.Farbtiefe),
        fmt::format("RGB_Tausch =  {}", v.RGB_Tausch), fmt::format("Breitbildschirm =  {}", v.Breitbildschirm),
        fmt::format("Flicker    =  {}", v.Flicker)};
    for (int k = 0; k < 5; ++k) ErsetzeText(text, kapazitaet, zeilen[k].c_str(), neu[k].c_str());
    const int32_t schreiben = static_cast<int32_t>(std::strlen(text));
    if (SchreibeDateiSicher(datei, text, schreiben, 0) != schreiben && schreiben > 0)
        ScrmFehler("%s kann nicht geschrieben werden", datei);
    if (schreiben == 0 && SchreibeDatei(datei, text, 0, 0) != 0) ScrmFehler("%s kann nicht geschrieben werden", datei);
}

// ---------------------------------------------------------------------------------------------
// Text search and replace

const char* SucheTextOhneGross(const char* text, const char* muster) {
    const size_t lt = std::strlen(text), lm = std::strlen(muster);
    if (lm == 0 || lm > lt) return nullptr;
    for (size_t i = 0; i + lm <= lt; ++i) {
        size_t k = 0;
        while (k < lm && Gross(text[i + k]) == Gross(muster[k])) ++k;
        if (k == lm) return text + i;
    }
    return nullptr;
}

namespace {

/// Replaces from `ab` on; `suche` finds the next match. Stops where the text would outgrow its room.
template <typename Suche>
int Ersetze(char* text, size_t kapazitaet, const char* alt, const char* neu, Suche suche) {
    const size_t la = std::strlen(alt), ln = std::strlen(neu);
    if (la == 0) return -1;
    size_t laenge = std::strlen(text);
    int ergebnis = -1;
    char* ab = text;
    while (char* m = const_cast<char*>(suche(ab, alt))) {
        if (laenge - la + ln + 1 > kapazitaet) break;
        std::memmove(m + ln, m + la, laenge - static_cast<size_t>(m - text) - la + 1);
        std::memcpy(m, neu, ln);
        laenge = laenge - la + ln;
        ab = m + ln;
        ergebnis = 0;
    }
    return ergebnis;
}

}  // namespace

int ErsetzeText(char* text, size_t kapazitaet, const char* alt, const char* neu) {
    return Ersetze(text, kapazitaet, alt, neu, SucheTextOhneGross);
}

int FindeText(const char* text, const char* muster) {
    if (!*text) return -1;
    const char* m = std::strstr(text, muster);
    return m ? static_cast<int>(m - text) : -1;
}

int ErsetzeTextNeu(char* text, size_t kapazitaet, const char* alt, const char* neu) {
    Ersetze(text, kapazitaet, alt, neu, [](const char* t, const char* a) -> const char* {
        const int i = FindeText(t, a);
        return i < 0 ? nullptr : t + i;
    });
    return -1;
}
