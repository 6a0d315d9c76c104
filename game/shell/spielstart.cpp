// Start-up and shut-down of the game program.
#include "game/shell/spielstart.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/battle/control/bruecke.h"
#include "game/quest/logikfile.h"
#include "game/quest/questausloeser.h"
#include "game/quest/questtext.h"
#include "game/screens/gebaeudeaufrufe.h"
#include "game/screens/gilde.h"
#include "game/screens/kajuete.h"
#include "game/screens/schirmschleife.h"
#include "game/screens/stadtansicht.h"
#include "game/screens/szenen.h"
#include "game/screens/titelmenue.h"
#include "game/screens/urkunden.h"
#include "game/shell/spielstaende.h"
#include "game/shell/zugschleife.h"
#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/klickflaechen.h"
#include "game/ui/ortsbild.h"
#include "game/ui/schnittstelle.h"
#include "game/ui/spielschriften.h"
#include "game/world/aufgaben.h"
#include "game/world/chronik.h"
#include "game/world/kalender.h"
#include "game/world/spielerschnittstelle.h"
#include "platform/maschine.h"
#include "present/klaenge.h"
#include "present/skript.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/sound/klangstart.h"

namespace {

constexpr int Titelbild = 40;  // korifina.piz
int Titelwahl = WahlEnde;

void Gross(char* s) {
    for (; *s; ++s) *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
}

int32_t ParamWert(const char* arg) {
    const char* strich = std::strchr(arg, '_');
    return strich ? std::atoi(strich + 1) : 0;
}

void Melde(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void LadeSchrift(FontKopf*& slot, const char* name) {
    slot = LadeFont(name);
    if (!slot) ScrmFehler("LadeFont : %s", name);
}

/// A text file that is missing, unreadable or cut leaves the menus full of "DUMMY": the game stops
/// and names it. A single key missing stays "DUMMY".
void PruefeTexte() {
    for (int datei : {1, 2}) {
        const FehlendeTexte f = ZaehleFehlendeTexte(datei);
        if (f.Alle > 0 && f.Fehlt * 10 > f.Alle)
            ScrmFehler(" Textladefehler : %stext0%d.txt", Questpfad.c_str(), datei);
    }
}

void ZeigeTitelbild() {
    BildschirmAus();
    ZeigeOrtsbild(Titelbild);
    MausVerstecken();
    BildschirmAn();
    WarteRetrace(70);
}

bool NeuesSpielGewaehlt() {
    return Titelwahl == WahlNeuMitEinleitung || Titelwahl == WahlNeuOhneEinleitung;
}

}  // namespace

Befehlszeile LiesBefehlszeile(int argc, char** argv) {
    Befehlszeile z;
    const int n = std::min(argc - 1, 3);
    for (int i = 1; i <= n; ++i) Gross(argv[i]);
    if (n >= 1 && std::strcmp(argv[n], "CDON") == 0) z.CdOn = true;
    if (n == 1 && std::strcmp(argv[1], "KOORDS") == 0) z.Koordinaten = true;
    if (n == 1 && std::strstr(argv[1], "ENG")) z.Englisch = true;
    if (n == 2 && std::strstr(argv[2], "ENG")) z.Englisch = true;
    if (n >= 1 && std::strcmp(argv[1], "-E") == 0) z.OhneEditor = true;
    if (n == 1 && std::strncmp(argv[1], "PARAM_", 6) == 0) z.Startflags = ParamWert(argv[1]);
    // Of two arguments only the second names the start flags.
    if (n == 2 && std::strncmp(argv[2], "PARAM_", 6) == 0) z.Startflags = ParamWert(argv[2]);
    return z;
}

int32_t Startflagwort(const Befehlszeile& zeile, int32_t breitbild, int32_t flicker) {
    if (zeile.Startflags >= 0) return zeile.Startflags;
    if (breitbild == 1) return flicker == 0 ? 5 : 13;
    return StartKlang;
}

void StarteSpiel(const Befehlszeile& zeile) {
    Melde("Main Ok ......\n");
    InitOrtsmedien();
    AnzahlSpieler = 1;
    LeseVideoCfg();
    Koordinatenanzeige = zeile.Koordinaten ? 1 : 0;
    Versionstext.Setze("Version V 0.3 066");
    pc::SetzeZufallsSaat(pc::Tageszeit());
    Sprache.Setze(zeile.Englisch ? "ENG" : "DEU");
    Melde(".\n.\n.\n");
    std::printf("PARAM_%d\n", static_cast<int>(zeile.Startflags));
    if (zeile.CdOn) Melde("CDON  \n");
    if (zeile.CdOn) pc::Warte(200);
    Melde(zeile.OhneEditor ? "EDITOR=OFF \n" : "EDITOR=ON  \n");
    pc::Warte(200);
    LadeIni();
    ScrmInit(Startflagwort(zeile, Videokonfig.Breitbildschirm, Videokonfig.Flicker), "kori.ini");
    LadeSchrift(FontTitel, "fontkori");
    LadeSchrift(FontStandard, "fontkori");
    LadeSchrift(FontZweit, "fontkor2");
    LadeSchrift(FontQuest, "fontkori");
    LadeSchrift(FontQuest2, "fontkor2");
    LadeSchrift(FontKlein, "f_klein");
    LadeTexte();
    PruefeTexte();
    NimmFont(FontStandard);
    BildschirmAus();
    SetzeBreite1920();
    SetzeLogBreite();
    ScrollAus();
    ZeigeOrtsbild(Titelbild);
    MausVerstecken();
    BildschirmAn();
    WarteRetrace(70);
    MausSetze(320, 240);
    Menuerahmen = LoadBrush("stdmenu.bru");
    Wappendecken = LoadBrush("wappens.bru");
    LadeSpielerzeiger();
    NeuesSpiel();
    for (int stadt = 0; stadt < 13; ++stadt) InitStadt(stadt);
    MausVerstecken();
    NimmFont(FontStandard);
    SetzeTextFarbe(2);
    SchreibeText(FontHoehe() * 3 / 2, 10, 400, "Version V 1.0 000", Linksbuendig, 1);
    LadeKlickflaechen();
    LadeWarentabelle();
    LoescheNachrichten();
    AktuelleStadt = 2;
    AktuellerSpieler = 0;
    Spielstand.Handelsbyte = 0;

    // present's switches and the game's set-up of the interfaces
    SetzeKlangbindung({&Soundkarte, &GeraeuscheAn, &MusikAn, Soundpfad.c_str()});
    SkriptUmgebung skript;
    skript.Textfont = FontTitel;
    SetzeSkriptUmgebung(skript);
    FuelleSchnittstelle();
    Schnittstelle.KajuetenSchirm = &KajueteAufSee;
    Ereignisroutine = &PruefeEreignisse;
    if (!Buehne.Spielermaus) Buehne.Spielermaus = &SetzeSpielerMaus;
    BindeGebaeudeschirme();
    Gebaeudeaufrufe.Spieloptionen = [] { return static_cast<int>(Spieloptionen()); };
    Gebaeudeaufrufe.SpielLaden = [] { return static_cast<int>(SpielLaden()); };
    Gebaeudeaufrufe.LadeAutosave = LadeAutosave;
    AlleAusgeschieden = [] { BeendeOhneSpeichern(1); };
}

bool RichteSpielEin(const Befehlszeile& zeile) {
    int spieler = AnzahlSpieler;
    Hauptmenue(spieler, Titelwahl);
    AnzahlSpieler = spieler;
    if (NeuesSpielGewaehlt())
        for (int i = 0; i < 12; ++i) InitSpieler(i, AnzahlSpieler);
    LadeAufstiegswerte("aufab.txt");
    if (Titelwahl == WahlEnde) return false;
    ZeigeTitelbild();
    if (NeuesSpielGewaehlt()) {
        LadeWarenbestand("anz_ware.txt");
        for (int tag = 0; tag < 121; ++tag) {
            Tagesablauf();
            NimmFont(FontTitel);
        }
        if (!zeile.OhneEditor) LadeStartwerte("editor.txt");
        LadeAufgaben("aufgaben.txt");
        PlaneAufgaben();
        JahresAbrechnung();
    }
    NimmFont(FontTitel);
    MausZeigen();
    // "continue" has loaded the autosave inside the menu: the menu comes again when it could not
    if (NeuesSpielGewaehlt()) AktuellerSpieler = 0;
    MausZeigen();
    ErsterZug = NeuerSpielerWartet() ? 1 : 0;

    Musikdatei.Setze("test.mid");
    MusikFehlt = 0;
    if (InitMusik() != 0) Soundkarte = 0;
    if (MusikAn != 1) MusikAn = 0;
    InitKlang();
    if (NeuesSpielGewaehlt()) {
        Questdaten.SpielaniAn = 1;
        Aussagentexte = 1;
        if (Soundkarte == 1) {
            AtmosAn = 1;
            GeraeuscheAn = 1;
        }
        MusikAn = 1;
        Musiklautstaerke = 255;
        if (Titelwahl == WahlNeuMitEinleitung) SpieleSkript("intro.scr");
        InitGildenschiffe();
    }
    if (GeraeuscheAn == 0) SoundAus();
    if (MusikAn == 1) SpieleThemenmusik();
    if (NeuesSpielGewaehlt()) {
        StarteRangfolge();
        SpielEndeHaken();
    }
    // A loaded turn begins as one after the day loop, over the ship at sea and the date: a story
    // that speaks at once draws over what is on the screen, and that is the title still.
    if (!NeuesSpielGewaehlt()) ZeigeSee();
    SetzeSpielerMaus(AktuellerSpieler);
    return true;
}

int BeendeSpiel() {
    AutoSpeichern();
    BeendeSeeschlacht();
    StoppeMusik();
    GibKlaengeFrei();
    BeendeMusik();
    return ScrmExit();
}

void BeendeOhneSpeichern(int code) {
    BeendeSeeschlacht();
    StoppeMusik();
    BeendeMusik();
    GibKlaengeFrei();
    while (ScrmExit() != 0) {
    }
    std::exit(code);
}

void FuelleSchnittstelle() {
    FuelleBoxen(Schnittstelle);
    FuelleSzenen(Schnittstelle);
    Schnittstelle.Seeschlacht = &SeeschlachtImSpiel;
    Schnittstelle.Platzhalter = [](const char* text) { return ErsetzePlatzhalter(std::string_view(text ? text : "")); };
    Schnittstelle.Programmende = [](int code) { BeendeOhneSpeichern(code); };
}
