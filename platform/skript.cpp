// The scripted host: no window, a virtual clock that polls and waits move on, and input from a
// script. A run is repeatable and far faster than real time.
#include "platform/skript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/maschine.h"
#include "platform/tasten.h"

namespace pc::intern {

namespace {

/// Virtual time that one poll of the program takes.
constexpr uint64_t AbfrageNs = 100'000;
/// How long, after the script's last step, input the program does not take delays the end.
constexpr uint64_t UngelesenNs = 60'000 * NsJeMs;
/// The pause that click, rclick, key and type leave after each step.
constexpr int Schrittpause = 100;

using Art = Skriptschritt::Art;

std::string_view Beschnitten(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// Words of the line; a word starting with '#' begins a comment.
std::vector<std::string_view> Woerter(std::string_view text) {
    std::vector<std::string_view> woerter;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        if (pos >= text.size() || text[pos] == '#') break;
        const std::size_t anfang = pos;
        while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        woerter.push_back(text.substr(anfang, pos - anfang));
    }
    return woerter;
}

std::optional<int> Zahl(std::string_view wort) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    if (fehler != std::errc() || ende != wort.data() + wort.size() || wert < 0) return std::nullopt;
    return wert;
}

std::string Klein(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ergebnis;
}

std::optional<int> Knopfname(std::string_view wort) {
    const std::string name = Klein(wort);
    if (name == "left") return 0;
    if (name == "right") return 1;
    return std::nullopt;
}

class Zeilenleser {
public:
    Zeilenleser(int zeile, std::vector<Skriptschritt>& schritte) : zeile_(zeile), schritte_(schritte) {}

    /// Empty when the line is good, else what is wrong with it.
    std::string Lies(std::string_view zeile) {
        zeile = Beschnitten(zeile);
        if (zeile.empty() || zeile.front() == '#') return {};
        const std::size_t trenner = std::min(zeile.find_first_of(" \t"), zeile.size());
        const std::string befehl = Klein(zeile.substr(0, trenner));
        const std::string_view rest = zeile.substr(trenner);
        if (befehl == "type") return Tippe(rest.empty() ? rest : rest.substr(1));
        const std::vector<std::string_view> w = Woerter(rest);

        if (befehl == "wait") {
            const auto ms = w.size() == 1 ? Zahl(w[0]) : std::nullopt;
            if (!ms) return "wait needs milliseconds";
            Warte(*ms);
        } else if (befehl == "move" || befehl == "click") {
            const auto x = w.size() == 2 ? Zahl(w[0]) : std::nullopt;
            const auto y = w.size() == 2 ? Zahl(w[1]) : std::nullopt;
            if (!x || !y) return befehl + " needs X and Y";
            Skriptschritt s = Neu(Art::Bewegen);
            s.x = *x;
            s.y = *y;
            schritte_.push_back(s);
            if (befehl == "click") Klicke(0);
        } else if (befehl == "rclick") {
            if (!w.empty()) return "rclick takes nothing";
            Klicke(1);
        } else if (befehl == "down" || befehl == "up") {
            const bool drueck = befehl == "down";
            const auto knopf = w.size() == 1 ? Knopfname(w[0]) : std::nullopt;
            if (w.size() > 1 || (w.size() == 1 && !knopf)) return befehl + " takes left or right";
            if (drueck && !knopf) return "down needs left or right";
            Knopf(knopf.value_or(-1), drueck);
        } else if (befehl == "key") {
            // The key's name is taken as it stands, so "key #" is the key '#'.
            const std::string_view rumpf = Beschnitten(rest);
            const std::string_view erstes = rumpf.substr(0, std::min(rumpf.find_first_of(" \t"), rumpf.size()));
            const auto taste = erstes.empty() ? std::nullopt : TasteVonName(erstes);
            if (!taste) return "unknown key '" + std::string(erstes) + "'";
            if (!Woerter(rumpf.substr(erstes.size())).empty()) return "key takes one name";
            Druecke(*taste);
        } else if (befehl == "shot") {
            if (w.size() != 1) return "shot needs a file name";
            Skriptschritt s = Neu(Art::Foto);
            s.pfad = w[0];
            schritte_.push_back(s);
        } else {
            return "unknown command '" + befehl + "'";
        }
        return {};
    }

private:
    Skriptschritt Neu(Art art) const {
        Skriptschritt s;
        s.art = art;
        s.zeile = zeile_;
        return s;
    }
    void Warte(int ms) {
        Skriptschritt s = Neu(Art::Warten);
        s.ms = ms;
        schritte_.push_back(s);
    }
    void Knopf(int knopf, bool gedrueckt) {
        Skriptschritt s = Neu(Art::Knopf);
        s.knopf = knopf;
        s.gedrueckt = gedrueckt;
        schritte_.push_back(s);
    }
    void Klicke(int knopf) {
        Warte(Schrittpause);
        Knopf(knopf, true);
        Warte(Schrittpause);
        Knopf(knopf, false);
        Warte(Schrittpause);
    }
    void Druecke(const Tastenereignis& taste) {
        Skriptschritt s = Neu(Art::Taste);
        s.taste = taste;
        schritte_.push_back(s);
        s.taste = {0, static_cast<uint8_t>(taste.scancode | 0x80), 0};
        schritte_.push_back(s);
        Warte(Schrittpause);
    }
    std::string Tippe(std::string_view text) {
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
        if (text.empty()) return "type needs a text";
        for (std::size_t pos = 0; pos < text.size();) {
            const char32_t zeichen = cp437::LeseUtf8(text, pos);
            const auto taste = TasteVonZeichen(zeichen);
            if (zeichen == 0xFFFD || !taste) return "type: a character outside code page 437";
            Druecke(*taste);
        }
        return {};
    }

    int zeile_;
    std::vector<Skriptschritt>& schritte_;
};

class Skripthost final : public Host {
public:
    Skripthost(std::string name, bool endeBeiSchluss, uint64_t uhr)
        : name_(std::move(name)), endeBeiSchluss_(endeBeiSchluss), uhr_(uhr), faellig_(uhr) {}

    void HaengeAn(std::string_view text) {
        const auto fehler = LiesSkript(text, zeilen_ + 1, schritte_);
        zeilen_ += static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                   (text.empty() || text.back() == '\n' ? 0 : 1);
        if (fehler) {
            std::fprintf(stderr, "%s:%s\n", name_.c_str(), fehler->c_str());
            std::fflush(stderr);
            std::exit(2);
        }
    }

    void VerwirfRest() {
        naechster_ = schritte_.size();
        faellig_ = uhr_;
        // A release that the dropped rest would have played must not be missing from the next script.
        gedrueckt_ = 0;
    }

    uint64_t Jetzt() override { return uhr_; }
    void Abfrage() override { uhr_ += AbfrageNs; }
    void WarteBis(uint64_t bis) override { uhr_ = std::max(uhr_, bis); }
    bool IstVirtuell() const override { return true; }
    bool BleibtNachStopp() const override { return true; }

    void HoleEreignisse() override {
        while (naechster_ < schritte_.size() && uhr_ >= faellig_) Fuehre(schritte_[naechster_++]);
        if (!endeBeiSchluss_ || naechster_ < schritte_.size() || uhr_ < faellig_) return;
        // Input still waits for the program to take it; keys that a screen waiting for a click
        // never reads would keep the run going for ever, so they hold the end back a while only.
        if (EingabeLeer() || uhr_ >= faellig_ + UngelesenNs) {
            std::fprintf(stderr, "%s: the script ran out before the program ended\n", name_.c_str());
            Beende(99);
        }
    }

private:
    void Fuehre(const Skriptschritt& s) {
        switch (s.art) {
            case Art::Warten: faellig_ = uhr_ + static_cast<uint64_t>(s.ms) * NsJeMs; break;
            case Art::Bewegen: MeldeZeiger(s.x, s.y); break;
            case Art::Knopf:
                for (int knopf = 0; knopf < 2; ++knopf) {
                    const bool gemeint = s.knopf == knopf || s.knopf < 0;
                    const bool gedrueckt = gedrueckt_ & (1 << knopf);
                    if (!gemeint || gedrueckt == s.gedrueckt) continue;
                    gedrueckt_ ^= 1 << knopf;
                    MeldeKnopf(knopf, s.gedrueckt);
                }
                break;
            case Art::Taste: MeldeTaste(s.taste); break;
            case Art::Foto:
                if (!Bildschirmfoto(s.pfad.c_str())) {
                    std::fprintf(stderr, "%s:%d: cannot write %s\n", name_.c_str(), s.zeile, s.pfad.c_str());
                    Beende(2);
                }
                break;
        }
    }

    std::string name_;
    bool endeBeiSchluss_;
    uint64_t uhr_, faellig_;
    std::vector<Skriptschritt> schritte_;
    std::size_t naechster_ = 0;
    int zeilen_ = 0;
    int gedrueckt_ = 0;
};

}  // namespace

std::optional<std::string> LiesSkript(std::string_view text, int ersteZeile, std::vector<Skriptschritt>& schritte) {
    int zeile = ersteZeile;
    while (!text.empty()) {
        const std::size_t ende = std::min(text.find('\n'), text.size());
        Zeilenleser leser(zeile, schritte);
        std::string fehler = leser.Lies(text.substr(0, ende));
        if (!fehler.empty()) return std::to_string(zeile) + ": " + fehler;
        text.remove_prefix(std::min(ende + 1, text.size()));
        ++zeile;
    }
    return std::nullopt;
}

std::unique_ptr<Host> ErzeugeSkripthost(const std::string& text, const std::string& name, bool endeBeiSchluss,
                                        uint64_t uhr) {
    auto host = std::make_unique<Skripthost>(name, endeBeiSchluss, uhr);
    host->HaengeAn(text);
    return host;
}

void HaengeSkriptAn(Host& host, std::string_view text) {
    static_cast<Skripthost&>(host).HaengeAn(text);
}

void VerwirfSkriptrest(Host& host) {
    static_cast<Skripthost&>(host).VerwirfRest();
}

}  // namespace pc::intern
