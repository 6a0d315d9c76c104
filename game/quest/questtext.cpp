#include "game/quest/questtext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/quest/questvariablen.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"

namespace {

std::vector<char> Ascpuffer(Ascgroesse, '\0');
bool AscGeladen = false;

void LadeAsc() {
    std::fill(Ascpuffer.begin(), Ascpuffer.end(), '\0');
    Questspeicher.Questtextpuffer.Leere();
    const std::string pfad = std::string(Questpfad.Sicht()) + std::string(Questspeicher.AscName.Sicht());
    // A file over the buffer is read to its size.
    if (LeseDateiTeil(pfad.c_str(), Ascpuffer.data(), Ascgroesse, 0, 0) > 0) AscGeladen = true;
}

// The good of a placeholder argument: a variable of that name, else its leading number; -1 outside 0..29.
int Ware(const std::string& arg) {
    const int32_t g = ErsteVariable(arg) >= 0 ? WertVonVariable(arg) : ZahlOderNull(arg);
    return g >= 0 && g < 30 ? g : -1;
}

int32_t Einheit(int g) {
    return std::max<int32_t>(1, Warentypen[g].Einheit);
}

// The value of a placeholder, false when no rule resolves it.
bool Platzhalterwert(const std::string& name, std::string& wert) {
    std::string arg;
    const auto auf = name.find_first_of("([");
    if (auf != std::string::npos)
        for (size_t i = auf + 1; i < name.size() && !std::strchr(")] ", name[i]) && arg.size() < 40; ++i)
            arg += name[i];
    const bool hat = auf != std::string::npos;
    const auto enthaelt = [&](const char* schluessel) { return hat && name.find(schluessel) != std::string::npos; };
    const int t = std::clamp<int>(AktuelleStadt, 0, 12), p = std::clamp<int>(AktuellerSpieler, 0, 3);
    if (enthaelt("HAENDLERNAME(")) {
        bool gefunden = false;
        for (int s = 0; s < 13; ++s)
            if (GrossText(Staedte[s].Name.Sicht()) == arg) wert = HoleHaendlername(s), gefunden = true;
        return gefunden;
    }
    if (enthaelt("STADTNAME[")) {
        for (int s = 0; s < 13; ++s)
            if (GrossText(Staedte[s].Name.Sicht()) == arg) {
                wert = HoleStadtname(s);
                return true;
            }
        if (ErsteVariable(arg) < 0) return false;
        wert = HoleStadtname(std::clamp<int32_t>(WertVonVariable(arg), 0, 12));
        return true;
    }
    const char* warenregeln[] = {"WARE[", "WARENPREIS[", "WARENEINHEIT[", "WARENNAME[", "WARESCHIFF[", "WAREHAUS["};
    for (int r = 0; r < 6; ++r) {
        if (!enthaelt(warenregeln[r])) continue;
        const int g = Ware(arg);
        if (g < 0) return false;  // an index outside the goods leaves the placeholder
        switch (r) {
            case 0: wert = fmt::format("{}", Staedte[t].Warenbestand[g] / Einheit(g)); break;
            case 1: wert = fmt::format("{}", Staedte[t].Preis[g]); break;
            case 2: wert = std::string(Warentypen[g].Masseeinheit.Sicht()); break;
            case 3: wert = std::string(Texte.Ware[g].Sicht()); break;
            case 4: wert = fmt::format("{}", Spielerliste[p].Ladung[g] / Einheit(g)); break;
            default: wert = fmt::format("{}", Spielerliste[p].Lagerbestand[t][g] / Einheit(g)); break;
        }
        return true;
    }
    if (enthaelt("ANSEHENSTADT(")) {
        wert = fmt::format("{}", WertVonAusdruck(name));
        return true;
    }
    int text = -1;
    for (int i = 0; i < 20; ++i)
        if (!Textvariable[i].Name.Leer() && Textvariable[i].Name.Sicht() == name) text = i;
    if (text >= 0) {
        wert = std::string(Textvariable[text].Wert.Sicht());
        return true;
    }
    if (ErsteVariable(name) >= 0) {
        wert = fmt::format("{}", WertVonVariable(name));
        return true;
    }
    return false;
}

}  // namespace

void MarkiereQuesttextUngelesen() {
    AscGeladen = false;
}

const char* HoleQuestText(int n) {
    if (!AscGeladen) LadeAsc();
    if (AscGeladen) {
        for (int i = 0; i < Ascgroesse; ++i) {
            if (Ascpuffer[i] != ':') continue;
            int k = i + 1;
            std::string lauf;
            while (k < Ascgroesse && Ascpuffer[k] != ' ' && Ascpuffer[k] != '\0') lauf += Ascpuffer[k++];
            if (std::atoi(lauf.c_str()) != n) continue;
            ++k;  // the blank behind the number
            std::string text;
            while (k < Ascgroesse && static_cast<int>(text.size()) < Textgrenze) {
                const char c = Ascpuffer[k];
                if (c == '\r' || (k + 1 < Ascgroesse && Ascpuffer[k + 1] == '\n')) break;
                text += c;
                ++k;
            }
            Questspeicher.Questtextpuffer.Setze(text);
            i = k - 1;
        }
    }
    ErsetzePlatzhalter(std::span<char>(Questspeicher.Questtextpuffer.z, 1000));
    return Questspeicher.Questtextpuffer.c_str();
}

std::string ErsetzePlatzhalter(std::string_view eingabe) {
    // Every character knows from how many replacements it came; a value is expanded once more,
    // not without end, so a name the player typed cannot feed itself.
    constexpr int Tiefe = 2;
    std::string text(eingabe);
    std::vector<int> tiefe(text.size(), 0);
    size_t i = 0;
    while (i < text.size() && text[i] != '\0') {
        if (text[i] != '<' || tiefe[i] >= Tiefe) {
            ++i;
            continue;
        }
        const auto zu = text.find('>', i + 1);
        const size_t ende = zu == std::string::npos ? text.size() : zu;
        const std::string geschrieben = text.substr(i + 1, std::min<size_t>(ende - i - 1, 79));
        std::string wert;
        if (zu == std::string::npos || !Platzhalterwert(GrossText(geschrieben), wert) ||
            static_cast<size_t>(ende - i - 1) > 79) {
            ++i;
            continue;
        }
        const int stufe = tiefe[i] + 1;
        text.replace(i, ende + 1 - i, wert);
        tiefe.erase(tiefe.begin() + static_cast<long>(i), tiefe.begin() + static_cast<long>(ende + 1));
        tiefe.insert(tiefe.begin() + static_cast<long>(i), wert.size(), stufe);
        // Go on at the value itself: it may begin with a placeholder.
        if (text.size() > 4 * Textgrenze) text.resize(4 * Textgrenze), tiefe.resize(text.size());
    }
    if (text.size() > static_cast<size_t>(Textgrenze)) text.resize(Textgrenze);
    return text;
}

void ErsetzePlatzhalter(std::span<char> text) {
    if (text.empty()) return;
    const size_t n = strnlen(text.data(), text.size());
    const std::string ergebnis = ErsetzePlatzhalter(std::string_view(text.data(), n));
    const size_t k = std::min(ergebnis.size(), text.size() - 1);
    std::memcpy(text.data(), ergebnis.data(), k);
    text[k] = '\0';
}

std::string ErsetzeTeiltext(std::string_view text, std::string_view alt, std::string_view neu) {
    const int i = SucheTeiltext(text, alt);
    std::string ergebnis(text);
    if (i >= 0) ergebnis = std::string(text.substr(0, i)) + std::string(neu) + std::string(text.substr(i + alt.size()));
    if (ergebnis.size() > static_cast<size_t>(Textgrenze)) ergebnis.resize(Textgrenze);
    return ergebnis;
}

int SucheTeiltext(std::string_view text, std::string_view teil) {
    if (text.empty()) return -1;
    const auto i = text.find(teil);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

std::string KopiereTeiltext(std::string_view text, int erster, int letzter) {
    if (erster < 0) erster = 0;
    if (letzter >= static_cast<int>(text.size())) letzter = static_cast<int>(text.size()) - 1;
    if (letzter < erster) return {};
    return std::string(text.substr(erster, letzter - erster + 1));
}

std::string HoleStadtname(int stadt) {
    return stadt >= 0 && stadt <= 12 ? std::string(Staedte[stadt].Name.Sicht()) : std::string();
}

std::string HoleHaendlername(int stadt) {
    return stadt >= 0 && stadt < 12 ? Haendlername(stadt) : "";
}
