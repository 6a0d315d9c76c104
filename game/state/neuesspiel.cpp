// The five initialisers of a game and the constant tables of the rules.
#include "game/state/neuesspiel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

int8_t Warenklasse[30];
int8_t Schiffsgeschwindigkeit[7];
int32_t Normalbesatzung[7];
int32_t Hoechstbesatzung[7];
int32_t HoechstbesatzungKrieg[7];
int8_t Geschuetzgrenze[7];
int8_t GeschuetzgrenzeKrieg[7];
int32_t Starttonnage[7];
int32_t Endtonnage[7];
int32_t Basisjahr = 1558;
// Filled before any game so that date arithmetic works from the start.
int8_t Monatstage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
int32_t Zielbevoelkerung[13];
int32_t Landestabelle[13];
int32_t Gildenreisetage[10];
int32_t Gildengewinnfaktor[5];
int8_t Grundmotivation[4];
int32_t Manufakturzaehler[6];
uint8_t Werkstattrezept[70];
int32_t Grundpreis[30] = {18,  14, 30, 75,  90,  30,  220, 70, 35, 195, 70, 200, 600, 500, 300,
                          750, 98, 82, 100, 200, 100, 130, 70, 56, 345, 34, 35,  22,  54,  78};
int32_t Warenfaktor[30] = {21, 23, 32, 70, 23, 44, 24, 60, 55, 60, 10, 20, 30, 40, 30,
                           80, 98, 82, 30, 40, 40, 30, 70, 56, 45, 34, 35, 22, 54, 78};
RlesSet* Wappenbrush = nullptr;
RlesSet* Warenbrush = nullptr;

namespace {

struct Warenwerte {
    int32_t volumen, einheit;
    int8_t icon, klasse;
};
constexpr Warenwerte Warentabelle[30] = {
    {80, 64, 0, 1},   {80, 176, 1, 1},     {159, 190, 1, 1}, {159, 159, 2, 1}, {159, 159, 2, 1},   {159, 143, 1, 1},
    {1, 1, 4, 2},     {2200, 2420, 15, 3}, {100, 150, 3, 1}, {100, 130, 3, 1}, {80, 112, 5, 1},    {80, 144, 8, 3},
    {159, 175, 2, 3}, {200, 180, 5, 2},    {80, 112, 7, 2},  {2, 8, 4, 2},     {4, 42, 19, 2},     {4, 36, 16, 3},
    {4, 35, 20, 3},   {4, 35, 17, 3},      {4, 31, 18, 3},   {50, 85, 9, 3},   {50, 95, 9, 3},     {50, 105, 9, 3},
    {2, 12, 12, 3},   {5, 2, 21, 3},       {3, 1, 22, 3},    {5, 5, 23, 3},    {600, 1200, 13, 3}, {500, 1000, 14, 3},
};

struct Stadtwerte {
    int32_t einwohner, land, landestabelle;
    int8_t konfession[3];
    int8_t amtsklasse;
    int32_t baujahr[7];
};
constexpr Stadtwerte Stadttabelle[13] = {
    {48000, 2, 2, {45, 50, 5}, 1, {0, 1558, 1562, 1566, 0, 1570, 1578}},
    {25000, 1, 1, {40, 30, 30}, 1, {0, 1558, 1565, 0, 0, 0, 0}},
    {80000, 1, 1, {10, 20, 70}, 0, {1558, 1558, 1563, 0, 1565, 1568, 1572}},
    {65000, 6, 3, {30, 20, 50}, 2, {1558, 0, 0, 1558, 1560, 1565, 1568}},
    {23000, 1, 4, {45, 30, 25}, 1, {1558, 0, 0, 1558, 1564, 1567, 1574}},
    {28000, 4, 4, {50, 30, 20}, 2, {1558, 0, 0, 0, 1563, 1566, 1576}},
    {28000, 4, 4, {40, 40, 20}, 1, {1558, 0, 0, 0, 1563, 1566, 1578}},
    {30000, 6, 5, {60, 25, 15}, 2, {1558, 0, 0, 0, 0, 1565, 1568}},
    {85000, 5, 5, {70, 20, 10}, 3, {1558, 0, 0, 0, 1558, 1566, 1558}},
    {28000, 6, 6, {70, 20, 10}, 2, {1558, 0, 0, 0, 1558, 1568, 1570}},
    {50000, 6, 6, {50, 30, 20}, 3, {1558, 0, 0, 0, 1558, 1568, 1572}},
    {42000, 6, 6, {10, 1, 5}, 0, {1558, 0, 0, 0, 1565, 1570, 1574}},
    {42000, 1, 0, {0, 0, 0}, 0, {1558, 0, 0, 0, 0, 0, 0}},
};

/// Price and warehouse space of a manufactory by trade.
struct Zunftwerte {
    int32_t preis, platz;
};
constexpr Zunftwerte Zunfttabelle[6] = {{5000, 50}, {15000, 10}, {10000, 50}, {10000, 25}, {5000, 25}, {15000, 50}};

template <class T, class Q, size_t N>
void Kopiere(T (&ziel)[N], const Q (&quelle)[N]) {
    for (size_t i = 0; i < N; ++i) ziel[i] = static_cast<T>(quelle[i]);
}

void SpeichereWaren() {
    for (int w = 0; w < AnzahlWaren; ++w) {
        Warentypen[w].Volumen = Warentabelle[w].volumen;
        Warentypen[w].Einheit = Warentabelle[w].einheit;
        Warentypen[w].Icon = Warentabelle[w].icon;
        Warenklasse[w] = Warentabelle[w].klasse;
    }
}

void SpeichereSchiffstypen() {
    Kopiere(Schiffsgeschwindigkeit, {60, 40, 55, 45, 45, 55, 50});
    Kopiere(Normalbesatzung, {8, 20, 24, 24, 44, 44, 60});
    Kopiere(Hoechstbesatzung, {48, 96, 108, 144, 204, 240, 300});
    Kopiere(HoechstbesatzungKrieg, {60, 120, 135, 180, 195, 210, 240});
    Kopiere(Geschuetzgrenze, {8, 12, 24, 20, 24, 30, 40});
    Kopiere(GeschuetzgrenzeKrieg, {12, 18, 36, 30, 36, 45, 60});
    Kopiere(Starttonnage, {20000, 50000, 60000, 60000, 110000, 110000, 150000});
    Kopiere(Endtonnage, {40000, 80000, 90000, 120000, 170000, 200000, 250000});
    Basisjahr = 1558;
}

void SpeichereStadtkonstanten() {
    Kopiere(Monatstage, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31});
    for (int t = 0; t < AnzahlStaedte; ++t) {
        const Stadtwerte& w = Stadttabelle[t];
        Zielbevoelkerung[t] = w.einwohner;
        Landestabelle[t] = w.landestabelle;
        Staedte[t].Einwohner = w.einwohner;
        Staedte[t].Land = w.land;
        for (int k = 0; k < 3; ++k) Staedte[t].Konfession[k] = w.konfession[k];
        for (int s = 0; s < AnzahlSchiffstypen; ++s) Baujahr[t][s] = w.baujahr[s];
    }
}

void SpeichereWerkstatttabellen() {
    Kopiere(Gildenreisetage, {50, 250, 200, 250, 250, 350, 250, 200, 250, 150});
    Kopiere(Gildengewinnfaktor, {2, 3, 5, 10, 50});
    Kopiere(Grundmotivation, {70, 90, 110, 80});
    Kopiere(Manufakturzaehler, {1, 4, 2, 1, 1, 3});
    constexpr uint8_t bei0[18] = {1, 0, 0, 1, 1, 1, 1, 100, 40, 1, 0, 0, 3, 0, 0, 1, 100, 40};
    constexpr uint8_t bei24[12] = {1, 0, 1, 0, 1, 100, 1, 0, 1, 0, 1, 100};
    constexpr uint8_t bei40[18] = {9, 100, 100, 23, 100, 100, 7, 20, 100, 11, 100, 100, 5, 100, 100, 7, 20, 100};
    constexpr uint8_t bei64[6] = {10, 21, 28, 11, 5, 29};
    for (uint8_t& b : Werkstattrezept) b = 0;
    for (int i = 0; i < 18; ++i) Werkstattrezept[i] = bei0[i];
    for (int i = 0; i < 12; ++i) Werkstattrezept[24 + i] = bei24[i];
    for (int i = 0; i < 18; ++i) Werkstattrezept[40 + i] = bei40[i];
    for (int i = 0; i < 6; ++i) Werkstattrezept[64 + i] = bei64[i];
}

void SpeichereReservewerte() {
    constexpr int8_t paare[12][2] = {{1, 1},  {1, 4}, {1, 7}, {1, 17}, {1, 15}, {1, 21},
                                     {2, 13}, {3, 3}, {4, 1}, {5, 13}, {6, 23}, {0, 0}};
    for (int i = 0; i < 12; ++i) Datumstabelle[i] = {i < 11 ? 1550 : 0, paare[i][0], paare[i][1]};
    Spielstand.Reservebyte15 = 0;
    Spielstand.Handelsbyte = 0;
    Spielstand.Reservebyte18 = 0;
    Abfahrtsstadt = 0;
    Spielstand.Reserve16 = 0;
    Spielstand.Reserve20 = 0;
    Spielstand.Reserve21 = 1;
    Spielstand.Reserve22 = 0;
}

void SetzeKalender() {
    Jahr = 1558;
    Monat = 1;
    Monatstag = 15;
    Wochentag = 3;
    Datumszahl = 0;
    AktuellerSpieler = 0;
    AktuelleStadt = 1;
}

/// Price, wages and space follow from the trade.
void SetzeMeisterpreise(Manufakturmeister& m) {
    m.MANUFAKTURPREIS = Zunfttabelle[m.ZUNFTART].preis;
    m.Platzbedarf = Zunfttabelle[m.ZUNFTART].platz;
    m.PREISMFM = m.MANUFAKTURPREIS / 50;
    m.LOHNKNECHTE = m.MANUFAKTURPREIS / 5000;
    m.LOHNMFM = m.MANUFAKTURPREIS / 1000;
}

void SetzeMeister() {
    for (int k = 0; k < AnzahlMeister; ++k) {
        Manufakturmeister& m = Meister[k];
        m.Besitzer = Niemand;
        m.Gekauft = 0;
        m.Arbeiter = 0;
        m.Stadt = static_cast<int8_t>(k / 2);
        m.ALTERMFM = 25 + Zufall(20);
        // A draw of 6 has no trade; it counts as the last one (still one draw).
        m.ZUNFTART = static_cast<int8_t>(std::min(Zufall(6), 5));
        m.ANZAHLTAGE = Zufall(60);
        m.NAMEMFM.Setze("Harlan Mosker");
        SetzeMeisterpreise(m);
        switch (m.Stadt) {
            case Hamburg: m.KONFESSIONMFM = 1, m.Motivation = 90; break;
            case London: m.KONFESSIONMFM = 2, m.Motivation = 110; break;
            case Algier: m.KONFESSIONMFM = 3, m.Motivation = 80; break;
            default: m.KONFESSIONMFM = 0, m.Motivation = 70; break;
        }
    }
}

void SetzeGildenschiffe() {
    for (int i = 0; i < 6; ++i) {
        Gildenschiffe[i] = Gildenschiff{};
        Gildenschiffe[i].Name.Setze(Texte.MA_Schiff[i].Sicht());
    }
}

void RolleGebaeude() {
    int index = 0;
    for (int t = 0; t < AnzahlStaedte; ++t) {
        for (int k = 0; k < GebaeudeJeStadt[t]; ++k, ++index) {
            Gebaeude& g = Gebaeudeliste[index];
            g.Besitzer = Niemand;
            g.Verkaeufer = Niemand;
            g.Kapazitaet = Zufall(270000) / 5000 * 5000 + 30000;
            g.Stadt = static_cast<int8_t>(t);
            g.Zurueckgehalten = Zufall(100) <= 50 ? 1 : 0;
            g.Zustand = Zufall(58) + 40;
            g.NutzKapazitaet = g.Kapazitaet * g.Zustand / 100;
            g.Reparatur = 0;
            g.Reparaturtage = 0;
        }
    }
    for (int t = 0, erstes = 0; t < AnzahlStaedte; erstes += GebaeudeJeStadt[t++])
        Gebaeudeliste[erstes].Zurueckgehalten = 0;
}

void LeereWerft(int stadt) {
    for (Werftplatz& w : Werftplaetze[stadt]) {
        w.Rumpftage = w.Segeltage = w.Liegetage = 0;
        w.Besitzer = Niemand;
    }
    for (Bauauftrag& b : Bauauftraege[stadt]) {
        b.Bautage = b.Abholtage = 0;
        b.Besitzer = Niemand;
    }
}

}  // namespace

static_assert([] {
    int summe = 0;
    for (int n : GebaeudeJeStadt) summe += n;
    return summe == AnzahlGebaeude;
}());

void InitOrtsmedien() {
    struct Eintrag {
        int nr;
        const char* bild;
        const char* klang;
    };
    static constexpr Eintrag liste[] = {
        {0, "HAMBURG.PIZ", "HAFEN.WAV"},      {1, "EDINBURG.PIZ", "HAFEN.WAV"},   {2, "london.piz", "HAFEN.WAV"},
        {3, "antwerpe.piz", "HAFEN.WAV"},     {4, "lehavre.piz", "HAFEN.WAV"},    {5, "larochel.piz", "HAFEN.WAV"},
        {6, "bayonne.piz", "HAFEN.WAV"},      {7, "lacoruna.piz", "HAFEN.WAV"},   {8, "lissabon.piz", "HAFEN.WAV"},
        {9, "cadiz.piz", "HAFEN.WAV"},        {10, "barcelon.piz", "HAFEN.WAV"},  {11, "algier.piz", "ALGIER.WAV"},
        {12, "piraten.piz", "PIRATEN.WAV"},   {20, "buch.piz", "DUMMY.WAV"},      {21, "karte.piz", "KAJUETE.WAV"},
        {22, "KAJUETE.PIZ", "KAJUETE.WAV"},   {23, "kirche.piz", "GLOCKE.WAV"},   {24, "knastgan.piz", "DUMMY.WAV"},
        {25, "zelle.piz", "DUMMY.WAV"},       {26, "rathaus.piz", "DUMMY.WAV"},   {27, "vorraum.piz", "DUMMY.WAV"},
        {28, "WERFT.PIZ", "KAJUETE.WAV"},     {29, "zimmer.piz", "DUMMY.WAV"},    {30, "arztraum.piz", "DUMMY.WAV"},
        {31, "gesandts.piz", "DUMMY.WAV"},    {32, "haendle0.piz", "DUMMY.WAV"},  {33, "haendler.piz", "DUMMY.WAV"},
        {34, "taverne.piz", "TAVERNE.WAV"},   {35, "kirchea.piz", "GLOCKE.WAV"},  {36, "kirchek.piz", "GLOCKE.WAV"},
        {37, "haendle1.piz", "DUMMY.WAV"},    {38, "werft02.piz", "DUMMY.WAV"},   {39, "papier2.piz", "DUMMY.WAV"},
        {40, "korifina.piz", "DUMMY.WAV"},    {41, "aushang.piz", "DUMMY.WAV"},   {42, "lager.piz", "DUMMY.WAV"},
        {43, "schiff1.piz", "BRANDUNG.WAV"},  {44, "brief.piz", "DUMMY.WAV"},     {45, "sp.piz", "DUMMY.WAV"},
        {46, "sturm.piz", "STURM.WAV"},       {47, "intruhe.piz", "KAJUETE.WAV"}, {48, "farender.piz", "PIRATEN.WAV"},
        {49, "untedeck.piz", "KAJUETE.WAV"},  {50, "algihndl.piz", "DUMMY.WAV"},  {51, "algikerk.piz", "DUMMY.WAV"},
        {52, "algitvrn.piz", "TAVALGIR.WAV"}, {53, "algiwrft.piz", "DUMMY.WAV"},  {54, "kontorma.piz", "DUMMY.WAV"},
        {55, "wapnwahl.piz", "DUMMY.WAV"},    {56, "logaufg.piz", "DUMMY.WAV"},   {57, "papier2.piz", "DUMMY.WAV"},
        {58, "taverne2.piz", "TAVERNE.WAV"},  {59, "buchma.piz", "DUMMY.WAV"},    {60, "kartema.piz", "DUMMY.WAV"},
        {61, "piratlog.piz", "DUMMY.WAV"},    {62, "tafel.piz", "DUMMY.WAV"},     {63, "h_buch.piz", "DUMMY.WAV"},
        {64, "L_buch.piz", "DUMMY.WAV"},      {65, "logbuch.piz", "DUMMY.WAV"},   {66, "versteig.piz", "DUMMY.WAV"},
        {67, "gesandt1.piz", "DUMMY.WAV"},    {68, "algirath.piz", "DUMMY.WAV"},  {69, "algistei.piz", "DUMMY.WAV"},
    };
    for (Ortsmedium& m : Ortsmedien) m = Ortsmedium{};
    for (const Eintrag& e : liste) {
        Ortsmedien[e.nr].Bild.Setze(e.bild);
        Ortsmedien[e.nr].Klang.Setze(e.klang);
    }
}

void InitQuestTabelle() {
    for (int i = 0; i < AnzahlQuests; ++i) Questtabelle[i] = {i < 150 ? i : 0, {}, {}};
    auto setze = [](int nr, const char* basis) {
        Questtabelle[nr].Lgk.Setze(fmt::format("{}.lgk", basis));
        Questtabelle[nr].Asc.Setze(fmt::format("{}.asc", basis));
    };
    static constexpr const char* quests[32] = {
        "quest059", "quest060", "quest061", "quest077", "quest065", "quest067", "quest069", "quest801",
        "quest082", "quest079", "quest085", "quest086", "quest058", "quest062", "quest063", "quest064",
        "quest066", "quest068", "quest070", "quest071", "quest072", "quest073", "quest074", "quest075",
        "quest076", "quest078", "quest080", "quest081", "quest083", "quest084", "quest087", "quest722"};
    for (int i = 0; i < 32; ++i) setze(i, quests[i]);
    setze(100, "mfm00002");
    setze(101, "mfm00001");
    setze(105, "wirt0001");
    static constexpr const char* orte[34] = {
        "kerker01", "haendl01", "gaeste11", "gaeste21", "gesandt1", "rathaus1", "vorraum1", "werft001", "kirche",
        "bestechu", "bedenken", "huette",   "geldw",    "schiffve", "orakel",   "kapitaen", "zufh",     "zufk",
        "kapitaep", "manufw",   "bewekap",  "seelirl",  "irlfirst", "s_in_k",   "gd_1",     "pestlaut", "kajuete1",
        "kajuete2", "mer_adv",  "nachr",    "tribunal", "freikerk", "umbauhi",  "pricoun"};
    for (int i = 0; i < 34; ++i) setze(110 + i, orte[i]);
    // The historical events have file names but keep the number 0.
    static constexpr const char* ereignisse[13] = {"kroenx02", "aufnax03", "erofnx04", "gesa1x06", "stuarx07",
                                                   "gbtagx08", "kaperx09", "exkomx10", "wechsx11", "gesa0x12",
                                                   "glnotx13", "adelgx14", "sekrtx15"};
    for (int i = 0; i < 13; ++i) setze(151 + i, ereignisse[i]);
}

void NeuesSpiel() {
    if (!Wappenbrush) Wappenbrush = LoadBrush("wappen.bru");
    if (!Warenbrush) Warenbrush = LoadBrush("waren.bru");
    SpeichereWaren();
    SpeichereSchiffstypen();
    SpeichereStadtkonstanten();
    SpeichereWerkstatttabellen();
    SpeichereReservewerte();
    SetzeKalender();
    InitQuestTabelle();
    SetzeMeister();
    for (auto& zeile : Einkaufspreis)
        for (float& p : zeile) p = 0.0f;
    for (int32_t& g : Gewinnspalte) g = 0;
    SetzeGildenschiffe();
}

void InitStadt(int t) {
    if (t < 0 || t >= AnzahlStaedte) return;
    Stadt& s = Staedte[t];
    BEIM_HAENDLER_TAG = 0;
    for (int32_t& a : s.AnsehenStadt) a = 1;
    s.Reserve681 = 0, s.Reserve682 = 1, s.Reserve683 = 1;
    s.Wohlstand = Zufall(40) + 50;
    s.Versteigerungszaehler = -1;
    s.Amtsklasse = Stadttabelle[t].amtsklasse;
    for (Stadtnachricht& n : s.Nachrichten) n.Inhalt.Leere();
    for (int k = 0; k < AnzahlMenschen; ++k) {
        s.BEIM_HAENDLER_GEN[k] = 0;
        s.Kredite[k].WARENKREDIT_AKTIV = 0;
        s.Vertraege[k].LIEFERUNG_WT_AKTIV = 0;
        Schiffsverkauf& v = s.Verkauf[k];
        v.Typ = KeinSchiff, v.Besitzer = Niemand, v.Tage = 0, v.SZ = 0, v.RZ = 0;
        Titelstand[k] = Titel{0, 0, -1};
    }
    for (int w = 0; w < 15; ++w) {
        s.Warenbestand[w] = Zufall(500) + 100;
        s.Preis[w] = Grundpreis[w];
    }
    LeereWerft(t);
    for (int w = 15; w < AnzahlWaren; ++w) s.Warenbestand[w] = Zufall(50) * Warentypen[w].Einheit;
    RolleGebaeude();
}

namespace {

void LeereFlotte(Spieler& s) {
    for (int k = 1; k < 5; ++k) {
        SchiffsPlatz& p = s.Schiffe[k];
        p.Typ = KeinSchiff;
        p.Flo = p.Fla = p.Verw = 0;
        p.Name.Leere();
        p.Ort = London;
        p.Tonnage = p.Seemeilen = p.SZ = p.RZ = 0;
    }
}

void GibErstesSchiff(Spieler& s, int index, int menschen) {
    SchiffsPlatz& p = s.Schiffe[0];
    p.Typ = 0;
    p.Tonnage = Starttonnage[0];
    p.Tonnage2 = 0;
    p.SZ = p.RZ = 100;
    p.Matr = Normalbesatzung[0];
    p.Ort = London;
    p.Flo = 1, p.Fla = 1, p.Verw = 0;
    // Merchant `menschen` (the first computer merchant) is named as well; the ship-name list has
    // 20 places.
    if (index <= menschen && index < 20)
        p.Name.Setze(Texte.Schiffsnamen[index].Sicht());
    else
        p.Name.Leere();
}

void GibLondonerLager(int index) {
    Spieler& s = Spielerliste[index];
    int erstes = 0;
    for (int t = 0; t < London; ++t) erstes += GebaeudeJeStadt[t];
    for (int k = 0; k < GebaeudeJeStadt[London]; ++k) {
        Gebaeude& g = Gebaeudeliste[erstes + k];
        if (g.Besitzer != Niemand) continue;
        g.Besitzer = static_cast<int8_t>(index);
        g.Kapazitaet = 100000;
        g.Zustand = 100;
        g.NutzKapazitaet = 100000;
        s.GesLagerkapazitaet[London] = 100000;
        s.FreieGesLagerkapazitaet[London] = 100000;
        return;
    }
}

}  // namespace

void InitSpieler(int i, int menschen) {
    if (i < 0 || i >= AnzahlSpieler12) return;
    Spieler& s = Spielerliste[i];
    s.Spielerstatus = i < menschen ? 2 : 1;
    s.Rang = 0;
    for (int32_t& l : s.Landespunkte) l = 0;
    s.Abgabeschiff = SchiffsPlatz{};
    s.Rueckgabetage = 0;
    if (i < AnzahlMenschen) {
        Gildengewinne[i] = 0;
        for (Gildenschiff& g : Gildenschiffe) g.Einlagen[i] = 0;
    }
    s.Standort = s.Zielstadt = London;
    s.Reisetage = 0;
    s.KoriPunkte = s.Handel = s.Standwert = 0;
    s.PolPunkte = 100;
    s.AktiveSchiffe = 1;
    s.Proviantstand = 75;
    s.Kapertage = 0;
    s.Ortscode = -1;
    s.Flottenort = London;
    s.Geld = 1000;
    s.FKap = s.Gkap = s.FRaum = s.GRaum = Starttonnage[0];
    for (int32_t& l : s.Ladung) l = 0;
    // Merchants 0..3 get the start cargo even when the computer sails them.
    if (i < AnzahlMenschen)
        for (int w : {9, 10, 11}) s.Ladung[w] = 20 * Warentypen[w].Einheit;
    GibErstesSchiff(s, i, menschen);
    LeereFlotte(s);
    for (uint8_t& b : s.Reserve2365) b = 0;
    for (uint8_t& b : s.Reserve2545) b = 0;
    for (int t = 0; t < AnzahlStaedte; ++t) {
        for (Bauauftrag& b : Bauauftraege[t]) b.Bautage = b.Abholtage = 0, b.Besitzer = Niemand, b.Typ = KeinSchiff;
        for (Werftplatz& w : Werftplaetze[t]) w.Rumpftage = w.Segeltage = w.Liegetage = 0, w.Typ = KeinSchiff;
    }
    if (i < AnzahlMenschen && s.Spielerstatus == 2) GibLondonerLager(i);
}

int NeuerSpielerWartet() {
    for (int i = 0; i < AnzahlMenschen; ++i)
        if (Spielerliste[i].Spielerstatus == 2) return 1;
    return 0;
}

void DruckeWarenstand() {
    static bool kopfGedruckt = false;
    if (!kopfGedruckt) {
        for (int w = 0; w < 14; ++w) std::printf("%-10.10s|", Texte.Ware[w].c_str());
        std::printf("\n");
        kopfGedruckt = true;
    }
    const Stadt& s = Staedte[AktuelleStadt >= 0 && AktuelleStadt < AnzahlStaedte ? AktuelleStadt : 0];
    std::printf("%2d.%2d ", Monatstag, Monat + 1);
    for (int w = 0; w < 14; ++w) std::printf("%5d/%4d|", s.Warenbestand[w] / Warentypen[w].Einheit, s.Preis[w]);
    std::printf("\n");
}

void ZeigeWarenpreise() {
    const int zeile = FontHoehe() + 1;
    for (int w = 0; w < AnzahlWaren; ++w) {
        const int x = w < 15 ? 20 : 330;
        const int y = 30 + (w % 15) * zeile;
        SchreibeText(y, x, 180, Texte.Ware[w].c_str(), 0, 0);
        SchreibeText(y, x + 190, 110, fmt::format("{} Pfund", Grundpreis[w]).c_str(), 0, 0);
    }
    while (!MausTasten()) {
    }
    while (MausTasten()) {
    }
}
