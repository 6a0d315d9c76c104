// Pages, scrolling, edge scrolling and the copies between pages and from the background picture.
#include "scrmodul/graphics/seiten.h"

#include <algorithm>
#include <cstring>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

namespace {

struct ScrollZustand {
    int32_t Position = 0;
    uint8_t RandAn = 0;
    int32_t LetzteMausX = 0;
};
ScrollZustand Scroll;

void KeinSchmu() {}
SchmuZeichner Schmu = KeinSchmu;

bool IstBreit() {
    return Schirm.SchirmBreite > Schirm.SichtBreite;
}

// A page's display start through the BIOS, also where the CRTC path sets the start from x alone:
// that path cannot reach page 1.
void ZeigeSeitenStart(const SeitenEintrag& seite) {
    const int einheit = Vesa.StartEinheit;
    Vesa.StartEinheit = -1;
    SetzeAnzeigeStart(seite.StartX, seite.StartY);
    Vesa.StartEinheit = einheit;
}

void MeldeFenster() {
    pc::SetzeMausFenster(Scroll.Position, Schirm.SchirmBreite);
}

// The host evens out the pointer's pace at the window edges only while the view follows it.
void SetzeRand(bool an) {
    Scroll.RandAn = an;
    pc::SetzeRandScrollAktiv(an);
}

// One page as a row source or target: its first byte and its row length.
struct SeitenZugang {
    uint8_t* Erstes = nullptr;
    int Zeilenlaenge = 0;
};

SeitenZugang Zugang(int seite) {
    uint8_t* adresse;
    int linear, offset;
    HoleSeite(seite, adresse, linear, offset);
    if (!adresse) return {};
    if (linear) return {adresse, Schirm.SchirmBreite};
    return {adresse + offset, Schirm.BytesProZeile};
}

}  // namespace

Zeichenzustand::Zeichenzustand() : puffer_(Schirm.Zeichenpuffer), linear_(Schirm.Linear), versatz_(Schirm.BankOffset) {}

Zeichenzustand::~Zeichenzustand() {
    Schirm.Zeichenpuffer = puffer_;
    Schirm.Linear = linear_;
    Schirm.BankOffset = versatz_;
}

bool Zeichenzustand::AufSeite(int seite) {
    uint8_t* adresse = nullptr;
    int linear = 0, offset = 0;
    HoleSeite(seite, adresse, linear, offset);
    if (!adresse) return false;
    Schirm.Zeichenpuffer = adresse;
    Schirm.Linear = linear;
    Schirm.BankOffset = offset;
    return true;
}

void Zeichenzustand::AufSchirm() {
    Schirm.Zeichenpuffer = Schirm.Videospeicher;
    Schirm.Linear = 0;
    Schirm.BankOffset = 0;
}

bool IstSeitenwechsel() {
    return Seitenwechsel && !IstBreit();
}
bool IstHardwareBreitbild() {
    return Breitbild && IstBreit();
}
bool IstSoftwareBreitbild() {
    return !Breitbild && IstBreit();
}
int ScrollVersatz() {
    return IstSoftwareBreitbild() ? Scroll.Position : 0;
}

// ---------------------------------------------------------------------------------------------
// Pages

void SetzeZeichenSeite(int seite) {
    if (seite != 0 && seite != 1) return;
    Schirm.Zeichenpuffer = Schirm.Videospeicher;
    Schirm.Linear = 0;
    Schirm.BankOffset = 0;
    if (IstBreit()) {
        // the whole wide screen is page 0
    } else if (IstSeitenwechsel()) {
        Schirm.BankOffset = Schirm.Seiten[seite].Offset;
    } else if (seite != Schirm.SichtSeite) {
        Schirm.Zeichenpuffer = Schirm.Nebenseite;
        Schirm.Linear = 1;
    }
    Schirm.ZeichenSeite = seite;
}

void SetzeSichtSeite(int seite) {
    if (seite != 0 && seite != 1) return;
    Schirm.ErstesZeigen = 0;
    if (Schirm.Mausmodus) MausInSeite();
    if (IstSeitenwechsel()) {
        ZeigeSeitenStart(Schirm.Seiten[seite]);
    } else if (!IstBreit() && seite != Schirm.SichtSeite && Schirm.Nebenseite) {
        // The page not shown lives in the off-screen page; showing it copies it onto the screen.
        // A wide screen shows its one page only: there the off-screen page is part of the picture.
        std::memcpy(Schirm.Videospeicher, Schirm.Nebenseite,
                    static_cast<size_t>(std::min(Schirm.SchirmBreite * Schirm.SchirmHoehe, BildBytes)));
    }
    Schirm.SichtSeite = seite;
}

int HoleZeichenSeite() {
    return Schirm.ZeichenSeite;
}
int HoleSichtSeite() {
    return Schirm.SichtSeite;
}

void HoleSeite(int seite, uint8_t*& adresse, int& linear, int& offset) {
    adresse = nullptr;
    linear = 0;
    offset = 0;
    if (seite < 0 || seite > 2) return;
    if (seite == SeiteHintergrund) {
        adresse = Schirm.Hintergrund;
        linear = 1;
        return;
    }
    // Only with page flipping do the pages lie apart in video memory.
    const int seitenOffset = IstSeitenwechsel() ? Schirm.Seiten[seite].Offset : 0;
    if (seite == Schirm.ZeichenSeite) {
        adresse = Schirm.Zeichenpuffer;
        linear = Schirm.Linear;
        offset = linear ? 0 : seitenOffset;
        return;
    }
    // The shown page, and a page neither drawn nor shown: without page flipping that is the screen.
    adresse = Schirm.Videospeicher;
    offset = seitenOffset;
}

void KopiereSeitenInhalt(int von, int nach) {
    uint8_t *quelle, *ziel;
    int quelleLinear, zielLinear, quelleOffset, zielOffset;
    HoleSeite(von, quelle, quelleLinear, quelleOffset);
    HoleSeite(nach, ziel, zielLinear, zielOffset);
    if (!quelle || !ziel) return;
    const bool verstecken = Schirm.ZeichenSeite == Schirm.SichtSeite && MausSichtbar();
    if (verstecken) MausVerstecken();
    {
        Zeichenzustand sicherung;
        GanzerAusschnitt ganz;  // a whole page, whatever the screen's clip rectangle
        const int breite = Schirm.SchirmBreite, hoehe = Schirm.SchirmHoehe;
        if (!quelleLinear && !zielLinear) {
            uint8_t zeile[2048];
            const int n = std::min(breite, static_cast<int>(sizeof zeile));
            for (int y = 0; y < hoehe; ++y) {
                const ptrdiff_t stelle = static_cast<ptrdiff_t>(y) * Schirm.BytesProZeile;
                std::memcpy(zeile, quelle + quelleOffset + stelle, static_cast<size_t>(n));
                std::memcpy(ziel + zielOffset + stelle, zeile, static_cast<size_t>(n));
            }
        } else if (quelleLinear && !zielLinear) {
            Schirm.Linear = 0;
            Schirm.BankOffset = zielOffset;
            KopiereAufSchirm(quelle, ziel, 0, 0, breite, hoehe);
        } else if (!quelleLinear && zielLinear) {
            Schirm.Linear = 0;
            Schirm.BankOffset = quelleOffset;
            KopiereVomSchirm(quelle, ziel, 0, 0, breite, hoehe);
        } else if (quelle != ziel) {
            std::memmove(ziel, quelle, static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
        }
    }
    if (verstecken) MausZeigen();
}

void KopiereSeitenBereich(int x, int y, int x2, int y2, int w, int h, int von, int nach) {
    const SeitenZugang quelle = Zugang(von), ziel = Zugang(nach);
    if (!quelle.Erstes || !ziel.Erstes || w <= 0 || h <= 0) return;
    // Both rectangles stay on their pages; a cut moves source and target together.
    const int breite = std::min({Schirm.SchirmBreite, quelle.Zeilenlaenge, ziel.Zeilenlaenge});
    const int links = std::max({0, -x, -x2}), oben = std::max({0, -y, -y2});
    const int n = std::min({w, breite - x, breite - x2}) - links;
    const int zeilen = std::min({h, Schirm.SchirmHoehe - y, Schirm.SchirmHoehe - y2});
    if (n <= 0) return;
    ZeigerRegel regel(x2 + links, y2 + oben, n, zeilen - oben);
    for (int i = oben; i < zeilen; ++i)
        std::memmove(ziel.Erstes + static_cast<ptrdiff_t>(y2 + i) * ziel.Zeilenlaenge + x2 + links,
                     quelle.Erstes + static_cast<ptrdiff_t>(y + i) * quelle.Zeilenlaenge + x + links,
                     static_cast<size_t>(n));
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void SetzeScrollPos(int pos, int /*flag*/) {
    if (Schirm.SchirmBreite <= 640) return;
    if (pos != -1) Scroll.Position = IstHardwareBreitbild() ? (pos & 0xFFFC) : pos;
    SetzeRand(true);
    ScrolleZu(Scroll.Position);
}

void ScrollAus() {
    SetzeRand(false);
    ScrolleZu(0);
}

void ScrollHalt() {
    SetzeRand(false);
}

void ScrolleZu(int x) {
    if (IstHardwareBreitbild()) {
        Scroll.Position = x & 0xFFFC;
        SetzeAnzeigeStart(Scroll.Position, 0);
        MeldeFenster();
        return;
    }
    Scroll.Position = x & 0xFFFF;
    const bool verstecken = MausSichtbar();
    if (verstecken) MausVerstecken();
    if (Scroll.RandAn && Schirm.Hintergrund) {
        // The position is kept as given; the copy never reads beyond the picture's right edge.
        const int spalte = std::min<int>(Scroll.Position, std::max(0, Schirm.SchirmBreite - Schirm.SichtBreite));
        Zeichenzustand sicherung;
        sicherung.AufSchirm();
        KopiereGanzAufSchirm(Schirm.Hintergrund, Schirm.Videospeicher, spalte);
    }
    Schmu();
    if (verstecken) MausZeigen();
    MeldeFenster();
}

int HoleScrollPos() {
    return Scroll.Position;
}
int HoleRandScroll() {
    return Scroll.RandAn;
}

void RandScroll() {
    if (!Scroll.RandAn) return;
    const int alt = Scroll.Position;
    const int mx = MausX();
    const int rel = mx - alt;
    int pos = alt;
    if (rel < 2 && mx <= Scroll.LetzteMausX)
        pos = mx - 1;
    else if (rel > Schirm.SichtBreite - 28 && mx >= Scroll.LetzteMausX)
        pos = mx - Schirm.SichtBreite + 27;
    pos = std::max(0, std::min(pos, Schirm.SchirmBreite - Schirm.SichtBreite));
    if (pos != alt) {
        WarteRetrace(1);
        ScrolleZu(pos);
    }
    Scroll.LetzteMausX = mx;
}

void SetzeScrollZustandZurueck() {
    Scroll = ScrollZustand{};
    SetzeRand(false);
}

void SetzeSchmuZeichner(SchmuZeichner zeichner) {
    Schmu = zeichner ? zeichner : KeinSchmu;
}

// ---------------------------------------------------------------------------------------------
// Background picture

namespace {
int Bildgroesse() {
    return Schirm.SchirmBreite * Schirm.SchirmHoehe;
}
}  // namespace

int HoleHintergrund(uint8_t* puffer) {
    if (!puffer || !Schirm.Hintergrund) return 0;
    std::memcpy(puffer, Schirm.Hintergrund, static_cast<size_t>(Bildgroesse()));
    return Bildgroesse();
}

int SetzeHintergrund(const uint8_t* puffer) {
    if (!puffer || !Schirm.Hintergrund) return 0;
    std::memcpy(Schirm.Hintergrund, puffer, static_cast<size_t>(Bildgroesse()));
    return Bildgroesse();
}

namespace {
// Cuts source (x, y) and target (x2, y2) together: the target to the clip rectangle, the source to
// the background picture.
template <typename Zeile>
void HintergrundRechteck(int x, int y, int w, int h, int x2, int y2, Zeile zeile) {
    if (!Schirm.Hintergrund || !Schirm.Zeichenpuffer) return;
    const int links = std::max({0, Schirm.ClipX0 - x2, -x});
    const int oben = std::max({0, Schirm.ClipY0 - y2, -y});
    const int n = std::min({w, Schirm.ClipX1 - x2, Schirm.SchirmBreite - x}) - links;
    const int zeilen = std::min({h, Schirm.ClipY1 - y2, Schirm.SchirmHoehe - y});
    if (n <= 0 || zeilen <= oben) return;
    uint8_t* basis = Schirm.Linear ? Schirm.Zeichenpuffer : Schirm.Zeichenpuffer + Schirm.BankOffset;
    for (int i = oben; i < zeilen; ++i) {
        const int32_t offset = (y2 + i) * Schirm.BytesProZeile + x2 + links;
        if (!Schirm.Linear) WaehleBank(static_cast<uint32_t>(offset + Schirm.BankOffset));
        zeile(Schirm.Hintergrund + static_cast<ptrdiff_t>(y + i) * Schirm.SchirmBreite + x + links, basis + offset, n);
    }
}
}  // namespace

void KopiereHintergrundBereich(int x, int y, int w, int h, int x2, int y2) {
    HintergrundRechteck(x, y, w, h, x2, y2,
                        [](const uint8_t* q, uint8_t* z, int n) { std::memcpy(z, q, static_cast<size_t>(n)); });
}

void KopiereHintergrundTransparent(int x, int y, int w, int h, int x2, int y2, int key) {
    const uint8_t k = static_cast<uint8_t>(key);
    HintergrundRechteck(x, y, w, h, x2, y2, [k](const uint8_t* q, uint8_t* z, int n) {
        for (int i = 0; i < n; ++i)
            if (q[i] != k) z[i] = q[i];
    });
}

void StreckeHintergrund(int sx, int sy, int sw, int sh, int x, int y, int w, int h) {
    StreckeBlock(Schirm.Hintergrund, Schirm.Zeichenpuffer, sx, sy, sw, sh, x, y, w, h);
}

void StreckeHintergrundTransparent(int sx, int sy, int sw, int sh, int x, int y, int w, int h, int key) {
    StreckeBlockTransparent(Schirm.Hintergrund, Schirm.Zeichenpuffer, sx, sy, sw, sh, x, y, w, h, key);
}
