// What the battle shows: the set-up of the screen, the location's map over the sea, and the status
// panel of the human players' flagships.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "game/battle/control/seeschlacht.h"
#include "platform/maschine.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

namespace {

/// Fade out in 32 steps (0 .. -248) or in from -256 in 33, each step after a retrace.
void Blende(bool aus, bool mitRetrace = true) {
    for (int i = 0; i < (aus ? 32 : 33); ++i) {
        SetzeHelle(aus ? -8 * i : -256 + 8 * i);
        if (mitRetrace) WarteRetrace(1);
    }
}

/// The first line of an ini section as a directory, cut to the field.
void LeseVerzeichnis(const char* ini, const char* abschnitt, char* ziel, size_t groesse) {
    std::vector<char> puffer(16384);
    if (LeseTextDatei(puffer, ini, abschnitt) != 0) return;
    const char* kopf = puffer.data();
    const char* zeile = kopf + std::strlen(kopf) + 1;
    if (*zeile) std::snprintf(ziel, groesse, "%s", zeile);
}

/// The boarding dialog's waits: they pump and sleep while the player decides.
void WarteAufKlick(int x, int y, int w, int h) {
    bool unten = false;
    for (;;) {
        const int k = MausTasten();
        if (k == 1 && MausImBereich(x, y, w, h))
            unten = true;
        else if (k == 0 && unten)
            return;
        pc::Warte(10);
    }
}

int HoleMaustasten() {
    pc::Warte(10);
    return MausTasten();
}

int WarteAufTaste() {
    for (;;) {
        if (PruefeTaste()) {
            const int t = HoleTaste();
            Seeschlacht::LeereTastaturPuffer();
            return t;
        }
        MausTasten();
        pc::Warte(10);
    }
}

}  // namespace

void Seeschlacht::RichteSchirmEin(const char* iniDatei) {
    LeseVerzeichnis(iniDatei, "[SBAT_SOUND_PATH]", SchlachtSoundPfad, sizeof SchlachtSoundPfad);
    LeseVerzeichnis(iniDatei, "[SBAT_SCAN_PATH]", SchlachtScanPfad, sizeof SchlachtScanPfad);
    LeseVerzeichnis(iniDatei, "[SBAT_MAP_PATH]", SchlachtKartenPfad, sizeof SchlachtKartenPfad);
    LadeAlleScanTabellen();
    AlterFont = HoleFont();
    const char* namen[3] = {"FONT14", "FONT14B", "FONT20"};
    for (int i = 2; i >= 0; --i) {
        Fonts[i] = LadeFont(namen[i]);
        if (!Fonts[i]) ScrmFehler("LadeFont : <%s>", namen[i]);
    }
    // The overview's panel lines its counts up by blanks and stands its lines 10 pixels apart: it
    // needs a face of fixed width and at most 10 rows of ink, which the battle's own faces are not.
    Tafelfont = LadeFont("f_klein");
    SetzeFont(Fonts[1]);
    for (auto [set, name] : {std::pair{&LadenSprites, "LADEN.RLE"}, std::pair{&GameSprites, "GAME.RLE"},
                             std::pair{&WinkelSprites, "WINKEL.RLE"}}) {
        *set = LoadBrush(name);
        if (!*set) ScrmFehler("Fehler beim Laden von <%s>", name);
    }
    MausVerstecken();
    SetzeBreite640();
    SetzeLogBreite();
    SetzeMausModus(1);
    SetzeAusschnitt(0, 0, 640, 480);
    ZeigeBild(0);
    ZeigeSeite(0);
    SetzeZeichenSeite(0);
    SchlachtZeichenseite = 1;
    MausZeigen();
    NumLockAn();  // player 2's keypad gives digits while the battle runs
    // The start picture, faded in over what the screen showed.
    HoleBildschirm();
    ZeigeBild(0);
    ZeigeSeite(0);
    Blende(true);
    if (LadeBild("batstart.piz") != 0) ScrmFehler("LadeBild batstart.piz");
    BildschirmAus();
    ZeigeBild(0);
    BildschirmAn();
    Blende(false);
    SchlachtWarten.AufKlick = WarteAufKlick;
    SchlachtWarten.AufTaste = WarteAufTaste;
    SchlachtWarten.Maustasten = HoleMaustasten;
    SchirmEingerichtet = true;
}

void Seeschlacht::LadeSchlachtKarte() {
    const SchlachtOrt& ort = SchlachtOrte[std::clamp(Ort, 0, OrtAnzahl - 1)];
    Blende(true);
    BildschirmAus();
    MausVerstecken();
    SetzeBreite640();
    SetzeLogBreite();
    Karte.Lade(ort.Karte, ort.Index);
    const std::string meer = std::string(SchlachtKartenPfad) + ort.Meer;
    if (LadeBild(ort.Meer) != 0) ScrmFehler("LadeBild %s", meer.c_str());
    Meer.assign(Schirm.Hintergrund, Schirm.Hintergrund + BildBytes);
    BildZustand = 1;
    if (Zoom < 3)
        Karte.SetSchlachtAusschnitt(AnsichtX, AnsichtY, Zoom);
    else
        Karte.SetSchlachtAusschnitt(0, 0, Zoom);
    AnsichtX = Zoom < 3 ? Karte.AnsichtX : 0;
    AnsichtY = Zoom < 3 ? Karte.AnsichtY : 0;
    LadeLandMaske((std::string(SchlachtKartenPfad) + ort.Maske).c_str());
    SchlachtZeichenseite = 0;
    SetzeZeichenSeite(0);
    DrawSchlachtKarte();
    SetzeSichtSeite(0);
    BildschirmAn();
    MausZeigen();
    ZeichneSzene(0);
    Blende(false);
}

void Seeschlacht::ZeichneSzene(int seite) {
    // Fades in with every ship on the map and the panel drawn, never an empty sea. Only drawn: a
    // step here would move the ships while the screen is dark, and a reload would change the battle.
    for (auto& o : Objektliste) {
        o->SetZoom(Zoom);
        o->SetAusschnitt(AnsichtX, AnsichtY);
        if (o->GetTyp() == TypKugel)
            o->SchlachtObjekt::DrawObjekt(seite);
        else
            static_cast<Schiff*>(o.get())->ZeichneStand(seite);
    }
    DrawSchlachtStatus();
}

void Seeschlacht::ZeigeVollbild(const char* bild, int breite, int neuZeichnen, bool zeigen) {
    Blende(true, false);
    Karte.Leere();
    std::vector<uint8_t>().swap(Meer);
    BildschirmAus();
    MausVerstecken();
    if (breite == 0 || breite == 1) {
        if (breite == 0)
            SetzeBreite640();
        else
            SetzeBreite1920();
        SetzeLogBreite();
    }
    if (LadeBild(bild) != 0) ScrmFehler("LadeBild %s", bild);
    BildZustand = 0;
    SchlachtZeichenseite = 0;
    ZeigeBild(0);
    SetzeHelle(-256);
    ZeigeSeite(0);
    SetzeHelle(-256);
    SetzeZeichenSeite(0);
    BildschirmAn();
    if (zeigen) MausZeigen();
    if (neuZeichnen && Zoom < 4) ZeichneSzene(0);
    if (zeigen) Blende(false);
}

void Seeschlacht::ZeigeSchlachtBild(const char* bild, int breite, int neuZeichnen) {
    ZeigeVollbild(bild, breite, neuZeichnen, true);
}

void Seeschlacht::LadeSchlachtBild(const char* bild, int breite, int neuZeichnen) {
    ZeigeVollbild(bild, breite, neuZeichnen, false);
}

void Seeschlacht::DrawSchlachtKarte() {
    const SchlachtOrt& ort = SchlachtOrte[std::clamp(Ort, 0, OrtAnzahl - 1)];
    if (!Karte.IstGeladen() || Meer.empty()) return;  // nothing is drawn from a map not loaded
    if (Zoom < 3) {
        if (BildZustand == 0) {
            if (LadeBild(ort.Meer) != 0) ScrmFehler("LadeBild %s", ort.Meer);
            BildZustand = 1;
            Karte.NeuZeichnen = true;
        }
        if (Karte.NeuZeichnen) {
            Karte.DekodiereKartenZeilen(Schirm.Hintergrund, Meer.data());
            Karte.NeuZeichnen = false;
        }
        int w, h;
        KartenFenster(Zoom, w, h);
        const int sx = AnsichtX >= 1280 ? (AnsichtX - 1280) >> 1 : 0;
        const int sy = AnsichtY >= 960 ? (AnsichtY - 960) >> 1 : 0;
        StreckeHintergrund(sx, sy, w, h, 0, 0, 640, 480);
        return;
    }
    if (BildZustand == 1) {
        if (LadeBild(ort.Uebersicht) != 0) ScrmFehler("LadeBild %s", ort.Uebersicht);
        BildZustand = 0;
    }
    StreckeHintergrund(0, 0, 640, 480, 0, 0, 640, 480);
}

void Seeschlacht::DrawSchlachtStatus() {
    const int seite = HoleZeichenSeite();
    char zeile[96];
    if (GameSprites) ZeigeSetBild(GameSprites, WindRichtung + 4, 295, 5, seite);
    if (Fonts[0]) SetzeFont(Fonts[0]);
    SetzeTextFarbe(1);
    std::snprintf(zeile, sizeof zeile, "%d", WindStaerke);
    SchreibeText(52, 307, 15, zeile, Linksbuendig, 0);
    struct Platz {
        int StatusX, KompassX, KursX, SegelX, LadenX[2], HinweisX;
    };
    static constexpr Platz plaetze[2] = {{10, 31, 78, 30, {50, 70}, 10}, {500, 540, 587, 510, {550, 590}, 480}};
    // In layers: both flagships' panels, then the charge gauges, then each player's menu and hints,
    // so that player 1's menu lies over player 2's compass where the two meet.
    for (int p = 0; p < 2; ++p) {
        Schiff* fs = Flaggschiff(FlotteSpieler[p]);
        if (!fs) continue;
        const Platz& pl = plaetze[p];
        SetzeTextFarbe(1);
        std::snprintf(zeile, sizeof zeile, "%c %d %c", fs->GetStatusBackbord(), fs->GetKanonenkugeln(),
                      fs->GetStatusSteuerbord());
        SchreibeText(400, pl.StatusX, 60, zeile, Linksbuendig, 0);
        if (GameSprites) ZeigeSetBild(GameSprites, 12, pl.KompassX, 380, seite);
        fs->DrawKurs(pl.KursX, 426);
        std::snprintf(zeile, sizeof zeile, "%s (%c)", fs->GetSegelText(), fs->GetStatusSegel());
        SchreibeText(470, pl.SegelX, 140, zeile, Linksbuendig, 0);
    }
    for (int p = 0; p < 2; ++p) {
        Schiff* fs = Flaggschiff(FlotteSpieler[p]);
        const Bedienung& b = p == 0 ? Bedienung1 : Bedienung2;
        if (!fs || fs->GetKanonenkugeln() <= 0 || !LadenSprites) continue;
        const int laden[2] = {b.LadenBackbord ? b.LadungBackbord : -1, b.LadenSteuerbord ? b.LadungSteuerbord : -1};
        for (int i = 0; i < 2; ++i) {
            if (laden[i] < 0) continue;
            int g[4] = {0, 0, 0, 0};
            BrushGroesse(LadenSprites, laden[i], g);
            ZeigeSetBild(LadenSprites, laden[i], plaetze[p].LadenX[i] - g[0] / 2, 50 - g[1] / 2, seite);
        }
    }
    for (int p = 0; p < 2; ++p) {
        const Bedienung& b = p == 0 ? Bedienung1 : Bedienung2;
        if (b.MenueOffen) {
            if (GameSprites) ZeigeSetBild(GameSprites, 13, b.MenueX, b.MenueY, seite);
            ZeichneRahmen(b.MenueX + 5, b.MenueY + 31 + 17 * b.MenueZeile, 200, 17, 1, 5);
            int zx, zy;
            if (b.MenueZeile == 3 && b.MenueSchiff && b.MenueSchiff->GetZielPosition(zx, zy)) {
                const int sx = Massstab() * (zx - AnsichtX) / 100, sy = Massstab() * (zy - AnsichtY) / 100;
                SetzeTextFarbe(3);
                if (sx > 5 && sx < 630 && sy > 15 && sy < 475) SchreibeText(sy, sx, 50, "#", Linksbuendig, 0);
            }
        }
        if (b.WahlZiel || b.WahlPosition || b.Markierung) {
            SetzeTextFarbe(b.WahlZiel ? 5 : 3);
            SchreibeText(350, plaetze[p].HinweisX, 200, "Bitte Ziel w\x84hlen...", Linksbuendig, 0);
            if (b.Markierung) SchreibeText(b.MarkerY, b.MarkerX, 50, "#", Linksbuendig, 0);
        }
    }
}
