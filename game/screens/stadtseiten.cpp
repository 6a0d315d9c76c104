// Town hall, prison, church and the chronicle.
#include "game/screens/stadtseiten.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/screens/gebaeudeschleife.h"
#include "game/screens/schirmschleife.h"
#include "game/screens/szenen.h"
#include "game/screens/urkunden.h"
#include "game/state/datendateien.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/anzeigen.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "game/world/gebaeude.h"
#include "platform/cp437.h"
#include "present/einblendung.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

namespace {

/// Draws sprite n of the set in `datei` at the place stored with it; nothing when the set is missing.
void ZeigeSpriteAmOrt(const char* datei, int n) {
    if (RlesSet* set = LoadBrush(datei)) {
        ZeigeAmOrt(set, n);
        FreiBrush(set);
    }
}

}  // namespace

void Rathausschirm(int stadt) {
    UebernehmeWahl(CodeRathaus);
    LoescheEinblendungen();
    ZeigeRathaus(stadt);
    ZeigeSeitentext("Das Rathaus, mit vielen Hinweisen, die der Spieler braucht.");
    // A story bound to the town hall starts as the player leaves it.
    QuestFaellig(stadt);
}

void Kerkerschirm(int stadt) {
    UebernehmeWahl(CodeKerker);
    ZeigeKerker(stadt);
    LoescheEinblendungen();
    const std::string text = fmt::format(
        "{}{}{}{}",
        "Wenn Sie ihren Verpflichtungen nicht nachkommen oder bei Ihrer Majestät ins Fettnäpfchen treten, "_437,
        "dürfen Sie sich auf einen Aufenthalt hinter schwedischen Gardinen gefaßt machen. Vielleicht "_437,
        "machen Sie im Kerker aber auch Bekanntschaften, die sich für die Zukunft Ihres Handelshauses "_437,
        "noch als äußerst profitabel erweisen."_437);
    ZeigeSeitentext(text.c_str());
}

void Kirchenschirm(int stadt) {
    LoescheEinblendungen();
    UebernehmeWahl(CodeKirche);
    ZeigeKirche(stadt);
    ZeigeSeitentext("Die Kirche, das Wohlwollen der Vetreter der jeweiligen Kirche unterstützt Ihren Aufstieg."_437);
}

void Jahreschronik() {
    WarteLoslassen();
    ZeigeOrtsbild(57);
    ZeigeBild(0);
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    const int fh = FontHoehe();
    const std::string titel = fmt::format("{} {}", Texte.WG0134.z, Jahr);
    SchreibeText(3 * fh, 100, 440, titel.c_str(), Zentriert, 1);
    const char links[2] = {static_cast<char>(171), 0}, rechts[2] = {static_cast<char>(187), 0};
    SchreibeText(70 + fh, 100, 40, links, Linksbuendig, 1);
    SchreibeText(70 + fh, 500, 40, rechts, Linksbuendig, 1);
    HoleBildschirm();
    auto zeige = [](const char* text) {
        ZeigeBild(0);
        NimmFont(FontZweit);
        SchreibeTextblock(120, 105, 400, 300, text, 0, -1);
        NimmFont(FontStandard);
    };
    auto lade = [](int seite) {
        char* text = nullptr;
        const std::string schluessel = fmt::format("{}_{}", Jahr, seite);
        LadeStadtgeschichte("hister.txt", text, schluessel.c_str());
        std::string s = text ? text : "";
        if (text) ScrmFree(text);
        return s;
    };
    int seite = 1;
    std::string text = lade(1);
    if (!text.empty()) zeige(text.c_str());
    const int hinweis = 3 * fh + 360;
    for (;;) {
        const int tasten = MausTasten();
        if (tasten & 2) break;
        if (!(tasten & 1)) continue;
        if (MausImBereich(500, 70, 40, 30) && seite < 10) {
            const std::string naechste = lade(seite + 1);
            if (!naechste.empty()) {
                text = naechste;
                ++seite;
                zeige(text.c_str());
            } else {
                SchreibeText(hinweis, 100, 440, Texte.WG0135.z, Zentriert, 1);
            }
        } else if (MausImBereich(100, 70, 40, 30) && seite > 1) {
            text = lade(--seite);
            zeige(text.c_str());
            if (seite == 1) SchreibeText(hinweis, 100, 440, Texte.WG0136.z, Zentriert, 1);
        }
        WarteLoslassen();
    }
    WarteLoslassen();
}

int Konfessionsklasse(int stadt) {
    const int8_t* s = Staedte[stadt].Konfession;
    return (s[1] < s[2] ? 1 : 0) + (s[0] < s[1] ? 1 : 0);
}

const char* Wohlstandswort(int32_t w) {
    if (w <= 20) return Texte.WG0212.z;
    if (w <= 40) return Texte.WG0211.z;
    if (w <= 60) return Texte.WG0210.z;
    if (w <= 80) return Texte.WG0209.z;
    return Texte.WG0208.z;
}

void Stadtinfo(int stadt) {
    const Stadt& s = Staedte[stadt];
    ZeigeOrtsbild(62);
    ZeigeBild(0);
    ZeigeSpriteAmOrt("konfesbr.bru", 0);
    HoleBildschirm();
    NimmFont(FontStandard);
    SetzeTextFarbe(1);
    const int fh = FontHoehe();
    auto zeile = [&](int n, const std::string& text) {
        SchreibeText(80 + n * fh, 20, 640, text.c_str(), Zentriert, 1);
    };
    zeile(0, fmt::format("{} : {}", Texte.Stadtname.z, s.Name.z));
    zeile(2, Wohlstandswort(s.Wohlstand));
    zeile(4, fmt::format("{} : {}", Texte.Einwohner.z, s.Einwohner));
    const char* land = stadt == Algier ? "Algerien" : (s.Land >= 0 && s.Land < 9 ? Texte.Landname[s.Land].z : "");
    zeile(5, fmt::format("{} : {}", Texte.Land.z, land));
    zeile(13, fmt::format("Katholiken : {}% ", s.Konfession[0]));
    zeile(14, fmt::format("Anglikaner : {}% ", s.Konfession[2]));
    zeile(15, fmt::format("Protestanten : {}% ", s.Konfession[1]));
    SetzeTextFarbe(0);
    WarteAufSpieler();
    ZeigeRathaus(stadt);
}

int32_t Spende(int stadt, int spieler, int32_t betrag) {
    Spieler& s = Spielerliste[spieler];
    betrag = std::clamp(betrag, 0, std::max(s.Geld, 0));
    if (betrag <= 0) return 0;
    const int32_t k = std::clamp(betrag / 2500, 1, 500);
    s.Geld -= betrag;
    const int klasse = Konfessionsklasse(stadt);
    for (int t = 0; t < AnzahlStaedte; ++t)
        if (Konfessionsklasse(t) == klasse) Staedte[t].AnsehenStadt[spieler] += k;
    return k;
}

void Kirchenspende(int stadt, int spieler) {
    ZeigeOrtsbild(62);
    ZeigeBild(0);
    // the alms block, the gift's and the leaving's spots
    for (const char* satz : {"spendbr1.bru", "spendbr2.bru", "spendbr3.bru"}) ZeigeSpriteAmOrt(satz, 0);
    HoleBildschirm();
    NimmFont(FontStandard);
    // chalk on the black board
    SetzeTextFarbe(1);
    const int fh = FontHoehe();
    SchreibeText(60, 20, 600, Texte.WG0183.z, Zentriert, 1);
    // each label right of its spot, on the spot's middle
    SchreibeText(160 + 30 + fh / 3, 440, 190, Texte.WG0184.z, Linksbuendig, 1);
    SchreibeText(280 + 30 + fh / 3, 440, 190, Texte.WG0213.z, Linksbuendig, 1);
    for (;;) {
        const int tasten = MausTasten();
        if (tasten & 2) break;
        if ((tasten & 1) && MausImBereich(370, 280, 60, 60)) {
            WarteLoslassen();
            SpieleSpritefolge("spendenn.aan", 12);
            break;
        }
        if (!((tasten & 1) && MausImBereich(370, 160, 60, 60))) continue;
        WarteLoslassen();
        int32_t betrag = 0;
        for (;;) {
            const int32_t geld = std::max(Spielerliste[spieler].Geld, 0);
            betrag = static_cast<int32_t>(int64_t{std::clamp(MausX(), 0, 640)} * (geld / 100) / 640) * 100;
            const std::string zeile = fmt::format("{} {}", betrag, Texte.Pfund.z);
            SchreibeText(420, 20, 600, zeile.c_str(), Zentriert, 1);
            const int t = MausTasten();
            if (t & 2) betrag = 0;
            if (t & 3) break;
        }
        WarteLoslassen();
        // the page stays for a further gift; only leaving or a right click ends it
        if (Spende(stadt, spieler, betrag) > 0) SpieleSpritefolge("spendenj.aan", 12);
    }
    SetzeTextFarbe(0);
    WarteLoslassen();
    ZeigeKirche(stadt);
}

int Quartal() {
    return (Monat > 2) + (Monat > 5) + (Monat > 8);
}

int32_t Stadtkassenraum(int stadt, int spieler) {
    const Stadt& t = Staedte[stadt];
    const int q = Quartal();
    int64_t raum = t.Quartalsgrenze[q];
    for (int p = 0; p < AnzahlMenschen; ++p) raum -= t.Einlagen[q][p];
    return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(raum, Spielerliste[spieler].Geld), 0));
}

int32_t ZahleInStadtkasse(int stadt, int spieler, int32_t betrag) {
    betrag = std::clamp(betrag, 0, Stadtkassenraum(stadt, spieler));
    if (betrag <= 0) return 0;
    Stadt& t = Staedte[stadt];
    const int q = Quartal();
    const int32_t frueher = t.Einlagen[q][spieler];
    Spielerliste[spieler].Geld -= betrag;
    t.Einlagen[q][spieler] += betrag;
    const int32_t gewinn = std::min(std::max(betrag / 2500, 1), std::max(500 - frueher / 2500, 0));
    t.AnsehenStadt[spieler] += gewinn;
    return gewinn;
}

void ZahleStadtkonto(int stadt, int spieler) {
    Stadt& t = Staedte[stadt];
    int32_t& konto = t.Stadtkonto[spieler];
    if (konto <= 0) return;
    t.AnsehenStadt[spieler] += Zufall(10) - konto / 2500;
    Spielerliste[spieler].Geld += konto;
    konto = 0;
}

void Stadtkasse(int stadt, int spieler) {
    const Stadt& t = Staedte[stadt];
    const int q = Quartal();
    ZeigeOrtsbild(62);
    ZeigeBild(0);
    NimmFont(FontStandard);
    SetzeTextFarbe(1);  // chalk on the black board
    const int fh = FontHoehe() + 2;
    auto zeile = [&](int n, const std::string& text) {
        SchreibeText(80 + n * fh, 20, 600, text.c_str(), Zentriert, 1);
    };
    zeile(0, Texte.WG0175.z);
    zeile(1, fmt::format("{}. {} {}", q + 1, Texte.WG0176.z, Jahr));
    zeile(3, fmt::format("{} : {} {}", Texte.WG0177.z, Stadtkassenraum(stadt, spieler), Texte.Pfund.z));
    zeile(4, fmt::format("{} % {}", t.Quartalszins[q], Texte.WG0178.z));
    zeile(6, fmt::format("{} :", Texte.WG0179.z));
    zeile(7, fmt::format("{} {}", t.Einlagen[q][spieler], Texte.Pfund.z));
    zeile(9, fmt::format("{} :", Texte.WG0180.z));
    zeile(10, fmt::format("{} {}", t.Stadtkonto[spieler], Texte.Pfund.z));
    SchreibeText(370, 20, 300, Texte.WG0181.z, Linksbuendig, 1);
    SchreibeText(370, 320, 250, Texte.WG0182.z, Linksbuendig, 1);
    for (;;) {
        const int tasten = MausTasten();
        if (tasten & 2) break;
        if (!(tasten & 1)) continue;
        if (MausImBereich(20, 370 - fh, 300, fh)) {
            WarteLoslassen();
            const int32_t hoechstens = Stadtkassenraum(stadt, spieler);
            int32_t betrag = 0;
            int knopf = 0;
            while (!(knopf & 3)) {
                betrag = static_cast<int32_t>(int64_t{std::clamp(MausX(), 0, 640)} * (hoechstens / 1000) / 640) * 1000;
                SchreibeText(420, 20, 600, fmt::format("{} {}", betrag, Texte.Pfund.z).c_str(), Zentriert, 1);
                knopf = MausTasten();
            }
            if (knopf & 1) ZahleInStadtkasse(stadt, spieler, betrag);
            break;
        }
        if (MausImBereich(320, 370 - fh, 250, fh) && t.Stadtkonto[spieler] > 0) {
            WarteLoslassen();
            int8_t antwort = 0;
            if (FrageJaNein(Texte.WG0306.z, &antwort) == 1) ZahleStadtkonto(stadt, spieler);
            break;
        }
    }
    WarteLoslassen();
    ZeigeRathaus(stadt);
}

int BieteGebaeudeAn(int spieler, int stadt, const int* gebaeude, int anzahl) {
    Spieler& s = Spielerliste[spieler];
    Stadt& t = Staedte[stadt];
    if (anzahl <= 0) return 0;
    if (t.Versteigerungszaehler == -1) {
        t.Versteigerungszaehler = 25;
        Meldung(fmt::format("{} {} {}.", Texte.WG0071.z, 25, Texte.Tage.z).c_str());
    } else {
        const std::string frage =
            fmt::format("{} {} {}. {}", Texte.WG0071.z, t.Versteigerungszaehler, Texte.Tage.z, Texte.WG0072.z);
        int8_t antwort = 0;
        if (FrageJaNein(frage.c_str(), &antwort) != 1) return 0;
    }
    int angeboten = 0;
    for (int i = 0; i < anzahl; ++i) {
        Gebaeude& g = Gebaeudeliste[gebaeude[i]];
        if (s.FreieGesLagerkapazitaet[stadt] < g.NutzKapazitaet) {
            Meldung(Texte.WG0078.z);
            break;
        }
        g.Verkaeufer = static_cast<int8_t>(spieler);
        g.Besitzer = Niemand;
        g.Zurueckgehalten = 0;
        s.GesLagerkapazitaet[stadt] -= g.NutzKapazitaet;
        s.FreieGesLagerkapazitaet[stadt] -= g.NutzKapazitaet;
        ++angeboten;
        const int m = SucheMeister(spieler, stadt);
        if (s.GesLagerkapazitaet[stadt] < 1 && m >= 0) {
            Meister[m].Besitzer = Niemand;
            Meister[m].Arbeiter = Meister[m].Kasse = Meister[m].Motivation = 0;
        }
    }
    return angeboten;
}

void GebaeudeAnbieten(int spieler, int stadt) {
    int liste[AnzahlGebaeude], n = 0;
    for (int i = 0; i < AnzahlGebaeude; ++i)
        if (Gebaeudeliste[i].Besitzer == spieler && Gebaeudeliste[i].Stadt == stadt &&
            Gebaeudeliste[i].Zurueckgehalten == 0)
            liste[n++] = i;
    if (n == 0) {
        Meldung(Texte.WG0069.z);
        return;
    }
    int schon = 0;
    for (int t = 0; t <= stadt; ++t)
        for (const Gebaeude& g : Gebaeudeliste)
            schon += g.Stadt == t && g.Besitzer == Niemand && g.Verkaeufer >= 0 && g.Verkaeufer < AnzahlMenschen;
    bool markiert[AnzahlGebaeude]{};
    ZeigeOrtsbild(62);
    ZeigeBild(0);
    NimmFont(FontStandard);
    const int fh = FontHoehe() + 1;
    auto zeichne = [&] {
        SetzeTextFarbe(1);  // chalk on the black board, marked rows red
        SchreibeText(60, 20, 600, Texte.WG0070.z, Zentriert, 1);
        for (int r = 0; r < 10; ++r) {
            const std::string zeile =
                r < n ? fmt::format("{}. {}: {} %, {} {}", r + 1, Texte.WG0029.z, Gebaeudeliste[liste[r]].Zustand,
                                    Gebaeudeliste[liste[r]].NutzKapazitaet / 1000, Texte.Kubikmeter.z)
                      : std::string("...............");
            SetzeTextFarbe(r < n && markiert[r] ? 2 : 1);
            SchreibeText(100 + r * fh, 60, 520, zeile.c_str(), Linksbuendig, 1);
        }
        SetzeTextFarbe(1);
        SchreibeText(100 + 11 * fh, 60, 300, Texte.Versteigerung.z, Linksbuendig, 1);
    };
    zeichne();
    for (;;) {
        const int t = MausTasten();
        if (t & 2) break;
        if (!(t & 1)) continue;
        WarteLoslassen();
        if (MausImBereich(60, 100 + 10 * fh, 300, fh)) {
            int auswahl[10], k = 0;
            for (int r = 0; r < n && r < 10; ++r)
                if (markiert[r]) auswahl[k++] = liste[r];
            if (k > 0) BieteGebaeudeAn(spieler, stadt, auswahl, k);
            break;
        }
        for (int r = 0; r < n && r < 10; ++r) {
            if (!MausImBereich(60, 100 + (r - 1) * fh, 520, fh)) continue;
            int zahl = schon;
            for (bool m : markiert) zahl += m;
            if (markiert[r] || zahl < 5) markiert[r] = !markiert[r];
        }
        zeichne();
    }
    WarteLoslassen();
}

void Gebaeudemarkt(int stadt) {
    const int spieler = AktuellerSpieler;
    ZeigeOrtsbild(62);
    ZeigeBild(0);
    NimmFont(FontStandard);
    SetzeTextFarbe(1);  // chalk on the black board
    const int fh = FontHoehe() + 2;
    SchreibeText(60, 20, 600, fmt::format("{} {} {}", Texte.WG0031.z, Staedte[stadt].Name.z, Texte.WG0032.z).c_str(),
                 Zentriert, 1);
    int angebot = -1;
    for (int i = 0; i < AnzahlGebaeude && angebot < 0; ++i)
        if (Gebaeudeliste[i].Stadt == stadt && Gebaeudeliste[i].Besitzer == Niemand &&
            Gebaeudeliste[i].Zurueckgehalten == 1)
            angebot = i;
    if (angebot >= 0 && ZaehleGebaeude(spieler) < 10) {
        const Gebaeude& g = Gebaeudeliste[angebot];
        const int klasse = Zustandsklasse(g.Zustand);
        SchreibeText(100, 20, 600, Texte.ZustandH[klasse].z, Zentriert, 1);
        // sprite 0 shows the building as new, sprite 5 falling down
        ZeigeSpriteAmOrt("lagzust.bru", 5 - klasse);
        SchreibeText(100 + fh, 20, 600,
                     fmt::format("{}: {} {}", Texte.Preis.z, Gebaeudepreis(angebot, stadt), Texte.Pfund.z).c_str(),
                     Zentriert, 1);
        SchreibeText(100 + 2 * fh, 20, 600,
                     fmt::format("{}: {} {}", Texte.Kapazitaet.z, g.NutzKapazitaet / 1000, Texte.Kubikmeter.z).c_str(),
                     Zentriert, 1);
        SchreibeText(300, 100, 200, Texte.Kaufen.z, Linksbuendig, 1);
    }
    SchreibeText(300, 400, 200, Texte.WG0030.z, Linksbuendig, 1);
    for (;;) {
        const int t = MausTasten();
        if (t & 2) break;
        if (!(t & 1)) continue;
        WarteLoslassen();
        if (angebot >= 0 && MausImBereich(100, 300 - fh, 200, fh)) {
            const std::string frage =
                fmt::format("{} {} {}", Texte.WG0037.z, Gebaeudepreis(angebot, stadt), Texte.Pfund.z);
            int8_t antwort = 0;
            if (FrageJaNein(frage.c_str(), &antwort) == 1)
                Meldung(KaufeGebaeude(angebot, spieler) == 1 ? Texte.WG0038.z : Texte.WG0039.z);
            break;
        }
        if (MausImBereich(400, 300 - fh, 200, fh)) {
            GebaeudeAnbieten(spieler, stadt);
            break;
        }
    }
    WarteLoslassen();
}

const char* StadtwappenDatei(int stadt) {
    static constexpr const char* Wappen[12] = {"hamburbr.bru", "edinbubr.bru", "londonbr.bru", "antwerbr.bru",
                                               "lehavrbr.bru", "larochbr.bru", "bayonnbr.bru", "lacorubr.bru",
                                               "lissabbr.bru", "cadicebr.bru", "barcelbr.bru", "algierbr.bru"};
    return stadt >= 0 && stadt < 12 ? Wappen[stadt] : "";
}

void ZeigeNachrichtenbild(int art) {
    const char* datei = nullptr;
    switch (art) {
        case 2: datei = "nabrand.bru"; break;
        case 3: datei = "napluend.bru"; break;
        case 5: datei = "nawinter.bru"; break;
        case 6: datei = "nagetrei.bru"; break;
        case 7: datei = "nawein.bru"; break;
        case 8: datei = "nahunger.bru"; break;
        case 9: datei = "naratten.bru"; break;
        case 10: datei = "napest.bru"; break;
        case 12: datei = "nakerker.bru"; break;
        default: return;
    }
    ZeigeSpriteAmOrt(datei, 0);
}

void Nachrichtenbrett() {
    const Stadt& t = Staedte[std::clamp<int>(AktuelleStadt, 0, AnzahlStaedte - 1)];
    int n = 0;
    auto zeige = [&] {
        ZeigeOrtsbild(57);
        ZeigeBild(0);
        NimmFont(FontStandard);
        SetzeTextFarbe(0);
        const int fh = FontHoehe();
        SchreibeText(3 * fh, 100, 440, Texte.WG0055.z, Zentriert, 1);
        const char links[2] = {static_cast<char>(171), 0}, rechts[2] = {static_cast<char>(187), 0};
        SchreibeText(70 + fh, 100, 40, links, Linksbuendig, 1);
        SchreibeText(70 + fh, 500, 40, rechts, Linksbuendig, 1);
        const Stadtnachricht& e = t.Nachrichten[n];
        const int ort = std::clamp(e.Wert, 0, AnzahlStaedte - 1);
        const char* wappen = StadtwappenDatei(ort);
        if (*wappen)
            if (RlesSet* set = LoadBrush(wappen)) {
                ZeigeBrush(set, 0, 100, 110);
                FreiBrush(set);
            }
        ZeigeNachrichtenbild(e.Art);
        const std::string kopf =
            fmt::format("{}. {} {}", e.Monatstag, Texte.Monatsname[std::clamp(e.Monat, 0, 11)].z, Staedte[ort].Name.z);
        SchreibeText(100, 100, 440, kopf.c_str(), Zentriert, 1);
        SchreibeTextblock(220, 130, 200, 200, e.Inhalt.z, 0, -1);
    };
    zeige();
    for (;;) {
        const int k = MausTasten();
        if (k & 2) break;
        if (!(k & 1)) continue;
        if (MausImBereich(500, 70, 40, 30) && n < 5 && t.Nachrichten[n + 1].Inhalt.z[0] != 0)
            ++n, zeige();
        else if (MausImBereich(100, 70, 40, 30) && n > 0)
            --n, zeige();
        WarteLoslassen();
    }
    WarteLoslassen();
}
