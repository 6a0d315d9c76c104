#include "tests/hilfe/spielstandbau.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "game/quest/questausloeser.h"
#include "game/screens/gilde.h"
#include "game/screens/urkunden.h"
#include "game/shell/spielstaende.h"
#include "game/shell/zugschleife.h"
#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/world/aufgaben.h"
#include "game/world/kalender.h"
#include "platform/maschine.h"

namespace {

/// Sets an environment variable for the lifetime of the guard.
class Umgebung {
public:
    Umgebung(const char* name, const std::string& wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        setenv(name, wert.c_str(), 1);
    }
    ~Umgebung() {
        if (alt_)
            setenv(name_, alt_->c_str(), 1);
        else
            unsetenv(name_);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    const char* name_;
    std::optional<std::string> alt_;
};

class Verzeichnis {
public:
    Verzeichnis() : alt_(std::filesystem::current_path()) {}
    ~Verzeichnis() {
        std::error_code fehler;
        std::filesystem::current_path(alt_, fehler);
    }
    Verzeichnis(const Verzeichnis&) = delete;
    Verzeichnis& operator=(const Verzeichnis&) = delete;

private:
    std::filesystem::path alt_;
};

constexpr const char* Namen[4] = {"Hinrich", "Greta", "Jorin", "Marte"};
constexpr const char* Schiffe[4] = {"Seeadler", "Falke", "Hoffnung", "Nordstern"};

}  // namespace

namespace {

/// Drive and directory of the installed game, and its paths from kori.ini.
struct Spielumgebung {
    explicit Spielumgebung(const Spielstandbau& bau)
        : c("KORDAVINE_DRIVE_C", bau.LaufwerkC.string()), d("KORDAVINE_DRIVE_D", bau.LaufwerkD.string()) {
        if (pc::WechsleVerzeichnis("C:\\TALVO\\KORIDEMO\\KORDAVIN") != 0) return;
        Sprache.Setze("DEU");
        Versionstext.Setze("Version V 0.3 066");
        LadeIni();
        Bereit = true;
    }
    Umgebung c, d;
    Verzeichnis zurueck;
    bool Bereit = false;
};

}  // namespace

bool LiesSpielstand(const Spielstandbau& bau) {
    if (bau.Platz < 0 || bau.Platz >= Spielstandplaetze) return false;
    const Spielumgebung umgebung(bau);
    return umgebung.Bereit && LadeSpielstand(Spielstanddatei(bau.Platz).c_str()) == Ladeergebnis::Geladen;
}

bool SchreibeSpielstand(const Spielstandbau& bau, const std::function<void()>& aendern) {
    if (bau.Spieler < 1 || bau.Spieler > 4 || bau.Platz < 0 || bau.Platz >= Spielstandplaetze) return false;
    const Spielumgebung umgebung(bau);
    if (!umgebung.Bereit) return false;
    // the same save whatever this process drew or played before
    pc::SetzeZufallsSaat(7);
    static const Spielstandsdaten frisch{};
    Spielstand = frisch;
    // what the start-up and the title menu set up before the first turn
    LadeTexte();
    InitOrtsmedien();
    NeuesSpiel();
    for (int stadt = 0; stadt < 13; ++stadt) InitStadt(stadt);
    LadeWarentabelle();
    AktuelleStadt = 2;
    Spielstand.Handelsbyte = 0;
    AnzahlSpieler = bau.Spieler;
    for (int i = 0; i < bau.Spieler; ++i) {
        Spielerliste[i].Name.Setze(Namen[i]);
        Spielerliste[i].Wappen = static_cast<int8_t>(i);
        Texte.Schiffsnamen[i].Setze(Schiffe[i]);
    }
    for (int i = 0; i < 12; ++i) InitSpieler(i, AnzahlSpieler);
    LadeAufstiegswerte("aufab.txt");
    LadeWarenbestand("anz_ware.txt");
    if (bau.Vorlauf)
        for (int tag = 0; tag < 121; ++tag) Tagesablauf();
    LadeStartwerte("editor.txt");
    LadeAufgaben("aufgaben.txt");
    PlaneAufgaben();
    JahresAbrechnung();
    AktuellerSpieler = 0;
    ErsterZug = NeuerSpielerWartet() ? 1 : 0;
    Questdaten.SpielaniAn = 1;
    Aussagentexte = 1;
    MusikAn = 1;
    Musiklautstaerke = 255;
    InitGildenschiffe();
    StarteRangfolge();

    if (aendern) aendern();

    return SpeichereInPlatz(bau.Platz);
}
