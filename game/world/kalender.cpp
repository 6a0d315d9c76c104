// The daily update and the small shared rules of the calendar.
#include "game/world/kalender.h"

#include <algorithm>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/zufall.h"
#include "game/world/aufgaben.h"
#include "game/world/chronik.h"
#include "game/world/flotte.h"
#include "game/world/gebaeude.h"
#include "game/world/handel.h"
#include "game/world/questtrigger.h"
#include "game/world/reisen.h"
#include "game/world/spielerschnittstelle.h"
#include "game/world/ware.h"
#include "game/world/werft.h"
#include "game/world/wirtschaft.h"

namespace {

constexpr int32_t AnsehenGrenze = 1000;

int32_t Klemme(int32_t wert) {
    return std::clamp(wert, -AnsehenGrenze, AnsehenGrenze);
}

void RegelnDesTagesAnfang() {
    PruefeAufgabenFristen();
    Begrenzungen();
    LoescheLadungsreste();
    ZaehleBauauftraege();
    ZaehleWerftplaetze();
    KuerzeLagerbestand();
    Gildenreisen();
    StadtKrisen();
    MonatsLohn();
    Quartalsabrechnung();
    Flaschenpostuhr();
}

/// Flags 5 and 6 stay open on a tenth of the days.
void SetzeTagessperren() {
    for (auto& sperren : Questdaten.Tagessperren)
        for (auto& s : sperren) s = 0;
    for (int p = 0; p < AnzahlMenschen; ++p) {
        const int8_t wert = Zufall(100) < 10 ? 0 : 1;
        Questdaten.Tagessperren[p][5] = wert;
        Questdaten.Tagessperren[p][6] = wert;
    }
}

void ErholeTiefesAnsehen() {
    for (int p = 0; p < AnzahlMenschen; ++p) {
        Spieler& s = Spielerliste[p];
        for (int l = 0; l < AnzahlLaender; ++l) {
            if (s.Landespunkte[l] >= -100) continue;
            s.Landespunkte[l] += s.ErholungLand[l];
            if (s.Landespunkte[l] > -100) s.ErholungLand[l] = 0;
        }
        for (int t = 0; t < AnzahlStaedte; ++t) {
            int32_t& ansehen = Staedte[t].AnsehenStadt[p];
            if (ansehen >= -100) continue;
            ansehen += s.ErholungStadt[t];
            if (ansehen > -100) s.ErholungStadt[t] = 0;
        }
    }
}

void ZaehleVersteigerungen() {
    for (auto& stadt : Staedte)
        if (stadt.Versteigerungszaehler > 0) --stadt.Versteigerungszaehler;
}

void FuehreQueststand() {
    for (int p = 0; p < AnzahlMenschen; ++p) {
        Spieler& s = Spielerliste[p];
        if (s.Spielerzustand != 2) continue;
        if (s.Ortscode >= 0) ++s.Ortscode;
        if (s.Proviantstand > 0) --s.Proviantstand;
    }
}

void NutzeSchiffeAb() {
    for (int p = 0; p < AnzahlMenschen; ++p) {
        Spieler& s = Spielerliste[p];
        for (auto& schiff : s.Schiffe) {
            if (schiff.Seemeilen < 800 && schiff.Flo == 1 && s.Reisetage > 0 && schiff.Typ >= 0 &&
                schiff.Typ < AnzahlSchiffstypen)
                schiff.Seemeilen += Schiffsgeschwindigkeit[schiff.Typ] * 432 / 10 / 10;
            if (schiff.Seemeilen > 800) {
                schiff.SZ = std::max(schiff.SZ - 2, 0);
                schiff.RZ = std::max(schiff.RZ - 1, 0);
                schiff.Seemeilen = 0;
            }
        }
    }
}

/// A ship offered for sale that finds no buyer goes back as money to its owner.
void ZaehleSchiffsverkaeufe() {
    for (auto& stadt : Staedte)
        for (auto& v : stadt.Verkauf) {
            if (v.Typ == KeinSchiff) continue;
            if (v.Tage > 0) --v.Tage;
            if (v.Tage > 0) continue;
            if (v.Besitzer >= 0 && v.Besitzer < AnzahlSpieler12) Spielerliste[v.Besitzer].Geld += v.Wert;
            v = Schiffsverkauf{};
            v.Tage = 0;
        }
}

void StarteVersteigerungen() {
    for (int t = 0; t < Irland; ++t) {
        Stadt& stadt = Staedte[t];
        if (stadt.Versteigerungszaehler != -1) continue;
        if (Zufall(100) <= 50) continue;
        for (const auto& g : Gebaeudeliste)
            if (g.Stadt == t && g.Besitzer == Niemand && g.Zurueckgehalten == 0 && g.Kapazitaet > 1000) {
                stadt.Versteigerungszaehler = 50;
                break;
            }
    }
}

void RegelnDerWoche() {
    WochenArbeit();
    BevoelkerungsWandel();
    WochenKosten();
    SenkePiratenruf();
    StarteVersteigerungen();
}

void RolleMeisterNeu(Manufakturmeister& m) {
    m.ANZAHLTAGE = 10 + Zufall(5);
    m.ALTERMFM = 25 + Zufall(20);
    // A draw of 6 would name a seventh trade: it counts as the last one.
    m.ZUNFTART = static_cast<int8_t>(std::min(Zufall(6), 5));
    m.Arbeiter = 0;
    m.Platzbedarf = Zunfttabelle[m.ZUNFTART].Platz;
    m.MANUFAKTURPREIS = Zunfttabelle[m.ZUNFTART].Preis;
    switch (m.Stadt) {
        case Hamburg: m.KONFESSIONMFM = 1, m.Motivation = 90; break;
        case London: m.KONFESSIONMFM = 2, m.Motivation = 110; break;
        case Algier: m.KONFESSIONMFM = 3, m.Motivation = 80; break;
        default: m.KONFESSIONMFM = 0, m.Motivation = 70; break;
    }
    m.LOHNMFM = m.MANUFAKTURPREIS / 1000;
    m.LOHNKNECHTE = m.MANUFAKTURPREIS / 5000;
    m.PREISMFM = m.MANUFAKTURPREIS / 50;
}

void ZaehleMeister() {
    for (auto& m : Meister) {
        if (m.ANZAHLTAGE > 0) --m.ANZAHLTAGE;
        if (m.ANZAHLTAGE <= 0 && Zufall(100) < 10 && m.Besitzer == Niemand) RolleMeisterNeu(m);
    }
}

void RepariereGebaeude() {
    for (auto& g : Gebaeudeliste) {
        if (g.Reparaturtage > 0) --g.Reparaturtage;
        if (g.Reparaturtage != 0 || g.Reparatur <= 0) continue;
        const bool mensch = g.Besitzer >= 0 && g.Besitzer < AnzahlMenschen &&
                            Spielerliste[g.Besitzer].Spielerstatus == 0 && g.Stadt >= 0 && g.Stadt < AnzahlStaedte;
        if (mensch) {
            Spielerliste[g.Besitzer].GesLagerkapazitaet[g.Stadt] -= g.NutzKapazitaet;
            Spielerliste[g.Besitzer].FreieGesLagerkapazitaet[g.Stadt] -= g.NutzKapazitaet;
        }
        g.Zustand += g.Reparatur;
        g.NutzKapazitaet = static_cast<int32_t>(int64_t{g.Kapazitaet} * g.Zustand / 100);
        g.Reparatur = 0;
        if (mensch) {
            Spielerliste[g.Besitzer].GesLagerkapazitaet[g.Stadt] += g.NutzKapazitaet;
            Spielerliste[g.Besitzer].FreieGesLagerkapazitaet[g.Stadt] += g.NutzKapazitaet;
        }
        PruefeLagerKapazitaet();
    }
}

void RueckgabeDerSchiffe() {
    for (int p = 0; p < AnzahlMenschen; ++p) Schnittstelle.SchiffsRueckgabe(p);
}

void JahresWechsel() {
    Monat = 0;
    ++Jahr;
    for (auto& sperren : Questdaten.Jahressperren)
        for (auto& s : sperren) s = 0;
    for (auto& teil : Jahresverkauf)
        for (auto& spieler : teil)
            for (auto& z : spieler) z = 0;
    Gebaeudeverfall();
    JahresAbrechnung();
}

void SchalteKalender() {
    ++Monatstag;
    const int laenge = Monat >= 0 && Monat < 12 ? Monatstage[Monat] : 31;
    if (Monatstag > laenge) {
        Monatstag = 1;
        Ansehensangleich();
        Gebaeudeverfall();
        ++Monat;
        if (Monat > 11) JahresWechsel();
    }
    if (Jahr == 1571 && Monat == 0 && Monatstag == 1) SpielEndeHaken();
}

}  // namespace

void Tagesablauf() {
    RegelnDesTagesAnfang();
    SetzeTagessperren();
    ErholeTiefesAnsehen();
    ZaehleVersteigerungen();
    FuehreQueststand();
    NutzeSchiffeAb();
    ZaehleSchiffsverkaeufe();
    if (Monatstag == 14 && Monat == 10) PlaneAufgaben();
    ++Wochentag;
    ++Datumszahl;
    if (Wochentag > 6) {
        Wochentag = 0;
        RegelnDerWoche();
    }
    ComputerHaendler();
    Warenproduktion();
    BerechnePreise();
    ZaehleMeister();
    RepariereGebaeude();
    ZaehleKredite();
    PruefeLiefervertraege();
    RueckgabeDerSchiffe();
    SchalteKalender();
}

void Begrenzungen() {
    for (auto& s : Spielerliste) {
        s.KoriPunkte = Klemme(s.KoriPunkte);
        s.Handel = Klemme(s.Handel);
        s.Standwert = Klemme(s.Standwert);
        s.PolPunkte = Klemme(s.PolPunkte);
        for (auto& l : s.Landespunkte) l = Klemme(l);
    }
    for (auto& stadt : Staedte)
        for (auto& a : stadt.AnsehenStadt) a = Klemme(a);
}

void Ansehensangleich() {
    for (auto& stadt : Staedte) {
        if (stadt.Land < 0 || stadt.Land >= AnzahlLaender) continue;
        for (int p = 0; p < AnzahlMenschen; ++p) {
            const int32_t land = Spielerliste[p].Landespunkte[stadt.Land];
            if (land >= 1 && stadt.AnsehenStadt[p] < land) stadt.AnsehenStadt[p] += Zufall(10);
        }
    }
}

void SenkePiratenruf() {
    for (auto& stadt : Staedte)
        for (auto& ruf : stadt.BEKANNT_ALS_PIRAT)
            if (ruf > 0) --ruf;
}

void LoescheLadungsreste() {
    for (int p = 0; p < AnzahlMenschen; ++p)
        for (int g = 0; g < AnzahlWaren; ++g)
            if (Spielerliste[p].Ladung[g] / Einheit(g) < 1) Spielerliste[p].Ladung[g] = 0;
}

void KorrigiereSpielerzustand(int spieler) {
    if (spieler < 0 || spieler >= AnzahlSpieler12) return;
    if (Spielerliste[spieler].Spielerzustand > 2) Spielerliste[spieler].Spielerzustand = 0;
}

int NaechsterSpielerAmZug() {
    for (int p = 0; p < AnzahlMenschen; ++p) {
        const Spieler& s = Spielerliste[p];
        if (s.Spielerstatus != 0 || s.Reisetage > 0) continue;
        // The open sea has no town whose counters could hold him.
        if (s.Zielstadt >= 0 && s.Zielstadt < AnzahlStaedte &&
            (s.Reedezeit[s.Zielstadt] > 0 || s.Kerkertage[s.Zielstadt] > 0))
            continue;
        return p;
    }
    return -1;
}

void ZugBeginnHaken() {}

void SpielEndeHaken() {}
