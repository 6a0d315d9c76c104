// The warehouse screens.
#include "game/screens/lagerschirm.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/screens/schirmschleife.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/gebaeude.h"
#include "game/world/ware.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

namespace {

int32_t Schmal(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int HatMeister(int spieler, int stadt) {
    for (const Manufakturmeister& m : Meister)
        if (m.Besitzer == spieler && m.Stadt == stadt) return 1;
    return 0;
}

int32_t MaxVerladen(int richtung, int stadt, int ware) {
    const Spieler& s = Spielerliste[AktuellerSpieler];
    const int32_t e = Einheit(ware);
    int64_t n = 0;
    if (richtung == 0) {
        n = std::min<int64_t>(std::max(s.FKap, 0) / e, s.Lagerbestand[stadt][ware] / e);
        if (Volumen(ware) > 0) n = std::min<int64_t>(n, std::max(s.FRaum, 0) / Volumen(ware));
    } else {
        // The smaller of cargo and free warehouse room, in whole units: comparing the two by
        // volume let more in than there was room for.
        n = std::min<int64_t>(s.Ladung[ware], s.FreieGesLagerkapazitaet[stadt]) / e;
    }
    return Schmal(std::max<int64_t>(n, 0));
}

void Verlade(int richtung, int stadt, int ware, int32_t einheiten) {
    einheiten = std::clamp(einheiten, 0, MaxVerladen(richtung, stadt, ware));
    if (einheiten == 0) return;
    Spieler& s = Spielerliste[AktuellerSpieler];
    const int32_t k = einheiten * Einheit(ware);
    const int32_t v = einheiten * Volumen(ware);
    float& preis = Einkaufspreis[AktuellerSpieler][ware];
    if (richtung == 0) {
        const double c = s.Ladung[ware];
        preis = static_cast<float>((c * preis + static_cast<double>(Staedte[stadt].Preis[ware]) * k) / (c + k));
        s.Lagerbestand[stadt][ware] -= k;
        s.Ladung[ware] += k;
        s.FKap -= k, s.Qkap -= k;
        s.FRaum -= v, s.QRaum -= v;
        s.FreieGesLagerkapazitaet[stadt] += k;
    } else {
        // What stays aboard was bought at the same average; all of it gone leaves no average.
        if (s.Ladung[ware] == k) preis = 0;
        s.Ladung[ware] -= k;
        s.Lagerbestand[stadt][ware] += k;
        s.FKap += k, s.Qkap += k;
        s.FRaum += v, s.QRaum += v;
        s.FreieGesLagerkapazitaet[stadt] -= k;
    }
}

int32_t Gebaeudereparaturkosten(int gebaeude, int stadt, int32_t p) {
    const Gebaeude& g = Gebaeudeliste[gebaeude];
    const int64_t c = g.NutzKapazitaet / 1000;
    const int64_t ziel = g.Zustand + p;
    return Schmal(p * c + ziel * (p * c / 100) * (Staedte[stadt].Wohlstand + 100) / 100);
}

int32_t GroessteGebaeudereparatur(int spieler, int gebaeude, int stadt) {
    int32_t p = std::max(100 - Gebaeudeliste[gebaeude].Zustand, 0);
    for (;;) {
        const int32_t kosten = Gebaeudereparaturkosten(gebaeude, stadt, p);
        if (kosten <= Spielerliste[spieler].Geld || kosten <= 0 || p <= 0) break;
        --p;
    }
    return std::max(p, 0);
}

int32_t Gebaeudereparaturtage(int gebaeude, int stadt, int32_t p) {
    const int32_t tage = static_cast<int32_t>(p / 1.2);
    return Gebaeudereparaturkosten(gebaeude, stadt, p) > 0 ? std::max(tage, 1) : tage;
}

int BestelleGebaeudereparatur(int spieler, int gebaeude, int stadt, int32_t p) {
    const int32_t kosten = Gebaeudereparaturkosten(gebaeude, stadt, p);
    Spieler& s = Spielerliste[spieler];
    // The largest repair offered is one whose cost equals the money: it is accepted.
    if (kosten > s.Geld) {
        Meldung(Texte.WG0039.z);
        return 0;
    }
    Gebaeude& g = Gebaeudeliste[gebaeude];
    g.Reparatur = p;
    g.Reparaturtage = Gebaeudereparaturtage(gebaeude, stadt, p);
    s.Geld -= kosten;
    return 1;
}

int32_t AendereKnechte(int spieler, int meister, int32_t d) {
    Manufakturmeister& m = Meister[meister];
    int32_t& frei = Spielerliste[spieler].FreieGesLagerkapazitaet[m.Stadt];
    d = std::clamp(d, -m.Arbeiter, std::max(frei / 500 - m.Arbeiter, 0));
    if (d == 0) return 0;
    m.Arbeiter += d;
    int32_t& ansehen = Staedte[m.Stadt].AnsehenStadt[spieler];
    ansehen = static_cast<int32_t>(ansehen + 0.25 * d);
    frei -= 500 * d;
    return d;
}

int32_t AendereMeisterlohn(int meister, int32_t d) {
    Manufakturmeister& m = Meister[meister];
    d = std::clamp(d, -m.LOHNMFM, std::max(m.MANUFAKTURPREIS / 100 - m.LOHNMFM, -m.LOHNMFM));
    m.LOHNMFM += d;
    return d;
}

int32_t AendereKnechtelohn(int meister, int32_t d) {
    Manufakturmeister& m = Meister[meister];
    d = std::clamp(d, -m.LOHNKNECHTE, std::max(m.MANUFAKTURPREIS / 200 - m.LOHNKNECHTE, -m.LOHNKNECHTE));
    m.Motivation = std::clamp(m.Motivation + 4 * d, 0, 200);
    m.LOHNKNECHTE += d;
    return d;
}

int32_t BewegeKasse(int spieler, int meister, int32_t d) {
    Manufakturmeister& m = Meister[meister];
    int32_t& geld = Spielerliste[spieler].Geld;
    d = std::clamp(d, -std::max(m.Kasse, 0), std::max(geld, 0));
    geld -= d;
    m.Kasse += d;
    return d;
}
