#include "game/ui/ortsbild.h"

#include <algorithm>
#include <string>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/zufall.h"
#include "game/ui/hotspots.h"
#include "game/ui/ortsliste.h"
#include "game/world/gebaeude.h"
#include "present/einblendung.h"
#include "present/klaenge.h"
#include "present/schmu.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

Text<26> Ortsbildname;
Text<80> Ortsname;
Text<200> Gaesteliste;
Text<28> Ortsklang;
int32_t OrtsanimationGeladen = 0;
int32_t BildschirmGehalten = 0;
int8_t Ortsbildformat = 0;

void ZeigeAmPlatz(RlesSet* set, int n) {
    // both -1: the size query also gives the place stored with the sprite
    int mass[4] = {-1, -1, 0, 0};
    if (set == nullptr || BrushGroesse(set, n, mass) == nullptr) return;
    ZeigeBrush(set, n, mass[2], mass[3]);
}

namespace {

enum Eintrag : int {
    EintragKajuete = 22,
    EintragKirche = 23,
    EintragKnast = 24,
    EintragRathaus = 26,
    EintragWerft = 28,
    EintragGesandtschaftLondon = 31,
    EintragHaendler0 = 32,
    EintragTaverne = 34,
    EintragKircheA = 35,
    EintragKircheK = 36,
    EintragHaendler1 = 37,
    EintragIrlandHaendler = 48,
    EintragAlgierHaendler = 50,
    EintragAlgierKerker = 51,
    EintragAlgierTaverne = 52,
    EintragAlgierWerft = 53,
    EintragTaverne2 = 58,
    EintragGesandtschaft = 67,
    EintragAlgierRathaus = 68
};
constexpr int AufSee = 15;

bool QuestLaeuft() {
    return Questdaten.Status == 1;
}

const char* Medienbild(int eintrag) {
    return eintrag >= 0 && eintrag < 100 ? Ortsmedien[eintrag].Bild.c_str() : "";
}

void SetzeBreite(int breite) {
    if (breite == 1920)
        SetzeBreite1920();
    else if (breite == 1088)
        SetzeBreite1088();
    else
        SetzeBreite640();
}

void MerkeOrtsbild(const char* datei) {
    Ortsbildname.Setze(datei);
    MacheGross(Ortsbildname.Daten());
}

/// Steps up to the picture on page 0: stop, geometry, load (fatal on failure), display off.
void LegeBildAuf(const char* datei, int breite, bool schalten) {
    StoppeOrtsanimation();
    SetzeBreite(breite);
    if (LadeBild(datei) != 0) ScrmFehler(" Bildladefehler : %s\n", datei);
    if (schalten) BildschirmAus();
    SetzeLogBreite();
    MerkeOrtsbild(datei);
    ZeigeBild(0);
    ZeigeSeite(0);
}

/// The closing steps: pointer, animation, one poll, display on, sound.
void SchliesseBildAb(const char* datei, bool schalten, bool abfrage) {
    MausSetze(320, 240);
    LadeOrtsanimation(datei);
    if (abfrage) MausTasten();
    WarteRetrace(1);
    if (schalten) BildschirmAn();
    SpieleOrtsklang();
}

void ZeichneGaeste() {
    if (!Gaesteliste.Leer()) ZeichneTavernengaeste(Gaesteliste);
}

/// A building picture in 640 width; only the sound is renewed when it is on screen already.
void ZeigeGebaeudebild(const char* datei) {
    if (IstOrtsbild(datei)) {
        SpieleOrtsklang();
        return;
    }
    LegeBildAuf(datei, 640, true);
    ZeichneGaeste();
    SchliesseBildAb(datei, true, true);
}

struct Stadtbilder {
    const char* Kajuete;  ///< base name of the town's cabin window set, palette and animation
    const char* Werftpalette;
};
constexpr Stadtbilder Stadtdateien[13] = {
    {"kajhambg", "werft3.pal"}, {"kajedinb", "werft4.pal"}, {"kajlondn", "werft1.pal"}, {"kajantwp", "werft3.pal"},
    {"kajlehav", "werft5.pal"}, {"kajlaroc", "werft1.pal"}, {"kajbayon", "werft4.pal"}, {"kajlacor", "werft4.pal"},
    {"kajlissa", "werft5.pal"}, {"kajcadic", "werft3.pal"}, {"kajbarcl", "werft4.pal"}, {"kajalgir", nullptr},
    {"kajpirat", "werft2.pal"},
};

bool GleichGross(const char* a, const char* b) {
    return GleichOhneFall(a, b);
}

}  // namespace

bool IstOrtsbild(const char* datei) {
    return datei && GleichOhneFall(datei, Ortsbildname.c_str());
}

bool Animationsname(const char* bildname, Text<24>& aus) {
    std::string name = GrossText(std::string_view(bildname ? bildname : "").substr(0, 19));
    const size_t punkt = name.find('.');
    if (punkt == std::string::npos) return false;
    name.resize(punkt + 1);
    name += "DAT";
    aus.Setze(name);
    return true;
}

void LadeOrtsanimation(const char* bildname) {
    LoescheEinblendungen();
    if (OrtsanimationGeladen) {
        StoppeSchmu();
        FreiSchmu();
        OrtsanimationGeladen = 0;
    }
    Text<24> skript;
    if (!Animationsname(bildname, skript)) return;
    if (LadeSchmu(skript.c_str()) == 0) {
        StarteSchmu();
        OrtsanimationGeladen = 1;
    }
}

void StoppeOrtsanimation() {
    LoescheEinblendungen();
    if (OrtsanimationGeladen) StoppeSchmu();
}

void StarteOrtsanimation() {
    LoescheEinblendungen();
    if (OrtsanimationGeladen) StarteSchmu();
}

void SpieleOrtsklang() {
    if (AtmosAn != 1) return;
    bool gefunden = false;
    if (GeraeuscheAn == 1) {
        for (int n = 0; n <= 68 && !gefunden; ++n) {
            if (!GleichGross(Ortsmedien[n].Bild.c_str(), Ortsbildname.c_str())) continue;
            gefunden = true;
            if (GleichGross(Ortsmedien[n].Klang.c_str(), Ortsklang.c_str())) break;
            StoppeKlaenge();
            Text<28> klang;
            if (GleichGross(Ortsbildname.c_str(), "WERFT.PIZ") && Zufall(100) < 30) {
                klang.Setze("WERFT.SND");
                SpieleWav(klang.c_str(), 1);
                Ortsklang.Setze("WERFT.WAV");
            } else {
                klang.Setze(Ortsmedien[n].Klang.Sicht());
                SpieleWav(klang.c_str(), 1);
                Ortsklang.Setze(Ortsmedien[n].Klang.Sicht());
            }
            if (GleichGross(Ortsklang.c_str(), "DUMMY.WAV")) StoppeKlaenge();
        }
    }
    bool eigener = false;
    if (!gefunden || GleichGross(Ortsklang.c_str(), "DUMMY.WAV")) {
        const std::string bild(Ortsbildname.Sicht());
        const size_t punkt = bild.rfind('.');
        if (punkt != std::string::npos) {
            Text<28> klang;
            klang.Setze(bild.substr(0, punkt) + ".WAV");
            const std::string pfad = std::string(Soundpfad.Sicht()) + klang.c_str();
            if (DateiLaenge(pfad.c_str()) > 0) {
                StoppeKlaenge();
                Ortsklang = klang;
                SpieleWav(klang.c_str(), 1);
                eigener = true;
            }
        }
    }
    if (!gefunden && !eigener) {
        StoppeKlaenge();
        // Forget the stopped sound, so that coming back to a picture plays its sound again.
        Ortsklang.Leere();
    }
}

void ZeigeOrtsbild(int eintrag) {
    if (QuestLaeuft()) return;
    const char* datei = Medienbild(eintrag);
    if (IstOrtsbild(datei)) {
        StoppeOrtsanimation();
        StarteOrtsanimation();
        return;
    }
    const bool schalten = BildschirmGehalten != 1;
    LegeBildAuf(datei, 640, schalten);
    SchliesseBildAb(datei, schalten, true);
}

void ZeigeBildDatei(const char* datei) {
    if (QuestLaeuft()) return;
    if (IstOrtsbild(datei)) {
        LadeOrtsanimation(datei);
        return;
    }
    const bool schalten = BildschirmGehalten != 1;
    LegeBildAuf(datei, 640, schalten);
    SchliesseBildAb(datei, schalten, false);
}

void ZeigeOrtsbildMitGaesten(const char* datei) {
    if (IstOrtsbild(datei)) {
        LadeOrtsanimation(datei);
        return;
    }
    LegeBildAuf(datei, 640, true);
    ZeichneGaeste();
    SchliesseBildAb(datei, true, true);
}

void ZeigeOrtsbildBreit(int eintrag, int x) {
    if (QuestLaeuft()) return;
    const char* datei = Medienbild(eintrag);
    if (IstOrtsbild(datei)) {
        LadeOrtsanimation(datei);
        return;
    }
    LegeBildAuf(datei, 1920, true);
    LadeOrtsanimation(datei);
    SetzeScrollPos(x, 4);
    MausTasten();
    WarteRetrace(1);
    BildschirmAn();
    SpieleOrtsklang();
}

void ZeigeOrtsbildMittel(int eintrag, int x) {
    if (QuestLaeuft()) return;
    const char* datei = Medienbild(eintrag);
    if (IstOrtsbild(datei)) {
        LadeOrtsanimation(datei);
        return;
    }
    Ortsbildformat = 3;
    ScrollAus();
    MausVerstecken();
    if (x + 640 > 1088) x = 444;
    LegeBildAuf(datei, 1088, true);
    LadeOrtsanimation(datei);
    SetzeScrollPos(x, 4);
    MausSetze(x + 320, 240);
    MausZeigen();
    MausTasten();
    WarteRetrace(1);
    BildschirmAn();
    SpieleOrtsklang();
}

void ZeigeKirche(int stadt) {
    const int land = stadt >= 0 && stadt < 13 ? Staedte[stadt].Land : 0;
    int eintrag = -1;
    if (land == 1)
        eintrag = EintragKircheA;
    else if (land == 2)
        eintrag = EintragKirche;
    else if (land >= 3 && land <= 6)
        eintrag = EintragKircheK;
    if (eintrag < 0) return;
    ZeigeOrtsbildMitGaesten(Medienbild(eintrag));
}

int ZeigeHaendler(int stadt) {
    Ortsname.Setze("HAENDLER");
    int eintrag = EintragHaendler0, variante = 0;
    if (stadt == Algier) {
        eintrag = EintragAlgierHaendler;
        variante = 3;
    } else if (stadt == Irland) {
        eintrag = EintragIrlandHaendler;
        variante = 2;
    } else if (stadt % 2 == 0) {
        eintrag = EintragHaendler1;
        variante = 1;
    }
    ZeigeGebaeudebild(Medienbild(eintrag));
    return variante;
}

int ZeigeKerker(int stadt) {
    Ortsname.Setze("KERKER");
    const int variante = stadt == Algier ? 1 : 0;
    ZeigeGebaeudebild(Medienbild(variante ? EintragAlgierKerker : EintragKnast));
    return variante;
}

int ZeigeWerft(int stadt) {
    Ortsname.Setze("WERFT");
    const int variante = stadt == Algier ? 1 : 0;
    const char* datei = Medienbild(variante ? EintragAlgierWerft : EintragWerft);
    if (IstOrtsbild(datei)) {
        SpieleOrtsklang();
        return variante;
    }
    BildschirmAus();
    StoppeOrtsanimation();
    SetzeBreite640();
    if (LadeBild(datei) != 0) ScrmFehler(" Bildladefehler : %s\n", datei);
    if (stadt >= 0 && stadt < 13 && Stadtdateien[stadt].Werftpalette)
        LadePal(Stadtdateien[stadt].Werftpalette, 1, 0, 255);
    SetzeLogBreite();
    MerkeOrtsbild(datei);
    ZeigeBild(0);
    ZeigeSeite(0);
    ZeichneGaeste();
    SchliesseBildAb(datei, true, true);
    return variante;
}

int ZeigeGesandtschaft(int stadt) {
    Ortsname.Setze("GESANDTSCHAFT");
    const int variante = stadt == 2 ? 1 : 0;
    ZeigeGebaeudebild(Medienbild(variante ? EintragGesandtschaftLondon : EintragGesandtschaft));
    return variante;
}

int ZeigeRathaus(int stadt) {
    Ortsname.Setze("RATHAUS");
    const int variante = stadt == Algier ? 1 : 0;
    ZeigeGebaeudebild(Medienbild(variante ? EintragAlgierRathaus : EintragRathaus));
    return variante;
}

int ZeigeLager(int /*stadt*/, int /*x*/, int art) {
    Ortsname.Setze("LAGER");
    constexpr const char* Lagerbilder[6] = {"lager5.piz", "lager3.piz", "lager2.piz",
                                            "lager4.piz", "lager1.piz", "lager2.piz"};
    const char* datei = art >= 0 && art < 6 ? Lagerbilder[art] : Medienbild(42);
    if (IstOrtsbild(datei)) {
        SpieleOrtsklang();
        return 0;
    }
    LegeBildAuf(datei, 640, true);
    HoleBildschirm();
    MausSetze(320, 240);
    LadeOrtsanimation(datei);
    MausSetze(320, 240);
    MausTasten();
    WarteRetrace(1);
    BildschirmAn();
    SpieleOrtsklang();
    return 0;
}

namespace {

bool MeisterSitztInTaverne(int stadt) {
    const int spieler = AktuellerSpieler;
    if (spieler < 0 || spieler >= 12 || stadt < 0 || stadt >= 13) return false;
    const Spieler& s = Spielerliste[spieler];
    if (s.Geld <= 26000 || !PruefeMeisterFrei(stadt, spieler)) return false;
    const int m = GewaehlterMeister;
    if (m < 0 || m >= 24) return false;
    return s.FreieGesLagerkapazitaet[stadt] >= Meister[m].Platzbedarf && Meister[m].ANZAHLTAGE <= 0;
}

bool FremderSichtbar() {
    bool an = false;
    for (const auto& variante : Tavernenklickflaeche) an = an || variante[6].An == 1 || variante[7].An == 1;
    return an && Questdaten.Status == 0;
}

}  // namespace

int ZeigeTaverne(int stadt, int x) {
    Ortsname.Setze("TAVERNE");
    const bool meister = MeisterSitztInTaverne(stadt);
    const bool fremder = FremderSichtbar();
    int eintrag = EintragTaverne, variante = 0, breite = 1088;
    if (stadt >= 7 && stadt <= 10) {
        eintrag = EintragTaverne2;
        variante = 2;
        breite = 640;
    } else if (stadt == Algier) {
        eintrag = EintragAlgierTaverne;
        variante = 1;
    }
    const char* datei = Medienbild(eintrag);
    if (IstOrtsbild(datei)) {
        SpieleOrtsklang();
        return variante;
    }
    if (breite == 1088 && x + 640 > 1088) x = 444;
    LegeBildAuf(datei, breite, true);
    Tavernenklickflaeche[0][0].An = 0;
    Tavernenklickflaeche[2][0].An = 0;
    MausVerstecken();
    if (breite == 1088) {
        SetzeScrollPos(x, 4);
        MausSetze(x + 320, 240);
    }

    RlesSet* meisterSet = nullptr;
    if (meister && stadt != Algier) {
        meisterSet = LoadBrush(variante == 0 ? "zmeisttg.bru" : "zmeisttk.bru");
        if (meisterSet) {
            Tavernenklickflaeche[variante][0].An = 1;
            constexpr int SpriteJeZunft[6] = {4, 2, 1, 3, 0, 1};
            const int zunft = Meister[GewaehlterMeister].ZUNFTART;
            ZeigeAmPlatz(meisterSet, SpriteJeZunft[zunft >= 0 && zunft < 6 ? zunft : 5]);
            HoleBildschirm();
        }
    }
    RlesSet* fremderSet = nullptr;
    if (fremder) {
        const bool pirat =
            AktuellerSpieler >= 0 && AktuellerSpieler < 12 && Spielerliste[AktuellerSpieler].Spielerzustand == 2;
        fremderSet = LoadBrush(pirat ? "aep_1pir.bru" : "aen_1fre.bru");
        if (fremderSet) {
            ZeigeAmPlatz(fremderSet, variante == 0 ? 0 : variante == 2 ? 1 : 2);
            HoleBildschirm();
        }
    }
    ZeichneGaeste();
    MausZeigen();
    MausTasten();
    LadeOrtsanimation(datei);
    MausTasten();
    WarteRetrace(1);
    BildschirmAn();
    SpieleOrtsklang();
    if (meisterSet) FreiBrush(meisterSet);
    if (fremderSet) FreiBrush(fremderSet);
    return variante;
}

namespace {

/// Flag and window view of the cabin; the animation to run follows from where the fleet lies.
void ZeichneKajuetenfenster(int stadt, bool gaeste, const char* eigeneAnimation, bool palJetzt) {
    const bool inStadt = stadt >= 0 && stadt < 13;
    RlesSet* fenster = nullptr;
    if (inStadt) {
        const std::string basis = Stadtdateien[stadt].Kajuete;
        fenster = LoadBrush((basis + ".bru").c_str());
        LadePal((basis + ".pal").c_str(), palJetzt ? 1 : 0, 0, 255);
    }
    BildschirmAus();
    SetzeLogBreite();
    ZeigeBild(0);
    ZeigeSeite(0);
    RlesSet* flagge = nullptr;
    const int spieler = AktuellerSpieler;
    if (spieler >= 0 && spieler < 4 &&
        (Spielerliste[spieler].Spielerzustand == 1 || Spielerliste[spieler].Spielerzustand == 2)) {
        flagge = LoadBrush("kajflagg.bru");
        if (flagge) ZeigeAmPlatz(flagge, 0);
    }
    if (fenster) ZeigeAmPlatz(fenster, 0);
    if (gaeste) ZeichneGaeste();
    HoleBildschirm();
    const bool aufSee = stadt == AufSee || (spieler >= 0 && spieler < 12 && Spielerliste[spieler].Reisetage > 0);
    MausSetze(320, 240);
    if (eigeneAnimation || aufSee || !inStadt)
        LadeOrtsanimation(eigeneAnimation ? eigeneAnimation : Ortsbildname.c_str());
    else
        LadeOrtsanimation((std::string(Stadtdateien[stadt].Kajuete) + ".piz").c_str());
    MausTasten();
    WarteRetrace(1);
    BildschirmAn();
    if (fenster) FreiBrush(fenster);
    if (flagge) FreiBrush(flagge);
    SpieleOrtsklang();
}

}  // namespace

void ZeigeKajuete(int eintrag, int stadt) {
    Ortsname.Setze("KAJUETE");
    const char* datei = Medienbild(eintrag);
    if (QuestLaeuft()) {
        SpieleOrtsklang();
        return;
    }
    if (IstOrtsbild(datei)) {
        LadeOrtsanimation(datei);
        SpieleOrtsklang();
        return;
    }
    StoppeOrtsanimation();
    SetzeBreite640();
    if (LadeBild(datei) != 0) ScrmFehler(" Bildladefehler : %s\n", datei);
    MerkeOrtsbild(datei);
    ZeichneKajuetenfenster(stadt, false, nullptr, false);
}

void ZeigeStadtkajuete(const char* datei, int stadt) {
    Ortsname.Setze("KAJUETE");
    if (IstOrtsbild(datei)) {
        SpieleOrtsklang();
        return;
    }
    StoppeOrtsanimation();
    SetzeBreite640();
    if (LadeBild(datei) != 0) ScrmFehler(" Bildladefehler : %s\n", datei);
    MerkeOrtsbild(datei);
    ZeichneKajuetenfenster(stadt, true, datei, true);
}

// Algier's yard, town hall and prison and the warehouse pictures are in no test and give the town
// view (1): the turn loop reopens the town view after a quest there, as players know it.
void OrtscodeAusBild() {
    const char* bild = Ortsbildname.c_str();
    const auto ist = [bild](const char* name) { return GleichOhneFall(bild, name); };
    const int spieler = AktuellerSpieler;
    const int stadt = AktuelleStadt;
    const bool gueltig = spieler >= 0 && spieler < 12 && stadt >= 0 && stadt < 13;
    int code = 0;
    if (ist("KAJUETE.PIZ") && gueltig && Spielerliste[spieler].AktiveSchiffe > 0) code = 10;
    if (ist("TAVERNE.PIZ") || ist("TAVERNE2.PIZ") || ist("ALGITVRN.PIZ")) code = 6;
    if (ist("ALGIHNDL.PIZ") || ist("HAENDLE0.PIZ") || ist("HAENDLE1.PIZ")) code = 3;
    if (ist("GESANDTS.PIZ") || ist("GESANDT1.PIZ")) code = 8;
    if (ist("VORRAUM.PIZ")) code = 15;
    if (ist("WERFT.PIZ")) code = 2;
    if (ist("RATHAUS.PIZ")) code = 7;
    if (ist("HAENDLER.PIZ") && gueltig && Spielerliste[spieler].GesLagerkapazitaet[stadt] > 0) code = 5;
    if (ist("KNASTGAN.PIZ")) code = 4;
    if (stadt >= 0 && stadt < 12 && ist(Ortsmedien[stadt].Bild.c_str())) code = 1;
    if (ist("KIRCHEK.PIZ") || ist("KIRCHEA.PIZ") || ist("KIRCHE.PIZ")) code = 9;
    if (code == 0) code = 1;
    const bool werktagsGeschlossen = code == 2 || code == 7 || code == 8 || code == 3;
    if (werktagsGeschlossen && ((Wochentag == 6 && stadt != Algier) || (Wochentag == 5 && stadt == Algier))) code = 1;
    const bool krisenGeschlossen = code == 6 || werktagsGeschlossen;
    if (krisenGeschlossen && gueltig && Staedte[stadt].Krisenzaehler > 0) code = 1;
    Questdaten.Menuecode = code;
}

void WechsleZuBreitbild() {
    if (QuestLaeuft()) return;
    LoescheEinblendungen();
    SetzeBreite1920();
    SetzeLogBreite();
    if (Schirm.Hintergrund) std::fill_n(Schirm.Hintergrund, 1920 * 480, uint8_t{0});
    MausSetze(960, 240);
    ScrolleZu(640);
}

void WechsleZuNormalbild() {
    SetzeBreite640();
    SetzeLogBreite();
}
