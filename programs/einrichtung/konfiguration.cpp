// The configuration sequence shared by setup (SetupHaupt) and install (KonfiguriereSpiel).
#include "programs/einrichtung/konfiguration.h"

#include <fmt/core.h>

#include <string>

#include "platform/maschine.h"
#include "present/skript.h"
#include "programs/einrichtung/dialoge.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/textkasten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/kartendialog.h"

namespace {

/// Loads a font and makes it current: the library makes a font current only when none is.
void LadeUndSetzeFont(const char* name, const char* fehlertext) {
    FontKopf* font = LadeFont(name);
    if (!font) ScrmFehler("%s", fehlertext);
    SetzeFont(font);
}

void Melde(int x, int y, int w, int h, const char* utf8) {
    MeldungOk(x, y, w, h, Dostext(utf8).c_str(), 6, 1);
}

int Frage(int x, int y, int w, int h, const char* utf8) {
    return JaNeinKasten(x, y, w, h, Dostext(utf8).c_str(), 6, 1);
}

/// The sequence; `setup` true for the setup program, else `verzeichnis` is the installed directory.
void Folge(bool setup, const std::string& verzeichnis) {
    const std::string iniDatei = setup ? "kori.ini" : "install.ini";
    const std::string videoIni = setup ? "kori.ini" : verzeichnis + "\\kori.ini";
    const std::string qxsound = setup ? "qxsound.cfg" : verzeichnis + "\\qxsound.cfg";
    SetzeVideoIni(videoIni.c_str());

    ZeigeBild(0);
    Videosetup();
    Melde(60, 25, 200, 150,
          "Das Setup testet jetzt die Vesa-Kompatibilität Ihrer Grafikarte. Falls Sie nach mehreren Sekunden keine "
          "Meldung bekommen, sollten Sie den Rechner neu starten und einen anderen Vesatreiber ausprobieren.");
    int r = InitVesa(0x101);
    if (r == 0) r = SetzeVesaModus(0x101);
    if (r != 0) {
        MausVerstecken();
        FuelleRechteck(0, 0, 320, 200, 0);
        ScrmExit();
        SetzeVga320();
        ScrmInit(0, iniDatei.c_str());
        LadeBild("");
        LadeUndSetzeFont("instfont", "LadeFont");
        FuelleRechteck(0, 0, 320, 200, 0);
        Melde(60, 25, 200, 160,
              "Ihre Grafikkarte ist nicht VESA-kompatibel konfiguriert. Bitte laden Sie einen Vesatreiber.");
        ScrmFehler("%s", Dostext("Vesamodus 640 x 480 256 Farben wird nicht korrekt unterstützt!").c_str());
    }
    ScrmExit();
    SetzeVesa640();
    ScrmInit(0, iniDatei.c_str());
    LadeUndSetzeFont("element", "Font");
    LadeBild("setup.piz");
    ZeigeBild(0);
    ZeigeSeite(0);
    Melde(170, 165, 300, 160, "Ihre Grafikkarte unterstützt den VESA-Modus 640x480 Pixel.");

    const int klang = setup ? Frage(170, 165, 300, 150, "Soll die Soundkarte neu konfiguriert werden ?") : 1;
    while (PruefeTaste()) HoleTaste();
    if (klang == 1) {
        MausVerstecken();
        ZeichneRahmen(50, 50, 498, 398, 1, 1);
        ZeichneRahmen(52, 52, 498, 398, 1, 7);
        ZeichneRahmen(51, 51, 498, 398, 1, 6);
        const int fh = FontHoehe();
        ZeichneRahmen(53, 53, 493, 2 * fh - 1, 1, 1);
        ZeichneRahmen(54, 54, 493, 2 * fh - 1, 1, 7);
        FuelleRechteck(54, 54, 492, 2 * fh - 2, 6);
        SetzeTextFarbe(0);
        SchreibeText(53 + fh + fh / 2 + 1, 54, 494, "SOUND-SETUP", Zentriert, 0);
        SetzeTextFarbe(1);
        SchreibeText(53 + fh + fh / 2, 53, 494, "SOUND-SETUP", Zentriert, 0);
        OeffneTextFenster(53, 53 + 2 * fh, 494, 394 - 2 * fh, 25, 80, 2, HoleFont(), 1, 0);
        TextFensterPrintf("%s", "");
        SetzeDialogFenster();
        KartenDialog(qxsound.c_str(), 24);
        SchliesseTextFenster();
    }
    ZeigeBild(0);

    const std::string frage = fmt::format(
        "{} und führen Sie das Videosetup mit einer anderen Konfiguration aus ! Soll jetzt zum Test ein Video "
        "abgespielt werden ? ",
        "Es kann jetzt ein Video abgespielt werden. Sollte der Rechner während oder nach der Demonstration keine "
        "Reaktion mehr zeigen, starten Sie bitte den Rechner neu");
    if (Frage(170, 165, 300, 250, frage.c_str()) == 1) {
        BildschirmAus();
        ScrmExit();
        if (!setup) pc::WechsleVerzeichnis(verzeichnis);
        ScrmInit(StartBreitbild | StartKlang | StartIgnoriert, setup ? "kori.ini" : videoIni.c_str());
        BildschirmAus();
        while (MausTasten() != 0) {
        }
        BildschirmAn();
        LadeUndSetzeFont("element", "LadeFont");
        MausVerstecken();
        LeseVideoCfg("kori.ini");
        SpieleAnimation("animkori.z10", 1);
        MausZeigen();
        BildschirmAn();
        LadeBild("setup.piz");
    }
    ZeigeBild(0);
    ZeigeSeite(0);
    Melde(170, 165, 300, 160,
          "Das Spiel ist jetzt konfiguriert. Falls Sie die Einstellungen ändern möchten, starten Sie ganz einfach "
          "wieder das Setup.");
}

}  // namespace

int SetupHaupt() {
    SetzeBibliotheksvariante(Bibliotheksvariante::Einrichtung);
    SetzeVga320();
    ScrmInit(0, "kori.ini");
    LadeBild("");
    LadeUndSetzeFont("instfont", "LadeFont");
    ZeigeHintergrund("install.piz");
    SetzeTextFarbe(1);
    ZeigeBild(0);
    Folge(true, "");
    return ScrmExit();
}

void KonfiguriereSpiel(const char* verzeichnis) {
    Folge(false, verzeichnis);
}
