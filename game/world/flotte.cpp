// Fleet, crew and provisions.
#include "game/world/flotte.h"

#include <algorithm>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/world/spielerschnittstelle.h"
#include "game/world/ware.h"

namespace {

bool Verfuegbar(const SchiffsPlatz& s) {
    return s.Typ != KeinSchiff && s.Verw != 3;
}
bool GueltigerTyp(int typ) {
    return typ >= 0 && typ < AnzahlSchiffstypen;
}
int Typ(const SchiffsPlatz& s) {
    return GueltigerTyp(s.Typ) ? s.Typ : 0;
}

int32_t Hoechstmannschaft(const SchiffsPlatz& s) {
    return s.Verw == 1 ? HoechstbesatzungKrieg[Typ(s)] : ::Hoechstbesatzung[Typ(s)];
}

int64_t AusruestungKg(const SchiffsPlatz& s) {
    int64_t kg = 0;
    for (int i = 0; i < 6; ++i) kg += int64_t{s.Bewaffnung[i]} * Einheit(Ausruestungsware[i]);
    return kg;
}

int64_t AusruestungLiter(const SchiffsPlatz& s) {
    int64_t l = 0;
    for (int i = 0; i < 6; ++i) l += int64_t{s.Bewaffnung[i]} * Volumen(Ausruestungsware[i]);
    return l;
}

int64_t LadungKg(const Spieler& s) {
    int64_t kg = 0;
    for (int32_t l : s.Ladung) kg += l;
    return kg;
}

int64_t LadungLiter(const Spieler& s) {
    int64_t l = 0;
    for (int g = 0; g < AnzahlWaren; ++g) l += int64_t{s.Ladung[g]} * Volumen(g) / Einheit(g);
    return l;
}

int32_t Schmal(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

/// Removes one unit of every good of which a unit is aboard until the cargo fits the fleet.
void TrimmeLadung(Spieler& s) {
    while (LadungKg(s) > s.Gkap || LadungLiter(s) > s.GRaum) {
        bool weg = false;
        for (int g = 0; g < AnzahlWaren; ++g)
            if (s.Ladung[g] >= Einheit(g)) s.Ladung[g] -= Einheit(g), weg = true;
        if (!weg) break;
    }
}

}  // namespace

void BerechneLadung(int spieler, Ladeanlass anlass) {
    Spieler& s = Spielerliste[spieler];
    VerteileMannschaft(spieler);
    int64_t mannschaft = 0;
    for (const auto& schiff : s.Schiffe)
        if (schiff.Verw != 3) mannschaft += schiff.Matr;
    TrimmeLadung(s);
    const bool keinQuest = Questdaten.Status == 0;
    const bool geparktHier = keinQuest && Questdaten.Fortsetzen == 1 && Questdaten.QuestFuerSpieler == spieler;
    // Another player's parked quest must not freeze this player's space, nor may the write-back of
    // a battle, which empties and refills the hold.
    if ((keinQuest && !geparktHier) || anlass == Ladeanlass::NachSchlacht) {
        int64_t kg = 0, liter = 0;
        for (const auto& schiff : s.Schiffe)
            if (Verfuegbar(schiff)) kg += AusruestungKg(schiff), liter += AusruestungLiter(schiff);
        s.FKap = Schmal(s.Gkap - LadungKg(s) - GewichtJeMann * mannschaft - kg);
        s.FRaum = Schmal(s.GRaum - LadungLiter(s) - RaumJeMann * mannschaft - liter);
        s.Qkap = s.FKap;
        s.QRaum = s.FRaum;
    } else if (geparktHier) {
        const int64_t dk = int64_t{s.FKap} - s.Qkap, dr = int64_t{s.FRaum} - s.QRaum;
        if ((dk > 0 && dr > 0) || (dk < 0 && dr < 0)) s.FKap = s.Qkap, s.FRaum = s.QRaum;
        s.Qkap = s.FKap;
        s.QRaum = s.FRaum;
    }
    if (s.Kapitaene < 0) s.Kapitaene = 0;
}

void VerteileMannschaft(int spieler) {
    Spieler& s = Spielerliste[spieler];
    int64_t pool = 0;
    SchiffsPlatz* letztes = nullptr;
    for (auto& schiff : s.Schiffe)
        if (Verfuegbar(schiff)) pool += schiff.Matr, schiff.Matr = 0, letztes = &schiff;
    for (auto& schiff : s.Schiffe) {
        if (pool <= 0) break;
        if (!Verfuegbar(schiff)) continue;
        const int32_t n = static_cast<int32_t>(std::min<int64_t>(Normalbesatzung[Typ(schiff)], pool));
        schiff.Matr = n;
        pool -= n;
    }
    while (pool > 0) {
        bool platz = false;
        for (auto& schiff : s.Schiffe) {
            if (pool <= 0) break;
            if (!Verfuegbar(schiff) || schiff.Matr >= Hoechstmannschaft(schiff)) continue;
            ++schiff.Matr;
            --pool;
            platz = true;
        }
        if (!platz) break;
    }
    // Crew beyond what the ships can carry stays aboard the last ship, so nobody is lost by counting.
    if (pool > 0 && letztes) letztes->Matr = Schmal(letztes->Matr + pool);
}

int32_t GesamtMannschaft(int spieler) {
    int64_t n = 0;
    for (const auto& schiff : Spielerliste[spieler].Schiffe)
        if (Verfuegbar(schiff)) n += schiff.Matr;
    return Schmal(n);
}

int32_t Sollmannschaft(int spieler) {
    int32_t n = 0;
    for (const auto& schiff : Spielerliste[spieler].Schiffe)
        if (Verfuegbar(schiff)) n += Normalbesatzung[Typ(schiff)];
    return n;
}

int Zustandsklasse(int32_t p) {
    if (p >= 0 && p <= 25) return 0;
    if (p >= 26 && p <= 40) return 1;
    if (p >= 41 && p <= 55) return 2;
    if (p >= 56 && p <= 75) return 3;
    if (p >= 76 && p <= 90) return 4;
    if (p >= 91 && p <= 100) return 5;
    return 0;
}

int32_t SchiffsLadegrenze(int spieler, int platz, int ware) {
    const Spieler& s = Spielerliste[spieler];
    const SchiffsPlatz& schiff = s.Schiffe[platz];
    if (schiff.Typ == KeinSchiff) return 0;
    const int64_t t = schiff.Tonnage, c = schiff.Matr;
    const int64_t nachRaum =
        Volumen(ware) > 0 ? (t - RaumJeMann * c - AusruestungLiter(schiff)) / Volumen(ware) : INT32_MAX;
    const int64_t nachGewicht = (t - GewichtJeMann * c - AusruestungKg(schiff)) / Einheit(ware);
    const int64_t anBord = s.Ladung[ware] / Einheit(ware);
    int64_t einheiten = std::min({nachRaum, nachGewicht, anBord});
    if ((ware == 28 || ware == 29) && (schiff.Verw == 0 || schiff.Verw == 1)) {
        const int64_t grenze = schiff.Verw == 1 ? GeschuetzgrenzeKrieg[Typ(schiff)] : Geschuetzgrenze[Typ(schiff)];
        const int64_t an = int64_t{schiff.Bewaffnung[0]} + schiff.Bewaffnung[1];
        if (einheiten + an > grenze) einheiten = grenze - an;
    }
    // An overloaded ship can take nothing more; it never hands out cargo.
    return Schmal(std::max<int64_t>(einheiten, 0) * Einheit(ware));
}

int Proviantverbrauch(int spieler) {
    Spieler& s = Spielerliste[spieler];
    const int32_t bedarf = (GesamtMannschaft(spieler) + 100) / 100;
    int zaehler = 0;
    for (int w : {4, 3, 5}) {
        const int32_t kg = bedarf * Einheit(w);
        if (s.Ladung[w] >= kg) s.Ladung[w] -= kg, zaehler += 10;
    }
    const char* texte[4] = {Texte.WG0117.c_str(), Texte.WG0118.c_str(), Texte.WG0119.c_str(), Texte.WG0120.c_str()};
    Schnittstelle.Meldung(texte[zaehler / 10]);
    if (zaehler == 0) {
        s.Proviantstand = std::max(s.Proviantstand - 10, 0);
        return 0;
    }
    s.Reisetage += 2;
    s.Proviantstand = std::min(s.Proviantstand + zaehler, 100);
    BerechneLadung(spieler);
    return 1;
}

void WochenKosten() {
    for (auto& stadt : Werftplaetze)
        for (auto& dock : stadt) {
            if (dock.Typ == KeinSchiff || dock.Besitzer < 0 || dock.Besitzer >= AnzahlMenschen) continue;
            Spieler& s = Spielerliste[dock.Besitzer];
            if (s.Geld >= dock.Mannschaft) s.Geld -= dock.Mannschaft;
        }
    for (int p = 0; p < AnzahlMenschen; ++p) {
        Spieler& s = Spielerliste[p];
        // A ship in a dock is paid through its dock above.
        for (const auto& schiff : s.Schiffe)
            if (Verfuegbar(schiff) && s.Geld >= schiff.Matr) s.Geld -= schiff.Matr;
    }
}

int32_t Liegegebuehr(int stadt, int spieler) {
    const Stadt& t = Staedte[stadt];
    if (stadt == London) return 0;
    if (t.AmtVergeben != 0 && t.Amtsinhaber == spieler) return 0;
    int32_t faktor;
    switch (t.Land) {
        case England: faktor = 0; break;
        case Niederlande: faktor = 4; break;
        case Frankreich:
        case Portugal: faktor = 8; break;
        case Spanien: faktor = 10; break;
        default: faktor = 1; break;
    }
    if (stadt == Algier) faktor = 6;
    const int32_t gebuehr = 100 * Spielerliste[spieler].AktiveSchiffe - t.AnsehenStadt[spieler] / 2 * faktor;
    return gebuehr <= 20 ? 20 : gebuehr;
}

void LeereSchiffsplatz(int spieler, int platz) {
    Spieler& s = Spielerliste[spieler];
    SchiffsPlatz& schiff = s.Schiffe[platz];
    s.Gkap -= schiff.Tonnage;
    s.GRaum -= schiff.Tonnage;
    schiff.Typ = KeinSchiff;
    schiff.Tonnage = 0;
    schiff.Seemeilen = schiff.SZ = schiff.RZ = 0;
    schiff.Flo = schiff.Fla = schiff.Verw = 0;
    for (auto& b : schiff.Bewaffnung) b = 0;
    schiff.Name.Setze(" ");
    schiff.Ort = 0;
    --s.AktiveSchiffe;
}

void SchiffsVerlust(int spieler) {
    Spieler& s = Spielerliste[spieler];
    for (int i = 0; i < 5; ++i) {
        SchiffsPlatz& schiff = s.Schiffe[i];
        if (!Verfuegbar(schiff) || schiff.SZ >= 20 || Zufall(100) >= 70) continue;
        Schnittstelle.Meldung("Adjutant: Ein Schiff ist untergegangen!");
        LeereSchiffsplatz(spieler, i);
        // The crew swims to the first ship still sailing; a docked ship keeps its own crew.
        const int32_t mannschaft = schiff.Matr;
        schiff.Matr = 0;
        for (auto& andere : s.Schiffe)
            if (Verfuegbar(andere)) {
                andere.Matr += mannschaft;
                break;
            }
        VerteileMannschaft(spieler);
        if (std::ranges::none_of(s.Schiffe, [](const SchiffsPlatz& x) { return x.Typ != KeinSchiff; }))
            s.Zielstadt = London;
        BerechneLadung(spieler);
    }
}

void SpielerZuruecksetzen(int spieler) {
    if (spieler < 0 || spieler >= AnzahlMenschen) return;
    Spieler& s = Spielerliste[spieler];
    LadeSpielernamen(spieler);
    s.KoriPunkte = s.Handel = s.Standwert = s.PolPunkte = 0;
    for (auto& l : s.Landespunkte) l = 0;
    for (auto& e : s.ErholungLand) e = 0;
    for (auto& e : s.ErholungStadt) e = 0;
    s.AktiveSchiffe = 0;
    for (auto& schiff : s.Schiffe) {
        schiff = SchiffsPlatz{};
        schiff.SZ = schiff.RZ = 100;
        schiff.Ort = London;
    }
    s.Kapitaene = 0;
    s.Geld = 0;
    for (auto& l : s.Ladung) l = 0;
    s.FKap = s.Gkap = s.FRaum = s.GRaum = s.Qkap = s.QRaum = 0;
    s.Spielerzustand = 0;
    s.Reisetage = 0;
    s.Standort = s.Zielstadt;
    for (int t = 0; t < AnzahlStaedte; ++t) {
        s.GesLagerkapazitaet[t] = s.FreieGesLagerkapazitaet[t] = 0;
        for (auto& l : s.Lagerbestand[t]) l = 0;
        s.Reedezeit[t] = s.Kerkertage[t] = 0;
    }
    s.Spielerstatus = 1;
    s.Proviantstand = 0;
    s.Ortscode = 0;
}

int32_t GeschuetzeGesamt(int spieler, int ware) {
    const int i = ware == 28 ? 0 : ware == 29 ? 1 : -1;
    if (i < 0) return 0;
    int32_t n = 0;
    for (const auto& schiff : Spielerliste[spieler].Schiffe)
        if (schiff.Typ != KeinSchiff) n += schiff.Bewaffnung[i];
    return n;
}

void Verderb(int spieler) {
    if (Zufall(100) >= 30) return;
    Spieler& s = Spielerliste[spieler];
    for (auto& l : s.Ladung) {
        const int32_t neu = static_cast<int32_t>(int64_t{l} * 90 / 100);
        s.FKap += l - neu;
        l = neu;
    }
}
