#include "game/quest/wertedatei.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "game/quest/questvariablen.h"
#include "game/state/spielzustand.h"
#include "game/ui/ortsbild.h"
#include "game/ui/ortsliste.h"
#include "game/ui/spielschriften.h"
#include "platform/cp437.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/input/maus.h"

const char* const Tallykopf[2] = {
    "Hier sind mal einige Variablen aufgeführt, die sich während eines Quests verändern können. Haben sie "
    "dies gegenüber ihren Initialisierungswerten getan werden sie rot dargestellt."_437,
    "So hier noch ein paar Werte zu den Ansehenspunkten in den einzelnen Ländern."_437,
};

namespace {

constexpr int Puffergroesse = 2000;

// Every complete line of the value buffer: name and value.
void JedeZeile(const std::function<void(const std::string&, const std::string&)>& tue) {
    const char* p = Questspeicher.Wertepuffer.z;
    const size_t n = strnlen(p, Puffergroesse);
    size_t i = 0;
    while (i < n) {
        std::string name;
        size_t k = i;
        while (k < n && p[k] != ' ' && p[k] != '\r' && p[k] != '\n') {
            if (name.size() < 29) name += Gross(p[k]);
            ++k;
        }
        while (k < n && p[k] != '=' && p[k] != '\n') ++k;
        std::string wert;
        bool ende = false;
        if (k < n && p[k] == '=') {
            ++k;
            while (k < n && p[k] != '\t' && p[k] != '\r' && p[k] != '\n') {
                if (wert.size() < 100) wert += p[k];
                ++k;
            }
            ende = k < n;
        }
        if (!wert.empty() && ende && name.size() >= 2) tue(name, wert);
        while (k < n && p[k] != '\n') ++k;
        i = k + 1;
    }
}

}  // namespace

int LeseVariablenDatei(const char* datei) {
    Questspeicher.Wertepuffer.Leere();
    std::memset(Questspeicher.Wertepuffer.z, 0, Puffergroesse);
    const int laenge = DateiLaenge(datei);
    if (laenge <= 0) return 0;
    // A longer file is read to the buffer's size, its last byte kept as the terminator.
    LeseDateiTeil(datei, Questspeicher.Wertepuffer.z, std::min(laenge, Puffergroesse - 1), 0, 0);
    JedeZeile([](const std::string& name, const std::string& wert) {
        const int t = ErsteTextvariable(name);
        if (t >= 0) {
            Textvariable[t].Wert.Setze(wert);
            return;
        }
        const int v = ErsteVariable(name);
        if (v >= 0) Questvariable[v].Wert = static_cast<int32_t>(std::strtol(wert.c_str(), nullptr, 10));
    });
    return 1;
}

void VergleicheVariablenDatei(const std::string& name, int32_t& aktuell, int& geaendert) {
    int32_t datei = 0;
    JedeZeile([&](const std::string& n, const std::string& wert) {
        if (n != name || ErsteVariable(n) < 0) return;
        datei = static_cast<int32_t>(std::strtol(wert.c_str(), nullptr, 10));
        aktuell = WertVonVariable(n);
    });
    geaendert = aktuell != datei ? 1 : 0;
}

void SchattenText(int x, int y, int breite, const char* text, int farbe, int schatten) {
    const int fh = std::max(1, FontHoehe());
    const char* rest = text;
    for (int n = 0; rest && *rest && 51 + (fh + 1) * n <= 480; ++n) {
        const int zy = y + n * (fh + 1);
        if (schatten == 1) {
            SetzeTextFarbe(6);
            SchreibeText(zy + 1, x + 1, breite, rest, 0, 1);
        }
        SetzeTextFarbe(farbe);
        const char* weiter = SchreibeText(zy, x, breite, rest, 0, schatten == 1 ? 0 : 1);
        if (!weiter || weiter == rest) break;
        rest = weiter;
    }
}

namespace {

// Two pages: the money and the towns, then the countries; `zeile` gives text and colour flag.
void ZeigeBuchseiten(const std::function<void(int seite)>& zeichne) {
    LadeOrtsbild("buch.piz", 0);
    Ortsbildname.Setze("buch.piz");
    int seite = 0;
    zeichne(seite);
    while (true) {
        const int t = MausTasten();
        if (t & 2) {
            WarteRetrace(3);
            while (MausTasten() != 0) WarteRetrace(1);
            return;
        }
        const int neu = (t & 1) && MausImBereich(568, 60, 40, 48)  ? 1
                        : (t & 1) && MausImBereich(34, 60, 40, 48) ? 0
                                                                   : seite;
        if (neu != seite) {
            while (MausTasten() != 0) WarteRetrace(1);
            seite = neu;
            ZeigeBild(0);
            zeichne(seite);
        }
        WarteRetrace(1);
    }
}

constexpr const char* Stadtzeilen[12] = {"Hamburg", "Edinburgh", "London",    "Antwerpen", "Le Havre", "La Rochelle",
                                         "Cadiz",   "Barcelona", "La Coruna", "Bayonne",   "Algier",   "Lissabon"};
constexpr int Stadtindex[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10};  // Algier is shown before Lissabon
constexpr int Stadtnummer[12] = {Hamburg, Edinburgh, London,   Antwerpen, LeHavre,  LaRochelle,
                                 Cadiz,   Barcelona, LaCoruna, Bayonne,   Lissabon, Algier};
constexpr const char* Landzeilen[6] = {"England", "Spanien", "Portugal", "Niederlande", "Deutschland", "Frankreich"};
constexpr int Landindex[6] = {0, 3, 4, 2, 1, 5};  // into the tally's country order
constexpr int Landnummer[6] = {England, Deutschland, Niederlande, Spanien, Portugal, Frankreich};

void Zeile(int x, int y, int breite, const std::string& text, bool rot, int ausrichtung = 0) {
    SetzeTextFarbe(rot ? 2 : 0);
    SchreibeText(y, x, breite, text.c_str(), ausrichtung, 0);
}

void Tallyseiten(int haendler) {
    const bool vergleich = haendler >= 0 && haendler < 12;
    const Spieler* s = vergleich ? &Spielerliste[haendler] : nullptr;
    ZeigeBuchseiten([&](int seite) {
        SetzeTextFarbe(0);
        if (FontQuest) SetzeFont(FontQuest);
        SchattenText(64, 96, 240, Tallykopf[seite == 0 ? 0 : 1], 0, 0);
        if (FontQuest2) SetzeFont(FontQuest2);
        const int fh = std::max(1, FontHoehe());
        const auto& q = Questschnittstelle;
        if (seite == 0) {
            if (s) {
                Zeile(64, 96 + 9 * (fh + 1), 240,
                      fmt::format("Ansehen Kori: {} {}", s->KoriPunkte, s->KoriPunkte - q[0]), s->KoriPunkte != q[0]);
                Zeile(64, 96 + 10 * (fh + 1), 240, fmt::format("Bargeld dazu: {} Pfund", s->Geld - q[1]),
                      s->Geld != q[1]);
                Zeile(64, 96 + 11 * (fh + 1), 240, fmt::format("Bargeld: {} Pfund", s->Geld), s->Geld != q[1]);
            } else {
                Zeile(64, 96 + 9 * (fh + 1), 240, fmt::format("Ansehen Kori: {}", q[0]), q[0] != 0);
                Zeile(64, 96 + 10 * (fh + 1), 240, fmt::format("Bargeld dazu: {} Pfund", q[1]), q[1] != 0);
            }
        }
        const int n = seite == 0 ? 12 : 6;
        for (int r = 0; r < n; ++r) {
            const int y = 96 + r * (fh + 1);
            const int eintrag = seite == 0 ? 3 + Stadtindex[r] : 15 + Landindex[r];
            const int wert = seite == 0 ? (s ? Staedte[Stadtnummer[Stadtindex[r]]].AnsehenStadt[haendler] : 0)
                                        : (s ? s->Landespunkte[Landnummer[Landindex[r]]] : 0);
            Zeile(354, y, 140, seite == 0 ? Stadtzeilen[r] : Landzeilen[r], false);
            if (s)
                Zeile(476, y, 80, fmt::format("{} {}", q[eintrag], wert - q[eintrag]), wert != q[eintrag], 2);
            else
                Zeile(476, y, 80, fmt::format("{} ", q[eintrag]), q[eintrag] != 0, 2);
        }
    });
}

}  // namespace

void ZeigeQuestvariablen(int haendler) {
    Tallyseiten(std::clamp(haendler, 0, 11));
}

void ZeigeAnsehenListe() {
    Tallyseiten(-1);
}
