// Letters of the quests: the "#13 NAME" blocks of the logic text name the quest text that holds them.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/quest/logikfile.h"
#include "game/quest/questtext.h"
#include "game/state/spielzustand.h"
#include "game/ui/ortsbild.h"
#include "game/ui/ortsliste.h"
#include "game/ui/spielschriften.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

namespace {

void WarteKeineTaste() {
    while (MausTasten() != 0) WarteRetrace(1);
}

int WarteTaste() {
    int t = 0;
    while ((t = MausTasten()) == 0) WarteRetrace(1);
    return t;
}

// Draws one part of a letter from line `zeile` on; returns the next line.
int ZeichneTeil(const std::string& teil, int zeile, int x, int breite, int y0) {
    const std::string text = ErsetzePlatzhalter(teil);
    const char* rest = text.c_str();
    const int schritt = FontHoehe() + 1;
    while (rest && *rest && y0 + schritt * zeile + 1 <= 480) {
        const char* weiter = SchreibeText(y0 + schritt * zeile, x, breite, rest, 0, 1);
        ++zeile;
        if (!weiter || weiter == rest) break;
        rest = weiter;
    }
    return zeile;
}

// The letter's pages on the picture already shown; false when the letter was closed early.
void ZeigeSeiten(const std::string& brief) {
    int zeile = 0;
    bool zu = false;
    size_t i = 0;
    while (i < brief.size() && i < 1000) {
        const size_t ende = std::min(brief.find_first_of("@$", i), brief.size());
        const bool seitenende = ende < brief.size() && brief[ende] == '$';
        MausVerstecken();
        if (FontQuest) SetzeFont(FontQuest);
        if (!zu) {
            SetzeTextFarbe(7);
            zeile = ZeichneTeil(brief.substr(i, ende - i), zeile, 140, 400, 80);
        }
        i = ende + 1;
        if (seitenende && !zu) {
            MausZeigen();
            if (WarteTaste() & 2) {
                zu = true;
            } else {
                zeile = 0;
                ZeigeBild(0);
                WarteKeineTaste();
            }
            MausVerstecken();
        }
    }
    MausZeigen();
    if (!zu) {
        while ((MausTasten() & 2) == 0) WarteRetrace(1);
    }
}

}  // namespace

int SucheBrief(const std::string& name) {
    const std::string gesucht = GrossText(name);
    for (int p = 0; p < Logikgroesse - 3; ++p) {
        if (!(Logikzeichen(p) == '#' && Logikzeichen(p + 1) == '1' && Logikzeichen(p + 2) == '3')) continue;
        int q = p + 3;
        while (q < Logikgroesse && Logikzeichen(q) == ' ') ++q;
        std::string wort;
        while (q < Logikgroesse && Logikzeichen(q) != ' ' && Logikzeichen(q) != '\0' && wort.size() < 80)
            wort += Gross(Logikzeichen(q++));
        if (wort != gesucht) continue;
        // The number behind the next ':' on this or a following line.
        while (q < Logikgroesse && Logikzeichen(q) != ':') ++q;
        if (q >= Logikgroesse) return -1;
        return std::atoi(Questspeicher.Logikpuffer.z + q + 1);
    }
    return -1;
}

int ZeigeBrief(const std::string& name) {
    const int nummer = SucheBrief(name);
    if (nummer < 0) {
        if (FontQuest) SetzeFont(FontQuest);
        return 0;
    }
    LadeOrtsbild("brief.piz", 0);
    WarteKeineTaste();
    ZeigeSeiten(HoleQuestText(nummer));
    if (FontQuest) SetzeFont(FontQuest);
    return 1;
}

int ZeigeBriefAusInventar(const std::string& name) {
    const int nummer = SucheBrief(name);
    if (nummer < 0) return 0;
    const int32_t scroll = ScrollX;
    Text<26> bild = Ortsbildname;
    const int8_t format = Ortsbildformat;
    uint8_t palette[768];
    HolePalPuffer(palette);
    RlesSet* schirm = HoleBereich(scroll, 0, 640, 480);
    LadeOrtsbild("brief.piz", 0);
    WarteKeineTaste();
    ZeigeSeiten(HoleQuestText(nummer));
    Ortsbildformat = format;
    if (Ortsname.Sicht() == "KAJUETE") {
        ZeigeStadtkajuete("kajuete.piz", std::clamp<int>(AktuelleStadt, 0, 12));
        if (schirm) ZeigeBrush(schirm, 0, scroll, 0);
    } else {
        ScrollX = scroll;
        LadeOrtsbildMitBrush(bild.c_str(), format, palette, schirm);
    }
    if (schirm) FreiBrush(schirm);
    if (FontQuest) SetzeFont(FontQuest);
    return 1;
}

void ZeigeBriefText(const std::string& name) {
    const int nummer = SucheBrief(name);
    if (nummer < 0) return;
    const std::string brief = HoleQuestText(nummer);
    if (FontQuest) SetzeFont(FontQuest);
    SetzeTextFarbe(7);
    int zeile = 0;
    size_t i = 0;
    while (i <= brief.size()) {
        const size_t ende = std::min(brief.find('\xF5', i), brief.size());
        zeile = ZeichneTeil(brief.substr(i, ende - i), zeile, 70, 200, 40);
        i = ende + 1;
    }
    MausZeigen();
}
