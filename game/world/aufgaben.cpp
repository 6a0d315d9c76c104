// Titles, royal tasks and town accounts.
#include "game/world/aufgaben.h"

#include <algorithm>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/zufall.h"

namespace {

// The promotion thresholds in the order of aufab.txt.
struct Schwellen {
    int64_t A[3], B[3], C[3], D[3];
    int64_t F12, F13, F23, M, MII, MIII, RI, RII, RIII;
};

Schwellen LiesSchwellen() {
    const auto* w = Aufstiegswerte;
    Schwellen s{};
    for (int i = 0; i < 3; ++i) s.A[i] = w[i], s.B[i] = w[3 + i], s.C[i] = w[6 + i], s.D[i] = w[9 + i];
    s.F12 = w[12], s.F13 = w[13], s.F23 = w[14], s.M = w[15], s.MII = w[16], s.MIII = w[17];
    s.RI = w[18], s.RII = w[19], s.RIII = w[20];
    return s;
}

bool IstStadt(int t) {
    return t >= 0 && t < AnzahlStaedte;
}

}  // namespace

int32_t Gesamtvermoegen(int spieler) {
    int64_t summe = Spielerliste[spieler].Geld;
    // A building counts with its capacity (litres), condition (percent) and its town's prosperity:
    // about the price the town hall asks for it, which aufab.txt's wealth thresholds assume.
    for (const auto& g : Gebaeudeliste) {
        if (g.Besitzer != spieler || !IstStadt(g.Stadt)) continue;
        summe += int64_t{g.Kapazitaet} * g.Zustand * (Staedte[g.Stadt].Wohlstand + 100) / 100000;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(summe, INT32_MIN, INT32_MAX));
}

int PruefeAufstieg(int spieler, int& stadt) {
    const Schwellen s = LiesSchwellen();
    const Spieler& sp = Spielerliste[spieler];
    int f[4] = {-1, -1, -1, -1};
    for (int t = 0; t < AnzahlStaedte; ++t) {
        const int c = Staedte[t].Amtsklasse;
        if (c < 1 || c > 3 || Staedte[t].AmtVergeben != 0) continue;
        if (f[c] < 0 || Zufall(100) < 50) f[c] = t;
    }
    const int64_t e = sp.Landespunkte[England];
    const int64_t pol = sp.PolPunkte;
    const int64_t w = Gesamtvermoegen(spieler);
    const int64_t y = Jahr;
    const int rang = sp.Rang;
    auto S = [&](int t) -> int64_t { return IstStadt(t) ? Staedte[t].AnsehenStadt[spieler] : 0; };
    auto K = [&](int t) -> int64_t { return IstStadt(t) ? Staedte[t].BEKANNT_ALS_PIRAT[spieler] : 0; };
    int code = -1;
    stadt = -2;
    auto setze = [&](int c, int t) { code = c, stadt = t; };
    // Reaches level l (1..3) in town t with factor x.
    auto erreicht = [&](int l, int t, int64_t x) {
        return e > s.A[l - 1] * x && S(t) > s.B[l - 1] * x && w > s.C[l - 1] * x && K(t) == 0 && y > s.D[l - 1];
    };
    for (int l = 1; l <= 3; ++l)
        if (f[l] >= 0 && rang == 0 && erreicht(l, f[l], 1)) setze(l, f[l]);
    if (f[2] >= 0 && rang == 1 && erreicht(2, f[2], s.F12) && pol > s.RII) setze(12, f[2]);
    if (f[3] >= 0 && rang == 1 && erreicht(3, f[3], s.F13) && pol > s.RIII) setze(13, f[3]);
    if (f[3] >= 0 && rang == 2 && erreicht(3, f[3], s.F23) && pol > s.RIII) setze(23, f[3]);
    auto verfehlt = [&](int l, int t, int64_t minder) {
        return e < s.A[l - 1] * s.F12 * s.M || S(t) < s.B[l - 1] * s.F12 * s.M || w < s.C[l - 1] * s.F12 * s.M ||
               pol < minder || S(t) < 0;
    };
    auto gemindert = [&](int l, int t, int64_t r) {
        return K(t) == 0 && e > s.A[l - 1] * s.M && S(t) > s.B[l - 1] * s.M && w > s.C[l - 1] * s.M && pol > r;
    };
    // Kept as it is: these codes test the free office's town, not the present title's.
    if (f[1] >= 0 && rang == 2 && verfehlt(2, f[1], s.MII) && gemindert(1, f[1], s.RI)) setze(21, f[1]);
    if (f[1] >= 0 && rang == 3 && verfehlt(2, f[1], s.MII) && gemindert(1, f[1], s.RI)) setze(31, f[1]);
    if (f[2] >= 0 && rang == 3 && verfehlt(3, f[2], s.MIII) && gemindert(2, f[2], s.RII)) setze(32, f[2]);
    const int titel = Titelstand[spieler].Stadt;
    const bool verloren = e < s.A[0] * s.M || S(titel) < s.B[0] * s.M || w < s.C[0] * s.M || K(titel) > 0 || pol < s.RI;
    if (rang >= 1 && rang <= 3 && verloren) setze(rang * 10, -1);
    return code;
}

namespace {

struct Datum {
    int32_t tag, monat, jahr;
};

int32_t Abstand(const Datum& a, const Datum& b) {
    return TageZwischen(a.tag, a.monat, a.jahr, b.tag, b.monat, b.jahr);
}

void Weiter(Datum& d) {
    ++d.tag;
    if (d.tag > Monatstage[std::clamp<int32_t>(d.monat, 0, 11)]) d.tag = 0, ++d.monat;
    if (d.tag == 30 && d.monat == 11) d = {0, 0, d.jahr + 1};
    if (d.monat > 11) d = {d.tag, 0, d.jahr + 1};
}

uint32_t Spanne(int32_t von, int32_t bis) {
    return static_cast<uint32_t>(std::max(bis - von, 0));
}

}  // namespace

void PlaneAufgaben() {
    int32_t anzahl[50];
    for (int i = 0; i < 50; ++i) {
        const Aufgabe& a = Aufgaben[i];
        // A maximum below the minimum would hand a negative span to the draw: it counts as 0.
        const int32_t n = a.MINDESTVORKOMMENSZAHL + Zufall(Spanne(a.MINDESTVORKOMMENSZAHL, a.HOECHSTVORKOMMENSZAHL));
        anzahl[i] = a.MINDESTVORKOMMENSZAHL == 0 ? 0 : n;
    }
    const Datum heute{Monatstag, Monat, Jahr};
    auto amEnde = [&](const Datum& d) {
        return d.tag == heute.tag && d.monat == heute.monat && d.jahr == heute.jahr + 1;
    };
    for (int p = 0; p < AnzahlMenschen; ++p) {
        Termin* eintraege = AufgabenTermine[p].Eintraege;
        int k = 0;
        for (int i = 0; i < 50 && k < 50; ++i) {
            const Aufgabe& a = Aufgaben[i];
            Datum zeiger = heute, zuletzt = heute;
            for (int32_t n = anzahl[i]; n >= 1 && k < 50; --n) {
                while (!amEnde(zeiger)) {
                    const int32_t luecke = a.MIN_LEERRAUM_ANKUENDIGUNGEN + Zufall(Spanne(0, a.MAX_ANKUENDIGUNGSRAUM));
                    if (Abstand(zuletzt, zeiger) >= luecke) break;
                    Weiter(zeiger);
                }
                Termin& t = eintraege[k++];
                // Kept as it is: the task shown is drawn anew, whichever entry placed the date.
                t.Aufgabe = static_cast<int8_t>(Zufall(17) + 1);
                t.Tag = zeiger.tag == 0 ? 1 : zeiger.tag;
                t.Monat = zeiger.monat;
                t.Jahr = zeiger.jahr;
                t.Ankuendigungstage =
                    a.MIN_ANKUENDIGUNGSRAUM + Zufall(Spanne(a.MIN_ANKUENDIGUNGSRAUM, a.MAX_ANKUENDIGUNGSRAUM));
                t.Zustand = 0;
                zuletzt = zeiger;
                if (amEnde(zeiger)) break;
            }
        }
        // Unused entries are closed, so that no old or empty entry is ever judged overdue.
        for (; k < 50; ++k) eintraege[k] = Termin{0, 0, 0, 0, 0, 2};
    }
}

void PruefeAufgabenFristen() {
    for (int p = 0; p < AnzahlMenschen; ++p) {
        Spieler& s = Spielerliste[p];
        if (s.Rang < 1 || s.Rang > 3) continue;
        // The penalty goes to the town of his title.
        const int stadt = Titelstand[p].Stadt;
        for (auto& t : AufgabenTermine[p].Eintraege) {
            if (t.Zustand != 0) continue;
            const Aufgabe& a = Aufgaben[std::clamp<int>(t.Aufgabe, 0, 49)];
            if (TageZwischen(Monatstag, Monat, Jahr, t.Tag, t.Monat, t.Jahr) >= -a.BELASSENSZEITRAUM) continue;
            t.Zustand = 2;
            s.PolPunkte -= Zufall(10);
            if (!IstStadt(stadt)) {
                Zufall(20), Zufall(10);
                continue;
            }
            Staedte[stadt].AnsehenStadt[p] -= Zufall(20);
            const int land = Staedte[stadt].Land;
            const int32_t minus = Zufall(10);
            if (land >= 0 && land < AnzahlLaender) s.Landespunkte[land] -= minus;
        }
    }
}

void ZaehleAufgaben(int spieler, int eintrag, int32_t& alle, int32_t& entschieden, int32_t& erfuellt) {
    alle = entschieden = erfuellt = 0;
    if (spieler < 0 || spieler >= AnzahlMenschen || eintrag < 0 || eintrag >= 50) return;
    const auto& liste = AufgabenTermine[spieler].Eintraege;
    for (const auto& t : liste) {
        if (t.Aufgabe != liste[eintrag].Aufgabe) continue;
        ++alle;
        if (t.Zustand != 0) ++entschieden;
        if (t.Zustand == 1) ++erfuellt;
    }
}

void JahresAbrechnung() {
    for (auto& t : Staedte) {
        for (int q = 0; q < 4; ++q)
            for (int p = 0; p < AnzahlMenschen; ++p) {
                const int64_t e = t.Einlagen[q][p];
                t.Vorjahreseinlagen[q][p] =
                    static_cast<int32_t>(std::clamp<int64_t>(e * 12 / 100 + e, INT32_MIN, INT32_MAX));
                t.Einlagen[q][p] = 0;
            }
        const int64_t grenze = std::min<int64_t>(int64_t{t.Einwohner} * 50 / 100000 * 100000, 4000000) / 4;
        for (int q = 0; q < 4; ++q) {
            t.Quartalsgrenze[q] = static_cast<int32_t>(grenze);
            t.Quartalszins[q] = 12;
        }
    }
}

void Quartalsabrechnung() {
    if (Wochentag != 1 || Monat % 3 != 0) return;
    const int q = Monat / 3;
    for (auto& t : Staedte)
        for (int p = 0; p < AnzahlMenschen; ++p) {
            t.Stadtkonto[p] += t.Vorjahreseinlagen[q][p];
            t.Vorjahreseinlagen[q][p] = 0;
        }
}

void LoescheStadtkonten() {
    for (auto& t : Staedte)
        if (t.Land == Spanien)
            for (auto& k : t.Stadtkonto) k = 0;
}
