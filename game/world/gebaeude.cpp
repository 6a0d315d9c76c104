// Buildings and manufactories.
#include "game/world/gebaeude.h"

#include <algorithm>

#include "game/state/datensaetze.h"
#include "game/state/spielzustand.h"
#include "game/state/zufall.h"
#include "game/world/chronik.h"
#include "game/world/ware.h"

int GewaehlterMeister = -1;

namespace {

constexpr int NachrichtEingestuerzt = 11;
constexpr int NachrichtWarenVerloren = 12;

bool IstMensch(int spieler) {
    return spieler >= 0 && spieler < AnzahlMenschen;
}

int32_t NeueKapazitaet() {
    return 30000 + 5000 * (Zufall(270000) / 5000);
}

int32_t Nutzbar(const Gebaeude& g) {
    return static_cast<int32_t>(int64_t{g.Kapazitaet} * g.Zustand / 100);
}

}  // namespace

int32_t Gebaeudepreis(int gebaeude, int) {
    const Gebaeude& g = Gebaeudeliste[gebaeude];
    const int64_t t = int64_t{g.NutzKapazitaet} * 100 * g.Zustand * 3 / 2;
    const int64_t preis = t / 100 / 1000;
    if (preis <= 800) return 700 + Zufall(200);
    return static_cast<int32_t>(std::min<int64_t>(preis, INT32_MAX));
}

int KaufeGebaeude(int gebaeude, int spieler) {
    Gebaeude& g = Gebaeudeliste[gebaeude];
    const int32_t preis = Gebaeudepreis(gebaeude, g.Stadt);
    Spieler& s = Spielerliste[spieler];
    if (preis > s.Geld) return 0;
    g.Besitzer = static_cast<int8_t>(spieler);
    s.GesLagerkapazitaet[g.Stadt] += g.NutzKapazitaet;
    s.FreieGesLagerkapazitaet[g.Stadt] += g.NutzKapazitaet;
    s.Geld -= preis;
    g.Zurueckgehalten = 0;
    return 1;
}

void VergibIrlandLager(int spieler) {
    for (auto& g : Gebaeudeliste) {
        if (g.Stadt != Irland || g.Besitzer != Niemand) continue;
        g.Besitzer = static_cast<int8_t>(spieler);
        Spielerliste[spieler].GesLagerkapazitaet[Irland] = g.NutzKapazitaet;
        Spielerliste[spieler].FreieGesLagerkapazitaet[Irland] = g.NutzKapazitaet;
        return;
    }
}

int ZaehleGebaeude(int spieler) {
    return static_cast<int>(
        std::ranges::count_if(Gebaeudeliste, [&](const Gebaeude& g) { return g.Besitzer == spieler; }));
}

int AlleGebaeudeInReparatur(int spieler, int stadt) {
    for (const auto& g : Gebaeudeliste)
        if (g.Besitzer == spieler && g.Stadt == stadt && g.Reparaturtage <= 0) return 0;
    return 1;
}

int32_t LagerGewicht(int spieler, int stadt) {
    int64_t summe = 0;
    for (int32_t kg : Spielerliste[spieler].Lagerbestand[stadt]) summe += kg;
    return static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

int32_t LagerStueckzahl(int spieler, int stadt) {
    int64_t summe = 0;
    for (int g = 0; g < AnzahlWaren; ++g) summe += Spielerliste[spieler].Lagerbestand[stadt][g] / Einheit(g);
    return static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

int32_t SummeGebaeudekapazitaet(int spieler, int stadt) {
    int64_t summe = 0;
    for (const auto& g : Gebaeudeliste)
        if (g.Besitzer == spieler && g.Stadt == stadt) summe += g.NutzKapazitaet;
    return static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

namespace {

/// Whole rounds of the trim at once, as many as leave every stocked good at least one unit to give
/// and the warehouse still over full: the same result as taking them one by one, at a cost that
/// does not grow with the amounts.
void UeberspringeRunden(int32_t (&lager)[AnzahlWaren], int64_t zuviel, int64_t& gewicht) {
    int64_t runde = 0, runden = INT64_MAX;
    for (int w = 0; w < AnzahlWaren; ++w) {
        if (lager[w] <= 0) continue;
        const int64_t einheit = Einheit(w);
        runde += std::min<int64_t>(lager[w], einheit);
        runden = std::min(runden, lager[w] / einheit);
    }
    if (runde <= 0) return;
    const int64_t k = std::min(runden, (zuviel - 1) / runde);
    if (k <= 0) return;
    for (int w = 0; w < AnzahlWaren; ++w)
        if (lager[w] > 0) lager[w] = static_cast<int32_t>(lager[w] - k * Einheit(w));
    gewicht -= k * runde;
}

}  // namespace

void KuerzeLagerbestand() {
    for (int t = 0; t < AnzahlStaedte; ++t)
        for (int p = 0; p < AnzahlMenschen; ++p) {
            Spieler& s = Spielerliste[p];
            int64_t gewicht = LagerGewicht(p, t);
            // One unit at a time in rotation; a unit larger than what is left takes the rest, and
            // an empty warehouse ends the loop even when the capacity is still below zero.
            int ware = 0;
            while (s.GesLagerkapazitaet[t] < gewicht && gewicht > 0) {
                if (ware == 0) UeberspringeRunden(s.Lagerbestand[t], gewicht - s.GesLagerkapazitaet[t], gewicht);
                int32_t& lager = s.Lagerbestand[t][ware];
                if (lager > 0) {
                    const int32_t weg = std::min(lager, Einheit(ware));
                    lager -= weg;
                    gewicht -= weg;
                }
                ware = (ware + 1) % AnzahlWaren;
            }
            s.FreieGesLagerkapazitaet[t] = static_cast<int32_t>(s.GesLagerkapazitaet[t] - gewicht);
        }
}

void PruefeLagerKapazitaet() {
    for (int t = 0; t < AnzahlStaedte; ++t)
        for (int p = 0; p < AnzahlMenschen; ++p) {
            Spieler& s = Spielerliste[p];
            if (s.GesLagerkapazitaet[t] <= 0 || LagerStueckzahl(p, t) >= 1) continue;
            const int32_t summe = SummeGebaeudekapazitaet(p, t);
            if (summe == s.GesLagerkapazitaet[t]) continue;
            s.GesLagerkapazitaet[t] = summe;
            s.FreieGesLagerkapazitaet[t] = summe;
        }
}

void PasseLagergroesseAn(int besitzer, int stadt, int gebaeude) {
    Gebaeude& g = Gebaeudeliste[gebaeude];
    const int32_t neu = Nutzbar(g);
    const int32_t alt = g.NutzKapazitaet;
    if (!IstMensch(besitzer) || stadt < 0 || stadt >= AnzahlStaedte) {
        g.NutzKapazitaet = neu;
        return;
    }
    Spieler& s = Spielerliste[besitzer];
    if (neu < alt) {
        g.NutzKapazitaet = neu;
        int32_t d = alt - neu;
        if (s.FreieGesLagerkapazitaet[stadt] >= d) {
            s.FreieGesLagerkapazitaet[stadt] -= d;
            s.GesLagerkapazitaet[stadt] -= d;
            return;
        }
        s.GesLagerkapazitaet[stadt] -= d;
        d -= std::max(s.FreieGesLagerkapazitaet[stadt], 0);
        s.FreieGesLagerkapazitaet[stadt] = 0;
        // Passes over the goods until the lost space is cleared or nothing is left to take.
        while (d >= 1 && LagerGewicht(besitzer, stadt) > 0) {
            for (int w = 0; w < AnzahlWaren && d >= 1; ++w) {
                int32_t& lager = s.Lagerbestand[stadt][w];
                if (lager <= 0 || Zufall(100) >= 50) continue;
                const int32_t weg = std::min(lager, Einheit(w));
                lager -= weg;
                d -= Einheit(w);
                NachrichtMerken(besitzer, stadt, NachrichtWarenVerloren);
            }
        }
    } else if (neu > alt) {
        const int st = g.Stadt >= 0 && g.Stadt < AnzahlStaedte ? g.Stadt : stadt;
        s.GesLagerkapazitaet[st] += neu - alt;
        s.FreieGesLagerkapazitaet[st] += neu - alt;
        g.NutzKapazitaet = neu;
    }
}

namespace {

void VerfalleZustand(Gebaeude& g) {
    if (Zufall(100) >= 50) return;
    if (g.Zustand > 39) --g.Zustand;
    if (g.Zustand >= 30 && g.Zustand <= 39) --g.Zustand;
    if (g.Zustand >= 25 && g.Zustand <= 29) --g.Zustand;
}

void VerliereWarenBeimEinsturz(Spieler& s, int stadt, int32_t l) {
    for (int durchgang = 0; durchgang < 400 && l > 0; ++durchgang) {
        bool weg = false;
        for (int w = 0; w < AnzahlWaren; ++w) {
            if (Einheit(w) > l) break;
            int32_t& lager = s.Lagerbestand[stadt][w];
            if (lager < Einheit(w) || Zufall(100) >= 50) continue;
            lager -= Einheit(w);
            l -= Einheit(w);
            weg = true;
        }
        if (!weg) break;
    }
}

void Einsturz(Gebaeude& g) {
    const int besitzer = g.Besitzer;
    const int stadt = g.Stadt;
    if (IstMensch(besitzer) && stadt >= 0 && stadt < AnzahlStaedte) {
        Spieler& s = Spielerliste[besitzer];
        NachrichtMerken(besitzer, stadt, NachrichtEingestuerzt);
        if (s.FreieGesLagerkapazitaet[stadt] < s.GesLagerkapazitaet[stadt])
            VerliereWarenBeimEinsturz(s, stadt, g.NutzKapazitaet);
        s.GesLagerkapazitaet[stadt] -= g.NutzKapazitaet;
        s.FreieGesLagerkapazitaet[stadt] -= g.NutzKapazitaet;
        const int m = s.GesLagerkapazitaet[stadt] <= 0 ? SucheMeister(besitzer, stadt) : -1;
        if (m >= 0) {
            Manufakturmeister& mm = Meister[m];
            mm.Besitzer = Niemand;
            mm.Kasse = 0;
            mm.Motivation = 100;
            mm.Zustandsbyte = 100;
            int32_t& ansehen = Staedte[mm.Stadt].AnsehenStadt[besitzer];
            ansehen = static_cast<int32_t>((4 * int64_t{ansehen} - mm.Arbeiter - 100) / 4);
            mm.Arbeiter = 10;
        }
    }
    g.Besitzer = Niemand;
    g.Zustand = 20 + Zufall(80);
    g.Kapazitaet = NeueKapazitaet();
    g.Reparaturtage = 0;
    g.Reparatur = 0;
    g.NutzKapazitaet = Nutzbar(g);
}

}  // namespace

void Gebaeudeverfall() {
    for (int i = 0; i < AnzahlGebaeude; ++i) {
        Gebaeude& g = Gebaeudeliste[i];
        if (g.Reparaturtage != 0 || g.Besitzer == Niemand) continue;
        if (IstMensch(g.Besitzer) && g.Stadt == Irland) continue;
        VerfalleZustand(g);
        if (g.Zustand < 25 && Zufall(100) > 50)
            Einsturz(g);
        else
            PasseLagergroesseAn(g.Besitzer, g.Stadt, i);
    }
}

int SucheMeister(int besitzer, int stadt) {
    for (int m = 0; m < AnzahlMeister; ++m)
        if (Meister[m].Besitzer == besitzer && Meister[m].Stadt == stadt) return m;
    return -1;
}

int PruefeMeisterFrei(int stadt, int spieler) {
    GewaehlterMeister = -1;
    if (SucheMeister(spieler, stadt) >= 0) return 0;
    for (int m = 0; m < AnzahlMeister; ++m)
        if (Meister[m].Stadt == stadt && Meister[m].Besitzer == Niemand) {
            GewaehlterMeister = m;
            return 1;
        }
    return 0;
}

void HeuereMeisterAn(int spieler, int stadt, int meister) {
    // A quest may ask for a master while none is free.
    if (meister < 0 || meister >= AnzahlMeister || !IstMensch(spieler)) return;
    Manufakturmeister& m = Meister[meister];
    Spieler& s = Spielerliste[spieler];
    m.Besitzer = static_cast<int8_t>(spieler);
    s.Geld -= m.MANUFAKTURPREIS;
    m.Gekauft = 1;
    s.GesLagerkapazitaet[stadt] -= m.Platzbedarf;
    int32_t& ansehen = Staedte[stadt].AnsehenStadt[spieler];
    ansehen = static_cast<int32_t>((4 * int64_t{ansehen} + m.Arbeiter + 100) / 4);
}

int32_t HoleMeisterKasse(int stadt, int besitzer) {
    const int m = SucheMeister(besitzer, stadt);
    return m < 0 ? 0 : Meister[m].Kasse;
}

void SetzeMeisterKasse(int stadt, int besitzer, int32_t wert) {
    const int m = SucheMeister(besitzer, stadt);
    if (m >= 0) Meister[m].Kasse = wert;
}

void MonatsLohn() {
    for (auto& m : Meister) {
        if (m.Besitzer == Niemand) continue;
        const int64_t lohn = int64_t{m.LOHNMFM} + int64_t{m.LOHNKNECHTE} * m.Arbeiter;
        if (Monatstag != 1) {
            if (lohn == 0 || m.Kasse == 0) m.Motivation = 0;
        } else if (m.Kasse >= lohn) {
            m.Kasse -= static_cast<int32_t>(lohn);
        } else {
            m.Kasse = 0;
            m.Motivation = 0;
        }
    }
}

int MeisterArbeitet(int32_t motivation) {
    if (motivation >= 50) return 1;
    // Kept as it is: below 50 a lower motivation works more often, and saved games balance on it.
    return motivation < Zufall(100) ? 1 : 0;
}

namespace {

struct Posten {
    int8_t ware;
    int16_t menge;  ///< units per batch
};

struct Schritt {
    Posten ein[3];
    int8_t anzahlEin;
    Posten aus;
    int16_t grenzeFuer20 = 0;  ///< the limit of good 20 in units when it differs from the consumption
};

bool Hat(const Spieler& s, int stadt, int ware, int32_t einheiten) {
    return s.Lagerbestand[stadt][ware] >= int64_t{einheiten} * Einheit(ware);
}

void Arbeite(Spieler& s, int stadt, int32_t arbeiter, const Schritt& schritt) {
    int64_t n = arbeiter / 10;
    for (int i = 0; i < schritt.anzahlEin; ++i) {
        const Posten& e = schritt.ein[i];
        const int32_t grenze = e.ware == 20 && schritt.grenzeFuer20 ? schritt.grenzeFuer20 : e.menge;
        n = std::min<int64_t>(n, s.Lagerbestand[stadt][e.ware] / (int64_t{grenze} * Einheit(e.ware)));
    }
    if (n <= 0) return;
    int64_t frei = 0;
    for (int i = 0; i < schritt.anzahlEin; ++i) {
        const Posten& e = schritt.ein[i];
        const int64_t kg = int64_t{e.menge} * n * Einheit(e.ware);
        s.Lagerbestand[stadt][e.ware] -= static_cast<int32_t>(kg);
        frei += kg;
    }
    const int64_t kg = int64_t{schritt.aus.menge} * n * Einheit(schritt.aus.ware);
    s.Lagerbestand[stadt][schritt.aus.ware] += static_cast<int32_t>(kg);
    frei -= kg;
    s.FreieGesLagerkapazitaet[stadt] += static_cast<int32_t>(frei);
}

constexpr Schritt Einfach[6] = {
    {{{9, 1}}, 1, {10, 1}},
    {{{23, 1}, {22, 1}}, 2, {21, 1}},
    {{{7, 1}, {20, 100}}, 2, {28, 1}},
    {{{10, 1}}, 1, {11, 1}},
    {{{4, 3}}, 1, {5, 1}},
    {{{7, 1}, {20, 100}, {18, 40}}, 3, {29, 1}},
};
constexpr Schritt Kugeln{{{20, 40}}, 1, {24, 100}};

}  // namespace

int PruefeWerkstatt(int spieler, int meister) {
    const Manufakturmeister& m = Meister[meister];
    const Spieler& s = Spielerliste[spieler];
    const int t = m.Stadt;
    if (t < 0 || t >= AnzahlStaedte) return 0;
    switch (m.ZUNFTART) {
        case 0: return MeisterArbeitet(m.Motivation) && Hat(s, t, 9, 1) ? 1 : 0;
        case 1: return MeisterArbeitet(m.Motivation) && Hat(s, t, 23, 1) && Hat(s, t, 22, 1) && Hat(s, t, 7, 1) ? 1 : 0;
        case 2:
            if (!MeisterArbeitet(m.Motivation)) return 0;
            if (Hat(s, t, 7, 1) && Hat(s, t, 20, 100)) return 2;
            return Hat(s, t, 20, 40) ? 1 : 0;
        case 3: return MeisterArbeitet(m.Motivation) && Hat(s, t, 10, 1) ? 1 : 0;
        case 4: return MeisterArbeitet(m.Motivation) && Hat(s, t, 4, 3) ? 1 : 0;
        case 5: return MeisterArbeitet(m.Motivation) && Hat(s, t, 20, 40) ? 2 : 0;
        default: return 0;
    }
}

void Werkstattarbeit(int spieler, int meister, int variante) {
    const Manufakturmeister& m = Meister[meister];
    if (m.Stadt < 0 || m.Stadt >= AnzahlStaedte || m.ZUNFTART < 0 || m.ZUNFTART > 5) return;
    Spieler& s = Spielerliste[spieler];
    const int art = m.ZUNFTART;
    if (art == 2 || art == 5) {
        if (variante == 2) Arbeite(s, m.Stadt, m.Arbeiter, Einfach[art]);
        Schritt zweiter = Kugeln;
        // After the cannon the shot is limited by the stock counted in hundreds.
        if (art == 2 && variante == 2) zweiter.grenzeFuer20 = 100;
        if (variante == 2 || (art == 2 && variante == 1)) Arbeite(s, m.Stadt, m.Arbeiter, zweiter);
        return;
    }
    Arbeite(s, m.Stadt, m.Arbeiter, Einfach[art]);
}

void WochenArbeit() {
    for (int p = 0; p < AnzahlSpieler12; ++p)
        for (int i = 0; i < AnzahlMeister; ++i) {
            const Manufakturmeister& m = Meister[i];
            if (m.Gekauft <= 0 || m.Besitzer != p || m.Motivation <= 0 || m.Kasse <= 0) continue;
            if (AlleGebaeudeInReparatur(p, m.Stadt)) continue;
            const int v = PruefeWerkstatt(p, i);
            if (v == 1 || v == 2) Werkstattarbeit(p, i, v);
        }
}
