// The merchant ledger.
#include "game/screens/kontorbuch.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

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

void Kontorbuch(int spieler) {
    Spieler& s = Spielerliste[spieler];
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    RlesSet* flaggen = LoadBrush("flagges.bru");
    RlesSet* typen = LoadBrush("typ.bru");
    RlesSet* symbole = LoadBrush("kbicon.bru");
    const char links[2] = {static_cast<char>(171), 0}, rechts[2] = {static_cast<char>(187), 0};
    SchreibeText(440, 70, 50, links, Linksbuendig, 1);
    SchreibeText(440, 530, 50, rechts, Linksbuendig, 1);
    HoleBildschirm();
    const int fh = FontHoehe();
    auto zeile = [&](const Hotspot& seite, int r) { return seite.Y + fh + (fh + 1) * r; };
    auto schiffzeile = [&](int n) { return Links.Y + 2 * fh + 39 * n; };
    auto text = [&](const Hotspot& seite, int r, int dx, int w, const std::string& t, int a = Linksbuendig) {
        SchreibeText(zeile(seite, r), seite.X + dx, w, t.c_str(), a, 1);
    };
    int seite = 0;
    bool gezeichnet = false, ende = false;
    auto flotte = [&] {
        int liste[5], n = 0;
        for (int k = 0; k < 5; ++k)
            if (ImFlottendienst(s.Schiffe[k])) liste[n++] = k;
        return std::pair{n, std::to_array(liste)};
    };
    auto zeichne = [&] {
        ZeigeBild(0);
        NimmFont(FontZweit);
        ZeichneSeitenzahl(seite, Links, Rechts);
        NimmFont(FontStandard);
        // plain variables: clang 14 cannot capture structured bindings in the lambda below
        const auto flottenliste = flotte();
        const int n = flottenliste.first;
        const auto& liste = flottenliste.second;
        auto schiffe = [&](bool symbole) {
            for (int i = 0; i < 5; ++i) {
                const int y = schiffzeile(i);
                if (i >= n) {
                    SchreibeText(y, Links.X, Links.W, "...", Linksbuendig, 1);
                    continue;
                }
                const SchiffsPlatz& p = s.Schiffe[liste[i]];
                SetzeTextFarbe(p.Verw == 1 ? 3 : 0);
                SchreibeText(y, Links.X, Links.W - 80, p.Name.z, Linksbuendig, 1);
                SetzeTextFarbe(0);
                if (!symbole) continue;
                const int x = Links.X + Links.W - 76;
                if (p.Fla == 1 && flaggen)
                    ZeigeBrush(flaggen, std::clamp<int>(s.Wappen, 0, 3) * 7 + p.Typ, x, y - fh);
                else if (typen)
                    ZeigeBrush(typen, p.Typ, x, y - fh);
            }
        };
        if (seite <= 1) {
            text(Links, 0, 0, Links.W, Texte.Schiffsname.z);
            schiffe(true);
            const int y = schiffzeile(5);
            SchreibeText(y, Links.X, 100, fmt::format("{} :", Texte.Geld.z).c_str(), Linksbuendig, 1);
            SetzeTextFarbe(2);
            SchreibeText(y, Links.X + 100, 140, fmt::format("{} {}", s.Geld, Texte.Pfund.z).c_str(), Linksbuendig, 1);
            SetzeTextFarbe(0);
            SchreibeText(y + fh + 1, Links.X, Links.W, fmt::format("{} {}", s.Kapitaene, Texte.Kapitaene.z).c_str(),
                         Linksbuendig, 1);
            for (int i = 0; i < n; ++i) {
                const SchiffsPlatz& p = s.Schiffe[liste[i]];
                const int yy = schiffzeile(i);
                if (seite == 0) {
                    SchreibeText(yy, Rechts.X, 70, fmt::format("{}", p.Matr).c_str(), Rechtsbuendig, 1);
                    SchreibeText(yy, Rechts.X + 70, 70, fmt::format("{}%", p.SZ).c_str(), Rechtsbuendig, 1);
                    SchreibeText(yy, Rechts.X + 140, 70, fmt::format("{}%", p.RZ).c_str(), Rechtsbuendig, 1);
                } else {
                    SchreibeText(yy, Rechts.X, 70, fmt::format("{} t", p.Tonnage / 1000).c_str(), Rechtsbuendig, 1);
                    SchreibeText(yy, Rechts.X + 80, 200, Texte.Typname[std::clamp<int>(p.Typ, 0, 6)].z, Linksbuendig,
                                 1);
                }
            }
            if (seite == 0) {
                text(Rechts, 0, 0, 70, Texte.Leute.z, Rechtsbuendig);
                text(Rechts, 0, 70, 70, Texte.Segel.z, Rechtsbuendig);
                text(Rechts, 0, 140, 70, Texte.Rumpf.z, Rechtsbuendig);
            } else {
                text(Rechts, 0, 0, 70, Texte.Kapaz.z, Rechtsbuendig);
                text(Rechts, 0, 80, 200, "Schiffstyp");
            }
        } else if (seite == 2) {
            text(Links, 0, 0, Links.W, Texte.Bewaffnung.z);
            schiffe(false);
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < 6; ++k)
                    SchreibeText(schiffzeile(i), Rechts.X + 40 * k, 40,
                                 fmt::format("{}", Geschuetzzahl(spieler, liste[i], k)).c_str(), Rechtsbuendig, 1);
            for (int k = 0; k < 6; ++k) {
                // Icons where the set is there, else the goods' names.
                if (symbole)
                    ZeigeBrush(symbole, Warentypen[24 + k].Icon, Rechts.X + 20 + 40 * k, zeile(Rechts, 0) - fh);
                else
                    text(Rechts, 0, 40 * k, 40, Texte.Ware[24 + k].z, Rechtsbuendig);
            }
            const int y = schiffzeile(5);
            SchreibeText(y, Links.X, Links.W, Texte.WG0138.z, Linksbuendig, 1);
            static constexpr int Reihenfolge[6] = {24, 28, 29, 25, 26, 27};
            for (int r = 0; r < 6; ++r) {
                const int g = Reihenfolge[r];
                SchreibeText(y + (r / 2 + 1) * (fh + 1), Links.X + (r % 2) * 120, 120,
                             fmt::format("{}: {}", Texte.Ware[g].z, s.Ladung[g] / Einheit(g)).c_str(), Linksbuendig, 1);
            }
        } else if (seite == 3) {
            text(Links, 0, 0, Links.W, Texte.Reparatur.z);
            text(Rechts, 0, 0, 70, Texte.Segel.z, Rechtsbuendig);
            text(Rechts, 0, 70, 70, Texte.Rumpf.z, Rechtsbuendig);
            int r = 1;
            for (int t = 0; t < AnzahlStaedte && r <= 5; ++t)
                for (const Werftplatz& d : Werftplaetze[t]) {
                    if (d.Besitzer != spieler || d.Slot < 0 || d.Slot > 4 || r > 5) continue;
                    text(Links, r, 0, Links.W, fmt::format("{} {}", Staedte[t].Name.z, s.Schiffe[d.Slot].Name.z));
                    if (d.Segeltage > 0 || d.Rumpftage > 0) {
                        text(Rechts, r, 0, 70, fmt::format("{}", std::max(d.Segeltage, 0)), Rechtsbuendig);
                        text(Rechts, r, 70, 70, fmt::format("{}", std::max(d.Rumpftage, 0)), Rechtsbuendig);
                        text(Rechts, r, 150, 100, Texte.Tage.z);
                    } else {
                        SetzeTextFarbe(2);
                        text(Rechts, r, 0, 280, fmt::format("{} {} {}", d.Liegetage, Texte.Tage.z, Texte.Frist.z));
                        SetzeTextFarbe(0);
                    }
                    ++r;
                }
            for (; r <= 5; ++r) text(Rechts, r, 0, 280, "...");
        } else if (seite == 4) {
            text(Links, 0, 0, Links.W, Texte.Schiffsneubau.z);
            int r = 1;
            for (int t = 0; t < AnzahlStaedte; ++t)
                for (const Bauauftrag& b : Bauauftraege[t]) {
                    if (b.Besitzer != spieler || b.Tonnage <= 0 || r > 5) continue;
                    text(Links, r, 0, Links.W,
                         fmt::format("{} {}", Texte.Typname[std::clamp<int>(b.Typ, 0, 6)].z, Staedte[t].Name.z));
                    if (b.Bautage > 0) {
                        text(Rechts, r, 0, 280, fmt::format("{} {}", b.Bautage, Texte.Tage.z));
                    } else {
                        SetzeTextFarbe(2);
                        text(Rechts, r, 0, 280, fmt::format("{} {}", b.Abholtage, Texte.Frist.z));
                        SetzeTextFarbe(0);
                    }
                    ++r;
                }
            for (; r <= 5; ++r) text(Rechts, r, 0, 280, "...");
        } else if (seite == 5) {
            text(Links, 0, 0, Links.W, Texte.Haeuser.z);
            int r = 1;
            for (const Gebaeude& g : Gebaeudeliste) {
                if (g.Besitzer != spieler || g.Stadt == Irland || r > 10) continue;
                text(Links, r, 0, Links.W,
                     fmt::format("{} {} {} {}", g.NutzKapazitaet / 1000, Texte.Kubikmeter.z, Texte.in.z,
                                 Staedte[g.Stadt].Name.z));
                SetzeTextFarbe(g.Reparaturtage > 0 ? 4 : g.Zustand < 30 ? 2 : 0);
                text(Rechts, r, 0, 280, fmt::format(" {} %", g.Zustand));
                SetzeTextFarbe(0);
                ++r;
            }
            for (; r <= 10; ++r) text(Rechts, r, 0, 280, "...");
        } else if (seite == 6 || seite == 7) {
            text(Links, 0, 0, Links.W, seite == 6 ? Texte.Warentermingeschaefte.z : Texte.Warenkreditgeschaefte.z);
            int r = 1;
            for (int t = 0; t < AnzahlStaedte && spieler < AnzahlMenschen; ++t) {
                if (seite == 6) {
                    const Liefervertrag& v = Staedte[t].Vertraege[spieler];
                    if (v.WARENTERMIN_AKTIV != 1 || v.WARENART < 0 || v.WARENART >= AnzahlWaren) continue;
                    const bool knapp = TageZwischen(Monatstag, Monat, Jahr, v.Tag, v.Monat, v.Jahr) <= 10;
                    SetzeTextFarbe(knapp ? 2 : 0);
                    text(Links, r, 0, Links.W,
                         fmt::format("{} {}  {} {}", v.WARENMENGE / Einheit(v.WARENART), Texte.Ware[v.WARENART].z,
                                     v.PREIS_WARENTERMIN, Texte.Pfund.z));
                    text(Rechts, r, 0, 280, fmt::format("{}.{}.{} {}", v.Tag, v.Monat + 1, v.Jahr, Staedte[t].Name.z));
                } else {
                    const Kreditangebot& k = Staedte[t].Kredite[spieler];
                    if (k.WARENKREDIT_AKTIV != 1) continue;
                    SetzeTextFarbe(k.KREDITDAUER <= 10 ? 2 : 0);
                    text(Links, r, 0, Links.W,
                         fmt::format("{} {} {} {}  {} %", k.KREDITRAHMEN, Texte.Pfund.z, k.KREDITDAUER, Texte.Tage.z,
                                     k.ZINSSATZ));
                    text(Rechts, r, 0, 280, Staedte[t].Name.z);
                }
                SetzeTextFarbe(0);
                ++r;
            }
        } else if (seite == 8 && s.Spielerzustand == 2) {
            const auto wert = [&](int r, const std::string& label, int32_t betrag) {
                text(Links, r, 0, 120, label + " :");
                text(Links, r, 120, 120, fmt::format("{} {}", betrag, Texte.Pfund.z));
            };
            text(Links, 0, 0, Links.W, Texte.Beutegeld.z);
            wert(1, Texte.Gesamt.z, s.Beutegeld * 15 / 100 + s.Beutegeld * 20 / 100);
            wert(2, Texte.Kapitaene.z, s.Beutegeld * 15 / 100);
            wert(3, Texte.Mannschaft.z, s.Beutegeld * 20 / 100);
            wert(4, fmt::format("{} {}", Texte.Gesamt.z, Texte.Geld.z), s.Geld);
            text(Links, 5, 0, 240, fmt::format("{} : {} %", Texte.Motivation.z, s.Proviantstand));
            for (int g = 3; g <= 5; ++g)
                text(Links, 3 + g, 0, 240, fmt::format("{} : {}", Texte.Ware[g].z, s.Ladung[g] / Einheit(g)));
            text(Links, 9, 0, Links.W, Texte.WG0109.z);
            if (s.Reisetage > 0) text(Links, 10, 0, Links.W, Texte.WG0110.z);
        }
        gezeichnet = true;
    };
    while (!ende) {
        SchirmDurchgang();
        if (!gezeichnet) zeichne();
        const int t = MausTasten();
        ReicheTasteWeiter();
        VerwirfBehalteneTaste();
        if (WahlOffen() || (t & 2)) break;
        if (!(t & 1)) continue;
        const auto [n, liste] = flotte();
        if (MausImBereich(530, 410, 50, 30) && seite < 8) {
            ++seite, gezeichnet = false;
        } else if (MausImBereich(70, 410, 50, 30) && seite > 0) {
            --seite, gezeichnet = false;
        } else if (seite <= 1) {
            for (int i = 0; i < n; ++i)
                if (MausImBereich(Links.X, schiffzeile(i) - fh, Links.W, fh) && s.Schiffe[liste[i]].Fla == 0) {
                    SetzeFlaggschiff(spieler, liste[i]);
                    gezeichnet = false;
                }
        } else if (seite == 2) {
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < 6; ++k) {
                    if (!MausImBereich(Rechts.X + 40 * k, schiffzeile(i) - fh, 40, fh)) continue;
                    const int platz = liste[i];
                    const int ware = 24 + k;
                    SetzeTextFarbe(2);
                    SchreibeText(schiffzeile(i), Rechts.X + 40 * k, 40,
                                 fmt::format("{}", Geschuetzzahl(spieler, platz, k)).c_str(), Rechtsbuendig, 1);
                    WarteLoslassen();
                    GeschuetzeAbladen(spieler, platz, k);
                    const int startX = MausX();
                    int32_t anzahl = 0;
                    int knopf = 0;
                    while (!(knopf & 3)) {
                        if (MausX() != startX) {
                            const int p = std::clamp(MausX() - 10, 0, 620);
                            anzahl =
                                static_cast<int32_t>(int64_t{std::max(SchiffsLadegrenze(spieler, platz, ware), 0)} * p /
                                                     (620 * Einheit(ware)));
                            SchreibeText(schiffzeile(i), Rechts.X + 40 * k, 40, fmt::format("{}", anzahl).c_str(),
                                         Rechtsbuendig, 1);
                        }
                        knopf = MausTasten();
                    }
                    SetzeTextFarbe(0);
                    GeschuetzeAufladen(spieler, platz, k, anzahl);
                    gezeichnet = false;
                }
            BerechneLadung(spieler);
        } else if (seite == 8 && s.Spielerzustand == 2) {
            if (MausImBereich(Links.X, zeile(Links, 9) - fh, TextBreite(Texte.WG0139.z), fh)) {
                WarteLoslassen();
                int8_t antwort = 0;
                if (s.Beutegeld <= 0)
                    ZahleBeute(spieler);
                else if (FrageJaNein(Texte.WG0111.z, &antwort) == 1)
                    ZahleBeute(spieler);
                gezeichnet = false;
            } else if (s.Reisetage > 0 &&
                       MausImBereich(Links.X, zeile(Links, 10) - fh, TextBreite(Texte.WG0110.z), fh)) {
                if (Proviantverbrauch(spieler) == 1) ende = true;
                gezeichnet = false;
            }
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
