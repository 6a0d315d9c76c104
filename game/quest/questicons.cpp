#include "game/quest/questicons.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/quest/questtext.h"
#include "game/state/spielzustand.h"
#include "game/ui/spielschriften.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

void SucheQuesticon(std::string_view text, std::string_view schluessel, Text<43>& brushdatei) {
    const std::string gesucht = GrossText(schluessel);
    size_t i = 0;
    while (i < text.size()) {
        i = text.find('>', i);
        if (i == std::string_view::npos) break;
        ++i;
        std::string name;
        while (i < text.size() && text[i] != ' ' && text[i] != '\0' && name.size() < 25) name += Gross(text[i++]);
        if (name != gesucht) continue;
        const auto gleich = text.find('=', i);
        if (gleich == std::string_view::npos) return;  // a matching entry without a file keeps the brush
        size_t k = gleich + 1;
        std::string datei;
        while (k < text.size() && !std::strchr(" ;,", text[k]) && text[k] != '\0' && datei.size() < 26)
            datei += text[k++];
        if (k + 1 < text.size() && text[k + 1] == '2') brushdatei.Setze(datei);
        return;
    }
    brushdatei.Setze("icon.bru");
}

void LadeQuesticons(std::string_view schluessel, Text<43>& brushdatei) {
    const int laenge = DateiLaenge("bild.ini");
    if (laenge <= 0) return;
    std::vector<char> puffer(static_cast<size_t>(laenge) + 1, '\0');
    const int gelesen = LeseDateiTeil("bild.ini", puffer.data(), laenge, 0, 0);
    SucheQuesticon(std::string_view(puffer.data(), static_cast<size_t>(std::max(gelesen, 0))), schluessel, brushdatei);
}

void LadeQuesticon(Questicon& icon) {
    LadeQuesticons(icon.Icondatei.Sicht(), icon.Brushdatei);
}

void ZeigeInventar() {
    if (FontZweit) SetzeFont(FontZweit);
    const int fh = std::max(1, FontHoehe());
    const int x0 = ScrollX + 80, y0 = 391 + fh;
    int zellen[24];
    int anzahl = 0;
    for (int i = 0; i < 30 && anzahl < 24; ++i)
        if (Questicons[i].Besitz == 1) zellen[anzahl++] = i;
    auto ort = [&](int zelle, int& x, int& y) {
        x = x0 + 41 * (zelle % 12);
        y = y0 + 43 * (zelle / 12);
    };
    MausVerstecken();
    for (int z = 0; z < anzahl; ++z) {
        int x = 0, y = 0;
        ort(z, x, y);
        auto& icon = Questicons[zellen[z]];
        if (RlesSet* b = LoadBrush(icon.Brushdatei.c_str())) {
            int g[4] = {-1, -1, 0, 0};
            BrushGroesse(b, 0, g);
            ZeigeBrush(b, 0, x + 20 - g[0] / 2, y + 20 - g[1] / 2);
            FreiBrush(b);
        }
        ZeichneRahmen(x, y, 40, 40, 1, 0);
    }
    MausZeigen();
    bool hervor[24] = {};
    int beschrieben = -1;
    RlesSet* streifen = nullptr;
    int sx = 0, sy = 0;
    while ((MausTasten() & 2) == 0) {
        for (int spalte = 0; spalte < 12 && (MausTasten() & 2) == 0; ++spalte)
            for (int reihe = 0; reihe < 2; ++reihe) {
                const int z = reihe * 12 + spalte;
                int x = 0, y = 0;
                ort(z, x, y);
                const bool drin = MausImBereich(x, y, 40, 40) != 0;
                if (!drin && hervor[z]) {
                    hervor[z] = false;
                    if (z < anzahl) ZeichneRahmen(x, y, 40, 40, 1, 0);
                } else if (drin && !hervor[z]) {
                    hervor[z] = true;
                    if (z >= anzahl) continue;
                    MausVerstecken();
                    ZeichneRahmen(x, y, 40, 40, 1, 1);
                    if (z != beschrieben) {
                        if (streifen) ZeigeBrush(streifen, 0, sx, sy), FreiBrush(streifen);
                        sx = ScrollX + 10, sy = y0 - fh - 5;
                        streifen = HoleBereich(sx, sy, 624, fh + 1);
                        SchreibeText(y0 - 5, ScrollX + 10, 640, Questicons[zellen[z]].Beschr.c_str(), 1, 0);
                        beschrieben = z;
                    }
                    MausZeigen();
                    // A held left button opens the item's letter.
                    if (MausTasten() & 1) {
                        if (ZeigeBriefAusInventar(std::string(Questicons[zellen[z]].Name.Sicht())) == 1) {
                            SetzeTextFarbe(1);
                            if (FontQuest) SetzeFont(FontQuest);
                        }
                    }
                }
            }
        WarteRetrace(1);
    }
    if (streifen) FreiBrush(streifen);
    if (FontQuest) SetzeFont(FontQuest);
}
