// The start menu loop shared by harbsel and quaysel.
#include "programs/startmenu/startmenue.h"

#include <cstdio>
#include <cstdlib>

#include "scrmodul/core/start.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

const Menue HarbselMenue = {{{1, "1. Vendrakis installieren", 16, 250, 230, true},
                             {2, "2. Kordavine-Demo installieren", 14, 280, 260, true},
                             {3, "3. Setup starten", 20, 310, -1, false},
                             {4, "4. Slideshow ansehen", 18, 340, -1, false},
                             {5, "3. Ende", 10, 310, 290, true}},
                            false,
                            false};

const Menue QuayselMenue = {{{1, "1. Kordavine I. spielen", 16, 250, 230, true},
                             {2, "2. Slideshow ansehen", 14, 280, 260, true},
                             {3, "3. Setup starten", 20, 310, 290, true},
                             {4, "4. Slideshow ansehen", 18, 340, -1, false},
                             {5, "4. Ende", 10, 400, 380, true}},
                            true,
                            true};

void MenueEnde(const char* text, int code) {
    ScrmExit();
    std::printf("%s !", text);
    std::fflush(stdout);
    BildschirmAn();
    std::exit(code);
}

void MenueHaupt(const Menue& menue) {
    while (PruefeTaste()) HoleTaste();
    SetzeBibliotheksvariante(Bibliotheksvariante::Startmenue);
    ScrmInit(0, nullptr);
    const MenueEintrag& ende = menue.Eintraege[4];
    const int fehlercode = static_cast<unsigned char>(ende.Text[0]);
    if (LadeBild("menuengl.pzz") != 0) MenueEnde("PictLoadErr", fehlercode);
    FontKopf* font = LadeFont("fonthel");
    if (!font) MenueEnde("FontLoadErr", fehlercode);
    SetzeFont(font);
    ZeigeBild(0);
    ZeigeSeite(0);
    MausSetze(400, 200);
    MausTasten();
    SetzeTextFarbe(1);
    for (const MenueEintrag& e : menue.Eintraege)
        if (e.Sichtbar) SchreibeTextUmriss(e.Grundlinie, 50, TextBreite(e.Text), e.Text, Linksbuendig, 1, 0);

    auto zeichne = [&](int platz, int farbe, int x) {
        if (platz < 1 || platz > 5) return;
        const MenueEintrag& e = menue.Eintraege[platz - 1];
        SetzeTextFarbe(farbe);
        SchreibeText(e.Grundlinie, x, TextBreite(e.Text) + 2, e.Text, Linksbuendig, menue.Wiederherstellen ? 1 : 0);
    };
    int vorige = 0;
    for (;;) {
        const int tasten = MausTasten();
        if (tasten & MausRechts) MenueEnde(ende.Text, 10);
        int auswahl = 0;
        for (const MenueEintrag& e : menue.Eintraege)
            if (e.Sichtbar && e.HoverOben >= 0 && MausImBereich(10, e.HoverOben, 600, FontHoehe())) auswahl = e.Platz;
        if (tasten & MausLinks) {
            if (auswahl >= 1 && auswahl <= 5) {
                const MenueEintrag& e = menue.Eintraege[auswahl - 1];
                MenueEnde(e.Text, e.Ausgabewert);
            }
        } else if (auswahl != vorige) {
            MausVerstecken();
            zeichne(vorige, 1, menue.Wiederherstellen ? 51 : 50);
            zeichne(auswahl, 5, 50);
            MausZeigen();
        }
        const int taste = HoleTaste();
        if (taste == '1') MenueEnde(menue.Eintraege[0].Text, menue.Eintraege[0].Ausgabewert);
        if (taste == '2') MenueEnde(menue.Eintraege[1].Text, menue.Eintraege[1].Ausgabewert);
        if (taste == '3' && menue.MitTaste3) MenueEnde(menue.Eintraege[2].Text, menue.Eintraege[2].Ausgabewert);
        if (taste != 0 && (taste == static_cast<unsigned char>(ende.Text[0]) || taste == 27)) MenueEnde(ende.Text, 10);
        vorige = auswahl;
    }
}
