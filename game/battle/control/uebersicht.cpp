// The fleet overview: the battle as boxes on the small map, and each fleet's figures beside it.
#include <cstdio>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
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

void Seeschlacht::ZeichneFlottenTafel() {
    static constexpr const char* typen[7] = {
        "Pinassen:", "Holks:", "Fregatten:", "Fleuten:", "Karacken:", "Karavellen:", "Galeonen:"};
    const int bloecke[3] = {FlotteSpieler[0], FlotteSpieler[1], FlotteComputer};
    const char* namen[3] = {SpielerName[0], SpielerName[1], ComputerName};
    for (int b = 0; b < 3; ++b) {
        if (!GueltigeFlotteNr(bloecke[b])) continue;
        const int y0 = b == 0 ? 50 : 250;
        const FlottenWerte w = BerechneFlottenWerte(bloecke[b], b == 0);
        char zeile[128];
        SetzeTextFarbe(5);
        SchreibeText(y0, 350, 300, namen[b] ? namen[b] : "", Linksbuendig, 0);
        SetzeTextFarbe(1);
        for (int t = 0; t < 7; ++t) {
            std::snprintf(zeile, sizeof zeile, "%s  %d", typen[t], w.Typen[t]);
            SchreibeText(y0 + 20 + 10 * t, 370, 300, zeile, Linksbuendig, 0);
        }
        std::snprintf(zeile, sizeof zeile, "%s %d", "Noch verf\x81gbare Kanonenkugeln:", w.Kugeln);
        SchreibeText(y0 + 100, 370, 300, zeile, Linksbuendig, 0);
        std::snprintf(zeile, sizeof zeile, "%s %d %%", "Gesamtzustand der Flotte:", w.Zustand / 10);
        SchreibeText(y0 + 120, 370, 300, zeile, Linksbuendig, 0);
        std::snprintf(zeile, sizeof zeile, "%s %f", "Kampfkraft der Flotte:", w.Kampfkraft);
        SchreibeText(y0 + 140, 370, 300, zeile, Linksbuendig, 0);
        std::snprintf(zeile, sizeof zeile, "%s %f", "Kampfkraft der Besatzungen:", w.KampfkraftBesatzungen);
        SchreibeText(y0 + 150, 370, 300, zeile, Linksbuendig, 0);
    }
}

bool Seeschlacht::UebersichtsFrame() {
    const int seite = SchlachtZeichenseite;
    if (Zeichnen) {
        SetzeZeichenSeite(seite);
        StreckeHintergrund(0, 0, 640, 480, 0, 0, 640, 480);
    }
    const int stufe = Zoom;
    Zoom = 4;
    BewegeObjekte(seite, false);
    WeicheAlleAus();
    Zoom = stufe;
    if (Zeichnen) {
        ZeichneFlottenTafel();
        SetzeSichtSeite(seite);
    }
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
        KopiereSeitenInhalt(0, 2);  // the composed screen is what every frame of the overview starts from
        MausZeigen();
        for (int i = 0; i < 33; ++i) {
            SetzeHelle(-256 + 8 * i);
            WarteRetrace(1);
        }
    }
    LeereTastaturPuffer();
    for (int taste = 0; taste != '\r';) {
        WarteAufTick();  // one frame per tick here too
        taste = PruefeTaste() ? HoleTaste() : 0;
        if (taste == 'p') Pausiere();  // until p again, as in the battle
        if (MausTasten()) break;
        if (!UebersichtsFrame()) break;
    }
    LeereTastaturPuffer();
    Zoom = 3;
}
