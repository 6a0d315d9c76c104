#include "game/screens/haendler.h"

#include <fmt/printf.h>

#include <algorithm>
#include <string>

#include "game/screens/schirmschleife.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "game/world/handel.h"
#include "present/einblendung.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int Rechts = BuchRechts, Links = BuchLinks, Hoch = BuchHoch, Runter = BuchRunter, Escape = BuchEscape,
              Enter = BuchEnter, Leer = BuchLeer;
constexpr int Schaltzeile = 379;  // the mode line: the amount is set above it
const Hotspot* const Buch = Buchklickflaeche;

struct Buchsprites {
    RlesSet* Gewicht = nullptr;
    RlesSet* Raum = nullptr;
    RlesSet* Haus = nullptr;
    RlesSet* BildLager = nullptr;
    RlesSet* BildSchiff = nullptr;
    RlesSet* Waren = nullptr;
};
Buchsprites Sprites;

Spieler& Akteur() {
    return Spielerliste[AktuellerSpieler];
}

void ZeigeStand(RlesSet* set, int32_t basis, int32_t frei) {
    if (!set || basis <= 0) return;
    int stufe = static_cast<int>((static_cast<int64_t>(basis - frei) * 100 / basis) / 10);
    stufe = std::clamp(stufe, 0, 9);
    ZeigeAmPlatz(set, stufe);
}

void ZeigeZahl(int y, int x, int w, int32_t wert, int ausrichtung) {
    SchreibeText(y, x, w, fmt::sprintf("%d", wert).c_str(), ausrichtung, 1);
}

void ZeichneKopf(bool lager, int modus) {
    Spieler& s = Akteur();
    NimmFont(FontZweit);
    SetzeTextFarbe(0);
    const int kopf = 120 - FontHoehe();
    SchreibeText(kopf, 328, 60, Texte.Stadt.c_str(), Rechtsbuendig, 1);
    SchreibeText(kopf, 388, 60, lager ? Texte.Haeuser.c_str() : Texte.Schiff.c_str(), Rechtsbuendig, 1);
    SchreibeText(kopf, 448, 60, Texte.Preis.c_str(), Rechtsbuendig, 1);
    SchreibeText(Buch[11].Y, Buch[11].X, 200, fmt::sprintf("%s:", Texte.Kapazitaet.c_str()).c_str(), Linksbuendig, 1);
    const std::string kap = lager ? fmt::sprintf("%d l", s.FreieGesLagerkapazitaet[AktuelleStadt])
                                  : fmt::sprintf("%d kg %d l", s.FKap, s.FRaum);
    SchreibeText(Buch[11].Y + FontHoehe() + 1, Buch[11].X, 200, kap.c_str(), Linksbuendig, 1);
    SchreibeText(Buch[9].Y, Buch[9].X, 80, fmt::sprintf("%s:", Texte.Max.c_str()).c_str(), Linksbuendig, 1);
    SchreibeText(Buch[0].Y, Buch[0].X, 110,
                 fmt::sprintf("%s:", modus == 0 ? Texte.Ankauf.c_str() : Texte.Verkauf.c_str()).c_str(), Linksbuendig,
                 1);
    // The money box lies on the dark wood above the book: the sum stands inside it, not on its top
    // edge, and its unit below it in the same light colour.
    NimmFont(FontStandard);
    SetzeTextFarbe(5);
    const int geldzeile = Buch[8].Y + FontHoehe();
    ZeigeZahl(geldzeile, Buch[8].X, 150, s.Geld, Rechtsbuendig);
    NimmFont(FontZweit);
    SchreibeText(geldzeile + FontHoehe() + 2, Buch[8].X, 150, Texte.Pfund.c_str(), Rechtsbuendig, 1);
    SetzeTextFarbe(0);
}

void ZeichneZeilen(bool lager, int modus, int seite) {
    const Spieler& s = Akteur();
    const Stadt& st = Staedte[AktuelleStadt];
    NimmFont(FontZweit);
    for (int i = 0; i < 10; ++i) {
        const int g = seite * 10 + i;
        const int y = Buchzeile(i);
        SetzeTextFarbe(0);
        SchreibeText(y, 58, 552, " ", Linksbuendig, 1);
        if (g > 29) continue;
        SchreibeText(y, 68, 210, Texte.Ware[g].c_str(), Linksbuendig, 1);
        ZeigeZahl(y, 328, 60, KgInEinheiten(g, st.Warenbestand[g]), Rechtsbuendig);
        const int32_t eigen = lager ? s.Lagerbestand[AktuelleStadt][g] : s.Ladung[g];
        ZeigeZahl(y, 388, 60, KgInEinheiten(g, eigen), Rechtsbuendig);
        if (Sprites.Waren) ZeigeBrush(Sprites.Waren, Warentypen[g].Icon, 254, y - FontHoehe());
        SetzeTextFarbe(modus == 0 ? 2 : 6);
        ZeigeZahl(y, 448, 60, modus == 0 ? st.Preis[g] : st.Ankaufspreis[g], Rechtsbuendig);
        if (modus == 1 && !lager && Gewinnspalte[g] != 0) {
            SetzeTextFarbe(Gewinnspalte[g] > 0 ? 0 : 2);
            ZeigeZahl(y, 508, 65, Gewinnspalte[g], Rechtsbuendig);
        }
    }
    SetzeTextFarbe(0);
}

void ZeigeMenge(const Buchzustand& b) {
    NimmFont(FontZweit);
    SetzeTextFarbe(b.Setzen ? 2 : 0);
    ZeigeZahl(Buch[0].Y, 188, 100, b.Menge, Linksbuendig);
    SetzeTextFarbe(0);
    ZeigeZahl(Buch[9].Y, 418, 100, b.Maximum, Linksbuendig);
}

void BerechneMaximum(Buchzustand& b) {
    b.Maximum = b.Art->Maximum(b);
    b.Menge = b.Maximum / 2;
    ZeigeMenge(b);
}

void Rahmen(Buchzustand& b, bool setzen) {
    const int hoehe = Buchschrifthoehe() + 2;
    const int oben = Buchzeile(b.Zeile) - Buchschrifthoehe();
    if (b.Unter) {
        // Put back what lay under the old frame.
        ZeigeBrush(b.Unter, 0, 58, b.UnterY);
        FreiBrush(b.Unter);
        b.Unter = nullptr;
    }
    if (!setzen) return;
    b.Unter = HoleBereich(58, oben, 520, hoehe);
    b.UnterY = oben;
    ZeichneRahmen(58, oben, 520, hoehe, 1, 1);
    ZeichneRahmen(59, oben + 1, 518, hoehe - 2, 1, 2);
}

void NeueSeite(Buchzustand& b) {
    Rahmen(b, false);
    b.Art->ZeichneSeite(b);
    WarteLoslassen();
    Rahmen(b, true);
    BerechneMaximum(b);
}

void Handeln(Buchzustand& b) {
    if (b.Ware() > 29 || b.Menge <= 0) return;
    b.Art->Bewege(b);
    Rahmen(b, false);
    b.Art->ZeichneSeite(b);
    Rahmen(b, true);
    BerechneMaximum(b);
}

bool HatLadung() {
    const Spieler& s = Akteur();
    return std::any_of(std::begin(s.Ladung), std::end(s.Ladung), [](int32_t kg) { return kg > 0; });
}

// Pages: the fleet's 0..2, then the warehouse's 0..2 when the player has one here.
void Blaettern(Buchzustand& b, int richtung) {
    if (richtung < 0) {
        if (b.Lager && b.Seite == 0) {
            b.Lager = 0;
            b.Seite = 3;
        }
        if (b.Seite > 0) {
            --b.Seite;
            NeueSeite(b);
        }
    } else {
        if (!b.Lager && b.Seite == 2 && b.HatLager) {
            b.Lager = 1;
            b.Seite = -1;
        }
        if (b.Seite < 2) {
            ++b.Seite;
            NeueSeite(b);
        }
    }
}

void Buchschleife(Buchzustand& b) {
    while (!b.Ende) {
        SchirmDurchgang();
        const int taste = LeseTastencode();
        TastenMenue(taste);
        VerwirfBehalteneTaste();
        const int knopf = MausTasten();
        const bool links = knopf & 1, rechts = knopf & 2;
        if (!b.Setzen) {
            if ((links && MausImBereich(Buch[3].X, Buch[3].Y, Buch[3].W, Buch[3].H)) || taste == Links)
                Blaettern(b, -1);
            else if ((links && MausImBereich(Buch[4].X, Buch[4].Y, Buch[4].W, Buch[4].H)) || taste == Rechts)
                Blaettern(b, 1);
        }
        if ((taste == Hoch && b.Zeile > 0) || (taste == Runter && b.Zeile < 9)) {
            Rahmen(b, false);
            b.Zeile += taste == Hoch ? -1 : 1;
            Rahmen(b, true);
            b.Setzen = false;
            BerechneMaximum(b);
        }
        if (links && !b.Setzen) {
            for (int i = 0; i < 10; ++i) {
                const int oben = Buchzeile(i) - Buchschrifthoehe();
                if (MausImBereich(68, oben, 520, Buchschrifthoehe() + 1)) {
                    WarteLoslassen();
                    Rahmen(b, false);
                    b.Zeile = i;
                    Rahmen(b, true);
                    b.Setzen = true;
                    BerechneMaximum(b);
                    b.MerkX = MausX();
                    break;
                }
            }
        } else if (b.Setzen && (taste == Enter || (links && MausY() < Schaltzeile))) {
            WarteLoslassen();
            b.Setzen = false;
            ZeigeMenge(b);
            Handeln(b);
        } else if (!b.Setzen && taste == Enter) {
            // From where the pointer rests now: only a move of it sets the amount.
            b.Setzen = true;
            b.MerkX = MausX();
            ZeigeMenge(b);
        } else if (b.Setzen && (rechts || taste == Escape)) {
            WarteLoslassen();
            b.Setzen = false;
            b.Menge = b.Maximum / 2;
            ZeigeMenge(b);
        } else if (!b.Setzen && (taste == Escape || rechts)) {
            WarteLoslassen();
            b.Ende = b.Art->Beenden();
        } else if (!b.Setzen && b.Art->EndetBeiWahl() && WahlOffen()) {
            b.Ende = true;
        }
        if (b.Setzen) {
            const int vorher = b.Menge;
            if (taste == Rechts && b.Menge < b.Maximum) {
                b.Schritt = b.LetzteTaste == Rechts ? b.Schritt + 1 : 1;
                b.Menge = std::min(b.Menge + b.Schritt, b.Maximum);
            } else if (taste == Links && b.Menge > 0) {
                b.Schritt = b.LetzteTaste == Links ? b.Schritt + 1 : 1;
                b.Menge = std::max(b.Menge - b.Schritt, 0);
            } else if (MausX() != b.MerkX && MausY() < Schaltzeile) {
                b.MerkX = MausX();
                b.Menge =
                    static_cast<int32_t>(static_cast<int64_t>(std::clamp(b.MerkX - 10, 0, 620)) * b.Maximum / 620);
            }
            if (b.Menge != vorher) ZeigeMenge(b);
        }
        if (taste == Leer ||
            (links && !b.Setzen && MausImBereich(Buch[0].X, Buch[0].Y - FontHoehe(), Buch[0].W, FontHoehe() + 2))) {
            if (b.Art->DarfWechseln(b)) {
                b.Modus = 1 - b.Modus;
                WarteLoslassen();
                Rahmen(b, false);
                b.Art->ZeichneSeite(b);
                Rahmen(b, true);
                BerechneMaximum(b);
            }
        }
        if (taste != 0) b.LetzteTaste = taste;
    }
}

/// The trade book: the fleet's pages, then the warehouse's, bought and sold at the town's prices.
class Handelsbuch final : public Buchart {
public:
    void ZeichneSeite(const Buchzustand& b) override {
        if (b.Lager) {
            if (Sprites.BildLager) ZeigeAmPlatz(Sprites.BildLager, 0);
            ZeigeBuchLager(b.Modus, b.Seite);
        } else {
            if (Sprites.BildSchiff) ZeigeAmPlatz(Sprites.BildSchiff, 0);
            ZeigeBuchSchiff(b.Modus, b.Seite);
        }
    }
    int32_t Maximum(const Buchzustand& b) override {
        const int g = std::min(b.Ware(), 29);
        int32_t m = 0;
        if (b.Lager)
            MaxMengeLager(m, g, b.Modus);
        else
            MaxMengeSchiff(m, g, b.Modus);
        return m;
    }
    void Bewege(const Buchzustand& b) override {
        const int g = b.Ware();
        const int32_t kg = b.Menge * Warentypen[g].Einheit;
        if (b.Modus == 0) {
            if (b.Lager)
                KaufeInsLager(AktuellerSpieler, AktuelleStadt, Handelsbyte, kg, g);
            else
                KaufeInsSchiff(AktuellerSpieler, AktuelleStadt, Handelsbyte, kg, g);
        } else {
            if (b.Lager)
                VerkaufeAusLager(AktuellerSpieler, AktuelleStadt, Handelsbyte, kg, g);
            else
                VerkaufeAusSchiff(AktuellerSpieler, AktuelleStadt, Handelsbyte, kg, g);
        }
        BerechneGewinne();
    }
    // Goods bought on credit must be sold before the book buys again.
    bool DarfWechseln(const Buchzustand& b) override { return b.Modus == 1 || WARENKREDIT_OK == 0; }
};

}  // namespace

const Hotspot Buchklickflaeche[13] = {{68, 379, 90, 28, 1},   {68, 120, 240, 292, 1}, {328, 120, 280, 292, 1},
                                      {70, 410, 50, 30, 1},   {530, 410, 50, 30, 1},  {198, 92, 120, 28, 1},
                                      {336, 92, 120, 28, 1},  {418, 92, 120, 28, 1},  {440, 10, 110, 28, 1},
                                      {338, 379, 120, 28, 1}, {420, 379, 120, 28, 1}, {60, 20, 120, 28, 1},
                                      {486, 79, 72, 352, 1}};

int Buchschrifthoehe() {
    FontKopf* vorher = HoleFont();
    NimmFont(FontZweit);
    const int h = FontHoehe();
    if (vorher) SetzeFont(vorher);
    return h;
}

int Buchzeile(int zeile) {
    const int h = Buchschrifthoehe();
    return 120 + h + zeile * (h + 1);
}

void ZeichneBuchpfeile() {
    const char pfeilLinks[2] = {static_cast<char>(171), 0}, pfeilRechts[2] = {static_cast<char>(187), 0};
    // In the top of their boxes: the books' pictures end their pages above the boxes' lower edge,
    // on a dark binding that a dark arrow would vanish into.
    const int zeile = Buch[3].Y + FontHoehe();
    SchreibeText(zeile, Buch[3].X, Buch[3].W, pfeilLinks, Zentriert, 1);
    SchreibeText(zeile, Buch[4].X, Buch[4].W, pfeilRechts, Zentriert, 1);
}

void OeffneBuch(Buchzustand& b) {
    b.Art->ZeichneSeite(b);
    Rahmen(b, true);
    BerechneMaximum(b);
    WarteLoslassen();
    Buchschleife(b);
    Rahmen(b, false);
    WarteLoslassen();
}

int Haendlervariante(int stadt) {
    if (stadt == 11) return 3;
    if (stadt == 12) return 2;
    return stadt % 2 == 0 ? 1 : 0;
}

void MaxMengeSchiff(int32_t& aus, int ware, int modus) {
    const Spieler& s = Akteur();
    const Stadt& st = Staedte[AktuelleStadt];
    if (modus == 0) {
        const int32_t fehlend = Sollmannschaft(AktuellerSpieler) - GesamtMannschaft(AktuellerSpieler);
        const int32_t kg = fehlend > 0 ? s.FKap - 200 * fehlend : s.FKap;
        const int32_t liter = fehlend > 0 ? s.FRaum - 500 * fehlend : s.FRaum;
        aus = PassendeEinheiten(ware, kg, liter);
        aus = std::min(aus, KgInEinheiten(ware, st.Warenbestand[ware]));
        aus = st.Preis[ware] != 0 ? std::min(aus, s.Geld / st.Preis[ware]) : 0;
    } else {
        aus = KgInEinheiten(ware, s.Ladung[ware]);
        if (aus == 0 && s.Ladung[ware] > 0) aus = 1;
    }
    aus = std::max<int32_t>(aus, 0);
}

void MaxMengeLager(int32_t& aus, int ware, int modus) {
    const Spieler& s = Akteur();
    const Stadt& st = Staedte[AktuelleStadt];
    if (modus == 0) {
        // Whichever is smaller, the offer or the free space, decides; both are in kg.
        aus = KgInEinheiten(ware, std::min(st.Warenbestand[ware], s.FreieGesLagerkapazitaet[AktuelleStadt]));
        aus = st.Preis[ware] != 0 ? std::min(aus, s.Geld / st.Preis[ware]) : 0;
    } else {
        const int32_t kg = s.Lagerbestand[AktuelleStadt][ware];
        aus = KgInEinheiten(ware, kg);
        if (aus == 0 && kg > 0) aus = 1;
    }
    aus = std::max<int32_t>(aus, 0);
}

void ZeigeBuchSchiff(int modus, int seite) {
    const Spieler& s = Akteur();
    int32_t mannschaft = GesamtMannschaft(AktuellerSpieler);
    ZeigeStand(Sprites.Gewicht, s.Gkap - mannschaft * 200, s.FKap);
    ZeigeStand(Sprites.Raum, s.GRaum - mannschaft * 500, s.FRaum);
    ZeichneKopf(false, modus);
    ZeichneZeilen(false, modus, seite);
}

void ZeigeBuchLager(int modus, int seite) {
    const Spieler& s = Akteur();
    if (s.GesLagerkapazitaet[AktuelleStadt] <= 0) return;
    ZeigeStand(Sprites.Haus, s.GesLagerkapazitaet[AktuelleStadt], s.FreieGesLagerkapazitaet[AktuelleStadt]);
    ZeichneKopf(true, modus);
    ZeichneZeilen(true, modus, seite);
}

void ZeigeBuch() {
    Sprites.Gewicht = LoadBrush("hbschk.bru");
    Sprites.Raum = LoadBrush("hbschl.bru");
    Sprites.Haus = LoadBrush("bhausl.bru");
    Sprites.BildLager = LoadBrush("buchilag.bru");
    Sprites.BildSchiff = LoadBrush("buchisch.bru");
    Sprites.Waren = Warenbrush;
    if (!WahlOffen()) Questdaten.Menuecode = CodeKontorbuch;
    Handelsbuch handel;
    Buchzustand b;
    b.Art = &handel;
    b.HatLager = Akteur().GesLagerkapazitaet[AktuelleStadt] > 0;
    ZeigeOrtsbild(63);
    SetzeTextFarbe(0);
    NimmFont(FontStandard);
    ZeichneBuchpfeile();
    BerechneGewinne();
    b.Modus = HatLadung() && WARENKREDIT_OK == 0 ? 1 : 0;
    OeffneBuch(b);
    Sprites.Waren = nullptr;  // the run's goods icons stay loaded
    for (RlesSet** set : {&Sprites.Gewicht, &Sprites.Raum, &Sprites.Haus, &Sprites.BildLager, &Sprites.BildSchiff}) {
        if (*set) FreiBrush(*set);
        *set = nullptr;
    }
    NimmFont(FontStandard);
}

void ZeigeSonderwaren(int stadt) {
    // The click on the label that opened the list is still held: it must not close it again.
    WarteLoslassen();
    NimmFont(FontStandard);
    const int hoehe = FontHoehe() * 16 + 48;
    const int x = 36, y = 240 - hoehe / 2;
    RlesSet* unter = HoleBereich(x, y, 426, hoehe);
    int breite = 0, h = 0;
    ZeichneMenuerahmen(x, y, 426, hoehe, &breite, &h);
    const Stadt& st = Staedte[stadt];
    SetzeTextFarbe(7);
    const int zeile = FontHoehe() + 3;
    int basis = y + 24 + FontHoehe();
    SchreibeTextUmriss(basis, x + 20, 386, Texte.WG0169.c_str(), Zentriert, 0, 0);
    int n = 0;
    SetzeTextFarbe(0);
    for (int g = 0; g < 30 && n < 7; ++g) {
        if (Grundpreis[g] <= 0 || st.Preis[g] * 100 / Grundpreis[g] >= 55) continue;
        if (KgInEinheiten(g, st.Warenbestand[g]) < 1) continue;
        basis += zeile;
        SchreibeText(basis, x + 24, 380,
                     fmt::sprintf("%s = %d %s  ", Texte.Ware[g].c_str(), st.Preis[g], Texte.Pfund.c_str()).c_str(),
                     Linksbuendig, 0);
        ++n;
    }
    if (n == 0) SchreibeText(basis + zeile, x + 24, 380, Texte.WG0170.c_str(), Linksbuendig, 0);
    while (MausTasten() == 0) LeseTastencode();
    WarteLoslassen();
    if (unter) {
        ZeigeBrush(unter, 0, x, y);
        FreiBrush(unter);
    }
}

void Haendlerschirm(int stadt) {
    if (stadt < 0 || stadt > 12) return;
    UebernehmeWahl(CodeHaendler);
    if (WARENKREDIT_OK == 1) SetzeWahl(CodeKontorbuch);
    Liefervertrag& vertrag = Staedte[stadt].Vertraege[AktuellerSpieler & 3];
    if (WARENTERMIN_OK == 1) {
        WARENTERMIN_OK = 0;
        vertrag.WARENTERMIN_AKTIV = 1;
    }
    if (QuestFaellig(stadt)) return;
    WarteLoslassen();
    static std::string labels[4];
    labels[0] = Texte.Buch.c_str();
    labels[1] = stadt < 12 ? fmt::sprintf("%s %s", Texte.H_Name[stadt].c_str(), Texte.Haendler.c_str())
                           : std::string(Texte.Haendler.c_str());
    labels[2] = fmt::sprintf("%s %s", Texte.Nach.c_str(), Staedte[stadt].Name.c_str());
    labels[3] = Texte.Sonderwaren.c_str();
    if (QuestFaellig(stadt)) return;
    // Opened for the book, the screen has not drawn its picture yet; the variant is the town's.
    int variante = Haendlervariante(stadt);
    if (!WahlOffen()) variante = ZeigeHaendler(stadt);
    SetzeTextFarbe(5);
    Schildzustand schild;
    struct Ort {
        const Hotspot* h;
        int x, y;
    };
    auto lage = [&](int i) {
        const Hotspot& h = Haendlerklickflaeche[variante][i];
        int x = std::max(h.X, 10);
        const int w = TextBreite(labels[i].c_str());
        if (x + w > 640) x = 640 - w - 10;
        return Ort{&h, x, h.Y};
    };
    static auto zeichnen = [](int i, void* d) {
        auto* f = static_cast<decltype(lage)*>(d);
        const Ort o = (*f)(i);
        ZeichneLabel(o.x, o.y, labels[i].c_str());
    };
    static auto loeschen = [](int i, void* d) {
        auto* f = static_cast<decltype(lage)*>(d);
        const Ort o = (*f)(i);
        LoescheLabel(o.x, o.y, labels[i].c_str());
    };
    bool ende = false;
    while (!ende) {
        if (MausTasten() & 2) break;
        if (QuestFaellig(stadt)) break;
        SchirmDurchgang();
        for (int i = 0; i < 4; ++i) {
            const Hotspot& h = Haendlerklickflaeche[variante][i];
            PruefeSchild(schild, i, h.An == 1 && MausImBereich(h.X, h.Y, h.W, h.H), zeichnen, loeschen, &lage);
        }
        const bool links = MausTasten() & 1;
        auto oben = [&](int i) { return schild.Oben && schild.Gezeigt[i] == 1; };
        if (oben(2) && links) break;
        if ((oben(0) && links) || (WahlOffen() && Questdaten.Menuecode == CodeKontorbuch)) {
            LoescheEinblendungen();
            schild = Schildzustand{};
            Questdaten.MenuecodeGesetzt = 0;
            Kreditangebot& kredit = Staedte[stadt].Kredite[AktuellerSpieler & 3];
            const bool mitKredit = WARENKREDIT_OK == 1;
            const int32_t rahmen = kredit.KREDITRAHMEN, geld = Akteur().Geld;
            if (mitKredit) {
                kredit.WARENKREDIT_AKTIV = 1;
                Akteur().Geld = geld + rahmen;
            }
            ZeigeBuch();
            if (mitKredit) {
                const int32_t rest = Akteur().Geld - geld;
                if (rest > 0) {
                    kredit.KREDITRAHMEN = rahmen - rest;
                    Akteur().Geld = geld;
                }
                kredit.KREDITRAHMEN += static_cast<int32_t>(static_cast<int64_t>(kredit.KREDITRAHMEN) *
                                                            kredit.ZINSSATZ / 100 * kredit.KREDITDAUER / 360);
                if (kredit.KREDITRAHMEN > 0) {
                    Meldung(fmt::sprintf("%s %d %s.", Texte.WG0133.c_str(), kredit.KREDITRAHMEN, Texte.Pfund.c_str())
                                .c_str());
                } else {
                    kredit.WARENKREDIT_AKTIV = 0;
                    kredit.KREDITRAHMEN = rahmen;
                    Meldung(Texte.WG0124.c_str());
                }
                WARENKREDIT_OK = 0;
            }
            if (vertrag.WARENTERMIN_AKTIV == 0) vertrag.LIEFERUNG_WT_AKTIV = 0;
            if (!WahlOffen()) {
                variante = ZeigeHaendler(stadt);
                Questdaten.Menuecode = CodeHaendler;
            }
            ReicheTasteWeiter();
            WarteLoslassen();
        }
        if (oben(3) && links) {
            // The label comes off first: drawn into the picture, it would lie under the list and come
            // back with what the list puts back, where nothing erases it any more.
            for (int i = 0; i < 4; ++i) PruefeSchild(schild, i, false, zeichnen, loeschen, &lage);
            LoescheEinblendungen();
            schild = Schildzustand{};
            StoppeOrtsanimation();
            ZeigeSonderwaren(stadt);
            StarteOrtsanimation();
        }
        if (oben(1) && links && QuestFaellig(stadt)) break;
        ReicheTasteWeiter();
        VerwirfBehalteneTaste();
        if (WahlOffen()) ende = true;
    }
    LoescheEinblendungen();
    WarteLoslassen();
}

void ZeigeBuchSchiffAlt(int modus, int seite) {
    const Spieler& s = Akteur();
    ZeigeBuchSchiff(modus, seite);
    NimmFont(FontZweit);
    SetzeTextFarbe(0);
    SchreibeText(Buch[11].Y, Buch[11].X, 260,
                 fmt::sprintf("%s: %d KG %d L", Texte.Kapazitaet.c_str(), s.FKap, s.FRaum).c_str(), Linksbuendig, 1);
    SchreibeText(Buch[11].Y + FontHoehe() + 1, Buch[11].X, 260, " ", Linksbuendig, 1);
    NimmFont(FontStandard);
}

int WaehleZeileSchiff(int seite, int zeile) {
    const int g = seite * 10 + zeile;
    return g >= 0 && g <= 14 ? g : -1;
}

int WaehleZeileLager(int seite, int zeile) {
    const int g = seite * 10 + zeile - 20;
    return g >= 0 && g <= 14 ? g : -1;
}
