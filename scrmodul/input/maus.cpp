// The mouse driver's event handler, the poll that is every screen's heartbeat, the pointer drawn
// on the shown page, the button timing and the idle hooks.
#include "scrmodul/input/maus.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/core/dpmi.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/sound/klangstart.h"

MausZustand Maus;
int32_t MausGrenzeX0 = 1000, MausGrenzeY0 = 1000, MausGrenzeX1 = 0, MausGrenzeY1 = 0;
// edge scrolling and the music title list poll from program start, ahead of every other hook
HookFunktion HookListe[HookAnzahl] = {RandScroll, MusikListeSchritt};

namespace {

// ---- the built-in pointer: an arrow with its hot spot at the top-left corner

constexpr int StandardBreite = 30;
constexpr int StandardHoehe = 29;
constexpr uint8_t VorlageUmriss = 0, VorlageFuellung = 1, VorlageLeer = 0xFF;

// '#' outline, '.' fill, anything else clear
constexpr std::string_view Pfeil[StandardHoehe] = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.........#",
    "#..........#",
    "#...........#",
    "#............#",
    "#.............#",
    "#..............#",
    "#........########",
    "#....#...#",
    "#...##...#",
    "#..#  #...#",
    "#.#   #...#",
    "##     #...#",
    "#      #...#",
    "        #...#",
    "        #...#",
    "         #...#",
    "         #####",
    "",
    "",
};

constexpr std::array<uint8_t, StandardBreite * StandardHoehe> BaueVorlage() {
    std::array<uint8_t, StandardBreite * StandardHoehe> vorlage{};
    for (int y = 0; y < StandardHoehe; ++y)
        for (int x = 0; x < StandardBreite; ++x) {
            const char c = x < static_cast<int>(Pfeil[y].size()) ? Pfeil[y][x] : ' ';
            vorlage[y * StandardBreite + x] = c == '#' ? VorlageUmriss : c == '.' ? VorlageFuellung : VorlageLeer;
        }
    return vorlage;
}
constexpr auto Vorlage = BaueVorlage();

// ---- the pointer image and what lies under it

struct Zeiger {
    std::vector<uint8_t> Bild;        // ZeigerBreite x ZeigerHoehe, row by row
    std::vector<uint8_t> Hinterlegt;  // the screen under the drawn pointer, same layout
    uint8_t Transparent = VorlageLeer;
    bool Eingebaut = false;
};
Zeiger Form;

/// A buffer to draw the pointer into: a page of video memory or the linear draw buffer.
struct Ziel {
    uint8_t* Basis = nullptr;  // pixel (0, 0)
    int64_t Bytes = 0;         // bytes that may be addressed from Basis
    int Zeilenbytes = 0;
    int Breite = 0, Hoehe = 0;
};

int64_t BytesAb(const uint8_t* p) {
    const auto adresse = reinterpret_cast<uintptr_t>(p);
    const auto video = reinterpret_cast<uintptr_t>(pc::Videospeicher());
    if (adresse >= video && adresse < video + pc::VideospeicherGroesse)
        return static_cast<int64_t>(video + pc::VideospeicherGroesse - adresse);
    const auto bilder = reinterpret_cast<uintptr_t>(Schirm.Bilder);
    if (bilder && adresse >= bilder && adresse < bilder + sizeof(BildBlock))
        return static_cast<int64_t>(bilder + sizeof(BildBlock) - adresse);
    return 0;  // a buffer the library does not know: nothing is drawn into it
}

Ziel Bildmasse(uint8_t* basis) {
    Ziel z;
    z.Basis = basis;
    z.Bytes = BytesAb(basis);
    z.Zeilenbytes = Schirm.BytesProZeile;
    // a software-scrolled wide screen holds only the visible window in video memory
    z.Breite = std::min(IstSoftwareBreitbild() ? Schirm.SichtBreite : Schirm.SchirmBreite, z.Zeilenbytes);
    z.Hoehe = Schirm.SchirmHoehe;
    return z;
}

/// The page being shown, always in video memory.
Ziel SichtZiel() {
    const int32_t offset = IstSeitenwechsel() ? Schirm.Seiten[Schirm.SichtSeite & 1].Offset : 0;
    return Bildmasse(pc::Videospeicher() + offset);
}

Ziel ZeichenZiel() {
    if (!Schirm.Zeichenpuffer) return SichtZiel();
    return Bildmasse(Schirm.Zeichenpuffer + (Schirm.Linear ? 0 : Schirm.BankOffset));
}

/// Top-left corner of the image for a pointer position, in the buffer's columns.
void Bildecke(int x, int y, int& bx, int& by) {
    bx = x + Maus.VersatzX - ScrollVersatz();
    if (IstSoftwareBreitbild() && bx < 0) bx = 0;
    by = y + Maus.VersatzY;
}

/// The part of the image rectangle at (bx, by) that lies in the buffer: columns and rows of the image.
struct Ausschnitt {
    int x0, y0, x1, y1;
    bool Leer() const { return x0 >= x1 || y0 >= y1; }
};

Ausschnitt Schneide(const Ziel& z, int bx, int by) {
    Ausschnitt a{std::max(0, -bx), std::max(0, -by), std::min(Maus.ZeigerBreite, z.Breite - bx),
                 std::min(Maus.ZeigerHoehe, z.Hoehe - by)};
    if (z.Basis == nullptr || z.Zeilenbytes <= 0) return {0, 0, 0, 0};
    // the last row must end inside the buffer
    while (!a.Leer() && int64_t{by + a.y1 - 1} * z.Zeilenbytes + bx + a.x1 > z.Bytes) --a.y1;
    // wholly beyond an edge (past the visible window of a scrolled wide screen): nothing at all
    if (a.Leer()) return {0, 0, 0, 0};
    return a;
}

uint8_t* Stelle(const Ziel& z, int bx, int by, int spalte, int zeile) {
    return z.Basis + int64_t{by + zeile} * z.Zeilenbytes + bx + spalte;
}

bool PasstInsBild() {
    return static_cast<size_t>(Maus.ZeigerBreite) * static_cast<size_t>(Maus.ZeigerHoehe) == Form.Bild.size() &&
           Form.Hinterlegt.size() == Form.Bild.size() && !Form.Bild.empty();
}

void SichereUnter(const Ziel& z, int bx, int by) {
    const Ausschnitt a = Schneide(z, bx, by);
    for (int zeile = a.y0; zeile < a.y1; ++zeile)
        std::memcpy(&Form.Hinterlegt[zeile * Maus.ZeigerBreite + a.x0], Stelle(z, bx, by, a.x0, zeile), a.x1 - a.x0);
}

void ZeichneBild(const Ziel& z, int bx, int by) {
    const Ausschnitt a = Schneide(z, bx, by);
    for (int zeile = a.y0; zeile < a.y1; ++zeile) {
        const uint8_t* quelle = &Form.Bild[zeile * Maus.ZeigerBreite];
        uint8_t* ziel = Stelle(z, bx, by, 0, zeile);
        for (int spalte = a.x0; spalte < a.x1; ++spalte)
            if (quelle[spalte] != Form.Transparent) ziel[spalte] = quelle[spalte];
    }
}

void StelleZurueck(const Ziel& z, int bx, int by) {
    const Ausschnitt a = Schneide(z, bx, by);
    for (int zeile = a.y0; zeile < a.y1; ++zeile)
        std::memcpy(Stelle(z, bx, by, a.x0, zeile), &Form.Hinterlegt[zeile * Maus.ZeigerBreite + a.x0], a.x1 - a.x0);
}

bool ImSchirm(int x, int y) {
    return x <= Maus.InnenBreite && y <= Maus.InnenHoehe;
}

/// Saves and draws at the kept position into a buffer.
void SichereUndZeichne(const Ziel& z) {
    if (!Maus.Sichtbar || !ImSchirm(Maus.X, Maus.Y) || !PasstInsBild()) return;
    Maus.GezeichnetX = Maus.X;
    Maus.GezeichnetY = Maus.Y;
    Maus.Gesichert = 1;
    int bx, by;
    Bildecke(Maus.X, Maus.Y, bx, by);
    SichereUnter(z, bx, by);
    ZeichneBild(z, bx, by);
}

// ---- button timing

Zeitpaar& Druck(int taste) {
    return taste == MausLinks ? Maus.LinksDruck : Maus.RechtsDruck;
}
Zeitpaar& Los(int taste) {
    return taste == MausLinks ? Maus.LinksLos : Maus.RechtsLos;
}

void Stemple(Zeitpaar& paar, uint32_t jetzt) {
    paar.Vorher = paar.Zuletzt;
    paar.Zuletzt = jetzt;
}

/// A double click of one button: its last two presses lie less than the interval apart and the
/// other button was last pressed before the earlier of them. The pair is then used up.
bool PruefeDoppelklick(int taste, uint32_t intervall) {
    Zeitpaar& eigen = Druck(taste);
    const Zeitpaar& anderer = Druck(taste == MausLinks ? MausRechts : MausLinks);
    if (eigen.Zuletzt - eigen.Vorher >= intervall) return false;
    if (anderer.Zuletzt >= eigen.Vorher) return false;
    eigen.Vorher = eigen.Zuletzt - intervall;
    return true;
}

/// Held at least the hold time since the last press, not released since, the other button not
/// pressed since; reported once per press.
bool PruefeGehalten(int taste, uint32_t haltezeit) {
    const Zeitpaar& druck = Druck(taste);
    Zeitpaar& los = Los(taste);
    const Zeitpaar& anderer = Druck(taste == MausLinks ? MausRechts : MausLinks);
    if (UhrStand() - druck.Zuletzt < haltezeit) return false;
    if (los.Zuletzt >= druck.Zuletzt) return false;
    if (anderer.Zuletzt >= druck.Zuletzt) return false;
    los.Zuletzt = druck.Zuletzt + 1;
    return true;
}

}  // namespace

// ---- driver and state

int MausInit() {
    if (!Maus.Initialisiert) {
        Maus = MausZustand{};
        Form = Zeiger{};
        const bool vga = Schirm.Vga320 != 0;
        const int w = vga ? 320 : 640, h = vga ? 200 : 480;
        Maus.KoordBreite = Maus.InnenBreite = w;
        Maus.KoordHoehe = Maus.InnenHoehe = h;
        Maus.BereichBreite = w * MausMulX;
        Maus.BereichHoehe = h * MausMulY;
        Maus.Gesichert = 1;
        if (!pc::MausReset()) return -3;
        SpeicherSperren(&Maus, sizeof Maus);
        // the driver here reports no version, type or interrupt: those fields stay 0
    } else {
        if (!pc::MausReset()) return -3;
        // after a mode change nothing of the old pointer is on the screen: there is nothing to put back
        Maus.Gesichert = 0;
    }
    pc::SetzeMausBereich(Maus.BereichBreite - 1, Maus.BereichHoehe - 1);
    pc::SetzeMausPosition(Maus.BereichBreite / 2, Maus.BereichHoehe / 2);
    Maus.Tasten = 0;
    Maus.UngeseheneDruecke = 0;
    Maus.X = Maus.InnenBreite / 2;
    Maus.Y = Maus.InnenHoehe / 2;
    Maus.GezeichnetX = Maus.X;
    Maus.GezeichnetY = Maus.Y;
    Maus.Sichtbar = 1;
    pc::SetzeMausRoutine(0x1F, MausEreignis);
    if (!Maus.Initialisiert) {
        StandardMaus();
        Maus.Initialisiert = 1;
    }
    return 0;
}

void MausExit() {
    if (!Maus.Initialisiert) return;
    pc::SetzeMausRoutine(0, nullptr);
    pc::MausReset();
    MausZurueck();
    Maus.Sichtbar = 0;
    SpeicherEntsperren(&Maus, sizeof Maus);
    Maus.Initialisiert = 0;
}

void MausEreignis(int ereignisse, int tasten, int x, int y) {
    if (Maus.Wiedereintritt) return;
    ++Maus.Wiedereintritt;
    if (Maus.BereichBreite > 0 && Maus.BereichHoehe > 0) {
        Maus.X = static_cast<int32_t>(int64_t{Maus.InnenBreite} * x / Maus.BereichBreite);
        Maus.Y = static_cast<int32_t>(int64_t{Maus.InnenHoehe} * y / Maus.BereichHoehe);
    }
    Maus.Tasten = static_cast<uint8_t>(tasten & 3);
    const uint32_t jetzt = UhrStand();
    if (ereignisse & 2) {
        Stemple(Maus.LinksDruck, jetzt);
        ++Maus.DrueckeLinks;
        Maus.UngeseheneDruecke |= MausLinks;
    }
    if (ereignisse & 8) {
        Stemple(Maus.RechtsDruck, jetzt);
        ++Maus.DrueckeRechts;
        Maus.UngeseheneDruecke |= MausRechts;
    }
    if (ereignisse & 4) Stemple(Maus.LinksLos, jetzt);
    if (ereignisse & 0x10) Stemple(Maus.RechtsLos, jetzt);
    if (ereignisse & 1) Stemple(Maus.Bewegung, jetzt);
    --Maus.Wiedereintritt;
}

void MausBereichSetzen(int w, int h) {
    Maus.KoordBreite = Maus.InnenBreite = w;
    Maus.KoordHoehe = Maus.InnenHoehe = h;
    Maus.BereichBreite = w * MausMulX;
    Maus.BereichHoehe = h * MausMulY;
    pc::SetzeMausBereich(Maus.BereichBreite - 1, Maus.BereichHoehe - 1);
}

void MausProgrammGroesse(int w, int h) {
    Maus.KoordBreite = w;
    Maus.KoordHoehe = h;
}

void MausInterneGroesse(int w, int h) {
    Maus.InnenBreite = w;
    Maus.InnenHoehe = h;
}

void MausGrenzen(int x0, int y0, int x1, int y1) {
    MausGrenzeX0 = x0;
    MausGrenzeY0 = y0;
    MausGrenzeX1 = x1;
    MausGrenzeY1 = y1;
}

void MausSetze(int x, int y) {
    if (!Maus.Initialisiert) return;
    Maus.X = x;
    Maus.Y = y;
    if (Maus.KoordBreite > 0 && Maus.KoordHoehe > 0)
        pc::SetzeMausPosition(static_cast<int>(int64_t{x} * Maus.BereichBreite / Maus.KoordBreite),
                              static_cast<int>(int64_t{y} * Maus.BereichHoehe / Maus.KoordHoehe));
}

int MausX() {
    return Maus.InnenBreite > 0 ? static_cast<int>(int64_t{Maus.X} * Maus.KoordBreite / Maus.InnenBreite) : Maus.X;
}

int MausY() {
    return Maus.InnenHoehe > 0 ? static_cast<int>(int64_t{Maus.Y} * Maus.KoordHoehe / Maus.InnenHoehe) : Maus.Y;
}

int MausImBereich(int x, int y, int w, int h) {
    const int mx = MausX(), my = MausY();
    return x <= mx && mx <= x + w - 1 && y <= my && my <= y + h - 1;
}

int MausTasten() {
    pc::Pumpe();
    return MausAbfrage();
}

namespace {

/// One poll; `verbrauchen` hands a press that came and went since the last read to this one.
int Abfrage(bool verbrauchen) {
    if (!Maus.Initialisiert) return 0;
    if (AbbruchFlag) ScrmFehler("ProgrammAbbruch");
    if (MausGrenzeX0 <= MausGrenzeX1) {
        Maus.X = std::clamp(Maus.X, MausGrenzeX0, MausGrenzeX1);
        Maus.Y = std::clamp(Maus.Y, MausGrenzeY0, std::max(MausGrenzeY0, MausGrenzeY1));
    }
    if (Maus.X != Maus.GezeichnetX || Maus.Y != Maus.GezeichnetY) {
        MausZurueck();
        MausSichern();
    }
    for (int i = 0; i < HookAnzahl; ++i)
        if (HookListe[i]) HookListe[i]();
    const int tasten = Maus.Tasten | Maus.UngeseheneDruecke;
    if (verbrauchen) Maus.UngeseheneDruecke = 0;
    return tasten;
}

}  // namespace

int MausAbfrage() {
    return Abfrage(true);
}

void MausLeerlauf() {
    pc::Pumpe();
    Abfrage(false);
}

int MausTastenStand() {
    return Maus.Tasten;
}

// ---- pointer

void MausZeigen() {
    if (!Maus.Initialisiert || Maus.Sichtbar) return;
    Maus.Sichtbar = 1;
    MausSichern();
}

void MausVerstecken() {
    if (!Maus.Initialisiert || !Maus.Sichtbar) return;
    MausZurueck();
    Maus.Sichtbar = 0;
}

bool MausSichtbar() {
    return Maus.Initialisiert && Maus.Sichtbar;
}

void HoleMausRechteck(int& x, int& y, int& w, int& h) {
    const bool gezeichnet = Maus.Sichtbar && Maus.Gesichert;
    Bildecke(gezeichnet ? Maus.GezeichnetX : Maus.X, gezeichnet ? Maus.GezeichnetY : Maus.Y, x, y);
    w = Maus.ZeigerBreite;
    h = Maus.ZeigerHoehe;
}

void MausSichern() {
    SichereUndZeichne(SichtZiel());
}

void MausZurueck() {
    if (!Maus.Sichtbar || !Maus.Gesichert || !ImSchirm(Maus.GezeichnetX, Maus.GezeichnetY) || !PasstInsBild()) return;
    int bx, by;
    Bildecke(Maus.GezeichnetX, Maus.GezeichnetY, bx, by);
    StelleZurueck(SichtZiel(), bx, by);
    // restored once: a second restore of the same pixels would paint over what was drawn since
    Maus.Gesichert = 0;
}

void MausInSeite() {
    SichereUndZeichne(ZeichenZiel());
}

void MausZeichneBei(int x, int y, bool sichern) {
    if (!PasstInsBild()) return;
    const Ziel z = SichtZiel();
    int bx, by;
    Bildecke(x, y, bx, by);
    if (sichern) {
        SichereUnter(z, bx, by);
        Maus.GezeichnetX = x;
        Maus.GezeichnetY = y;
        Maus.Gesichert = 1;
    }
    ZeichneBild(z, bx, by);
}

void SetzeMausForm(RlesSet* set, uint8_t* puffer, int n) {
    if (!set || !puffer || IstRlesSet(set) || n < 0 || n >= BrushAnzahl(set)) return;
    int masse[4] = {-1, -1, 0, 0};
    uint8_t* pixel = nullptr;
    int w = 0, h = 0, key = 0;
    if (!BrushGroesse(set, n, masse)) return;
    if (HoleRohBild(set, n, &pixel, &w, &h, &key) != reinterpret_cast<intptr_t>(pixel) || !pixel) return;
    w &= 0x7FFF;  // an opaque sprite's bit 15 is no part of its width
    if (w <= 0 || h <= 0) return;
    MausZurueck();
    Maus.VersatzX = static_cast<int16_t>(masse[2]);
    Maus.VersatzY = static_cast<int16_t>(masse[3]);
    Maus.ZeigerBreite = w;
    Maus.ZeigerHoehe = h;
    Form.Bild.assign(pixel, pixel + static_cast<size_t>(w) * h);
    Form.Hinterlegt.assign(Form.Bild.size(), 0);
    Form.Transparent = static_cast<uint8_t>(key);
    Form.Eingebaut = false;
    MausSichern();
}

void StandardMaus() {
    if (Maus.ZeigerBreite > 0 && Maus.ZeigerHoehe > 0) MausZurueck();
    Maus.VersatzX = Maus.VersatzY = 0;
    Maus.ZeigerBreite = StandardBreite;
    Maus.ZeigerHoehe = StandardHoehe;
    Form.Bild.assign(Vorlage.size(), VorlageLeer);
    Form.Hinterlegt.assign(Vorlage.size(), 0);
    Form.Eingebaut = true;
    SetzeMausFarben(Farbuebersetzung[0], Farbuebersetzung[1]);
    MausSichern();
}

void SetzeMausFarben(uint8_t umriss, uint8_t fuellung) {
    if (!Form.Eingebaut) return;
    uint8_t transparent = umriss == 0xFF ? 0 : 0xFF;
    if (fuellung == transparent) ++transparent;
    if (umriss == transparent) ++transparent;
    Form.Transparent = transparent;
    Form.Bild.resize(Vorlage.size());
    for (size_t i = 0; i < Vorlage.size(); ++i)
        Form.Bild[i] = Vorlage[i] == VorlageUmriss ? umriss : Vorlage[i] == VorlageFuellung ? fuellung : transparent;
}

// ---- button timing

void SetzeDoppelklick(uint32_t intervall, int maske) {
    if (maske == 0) {
        Maus.DoppelMaske = 0;
        return;
    }
    if (maske & MausLinks) {
        Maus.LinksDruck.Vorher = Maus.LinksDruck.Zuletzt;
        Maus.DoppelLinks = intervall;
    }
    if (maske & MausRechts) {
        Maus.RechtsDruck.Vorher = Maus.RechtsDruck.Zuletzt;
        Maus.DoppelRechts = intervall;
    }
    Maus.DoppelMaske |= static_cast<uint8_t>(maske & 3);
    Doppelklick(maske);
}

int Doppelklick(int maske) {
    const int aktiv = maske & Maus.DoppelMaske;
    if ((aktiv & MausLinks) && PruefeDoppelklick(MausLinks, Maus.DoppelLinks)) return 1;
    if ((aktiv & MausRechts) && PruefeDoppelklick(MausRechts, Maus.DoppelRechts)) return 1;
    return 0;
}

void SetzeHaltezeit(uint32_t haltezeit, int maske) {
    if (maske == 0) {
        Maus.HalteMaske = 0;
        return;
    }
    if (maske & MausLinks) {
        Maus.LinksDruck.Vorher = Maus.LinksDruck.Zuletzt;
        Maus.HalteLinks = haltezeit;
    }
    if (maske & MausRechts) {
        Maus.RechtsDruck.Vorher = Maus.RechtsDruck.Zuletzt;
        Maus.HalteRechts = haltezeit;
    }
    Maus.HalteMaske |= static_cast<uint8_t>(maske & 3);
}

int Gehalten(int maske) {
    const int aktiv = maske & Maus.HalteMaske;
    if ((aktiv & MausLinks) && PruefeGehalten(MausLinks, Maus.HalteLinks)) return 1;
    if ((aktiv & MausRechts) && PruefeGehalten(MausRechts, Maus.HalteRechts)) return 1;
    return 0;
}

void HoleKlickZahl(uint32_t* links, uint32_t* rechts) {
    if (links) *links = Maus.DrueckeLinks;
    if (rechts) *rechts = Maus.DrueckeRechts;
}

// ---- idle hooks

HookFunktion HookDazu(HookFunktion hook) {
    if (!hook) return nullptr;
    if (HookSuche(hook) >= 0) return hook;
    for (HookFunktion& platz : HookListe)
        if (!platz) {
            platz = hook;
            return hook;
        }
    return nullptr;
}

void HookWeg(HookFunktion hook) {
    const int platz = HookSuche(hook);
    if (platz >= 0) HookListe[platz] = nullptr;
}

int HookSuche(HookFunktion hook) {
    if (!hook) return -1;
    for (int i = 0; i < HookAnzahl; ++i)
        if (HookListe[i] == hook) return i;
    return -1;
}
