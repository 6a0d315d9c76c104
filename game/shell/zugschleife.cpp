// The turn loop and the day loop.
#include "game/shell/zugschleife.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/quest/logikfile.h"
#include "game/quest/questausloeser.h"
#include "game/quest/questvariablen.h"
#include "game/screens/kajuete.h"
#include "game/screens/schiffsabgabe.h"
#include "game/screens/stadtansicht.h"
#include "game/screens/titelmenue.h"
#include "game/screens/urkunden.h"
#include "game/screens/versteigerung.h"
#include "game/shell/spielstaende.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/world/chronik.h"
#include "game/world/flotte.h"
#include "game/world/gebaeude.h"
#include "game/world/handel.h"
#include "game/world/kalender.h"
#include "game/world/reisen.h"
#include "game/world/werft.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

Zugzustand Zug;
int32_t SpielGeladen = 0;

void LoescheZugzustand() {
    Zug = {};
    std::fill(std::begin(Begnadigung), std::end(Begnadigung), 0);
}
void (*AlleAusgeschieden)() = [] { std::exit(1); };

namespace {

constexpr int SeeBild = 43;     // schiff1.piz, the ship at sea
constexpr int KerkerBild = 24;  // knastgan.piz
constexpr int Irland = 12, London = 2, AufSee = 15;
constexpr int KeinTyp = 8;

Spieler& Sp(int i) {
    return Spielerliste[std::clamp(i, 0, 11)];
}
bool Mensch(int q) {
    return q >= 0 && q < 4;
}
bool Spielt(int q) {
    return Sp(q).Spielerstatus == 0 || Sp(q).Spielerstatus == 2;
}
bool Markiert(int q) {
    return Sp(q).Spielerzustand == 1 || Sp(q).Spielerzustand == 2;
}
bool HatSchiff(int q) {
    return Sp(q).AktiveSchiffe > 0;
}
bool QuestOffen() {
    return Questdaten.Status != 0;
}
bool WartetAuf(int q) {
    return Questdaten.QuestFuerSpieler == q && Questdaten.Fortsetzen == 1;
}
bool OffeneSee() {
    return std::strcmp(Questdaten.Stopoperand1.c_str(), "OFFENESEE") == 0 ||
           std::strcmp(Questdaten.Stopoperand2.c_str(), "OFFENESEE") == 0;
}
int Ort(int stadt) {
    return std::clamp(stadt, 0, 12);
}

/// Travel days of a merchant; a slowest type of "none" counts as the first type, and the open sea
/// as the place he stands at, so that no table is read past its end.
int32_t Reisetage(int von, int nach, int typ, int spieler) {
    if (typ < 0 || typ >= KeinTyp) typ = 0;
    const int standort = Sp(spieler).Standort;
    const auto platz = [standort](int ort) { return ort >= 0 && ort <= Irland ? ort : Ort(standort); };
    int32_t tage = 0;
    Reisezeit(platz(von), platz(nach), typ, tage);
    return tage;
}

}  // namespace

void ZeigeSee() {
    MausVerstecken();
    ZeigeOrtsbild(SeeBild);
    ZeigeDatum();
}

namespace {

/// The sea-stop day count turned into a remaining-days mark.
void WandleSeetage(int32_t reisetage) {
    int32_t& d = Questdaten.Seetage;
    if (d > 0)
        d = reisetage - d;
    else if (d < 0)
        d = -d;
    else
        d = reisetage - 1;
}

void Gefaengnis(int32_t& standing, int32_t& kerkertage, int8_t& erholung) {
    if (standing >= -100 || Questdaten.Tagessperren[std::clamp<int>(AktuellerSpieler, 0, 3)][15] != 0) return;
    kerkertage = -(standing / 20);
    standing = -99;
    if (erholung <= 0) erholung = 1;
}

void Freimeister(int stadt, int spieler) {
    FreierMeister = PruefeMeisterFrei(Ort(stadt), spieler) ? GewaehlterMeister : -1;
}

/// Runs the due quest for its player, who is current meanwhile; a parked quest is read back.
void Questlauf() {
    NimmFont(FontStandard);
    FuehreQuestDurch();
    NimmFont(FontTitel);
}

void ZeigeHafen(int stadt) {
    const Hotspot& kajuete = Gebaeudeklickflaeche[Ort(stadt)][0];
    ScrollX = std::clamp(kajuete.X - 320, 0, 1600);
    if (stadt == Irland)
        ZeigeOrtsbildMittel(Irland, ScrollX);
    else
        ZeigeOrtsbildBreit(Ort(stadt), ScrollX);
    SetzeScrollPos(ScrollX, 4);
    Leerlauf(0);
}

void NimmSpieler(int q) {
    Spieler& s = Sp(q);
    for (auto& platz : s.Schiffe)
        if (platz.Typ != KeinTyp) platz.Ort = s.Zielstadt;
    Zug.Gerettet[q] = 0;
    AktuellerSpieler = static_cast<int8_t>(q);
    AktuelleStadt = s.Zielstadt;
    s.Ortscode = -1;
    BEIM_HAENDLER_TAG = 0;
    Freimeister(AktuelleStadt, q);
}

// ---- the steps of a pass

void Zugbeginn(int p, int s) {
    BerechneLadung(p);
    QuestVariablenAuffrischen();
    ZugBeginnHaken();
    PruefeSchiffImDock(p, s);
    Spieler& sp = Sp(p);
    const int land = std::clamp<int>(Staedte[Ort(s)].Land, 0, 6);
    Gefaengnis(sp.Landespunkte[land], sp.Kerkertage[Ort(s)], sp.ErholungLand[land]);
    Gefaengnis(Staedte[Ort(s)].AnsehenStadt[p], sp.Kerkertage[Ort(s)], sp.ErholungStadt[Ort(s)]);
    if (!QuestOffen()) PruefeEreignisse(s, p);
    NimmFont(FontStandard);
    NachrichtenZeigen(p, s);
}

void QuestImZug(int p, int s) {
    if (Questdaten.Status != 1 || Beenden == 1) return;
    ZUNFTPRODUKTIVITAET = -1;
    Questlauf();
    SetzeSpielerMaus(p);
    if (Questdaten.Spielende == 1) Zug.Stadtergebnis = 2;
    Questdaten.Status = 0;
    if (ZUNFTPRODUKTIVITAET != -1 && FreierMeister >= 0) HeuereMeisterAn(p, s, FreierMeister);
    ZeigeBild(0);
    Questdaten.MenuecodeGesetzt = 0;
    Questdaten.Menuecode = 1;
    KorrigiereSpielerzustand(p);
    if (Questdaten.PiratenhuetteOk == 1 && Sp(p).Spielerzustand == 2) VergibIrlandLager(p);
    Questdaten.PiratenhuetteOk = 0;
    BerechneLadung(p);
    OrtscodeAusBild();
    if (Questdaten.Menuecode != 1) Questdaten.MenuecodeGesetzt = 1;
    if (Reiseunterbrechung == 1) {
        Questdaten.Status = 0;
        Questdaten.Fortsetzen = 0;
        Reiseunterbrechung = 0;
    }
    if (WARENKREDIT_OK == 1) {
        Staedte[Ort(s)].Kredite[p].WARENKREDIT_AKTIV = 1;
        Questdaten.MenuecodeGesetzt = 1;
        Questdaten.Menuecode = 12;
    }
    if (WARENTERMIN_OK == 1) {
        Questdaten.MenuecodeGesetzt = 1;
        Questdaten.Menuecode = 3;
    }
}

void Mannschaftsrekord(int p) {
    if (Questdaten.GeparkteMannschaftGesetzt != 1) return;
    Questdaten.GeparkteMannschaftGesetzt = 0;
    if (Questdaten.FechtszeneAusgang != 1) return;
    Questdaten.FechtszeneAusgang = 0;
    bool erstes = true;
    for (auto& platz : Sp(p).Schiffe) {
        if (platz.Typ == KeinTyp || platz.Verw == 3) continue;
        platz.Matr = erstes ? Questdaten.GeparkteMannschaft : 0;
        erstes = false;
    }
    VerteileMannschaft(p);
    Questdaten.GeparkteMannschaft = 0;
}

void Hafenansicht(int p, int s) {
    MausVerstecken();
    ScrollX = HoleScrollPos();
    char hafen[40];
    std::snprintf(hafen, sizeof hafen, "%s", Ortsmedien[s == Irland ? Irland : Ort(s)].Bild.c_str());
    const Spieler& sp = Sp(p);
    if (!QuestOffen() && Questdaten.Sofort == 0 && Questdaten.MenuecodeGesetzt == 0 && sp.Reedezeit[Ort(s)] <= 0 &&
        sp.Kerkertage[Ort(s)] <= 0 && !IstOrtsbild(hafen))
        ZeigeHafen(s);
    MausZeigen();
}

bool KannHandeln(int p, int s) {
    const Spieler& sp = Sp(p);
    return Questdaten.Sofort == 0 && Zug.Stadtergebnis != 2 && sp.Kerkertage[Ort(s)] <= 0 &&
           sp.Reedezeit[Ort(s)] <= 0 && sp.Reisetage <= 0;
}

void Kerkerszene(int p) {
    const int ort = Ort(Sp(p).Standort);
    ZeigeHafen(ort);
    WarteRetrace(140);
    ZeigeOrtsbild(KerkerBild);
    NimmFont(FontStandard);
    SetzeTextFarbe(1);
    const std::string text = fmt::format("- Kerker von {} -", Staedte[ort].Name.c_str());
    // outlined in black, as the captions over the other pictures
    SchreibeTextUmriss(2 * FontHoehe(), 10, 620, text.c_str(), Zentriert, 0, 0);
    WarteRetrace(210);
    Staedte[ort].AnsehenStadt[p] = 0;
    Staedte[ort].BEKANNT_ALS_PIRAT[p] = 0;
    ZeigeKerkerstrafe(p, ort);
    NimmFont(FontTitel);
}

void Abfahrt(int p, int& s) {
    Spieler& sp = Sp(p);
    MausVerstecken();
    if (sp.Kerkertage[Ort(sp.Standort)] > 0 && Questdaten.Tagessperren[p][15] == 1) Kerkerszene(p);
    ZeigeSee();
    if (Questdaten.Sofort == 1 && sp.Zielstadt != s) {
        s = sp.Zielstadt;
        MannschaftAuffuellen(p);
    }
    const int abfahrt = Abfahrtsstadt;
    sp.Reisetage = Reisetage(abfahrt, s, LangsamsterSchiffstyp(p), p);
    sp.Standort = static_cast<int8_t>(abfahrt);
    sp.Zielstadt = static_cast<int8_t>(s);
    if (Questdaten.Sofort == 1 && OffeneSee()) sp.Standort = static_cast<int8_t>(s);
    if (OffeneSee()) WandleSeetage(sp.Reisetage);
}

}  // namespace

bool UebergibOhneTag(int& entscheidung) {
    const int n = NaechsterSpielerAmZug();
    if (n < 0 || entscheidung == 2) return false;
    if (Sp(1).Spielerstatus != 0 && Sp(2).Spielerstatus != 0 && Sp(3).Spielerstatus != 0) return false;
    NimmSpieler(n);
    // like a player taken by the day loop: free to act, and standing where he arrived
    Sp(n).Standort = Sp(n).Zielstadt;
    Questdaten.Sofort = 0;
    entscheidung = 1;
    SetzeSpielerMaus(n);
    return true;
}

int Passentscheidung(int stadtergebnis, bool gehandelt, int beenden) {
    if (stadtergebnis == 2 || beenden == 1) return 2;  // an end chosen in town ends the game even without a quest run
    if (stadtergebnis == 1 || !gehandelt) return 0;    // a player who could not act lets days pass
    return 1;
}

int32_t AnzahlSpieler = 1;
int32_t FreierMeister = -1;

int Zugdurchlauf() {
    SpielGeladen = 0;
    const int p = AktuellerSpieler;
    int s = AktuelleStadt;
    Zugbeginn(p, s);
    QuestImZug(p, s);
    MausTasten();
    PruefeHaftbefehl(p, s);
    Mannschaftsrekord(p);
    Hafenansicht(p, s);
    MausSetze(ScrollX + 320, 240);
    Abfahrtsstadt = s;

    Spieler& sp = Sp(p);
    bool gehandelt = false;
    if (KannHandeln(p, s)) {
        AutoSpeichern();
        MausZeigen();
        BerechneLadung(p);
        if (!Staedte[Ort(s)].Kredite[p].WARENKREDIT_AKTIV) NeuesKreditangebot(p, s);
        if (!Staedte[Ort(s)].Vertraege[p].WARENTERMIN_AKTIV) NeuerLiefervertrag(p, s);
        Zug.Stadtergebnis = static_cast<int8_t>(Stadtansicht(s));
        // A game loaded from the options: its merchant's turn begins afresh in his own town.
        if (SpielGeladen) return 1;
        s = AktuelleStadt;
        gehandelt = true;
    }
    int entscheidung = Passentscheidung(Zug.Stadtergebnis, gehandelt, Beenden);
    if (sp.Kerkertage[Ort(sp.Standort)] > 0 && Questdaten.Tagessperren[p][15] == 1 && !QuestOffen()) entscheidung = 0;
    if (s != sp.Zielstadt && Questdaten.Fortsetzen == 1 && Questdaten.QuestFuerSpieler == p &&
        s != Questdaten.NaechstesZiel && Questdaten.NaechstesZiel != 12)
        Questdaten.Status = 0;
    if (entscheidung == 0 && !QuestOffen()) Abfahrt(p, s);
    AktuelleStadt = static_cast<int8_t>(Ort(s));
    for (int i = 0; i < 4; ++i)
        if (Sp(i).Spielerstatus == 2) Sp(i).Spielerstatus = 0;
    ErsterZug = 0;
    UebergibOhneTag(entscheidung);
    if (entscheidung == 0 && !QuestOffen()) {
        Tagesschleife();
        SetzeSpielerMaus(AktuellerSpieler);
        MausZeigen();
    }
    return entscheidung;
}

void Zugschleife() {
    while (Zugdurchlauf() != 2) {
    }
}

// ---- the day loop

namespace {

void QuestAufSee(int q) {
    Spieler& s = Sp(q);
    if (!OffeneSee() || !WartetAuf(q) || s.Reisetage <= 0 || s.Reisetage > Questdaten.Seetage) return;
    MausZeigen();
    Questdaten.Status = 1;
    const int z = s.Zielstadt;
    Questlauf();
    if (s.Zielstadt == AufSee && Questdaten.Fortsetzen == 0) {
        s.Zielstadt = London;
        s.Reisetage = Reisetage(s.Standort, London, LangsamsterSchiffstyp(q), q);
    }
    if (s.Zielstadt != z) {
        s.Reisetage = Reisetage(z, s.Zielstadt, LangsamsterSchiffstyp(q), q);
        s.Standort = static_cast<int8_t>(z);
    }
    if (OffeneSee()) WandleSeetage(s.Reisetage);
    Questdaten.Status = 0;
    ZeigeSee();
}

void QuestImKerker(int q) {
    const bool k1 = std::strcmp(Questdaten.Stopoperand1.c_str(), "KERKER") == 0;
    const bool k2 = std::strcmp(Questdaten.Stopoperand2.c_str(), "KERKER") == 0;
    if (!(k1 || k2) || !WartetAuf(q)) return;
    const int32_t n = ZahlOderNull(k1 ? Questdaten.Stopoperand2.c_str() : Questdaten.Stopoperand1.c_str());
    Spieler& s = Sp(q);
    if (n <= s.Kerkertage[Ort(s.Zielstadt)]) return;
    MausZeigen();
    Questdaten.Status = 1;
    Questlauf();
    Questdaten.Status = 0;
    MausVerstecken();
    if (s.Kerkertage[Ort(s.Zielstadt)] > 0) ZeigeSee();
}

void EreignisAufSee(int q) {
    Spieler& s = Sp(q);
    if (s.Ortscode != AufSee || s.Spielerzustand != 2 || PruefeEreignisse(AufSee, q) != 1) return;
    SetzeSpielerMaus(q);
    MausZeigen();
    Questlauf();
    Questdaten.Status = 0;
    MausVerstecken();
    ZeigeBild(0);
    if (s.Reisetage > 1) {
        ZeigeSee();
        WarteRetrace(70);
    }
}

void LetztesSchiff(int q) {
    Spieler& s = Sp(q);
    // a merchant who is out is sailed by the computer and never drawn again
    if (!Mensch(q) || !Spielt(q) || s.Reedezeit[Ort(s.Standort)] > 0 || s.Standort == s.Zielstadt || HatSchiff(q) ||
        Zug.Gerettet[q] != 0 || s.Reisetage > 1)
        return;
    SetzeSpielerMaus(q);
    if (Zufall(100) < 30) {
        Meldung(Texte.WG0123.c_str());
        s.Spielerstatus = 1;
        s.Spielerzustand = 0;
        SpielerZuruecksetzen(q);
        if (Sp(0).Spielerstatus == 1 && Sp(1).Spielerstatus == 1 && Sp(2).Spielerstatus == 1 &&
            Sp(3).Spielerstatus == 1)
            AlleAusgeschieden();
        if (Questdaten.QuestFuerSpieler == q) {
            Questdaten.Fortsetzen = 0;
            Questdaten.Status = 0;
        }
        return;
    }
    s.Proviantstand = 0;
    s.Spielerzustand = 0;
    s.Zielstadt = London;
    Meldung(Texte.WG0122.c_str());
    MausVerstecken();
    s.Reisetage = std::max(s.Reisetage + Reisetage(London, s.Standort, 0, q), 6);
    Zug.Gerettet[q] = 1;
}

}  // namespace

bool Haendlertag(int q) {
    Spieler& s = Sp(q);
    QuestAufSee(q);
    QuestImKerker(q);
    EreignisAufSee(q);
    if (!WartetAuf(q) && s.Reisetage > 1 && HatSchiff(q) && Markiert(q) && Spielt(q) && Zufall(100) < 4) {
        SetzeSpielerMaus(q);
        Fernrohr(q);
        ZeigeSee();
        WarteRetrace(70);
    }
    if (!WartetAuf(q) && s.Reisetage > 1 && HatSchiff(q) && Markiert(q) && Spielt(q)) {
        SetzeSpielerMaus(q);
        UeberfallAufSee(q);
    }
    if (HatSchiff(q)) SpielerTasten();
    const int st = s.Standort;
    const bool piratenhafen = st == 2 || st == 0 || st == 3 || st == 1 || st == 8;
    if (!WartetAuf(q) && Mensch(q) && HatSchiff(q) && s.Reisetage > 1 && s.Zielstadt != s.Standort && piratenhafen &&
        Staedte[Ort(st)].BEKANNT_ALS_PIRAT[q] > 100 && s.Spielerzustand == 2 && Spielt(q)) {
        s.Ortscode = 31;
        SetzeSpielerMaus(q);
        UeberfallAufSee(q);
        s.Standort = s.Zielstadt;
    }
    if (s.Reisetage > 1 && s.Spielerstatus == 0 && Questdaten.Fortsetzen == 0 && !QuestOffen() && HatSchiff(q)) {
        SetzeSpielerMaus(q);
        SchiffsVerlust(q);
        BerechneLadung(q);
        if (!HatSchiff(q)) s.Reisetage += 5;
    }
    if (s.Reisetage <= 0 && s.Spielerstatus == 0 && s.Kerkertage[Ort(s.Standort)] == 1) {
        NimmFont(FontStandard);
        SetzeSpielerMaus(q);
        MeldungKerkerEnde(q, s.Standort);
        NimmFont(FontTitel);
        SetzeTextFarbe(2);
        ZeigeSee();
    }
    if (!WartetAuf(q) && HatSchiff(q) && s.Reisetage == 1 && Spielt(q)) {
        const bool zwei = s.Spielerzustand == 2 && s.Zielstadt != 12 && s.Zielstadt != 11;
        if (zwei) {
            SetzeSpielerMaus(q);
            ZugAufSee(s.Zielstadt, q);
            ZeigeSee();
            WarteRetrace(70);
        }
        if (s.Spielerzustand == 1 && s.Zielstadt != 2 && s.Zielstadt != 11) {
            SetzeSpielerMaus(q);
            ZugAufSee(s.Zielstadt, q);
            ZeigeSee();
            WarteRetrace(70);
        }
    }
    if (Mensch(q) && s.Reisetage > 1 && Spielt(q)) Piraten(q);
    if (!WartetAuf(q) && HatSchiff(q) && s.Proviantstand < 20 && s.Reisetage > 1 && s.Spielerzustand == 2 &&
        Spielt(q)) {
        SetzeSpielerMaus(q);
        Meuterei(q);
        ZeigeDatum();
        WarteRetrace(70);
    }
    LetztesSchiff(q);
    if (Monatstag == 15 && Monat == 10 && q == 0) {
        SetzeSpielerMaus(100);
        UrkundenVerleihung();
    }
    const int ort = Ort(s.Standort);
    if (Mensch(q) && !QuestOffen() && s.Kerkerquest == 1 && s.Reisetage <= 0 && s.Kerkertage[ort] > 0 &&
        s.Standort == s.Zielstadt && s.Spielerzustand == 1 && s.Landespunkte[1] > 100 && Zufall(100) < 3) {
        Begnadigung[q] = 1;
    }
    // A term served ends the prison quest, and a pardon left unused with it.
    if (s.Kerkertage[ort] <= 0) {
        s.Kerkerquest = 0;
        if (Mensch(q)) Begnadigung[q] = 0;
    }
    const bool frei =
        s.Kerkertage[ort] == 0 || (Mensch(q) && Begnadigung[q] == 1) || (s.Kerkertage[ort] > 0 && s.Kerkerquest == 0);
    if (Mensch(q) && s.Reisetage <= 0 && s.Reedezeit[ort] <= 0 && Spielt(q) && frei) {
        WarteRetrace(1);
        NimmSpieler(q);
        s.Standort = s.Zielstadt;
        WarteRetrace(1);
        Questdaten.Sofort = 0;
        return true;
    }
    return false;
}

void Tagesschleife() {
    for (;;) {
        Spieler& p = Sp(AktuellerSpieler);
        if (p.Spielerstatus == 2) p.Spielerstatus = 0;
        const bool wartet = NeuerSpielerWartet() != 0;
        if (!wartet) {
            ErsterZug = 0;
            SetzeSpielerMaus(100);
            Versteigerung();
            Tagesablauf();
        }
        ZeigeDatum();
        WarteRetrace(AnzahlSpieler > 1 || HatSchiff(0) ? 8 : 3);
        for (int q = 0; q < 12; ++q) {
            Spieler& s = Sp(q);
            if (s.Reisetage > 0) --s.Reisetage;
            if (s.Reedezeit[Ort(s.Standort)] > 0) --s.Reedezeit[Ort(s.Standort)];
            if (Mensch(q) && s.Kerkertage[Ort(s.Standort)] > 0) --s.Kerkertage[Ort(s.Standort)];
        }
        for (int q = 0; q < 12; ++q)
            if (Haendlertag(q)) return;
    }
}
