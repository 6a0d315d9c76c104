// Production, prices and population of the towns.
#include "game/world/wirtschaft.h"

#include <algorithm>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/zufall.h"
#include "game/world/ware.h"

namespace {

/// Good 6 and 14 ripen in the south: a harvest may add to the two ports' stock.
void Ernte() {
    if (Monatstag != 1 || (Monat != 6 && Monat != 7 && Monat != 8)) return;
    constexpr struct {
        int8_t stadt;
        int8_t ware;
    } ernten[] = {{Cadiz, 14}, {Cadiz, 6}, {Lissabon, 14}, {Lissabon, 6}};
    for (const auto& e : ernten)
        if (Zufall(500) > 250) Staedte[e.stadt].Warenbestand[e.ware] += Zufall(83) * Einheit(e.ware);
}

/// Factor x population / 1000: the demand that sets the price scale. At least 1, so that it divides.
int64_t Nachfrage(int stadt, int ware) {
    return std::max<int64_t>(int64_t{Warenfaktor[ware]} * Staedte[stadt].Einwohner / 1000, 1);
}

int64_t Hoechstpreis(int ware) {
    return int64_t{Grundpreis[ware]} * 135 / 100;
}

}  // namespace

int32_t Lagergrenze(int stadt, int ware) {
    const int64_t bp = Grundpreis[ware];
    int64_t nenner = bp - Hoechstpreis(ware);
    // A base price below 3 leaves no span between price and top: count the span as 1.
    if (nenner == 0) nenner = -1;
    const int64_t bedarf = int64_t{Warenfaktor[ware]} * Staedte[stadt].Einwohner / 1000;
    const int64_t grenze = (bp * 50 / 100 - Hoechstpreis(ware)) * bedarf / nenner;
    return static_cast<int32_t>(std::clamp<int64_t>(grenze, 0, INT32_MAX));
}

void Warenproduktion() {
    Ernte();
    const int m = std::clamp<int>(Monat, 0, 11);
    for (int t = 0; t < AnzahlStaedte; ++t) {
        Stadt& stadt = Staedte[t];
        const int64_t tausende = stadt.Einwohner / 1000;
        for (int g = 0; g < AnzahlWaren; ++g) {
            const int64_t cf = Warenfaktor[g];
            const int64_t c = Monatsverbrauch[t][g][m];
            const int64_t p = Monatsproduktion[t][g][m];
            int64_t aenderung = tausende * cf * (p - c) / 3000;
            if (aenderung == 0) aenderung = p >= c ? 1 : -1;
            int64_t bestand = std::max<int64_t>(stadt.Warenbestand[g] + aenderung, 0);
            bestand = std::min<int64_t>(bestand, Lagergrenze(t, g));
            stadt.Warenbestand[g] = static_cast<int32_t>(bestand);
            stadt.Produktion[g] = static_cast<int32_t>(tausende * cf * p / 3000);
            stadt.Verbrauch[g] = static_cast<int32_t>(tausende * cf * c / 3000);
        }
    }
}

namespace {

int64_t Angebot(int stadt, int ware) {
    int64_t angebot = Staedte[stadt].Warenbestand[ware];
    for (int p = 0; p < AnzahlMenschen; ++p) {
        const Spieler& s = Spielerliste[p];
        angebot += s.Lagerbestand[stadt][ware];
        if (s.Zielstadt == stadt && s.Reisetage <= 1) angebot += s.Ladung[ware];
    }
    return angebot;
}

}  // namespace

void BerechnePreise() {
    for (int t = 0; t < AnzahlStaedte; ++t) {
        Stadt& stadt = Staedte[t];
        for (int g = 0; g < AnzahlWaren; ++g) {
            const int64_t bp = Grundpreis[g];
            const int64_t alt = stadt.Preis[g];
            const int64_t spitze = Hoechstpreis(g);
            int64_t preis = (bp - spitze) * Angebot(t, g) / Nachfrage(t, g) + spitze;
            preis = std::max(preis, bp * 50 / 100);
            preis = std::min(preis, spitze);
            if (preis > 20 && preis > alt + bp / 20) preis = alt + bp / 20;
            if (preis <= 20 && preis > alt + 1) preis = alt + 1;
            if (t == Irland) preis = bp / 2 + Zufall(6);
            if (preis <= 0) preis = bp / 2;
            // A base price of 0 or 1 would still leave 0: no good is ever given away.
            if (preis <= 0) preis = 1;
            stadt.Preis[g] = static_cast<int32_t>(preis);
            const int64_t ankauf = preis * 95 / 100;
            stadt.Ankaufspreis[g] = static_cast<int32_t>(ankauf <= 0 ? 2 : ankauf);
        }
    }
}

void BevoelkerungsWandel() {
    const bool sommer = Monat >= 4 && Monat <= 9;
    for (int t = 0; t < AnzahlStaedte; ++t) {
        int32_t& n = Staedte[t].Einwohner;
        const int32_t ziel = Zielbevoelkerung[t];
        const int32_t schwankung = n / 70 + Zufall(static_cast<uint32_t>(std::max(n / 120, 0)));
        n = sommer ? n + schwankung : n - schwankung;
        if (n < ziel - ziel / 5) n = ziel + Zufall(static_cast<uint32_t>(std::max(ziel / 100, 0)));
        if (n > ziel + ziel / 5) n = ziel - Zufall(static_cast<uint32_t>(std::max(ziel / 100, 0)));
    }
}

int32_t AltePreisregel(int stadt, int ware) {
    const int64_t bp = Grundpreis[ware];
    const int64_t p = Monatsproduktion[stadt][ware][std::clamp<int>(Monat, 0, 11)];
    const int64_t angebot = std::max<int64_t>(Angebot(stadt, ware), 1);
    int64_t preis = bp + (Staedte[stadt].Einwohner / 1000 - p) * bp / angebot;
    if (ware == 7 || ware == 10 || ware == 20 || ware == 28) preis += (Jahr - Basisjahr) / 5;
    const int64_t spanne = ware >= 17 && ware <= 20 ? 5 : 25;
    return static_cast<int32_t>(std::clamp(preis, bp - spanne, bp + spanne));
}

int32_t Durchschnittspreis(int ware) {
    int64_t summe = 0;
    for (const auto& stadt : Staedte) {
        const int64_t preis = stadt.Preis[ware];
        summe += preis > Grundpreis[ware] ? preis * 100 / 160 : preis;
    }
    return static_cast<int32_t>(summe / AnzahlStaedte);
}
