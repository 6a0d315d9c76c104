#include "game/quest/auswahl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/quest/logikfile.h"
#include "game/quest/questbuehne.h"
#include "game/quest/questicons.h"
#include "game/quest/questtext.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/klickflaechen.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/szene.h"
#include "platform/cp437.h"
#include "present/einblendung.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/textkasten.h"
#include "scrmodul/input/maus.h"

Text<400> Optionstexte[4];
Text<100> Klickflaechenliste[20];

const char* const Geschichtsendefrage =
    "Sir, wollen Sie die Geschichte beenden und sich wieder Ihren Geschäften widmen?"_437;

namespace {

void WarteKeineTaste() {
    while (MausTasten() != 0) WarteRetrace(1);
}
int Fonthoehe() {
    return std::max(1, FontHoehe());
}

}  // namespace

std::string LiesSchalter(int position) {
    std::string schalter;
    const int ende = LogikZeilenende(position);
    for (int p = position; p < ende && schalter.size() < 12; ++p)
        if (Logikzeichen(p) == '+' || Logikzeichen(p) == '-') {
            schalter += Logikzeichen(p);
            schalter += Logikzeichen(p + 1);
            schalter += Logikzeichen(p + 2);
        }
    return schalter;
}

std::vector<Questoption> LiesOptionen(int position, bool dialog) {
    const int idlaenge = dialog ? 1 : 2;
    const size_t hoechstens = dialog ? 4 : 20;
    int p = position;
    while (p < Logikgroesse && Logikzeichen(p) != ' ' && Logikzeichen(p) != '\0') ++p;
    p = UeberspringeLeer(p);
    std::vector<std::string> ids;
    for (; p < Logikgroesse && Logikzeichen(p) != '\0' && Logikzeichen(p) != '#' && ids.size() < hoechstens; ++p)
        if (Logikzeichen(p) == '+') {
            std::string id;
            for (int k = 1; k <= idlaenge; ++k) id += Logikzeichen(p + k);
            ids.push_back(id);
        }
    std::vector<Questoption> optionen;
    int q = LogikZeilenende(p);
    for (size_t n = 0; n < ids.size() && q < Logikgroesse; ++n) {
        // The next option line whose id is one of those offered.
        int start = -1;
        for (; q < Logikgroesse - idlaenge; ++q) {
            const char c = Logikzeichen(q);
            if (!(dialog ? c == 'S' : (c == 'K' || c == 'k'))) continue;
            std::string id;
            for (int k = 1; k <= idlaenge; ++k) id += Logikzeichen(q + k);
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
                start = q;
                break;
            }
        }
        if (start < 0) break;  // an id without its line is left out
        Questoption o;
        int r = start;
        const int ende = LogikZeilenende(start);
        if (dialog) {
            while (r < ende && Logikzeichen(r) != ':') ++r;
            if (r < ende) ++r;
            o.Textnummer = std::atoi(LiesBis(r, " ", 10).c_str());
            r = UeberspringeLeer(r);
            if (Logikzeichen(r) == '>') {
                r = UeberspringeLeer(r + 1);
                o.Befehl = GrossText(LiesBis(r, ")", 199)) + ")";
                if (Logikzeichen(r) == ')') ++r;
                if (Logikzeichen(r) == ')') ++r;
                r = UeberspringeLeer(r);
            }
        } else {
            while (r < ende && Logikzeichen(r) != ' ') ++r;
            r = UeberspringeLeer(r);
            o.Flaeche = LiesBis(r, " ", 29);
            r = UeberspringeLeer(r);
        }
        o.Marke = GrossText(LiesBis(r, " ", 798));
        if (Logikzeichen(r) == ' ') o.Schalter = r;
        optionen.push_back(o);
        q = ende;
    }
    return optionen;
}

void LoescheOptionstexte() {
    for (auto& t : Optionstexte) t.Leere();
}

void LoescheKlickflaechenliste() {
    for (auto& t : Klickflaechenliste) std::memset(t.z, 0, sizeof t.z);
}

void ZeigeAntwort(const std::string& antwort) {
    MausVerstecken();
    SetzeTextFarbe(5);
    const char* rest = antwort.c_str();
    const int schritt = Fonthoehe() + 1, oben = 472 - 4 * Fonthoehe();
    for (int n = 0; rest && *rest && oben + n * schritt + 1 <= 480; ++n) {
        const char* weiter = SchreibeTextUmriss(oben + n * schritt, ScrollX + 10, 620, rest, 0, 0, 7);
        if (!weiter || weiter == rest) break;
        rest = weiter;
    }
    MausZeigen();
}

int OptionsMenue(Text<400> (&texte)[4]) {
    std::string absatz[4];
    auto& k = Textkasten;
    k = TextkastenZustand{};
    int anzahl = 0;
    for (; anzahl < 4 && !texte[anzahl].Leer(); ++anzahl) {
        const std::string_view t = texte[anzahl].Sicht();
        absatz[anzahl] = std::string(t.substr(0, t.find('@')));
        k.Absaetze[anzahl] = absatz[anzahl].c_str();
    }
    const int scroll = ScrollX, fh = Fonthoehe();
    const int y = std::max(0, 464 - 4 * fh);
    k.X = static_cast<int16_t>(scroll + 5);
    k.Y = static_cast<int16_t>(y);
    k.Breite = 605;
    k.SichtbareZeilen = 4;
    k.Nummern = 1;
    k.NummernBreite = 20;
    k.HervorhebFarbe = 5;
    k.Wiederherstellen = 1;
    k.Umriss = 1;
    SetzeTextFarbe(1);
    MausVerstecken();
    ZeigeTextkasten(1);
    const int zeilen = k.Zeilenzahl;
    RlesSet* hoch = LoadBrush("phoch.bru");
    RlesSet* runter = LoadBrush("prunter.bru");
    RlesSet* menue = LoadBrush("invemenu.bru");
    RlesSet* invent = LoadBrush("invent.bru");
    if (invent) ZeigeBrush(invent, 0, scroll + 560, 7);
    RlesSet* obenStreifen = HoleBereich(scroll + 619, y - 2, 21, 49);
    RlesSet* untenStreifen = HoleBereich(scroll + 619, y + 4 * fh - 45, 21, 49);
    if (zeilen > 4 && runter) ZeigeBrush(runter, 0, scroll + 620, y + 4 * fh - 45);
    MausZeigen();
    // The press that ended the reading pause before the menu must not choose in it.
    WarteKeineTaste();
    int gewaehlt = -1;
    while (gewaehlt < 0) {
        ZeigeStatus();
        const int tasten = MausTasten();
        if (zeilen > 4 && (tasten & 1) && MausImBereich(scroll + 620, y, 19, 45) && k.ErsteZeile > 0) {
            WarteKeineTaste();
            --k.ErsteZeile;
            MausVerstecken();
            if (hoch) ZeigeBrush(hoch, 0, scroll + 620, y);
            if (k.ErsteZeile + 4 < zeilen && runter) ZeigeBrush(runter, 0, scroll + 620, y + 4 * fh - 45);
            ZeigeTextkasten(0);
            if (k.ErsteZeile == 0 && obenStreifen) ZeigeBrush(obenStreifen, 0, scroll + 619, y - 2);
            MausZeigen();
        }
        if (zeilen > 4 && (tasten & 1) && MausImBereich(scroll + 620, y + 4 * fh - 45, 19, 45) &&
            k.ErsteZeile + 4 < zeilen) {
            WarteKeineTaste();
            ++k.ErsteZeile;
            MausVerstecken();
            if (runter) ZeigeBrush(runter, 0, scroll + 620, y + 4 * fh - 45);
            if (k.ErsteZeile > 0 && hoch) ZeigeBrush(hoch, 0, scroll + 620, y);
            ZeigeTextkasten(0);
            if (k.ErsteZeile + 4 == zeilen && untenStreifen)
                ZeigeBrush(untenStreifen, 0, scroll + 619, y + 4 * fh - 45);
            MausZeigen();
        }
        // The box lays its lines out fh + 2 apart; each visible line is one zone.
        for (int z = 0; z < 4; ++z) {
            if (!MausImBereich(scroll + 5, y + z * (fh + 2), 605, fh + 2)) continue;
            const int zeile = std::min(k.ErsteZeile + z, TextkastenZeilen - 1);
            const int abs = k.ZeilenStart[zeile] ? k.ZeilenAbsatz[zeile] : 0;
            if (abs != k.Hervorgehoben) {
                k.Hervorgehoben = static_cast<uint8_t>(abs);
                MausVerstecken();
                k.Wiederherstellen = 0, k.Umriss = 0;
                ZeigeTextkasten(0);
                k.Wiederherstellen = 1, k.Umriss = 1;
                MausZeigen();
            }
            // Empty lines belong to paragraph 0, so a box without texts still takes a click.
            if (tasten & 1) gewaehlt = std::clamp(abs, 0, std::max(anzahl - 1, 0));
        }
        // The corner asks whether to end the whole story; an episode cannot be ended so.
        if ((tasten & 1) && MausImBereich(0, 0, 10, 10) && Questdaten.Episode != 2) {
            int8_t antwort = 0;
            if (FrageJaNein(Geschichtsendefrage, &antwort) == 1) {
                gewaehlt = Geschichtsende;
                break;
            }
            SetzeTextFarbe(1);
        }
        if ((tasten & 1) && MausImBereich(scroll + 560, 7, 75, 59)) {
            WarteKeineTaste();
            MausVerstecken();
            RlesSet* streifen = HoleBereich(scroll, 359, 640, 121);
            if (menue) ZeigeBrush(menue, 0, scroll, 359);
            MausZeigen();
            ZeigeInventar();
            while ((MausTasten() & 2) == 0) WarteRetrace(1);
            MausVerstecken();
            if (streifen) ZeigeBrush(streifen, 0, scroll, 359), FreiBrush(streifen);
            MausZeigen();
        }
        WarteRetrace(1);
    }
    SetzeTextFarbe(1);
    for (RlesSet* s : {obenStreifen, untenStreifen, hoch, runter, menue, invent})
        if (s) FreiBrush(s);
    WarteKeineTaste();
    return gewaehlt < 0 ? 0 : gewaehlt;
}

int DialogAuswahl(int position) {
    const auto optionen = LiesOptionen(position, true);
    if (optionen.empty()) return LogikZeilenende(position);
    LoescheOptionstexte();
    for (size_t i = 0; i < optionen.size(); ++i) Optionstexte[i].Setze(HoleQuestText(optionen[i].Textnummer));
    const int gewaehlt = OptionsMenue(Optionstexte);
    if (gewaehlt == Geschichtsende) {
        Questspeicher.Stopmerker = 1;
        Questdaten.Status = 0;
        Questdaten.Fortsetzen = 0;
        return 0;
    }
    const Questoption& o = optionen[std::clamp<size_t>(gewaehlt, 0, optionen.size() - 1)];
    ErneuereOrtsbild();
    WarteKeineTaste();
    const std::string_view text = Optionstexte[&o - optionen.data()].Sicht();
    const auto at = text.find('@');
    if (at != std::string_view::npos) {
        const std::string antwort(text.substr(at + 1, 400));
        WarteKeineTaste();
        auto& lesezeit = Questspeicher.Lesezeit;
        lesezeit = static_cast<int32_t>(antwort.size());
        if (Aussagentexte == 1) {
            ZeigeAntwort(antwort);
            if (!o.Befehl.empty() && SzenenBefehl(o.Befehl.c_str()) == 0) lesezeit = 0;
        } else {
            if (!o.Befehl.empty() && SzenenBefehl(o.Befehl.c_str()) == 0) {
                StarteOrtsanimation();
                lesezeit = 0;
            }
            if (lesezeit >= 1) ZeigeAntwort(antwort);
        }
        if (lesezeit >= 1) WarteLesezeit();
    }
    const int ziel = SucheMarke(o.Marke);
    if (o.Schalter >= 0) SchalteOptionen(ziel, LiesSchalter(o.Schalter));
    return ziel;
}

namespace {

// A place the #2 choice knows by name: its caption, the picture it needs ("" = any) and its rectangle.
struct Benannt {
    const char* Name;
    const char* Bild;
    const char* Beschriftung;  // into the text table, which stays where it is
    const Hotspot* Flaeche;    // read at every test: the screens' tables may change
};

// Rectangles that no screen table holds.
constexpr Hotspot Kartentisch{394, 384, 196, 43}, Kajuetentuer{546, 79, 74, 273};

std::vector<Benannt> BenannteOrte() {
    const auto& t = Texte;
    std::vector<Benannt> orte = {
        {"KARTE", "", t.Karte.c_str(), &Kartentisch},
        {"KAJUETENTUER", "", t.Tuer.c_str(), &Kajuetentuer},
        {"KAJUETENKISTE", "", t.Kiste.c_str(), &Kajuetenklickflaeche[4]},
        {"ZUNFTMEISTER", "", t.Lager_KL[1].c_str(), &Lagerklickflaeche[0][1]},
        {"GESANDTSCHAFT1", "GESANDTS.PIZ", t.Gesandtschaft_KL[0].c_str(), &Gesandtschaftsklickflaeche[1][3]},
        {"GESANDTSCHAFT1", "", t.Gesandtschaft_KL[0].c_str(), &Gesandtschaftsklickflaeche[0][3]},
        {"HAFENMEISTER", "WERFT.PIZ", t.Hafenmeister.c_str(), &Werftklickflaeche[0][7]},
        {"HAFENMEISTER", "ALGIWRFT.PIZ", t.Hafenmeister.c_str(), &Werftklickflaeche[1][7]},
    };
    constexpr const char* Haendlerbilder[3] = {"HAENDLE0.PIZ", "HAENDLE1.PIZ", "ALGIHNDL.PIZ"};
    constexpr int Haendlerreihe[3] = {0, 1, 3};
    for (int b = 0; b < 3; ++b) {
        const auto& h = Haendlerklickflaeche[Haendlerreihe[b]];
        orte.push_back({"HAENDLER", Haendlerbilder[b], t.Haendler.c_str(), &h[1]});
        orte.push_back({"HAENDLERTUER", Haendlerbilder[b], t.Nach.c_str(), &h[2]});
        orte.push_back({"HAENDLERKORB", Haendlerbilder[b], t.Sonderwaren.c_str(), &h[3]});
        orte.push_back({"HAENDLERKISTE", Haendlerbilder[b], t.Kiste.c_str(), &h[4]});
    }
    constexpr const char* Tavernenbilder[3] = {"TAVERNE.PIZ", "ALGITVRN.PIZ", "TAVERNE2.PIZ"};
    for (int b = 0; b < 3; ++b) {
        const auto& h = Tavernenklickflaeche[b];
        orte.push_back({"WIRT", Tavernenbilder[b], t.Taverne_KL[2].c_str(), &h[2]});
        orte.push_back({"TAVERNENTUER", Tavernenbilder[b], t.Taverne_KL[4].c_str(), &h[4]});
        orte.push_back({"TAVERNENTUERHINTEN", Tavernenbilder[b], t.Taverne_KL[5].c_str(), &h[5]});
        orte.push_back({"GAESTE1", Tavernenbilder[b], t.Taverne_KL[6].c_str(), &h[6]});
    }
    return orte;
}

// The buildings of the town, in the order of the town's hotspot table.
constexpr const char* Gebaeudenamen[10] = {"KAJUETE",   "WERFT",   "KERKER",  "LAGER",         "LADEN",
                                           "THRONSAAL", "TAVERNE", "RATHAUS", "GESANDTSCHAFT", "KIRCHE"};

// The label's anchor: the rectangle's left edge at its vertical middle.
int Treffer(const Hotspot& f, const char* text, std::string& beschriftung, int& x, int& y) {
    if (!MausImBereich(f.X, f.Y, f.W, f.H)) return 0;
    beschriftung = text;
    x = f.X;
    y = f.Y + f.H / 2;
    return 1;
}

}  // namespace

int KlickflaecheNachName(std::string name, std::string& beschriftung, int& x, int& y) {
    name = GrossText(name);
    const int stadt = std::clamp<int>(AktuelleStadt, 0, 12);
    for (int i = 0; i < 10; ++i)
        if (name == Gebaeudenamen[i])
            return Treffer(Gebaeudeklickflaeche[stadt][i], Texte.Hotspotname[i].c_str(), beschriftung, x, y);
    const std::string bild = GrossText(Ortsbildname.Sicht());
    static const std::vector<Benannt> orte = BenannteOrte();
    for (const Benannt& o : orte) {
        if (name != o.Name || (*o.Bild && bild != o.Bild)) continue;
        if (Treffer(*o.Flaeche, o.Beschriftung, beschriftung, x, y)) return 1;
    }
    // The council's clerk and the anteroom's door answer on any picture, the guard on his own.
    for (const FesteFlaeche& f : FesteFlaechen) {
        const std::string_view n = f.Name;
        const char* text = n == "RATHAUS1"   ? Texte.Rathaus_KL[6].c_str()
                           : n == "VORRAUM1" ? Texte.Vorraum_KL[0].c_str()
                           : n == "WACHE"    ? Texte.Kerker[1].c_str()
                                             : nullptr;
        if (!text || name != n || (n == "WACHE" && bild != f.Bild)) continue;
        if (n == "VORRAUM1" && AktuelleStadt != London) continue;
        if (Treffer({f.X, f.Y, f.W, f.H}, text, beschriftung, x, y)) return 1;
    }
    // The quest's own areas answer only to a quest that was resumed.
    if (Questdaten.Fortsetzen != 1) return 0;
    for (const Klickflaeche& f : Klickflaechen) {
        if (f.Questnummer == -1 || f.Questnummer != Questdaten.Questnummer) continue;
        if (f.Stadt != AktuelleStadt && f.Stadt != 15) continue;
        if (GrossText(f.Bild.Sicht()) != bild || f.Name.Sicht() != name) continue;
        if (!MausImBereich(f.X, f.Y, f.W, f.H)) continue;
        beschriftung = f.Beschriftung.Sicht();
        const int w = TextBreite(f.Beschriftung.c_str());
        x = f.X + w > 1920 ? 1910 - w : f.X;
        y = f.Y + f.H / 2;
        return 1;
    }
    return 0;
}

void WarteAufKlickflaeche(int n, int& gewaehlt) {
    n = std::clamp(n, 0, 20);
    gewaehlt = -1;
    if (FontQuest) SetzeFont(FontQuest);
    if (n == 0) return;  // nothing offered: nothing can be chosen
    Text<26> bild;
    bild.Setze(GrossText(Ortsbildname.Sicht()));
    LadeOrtsanimation(bild.c_str());
    bool hervor[20] = {};
    bool schild = false;
    int ax = 0, ay = 0;
    std::string gezeigt;
    const int fh = Fonthoehe();
    auto klemme = [](int x, int w) { return std::max(10, x + w > 1920 ? 1910 - w : x); };
    // The press that ended the reading pause must not choose a place.
    WarteKeineTaste();
    while (true) {
        for (int i = 0; i < n; ++i) {
            std::string text;
            int x = 0, y = 0;
            const bool auf = KlickflaecheNachName(std::string(Klickflaechenliste[i].Sicht()), text, x, y) == 1;
            if (auf && !hervor[i] && !schild) {
                ax = x, ay = y;
                hervor[i] = schild = true;
                gezeigt = text;
                const int w = TextBreite(gezeigt.c_str());
                const int sx = klemme(ax, w);
                MausVerstecken();
                if (OrtsanimationGeladen) {
                    NeueEinblendung(ay - fh - 2, sx - 1, w, gezeigt.c_str(), 0, 0);
                } else {
                    SetzeTextFarbe(0);
                    SchreibeText(ay - fh - 2, sx - 1, w, gezeigt.c_str(), 0, 1);
                    SetzeTextFarbe(5);
                    SchreibeText(ay - fh - 1, sx, w, gezeigt.c_str(), 0, 0);
                }
                MausZeigen();
            } else if ((!auf || text != gezeigt) && hervor[i] && schild) {
                hervor[i] = schild = false;
                const int w = TextBreite(gezeigt.c_str());
                const int sx = klemme(ax, w);
                MausVerstecken();
                if (OrtsanimationGeladen) {
                    NeueEinblendung(ay - fh - 1, sx - 5, w + 7, gezeigt.c_str(), -1, 0);
                } else {
                    SchreibeText(ay - fh - 2, sx - 6, w + 7, "  ", 0, 1);
                    SchreibeText(ay - fh - 1, sx - 5, w + 7, "  ", 0, 1);
                }
                MausZeigen();
            }
            if (hervor[i] && (MausTasten() & 1)) gewaehlt = i;
        }
        if (gewaehlt >= 0) break;
        WarteRetrace(1);
    }
    SetzeTextFarbe(1);
    WarteKeineTaste();
    LoescheEinblendungen();
    StoppeOrtsanimation();
}

int KlickflaechenAuswahl(int position) {
    const auto optionen = LiesOptionen(position, false);
    LoescheKlickflaechenliste();
    for (size_t i = 0; i < optionen.size(); ++i) Klickflaechenliste[i].Setze(optionen[i].Flaeche);
    int gewaehlt = 0;
    WarteAufKlickflaeche(static_cast<int>(optionen.size()), gewaehlt);
    // With nothing offered the command is passed over.
    if (gewaehlt < 0 || optionen.empty()) return LogikZeilenende(position);
    const Questoption& o = optionen[gewaehlt];
    const int ziel = SucheMarke(o.Marke);
    if (o.Schalter >= 0) SchalteOptionen(ziel, LiesSchalter(o.Schalter));
    return ziel;
}

void OptionsListe(Text<400> (&texte)[4], int& gewaehlt) {
    const int fh = Fonthoehe();
    const int basis = std::max(0, 472 - 4 * fh);
    gewaehlt = -1;
    int hervor = -2;
    while (gewaehlt < 0) {
        int unter = -1;
        for (int i = 0; i < 4; ++i)
            if (MausImBereich(10, basis + i * (fh + 1) + 1, 620, fh + 1)) unter = i;
        if (unter != hervor) {
            hervor = unter;
            MausVerstecken();
            for (int i = 0; i < 4; ++i) {
                const std::string zeile = fmt::format("{}. {}", i + 1, texte[i].Sicht());
                const int y = basis + (i + 1) * (fh + 1) + 1;
                SetzeTextFarbe(7);
                SchreibeText(y + 1, 11, 620, zeile.c_str(), 0, 1);
                SetzeTextFarbe(i == unter ? 5 : 1);
                SchreibeText(y, 10, 620, zeile.c_str(), 0, 0);
            }
            ZeichneRahmen(600, 7, 30, 30, 1, 0);
            MausZeigen();
        }
        if ((MausTasten() & 1) && MausImBereich(600, 7, 30, 30)) {
            WarteKeineTaste();
            ZeichneRahmen(20, 380, 600, 96, 1, 0);
            ZeigeInventar();
            hervor = -2;
        } else if ((MausTasten() & 1) && unter >= 0) {
            gewaehlt = unter;
        }
        WarteRetrace(1);
    }
    SetzeTextFarbe(1);
    WarteKeineTaste();
}

void KlickflaechenMenue(int n, int& gewaehlt) {
    n = std::clamp(n, 0, 20);
    const int fh = Fonthoehe();
    gewaehlt = -1;
    while (gewaehlt < 0 && n > 0) {
        for (int i = 0; i < n; ++i) {
            const int y = (i + 1) * (fh + 1) + 10;
            const bool drauf = MausImBereich(10, y - fh, 630, fh + 1) != 0;
            const std::string zeile = fmt::format("{}. {}", i + 1, Klickflaechenliste[i].Sicht());
            MausVerstecken();
            SetzeTextFarbe(drauf ? 5 : 2);
            SchreibeText(y, 10, 630, zeile.c_str(), 0, 1);
            MausZeigen();
            if (drauf && MausTasten() != 0) gewaehlt = i;
        }
        WarteRetrace(1);
    }
    SetzeTextFarbe(1);
    WarteKeineTaste();
}
