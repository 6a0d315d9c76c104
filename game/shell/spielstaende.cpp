// The save slots and the options menu.
#include "game/shell/spielstaende.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/quest/questausloeser.h"
#include "game/screens/schirmschleife.h"
#include "game/screens/titelmenue.h"
#include "game/shell/zugschleife.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/gebaeude.h"
#include "platform/maschine.h"
#include "present/klaenge.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "scrmodul/sound/klangstart.h"

char Spielstandliste[Spielstandplaetze][100];

namespace {

constexpr int Zeilen = 15;  // slots per page
constexpr int Seiten = 4;
constexpr int Spielstandbild = 45;  // sp.piz
constexpr int Optionsbild = 39;     // papier2.piz

std::string Listendatei() {
    return std::string(Savepfad.c_str()) + "save.dat";
}

bool Frei(int platz) {
    return std::strcmp(Spielstandliste[platz], Texte.Leer.c_str()) == 0;
}

void SetzeEintrag(int platz, std::string_view text) {
    const size_t n = std::min<size_t>(text.size(), 99);
    std::memcpy(Spielstandliste[platz], text.data(), n);
    Spielstandliste[platz][n] = '\0';
}

/// The text of save.dat, at most the buffer's size; empty when there is none.
std::string LeseListendatei() {
    const std::string name = Listendatei();
    const int laenge = DateiLaenge(name.c_str());
    if (laenge <= 0) return {};
    std::vector<char> puffer(static_cast<size_t>(std::min(laenge, SpielstandlisteGroesse)));
    if (LeseDatei(name.c_str(), puffer.data(), static_cast<int32_t>(puffer.size()), 0, 0) < 0) return {};
    return {puffer.begin(), puffer.end()};
}

bool SchreibeListendatei() {
    const std::string text = BaueSpielstandliste();
    return SchreibeDateiSicher(Listendatei().c_str(), text.data(), static_cast<int32_t>(text.size()), 0) > 0;
}

// ---- the dialog's drawing

int Zeilenbasis(int r) {
    return 160 + r * (FontHoehe() + 1);
}

void ZeichneZeile(int seite, int r, bool markiert) {
    const int platz = seite * Zeilen + r;
    std::string erster, zweiter;
    TeileSpielstandText(Spielstandliste[platz], erster, zweiter);
    SetzeTextFarbe(markiert ? 3 : platz == 0 ? 4 : 0);
    MausVerstecken();
    SchreibeText(Zeilenbasis(r), 55, 500, erster.c_str(), Linksbuendig, 1);
    SchreibeText(Zeilenbasis(r), 260, 500, zweiter.c_str(), Linksbuendig, 1);
    MausZeigen();
    SetzeTextFarbe(0);
}

void ZeichneSeite(int seite) {
    NimmFont(FontZweit);
    const std::string zeile = fmt::format("{} {}", Texte.Seite.c_str(), seite + 1);
    MausVerstecken();
    SchreibeText(42, 120, 400, zeile.c_str(), Zentriert, 1);
    MausZeigen();
    for (int r = 0; r < Zeilen; ++r) ZeichneZeile(seite, r, false);
}

bool InZeile(int r) {
    const int y = Zeilenbasis(r - 1);
    return MausImBereich(55, y, 500, FontHoehe()) != 0;
}

/// The common dialog: the chosen slot, or -1 after a right click.
int WaehlePlatz(const char* titel) {
    WarteLoslassen();
    ZeigeOrtsbild(Spielstandbild);
    SetzeTextFarbe(0);
    NimmFont(FontZweit);
    LeseSpielstaende();
    MausVerstecken();
    SchreibeText(40 - FontHoehe(), 120, 400, titel, Zentriert, 1);
    MausZeigen();
    int seite = 0;
    ZeichneSeite(seite);
    NimmFont(FontStandard);
    const char zurueck[2] = {static_cast<char>(171), 0}, vor[2] = {static_cast<char>(187), 0};
    MausVerstecken();
    SchreibeText(417, 46, 30, zurueck, Linksbuendig, 1);
    SchreibeText(417, 430, 30, vor, Linksbuendig, 1);
    MausZeigen();
    const int pfeilhoehe = FontHoehe();
    NimmFont(FontZweit);
    bool markiert[Zeilen]{};
    for (;;) {
        const int tasten = MausTasten();
        if (tasten & 2) {
            WarteLoslassen();
            return -1;
        }
        if ((tasten & 1) && MausImBereich(46, 397, 160, pfeilhoehe)) {
            WarteLoslassen();
            if (seite > 0) --seite;
            ZeichneSeite(seite);
            continue;
        }
        if ((tasten & 1) && MausImBereich(430, 397, 160, pfeilhoehe)) {
            WarteLoslassen();
            if (!Frei(seite * Zeilen + Zeilen - 1) && seite < Seiten - 1) ++seite;
            ZeichneSeite(seite);
            continue;
        }
        for (int r = 0; r < Zeilen; ++r) {
            const bool drin = InZeile(r);
            if (drin && !markiert[r]) {
                markiert[r] = true;
                ZeichneZeile(seite, r, true);
            } else if (!drin && markiert[r]) {
                markiert[r] = false;
                ZeichneZeile(seite, r, false);
            }
            if (markiert[r] && (tasten & 1)) {
                WarteLoslassen();
                return seite * Zeilen + r;
            }
        }
    }
}

void BeendeDialog() {
    NimmFont(FontStandard);
    SetzeTextFarbe(4);
    WarteLoslassen();
}

}  // namespace

int LeseSpielstandliste(const std::string& text) {
    int platz = 0;
    const std::string_view t(text.data(), std::min<size_t>(text.size(), SpielstandlisteGroesse));
    size_t i = 0;
    // records past the 60th are ignored; one without its two number signs ends the list
    while (platz < Spielstandplaetze && (i = t.find('>', i)) != std::string_view::npos) {
        const size_t a = t.find('#', i + 1);
        if (a == std::string_view::npos) break;
        const size_t b = t.find('#', a + 1);
        if (b == std::string_view::npos) break;
        SetzeEintrag(platz++, t.substr(a + 1, std::min<size_t>(b - a - 1, 90)));
        i = b + 1;
    }
    const int gelesen = platz;
    for (; platz < Spielstandplaetze; ++platz) SetzeEintrag(platz, Texte.Leer.c_str());
    return gelesen;
}

std::string BaueSpielstandliste() {
    std::string text;
    for (int platz = 0; platz < Spielstandplaetze; ++platz) {
        if (Frei(platz) && platz != 0) continue;
        // the two record marks inside a description would end it early
        std::string beschreibung = Spielstandliste[platz];
        std::replace(beschreibung.begin(), beschreibung.end(), '#', ' ');
        std::replace(beschreibung.begin(), beschreibung.end(), '>', ' ');
        text += fmt::format(">{} ,#{}#,\r\n", platz, beschreibung);
    }
    return text;
}

std::string Spielstandbeschreibung() {
    const int monat = std::clamp<int>(Monat, 0, 11);
    const int spieler = std::clamp<int>(AktuellerSpieler, 0, 11);
    const int stadt = std::clamp<int>(AktuelleStadt, 0, 12);
    std::string s =
        fmt::format("{}. {} {}; {} {}", static_cast<int>(Monatstag), Texte.Monatsname[monat].c_str(),
                    static_cast<int>(Jahr), Spielerliste[spieler].Name.c_str(), Staedte[stadt].Name.c_str());
    std::replace(s.begin(), s.end(), '#', ' ');
    std::replace(s.begin(), s.end(), '>', ' ');
    return s.substr(0, 90);
}

int FreierZielplatz(int gewaehlt) {
    int platz = gewaehlt;
    // the walk stops at slot 1: slot 0 is the autosave's, even when it could not be written
    while (platz > 1 && Frei(platz - 1)) --platz;
    return platz;
}

void TeileSpielstandText(const char* text, std::string& erster, std::string& zweiter) {
    const std::string s = text ? text : "";
    const size_t p = s.find(';');
    if (p == std::string::npos) {
        erster = s;
        zweiter = "   ";
    } else {
        erster = s.substr(0, p);
        zweiter = s.substr(p + 1);
    }
}

void GleicheMitDateienAb() {
    for (int platz = 0; platz < Spielstandplaetze; ++platz) {
        const bool da = DateiLaenge(Spielstanddatei(platz).c_str()) > 0;
        if (!da && !Frei(platz))
            SetzeEintrag(platz, Texte.Leer.c_str());
        else if (da && Frei(platz))
            SetzeEintrag(platz, fmt::format("Spielstand {}; ohne Beschreibung", platz));
    }
}

int32_t LeseSpielstaende() {
    MausVerstecken();
    const int n = LeseSpielstandliste(LeseListendatei());
    GleicheMitDateienAb();
    MausZeigen();
    for (int r = 0; r < Zeilen; ++r) ZeichneZeile(0, r, false);
    return n;
}

int8_t SpielSpeichern() {
    for (;;) {
        int platz = WaehlePlatz(Texte.Speichern.c_str());
        if (platz < 0) break;
        if (platz == 0) {
            Meldung(Texte.Autosave.c_str());
            continue;
        }
        const int seite = platz / Zeilen;
        if (!Frei(platz)) {
            int8_t antwort = 0;
            FrageJaNein(Texte.Ueberschreiben.c_str(), &antwort);
            if (antwort != 1) break;
        } else {
            platz = FreierZielplatz(platz);
        }
        // a failed write keeps the old file and the old line, and says so
        const bool gespeichert = SpeichereInPlatz(platz);
        // the page stays behind the message: its line shows the new save, not "- frei -"
        if (gespeichert && platz / Zeilen == seite) {
            NimmFont(FontZweit);
            ZeichneZeile(seite, platz % Zeilen, false);
        }
        Meldung(gespeichert ? "Der Spielstand wurde gespeichert." : "Der Spielstand konnte nicht gespeichert werden.");
        break;
    }
    BeendeDialog();
    return 0;
}

bool SpeichereInPlatz(int platz) {
    if (platz < 0 || platz >= Spielstandplaetze) return false;
    LeseSpielstandliste(LeseListendatei());
    GleicheMitDateienAb();
    const bool gespeichert = SpeichereSpielstand(Spielstanddatei(platz).c_str());
    if (gespeichert) SetzeEintrag(platz, Spielstandbeschreibung());
    return SchreibeListendatei() && gespeichert;
}

bool AutoSpeichern() {
    MausVerstecken();
    const bool gespeichert = SpeichereInPlatz(0);
    MausZeigen();
    if (SchreibfehlerMelden(gespeichert)) Meldung(Schreibfehlertext);
    return gespeichert;
}

namespace {

/// Loads a slot's file: 1 when the game was read; otherwise the message that says why.
int LadePlatz(int platz) {
    std::string meldung;
    const Ladeergebnis e = LadeSpielstand(Spielstanddatei(platz).c_str(), &meldung);
    if (e == Ladeergebnis::Geladen) {
        LoescheZugzustand();
        SpielGeladen = 1;
        // The free master is chosen when a turn is taken, and the loaded turn was taken in another
        // run: without this a master hired in its town would be the one of the previous game, or none.
        const bool imHafen = AktuelleStadt >= 0 && AktuelleStadt < 13 && AktuellerSpieler >= 0 && AktuellerSpieler < 4;
        FreierMeister = imHafen && PruefeMeisterFrei(AktuelleStadt, AktuellerSpieler) ? GewaehlterMeister : -1;
        return 1;
    }
    if (meldung.empty())
        meldung = e == Ladeergebnis::NichtDa ? "Dieser Spielstand ist nicht vorhanden."
                                             : "Dieser Spielstand ist beschädigt und wurde nicht geladen.";
    Meldung(meldung.c_str());
    return 0;
}

}  // namespace

int8_t SpielLaden() {
    int8_t ergebnis = 0;
    const int platz = WaehlePlatz(Texte.Laden.c_str());
    if (platz >= 0 && !Frei(platz)) ergebnis = static_cast<int8_t>(LadePlatz(platz));
    BeendeDialog();
    return ergebnis;
}

int LadeAutosave() {
    return LadePlatz(0);
}

// ---- the options menu

namespace {

constexpr int Optionszeilen = 11;

bool ImHafen() {
    return Spielerliste[std::clamp<int>(AktuellerSpieler, 0, 11)].Reisetage <= 0;
}

std::string Optionstext(int zeile) {
    switch (zeile) {
        case 0: return MusikAn == 1 ? Texte.MusikAn.c_str() : Texte.MusikAus.c_str();
        case 1: return GeraeuscheAn == 1 ? Texte.GeraeuscheAn.c_str() : Texte.GeraeuscheAus.c_str();
        case 2: return AtmosAn == 1 ? Texte.AtmosAn.c_str() : Texte.AtmosAus.c_str();
        case 3: return Aussagentexte == 1 ? "Aussagentexte An" : "Aussagentexte Aus";
        case 4: return Questdaten.Seeschlachtoption == 1 ? "aktive Seeschlacht" : "passive Seeschlacht";
        case 5: return Questdaten.SpielaniAn == 1 ? Texte.SpielaniAn.c_str() : Texte.SpielaniAus.c_str();
        case 6: return ImHafen() ? Texte.Laden.c_str() : "";
        case 7: return ImHafen() ? Texte.Speichern.c_str() : "";
        case 10: return ImHafen() ? Texte.Ende.c_str() : "";
        default: return "";
    }
}

int Optionsbasis(int zeile) {
    return 168 + zeile * (FontHoehe() + 4);
}

void ZeichneOption(int zeile) {
    MausVerstecken();
    // a blank line first: the new text may be shorter than the old
    SchreibeText(Optionsbasis(zeile), 120, 400, "                                        ", Zentriert, 1);
    SchreibeText(Optionsbasis(zeile), 120, 400, Optionstext(zeile).c_str(), Zentriert, 1);
    MausZeigen();
}

void Kippe(int32_t& feld) {
    feld = feld == 0 ? 1 : 0;
}

/// Carries out a toggle row when its condition holds; false when it did not switch.
bool Schalte(int zeile) {
    switch (zeile) {
        case 0:
            if (MusikFehlt != 0) return false;
            Kippe(MusikAn);
            if (MusikAn == 0)
                StoppeTitel();
            else
                SpieleThemenmusik();
            SetzeTextFarbe(0);
            return true;
        case 1:
        case 2:
            if (Soundkarte != 1) return false;
            Kippe(zeile == 1 ? GeraeuscheAn : AtmosAn);
            if ((zeile == 1 ? GeraeuscheAn : AtmosAn) == 0)
                SoundAus();
            else
                SoundAn();
            return true;
        case 3:
            if (Soundkarte != 1) return false;
            Kippe(Aussagentexte);
            return true;
        case 4: Kippe(Questdaten.Seeschlachtoption); return true;
        case 5: Questdaten.SpielaniAn = Questdaten.SpielaniAn == 0 ? 1 : 0; return true;
        default: return false;
    }
}

}  // namespace

int8_t Spieloptionen() {
    SetzeTextFarbe(0);
    NimmFont(FontStandard);
    ZeigeOrtsbild(Optionsbild);
    MausVerstecken();
    SchreibeText(120, 120, 400, Texte.Spieloptionen.c_str(), Zentriert, 1);
    for (int k = 0; k < Optionszeilen; ++k) ZeichneOption(k);
    MausZeigen();
    int gewaehlt = -1;  // -2: right click
    while (gewaehlt < 0 && Questdaten.MenuecodeGesetzt == 0) {
        const int tasten = MausTasten();
        if (tasten & 2) {
            gewaehlt = -2;
            break;
        }
        if (tasten & 1) {
            for (int k = 0; k < Optionszeilen; ++k) {
                if (!MausImBereich(120, Optionsbasis(k) - FontHoehe(), 400, FontHoehe())) continue;
                if (k == 6 || k == 7 || k == 10) {
                    if (ImHafen()) gewaehlt = k;
                } else if (Schalte(k)) {
                    ZeichneOption(k);
                    WarteLoslassen();
                }
                break;
            }
        }
        // the status panel first: a key it takes and does not use is read right after it
        ZeigeStatus();
        ReicheTasteWeiter();
    }
    WarteLoslassen();
    int8_t ergebnis = 0;
    if (gewaehlt == 6) {
        ergebnis = SpielLaden();
        PruefeEreignisse(AktuelleStadt, AktuellerSpieler);
    } else if (gewaehlt == 7) {
        ergebnis = SpielSpeichern();
    } else if (gewaehlt == 10) {
        Beenden = 1;
    }
    if (gewaehlt == 6 || gewaehlt == 7) SetzeSpielerMaus(AktuellerSpieler);
    const Spieler& p = Spielerliste[std::clamp<int>(AktuellerSpieler, 0, 11)];
    if (ergebnis == 0 && Questdaten.MenuecodeGesetzt == 0 && Beenden == 0 && p.AktiveSchiffe > 0) {
        if (ImHafen())
            ZeigeKajuete(22, AktuelleStadt);
        else
            ZeigeOrtsbild(22);
    }
    NimmFont(FontStandard);
    SetzeTextFarbe(5);
    WarteLoslassen();
    return ergebnis;
}

void DruckeStadtlager(int stadt) {
    if (stadt < 0 || stadt > 12) return;
    for (int w = 0; w < 15; ++w) std::printf("%d\t", static_cast<int>(Staedte[stadt].Warenbestand[w]));
    std::printf("\n");
}

void ZeigeSpieldateien() {
    int n = 0;
    std::string pfad = Savepfad.c_str();
    if (pfad.empty()) pfad = ".";
    for (const std::string& name : pc::Verzeichnisliste(pfad)) {
        if (n >= 9) break;
        // the files that end in .sav, in any case; directories end in a backslash
        if (name.size() < 5 || GrossText(std::string_view(name).substr(name.size() - 4)) != ".SAV") continue;
        SchreibeText(40 + n * (FontHoehe() + 2), 20, 600, name.c_str(), Linksbuendig, 1);
        ++n;
    }
}
