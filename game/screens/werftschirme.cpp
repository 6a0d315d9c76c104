// The shipyard's transactions.
#include "game/screens/werftschirme.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game/screens/gebaeudeschleife.h"
#include "game/screens/schirmschleife.h"
#include "game/screens/stadtansicht.h"
#include "game/state/neuesspiel.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "platform/cp437.h"
#include "present/einblendung.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/textkasten.h"
#include "scrmodul/input/maus.h"

#include <algorithm>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/meldung.h"
#include "game/ui/werftmeldung.h"
#include "game/world/flotte.h"
#include "game/world/werft.h"

namespace {

int ErsterFreierPlatz(const Spieler& s) {
    for (int k = 0; k < 5; ++k)
        if (s.Schiffe[k].Typ == KeinSchiff) return k;
    return -1;
}

void GibFrei(Schiffsverkauf& v) {
    v = Schiffsverkauf{};
}

}  // namespace

void RaeumeSchiffsmarkt(int stadt, int spieler) {
    if (Spielerliste[spieler].AktiveSchiffe < 5) return;
    for (Schiffsverkauf& v : Staedte[stadt].Verkauf) {
        if (v.Typ == KeinSchiff) continue;
        if (v.Besitzer >= 0 && v.Besitzer < AnzahlSpieler12) Spielerliste[v.Besitzer].Geld += v.Wert;
        GibFrei(v);
    }
}

int FreierMarktplatz(int stadt) {
    for (int e = 0; e < 4; ++e)
        if (Staedte[stadt].Verkauf[e].Typ == KeinSchiff) return e;
    return -1;
}

int32_t Verkaufspreis(int stadt, int spieler, int platz) {
    const SchiffsPlatz& schiff = Spielerliste[spieler].Schiffe[platz];
    if (schiff.Typ < 0 || schiff.Typ >= AnzahlSchiffstypen) return 0;
    return static_cast<int32_t>(0.8 * Baukosten(stadt, schiff.Typ) * schiff.RZ / 100);
}

int VerkaufeSchiff(int stadt, int spieler, int platz) {
    Spieler& s = Spielerliste[spieler];
    SchiffsPlatz& schiff = s.Schiffe[platz];
    const int frei = FreierMarktplatz(stadt);
    if (frei < 0) {
        // All four places are taken: no sale.
        Meldung(Texte.WG0103.z);
        return 0;
    }
    if (schiff.Typ == KeinSchiff || schiff.Verw == 3) return 0;
    if (schiff.Matr * GewichtJeMann + s.FKap < schiff.Tonnage || schiff.Matr * RaumJeMann + s.FRaum < schiff.Tonnage) {
        Meldung(Texte.WG0104.z);
        return 0;
    }
    Schiffsverkauf& v = Staedte[stadt].Verkauf[frei];
    v.Tonnage = schiff.Tonnage;
    v.SZ = schiff.SZ;
    v.RZ = schiff.RZ;
    v.Typ = schiff.Typ;
    v.Besitzer = spieler;
    v.Wert = Verkaufspreis(stadt, spieler, platz);
    v.Tage = Zufall(9) + 21;
    v.Verw = schiff.Verw;
    const int land = Staedte[stadt].Land;
    if (schiff.Reserve75 == 2 && schiff.Reserve74 == land && land >= 0 && land <= 7 && spieler < AnzahlMenschen)
        Staedte[stadt].BEKANNT_ALS_PIRAT[spieler] += 101;
    s.FKap -= schiff.Tonnage;
    s.Gkap -= schiff.Tonnage;
    s.FRaum -= schiff.Tonnage;
    s.GRaum -= schiff.Tonnage;
    schiff.Typ = KeinSchiff;
    schiff.Tonnage = 0;
    schiff.Flo = 0;
    schiff.Fla = 0;
    schiff.Matr = 0;
    std::fill(std::begin(schiff.Bewaffnung), std::end(schiff.Bewaffnung), 0);
    --s.AktiveSchiffe;
    return 1;
}

int KaufeSchiff(int stadt, int spieler, int eintrag) {
    Schiffsverkauf& v = Staedte[stadt].Verkauf[eintrag];
    Spieler& s = Spielerliste[spieler];
    if (v.Typ == KeinSchiff) return 0;
    if (s.Geld < v.Wert) {
        Meldung(Texte.WG0105.z);
        return 0;
    }
    const int frei = ErsterFreierPlatz(s);
    if (frei < 0) return 0;
    SchiffsPlatz& schiff = s.Schiffe[frei];
    schiff = SchiffsPlatz{};
    schiff.Typ = static_cast<int8_t>(v.Typ);
    schiff.Tonnage = v.Tonnage;
    schiff.SZ = v.SZ;
    schiff.RZ = v.RZ;
    schiff.Verw = v.Verw;
    // A ship of the fleet sails with it and lies where it was bought.
    schiff.Flo = 1;
    schiff.Ort = static_cast<int8_t>(stadt);
    s.Geld -= v.Wert;
    if (v.Besitzer >= 0 && v.Besitzer < AnzahlSpieler12) Spielerliste[v.Besitzer].Geld += v.Wert;
    s.FKap += v.Tonnage;
    s.Gkap += v.Tonnage;
    s.FRaum += v.Tonnage;
    s.GRaum += v.Tonnage;
    ++s.AktiveSchiffe;
    GibFrei(v);
    return 1;
}

int32_t DockWartezeit(int spieler, int stadt) {
    int32_t a = 14, b = 14;
    bool gefunden = false;
    for (int k = 0; k < 5; ++k) {
        if (Spielerliste[spieler].Schiffe[k].Verw != 3) continue;
        for (const Werftplatz& d : Werftplaetze[stadt]) {
            if (d.Besitzer != spieler || d.Slot != k || d.Liegetage <= 0) continue;
            a = std::min(a, d.Rumpftage);
            b = std::min(b, d.Segeltage);
            gefunden = true;
        }
    }
    if (!gefunden) return 0;
    return std::max(a, b);
}

// ---------------------------------------------------------------------------------------------
// The screens.

namespace {

// The two fixed spots of every sub-screen: confirm, and on to the next.
constexpr Hotspot Werftknopf[2] = {{315, 70, 80, 195, 1}, {390, 215, 250, 220, 1}};
constexpr const Hotspot& Bestaetigen = Werftknopf[0];
constexpr const Hotspot& Weiter = Werftknopf[1];

void ZeigeWerftbild(int typ) {
    ZeigeWerftschiff(typ);
}

/// Baseline of panel row n; the ship panels add 4 from row 3 on.
int Reihe(int n, bool abstand) {
    return 31 + n * FontHoehe() + (abstand && n >= 3 ? 4 : 0);
}

void Schreibe(int n, bool abstand, int x, int w, const std::string& text) {
    SchreibeText(Reihe(n, abstand), x, w, text.c_str(), Linksbuendig, 1);
}

enum class Spot { Nichts, Bestaetigen, Weiter, Rechts };

/// Erases the confirm spot's label with its outline, one pixel round the text.
void LoescheKnopflabel(int y, int breite) {
    for (int zeile : {y, y + 1}) SchreibeText(zeile, Bestaetigen.X - breite - 1, breite + 2, " ", Linksbuendig, 1);
}

/// One pass of a sub-screen: the confirm spot's label, the next spot, the right button.
Spot Unterschirmdurchgang(bool& labelOben, const char* label) {
    SchirmDurchgang();
    const int t = MausTasten();
    const bool drin = MausImBereich(Bestaetigen.X, Bestaetigen.Y, Bestaetigen.W, Bestaetigen.H) == 1;
    const int breite = TextBreite(label);
    const int y = Bestaetigen.Y + Bestaetigen.H;
    if (drin && !labelOben) {
        SetzeTextFarbe(5);
        SchreibeTextUmriss(y, Bestaetigen.X - breite, breite, label, Linksbuendig, 1, 0);
        labelOben = true;
    } else if (!drin && labelOben) {
        LoescheKnopflabel(y, breite);
        labelOben = false;
    }
    SetzeTextFarbe(0);
    if (t & 2) return Spot::Rechts;
    if (!(t & 1)) return Spot::Nichts;
    if (labelOben) {
        LoescheKnopflabel(y, breite);
        labelOben = false;
        return Spot::Bestaetigen;
    }
    if (MausImBereich(Weiter.X, Weiter.Y, Weiter.W, Weiter.H)) {
        WarteLoslassen();
        return Spot::Weiter;
    }
    return Spot::Nichts;
}

/// The next slot after `von` in slot order that `passt`; counts each return to slot 0.
int NaechsterPlatz(int von, int& runden, bool (*passt)(int spieler, int stadt, int platz), int spieler, int stadt,
                   bool auchSich) {
    for (int n = 1; n <= 5; ++n) {
        const int k = (von + n) % 5;
        if (k == 0 && von + n >= 5) ++runden;
        if (k == von && !auchSich) continue;
        if (passt(spieler, stadt, k)) return k;
    }
    return -1;
}

bool Reparierbar(int spieler, int stadt, int k, int art) {
    const SchiffsPlatz& s = Spielerliste[spieler].Schiffe[k];
    return s.Typ != KeinSchiff && s.Ort == stadt && (art == 0 ? s.SZ : s.RZ) < 100;
}
bool SegelReparierbar(int sp, int st, int k) {
    return Reparierbar(sp, st, k, 0);
}
bool RumpfReparierbar(int sp, int st, int k) {
    return Reparierbar(sp, st, k, 1);
}
bool Umbaubar(int sp, int st, int k) {
    const SchiffsPlatz& s = Spielerliste[sp].Schiffe[k];
    return s.Typ != KeinSchiff && s.Ort == st && s.Verw != 3 && s.Verw != 1;
}
bool Verfuegbar(int sp, int, int k) {
    const SchiffsPlatz& s = Spielerliste[sp].Schiffe[k];
    return s.Typ != KeinSchiff && s.Verw != 3;
}

bool QuestBrauchtSchiff(int spieler) {
    return Spielerliste[spieler].AktiveSchiffe < 2 && Questdaten.Fortsetzen == 1 &&
           Questdaten.QuestFuerSpieler == spieler;
}

int ErsterPlatz(int spieler, int stadt, bool (*passt)(int, int, int)) {
    for (int k = 0; k < 5; ++k)
        if (passt(spieler, stadt, k)) return k;
    return -1;
}

void Geldzeile(int spieler, bool abstand) {
    Schreibe(1, abstand, 26, 480, fmt::format("{}: {} {}", Texte.WG0012.z, Spielerliste[spieler].Geld, Texte.Pfund.z));
}

void Reparaturschirm(int stadt, int spieler, int art) {
    bool (*passt)(int, int, int) = art == 0 ? SegelReparierbar : RumpfReparierbar;
    int platz = ErsterPlatz(spieler, stadt, passt);
    if (platz < 0) return;
    ZeigeOrtsbild(38);
    int runden = 0;
    bool gesperrt = false, label = false, neu = true, ende = false;
    while (!ende) {
        if (neu) {
            const SchiffsPlatz& s = Spielerliste[spieler].Schiffe[platz];
            ZeigeBild(0);
            SetzeTextFarbe(0);
            NimmFont(FontStandard);
            Geldzeile(spieler, true);
            Schreibe(2, true, 26, 480,
                     fmt::format("{}  {}: {}", s.Name.z, Texte.Typ.z, Texte.Typname[std::clamp<int>(s.Typ, 0, 6)].z));
            Schreibe(3, true, 26, 320, fmt::format("{}:", art == 0 ? Texte.WG0013.z : Texte.WG0017.z));
            Schreibe(4, true, 226, 320, fmt::format("{} {}", art == 0 ? s.SZ : s.RZ, Texte.Prozent.z));
            Schreibe(5, true, 26, 320, Texte.WG0014.z);
            Schreibe(6, true, 26, 320,
                     fmt::format("{} {} {}", Texte.WG0015.z, BerechneReparaturUmfang(stadt, spieler, platz, art),
                                 Texte.Prozent.z));
            ZeigeWerftbild(s.Typ);
            neu = false;
        }
        const Spot spot = Unterschirmdurchgang(label, Texte.FASS[0].z);
        if (spot == Spot::Rechts) break;
        if (spot == Spot::Bestaetigen && !gesperrt) {
            if (QuestBrauchtSchiff(spieler)) {
                Meldung(Texte.WG0403.z);
                gesperrt = true;
                continue;
            }
            WarteLoslassen();
            int32_t p = 0;
            const SchiffsPlatz& s = Spielerliste[spieler].Schiffe[platz];
            Reparaturskala(p, BerechneReparaturUmfang(stadt, spieler, platz, art), s.Typ, stadt, spieler, platz, art,
                           Reihe(7, true), 26);
            if (p > 0) {
                const int32_t tage = SchiffInsDock(stadt, spieler, 100 - p, platz, art);
                Schreibe(8, true, 26, 320, fmt::format("{} {} {}", Texte.WG0016.z, tage, Texte.Tage.z));
                Geldzeile(spieler, true);
                BerechneLadung(spieler);
                if (Spielerliste[spieler].AktiveSchiffe <= 0) {
                    WarteAufSpieler();
                    Spielerliste[spieler].Reedezeit[stadt] = DockWartezeit(spieler, stadt);
                    break;
                }
                const int n = NaechsterPlatz(platz, runden, passt, spieler, stadt, true);
                if (n < 0) break;
                platz = n;
                neu = true;
            }
        } else if (spot == Spot::Weiter) {
            const int n = NaechsterPlatz(platz, runden, passt, spieler, stadt, true);
            if (n < 0) break;
            neu = n != platz;
            platz = n;
        }
        if (runden >= 10) ende = true;
    }
    ZeigeWerft(stadt);
}

/// The money on the new-build panel, right of its caption. Its field ends where the parchment does:
/// a sum too long for it keeps its digits and drops the unit.
void Geldwert(int spieler) {
    Schreibe(1, false, 206, 92, fmt::format("{} {}", Spielerliste[spieler].Geld, Texte.Pfund.z));
}

/// The invoice of a finished ship: capacity, speed, the sum still due, type, and the name's row.
void ZeigeRechnung(const Bauauftrag& b) {
    const int typ = std::clamp<int>(b.Typ, 0, 6);
    ZeigeOrtsbild(38);
    SetzeTextFarbe(0);
    NimmFont(FontStandard);
    Schreibe(1, false, 26, 180, fmt::format("{}:", Texte.Schiffsrechnung.z));
    const auto zeile = [](int n, const char* label, const std::string& wert) {
        Schreibe(n, false, 26, 180, fmt::format("{}:", label));
        Schreibe(n, false, 170, 180, wert);
    };
    zeile(2, Texte.Kapazitaet.z, fmt::format("{} {}", b.Tonnage / 1000, Texte.Tonnen.z));
    zeile(3, Texte.Geschwindigkeit.z, fmt::format("{:2.1f} {}", Schiffsgeschwindigkeit[typ] / 10.0, Texte.Knoten.z));
    zeile(4, Texte.Restschuld.z, fmt::format("{} {}", b.Restpreis, Texte.Pfund.z));
    Schreibe(5, false, 26, 360, fmt::format("{} {}", Texte.Schiffstyp.z, Texte.Typname[typ].z));
    Schreibe(6, false, 26, 360, fmt::format("{}:", Texte.Schiffsname.z));
}

}  // namespace

int NaechsterBautyp(int stadt, int typ) {
    for (int n = 1; n <= 7; ++n) {
        const int t = (typ + n) % 7;
        if (Baujahr[stadt][t] != 0 && Baujahr[stadt][t] <= Jahr) return t;
    }
    return typ;
}

void NeubauDaten(int spieler, int stadt, int typ) {
    ZeigeBild(0);
    SetzeTextFarbe(0);
    NimmFont(FontStandard);
    Schreibe(1, false, 26, 180, fmt::format("{}:", Texte.WG0012.z));
    Geldwert(spieler);
    Schreibe(2, false, 26, 180, Texte.Typname[typ].z);
    const auto zeile = [](int n, const char* label, const std::string& wert) {
        Schreibe(n, false, 26, 180, fmt::format("{}:", label));
        Schreibe(n, false, 170, 180, wert);
    };
    zeile(3, Texte.Kapazitaet.z, fmt::format("{} {}", Neubautonnage(typ) / 1000, Texte.Tonnen.z));
    zeile(4, Texte.Geschwindigkeit.z, fmt::format("{:2.1f} {}", Schiffsgeschwindigkeit[typ] / 10.0, Texte.Knoten.z));
    zeile(5, Texte.Bauzeit.z, fmt::format("{} {}", Bauzeit(stadt, typ), Texte.Tage.z));
    zeile(6, Texte.Preis.z, fmt::format("{} {}", Baukosten(stadt, typ), Texte.Pfund.z));
    zeile(7, Texte.Besatzung.z, fmt::format("{} {}", Normalbesatzung[typ], Texte.Matrosen.z));
    ZeigeWerftbild(typ);
    SetzeTextFarbe(5);
}

int NeubauUebergabe(int stadt, int spieler, int auftrag) {
    Bauauftrag& b = Bauauftraege[stadt][auftrag];
    Spieler& s = Spielerliste[spieler];
    if (s.Geld < b.Restpreis) {
        WerftMeldungWG0010();
        return 0;
    }
    // The market may have filled the slot the order needs: the ship then waits in the order.
    if (ErsterFreierPlatz(s) < 0) {
        WerftMeldungWG0003();
        return 0;
    }
    ZeigeRechnung(b);
    // The name typed on the invoice is the one the ship sails under (an empty line leaves it nameless).
    SetzeTextFarbe(0);
    const char* name = EingabeLeer(170, Reihe(6, false), 360, 20, 1, 0);
    b.Name.Setze(name ? name : "");
    LiefereNeubau(spieler, stadt, auftrag);
    WarteLoslassen();
    WarteAufSpieler();
    SetzeTextFarbe(5);
    NimmFont(FontStandard);
    return 1;
}

void NeubauBestellung(int stadt) {
    const int spieler = AktuellerSpieler;
    // The first type in the order 1..6, 0; a row that builds nothing yet ends the screen.
    int typ = NaechsterBautyp(stadt, 0);
    if (Baujahr[stadt][typ] == 0 || Baujahr[stadt][typ] > Jahr) return;
    NeubauDaten(spieler, stadt, typ);
    bool label = false;
    for (;;) {
        const Spot spot = Unterschirmdurchgang(label, Texte.FASS[0].z);
        if (spot == Spot::Rechts) break;
        if (spot == Spot::Weiter) {
            const int n = NaechsterBautyp(stadt, typ);
            if (n != typ) NeubauDaten(spieler, stadt, typ = n);
        } else if (spot == Spot::Bestaetigen) {
            int8_t antwort = 0;
            if (FrageJaNeinErgebnis(Texte.Bestellung.z, &antwort) != 1) continue;
            const int r = PruefeNeubau(stadt, spieler, typ);
            if (r == 1) {
                NeuerBauauftrag(spieler, stadt, typ);
                SetzeTextFarbe(0);
                Geldwert(spieler);
                Spieler& s = Spielerliste[spieler];
                if (s.AktiveSchiffe <= 0)
                    for (const Bauauftrag& b : Bauauftraege[stadt])
                        if (b.Besitzer == spieler && b.Tonnage > 0 && b.Bautage > s.Reedezeit[stadt] &&
                            DockBelegt(spieler, stadt) == 0)
                            s.Reedezeit[stadt] = b.Bautage;
            } else {
                NeubauDaten(spieler, stadt, typ);
            }
        }
    }
}

void SegelReparatur(int stadt, int spieler) {
    Reparaturschirm(stadt, spieler, 0);
}
void RumpfReparatur(int stadt, int spieler) {
    Reparaturschirm(stadt, spieler, 1);
}

void UmbauSchirm(int stadt, int spieler) {
    int platz = ErsterPlatz(spieler, stadt, Umbaubar);
    if (platz < 0) return;
    ZeigeOrtsbild(38);
    int runden = 0;
    bool gesperrt = false, label = false, neu = true;
    while (runden < 10) {
        if (neu) {
            const SchiffsPlatz& s = Spielerliste[spieler].Schiffe[platz];
            ZeigeBild(0);
            SetzeTextFarbe(0);
            NimmFont(FontStandard);
            Geldzeile(spieler, true);
            Schreibe(2, true, 26, 480,
                     fmt::format("{}  {}: {}", s.Name.z, Texte.Typ.z, Texte.Typname[std::clamp<int>(s.Typ, 0, 6)].z));
            Schreibe(5, true, 26, 320, "Kosten für den Umbau :"_437);
            Schreibe(6, true, 26, 320,
                     fmt::format("  {} {}", Baukosten(stadt, std::clamp<int>(s.Typ, 0, 6)) * 20 / 100, Texte.Pfund.z));
            ZeigeWerftbild(s.Typ);
            neu = false;
        }
        const Spot spot = Unterschirmdurchgang(label, Texte.FASS[0].z);
        if (spot == Spot::Rechts) break;
        if (spot == Spot::Bestaetigen && !gesperrt) {
            if (QuestBrauchtSchiff(spieler)) {
                Meldung("Adjutant: Captain, wir brauchen unser Schiff noch, wir können es jetzt nicht umbauen!"_437);
                gesperrt = true;
                continue;
            }
            WarteLoslassen();
            int8_t antwort = 0;
            const int ja = FrageJaNein(Texte.WG0173.z, &antwort);
            const int r = PruefeUmbau(stadt, spieler, platz);
            if (ja == 1 && r == 1) {
                const int32_t tage = RuesteUm(stadt, spieler, platz);
                Meldung(fmt::format("{} {} {}", Texte.WG0174.z, tage, Texte.Tage.z).c_str());
                if (Spielerliste[spieler].AktiveSchiffe <= 0) {
                    Spielerliste[spieler].Reedezeit[stadt] = tage;
                    break;
                }
                const int n = NaechsterPlatz(platz, runden, Umbaubar, spieler, stadt, false);
                if (n < 0) break;
                platz = n;
                neu = true;
            } else if (ja == 1) {
                Meldung(Texte.WG0305.z);
                neu = true;
            }
        } else if (spot == Spot::Weiter) {
            const int n = NaechsterPlatz(platz, runden, Umbaubar, spieler, stadt, false);
            if (n < 0) break;
            neu = true;
            platz = n;
        }
    }
    ZeigeWerft(stadt);
}

void Schiffsmarkt(int stadt, int spieler) {
    RaeumeSchiffsmarkt(stadt, spieler);
    int n = 0;
    for (const Schiffsverkauf& v : Staedte[stadt].Verkauf) n += v.Typ != KeinSchiff;
    int8_t wahl = 3;
    const int kauf = ZweiAntworten(Texte.WG0101.z, Texte.Kaufen.z, Texte.Verkaufen.z, &wahl);
    Spieler& s = Spielerliste[spieler];
    if (kauf == 1 && n == 0) {
        Meldung(Texte.WG0102.z);
        return;
    }
    if (kauf == 0 && n == 4) {
        Meldung(Texte.WG0103.z);
        return;
    }
    if (kauf != 0 && kauf != 1) return;
    ZeigeOrtsbild(38);
    bool label = false, neu = true;
    const auto zeigeTafel = [&](int typ, int32_t tonnage, int32_t preis, int32_t sz, int32_t rz, const char* name) {
        ZeigeBild(0);
        SetzeTextFarbe(0);
        NimmFont(FontStandard);
        Geldzeile(spieler, true);
        Schreibe(2, true, 26, 480, fmt::format("{}: {}", Texte.Name.z, name));
        Schreibe(3, true, 26, 320, fmt::format("{}: {} {}", Texte.Groesse.z, tonnage / 1000, Texte.Tonnen.z));
        Schreibe(4, true, 26, 320, fmt::format("{} :", Texte.Kanonen.z));
        Schreibe(5, true, 26, 320, fmt::format("{}: {} {}", Texte.Preis.z, preis, Texte.Pfund.z));
        Schreibe(6, true, 26, 320, fmt::format("{}: {} %", Texte.Segel.z, sz));
        Schreibe(7, true, 26, 320, fmt::format("{}: {} %", Texte.Rumpf.z, rz));
        ZeigeWerftbild(typ);
    };
    if (kauf == 0) {
        if (s.AktiveSchiffe <= 1 && DockBelegt(spieler, stadt) != 1) return;
        int platz = ErsterPlatz(spieler, stadt, Verfuegbar);
        int runden = 0;
        while (platz >= 0 && runden <= 10) {
            if (neu) {
                const SchiffsPlatz& p = s.Schiffe[platz];
                zeigeTafel(p.Typ, p.Tonnage, Verkaufspreis(stadt, spieler, platz), p.SZ, p.RZ, p.Name.z);
                neu = false;
            }
            const Spot spot = Unterschirmdurchgang(label, Texte.FASS[0].z);
            if (spot == Spot::Rechts) break;
            if (spot == Spot::Bestaetigen && s.AktiveSchiffe > 0) {
                WarteLoslassen();
                int8_t antwort = 0;
                if (FrageJaNein(Texte.WG0019.z, &antwort) == 1 && VerkaufeSchiff(stadt, spieler, platz) == 1) {
                    Meldung("Das Schiff wird in Kürze verkauft sein."_437);
                    if (s.AktiveSchiffe <= 0) break;
                    platz = NaechsterPlatz(platz, runden, Verfuegbar, spieler, stadt, true);
                }
                neu = true;
            } else if (spot == Spot::Weiter) {
                platz = NaechsterPlatz(platz, runden, Verfuegbar, spieler, stadt, true);
                neu = true;
            }
        }
    } else {
        int eintrag = 0;
        while (eintrag < 4 && Staedte[stadt].Verkauf[eintrag].Typ == KeinSchiff) ++eintrag;
        while (n > 0 && eintrag < 4) {
            if (neu) {
                const Schiffsverkauf& v = Staedte[stadt].Verkauf[eintrag];
                const int typ = std::clamp<int>(v.Typ, 0, 6);
                zeigeTafel(typ, v.Tonnage, v.Wert, v.SZ, v.RZ, Texte.Typname[typ].z);
                neu = false;
            }
            const Spot spot = Unterschirmdurchgang(label, Texte.FASS[0].z);
            if (spot == Spot::Rechts) break;
            if (spot == Spot::Bestaetigen) {
                WarteLoslassen();
                int8_t antwort = 0;
                if (FrageJaNein(Texte.WG0068.z, &antwort) == 1 && KaufeSchiff(stadt, spieler, eintrag) == 1) --n;
                neu = true;
            }
            if (n > 0 && (spot == Spot::Weiter || Staedte[stadt].Verkauf[eintrag].Typ == KeinSchiff)) {
                do eintrag = (eintrag + 1) % 4;
                while (Staedte[stadt].Verkauf[eintrag].Typ == KeinSchiff);
                neu = true;
            }
        }
    }
    ZeigeWerft(stadt);
}

void SchiffUmbenennen(int stadt, int spieler) {
    int platz = ErsterPlatz(spieler, stadt, Verfuegbar);
    if (platz < 0) return;
    ZeigeOrtsbild(38);
    int runden = 0;
    bool label = false, neu = true;
    while (runden <= 10) {
        SchiffsPlatz& s = Spielerliste[spieler].Schiffe[platz];
        if (neu) {
            ZeigeBild(0);
            SetzeTextFarbe(0);
            NimmFont(FontStandard);
            Schreibe(1, true, 26, 480,
                     fmt::format("{}: {}", Texte.WG0020.z, Texte.Typname[std::clamp<int>(s.Typ, 0, 6)].z));
            Schreibe(2, true, 26, 480, fmt::format("{}: {}", Texte.WG0021.z, s.Name.z));
            Schreibe(3, true, 26, 320, fmt::format("{}: ", Texte.WG0022.z));
            ZeigeWerftbild(s.Typ);
            neu = false;
        }
        const Spot spot = Unterschirmdurchgang(label, Texte.FASS[1].z);
        if (spot == Spot::Rechts) break;
        if (spot == Spot::Bestaetigen) {
            WarteLoslassen();
            const char* name = EingabeLeer(166, Reihe(3, true), 320, 15, 1, 0);
            if (name) s.Name.Setze(name);
            break;
        }
        if (spot == Spot::Weiter) {
            platz = NaechsterPlatz(platz, runden, Verfuegbar, spieler, stadt, true);
            if (platz < 0) break;
            neu = true;
        }
    }
}

void WerftAnkauf(int stadt, int spieler) {
    Spieler& s = Spielerliste[spieler];
    ZeigeOrtsbild(38);
    bool label = false;
    int platz = ErsterPlatz(spieler, stadt, Verfuegbar);
    while (platz >= 0 && s.AktiveSchiffe > 1) {
        const SchiffsPlatz& p = s.Schiffe[platz];
        const int32_t wert = Schiffswert(stadt, spieler, platz);
        ZeigeBild(0);
        SetzeTextFarbe(0);
        Geldzeile(spieler, true);
        Schreibe(2, true, 26, 480, fmt::format("{}: {}", Texte.Name.z, p.Name.z));
        Schreibe(3, true, 26, 320, fmt::format("{}: {} {}", Texte.Groesse.z, p.Tonnage / 1000, Texte.Tonnen.z));
        Schreibe(5, true, 26, 320, fmt::format("{}: {} {}", Texte.Erloes.z, wert, Texte.Pfund.z));
        Spot spot = Spot::Nichts;
        while (spot == Spot::Nichts) spot = Unterschirmdurchgang(label, Texte.FASS[0].z);
        if (spot == Spot::Rechts) break;
        if (spot == Spot::Bestaetigen) {
            WarteLoslassen();
            int8_t antwort = 0;
            if (FrageJaNein(Texte.WG0019.z, &antwort) == 1) {
                s.Geld += wert;
                s.FKap -= p.Tonnage, s.Gkap -= p.Tonnage, s.FRaum -= p.Tonnage, s.GRaum -= p.Tonnage;
                s.Schiffe[platz] = SchiffsPlatz{};
                --s.AktiveSchiffe;
            }
        }
        int runden = 0;
        platz = NaechsterPlatz(platz, runden, Verfuegbar, spieler, stadt, true);
    }
}

void Werftbildschirm(int stadt) {
    const int spieler = AktuellerSpieler;
    LoescheEinblendungen();
    SetzeTextFarbe(5);
    WarteLoslassen();
    if (stadt == Irland) Werftklickflaeche[0][0].An = 0;
    UebernehmeWahl(CodeWerft);
    VerteileMannschaft(spieler);
    bool ende = QuestFaellig(stadt) == 1;
    for (int a = 0; a < 5; ++a) {
        const Bauauftrag& b = Bauauftraege[stadt][a];
        if (b.Bautage < 1 && b.Besitzer == spieler && b.Tonnage > 0) {
            NeubauUebergabe(stadt, spieler, a);
            break;
        }
    }
    int variante = 0;
    if (!ende) {
        variante = std::clamp(ZeigeWerft(stadt), 0, 1);
        Werftschiffe = LoadBrush("werftsch.bru");
    }
    for (int k = 0; k < 5; ++k) {
        if (Spielerliste[spieler].Schiffe[k].Verw != 3) continue;
        for (int d = 0; d < 3; ++d) {
            const Werftplatz& w = Werftplaetze[stadt][d];
            if (w.Rumpftage <= 0 && w.Segeltage <= 0 && w.Besitzer == spieler && w.Slot == k && w.Typ != KeinSchiff &&
                Spielerliste[spieler].Schiffe[k].Ort == stadt)
                HoleSchiffAusDock(spieler, stadt, d);
        }
    }
    const char* const texte[8] = {Texte.Neubau.z, Texte.Umbau.z,  Texte.WG0023.z,    Texte.Waffen.z,
                                  Texte.WG0024.z, Texte.WG0025.z, Texte.Abwracken.z, Texte.Hafenmeister.z};
    while (!ende) {
        const int wahl = WarteAufGebaeudeklick(stadt, Werftklickflaeche[variante], 8, texte, 640);
        if (wahl < 0) {
            if (wahl == SchleifeRechts) QuestFaellig(stadt);
            break;
        }
        LoescheEinblendungen();
        // The picture change puts the pointer on the confirm spot: the click that chose must not confirm.
        WarteLoslassen();
        switch (wahl) {
            case 0:
                ZeigeOrtsbild(38);
                NeubauBestellung(stadt);
                break;
            case 1: UmbauSchirm(stadt, spieler); break;
            case 2: SchiffUmbenennen(stadt, spieler); break;
            case 4: RumpfReparatur(stadt, spieler); break;
            case 5: SegelReparatur(stadt, spieler); break;
            case 6: Schiffsmarkt(stadt, spieler); break;
            default: break;
        }
        WarteLoslassen();
        if (wahl == 0 || wahl == 1 || wahl == 2) ZeigeWerft(stadt);
        if (Spielerliste[spieler].Reedezeit[stadt] > 0 && Spielerliste[spieler].AktiveSchiffe <= 0) break;
    }
    WarteLoslassen();
    if (Spielerliste[spieler].Reedezeit[AktuelleStadt] > 0) SetzeWahl(CodeStadt);
    VerteileMannschaft(spieler);
    BerechneLadung(spieler);
    if (stadt == Irland) Werftklickflaeche[0][0].An = 1;
    LoescheEinblendungen();
    if (Werftschiffe) FreiBrush(Werftschiffe);
    Werftschiffe = nullptr;
}
