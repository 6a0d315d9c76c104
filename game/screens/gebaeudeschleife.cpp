// The building screens' shared loop.
#include "game/screens/gebaeudeschleife.h"

#include <algorithm>

#include "game/screens/schirmschleife.h"
#include "game/state/spielzustand.h"
#include "game/ui/tasten.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

namespace {

struct Schilder {
    const Hotspot* Flaechen;
    const char* const* Texte;
    int Bildbreite;
};

void Stelle(const Schilder& s, int i, int& x, int& y) {
    const Hotspot& h = s.Flaechen[i];
    const int breite = TextBreite(s.Texte[i]);
    x = std::max(h.X, 10);
    if (x + breite > s.Bildbreite) x = s.Bildbreite - 10 - breite;
    y = h.Y < FontHoehe() ? FontHoehe() + 2 : h.Y;
}

void Zeichne(int i, void* daten) {
    const auto& s = *static_cast<Schilder*>(daten);
    int x = 0, y = 0;
    Stelle(s, i, x, y);
    ZeichneLabel(x, y, s.Texte[i]);
}

void Loesche(int i, void* daten) {
    const auto& s = *static_cast<Schilder*>(daten);
    int x = 0, y = 0;
    Stelle(s, i, x, y);
    LoescheLabel(x, y, s.Texte[i]);
}

}  // namespace

int WarteAufGebaeudeklick(int stadt, const Hotspot* flaechen, int n, const char* const* texte, int bildbreite) {
    Schilder schilder{flaechen, texte, bildbreite};
    Schildzustand zustand;
    auto raeume = [&] {
        for (int i = 0; i < n; ++i) PruefeSchild(zustand, i, false, Zeichne, Loesche, &schilder);
    };
    for (;;) {
        if (QuestFaellig(stadt)) {
            raeume();
            return SchleifeQuest;
        }
        SchirmDurchgang();
        ReicheTasteWeiter();
        VerwirfBehalteneTaste();
        if (WahlOffen()) {
            raeume();
            return SchleifeWahl;
        }
        const int tasten = MausTasten();
        for (int i = 0; i < n; ++i) {
            const Hotspot& h = flaechen[i];
            PruefeSchild(zustand, i, h.An == 1 && MausImBereich(h.X, h.Y, h.W, h.H), Zeichne, Loesche, &schilder);
        }
        if (tasten & 2) {
            raeume();
            WarteLoslassen();
            return SchleifeRechts;
        }
        if (tasten & 1) {
            for (int i = 0; i < n; ++i) {
                if (zustand.Gezeigt[i] != 1) continue;
                raeume();
                return i;
            }
        }
    }
}

void ZeigeAmOrt(RlesSet* set, int n) {
    if (!set || n < 0) return;
    int groesse[4] = {-1, -1, 0, 0};
    if (BrushGroesse(set, n, groesse)) ZeigeBrush(set, n, groesse[2], groesse[3]);
}
