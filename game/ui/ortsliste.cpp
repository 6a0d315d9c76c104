#include "game/ui/ortsliste.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/state/spielzustand.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int32_t Listengroesse = 8000;
constexpr size_t Namenslaenge = 25;

constexpr const char* Stadtworte[12] = {"HAMBURG", "EDINBURGH", "LONDON",   "ANTWERPEN", "LEHAVRE",   "LAROCHELLE",
                                        "BAYONNE", "LACORUNA",  "LISSABON", "CADIZ",     "BARCELONA", "ALGIER"};

bool IstZeilenende(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

Ortseintrag SucheOrt(const char* text, int32_t laenge, const char* name) {
    Ortseintrag ergebnis;
    const int32_t n = std::clamp(laenge, int32_t{0}, Listengroesse);
    const std::string_view liste(text, static_cast<size_t>(n));
    const std::string_view gesucht =
        std::string_view(name).substr(0, std::min(std::string_view(name).size(), Namenslaenge));
    size_t i = 0;
    while (true) {
        i = liste.find('>', i);
        if (i == std::string_view::npos) return ergebnis;
        ++i;
        const size_t anfang = i;
        while (i < liste.size() && liste[i] != ' ' && liste[i] != ';' && liste[i] != '\0' && !IstZeilenende(liste[i]))
            ++i;
        const std::string_view eintrag = liste.substr(anfang, std::min(i - anfang, Namenslaenge));
        if (eintrag == gesucht) {
            const size_t gleich = liste.find('=', i);
            const size_t naechster = liste.find('>', i);
            // A record without its equals sign is broken: the name does not count as found.
            if (gleich == std::string_view::npos || gleich > naechster) return ergebnis;
            ergebnis.Gefunden = true;
            size_t j = gleich + 1;
            const size_t dateianfang = j;
            while (j < liste.size() && liste[j] != ' ' && liste[j] != ',' && liste[j] != ';' && liste[j] != '\0' &&
                   !IstZeilenende(liste[j]))
                ++j;
            ergebnis.Datei.Setze(liste.substr(dateianfang, std::min(j - dateianfang, Namenslaenge)));
            if (j + 1 < liste.size()) {
                const char ziffer = liste[j + 1];
                if (ziffer == '0' || ziffer == '1' || ziffer == '3') ergebnis.Format = ziffer - '0';
            }
            return ergebnis;
        }
        i = liste.find(';', i);
        if (i == std::string_view::npos) return ergebnis;
        while (i < liste.size() && (liste[i] == ';' || IstZeilenende(liste[i]))) ++i;
    }
}

void HafenbildName(int stadt, char* text, int kapazitaet) {
    if (stadt < 0 || stadt >= 12 || kapazitaet <= 0) return;
    const std::string_view wort = Stadtworte[stadt];
    const size_t n = std::min(wort.size(), static_cast<size_t>(kapazitaet - 1));
    std::copy_n(wort.data(), n, text);
    text[n] = '\0';
}

int ZeigeOrt(char* name, int kapazitaet) {
    if (!name || kapazitaet <= 0) return 0;
    name[kapazitaet - 1] = '\0';
    MacheGross(name);
    // The key is looked up whole even when the caller's text is too short to take the town word.
    std::string schluessel = name;
    if (schluessel == Hafenbildwort && AktuelleStadt >= 0 && AktuelleStadt < 12) {
        schluessel = Stadtworte[AktuelleStadt];
        HafenbildName(AktuelleStadt, name, kapazitaet);
    }
    std::string gebaeude;
    for (const char* platz : Gebaeudeorte)
        if (schluessel == platz) {
            gebaeude = platz;
            schluessel = "------";
            std::string_view striche = "------";
            const size_t n = std::min(striche.size(), static_cast<size_t>(kapazitaet - 1));
            std::copy_n(striche.data(), n, name);
            name[n] = '\0';
            Ortsbildformat = 0;
        }

    if (DateiLaenge("bild.ini") <= 0) return 0;
    std::vector<char> puffer(Listengroesse, '\0');
    const int gelesen = std::max(LeseDateiTeil("bild.ini", puffer.data(), Listengroesse, 0, 0), 0);
    const Ortseintrag ort = SucheOrt(puffer.data(), gelesen, schluessel.c_str());
    if (ort.Gefunden && ort.Format >= 0) Ortsbildformat = static_cast<int8_t>(ort.Format);

    if (!gebaeude.empty()) {
        const int stadt = AktuelleStadt;
        if (gebaeude == "STADTKAJUETE")
            ZeigeStadtkajuete("kajuete.piz", stadt);
        else if (gebaeude == "HAENDLER")
            ZeigeHaendler(stadt);
        else if (gebaeude == "KERKER")
            ZeigeKerker(stadt);
        else if (gebaeude == "TAVERNE")
            ZeigeTaverne(stadt, ScrollX > 0 ? ScrollX : 447);
        else
            ZeigeKirche(stadt);
        return 1;
    }
    if (!ort.Gefunden) {
        LadeOrtsbild("nichts.piz", 0);
        Ortsbildformat = 0;
        Ortsbildname.Setze("nichts.piz");
        return 0;
    }
    if (!IstOrtsbild(ort.Datei.c_str())) LadeOrtsbild(ort.Datei.c_str(), Ortsbildformat);
    if (IstOrtsbild(ort.Datei.c_str()) && Ortsbildformat == 1 && ScrollX != 0) ScrolleZu(ScrollX);
    return 1;
}

void Abblenden() {
    for (int n = 0; n >= -250; n -= 10) {
        SetzeHelle(n);
        WarteRetrace(1);
    }
}

void Aufblenden() {
    SetzeHelle(-255);
    WarteRetrace(1);
    for (int n = -250; n <= 0; n += 5) {
        SetzeHelle(n);
        WarteRetrace(1);
    }
}

namespace {

enum class Art { Einfach, Palette, Brush };

void ZeigeGeblendet(const char* datei, int format, Art art, const uint8_t* palette, RlesSet* set) {
    if (format != 0 && format != 1 && format != 3) return;
    const bool breit = format != 0;
    const int mx = MausX(), my = MausY();
    StoppeOrtsanimation();
    MausVerstecken();
    ScrollAus();
    if (format == 1)
        SetzeBreite1920();
    else if (format == 3)
        SetzeBreite1088();
    else
        SetzeBreite640();
    if (breit) {
        const int breite = format == 1 ? 1920 : 1088;
        const bool begrenzen = !(art != Art::Einfach && format == 1);
        if (begrenzen && ScrollX + 640 > breite) ScrollX = breite - 644;
    }
    if (LadeBild(datei) != 0) LadeBild("nichts.piz");
    Abblenden();
    BildschirmAus();
    SetzeLogBreite();
    Ortsbildname.Setze(datei);
    ZeigeBild(0);
    if (art != Art::Einfach && palette) SetzePalPuffer(palette);
    ZeigeSeite(0);
    if (art == Art::Brush && set) ZeigeBrush(set, 0, breit ? ScrollX : 0, 0);
    SetzeHelle(-255);
    if (breit) SetzeScrollPos(ScrollX, 4);
    ZeichneTavernengaeste(Gaesteliste);
    LadeOrtsanimation(datei);
    BildschirmAn();
    const bool erstBlenden = breit || art != Art::Einfach;
    if (erstBlenden) Aufblenden();
    MausZeigen();
    if (breit)
        MausSetze(ScrollX + mx, my);
    else
        MausSetze(320, 240);
    if (!erstBlenden) Aufblenden();
    SpieleOrtsklang();
}

}  // namespace

void LadeOrtsbild(const char* datei, int format) {
    ZeigeGeblendet(datei, format, Art::Einfach, nullptr, nullptr);
}

void LadeOrtsbildMitPalette(const char* datei, int format, const uint8_t* palette) {
    ZeigeGeblendet(datei, format, Art::Palette, palette, nullptr);
}

void LadeOrtsbildMitBrush(const char* datei, int format, const uint8_t* palette, RlesSet* set) {
    ZeigeGeblendet(datei, format, Art::Brush, palette, set);
}

void ZeichneTavernengaeste(Text<200>& liste) {
    if (liste.Leer() || Questdaten.Status != 1) return;
    const std::string text(liste.Sicht());
    size_t i = text.find('(');
    RlesSet* set = nullptr;
    if (i != std::string::npos) {
        ++i;
        int sprite = 0;
        const std::string_view bild = Ortsbildname.Sicht();
        if (bild == "TAVERNE2.PIZ")
            sprite = 1;
        else if (bild == "ALGITVRN.PIZ")
            sprite = 2;
        while (i < text.size()) {
            const size_t ende = text.find_first_of(",)", i);
            std::string name = GrossText(text.substr(i, ende == std::string::npos ? std::string::npos : ende - i));
            if (set) FreiBrush(set);
            set = LoadBrush(name.c_str());
            if (set) {
                const int n = sprite < BrushAnzahl(set) ? sprite : 0;
                int mass[4] = {-1, -1, 0, 0};
                if (BrushGroesse(set, n, mass)) ZeigeBrush(set, n, mass[2], mass[3]);
                HoleBildschirm();
            }
            if (ende == std::string::npos || text[ende] == ')') break;
            i = ende + 1;
        }
    }
    if (set) FreiBrush(set);
    HoleBildschirm();
    liste.Leere();
}

void ZeigeQuesticonBeschreibungen() {
    NimmFont(FontQuest);
    const int fh = FontHoehe();
    int platz = 0;
    for (const Questicon& icon : Questicons) {
        if (icon.Besitz == 0) continue;
        const int zeile = platz / 3;
        const int y = 320 + 4 * fh * zeile;
        if (y >= 480) break;
        SchreibeText(y, ScrollX + 40 + 200 * (platz % 3), 200, icon.Beschr.c_str(), Zentriert, 0);
        ++platz;
    }
    NimmFont(FontQuest2);
}
