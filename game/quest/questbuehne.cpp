#include "game/quest/questbuehne.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/quest/auswahl.h"
#include "game/quest/logikfile.h"
#include "game/quest/questicons.h"
#include "game/quest/questtext.h"
#include "game/quest/questvariablen.h"
#include "game/state/spielzustand.h"
#include "game/ui/ortsbild.h"
#include "game/ui/ortsliste.h"
#include "game/ui/spielschriften.h"
#include "game/ui/szene.h"
#include "game/world/seeschlacht.h"
#include "present/einblendung.h"
#include "present/klaenge.h"
#include "present/schmu.h"
#include "present/skript.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int Sprecherfarben[13][2] = {{9, 0}, {1, 0}, {15, 0}, {13, 0}, {11, 0}, {4, 0}, {6, 0},
                                       {9, 0}, {1, 0}, {3, 0},  {4, 0},  {1, 0},  {1, 0}};

std::string Ohneendblanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

int Fonthoehe() {
    return std::max(1, FontHoehe());
}

// Draws the lines of a text from the baseline `oben` while they fit the screen.
void ZeichneZeilen(const std::string& text, int oben, int x, int breite, int farbe, int umriss) {
    const char* rest = text.c_str();
    const int schritt = Fonthoehe() + 1;
    SetzeTextFarbe(farbe);
    for (int n = 0; rest && *rest && oben + n * schritt + 1 <= 480; ++n) {
        const char* weiter = SchreibeTextUmriss(oben + n * schritt, x, breite, rest, 0, 0, umriss);
        if (!weiter || weiter == rest) break;
        rest = weiter;
    }
}

void ZeichneName(const std::string& name, int y, int x, int breite, int farbe, int umriss, int wiederherstellen) {
    SetzeTextFarbe(umriss);
    SchreibeText(y + 1, x + 1, breite, name.c_str(), 0, wiederherstellen);
    SetzeTextFarbe(farbe);
    SchreibeText(y, x, breite, name.c_str(), 0, 0);
}

// The text number behind the next ':' from the position (also on a following line).
int Textnummer(int& p) {
    while (p < Logikgroesse && Logikzeichen(p) != ':') ++p;
    if (p >= Logikgroesse) return -1;
    ++p;
    return std::atoi(LiesBis(p, " ", 10).c_str());
}

}  // namespace

void Sprecherfarbe(int slot, int& text, int& umriss) {
    // Thirteen pairs serve all 80 slots in turn.
    const int i = ((slot % 13) + 13) % 13;
    text = Sprecherfarben[i][0];
    umriss = Sprecherfarben[i][1];
}

int SprecherSlot(const std::string& name) {
    const std::string gesucht = Ohneendblanks(GrossText(name)).substr(0, 79);
    auto& zaehler = Questspeicher.Sprecherzaehler;
    for (int i = 0; i < 80; ++i) {
        auto& s = Questspeicher.Sprecherliste[i];
        if (s.Name.Leer()) {
            s.Name.Setze(gesucht);
            const int paar = ((zaehler % 13) + 13) % 13;
            s.Textfarbe = Sprecherfarben[paar][0];
            s.Randfarbe = Sprecherfarben[paar][1];
            zaehler = paar + 1 > 12 ? 0 : paar + 1;
            return i;
        }
        if (s.Name.Sicht() == gesucht) return i;
    }
    return 0;
}

void LoescheSprecher() {
    for (int i = 0; i < 13; ++i) Questspeicher.Sprecherliste[i].Name.Leere();
}

void WarteLesezeit() {
    auto& z = Questspeicher.Lesezeit;
    if (z > 0 && z < 30) z = 30;
    if (z <= 0) z = 3;
    while (MausTasten() != 0) WarteRetrace(1);
    for (int i = 0; i < z * 5; ++i) {
        WarteRetrace(2);
        if (MausTasten() != 0) break;
    }
}

void ErneuereOrtsbild() {
    ZeigeBild(0);
    StarteOrtsanimation();
    ZeichneSchmu();
    StoppeOrtsanimation();
}

int ZeigeAussage(int position, int art) {
    int oben = 100, breite = 620;
    const int links = ScrollX + 10;
    int p = position;
    while (p < Logikgroesse && Logikzeichen(p) != ' ' && Logikzeichen(p) != '\0') ++p;
    std::string sprecher, befehl;
    if (Logikzeichen(p) == ' ') {
        ++p;
        sprecher = LiesBis(p, ">", 80);
        if (Logikzeichen(p) == '>') {
            ++p;
            while (p < Logikgroesse && Logikzeichen(p) != '\0' && befehl.size() < 200) {
                befehl += Gross(Logikzeichen(p));
                if (Logikzeichen(p++) == ')') break;
            }
        }
    }
    int farbe = 0, umriss = 0;
    Sprecherfarbe(SprecherSlot(sprecher), farbe, umriss);
    const int nummer = Textnummer(p);
    const std::string text = nummer >= 0 ? HoleQuestText(nummer) : "";
    auto& lesezeit = Questspeicher.Lesezeit;
    lesezeit = static_cast<int32_t>(text.size());
    const bool ton = befehl.rfind("SOUND", 0) == 0;
    if (art == 1 && !befehl.empty()) {
        oben = 2 * Fonthoehe() + 42;
        breite = ton ? 620 : 250;
        if (ton) lesezeit = 0;
    }
    auto zeichne = [&] {
        MausVerstecken();
        if (art == 2) {
            ZeichneZeilen(text, 472 - 4 * Fonthoehe(), links, 620, 5, 7);
        } else if (befehl.empty()) {
            ZeichneName(Ohneendblanks(sprecher), 99 - Fonthoehe(), links, 630, farbe, umriss, 0);
            ZeichneZeilen(text, oben, links, breite, farbe, umriss);
        } else {
            ZeichneName(Ohneendblanks(sprecher), oben, links, breite, farbe, umriss, 0);
            ZeichneZeilen(text, oben + Fonthoehe() + 1, links, breite, farbe, umriss);
        }
        MausZeigen();
    };
    if (Aussagentexte == 1) {
        zeichne();
        if (!befehl.empty()) lesezeit = SzenenBefehl(befehl.c_str()) != 0 ? static_cast<int32_t>(text.size()) : 0;
    } else {
        if (!befehl.empty()) {
            if (SzenenBefehl(befehl.c_str()) != 0) {
                lesezeit = static_cast<int32_t>(text.size());
            } else {
                StarteOrtsanimation();
                lesezeit = 0;
            }
        }
        if (lesezeit >= 1) zeichne();
    }
    return LogikZeilenende(position);
}

int WaehleZufallszeile(const std::string& kopf) {
    const auto a = kopf.find_first_of("([");
    if (a == std::string::npos) return 0;
    if (kopf[a] == '(') {
        const int k = std::atoi(kopf.c_str() + a + 1);
        return std::max(0, std::min(ZufallOhneWiederholung(k), k));
    }
    std::vector<int> grenzen;
    size_t i = a + 1;
    while (i < kopf.size() && kopf[i] != ']' && grenzen.size() < 50) {
        grenzen.push_back(std::atoi(kopf.c_str() + i));
        while (i < kopf.size() && kopf[i] != ',' && kopf[i] != ']') ++i;
        if (i < kopf.size() && kopf[i] == ',') ++i;
    }
    if (grenzen.empty()) return 0;
    const int wk = grenzen.back();
    const int l = std::clamp(ZufallOhneWiederholung(wk), 0, std::max(wk, 0));
    int unten = 0;
    for (size_t k = 0; k < grenzen.size(); ++k) {
        if (unten < l && l <= grenzen[k]) return static_cast<int>(k) + 1;
        unten = grenzen[k];
    }
    return 0;
}

int ZufallsAussage(int position) {
    int oben = 100, breite = 620;
    const int links = ScrollX + 10;
    const int zeile = LogikZeilenende(position);
    int p = position;
    while (p < zeile && Logikzeichen(p) != '(' && Logikzeichen(p) != '[') ++p;
    std::string kopf;
    for (int k = p; k < zeile && kopf.size() < 200; ++k) {
        kopf += Logikzeichen(k);
        if (Logikzeichen(k) == ')' || Logikzeichen(k) == ']') break;
    }
    const int wahl = WaehleZufallszeile(kopf);
    p += static_cast<int>(kopf.size());
    p = UeberspringeLeer(p);
    const std::string sprecher = LiesBis(p, "", 71);
    // The chosen "T:" line counted from here; 0 reads where the scan stands.
    for (int gezaehlt = 0; gezaehlt < wahl && p < Logikgroesse - 1; ++p)
        if (Logikzeichen(p) == 'T' && Logikzeichen(p + 1) == ':' && ++gezaehlt == wahl) break;
    while (p < Logikgroesse && Logikzeichen(p) != ':' && Logikzeichen(p) != '\0') ++p;
    if (Logikzeichen(p) == ':') ++p;
    const int nummer = std::atoi(LiesBis(p, " ", 10).c_str());
    p = UeberspringeLeer(p);
    std::string befehl, marke;
    if (Logikzeichen(p) == '>') {
        ++p;
        while (p < Logikgroesse && Logikzeichen(p) != '\0' && befehl.size() < 200) {
            befehl += Gross(Logikzeichen(p));
            if (Logikzeichen(p++) == ')') break;
        }
        if (Logikzeichen(p) == ')') ++p;
    }
    if (Logikzeichen(p) == ' ') {
        p = UeberspringeLeer(p);
        marke = GrossText(LiesBis(p, " ", 80));
    }
    const bool ton = befehl.rfind("SOUND", 0) == 0;
    if (!befehl.empty()) oben = 2 * Fonthoehe() + 42, breite = ton ? 620 : 250;
    int farbe = 0, umriss = 0;
    Sprecherfarbe(SprecherSlot(sprecher), farbe, umriss);
    const std::string text = HoleQuestText(nummer);
    auto& lesezeit = Questspeicher.Lesezeit;
    lesezeit = ton ? 0 : static_cast<int32_t>(text.size());
    auto zeichne = [&] {
        MausVerstecken();
        ZeichneName(Ohneendblanks(sprecher), oben - Fonthoehe() - 1, links, breite, farbe, umriss, 1);
        ZeichneZeilen(text, oben, links, breite, farbe, umriss);
        MausZeigen();
    };
    if (Aussagentexte == 1) zeichne();
    lesezeit = SzenenBefehl(befehl.c_str()) != 0 ? static_cast<int32_t>(text.size()) : 0;
    if (Aussagentexte != 1 && lesezeit >= 1) zeichne();
    return marke.empty() ? LogikZeilenende(p) : SucheMarke(marke);
}

int SucheCutszene(int position) {
    int p = LogikZeilenende(position);
    bool beginn = false;
    while (p < Logikgroesse - 1) {
        const int start = p + 1, ende = LogikZeilenende(start);
        const std::string_view zeile(Questspeicher.Logikpuffer.z + start, static_cast<size_t>(ende - start));
        // The block belongs to this ANIM only: the next picture command ends the search.
        if (zeile.rfind("#4 ", 0) == 0) return -1;
        if (zeile.find("BEGINN CUTSZENE") != std::string_view::npos) beginn = true;
        if (beginn && zeile.find("ENDE CUTSZENE") != std::string_view::npos) return ende;
        p = ende;
    }
    return -1;
}

std::string BaueUntertitel(int von, int bis) {
    std::string titel;
    for (int p = von; p < bis && p < Logikgroesse;) {
        const int ende = LogikZeilenende(p);
        if (Logikzeichen(p) == '#' && (Logikzeichen(p + 1) == '6' || Logikzeichen(p + 1) == '8') &&
            (Logikzeichen(p + 2) == ' ' || Logikzeichen(p + 2) == '\0')) {
            int q = p + 2;
            q = UeberspringeLeer(q);
            std::string sprecher = LiesBis(q, ">[", 40);
            sprecher = Ohneendblanks(sprecher);
            if (sprecher.empty()) sprecher.assign(1, ' ');  // not = " ": g++ 12 warns falsely there
            std::string zeit;
            while (q < ende && Logikzeichen(q) != '[') ++q;
            if (q < ende) {
                ++q;
                zeit = LiesBis(q, "]", 20);
            }
            std::string nummer;
            while (q < ende - 1 && !(Logikzeichen(q) == 'T' && Logikzeichen(q + 1) == ':')) ++q;
            if (q < ende - 1) {
                q += 2;
                nummer = LiesBis(q, "", 20);
            }
            const std::string text = nummer.empty() ? "" : HoleQuestText(std::atoi(nummer.c_str()));
            std::string eintrag = zeit;
            eintrag.append("_250,250,250_").append(sprecher).append("_").append(text).append("_");
            if (titel.size() + eintrag.size() < static_cast<size_t>(Logikgroesse) - 2) titel += eintrag;
        }
        p = ende + 1;
    }
    return titel;
}

int ZeigeBildOderAnim(int position) {
    const int zeile = LogikZeilenende(position);
    int p = position;
    while (p < zeile && Logikzeichen(p) != ' ') ++p;
    p = UeberspringeLeer(p);
    const std::string wort = GrossText(LiesBis(p, " ", 20));
    p = UeberspringeLeer(p);
    if (wort == "BRIEF") {
        const std::string name = GrossText(LiesBis(p, " ", 80));
        ZeigeBrief(name);
        return zeile;
    }
    if (wort == "BILD") {
        const std::string ort = GrossText(LiesBis(p, " ", 79));
        p = UeberspringeLeer(p);
        int32_t scroll = 0;
        if (p < zeile && Logikzeichen(p) != '(') scroll = std::atoi(LiesBis(p, " ", 10).c_str());
        if (scroll < 0 || scroll > 1280) scroll = 0;
        ScrollX = scroll;
        p = UeberspringeLeer(p);
        Gaesteliste.Leere();
        if (Logikzeichen(p) == '(') {
            std::string gaeste;
            while (p < zeile && Logikzeichen(p) != ' ' && gaeste.size() < 199) {
                gaeste += Gross(Logikzeichen(p));
                if (Logikzeichen(p++) == ')') break;
            }
            Gaesteliste.Setze(gaeste);
        }
        Ortsname.Setze(ort);
        Text<80> name;
        name.Setze(ort);
        ZeigeOrt(name);
        LoescheSprecher();
        return zeile;
    }
    if (wort == "ANIM") {
        std::string befehl;
        while (p < zeile && befehl.size() < 100) {
            befehl += Gross(Logikzeichen(p));
            if (Logikzeichen(p++) == ')') break;
        }
        const int block = SucheCutszene(position);
        std::string titel = block >= 0 ? BaueUntertitel(zeile + 1, block) : "";
        if (!befehl.empty()) {
            if (!titel.empty()) titel += "_";
            ErneuereOrtsbild();
            NaechsterUntertitel = titel.empty() ? nullptr : titel.c_str();
            SzenenBefehl(befehl.c_str());
            NaechsterUntertitel = nullptr;
        }
        return block >= 0 ? block : zeile;
    }
    return zeile;
}

namespace {

void HalteScroll() {
    ScrollX = HoleScrollPos();
}

void WarteFrei() {
    while (MausTasten() != 0) WarteRetrace(1);
}

// The game's frame around each command, as the interpreter's dispatch asks for it.
int SpielDialog(int p) {
    ScrollHalt();
    HalteScroll();
    StoppeOrtsanimation();
    p = DialogAuswahl(p);
    ErneuereOrtsbild();
    return p;
}

int SpielKlickflaechen(int p) {
    SetzeScrollPos(ScrollX, 4);
    ErneuereOrtsbild();
    p = KlickflaechenAuswahl(p);
    ScrollHalt();
    HalteScroll();
    ErneuereOrtsbild();
    return p;
}

int SpielAussage(int p, int art) {
    WarteFrei();
    ScrollHalt();
    StoppeOrtsanimation();
    HalteScroll();
    SetzeTextFarbe(art == 1 ? 2 : 5);
    p = ZeigeAussage(p, art);
    WarteLesezeit();
    ErneuereOrtsbild();
    SetzeTextFarbe(1);
    return p;
}

int SpielZufall(int p) {
    WarteFrei();
    ScrollHalt();
    HalteScroll();
    StoppeOrtsanimation();
    p = ZufallsAussage(p);
    WarteLesezeit();
    ErneuereOrtsbild();
    return p;
}

int SpielBild(int p) {
    p = ZeigeBildOderAnim(p);
    HalteScroll();
    ScrollHalt();
    return p;
}

void SpielVorDemLauf() {
    if (FontStandard) SetzeFont(FontStandard);
    StoppeOrtsanimation();
    LoescheEinblendungen();
    if (Buehne.Spielermaus) Buehne.Spielermaus(Questdaten.QuestFuerSpieler);
}

void SpielNachDemLauf() {
    WarteFrei();
    ScrollX = HoleScrollPos();
    SetzeScrollPos(ScrollX, 4);
    if (FontStandard) SetzeFont(FontStandard);
    StarteOrtsanimation();
}

void SpielNachDemEnde() {
    LadeOrtsanimation(Ortsbildname.c_str());
}

void SpielFechtszene() {
    WarteFrei();
    while (MausTasten() == 0) WarteRetrace(1);
}

// Shows a picture that may be missing without ending the program.
void ZeigeBildSicher(const char* datei) {
    Text<26> name;
    name.Setze(datei && *datei && DateiLaenge(datei) > 0 ? datei : "nichts.piz");
    ZeigeBildDatei(name.c_str());
}

void SpielSeeschlacht(int spieler) {
    FlotteInSchlacht(spieler);
    StoppeOrtsanimation();
    Ortsbildname.Leere();
    FontKopf* font = HoleFont();
    const int farbe = HoleTextFarbe();
    SpieleMusiktitel("schlacht.mid");
    StarteSeeschlacht();
    SpieleThemenmusik();
    SchlachtErgebnis(spieler);
    Ortsbildname.Leere();
    Questdaten.Status = 0;
    if (Buehne.Spielermaus) Buehne.Spielermaus(spieler);
    ZeigeBildSicher("black.piz");
    Questdaten.Status = 1;
    if (font) SetzeFont(font);
    SetzeTextFarbe(farbe);
}

void SpielSchiffsabgabe(int spieler, void (*abgeben)(int)) {
    StoppeOrtsanimation();
    Text<26> bild = Ortsbildname;
    Ortsbildname.Leere();
    FontKopf* font = HoleFont();
    const int farbe = HoleTextFarbe();
    if (abgeben) abgeben(spieler);
    Questdaten.Status = 0;
    // After a full-screen film or a fallback the remembered name may name no picture.
    ZeigeBildSicher(bild.Sicht() == "---" ? "" : bild.c_str());
    Questdaten.Status = 1;
    if (font) SetzeFont(font);
    SetzeTextFarbe(farbe);
}

}  // namespace

void (*Schiffsabgaberoutine)(int spieler) = nullptr;

Questbuehne Buehne{
    .DialogAuswahl = SpielDialog,
    .KlickflaechenAuswahl = SpielKlickflaechen,
    .ZeigeAussage = SpielAussage,
    .ZufallsAussage = SpielZufall,
    .ZeigeBildOderAnim = SpielBild,
    .LadeQuesticon = LadeQuesticon,
    .VorDemLauf = SpielVorDemLauf,
    .NachDemLauf = SpielNachDemLauf,
    .NachDemEnde = SpielNachDemEnde,
    .Seeschlacht = SpielSeeschlacht,
    .Schiffsabgabe = [](int spieler) { SpielSchiffsabgabe(spieler, Schiffsabgaberoutine); },
    .Fechtszene = SpielFechtszene,
    .Spielermaus = nullptr,
};
