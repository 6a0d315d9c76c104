// The fleet overview: the battle as boxes on the small map, and each fleet's figures beside it.
#include <cstdio>
#include <string>
#include <vector>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

Seeschlacht::FlottenWerte Seeschlacht::BerechneFlottenWerte(int f, bool spieler1) const {
    FlottenWerte w{};
    if (!GueltigeFlotteNr(f)) return w;
    for (int t = 0; t < 7; ++t) w.Typen[t] = FlottenZaehler[f][t + 3];
    const auto& liste = Flotten[f];
    int summe = 0;
    w.Zustand = 1000;
    for (const Schiff* s : liste) {
        if (s->IstAusserGefecht()) continue;
        w.Kugeln += s->GetKanonenkugeln();
        int r, t;
        s->GetZustand(r, t);
        if (spieler1)
            summe += (r + t) >> 1;
        else
            w.Zustand = (w.Zustand + ((r + t) >> 1)) >> 1;
    }
    if (spieler1 && !liste.empty()) w.Zustand = summe / static_cast<int>(liste.size());
    w.Kampfkraft = GetKampfkraftFlotte(f);
    w.KampfkraftBesatzungen = GetKampfkraftBesatzungen(f);
    return w;
}

std::vector<Seeschlacht::TafelZeile> Seeschlacht::FlottenTafel() const {
    static constexpr const char* typen[7] = {
        "Pinassen:", "Holks:", "Fregatten:", "Fleuten:", "Karacken:", "Karavellen:", "Galeonen:"};
    // Blanks between a type and its count in player 1's block, which line the counts up in its
    // font; the other blocks have one more.
    static constexpr int luecken[7] = {5, 8, 4, 6, 5, 3, 5};
    const int bloecke[3] = {FlotteSpieler[0], FlotteSpieler[1], FlotteComputerSpieler};
    const char* namen[3] = {SpielerName[0], SpielerName[1], ComputerName};
    std::vector<TafelZeile> zeilen;
    // Player 2's block and the computer's share one place: only a player in the battle has one.
    for (int b = 0; b < 3; ++b) {
        if (!GueltigeFlotteNr(bloecke[b])) continue;
        const bool spieler1 = b == 0;
        const int y0 = spieler1 ? 50 : 250;
        const FlottenWerte w = BerechneFlottenWerte(bloecke[b], spieler1);
        char zeile[128];
        zeilen.push_back({y0, 350, 5, namen[b] ? namen[b] : ""});
        for (int t = 0; t < 7; ++t) {
            std::snprintf(zeile, sizeof zeile, "%s%*s%d", typen[t], luecken[t] + (spieler1 ? 0 : 1), "", w.Typen[t]);
            zeilen.push_back({y0 + 20 + 10 * t, 370, 1, zeile});
        }
        std::snprintf(zeile, sizeof zeile, "%s %d", "Noch verf\x81gbare Kanonenkugeln:", w.Kugeln);
        zeilen.push_back({y0 + 100, 370, 1, zeile});
        std::snprintf(zeile, sizeof zeile, "%s %d %%", "Gesamtzustand der Flotte:", w.Zustand / 10);
        zeilen.push_back({y0 + 120, 370, 1, zeile});
        std::snprintf(zeile, sizeof zeile, "%s %f", "Kampfkraft der Flotte:", w.Kampfkraft);
        zeilen.push_back({y0 + 140, 370, 1, zeile});
        std::snprintf(zeile, sizeof zeile, "%s %f", "Kampfkraft der Besatzungen:", w.KampfkraftBesatzungen);
        zeilen.push_back({y0 + 150, 370, 1, zeile});
    }
    return zeilen;
}

void Seeschlacht::ZeichneFlottenTafel() {
    FontKopf* vorher = HoleFont();
    if (Tafelfont) SetzeFont(Tafelfont);
    for (const TafelZeile& z : FlottenTafel()) {
        SetzeTextFarbe(z.Farbe);
        SchreibeText(z.Y, z.X, 300, z.Text.c_str(), Linksbuendig, 0);
    }
    SetzeFont(vorher);
}

bool Seeschlacht::UebersichtsFrame() {
    const int seite = SchlachtZeichenseite;
    if (Zeichnen) {
        SetzeZeichenSeite(seite);
        KopiereSeitenInhalt(SeiteHintergrund, seite);
    }
    RotiereWasserFarben();
    const int stufe = Zoom;
    Zoom = 4;
    BewegeObjekte(seite, false);  // no boarding starts while the overview is shown
    WeicheAlleAus();
    Zoom = stufe;
    if (Zeichnen) ZeichneFlottenTafel();
    Moewe();
    if (Zeichnen) SetzeSichtSeite(seite);
    SchlachtZeichenseite ^= 1;
    SortiereObjekte();
    UpdateWind();
    return !IstSchlachtZuEnde();
}

void Seeschlacht::ZeigeFlottenUebersicht() {
    const SchlachtOrt& ort = SchlachtOrte[Ort < 0 || Ort >= OrtAnzahl ? 0 : Ort];
    AnsichtX = AnsichtY = 0;
    if (Zeichnen) {
        LadeSchlachtBild(ort.Flottenbild, 0, 1);
        if (LadeBild(ort.Uebersicht) == 0) StreckeHintergrund(0, 0, 639, 479, 20, 20, 256, 192);
        // The composed screen, on the page the picture was shown on, is what every frame starts from.
        KopiereSeitenInhalt(SchlachtZeichenseite, SeiteHintergrund);
        MausZeigen();
        for (int i = 0; i < 33; ++i) {
            SetzeHelle(-256 + 8 * i);
            WarteRetrace(1);
        }
    }
    SchlachtZeichenseite ^= 1;  // the first frame is drawn on the page not shown
    LeereTastaturPuffer();
    // A battle that ends meanwhile goes on here until the player leaves; the frame loop then ends it.
    for (int taste = 0; taste != '\r' && !MausTasten();) {
        taste = PruefeTaste() ? HoleTaste() : 0;
        if (taste == 'p') Pausiere();  // until p again, as in the battle
        WarteAufTick();                // one frame per tick here too
        UebersichtsFrame();
    }
    LeereTastaturPuffer();
    --Zoom;
}
