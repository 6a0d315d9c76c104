#include "game/ui/klickflaechen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/spielzustand.h"
#include "game/ui/hotspots.h"
#include "game/ui/ortsbild.h"
#include "present/einblendung.h"
#include "present/klaenge.h"
#include "present/schmu.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/input/maus.h"

Klickflaeche Klickflaechen[AnzahlKlickflaechen];
uint8_t KlickflaecheAngezeigt[AnzahlKlickflaechen];

namespace {

constexpr int32_t Dateigroesse = 8000;

/// A signed decimal at the start of a field: blanks skipped, an optional sign, digits up to the
/// first other character; no digits give 0.
int64_t Zahl(std::string_view feld) {
    size_t i = 0;
    while (i < feld.size() && feld[i] == ' ') ++i;
    bool negativ = false;
    if (i < feld.size() && (feld[i] == '-' || feld[i] == '+')) negativ = feld[i++] == '-';
    int64_t wert = 0;
    for (; i < feld.size() && feld[i] >= '0' && feld[i] <= '9'; ++i)
        wert = std::min<int64_t>(wert * 10 + (feld[i] - '0'), 1'000'000'000);
    return negativ ? -wert : wert;
}

std::string OhneLeerzeichen(std::string_view feld) {
    std::string aus;
    for (const char c : feld)
        if (c != ' ') aus += c;
    return aus;
}

int Stadtnummer(const std::string& wort, int bisher) {
    constexpr const char* Worte[] = {"HAMBURG", "EDINBURGH", "LONDON",   "ANTWERPEN", "LEHAVRE",   "LAROCHELLE",
                                     "BAYONNE", "LACORUNA",  "LISSABON", "CADIZ",     "BARCELONA", "ALGIER"};
    for (int t = 0; t < 12; ++t)
        if (wort == Worte[t]) return t;
    return wort == "OFFENESEE" ? 15 : bisher;
}

/// Reads one area line (without its line end) into `f`. Every field ends at its ';' or at the end
/// of the line, so a short line leaves the rest of its fields empty.
void LeseZeile(std::string_view zeile, Klickflaeche& f) {
    size_t p = 0;
    const auto feld = [&](size_t grenze) {
        const size_t ende = std::min(zeile.find(';', p), zeile.size());
        std::string_view inhalt = zeile.substr(p, ende - p);
        p = std::min(ende + 1, zeile.size());
        return inhalt.substr(0, std::min(inhalt.size(), grenze));
    };
    f.Questnummer = static_cast<int32_t>(std::clamp<int64_t>(Zahl(feld(20)), -1'000'000, 1'000'000));
    f.Stadt = Stadtnummer(GrossText(OhneLeerzeichen(feld(20))), f.Stadt);
    f.Bild.Setze(OhneLeerzeichen(feld(12)).substr(0, 12));
    f.Name.Setze(GrossText(OhneLeerzeichen(feld(SIZE_MAX))));
    // The caption lies between the next two quotes; what follows them up to ';' is ignored.
    const size_t auf = zeile.find('"', p);
    if (auf != std::string_view::npos) {
        const size_t zu = zeile.find('"', auf + 1);
        const size_t ende = zu == std::string_view::npos ? zeile.size() : zu;
        f.Beschriftung.Setze(zeile.substr(auf + 1, ende - auf - 1));
        p = std::min(ende, zeile.size());
    }
    feld(SIZE_MAX);
    const int64_t x = Zahl(feld(90)), y = Zahl(feld(90)), w = Zahl(feld(90));
    const int64_t h = Zahl(zeile.substr(p, std::min<size_t>(zeile.size() - p, 90)));
    const auto passend = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -100'000, 100'000)); };
    f.X = passend(x * 2);
    f.Y = passend(y * 12 / 5);
    f.W = passend(w * 2);
    f.H = passend(h * 12 / 5);
}

bool Gueltig(const Klickflaeche& f) {
    return f.W > 0 && f.H > 0 && f.X >= 0 && f.X <= 10000 && f.Y >= 0 && f.Y <= 10000 && f.Questnummer >= 0 &&
           f.Questnummer <= 1000;
}

}  // namespace

void LeseKlickflaechen(const char* text, int32_t laenge) {
    for (Klickflaeche& f : Klickflaechen) f = Klickflaeche{};
    std::fill(std::begin(KlickflaecheAngezeigt), std::end(KlickflaecheAngezeigt), uint8_t{0});
    const std::string_view alles(text ? text : "", text ? static_cast<size_t>(std::clamp(laenge, 0, Dateigroesse)) : 0);
    const std::string_view inhalt = alles.substr(0, std::min(alles.find('\0'), alles.size()));
    size_t p = 0;
    const auto zeilenende = [&](size_t von) { return std::min(inhalt.find_first_of("\r\n", von), inhalt.size()); };
    const auto naechsteZeile = [&](size_t ende) {
        size_t q = ende;
        if (q < inhalt.size() && inhalt[q] == '\r') ++q;
        if (q < inhalt.size() && inhalt[q] == '\n') ++q;
        return q;
    };
    for (int n = 0; n < AnzahlKlickflaechen && p < inhalt.size(); ++n) {
        if (inhalt[p] == '/') {
            const size_t lf = inhalt.find('\n', p);
            p = lf == std::string_view::npos ? inhalt.size() : lf + 1;
            if (p >= inhalt.size()) break;
        }
        const size_t ende = zeilenende(p);
        Klickflaeche& f = Klickflaechen[n];
        f.Stadt = 0;
        LeseZeile(inhalt.substr(p, ende - p), f);
        p = naechsteZeile(ende);
    }
    for (Klickflaeche& f : Klickflaechen)
        if (!Gueltig(f)) f.Questnummer = -1;
}

void LadeKlickflaechen() {
    std::vector<char> puffer(Dateigroesse, '\0');
    const std::string name = std::string(Questpfad.Sicht()) + "maus.kor";
    const int gelesen = LeseDateiTeil(name.c_str(), puffer.data(), Dateigroesse, 0, 0);
    LeseKlickflaechen(puffer.data(), gelesen > 0 ? gelesen : 0);
}

namespace {

struct Figur {
    const char* Bild;
    const char* Name;
    const Hotspot* Flaeche;
    const Hotspot* Bedingung = nullptr;  ///< answers only while this hotspot is on
};

const Figur Figuren[] = {
    {"KAJUETE.PIZ", "KARTE", &Kajuetenklickflaeche[0]},
    {"KAJUETE.PIZ", "KAJUETENTUER", &Kajuetenklickflaeche[1]},
    {"KAJUETE.PIZ", "KAJUETENKISTE", &Kajuetenklickflaeche[4]},
    {"HAENDLE0.PIZ", "HAENDLER", &Haendlerklickflaeche[0][1]},
    {"HAENDLE0.PIZ", "HAENDLERTUER", &Haendlerklickflaeche[0][2]},
    {"HAENDLE0.PIZ", "HAENDLERKORB", &Haendlerklickflaeche[0][3]},
    {"HAENDLE0.PIZ", "HAENDLERKISTE", &Haendlerklickflaeche[0][4]},
    {"HAENDLE1.PIZ", "HAENDLER", &Haendlerklickflaeche[1][1]},
    {"HAENDLE1.PIZ", "HAENDLERTUER", &Haendlerklickflaeche[1][2]},
    {"HAENDLE1.PIZ", "HAENDLERKORB", &Haendlerklickflaeche[1][3]},
    {"HAENDLE1.PIZ", "HAENDLERKISTE", &Haendlerklickflaeche[1][4]},
    {"ALGIHNDL.PIZ", "HAENDLER", &Haendlerklickflaeche[3][1]},
    {"ALGIHNDL.PIZ", "HAENDLERTUER", &Haendlerklickflaeche[3][2]},
    {"ALGIHNDL.PIZ", "HAENDLERKORB", &Haendlerklickflaeche[3][3]},
    {"ALGIHNDL.PIZ", "HAENDLERKISTE", &Haendlerklickflaeche[3][4]},
    {"LAGER.PIZ", "ZUNFTMEISTER", &Lagerklickflaeche[0][1]},
#define KORD_TAVERNE(bild, v)                                                                                 \
    {bild, "WIRT", &Tavernenklickflaeche[v][2]}, {bild, "TAVERNENTUER", &Tavernenklickflaeche[v][4]},         \
        {bild, "TAVERNENTUERHINTEN", &Tavernenklickflaeche[v][5]},                                            \
        {bild, "GRUPPEAMTISCH", &Tavernenklickflaeche[v][0]}, {bild, "GAESTE1", &Tavernenklickflaeche[v][6]}, \
        {bild, "KAPITAINE", &Tavernenklickflaeche[v][7], &Tavernenklickflaeche[v][7]}, {                      \
        bild, "PKAPITAINE", &Tavernenklickflaeche[v][6], &Tavernenklickflaeche[v][6]                          \
    }
    KORD_TAVERNE("TAVERNE.PIZ", 0),
    KORD_TAVERNE("ALGITVRN.PIZ", 1),
    KORD_TAVERNE("TAVERNE2.PIZ", 2),
#undef KORD_TAVERNE
    {"GESANDTS.PIZ", "GESANDTSCHAFT1", &Gesandtschaftsklickflaeche[1][3]},
    {"GESANDT1.PIZ", "GESANDTSCHAFT1", &Gesandtschaftsklickflaeche[0][3]},
    {"WERFT.PIZ", "HAFENMEISTER", &Werftklickflaeche[0][7]},
    {"ALGIWRFT.PIZ", "HAFENMEISTER", &Werftklickflaeche[1][7]},
};

constexpr const char* Gebaeudeworte[11] = {"KAJUETE",           "WERFT",   "KERKER",  "LAGER",         "LADEN",
                                           "THRONSAAL",         "TAVERNE", "RATHAUS", "GESANDTSCHAFT", "KIRCHE",
                                           "SONDERKLICKFLAECHE"};
/// The building of each pending choice code, or nullptr.
const char* GebaeudeZumCode(int code) {
    switch (code) {
        case 10: return "KAJUETE";
        case 2: return "WERFT";
        case 4: return "KERKER";
        case 5: return "LAGER";
        case 3: return "LADEN";
        case 15: return "THRONSAAL";
        case 6: return "TAVERNE";
        case 7: return "RATHAUS";
        case 8: return "GESANDTSCHAFT";
        case 9: return "KIRCHE";
        default: return nullptr;
    }
}

bool Drin(const Hotspot& h) {
    return MausImBereich(h.X, h.Y, h.W, h.H) != 0;
}

bool AufStadtansicht() {
    const int stadt = AktuelleStadt;
    return stadt >= 0 && stadt < 13 && GleichOhneFall(Ortsbildname.c_str(), Ortsmedien[stadt].Bild.c_str());
}

void Beschrifte(int i, bool zeigen) {
    const Klickflaeche& f = Klickflaechen[i];
    const int fh = FontHoehe();
    const int tw = TextBreite(f.Beschriftung.c_str());
    int x = f.X;
    if (x + tw > 1920) x = 1920 - tw - 10;
    const int b = f.Y - fh - 1;
    if (OrtsanimationGeladen == 1) {
        NeueEinblendung(b, x, 300, f.Beschriftung.c_str(), zeigen ? 0 : -1, 0);
        return;
    }
    const char* text = zeigen ? f.Beschriftung.c_str() : " ";
    SetzeTextFarbe(0);
    SchreibeText(b - 1, x - 1, 300, text, Linksbuendig, 1);
    SetzeTextFarbe(5);
    SchreibeText(b, x, 300, text, Linksbuendig, zeigen ? 0 : 1);
}

}  // namespace

int KlickflaecheGetroffen(char* name) {
    if (!name) return 0;
    MacheGross(name);
    const std::string_view gesucht = name;
    if (gesucht == "TUERNACHDRAUSSEN" && MausTasten() == MausRechts) return 1;

    if (AufStadtansicht()) {
        for (int i = 0; i < 11; ++i)
            if (gesucht == Gebaeudeworte[i] && Drin(Gebaeudeklickflaeche[AktuelleStadt][i])) return 1;
        const char* gewaehlt = GebaeudeZumCode(Questdaten.Menuecode);
        if (gewaehlt && gesucht == gewaehlt) return 1;
    }

    const char* bild = Ortsbildname.c_str();
    for (const Figur& f : Figuren) {
        if (gesucht != f.Name || !GleichOhneFall(bild, f.Bild)) continue;
        if (f.Bedingung && f.Bedingung->An != 1) continue;
        if (Drin(*f.Flaeche)) return 1;
    }
    for (const FesteFlaeche& f : FesteFlaechen) {
        if (gesucht != f.Name || !GleichOhneFall(bild, f.Bild)) continue;
        if (std::string_view(f.Name) == "VORRAUM1" && AktuelleStadt != 2) continue;
        if (MausImBereich(f.X, f.Y, f.W, f.H)) return 1;
    }

    SetzeTextFarbe(5);
    if (Questdaten.Fortsetzen != 1) return 0;
    for (int i = 0; i < AnzahlKlickflaechen; ++i) {
        const Klickflaeche& f = Klickflaechen[i];
        if (f.Questnummer == -1 || f.Questnummer != Questdaten.Questnummer) continue;
        if (f.Stadt != AktuelleStadt && f.Stadt != 15) continue;
        if (!GleichOhneFall(f.Bild.c_str(), bild) || gesucht != f.Name.Sicht()) continue;
        if (MausImBereich(f.X, f.Y, f.W, f.H)) {
            if (KlickflaecheAngezeigt[i] != 1) {
                Beschrifte(i, true);
                KlickflaecheAngezeigt[i] = 1;
            }
            return 1;
        }
        if (KlickflaecheAngezeigt[i] == 1) {
            Beschrifte(i, false);
            KlickflaecheAngezeigt[i] = 0;
        }
    }
    return 0;
}

int KlickflaecheGetroffen(const char* name) {
    // A copy on the stack: the test runs many times a pass and allocates nothing.
    Text<64> kopie;
    kopie.Setze(name ? name : "");
    return KlickflaecheGetroffen(kopie.Daten());
}
