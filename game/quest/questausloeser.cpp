#include "game/quest/questausloeser.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "game/quest/questvariablen.h"
#include "game/state/datendateien.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/state/zufall.h"
#include "game/ui/hotspots.h"
#include "game/ui/klickflaechen.h"
#include "game/world/aufgaben.h"
#include "game/world/gebaeude.h"
#include "game/world/spielerschnittstelle.h"
#include "game/world/werft.h"
#include "scrmodul/input/maus.h"

int32_t ErsterZug = 0, AufgabeGewaehlt = 0, GewaehlteAufgabe = 0;
int32_t Begnadigung[4] = {};
int32_t KapitaenDa = 0, PiratenkapitaenDa = 0, Reiseunterbrechung = 0;

namespace {

constexpr int OffeneSeeStadt = 15;
// Name of the quest temporary file that parks a waiting quest during an episode.
constexpr const char* Parkdatei = "QUEST";

bool Geklickt(const char* name) {
    return KlickflaecheGetroffen(name) == 1 && MausTasten() == 1;
}

bool Frei(int k) {
    return k >= 0 && k < 200 && Questtabelle[k].Nummer != -1 && Questdaten.Status == 0;
}

bool In(int stadt, std::initializer_list<int> staedte) {
    return std::find(staedte.begin(), staedte.end(), stadt) != staedte.end();
}

void FuerAlle(int byte) {
    for (auto& sperren : Questdaten.Questsperren) sperren[byte] = 1;
}

}  // namespace

void StarteQuest(int k, int spieler) {
    Questdaten.Questnummer = k;
    Questdaten.Status = 1;
    Questdaten.QuestFuerSpieler = spieler;
    LoescheQuesticonBesitz();
    LoescheQuestSchnittstelle();
}

namespace {

constexpr int KeineEpisode = -1;

/// One check of the triggers for a player where he stands: what they read of his situation, taken
/// once, and the families of triggers in the order in which they are tried.
class Ereignislage {
public:
    Ereignislage(int stadt_, int spieler_)
        : stadt(stadt_),
          spieler(spieler_),
          s(Spielerliste[spieler_]),
          ort(stadt_ >= 0 && stadt_ <= 12),  // the open sea has no town record
          st(ort ? &Staedte[stadt_] : nullptr),
          land(st ? st->Land : -1),
          E(s.Landespunkte[1]),
          L3(s.Landespunkte[3]),
          L4(s.Landespunkte[4]),
          L6(s.Landespunkte[6]),
          j(Jahr),
          m(Monat),
          tag(Monatstag),
          menue(Questdaten.Menuecode),
          kerker(ort && s.Kerkertage[stadt_] > 0),
          tages(Questdaten.Tagessperren[spieler_]),
          sperre(Questdaten.Questsperren[spieler_]) {}

    /// The story events and the recurring offers wait for a player at large in a town with a ship,
    /// outside his first turn and with no waiting quest or chosen menu.
    bool GeschichteMoeglich() const {
        return Questdaten.Fortsetzen == 0 && !kerker && ErsterZug == 0 && Questdaten.MenuecodeGesetzt == 0 &&
               s.AktiveSchiffe >= 1 && ort && stadt != Irland;
    }

    /// Story events, each once per game.
    bool StarteGeschichte() {
        struct Ereignis {
            int k;
            bool wahr;
        };
        const Ereignis ereignisse[] = {
            {0, !In(stadt, {London, Barcelona}) && j == 1558 && m == 10 && menue == 6},
            {1, stadt == London && j == 1560 && ((m == 10 && tag > 15) || m == 11) && E > 25},
            {2, stadt == Barcelona && (j == 1561 || j == 1562) && L6 >= 26},
            {3, stadt == Hamburg && j == 1577},
            {4, In(stadt, {Hamburg, Edinburgh, Antwerpen, LeHavre}) && j == 1565 && m >= 4 && m <= 7},
            {5, In(stadt, {Bayonne, LaCoruna, Lissabon, Cadiz}) && j == 1568 && m >= 8 && m <= 11},
            {6, stadt == Lissabon && j == 1569 && menue == 3},
            {7, In(stadt, {Bayonne, LaCoruna, Lissabon, Cadiz}) && j == 1580 && m >= 5 && m <= 7},
            {8, stadt == Hamburg && j == 1582 && m >= 2 && m <= 10 && Geklickt("TAVERNE")},
            {9, stadt == London && j == 1579 && E >= 51},
            {10, stadt == London && j == 1585 && m >= 9 && m <= 11 && E >= 1},
            {11, land == 6 && j == 1586 && m >= 1 && m <= 8 && L6 >= 51},
            {12, stadt != LeHavre && ((j == 1558 && m == 11) || (j == 1559 && m <= 2))},
            {13, stadt == London && j == 1562 && E >= 51 && L4 >= 26},
            {14, !In(stadt, {London, Bayonne, Algier}) && j == 1563 && E > 0 && Geklickt("TAVERNE")},
            {15, stadt == LaCoruna && j == 1564 && L6 >= 51},
            {16, stadt == London && j == 1566 && E >= 101},
            {17, stadt == London && j == 1569 && E >= 151},
            {18, In(land, {1, 3, 4}) && j == 1570 && m <= 7 && E >= 51},
            {19, stadt == Algier && j == 1571 && m <= 8 && Geklickt("TAVERNE") && s.Geld > 250},
            {20, land == 4 && j == 1572 && m >= 6 && m <= 7},
            {21, stadt != London && j == 1572 && m == 1 && L3 >= 1},
            {22, stadt != London && j == 1574 && m <= 3 && L3 >= 51},
            {23, In(land, {1, 3}) && (j == 1572 || j == 1573)},
            {24, stadt == London && j == 1576 && E >= 76},
            {25, stadt == London && j == 1578 && E >= 26 && Geklickt("GESANDTSCHAFT")},
            {26, stadt == LeHavre && ((j == 1579 && m >= 6) || (j == 1580 && m <= 5)) && E > 25 && Geklickt("TAVERNE")},
            {27, stadt == London && j == 1580},
            {28, !In(stadt, {Bayonne, Algier}) && j == 1583 && m <= 4 && E >= 101 && s.Geld >= 151},
            {29, land == 4 && j == 1584 && E >= 51},
            {30, j >= 1587 && m >= 1 && E >= 401},
            {31, In(stadt, {London, LaRochelle, Bayonne}) && ((j == 1572 && m >= 7) || (j == 1573 && m <= 4))},
        };
        for (const auto& e : ereignisse)
            if (Frei(e.k) && e.wahr) {
                StarteQuest(e.k, spieler);
                Questtabelle[e.k].Nummer = -1;
                return true;
            }
        return false;
    }

    /// The manufactory masters and the trader's chance offer recur.
    bool StarteWiederkehrendes() {
        if (Frei(100) && menue == 4 && Geklickt("WACHE") && MeisterFrei(true)) return StarteQuest(100, spieler), true;
        if (Frei(101) && Geklickt("GRUPPEAMTISCH") && menue == 6 && MeisterFrei(false))
            return StarteQuest(101, spieler), true;
        if (Frei(126) && st->AnsehenStadt[spieler] > 25 && menue == 3 && tages[5] == 0 && Zufall(3) == 0) {
            Questtabelle[126].Lgk.Setze("zufh01.lgk");
            Questtabelle[126].Asc.Setze("zufh01.asc");
            tages[5] = 1;
            return StarteQuest(126, spieler), true;
        }
        return false;
    }

    /// A waiting quest of this player goes on when its condition holds.
    bool SetzeWartendeFort() {
        if (!(Questdaten.Status == 0 && Questdaten.Fortsetzen == 1 && Questdaten.QuestFuerSpieler == spieler &&
              !kerker))
            return false;
        // The condition reads the quest player's values, also while another one is current.
        const int8_t vorher = AktuellerSpieler;
        AktuellerSpieler = static_cast<int8_t>(spieler);
        QuestVariablenAuffrischen();
        const int weiter = PruefeQuestBedingung();
        AktuellerSpieler = vorher;
        if (weiter == 1) {
            Questdaten.Status = 1;
            return true;
        }
        return false;
    }

    /// Episodes of the place and its people: the prison, the trader, a pirate's fame, place code 10,
    /// the captains in the tavern, the yard's new build. The quest's number, or KeineEpisode.
    int OrtsEpisode() {
        reede = ort ? s.Reedezeit[stadt] : 0;
        schiffe = s.AktiveSchiffe > 0;
        rz = FlaggschiffRumpf(spieler);
        if (Frei(140) && ort && s.Reisetage <= 0 && reede <= 0 && (st->BEKANNT_ALS_PIRAT[spieler] > 50 || kerker) &&
            tages[15] == 0 && s.Kerkerquest == 0) {
            s.Kerkerquest = 1;
            tages[15] = 1;
            Reiseunterbrechung = 1;
            return 140;
        }
        const std::string_view flaeche = Questdaten.Klickflaeche.Sicht();
        if (Frei(111) && Geklickt("HAENDLER") && menue == 3 &&
            !(Questdaten.Stopart == 2 && flaeche.find("HAENDLER") != std::string_view::npos))
            return 111;
        if (Frei(119) && ort && st->BEKANNT_ALS_PIRAT[spieler] >= 81 && st->BEKANNT_ALS_PIRAT[spieler] <= 99 &&
            s.Reisetage == 0 && tages[0] == 0) {
            tages[0] = 1;
            return 119;
        }
        if (Frei(120) && s.Ortscode == 10 && schiffe) return 120;
        // The tavern shows a captain by switching his figure's area on.
        const bool kapitaen = KapitaenDa == 1 || Tavernenklickflaeche[0][7].An == 1;
        const bool piratenkapitaen = PiratenkapitaenDa == 1 || Tavernenklickflaeche[0][6].An == 1;
        if (Frei(125) && menue == 6 && tages[4] == 0 && s.Kapitaene < 4 && kapitaen && Geklickt("KAPITAINE") &&
            s.Spielerzustand != 2) {
            tages[4] = 1;
            return 125;
        }
        if (Frei(128) && In(stadt, {Algier, Irland}) && menue == 6 && tages[4] == 0 && s.Kapitaene < 4 &&
            piratenkapitaen && Geklickt("PKAPITAINE") && s.Spielerzustand == 2) {
            tages[4] = 1;
            return 128;
        }
        if (Frei(130) && ort && schiffe && tag == 15 && tages[8] == 0 && st->AnsehenStadt[spieler] > 250 &&
            menue == 10 && s.Kapitaene < 4 && HatBauauftrag(spieler, stadt)) {
            tages[8] = 1;
            return 130;
        }
        return KeineEpisode;
    }

    /// The report on a royal task that the player picked: its story files and values.
    int Aufgabenbericht() {
        if (!(Frei(134) && AufgabeGewaehlt == 1)) return KeineEpisode;
        AufgabeGewaehlt = 0;
        const int eintrag = std::clamp<int32_t>(GewaehlteAufgabe, 0, 49);
        const auto& termin = AufgabenTermine[spieler].Eintraege[eintrag];
        const int t = termin.Aufgabe;
        const std::string name = t > 9 ? fmt::format("gd_1{}", t) : fmt::format("gd_10{}", t);
        Questtabelle[134].Lgk.Setze(name + ".lgk");
        Questtabelle[134].Asc.Setze(name + ".asc");
        // The task values go to the state block, which the binding reads.
        Questdaten.Aufgabennummer = eintrag;
        ZaehleAufgaben(spieler, eintrag, Questdaten.Gesamtvorkommen, Questdaten.Vorgegeben, Questdaten.Erfolgreich);
        Questdaten.Tagewert = TageZwischen(Monatstag, Monat, Jahr, termin.Tag, termin.Monat, termin.Jahr);
        Questdaten.GdErgebnis = termin.Zustand;
        return 134;
    }

    /// Episodes of the fleet and the player's standing: a damaged flagship in the cabin, an offer of
    /// membership, the autumn after the summons, the pardon, a fleet lost, the embassy for one
    /// without ships.
    int LageEpisode() {
        if (Frei(136) && menue == 10 && schiffe && tages[12] == 0 && rz >= 1 && rz <= 39) {
            tages[12] = 1;
            return 136;
        }
        // Claimed for the day, so that the cabin is not taken over on every look.
        if (Frei(137) && menue == 10 && schiffe && tages[13] == 0 && rz >= 1 && rz <= 29) {
            tages[13] = 1;
            return 137;
        }
        if (Frei(138) && menue == 16 && s.MaMitglied == 0 && (MausTasten() & 1) && MausImBereich(20, 220, 140, 190))
            return 138;
        if (Frei(139) && menue == 10 && (m == 9 || (m == 10 && tag < 15)) &&
            Questdaten.Jahressperren[spieler][0] == 0 && sperre[2] == 1) {
            Questdaten.Jahressperren[spieler][0] = 1;
            return 139;
        }
        if (Frei(141) && s.Kerkerquest == 1 && s.Reisetage <= 0 && reede <= 0 && Begnadigung[spieler] == 1) {
            Begnadigung[spieler] = 0;
            return 141;
        }
        if (Frei(142) && (s.Spielerzustand == 1 || s.Spielerzustand == 2) && ZaehleKriegsUndDockschiffe(spieler) == 0 &&
            sperre[0] == 0) {
            FuerAlle(0);
            return 142;
        }
        if (Frei(143) && stadt == London && !schiffe && tages[16] == 0 && KlickflaecheGetroffen("GESANDTSCHAFT") == 1) {
            tages[16] = 1;
            return 143;
        }
        return KeineEpisode;
    }

    /// Episodes by date and rank, among them the summons to London, the rise in rank and the minister.
    int Jahresepisode() {
        if (Frei(151) && j == 1559 && tag >= 15 && sperre[1] == 0) {
            FuerAlle(1);
            return 151;
        }
        if (Frei(152) && stadt == London && (j > 1559 || (j == 1559 && ((m == 3 && tag >= 15) || m > 3))) &&
            sperre[2] == 0) {
            sperre[2] = 1;
            return 152;
        }
        if (Frei(154) && ((j > 1559 && m > 6) || j > 1560) && s.Rang == 0 && E > Aufstiegswerte[0] &&
            Gesamtvermoegen(spieler) > Aufstiegswerte[6] && j > Aufstiegswerte[9] && stadt == London &&
            sperre[10] == 0) {
            sperre[10] = 1;
            return 154;
        }
        if (Frei(155) && j == 1568 && sperre[3] == 0 &&
            ((stadt == London && ((m == 4 && tag >= 16) || m > 4)) || m >= 5)) {
            FuerAlle(3);
            return 155;
        }
        // The minister's byte 8 stays his: the honour quest keeps its own byte.
        if (Frei(157) && stadt == London && j >= 1576 && sperre[11] == 0 &&
            (E >= 401 || (E >= 301 && s.Spielerzustand == 2))) {
            sperre[11] = 1;
            return 157;
        }
        if (Frei(158) && j == 1570 && sperre[4] == 0 && ((stadt == London && m >= 4) || m >= 7)) {
            FuerAlle(4);
            return 158;
        }
        if (Frei(159) && j == 1573 && sperre[5] == 0 && ((stadt == London && m >= 2) || m >= 6)) {
            FuerAlle(5);
            return 159;
        }
        if (Frei(160) && j >= 1569 && E <= 49 && stadt == London && sperre[9] == 0) {
            sperre[9] = 1;
            return 160;
        }
        if (Frei(161) && j == 1575 && sperre[6] == 0 && ((land == 6 && m >= 9) || m == 11)) {
            FuerAlle(6);
            LoescheStadtkonten();
            return 161;
        }
        const bool novembermitte = m == 10 && tag >= 15 && tag <= 25;
        if (Frei(162) && stadt == London && j >= 1586 && !novembermitte && s.Rang == 2 && sperre[7] == 0) {
            FuerAlle(7);
            return 162;
        }
        bool niemandMinister = true, menschImSpiel = false;
        for (int i = 0; i < 4; ++i) {
            niemandMinister = niemandMinister && Questdaten.Questsperren[i][8] == 0;
            menschImSpiel = menschImSpiel || Spielerliste[i].Spielerstatus == 0;
        }
        if (Frei(163) && stadt == London && j >= 1587 && !novembermitte && niemandMinister && s.Rang >= 3 &&
            menschImSpiel) {
            sperre[8] = 1;  // only this player becomes the minister
            return 163;
        }
        return KeineEpisode;
    }

    /// Starts episode k over a waiting quest, whose state is parked and read back afterwards.
    int Episode(int k) {
        // the waiting story's state is lost when it cannot be parked: say so
        if (SchreibfehlerMelden(SpeichereQuestZustand(Parkdatei))) Schnittstelle.Meldung(Schreibfehlertext);
        if (Questdaten.Fortsetzen == 1) Questdaten.Fortsetzen = 0;
        StarteQuest(k, spieler);
        Questdaten.Episode = 2;
        return 1;
    }

private:
    bool MeisterFrei(bool tage) const {
        if (PruefeMeisterFrei(stadt, spieler) != 1 || GewaehlterMeister < 0 || GewaehlterMeister >= 24) return false;
        const auto& mm = Meister[GewaehlterMeister];
        return s.FreieGesLagerkapazitaet[stadt] >= mm.Platzbedarf && (tage ? mm.ANZAHLTAGE >= 1 : mm.ANZAHLTAGE <= 0);
    }

    const int stadt, spieler;
    Spieler& s;
    const bool ort;
    const Stadt* const st;
    const int land;
    const int32_t E, L3, L4, L6;
    const int j, m, tag, menue;
    const bool kerker;
    int8_t (&tages)[30];
    int8_t (&sperre)[20];
    // the fleet as the situational quests find it, read when they are first tried
    int reede = 0;
    bool schiffe = false;
    int rz = 0;
};

}  // namespace

int PruefeEreignisse(int stadt, int spieler) {
    if (spieler < 0 || spieler > 3) return 0;
    if (Questdaten.Status != 0) return 0;
    Ereignislage lage(stadt, spieler);
    if (lage.GeschichteMoeglich() && (lage.StarteGeschichte() || lage.StarteWiederkehrendes())) return 1;
    if (lage.SetzeWartendeFort()) return 1;
    if (Questdaten.Status != 0) return 0;

    // Situational quests interrupt a waiting one.
    int k = lage.OrtsEpisode();
    if (k == KeineEpisode) k = lage.Aufgabenbericht();
    if (k == KeineEpisode) k = lage.LageEpisode();
    if (k == KeineEpisode) k = lage.Jahresepisode();
    return k == KeineEpisode ? 0 : lage.Episode(k);
}
