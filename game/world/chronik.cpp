// Chronicle, message queues, crises, storms, guild ventures and the message in a bottle.
#include "game/world/chronik.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/world/spielerschnittstelle.h"
#include "game/world/ware.h"

bool FlaschenpostSichtbar = false;

void NachrichtMerken(int spieler, int stadt, int nummer) {
    if (spieler < 0 || spieler >= AnzahlMenschen || stadt < 0 || stadt >= AnzahlStaedte) return;
    auto& liste = Spielerliste[spieler].Meldungsliste[stadt];
    if (std::ranges::find(liste, nummer) != std::end(liste)) return;
    const auto frei = std::ranges::find(liste, FreieMeldung);
    if (frei != std::end(liste)) *frei = nummer;
}

void LoescheNachrichten() {
    for (int p = 0; p < AnzahlMenschen; ++p)
        for (auto& liste : Spielerliste[p].Meldungsliste)
            for (auto& n : liste) n = FreieMeldung;
}

namespace {

/// The text of message number n (Nachricht011..Nachricht036); nullptr for any other number.
const char* Nachrichtentext(int n) {
    const Text<200>* texte[] = {
        &Texte.Nachricht011, &Texte.Nachricht012, &Texte.Nachricht013, &Texte.Nachricht014, &Texte.Nachricht015,
        &Texte.Nachricht016, &Texte.Nachricht017, &Texte.Nachricht018, &Texte.Nachricht019, &Texte.Nachricht020,
        &Texte.Nachricht021, &Texte.Nachricht022, &Texte.Nachricht023, &Texte.Nachricht024, &Texte.Nachricht025,
        &Texte.Nachricht026, &Texte.Nachricht027, &Texte.Nachricht028, &Texte.Nachricht029, &Texte.Nachricht030,
        &Texte.Nachricht031, &Texte.Nachricht032, &Texte.Nachricht033, &Texte.Nachricht034, &Texte.Nachricht035,
        &Texte.Nachricht036,
    };
    const int i = n - 11;
    return i >= 0 && i < static_cast<int>(std::size(texte)) ? texte[i]->c_str() : nullptr;
}

}  // namespace

void NachrichtenZeigen(int spieler, int stadt) {
    if (spieler < 0 || spieler >= AnzahlMenschen || stadt < 0 || stadt >= AnzahlStaedte) return;
    for (auto& n : Spielerliste[spieler].Meldungsliste[stadt]) {
        if (n == FreieMeldung) continue;
        // each message is read in the cabin of the town, its names filled in
        if (const char* text = Nachrichtentext(n)) {
            Schnittstelle.Kajuetenbild(stadt);
            Schnittstelle.Meldung(Schnittstelle.Platzhalter(text).c_str());
        }
        n = FreieMeldung;
    }
}

void ChronikEintrag(const char* text, int32_t art, int32_t wert) {
    for (auto& stadt : Staedte) {
        for (int i = 5; i > 0; --i) stadt.Nachrichten[i] = stadt.Nachrichten[i - 1];
        Stadtnachricht& n = stadt.Nachrichten[0];
        n.Inhalt.Setze(text);  // cut to the field, terminated
        n.Tageszahl = Datumszahl;
        n.Art = art;
        n.Wert = wert;
        n.Monatstag = Monatstag;
        n.Monat = Monat;
    }
}

namespace {

const char* Monatsname() {
    return Texte.Monatsname[std::clamp<int>(Monat, 0, 11)].c_str();
}

/// "day. month year place: text".
void Chronik(const char* ort, const char* text, int32_t art, int32_t wert) {
    const std::string zeile = fmt::sprintf("%d. %s %d %s: %s", Monatstag, Monatsname(), Jahr, ort, text);
    ChronikEintrag(zeile.c_str(), art, wert);
}

const char* Landname(int land) {
    return land >= 0 && land < static_cast<int>(std::size(Texte.Landname)) ? Texte.Landname[land].c_str() : " ";
}

}  // namespace

void StadtChronik(int stadt, const char* text, int32_t art) {
    Chronik(stadt >= 0 && stadt < AnzahlStaedte ? Staedte[stadt].Name.c_str() : " ", text, art, stadt);
}

void PruefeHaftbefehl(int spieler, int stadt) {
    if (spieler < 0 || spieler >= AnzahlMenschen || stadt < 0 || stadt >= AnzahlStaedte) return;
    const int32_t ruf = Staedte[stadt].BEKANNT_ALS_PIRAT[spieler];
    if (ruf <= 100) return;
    Spielerliste[spieler].Kerkertage[stadt] = ruf / 2;
    for (auto& t : Staedte)
        if (t.Land == Staedte[stadt].Land) t.BEKANNT_ALS_PIRAT[spieler] = 0;
    const std::string zeile =
        fmt::sprintf("%d. %s %s : %s", Monatstag, Monatsname(), Staedte[stadt].Name.c_str(), Texte.WG0077.c_str());
    ChronikEintrag(zeile.c_str(), 12, stadt);
}

namespace {

void Anteil(Stadt& t, int ware, int prozent) {
    t.Warenbestand[ware] = static_cast<int32_t>(int64_t{t.Warenbestand[ware]} * prozent / 100);
}

void Herunter(int32_t& zaehler) {
    zaehler = std::max(zaehler - 7, 0);
}

/// Started more than `von` and less than `bis` days ago.
bool ImFenster(int32_t start, int von, int bis) {
    return Datumszahl - bis < start && start < Datumszahl - von;
}

struct Krisenlauf {
    int32_t x;
    int t;
    bool woche;
};

void Landeskrise(const Krisenlauf& k) {
    if (Monat != 11 || k.x != 5 || Zufall(100) >= 65) return;
    const int land = Zufall(10);
    if (land < 1 || land > 6) return;
    int letzte = -1;
    for (int i = 0; i < Algier; ++i) {
        Stadt& t = Staedte[i];
        if (t.Land != land || t.Krisenwerte[6] > 0) continue;
        t.Krisenwerte[0] = Datumszahl;
        t.Krisenwerte[6] = 45 + Zufall(75);
        letzte = i;
    }
    if (letzte >= 0) Chronik(Landname(land), Texte.WG0045.c_str(), 5, letzte);
}

void LandeskriseWoche() {
    for (auto& t : Staedte) {
        if (t.Krisenwerte[6] <= 0) continue;
        Anteil(t, 7, 70);
        Anteil(t, 0, 80);
        t.Krisenwerte[6] -= 7;
    }
    // Kept as it is: only a count of exactly 1 reports the end, so many crises end unreported.
    for (int i = 0; i < AnzahlStaedte; ++i)
        if (Staedte[i].Krisenwerte[6] == 1) {
            Chronik(Landname(Staedte[i].Land), Texte.WG0046.c_str(), 5, i);
            break;
        }
}

void Weinkrise(const Krisenlauf& k) {
    if (Monat < 9 || Monat > 10 || Zufall(100) >= 55) return;
    Stadt& t = Staedte[k.t];
    if (t.Krisenwerte[8] > 0 || k.t <= Antwerpen || k.t == Algier) return;
    if (Zufall(100) >= 5) return;
    t.Krisenwerte[2] = Datumszahl;
    t.Krisenwerte[8] = 60 + Zufall(20);
    Chronik(t.Name.c_str(), Texte.WG0047.c_str(), 7, k.t);
}

void Getreidekrise(const Krisenlauf& k) {
    if (Monat < 5 || Monat > 8 || Zufall(100) >= 40) return;
    Stadt& t = Staedte[k.t];
    if (t.Krisenwerte[7] > 0 || Zufall(100) >= 10) return;
    t.Krisenwerte[1] = Datumszahl;
    t.Krisenwerte[7] = 60 + Zufall(20);
    Chronik(t.Name.c_str(), Texte.WG0048.c_str(), 6, k.t);
}

void Hungersnot() {
    for (int i = 0; i < Irland; ++i) {
        Stadt& t = Staedte[i];
        if (t.Krisenwerte[1] == 0) continue;
        if (Zufall(100) >= 50 || !ImFenster(t.Krisenwerte[1], 210, 240) || Zufall(100) >= 10) continue;
        t.Krisenwerte[3] = Datumszahl;
        t.Krisenwerte[1] = 0;
        t.Krisenwerte[9] = 30;
        Chronik(t.Name.c_str(), Texte.WG0049.c_str(), 8, i);
    }
}

void Rattenplage() {
    for (int i = 0; i < Irland; ++i) {
        Stadt& t = Staedte[i];
        if (t.Krisenwerte[3] == 0) continue;
        if (Zufall(100) >= 10 || !ImFenster(t.Krisenwerte[3], 30, 60) || Zufall(100) >= 40) continue;
        t.Krisenwerte[4] = Datumszahl;
        t.Krisenwerte[3] = 0;
        t.Krisenwerte[10] = 30;
        Chronik(t.Name.c_str(), Texte.WG0050.c_str(), 9, i);
    }
}

void RattenWoche() {
    for (auto& t : Staedte) {
        if (t.Krisenwerte[10] <= 0) continue;
        // Kept as it is: the rats of one town gnaw at the buildings of every town.
        for (auto& g : Gebaeudeliste)
            if (g.Besitzer >= 0 && g.Besitzer < AnzahlMenschen) g.Zustand = g.Zustand * 95 / 100;
        Anteil(t, 0, 40);
        Herunter(t.Krisenwerte[10]);
    }
}

void Pest() {
    for (int i = 0; i < AnzahlStaedte; ++i) {
        Stadt& t = Staedte[i];
        if (t.Krisenwerte[4] == 0) continue;
        if (Zufall(100) >= 5 || Questdaten.Fortsetzen != 0 || !ImFenster(t.Krisenwerte[4], 30, 60) || Zufall(100) > 20)
            continue;
        t.Krisenwerte[4] = 0;
        t.Krisenwerte[5] = Datumszahl;
        t.Krisenzaehler = 80 + Zufall(50);
        Chronik(t.Name.c_str(), Texte.WG0051.c_str(), 10, i);
    }
}

void PestWoche() {
    for (int i = 0; i < AnzahlStaedte; ++i) {
        Stadt& t = Staedte[i];
        if (t.Krisenzaehler <= 0) continue;
        t.Einwohner -= static_cast<int32_t>(int64_t{t.Einwohner} * 100 / 1000);
        for (int w : {0, 2, 4, 9}) Anteil(t, w, 10);
        Anteil(t, 7, 20);
        t.Krisenzaehler -= 7;
        if (t.Krisenzaehler >= 44 && t.Krisenzaehler <= 49)
            for (auto& m : Meister)
                if (m.Stadt == i && m.Besitzer >= 0 && m.Besitzer < AnzahlMenschen) m.Arbeiter = m.Arbeiter * 100 / 115;
        if (Questdaten.Fortsetzen == 1) t.Krisenzaehler = 0;
        if (t.Krisenzaehler <= 0) {
            t.Krisenzaehler = 0;
            Chronik(t.Name.c_str(), Texte.WG0052.c_str(), 10, i);
        }
    }
}

void Sturm(int p) {
    Spieler& s = Spielerliste[p];
    const int32_t d = std::max(Zufall(90), 1);
    for (auto& schiff : s.Schiffe) {
        if (schiff.Typ == KeinSchiff || schiff.Verw == 3) continue;
        schiff.SZ = std::max(schiff.SZ * (100 - d / 5) / 100, 1);
        schiff.RZ = std::max(schiff.RZ * (100 - d / 10) / 100, 1);
    }
    if (d > 40)
        for (int w : {4, 3, 5}) {
            const int32_t u = s.Ladung[w] / Einheit(w);
            if (u * Einheit(w) <= 0) continue;
            const int32_t weg = u * 30 / 100;
            s.Ladung[w] -= weg * Einheit(w);
            s.FKap += weg * Einheit(w);
            s.FRaum += weg * Volumen(w);
        }
    const char* text = d < 25    ? Texte.Nachricht025.c_str()
                       : d <= 40 ? Texte.Nachricht026.c_str()
                       : d <= 60 ? Texte.Nachricht027.c_str()
                                 : Texte.Nachricht028.c_str();
    Schnittstelle.Sturm(p, d, text);
}

void Stuerme() {
    for (int p = 0; p < AnzahlMenschen; ++p) {
        const Spieler& s = Spielerliste[p];
        if (s.Reisetage <= 1 || s.Spielerstatus != 0 || s.AktiveSchiffe <= 0) continue;
        if (Zufall(100) >= 5) continue;
        if (Zufall(100) >= (s.Zielstadt >= Lissabon ? 8 : 15)) continue;
        Sturm(p);
    }
}

void Pluenderung(const Krisenlauf& k) {
    if (k.x != 10 || Zufall(100) >= 35) return;
    Chronik(Staedte[k.t].Name.c_str(), Texte.WG0054.c_str(), 3, k.t);
    for (int p = 0; p < AnzahlMenschen; ++p) {
        Spieler& s = Spielerliste[p];
        for (const auto& g : Gebaeudeliste) {
            if (g.Besitzer != p || g.Stadt != k.t) continue;
            bool verloren = false;
            for (int w : {0, 4, 10, 14}) {
                int32_t& lager = s.Lagerbestand[k.t][w];
                if (lager <= 0) continue;
                s.FreieGesLagerkapazitaet[k.t] += lager;
                lager = 0;
                verloren = true;
            }
            if (verloren) NachrichtMerken(p, k.t, 36);
        }
    }
}

void Feuer(const Krisenlauf& k) {
    if (k.x != 5 || Zufall(100) >= 10) return;
    Stadt& t = Staedte[k.t];
    t.Einwohner -= Zufall(static_cast<uint32_t>(std::max(t.Einwohner / 100, 0)));
    Chronik(t.Name.c_str(), Texte.WG0053.c_str(), 2, k.t);
    t.Warenbestand[7] = 0;
    for (auto& w : t.Warenbestand) w = static_cast<int32_t>(int64_t{w} * 3 / 4);
    for (int p = 0; p < AnzahlMenschen; ++p)
        for (auto& g : Gebaeudeliste) {
            if (g.Besitzer != p || g.Stadt != k.t) continue;
            g.Zustand = g.Zustand * 7 / 10;
            NachrichtMerken(p, k.t, 35);
        }
}

}  // namespace

void StadtKrisen() {
    Krisenlauf k;
    k.x = Zufall(60);
    k.t = std::min(Zufall(11), 11);
    // The crises run before the calendar moves: the weekly steps come on the day before the wrap.
    k.woche = Wochentag == 6;
    Landeskrise(k);
    if (k.woche) LandeskriseWoche();
    Weinkrise(k);
    if (k.woche)
        for (auto& t : Staedte)
            if (t.Krisenwerte[8] > 0) Anteil(t, 4, 70), Herunter(t.Krisenwerte[8]);
    Getreidekrise(k);
    if (k.woche)
        for (auto& t : Staedte)
            if (t.Krisenwerte[7] > 0) Anteil(t, 2, 70), Anteil(t, 0, 80), Herunter(t.Krisenwerte[7]);
    Hungersnot();
    if (k.woche)
        for (auto& t : Staedte) {
            if (t.Krisenwerte[9] <= 0) continue;
            for (int w : {0, 2, 3, 10}) Anteil(t, w, 40);
            Anteil(t, 7, 20);
            Anteil(t, 4, 10);
            Herunter(t.Krisenwerte[9]);
        }
    Rattenplage();
    if (k.woche) RattenWoche();
    Pest();
    if (k.woche) PestWoche();
    Stuerme();
    Pluenderung(k);
    Feuer(k);
}

void Gildenreisen() {
    for (int i = 0; i < 6; ++i) {
        Gildenschiff& g = Gildenschiffe[i];
        if (g.Zustand == 3 && g.Reisetage > -20) {
            g.Reisetage -= 4;
            if (g.Reisetage > 0) g.AnzeigeTage -= 4;
        }
        if (g.Zustand == 1 && g.Reisetage > -20) {
            g.Reisetage -= 1;
            if (g.Reisetage > 0) g.AnzeigeTage -= 1;
            if (Zufall(1000) < g.Risiko) {
                g.Zustand = 3;
                for (auto& e : g.Einlagen) e = 0;
            }
        }
        const int risiko = std::clamp<int32_t>(g.Risiko, 0, 4);
        if (g.Reisetage <= 0 && g.Zustand != 3) {
            for (int p = 0; p < AnzahlMenschen; ++p) {
                Gildengewinne[p] += static_cast<int32_t>(int64_t{g.Einlagen[p]} * Gildengewinnfaktor[risiko]);
                g.Einlagen[p] = 0;
            }
            g.Zustand = 0;
        }
        if (g.Reisetage <= 0 && (g.Zustand == 0 || g.Zustand == 3)) {
            g.Name.Setze(Texte.MA_Schiff[i].Sicht());  // cut to the field
            g.Art = static_cast<int8_t>(Zufall(7));
            g.Tag = Monatstag + 20;
            g.Monat = Monat;
            g.Jahr = Jahr;
            const int laenge = Monatstage[std::clamp<int>(g.Monat, 0, 11)];
            if (g.Tag > laenge) {
                g.Tag -= laenge;
                if (++g.Monat > 11) g.Monat = 0, ++g.Jahr;
            }
            g.Zielklasse = std::min(Zufall(10), 9);
            const int32_t tage = Gildenreisetage[g.Zielklasse];
            g.AnzeigeTage = tage - Zufall(static_cast<uint32_t>(std::max(tage, 0))) / 10;
            g.Reisetage = tage;
            g.Risiko = std::min(Zufall(5), 4);
            g.Zustand = 4;
        }
        if (g.Tag == Monatstag && g.Monat == Monat && g.Jahr == Jahr && g.Zustand == 4) g.Zustand = 1;
    }
}

void Flaschenpostuhr() {
    Flaschenpost.Stadt = Zufall(100) < 50 ? Bayonne : London;
    if (Flaschenpost.Tage == 2 && Flaschenpost.Textnummer < 17) ++Flaschenpost.Textnummer;
    if (Flaschenpost.Tage > 0) --Flaschenpost.Tage;
    FlaschenpostSichtbar = Flaschenpost.Tage <= 0;
}
