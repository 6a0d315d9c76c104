// Expanding the readable goods table into the game's data files.
#include "game/world/regeldaten.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace {

// The game's kilograms per unit and target populations, kept here too so that the data builder
// needs no running game; a test holds them equal to the game's tables.
constexpr int32_t KgJeEinheit[30] = {64, 176, 190, 159, 159, 143, 1,  2420, 150, 130, 112, 144, 175, 180,  112,
                                     8,  42,  36,  35,  35,  31,  85, 95,   105, 12,  2,   1,   5,   1200, 1000};
constexpr int32_t Einwohnerziel[13] = {48000, 25000, 80000, 65000, 23000, 28000, 28000,
                                       30000, 85000, 28000, 50000, 42000, 42000};

constexpr int Grundwert = 20;  ///< consumption and production of a market in balance
constexpr int JeStaerke = 10;

constexpr std::string_view Stadtnamen[13] = {"Hamburg",    "Edinburgh", "London",   "Antwerpen", "LeHavre",
                                             "LaRochelle", "Bayonne",   "LaCoruna", "Lissabon",  "Cadiz",
                                             "Barcelona",  "Algier",    "Irland"};

struct Jahreszeit {
    std::string_view name;
    std::array<bool, 12> monate;
};
constexpr Jahreszeit Jahreszeiten[] = {
    {"jahr", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},   {"sommer", {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}},
    {"winter", {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1}}, {"fruehjahr", {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"ernte", {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}},  {"herbst", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0}},
};

std::string_view Beschnitten(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Woerter(std::string_view s) {
    std::vector<std::string_view> w;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
        const size_t a = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') ++i;
        if (i > a) w.push_back(s.substr(a, i - a));
    }
    return w;
}

bool Zahl(std::string_view s, int32_t& wert) {
    s = Beschnitten(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc{} && ende == s.data() + s.size();
}

/// "ware NR NAME | UNIT | FACTOR | PRICE".
bool LiesWare(std::string_view zeile, Warenquelle& q, std::string& grund) {
    std::vector<std::string_view> teile;
    for (size_t a = 0;;) {
        const size_t b = zeile.find('|', a);
        teile.push_back(Beschnitten(zeile.substr(a, b == std::string_view::npos ? b : b - a)));
        if (b == std::string_view::npos) break;
        a = b + 1;
    }
    if (teile.size() != 4) return grund = "expected: ware NR NAME | UNIT | FACTOR | PRICE", false;
    const auto kopf = Woerter(teile[0]);
    int32_t nr = -1;
    if (kopf.size() < 3 || !Zahl(kopf[1], nr) || nr < 0 || nr > 29) return grund = "good number 0..29 expected", false;
    Warenquelle::Ware& w = q.Waren[nr];
    if (w.Gesetzt) return grund = "good given twice", false;
    const size_t nameAnfang = teile[0].find(kopf[2]);
    w.Name = std::string(teile[0].substr(nameAnfang));
    w.Einheit = std::string(teile[1]);
    if (!Zahl(teile[2], w.Faktor) || w.Faktor < 1) return grund = "factor must be 1 or more", false;
    // Below 3 the price has no room between its floor and its top.
    if (!Zahl(teile[3], w.Preis) || w.Preis < 3) return grund = "base price must be 3 or more", false;
    w.Gesetzt = true;
    return true;
}

/// "NR TOWN +S SEASON [+S SEASON] TOWN ...".
bool LiesHandel(std::string_view zeile, Warenquelle& q, std::string& grund) {
    const auto w = Woerter(zeile);
    int32_t nr = -1;
    if (!Zahl(w[0], nr) || nr < 0 || nr > 29) return grund = "good number 0..29 expected", false;
    std::vector<int> staedte;
    size_t i = 1;
    while (i < w.size()) {
        if (w[i] == "alle") {
            staedte.clear();
            for (int t = 0; t < 13; ++t) staedte.push_back(t);
        } else if (const auto* s = std::ranges::find(Stadtnamen, w[i]); s != std::end(Stadtnamen)) {
            staedte = {static_cast<int>(s - std::begin(Stadtnamen))};
        } else {
            int32_t staerke = 0;
            const char vorzeichen = w[i].front();
            if ((vorzeichen != '+' && vorzeichen != '-') || !Zahl(w[i].substr(1), staerke) || staerke < 1 ||
                staerke > 9)
                return grund = fmt::format("\"{}\": a town, +S or -S (1..9) expected", w[i]), false;
            if (staedte.empty()) return grund = "a strength before any town", false;
            if (i + 1 >= w.size()) return grund = "a season expected after the strength", false;
            const auto* z = std::ranges::find_if(Jahreszeiten, [&](const Jahreszeit& j) { return j.name == w[i + 1]; });
            if (z == std::end(Jahreszeiten)) return grund = fmt::format("unknown season \"{}\"", w[i + 1]), false;
            for (int t : staedte)
                for (int m = 0; m < 12; ++m)
                    if (z->monate[m]) (vorzeichen == '+' ? q.Produktion : q.Verbrauch)[t][nr][m] += JeStaerke * staerke;
            i += 2;
            continue;
        }
        ++i;
    }
    return true;
}

}  // namespace

bool LiesWarenquelle(std::string_view text, Warenquelle& q, std::string& fehler) {
    q = Warenquelle{};
    for (auto& t : q.Verbrauch)
        for (auto& g : t)
            for (auto& m : g) m = Grundwert;
    for (auto& t : q.Produktion)
        for (auto& g : t)
            for (auto& m : g) m = Grundwert;
    int nummer = 0;
    for (size_t a = 0; a < text.size();) {
        const size_t b = std::min(text.find('\n', a), text.size());
        const std::string_view zeile = Beschnitten(text.substr(a, b - a));
        a = b + 1;
        ++nummer;
        if (zeile.empty() || zeile.front() == '#') continue;
        std::string grund;
        const bool ok = zeile.starts_with("ware ") ? LiesWare(zeile, q, grund) : LiesHandel(zeile, q, grund);
        if (!ok) {
            fehler = fmt::format("line {}: {}", nummer, grund);
            return false;
        }
    }
    for (int g = 0; g < 30; ++g)
        if (!q.Waren[g].Gesetzt) {
            fehler = fmt::format("good {} is missing", g);
            return false;
        }
    return true;
}

std::string BaueWarentabelle(const Warenquelle& q) {
    std::string text;
    auto zeile = [&](const int32_t(&werte)[12]) {
        text += '>';
        for (int m = 0; m < 12; ++m) text += fmt::format("{}{}", m ? "," : "", werte[m]);
        text += ";\n";
    };
    for (int t = 0; t < 13; ++t) {
        for (int g = 0; g < 30; ++g) zeile(q.Verbrauch[t][g]);
        for (int g = 0; g < 30; ++g) zeile(q.Produktion[t][g]);
    }
    for (int g = 0; g < 30; ++g) text += fmt::format(">{};\n", q.Waren[g].Faktor);
    for (int g = 0; g < 30; ++g) text += fmt::format(">{};\n", q.Waren[g].Preis);
    return text;
}

std::string BaueWarenbestand(const Warenquelle& q) {
    std::string text;
    for (int g = 0; g < 30; ++g) {
        text += '>';
        for (int t = 0; t < 13; ++t) {
            int64_t saldo = 0;
            for (int m = 0; m < 12; ++m) saldo += q.Produktion[t][g][m] - q.Verbrauch[t][g][m];
            // Demand at the base price; a maker starts full, a taker nearly empty.
            const int64_t bedarf = int64_t{q.Waren[g].Faktor} * Einwohnerziel[t] / 1000;
            const int64_t kg = saldo > 0 ? bedarf * 2 : saldo < 0 ? bedarf / 4 : bedarf;
            text += fmt::format("{}{}", t ? "," : "", kg / KgJeEinheit[g]);
        }
        // A trailing comma ends the last number, so the reader's search stays in this record.
        text += ",\n";
    }
    return text;
}

bool RegeldatenPassenZumSpiel(const int32_t einheiten[30], const int32_t einwohner[13]) {
    return std::equal(einheiten, einheiten + 30, KgJeEinheit) && std::equal(einwohner, einwohner + 13, Einwohnerziel);
}
