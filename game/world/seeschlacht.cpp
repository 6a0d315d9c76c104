// Battle table, automatic battle and confiscation.
#include "game/world/seeschlacht.h"

#include <algorithm>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/world/flotte.h"
#include "game/world/spielerschnittstelle.h"
#include "game/world/ware.h"

SchlachtvorgabeSatz Schlachtvorgabe;
Schlachtteilnehmer Schlachtteilnehmer10[10];
Schlachtanhang Schlachtanhang1;
int32_t Rueckschreibzaehler = 0, SchlachtSoundAn = 0;

namespace {

/// The table keeps its equipment in another order than a ship slot: copy by good.
constexpr int Tabellenware[6] = {29, 28, 24, 27, 26, 25};
constexpr int32_t Grundtonnage[7] = {20000, 50000, 60000, 60000, 110000, 110000, 150000};

int TabellenIndex(int ware) {
    for (int i = 0; i < 6; ++i)
        if (Tabellenware[i] == ware) return i;
    return 0;
}

Schlachtteilnehmer LeererPlatz() {
    Schlachtteilnehmer t;
    t.Typ = KeinSchiff;
    t.Verw = 3;
    t.Besitzer = Niemand;
    return t;
}

bool Belegt(const Schlachtteilnehmer& t) {
    return t.Typ != KeinSchiff && t.Verw != 3;
}
/// A ship of the player's side that the real-time battle can put to sea.
bool SpielerschiffInSchlacht() {
    for (int i = 0; i < 5; ++i) {
        const Schlachtteilnehmer& t = Schlachtteilnehmer10[i];
        if (t.Typ >= 0 && t.Typ < AnzahlSchiffstypen && t.Verw != 3) return true;
    }
    return false;
}
int Typ(int typ) {
    return typ >= 0 && typ < AnzahlSchiffstypen ? typ : 0;
}

}  // namespace

void FlotteInSchlacht(int spieler) {
    Spieler& s = Spielerliste[spieler];
    Schlachtanhang& a = Schlachtanhang1;
    const bool ziel = s.Zielstadt >= 0 && s.Zielstadt < AnzahlStaedte && spieler < AnzahlMenschen;
    a.Piratenruf =
        (s.Spielerzustand == 1 || s.Spielerzustand == 2) && ziel ? Staedte[s.Zielstadt].BEKANNT_ALS_PIRAT[spieler] : 0;
    a.Name.Setze(s.Name.Sicht());  // a longer name is cut to the table's 20 characters
    a.Geld = s.Geld;
    a.Ziel = s.Zielstadt;
    for (int g = 0; g < AnzahlWaren; ++g) a.Ladung[g] = s.Ladung[g] / Einheit(g), a.Beutetabelle[g] = 0;
    for (int i = 0; i < 10; ++i) {
        Schlachtteilnehmer& t = Schlachtteilnehmer10[i];
        if (i >= 5 || s.Schiffe[i].Typ == KeinSchiff || s.Schiffe[i].Verw == 3) {
            t = LeererPlatz();
            continue;
        }
        const SchiffsPlatz& sp = s.Schiffe[i];
        t = Schlachtteilnehmer{};
        t.Anwesend = 1;
        t.Besitzer = static_cast<int8_t>(spieler);
        t.Zustand = static_cast<int8_t>(s.Spielerzustand);
        t.Typ = sp.Typ, t.Verw = sp.Verw, t.Tonnage = sp.Tonnage, t.VerwKopie = sp.Verw, t.Fla = sp.Fla;
        t.RZ = sp.RZ, t.SZ = sp.SZ, t.Seemeilen = sp.Seemeilen;
        t.Nationalitaet = sp.Reserve74, t.Zweitbyte = sp.Reserve75, t.Matr = sp.Matr;
        t.Name.Setze(sp.Name.Sicht());
        if (s.Kapitaene > 0) t.Kapitaene = s.Kapitaene--;
        t.Moral[0] = t.Moral[1] = s.Proviantstand;
        for (int k = 0; k < 6; ++k) t.Ausruestung[TabellenIndex(Ausruestungsware[k])] = sp.Bewaffnung[k];
    }
}

int StarteSeeschlacht() {
    SchlachtSoundAn = GeraeuscheAn ? Soundkarte : 0;
    Rueckschreibzaehler = 10;
    Schnittstelle.Schwarzbild();
    LeereSchlachtPlaetze();
    // The one place to choose the real-time battle; the automatic one decides otherwise.
    if (Questdaten.Seeschlachtoption == 1 && SpielerschiffInSchlacht() && Schnittstelle.Seeschlacht()) return 0;
    AutoSeeschlacht();
    return 0;
}

void LeereSchlachtPlaetze() {
    for (auto& t : Schlachtteilnehmer10)
        if (t.Typ == KeinSchiff) {
            t = Schlachtteilnehmer{};
            t.Typ = KeinSchiff;
            t.Verw = 0;
            t.Besitzer = Niemand;
        }
}

namespace {

int32_t Einheiten(const Schlachtteilnehmer& t, int ware) {
    return t.Ausruestung[TabellenIndex(ware)];
}

void MachePrise(Schlachtteilnehmer& t) {
    t = Schlachtteilnehmer{};
    t.Typ = static_cast<int8_t>(std::min(Zufall(6), 6));
    t.Besitzer = 0;
    t.Zustand = static_cast<int8_t>(60 + Zufall(40));
    t.Verw = 0;
    t.Anwesend = t.Nationalitaet = static_cast<int8_t>(Schlachtvorgabe.Gegnernation);
    t.Tonnage = Grundtonnage[t.Typ] + 1000 * Zufall(5);
    t.RZ = 60 + Zufall(40);
    t.SZ = 60 + Zufall(40);
    t.Kapitaene = 1;
    t.Matr = Normalbesatzung[t.Typ];
    t.Moral[0] = t.Moral[1] = 80;
    t.Ausruestung[TabellenIndex(28)] = Zufall(2);
    t.Ausruestung[TabellenIndex(29)] = Zufall(2);
    for (int w : {24, 27, 26, 25}) t.Ausruestung[TabellenIndex(w)] = Zufall(40);
    t.Name.Setze(Texte.Piratenschiffsname[std::min(Zufall(19), 19)].Sicht());
}

void BeuteAus(const Schlachtteilnehmer& t) {
    int64_t kg = 0;
    for (int w : Tabellenware) kg += int64_t{Einheiten(t, w)} * Einheit(w);
    int64_t h = std::max<int64_t>(t.Tonnage - kg - int64_t{200} * t.Matr, 0);
    for (int i = 0; i < 10; ++i) {
        const int g = Zufall(30);
        const int64_t menge = Zufall(static_cast<uint32_t>(h / 4));
        h -= menge;
        if (menge <= 0 || g >= AnzahlWaren) continue;
        int64_t einheiten = menge / Einheit(g);
        if (g == 6 || g == 13 || g == 14 || g == 15 || (g >= 24 && g <= 27))
            einheiten = std::min<int64_t>(einheiten, 10);
        Schlachtanhang1.Beutetabelle[g] += static_cast<int32_t>(einheiten);
    }
}

}  // namespace

void AutoSeeschlacht() {
    int n = 0;
    int64_t cr = 0, soll = 0, g = 0, b = 0, rest = 0;
    for (int i = 0; i < 5; ++i) {
        const Schlachtteilnehmer& t = Schlachtteilnehmer10[i];
        if (t.Typ == KeinSchiff) continue;
        ++n;
        cr += t.Matr;
        soll += Normalbesatzung[Typ(t.Typ)];
        g += Einheiten(t, 28) + Einheiten(t, 29);
        b += Einheiten(t, 24);
        rest += Einheiten(t, 25) + Einheiten(t, 26) + Einheiten(t, 27);
    }
    int d = 5;
    if (cr > soll && g > 0 && g < b) d = 10;
    if (cr == soll && g > 0 && g < b) d = 20;
    if (cr == soll && g == 0) d = 30;
    if (cr == soll && g == 0 && rest == 0) d = 40;
    int verloren = 0;
    bool flaggeWeg = false;
    for (int i = 0; i < 5 && verloren < 2; ++i) {
        Schlachtteilnehmer& t = Schlachtteilnehmer10[i];
        if (t.Typ == KeinSchiff || Zufall(100) >= d) continue;
        if (t.Fla == 1) flaggeWeg = true;
        t = Schlachtteilnehmer{};
        t.Typ = KeinSchiff;
        t.Verw = 0;
        t.Besitzer = Niemand;
        ++verloren;
    }
    bool prise = false;
    if (cr > soll && g > 4 && g < b) {
        for (int i = 5, geprueft = 0; i < 10 && geprueft < n; ++i, ++geprueft) {
            Schlachtteilnehmer& t = Schlachtteilnehmer10[i];
            if (t.Typ != KeinSchiff || Zufall(100) >= 25) continue;
            MachePrise(t);
            if (!flaggeWeg) prise = true;
            BeuteAus(t);
        }
    }
    Schlachtvorgabe.AusgangSieger = prise ? 1 : Zufall(3);
    Schlachtvorgabe.AusgangVerlierer = Zufall(3);
    if (flaggeWeg) {
        Schlachtvorgabe.AusgangVerlierer = 0;
        if (!prise) Schlachtvorgabe.AusgangSieger = 3;
    }
}

void SchlachtErgebnis(int spieler) {
    Spieler& s = Spielerliste[spieler];
    const int alteAnzahl = s.AktiveSchiffe;
    s.Kapitaene = 0;
    bool geaendert = false;
    int platz = 0, geschrieben = 0;
    int64_t tonnage = 0;
    auto naechsterFreier = [&] {
        while (platz < 5 && s.Schiffe[platz].Verw == 3 && s.Schiffe[platz].Typ != KeinSchiff) ++platz;
        return platz < 5;
    };
    for (const auto& t : Schlachtteilnehmer10) {
        if (!Belegt(t) || !naechsterFreier()) continue;
        SchiffsPlatz& sp = s.Schiffe[platz++];
        if (sp.Name.Sicht() != t.Name.Sicht()) geaendert = true;
        sp.Typ = t.Typ, sp.Fla = t.Fla, sp.Tonnage = sp.Tonnage2 = t.Tonnage, sp.Seemeilen = t.Seemeilen;
        sp.Reserve74 = t.Nationalitaet, sp.Reserve75 = t.Zweitbyte, sp.SZ = t.SZ, sp.RZ = t.RZ;
        sp.Name.Setze(t.Name.Sicht());  // a prize's name is cut to the slot's 20 characters
        sp.Ort = 0, sp.Flo = 1, sp.Matr = t.Matr, sp.Verw = t.Verw;
        for (int k = 0; k < 6; ++k) sp.Bewaffnung[k] = t.Ausruestung[TabellenIndex(Ausruestungsware[k])];
        s.Kapitaene += t.Kapitaene;
        tonnage += t.Tonnage;
        ++geschrieben;
    }
    for (; platz < 5; ++platz) {
        SchiffsPlatz& sp = s.Schiffe[platz];
        if (sp.Verw == 3 && sp.Typ != KeinSchiff) continue;
        if (sp.Typ != KeinSchiff) geaendert = true;
        sp = SchiffsPlatz{};
        sp.SZ = sp.RZ = 100;
    }
    s.AktiveSchiffe = static_cast<int8_t>(geschrieben);
    s.Gkap = s.GRaum = static_cast<int32_t>(std::min<int64_t>(tonnage, INT32_MAX));
    s.Kapitaene = std::min(s.Kapitaene, 4);
    int64_t beute = 0;
    for (int g = 0; g < AnzahlWaren; ++g) beute += int64_t{Schlachtanhang1.Beutetabelle[g]} * Grundpreis[g];
    s.Beutegeld = s.Spielerzustand == 2 ? static_cast<int32_t>(std::min<int64_t>(s.Beutegeld + beute, INT32_MAX)) : 0;
    for (int g = 0; g < AnzahlWaren; ++g)
        s.Ladung[g] = static_cast<int32_t>(std::min<int64_t>(
            (int64_t{Schlachtanhang1.Ladung[g]} + Schlachtanhang1.Beutetabelle[g]) * Einheit(g), INT32_MAX));
    if (geschrieben > 0 && (geaendert || geschrieben != alteAnzahl)) Schnittstelle.Warenauswahl(spieler);
    BerechneLadung(spieler, Ladeanlass::NachSchlacht);
}

void ZufallsGegner() {
    Schlachtvorgabe.Gegnername.Setze(Texte.Piratenname[std::min(Zufall(19), 19)].Sicht());
    Schlachtanhang1.Zufallshaendler.Setze(Texte.Piratenname[std::min(Zufall(19), 19)].Sicht());
    Schlachtanhang1.ZufallsGeld = 10000;
    Schlachtteilnehmer& t = Schlachtanhang1.Zufallsschiff;
    t = Schlachtteilnehmer{};
    t.Typ = static_cast<int8_t>(std::min(Zufall(6), 6));
    t.Verw = 1, t.Anwesend = 1, t.VerwKopie = 0, t.RZ = t.SZ = 100;
    t.Kampfwerte[0] = 30, t.Kampfwerte[1] = 2, t.Kapitaene = 1, t.Matr = 30, t.Moral[0] = t.Moral[1] = 90;
    t.Ausruestung[TabellenIndex(28)] = 2, t.Ausruestung[TabellenIndex(29)] = 2, t.Ausruestung[TabellenIndex(24)] = 20;
    t.Tonnage = Grundtonnage[t.Typ];
    t.Name.Setze(Texte.Piratenschiffsname[std::min(Zufall(19), 19)].Sicht());
}

void Enteignung(int land, int spieler) {
    if (spieler < 0 || spieler >= AnzahlMenschen) return;
    Spieler& s = Spielerliste[spieler];
    for (int t = 0; t < Irland; ++t) {
        Stadt& stadt = Staedte[t];
        if (stadt.Land != land) continue;
        int32_t& ruf = stadt.BEKANNT_ALS_PIRAT[spieler];
        ruf += ruf / 2 + 50;
        if (ruf > 100) stadt.AnsehenStadt[spieler] -= 100;
        for (auto& b : Bauauftraege[t])
            if (b.Besitzer == spieler) b.Typ = KeinSchiff, b.Tonnage = 0, b.Besitzer = Niemand;
        for (auto& dock : Werftplaetze[t]) {
            if (dock.Besitzer != spieler || dock.Typ == KeinSchiff) continue;
            if (dock.Slot >= 0 && dock.Slot < 5 && s.Schiffe[dock.Slot].Verw == 3) {
                SchiffsPlatz& sp = s.Schiffe[dock.Slot];
                s.Gkap += sp.Tonnage, s.GRaum += sp.Tonnage, ++s.AktiveSchiffe;  // it was not counted while docked
                LeereSchiffsplatz(spieler, dock.Slot);
                sp.Matr = 0;
            }
            dock = Werftplatz{};
        }
        for (auto& g : Gebaeudeliste) {
            if (g.Stadt != t || g.Besitzer != spieler) continue;
            g.Besitzer = g.Verkaeufer = Niemand;
            g.Kapazitaet = 30000 + 5000 * (Zufall(270000) / 5000);
            g.Zurueckgehalten = Zufall(100) <= 50 ? 1 : 0;
            g.Zustand = 40 + Zufall(58);
            g.Reparatur = 0;
            g.NutzKapazitaet = static_cast<int32_t>(int64_t{g.Kapazitaet} * g.Zustand / 100);
        }
        s.GesLagerkapazitaet[t] = s.FreieGesLagerkapazitaet[t] = 0;
        for (auto& l : s.Lagerbestand[t]) l = 0;
    }
    for (auto& stadt : Staedte) stadt.BEKANNT_ALS_PIRAT[spieler] = std::min(stadt.BEKANNT_ALS_PIRAT[spieler], 200);
    BerechneLadung(spieler);
}
