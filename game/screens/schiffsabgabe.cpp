// A ship lent to the crown and its return.
#include "game/screens/schiffsabgabe.h"

#include <fmt/format.h>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/input/maus.h"

namespace {

bool Nutzbar(const SchiffsPlatz& s) {
    return s.Typ != KeinSchiff && s.Verw != 3;
}

void LeereSchiff(SchiffsPlatz& s, int32_t zustand) {
    s = SchiffsPlatz{};
    s.SZ = zustand;
    s.RZ = zustand;
}

int ErsterFreierPlatz(const Spieler& s) {
    for (int k = 0; k < 5; ++k)
        if (s.Schiffe[k].Typ == KeinSchiff) return k;
    return -1;
}

}  // namespace

bool HaeltAbgabeschiff(int spieler) {
    const SchiffsPlatz& a = Spielerliste[spieler].Abgabeschiff;
    return a.Typ >= 0 && a.Typ < AnzahlSchiffstypen && a.Tonnage > 0;
}

void LeereAbgabeschiffe() {
    for (int p = 0; p < AnzahlMenschen; ++p) {
        LeereSchiff(Spielerliste[p].Abgabeschiff, 0);
        Spielerliste[p].Rueckgabetage = 0;
    }
}

int AbgabeMoeglich(int spieler, int platz) {
    const Spieler& s = Spielerliste[spieler];
    const SchiffsPlatz& schiff = s.Schiffe[platz];
    return Nutzbar(schiff) && schiff.Tonnage < s.FKap && schiff.Tonnage < s.FRaum ? 1 : 0;
}

int GibSchiffAb(int spieler, int platz) {
    Spieler& s = Spielerliste[spieler];
    if (!AbgabeMoeglich(spieler, platz)) return 0;
    if (s.AktiveSchiffe <= 1) {
        Meldung(Texte.WG0304.z);
        return 0;
    }
    SchiffsPlatz& schiff = s.Schiffe[platz];
    s.Gkap -= schiff.Tonnage;
    s.GRaum -= schiff.Tonnage;
    s.Abgabeschiff = schiff;
    --s.AktiveSchiffe;
    LeereSchiff(schiff, 100);
    if (s.Kapitaene > 1) --s.Kapitaene;
    Questdaten.Kaperabgabe = 1;
    BerechneLadung(spieler);
    s.Rueckgabetage = 10;
    return 1;
}

void SchiffAbgeben(int spieler) {
    WarteLoslassen();
    SetzeTextFarbe(0);
    // The picture loaders draw nothing while a quest runs; this screen is shown from inside one.
    const int32_t status = Questdaten.Status;
    Questdaten.Status = 0;
    ZeigeOrtsbild(57);
    Questdaten.Status = status;
    NimmFont(FontStandard);
    const std::string titel = fmt::format("- {} -", Texte.WG0172.z);
    SchreibeText(100, 10, 620, titel.c_str(), Zentriert, 1);
    const int zeile = FontHoehe() + 3;
    const Spieler& s = Spielerliste[spieler];
    for (int k = 0; k < 5; ++k) {
        const int y = 100 + (k + 2) * zeile;
        const SchiffsPlatz& schiff = s.Schiffe[k];
        if (!Nutzbar(schiff)) {
            SchreibeText(y, 100, 500, "...", Linksbuendig, 1);
            continue;
        }
        const bool geht = AbgabeMoeglich(spieler, k);
        SetzeTextFarbe(geht ? 3 : 1);
        SchreibeTextUmriss(y, 100, 200, schiff.Name.z, Linksbuendig, 1, 0);
        // Tonnes, not kilograms: the record holds kg.
        const std::string daten = fmt::format("{} {} {} {}% {}%", Texte.Typname[schiff.Typ].z, schiff.Tonnage / 1000,
                                              Texte.Tonnen.z, schiff.SZ, schiff.RZ);
        SchreibeTextUmriss(y, 300, 330, daten.c_str(), Linksbuendig, 1, 0);
    }
    SetzeTextFarbe(0);
    Questdaten.Kaperabgabe = 0;
    for (;;) {
        const int tasten = MausTasten();
        const int x = MausX(), y = MausY();
        if (tasten & 2) break;
        if (tasten & 1) {
            bool gewaehlt = false;
            for (int k = 0; k < 5 && !gewaehlt; ++k) {
                const int oben = 100 + (k + 2) * zeile - FontHoehe();
                if (!AbgabeMoeglich(spieler, k) || x < 70 || x >= 440 || y < oben || y >= oben + 15) continue;
                gewaehlt = GibSchiffAb(spieler, k) == 1;
                WarteLoslassen();
            }
            if (gewaehlt) break;
        }
    }
    WarteLoslassen();
}

void SchiffsRueckgabe(int spieler) {
    Spieler& s = Spielerliste[spieler];
    SchiffsPlatz& a = s.Abgabeschiff;
    if (s.Zielstadt == London && s.Reisetage <= 1 && HaeltAbgabeschiff(spieler) && s.Rueckgabetage <= 1) {
        a.SZ -= Zufall(50);
        a.RZ -= Zufall(50);
        const int frei = ErsterFreierPlatz(s);
        if (s.AktiveSchiffe < 5 && a.SZ > 0 && a.RZ > 0 && frei >= 0) {
            // Docked ships are not counted as active; without an empty slot the ship stays held.
            SchiffsPlatz& ziel = s.Schiffe[frei];
            ziel = a;
            ziel.Fla = 0;
            s.Gkap += a.Tonnage;
            s.GRaum += a.Tonnage;
            LeereSchiff(a, 0);
            ++s.AktiveSchiffe;
            if (s.Kapitaene > 1) --s.Kapitaene;
            BerechneLadung(spieler);
            Staedte[London].AnsehenStadt[spieler] += 20;
            Meldung(Texte.WG0400.z);
        } else if (s.AktiveSchiffe < 5 && a.SZ == 0 && a.RZ == 0) {
            Meldung(Texte.WG0401.z);
            LeereSchiff(a, 0);
            Staedte[London].AnsehenStadt[spieler] += 40;
        }
    }
    if (HaeltAbgabeschiff(spieler) && s.Rueckgabetage > 0) --s.Rueckgabetage;
}

void MannschaftAuffuellen(int spieler) {
    Spieler& s = Spielerliste[spieler];
    BerechneLadung(spieler);
    bool meldung = false;
    if (s.AktiveSchiffe - 1 > s.Kapitaene) {
        s.Kapitaene = s.AktiveSchiffe - 1;
        meldung = true;
    }
    int32_t ist = 0, soll = 0;
    SchiffsPlatz* erstes = nullptr;
    for (auto& schiff : s.Schiffe) {
        if (!Nutzbar(schiff)) continue;
        if (!erstes) erstes = &schiff;
        ist += schiff.Matr;
        soll += Normalbesatzung[schiff.Typ];
    }
    if (erstes && soll > ist) {
        erstes->Matr += soll - ist;
        meldung = true;
    }
    BerechneLadung(spieler);
    if (meldung) Meldung(Texte.WG0402.z);
}
