// The text table: lookup of keyed records in a text file and the filling of every buffer.
#include "game/state/texttabelle.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <cstring>
#include <string>

#include "game/state/spielzustand.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"

Texttabelle Texte;

static_assert(offsetof(Texttabelle, WG0001) == 9780, "the save file carries the texts in this order");
static_assert(offsetof(Texttabelle, WG0178) + 60 == TexteImSpielstand);

namespace {

/// The one file buffer: the text file being fetched from.
char* Dateipuffer = nullptr;
int32_t Dateilaenge = 0;

constexpr size_t Schluesselmax = 79;

std::string GrossKopie(const char* text) {
    std::string s;
    for (const char* p = text; *p && s.size() < Schluesselmax; ++p) s += Gross(*p);
    return s;
}

void SchreibeText(std::span<char> ziel, std::string_view text) {
    if (ziel.empty()) return;
    const size_t n = std::min(text.size(), ziel.size() - 1);
    if (n > 0) std::memcpy(ziel.data(), text.data(), n);  // an empty text may have no bytes at all
    ziel[n] = '\0';
}

/// Runs `tue(datei, schluessel, ziel)` for every buffer of the table.
template <class F>
void JederText(F&& tue) {
#define KORD_TEXT_E(datei, name, kap) tue(datei, #name, std::span<char>(Texte.name.z, kap));
#define KORD_TEXT_L(datei, name, muster, erste, anzahl, kap) \
    for (int i = 0; i < (anzahl); ++i)                       \
        tue(datei, fmt::sprintf(muster, (erste) + i).c_str(), std::span<char>(Texte.name[i].z, kap));
#define KORD_TEXT_N(datei, name, anzahl, kap)
    KORD_TEXTE(KORD_TEXT_E, KORD_TEXT_L, KORD_TEXT_N)
#undef KORD_TEXT_E
#undef KORD_TEXT_L
#undef KORD_TEXT_N
}

constexpr const char* Landschluessel[9] = {"KeinLand", "England", "Deutschland", "Holland", "Frankreich",
                                           "Portugal", "Spanien", nullptr,       "Algerien"};
constexpr const char* Hotspotschluessel[11] = {"M_Kajuete",       "M_Werft",     "M_Kerker",      "M_Lager",
                                               "M_Haendler",      "M_Thronsaal", "M_Taverne",     "M_Rathaus",
                                               "M_Gesandtschaft", "M_Kirche",    "M_Schiessplatz"};
constexpr const char* Stadtschluessel[13] = {"Hamburg",    "Edinburgh", "London",   "Antwerpen", "LeHavre",
                                             "LaRochelle", "Bayonne",   "LaCoruna", "Lissabon",  "Cadiz",
                                             "Barcelona",  "Algier",    "Irland"};

void LadeDatei1() {
    JederText([](int datei, const char* schluessel, std::span<char> ziel) {
        if (datei == 1) HoleText(schluessel, ziel);
    });
    for (int i = 0; i < 11; ++i) HoleText(Hotspotschluessel[i], Texte.Hotspotname[i]);
    for (int i = 0; i < AnzahlSpieler12; ++i)
        HoleText(fmt::format("Spieler{:02d}", i + 1).c_str(), Spielerliste[i].Name);
    for (int t = 0; t < AnzahlStaedte; ++t) HoleText(Stadtschluessel[t], Staedte[t].Name);
    for (int w = 0; w < AnzahlWaren; ++w)
        HoleText(fmt::format("Masseeinheit[{}]", w).c_str(), Warentypen[w].Masseeinheit);
}

void LadeDatei2() {
    JederText([](int datei, const char* schluessel, std::span<char> ziel) {
        if (datei == 2) HoleText(schluessel, ziel);
    });
    for (int i = 0; i < 9; ++i) {
        if (Landschluessel[i])
            HoleText(Landschluessel[i], Texte.Landname[i]);
        else
            Texte.Landname[i].Leere();
    }
}

std::string Pfad(const char* datei) {
    return std::string(Questpfad.Sicht()) + datei;
}

}  // namespace

std::span<uint8_t> TextBytes() {
    return {reinterpret_cast<uint8_t*>(&Texte), sizeof Texte};
}

void GibTextdateiFrei() {
    if (Dateipuffer) ScrmFree(Dateipuffer);
    Dateipuffer = nullptr;
    Dateilaenge = 0;
}

void LadeTextdatei(const char* name) {
    GibTextdateiFrei();
    const int groesse = DateiLaenge(name);
    if (groesse < 1) return;
    Dateipuffer = static_cast<char*>(ScrmAlloc(groesse));
    std::memset(Dateipuffer, 0, static_cast<size_t>(groesse));
    const int gelesen = LeseDateiTeil(name, Dateipuffer, groesse, 0, 0);
    Dateilaenge = gelesen > 0 ? gelesen : 0;
}

void HoleText(const char* schluessel, std::span<char> ziel) {
    const std::string gesucht = GrossKopie(schluessel);
    const char* p = Dateipuffer;
    const int32_t n = Dateilaenge;
    for (int32_t i = 0; i < n; ++i) {
        if (p[i] != '>') continue;
        // The key runs to the first blank or equals sign; only its first 79 characters count.
        bool gleich = true;
        size_t gezaehlt = 0;
        int32_t j = i + 1;
        for (; j < n && p[j] != ' ' && p[j] != '='; ++j) {
            if (gezaehlt == Schluesselmax) continue;
            gleich = gleich && gezaehlt < gesucht.size() && Gross(p[j]) == gesucht[gezaehlt];
            ++gezaehlt;
        }
        if (!gleich || gezaehlt != gesucht.size()) {
            i = j;  // scanning goes on behind the terminator
            continue;
        }
        int32_t anfang = j;
        while (anfang < n && p[anfang] != '"') ++anfang;
        ++anfang;
        int32_t ende = anfang;
        while (ende < n && p[ende] != '"') ++ende;
        SchreibeText(
            ziel, anfang < n ? std::string_view(p + anfang, static_cast<size_t>(ende - anfang)) : std::string_view());
        return;
    }
    SchreibeText(ziel, "DUMMY");
}

FehlendeTexte ZaehleFehlendeTexte(int datei) {
    FehlendeTexte f;
    JederText([&f, datei](int d, const char*, std::span<char> ziel) {
        if (d != datei) return;
        ++f.Alle;
        f.Fehlt += std::strcmp(ziel.data(), "DUMMY") == 0;
    });
    return f;
}

void LadeTexte() {
    LadeTextdatei(Pfad("text01.txt").c_str());
    LadeDatei1();
    GibTextdateiFrei();
    LadeTextdatei(Pfad("text02.txt").c_str());
    LadeDatei2();
    GibTextdateiFrei();
}

void LadeSpielernamen(int spieler) {
    LadeTextdatei(Pfad("text01.txt").c_str());
    if (spieler >= 0 && spieler < AnzahlMenschen)
        HoleText(fmt::format("Spieler{:02d}", spieler + 1).c_str(), Spielerliste[spieler].Name);
    GibTextdateiFrei();
}

const char* Haendlername(int stadt) {
    return stadt >= 0 && stadt < 12 ? Texte.H_Name[stadt].c_str() : "";
}
