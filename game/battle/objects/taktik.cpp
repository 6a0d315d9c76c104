// Orders and tactics of the ships no one steers, boarding, and the avoidance of land and ships.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/battle/objects/schiff.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

namespace {
int Zufall(int n) {
    return SchlachtZufall() % n;
}
Punkt Klemme(Punkt p) {
    return {std::clamp(p.x, 0, WeltBreite - 1), std::clamp(p.y, 0, WeltHoehe - 1)};
}
}  // namespace

// ---- orders

void Schiff::SetBefehl(int befehl) {
    if (Angezuendet) return;
    Befehl = static_cast<int8_t>(befehl);
    if (befehl == 8) Angezuendet = 1;
}

void Schiff::SetZielPosition(int x, int y) {
    HatZielPosition = 1;
    ZielX = x;
    ZielY = y;
    ZielSchiff = nullptr;
}

void Schiff::WaehleNeuesZiel(Schiff* weg, const std::vector<Schiff*>& feinde) {
    if (ZielSchiff != weg) return;
    std::vector<Schiff*> kandidaten;
    for (Schiff* s : feinde)
        if (s != weg) kandidaten.push_back(s);
    if (!kandidaten.empty()) {
        ZielSchiff = kandidaten[static_cast<size_t>(Zufall(static_cast<int>(kandidaten.size())))];
        return;
    }
    ZielSchiff = nullptr;
    HatZielPosition = 1;
    Befehl = 3;
    ZielX = X;
    ZielY = Y;
}

void Schiff::VergissSchiff(Schiff* weg) {
    if (ZielSchiff == weg) ZielSchiff = nullptr;
    if (EnterPartner == weg) {
        // The partner of a fight that can no longer be resolved leaves it, unless it is sinking from it.
        if (EnterAusgang != 2)
            BeendeEntern();
        else
            EnterPartner = nullptr;
    }
}

void Schiff::Fliehe() {
    if (EnterPartner && EnterPartner->EnterPartner == this && EnterPartner->EnterAusgang != 2)
        EnterPartner->BeendeEntern();
    Entert = 0;
    EnterPartner = nullptr;
    HatZielPosition = 1;
    Flieht = 1;
    static constexpr Punkt probe[4] = {{5, 5}, {634, 5}, {5, 474}, {634, 474}};
    static constexpr Punkt ziel[4] = {{-100, -100}, {2659, -100}, {-100, 2019}, {2659, 2019}};
    int c = FluchtEcke != -1 ? FluchtEcke : Zufall(4);
    for (int i = 0; i < 4; ++i) {
        if (!IstLand(probe[c].x, probe[c].y)) {
            ZielX = ziel[c].x;
            ZielY = ziel[c].y;
            break;
        }
        c = (c + 1) % 4;
    }
    FluchtEcke = c;
}

// ---- tactics

int Schiff::IstZielImSektor(bool backbord) {
    // In range, and the target's position a little ahead of it within the broadside's sector.
    if (!ZielSchiff || !IstObjektInReichweite(ZielSchiff, Gefechtsdistanz)) return 0;
    const FeuerModusWerte& m = FeuerModi[FeuerModus];
    const Punkt p = ZielSchiff->GetPunktVoraus(ZielSchiff->Segel * 15);
    int breite;
    if (Befehl == 5 || Befehl == 7)
        breite = m.Sektor57;
    else if (Befehl == 6)
        breite = m.Sektor6;
    else
        return 0;
    return backbord ? IstImBackbordSektor(p.x, p.y, breite) : IstImSteuerbordSektor(p.x, p.y, breite);
}

int Schiff::IstZielImBackbordSektor() {
    return IstZielImSektor(true);
}

int Schiff::IstZielImSteuerbordSektor() {
    return IstZielImSektor(false);
}

std::unique_ptr<SchlachtObjekt> Schiff::UpdateTaktik(const std::vector<Schiff*>& liste) {
    std::unique_ptr<SchlachtObjekt> salve;
    // A wreck keeps the course its end set; nobody steers it any more.
    if (Gestrandet || Explodiert || Sinkt) return salve;
    if (ZielSchiff && !Entert && !AusserGefecht) {
        const FeuerModusWerte& m = FeuerModi[FeuerModus];
        auto versuche = [&](bool backbord, bool& gefeuert) {
            if (!IstZielImSektor(backbord)) return;
            const int l = std::min(X, ZielSchiff->X) - m.Schusslinie, r = std::max(X, ZielSchiff->X) + m.Schusslinie;
            const int o = std::min(Y, ZielSchiff->Y) - m.Schusslinie, u = std::max(Y, ZielSchiff->Y) + m.Schusslinie;
            for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
                Schiff* s = *it;
                if (s == this || s == ZielSchiff) continue;
                if (s->SchneidetStrecke(l, o, r, u)) return;
            }
            const double tempo = m.Tempo + Zufall(4);
            salve = backbord ? FeuerBackbord(45, tempo, m.Breitseite) : FeuerSteuerbord(45, tempo, m.Breitseite);
            gefeuert = true;
        };
        bool gefeuert = false;
        versuche(true, gefeuert);
        if (!gefeuert) versuche(false, gefeuert);
        if (SteuerZaehler <= 0) {
            VerfolgeZiel();
            SteuerZaehler = 3;
        } else {
            --SteuerZaehler;
        }
    } else if (HatZielPosition) {
        VerfolgeZiel();
        if (!IstPunktInReichweite(ZielX, ZielY, 100))
            SegelSetzen();
        else if (!IstPunktInReichweite(ZielX, ZielY, 50))
            SegelReffen();
    }
    return salve;
}

void Schiff::VerfolgeZiel() {
    if (!ZielSchiff || HatZielPosition) {
        // Steering to a target position: the avoidance step is to turn toward it.
        ZielpunktX = std::clamp(ZielX, 0, WeltBreite - 1);
        ZielpunktY = std::clamp(ZielY, 0, WeltHoehe - 1);
        ZielpunktNeu = 1;
        return;
    }
    const FeuerModusWerte& m = FeuerModi[FeuerModus];
    const Schiff& z = *ZielSchiff;
    const int dx = std::abs(X - z.X), dy = std::abs(Y - z.Y);
    if (std::max(dx, dy) >= m.Segelsetzen) SegelSetzen();
    ZielpunktNeu = 1;
    const Punkt a = z.GetPunktAchteraus(0), vor = z.GetPunktVoraus(m.Voraus), hin = z.GetPunktAchteraus(m.Achteraus);
    (void)a;
    const int s = m.Seite;
    const int k = z.GetRichtung();
    // Candidates per heading and quadrant: {point (0 ahead, 1 astern), dx sign, dy sign}.
    struct K {
        int8_t p, sx, sy;
    };
    static constexpr K tabelle[8][4][2] = {
        {{{0, 1, 0}, {1, -1, 0}}, {{0, 1, 0}, {0, -1, 0}}, {{0, -1, 0}, {1, 1, 0}}, {{0, -1, 0}, {0, 1, 0}}},
        {{{1, 1, 1}, {0, -1, -1}}, {{0, -1, -1}, {0, 1, 1}}, {{1, 1, 1}, {1, -1, -1}}, {{0, 1, 1}, {1, -1, -1}}},
        {{{0, 0, -1}, {0, 0, 1}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, -1}, {0, 0, 1}}, {{1, 0, 1}, {0, 0, -1}}},
        {{{0, -1, 1}, {0, 1, -1}}, {{1, 1, -1}, {0, -1, 1}}, {{0, 1, -1}, {1, -1, 1}}, {{1, 1, -1}, {1, -1, 1}}},
        {{{0, 1, 0}, {0, -1, 0}}, {{0, 1, 0}, {1, -1, 0}}, {{0, -1, 0}, {0, 1, 0}}, {{0, -1, 0}, {1, 1, 0}}},
        {{{0, -1, -1}, {1, 1, 1}}, {{1, -1, -1}, {1, 1, 1}}, {{0, 1, 1}, {0, -1, -1}}, {{1, -1, -1}, {0, 1, 1}}},
        {{{1, 0, -1}, {0, 0, 1}}, {{1, 0, 1}, {0, 0, -1}}, {{0, 0, -1}, {0, 0, 1}}, {{0, 0, 1}, {0, 0, -1}}},
        {{{1, -1, 1}, {1, 1, -1}}, {{0, -1, 1}, {1, 1, -1}}, {{1, -1, 1}, {0, 1, -1}}, {{0, 1, -1}, {0, -1, 1}}}};
    if (k < 0 || k > 7) {
        ZielpunktNeu = 0;
        return;
    }
    int q;  // 0 NW, 1 SW, 2 NE, 3 SE
    if (X < z.X && Y < z.Y)
        q = 0;
    else if (X < z.X && Y > z.Y)
        q = 1;
    else if (X > z.X && Y < z.Y)
        q = 2;
    else if (X > z.X && Y > z.Y)
        q = 3;
    else if ((k == 2 || k == 6) && X <= z.X && Y >= z.Y)
        q = 1;
    else
        return;
    const K& c = tabelle[k][q][X < Y ? 0 : 1];
    const Punkt basis = c.p == 0 ? vor : hin;
    ZielpunktX = std::clamp(basis.x + c.sx * s, 0, WeltBreite - 1);
    ZielpunktY = std::clamp(basis.y + c.sy * s, 0, WeltHoehe - 1);
}

// ---- boarding

int Schiff::BeginneEntern(Schiff* partner, int angreifer, int32_t zeit) {
    const int vorher = Entert;
    Entert = 1;
    Angreifer = angreifer;
    EnterPartner = partner;
    EnterZeit = zeit;
    return vorher;
}

void Schiff::BeendeEntern() {
    Entert = 0;
    Angreifer = 0;
    EnterPartner = nullptr;
    EnterZeit = 1000;
    EnterAusgang = 0;
}

void Schiff::SetEnterErgebnis(int ausgang) {
    EnterAusgang = static_cast<int8_t>(ausgang);
    if (ausgang == 2) {
        AnimBild = AnimTakt = 0;
        Sinkt = 1;
        ZielVoraus64();
    } else if (ausgang == 3) {
        AusserGefecht = 1;
        SetSegelStellung(0);
        SetzeTempo(Schrittintervall[SchiffsTyp][0], 1);
    }
}

int Schiff::GetEnterAusgang() {
    switch (EnterAusgang) {
        case 1:
            Befehl = 3;
            HatZielPosition = 1;
            ZielX = X;
            ZielY = Y;
            ZielSchiff = nullptr;
            return 1;
        case 3: return 2;
        case 4: return 3;
        default: return 0;
    }
}

int Schiff::PruefeEntern(const std::vector<Schiff*>& liste) {
    const int32_t jetzt = GetTick();
    if (Entert || AusserGefecht) return 0;
    if (!IstManoevrierfaehig()) return 0;  // a wreck starts no fight it cannot finish
    const double k = GetKampfkraftSchiff();
    for (Schiff* o : liste) {
        if (o == this || o->GetTyp() == TypKugel) continue;
        if (o->AusserGefecht || !o->IstManoevrierfaehig() || o->Entert) continue;
        if (!Kollidiert(o) || o->Besitzer == Besitzer) continue;
        if (k >= o->GetKampfkraftSchiff() && Zufall(100) < 90) {
            Angreifer = 1;
            o->BeginneEntern(this, 0, jetzt + 100);
        } else {
            Angreifer = 0;
            o->BeginneEntern(this, 1, jetzt + 1000);
        }
        o->NaechsterTick = jetzt;
        o->SetSegelStellung(0);
        o->SetzeTempo(Schrittintervall[o->SchiffsTyp][0], 1);
        NaechsterTick = jetzt;
        EnterPartner = o;
        SetSegelStellung(0);
        SetzeTempo(Schrittintervall[SchiffsTyp][0], 1);
        Entert = 1;
        EnterZeit = jetzt + 100;
        return 1;
    }
    Entert = 0;
    EnterPartner = nullptr;
    return 0;
}

namespace {
void Zeile(int y, int w, const char* text) {
    SchreibeText(y, 135, w, text, Linksbuendig, 0);
}
}  // namespace

void Schiff::UpdateEntern(int flotte2, const char* name2, int flotte1, const char* name1, RlesSet* set, int bild) {
    (void)flotte1;
    if (!Entert || !Angreifer || !EnterPartner || GetTick() < EnterZeit) return;
    if (Zufall(2) != 1) return;
    Schiff* p = EnterPartner;
    const int sicht = HoleSichtSeite(), zeichen = HoleZeichenSeite();
    SetzeZeichenSeite(sicht);
    RlesSet* unter = HoleBereich(120, 140, 300, 300);
    char text[128];
    const bool computer = Besitzer == FlotteComputer;
    const Schiff& spielerSchiff = computer ? *p : *this;
    // Whose ship it is, read before a take-over below gives it to the computer.
    const bool vonSpieler2 = flotte2 >= 0 && spielerSchiff.Besitzer == flotte2;
    const char* name = vonSpieler2 ? name2 : name1;
    MausVerstecken();
    if (set) ZeigeSetBild(set, bild, 120, 140, zeichen);
    ZeichneRahmen(122, 142, 216, 146, computer ? 3 : 2, spielerSchiff.Besitzer == 0 ? 2 : 3);
    SetzeTextFarbe(0);
    std::snprintf(text, sizeof text, "Eye, Kapitaen %s", name ? name : "");
    Zeile(156, 200, text);
    if (computer) {
        std::snprintf(text, sizeof text, "Die %s %s", p->GetTypName(), p->Name);
        Zeile(172, 200, text);
        std::snprintf(text, sizeof text, "wurde von der %s %s", GetTypName(), Name);
        Zeile(188, 200, text);
        Zeile(204, 200, "geentert.");
        std::snprintf(text, sizeof text, "Die %s", p->Name);
        Zeile(230, 350, text);
        const char* ausgang;
        if (Zufall(2) == 0) {
            ausgang = "wurde wieder freigelassen.";
            p->SetEnterErgebnis(3);
        } else if (Zufall(2) == 1 && Ersatzkapitaene > 0) {
            ausgang =
                "wurde \x81"
                "bernommen.";
            p->SetEnterErgebnis(1);
            p->SetBesitzer(Besitzer);
            --Ersatzkapitaene;
        } else {
            ausgang = "wurde versenkt.";
            p->SetEnterErgebnis(2);
        }
        Zeile(254, 350, ausgang);
        SchreibeText(280, 218, 200, "OK", Linksbuendig, 0);
        ZeichneRahmen(130, 268, 200, 14, 2, 0);
        MausZeigen();
        // Player 2 plays at the keyboard: his box waits for Enter, player 1's for a click on "OK".
        if (vonSpieler2 && SchlachtWarten.AufTaste) {
            while ((SchlachtWarten.AufTaste() & 0xFF) != 13) {
            }
        } else if (SchlachtWarten.AufKlick) {
            SchlachtWarten.AufKlick(130, 268, 200, 14);
        }
    } else {
        std::snprintf(text, sizeof text, "Wir haben die %s %s", p->GetTypName(), p->Name);
        Zeile(172, 200, text);
        Zeile(188, 200, "erfolgreich geentert.");
        Zeile(204, 200, "Wie lauten Eure weiteren");
        Zeile(220, 200, "Befehle, Sir?");
        std::snprintf(text, sizeof text, "Die %s:", p->Name);
        Zeile(236, 200, text);
        static const char* const wahl[3] = {
            "\x81"
            "bernehmen",
            "versenken", "freilassen"};
        int s = Ersatzkapitaene > 0 ? 0 : 1;
        const bool spieler2 = flotte2 >= 0 && Besitzer == flotte2;
        // The choice stands out in red: the panel is light, so white would vanish on it.
        auto zeichne = [&] {
            for (int i = 0; i < 3; ++i) {
                SetzeTextFarbe(i == s ? 2 : 0);
                Zeile(250 + 15 * i, 200, wahl[i]);
            }
        };
        MausZeigen();
        zeichne();
        if (spieler2 && SchlachtWarten.AufTaste) {
            for (int taste; ((taste = SchlachtWarten.AufTaste()) & 0xFF) != 13;) {
                if ((taste & 0xFF) == '8')
                    s = (s + 2) % 3;
                else if ((taste & 0xFF) == '2')
                    s = (s + 1) % 3;
                if (Ersatzkapitaene <= 0 && s == 0) s = 1;
                zeichne();
            }
        } else if (SchlachtWarten.Maustasten) {
            // A new press on a choice selects it (the highlight follows); its release takes it.
            int vorher = SchlachtWarten.Maustasten();
            for (bool gewaehlt = false;;) {
                const int k = SchlachtWarten.Maustasten();
                if (k == 1 && vorher != 1) {
                    for (int i = 0; i < 3; ++i) {
                        if (!MausImBereich(130, 238 + 15 * i, 200, 14) || (i == 0 && Ersatzkapitaene <= 0)) continue;
                        s = i;
                        gewaehlt = true;
                        zeichne();
                    }
                } else if (k == 0 && gewaehlt) {
                    break;
                }
                vorher = k;
            }
        }
        SetzeTextFarbe(0);
        if (s == 0) {
            p->SetEnterErgebnis(1);
            p->SetBesitzer(Besitzer);
            if (Ersatzkapitaene > 0) --Ersatzkapitaene;
        } else {
            p->SetEnterErgebnis(s == 1 ? 2 : 3);
        }
    }
    EnterAusgang = 4;
    MausVerstecken();
    if (unter) {
        ZeigeBrush(unter, 0, 120, 140);
        FreiBrush(unter);
    }
    SetzeZeichenSeite(zeichen);
    MausZeigen();
}

// ---- avoidance

int Schiff::IstSchiffImWeg(int x, int y, const std::vector<Schiff*>& liste) {
    const int konflikt = FeuerModi[FeuerModus].Konflikt;
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        Schiff* o = *it;
        if (o == this) continue;
        if (!IstPunktInReichweite(o->X, o->Y, konflikt * 19 / 10)) continue;
        Punkt a = o->GetPunktVoraus(150 + Zufall(50)), b = o->GetPunktAchteraus(150);
        a.y += Versatz;
        b.y += Versatz;
        if (SchneidenSich(a, b, {X, Y}, {x, y})) return 1;
    }
    return 0;
}

int Schiff::IstLandVoraus(int x, int y) {
    const int dx = x - X, dy = y - Y;
    const int m = std::max(std::abs(dx), std::abs(dy));
    if (m == 0) return 0;  // toward the own position there is nothing ahead
    const int sx = static_cast<int>(static_cast<double>(dx) / m * 10000.0);
    const int sy = static_cast<int>(static_cast<double>(dy) / m * 10000.0);
    int ax = sx, ay = sy, px = X, py = Y;
    for (int t = 0; t < FeuerModi[FeuerModus].Landtests; ++t) {
        for (int u = 0; u < 5; ++u) {
            ax += sx;
            ay += sy;
            if (std::abs(ax) > 10000) px += ax > 0 ? 2 : -2, ax -= ax > 0 ? 10000 : -10000;
            if (std::abs(ay) > 10000) py += ay > 0 ? 2 : -2, ay -= ay > 0 ? 10000 : -10000;
        }
        if (IstLand(px * 25 / 100, py * 25 / 100)) return 1;
    }
    return 0;
}

namespace {

/// The eighth of the compass (0..7) in which point r lies seen from (x, y); -1 on either axis.
int AchtelZu(int x, int y, Punkt r) {
    const int dx = std::abs(x - r.x), dy = std::abs(y - r.y);
    if (x <= r.x && y >= r.y) return dx < dy ? 2 : 3;
    if (x > r.x && y > r.y) return dx < dy ? 1 : 0;
    if (x < r.x && y < r.y) return dx < dy ? 5 : 4;
    if (x > r.x && y < r.y) return dx < dy ? 6 : 7;
    return -1;
}

int Mod8(int v) {
    return ((v % 8) + 8) % 8;
}

}  // namespace

bool Schiff::SucheFluchtpunkt(bool nurLand, const std::vector<Schiff*>& liste) {
    const int seite = Zufall(2);
    int a = Zufall(360);
    for (int i = 0; i < 50; ++i) {
        Punkt p = seite ? GetBogenPunktSteuerbord(a) : GetBogenPunktBackbord(a);
        a += 2;
        const int rx = Zufall(200) - 100;
        const int ry = Zufall(200) - 100;
        p.x += rx;
        p.y += ry;
        if (nurLand ? !IstLandVoraus(p.x, p.y) : IstFrei(p.x, p.y, liste)) {
            SetZiel(p.x, p.y);
            return true;
        }
    }
    return false;
}

bool Schiff::VersucheSeitwaerts(int versuche, int streu, const std::vector<Schiff*>& liste) {
    for (int i = 0; i < versuche; ++i) {
        Punkt p = Zufall(2) == 1 ? GetBackbordVorausPunkt() : GetSteuerbordVorausPunkt();
        const int rx = Zufall(2 * streu) - streu;
        const int ry = Zufall(2 * streu) - streu;
        p.x += rx;
        p.y += ry;
        if (IstFrei(p.x, p.y, liste)) {
            SetZiel(p.x, p.y);
            return true;
        }
    }
    return false;
}

bool Schiff::WeicheSchiffAus(Schiff* o, const std::vector<Schiff*>& liste) {
    const FeuerModusWerte& m = FeuerModi[FeuerModus];
    const Punkt a = o->GetPunktVoraus(o->Segel * 50), b = o->GetPunktAchteraus(o->Segel * 25);
    int j = 0;
    if (Zufall(6) == 0) j = Zufall(3) - 1;
    const int mo = (GetAchtel() + j + 8) % 8, oo = o->GetAchtel(), cs = GetRichtung(), co = o->GetRichtung();
    if (IstObjektInReichweite(o, m.Reffen))
        SegelReffen();
    else if (IstObjektInReichweite(o, m.SegelNah))
        SegelSetzen();
    // Which way to turn (1 starboard, -1 port) from a point of the other's course that lies in
    // this ship's heading; 0 when it lies elsewhere.
    const auto wendung = [&](Punkt r) {
        const int ms = AchtelZu(X, Y, r);
        if (ms < 0 || mo != ms) return 0;
        if (j < 0) return 1;
        if (j > 0) return -1;
        if (oo == Mod8(ms + 4)) return ((cs == Mod8(ms - 2) || cs == Mod8(ms - 1)) && co == Mod8(ms + 2)) ? -1 : 1;
        return (oo == Mod8(ms - 3) || oo == Mod8(ms - 2) || oo == Mod8(ms - 1)) ? 1 : -1;
    };
    int wende = 0;
    if (IstPunktInReichweite(a.x, a.y, m.Konflikt)) {
        WeichtAus = 1;
        wende = wendung(a);
    }
    if (!wende && IstPunktInReichweite(b.x, b.y, m.Konflikt)) {
        WeichtAus = 1;
        wende = wendung(b);
    }
    if (!wende) return false;
    Punkt t = wende > 0 ? GetSteuerbordVorausPunkt() : GetBackbordVorausPunkt();
    const int rx = Zufall(100) - 50;
    const int ry = Zufall(100) - 50;
    t = Klemme({t.x + rx, t.y + ry});
    // The turn is taken every tenth pass only; the passes between hold the course.
    if (AusweichZaehler >= 10) {
        AusweichZaehler = 0;
        if (IstFrei(t.x, t.y, liste)) {
            SetZiel(t.x, t.y);
            SegelSetzen();
        } else {
            VersucheSeitwaerts(10, 100, liste);
        }
    } else {
        ++AusweichZaehler;
    }
    return true;
}

bool Schiff::SchwenkeZufaellig(const std::vector<Schiff*>& liste) {
    if (!(Zufall(30) == 1 && !Flieht)) return false;
    Punkt p = Zufall(2) == 1 ? GetBackbordVorausPunkt() : GetSteuerbordVorausPunkt();
    const int rx = Zufall(400) - 200;
    const int ry = Zufall(400) - 200;
    p.x += rx;
    p.y += ry;
    if (!IstFrei(p.x, p.y, liste)) return false;
    SegelSetzen();
    SetZiel(p.x, p.y);
    return true;
}

bool Schiff::VerfolgeZiel(const std::vector<Schiff*>& liste) {
    if (!(!WeichtAus && ZielpunktNeu && (ZielSchiff || HatZielPosition))) return false;
    if (ZielpunktZaehler != ZielpunktIntervall) {
        ++ZielpunktZaehler;
        return false;
    }
    const FeuerModusWerte& m = FeuerModi[FeuerModus];
    if (!HatZielPosition && !IstPunktInReichweite(ZielSchiff->X, ZielSchiff->Y, m.Konflikt * 15 / 10)) {
        const int rx = Zufall(100) - 50;
        const int ry = Zufall(100) - 50;
        ZielpunktX += rx;
        ZielpunktY += ry;
    }
    if (IstFrei(ZielpunktX, ZielpunktY, liste)) {
        SetZiel(ZielpunktX, ZielpunktY);
        ZielpunktNeu = 0;
        ZielpunktZaehler = 0;
        return true;
    }
    if (VersucheSeitwaerts(10, 200, liste)) {
        ZielpunktZaehler = 0;
        return true;
    }
    ZielpunktZaehler = 0;
    return false;
}

int Schiff::WeicheAus(const std::vector<Schiff*>& liste) {
    WeichtAus = 0;
    if (Gestrandet || Explodiert || Sinkt) return 0;
    const Punkt q = GetPunktVoraus(Segel * 50);
    if (liste.empty()) {
        if (Zufall(2) == 0 && IstLandVoraus(q.x, q.y)) return SucheFluchtpunkt(true, liste) ? 1 : 0;
        return 0;
    }
    if (Zufall(30) == 0 && (IstSchiffImWeg(q.x, q.y, liste) || IstLandVoraus(q.x, q.y)))
        if (SucheFluchtpunkt(false, liste)) return 1;
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        Schiff* o = *it;
        if (o == this) continue;
        if (WeicheSchiffAus(o, liste) || SchwenkeZufaellig(liste)) return 1;
        // Goal pursuit: beside the target ship, or to the target position of orders 1 to 4.
        if (VerfolgeZiel(liste)) return 1;
    }
    return 0;
}
