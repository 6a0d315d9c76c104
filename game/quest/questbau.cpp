#include "game/quest/questbau.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "game/quest/questvariablen.h"
#include "game/state/masken.h"
#include "game/state/spielzustand.h"
#include "game/ui/ortsliste.h"
#include "scrmodul/core/zeichen.h"

namespace {

// A place the game shows without bild.ini: the current town's building or harbour.
bool IstGebaeudeort(const std::string& name) {
    return name == Hafenbildwort || std::ranges::find(Gebaeudeorte, name) != std::end(Gebaeudeorte);
}

constexpr const char* Trenner = "== TEXTE ==";
constexpr const char* Spezialwoerter[] = {"STOP", "ENDE", "ZIEL", "SEESCHLACHT", "FECHTSZENE", "SCHIFFSABGABE"};
constexpr const char* Ausdruecke[] = {"WAREHAUS[", "WARESCHIFF[", "WARE[", "WARENPREIS[", "ANSEHENSTADT("};
constexpr const char* Platzhalterregeln[] = {"HAENDLERNAME(", "STADTNAME[",    "WARE[",
                                             "WARENPREIS[",   "WARENEINHEIT[", "WARENNAME[",
                                             "WARESCHIFF[",   "WAREHAUS[",     "ANSEHENSTADT("};

std::vector<std::string> Woerter(std::string_view zeile) {
    std::vector<std::string> w;
    size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && zeile[i] == ' ') ++i;
        size_t k = i;
        while (k < zeile.size() && zeile[k] != ' ') ++k;
        if (k > i) w.emplace_back(zeile.substr(i, k - i));
        i = k;
    }
    return w;
}

bool Enthaelt(const std::string& s, const char* const* liste, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (s.find(liste[i]) != std::string::npos) return true;
    return false;
}

// The names the quest engine binds, read off a binding of a throw-away state.
struct Namen {
    std::set<std::string> Zahlen, Texte;
    Namen() {
        auto zahlen = std::make_unique<QuestvariableSatz[]>(300);
        auto texte = std::make_unique<TextvariableSatz[]>(20);
        auto icons = std::make_unique<Questicon[]>(30);
        std::copy(std::begin(Questvariable), std::end(Questvariable), zahlen.get());
        std::copy(std::begin(Textvariable), std::end(Textvariable), texte.get());
        std::copy(std::begin(Questicons), std::end(Questicons), icons.get());
        QuestVariablenBinden();
        QuestVariablenAuffrischen();
        for (const auto& v : Questvariable)
            if (!v.Name.Leer()) Zahlen.insert(std::string(v.Name.Sicht()));
        for (const auto& v : Textvariable)
            if (!v.Name.Leer()) Texte.insert(std::string(v.Name.Sicht()));
        std::copy(zahlen.get(), zahlen.get() + 300, std::begin(Questvariable));
        std::copy(texte.get(), texte.get() + 20, std::begin(Textvariable));
        std::copy(icons.get(), icons.get() + 30, std::begin(Questicons));
    }
};

bool IstZahl(const std::string& w) {
    return !w.empty() && ((w[0] >= '0' && w[0] <= '9') || std::strchr("\"#-+/=<>!$%&(){}[]?,@|;:^", w[0]));
}

struct Pruefer {
    const std::string& datei;
    std::vector<std::string>& fehler;
    const Namen& namen;
    void Fehler(int zeile, const std::string& text) { fehler.push_back(fmt::format("{}:{}: {}", datei, zeile, text)); }
    // A value word: a number, a variable, RANDOM(n) or a goods or standing expression.
    void Wert(int zeile, const std::string& w) {
        if (w.empty() || IstZahl(w) || w.rfind("RANDOM(", 0) == 0 || namen.Zahlen.count(w) ||
            Enthaelt(w, Ausdruecke, std::size(Ausdruecke)))
            return;
        Fehler(zeile, fmt::format("unknown variable \"{}\"", w));
    }
};

}  // namespace

namespace {

// The keys of a bild.ini text, each with the layout digit of its first entry (the one the game finds).
std::map<std::string, char> BildIniEintraege(std::string_view text) {
    std::map<std::string, char> eintraege;
    for (size_t i = text.find('>'); i != std::string_view::npos; i = text.find('>', i + 1)) {
        size_t k = i + 1;
        std::string name;
        while (k < text.size() && text[k] != ' ' && text[k] != '=' && text[k] != '\n' && text[k] != '\r')
            name += Gross(text[k++]);
        if (name.empty()) continue;
        const size_t zeilenende = std::min(text.find('\n', k), text.size());
        const size_t komma = text.find(',', k);
        const char ziffer = komma < zeilenende && komma + 1 < text.size() ? text[komma + 1] : '0';
        eintraege.emplace(name, ziffer);
    }
    return eintraege;
}

std::set<std::string> EintraegeMitLayout(std::string_view text, bool pinsel) {
    std::set<std::string> namen;
    for (const auto& [name, ziffer] : BildIniEintraege(text))
        if ((ziffer == '2') == pinsel) namen.insert(name);
    return namen;
}

}  // namespace

std::set<std::string> BildnamenAusBildIni(std::string_view text) {
    return EintraegeMitLayout(text, false);
}

std::set<std::string> PinselnamenAusBildIni(std::string_view text) {
    return EintraegeMitLayout(text, true);
}

bool BaueQuest(std::string_view quelle, const std::string& name, Questbau& aus, const std::set<std::string>* bilder,
               const std::set<std::string>* pinsel) {
    aus = Questbau{};
    static const Namen namen;
    Pruefer p{name, aus.Fehler, namen};

    // Split into logic lines and text lines, keeping the source line numbers.
    std::vector<std::pair<int, std::string>> logik, texte;
    bool imText = false;
    int nr = 0;
    for (size_t i = 0; i <= quelle.size();) {
        const size_t e = std::min(quelle.find('\n', i), quelle.size());
        std::string zeile(quelle.substr(i, e - i));
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        ++nr;
        if (zeile == Trenner)
            imText = true;
        else if (imText ? !zeile.empty() : zeile.rfind("//", 0) != 0 && !zeile.empty())
            (imText ? texte : logik).emplace_back(nr, zeile);
        if (e >= quelle.size()) break;
        i = e + 1;
    }

    // The texts and their numbers.
    std::set<int> nummern;
    for (const auto& [z, t] : texte) {
        const auto doppel = t.find(':');
        const auto blank = t.find(' ', doppel == std::string::npos ? 0 : doppel);
        if (doppel == std::string::npos || blank == std::string::npos || blank == doppel + 1) {
            p.Fehler(z, "a text line must read \"T:n text\"");
            continue;
        }
        nummern.insert(std::atoi(t.c_str() + doppel + 1));
        // Every placeholder must be one the game can fill.
        for (size_t a = t.find('<'); a != std::string::npos; a = t.find('<', a + 1)) {
            const auto b = t.find('>', a);
            if (b == std::string::npos) break;
            const std::string ph = GrossText(t.substr(a + 1, b - a - 1));
            if (!namen.Zahlen.count(ph) && !namen.Texte.count(ph) &&
                !Enthaelt(ph, Platzhalterregeln, std::size(Platzhalterregeln)))
                p.Fehler(z, fmt::format("unknown placeholder <{}>", ph));
        }
    }

    // Labels, then every command.
    std::map<std::string, size_t> marken;
    for (size_t i = 0; i < logik.size(); ++i) {
        const auto w = Woerter(logik[i].second);
        if (w.size() < 2 || w[0] != "#1") continue;
        // The interpreter jumps to the first of two equal labels: the second would be dead text.
        const auto [it, neu] = marken.emplace(GrossText(w[1]), i);
        if (!neu)
            p.Fehler(logik[i].first,
                     fmt::format("label \"{}\" is already defined in line {}", w[1], logik[it->second].first));
    }
    std::vector<std::vector<size_t>> weiter(logik.size() + 1);
    std::vector<bool> endet(logik.size(), false);
    const size_t ende = logik.size();
    auto marke = [&](int z, const std::string& m) -> size_t {
        const auto it = marken.find(GrossText(m));
        if (it == marken.end()) {
            p.Fehler(z, fmt::format("unknown label \"{}\"", m));
            return ende;
        }
        return it->second;
    };
    auto textnummer = [&](int z, const std::string& wort) {
        const auto d = wort.find(':');
        if (d == std::string::npos) return;
        const int n = std::atoi(wort.c_str() + d + 1);
        if (!nummern.count(n)) p.Fehler(z, fmt::format("unknown text number {}", n));
    };
    for (size_t i = 0; i < logik.size(); ++i) {
        const int z = logik[i].first;
        const std::string& zeile = logik[i].second;
        const auto w = Woerter(zeile);
        auto& nach = weiter[i];
        const std::string befehl = w.empty() ? "" : w[0];
        const bool folgt =
            !(befehl == "#10" && w.size() >= 2 && (GrossText(w[1]) == "ENDE" || GrossText(w[1]) == "STOP"));
        if (befehl == "#3") {
            if (w.size() < 6) {
                p.Fehler(z, "a condition reads \"#3 A op B X LABEL\"");
            } else {
                const std::string a = GrossText(w[1]), b = GrossText(w[3]);
                if (a != "INVENT" && a != "PASSAGIER") p.Wert(z, a), p.Wert(z, b);
                nach.push_back(marke(z, w[5]));
            }
        } else if (befehl == "#10" && w.size() >= 2) {
            const std::string n = GrossText(w[1]);
            if (n == "STOP") {
                if (w.size() < 3)
                    p.Fehler(z, "STOP needs a label");
                else
                    nach.push_back(marke(z, w[2]));
                if (zeile.find('>') == std::string::npos && zeile.find(':') == std::string::npos)
                    p.Fehler(z, "STOP needs a condition \"> A c B\" or \": AREA\"");
                if (w.size() >= 6 && w[3] == ">")
                    p.Wert(z, GrossText(w[4])), p.Wert(z, GrossText(w[6 < w.size() ? 6 : 5]));
                endet[i] = true;
            } else if (n == "ENDE") {
                endet[i] = true;
            } else if (n == "ZIEL") {
                if (w.size() < 3 || !namen.Zahlen.count(GrossText(w[2])))
                    p.Fehler(z, fmt::format("unknown destination \"{}\"", w.size() < 3 ? "" : w[2]));
            } else if (std::find(std::begin(Spezialwoerter), std::end(Spezialwoerter), n) == std::end(Spezialwoerter)) {
                // An assignment: the operator must be followed by its value.
                std::string ziel = n;
                const auto op = zeile.find_first_of("=+-*/", zeile.find(w[1]) + w[1].size());
                if (op == std::string::npos && zeile.find("MINIMUM") == std::string::npos &&
                    zeile.find("MAXIMUM") == std::string::npos) {
                    p.Fehler(z, "an assignment needs an operator");
                } else if (op != std::string::npos && (op + 1 >= zeile.size() || zeile[op + 1] == ' ')) {
                    p.Fehler(z, "a blank after the operator: the value would be empty");
                } else if (op != std::string::npos) {
                    size_t e = zeile.find(' ', op + 1);
                    p.Wert(z, GrossText(zeile.substr(op + 1, e == std::string::npos ? std::string::npos : e - op - 1)));
                }
                if (ziel != "ANSEHENSTADT" && ziel != "ANSEHENLAND" && !namen.Zahlen.count(ziel) &&
                    ziel.find("WARESCHIFF[") == std::string::npos && ziel.find("WAREHAUS[") == std::string::npos &&
                    ziel.find("ANSEHENSTADT(") == std::string::npos)
                    p.Fehler(z, fmt::format("unknown variable \"{}\"", ziel));
            }
        } else if (befehl == "#20") {
            if (w.size() < 2)
                p.Fehler(z, "#20 needs a label");
            else
                nach.push_back(marke(z, w[1]));
        } else if (befehl == "#6" || befehl == "#8") {
            // The text reference on this or the next line.
            size_t k = i;
            if (zeile.find(':') == std::string::npos && i + 1 < logik.size()) k = i + 1;
            for (const auto& wort : Woerter(logik[k].second))
                if (wort.find(':') != std::string::npos) textnummer(logik[k].first, wort);
        } else if (befehl == "#4" && w.size() >= 3 && GrossText(w[1]) == "BILD" && bilder &&
                   !bilder->count(GrossText(w[2])) && !IstGebaeudeort(GrossText(w[2]))) {
            p.Fehler(z, fmt::format("unknown picture \"{}\"", w[2]));
        } else if (befehl == "#7" || befehl == "#2") {
            const bool dialog = befehl == "#7";
            for (size_t k = i + 1; k < logik.size() && logik[k].second.rfind("#", 0) != 0; ++k) {
                const auto ow = Woerter(logik[k].second);
                if (ow.empty() || (dialog ? ow[0][0] != 'S' : (ow[0][0] != 'K' && ow[0][0] != 'k'))) continue;
                if (dialog) {
                    textnummer(logik[k].first, ow[0]);
                    size_t m = 1;
                    if (m < ow.size() && ow[m][0] == '>') {
                        while (m < ow.size() && ow[m].find(')') == std::string::npos) ++m;
                        ++m;
                    }
                    if (m < ow.size())
                        nach.push_back(marke(logik[k].first, ow[m]));
                    else
                        p.Fehler(logik[k].first, "an option needs a label");
                } else if (ow.size() >= 3) {
                    nach.push_back(marke(logik[k].first, ow[2]));
                } else {
                    p.Fehler(logik[k].first, "a place option reads \"Kid AREA LABEL\"");
                }
            }
            if (dialog) endet[i] = false;
        } else if (befehl == "#12") {
            // An icon key without a brush entry of its own would show the plain chest, and one that is a
            // location's key would keep whatever brush the slot held before.
            for (size_t k = i + 1; k < logik.size() && logik[k].second.rfind("INVENT", 0) == 0; ++k) {
                const std::string& eintrag = logik[k].second;
                const auto letztes = eintrag.rfind(',');
                const auto erstes = eintrag.find(',');
                if (!pinsel || erstes == std::string::npos || letztes == erstes) continue;
                const std::string icon =
                    GrossText(eintrag.substr(letztes + 1, eintrag.find(' ', letztes) - letztes - 1));
                if (!pinsel->count(icon))
                    p.Fehler(logik[k].first,
                             fmt::format("icon \"{}\" has no brush entry (layout 2) in bild.ini", icon));
            }
        } else if (befehl == "#5") {
            for (size_t k = i + 1; k < logik.size() && logik[k].second.rfind("#", 0) != 0; ++k)
                for (const auto& wort : Woerter(logik[k].second))
                    if (wort.rfind("T:", 0) == 0) textnummer(logik[k].first, wort);
        } else if (befehl == "#13") {
            for (size_t k = i; k < logik.size() && k <= i + 1; ++k)
                for (const auto& wort : Woerter(logik[k].second))
                    if (wort[0] == ':') textnummer(logik[k].first, "T" + wort);
        }
        const bool springt = befehl == "#20" || befehl == "#7" || befehl == "#2";
        if (folgt && !springt) nach.push_back(i + 1);
    }

    // Every path must end in ENDE or STOP, not run off the text.
    std::vector<int> besucht(logik.size() + 1, 0);
    std::vector<size_t> stapel{0};
    bool gemeldet = false;
    if (logik.empty()) p.Fehler(1, "the quest has no commands");
    std::vector<size_t> von(logik.size() + 1, ende);
    while (!stapel.empty() && !logik.empty()) {
        const size_t i = stapel.back();
        stapel.pop_back();
        if (i == ende) {
            if (!gemeldet) {
                const size_t letzte = von[ende] < logik.size() ? von[ende] : logik.size() - 1;
                p.Fehler(logik[letzte].first, "a path from here reaches neither ENDE nor STOP");
                gemeldet = true;
            }
            continue;
        }
        if (besucht[i]++) continue;
        for (size_t n : weiter[i]) {
            if (n == ende && von[ende] == ende) von[ende] = i;
            stapel.push_back(n);
        }
    }

    if (!aus.Fehler.empty()) return false;
    for (const auto& [z, t] : logik) {
        for (char c : t) aus.Logik.push_back(static_cast<uint8_t>(c) ^ DatenMaske);
        aus.Logik.push_back(0 ^ DatenMaske);
    }
    for (const auto& [z, t] : texte) {
        for (char c : t) aus.Texte.push_back(static_cast<uint8_t>(c));
        aus.Texte.push_back('\r');
        aus.Texte.push_back('\n');
    }
    if (aus.Logik.size() > 30000) aus.Fehler.push_back(fmt::format("{}: the logic is longer than 30000 bytes", name));
    if (aus.Texte.size() > 40000) aus.Fehler.push_back(fmt::format("{}: the texts are longer than 40000 bytes", name));
    return aus.Fehler.empty();
}
