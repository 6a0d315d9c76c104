// Shipyard rules.
#include "game/world/werft.h"

#include <algorithm>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/spielerschnittstelle.h"

namespace {

constexpr int32_t Tonnage1558[7] = {20000, 50000, 60000, 60000, 110000, 110000, 150000};
constexpr int32_t Tonnage1618[7] = {40000, 80000, 90000, 120000, 170000, 200000, 250000};
constexpr int32_t Wertfaktor10[7] = {25, 25, 30, 30, 30, 35, 35};  ///< tenths
constexpr int32_t Bauzeitfaktor[7] = {25, 25, 30, 30, 30, 35, 35};

int Typ(int t) {
    return t >= 0 && t < 7 ? t : 0;
}
int64_t P(int stadt, int ware) {
    return Staedte[stadt].Preis[ware];
}
int32_t Schmal(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t Neubautonnage(int typ) {
    typ = Typ(typ);
    return Tonnage1558[typ] + (Jahr - 1558) * (Tonnage1618[typ] - Tonnage1558[typ]) / 60;
}

int32_t Typwert(int typ) {
    return Schmal(int64_t{Neubautonnage(typ)} * Wertfaktor10[Typ(typ)] / 10);
}

int32_t Bauzeit(int stadt, int typ) {
    const int32_t n = Staedte[stadt].Einwohner;
    // A tiny town or an early year could make either step 0: it counts as 1.
    const int32_t k =
        std::max<int32_t>(static_cast<int32_t>(int64_t{Neubautonnage(typ)} * Bauzeitfaktor[Typ(typ)] / 10 / 1000), 1);
    const int32_t m = std::max(n / 15 / k, 1);
    const int s = n < 35000 ? 1 : n < 60000 ? 2 : 3;
    return 365 / m * s + 75;
}

int32_t Baukosten(int stadt, int typ) {
    // tonnage x factor/10 x (16 x P5 + P6 + P7 + P9 + P10)/20 x 3/2 / 1000, exactly, truncated once.
    const int64_t preise = 16 * P(stadt, 5) + P(stadt, 6) + P(stadt, 7) + P(stadt, 9) + P(stadt, 10);
    return Schmal(int64_t{Neubautonnage(typ)} * Wertfaktor10[Typ(typ)] * preise * 3 / (10 * 20 * 2 * 1000));
}

int32_t RumpfReparaturkosten(int stadt, int32_t c, int typ) {
    const int64_t preise = 80 * P(stadt, 7) + 5 * P(stadt, 8) + 5 * P(stadt, 12) + 5 * P(stadt, 20);
    const int64_t k = int64_t{Typwert(typ)} * (100 - c) * preise / (1000 * 10000);
    return k <= 0 && c < 100 ? 1 : Schmal(k);
}

int32_t SegelReparaturkosten(int stadt, int32_t c, int typ) {
    const int64_t k = int64_t{Typwert(typ)} * (100 - c) * 5 * P(stadt, 10) * 4 / (1000 * 10000);
    return k <= 0 && c < 100 ? 1 : Schmal(k);
}

int32_t Schiffswert(int stadt, int spieler, int platz) {
    const SchiffsPlatz& s = Spielerliste[spieler].Schiffe[platz];
    const int64_t preise = 80 * P(stadt, 7) + 5 * P(stadt, 8) + 5 * P(stadt, 10) + 5 * P(stadt, 12) + 5 * P(stadt, 20);
    return Schmal(preise * ((s.RZ + s.SZ) / 2 * int64_t{Typwert(s.Typ)} / 1000) / 50000);
}

namespace {

int OffeneAuftraege(int spieler) {
    int n = 0;
    for (const auto& stadt : Bauauftraege)
        for (const auto& b : stadt) n += b.Besitzer == spieler && b.Tonnage > 0;
    return n;
}

int SchiffeImDock(int spieler) {
    int n = 0;
    for (const auto& s : Spielerliste[spieler].Schiffe) n += s.Typ != KeinSchiff && s.Verw == 3;
    return n;
}

}  // namespace

int PruefeNeubau(int stadt, int spieler, int typ) {
    const Spieler& s = Spielerliste[spieler];
    const Stadt& t = Staedte[stadt];
    const int64_t w = Typwert(typ);
    const int64_t anzahlung = int64_t{Baukosten(stadt, typ)} / 4;
    const int64_t bedarf7 = w * 8 / 10, bedarf = w * 5 / 100;
    int grund = 0;
    if (t.Warenbestand[7] < bedarf7 || t.Warenbestand[8] < bedarf || t.Warenbestand[10] < bedarf ||
        t.Warenbestand[12] < bedarf || t.Warenbestand[20] < bedarf || anzahlung >= s.Geld)
        grund = 1;
    if (s.AktiveSchiffe >= 5 || s.AktiveSchiffe + SchiffeImDock(spieler) + OffeneAuftraege(spieler) >= 5) grund = 2;
    if (std::ranges::all_of(Bauauftraege[stadt], [](const Bauauftrag& b) { return b.Tonnage > 0; })) grund = 3;
    if (std::ranges::any_of(Bauauftraege[stadt],
                            [&](const Bauauftrag& b) { return b.Besitzer == spieler && b.Tonnage > 0; }))
        grund = 4;
    if (anzahlung > s.Geld) grund = 5;
    switch (grund) {
        case 0: return 1;
        case 1: {
            const int64_t fehlt7 = std::max<int64_t>(bedarf7 - t.Warenbestand[7], 0);
            Schnittstelle.Werftmeldung("Info", Schmal(fehlt7));
            break;
        }
        case 2:
        case 3: Schnittstelle.Werftmeldung("WG0003", 0); break;
        case 4: Schnittstelle.Werftmeldung("Bauauftrag", 0); break;
        default: Schnittstelle.Werftmeldung("WG0005", 0); break;
    }
    return 2;
}

void NeuerBauauftrag(int spieler, int stadt, int typ) {
    const int32_t n = Staedte[stadt].Einwohner;
    const int erlaubt = n <= 35000 ? 1 : n <= 60000 ? 2 : 3;
    const int belegt =
        static_cast<int>(std::ranges::count_if(Bauauftraege[stadt], [](const Bauauftrag& b) { return b.Tonnage > 0; }));
    if (belegt >= erlaubt) {
        Schnittstelle.Werftmeldung("WG0008", 0);
        return;
    }
    for (auto& b : Bauauftraege[stadt]) {
        if (b.Tonnage != 0 || b.Typ != KeinSchiff) continue;
        b.Bautage = b.Abholtage = Bauzeit(stadt, typ);
        b.Besitzer = static_cast<int8_t>(spieler);
        b.Typ = static_cast<int8_t>(typ);
        const int64_t preis = Baukosten(stadt, typ);
        b.Tonnage = Neubautonnage(typ);
        Spieler& s = Spielerliste[spieler];
        s.Geld = Schmal(s.Geld - preis / 4);
        b.Restpreis = Schmal(preis * 3 / 4);
        s.Handel += b.Restpreis / 500;
        Staedte[stadt].AnsehenStadt[spieler] += b.Restpreis / 500;
        // Kept as it is: the queen favours orders in the towns of country 2.
        s.KoriPunkte += Landestabelle[stadt] == 2 ? b.Restpreis / 10000 : -(b.Restpreis / 10000);
        return;
    }
}

void LiefereNeubau(int spieler, int stadt, int auftrag) {
    Bauauftrag& b = Bauauftraege[stadt][auftrag];
    Spieler& s = Spielerliste[spieler];
    if (s.Geld < b.Restpreis) {
        Schnittstelle.Werftmeldung("WG0010", 0);
        return;
    }
    // Without an empty slot the ship waits in the yard and nothing is paid.
    auto frei = std::ranges::find_if(s.Schiffe, [](const SchiffsPlatz& x) { return x.Typ == KeinSchiff; });
    if (frei == std::end(s.Schiffe)) return;
    SchiffsPlatz& sp = *frei;
    sp = SchiffsPlatz{};
    sp.Typ = b.Typ;
    sp.Tonnage = sp.Tonnage2 = b.Tonnage;
    sp.Reserve74 = static_cast<int8_t>(Staedte[stadt].Land);
    sp.Flo = 1;
    sp.Name.Setze(b.Name.Sicht());
    sp.SZ = sp.RZ = 100;
    s.Geld -= b.Restpreis;
    s.FKap += b.Tonnage, s.FRaum += b.Tonnage, s.Gkap += b.Tonnage, s.GRaum += b.Tonnage;
    s.Qkap += b.Tonnage, s.QRaum += b.Tonnage;
    ++s.AktiveSchiffe;
    b.Typ = KeinSchiff;
    b.Tonnage = 0;
    b.Besitzer = Niemand;
}

int DockBelegt(int spieler, int stadt) {
    // Only this player's docks count, for hull and for sails alike.
    for (const auto& d : Werftplaetze[stadt])
        if (d.Besitzer == spieler && d.Typ != KeinSchiff && (d.Rumpftage > 0 || d.Segeltage > 0)) return 1;
    return 0;
}

void ZaehleBauauftraege() {
    for (int t = 0; t < AnzahlStaedte; ++t) {
        if (Staedte[t].Krisenzaehler != 0) continue;
        for (auto& b : Bauauftraege[t]) {
            if (b.Tonnage <= 0) continue;
            if (b.Bautage > 0)
                --b.Bautage;
            else if (b.Abholtage > 0)
                --b.Abholtage;
            if (b.Bautage == 0 && b.Abholtage == 0) b.Typ = KeinSchiff, b.Tonnage = 0, b.Besitzer = Niemand;
        }
    }
}

void ZaehleWerftplaetze() {
    for (int t = 0; t < AnzahlStaedte; ++t) {
        if (Staedte[t].Krisenzaehler != 0) continue;
        for (auto& d : Werftplaetze[t]) {
            if (d.Rumpftage > 0) --d.Rumpftage;
            if (d.Segeltage > 0) --d.Segeltage;
            if (d.Rumpftage == 0 && d.Segeltage == 0 && d.Liegetage > 0) --d.Liegetage;
        }
    }
}
