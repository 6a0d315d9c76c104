// Presentation scripts, video settings and the film wrapper.
#include "present/skript.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "present/aniplay/aniausgabe.h"
#include "present/aniplay/anispieler.h"
#include "present/klaenge.h"
#include "present/schmu.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/klangstart.h"

VideoKonfig Videokonfig;
const char* NaechsterUntertitel = nullptr;
const char Standarduntertitel[] = "00:00:00_50,150,150_ _  __";
int32_t EscGedrueckt = 0;

namespace {
bool FilmAbgebrochen = false;
}  // namespace

bool LetzterFilmAbgebrochen() {
    return FilmAbgebrochen;
}

namespace {

SkriptUmgebung Umgebung;

std::string Gross(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

/// The lines of a section as read by the library (header first), or none.
std::vector<std::string> Abschnitt(const char* datei, const char* kopf, size_t groesse) {
    std::vector<char> puffer(groesse, 0);
    std::vector<std::string> zeilen;
    if (LeseTextDatei(std::span<char>(puffer.data(), puffer.size()), datei, kopf) != 0) return zeilen;
    for (size_t i = 0; i < puffer.size() && puffer[i];) {
        const std::string z(puffer.data() + i, strnlen(puffer.data() + i, puffer.size() - i));
        zeilen.push_back(z);
        i += z.size() + 1;
    }
    return zeilen;
}

void LeseWert(const std::vector<std::string>& zeilen, size_t zeile, const char* schluessel, const char* muster,
              int32_t& wert, bool mitTrenner) {
    if (zeilen.size() <= zeile) return;
    const std::string z = Gross(zeilen[zeile]);
    if (z.find(schluessel) == std::string::npos) return;
    char trenner = 0;
    int zahl = 0;
    if (mitTrenner ? std::sscanf(z.c_str(), muster, &trenner, &zahl) == 2 : std::sscanf(z.c_str(), muster, &zahl) == 1)
        wert = zahl;
}

std::string ErsteZeile(const char* datei, const char* kopf) {
    const std::vector<std::string> z = Abschnitt(datei, kopf, 100);
    return z.size() > 1 ? z[1] : std::string();
}

// ---- waits: each step waits, then a key ends the script and a button ends the wait

bool SkriptEnde = false;

void Warte(int schritte, int n, bool mausZaehlt = true) {
    for (int i = 0; i < schritte && !SkriptEnde; ++i) {
        WarteRetrace(n);
        if (PruefeTaste()) {
            SkriptEnde = true;
            return;
        }
        if (mausZaehlt && MausTasten()) return;
    }
}

void SkriptKlang(const char* datei, int schleife) {
    if (Umgebung.Klang)
        Umgebung.Klang(datei, schleife);
    else
        SpieleWav(datei, schleife);
}

void SkriptMusik(const char* datei) {
    if (Umgebung.Musik)
        Umgebung.Musik(datei);
    else
        SpieleMusiktitel(datei);
}

/// A film with its subtitle; the player's result does not matter to the script.
void SkriptAnimation(const char* datei, const char* untertitel) {
    NaechsterUntertitel = untertitel;
    SpieleAnimation(datei, Umgebung.TonErlaubt ? Umgebung.TonErlaubt() : TonErlaubt());
    NaechsterUntertitel = nullptr;
}

/// The pan of a wide picture from `start` to column 4; a software-scrolled screen is redrawn at each
/// step, since the library copies nothing while edge scrolling is off.
void Schwenke(int start) {
    for (int x = start; x >= 4; x -= 4) {
        ScrolleZu(x);
        if (IstSoftwareBreitbild() && Schirm.Hintergrund && Schirm.Videospeicher) {
            const int32_t linear = Schirm.Linear;
            Schirm.Linear = 1;
            KopiereGanzAufSchirm(Schirm.Hintergrund, Schirm.Videospeicher,
                                 std::min(x, std::max(0, Schirm.SchirmBreite - Schirm.SichtBreite)));
            Schirm.Linear = linear;
        }
        WarteRetrace(1);
    }
}

void LadeBildLayout(const char* datei, int abblenden, int aufblenden, int breite, int schwenk) {
    if (breite == 1088) ScrollAus();
    if (breite == 1088)
        SetzeBreite1088();
    else if (breite == 1920)
        SetzeBreite1920();
    else
        SetzeBreite640();
    if (LadeBild(datei) != 0) ScrmFehler("LadeBild : %s", datei);
    if (abblenden) SkriptAbblenden();
    BildschirmAus();
    SetzeLogBreite();
    ZeigeBild(0);
    ZeigeSeite(0);
    MausVerstecken();
    if (schwenk) ScrolleZu(schwenk);
    if (aufblenden) {
        SetzeHelle(-255);
        BildschirmAn();
        SkriptAufblenden();
    } else {
        BildschirmAn();
    }
    if (schwenk) Schwenke(schwenk);
}

// ---- the script text

struct Leser {
    const char* Text;
    size_t Laenge;
    size_t Pos = 0;
    bool Ende() const { return Pos >= Laenge || Text[Pos] == 0; }
    char Zeichen() const { return Ende() ? 0 : Text[Pos]; }
    /// An argument up to one of the end characters (at most 39 kept), upper-cased; the character
    /// that ended it is consumed and returned (0 at the end of the text).
    std::string Argument(const char* enden, char& ende) {
        std::string a;
        while (!Ende() && !std::strchr(enden, Text[Pos])) {
            if (a.size() < 39) a += Text[Pos];
            ++Pos;
        }
        ende = Zeichen();
        if (!Ende()) ++Pos;
        return Gross(a);
    }
    std::vector<std::string> Argumente(const char* enden) {
        std::vector<std::string> a;
        if (Zeichen() != '=') return a;
        ++Pos;
        while (Zeichen() == ' ') ++Pos;
        char ende = ',';
        while (ende == ',' && !Ende()) a.push_back(Argument(enden, ende));
        return a;
    }
    void BisZeilenende() {
        while (!Ende() && Text[Pos] != '\n') ++Pos;
    }
    /// The text between the next two double quotes (CR and LF kept); empty when there is none.
    std::string Zitat(size_t hoechstens) {
        while (!Ende() && Text[Pos] != '"') ++Pos;
        if (Ende()) return {};
        ++Pos;
        std::string z;
        while (!Ende() && Text[Pos] != '"') {
            if (z.size() < hoechstens) z += Text[Pos];
            ++Pos;
        }
        if (!Ende()) ++Pos;
        return z;
    }
};

std::string OhneZeilenenden(const std::string& s) {
    std::string r;
    for (const char c : s)
        if (c != '\r' && c != '\n') r += c;
    return r;
}

void BefehlLadebild(Leser& l, std::string& layout) {
    const std::vector<std::string> a = l.Argumente(",;");
    const std::string datei = a.empty() ? "" : a[0];
    if (a.size() > 1) layout = a[1];
    const int ab = a.size() > 2 && a[2] == "FADE_OUT";
    const int auf = a.size() > 3 && a[3] == "FADE_IN";
    if (layout == "1")
        LadeBildLayout1(datei.c_str(), ab, auf);
    else if (layout == "2")
        LadeBildLayout2(datei.c_str(), ab, auf);
    else if (layout == "3")
        LadeBildLayout3(datei.c_str(), ab, auf);
    if (datei != "BLACK.PIZ") Warte(20, 4);
}

void BefehlFilm(Leser& l) {
    if (l.Zeichen() != '=') return;
    ++l.Pos;
    while (l.Zeichen() == ' ') ++l.Pos;
    char ende = 0;
    const std::string datei = l.Argument(",;\r\n", ende);
    std::string untertitel;
    if (ende == ',') untertitel = OhneZeilenenden(l.Zitat(999));
    SkriptAnimation(datei.c_str(), untertitel.empty() ? nullptr : untertitel.c_str());
    Warte(2, 4, false);
}

void BefehlText(Leser& l) {
    // the text follows "=": a ">" before any "=" means this command has none
    size_t p = l.Pos;
    while (p < l.Laenge && l.Text[p] && l.Text[p] != '=' && l.Text[p] != '>') ++p;
    if (p >= l.Laenge || l.Text[p] != '=') return;
    l.Pos = p + 1;
    const std::string text = l.Zitat(999);
    FontKopf* alt = HoleFont();
    const int altFarbe = HoleTextFarbe();
    if (Umgebung.Textfont) SetzeFont(Umgebung.Textfont);
    SetzeTextFarbe(1);
    int zeile = 0;
    size_t anfang = 0;
    while (anfang <= text.size()) {
        const size_t ende = std::min(text.find('$', anfang), text.size());
        const std::string stueck = OhneZeilenenden(text.substr(anfang, ende - anfang)).substr(0, 299);
        SchreibeTextUmriss(30 + (FontHoehe() + 3) * zeile, 10, 620, stueck.c_str(), Zentriert, 1, 0);
        ++zeile;
        anfang = ende + 1;
    }
    SetzeFont(alt);
    SetzeTextFarbe(altFarbe);
    Warte(static_cast<int>(text.size()), 3);
}

void FuehreAus(Leser& l, const std::string& wort, std::string& layout) {
    if (wort == "LADEBILD") {
        BefehlLadebild(l, layout);
    } else if (wort == "ANIPLAY_VOLL") {
        BefehlFilm(l);
    } else if (wort == "STARTE_MUSIK") {
        const std::vector<std::string> a = l.Argumente(",;\r\n");
        if (!a.empty()) SkriptMusik(a[0].c_str());
    } else if (wort == "STARTE_SOUND" || wort == "STARTE_SOUND_LOOP") {
        const std::vector<std::string> a = l.Argumente(",;\r\n");
        if (!a.empty()) SkriptKlang(a[0].c_str(), wort == "STARTE_SOUND_LOOP" ? 1 : 0);
    } else if (wort == "STOPPE_MUSIK") {
        l.BisZeilenende();
        if (Umgebung.MusikStoppen)
            Umgebung.MusikStoppen();
        else
            StoppeTitel();
    } else if (wort == "STOPPE_SOUND") {
        l.BisZeilenende();
        if (Umgebung.KlaengeStoppen)
            Umgebung.KlaengeStoppen();
        else
            StoppeKlaenge();
    } else if (wort == "DELAY") {
        const std::vector<std::string> a = l.Argumente(",;\r\n");
        const int n = a.empty() ? 0 : std::atoi(a[0].c_str());
        Warte(n * 30 / 4, 4);
    } else if (wort == "TEXT") {
        BefehlText(l);
    }
}

}  // namespace

int LeseVideoCfg(const char* ini) {
    Videokonfig = VideoKonfig{};
    VideoKonfig& v = Videokonfig;
    const std::vector<std::string> video = Abschnitt(ini, "[VIDEO.CFG]", 500);
    if (!video.empty()) {
        LeseWert(video, 1, "RESOLUTION", "RESOLUTION %c %d", v.Resolution, true);
        LeseWert(video, 2, "FARBTIEFE", "FARBTIEFE %c %d", v.Farbtiefe, true);
        LeseWert(video, 3, "RGB_TAUSCH", "RGB_TAUSCH %c %d", v.RGB_Tausch, true);
        LeseWert(video, 4, "BREITBILDSCHIRM", "BREITBILDSCHIRM %c %d", v.Breitbildschirm, true);
        LeseWert(video, 5, "FLICKER", "FLICKER %c %d", v.Flicker, true);
    }
    const std::vector<std::string> spez = Abschnitt(ini, "[VIDSPEZ.CFG]", 500);
    LeseWert(spez, 1, "BILDBESCHLEUNIGER", "BILDBESCHLEUNIGER %d", v.Bildbeschleuniger, false);
    LeseWert(spez, 2, "LINFRAMEBUFFERZWANG", "LINFRAMEBUFFERZWANG %d", v.LinFramebufferZwang, false);
    v.Videomodus = 1;
    if (v.Resolution == 1) {
        if (v.Farbtiefe == 32) v.Videomodus = 2;
        if (v.Farbtiefe == 64) v.Videomodus = 3;
        if (v.Farbtiefe == 16) v.Videomodus = 4;
    } else if (v.Resolution == 2) {
        if (v.Farbtiefe == 8) v.Videomodus = 7;
        if (v.Farbtiefe == 32) v.Videomodus = 8;
    }
    return spez.empty() ? -1 : 0;
}

int PruefeEscape() {
    if (PruefeTaste() && (TastenStatus() & 0xFF) == 27) EscGedrueckt = 1;
    // closing the window or Alt+X ends the film too; the next poll then ends the program
    return EscGedrueckt || AbbruchFlag ? 1 : 0;
}

namespace {
void* FilmOeffnen(const char* name, const char* modus) {
    return Dateizugriff.Oeffnen(name, modus);
}
int AniSchliessen(void* d) {
    return Dateizugriff.Schliessen(static_cast<Strom*>(d));
}
size_t AniLies(void* p, size_t g, size_t n, void* d) {
    return Dateizugriff.Lesen(p, g, n, static_cast<Strom*>(d));
}
int AniSuche(void* d, long o, int h) {
    return Dateizugriff.Suchen(static_cast<Strom*>(d), o, h);
}
void* AniHole(int32_t n) {
    return ScrmAlloc(n);
}
void AniGib(void* p) {
    ScrmFree(p);
}
}  // namespace

int32_t SpieleAnimation(const char* datei, int ton) {
    std::string verzeichnis = ErsteZeile("scrmodul.ini", "[ANIM.CFG]");
    if (verzeichnis.empty()) verzeichnis = ErsteZeile("kori.ini", "[ANIM.CFG]");
    if (verzeichnis.empty()) verzeichnis = ErsteZeile("slide.ini", "[ANIM.CFG]");
    // Lines are joined to the name as they stand: the directories end in a backslash.
    const std::string pfad = verzeichnis + (datei ? datei : "");
    const std::string font = (verzeichnis.empty() ? std::string() : ErsteZeile("kori.ini", "[FONT.CFG]")) + "fontkori";

    static char fehlertext[200];
    const char* liste[2] = {pfad.c_str(), nullptr};
    const int32_t erste[1] = {-1}, letzte[1] = {-1}, schleife[1] = {0};
    AniParameter p;
    p.Dateien = liste;
    p.ErsteBilder = erste;
    p.LetzteBilder = letzte;
    p.Schleifen = schleife;
    p.Speichergroesse = 921600;
    p.Fehlertext = fehlertext;
    p.FehlertextGroesse = sizeof fehlertext;
    p.Ton = ton == 1 ? 1 : 0;
    const VideoKonfig& v = Videokonfig;
    switch (v.Videomodus) {
        case 1: p.Spielermodus = 4, p.PaletteIgnorieren = 0, p.ModusBehalten = 1; break;
        case 3: p.Spielermodus = 2, p.PaletteIgnorieren = 1; break;
        case 4: p.Spielermodus = 3, p.PaletteIgnorieren = 1; break;
        default: p.Spielermodus = 1, p.PaletteIgnorieren = 1; break;  // 7 and 8 too: 110h at 640 x 480
    }
    p.Bildperiode = -1;
    p.Skalierung = 1;
    if (v.RGB_Tausch == 1) {
        const char* format = v.Videomodus == 2   ? "R5G5B5A1"
                             : v.Videomodus == 3 ? "R5G6B5A0"
                             : v.Videomodus == 4 ? "R8G8B8A0"
                                                 : "";
        std::snprintf(p.Pixelformat, sizeof p.Pixelformat, "%s", format);
    }
    p.Untertitel = NaechsterUntertitel && *NaechsterUntertitel ? NaechsterUntertitel : Standarduntertitel;
    p.Font = font.c_str();
    p.Bildbeschleuniger = v.Bildbeschleuniger;
    p.Arbeitsspeicher = Schirm.Bilder;  // the picture block, one piece
    p.Einblenden = 500;
    p.Ausblenden = 1000;
    p.Rahmenpuffer = v.LinFramebufferZwang == 1 ? -1 : 0;

    AniZugriff.Oeffnen = FilmOeffnen;
    AniZugriff.Schliessen = AniSchliessen;
    AniZugriff.Lesen = AniLies;
    AniZugriff.Suchen = AniSuche;
    AniZugriff.Belegen = AniHole;
    AniZugriff.Freigeben = AniGib;
    AniZugriff.Uhr = ScrmZeit;
    AniAbbruch = PruefeEscape;

    BildschirmAus();
    StoppeSchmu();
    SetzeBreite640();
    SetzeLogBreite();
    FuelleRechteck(0, 0, 640, 480, 0);
    BildschirmAus();
    // The mode set-up reads the record: it is registered before the player remembers it.
    MerkeAniParameter(&p);
    FilmAbgebrochen = false;
    int32_t r = AniModusSetzen();
    MusikLautstaerke(178);
    WarteRetrace(10);
    if (r == 0) r = SpieleAni(&p);  // a film in a mode that could not be set is skipped
    MerkeAniParameter(nullptr);
    AniModusZurueck();
    MausInit();
    MausVerstecken();  // the pointer stays hidden; the caller shows the next screen
    BildschirmAus();
    MusikLautstaerke(255);
    FilmAbgebrochen = r == AniAbgebrochen && (EscGedrueckt || AbbruchFlag);
    EscGedrueckt = 0;
    return r;
}

void SetzeSkriptUmgebung(const SkriptUmgebung& umgebung) {
    Umgebung = umgebung;
}

void SkriptAbblenden() {
    for (int h = 0; h >= -250; h -= 10) {
        SetzeHelle(h);
        WarteRetrace(1);
    }
}

void SkriptAufblenden() {
    for (int h = -255; h <= 0; h += 5) {
        SetzeHelle(h);
        WarteRetrace(1);
    }
}

void LadeBildLayout1(const char* datei, int abblenden, int aufblenden) {
    LadeBildLayout(datei, abblenden, aufblenden, 640, 0);
}
void LadeBildLayout2(const char* datei, int abblenden, int aufblenden) {
    LadeBildLayout(datei, abblenden, aufblenden, 1088, 448);
}
void LadeBildLayout3(const char* datei, int abblenden, int aufblenden) {
    LadeBildLayout(datei, abblenden, aufblenden, 1920, 1280);
}

void SpieleSkript(const char* datei) {
    MausVerstecken();
    const int groesse = datei ? DateiLaenge(datei) : -1;
    char* skriptpuffer = nullptr;
    if (groesse > 0) {
        // one more byte, zero: every scan of the text stops there
        skriptpuffer = static_cast<char*>(ScrmAlloc(groesse + 1));
        std::memset(skriptpuffer, 0, static_cast<size_t>(groesse) + 1);
        if (LeseDateiTeil(datei, skriptpuffer, groesse, 0, DatenMaske) <= 0) {
            ScrmFree(skriptpuffer);
            skriptpuffer = nullptr;
        }
    }
    if (!skriptpuffer) {
        std::fputs("Kein File geöffnet\n", stdout);  // to the host's console: UTF-8
    } else {
        Leser l{skriptpuffer, static_cast<size_t>(groesse)};
        std::string layout;
        SkriptEnde = false;
        if (Umgebung.NachDemLesen) Umgebung.NachDemLesen();
        const bool befehle = std::memchr(skriptpuffer, '>', static_cast<size_t>(groesse)) != nullptr;
        while (!SkriptEnde) {
            while (!l.Ende() && l.Text[l.Pos] != '>') ++l.Pos;
            if (l.Ende()) {
                if (!Umgebung.Endlos || !befehle || PruefeTaste()) break;
                l.Pos = 0;
                continue;
            }
            ++l.Pos;
            std::string wort;
            while (!l.Ende() && !std::strchr("= \r;", l.Text[l.Pos])) {
                if (wort.size() < 39) wort += l.Text[l.Pos];
                ++l.Pos;
            }
            FuehreAus(l, Gross(wort), layout);
        }
        ScrmFree(skriptpuffer);
    }
    MausZeigen();
}
