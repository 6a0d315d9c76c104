// Shipyard rules.
#include "game/world/werft.h"

#include <algorithm>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/world/flotte.h"
#include "game/world/spielerschnittstelle.h"
#include "game/world/ware.h"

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
    // A quarter of the price, compared exactly: four times the money against the whole price.
    const int64_t preis = Baukosten(stadt, typ), geld4 = int64_t{s.Geld} * 4;
    const int64_t bedarf7 = w * 8 / 10, bedarf = w * 5 / 100;
    int grund = 0;
    if (t.Warenbestand[7] < bedarf7 || t.Warenbestand[8] < bedarf || t.Warenbestand[10] < bedarf ||
        t.Warenbestand[12] < bedarf || t.Warenbestand[20] < bedarf || preis >= geld4)
        grund = 1;
    if (s.AktiveSchiffe >= 5 || s.AktiveSchiffe + SchiffeImDock(spieler) + OffeneAuftraege(spieler) >= 5) grund = 2;
    if (std::ranges::all_of(Bauauftraege[stadt], [](const Bauauftrag& b) { return b.Tonnage > 0; })) grund = 3;
    if (std::ranges::any_of(Bauauftraege[stadt],
                            [&](const Bauauftrag& b) { return b.Besitzer == spieler && b.Tonnage > 0; }))
        grund = 4;
    if (preis > geld4) grund = 5;
    switch (grund) {
        case 0: return 1;
        case 1: {
            auto fehlt = [&](int ware, int64_t b) { return Schmal(std::max<int64_t>(b - t.Warenbestand[ware], 0)); };
            const int32_t fehlend[5] = {fehlt(7, bedarf7), fehlt(12, bedarf), fehlt(20, bedarf), fehlt(10, bedarf),
                                        fehlt(8, bedarf)};
            Schnittstelle.WerftInfo(fehlend, Schmal(std::max<int64_t>((preis - geld4 + 3) / 4, 0)));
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
        // The money less a quarter of the price, truncated once (towards zero).
        s.Geld = Schmal((int64_t{s.Geld} * 4 - preis) / 4);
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

bool ImDock(const SchiffsPlatz& s) {
    return s.Typ != KeinSchiff && s.Verw == 3;
}

bool WerkstoffFehlt(int stadt) {
    for (int w : {10, 7, 20, 12, 8})
        if (Staedte[stadt].Warenbestand[w] < Einheit(w)) return true;
    return false;
}

namespace {

int32_t Reparaturkosten(int stadt, int32_t zustand, int typ, int art) {
    return art == 0 ? SegelReparaturkosten(stadt, zustand, typ) : RumpfReparaturkosten(stadt, zustand, typ);
}

/// The largest amount a (in kg x percent) with trunc(a x z / n) <= vorrat x 100, counting down in tens.
int64_t BegrenzeMenge(int64_t menge, int64_t vorrat, int64_t z, int64_t n) {
    // trunc(a z / n) <= S  <=>  a z < (S + 1) n  <=>  a <= ((S + 1) n - 1) / z
    const int64_t grenze = ((vorrat * 100 + 1) * n - 1) / z;
    if (menge <= grenze) return menge;
    return menge - 10 * ((menge - grenze + 9) / 10);
}

int64_t AusruestungsgewichtDerFlotte(const Spieler& s) {
    int64_t kg = 0;
    for (const auto& schiff : s.Schiffe)
        if (schiff.Typ != KeinSchiff && schiff.Verw != 3)
            for (int i = 0; i < 6; ++i) kg += int64_t{schiff.Bewaffnung[i]} * Einheit(Ausruestungsware[i]);
    return kg;
}

/// The ship's load cannot go to the other ships.
bool LastPasstNicht(const Spieler& s, const SchiffsPlatz& schiff) {
    return schiff.Tonnage - AusruestungsgewichtDerFlotte(s) - int64_t{GewichtJeMann} * schiff.Matr > s.FKap;
}

bool DockeVoll(int stadt) {
    return std::ranges::all_of(Werftplaetze[stadt], [](const Werftplatz& d) { return d.Typ != KeinSchiff; });
}

void Nimm(int stadt, int ware, int64_t kg) {
    int32_t& bestand = Staedte[stadt].Warenbestand[ware];
    bestand = static_cast<int32_t>(std::max<int64_t>(bestand - kg, 0));
}

/// The ship leaves the fleet for a dock; the player decides whether its crew stays aboard.
void LegeInsDock(Spieler& s, SchiffsPlatz& schiff, Werftplatz& dock) {
    dock.Rumpftage = dock.Segeltage = 0;
    dock.AlteVerw = schiff.Verw;
    if (Schnittstelle.FrageJaNeinFarbig(Texte.WG0066.c_str())) {
        dock.Mannschaft = schiff.Matr;
    } else {
        dock.Mannschaft = 0;
        s.FKap += GewichtJeMann * schiff.Matr;
        s.FRaum += RaumJeMann * schiff.Matr;
        schiff.Matr = 0;
    }
    --s.AktiveSchiffe;
    s.Gkap -= schiff.Tonnage;
    s.GRaum -= schiff.Tonnage;
}

Werftplatz* DockDesSchiffs(int stadt, int spieler, int platz) {
    for (auto& d : Werftplaetze[stadt])
        if (d.Typ != KeinSchiff && d.Besitzer == spieler && d.Slot == platz) return &d;
    return nullptr;
}

Werftplatz* FreiesDock(int stadt) {
    for (auto& d : Werftplaetze[stadt])
        if (d.Typ == KeinSchiff) return &d;
    return nullptr;
}

}  // namespace

int32_t BerechneReparaturUmfang(int stadt, int spieler, int platz, int art) {
    const Spieler& s = Spielerliste[spieler];
    const SchiffsPlatz& schiff = s.Schiffe[platz];
    if (schiff.Typ == KeinSchiff || schiff.Tonnage <= 0) return 0;
    const int64_t t = schiff.Tonnage;
    const int32_t c = art == 0 ? schiff.SZ : schiff.RZ;
    const Stadt& st = Staedte[stadt];
    int64_t menge = int64_t{100 - c} * t;
    if (art == 0) {
        menge = BegrenzeMenge(menge, st.Warenbestand[10], 5, 100);
    } else {
        menge = BegrenzeMenge(menge, st.Warenbestand[7], 8, 10);
        for (int w : {20, 12, 8}) menge = BegrenzeMenge(menge, st.Warenbestand[w], 5, 100);
    }
    if (menge <= 0 || WerkstoffFehlt(stadt)) menge = 0;
    // The cost follows whole percent points: step down to the next point until the money reaches.
    while (menge > 0 && Reparaturkosten(stadt, static_cast<int32_t>(100 - menge / t), schiff.Typ, art) > s.Geld) {
        const int64_t punkt = menge / t;
        menge -= std::max<int64_t>(10, (menge - punkt * t) / 10 * 10 + 10);
        if (menge < 0) menge = 0;
    }
    int32_t r = static_cast<int32_t>(100 - menge / t);
    if (!ImDock(schiff) && DockeVoll(stadt)) {
        Schnittstelle.Werftmeldung("WG0008", 0);
        r = 100;
    }
    if (!ImDock(schiff) && LastPasstNicht(s, schiff)) {
        Schnittstelle.Werftmeldung("WG0009", 0);
        r = 100;
    }
    if (ImDock(schiff)) r = c;
    while (r < 100 && Reparaturkosten(stadt, r, schiff.Typ, art) > s.Geld) ++r;
    return 100 - r;
}

void Werkstoffverbrauch(int art, int stadt, int spieler, int platz, int32_t c) {
    const int64_t h = int64_t{Spielerliste[spieler].Schiffe[platz].Tonnage} * (100 - c) / 100;
    auto anteil = [&](int64_t z, int64_t n) { return std::max<int64_t>(h * z / n, c >= 1 ? 1 : 0); };
    // The town's stock never goes below 0, also for a ship already lying in a dock.
    if (art == 0) {
        Nimm(stadt, 10, anteil(5, 100));
        return;
    }
    Nimm(stadt, 7, anteil(8, 10));
    for (int w : {20, 12, 8}) Nimm(stadt, w, anteil(5, 100));
}

int32_t SchiffInsDock(int stadt, int spieler, int32_t c, int platz, int art) {
    Spieler& s = Spielerliste[spieler];
    SchiffsPlatz& schiff = s.Schiffe[platz];
    Werftplatz* dock = ImDock(schiff) ? DockDesSchiffs(stadt, spieler, platz) : FreiesDock(stadt);
    if (!dock || schiff.Typ == KeinSchiff) return 0;
    Werkstoffverbrauch(art, stadt, spieler, platz, c);
    s.Geld -= Reparaturkosten(stadt, c, schiff.Typ, art);
    int32_t tage = static_cast<int32_t>(int64_t{100 - c} * schiff.Tonnage / 100 / 1000);
    if (c > 0) tage = std::max(tage, 1);
    schiff.Flo = schiff.Fla = 0;
    if (!ImDock(schiff)) LegeInsDock(s, schiff, *dock);
    dock->Slot = platz;
    dock->Typ = schiff.Typ;
    dock->Besitzer = static_cast<int8_t>(spieler);
    dock->Name.Setze(schiff.Name.Sicht());
    dock->Liegetage = 100;
    (art == 0 ? dock->Segeltage : dock->Rumpftage) += tage;
    (art == 0 ? schiff.SZ : schiff.RZ) += 100 - c;
    schiff.Verw = 3;
    schiff.Ort = static_cast<int8_t>(stadt);
    return art == 0 ? dock->Segeltage : dock->Rumpftage;
}

int PruefeUmbau(int stadt, int spieler, int platz) {
    const Spieler& s = Spielerliste[spieler];
    const SchiffsPlatz& schiff = s.Schiffe[platz];
    if (schiff.Typ == KeinSchiff) return 0;
    if (DockeVoll(stadt)) {
        Schnittstelle.Werftmeldung("WG0008", 0);
        return 0;
    }
    if (LastPasstNicht(s, schiff)) {
        Schnittstelle.Werftmeldung("WG0009", 0);
        return 0;
    }
    if (ImDock(schiff)) return 0;
    // Kept as it is: the check asks 23 % of the price and the conversion takes 20 %.
    if (s.Geld < int64_t{Baukosten(stadt, schiff.Typ)} * 23 / 100) return 0;
    if (WerkstoffFehlt(stadt)) return 0;
    const int64_t t = schiff.Tonnage;
    auto ganz = [&](int w) { return int64_t{Staedte[stadt].Warenbestand[w]} / Einheit(w) * Einheit(w); };
    return ganz(7) >= t * 6 / 100 && ganz(20) >= t * 2 / 100 && ganz(12) >= t / 100 && ganz(8) >= t / 100 ? 1 : 0;
}

int32_t RuesteUm(int stadt, int spieler, int platz) {
    Spieler& s = Spielerliste[spieler];
    SchiffsPlatz& schiff = s.Schiffe[platz];
    Werftplatz* dock = FreiesDock(stadt);
    if (!dock || schiff.Typ == KeinSchiff || ImDock(schiff)) return 0;
    const int64_t t = schiff.Tonnage;
    s.Geld -= static_cast<int32_t>(int64_t{Baukosten(stadt, schiff.Typ)} * 20 / 100);
    // Kept as it is: 2 % of good 12 and 1 % of good 20 are taken where the check asked the reverse.
    Nimm(stadt, 7, t * 6 / 100);
    Nimm(stadt, 12, t * 2 / 100);
    Nimm(stadt, 20, t / 100);
    Nimm(stadt, 8, t / 100);
    const int32_t tage = schiff.Typ + 7;
    schiff.Flo = schiff.Fla = 0;
    // The crew question and the fleet's sums as for a repair; the use to give back is "armed".
    LegeInsDock(s, schiff, *dock);
    dock->AlteVerw = 1;
    dock->Rumpftage += tage;
    dock->Liegetage = 100;
    dock->Slot = platz;
    dock->Besitzer = static_cast<int8_t>(spieler);
    dock->Typ = schiff.Typ;
    dock->Name.Setze(schiff.Name.Sicht());
    schiff.Verw = 3;
    schiff.Ort = static_cast<int8_t>(stadt);
    return tage;
}

void HoleSchiffAusDock(int spieler, int stadt, int nummer) {
    Werftplatz& dock = Werftplaetze[stadt][nummer];
    if (dock.Slot < 0 || dock.Slot >= 5) return;
    Spieler& s = Spielerliste[spieler];
    SchiffsPlatz& schiff = s.Schiffe[dock.Slot];
    if (!ImDock(schiff)) return;
    Schnittstelle.Werftmeldung("Werftplatz", nummer);
    schiff.Seemeilen = 0;
    schiff.Flo = 1;
    schiff.Fla = 0;
    schiff.Matr = dock.Mannschaft;
    schiff.Verw = static_cast<int8_t>(dock.AlteVerw < 0 ? 0 : dock.AlteVerw);
    ++s.AktiveSchiffe;
    s.FKap += schiff.Tonnage, s.FRaum += schiff.Tonnage, s.Gkap += schiff.Tonnage, s.GRaum += schiff.Tonnage;
    schiff.Name.Setze(dock.Name.Sicht());
    dock = Werftplatz{};
}

void PruefeSchiffImDock(int spieler, int stadt) {
    const Spieler& s = Spielerliste[spieler];
    if (s.AktiveSchiffe > 0 || std::ranges::none_of(s.Schiffe, ImDock)) return;
    Questdaten.Menuecode = 2;
    for (const auto& d : Werftplaetze[stadt]) {
        if (d.Typ == KeinSchiff || d.Besitzer != AktuellerSpieler || d.Rumpftage != 0 || d.Segeltage != 0) continue;
        if (d.Slot < 0 || d.Slot >= 5 || !ImDock(s.Schiffe[d.Slot]) || s.Schiffe[d.Slot].Ort != stadt) continue;
        // The pending choice: the yard opens with the ship ready to be fetched.
        Questdaten.MenuecodeGesetzt = 1;
    }
}

int HatBauauftrag(int spieler, int stadt) {
    // A finished ship waiting to be fetched is no longer an order under way.
    return std::ranges::any_of(
               Bauauftraege[stadt],
               [&](const Bauauftrag& b) { return b.Besitzer == spieler && b.Tonnage > 0 && b.Bautage > 0; })
               ? 1
               : 0;
}

int32_t FlaggschiffRumpf(int spieler) {
    const Spieler& s = Spielerliste[spieler];
    if (s.AktiveSchiffe <= 0) return 0;
    for (const auto& schiff : s.Schiffe)
        if (schiff.Typ != KeinSchiff && schiff.Fla == 1) return schiff.RZ;
    return 0;
}

int ZaehleKriegsUndDockschiffe(int spieler) {
    const Spieler& s = Spielerliste[spieler];
    int n = 0;
    for (const auto& schiff : s.Schiffe) {
        if (schiff.Typ == KeinSchiff) continue;
        if (schiff.Verw == 3 || (schiff.Verw == 1 && s.AktiveSchiffe > 0)) ++n;
    }
    return n;
}
