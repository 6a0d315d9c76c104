// The film player's font routines and subtitles.
#include "present/aniplay/anitext.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "present/aniplay/aniausgabe.h"
#include "present/aniplay/anispieler.h"
#include "scrmodul/graphics/font.h"

namespace {

// Offset of the height within a font block (file offset - 90).
constexpr int PosHoehe = 20;

FontKopf* AktuellerFont = nullptr;
int32_t AktuelleGroesse = 0;  // bytes of the current font's block
struct GeladenerFont {
    FontKopf* Font;
    int32_t Groesse;
};
std::vector<GeladenerFont> Geladene;
int TextRot = 255, TextGruen = 255, TextBlau = 255;
int Zeichnerart = 2;

uint16_t Be16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

int32_t GroesseVon(const FontKopf* f) {
    for (const GeladenerFont& g : Geladene)
        if (g.Font == f) return g.Groesse;
    return 0;
}

/// The library's check and conversion of the header, and a height the subtitle rows can draw.
bool PruefeUndWandle(uint8_t* block, int32_t groesse) {
    if (groesse < 52) return false;
    const int hoehe = static_cast<int16_t>(Be16(block + PosHoehe));
    if (hoehe <= 0 || hoehe > 32) return false;
    return PruefeUndWandleFontKopf(block, long{groesse} + FontVorspann);
}
int ErsterKern(const char* text) {
    if (!AktuellerFont || !text || !*text) return 0;
    return AktuellerFont->Kern(AktuellerFont->Code(text[0]));
}
int BreiteN(const char* text, int n) {
    int summe = 0;
    for (int i = 0; i < n && text[i]; ++i) summe += AniZeichenBreite(static_cast<unsigned char>(text[i]));
    return summe;
}

}  // namespace

FontKopf* LadeAniFont(const char* name) {
    if (!name || !*name || !AniZugriff.Oeffnen) return nullptr;
    void* datei = AniZugriff.Oeffnen(name, "rb");
    if (!datei) return nullptr;
    // The hooks have no size slot: the file is read to its end.
    std::vector<uint8_t> bytes;
    uint8_t stueck[4096];
    for (size_t n; (n = AniZugriff.Lesen(stueck, 1, sizeof stueck, datei)) > 0;) {
        bytes.insert(bytes.end(), stueck, stueck + n);
        if (bytes.size() > 4u * 1024 * 1024) break;
    }
    AniZugriff.Schliessen(datei);
    if (bytes.size() <= 90 || bytes.size() > 4u * 1024 * 1024) return nullptr;
    const auto groesse = static_cast<int32_t>(bytes.size() - 90);
    auto* block = static_cast<uint8_t*>(AniZugriff.Belegen(groesse));
    if (!block) return nullptr;
    std::memcpy(block, bytes.data() + 90, static_cast<size_t>(groesse));
    if (!PruefeUndWandle(block, groesse)) {
        AniZugriff.Freigeben(block);
        return nullptr;
    }
    auto* font = reinterpret_cast<FontKopf*>(block);
    Geladene.push_back({font, groesse});
    if (!AktuellerFont) SetzeAniFont(font);
    return font;
}

void SetzeAniFont(FontKopf* font) {
    AktuellerFont = font;
    AktuelleGroesse = font ? GroesseVon(font) : 0;
    if (font && AktuelleGroesse == 0) AktuellerFont = nullptr;  // only fonts of this loader are trusted
}
FontKopf* HoleAniFont() {
    return AktuellerFont;
}

void GibAniFontFrei(FontKopf* font) {
    if (!font) return;
    const auto it =
        std::find_if(Geladene.begin(), Geladene.end(), [&](const GeladenerFont& g) { return g.Font == font; });
    if (it == Geladene.end()) return;
    Geladene.erase(it);
    if (AktuellerFont == font) SetzeAniFont(nullptr);
    AniZugriff.Freigeben(font);
}

int AniFontHoehe() {
    return AktuellerFont ? AktuellerFont->Hoehe() : 0;
}

int AniZeichenBreite(int zeichen) {
    if (!AktuellerFont) return 0;
    const int c = AktuellerFont->Code(zeichen);
    return AktuellerFont->Vorschub(c) + AktuellerFont->Kern(c);
}
int AniZeichenVersatz(int zeichen) {
    return AktuellerFont ? AktuellerFont->Kern(AktuellerFont->Code(zeichen)) : 0;
}

int AniTextBreite(const char* text) {
    if (!AktuellerFont || !text) return 0;
    const int k = ErsterKern(text);
    return BreiteN(text, static_cast<int>(std::strlen(text))) + (k < 0 ? -k : 0);
}

int AniTextPasst(const char* text, int breite) {
    if (!AktuellerFont || !text) return 0;
    const int k = ErsterKern(text);
    int summe = k < 1 ? -k : 0;
    int luecke = 0;
    int i = 0;
    for (; text[i]; ++i) {
        if (text[i] == ' ') luecke = i;
        summe += AniZeichenBreite(static_cast<unsigned char>(text[i]));
        if (summe > breite) return luecke;
    }
    return i;
}

int AniTextZeilen(const char* text, int breite) {
    if (!AktuellerFont || !text) return 0;
    int zeilen = 0;
    while (*text) {
        const int n = AniTextPasst(text, breite);
        if (n == 0) break;
        ++zeilen;
        text += n;
        if (*text) ++text;
    }
    return zeilen;
}

const char* ZeichneAniText(int y, int x, int breite, const char* text, int ausrichtung) {
    if (!AktuellerFont || !text) return nullptr;
    const int n = AniTextPasst(text, breite);
    if (n == 0) return nullptr;
    const int w = BreiteN(text, n);
    int start = x;
    if (ausrichtung == 1) start = x + (breite - w) / 2 - ((breite - w) < 0 && (breite - w) % 2 ? 1 : 0);
    if (ausrichtung == 2) start = x + breite - w;
    const int k = ErsterKern(text);
    if (k <= 0) start -= k;
    const int oben = y - AktuellerFont->Hoehe() + 1;
    for (int i = 0; i < n; ++i) start = ZeichneAniGlyphe(static_cast<unsigned char>(text[i]), start, oben, 0);
    return text[n] ? text + n + 1 : text + n;
}

void SetzeAniTextFarbe(int r, int g, int b) {
    TextRot = r;
    TextGruen = g;
    TextBlau = b;
}
void HoleAniTextFarbe(int& r, int& g, int& b) {
    r = TextRot;
    g = TextGruen;
    b = TextBlau;
}

void SetzeGlyphenZeichner(int art) {
    if (art >= 1 && art <= 5) Zeichnerart = art;
}

int ZeichneAniGlyphe(int zeichen, int x, int y, int zentriert) {
    const FontKopf* f = AktuellerFont;
    if (!f) return x;
    const int c = f->Code(zeichen);
    const int i = c - f->ErstesZeichen();
    const uint8_t* ort = f->Block() + f->OrtPos() + 4 * i;
    const int o = Be16(ort), w = Be16(ort + 2);
    const int vorschub = f->Vorschub(c), kern = f->Kern(c);
    if (zentriert)
        x -= (vorschub + kern) / 2;
    else
        x += kern;
    const int bpp = AniSchirm.BytesProPixel;
    const uint32_t wert = Zeichnerart == 1 ? 255u : PackeFarbe(TextRot, TextGruen, TextBlau);
    const int breite = std::min(w, 32 - (o % 8));
    const int64_t ende = AktuelleGroesse;
    for (int r = 0; r < f->Hoehe(); ++r) {
        const int64_t pos = int64_t{f->BitmapPos()} + o / 8 + int64_t{r} * f->Modulo();
        uint32_t bits = 0;
        for (int b = 0; b < 4; ++b) bits = (bits << 8) | (pos + b < ende ? f->Block()[pos + b] : 0u);
        bits <<= (o % 8);
        for (int j = 0; j < breite; ++j) {
            if (!(bits & (0x80000000u >> j))) continue;
            uint8_t* p = AniPixelStelle(x + j, y + r);
            if (!p) continue;
            if (bpp == 1)
                *p = static_cast<uint8_t>(wert);
            else
                std::memcpy(p, &wert, static_cast<size_t>(std::min(bpp, 4)));
        }
    }
    return x + vorschub;
}

void AniTextUmsetzen(char* text) {
    for (; text && *text; ++text) *text = static_cast<char>(ZeichenTabelle[static_cast<unsigned char>(*text)]);
}

// ---------------------------------------------------------------------------------------------
// Subtitles

namespace {

struct UntertitelZustand {
    std::vector<char> Kopie;  // fields separated by zero bytes
    size_t Ende = 0;          // offset of the empty field that ends the list
    size_t Lesestelle = 0;
    bool Vorhanden = false, Fertig = false, ErsterAufruf = true;
    int32_t Bildrate = 0;
    Untertitel Aktuell, Naechster;
    int32_t NaechsteSeite = 0, BilderJeSeite = 0;
    const char* Rest = nullptr;
    // What stands on the screen, drawn again after every frame: a full-screen film's next frame
    // would otherwise cut through the speaker strip and the page.
    struct Gezeigt {
        const char* Text = nullptr;  // the speaker, or where the page's text begins
        uint8_t Rot = 0, Gruen = 0, Blau = 0;
    } Sprecher, Seite, Eintrag;  // Eintrag: the colour of the current entry's pages
};
UntertitelZustand U;

/// One entry of four fields from the scan offset; false when the list ends inside it.
bool ParseEintrag(Untertitel& e) {
    const char* felder[4];
    size_t pos = U.Lesestelle;
    for (const char*& feld : felder) {
        if (pos >= U.Ende) return false;
        feld = U.Kopie.data() + pos;
        pos += std::strlen(feld) + 1;
    }
    int mm = 0, ss = 0, hh = 0, r = 0, g = 0, b = 0;
    std::sscanf(felder[0], "%d:%d:%d", &mm, &ss, &hh);
    std::sscanf(felder[1], "%d,%d,%d", &r, &g, &b);
    e = Untertitel{};
    e.Minuten = static_cast<uint8_t>(mm);
    e.Sekunden = static_cast<uint8_t>(ss);
    e.Hundertstel = static_cast<uint8_t>(hh);
    e.Rot = static_cast<uint8_t>(std::clamp(r, 0, 255));
    e.Gruen = static_cast<uint8_t>(std::clamp(g, 0, 255));
    e.Blau = static_cast<uint8_t>(std::clamp(b, 0, 255));
    e.Sprecher = felder[2];
    e.Text = felder[3];
    const int64_t zeit = int64_t{hh} + int64_t{ss} * 100 + int64_t{mm} * 6000;
    e.Startbild = static_cast<int32_t>(std::max<int64_t>(0, int64_t{U.Bildrate} * zeit / 10000));
    U.Lesestelle = pos;
    return true;
}

}  // namespace

void UntertitelInit(const char* text, int32_t bildrate) {
    U = UntertitelZustand{};
    U.Bildrate = bildrate;
    if (!text) return;
    U.Vorhanden = true;
    const size_t n = std::strlen(text);
    U.Kopie.assign(text, text + n);
    U.Kopie.push_back(0);
    U.Kopie.push_back(0);
    // Separators become string ends; the list ends at the first empty field or at the string's end.
    U.Ende = n;
    for (size_t i = 0; i < n; ++i) {
        if (U.Kopie[i] == '_') U.Kopie[i] = 0;
        if (U.Kopie[i] == 0 && (U.Kopie[i + 1] == '_' || U.Kopie[i + 1] == 0)) {
            U.Ende = i + 1;
            U.Kopie[i + 1] = 0;
            break;
        }
    }
}

int UntertitelNaechster(Untertitel& aktuell, Untertitel& naechster) {
    if (!U.Vorhanden) {
        aktuell.Startbild = -1;
        return -1;
    }
    if (U.Fertig) {
        if (aktuell.Startbild == -1) return -1;
        aktuell = naechster;
        return 0;
    }
    if (U.ErsterAufruf) {
        U.ErsterAufruf = false;
        if (!ParseEintrag(aktuell)) aktuell = Untertitel{};
    } else {
        aktuell = naechster;
    }
    if (!ParseEintrag(naechster)) {
        naechster = Untertitel{};
        U.Fertig = true;
    }
    return 0;
}

namespace {

void ZeichneSprecher(const UntertitelZustand::Gezeigt& sprecher) {
    const int fh = AniFontHoehe();
    SetzeAniTextFarbe(sprecher.Rot, sprecher.Gruen, sprecher.Blau);
    AniFuelleRechteck(0, 5, AniSchirm.Breite, fh, 0, 0, 0, 0);
    ZeichneAniText(fh + 5, 0, AniSchirm.Breite, sprecher.Text, 1);
}

/// The two lines of a page from `seite.Text` on; the rest of the text that did not fit.
const char* ZeichneSeite(const UntertitelZustand::Gezeigt& seite) {
    const int ws = AniSchirm.Breite, hs = AniSchirm.Hoehe;
    const int fh = AniFontHoehe();
    SetzeAniTextFarbe(seite.Rot, seite.Gruen, seite.Blau);
    AniFuelleRechteck(0, hs - 2 * fh, ws, 2 * fh, 0, 0, 0, 0);
    const char* rest = ZeichneAniText(hs - 1 - fh, 0, ws, seite.Text, 1);
    if (rest && *rest) rest = ZeichneAniText(hs - 1, 0, ws, rest, 1);
    return rest;
}

}  // namespace

void ZeigeUntertitel(int32_t bild, int32_t bildAnzahl) {
    if (!U.Vorhanden) return;
    if (U.ErsterAufruf) UntertitelNaechster(U.Aktuell, U.Naechster);
    const int ws = AniSchirm.Breite;
    bool neuerSprecher = false, neueSeite = false;
    if (U.Aktuell.Startbild != -1 && bild >= U.Aktuell.Startbild) {
        SetzeAniTextFarbe(U.Aktuell.Rot, U.Aktuell.Gruen, U.Aktuell.Blau);
        const int zeilen = AniTextZeilen(U.Aktuell.Text, ws);
        const int32_t ende = U.Naechster.Startbild != -1 ? U.Naechster.Startbild : bildAnzahl;
        if (zeilen < 1)
            U.BilderJeSeite = U.Naechster.Startbild - U.Aktuell.Startbild;
        else
            U.BilderJeSeite = (ende - U.Aktuell.Startbild) / ((zeilen + 1) / 2);
        U.NaechsteSeite = U.Aktuell.Startbild;
        U.Sprecher = {U.Aktuell.Sprecher, U.Aktuell.Rot, U.Aktuell.Gruen, U.Aktuell.Blau};
        ZeichneSprecher(U.Sprecher);
        neuerSprecher = true;
        U.Rest = U.Aktuell.Text;
        U.Eintrag = U.Sprecher;
        UntertitelNaechster(U.Aktuell, U.Naechster);
    }
    if (bild >= U.NaechsteSeite && U.Rest && *U.Rest) {
        U.Seite = U.Eintrag;
        U.Seite.Text = U.Rest;
        U.Rest = ZeichneSeite(U.Seite);
        neueSeite = true;
        U.NaechsteSeite += std::max(1, U.BilderJeSeite);
    }
    // The strip and the last page stay until the next entry replaces them.
    if (!neuerSprecher && U.Sprecher.Text) ZeichneSprecher(U.Sprecher);
    if (!neueSeite && U.Seite.Text) ZeichneSeite(U.Seite);
}

void UntertitelEnde() {
    U = UntertitelZustand{};
}
