// The embassy and the guild.
#include "game/screens/gilde.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/quest/questausloeser.h"
#include "game/screens/gebaeudeschleife.h"
#include "game/screens/schirmschleife.h"
#include "game/screens/urkunden.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/anzeigen.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

int Gesandtschaftsliste(int spieler, int stadt, int liste[33]) {
    const Stadt& t = Staedte[stadt];
    if (spieler < 0 || spieler >= AnzahlMenschen || t.AmtVergeben != 1 || t.Amtsinhaber != spieler) return 0;
    int n = 0;
    for (int i = 0; i < 50 && n < 33; ++i) {
        const Termin& e = AufgabenTermine[spieler].Eintraege[i];
        if (e.Zustand != 0 || e.Aufgabe < 0 || e.Aufgabe >= 50) continue;
        const int32_t bis = TageZwischen(Monatstag, Monat, Jahr, e.Tag, e.Monat, e.Jahr);
        if (bis >= e.Ankuendigungstage || -bis > Aufgaben[e.Aufgabe].BELASSENSZEITRAUM) continue;
        liste[n++] = i;
    }
    return n;
}

void Gesandtschaftsaushang(int spieler, int stadt) {
    // The town view would open the embassy again for ever if its code stayed pending.
    UebernehmeWahl(CodeGesandtschaft);
    WarteLoslassen();
    ZeigeOrtsbild(41);
    ZeigeBild(0);
    FontKopf* alterFont = HoleFont();
    const int alteFarbe = HoleTextFarbe();
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    const int zeile = FontHoehe() + 3;
    auto y = [&](int n) { return 80 + zeile * n; };
    SchreibeText(y(0), 60, 520, Texte.WG0144.z, Zentriert, 1);
    SchreibeText(y(1), 60, 520, Texte.WG0145.z, Zentriert, 1);
    SchreibeText(y(2), 60, 520, fmt::format("- {} -", Spielerliste[spieler].Name.z).c_str(), Zentriert, 1);
    SchreibeText(y(3), 60, 520, fmt::format("{} {}", Texte.WG0146.z, Staedte[stadt].Name.z).c_str(), Zentriert, 1);
    int liste[33];
    const int anzahl = Gesandtschaftsliste(spieler, stadt, liste);
    int anfang = 0;
    auto zeichne = [&] {
        for (int r = 0; r < 10; ++r) {
            SchreibeText(y(5 + r), 60, 520, " ", Linksbuendig, 1);
            if (anfang + r >= anzahl) {
                SchreibeText(y(5 + r), 160, 420, "...............................", Linksbuendig, 1);
                continue;
            }
            const Termin& e = AufgabenTermine[spieler].Eintraege[liste[anfang + r]];
            const Aufgabe& a = Aufgaben[e.Aufgabe];
            const std::string datum =
                a.DATUM_ANZEIGEN == 1 ? fmt::format("{}. {}. {}", e.Tag, e.Monat + 1, e.Jahr) : " ";
            SchreibeText(y(5 + r), 60, 100, datum.c_str(), Linksbuendig, 1);
            SchreibeText(y(5 + r), 160, 420, a.BESCHREIBUNG.z, Linksbuendig, 1);
        }
        ZeichneRahmen(580, y(5) - 20, 20, 20, 1, 2);
        ZeichneRahmen(580, y(13) - 20, 20, 20, 1, 2);
        // An arrow in each frame shows which way it moves the list.
        for (int r = 0; r < 7; ++r) {
            ZeichneLinie(590 - r, y(5) - 14 + r, 590 + r, y(5) - 14 + r, 2);
            ZeichneLinie(590 - r, y(13) - 7 - r, 590 + r, y(13) - 7 - r, 2);
        }
    };
    zeichne();
    for (;;) {
        SchirmDurchgang();
        const int t = MausTasten();
        if (t & 2) break;
        if (!(t & 1)) continue;
        if (MausImBereich(580, y(13) - 20, 20, 20) && anfang + 10 < anzahl) {
            ++anfang;
            zeichne();
        } else if (MausImBereich(580, y(5) - 20, 20, 20) && anfang > 0) {
            --anfang;
            zeichne();
        } else {
            bool gewaehlt = false;
            for (int r = 0; r < 10 && anfang + r < anzahl; ++r) {
                if (!MausImBereich(60, y(5 + r) - zeile, 520, zeile)) continue;
                AufgabeGewaehlt = 1;
                GewaehlteAufgabe = liste[anfang + r];
                SetzeWahl(CodeStadt);
                gewaehlt = true;
            }
            if (gewaehlt) break;
        }
        WarteLoslassen();
    }
    if (Questdaten.Status == 0) ZeigeGesandtschaft(stadt);
    WarteLoslassen();
    SetzeFont(alterFont);
    SetzeTextFarbe(alteFarbe);
}

int32_t SetzeEinlage(int spieler, int schiff, int32_t betrag) {
    int32_t& einlage = Gildenschiffe[schiff].Einlagen[spieler];
    int32_t& geld = Spielerliste[spieler].Geld;
    // A second stake replaces the first: the first comes back before the new one is paid.
    geld += einlage;
    einlage = 0;
    betrag = std::clamp(betrag, 0, std::max(std::min(geld, 1000), 0));
    einlage = betrag;
    geld -= betrag;
    return betrag;
}

void ZieheGewinneEin(int spieler) {
    Spielerliste[spieler].Geld += Gildengewinne[spieler];
    Gildengewinne[spieler] = 0;
}

namespace {

const char* Zieltext(int klasse) {
    return klasse >= 0 && klasse < 10 ? Texte.Merchant_Ziele[klasse].z : "";
}
const char* Arttext(int art) {
    return art >= 0 && art < AnzahlSchiffstypen ? Texte.Typname[art].z : "";
}

}  // namespace

int Gildenbuch(int stadt, int spieler) {
    if (stadt != London) return -1;
    RlesSet* bilder = LoadBrush("buchma__.bru");
    ZeigeOrtsbild(59);
    ZeigeBild(0);
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    WarteLoslassen();
    const int fh = FontHoehe();
    SchreibeText(2 * fh, 10, 620, Texte.WG0147.z, Zentriert, 1);
    for (int i = 0; i < 6; ++i) {
        const Gildenschiff& g = Gildenschiffe[i];
        const int y = 110 + 53 * i;
        SetzeTextFarbe(g.Zustand == 3 ? 2 : g.Zustand == 4 ? 0 : g.AnzeigeTage <= 0 ? 4 : 3);
        SchreibeText(y, 55, 200, g.Name.z, Linksbuendig, 1);
        if (bilder) {
            int groesse[4] = {-1, -1, 0, 0};
            if (BrushGroesse(bilder, g.Art, groesse))
                ZeigeBrush(bilder, g.Art, 270 - (groesse[0] & 0x7FFF) / 2, y - groesse[1]);
        }
        SchreibeText(y, 330, 100, Zieltext(g.Zielklasse), Linksbuendig, 1);
        std::string rechts;
        if (g.Zustand == 4)
            rechts = fmt::format("{}. {}. {}", g.Tag, g.Monat + 1, g.Jahr);
        else if (g.Zustand == 3)
            rechts = Texte.WG0201.z;
        else if (g.AnzeigeTage <= 0)
            rechts = Texte.WG0200.z;
        else
            rechts = fmt::format("{} {}", g.AnzeigeTage, Texte.Tage.z);
        // Right-aligned in the register's last column, which runs from 430 to the ruling at 610.
        SchreibeText(y, 430, 176, rechts.c_str(), Rechtsbuendig, 1);
        SchreibeText(y + fh, 430, 176, fmt::format("{} {}", g.Einlagen[spieler], Texte.Pfund.z).c_str(), Rechtsbuendig,
                     1);
    }
    SetzeTextFarbe(0);
    auto gewinne = [&] {
        // The question's answers leave their own colour behind.
        SetzeTextFarbe(0);
        SchreibeText(428, 330, 300,
                     fmt::format("{} : {} {}", Texte.WG0148.z, Gildengewinne[spieler], Texte.Pfund.z).c_str(),
                     Linksbuendig, 1);
    };
    gewinne();
    int ergebnis = -1;
    for (;;) {
        SchirmDurchgang();
        const int t = MausTasten();
        if (t & 2) break;
        if (!(t & 1)) continue;
        for (int i = 0; i < 6 && ergebnis < 0; ++i)
            if (Gildenschiffe[i].Zustand == 4 && MausImBereich(55, 110 + 53 * i - 53, 620, 53)) ergebnis = i;
        if (ergebnis >= 0) break;
        if (MausImBereich(330, 428 - fh, 620, fh) && Gildengewinne[spieler] > 0) {
            WarteLoslassen();
            int8_t antwort = 0;
            if (FrageJaNein(Texte.WG0129.z, &antwort) == 1) ZieheGewinneEin(spieler);
            gewinne();
        }
        WarteLoslassen();
    }
    WarteLoslassen();
    if (bilder) FreiBrush(bilder);
    return ergebnis;
}

int Gildenkarte(int, int spieler, int schiff) {
    if (schiff == -1)
        for (int i = 0; i < 6 && schiff < 0; ++i)
            if (Gildenschiffe[i].Zustand == 4) schiff = i;
    if (schiff < 0 || schiff >= 6) {
        Meldung("Zur Zeit sind alle Schiffe unterwegs.");
        return -1;
    }
    static constexpr int LondonPos[10][2] = {{147, 249}, {139, 256}, {148, 250}, {174, 417}, {193, 418},
                                             {151, 229}, {194, 418}, {157, 235}, {142, 415}, {193, 418}};
    static constexpr int ZielPos[10][2] = {{248, 462}, {196, 488}, {187, 484}, {254, 70},  {241, 94},
                                           {176, 463}, {242, 94},  {193, 434}, {255, 140}, {195, 92}};
    const Gildenschiff& g = Gildenschiffe[schiff];
    BildschirmGehalten = 1;
    ZeigeOrtsbild(60);
    ZeigeBild(0);
    RlesSet* routen = LoadBrush("maroute.bru");
    const int klasse = g.Zielklasse;
    if (klasse >= 0 && klasse < 10) ZeigeAmOrt(routen, klasse);
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    WarteLoslassen();
    const int fh = FontHoehe();
    SchreibeText(420, 10, 620, fmt::format("{} ", g.Name.z).c_str(), Zentriert, 1);
    SchreibeText(423 + fh, 10, 620, fmt::format("{} ", Arttext(g.Art)).c_str(), Zentriert, 1);
    if (klasse >= 0 && klasse < 10) {
        SchreibeText(LondonPos[klasse][0], LondonPos[klasse][1], 132, Staedte[London].Name.z, Linksbuendig, 1);
        SchreibeText(ZielPos[klasse][0], ZielPos[klasse][1], 132, Zieltext(klasse), Linksbuendig, 1);
    }
    SchreibeText(fh + 20, 10, 620, fmt::format("{} {} {}", Texte.WG0202.z, g.AnzeigeTage, Texte.Tage.z).c_str(),
                 Zentriert, 1);
    const char* risiko[] = {Texte.WG0203.z, Texte.WG0204.z, Texte.WG0205.z, Texte.WG0206.z};
    SchreibeText(2 * fh + 20, 10, 620, g.Risiko >= 1 && g.Risiko <= 4 ? risiko[g.Risiko - 1] : Texte.WG0207.z,
                 Zentriert, 1);
    SetzeTextFarbe(5);
    SchreibeTextblockLinks(5, 420 - 3 * fh, 130, 3 * fh, Texte.WG0149.z, 5, 0);
    auto einlage = [&](int32_t wert) {
        SetzeTextFarbe(5);
        SchreibeText(426 + 2 * fh, 5, 130, fmt::format("{} {}", wert, Texte.Pfund.z).c_str(), Linksbuendig, 1);
        SetzeTextFarbe(0);
    };
    einlage(g.Einlagen[spieler]);
    BildschirmGehalten = 0;
    int ergebnis = -1;
    for (;;) {
        SchirmDurchgang();
        const int t = MausTasten();
        if (t & 2) break;
        if (!(t & 1)) continue;
        if (MausImBereich(520, 380, 90, 80)) {
            ergebnis = schiff;
            break;
        }
        if (!MausImBereich(5, 290, 100, 100)) continue;
        WarteLoslassen();
        const int32_t hoechstens = std::max(std::min(1000, Spielerliste[spieler].Geld + g.Einlagen[spieler]), 0);
        const int startX = MausX();
        int32_t betrag = 0;
        int knopf = 0;
        while (!(knopf & 3)) {
            if (MausX() != startX) betrag = std::min(std::max(MausX() - 10, 0), 620) * hoechstens / 620;
            einlage(betrag);
            knopf = MausTasten();
        }
        WarteLoslassen();
        if (knopf & 1) SetzeEinlage(spieler, schiff, betrag);
        einlage(g.Einlagen[spieler]);
    }
    WarteLoslassen();
    if (routen) FreiBrush(routen);
    return ergebnis;
}

void Gildenschirm(int stadt, int spieler) {
    // The list comes back after a venture's map; leaving the list leaves the guild.
    for (;;) {
        const int schiff = Gildenbuch(stadt, spieler);
        if (schiff < 0) break;
        Gildenkarte(0, spieler, schiff);
    }
}

void InitGildenschiffe() {
    for (int i = 0; i < 6; ++i) {
        Gildenschiff& g = Gildenschiffe[i];
        g.Name.Setze(Texte.MA_Schiff[i].Sicht());
        // The draws reach 7 and 10 only at the generator's top value; they stay in range.
        g.Art = static_cast<int8_t>(std::min(Zufall(7), 6));
        int32_t tag = Monatstag + 1 + Zufall(19), monat = Monat, jahr = Jahr;
        if (tag > Monatstage[monat]) {
            tag -= Monatstage[monat];
            if (++monat > 11) monat = 0, ++jahr;
        }
        g.Tag = tag, g.Monat = monat, g.Jahr = jahr;
        g.Zielklasse = std::min(Zufall(10), 9);
        const int32_t f = Zufall(10);
        g.Reisetage = f;
        g.AnzeigeTage = f + Zufall(static_cast<uint32_t>(f)) / 10;
        g.Risiko = Zufall(5);
        g.Zustand = 1;
        for (int32_t& e : g.Einlagen) e = 0;
    }
    for (int32_t& g : Gildengewinne) g = 0;
}
