// One fuzz target for every kind of file the programs read. The first byte picks the reader (its
// place in `Leserliste`, modulo the count), the rest is the file; it lies in the current directory
// of drive C, where each reader looks for it. What a reader accepts is also used: sprites are
// drawn, fonts write, films and scripts play, ambient animations step.
//
//   cmake -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
//         -DKORD_SANITIZER=ON -DKORD_FUZZ=ON && ninja -C build/fuzz fuzz_dateien
//   build/fuzz/bin/fuzz_dateien -max_len=400000 -timeout=20 KORPUS/
// A seed corpus: each file of the data disc behind the byte of its reader.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/battle/control/schlachtkarte.h"
#include "game/quest/logikfile.h"
#include "game/quest/questtext.h"
#include "game/quest/wertedatei.h"
#include "game/shell/spielstaende.h"
#include "game/state/datendateien.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/klickflaechen.h"
#include "platform/maschine.h"
#include "platform/skript.h"
#include "present/schmu.h"
#include "present/skript.h"
#include "programs/einrichtung/brle.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/sound/klangstart.h"
#include "scrmodul/sound/konfig.h"

namespace {

constexpr const char* Datei = "FUZZ.DAT";
std::string Wurzel;  // host directory of drive C

std::string HostDatei() {
    return Wurzel + "/FUZZ/" + Datei;
}

void Bild() {
    if (LadeBild(Datei) == 0) ZeigeBild(0);
}

void Sprites() {
    RlesSet* set = LoadBrush(Datei);
    if (!set) return;
    for (int n = 0; n < BrushAnzahl(set) && n < 64; ++n) {
        ZeigeBrush(set, n, 10, 10);
        ZeichneSetBild(set, n, 600, 460, 0, 0, n & 1);
    }
    FreiBrush(set);
}

void Schrift() {
    FontKopf* alt = HoleFont();
    if (FontKopf* font = LadeFont(Datei)) {
        SetzeFont(font);
        SchreibeText(100, 10, 600, "Hamburg \x84\x94\x81 ABC xyz 0123", Zentriert, 0);
        TextBreite("Kordavine");
        SetzeFont(alt);
        ScrmFree(font);
    }
}

void Palette() {
    LadePal(Datei, 1, 0, 255);
}

void Ini() {
    std::array<char, 16384> ziel{};
    LeseTextDatei(ziel, Datei, "[VIDEO.CFG]");
    LeseVideoCfg(Datei);
}

void Texttabelle() {
    LadeTextdatei(Datei);
    std::array<char, 200> text{};
    HoleText("WG0001", text);
    HoleText("DUMMY", text);
    GibTextdateiFrei();
}

void Questlogik() {
    Questpfad.Setze("");
    Questdaten.Fortsetzen = 0;
    FuehreLogikfileAus(Datei, Datei);
}

void Questtext() {
    Questpfad.Setze("");
    Questspeicher.AscName.Setze(Datei);
    MarkiereQuesttextUngelesen();
    for (int n = 0; n < 40; ++n) HoleQuestText(n);
}

void Spielstand() {
    LadeSpielstand(Datei);
    LadeQuestZustand(Datei);
}

void Film() {
    SpieleAnimation(Datei, 0);
}

void Umgebungsanimation() {
    if (LadeSchmu(Datei) == 0) {
        StarteSchmu();
        for (int i = 0; i < 20; ++i) {
            pc::Warte(50);
            SchmuSchritt(0);
        }
    }
    FreiSchmu();
}

void Seekarte() {
    LadeLandMaske(Datei);
    LadeScanTabelle("", Datei);
    LadeScanGruppen("", Datei);
    LadeScanListe(20, "", Datei);
}

void Spieldaten() {
    LadeStartwerte(Datei);
    LadeWarenbestand(Datei);
    LadeAufgaben(Datei);
    LadeAufstiegswerte(Datei);
    LadeWarentabelleAlt(Datei);
    LeseVariablenDatei(Datei);
}

void Textstuecke(const uint8_t* d, size_t n) {
    const std::string text(reinterpret_cast<const char*>(d), n);
    LeseKlickflaechen(text.c_str(), static_cast<int32_t>(text.size()));
    LeseSpielstandliste(text);
    std::vector<pc::intern::Skriptschritt> schritte;
    pc::intern::LiesSkript(text, 1, schritte);
    char* urkunde = nullptr;
    LadeUrkundentext(Datei, urkunde, "URKUNDE1");
    ScrmFree(urkunde);
}

void Klang() {
    uint8_t* daten = nullptr;
    uint32_t laenge = 0;
    int rate = 0, kanaele = 0, bits = 0;
    if (LadeWav(Datei, &daten, &laenge, &rate, &kanaele, &bits) == 0) std::free(daten);
    SoundKonfigLesen(Datei, "");
}

void Einrichtung() {
    BrleFont font;
    if (LadeBrleFont(HostDatei(), font) > 0) {
        std::vector<uint8_t> schirm(640 * 480);
        ZeichneBrleText(font, "Kordavine 1558", schirm, 640, 5, 5, 15);
    }
}

void Praesentation() {
    SpieleSkript(Datei);
}

void Einrichtungsfilm(const uint8_t* d, size_t n) {
    AniKopf kopf;
    LeseAniKopf({d, n}, kopf);
}

using Leser = void (*)(const uint8_t*, size_t);
template <void (*F)()>
void Datei_(const uint8_t*, size_t) {
    F();
}
constexpr Leser Leserliste[] = {Datei_<Bild>,
                                Datei_<Sprites>,
                                Datei_<Schrift>,
                                Datei_<Palette>,
                                Datei_<Ini>,
                                Datei_<Texttabelle>,
                                Datei_<Questlogik>,
                                Datei_<Questtext>,
                                Datei_<Spielstand>,
                                Datei_<Film>,
                                Datei_<Umgebungsanimation>,
                                Datei_<Seekarte>,
                                Datei_<Spieldaten>,
                                Textstuecke,
                                Datei_<Klang>,
                                Datei_<Einrichtung>,
                                Einrichtungsfilm,
                                Datei_<Praesentation>};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char vorlage[] = "/tmp/kord-fuzz-XXXXXX";
    if (!mkdtemp(vorlage)) std::abort();
    Wurzel = vorlage;
    setenv("KORDAVINE_DRIVE_C", vorlage, 1);
    pc::SetzeSkript("", false);
    if (pc::ErstelleVerzeichnis("C:\\FUZZ") != 0 || pc::WechsleVerzeichnis("C:\\FUZZ") != 0) std::abort();
    if (ScrmInit(0, nullptr) < -1) std::abort();
    BrushPfad[0] = HigruPfad[0] = PalPfad[0] = SchmuPfad[0] = FontPfad[0] = SoundPfad[0] = '\0';
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    // KORD_FUZZ_LESER=N gives every input to reader N, for a run that tries one kind of file.
    static const char* fest = std::getenv("KORD_FUZZ_LESER");
    if (n < 1) return 0;
    FILE* f = std::fopen(HostDatei().c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(d + 1, 1, n - 1, f);
    std::fclose(f);
    const size_t leser = fest ? static_cast<size_t>(std::atoi(fest)) : d[0];
    Leserliste[leser % std::size(Leserliste)](d + 1, n - 1);
    return 0;
}
