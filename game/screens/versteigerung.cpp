// The auction.
#include "game/screens/versteigerung.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "game/world/gebaeude.h"
#include "platform/cp437.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int Escape = 0x01;

void Zeile(int y, const std::string& text, int x = 10, int ausrichtung = 1) {
    // The whole band with the outline's pixel round it, so a shorter line leaves nothing of the last.
    StelleHintergrundHer(x - 1, y - FontHoehe(), 622, FontHoehe() + 2);
    SchreibeTextUmriss(y, x, 620, text.c_str(), ausrichtung, 1, 0);
}

bool Anwesend(int m, int stadt) {
    const Spieler& s = Spielerliste[m];
    return s.Standort == stadt && s.Kerkertage[stadt] <= 0 && s.Reisetage <= 0;
}

/// Waits up to `n` times two retraces for a mouse button, watching every poll (a retrace wait
/// polls the mouse itself and would swallow the click). True when one was pressed.
bool WarteAufKnopf(int n) {
    const uint32_t start = UhrStand();
    const uint32_t dauer = 1000u * 2u * static_cast<uint32_t>(n) / 70u;
    while (UhrStand() - start <= dauer)
        if (MausTasten() != 0) return true;
    return false;
}

/// Waits up to `n` times `retraces` vertical retraces (70 a second) for a key; 0 when none came.
int WarteAufTaste(int n, int retraces) {
    const uint32_t start = UhrStand();
    const uint32_t dauer = 1000u * static_cast<uint32_t>(n * retraces) / 70u;
    do {
        MausTasten();
        if (const int taste = LeseTastencode()) return taste;
    } while (UhrStand() - start <= dauer);
    return 0;
}

/// A pause of `retraces` vertical retraces that keeps the machine polled.
void Pause(int retraces) {
    const uint32_t start = UhrStand();
    const uint32_t dauer = 1000u * static_cast<uint32_t>(retraces) / 70u;
    while (UhrStand() - start <= dauer) MausTasten();
}

}  // namespace

Bietschritte BietschritteFuer(int32_t s) {
    if (s <= 15000) return {500, 500};
    if (s <= 20000) return {500, 1000};
    if (s <= 50000) return {1000, 1000};
    if (s <= 125000) return {2000, 2000};
    return {5000, 2000};
}

void ErneuereGebaeude(int gebaeude) {
    Gebaeude& g = Gebaeudeliste[gebaeude];
    g.Kapazitaet = 30000 + 5000 * (Zufall(270000) / 5000);
    g.Zustand = 40 + Zufall(58);
    g.NutzKapazitaet = static_cast<int32_t>(int64_t{g.Kapazitaet} * g.Zustand / 100);
    g.Reparatur = 0;
    g.Reparaturtage = 0;
}

namespace {

void Los(int gebaeude, int32_t& zustand, int verkaeufer, int32_t& startpreis) {
    const Gebaeude& g = Gebaeudeliste[gebaeude];
    SetzeTextFarbe(1);
    ZeigeBild(0);
    NimmFont(FontStandard);
    const int fh = FontHoehe();
    const int monat = std::clamp<int>(Monat, 0, 11);
    Zeile(70, fmt::format("{}. {} {} {} {}", Monatstag, Texte.Monatsname[monat].z, Jahr, Texte.WG0092.z,
                          Staedte[g.Stadt].Name.z));
    Zeile(100, verkaeufer >= 0 ? fmt::format("{} {}:", Texte.WG0094.z, Spielerliste[verkaeufer].Name.z)
                               : std::string(Texte.WG0093.z));
    int y = 100;
    const int32_t preis = Gebaeudepreis(gebaeude, g.Stadt);
    zustand = -1;
    if (Zufall(100) > 25) {
        zustand = g.Zustand;
        Zeile(y += fh, fmt::format("{} : {}", Texte.Zustand.z, Texte.ZustandH[Zustandsklasse(g.Zustand)].z), 10, 0);
        startpreis = static_cast<int32_t>(int64_t{preis} * (60 + Zufall(10)) / 100);
    } else {
        startpreis = static_cast<int32_t>(int64_t{preis} * (45 + Zufall(40)) / 100);
    }
    startpreis -= startpreis % 100;
    Zeile(y += fh, fmt::format("{} : {} {}", Texte.Kapazitaet.z, g.NutzKapazitaet / 1000, Texte.Kubikmeter.z), 10, 0);
    Zeile(y + fh, fmt::format("{} : {} {}", Texte.Anfangsgebot.z, startpreis, Texte.Pfund.z), 10, 0);
    MausZeigen();
    WarteAufKnopf(350);
    WarteLoslassen();
    ZeigeBild(0);
    MausVerstecken();
}

/// A human bidder's key: he bids when he can pay the price plus 2,000, else he is told he cannot.
/// True when he bid. During the calls a bid starts them again.
bool Menschengebot(int taste, const int bietertaste[4], const Bietschritte& schritt, bool rufeBegonnen, int& rufe,
                   int32_t& p, int& fuehrend) {
    for (int i = 0; i < AnzahlMenschen; ++i) {
        if (bietertaste[i] == 0 || taste != bietertaste[i]) continue;
        if (p + 2000 > Spielerliste[i].Geld) {
            Meldung(Texte.WG0087.z);
            SetzeTextFarbe(1);
            MausVerstecken();
            return false;
        }
        if (rufeBegonnen) rufe = 0;
        Zeile(300, fmt::format("{} {}", Spielerliste[i].Name.z, Texte.WG0086.z));
        Pause(70);
        Zeile(300, " ");
        p += schritt.Spielerschritt;
        Zeile(50,
              fmt::format("{} {} {} {} {}", Texte.WG0084.z, Spielerliste[i].Name.z, Texte.WG0085.z, p, Texte.Pfund.z));
        Pause(100);
        fuehrend = i;
        return true;
    }
    return false;
}

}  // namespace

void ZeigeLos(int gebaeude, int32_t& zustand, int32_t& startpreis) {
    Los(gebaeude, zustand, -1, startpreis);
}

void ZeigeLosVerkaeufer(int gebaeude, int32_t& zustand, int verkaeufer, int32_t& startpreis) {
    Los(gebaeude, zustand, verkaeufer, startpreis);
}

void Bieten(int32_t s, int& gewinner, int32_t& p, int verkaeufer) {
    ZeigeBild(0);
    SetzeTextFarbe(1);
    const Bietschritte schritt = BietschritteFuer(s);
    int bietertaste[4] = {0, 0, 0, 0};
    for (int i = 0; i < AnzahlMenschen; ++i) {
        if (Spielerliste[i].Spielerstatus != 0 || !Anwesend(i, AktuelleStadt) || i == verkaeufer) continue;
        Zeile(300, fmt::format("{} {}.", Texte.WG0081.z, Spielerliste[i].Name.z));
        NimmFont(FontZweit);
        Zeile(480 - 2 * FontHoehe(), "Bitte Escape-Taste drücken um Versteigerung zu überspringen."_437);
        NimmFont(FontStandard);
        for (;;) {
            int k = 0;
            while ((k = LeseTastencode()) == 0) MausTasten();
            if (k == Escape) break;
            if (std::find(std::begin(bietertaste), std::end(bietertaste), k) != std::end(bietertaste)) {
                Meldung(Texte.WG0082.z);
                SetzeTextFarbe(1);
                continue;
            }
            Zeile(350, Texte.WG0083.z);
            Pause(70);
            bietertaste[i] = k;
            break;
        }
        ZeigeBild(0);
    }
    int gebote[12]{};
    for (int m = 4; m < AnzahlSpieler12; ++m) gebote[m] = Zufall(2) + 1;
    const bool stumm = std::all_of(std::begin(bietertaste), std::end(bietertaste), [](int k) { return k == 0; });
    p = s - schritt.Computerschritt;
    int fuehrend = 5, letzter = 5, betrachtet = -1, rufe = 0;
    bool rufeBegonnen = false;
    // A key heard while the auctioneer calls is handled as a bid in the pass after the call.
    int gehoert = 0;
    MausVerstecken();
    for (;;) {
        if (!rufeBegonnen) {
            int neu = 0;
            do neu = 4 + std::min(Zufall(8), 7);
            while (neu == betrachtet);
            betrachtet = neu;
        } else {
            betrachtet = letzter;
        }
        int gelesen = gehoert;
        gehoert = 0;
        if (gebote[betrachtet] > 0 && (betrachtet != letzter || rufeBegonnen)) {
            p += schritt.Computerschritt;
            fuehrend = letzter = betrachtet;
            --gebote[betrachtet];
            if (!stumm)
                Zeile(50, fmt::format("{} {} {} {} {}", Texte.WG0084.z, Spielerliste[betrachtet].Name.z, Texte.WG0085.z,
                                      p, Texte.Pfund.z));
            if (gelesen == 0) gelesen = WarteAufTaste(stumm ? 1 : 80 + Zufall(20), 2);
        }
        const bool menschBot =
            gelesen != 0 && Menschengebot(gelesen, bietertaste, schritt, rufeBegonnen, rufe, p, fuehrend);
        if (rufeBegonnen && menschBot) {
            gebote[letzter] = Zufall(100) > 50 ? gebote[letzter] + 1 : 0;
            if (gebote[letzter] > 0) rufe = 0;
        }
        int mitGeboten = 0;
        for (int m = 4; m < AnzahlSpieler12; ++m) mitGeboten += gebote[m] > 0;
        if (mitGeboten >= 2) continue;
        gebote[letzter] = 0;
        if (rufe >= 2) {
            Zeile(50, fmt::format("{} {} {} {}", Spielerliste[fuehrend].Name.z, p, Texte.Pfund.z, Texte.WG0090.z), 30);
            break;
        }
        Zeile(50,
              fmt::format("{} {} {} {}", Spielerliste[fuehrend].Name.z, p, Texte.Pfund.z,
                          rufe == 0 ? Texte.WG0088.z : Texte.WG0089.z),
              30);
        rufeBegonnen = true;
        const bool zweiterRuf = rufe == 1;
        gehoert = stumm ? 0 : WarteAufTaste(90, 3);
        if (gehoert == 0) {
            ++rufe;
            if (rufe == 1 && Zufall(100) < 10 && letzter != fuehrend) rufe = 0, gebote[letzter] = 1;
        }
        // After the second call a key still waiting replaces the one heard; Escape there ends the calls.
        if (zweiterRuf)
            if (const int noch = LeseTastencode()) {
                gehoert = noch;
                if (noch == Escape) ++rufe;
            }
    }
    Zeile(400, fmt::format("{} {}. {} {} {}", Texte.WG0091.z, Spielerliste[fuehrend].Name.z, Texte.Preis.z, p,
                           Texte.Pfund.z));
    MausZeigen();
    WarteAufKnopf(350);
    WarteLoslassen();
    ZeigeBild(0);
    SetzeTextFarbe(5);
    gewinner = fuehrend;
}

void Versteigerung() {
    int a = -1;
    for (int t = 0; t < AnzahlStaedte; ++t) {
        if (Staedte[t].Versteigerungszaehler != 0) continue;
        for (int m = 0; m < AnzahlMenschen; ++m) {
            const Spieler& s = Spielerliste[m];
            if (s.Standort == t && s.Zielstadt == t && s.Kerkertage[t] <= 0 && s.Reisetage <= 0) {
                a = t;
                AktuelleStadt = static_cast<int8_t>(t);
            }
        }
    }
    if (a < 0) {
        for (int t = 0; t < AnzahlStaedte; ++t) {
            if (Staedte[t].Versteigerungszaehler != 0) continue;
            Staedte[t].Versteigerungszaehler = -1;
            for (int i = 0; i < AnzahlGebaeude; ++i) {
                Gebaeude& g = Gebaeudeliste[i];
                if (g.Stadt != t || g.Zurueckgehalten != 0 || g.Besitzer != Niemand || g.Verkaeufer < 0 ||
                    g.Verkaeufer >= AnzahlMenschen)
                    continue;
                Spielerliste[g.Verkaeufer].Geld +=
                    static_cast<int32_t>(int64_t{Gebaeudepreis(i, t)} * (100 + Zufall(20)) / 100);
                g.Verkaeufer = Niemand;
                ErneuereGebaeude(i);
                g.Zurueckgehalten = 1;
            }
        }
        return;
    }
    bool offen = false;
    for (const Gebaeude& g : Gebaeudeliste) offen |= g.Stadt == a && g.Zurueckgehalten == 0;
    if (!offen) return;
    SetzeTextFarbe(1);
    WarteLoslassen();
    Staedte[a].Versteigerungszaehler = -1;
    int los = -1;
    bool mitVerkaeufer = false;
    for (int i = 0; i < AnzahlGebaeude && los < 0; ++i) {
        const Gebaeude& g = Gebaeudeliste[i];
        if (g.Stadt == a && g.Zurueckgehalten == 0 && g.Besitzer == Niemand && g.Verkaeufer >= 0 &&
            g.Verkaeufer < AnzahlMenschen && g.NutzKapazitaet > 1000)
            los = i, mitVerkaeufer = true;
    }
    for (int i = 0; i < AnzahlGebaeude && los < 0; ++i) {
        const Gebaeude& g = Gebaeudeliste[i];
        if (g.Stadt == a && g.Zurueckgehalten == 0 && g.Besitzer == Niemand && g.NutzKapazitaet > 1000) los = i;
    }
    if (los < 0) return;
    Gebaeude& g = Gebaeudeliste[los];
    ZeigeOrtsbild(a == Algier ? 69 : 66);
    int32_t zustand = 0, start = 0, preis = 0;
    int gewinner = -1;
    const int verkaeufer = mitVerkaeufer ? g.Verkaeufer : -1;
    if (mitVerkaeufer)
        ZeigeLosVerkaeufer(los, zustand, verkaeufer, start);
    else
        ZeigeLos(los, zustand, start);
    Bieten(start, gewinner, preis, verkaeufer);
    if (verkaeufer >= 0) {
        Spielerliste[verkaeufer].Geld += preis;
        g.Verkaeufer = Niemand;
    }
    if (gewinner >= 0 && gewinner < AnzahlMenschen) {
        Spieler& s = Spielerliste[gewinner];
        s.Geld -= preis;
        g.Besitzer = static_cast<int8_t>(gewinner);
        s.GesLagerkapazitaet[a] += g.NutzKapazitaet;
        s.FreieGesLagerkapazitaet[a] += g.NutzKapazitaet;
    } else {
        g.Verkaeufer = Niemand;
        ErneuereGebaeude(los);
        g.Zurueckgehalten = 0;
    }
    WarteLoslassen();
    ZeigeOrtsbild(43);
}
