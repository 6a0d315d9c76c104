// The shipyard's transactions.
#include "game/screens/werftschirme.h"

#include <algorithm>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/meldung.h"
#include "game/ui/werftmeldung.h"
#include "game/world/flotte.h"
#include "game/world/werft.h"

namespace {

int ErsterFreierPlatz(const Spieler& s) {
    for (int k = 0; k < 5; ++k)
        if (s.Schiffe[k].Typ == KeinSchiff) return k;
    return -1;
}

void GibFrei(Schiffsverkauf& v) {
    v = Schiffsverkauf{};
}

}  // namespace

int NeubauUebergabe(int stadt, int spieler, int auftrag) {
    Bauauftrag& b = Bauauftraege[stadt][auftrag];
    Spieler& s = Spielerliste[spieler];
    if (s.Geld < b.Restpreis) {
        WerftMeldungWG0010();
        return 0;
    }
    // The market may have filled the slot the order needs: the ship then waits in the order.
    if (ErsterFreierPlatz(s) < 0) {
        WerftMeldungWG0003();
        return 0;
    }
    LiefereNeubau(spieler, stadt, auftrag);
    return 1;
}

void RaeumeSchiffsmarkt(int stadt, int spieler) {
    if (Spielerliste[spieler].AktiveSchiffe < 5) return;
    for (Schiffsverkauf& v : Staedte[stadt].Verkauf) {
        if (v.Typ == KeinSchiff) continue;
        if (v.Besitzer >= 0 && v.Besitzer < AnzahlSpieler12) Spielerliste[v.Besitzer].Geld += v.Wert;
        GibFrei(v);
    }
}

int FreierMarktplatz(int stadt) {
    for (int e = 0; e < 4; ++e)
        if (Staedte[stadt].Verkauf[e].Typ == KeinSchiff) return e;
    return -1;
}

int32_t Verkaufspreis(int stadt, int spieler, int platz) {
    const SchiffsPlatz& schiff = Spielerliste[spieler].Schiffe[platz];
    if (schiff.Typ < 0 || schiff.Typ >= AnzahlSchiffstypen) return 0;
    return static_cast<int32_t>(0.8 * Baukosten(stadt, schiff.Typ) * schiff.RZ / 100);
}

int VerkaufeSchiff(int stadt, int spieler, int platz) {
    Spieler& s = Spielerliste[spieler];
    SchiffsPlatz& schiff = s.Schiffe[platz];
    const int frei = FreierMarktplatz(stadt);
    if (frei < 0) {
        // All four places are taken: no sale.
        Meldung(Texte.WG0103.z);
        return 0;
    }
    if (schiff.Typ == KeinSchiff || schiff.Verw == 3) return 0;
    if (schiff.Matr * GewichtJeMann + s.FKap < schiff.Tonnage || schiff.Matr * RaumJeMann + s.FRaum < schiff.Tonnage) {
        Meldung(Texte.WG0104.z);
        return 0;
    }
    Schiffsverkauf& v = Staedte[stadt].Verkauf[frei];
    v.Tonnage = schiff.Tonnage;
    v.SZ = schiff.SZ;
    v.RZ = schiff.RZ;
    v.Typ = schiff.Typ;
    v.Besitzer = spieler;
    v.Wert = Verkaufspreis(stadt, spieler, platz);
    v.Tage = Zufall(9) + 21;
    v.Verw = schiff.Verw;
    const int land = Staedte[stadt].Land;
    if (schiff.Reserve75 == 2 && schiff.Reserve74 == land && land >= 0 && land <= 7 && spieler < AnzahlMenschen)
        Staedte[stadt].BEKANNT_ALS_PIRAT[spieler] += 101;
    s.FKap -= schiff.Tonnage;
    s.Gkap -= schiff.Tonnage;
    s.FRaum -= schiff.Tonnage;
    s.GRaum -= schiff.Tonnage;
    schiff.Typ = KeinSchiff;
    schiff.Tonnage = 0;
    schiff.Flo = 0;
    schiff.Fla = 0;
    schiff.Matr = 0;
    std::fill(std::begin(schiff.Bewaffnung), std::end(schiff.Bewaffnung), 0);
    --s.AktiveSchiffe;
    return 1;
}

int KaufeSchiff(int stadt, int spieler, int eintrag) {
    Schiffsverkauf& v = Staedte[stadt].Verkauf[eintrag];
    Spieler& s = Spielerliste[spieler];
    if (v.Typ == KeinSchiff) return 0;
    if (s.Geld < v.Wert) {
        Meldung(Texte.WG0105.z);
        return 0;
    }
    const int frei = ErsterFreierPlatz(s);
    if (frei < 0) return 0;
    SchiffsPlatz& schiff = s.Schiffe[frei];
    schiff = SchiffsPlatz{};
    schiff.Typ = static_cast<int8_t>(v.Typ);
    schiff.Tonnage = v.Tonnage;
    schiff.SZ = v.SZ;
    schiff.RZ = v.RZ;
    schiff.Verw = v.Verw;
    // A ship of the fleet sails with it and lies where it was bought.
    schiff.Flo = 1;
    schiff.Ort = static_cast<int8_t>(stadt);
    s.Geld -= v.Wert;
    if (v.Besitzer >= 0 && v.Besitzer < AnzahlSpieler12) Spielerliste[v.Besitzer].Geld += v.Wert;
    s.FKap += v.Tonnage;
    s.Gkap += v.Tonnage;
    s.FRaum += v.Tonnage;
    s.GRaum += v.Tonnage;
    ++s.AktiveSchiffe;
    GibFrei(v);
    return 1;
}

int32_t DockWartezeit(int spieler, int stadt) {
    int32_t a = 14, b = 14;
    bool gefunden = false;
    for (int k = 0; k < 5; ++k) {
        if (Spielerliste[spieler].Schiffe[k].Verw != 3) continue;
        for (const Werftplatz& d : Werftplaetze[stadt]) {
            if (d.Besitzer != spieler || d.Slot != k || d.Liegetage <= 0) continue;
            a = std::min(a, d.Rumpftage);
            b = std::min(b, d.Segeltage);
            gefunden = true;
        }
    }
    if (!gefunden) return 0;
    return std::max(a, b);
}
