// Plane geometry, the points the battle builds from a heading, and the salvo's ballistics.
#include <cmath>
#include <cstdint>

#include "game/battle/objects/schlachtobjekt.h"

namespace {
constexpr double Pi = 3.141592654;
constexpr double Schwere = 9.81;
constexpr double Winzig = 1e-5;
double MassstabWert = 0.5;
}  // namespace

int Orientierung(Punkt p0, Punkt p1, Punkt p2) {
    const int64_t dx1 = p1.x - p0.x, dy1 = p1.y - p0.y, dx2 = p2.x - p0.x, dy2 = p2.y - p0.y;
    if (dx1 * dy2 > dy1 * dx2) return 1;
    if (dx1 * dy2 < dy1 * dx2) return -1;
    if (dx1 * dx2 < 0 || dy1 * dy2 < 0) return -1;
    return dx1 * dx1 + dy1 * dy1 < dx2 * dx2 + dy2 * dy2 ? 1 : 0;
}

int SchneidenSich(Punkt a1, Punkt a2, Punkt b1, Punkt b2) {
    return Orientierung(a1, a2, b1) * Orientierung(a1, a2, b2) <= 0 &&
           Orientierung(b1, b2, a1) * Orientierung(b1, b2, a2) <= 0;
}

int KreuztStrahl(Punkt a1, Punkt a2, Punkt b1, Punkt b2) {
    return Orientierung(a1, a2, b1) * Orientierung(a1, a2, b2) >= 0 &&
           Orientierung(b1, b2, a1) * Orientierung(b1, b2, a2) <= 0;
}

int PunktImViereck(Punkt p, Punkt q1, Punkt q2, Punkt q3, Punkt q4) {
    const Punkt ende{3000, p.y};
    const int c = KreuztStrahl(q1, q2, p, ende) + KreuztStrahl(q2, q3, p, ende) + KreuztStrahl(q3, q4, p, ende) +
                  KreuztStrahl(q4, q1, p, ende);
    return c % 2;
}

Punkt PunktAufKurs(int x0, int y0, int hx, int hy, int d, int rueckwaerts) {
    const int s = rueckwaerts ? -1 : 1;
    return {x0 + s * hx * d / 10000, y0 + s * hy * d / 10000};
}

// ---- points of an object

Punkt SchlachtObjekt::GetPunktVoraus(int d) const {
    return PunktAufKurs(X, Y + Versatz, Bewegung.hx, Bewegung.hy, d, 0);
}

Punkt SchlachtObjekt::GetPunktAchteraus(int d) const {
    return PunktAufKurs(X, Y + Versatz, Bewegung.hx, Bewegung.hy, d, 1);
}

Punkt SchlachtObjekt::GetBackbordPunkt() const {
    return {X + Bewegung.hy * 256 / 10000, Y - Bewegung.hx * 256 / 10000};
}

Punkt SchlachtObjekt::GetSteuerbordPunkt() const {
    return {X - Bewegung.hy * 256 / 10000, Y + Bewegung.hx * 256 / 10000};
}

namespace {
Punkt ViertelZu(Punkt a, Punkt s) {
    const Punkt m{(a.x + s.x) / 2, (a.y + s.y) / 2};
    return {(a.x + m.x) >> 1, (a.y + m.y) >> 1};
}
}  // namespace

Punkt SchlachtObjekt::GetSteuerbordVorausPunkt() const {
    return ViertelZu(GetPunktVoraus(256), GetSteuerbordPunkt());
}

Punkt SchlachtObjekt::GetBackbordVorausPunkt() const {
    return ViertelZu(GetPunktVoraus(256), GetBackbordPunkt());
}

Punkt SchlachtObjekt::GetSteuerbordSchraegPunkt() const {
    const Punkt a = GetPunktVoraus(256), b = GetSteuerbordPunkt();
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

Punkt SchlachtObjekt::GetBackbordSchraegPunkt() const {
    const Punkt a = GetPunktVoraus(256), b = GetBackbordPunkt();
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void SchlachtObjekt::GetPosition(int32_t position[4]) const {
    position[0] = AusschnittX, position[1] = AusschnittY, position[2] = X, position[3] = Y;
}

int IstGleich(const SchlachtObjekt* a, const SchlachtObjekt* b) {
    return a == b;
}

Punkt SchlachtObjekt::BogenPunkt(int n, int seite) const {
    Kurs k = KopiereBewegung();
    const int y0 = Y + Versatz;
    if (n <= 0) return {X + k.hx * 32 / 10000, y0 + k.hy * 32 / 10000};  // no turn: the point ahead
    Punkt p;
    for (int i = 0; i < n; ++i) {
        p = SeitlichVoraus(X, y0, k, 2 * seite);
        const int dx = p.x - X, dy = p.y - y0;
        const int m = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
        if (m == 0) break;
        k.hx = static_cast<int32_t>(static_cast<double>(dx) / m * 10000.0);
        k.hy = static_cast<int32_t>(static_cast<double>(dy) / m * 10000.0);
    }
    return p;
}

Punkt SchlachtObjekt::GetBogenPunktSteuerbord(int n) const {
    return BogenPunkt(n, 1);
}

Punkt SchlachtObjekt::GetBogenPunktBackbord(int n) const {
    return BogenPunkt(n, -1);
}

Punkt SchlachtObjekt::GetNachbarPunkt(int k, Punkt p) const {
    static constexpr int dx[8] = {0, 64, 64, 64, 0, -64, -64, -64};
    static constexpr int dy[8] = {-64, -64, 0, 64, 64, 64, 0, -64};
    if (k >= 0 && k < 8) p = {X + dx[k], Y + dy[k]};
    p.x = p.x < 0 ? 0 : (p.x > WeltBreite - 1 ? WeltBreite - 1 : p.x);
    p.y = p.y < 0 ? 0 : (p.y > WeltHoehe - 1 ? WeltHoehe - 1 : p.y);
    return p;
}

int SchlachtObjekt::IstImBackbordSektor(int x, int y, int l) const {
    Punkt b = GetBackbordPunkt();
    b.y += Versatz;
    const int h = l >> 1, hx = Bewegung.hx, hy = Bewegung.hy;
    return PunktImViereck({x, y + Versatz}, PunktAufKurs(b.x, b.y, hx, hy, h, 0),
                          PunktAufKurs(X, Y + Versatz, hx, hy, h, 0), PunktAufKurs(X, Y + Versatz, hx, hy, h, 1),
                          PunktAufKurs(b.x, b.y, hx, hy, h, 1));
}

int SchlachtObjekt::IstImSteuerbordSektor(int x, int y, int l) const {
    Punkt s = GetSteuerbordPunkt();
    s.y += Versatz;
    const int h = l >> 1, hx = Bewegung.hx, hy = Bewegung.hy;
    return PunktImViereck({x, y + Versatz}, PunktAufKurs(s.x, s.y, hx, hy, h, 1),
                          PunktAufKurs(X, Y + Versatz, hx, hy, h, 1), PunktAufKurs(X, Y + Versatz, hx, hy, h, 0),
                          PunktAufKurs(s.x, s.y, hx, hy, h, 0));
}

// ---- ballistics

double GradZuBogen(double a) {
    return a * Pi / 180.0;
}

void SetMassstab(double s) {
    if (s != 0.0) MassstabWert = s;
}

int32_t AufBildschirm(double v) {
    return static_cast<int32_t>(std::floor(v * MassstabWert + 0.5));
}

double VomBildschirm(double v) {
    return v / MassstabWert;
}

double Wurfweite(double v, double e) {
    return v * v * std::sin(2.0 * GradZuBogen(e)) / Schwere;
}

double Gipfelhoehe(double v, double e) {
    const double s = std::sin(GradZuBogen(e));
    return v * v * s * s / (2.0 * Schwere);
}

double Flugdauer(double v, double e) {
    return 2.0 * v * std::sin(GradZuBogen(e)) / Schwere;
}

double FlugHoehe(double t, double v, double e) {
    if (t <= Winzig) return 0.0;
    return v * t * std::sin(GradZuBogen(e)) - (0.5 * Schwere) * (t * t);
}

int FlugPunkt(double t, double v, double e, double& weite, double& hoehe) {
    if (t <= Winzig) {
        weite = hoehe = 0.0;
        return 0;
    }
    weite = v * t * std::cos(GradZuBogen(e));
    hoehe = FlugHoehe(t, v, e);
    return hoehe < 0.0 ? -1 : 0;
}

int ProjiziereFlug(int& x, int& y, double v, double e, double psi, double phi, double t, int sx, int sy) {
    const double y0 = 480 - sy;
    double d = 0, h = 0;
    FlugPunkt(t, v, e, d, h);
    const double d2 = AufBildschirm(d), h2 = AufBildschirm(h);
    const int r = (h2 <= 0 && t > 0) ? -1 : 0;
    while (psi >= 360.0) psi -= 360.0;
    const double p = GradZuBogen(psi);
    const double x1 = d2 * std::cos(p), y1 = -d2 * std::sin(p), z1 = h2;
    const double a = GradZuBogen(360.0 - phi);
    const double y2 = y1 * std::cos(a) + z1 * std::sin(a);
    const double z2 = -y1 * std::sin(a) + z1 * std::cos(a);
    const double f = AufBildschirm(500.0);
    const double tiefe = y2 + f + y0;
    if (tiefe != 0.0) {
        x = static_cast<int>(x1 / tiefe * f + sx);
        y = static_cast<int>(480 - (z2 / tiefe * f + y0));
    } else {
        x = sx, y = sy;  // no depth: hold the launch point
    }
    return r;
}
