// Voyages, computer merchants and events at sea.
#include "game/world/reisen.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/world/chronik.h"
#include "game/world/flotte.h"
#include "game/world/handel.h"
#include "game/world/musik.h"
#include "game/world/seeschlacht.h"
#include "game/world/spielerschnittstelle.h"

namespace {

constexpr int16_t Entfernungen[13][13] = {
    {0, 800, 650, 500, 800, 1650, 1500, 2000, 2600, 2900, 4050, 4400, 375},
    {800, 0, 680, 700, 980, 1800, 2100, 2500, 3000, 3500, 4600, 5000, 600},
    {650, 680, 0, 300, 600, 1400, 1700, 2250, 2780, 3200, 4300, 4687, 300},
    {500, 700, 300, 0, 450, 1300, 1580, 2100, 2625, 3040, 4162, 4540, 150},
    {800, 980, 600, 450, 0, 825, 1100, 1650, 2180, 2590, 3700, 4090, 450},
    {1650, 1800, 1400, 1300, 825, 0, 300, 825, 1350, 1760, 2890, 3260, 1280},
    {1500, 2100, 1700, 1580, 1100, 300, 0, 525, 1050, 1460, 2590, 2962, 1580},
    {2000, 2500, 2250, 2100, 1650, 825, 525, 0, 525, 937, 2062, 2440, 2100},
    {2600, 3000, 2780, 2625, 2180, 1350, 1050, 525, 0, 412, 1537, 1900, 2625},
    {2900, 3500, 3200, 3040, 2590, 1760, 1460, 937, 412, 0, 1125, 1500, 3037},
    {4050, 4600, 4300, 4162, 3700, 2890, 2590, 2062, 1537, 1125, 0, 900, 4162},
    {4400, 5000, 4687, 4540, 4090, 3260, 2962, 2440, 1900, 1500, 900, 0, 4537},
    {375, 600, 300, 150, 450, 1280, 1580, 2100, 2625, 3037, 4162, 4537, 0},
};

bool IstOrt(int t) {
    return t >= 0 && t < AnzahlStaedte;
}

bool QuestRuhtOderLaeuft() {
    return Questdaten.Status != 0 || Questdaten.Fortsetzen != 0;
}

}  // namespace

int32_t Entfernung(int von, int nach) {
    return IstOrt(von) && IstOrt(nach) ? Entfernungen[von][nach] : 0;
}

void Reisezeit(int von, int nach, int typ, int32_t& tage) {
    if (von == nach) {
        tage = 0;
        return;
    }
    // A fleet with no sailing ship (type 8) sails at the pace of the first type.
    if (typ < 0 || typ >= AnzahlSchiffstypen) typ = 0;
    const int32_t tagesfahrt = std::max(Schiffsgeschwindigkeit[typ] * 432 / 10 / 10, 1);
    tage = std::max(Entfernung(von, nach) / tagesfahrt, 2);
}

int LangsamsterSchiffstyp(int spieler) {
    int typ = KeinSchiff;
    for (const auto& s : Spielerliste[spieler].Schiffe) {
        if (s.Flo != 1 || s.Typ < 0 || s.Typ >= AnzahlSchiffstypen) continue;
        if (typ == KeinSchiff || Schiffsgeschwindigkeit[s.Typ] < Schiffsgeschwindigkeit[typ]) typ = s.Typ;
    }
    return typ;
}

void ComputerHaendler() {
    int letzteWare = 0, gewaehlt = 0;
    int32_t kleinster = 10000;
    int zielStadt = 0;
    for (int h = 0; h < AnzahlSpieler12; ++h) {
        Spieler& s = Spielerliste[h];
        if (s.Spielerstatus != 1 || s.Reisetage > 0) continue;
        // The open sea holds no stock: such a merchant sets out from London.
        const int ort = IstOrt(s.Zielstadt) ? int{s.Zielstadt} : int{London};
        Stadt& t = Staedte[ort];
        for (int g = 0; g < 15; ++g) {
            if (s.Ladung[g] <= 0) continue;
            t.Warenbestand[g] += s.Ladung[g];
            AnsehenNachVerkauf(h, ort, g, 0);
            s.Ladung[g] = 0;
            letzteWare = g;
        }
        int beste = -1;
        for (int g = 0; g < 15; ++g)
            if (g != letzteWare && t.Warenbestand[g] > 0 && (beste < 0 || t.Warenbestand[g] > t.Warenbestand[beste]))
                beste = g;
        if (beste >= 0) gewaehlt = beste;
        const int32_t menge = std::clamp(std::min(t.Warenbestand[gewaehlt], s.FKap), 0, INT32_MAX);
        s.Ladung[gewaehlt] = menge;
        t.Warenbestand[gewaehlt] -= menge;
        AnsehenNachKauf(h, ort, gewaehlt, 0);
        for (int z = 0; z <= Barcelona; ++z)
            if (Staedte[z].Warenbestand[gewaehlt] < kleinster)
                kleinster = Staedte[z].Warenbestand[gewaehlt], zielStadt = z;
        int ziel = zielStadt;
        for (int a = 0; a <= 10; ++a)
            if (a != h && Spielerliste[a].Zielstadt == ziel) ++ziel;
        s.Standort = static_cast<int8_t>(ort);
        s.Zielstadt = static_cast<int8_t>(ziel);
        if (s.Zielstadt == s.Standort) ++s.Zielstadt;
        if (s.Zielstadt > 12) s.Zielstadt = 1;
        if (s.Zielstadt == s.Standort) s.Zielstadt = London;
        int32_t tage = 0;
        Reisezeit(s.Standort, s.Zielstadt, 5, tage);
        s.Reisetage = tage + 1;
    }
}

namespace {

/// A fight at sea: the fleet into the battle table, the battle tune, with `film` the attack film
/// over a cleared screen, the battle, the theme again, the table back into the fleet.
void Kampf(int spieler, const char* film = nullptr) {
    FlotteInSchlacht(spieler);
    Schnittstelle.StoppeOrtsanimation();
    SpieleSchlachtmusik();
    if (film) {
        Schnittstelle.Schwarzbild();
        Schnittstelle.Film("see.anm", film);
    }
    StarteSeeschlacht();
    SpieleThemaWeiter();
    SchlachtErgebnis(spieler);
}

bool HatSchiffe(int spieler) {
    return Spielerliste[spieler].AktiveSchiffe > 0;
}

void Kopf(int gegner, int art, int ort, int land) {
    Schlachtvorgabe.Gegnerzahl = gegner;
    Schlachtvorgabe.Staerke[0] = Zufall(100);
    Schlachtvorgabe.Staerke[1] = Zufall(100);
    Schlachtvorgabe.Logart = art;
    Schlachtvorgabe.SchlachtOrt = ort;
    Schlachtvorgabe.Logstadt = ort;
    Schlachtvorgabe.Gegnernation = land;
    Schlachtvorgabe.Lognation = land;
}

int Land(int stadt) {
    return IstOrt(stadt) ? Staedte[stadt].Land : 0;
}

/// Lost the last ship at sea: home to London in four days.
void NachLondon(Spieler& s) {
    s.Spielerzustand = 0;
    s.Reisetage = 4;
    s.Zielstadt = London;
}

/// The log entry after a fight at sea is told in the cabin while ships are left, otherwise over
/// the sea: the battle left the screen dark.
void BildZumLogbuch(int spieler) {
    if (HatSchiffe(spieler))
        Schnittstelle.Kajuetenbild(OffeneSee);
    else
        Schnittstelle.Seebild();
}

/// After an attack at sea: the log entry; without ships the merchant goes home to London.
void Kampfende(int spieler) {
    const bool schiffe = HatSchiffe(spieler);
    BildZumLogbuch(spieler);
    LogbuchEintrag(spieler);
    if (!schiffe) NachLondon(Spielerliste[spieler]);
}

}  // namespace

void ZugAufSee(int stadt, int spieler) {
    AktuellerSpieler = static_cast<int8_t>(spieler);
    Spieler& s = Spielerliste[spieler];
    s.Standort = static_cast<int8_t>(stadt);
    for (;;) {
        Seekartenantwort = 0;
        Kajuetenwahl wahl = Schnittstelle.KajuetenSchirm(spieler);
        if (wahl.Antwort == 0 && (Seekartenantwort == 1 || Seekartenantwort == 2)) wahl.Antwort = Seekartenantwort;
        if (wahl.Antwort == 3 && IstOrt(wahl.NeuesZiel)) {
            int32_t tage = 0;
            Reisezeit(wahl.NeuesZiel, stadt, LangsamsterSchiffstyp(spieler), tage);
            s.Ortscode = -1;
            s.Reisetage = tage;
            s.Standort = static_cast<int8_t>(stadt);
            s.Zielstadt = static_cast<int8_t>(wahl.NeuesZiel);
            return;
        }
        if (wahl.Antwort == 1) {
            s.Ortscode = -1;
            Kopf(1 + Zufall(3), 0, stadt, Land(stadt));
            Kampf(spieler, fmt::sprintf("00:00:00_255,255,255_-  %s  -_Auf in den Kampf.__", s.Name.c_str()).c_str());
            Enteignung(Land(stadt), spieler);
            if (HatSchiffe(spieler)) {
                Schnittstelle.Kajuetenbild(stadt);
                LogbuchEintrag(spieler);
                continue;
            }
            if (Zufall(100) < 50) {
                Schnittstelle.Seebild();
                LogbuchEintrag(spieler);
                Schnittstelle.Meldung(Texte.WG0123.c_str());
                // Kept as it is: losing the last ship here ends the whole game.
                Schnittstelle.Programmende(1);
                return;
            }
            s.Reisetage = 0;
            s.Spielerzustand = 0;
            s.Proviantstand = 0;
            if (IstOrt(stadt)) Staedte[stadt].AnsehenStadt[spieler] = -700 - Zufall(150);
            BildZumLogbuch(spieler);
            LogbuchEintrag(spieler);
            return;
        }
        if (wahl.Antwort == 2) {
            const char* name = IstOrt(stadt) ? Staedte[stadt].Name.c_str() : "";
            Schnittstelle.Film("see.anm", fmt::sprintf("00:00:00_255,255,255_-  %s  -_%s %s__", s.Name.c_str(),
                                                       Texte.Kurs.c_str(), name)
                                              .c_str());
            return;
        }
        // Waiting at sea, provisioning, ending or loading a game end the turn too.
        if (s.Reisetage > 1 || Beenden == 1 || wahl.Optionen == 1) return;
    }
}

void Fernrohr(int spieler) {
    Spieler& s = Spielerliste[spieler];
    const int gegner = 1 + Zufall(3);
    const int32_t st1 = Zufall(100), st2 = Zufall(100);
    const int nation = Zufall(7);
    const int richtung = Zufall(8);
    Schlachtvorgabe.Gegnerzahl = gegner;
    Schlachtvorgabe.Staerke[0] = st1;
    Schlachtvorgabe.Staerke[1] = st2;
    Schlachtvorgabe.Gegnernation = nation;
    Schlachtvorgabe.SchlachtOrt = OffeneSee;
    if (!Schnittstelle.Fernrohr(spieler, gegner, nation, richtung, false)) return;
    if (!Schnittstelle.Fernrohr(spieler, gegner, nation, richtung, true)) return;
    Schlachtvorgabe.Logart = 2;
    Schlachtvorgabe.Logstadt = 0;
    Schlachtvorgabe.Lognation = nation;
    Kampf(spieler);
    if (!HatSchiffe(spieler)) s.Spielerzustand = 10;
    BildZumLogbuch(spieler);
    LogbuchEintrag(spieler);
}

void UeberfallAufSee(int spieler) {
    Spieler& s = Spielerliste[spieler];
    if (s.Ortscode < 31 || Zufall(100) >= 20) return;
    const int gegner = std::min(s.AktiveSchiffe + 1, 5);
    const int ort = s.Standort;
    const int32_t st1 = Zufall(100), st2 = Zufall(100);
    Schnittstelle.Meldung(fmt::sprintf("%s %s : %s : %s", Texte.Spieler.c_str(), s.Name.c_str(), Texte.WG0164.c_str(),
                                       IstOrt(ort) ? Staedte[ort].Name.c_str() : "")
                              .c_str());
    Schlachtvorgabe.Gegnerzahl = gegner;
    Schlachtvorgabe.Staerke[0] = st1, Schlachtvorgabe.Staerke[1] = st2;
    Schlachtvorgabe.Logart = 1;
    Schlachtvorgabe.SchlachtOrt = Schlachtvorgabe.Logstadt = ort;
    Schlachtvorgabe.Gegnernation = Schlachtvorgabe.Lognation = Land(ort);
    Kampf(spieler);
    Kampfende(spieler);
}

void Piraten(int spieler) {
    Spieler& s = Spielerliste[spieler];
    if (QuestRuhtOderLaeuft() || s.AktiveSchiffe <= 1 || Jahr < 1560 || Zufall(365) >= 8) return;
    // Saved text is code page 437: 0x84 is the "ae" umlaut.
    StadtChronik(Zufall(11), "H\x84ndler berichteten, Piraten wurden gesichtet.", 11);
    if (Jahr == 1560) {
        Schnittstelle.Piratenschirm(spieler, 1, "Captain, Piratenschiffe in Sicht.", "Gott lob, sie ziehen weiter");
        return;
    }
    int gegner;
    if (Jahr <= 1573)
        gegner = 1;
    else if (Jahr <= 1578)
        gegner = 1 + Zufall(2);
    else if (Jahr <= 1582)
        gegner = 1 + Zufall(3);
    else if (Jahr == 1583)
        gegner = 2 + Zufall(2);
    else
        gegner = 2 + Zufall(3);
    Schlachtvorgabe.Gegnerzahl = gegner;
    Schlachtvorgabe.Staerke[0] = Zufall(100), Schlachtvorgabe.Staerke[1] = Zufall(100);
    Schlachtvorgabe.Gegnernation = 0, Schlachtvorgabe.SchlachtOrt = OffeneSee, Schlachtvorgabe.Logart = 1;
    Schlachtvorgabe.Lognation = 0, Schlachtvorgabe.Logstadt = Irland;
    Schnittstelle.Piratenschirm(spieler, gegner, "Captain, Piratenschiffe in Sicht.", "Sie greifen uns an Captain.");
    Kampf(spieler);
    Kampfende(spieler);
}

void Meuterei(int spieler) {
    Spieler& s = Spielerliste[spieler];
    Schnittstelle.Kajuetenbild(OffeneSee);
    Schnittstelle.Meldung(Texte.WG0165.c_str());
    if (Zufall(100) < 50) {
        Schnittstelle.Meldung(Texte.WG0166.c_str());
        if (Schnittstelle.FrageJaNein(Texte.WG0167.c_str())) {
            const int32_t soll = Sollmannschaft(spieler);
            int32_t ueber = GesamtMannschaft(spieler) - soll;
            const bool schonSoll = ueber <= 0;
            for (auto& schiff : s.Schiffe)
                while (ueber > 0 && schiff.Typ != KeinSchiff && schiff.Verw != 3 && schiff.Matr > 0)
                    --schiff.Matr, --ueber;
            if (s.Kapitaene > s.AktiveSchiffe - 1) s.Kapitaene = std::max(s.AktiveSchiffe - 1, 0);
            if (schonSoll) {
                s.Proviantstand *= 2;
                Schnittstelle.Meldung(fmt::sprintf("%s: %s", s.Name.c_str(), Texte.WG0301.c_str()).c_str());
            }
        }
    } else {
        Schnittstelle.Meldung(Texte.WG0168.c_str());
        for (int i = 0; i < 5; ++i)
            if (s.Schiffe[i].Typ != KeinSchiff && s.Schiffe[i].Verw != 3) {
                LeereSchiffsplatz(spieler, i);
                s.Schiffe[i].Matr = 0;  // the mutineers leave with the ship
            }
        NachLondon(s);
    }
    BerechneLadung(spieler);
    Schnittstelle.Seebild();
}

void LogbuchEintrag(int spieler) {
    if (spieler < 0 || spieler >= AnzahlMenschen) return;
    const SchlachtvorgabeSatz& v = Schlachtvorgabe;
    const char* art = v.Logart == 0   ? Texte.WG0153.c_str()
                      : v.Logart == 2 ? Texte.WG0155.c_str()
                                      : Texte.WG0154.c_str();
    const char* ort;
    if (v.Logart == 0)
        ort = IstOrt(v.Logstadt) ? Staedte[v.Logstadt].Name.c_str() : " ";
    else
        ort = v.Lognation >= 0 && v.Lognation <= 6 ? Texte.Landname[v.Lognation].c_str() : " ";
    const char* logtext;
    const char* meldung;
    switch (v.AusgangSieger) {
        case 0: logtext = meldung = Texte.WG0156.c_str(); break;
        case 1:
        case 2: logtext = Texte.WG0158.c_str(), meldung = Texte.WG0157.c_str(); break;
        default:
            logtext = Texte.WG0159.c_str();
            switch (v.AusgangVerlierer) {
                case -1: meldung = HatSchiffe(spieler) ? Texte.WG0160.c_str() : Texte.WG0161.c_str(); break;
                case 2: meldung = Texte.WG0130.c_str(); break;
                case 3: meldung = Texte.WG0163.c_str(); break;
                default: meldung = Texte.WG0162.c_str(); break;
            }
    }
    Schnittstelle.Meldung(meldung);
    auto& buch = Logbuch[spieler];
    for (int i = 9; i > 0; --i) buch[i] = buch[i - 1];
    // The line is cut to the log's 99 characters.
    buch[0].Setze(fmt::sprintf("%2d.%2d. %d  %s  %s %s", Monatstag, Monat + 1, Jahr, art, ort, logtext));
}

void ZeigeLogbuch() {
    if (!Schnittstelle.Logbuchfilm()) Schnittstelle.Meldung("Konnte Logbuch nicht laden");
}

bool GesperrteStadt[13] = {};

void PiratenangriffAufBesten() {
    int bester = -1;
    for (int p = 0; p < AnzahlMenschen; ++p)
        if (Spielerliste[p].Spielerstatus == 0 && Spielerliste[p].AktiveSchiffe > 0 &&
            (bester < 0 || Spielerliste[p].Landespunkte[England] > Spielerliste[bester].Landespunkte[England]))
            bester = p;
    if (bester < 0) return;
    Kopf(5, 1, OffeneSee, 0);
    Schlachtvorgabe.Logstadt = Irland;
    Kampf(bester);
    LogbuchEintrag(bester);
    if (!HatSchiffe(bester)) NachLondon(Spielerliste[bester]);
}

void SchickeFlotte(int spieler, int stadt) {
    if (!IstOrt(stadt) || GesperrteStadt[stadt]) return;
    Spieler& s = Spielerliste[spieler];
    for (const auto& schiff : s.Schiffe)
        if (schiff.Typ >= 0 && schiff.Typ < AnzahlSchiffstypen && schiff.Verw != 3 &&
            schiff.Matr < Normalbesatzung[schiff.Typ])
            return;
    int32_t tage = 0;
    Reisezeit(s.Standort, stadt, LangsamsterSchiffstyp(spieler), tage);
    s.Zielstadt = static_cast<int8_t>(stadt);
    s.Reisetage = tage;
}

void SperrePortugal() {
    for (int t = 0; t < AnzahlStaedte; ++t)
        if (Staedte[t].Land == Portugal) GesperrteStadt[t] = true;
}
