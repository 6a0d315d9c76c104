// The slide-show program's own part: start-up, sound directory, music start and the endless show.
#include "programs/slide/diashow.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "present/klaenge.h"
#include "present/skript.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/start.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/klangstart.h"

int32_t MusikAn = 0, GeraeuscheAn = 0, Soundkarte = 0;
char DiashowSoundpfad[100] = {};

void LeseSoundpfad() {
    std::vector<char> abschnitt(16384, 0);
    if (LeseTextDatei(abschnitt, "slide.ini", "[SOUNDFILES]") != 0 &&
        LeseTextDatei(abschnitt, "kori.ini", "[SOUNDFILES]") != 0)
        return;
    for (const char* zeile = abschnitt.data(); *zeile; zeile += std::strlen(zeile) + 1) {
        if (!std::strstr(zeile, "Soundpfad")) continue;
        char wert[100] = {};
        if (std::sscanf(zeile, "Soundpfad = %99s", wert) == 1)
            std::snprintf(DiashowSoundpfad, sizeof DiashowSoundpfad, "%s", wert);
        return;
    }
}

void StarteMusik(const char* datei) {
    if (MusikAn != 1) return;
    StoppeMusik();
    SpieleMusik(datei);
}

namespace {

void Klang(const char* datei, int schleife) {
    SpieleWav(datei, schleife);
}
void MusikStopp() {
    StoppeMusik();
}

}  // namespace

int DiashowHaupt() {
    ScrmInit(StartBreitbild | StartKlang | StartIgnoriert, "kori.ini");
    LeseVideoCfg("kori.ini");
    LeseSoundpfad();
    std::array<FontKopf*, 6> fonts{};
    for (FontKopf*& font : fonts)
        if (!(font = LadeFont("font"))) ScrmFehler("LadeFont");
    SetzeFont(fonts[0]);
    BildschirmAus();
    BildschirmAn();
    InitMusik();
    SetzeKlangbindung({&Soundkarte, &GeraeuscheAn, &MusikAn, DiashowSoundpfad});
    InitKlang(false);
    MusikAn = 1;
    GeraeuscheAn = Soundkarte == 1 ? 1 : 0;
    SkriptUmgebung umgebung;
    umgebung.Textfont = fonts[0];
    umgebung.Klang = Klang;
    umgebung.MusikStoppen = MusikStopp;
    umgebung.Musik = StarteMusik;
    umgebung.NachDemLesen = LeseSoundpfad;
    umgebung.Endlos = true;
    SetzeSkriptUmgebung(umgebung);
    SpieleSkript("slide.scr");
    return ScrmExit();
}
