#include "game/battle/objects/schlachtobjekt.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/battle/objects/schiff.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/sound/klangstart.h"

int32_t WanderZaehler = 0;
int8_t KugelBildWechsel = 0;

namespace {
constexpr int Quadrat = 10000;

int Betrag(int v) {
    return v < 0 ? -v : v;
}
}  // namespace

// ---- sprite and sound tables

void InitBrush(SchlachtObjekt& o, int i, int slot) {
    if (slot >= 10 || slot < 0 || i < 0 || i >= SpriteNamenAnzahl) return;
    const char* name = SchlachtSpriteNamen[i];
    for (auto& e : BrushTable) {
        if (e.Handle && strcasecmp(e.Name, name) == 0) {
            ++e.Anzahl;
            o.Sprites[slot] = e.Handle;
            return;
        }
    }
    auto* frei = std::find_if(std::begin(BrushTable), std::end(BrushTable), [](auto& e) { return !e.Handle; });
    if (frei == std::end(BrushTable)) ScrmFehler("Out of memory in BrushTable");
    RlesSet* h = LoadBrush(name);
    if (!h) ScrmFehler("LoadBrush failed in InitBrush : %s", name);
    o.Sprites[slot] = h;
    frei->Handle = h;
    frei->Anzahl = 1;
    std::snprintf(frei->Name, sizeof frei->Name, "%s", name);
}

void RemoveBrush(SchlachtObjekt&, int i, int slot) {
    if (slot >= 10 || slot < 0 || i < 0 || i >= SpriteNamenAnzahl) return;
    const char* name = SchlachtSpriteNamen[i];
    for (auto& e : BrushTable) {
        if (e.Handle && strcasecmp(e.Name, name) == 0) {
            if (--e.Anzahl <= 0) {
                FreiBrush(e.Handle);
                e = BrushEintrag{};
            }
            return;
        }
    }
    ScrmFehler("ERROR REMOVEBRUSH <%s>", name);
}

void InitSchlachtSound(int n) {
    if (n < 0 || n >= SchlachtSoundAnzahl) return;
    auto& s = SchlachtSoundTabelle[n];
    if (s.Handle != 0) {
        ++s.Anzahl;
        return;
    }
    char pfad[96];
    std::snprintf(pfad, sizeof pfad, "%s%s", SchlachtSoundPfad, s.Name);  // cut, never overrun
    s.Handle = LadeSound(pfad);
    s.Anzahl = 1;
}

void RemoveSchlachtSound(int n) {
    if (n < 0 || n >= SchlachtSoundAnzahl) return;
    auto& s = SchlachtSoundTabelle[n];
    if (s.Anzahl == 0) return;
    if (s.Anzahl == 1) {
        if (s.Handle != 0) FreiSound(s.Handle);
        s.Handle = 0;
        s.Anzahl = 0;
        return;
    }
    --s.Anzahl;
}

void PlaySchlachtSound(int n) {
    SpieleSchlachtSoundRoh(n);
}

void PruefeSchlachtSound() {
    const bool digital = HoleSoundFormat(nullptr, nullptr, nullptr, nullptr) == 0;
    SchlachtKlangAktiv = (digital && SchlachtSoundEinstellung) ? 1 : 0;
}

// ---- course

void BerechneKurs(Kurs& k, int vonX, int vonY, int nachX, int nachY, const Kurs& bisher) {
    for (;;) {
        k.dx = nachX - vonX;
        k.dy = nachY - vonY;
        const int m = Betrag(k.dy) < Betrag(k.dx) ? Betrag(k.dx) : Betrag(k.dy);
        if (m == 0) {  // destination on the position: keep the present heading
            k.hx = bisher.hx;
            k.hy = bisher.hy;
        } else {
            k.hx = static_cast<int32_t>(static_cast<double>(k.dx) / m * 10000.0);
            k.hy = static_cast<int32_t>(static_cast<double>(k.dy) / m * 10000.0);
        }
        k.ax = k.hx;
        k.ay = k.hy;
        if (!(Betrag(k.hx) == Quadrat && Betrag(k.hy) == Quadrat)) return;
        const int r1 = SchlachtZufall();
        const int r2 = SchlachtZufall();
        nachX += r2 % 20 - 10;
        nachY += r1 % 20 - 10;
    }
}

// ---- construction

SchlachtObjekt::SchlachtObjekt(int ansichtX, int ansichtY, int x, int y, int kursX, int kursY, int typ, int variante)
    : Variante(static_cast<int8_t>(variante)),
      Typ(static_cast<int8_t>(typ)),
      AusschnittX(ansichtX),
      AusschnittY(ansichtY),
      X(x),
      Y(y) {
    const Kurs ost;
    BerechneKurs(Bewegung, X, Y, kursX, kursY, ost);
    Bewegung.Drehschritt = 500;
    ZielKurs = std::make_unique<Kurs>();
    BerechneKurs(*ZielKurs, X, Y, kursX, kursY, Bewegung);
    ZielKurs->Drehschritt = 500;
    if (Typ == TypKugel) {
        // Two frames a direction for a broadside, taken in turn; a single ball has its one frame.
        const int d = GetRichtung();
        if (Variante == 2) {
            Bild = 0;
        } else {
            const int b = Variante == 0 ? 17 : (Variante == 1 ? 1 : 0);
            Bild = 2 * (d == 16 ? 0 : d) + b + KugelBildWechsel;
            KugelBildWechsel = static_cast<int8_t>(KugelBildWechsel ^ 1);
        }
    } else {
        SetzeSchiffsBild(false);
    }
    TempoStufe = 1;
    NaechsterTick = GetTick();
    PruefeSchlachtSound();
}

SchlachtObjekt::~SchlachtObjekt() = default;

void SchlachtObjekt::SetAusschnitt(int x, int y) {
    AusschnittX = std::clamp(x, 0, 10000);
    AusschnittY = std::clamp(y, 0, 10000);
}

int SchlachtObjekt::SetBeschriftung(const char* text) {
    const size_t n = std::strlen(text);
    Beschriftung = std::make_unique<char[]>(n + 1);
    std::memcpy(Beschriftung.get(), text, n + 1);
    return 1;
}

void SchlachtObjekt::SetzeKursDirekt(int hx, int hy) {
    Bewegung.hx = hx;
    Bewegung.hy = hy;
    if (ZielKurs) ZielKurs->hx = hx, ZielKurs->hy = hy;
    Dreht = 0;
    SetzeSchiffsBild(false);
}

void SchlachtObjekt::SetTempoStufe(int k) {
    if (k != 1 && k != 2) return;
    if (TempoStufe < k) {
        Intervall *= 2;
        ZielIntervall *= 2;
    } else if (k < TempoStufe) {
        Intervall /= 2;
        ZielIntervall /= 2;
    }
    TempoStufe = k;
}

void SchlachtObjekt::SetWind(int d, int s) {
    static constexpr int wx[8] = {0, 500, 500, 500, 0, -500, -500, -500};
    static constexpr int wy[8] = {-500, -500, 0, 500, 500, 500, 0, -500};
    if (s == 0 || d < 0 || d > 7) {
        WindX = WindY = 0;
        return;
    }
    WindX = s * wx[d];
    WindY = s * wy[d];
}

void SchlachtObjekt::SetFlugDaten(double v, double e, int winkel, int sx, int sy, double neigung, double t) {
    Geschwindigkeit = v;
    Elevation = e;
    Richtungswinkel = winkel;
    StartX = sx;
    StartY = sy;
    Neigung = neigung;
    Flugzeit = t;
    Gelandet = 0;
}

double SchlachtObjekt::GetFlugHoehe() const {
    return FlugHoehe(Flugzeit, Geschwindigkeit, Elevation);
}

// ---- heading queries

int SchlachtObjekt::GetRichtung() const {
    const int hx = Bewegung.hx, hy = Bewegung.hy;
    if (hx == 10000 && hy > -5000 && hy < 5000) return 2;
    if (hx == -10000 && hy > -5000 && hy < 5000) return 6;
    if (hy == 10000 && hx > -5000 && hx < 5000) return 4;
    if (hy == -10000 && hx > -5000 && hx < 5000) return 0;
    if (hx >= 5000 && hx <= 10000 && hy >= 5000 && hy <= 10000) return 3;
    if (hx >= -10000 && hx <= -5000 && hy >= 5000 && hy <= 10000) return 5;
    if (hx >= -10000 && hx <= -5000 && hy >= -10000 && hy <= -5000) return 7;
    if (hx >= 5000 && hx <= 10000 && hy >= -10000 && hy <= -5000) return 1;
    return 16;
}

int SchlachtObjekt::GetAchtel() const {
    const int hx = Bewegung.hx, hy = Bewegung.hy;
    if (hx <= -10000) return hy < 0 ? 0 : 7;
    if (hx >= 10000) return hy < 0 ? 3 : 4;
    if (hy <= -10000) return hx < 0 ? 1 : 2;
    if (hy >= 10000) return hx < 0 ? 6 : 5;
    return 255;
}

int SchlachtObjekt::GetWinkel() const {
    const int hx = Bewegung.hx, hy = Bewegung.hy;
    if (hx >= 10000) return (hy / 222 + 360) % 360;
    if (hx <= -10000) return 180 - hy / 222;
    if (hy >= 10000) return 90 - hx / 222;
    if (hy <= -10000) return 270 + hx / 222;
    return 0;
}

int SchlachtObjekt::IstAufKurs() const {
    if (!ZielKurs) return 1;
    return Betrag(Bewegung.hx - ZielKurs->hx) < 500 && Betrag(Bewegung.hy - ZielKurs->hy) < 500;
}

int SchlachtObjekt::GetHoehenVersatz() const {
    if (Typ == TypKugel) return 0;
    const int f = Bild;
    if (f < 16) return ((15 - f) * 45 / 10) * 5 / 100;
    if (f < 31) return ((f - 15) * 45 / 10) * 5 / 100;
    if (f < 43) return ((45 - f) * 45 / 10) * 5 / 100;
    return ((f - 44) * 45 / 10) * 5 / 100;
}

void SchlachtObjekt::SetzeSchiffsBild(bool melden) {
    const int hx = Bewegung.hx, hy = Bewegung.hy;
    const int a = (Betrag(hx + hy) - 666) / 1333;
    if (hx >= 10000)
        Bild = (a + 53) % 60;
    else if (hx <= -10000)
        Bild = a + 23;
    else if (hy >= 10000)
        Bild = 22 - a;
    else if (hy <= -10000)
        Bild = 52 - a;
    else if (melden)
        SchreibeText(200, 200, 200, "Grosse Krise", Linksbuendig, 1);
}

void SchlachtObjekt::SetzeBildNachKurs() {
    SetzeSchiffsBild(true);
}

// ---- motion

int SchlachtObjekt::SetZiel(int x, int y) {
    x = std::clamp(x, 0, WeltBreite - 1);
    y = std::clamp(y, 0, WeltHoehe - 1);
    NaechsterKurs.reset();
    if (!ZielKurs) ZielKurs = std::make_unique<Kurs>(Bewegung);
    const int schritt = ZielKurs->Drehschritt;
    BerechneKurs(*ZielKurs, X, Y, x, y, Bewegung);
    ZielKurs->Drehschritt = schritt;
    Kurs& k = *ZielKurs;
    const int hx = Bewegung.hx, hy = Bewegung.hy;
    if (Betrag(k.hx - hx) > 19999 && Betrag(k.hy - hy) < 20001) {
        NaechsterKurs = std::make_unique<Kurs>(k);
        NaechsterKurs->ax = NaechsterKurs->ay = 0;
        k.hy = hy < 1 ? -10000 : 10000;
    } else if (Betrag(k.hy - hy) > 19999 && Betrag(k.hx - hx) < 20001) {
        NaechsterKurs = std::make_unique<Kurs>(k);
        NaechsterKurs->ax = NaechsterKurs->ay = 0;
        k.hx = hx < 1 ? -10000 : 10000;
    }
    Dreht = 1;
    return 1;
}

int SchlachtObjekt::SetKurs(const Kurs& k) {
    if (!ZielKurs) ZielKurs = std::make_unique<Kurs>();
    *ZielKurs = k;
    Dreht = 1;
    return 1;
}

Punkt SeitlichVoraus(int x, int y, const Kurs& k, int d) {
    Punkt p{x + k.hx * 32 / 10000, y + k.hy * 32 / 10000};
    if (k.hx >= 10000)
        p.y += d;
    else if (k.hy >= 10000)
        p.x -= d;
    else if (k.hx <= -10000)
        p.y -= d;
    else if (k.hy <= -10000)
        p.x += d;
    return p;
}

namespace {
Punkt NotchPunkt(const SchlachtObjekt& o, const Kurs& k, int vorzeichen) {
    return SeitlichVoraus(o.GetX(), o.GetY(), k, 5 * vorzeichen);
}
}  // namespace

int SchlachtObjekt::DreheSteuerbord() {
    const Kurs& k = NaechsterKurs ? *NaechsterKurs : (ZielKurs ? *ZielKurs : Bewegung);
    const Punkt p = NotchPunkt(*this, k, 1);
    SetZiel(p.x, p.y);
    return 1;
}

int SchlachtObjekt::DreheBackbord() {
    const Kurs& k = NaechsterKurs ? *NaechsterKurs : (ZielKurs ? *ZielKurs : Bewegung);
    const Punkt p = NotchPunkt(*this, k, -1);
    SetZiel(p.x, p.y);
    return 1;
}

void SchlachtObjekt::DreheSchritt() {
    if (!ZielKurs) return;
    const Kurs& k = *ZielKurs;
    const int inc = Bewegung.Drehschritt;
    int& hx = Bewegung.hx;
    int& hy = Bewegung.hy;
    int fx = 1, fy = 1;
    if (Betrag(hx - k.hx) < 500) hx = k.hx, fx = 0;
    if (Betrag(hy - k.hy) < 500) hy = k.hy, fy = 0;
    int geaendert = 0;  // 1 x moved, 2 y moved
    auto bewege = [&](int& h, int ziel) { h = std::clamp(h + (ziel > h ? inc : -inc), -Quadrat, Quadrat); };
    if (fx || fy) {
        if (Betrag(hx) < Quadrat && fx)
            bewege(hx, k.hx), geaendert = 1;
        else if (Betrag(hy) < Quadrat && fy)
            bewege(hy, k.hy), geaendert = 2;
        else if (fx)
            bewege(hx, k.hx), geaendert = 1;
        else
            bewege(hy, k.hy), geaendert = 2;
    } else if (NaechsterKurs) {
        ZielKurs = std::move(NaechsterKurs);
    } else {
        Dreht = 0;
    }
    if (Betrag(hx) != Quadrat && Betrag(hy) != Quadrat) {
        // Back onto the square on the axis the turn did not move, so the heading rounds the corner.
        bool xSetzen;
        if (geaendert == 1)
            xSetzen = false;
        else if (geaendert == 2)
            xSetzen = true;
        else
            xSetzen = ZielKurs->dx > ZielKurs->dy;
        int& h = xSetzen ? hx : hy;
        h = h < 0 ? -Quadrat : Quadrat;
    }
}

void SchlachtObjekt::Schritt(const std::vector<Schiff*>* liste) {
    bool xSchritt = false, ySchritt = false;
    auto achse = [&](int32_t& a, int h, int wind, int32_t& pos, bool& geschritten) {
        a += h + wind;
        if (Betrag(a) <= Quadrat) return;
        const int richtung = a > Quadrat ? 1 : -1;
        pos += richtung * Schrittweite;
        a -= richtung * Quadrat;
        geschritten = true;
        if (!liste || Intervall == 28 || liste->empty()) return;
        for (Schiff* s : *liste) {
            SchlachtObjekt* o = s;
            if (o == this || !Kollidiert(o)) continue;
            o->SetKurs(Bewegung);
            o->DreheSchritt();
            o->Schritt(nullptr);
            if (o->GetTyp() != TypKugel) o->SetzeSchiffsBild(true);
            pos -= 2 * richtung * Schrittweite;
            a += richtung * Quadrat;
            break;
        }
    };
    achse(Bewegung.ax, Bewegung.hx, WindX, X, xSchritt);
    achse(Bewegung.ay, Bewegung.hy, WindY, Y, ySchritt);
    if (Typ != TypKugel) {
        if (ySchritt && !xSchritt) {
            WackelX = (WackelX + 1) % 3;
            X += WackelX - 1;
        } else if (xSchritt && !ySchritt) {
            WackelY = (WackelY + 1) % 3;
            Y += WackelY - 1;
        }
    }
    Bewegung.ax = std::clamp(Bewegung.ax, -20000, 20000);
    Bewegung.ay = std::clamp(Bewegung.ay, -20000, 20000);
}

int SchlachtObjekt::MoveObjekt(const std::vector<Schiff*>* liste, int drehen) {
    if (GetTick() < NaechsterTick) return 0;
    Schritt(liste);
    if (Dreht == 1 && Typ != TypKugel) {
        if (drehen) DreheSchritt();
        SetzeBildNachKurs();
    }
    if (Intervall < ZielIntervall)
        ++Intervall;
    else if (Intervall > ZielIntervall)
        --Intervall;
    NaechsterTick = GetTick() + Intervall;
    return 1;
}

int SchlachtObjekt::TreibeObjekt() {
    const int32_t jetzt = GetTick();
    if (jetzt < NaechsterTick) {
        if (NaechsterTick - 14 <= jetzt && jetzt <= NaechsterTick - 10 && Typ != TypKugel) {
            WackelX = (WackelX + 1) % 3;
            X += WackelX - 1;
            WackelY = (WackelY + 1) % 3;
            Y += WackelY - 1;
        }
        return 0;
    }
    bool xs = false, ys = false;
    auto achse = [&](int32_t& a, int wind, int32_t& pos, bool& s) {
        a += wind;
        if (Betrag(a) <= Quadrat) return;
        const int r = a > Quadrat ? 1 : -1;
        pos += r * Schrittweite;
        a -= r * Quadrat;
        s = true;
    };
    achse(Bewegung.ax, WindX, X, xs);
    achse(Bewegung.ay, WindY, Y, ys);
    if (Typ != TypKugel) {
        if (ys && !xs) {
            WackelX = (WackelX + 1) % 3;
            X += WackelX - 1;
        } else if (xs && !ys) {
            WackelY = (WackelY + 1) % 3;
            Y += WackelY - 1;
        }
    }
    Bewegung.ax = std::clamp(Bewegung.ax, -20000, 20000);
    Bewegung.ay = std::clamp(Bewegung.ay, -20000, 20000);
    NaechsterTick = jetzt + 28;
    return 1;
}

void SchlachtObjekt::FolgeSchritt(int i) {
    if (IstSchrittZeit()) return;
    if (Intervall <= i) {
        NaechsterTick = GetTick();
        return;
    }
    if (Dreht == 1) {
        DreheSchritt();
        SetzeBildNachKurs();
    }
    NaechsterTick = GetTick() + 2 * i;
}

int SchlachtObjekt::LaufeSchritte(int n) {
    for (int i = 0; i < n; ++i) Schritt(nullptr);
    return n;
}

void SchlachtObjekt::SetzeTempo(int n, int sofort) {
    if (n == 1) {
        Schrittweite = 4;
        ZielIntervall = 1;
        if (sofort) Intervall = 1;
        return;
    }
    Schrittweite = 2;
    ZielIntervall = n * TempoStufe;
    if (sofort) Intervall = ZielIntervall;
}

int SchlachtObjekt::IstSchrittAnstehend() {
    return Betrag(Bewegung.ax + Bewegung.hx + WindX) > Quadrat || Betrag(Bewegung.ay + Bewegung.hy + WindY) > Quadrat;
}

int SchlachtObjekt::IstSchrittZeit() {
    return GetTick() >= NaechsterTick - 1 && IstSchrittAnstehend();
}

std::unique_ptr<SchlachtObjekt> SchlachtObjekt::UpdateTaktik(const std::vector<Schiff*>&) {
    Umherirren();
    return nullptr;
}

void SchlachtObjekt::Umherirren() {
    if (WanderZaehler >= 100) {
        const int r1 = SchlachtZufall();
        const int r2 = SchlachtZufall();
        SetZiel(200 + r2 % 300, 200 + r1 % 200);
        WanderZaehler = 0;
    } else {
        ++WanderZaehler;
    }
}

void Richtungsschritt(int code, int d, int& x, int& y) {
    switch (code) {
        case 1: y += d; break;
        case 2: y -= d; break;
        case 3: x += d; break;
        case 4: x -= d; break;
        case 5: x += d, y += d; break;
        case 6: x -= d, y += d; break;
        case 7: x += d, y -= d; break;
        case 8: x -= d, y -= d; break;
        default: break;
    }
}

void SchlachtObjekt::Verschiebe(int code, int d) {
    Richtungsschritt(code, d, X, Y);
}

void SchlachtObjekt::VerschiebeMitAnsicht(int code, int d) {
    if (GetTick() < NaechsterTick) return;
    int dx = 0, dy = 0;
    Richtungsschritt(code, d, dx, dy);
    const int sx = Bewegung.ax + Bewegung.hx + WindX, sy = Bewegung.ay + Bewegung.hy + WindY;
    if ((dx > 0 && sx < Quadrat) || (dx < 0 && sx > Quadrat)) X = std::clamp(X + dx, 0, 640);
    if ((dy > 0 && sy < Quadrat) || (dy < 0 && sy > Quadrat)) Y = std::clamp(Y + dy, 0, 480);
}
