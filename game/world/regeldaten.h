// The rule data from their readable sources: the goods table (who makes and needs what, in which
// season) expanded into the monthly values, factors and base prices of waren.txt, and the towns'
// start stock of anz_ware.txt derived from the same table. The output is the text the readers
// take, with plain line feeds, before the data builder converts and scrambles it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Warenquelle {
    struct Ware {
        std::string Name, Einheit;
        int32_t Faktor = 0, Preis = 0;
        bool Gesetzt = false;
    };
    Ware Waren[30];
    int32_t Verbrauch[13][30][12]{};
    int32_t Produktion[13][30][12]{};
};

/// Reads the goods table; on a fault false, with `fehler` naming the line.
bool LiesWarenquelle(std::string_view text, Warenquelle& quelle, std::string& fehler);
/// waren.txt: per town 30 consumption and 30 production rows of 12 months, then 30 factors and 30
/// base prices, one ">...;" record each.
std::string BaueWarentabelle(const Warenquelle& quelle);
/// anz_ware.txt: per good one record of 13 start stocks in units, at the level the town's market
/// settles at: full where it makes the good, low where it needs it. Needs no running game.
std::string BaueWarenbestand(const Warenquelle& quelle);
/// True when the builder's copies of the units and target populations match the game's.
bool RegeldatenPassenZumSpiel(const int32_t einheiten[30], const int32_t einwohner[13]);
