#include "game/screens/stadtansicht.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/printf.h>

#include "game/screens/haendler.h"
#include "game/screens/kajuete.h"
#include "game/screens/schirmschleife.h"
#include "game/state/datendateien.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/spielerschnittstelle.h"
#include "platform/cp437.h"
#include "present/einblendung.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

Schirmaufrufe Gebaeudeaufrufe;
RlesSet* Werftschiffe = nullptr;

namespace {

struct Stadtlabels {
    char Text[11][40]{};
    int Stadt = 0;
};

int Mitte(const Hotspot& h, int& cy, const char* text) {
    int cx = h.X + h.W / 2;
    cy = h.Y + h.H / 2;
    const int breite = TextBreite(text);
    if (cx + breite > 1920) cx = 1920 - breite - 10;
    return cx;
}

void ZeichneStadtlabel(int i, void* daten) {
    auto& l = *static_cast<Stadtlabels*>(daten);
    int cy = 0;
    const int cx = Mitte(Gebaeudeklickflaeche[l.Stadt][i], cy, l.Text[i]);
    const int breite = TextBreite(l.Text[i]);
    SetzeTextFarbe(0);
    SchreibeText(cy, cx, breite, l.Text[i], Linksbuendig, 1);
    SetzeTextFarbe(5);
    SchreibeText(cy + 1, cx + 1, breite, l.Text[i], Linksbuendig, 0);
}

void LoescheStadtlabel(int i, void* daten) {
    auto& l = *static_cast<Stadtlabels*>(daten);
    int cy = 0;
    const int cx = Mitte(Gebaeudeklickflaeche[l.Stadt][i], cy, l.Text[i]);
    const int breite = TextBreite(l.Text[i]);
    SetzeTextFarbe(0);
    SchreibeText(cy, cx - 5, breite + 10, " ", Linksbuendig, 1);
    SetzeTextFarbe(1);
    SchreibeText(cy + 3, cx - 4, breite + 10, " ", Linksbuendig, 1);
}

// The town view's hit test takes the right and bottom edges in.
bool ImGebaeude(const Hotspot& h) {
    const int x = MausX(), y = MausY();
    return h.X <= x && x <= h.X + h.W && h.Y <= y && y <= h.Y + h.H;
}

void ZeigeHafen(int stadt, int scroll) {
    if (stadt == Irland)
        ZeigeOrtsbildMittel(stadt, scroll);
    else
        ZeigeOrtsbildBreit(stadt, scroll);
}

bool Geschlossen(int stadt, int index) {
    if (Staedte[stadt].Krisenzaehler <= 0) return false;
    const int32_t code = WahlOffen() ? Questdaten.Menuecode : 0;
    const char* text = nullptr;
    if (index == StelleWerft || code == CodeWerft)
        text = Texte.WG0150.c_str();
    else if (index == StelleLaden || code == CodeKontorbuch)
        text = Texte.WG0151.c_str();
    else if (index == StelleTaverne || code == CodeTaverne)
        text = Texte.WG0152.c_str();
    if (!text) return false;
    ZeigeHafen(stadt, HoleScrollPos());
    MausSetze(MausX(), 240);
    Meldung(text);
    Questdaten.MenuecodeGesetzt = 0;
    Questdaten.Menuecode = CodeStadt;
    return true;
}

bool Endet(int stadt, bool& beendet) {
    const Spieler& s = Spielerliste[AktuellerSpieler];
    bool ende = false;
    beendet = false;
    if (Beenden == 1) {
        WarteLoslassen();
        beendet = true;
        ende = true;
    }
    bool andere = false;
    if (Questdaten.Status == 1) andere = true;
    if (s.Standort >= 0 && s.Standort < 13 && s.Reedezeit[s.Standort] > 0) andere = true;
    const int land = Staedte[AktuelleStadt].Land;
    if (land >= 0 && land < 7 && s.Landespunkte[land] < -100) andere = true;
    if (s.Standort >= 0 && s.Standort < 13 && Staedte[s.Standort].AnsehenStadt[AktuellerSpieler] < -100) andere = true;
    if ((MausTasten() & 2) && s.AktiveSchiffe < 1) {
        Spielerliste[AktuellerSpieler].Reedezeit[AktuelleStadt] = 10;
        andere = true;
    }
    (void)stadt;
    if (andere) beendet = false;
    return ende || andere;
}

}  // namespace

void Thronsaalschirm(int stadt) {
    UebernehmeWahl(CodeThronsaal);
    LoescheEinblendungen();
    ZeigeOrtsbild(27);
    ZeigeSeitentext(
        "Der Vorraum des Thronsaals. Die Garde lässt nur vor, wen Königin Kordavine zur Audienz ruft. Wer sich "
        "um Krone und Handel verdient macht, dem öffnet sich eines Tages auch die hohe Tür."_437);
    QuestFaellig(stadt);
}

int Leerlauf(int wert) {
    return wert;
}

void PruefeGebaeudeKlick(int stadt, int& index) {
    const int tasten = MausTasten();
    if (tasten & 1) {
        for (int i = 0; i < 11; ++i) {
            const Hotspot& h = Gebaeudeklickflaeche[stadt][i];
            if (h.An == 1 && ImGebaeude(h)) {
                index = i;
                return;
            }
        }
    } else if ((tasten & 2) && Spielerliste[AktuellerSpieler].AktiveSchiffe >= 1) {
        index = StelleKajuete;
    }
}

void ZeigeFlaschenpost() {
    Flaschenpost.Tage = 2;
    if (Flaschenpost.Textnummer == 0) Flaschenpost.Textnummer = 1;
    WarteLoslassen();
    const std::string schluessel = std::to_string(Flaschenpost.Textnummer);
    char* text = nullptr;
    LadeFlaschenpost("flasche.txt", text, schluessel.c_str());
    NimmFont(FontZweit);
    ZeigeOrtsbild(57);
    // A missing key gives no text: the empty page is shown.
    if (text) SchreibeTextblock(100, 100, 440, 280, text, 0, -1);
    NimmFont(FontStandard);
    while (MausTasten() == 0) ZeigeStatus();
    WarteLoslassen();
    if (text) ScrmFree(text);
}

void SpielerTasten() {
    const int code = LeseTastencode();
    if (code < 0x3B || code > 0x3E) return;
    Spieler& s = Spielerliste[code - 0x3B];
    if ((s.Spielerzustand == 1 || s.Spielerzustand == 2) && s.Reisetage > 1 && s.Standort == s.Zielstadt)
        s.Reisetage = 2;
}

int GebaeudeGeschlossen(int stadt, int art) {
    const bool ruhetag = (stadt <= 10 && Wochentag == 6) || (stadt == 11 && Wochentag == 4);
    if (!ruhetag || stadt < 0 || stadt > 11) return 0;
    const int32_t code = WahlOffen() ? Questdaten.Menuecode : 0;
    const char* text = nullptr;
    if (art == StelleLaden || code == CodeKontorbuch) {
        text = Texte.GeschlossenHaendler[stadt].c_str();
        if (code == CodeKontorbuch) Questdaten.MenuecodeGesetzt = 0;
    } else if (art == StelleGesandtschaft || code == CodeGesandtschaft) {
        text = Texte.GeschlossenGesandtschaft[stadt].c_str();
    } else if (art == StelleWerft || code == CodeWerft) {
        text = Texte.GeschlossenWerft[stadt].c_str();
    } else if (art == StelleRathaus || code == CodeRathaus) {
        text = Texte.GeschlossenRathaus[stadt].c_str();
    }
    if (!text) return 0;
    Meldung(text);
    return 1;
}

int Stadtansicht(int stadt) {
    if (stadt < 0 || stadt > 12) return 1;
    Stadtlabels labels;
    labels.Stadt = stadt;
    Schildzustand schild;
    NimmFont(FontStandard);
    for (int i = 0; i < 11; ++i)
        std::snprintf(labels.Text[i], sizeof labels.Text[i], "%s", Texte.Hotspotname[i].c_str());
    if (stadt == 2) {
        std::strcpy(labels.Text[8], "Privy Council");
        std::strcpy(labels.Text[10], "Merchant Adventures Guild");
    }
    if (!WahlOffen()) Questdaten.Menuecode = CodeStadt;
    Spieler& s = Spielerliste[AktuellerSpieler];
    if (s.GesLagerkapazitaet[stadt] > 0) Gebaeudeklickflaeche[stadt][StelleLager].An = 1;
    if (s.AktiveSchiffe < 1) Gebaeudeklickflaeche[stadt][StelleKajuete].An = 0;
    const bool amt = (Staedte[stadt].AmtVergeben == 1 && Staedte[stadt].Amtsinhaber == AktuellerSpieler) || stadt == 2;
    for (auto& variante : Gesandtschaftsklickflaeche) {
        variante[3].An = 0;
        variante[4].An = amt ? 1 : 0;
    }
    WarteLoslassen();

    bool ende = false, beendet = false;
    while (!ende) {
        SchirmDurchgang();
        // The message in a bottle.
        const int flasche = stadt == 2 ? 0 : stadt == 6 ? 1 : -1;
        if (flasche >= 0 && (MausTasten() & 1)) {
            const Hotspot& h = Flaschenpostklickflaeche[flasche];
            if (h.An == 1 && Flaschenpost.Stadt == stadt && MausImBereich(h.X, h.Y, h.W, h.H)) {
                const int mx = MausX(), my = MausY(), scroll = HoleScrollPos();
                ZeigeFlaschenpost();
                Questdaten.Menuecode = CodeStadt;
                ZeigeOrtsbildBreit(stadt, scroll);
                MausSetze(mx, my);
            }
        }
        if (s.AktiveSchiffe >= 1) Gebaeudeklickflaeche[stadt][StelleKajuete].An = 1;
        if (!WahlOffen()) {
            for (int i = 0; i < 11; ++i) {
                ReicheTasteWeiter();
                const Hotspot& h = Gebaeudeklickflaeche[stadt][i];
                PruefeSchild(schild, i, h.An == 1 && ImGebaeude(h), ZeichneStadtlabel, LoescheStadtlabel, &labels);
            }
        }
        VerwirfBehalteneTaste();
        // A story waiting to go on outside the buildings that resume it themselves.
        if (Questdaten.Status == 0 && Questdaten.Fortsetzen == 1) {
            static constexpr const char* Gebaeudestopps[] = {"WERFT", "TAVERNE", "RATHAUS", "GESANDTSCHAFT", "LADEN"};
            bool imGebaeude = false;
            for (const char* g : Gebaeudestopps) imGebaeude |= std::strcmp(Questdaten.Klickflaeche.c_str(), g) == 0;
            if (!imGebaeude && QuestFaellig(stadt)) ende = true;
        }
        if (!ende && (MausTasten() != 0 || WahlOffen())) {
            int index = -1;
            PruefeGebaeudeKlick(stadt, index);
            if (Geschlossen(stadt, index)) index = -1;
            if (index != -1 || WahlOffen()) {
                if (QuestFaellig(stadt)) {
                    ende = true;
                } else {
                    const int mx = MausX(), my = MausY(), scroll = HoleScrollPos();
                    auto code = [&](std::initializer_list<int32_t> codes) {
                        if (!WahlOffen()) return false;
                        for (int32_t c : codes)
                            if (Questdaten.Menuecode == c) return true;
                        return false;
                    };
                    if (index == StelleLaden || code({CodeKontorbuch, CodeHaendler})) Haendlerschirm(stadt);
                    if (index == StelleKajuete || code({CodeKajuete, CodeSeekarte, CodeOptionen})) {
                        int ziel = stadt;
                        int optionen = 0;
                        KajuetenSchirm(ziel, optionen);
                        // A game loaded from the options: none of this town's screens belongs to it.
                        if (optionen == 1) break;
                        if (ziel != stadt && optionen == 0) {
                            AktuelleStadt = static_cast<int8_t>(ziel);
                            ende = true;
                        }
                        if (s.Reisetage > 0 || s.Reedezeit[AktuelleStadt] > 0) ende = true;
                    }
                    auto oeffne = [](void (*schirm)(int), int st) {
                        if (schirm) schirm(st);
                    };
                    if (index == StelleWerft || code({CodeWerft})) oeffne(Gebaeudeaufrufe.Werft, stadt);
                    if (index == StelleKerker || code({CodeKerker})) oeffne(Gebaeudeaufrufe.Kerker, stadt);
                    if ((index == StelleLager || code({CodeLagerTaste, CodeLager})) &&
                        (index == StelleLager || s.GesLagerkapazitaet[stadt] > 0))
                        oeffne(Gebaeudeaufrufe.Lager, stadt);
                    if (index == StelleThronsaal || code({CodeThronsaal}))
                        oeffne(Gebaeudeaufrufe.Thronsaal ? Gebaeudeaufrufe.Thronsaal : Thronsaalschirm, stadt);
                    if (index == StelleTaverne || code({CodeTaverne})) oeffne(Gebaeudeaufrufe.Taverne, stadt);
                    if (index == StelleRathaus || code({CodeRathaus})) oeffne(Gebaeudeaufrufe.Rathaus, stadt);
                    if ((index == StelleGesandtschaft || code({CodeGesandtschaft})) && Gebaeudeaufrufe.Gesandtschaft)
                        Gebaeudeaufrufe.Gesandtschaft(stadt, AktuellerSpieler);
                    if (index == StelleKirche || code({CodeKirche})) oeffne(Gebaeudeaufrufe.Kirche, stadt);
                    if (index == StelleSonder && Gebaeudeaufrufe.Gilde)
                        Gebaeudeaufrufe.Gilde(AktuelleStadt, AktuellerSpieler);
                    if (Questdaten.Status == 0 && s.Reisetage <= 0 && !ende && !WahlOffen() && Beenden == 0) {
                        Questdaten.Menuecode = CodeStadt;
                        ZeigeHafen(stadt, scroll);
                        Leerlauf(0);
                        Seekartenantwort = 0;
                        MausSetze(mx, my);
                    }
                }
            }
        }
        if (Endet(stadt, beendet)) ende = true;
    }

    WarteLoslassen();
    NimmFont(FontStandard);
    if (WahlOffen() && Questdaten.Menuecode == CodeStadt) Questdaten.MenuecodeGesetzt = 0;
    Gebaeudeklickflaeche[stadt][StelleLager].An = 0;
    Gebaeudeklickflaeche[stadt][StelleKajuete].An = 1;
    return beendet ? 2 : 1;
}

void ZeigeWerftschiff(int n) {
    if (!Werftschiffe || n < 0 || n > 7) return;
    ZeigeAmPlatz(Werftschiffe, n);
}

std::vector<std::vector<std::string>> Zustandsseiten(int spieler, int stadt) {
    if (spieler < 0 || spieler > 11 || stadt < 0 || stadt > 12) return {};
    const Spieler& s = Spielerliste[spieler];
    const Stadt& t = Staedte[stadt];
    std::vector<std::vector<std::string>> seiten(3);
    auto& a = seiten[0];
    a.push_back(fmt::sprintf("Kaufmann %d: %s", spieler, s.Name.c_str()));
    a.push_back(fmt::sprintf("Punkte %d  Handel %d  Stand %d  Zustand %d  Geld %d", s.KoriPunkte, s.Handel, s.Standwert,
                             s.Spielerzustand, s.Geld));
    a.push_back(
        fmt::sprintf("Land %d  Stadt %d (%s)  Ansehen %d", t.Land, stadt, t.Name.c_str(), t.AnsehenStadt[spieler]));
    a.push_back(fmt::sprintf("Schiffe %d  FKap %d  Gkap %d  FRaum %d  GRaum %d", s.AktiveSchiffe, s.FKap, s.Gkap,
                             s.FRaum, s.GRaum));
    for (const auto& p : s.Schiffe)
        if (p.Typ != KeinSchiff)
            a.push_back(fmt::sprintf("  %s Typ %d  %d kg  Segel %d%%  Rumpf %d%%  Mann %d", p.Name.c_str(), p.Typ,
                                     p.Tonnage, p.SZ, p.RZ, p.Matr));
    if (spieler < 4) {
        const auto& k = t.Kredite[spieler];
        a.push_back(fmt::sprintf("Kredit %d  Tage %d  Zins %d  aktiv %d", k.KREDITRAHMEN, k.KREDITDAUER, k.ZINSSATZ,
                                 k.WARENKREDIT_AKTIV));
    }
    auto& b = seiten[1];
    b.push_back(fmt::sprintf("Quest: Status %d  Nummer %d  Fortsetzen %d  Menuecode %d/%d", Questdaten.Status,
                             Questdaten.Questnummer, Questdaten.Fortsetzen, Questdaten.Menuecode,
                             Questdaten.MenuecodeGesetzt));
    // Quest locks exist for the four human players only: one digit per lock byte.
    if (spieler < 4) {
        std::string sperren = "Sperren ";
        for (const int8_t sperre : Questdaten.Questsperren[spieler]) sperren += fmt::sprintf("%d", sperre);
        b.push_back(sperren);
    }
    for (const auto& icon : Questicons)
        if (icon.Name.c_str()[0]) b.push_back(fmt::sprintf("  Icon %s", icon.Name.c_str()));
    auto& c = seiten[2];
    c.push_back(fmt::sprintf("Lager in %s: %d von %d l", t.Name.c_str(), s.FreieGesLagerkapazitaet[stadt],
                             s.GesLagerkapazitaet[stadt]));
    for (int g = 0; g < 30; ++g)
        if (s.Lagerbestand[stadt][g] > 0)
            c.push_back(fmt::sprintf("  %s: %d kg", Texte.Ware[g].c_str(), s.Lagerbestand[stadt][g]));
    return seiten;
}

void ZeigeZustandsseiten(int spieler, int stadt) {
    const std::vector<std::vector<std::string>> seiten = Zustandsseiten(spieler, stadt);
    if (seiten.empty()) return;
    const int farbe = HoleTextFarbe();
    NimmFont(FontKlein);
    WarteLoslassen();
    for (const auto& seite : seiten) {
        MausVerstecken();
        FuelleRechteck(0, 0, 640, 480, 7);
        SetzeTextFarbe(1);
        int y = FontHoehe() + 4;
        for (const auto& zeile : seite) {
            SchreibeText(y, 10, 620, zeile.c_str(), Linksbuendig, 0);
            y += FontHoehe() + 2;
        }
        MausZeigen();
        int tasten = 0;
        while ((tasten = MausTasten()) == 0) {
        }
        WarteLoslassen();
        if (tasten & 2) break;
    }
    SetzeTextFarbe(farbe);
    NimmFont(FontStandard);
}
