#include "game/quest/auswahl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/quest/logikfile.h"
#include "game/quest/questbuehne.h"
#include "game/quest/questicons.h"
#include "game/quest/questtext.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/klickflaechen.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/szene.h"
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
    while (gewaehlt < 0 && anzahl > 0) {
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
        for (int z = 0; z < 4; ++z) {
            if (!MausImBereich(scroll + 5, y + z * (fh + 1), 605, fh + 1)) continue;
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
            if (tasten & 1) gewaehlt = std::min(abs, anzahl - 1);
        }
        // The corner asks whether to end the whole story; an episode cannot be ended so.
        if ((tasten & 1) && MausImBereich(0, 0, 10, 10) && Questdaten.Episode != 2) {
            int8_t antwort = 0;
            if (FrageJaNein("Sir, wollen Sie die Geschichte beenden und sich wieder Ihren Geschäften widmen?",
                            &antwort) == 1) {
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

int KlickflaecheNachName(std::string name, std::string& beschriftung, int& x, int& y) {
    name = GrossText(name);
    Text<100> kopie;
    kopie.Setze(name);
    if (KlickflaecheGetroffen(kopie) != 1) return 0;
    struct Schild {
        const char* Name;
        const char* Text;
    };
    const Schild schilder[] = {
        {"KARTE", Texte.Karte.c_str()},
        {"KAJUETENTUER", Texte.Tuer.c_str()},
        {"KAJUETENKISTE", Texte.Kiste.c_str()},
        {"HAENDLER", Texte.Haendler.c_str()},
        {"HAENDLERTUER", Texte.Nach.c_str()},
        {"HAENDLERKORB", Texte.Sonderwaren.c_str()},
        {"HAENDLERKISTE", Texte.Kiste.c_str()},
        {"ZUNFTMEISTER", Texte.Lager_KL[1].c_str()},
        {"WIRT", Texte.Taverne_KL[2].c_str()},
        {"TAVERNENTUER", Texte.Taverne_KL[4].c_str()},
        {"TAVERNENTUERHINTEN", Texte.Taverne_KL[5].c_str()},
        {"GAESTE1", Texte.Taverne_KL[6].c_str()},
        {"GESANDTSCHAFT1", Texte.Gesandtschaft_KL[0].c_str()},
        {"RATHAUS1", Texte.Rathaus_KL[6].c_str()},
        {"VORRAUM1", Texte.Vorraum_KL[0].c_str()},
        {"HAFENMEISTER", Texte.Hafenmeister.c_str()},
        {"WACHE", Texte.Kerker[1].c_str()},
    };
    beschriftung = name;
    for (const auto& s : schilder)
        if (name == s.Name) beschriftung = s.Text;
    for (const auto& f : Klickflaechen)
        if (f.Questnummer == Questdaten.Questnummer && f.Name.Sicht() == name) beschriftung = f.Beschriftung.Sicht();
    // The label stands by the pointer, which is on the area.
    x = MausX();
    y = MausY();
    return 1;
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
