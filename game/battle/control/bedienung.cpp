// The two players' input: player 1 with the mouse, player 2 with the keypad, and the keys that
// work for everyone; the order menu and the charging of the batteries.
#include <algorithm>

#include "game/battle/control/schlachtkarte.h"
#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

namespace {
constexpr int LadungVoll = 24;
}  // namespace

void Seeschlacht::VergissInBedienung(Schiff* s) {
    for (Bedienung* b : {&Bedienung1, &Bedienung2}) {
        if (b->MenueSchiff == s) b->MenueSchiff = nullptr, b->MenueOffen = 0, b->WahlZiel = b->WahlPosition = 0;
        if (b->GewaehltesZiel == s) b->GewaehltesZiel = nullptr;
    }
}

Punkt Seeschlacht::SchirmZuWelt(int x, int y) const {
    if (Zoom >= 4) return {x, y};
    const int k = 256000 / (2560 - 640 * Zoom);
    return {k * x / 100 + AnsichtX, k * y / 100 + AnsichtY};
}

void Seeschlacht::LadeUndFeuere(Bedienung& b, Schiff* fs, bool backbord, bool loslassen) {
    int& laden = backbord ? b.LadenBackbord : b.LadenSteuerbord;
    int& ladung = backbord ? b.LadungBackbord : b.LadungSteuerbord;
    auto feuern = [&] {
        auto salve = backbord ? fs->FeuerBackbord(b.Elevation, ladung, b.Breitseite)
                              : fs->FeuerSteuerbord(b.Elevation, ladung, b.Breitseite);
        if (salve) AddSchiffToFlotte(std::move(salve), KeineFlotte, 0);
        laden = 0;
    };
    if (loslassen) {
        if (laden) feuern();
        return;
    }
    if (!laden) {
        if ((backbord ? fs->GetStatusBackbord() : fs->GetStatusSteuerbord()) != 'R') return;
        if (b.Ladeverzug >= 5) {
            b.Ladeverzug = 0;
            laden = 1;
            ladung = 0;
        } else {
            ++b.Ladeverzug;
        }
        return;
    }
    if (ladung < LadungVoll)
        ladung += 2;
    else
        feuern();
}

void Seeschlacht::OeffneMenue(Bedienung& b, Schiff* s) {
    b.MenueSchiff = s;
    b.MenueOffen = 1;
    b.MenueZeile = s->GetBefehl();
    // beside the ship on the screen, kept whole within the picture
    b.MenueX = std::clamp(Massstab() * (s->GetX() - AnsichtX) / 100, 5, 410);
    b.MenueY = std::clamp(Massstab() * (s->GetY() - AnsichtY) / 100, 5, 285);
    if (Zeichnen) s->DrawMarkierung(1);
}

void Seeschlacht::Befehle(Bedienung& b, Schiff* fs) {
    Schiff* s = b.MenueSchiff;
    if (!s) return;
    s->SetBefehl(b.MenueZeile);
    switch (b.MenueZeile) {
        case 1: s->Fliehe(); break;
        case 2: s->SetZielPosition(s->GetX(), s->GetY()); break;
        case 3: b.WahlPosition = 1; break;
        case 4:
            if (fs) s->SetZielPosition(fs->GetX(), fs->GetY());
            break;
        case 5:
        case 6:
        case 7:
            b.WahlZiel = 1;
            b.GewaehltesZiel = nullptr;
            break;
        default: break;
    }
}

void Seeschlacht::ZoomeHeraus() {
    if (Zoom == 3) {
        AnsichtX = AnsichtY = 0;
        Karte.SetSchlachtAusschnitt(0, 0, 3);
        ZoomBlende = 2;
        return;
    }
    if (Zoom > 3) return;
    Schiff* a = Flaggschiff(FlotteSpieler[0]);
    Schiff* b = Flaggschiff(FlotteSpieler[1]);
    Schiff* ziel = a ? a : b;
    const bool zwei = FlotteSpieler[0] != KeineFlotte && FlotteSpieler[1] != KeineFlotte;
    if (!ziel || (zwei && !(a && b))) return;  // two players: both flagships or nothing
    int w, h;
    KartenFenster(Zoom, w, h);
    int mx = ziel->GetX(), my = ziel->GetY();
    if (a && b) {
        if (std::abs(a->GetX() - b->GetX()) >= 2 * w - AnsichtsRand ||
            std::abs(a->GetY() - b->GetY()) >= 2 * h - AnsichtsRand) {
            --Zoom;  // they do not fit: stay
            return;
        }
        mx = (a->GetX() + b->GetX()) >> 1;
        my = (a->GetY() + b->GetY()) >> 1;
    }
    if (mx > w) AnsichtX = mx - w;
    if (my > h) AnsichtY = my - h;
    Karte.SetSchlachtAusschnitt(AnsichtX, AnsichtY, Zoom);
    AnsichtX = Karte.AnsichtX;
    AnsichtY = Karte.AnsichtY;
    ZoomBlende = 2;
}

void Seeschlacht::ZoomeHinein() {
    const int vorher = Zoom;
    ZoomeHeraus();
    if (Zoom != vorher) Zoom = vorher + 1;  // did not fit: back out again
}

int Seeschlacht::BearbeiteMausSpieler1() {
    if (!GueltigeFlotteNr(FlotteSpieler[0])) {
        MausTasten();
        return 0;
    }
    Schiff* fs = Flaggschiff(FlotteSpieler[0]);
    if (!fs) return 0;
    Bedienung& b = Bedienung1;
    const Punkt m = SchirmZuWelt(MausX(), MausY());
    if (Doppelklick(1)) {
        if (fs->TrifftPunkt(m.x, m.y)) {
            MausTasten();
            if (Zeichnen) fs->DrawMarkierung(5);
            return 2;
        }
        for (Schiff* s : AlleSchiffe()) {
            if (s == fs || !s->TrifftPunkt(m.x, m.y)) continue;
            if (Zeichnen) {
                s->DrawMarkierung(5);
                s->ZeigeSchiffInfo(MausX(), MausY());
                while (MausTasten()) pc::Warte(10);
                s->SchliesseSchiffInfo();
            }
            break;
        }
        while (MausTasten()) pc::Warte(10);
        return 0;
    }
    const int tasten = MausTasten();
    const bool aufSchiff = fs->TrifftPunkt(m.x, m.y);
    if (tasten == 1) {
        if (aufSchiff)
            LadeUndFeuere(b, fs, true, false);
        else if (MausImBereich(40, 450, 100, 20))
            fs->SegelSetzen();
        else
            fs->SetZiel(m.x, m.y);
        return 0;
    }
    if (tasten == 2) {
        if (aufSchiff) {
            LadeUndFeuere(b, fs, false, false);
        } else if (MausImBereich(40, 450, 100, 20)) {
            fs->SegelReffen();
        } else if (MausImBereich(50, 380, 50, 75)) {
            return 2;
        } else if (MausImBereich(30, 405, 20, 35)) {
            if (Zoom < 3 && ZoomBlende == 0) ++Zoom, ZoomeHeraus();
        } else if (MausImBereich(105, 405, 20, 40)) {
            if (Zoom > 0 && ZoomBlende == 0) --Zoom, ZoomeHinein();
        } else {
            if (!b.MenueOffen) {
                b.MenueSchwebt = 0;
                for (Schiff* s : Flotten[FlotteSpieler[0]]) {
                    if (s == fs || !s->TrifftPunkt(m.x, m.y)) continue;
                    b.WahlZiel = 0;
                    OeffneMenue(b, s);
                    break;
                }
            } else {
                const int mx = MausX(), my = MausY();
                b.MenueSchwebt = mx > b.MenueX && mx < b.MenueX + 180 && my > b.MenueY + 31 && my < b.MenueY + 184;
                if (b.MenueSchwebt) b.MenueZeile = std::clamp((my - 31 - b.MenueY) / 17, 0, 8);
            }
            if (b.WahlPosition) {
                if (!b.MenueOffen && b.MenueSchiff) b.MenueSchiff->SetZielPosition(m.x, m.y);
                b.WahlPosition = 0;
            }
            if (b.WahlZiel) {
                const auto& eigene = Flotten[FlotteSpieler[0]];
                for (Schiff* s : AlleSchiffe()) {
                    if (s == fs || std::find(eigene.begin(), eigene.end(), s) != eigene.end()) continue;
                    if (!s->TrifftPunkt(m.x, m.y)) continue;
                    if (Zeichnen) s->DrawMarkierung(5);
                    if (b.MenueSchiff) b.MenueSchiff->SetZielSchiff(s);
                    break;
                }
                b.WahlZiel = 0;
            }
        }
        return 0;
    }
    b.Ladeverzug = 0;
    LadeUndFeuere(b, fs, true, true);
    LadeUndFeuere(b, fs, false, true);
    if (b.MenueOffen && !b.WahlPosition) {
        b.MenueOffen = 0;
        if (b.MenueSchwebt) Befehle(b, fs);
    }
    return 0;
}

int Seeschlacht::ZeigeInfoSpieler2(Schiff* flaggschiff) {
    const auto& alle = AlleSchiffe();
    const int anzahl = static_cast<int>(alle.size());
    if (anzahl == 0) return 0;
    int zuege = 0;
    auto weiter = [&] {
        InfoZeiger = (InfoZeiger + 1) % anzahl;
        ++zuege;
        return alle[static_cast<size_t>(InfoZeiger)];
    };
    Schiff* s = weiter();
    if (!s->IstSichtbar() || s == flaggschiff) s = weiter();
    if (s == flaggschiff || !s->IstSichtbar() || zuege >= anzahl) return 0;
    if (!Zeichnen) return 0;
    s->DrawMarkierung(5);
    int x = 0, y = 0;
    s->GetBildschirmPosition(x, y);
    s->ZeigeSchiffInfo(x, y);
    int taste = 0;
    for (;;) {  // the box stays until a key other than blank
        if (PruefeTaste()) {
            taste = HoleTaste() & 0xFF;
            if (taste != ' ') break;
            continue;
        }
        MausTasten();
        pc::Warte(10);
    }
    s->SchliesseSchiffInfo();
    return taste == '0' || taste == ',' ? 0 : taste;  // those two were tested already
}

namespace {

/// Moves player 2's marker, which stays on the screen.
void VerschiebeMarker(Seeschlacht::Bedienung& b, int dx, int dy) {
    b.MarkerX = std::clamp(b.MarkerX + dx, 5, 630);
    b.MarkerY = std::clamp(b.MarkerY + dy, 15, 475);
}

}  // namespace

void Seeschlacht::FeuereBatterie(Bedienung& b, Schiff* fs, bool backbord) {
    int& laden = backbord ? b.LadenBackbord : b.LadenSteuerbord;
    const int ladung = backbord ? b.LadungBackbord : b.LadungSteuerbord;
    auto salve = backbord ? fs->FeuerBackbord(b.Elevation, ladung, b.Breitseite)
                          : fs->FeuerSteuerbord(b.Elevation, ladung, b.Breitseite);
    if (salve) AddSchiffToFlotte(std::move(salve), KeineFlotte, 0);
    laden = 0;
}

void Seeschlacht::LadeBatterienSpieler2(Schiff* fs) {
    Bedienung& b = Bedienung2;
    for (const bool bb : {true, false}) {
        const int laden = bb ? b.LadenBackbord : b.LadenSteuerbord;
        int& ladung = bb ? b.LadungBackbord : b.LadungSteuerbord;
        if (!laden) continue;
        if (ladung < LadungVoll)
            ladung += 2;
        else
            FeuereBatterie(b, fs, bb);
    }
}

void Seeschlacht::WaehleZielSpieler2(Schiff* fs) {
    // From the cursor on through every ship, passing over player 2's own; the first on screen.
    Bedienung& b = Bedienung2;
    const auto& alle = AlleSchiffe();
    const auto& eigene = Flotten[FlotteSpieler[1]];
    const int n = static_cast<int>(alle.size());
    for (int i = 0; i < n; ++i) {
        if (b.Zeiger >= n) b.Zeiger = 0;
        Schiff* s = alle[static_cast<size_t>(b.Zeiger++)];
        if (s == fs || std::find(eigene.begin(), eigene.end(), s) != eigene.end() || !s->IstSichtbar()) continue;
        if (Zeichnen) s->DrawMarkierung(5);
        b.GewaehltesZiel = s;
        return;
    }
}

void Seeschlacht::WaehleMenueschiffSpieler2(Schiff* fs) {
    Bedienung& b = Bedienung2;
    if (b.WahlZiel) return;
    const auto& flotte = Flotten[FlotteSpieler[1]];
    b.MenueOffen = 0;
    for (size_t n = 0; n < flotte.size(); ++n) {
        if (b.Zeiger >= static_cast<int>(flotte.size())) {
            b.Zeiger = 0;
            break;
        }
        Schiff* s = flotte[static_cast<size_t>(b.Zeiger++)];
        if (s == fs || !s->IstSichtbar()) continue;
        OeffneMenue(b, s);
        break;
    }
}

void Seeschlacht::BestaetigeSpieler2(Schiff* fs) {
    Bedienung& b = Bedienung2;
    if (b.MenueOffen) {
        b.MenueOffen = 0;
        Befehle(b, fs);
        if (b.WahlPosition) {
            // The marker starts on the ship's present target position when that lies on screen.
            b.WahlPosition = 0;
            b.Markierung = 1;
            b.MarkerX = 320, b.MarkerY = 240;
            int x = 0, y = 0;
            if (b.MenueSchiff && b.MenueSchiff->GetZielPosition(x, y)) {
                const int sx = Massstab() * (x - AnsichtX) / 100, sy = Massstab() * (y - AnsichtY) / 100;
                if (sx > 5 && sx < 630 && sy > 15 && sy < 475) b.MarkerX = sx, b.MarkerY = sy;
            }
        }
    } else if (b.WahlZiel) {
        if (b.GewaehltesZiel && b.MenueSchiff) {
            if (Zeichnen) b.GewaehltesZiel->DrawMarkierung(5);
            b.MenueSchiff->SetZielSchiff(b.GewaehltesZiel);
        }
        b.WahlZiel = 0;
        b.Zeiger = 0;
    } else if (b.Markierung) {
        const Punkt p = SchirmZuWelt(b.MarkerX + 2, b.MarkerY + 2);
        if (b.MenueSchiff) b.MenueSchiff->SetZielPosition(p.x, p.y);
        b.Markierung = 0;
    }
}

void Seeschlacht::BearbeiteFlaggschiffTaste2(Schiff* fs, int taste) {
    Bedienung& b = Bedienung2;
    bool naechstesZiel = false;
    switch (taste) {
        case '6':
            if (b.Markierung)
                VerschiebeMarker(b, 12, 0);
            else
                fs->DreheSteuerbord();
            break;
        case '4':
            if (b.Markierung)
                VerschiebeMarker(b, -12, 0);
            else
                fs->DreheBackbord();
            break;
        case '5': WaehleMenueschiffSpieler2(fs); break;
        case '8':
            if (b.MenueOffen)
                b.MenueZeile = (b.MenueZeile + 8) % 9;
            else if (b.Markierung)
                VerschiebeMarker(b, 0, -12);
            else if (b.WahlZiel)
                naechstesZiel = true;
            break;
        case '2':
            if (b.MenueOffen)
                b.MenueZeile = (b.MenueZeile + 1) % 9;
            else if (b.Markierung)
                VerschiebeMarker(b, 0, 12);
            else if (b.WahlZiel)
                naechstesZiel = true;
            break;
        case '1':
            if (b.Markierung) VerschiebeMarker(b, -12, 12);
            break;
        case '3':
            if (b.Markierung) VerschiebeMarker(b, 12, 12);
            break;
        case '\r': BestaetigeSpieler2(fs); break;
        case '7':
            if (b.Markierung)
                VerschiebeMarker(b, -12, -12);
            else if (b.LadenBackbord)
                FeuereBatterie(b, fs, true);
            else if (!b.LadenSteuerbord && fs->GetStatusBackbord() == 'R')
                b.LadenBackbord = 1, b.LadungBackbord = 0;
            break;
        case '9':
            if (b.Markierung)
                VerschiebeMarker(b, 12, -12);
            else if (b.LadenSteuerbord)
                FeuereBatterie(b, fs, false);
            else if (!b.LadenBackbord && fs->GetStatusSteuerbord() == 'R')
                b.LadenSteuerbord = 1, b.LadungSteuerbord = 0;
            break;
        case '-': fs->SegelReffen(); break;
        case '+': fs->SegelSetzen(); break;
        default: break;
    }
    if (b.WahlZiel) {
        if (naechstesZiel)
            WaehleZielSpieler2(fs);
        else if (b.GewaehltesZiel && Zeichnen)
            b.GewaehltesZiel->DrawMarkierung(5);
    }
}

void Seeschlacht::BearbeiteSchlachttaste(int taste) {
    switch (taste) {
        case 'y':
            for (auto& o : Objektliste) o->SetTempoStufe(2);
            break;
        case 'x':
            for (auto& o : Objektliste) o->SetTempoStufe(1);
            break;
        case 'p': Pausiere(); break;
        case '/':
            if (Zoom < 3 && ZoomBlende == 0) ++Zoom, ZoomeHeraus();
            break;
        case '*':
            if (Zoom > 0 && ZoomBlende == 0) --Zoom, ZoomeHinein();
            break;
        default: break;
    }
}

void Seeschlacht::Pausiere() {
    // Until p is read again; the battle clock runs on meanwhile. The wait pumps and sleeps, and
    // Alt+X or closing the window end the program here as in every other wait.
    for (;;) {
        LeereTastaturPuffer();
        for (;;) {
            if (AbbruchFlag) ScrmFehler("ProgrammAbbruch");
            MausTasten();
            if (PruefeTaste()) break;
            pc::Warte(20);
        }
        if (HoleTaste() == 'p') return;
    }
}

int Seeschlacht::BearbeiteTastenSpieler2(int taste) {
    Schiff* fs = GueltigeFlotteNr(FlotteSpieler[1]) ? Flaggschiff(FlotteSpieler[1]) : nullptr;
    if (fs) {
        LadeBatterienSpieler2(fs);
        if (taste == '0') return 2;
        if (taste == ',') taste = ZeigeInfoSpieler2(fs);
        BearbeiteFlaggschiffTaste2(fs, taste);
    }
    BearbeiteSchlachttaste(taste);
    return 255;
}
