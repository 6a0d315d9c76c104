// Drawing of battle objects by zoom level, their place on the screen, and the box tests.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/battle/objects/schlachtobjekt.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"

namespace {
/// Size of frame `bild` of a set as stored; 0 x 0 without a set. Sizes stay signed: a frame past
/// the set's end answers -1 x -1.
void Groesse(RlesSet* set, int bild, int& w, int& h) {
    w = h = 0;
    if (!set) return;
    int aus[4] = {0, 0, 0, 0};
    BrushGroesse(set, bild, aus);
    w = aus[0] > 0 ? (aus[0] & 0x7FFF) : aus[0];
    h = aus[1];
}
}  // namespace

void SchlachtObjekt::SetZoom(int stufe) {
    Versatz = 5 * (100 - 25 * Zoom) / 100;
    Zoom = stufe;
}

void SchlachtObjekt::GetSpriteGroesse(int slot, int& w, int& h) const {
    w = h = 0;
    if (slot < 0 || slot >= 10) return;
    Groesse(Sprites[slot], Bild, w, h);
}

void SchlachtObjekt::GetSpriteGroesseZoom(int slot, int& w, int& h) const {
    GetSpriteGroesse(slot, w, h);
    if (w >= 320 || h >= 200) {
        w = h = 0;
        return;
    }
    w = Massstab() * w / 100;
    h = Massstab() * h / 100;
}

int SchlachtObjekt::ZeigeSprite(int slot, int seite) {
    if (slot < 0 || slot >= 10) return 0;
    int w, h;
    GetSpriteGroesseZoom(slot, w, h);
    const int sx = ScreenX(), sy = ScreenY();
    if (w <= 0 || h <= 0 || !(sx < w + 640 && sy < h + 480)) return 0;
    ZeigeSetBildSkaliert(Sprites[slot], Bild, sx - w / 2, sy - h / 2, seite, w, h, 0);
    return 1;
}

int SchlachtObjekt::ZeigeSpriteMitBild(int slot, int bild, int seite) {
    if (slot < 0 || slot >= 10) return 0;
    Bild = bild;
    return ZeigeSprite(slot, seite);
}

int SchlachtObjekt::ZeigeSpriteBei(int slot, int bild, int ansichtX, int ansichtY, int x, int y, int seite) {
    if (slot < 0 || slot >= 10) return 0;
    int w, h;
    Groesse(Sprites[slot], bild, w, h);
    if (w >= 320 || h >= 200) w = h = 0;
    w = Massstab() * w / 100;
    h = Massstab() * h / 100;
    if (w <= 0 || h <= 0) return 0;
    const int px = Massstab() * (x - ansichtX) / 100, py = Massstab() * (y - ansichtY) / 100;
    if (!(px < w + 640 && py < h + 480)) return 0;
    ZeigeSetBildSkaliert(Sprites[slot], bild, px - w / 2, py - h / 2, seite, w, h, 0);
    return 1;
}

namespace {
void Flottenfarbe(int kartenfarbe, int& f1, int& f2, int& n) {
    if (kartenfarbe == 2)
        f1 = 11, f2 = n + 13, n = 1;
    else if (kartenfarbe == 3)
        f1 = 11, f2 = n + 9, n = 1;
    else if (kartenfarbe == 6)
        f1 = 11, f2 = n + 145, n = 1;
}
}  // namespace

int SchlachtObjekt::ZeigeSpriteVersetzt(int slot, int bezug, const ScanPunkt* a, const ScanPunkt* b, int f1, int f2,
                                        int n, int seite) {
    if (slot < 0 || slot >= 10 || bezug < 0 || bezug >= 10) return 0;
    int w0, h0, w1, h1;
    GetSpriteGroesseZoom(bezug, w0, h0);
    GetSpriteGroesseZoom(slot, w1, h1);
    const int sx = ScreenX(), sy = ScreenY();
    if (w1 <= 0 || h1 <= 0 || !(sx < w0 + 640 && sy < h0 + 480)) return 0;
    Flottenfarbe(KartenFarbe, f1, f2, n);
    const int i = std::clamp(Bild, 0, ScanEintraege - 1);
    const int x = Massstab() * (b[i].x - a[i].x) / 100 + sx - w0 / 2;
    const int y = Massstab() * (b[i].y - a[i].y) / 100 + sy - h0 / 2;
    ZeigeSetBildUmgefaerbt(Sprites[slot], Bild, x, y, seite, w1, h1, 0, f1, f2, n);
    return 1;
}

int SchlachtObjekt::ZeigeSpriteVersetztMitBild(int slot, int bild, int bezug, const ScanPunkt* a, const ScanPunkt* b,
                                               int f1, int f2, int n, int seite) {
    if (slot < 0 || slot >= 10 || bezug < 0 || bezug >= 10) return 0;
    int w0, h0, w1, h1;
    GetSpriteGroesseZoom(bezug, w0, h0);
    const int alt = Bild;
    Bild = bild;
    GetSpriteGroesseZoom(slot, w1, h1);
    int ergebnis = 0;
    const int sx = ScreenX(), sy = ScreenY();
    // The tables are read only once every size is known to be real (a frame can lie past them).
    if (w0 > 0 && h0 > 0 && w1 > 0 && h1 > 0 && sx < w0 + 640 && sy < h0 + 480 && bild >= 0 && bild < ScanEintraege &&
        alt >= 0 && alt < ScanEintraege) {
        Flottenfarbe(KartenFarbe, f1, f2, n);
        const int x = Massstab() * (b[bild].x - a[alt].x) / 100 + sx - w0 / 2;
        const int y = Massstab() * (b[bild].y - a[alt].y) / 100 + sy - h0 / 2;
        ZeigeSetBildUmgefaerbt(Sprites[slot], bild, x, y, seite, w1, h1, 0, f1, f2, n);
        ergebnis = 1;
    }
    Bild = alt;
    return ergebnis;
}

int SchlachtObjekt::ZeigeKartenPunkt() {
    const int px = (X - AusschnittX) * 10 / 100, py = (Y - AusschnittY) * 10 / 100;
    if (px < 0 || px > 255 || py < 0 || py > 191) return 0;
    FuelleRechteck(px + 18, py + 18, 5, 5, KartenFarbe);
    return 1;
}

void SchlachtObjekt::ZeigeKartenPunktBeschriftet(bool flaggschiff) {
    const int px = (X - AusschnittX) * 10 / 100, py = (Y - AusschnittY) * 10 / 100;
    if (ZeigeKartenPunkt() && flaggschiff) ZeichneRahmen(px + 17, py + 17, 7, 7, 1, 1);
    if (!Beschriftung) return;
    SetzeTextFarbe(1);
    SchreibeText(py + 18 + 5, px + 18 + 7, 20, Beschriftung.get(), Linksbuendig, 0);
}

int SchlachtObjekt::DrawObjekt(int seite) {
    if (Zoom == 4) {
        ZeigeKartenPunkt();
        if (Beschriftung) {
            SetzeTextFarbe(1);
            SchreibeText((Y - AusschnittY) * 10 / 100, (X - AusschnittX) * 10 / 100, 20, Beschriftung.get(),
                         Linksbuendig, 0);
        }
        return 1;
    }
    // Slot 0 centred, then for anything but a cannonball slot 1 aligned on it, both at their full
    // size scaled and with the one colour change, whatever the fleet: only the ship types show it.
    int w0, h0;
    GetSpriteGroesse(0, w0, h0);
    w0 = Massstab() * w0 / 100;
    h0 = Massstab() * h0 / 100;
    const int sx = ScreenX(), sy = ScreenY();
    if (w0 <= 0 || h0 <= 0 || !(sx < w0 + 640 && sy < h0 + 480)) return 1;
    ZeigeSetBildSkaliert(Sprites[0], Bild, sx - w0 / 2, sy - h0 / 2, seite, w0, h0, 0);
    int w1, h1;
    GetSpriteGroesse(1, w1, h1);
    if (Typ == TypKugel || w1 <= 0 || h1 <= 0) return 1;
    const ScanPunkt* a = HoleScanTabelle("3r");
    const ScanPunkt* b = HoleScanTabelle("2t");
    const int i = std::clamp(Bild, 0, ScanEintraege - 1);
    ZeigeSetBildUmgefaerbt(Sprites[1], Bild, Massstab() * (b[i].x - a[i].x) / 100 + sx - w0 / 2,
                           Massstab() * (b[i].y - a[i].y) / 100 + sy - h0 / 2, seite, Massstab() * w1 / 100,
                           Massstab() * h1 / 100, 0, 0, 151, 1);
    return 1;
}

int32_t SchlachtObjekt::IstSichtbar() {
    int w, h;
    GetSpriteGroesseZoom(0, w, h);
    w >>= 1;
    h >>= 1;
    const int sx = ScreenX(), sy = ScreenY();
    if (sx > w + 639 || sx < 1 - w || sy > h + 479 || sy < 1 - h) return 0;
    return Anklickbar;
}

void SchlachtObjekt::GetBildschirmPosition(int& x, int& y) {
    x = std::clamp(ScreenX(), 0, 639);
    y = std::clamp(ScreenY(), 0, 479);
}

int SchlachtObjekt::GetRandRichtung(int m) {
    int r = ScreenX(), u = ScreenY();
    const int sx = Bewegung.ax + Bewegung.hx + WindX, sy = Bewegung.ay + Bewegung.hy + WindY;
    if (std::abs(sx) > 10000) r += sx > 10000 ? Schrittweite : -Schrittweite;
    if (std::abs(sy) > 10000) u += sy > 10000 ? Schrittweite : -Schrittweite;
    u += Versatz;
    const int b = Massstab() * m / 100;
    if (r < b) return u < b ? 5 : (u > 480 - b ? 7 : 3);
    if (r > 640 - b) return u < b ? 6 : (u > 480 - b ? 8 : 4);
    return u < b ? 1 : (u > 480 - b ? 2 : 0);
}

int32_t SchlachtObjekt::GetSortSchluessel() {
    if (Typ == TypKugel && GetFlugHoehe() >= 3.0) return 1000;
    return Y;
}

int SchlachtObjekt::DrawMarkierung(int farbe) {
    int w, h;
    GetSpriteGroesseZoom(0, w, h);
    const int sx = ScreenX(), sy = ScreenY();
    if (!(sx < w + 640 && sy < h + 480)) return 0;
    ZeichneRahmen(sx - w / 2, sy - h / 2, w, h, 1, farbe);
    return 1;
}

int SchlachtObjekt::DrawKurs(int a, int b) {
    ZeichneStrecke(a, b, a + Bewegung.hx * 16 / 10000, b + Bewegung.hy * 16 / 10000, 5);
    const Kurs* k = NaechsterKurs ? NaechsterKurs.get() : ZielKurs.get();
    if (k) ZeichneStrecke(a, b, a + k->hx * 16 / 10000, b + k->hy * 16 / 10000, 1);
    return 1;
}

namespace {
int Aussencode(int x, int y, int breite, int hoehe) {
    return (x < 0 ? 1 : 0) | (y < 0 ? 2 : 0) | (x >= breite ? 4 : 0) | (y >= hoehe ? 8 : 0);
}

/// Cohen-Sutherland against 0..breite-1 x 0..hoehe-1; 1 when a part of the segment remains.
int Schneide(int& x1, int& y1, int& x2, int& y2, int breite, int hoehe) {
    const int rx = breite - 1, ry = hoehe - 1;
    auto code = [&](int x, int y) { return Aussencode(x, y, breite, hoehe); };
    int c1 = code(x1, y1), c2 = code(x2, y2);
    for (int runde = 0; runde < 16; ++runde) {
        if ((c1 | c2) == 0) return 1;
        if (c1 & c2) return 0;
        if (c1 == 0) {
            std::swap(x1, x2);
            std::swap(y1, y2);
            std::swap(c1, c2);
        }
        // The two ends lie on both sides of the edge cut next, so no divisor below is zero.
        // NOLINTBEGIN(clang-analyzer-core.DivideZero)
        if (c1 & 1) {
            y1 += x1 * (y1 - y2) / (x2 - x1);
            x1 = 0;
        } else if (c1 & 2) {
            x1 += y1 * (x1 - x2) / (y2 - y1);
            y1 = 0;
        } else if (c1 & 4) {
            y1 += (rx - x1) * (y2 - y1) / (x2 - x1);
            x1 = rx;
        } else {
            x1 += (ry - y1) * (x2 - x1) / (y2 - y1);
            y1 = ry;
        }
        // NOLINTEND(clang-analyzer-core.DivideZero)
        c1 = code(x1, y1);
    }
    return 0;
}
}  // namespace

int RandCode(int x, int y) {
    return Aussencode(x, y, 640, 480);
}

int WeltRandCode(int x, int y) {
    return Aussencode(x, y, WeltBreite, WeltHoehe);
}

int ClipStrecke(int& x1, int& y1, int& x2, int& y2) {
    return Schneide(x1, y1, x2, y2, 640, 480);
}

int ClipWeltStrecke(int& x1, int& y1, int& x2, int& y2) {
    return Schneide(x1, y1, x2, y2, 2560, 1920);
}

int SchlachtObjekt::ZeichneLinieVon(int x, int y, int farbe) {
    return ZeichneStrecke(X, Y, x, y, farbe);
}

int SchlachtObjekt::ZeichneRahmenBei(int w, int h, int dicke, int farbe) {
    ZeichneRahmen(X, Y, w, h, dicke, farbe);
    return 1;
}

int SchlachtObjekt::FuelleRechteckBei(int w, int h, int farbe) {
    FuelleRechteck(X, Y, w, h, farbe);
    return 1;
}

int SchlachtObjekt::ZeigeSpriteVersetztSkaliert(int slot, int bild, int weltX, int weltY, int bezug, const ScanPunkt* a,
                                                const ScanPunkt* b, int f1, int f2, int n, int faktor, int seite) {
    if (slot < 0 || slot >= 10 || bezug < 0 || bezug >= 10) return 0;
    int w0, h0, w, h;
    GetSpriteGroesseZoom(bezug, w0, h0);
    const int alt = Bild;
    Bild = bild;
    GetSpriteGroesse(slot, w, h);
    Bild = alt;
    if (w >= 320 || h >= 200) w = h = 0;
    w = faktor * Massstab() * w / 100;  // a multiple of the zoomed size
    h = faktor * Massstab() * h / 100;
    const int px = Massstab() * (weltX - AusschnittX) / 100, py = Massstab() * (weltY - AusschnittY) / 100;
    if (w <= 0 || h <= 0 || !(px < w + 640 && py < h + 480)) return 0;
    if (bild < 0 || bild >= ScanEintraege || alt < 0 || alt >= ScanEintraege) return 0;
    Flottenfarbe(KartenFarbe, f1, f2, n);
    const int x = Massstab() * (b[bild].x - a[alt].x) / 100 + px - w0 / 2;
    const int y = Massstab() * (b[bild].y - a[alt].y) / 100 + py - h0 / 2;
    ZeigeSetBildUmgefaerbt(Sprites[slot], bild, x, y, seite, w, h, 0, f1, f2, n);
    return 1;
}

int ZeichneStrecke(int x1, int y1, int x2, int y2, int farbe) {
    if (!ClipStrecke(x1, y1, x2, y2)) return 0;
    ZeichneLinie(x1, y1, x2, y2, farbe);
    return 1;
}

// ---- tests

int IstLandUnterSchiff(const SchlachtObjekt& o, int seite) {
    // The square of that side around the object, on the land mask every 10 world units.
    const int a = seite >> 1;
    for (int y = o.GetY() - a; y < o.GetY() + a; y += 10)
        for (int x = o.GetX() - a; x < o.GetX() + a; x += 10)
            if (IstLand(x * 25 / 100, y * 25 / 100)) return 1;
    return 0;
}

int SchlachtObjekt::TrifftPunkt(int x, int y) {
    int w, h;
    GetSpriteGroesse(0, w, h);
    return X - w / 2 <= x && x <= X + w / 2 && Y - 2 * h <= y && y <= Y + h / 2;
}

int SchlachtObjekt::UeberlapptBox(int x, int y, int bw, int bh, int px, int py) {
    int w, h;
    GetSpriteGroesse(0, w, h);
    const int d = GetHoehenVersatz();
    const int l = X - px * (w / 2) / 100, r = X + px * (w / 2) / 100;
    const int o = Y + d - py * (h / 2) / 100, u = Y + d + py * (h / 2) / 100;
    const int ol = x - px * (bw / 2) / 100, orr = x + px * (bw / 2) / 100;
    const int oo = y - py * (bh / 2) / 100, ou = y + py * (bh / 2) / 100;
    if (orr < l || ol > r || oo > u || ou < o) return 0;
    return 1;
}

int SchlachtObjekt::SchneidetStrecke(int x1, int y1, int x2, int y2) {
    int w, h;
    GetSpriteGroesse(0, w, h);
    const int l = X - w / 2, r = X + w / 2, o = Y + Versatz - h / 2, u = Y + h / 2;
    if ((x1 < l && x2 < l) || (x1 > r && x2 > r) || (y1 > u && y2 > u) || (y1 < o && y2 < o)) return 0;
    return 1;
}

int SchlachtObjekt::Kollidiert(SchlachtObjekt* o) {
    if (!o) return 0;
    int w, h;
    GetSpriteGroesse(0, w, h);
    const int d = GetHoehenVersatz();
    if (!o->UeberlapptBox(X, Y + d, w, h, 70, 80 - 2 * d)) return 0;
    if (Typ == TypKugel && GetFlugHoehe() >= 3.0) return 0;
    Getroffen = 1;
    return 1;
}

int SchlachtObjekt::IstPunktInReichweite(int x, int y, int r) {
    const Punkt p = GetPunktVoraus(r / 3);
    return std::abs(p.x - x) <= r && std::abs(p.y + Versatz - y) <= r;
}

int SchlachtObjekt::IstObjektInReichweite(SchlachtObjekt* o, int r) {
    if (!o) return 0;
    return IstPunktInReichweite(o->GetX(), o->GetY() + Versatz, r);
}
