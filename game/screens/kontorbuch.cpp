// The merchant ledger.
#include "game/screens/kontorbuch.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "game/screens/haendler.h"
#include "game/screens/schirmschleife.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/meldung.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "game/world/ware.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int Spaltenindex[6] = {2, 4, 3, 5, 0, 1};
constexpr Hotspot Links{68, 79, 240, 292, 1};
constexpr Hotspot Rechts{328, 79, 280, 292, 1};

bool ImFlottendienst(const SchiffsPlatz& s) {
    return s.Typ != KeinSchiff && s.Verw != 3;
}

}  // namespace

int32_t& Geschuetzzahl(int spieler, int platz, int spalte) {
    return Spielerliste[spieler].Schiffe[platz].Bewaffnung[Spaltenindex[spalte]];
}

void SetzeFlaggschiff(int spieler, int platz) {
    for (auto& s : Spielerliste[spieler].Schiffe) s.Fla = 0;
    Spielerliste[spieler].Schiffe[platz].Fla = 1;
}

void GeschuetzeAbladen(int spieler, int platz, int spalte) {
    int32_t& zahl = Geschuetzzahl(spieler, platz, spalte);
    Spielerliste[spieler].Ladung[24 + spalte] += zahl * Einheit(24 + spalte);
    // The guns are in the cargo now: counting them aboard as well would offer nothing back.
    zahl = 0;
}

int32_t GeschuetzeAufladen(int spieler, int platz, int spalte, int32_t anzahl) {
    const int ware = 24 + spalte;
    const int32_t grenze = std::max(SchiffsLadegrenze(spieler, platz, ware), 0) / Einheit(ware);
    const int32_t vorrat = Spielerliste[spieler].Ladung[ware] / Einheit(ware);
    anzahl = std::clamp(anzahl, 0, std::min(grenze, vorrat));
    Geschuetzzahl(spieler, platz, spalte) = anzahl;
    Spielerliste[spieler].Ladung[ware] -= anzahl * Einheit(ware);
    return anzahl;
}

int ZahleBeute(int spieler) {
    Spieler& s = Spielerliste[spieler];
    if (s.Beutegeld <= 0) {
        Meldung(Texte.WG0113.z);
        return -1;
    }
    const int32_t mannschaft = s.Beutegeld * 20 / 100;
    const int32_t summe = s.Beutegeld * 15 / 100 + mannschaft;
    if (summe >= s.Geld) {
        Meldung(Texte.WG0112.z);
        return 0;
    }
    s.Geld -= summe;
    s.Proviantstand = std::min(s.Proviantstand + mannschaft / 1000, 150);
    s.Beutegeld = 0;
    return 1;
}

namespace {

/// The ships in fleet service, in slot order: the rows of the fleet, guns and flagship pages.
struct Flottenliste {
    int N = 0;
    std::array<int, 5> Platz{};
};

Flottenliste Flotte(const Spieler& s) {
    Flottenliste f;
    for (int k = 0; k < 5; ++k)
        if (ImFlottendienst(s.Schiffe[k])) f.Platz[f.N++] = k;
    return f;
}

/// The open ledger: whose it is, the page shown, the row geometry of the font and the brushes.
struct Buchblatt {
    int Nr;
    Spieler& S;
    int Fh;
    RlesSet* Flaggen;
    RlesSet* Typen;
    RlesSet* Symbole;
    int Seite = 0;

    int Zeile(const Hotspot& seite, int r) const { return seite.Y + Fh + (Fh + 1) * r; }
    int Schiffzeile(int n) const { return Links.Y + 2 * Fh + 39 * n; }
    void Text(const Hotspot& seite, int r, int dx, int w, const std::string& t, int a = Linksbuendig) const {
        SchreibeText(Zeile(seite, r), seite.X + dx, w, t.c_str(), a, 1);
    }
    /// A good of the cargo in a box of width w: "name:" and its units, then its icon at the box's end.
    void Ware(int y, int x, int w, int g) const {
        // The units first over the restored page, then the name beside them without restoring.
        SchreibeText(y, x, w - 26, fmt::format("{}", S.Ladung[g] / Einheit(g)).c_str(), Rechtsbuendig, 1);
        SchreibeText(y, x, w - 24, fmt::format("{}:", Texte.Ware[g].z).c_str(), Linksbuendig, 0);
        if (Symbole) ZeigeBrush(Symbole, Warentypen[g].Icon, x + w - 22, y - Fh);
    }
};

enum class Schiffssymbol { Flagge, Typ };

/// The left page's five ship rows: the names (war ships in colour 3), with the flagship's flag or
/// the type's icon; on the armament page every ship shows its type.
void ZeichneSchiffsnamen(const Buchblatt& b, const Flottenliste& f, Schiffssymbol symbol) {
    for (int i = 0; i < 5; ++i) {
        const int y = b.Schiffzeile(i);
        if (i >= f.N) {
            SchreibeText(y, Links.X, Links.W, "...", Linksbuendig, 1);
            continue;
        }
        const SchiffsPlatz& p = b.S.Schiffe[f.Platz[i]];
        SetzeTextFarbe(p.Verw == 1 ? 3 : 0);
        SchreibeText(y, Links.X, Links.W - 80, p.Name.z, Linksbuendig, 1);
        SetzeTextFarbe(0);
        const int x = Links.X + Links.W - 76;
        if (symbol == Schiffssymbol::Flagge && p.Fla == 1 && b.Flaggen)
            ZeigeBrush(b.Flaggen, std::clamp<int>(b.S.Wappen, 0, 3) * 7 + p.Typ, x, y - b.Fh);
        else if (b.Typen)
            ZeigeBrush(b.Typen, p.Typ, x, y - b.Fh);
    }
}

/// Pages 0 and 1: the fleet with money and captains; crew, sails and hull, or capacity and type.
void ZeichneFlotte(const Buchblatt& b, const Flottenliste& f) {
    const Spieler& s = b.S;
    b.Text(Links, 0, 0, Links.W, Texte.Schiffsname.z);
    ZeichneSchiffsnamen(b, f, Schiffssymbol::Flagge);
    const int y = b.Schiffzeile(5);
    SchreibeText(y, Links.X, 100, fmt::format("{} :", Texte.Geld.z).c_str(), Linksbuendig, 1);
    SetzeTextFarbe(2);
    SchreibeText(y, Links.X + 100, 140, fmt::format("{} {}", s.Geld, Texte.Pfund.z).c_str(), Linksbuendig, 1);
    SetzeTextFarbe(0);
    SchreibeText(y + b.Fh + 1, Links.X, Links.W, fmt::format("{} {}", s.Kapitaene, Texte.Kapitaene.z).c_str(),
                 Linksbuendig, 1);
    for (int i = 0; i < f.N; ++i) {
        const SchiffsPlatz& p = s.Schiffe[f.Platz[i]];
        const int yy = b.Schiffzeile(i);
        if (b.Seite == 0) {
            SchreibeText(yy, Rechts.X, 70, fmt::format("{}", p.Matr).c_str(), Rechtsbuendig, 1);
            SchreibeText(yy, Rechts.X + 70, 70, fmt::format("{}%", p.SZ).c_str(), Rechtsbuendig, 1);
            SchreibeText(yy, Rechts.X + 140, 70, fmt::format("{}%", p.RZ).c_str(), Rechtsbuendig, 1);
        } else {
            SchreibeText(yy, Rechts.X, 70, fmt::format("{} t", p.Tonnage / 1000).c_str(), Rechtsbuendig, 1);
            SchreibeText(yy, Rechts.X + 80, 200, Texte.Typname[std::clamp<int>(p.Typ, 0, 6)].z, Linksbuendig, 1);
        }
    }
    if (b.Seite == 0) {
        b.Text(Rechts, 0, 0, 70, Texte.Leute.z, Rechtsbuendig);
        b.Text(Rechts, 0, 70, 70, Texte.Segel.z, Rechtsbuendig);
        b.Text(Rechts, 0, 140, 70, Texte.Rumpf.z, Rechtsbuendig);
    } else {
        b.Text(Rechts, 0, 0, 70, Texte.Kapaz.z, Rechtsbuendig);
        b.Text(Rechts, 0, 80, 200, "Schiffstyp");
    }
}

/// The fleet's cargo of one of the six guns below the armament page's ships, one line each in the
/// order 24, 28, 29, 25, 26, 27, in the small font so that all six fit above the page number.
void ZeichneGeschuetzvorrat(const Buchblatt& b, int g) {
    static constexpr int Reihenfolge[6] = {24, 28, 29, 25, 26, 27};
    const int r = static_cast<int>(std::ranges::find(Reihenfolge, g) - std::begin(Reihenfolge));
    if (r >= 6) return;
    FontKopf* vorher = HoleFont();
    NimmFont(FontKlein);
    Buchblatt klein = b;
    klein.Fh = FontHoehe();
    klein.Ware(b.Schiffzeile(5) + (r + 1) * (klein.Fh + 1), Links.X, 200, g);
    if (vorher) SetzeFont(vorher);
}

/// The armament page: six gun columns per ship, and the guns in the cargo below.
void ZeichneBewaffnung(const Buchblatt& b, const Flottenliste& f) {
    b.Text(Links, 0, 0, Links.W, Texte.Bewaffnung.z);
    ZeichneSchiffsnamen(b, f, Schiffssymbol::Typ);
    for (int i = 0; i < f.N; ++i)
        for (int k = 0; k < 6; ++k)
            SchreibeText(b.Schiffzeile(i), Rechts.X + 40 * k, 40,
                         fmt::format("{}", Geschuetzzahl(b.Nr, f.Platz[i], k)).c_str(), Rechtsbuendig, 1);
    for (int k = 0; k < 6; ++k) {
        // Icons where the set is there, else the goods' names.
        if (b.Symbole)
            ZeigeBrush(b.Symbole, Warentypen[24 + k].Icon, Rechts.X + 20 + 40 * k, b.Zeile(Rechts, 0) - b.Fh);
        else
            b.Text(Rechts, 0, 40 * k, 40, Texte.Ware[24 + k].z, Rechtsbuendig);
    }
    const int y = b.Schiffzeile(5);
    SchreibeText(y, Links.X, Links.W, Texte.WG0138.z, Linksbuendig, 1);
    for (int k = 0; k < 6; ++k) ZeichneGeschuetzvorrat(b, 24 + k);
}

/// The docks: the merchant's ships under repair, days of sails and hull left, or the days to fetch them.
void ZeichneReparaturen(const Buchblatt& b) {
    b.Text(Links, 0, 0, Links.W, Texte.Reparatur.z);
    b.Text(Rechts, 0, 0, 70, Texte.Segel.z, Rechtsbuendig);
    b.Text(Rechts, 0, 70, 70, Texte.Rumpf.z, Rechtsbuendig);
    int r = 1;
    for (int t = 0; t < AnzahlStaedte && r <= 5; ++t)
        for (const Werftplatz& d : Werftplaetze[t]) {
            if (d.Besitzer != b.Nr || d.Slot < 0 || d.Slot > 4 || r > 5) continue;
            b.Text(Links, r, 0, Links.W, fmt::format("{} {}", Staedte[t].Name.z, b.S.Schiffe[d.Slot].Name.z));
            if (d.Segeltage > 0 || d.Rumpftage > 0) {
                // Only the work still to do: a finished sail or hull leaves its column empty.
                if (d.Segeltage > 0) b.Text(Rechts, r, 0, 70, fmt::format("{}", d.Segeltage), Rechtsbuendig);
                if (d.Rumpftage > 0) b.Text(Rechts, r, 70, 70, fmt::format("{}", d.Rumpftage), Rechtsbuendig);
                b.Text(Rechts, r, 150, 100, Texte.Tage.z);
            } else {
                SetzeTextFarbe(2);
                b.Text(Rechts, r, 0, 280, fmt::format("{} {} {}", d.Liegetage, Texte.Tage.z, Texte.Frist.z));
                SetzeTextFarbe(0);
            }
            ++r;
        }
    for (; r <= 5; ++r) b.Text(Rechts, r, 0, 280, "...");
}

/// The new builds: type and town, the days of building left or the days to fetch the ship.
void ZeichneNeubauten(const Buchblatt& b) {
    b.Text(Links, 0, 0, Links.W, Texte.Schiffsneubau.z);
    int r = 1;
    for (int t = 0; t < AnzahlStaedte; ++t)
        for (const Bauauftrag& a : Bauauftraege[t]) {
            if (a.Besitzer != b.Nr || a.Tonnage <= 0 || r > 5) continue;
            b.Text(Links, r, 0, Links.W,
                   fmt::format("{} {}", Texte.Typname[std::clamp<int>(a.Typ, 0, 6)].z, Staedte[t].Name.z));
            if (a.Bautage > 0) {
                b.Text(Rechts, r, 0, 280, fmt::format("{} {}", a.Bautage, Texte.Tage.z));
            } else {
                SetzeTextFarbe(2);
                b.Text(Rechts, r, 0, 280, fmt::format("{} {}", a.Abholtage, Texte.Frist.z));
                SetzeTextFarbe(0);
            }
            ++r;
        }
    for (; r <= 5; ++r) b.Text(Rechts, r, 0, 280, "...");
}

/// The warehouses outside Ireland with their room and condition (under repair in colour 4, poor in 2).
void ZeichneHaeuser(const Buchblatt& b) {
    b.Text(Links, 0, 0, Links.W, Texte.Haeuser.z);
    int r = 1;
    for (const Gebaeude& g : Gebaeudeliste) {
        if (g.Besitzer != b.Nr || g.Stadt == Irland || r > 10) continue;
        b.Text(Links, r, 0, Links.W,
               fmt::format("{} {} {} {}", g.NutzKapazitaet / 1000, Texte.Kubikmeter.z, Texte.in.z,
                           Staedte[g.Stadt].Name.z));
        SetzeTextFarbe(g.Reparaturtage > 0 ? 4 : g.Zustand < 30 ? 2 : 0);
        b.Text(Rechts, r, 0, 280, fmt::format(" {} %", g.Zustand));
        SetzeTextFarbe(0);
        ++r;
    }
    for (; r <= 10; ++r) b.Text(Rechts, r, 0, 280, "...");
}

/// Page 6 lists the running forward contracts, page 7 the goods credits, a row per town.
void ZeichneGeschaefte(const Buchblatt& b) {
    const bool termin = b.Seite == 6;
    b.Text(Links, 0, 0, Links.W, termin ? Texte.Warentermingeschaefte.z : Texte.Warenkreditgeschaefte.z);
    int r = 1;
    for (int t = 0; t < AnzahlStaedte && b.Nr < AnzahlMenschen; ++t) {
        if (termin) {
            const Liefervertrag& v = Staedte[t].Vertraege[b.Nr];
            if (v.WARENTERMIN_AKTIV != 1 || v.WARENART < 0 || v.WARENART >= AnzahlWaren) continue;
            const bool knapp = TageZwischen(Monatstag, Monat, Jahr, v.Tag, v.Monat, v.Jahr) <= 10;
            SetzeTextFarbe(knapp ? 2 : 0);
            // The units, the good's icon, then its name and the price per unit.
            b.Text(Links, r, 0, 44, fmt::format("{}", v.WARENMENGE / Einheit(v.WARENART)), Rechtsbuendig);
            if (b.Symbole) ZeigeBrush(b.Symbole, Warentypen[v.WARENART].Icon, Links.X + 48, b.Zeile(Links, r) - b.Fh);
            b.Text(Links, r, 72, Links.W - 72,
                   fmt::format("{}  {} {}", Texte.Ware[v.WARENART].z, v.PREIS_WARENTERMIN, Texte.Pfund.z));
            b.Text(Rechts, r, 0, 280, fmt::format("{}.{}.{} {}", v.Tag, v.Monat + 1, v.Jahr, Staedte[t].Name.z));
        } else {
            const Kreditangebot& k = Staedte[t].Kredite[b.Nr];
            if (k.WARENKREDIT_AKTIV != 1) continue;
            SetzeTextFarbe(k.KREDITDAUER <= 10 ? 2 : 0);
            b.Text(Links, r, 0, Links.W,
                   fmt::format("{} {} {} {}  {} %", k.KREDITRAHMEN, Texte.Pfund.z, k.KREDITDAUER, Texte.Tage.z,
                               k.ZINSSATZ));
            b.Text(Rechts, r, 0, 280, Staedte[t].Name.z);
        }
        SetzeTextFarbe(0);
        ++r;
    }
}

/// The privateer's page: the shares of the loot, money, motivation and provisions, the two actions.
void ZeichneBeute(const Buchblatt& b) {
    const Spieler& s = b.S;
    const auto wert = [&](int r, const std::string& label, int32_t betrag) {
        b.Text(Links, r, 0, 120, label + " :");
        b.Text(Links, r, 120, 120, fmt::format("{} {}", betrag, Texte.Pfund.z));
    };
    b.Text(Links, 0, 0, Links.W, Texte.Beutegeld.z);
    wert(1, Texte.Gesamt.z, s.Beutegeld * 15 / 100 + s.Beutegeld * 20 / 100);
    wert(2, Texte.Kapitaene.z, s.Beutegeld * 15 / 100);
    wert(3, Texte.Mannschaft.z, s.Beutegeld * 20 / 100);
    wert(4, fmt::format("{} {}", Texte.Gesamt.z, Texte.Geld.z), s.Geld);
    b.Text(Links, 5, 0, 240, fmt::format("{} : {} %", Texte.Motivation.z, s.Proviantstand));
    for (int g = 3; g <= 5; ++g) b.Ware(b.Zeile(Links, 3 + g), Links.X, 200, g);
    b.Text(Links, 9, 0, Links.W, Texte.WG0109.z);
    if (s.Reisetage > 0) b.Text(Links, 10, 0, Links.W, Texte.WG0110.z);
}

void ZeichneSeite(const Buchblatt& b) {
    ZeigeBild(0);
    NimmFont(FontZweit);
    ZeichneSeitenzahl(b.Seite, Links, Rechts);
    NimmFont(FontStandard);
    const Flottenliste f = Flotte(b.S);
    if (b.Seite <= 1)
        ZeichneFlotte(b, f);
    else if (b.Seite == 2)
        ZeichneBewaffnung(b, f);
    else if (b.Seite == 3)
        ZeichneReparaturen(b);
    else if (b.Seite == 4)
        ZeichneNeubauten(b);
    else if (b.Seite == 5)
        ZeichneHaeuser(b);
    else if (b.Seite == 6 || b.Seite == 7)
        ZeichneGeschaefte(b);
    else if (b.Seite == 8 && b.S.Spielerzustand == 2)
        ZeichneBeute(b);
}

/// A click on a ship's row of the fleet pages makes it the flagship; true if the page changed.
bool WaehleFlaggschiff(const Buchblatt& b, const Flottenliste& f) {
    bool geaendert = false;
    for (int i = 0; i < f.N; ++i)
        if (MausImBereich(Links.X, b.Schiffzeile(i) - b.Fh, Links.W, b.Fh) && b.S.Schiffe[f.Platz[i]].Fla == 0) {
            SetzeFlaggschiff(b.Nr, f.Platz[i]);
            geaendert = true;
        }
    return geaendert;
}

/// A click on a gun cell takes that column's guns off the ship; the pointer's x then sets the new count
/// (the whole width is the ship's limit) until a button is pressed, and that many are mounted again.
/// True if a cell was set.
bool StelleGeschuetzeEin(const Buchblatt& b, const Flottenliste& f) {
    bool geaendert = false;
    for (int i = 0; i < f.N; ++i)
        for (int k = 0; k < 6; ++k) {
            if (!MausImBereich(Rechts.X + 40 * k, b.Schiffzeile(i) - b.Fh, 40, b.Fh)) continue;
            const int platz = f.Platz[i];
            const int ware = 24 + k;
            SetzeTextFarbe(2);
            SchreibeText(b.Schiffzeile(i), Rechts.X + 40 * k, 40,
                         fmt::format("{}", Geschuetzzahl(b.Nr, platz, k)).c_str(), Rechtsbuendig, 1);
            WarteLoslassen();
            GeschuetzeAbladen(b.Nr, platz, k);
            SetzeTextFarbe(0);
            ZeichneGeschuetzvorrat(b, ware);
            SetzeTextFarbe(2);
            const int startX = MausX();
            int32_t anzahl = 0;
            int knopf = 0;
            while (!(knopf & 3)) {
                if (MausX() != startX) {
                    const int p = std::clamp(MausX() - 10, 0, 620);
                    anzahl = static_cast<int32_t>(int64_t{std::max(SchiffsLadegrenze(b.Nr, platz, ware), 0)} * p /
                                                  (620 * Einheit(ware)));
                    SchreibeText(b.Schiffzeile(i), Rechts.X + 40 * k, 40, fmt::format("{}", anzahl).c_str(),
                                 Rechtsbuendig, 1);
                }
                knopf = MausTasten();
            }
            SetzeTextFarbe(0);
            GeschuetzeAufladen(b.Nr, platz, k, anzahl);
            SchreibeText(b.Schiffzeile(i), Rechts.X + 40 * k, 40,
                         fmt::format("{}", Geschuetzzahl(b.Nr, platz, k)).c_str(), Rechtsbuendig, 1);
            ZeichneGeschuetzvorrat(b, ware);
            geaendert = true;
        }
    BerechneLadung(b.Nr);
    return geaendert;
}

enum class Beuteklick { Nichts, Neu, Ende };

/// The loot page's two lines: pay the shares (asked first when there is loot), or eat the provisions
/// on a voyage, which may end the ledger.
Beuteklick KlickeBeuteseite(const Buchblatt& b) {
    if (MausImBereich(Links.X, b.Zeile(Links, 9) - b.Fh, TextBreite(Texte.WG0139.z), b.Fh)) {
        WarteLoslassen();
        int8_t antwort = 0;
        if (b.S.Beutegeld <= 0)
            ZahleBeute(b.Nr);
        else if (FrageJaNein(Texte.WG0111.z, &antwort) == 1)
            ZahleBeute(b.Nr);
        return Beuteklick::Neu;
    }
    if (b.S.Reisetage > 0 && MausImBereich(Links.X, b.Zeile(Links, 10) - b.Fh, TextBreite(Texte.WG0110.z), b.Fh))
        return Proviantverbrauch(b.Nr) == 1 ? Beuteklick::Ende : Beuteklick::Neu;
    return Beuteklick::Nichts;
}

}  // namespace

void Kontorbuch(int spieler) {
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    RlesSet* flaggen = LoadBrush("flagges.bru");
    RlesSet* typen = LoadBrush("typ.bru");
    RlesSet* symbole = LoadBrush("kbicon.bru");
    ZeichneBuchpfeile();
    HoleBildschirm();
    Buchblatt b{spieler, Spielerliste[spieler], FontHoehe(), flaggen, typen, symbole};
    bool gezeichnet = false, ende = false;
    while (!ende) {
        SchirmDurchgang();
        if (!gezeichnet) {
            ZeichneSeite(b);
            gezeichnet = true;
        }
        const int t = MausTasten();
        ReicheTasteWeiter();
        VerwirfBehalteneTaste();
        if (WahlOffen() || (t & 2)) break;
        if (!(t & 1)) continue;
        const Flottenliste f = Flotte(b.S);
        if (MausImBereich(530, 410, 50, 30) && b.Seite < 8) {
            ++b.Seite, gezeichnet = false;
        } else if (MausImBereich(70, 410, 50, 30) && b.Seite > 0) {
            --b.Seite, gezeichnet = false;
        } else if (b.Seite <= 1) {
            if (WaehleFlaggschiff(b, f)) gezeichnet = false;
        } else if (b.Seite == 2) {
            if (StelleGeschuetzeEin(b, f)) gezeichnet = false;
        } else if (b.Seite == 8 && b.S.Spielerzustand == 2) {
            const Beuteklick k = KlickeBeuteseite(b);
            if (k == Beuteklick::Ende) ende = true;
            if (k != Beuteklick::Nichts) gezeichnet = false;
        }
        WarteLoslassen();
    }
    WarteLoslassen();
    SetzeTextFarbe(5);
    NimmFont(FontStandard);
    if (flaggen) FreiBrush(flaggen);
    if (typen) FreiBrush(typen);
    if (symbole) FreiBrush(symbole);
}
