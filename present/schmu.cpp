// Ambient animations.
#include "present/schmu.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "present/einblendung.h"
#include "present/palzyklus.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/foto.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/klangstart.h"

namespace {

constexpr int BrushTabelle = 40;
constexpr int ZeilenLaenge = 150;
constexpr int BlockZeilen = 26;
constexpr int KopfLaenge = 200;

struct Geteilt {
    std::string Name;
    RlesSet* Set;
};

struct Modul {
    int Anzahl = 0;
    SchmuObjekt* Objekte = nullptr;
    std::vector<Geteilt> Sets;
    bool Geladen = false, Gestoppt = false, Eingefroren = false;
    char Verzeichnis[80] = {};
    uint32_t Neustartzeit = 0;
};
Modul M;

/// The library's stop has freed every block: forget the objects.
void VergissSchmu() {
    M.Objekte = nullptr;
    M.Anzahl = 0;
    M.Sets.clear();
    M.Geladen = false;
}

void TrenneSchmuZeile(std::string& zeile, const char* weitere = "") {
    for (char& c : zeile) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127 || c == ':' || c == ',' || c == ';' || std::strchr(weitere, c)) c = ' ';
    }
}

std::vector<std::string> Woerter(const std::string& zeile) {
    std::vector<std::string> w;
    std::string wort;
    for (const char c : zeile) {
        if (static_cast<unsigned char>(c) <= ' ') {
            if (!wort.empty()) w.push_back(wort);
            wort.clear();
        } else {
            wort += c;
        }
    }
    if (!wort.empty()) w.push_back(wort);
    return w;
}

int Zahl(const std::vector<std::string>& w, size_t i, int standard = 0) {
    return i < w.size() ? std::atoi(w[i].c_str()) : standard;
}

std::string Gross(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool LeseEinzeln(Strom* datei, std::string& zeile) {
    char puffer[KopfLaenge + 1];
    if (!LeseIniZeile(puffer, sizeof puffer, datei)) return false;
    zeile = puffer;
    return true;
}

/// A block: leading empty and comment lines skipped, then lines joined without a separator up to an
/// empty line, a comment line or the end; at most 26 physical lines in all.
std::string LeseSchmuZeilen(Strom* datei) {
    std::string block;
    bool angefangen = false;
    for (int n = 0; n < BlockZeilen; ++n) {
        char puffer[ZeilenLaenge + 1] = {};
        if (!Dateizugriff.LeseZeile(puffer, sizeof puffer, datei)) break;
        size_t laenge = std::strlen(puffer);
        if (laenge && puffer[laenge - 1] == '\n') puffer[--laenge] = 0;
        if (laenge && puffer[laenge - 1] == '\r') puffer[--laenge] = 0;
        const char* erstes = puffer;
        while (*erstes == ' ' || *erstes == '\t') ++erstes;
        const bool leer = *erstes == 0, kommentar = *erstes == ';';
        if (leer || kommentar) {
            if (angefangen) break;
            continue;
        }
        angefangen = true;
        block += puffer;
    }
    return block;
}

RlesSet* HoleSet(const std::string& name) {
    for (const Geteilt& g : M.Sets)
        if (g.Name == name) return g.Set;
    // More distinct files than the table holds: the object draws nothing.
    if (static_cast<int>(M.Sets.size()) >= BrushTabelle) return nullptr;
    RlesSet* set = LoadBrush(name.c_str());
    if (set) M.Sets.push_back({name, set});
    return set;
}

void SpritePosition(RlesSet* set, int sprite, int& x, int& y) {
    int aus[4] = {-1, -1, 0, 0};
    x = y = 0;
    if (!set || sprite < 0) return;
    BrushGroesse(set, sprite, aus);
    if (aus[0] == -1) return;
    x = aus[2];
    y = aus[3];
}

void LeseKoordinaten(Strom* datei, SchmuObjekt& o, const std::vector<int16_t>& sprites, int kopfX, int kopfY) {
    std::string zeile;
    if (!LeseEinzeln(datei, zeile)) zeile.clear();
    const std::string art = zeile.substr(0, 7);
    int eintraege = static_cast<int>(sprites.size());
    if (art == "KOORDSE" || art == "KOORDSM") {
        std::string block = LeseSchmuZeilen(datei);
        TrenneSchmuZeile(block, "/");
        const std::vector<std::string> w = Woerter(block);
        eintraege = 0;
        if (art == "KOORDSE") {
            for (size_t i = 0; i + 1 < w.size() && eintraege < o.Bildanzahl; i += 2, ++eintraege) {
                o.Bilder[eintraege].X = static_cast<int16_t>(Zahl(w, i));
                o.Bilder[eintraege].Y = static_cast<int16_t>(Zahl(w, i + 1));
            }
        } else if (w.size() >= 3) {
            int fa = Zahl(w, 0), xa = Zahl(w, 1), ya = Zahl(w, 2);
            for (size_t i = 3; i + 2 < w.size() && eintraege < o.Bildanzahl; i += 3) {
                const int fb = Zahl(w, i), xb = Zahl(w, i + 1), yb = Zahl(w, i + 2);
                // A key that does not rise adds no step, but the path goes on from it.
                if (fb > fa) {
                    const int64_t dx = (int64_t{xb - xa} * 65536) / (fb - fa);
                    const int64_t dy = (int64_t{yb - ya} * 65536) / (fb - fa);
                    for (int k = 0; k < fb - fa && eintraege < o.Bildanzahl; ++k, ++eintraege) {
                        o.Bilder[eintraege].X = static_cast<int16_t>((int64_t{xa} * 65536 + k * dx) >> 16);
                        o.Bilder[eintraege].Y = static_cast<int16_t>((int64_t{ya} * 65536 + k * dy) >> 16);
                    }
                }
                fa = fb, xa = xb, ya = yb;
            }
            if (eintraege < o.Bildanzahl) {
                o.Bilder[eintraege].X = static_cast<int16_t>(xa);
                o.Bilder[eintraege].Y = static_cast<int16_t>(ya);
                ++eintraege;
            }
        }
    } else {
        for (int i = 0; i < eintraege; ++i) {
            if (kopfX >= 0) {
                o.Bilder[i].X = static_cast<int16_t>(kopfX);
                o.Bilder[i].Y = static_cast<int16_t>(kopfY);
            } else {
                int sx = 0, sy = 0;
                SpritePosition(o.Set, o.Bilder[i].Sprite, sx, sy);
                o.Bilder[i].X = static_cast<int16_t>(sx - kopfX - 1);
                o.Bilder[i].Y = static_cast<int16_t>(sy - kopfY - 1);
            }
        }
    }
    o.ZuSpielen = std::min(eintraege, o.Bildanzahl);
}

void LeseObjekt(Strom* datei, SchmuObjekt& o, const std::vector<std::string>& k, const std::vector<std::string>& s,
                const std::string& klang) {
    o = SchmuObjekt{};
    o.Startverzoegerung = std::max(0, Zahl(k, 2));
    o.Bildperiode = Zahl(k, 4);
    const int kopfX = Zahl(k, 6), kopfY = Zahl(k, 7);
    const std::string art = k.size() > 8 ? Gross(k[8]) : "";
    o.Art = art == "BRBLK" ? SchmuArt::Brblk : art == "BLOCK" ? SchmuArt::Block : SchmuArt::Brush;
    o.Bildanzahl = std::clamp(Zahl(k, 10), 0, 10000);
    o.Schleifen = Zahl(k, 12);
    if (k.size() >= 16) {
        o.PauseMin = Zahl(k, 14);
        o.PauseMax = Zahl(k, 15);
    }
    o.Schleifenzaehler = o.Schleifen;
    if (!s.empty()) {
        o.AusloeserX0 = static_cast<int16_t>(Zahl(s, 1, -1));
        o.AusloeserY0 = static_cast<int16_t>(Zahl(s, 2));
        o.AusloeserX1 = static_cast<int16_t>(Zahl(s, 3));
        o.AusloeserY1 = static_cast<int16_t>(Zahl(s, 4));
        o.AusloeserTaste = static_cast<int16_t>(Zahl(s, 5));
        o.Ruecksprung = static_cast<int16_t>(Zahl(s, 9, -1));
        o.Behalten1 = static_cast<int16_t>(Zahl(s, 10));
        o.Klangbild = static_cast<int16_t>(Zahl(s, 12));
        o.Behalten2 = static_cast<int16_t>(Zahl(s, 16));
    }
    o.Klang = klang.empty() ? 0 : LadeSound(klang.c_str());
    o.Set = k.empty() ? nullptr : HoleSet(k[0]);
    if (o.Bildanzahl > 0) {
        o.Bilder = static_cast<SchmuBild*>(ScrmAlloc(static_cast<int32_t>(o.Bildanzahl * sizeof(SchmuBild))));
        for (int i = 0; i < o.Bildanzahl; ++i) o.Bilder[i] = SchmuBild{};
    }
    // the frame list, then the positions
    std::string block = LeseSchmuZeilen(datei);
    TrenneSchmuZeile(block, "/");
    const std::vector<std::string> w = Woerter(block);
    std::vector<int16_t> sprites;
    for (size_t i = 0; i < w.size() && static_cast<int>(i) < o.Bildanzahl; ++i) {
        const int n = Zahl(w, i);
        o.Bilder[i].Sprite = static_cast<int16_t>(n > 0 ? n - 1 : -1);
        sprites.push_back(o.Bilder[i].Sprite);
    }
    LeseKoordinaten(datei, o, sprites, kopfX, kopfY);
    // a loop-back frame outside the frames starts again at frame 0
    if (o.Ruecksprung >= o.ZuSpielen) o.Ruecksprung = 0;
}

void ZeichneBild(const SchmuObjekt& o, int k) {
    const SchmuBild& b = o.Bilder[k];
    if (b.Sprite < 0 || !o.Set) return;
    if (o.Art == SchmuArt::Block)
        ZeigeBrushDeckend(o.Set, b.Sprite, b.X, b.Y);
    else
        ZeigeBrush(o.Set, b.Sprite, b.X, b.Y);
}

bool Faellig(uint32_t jetzt, uint32_t seit, int32_t dauer) {
    return static_cast<int64_t>(static_cast<uint32_t>(jetzt - seit)) >= dauer;
}

void SchritteObjekt(SchmuObjekt& o, uint32_t jetzt, bool neustart) {
    if (o.ZuSpielen <= 0 || !o.Bilder) return;  // an object without frames never runs
    const bool ausloeser = o.AusloeserX0 != -1;
    if (o.Status == SchmuWartet && !ausloeser) {
        if (!Faellig(jetzt, o.LetzteZeit, o.Startverzoegerung)) return;
        o.Startverzoegerung = 0;
        o.Status = SchmuLaeuft;
        o.LetzteZeit = jetzt - static_cast<uint32_t>(o.Bildperiode);
    } else if (o.Status == SchmuPausiert) {
        if (!Faellig(jetzt, o.LetzteZeit, o.Pause)) return;
        o.Pause = 0;
        o.Status = SchmuLaeuft;
        o.LetzteZeit = jetzt;
    } else if (o.Status == SchmuWartet) {
        if (MausTastenStand() == o.AusloeserTaste &&
            MausImBereich(o.AusloeserX0, o.AusloeserY0, o.AusloeserX1 - o.AusloeserX0 + 1,
                          o.AusloeserY1 - o.AusloeserY0 + 1)) {
            o.Status = SchmuLaeuft;
            o.Startverzoegerung = 0;
            o.LetzteZeit = jetzt - static_cast<uint32_t>(o.Bildperiode);
        }
    }
    if (o.Status != SchmuLaeuft || !Faellig(jetzt, o.LetzteZeit, o.Bildperiode)) return;
    // The frame on the screen is erased, also after a jump back to a loop-back frame.
    if (o.Art == SchmuArt::Brush && !neustart && o.GezeigtesBild >= 0 && o.GezeigtesBild < o.ZuSpielen) {
        const SchmuBild& alt = o.Bilder[o.GezeigtesBild];
        if (alt.Sprite >= 0 && o.Set) LoescheBrushBei(o.Set, alt.Sprite, alt.X, alt.Y);
        o.Sichtbar = 0;
    }
    int k = std::clamp(o.AktuellesBild, 0, o.ZuSpielen - 1);
    if (k == o.Klangbild && o.Klang && !SoundLaeuft(o.Klang)) SpieleSound(o.Klang);
    ZeichneBild(o, k);
    o.GezeigtesBild = k;
    if (++k >= o.ZuSpielen) {
        k = o.Ruecksprung < 0 ? 0 : o.Ruecksprung;
        if (o.Schleifen != -1) {
            if (o.Schleifenzaehler > 0)
                --o.Schleifenzaehler;
            else
                o.Status = SchmuFertig;
        }
        o.Pause = ZufallBereich(o.PauseMin, o.PauseMax);
        if (o.Status != SchmuFertig) o.Status = ausloeser ? SchmuWartet : SchmuPausiert;
    }
    o.AktuellesBild = k;
    o.Sichtbar = 1;
    o.LetzteZeit = jetzt;
}

}  // namespace

int LadeSchmu(const char* name) {
    if (M.Geladen) FreiSchmu();
    if (!M.Verzeichnis[0]) {
        if (SchmuPfad[0])
            std::snprintf(M.Verzeichnis, sizeof M.Verzeichnis, "%s", SchmuPfad);
        else
            LeseVerzeichnisDatei("Schmu.cfg", M.Verzeichnis);
    }
    M.Geladen = false;
    M.Sets.clear();
    char pfad[VerzeichnisPfadGroesse];
    if (!name || !BildePfad(pfad, M.Verzeichnis, name)) return -1;
    Strom* datei = Dateizugriff.Oeffnen(pfad, "rt");
    if (!datei) return -1;
    std::string zeile1, zeile2;
    if (!LeseEinzeln(datei, zeile1) || !LeseEinzeln(datei, zeile2)) {
        Dateizugriff.Schliessen(datei);
        return 0;
    }
    TrenneSchmuZeile(zeile2);
    const int bloecke = std::clamp(Zahl(Woerter(zeile2), 1), 0, 1000);
    MeldeVergessen(VergissSchmu);
    M.Anzahl = bloecke;
    M.Objekte =
        bloecke ? static_cast<SchmuObjekt*>(ScrmAlloc(static_cast<int32_t>(bloecke * sizeof(SchmuObjekt)))) : nullptr;
    for (int i = 0; i < bloecke; ++i) M.Objekte[i] = SchmuObjekt{};
    bool palettenTeil = false, ersteRgb = true, erstePal = true;
    for (int slot = 0; slot < bloecke; ++slot) {
        std::string kopf;
        if (!LeseEinzeln(datei, kopf)) break;
        const std::string gross = Gross(kopf);
        TrenneSchmuZeile(kopf);
        std::vector<std::string> k = Woerter(kopf);
        std::vector<std::string> start2;
        std::string klang;
        const bool istPalette = gross.rfind("PAL", 0) == 0 || gross.rfind("RGBPAL", 0) == 0;
        if (!istPalette && k.size() > 1 && Gross(k[1]).find("START2") != std::string::npos) {
            std::string s;
            if (LeseEinzeln(datei, s)) {
                TrenneSchmuZeile(s);
                start2 = Woerter(s);
                if (start2.size() > 7 && Gross(start2[7]) != "NULL") klang = start2[7];
            }
        }
        if (istPalette || palettenTeil) {
            palettenTeil = true;
            --M.Anzahl;
            const bool rgb = gross.rfind("RGBPAL", 0) == 0, pal = !rgb && gross.rfind("PAL", 0) == 0;
            if (rgb) {
                LeseRgbPal(kopf.c_str(), ersteRgb);
                ersteRgb = false;
            } else if (pal) {
                LesePal(kopf.c_str(), erstePal);
                erstePal = false;
            }
            const std::string daten = LeseSchmuZeilen(datei);
            if (rgb) LeseRgbPalFarben(daten.c_str());
            if (pal) LesePalFarben(daten.c_str());
            continue;
        }
        LeseObjekt(datei, M.Objekte[slot], k, start2, klang);
    }
    Dateizugriff.Schliessen(datei);
    InitPal();
    M.Gestoppt = M.Eingefroren = false;
    M.Geladen = true;
    SetzeSchmuZeichner(ZeichneSchmu);
    return 0;
}

void FreiSchmu() {
    if (M.Objekte) {
        for (int i = 0; i < M.Anzahl; ++i) {
            if (M.Objekte[i].Klang) FreiSound(M.Objekte[i].Klang);
            ScrmFree(M.Objekte[i].Bilder);
        }
        ScrmFree(M.Objekte);
    }
    for (const Geteilt& g : M.Sets) FreiBrush(g.Set);
    M.Sets.clear();
    M.Objekte = nullptr;
    M.Anzahl = 0;
    M.Geladen = false;
    FreiRgbPal();
    FreiPal();
}

void StarteSchmu() {
    SchmuSchritt(1);
    HookWeg(ZeichneEinblendungen);
    HookDazu(SchmuTakt);
    M.Gestoppt = M.Eingefroren = false;
}

void StoppeSchmu() {
    HookWeg(SchmuTakt);
    HookDazu(ZeichneEinblendungen);
    M.Gestoppt = true;
}

void SperreSchmu() {
    M.Gestoppt = true;
}
void FriereSchmuEin() {
    M.Eingefroren = true;
}

void SchmuTakt() {
    SchmuSchritt(0);
    SchreibeBild();
}

void SchmuSchritt(int neustart) {
    if (M.Geladen && !M.Gestoppt) {
        const uint32_t jetzt = UhrStand();
        if (neustart) {
            M.Neustartzeit = jetzt;
            for (int i = 0; i < M.Anzahl; ++i) {
                SchmuObjekt& o = M.Objekte[i];
                o.Status = SchmuWartet;
                o.Pause = 0;
                o.Schleifenzaehler = o.Schleifen;
                o.LetzteZeit = jetzt;
            }
            RgbPalSchritt();
        }
        RgbPalSchritt();
        if (!M.Eingefroren)
            for (int i = 0; i < M.Anzahl; ++i) SchritteObjekt(M.Objekte[i], jetzt, neustart != 0);
    }
    ZeichneEinblendungen();
}

void ZeichneSchmu() {
    if (!M.Geladen || M.Gestoppt) return;
    for (int i = 0; i < M.Anzahl; ++i) {
        const SchmuObjekt& o = M.Objekte[i];
        if (o.GezeigtesBild >= 0 && o.GezeigtesBild < o.ZuSpielen) ZeichneBild(o, o.GezeigtesBild);
    }
}

void SchmuObjektUnterMaus(int& objekt, int& bild) {
    objekt = bild = -1;
    if (!M.Geladen) return;
    const int mx = MausX(), my = MausY();
    for (int i = 0; i < M.Anzahl; ++i) {
        const SchmuObjekt& o = M.Objekte[i];
        if (!o.Sichtbar || !o.Set || o.AktuellesBild < 0 || o.AktuellesBild >= o.ZuSpielen) continue;
        const SchmuBild& b = o.Bilder[o.AktuellesBild];
        if (b.Sprite < 0) continue;
        int groesse[4] = {0, 0, 0, 0};
        BrushGroesse(o.Set, b.Sprite, groesse);
        const int w = groesse[0] & 0x7FFF, h = groesse[1];
        if (mx >= b.X && mx < b.X + w && my >= b.Y && my < b.Y + h) {
            objekt = i;
            bild = o.AktuellesBild;
        }
    }
}

SchmuObjekt* HoleSchmuObjekte(int& anzahl) {
    anzahl = M.Geladen ? M.Anzahl : 0;
    return M.Objekte;
}
bool SchmuGeladen() {
    return M.Geladen;
}

// ---------------------------------------------------------------------------------------------
// The screen kept aside

namespace {
struct Gesichert {
    std::vector<uint8_t*> Zeilen;
    uint8_t* Dac = nullptr;
    uint8_t* Palette = nullptr;
    bool SchmuLief = false, ZeigerSichtbar = false;
    int MausX = 0, MausY = 0, Textfarbe = 0, Scroll = -1, Breite = 640;
    FontKopf* Font = nullptr;
    char Bild[BildnameGroesse] = {};
};
Gesichert G;
bool PauseLaeuft = false;
}  // namespace

void GibBildschirmFrei() {
    for (uint8_t* z : G.Zeilen) ScrmFree(z);
    G.Zeilen.clear();
    ScrmFree(G.Dac);
    ScrmFree(G.Palette);
    G.Dac = G.Palette = nullptr;
}

int SichereBildschirm() {
    GibBildschirmFrei();
    const int hoehe = Schirm.SchirmHoehe, breite = std::min(Schirm.SchirmBreite, 2048);
    for (int y = 0; y < hoehe; ++y) {
        auto* z = static_cast<uint8_t*>(ScrmAllocNr(2048));
        if (!z) {
            GibBildschirmFrei();
            return -1;
        }
        G.Zeilen.push_back(z);
    }
    G.Dac = static_cast<uint8_t*>(ScrmAllocNr(768));
    G.Palette = static_cast<uint8_t*>(ScrmAllocNr(768));
    if (!G.Dac || !G.Palette) {
        GibBildschirmFrei();
        return -1;
    }
    G.SchmuLief = M.Geladen && !M.Gestoppt;
    StoppeSchmu();
    G.MausX = MausX();
    G.MausY = MausY();
    G.Textfarbe = HoleTextFarbe();
    G.Font = HoleFont();
    G.ZeigerSichtbar = MausSichtbar();
    G.Scroll = -1;
    if (HoleRandScroll()) {
        G.Scroll = HoleScrollPos();
        ScrollHalt();
    }
    MausVerstecken();
    {
        const GanzerAusschnitt ganz;
        for (int y = 0; y < hoehe; ++y) KopiereVomSchirm(Schirm.Zeichenpuffer, G.Zeilen[y], 0, y, breite, 1);
    }
    HolePalette8(G.Dac, 0, 256);
    std::memcpy(G.Palette, Schirm.Palette, 768);
    std::snprintf(G.Bild, sizeof G.Bild, "%s", LetzterBildname());
    G.Breite = Schirm.SchirmBreite;
    return 0;
}

void StelleBildschirmHer() {
    if (G.Zeilen.empty()) return;
    MausVerstecken();
    if (G.Breite == 1088)
        SetzeBreite1088();
    else if (G.Breite == 1920)
        SetzeBreite1920();
    else
        SetzeBreite640();
    SetzePalette8(G.Dac, 0, 256);
    std::memcpy(Schirm.Palette, G.Palette, 768);
    PasseFarbenAn();
    {
        const GanzerAusschnitt ganz;
        const int breite = std::min(Schirm.SchirmBreite, 2048);
        for (size_t y = 0; y < G.Zeilen.size(); ++y)
            KopiereAufSchirm(G.Zeilen[y], Schirm.Zeichenpuffer, 0, static_cast<int>(y), breite, 1);
    }
    GibBildschirmFrei();
    SetzeTextFarbe(G.Textfarbe);
    SetzeFont(G.Font);
    MausSetze(G.MausX, G.MausY);
    if (G.ZeigerSichtbar) MausZeigen();
    if (G.Scroll >= 0) SetzeScrollPos(G.Scroll, 4);
    if (G.SchmuLief) StarteSchmu();
    if (G.Bild[0]) LadeBild(G.Bild);
}

void PauseBild() {
    if (PauseLaeuft) return;
    PauseLaeuft = true;
    if (SichereBildschirm() == 0) {
        MausZeigen();
        SetzeBreite640();
        FuelleRechteck(0, 0, 640, 480, ZufallBereich(0, 8));
        if (LadeBild("Kajuete.piz") == 0) {
            ZeigeBild(0);
            ZeigeSeite(0);
        }
        while (!(MausTasten() & MausRechts) && !(TastenStatus() & 0x100))
            FuelleRechteck(100, 100, 400, 300, ZufallBereich(0, 8));
        StelleBildschirmHer();
    }
    PauseLaeuft = false;
}
