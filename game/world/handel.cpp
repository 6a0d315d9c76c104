// Trade, standing, credit offers and delivery contracts.
#include "game/world/handel.h"

#include <algorithm>
#include <cmath>

#include "game/state/datensaetze.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/zufall.h"
#include "game/world/chronik.h"
#include "game/world/spielerschnittstelle.h"
#include "game/world/ware.h"

namespace {

constexpr int MeldungKeinGeld = 3;
constexpr int MeldungFlotteVoll = 5;
constexpr int MeldungKeinBestand = 6;
constexpr int NachrichtVertragGeplatzt = 13;

int32_t Wert(int32_t kg, int ware, int32_t preis) {
    return static_cast<int32_t>(int64_t{kg / Einheit(ware)} * preis);
}

/// Steps 1 and 2 of a purchase: money, then the town's stock (which may cut the amount).
bool PruefeKauf(int spieler, int stadt, int32_t& kg, int ware, int32_t wert, bool meldeLeer) {
    if (int64_t{Spielerliste[spieler].Geld} - wert < 0) {
        Schnittstelle.ZeigeMeldungNr(MeldungKeinGeld);
        return false;
    }
    const int32_t bestand = Staedte[stadt].Warenbestand[ware];
    if (bestand > 0 && bestand < kg) kg = bestand;
    if (bestand <= 0) {
        if (meldeLeer) Schnittstelle.ZeigeMeldungNr(MeldungKeinBestand);
        return false;
    }
    return true;
}

void ZaehleVerkauf(int spieler, int stadt, int ware, int32_t kg) {
    if (spieler < 0 || spieler >= AnzahlMenschen) return;
    Jahresverkauf[ware < 16 ? 0 : 1][spieler][stadt] += kg;
}

}  // namespace

void KaufeInsSchiff(int spieler, int stadt, int8_t, int32_t kg, int ware) {
    Spieler& s = Spielerliste[spieler];
    Stadt& t = Staedte[stadt];
    // The value follows the amount asked for: the trade book has already cut it to what is there.
    const int32_t wert = Wert(kg, ware, t.Preis[ware]);
    const bool ok = PruefeKauf(spieler, stadt, kg, ware, wert, true);
    if (ok && s.FKap > 0) {
        kg = std::min(kg, s.FKap);
        // The stock may have been changed by another rule since the check: never below 0.
        kg = std::min(kg, t.Warenbestand[ware]);
        float& einkauf = Einkaufspreis[spieler][ware];
        const double ladung = s.Ladung[ware];
        if (ladung + kg > 0)
            einkauf = static_cast<float>((ladung * einkauf + static_cast<double>(kg) * t.Preis[ware]) / (ladung + kg));
        s.Ladung[ware] += kg;
        s.FKap -= kg;
        s.Qkap -= kg;
        const int32_t raum = VolumenVon(ware, kg);
        s.FRaum -= raum;
        s.QRaum -= raum;
        s.Geld -= wert;
        t.Warenbestand[ware] -= kg;
        AnsehenNachKauf(spieler, stadt, ware, wert);
    }
    if (ok && s.FKap <= 0) Schnittstelle.ZeigeMeldungNr(MeldungFlotteVoll);
}

void KaufeInsLager(int spieler, int stadt, int8_t, int32_t kg, int ware) {
    Spieler& s = Spielerliste[spieler];
    Stadt& t = Staedte[stadt];
    const int32_t wert = Wert(kg, ware, t.Preis[ware]);
    if (!PruefeKauf(spieler, stadt, kg, ware, wert, false)) return;
    if (s.FreieGesLagerkapazitaet[stadt] <= 0) return;
    kg = std::min({kg, s.FreieGesLagerkapazitaet[stadt], t.Warenbestand[ware]});
    s.Lagerbestand[stadt][ware] += kg;
    s.FreieGesLagerkapazitaet[stadt] -= kg;
    s.Geld -= wert;
    t.Warenbestand[ware] -= kg;
    AnsehenNachKauf(spieler, stadt, ware, wert);
}

namespace {

/// Steps 1 and 2 of a sale: money (a negative price could take it), then what is held.
bool PruefeVerkauf(int spieler, int32_t vorrat, int32_t& kg, int32_t wert, bool meldeLeer) {
    if (int64_t{Spielerliste[spieler].Geld} + wert < 0) {
        Schnittstelle.ZeigeMeldungNr(MeldungKeinGeld);
        return false;
    }
    if (vorrat > 0 && vorrat < kg) kg = vorrat;
    if (vorrat <= 0 && kg > 0) {
        if (meldeLeer) Schnittstelle.ZeigeMeldungNr(MeldungKeinBestand);
        return false;
    }
    return true;
}

void BucheVerkauf(int spieler, int stadt, int ware, int32_t kg, int32_t wert) {
    if (ware < 16) AnsehenNachVerkauf(spieler, stadt, ware, wert);
    ZaehleVerkauf(spieler, stadt, ware, kg);
    Spielerliste[spieler].Geld += wert;
    Staedte[stadt].Warenbestand[ware] += kg;
}

}  // namespace

void VerkaufeAusSchiff(int spieler, int stadt, int8_t, int32_t kg, int ware) {
    Spieler& s = Spielerliste[spieler];
    const int32_t wert = Wert(kg, ware, Staedte[stadt].Ankaufspreis[ware]);
    if (!PruefeVerkauf(spieler, s.Ladung[ware], kg, wert, true)) return;
    s.Ladung[ware] -= kg;
    BucheVerkauf(spieler, stadt, ware, kg, wert);
    s.FKap += kg;
    s.Qkap += kg;
    const int32_t raum = VolumenVon(ware, kg);
    s.FRaum += raum;
    s.QRaum += raum;
    BerechneGewinne();
}

void VerkaufeAusLager(int spieler, int stadt, int8_t, int32_t kg, int ware) {
    Spieler& s = Spielerliste[spieler];
    const int32_t wert = Wert(kg, ware, Staedte[stadt].Ankaufspreis[ware]);
    if (!PruefeVerkauf(spieler, s.Lagerbestand[stadt][ware], kg, wert, false)) return;
    s.Lagerbestand[stadt][ware] -= kg;
    BucheVerkauf(spieler, stadt, ware, kg, wert);
    s.FreieGesLagerkapazitaet[stadt] += kg;
    BerechneGewinne();
}

namespace {

/// One purchase (vorzeichen 1) or sale (-1); the draws come in the order of the three standings.
void AendereAnsehen(int spieler, int stadt, int ware, int vorzeichen) {
    if (spieler < 0 || spieler >= AnzahlSpieler12) return;
    Spieler& s = Spielerliste[spieler];
    const int klasse = Warenklasse[ware];  // 1, 2: food and wares; 3: war goods and metals
    int32_t& ansehen = Staedte[stadt].AnsehenStadt[spieler];
    if (klasse == 3)
        ansehen -= vorzeichen * (5 + Zufall(5));
    else
        ansehen += vorzeichen * (2 + Zufall(2));
    if (klasse == 3)
        s.Handel += vorzeichen * (5 + Zufall(2));
    else
        s.Handel += vorzeichen * (3 + Zufall(3));
    if (klasse == 3) {
        const int32_t england = 5 + Zufall(3);
        s.Landespunkte[England] += stadt == London ? -vorzeichen * england : vorzeichen * england;
    }
}

}  // namespace

void AnsehenNachKauf(int spieler, int stadt, int ware, int32_t) {
    AendereAnsehen(spieler, stadt, ware, 1);
}

void AnsehenNachVerkauf(int spieler, int stadt, int ware, int32_t) {
    AendereAnsehen(spieler, stadt, ware, -1);
}

void BerechneGewinne() {
    const int p = AktuellerSpieler;
    const int t = AktuelleStadt;
    if (p < 0 || p >= AnzahlMenschen || t < 0 || t >= AnzahlStaedte) return;
    for (int g = 0; g < AnzahlWaren; ++g) {
        const double einkauf = Einkaufspreis[p][g];
        if (einkauf <= 0) {
            Gewinnspalte[g] = 0;
            continue;
        }
        const double ladung = Spielerliste[p].Ladung[g];
        const double gewinn = Staedte[t].Ankaufspreis[g] * ladung / Einheit(g) - einkauf * ladung / Einheit(g);
        Gewinnspalte[g] = static_cast<int32_t>(std::clamp(std::trunc(gewinn), -2e9, 2e9));
    }
}

int GuenstigsteWare(int stadt) {
    int beste = -1;
    constexpr int64_t Schwelle = 55;  // percent of the base price
    int64_t besterZaehler = 0, besterNenner = 1;
    for (int g = 0; g < AnzahlWaren; ++g) {
        if (Grundpreis[g] <= 0) continue;
        if (Staedte[stadt].Warenbestand[g] / Einheit(g) < 1) continue;
        const int64_t preis = Staedte[stadt].Preis[g];
        // preis / grundpreis < 0.55 and below the best so far, compared crosswise.
        if (preis * 100 >= Schwelle * Grundpreis[g]) continue;
        if (beste >= 0 && preis * besterNenner >= besterZaehler * Grundpreis[g]) continue;
        beste = g;
        besterZaehler = preis;
        besterNenner = Grundpreis[g];
    }
    return beste;
}

void NeuesKreditangebot(int spieler, int stadt) {
    Stadt& t = Staedte[stadt];
    const int64_t p = t.Wohlstand;
    const int64_t r = t.AnsehenStadt[spieler];
    int64_t betrag, zins, tage;
    if (p > 15 && r > 25) {
        betrag = ((p * 50 / 100) * (r + 1000) / 1000) * 1000;
        zins = (100 - p) * 10 / 100 + (1000 - r) * 20 / 1000 + 10;
        tage = 60 + Zufall(120);
    } else {
        betrag = 4000 + Zufall(1000);
        zins = 20 + Zufall(20);
        tage = 30 + Zufall(30);
    }
    Kreditangebot& k = t.Kredite[spieler];
    if (betrag > 0 && k.WARENKREDIT_AKTIV == 0) {
        k.KREDITRAHMEN = static_cast<int32_t>(betrag);
        k.ZINSSATZ = static_cast<int32_t>(zins);
        k.KREDITDAUER = static_cast<int32_t>(tage);
    }
}

namespace {

struct Vertragswaren {
    int8_t k;  ///< -1: only the first good, no draw
    int8_t waren[5];
};
constexpr Vertragswaren Vertragsliste[13] = {
    {-1, {14}},          {-1, {14}},         {2, {0, 8, 14}},        {3, {0, 2, 9, 14}},
    {2, {9, 13, 14}},    {2, {0, 13, 14}},   {3, {8, 9, 13, 14}},    {3, {8, 9, 13, 14}},
    {3, {0, 9, 13, 14}}, {3, {1, 4, 9, 10}}, {4, {0, 1, 9, 10, 13}}, {4, {0, 1, 3, 4, 9}},
    {-1, {0}},
};

}  // namespace

void NeuerLiefervertrag(int spieler, int stadt) {
    // The list is the current town's, as the trader offers it there.
    const int aktuell = std::clamp<int>(AktuelleStadt, 0, AnzahlStaedte - 1);
    const Vertragswaren& liste = Vertragsliste[aktuell];
    const int ware = liste.k < 0 ? liste.waren[0] : liste.waren[Zufall(static_cast<uint32_t>(liste.k))];
    Liefervertrag& v = Staedte[stadt].Vertraege[spieler];
    v.WARENART = ware;
    v.WARENMENGE = static_cast<int32_t>(int64_t{Staedte[stadt].Einwohner / 1000} * Warenfaktor[ware] / 30);
    if (v.WARENMENGE / Einheit(ware) < 10) v.WARENMENGE = (10 + Zufall(10)) * Einheit(ware);
    v.Tag = 15;
    if (Monat + 5 <= 11) {
        v.Monat = Monat + 5;
        v.Jahr = Jahr;
    } else {
        v.Monat = Monat - 6;
        v.Jahr = Jahr + 1;
    }
    v.PREIS_WARENTERMIN = (120 + Zufall(30)) * Grundpreis[ware] / 100;
}

void ZaehleKredite() {
    for (auto& t : Staedte)
        for (auto& k : t.Kredite)
            if (k.WARENKREDIT_AKTIV == 1) --k.KREDITDAUER;
}

namespace {

/// A failed contract costs the town's goodwill; the three tests run one after the other.
int32_t AnsehenNachFehlschlag(int32_t r) {
    if (r > 0) r = r / 2 - 50;
    if (r < 0) r = r / 2 + r - 50;
    if (r == 0) r = -50;
    return r;
}

void RechneVertragAb(int spieler, int stadt) {
    Spieler& s = Spielerliste[spieler];
    Liefervertrag& v = Staedte[stadt].Vertraege[spieler];
    const int ware = std::clamp<int32_t>(v.WARENART, 0, AnzahlWaren - 1);
    int32_t& lager = s.Lagerbestand[stadt][ware];
    const int32_t gehalten = lager / Einheit(ware);
    const int32_t faellig = v.WARENMENGE / Einheit(ware);
    const bool lagerDa = s.GesLagerkapazitaet[stadt] > 0;
    v.WARENTERMIN_AKTIV = 0;
    v.LIEFERUNG_WT_AKTIV = 0;
    if (gehalten >= faellig && lagerDa) {
        lager -= faellig * Einheit(ware);
        s.FreieGesLagerkapazitaet[stadt] += faellig * Einheit(ware);
        s.Geld += static_cast<int32_t>(int64_t{v.PREIS_WARENTERMIN} * faellig);
        return;
    }
    if (lagerDa) {
        s.FreieGesLagerkapazitaet[stadt] += lager;
        lager = 0;
    }
    int32_t& r = Staedte[stadt].AnsehenStadt[spieler];
    r = AnsehenNachFehlschlag(r);
    NachrichtMerken(spieler, stadt, NachrichtVertragGeplatzt);
}

}  // namespace

void PruefeLiefervertraege() {
    for (int t = 0; t < AnzahlStaedte; ++t)
        for (int p = 0; p < AnzahlMenschen; ++p) {
            Liefervertrag& v = Staedte[t].Vertraege[p];
            const bool jetzt = v.Jahr == Jahr && v.Monat == Monat;
            if (v.WARENTERMIN_AKTIV == 1 && jetzt && Monatstag >= v.Tag - 14 && Monatstag <= v.Tag)
                v.LIEFERUNG_WT_AKTIV = 1;
            if (v.WARENTERMIN_AKTIV == 1 && v.LIEFERUNG_WT_AKTIV == 1 && jetzt && Monatstag > v.Tag)
                RechneVertragAb(p, t);
        }
}
