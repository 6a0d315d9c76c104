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

bool HatBefehle(const char* text, int laenge) {
    return laenge > 0 && std::memchr(text, '>', static_cast<size_t>(laenge)) != nullptr;
}

namespace {

void Klang(const char* datei, int schleife) {
    SpieleWav(datei, schleife);
}
void MusikStopp() {
    StoppeMusik();
}

/// Whether slide.scr can be read and holds a command; the script player reports a missing file.
bool SkriptSpielbar() {
    const int n = DateiLaenge("slide.scr");
    if (n <= 0) return false;
    std::vector<char> text(static_cast<size_t>(n) + 1, 0);
    if (LeseDateiTeil("slide.scr", text.data(), n, 0, DatenMaske) != n) return false;
    return HatBefehle(text.data(), n);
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
    InitKlang();
    MusikAn = 1;
    GeraeuscheAn = Soundkarte == 1 ? 1 : 0;
    SkriptUmgebung umgebung;
    umgebung.Textfont = fonts[0];
    umgebung.Klang = Klang;
    umgebung.MusikStoppen = MusikStopp;
    umgebung.Musik = StarteMusik;
    SetzeSkriptUmgebung(umgebung);
    // The show starts again behind its last command. A key waiting at a restart ends it, so that a
    // script without waiting commands can be ended too; one without any command ends at once.
    const bool spielbar = SkriptSpielbar();
    for (;;) {
        SpieleSkript("slide.scr");
        if (!spielbar || PruefeTaste()) break;
        LeseSoundpfad();
    }
    return ScrmExit();
}
