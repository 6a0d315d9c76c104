#include "game/screens/kajuete.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/screens/schirmschleife.h"
#include "game/screens/stadtansicht.h"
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
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

namespace {

constexpr int AufSee = 15;  // the cabin picture's "town" for the open sea

Hotspot Seekartenklickflaeche[13] = {
    {338, 132, 20, 24, 1}, {244, 96, 20, 24, 1},  {232, 139, 20, 24, 1}, {290, 160, 20, 24, 1}, {246, 194, 20, 24, 1},
    {212, 228, 20, 24, 1}, {210, 268, 20, 24, 1}, {82, 266, 20, 24, 1},  {46, 326, 20, 24, 1},  {90, 376, 20, 24, 1},
    {248, 312, 20, 24, 1}, {290, 412, 20, 24, 1}, {160, 119, 20, 24, 0}};

constexpr const char* Zielwoerter[12] = {"HAMBURG", "EDINBURGH", "LONDON",   "ANTWERPEN", "LEHAVRE",   "LAROCHELLE",
                                         "BAYONNE", "LACORUNA",  "LISSABON", "CADIZ",     "BARCELONA", "ALGIER"};

bool Unterflagge(const Spieler& s) {
    return s.Spielerzustand == 1 || s.Spielerzustand == 2;
}

bool QuestWartetAufMich() {
    return Questdaten.Fortsetzen == 1 && Questdaten.QuestFuerSpieler == AktuellerSpieler;
}

bool Operand(const char* wort) {
    return std::strcmp(Questdaten.Stopoperand1.c_str(), wort) == 0 ||
           std::strcmp(Questdaten.Stopoperand2.c_str(), wort) == 0;
}

struct Kajuete {
    int Stadt = 0;
    bool AufSee = false;
    bool Gedimmt = false;
    bool Ende = false;
    char Labels[8][40]{};
    Schildzustand Schild;
};

void ZeigeKabine(const Kajuete& k, int spieler) {
    if (k.AufSee) {
        ZeigeKajuete(22, AufSee);
        ZeigeNameUndDatum(spieler, 30, 460);
    } else {
        ZeigeKajuete(22, k.Stadt);
    }
}

void Erhelle(Kajuete& k) {
    if (!k.Gedimmt) return;
    for (int b = -180; b <= 0; b += 5) {
        SetzeHelle(b);
        WarteRetrace(2);
    }
    k.Gedimmt = false;
}

void Dimme(Kajuete& k) {
    for (int b = 0; b >= -180; b -= 10) {
        SetzeHelle(b);
        WarteRetrace(2);
    }
    k.Gedimmt = true;
}

void ZeichneKajuetenlabel(int i, void* d) {
    auto& k = *static_cast<Kajuete*>(d);
    const Hotspot& h = Kajuetenklickflaeche[i];
    NeueEinblendung(h.Y + h.H / 2, h.X, TextBreite(k.Labels[i]) + 2, k.Labels[i], 0, 0);
}

void LoescheKajuetenlabel(int i, void* d) {
    auto& k = *static_cast<Kajuete*>(d);
    const Hotspot& h = Kajuetenklickflaeche[i];
    NeueEinblendung(h.Y + h.H / 2, h.X, TextBreite(k.Labels[i]) + 2, k.Labels[i], EinblendungWeg, 0);
}

bool Geklickt(int i) {
    const Hotspot& h = Kajuetenklickflaeche[i];
    return h.An == 1 && (MausTasten() & 1) && MausImBereich(h.X, h.Y, h.W, h.H);
}

bool Code(int32_t c) {
    return WahlOffen() && Questdaten.Menuecode == c;
}

// The map from the cabin: the checks of crew, captains and flagship first. At sea these only warn:
// nobody could serve the tavern or the yard out there.
void KarteAusKajuete(Kajuete& k, int& stadt) {
    Spieler& s = Spielerliste[AktuellerSpieler];
    LoescheEinblendungen();
    Questdaten.MenuecodeGesetzt = 0;
    Questdaten.Menuecode = CodeSeekarte;
    Erhelle(k);
    const int mannschaft = ZeigeMannschaft(AktuellerSpieler);
    // A refusal keeps the cabin but still ends the choice below, so the map key works again.
    bool erlaubt = true;
    if (s.AktiveSchiffe < 1) {
        Meldung("Ohne Schiff keine Fahrt, Captain!");
        erlaubt = false;
    } else if (s.Kapitaene < std::max(s.AktiveSchiffe - 1, 0)) {
        Meldung(Texte.WG0140.c_str());
        if (!k.AufSee) {
            SetzeWahl(CodeTaverne);
            return;
        }
    }
    // Only a ship that is not lying in a dock can lead the fleet.
    const auto nutzbar = [](const SchiffsPlatz& p) { return p.Typ != KeinSchiff && p.Verw != 3; };
    if (erlaubt && std::ranges::none_of(s.Schiffe, [&](const SchiffsPlatz& p) { return nutzbar(p) && p.Fla == 1; })) {
        if (s.AktiveSchiffe == 1) {
            for (auto& p : s.Schiffe)
                if (nutzbar(p) && p.Fla == 0) p.Fla = 1;
        } else {
            Meldung(Texte.WG0114.c_str());
            erlaubt = false;
        }
    }
    if (erlaubt && !k.AufSee && QuestFaellig(k.Stadt)) {
        k.Ende = true;
        return;
    }
    const int vorher = stadt;
    bool gewaehlt = false;
    // A story waiting for this player allows the map only when it stops on a town.
    if (erlaubt && QuestWartetAufMich()) {
        if (!Operand("STADT")) {
            erlaubt = false;
        } else if (mannschaft == 0) {
            const char* ziel = std::strcmp(Questdaten.Stopoperand1.c_str(), "STADT") == 0
                                   ? Questdaten.Stopoperand2.c_str()
                                   : Questdaten.Stopoperand1.c_str();
            for (int t = 0; t < 12; ++t)
                if (std::strcmp(ziel, Zielwoerter[t]) == 0) {
                    stadt = t;
                    gewaehlt = true;
                }
        }
    }
    if (erlaubt && !gewaehlt) {
        if (mannschaft == 2 && !k.AufSee) SetzeWahl(CodeTaverne);
        if (mannschaft == 0 || k.AufSee) {
            Seekarte(stadt);
            if (Unterflagge(s) && Seekartenantwort != 0) k.Ende = true;
        }
    }
    if (stadt != vorher)
        k.Ende = true;
    else if (!WahlOffen() && !k.Ende)
        ZeigeKabine(k, AktuellerSpieler);
    WarteLoslassen();
    NimmFont(FontStandard);
    SetzeTextFarbe(5);
    if (!k.Ende && QuestWartetAufMich() && !Operand("OFFENESEE")) {
        ZeigeKabine(k, AktuellerSpieler);
        Meldung(Texte.WG0043.c_str());
    }
    if (!WahlOffen()) Questdaten.Menuecode = CodeKajuete;
}

void Warten(Kajuete& k) {
    Spieler& s = Spielerliste[AktuellerSpieler];
    LoescheEinblendungen();
    NimmFont(FontStandard);
    if (QuestWartetAufMich() && !Operand("DATUMSZAHL")) {
        const bool ruhetag = k.Stadt == 11 ? Wochentag == 5 : Wochentag == 6;
        if (!ruhetag) {
            ZeigeKabine(k, AktuellerSpieler);
            Meldung(Texte.WG0080.c_str());
            return;
        }
    }
    if (k.AufSee) {
        if (Unterflagge(s)) {
            WaehleWartetage(k.Stadt, AktuellerSpieler);
            if (s.Reisetage > 1) {
                k.Ende = true;
                if (s.Ortscode < 0) ++s.Ortscode;
            }
        }
    } else {
        WaehleReedezeit(k.Stadt, AktuellerSpieler);
        if (s.Reedezeit[k.Stadt] > 0) k.Ende = true;
    }
}

// The sea chest: the picture of its inside until a click.
void ZeigeKiste() {
    LoescheEinblendungen();
    ZeigeOrtsbild(47);
    WarteLoslassen();
    while (MausTasten() == 0) ZeigeStatus();
    WarteLoslassen();
}

}  // namespace

void ZeigeDatum() {
    const int monat = std::clamp<int>(Monat, 0, 11);
    const std::string text = fmt::sprintf("%d.%s %d", Monatstag, Texte.Monatsname[monat].c_str(), Jahr);
    const int farbe = HoleTextFarbe();
    SetzeTextFarbe(0);
    SchreibeText(38, 100, 440, text.c_str(), Zentriert, 1);
    SetzeTextFarbe(1);
    SchreibeText(40, 102, 440, text.c_str(), Zentriert, 0);
    SetzeTextFarbe(farbe);
}

void ZeigeNameUndDatum(int spieler, int x, int y) {
    const int monat = std::clamp<int>(Monat, 0, 11);
    const std::string text = fmt::sprintf("%s, %d. %s %d", Spielerliste[spieler].Name.c_str(), Monatstag,
                                          Texte.Monatsname[monat].c_str(), Jahr);
    const int breite = TextBreite(text.c_str());
    if (x + breite > 640) x = 630 - breite;
    const int farbe = HoleTextFarbe();
    SetzeTextFarbe(0);
    SchreibeText(y, x, breite + 2, text.c_str(), Linksbuendig, 1);
    SetzeTextFarbe(1);
    SchreibeText(y - 1, x - 1, breite + 2, text.c_str(), Linksbuendig, 0);
    SetzeTextFarbe(farbe);
}

void SchreibeKartennamen() {
    NimmFont(FontStandard);
    for (int t = 0; t < 13; ++t) {
        const Hotspot& h = Seekartenklickflaeche[t];
        if (h.An != 1) continue;
        SetzeTextFarbe(1);
        SchreibeText(h.Y + h.H / 2, h.X + h.W + 5, 300, Staedte[t].Name.c_str(), Linksbuendig, 1);
    }
    NimmFont(FontTitel);
}

void Seekarte(int& stadt) {
    const int start = stadt;
    WarteLoslassen();
    Spieler& s = Spielerliste[AktuellerSpieler];
    RlesSet* bruecke = nullptr;
    if (s.Spielerzustand == 2) {
        Seekartenklickflaeche[Irland].An = 1;
        bruecke = LoadBrush("kartebru.bru");
    }
    // The map is drawn with the display off and shown whole with its names.
    BildschirmGehalten = 1;
    BildschirmAus();
    ZeigeOrtsbild(21);
    if (bruecke) ZeigeAmPlatz(bruecke, 0);
    NimmFont(FontTitel);
    ZeigeDatum();
    NimmFont(FontStandard);
    WarteLoslassen();
    MausVerstecken();
    auto nameX = [](const Hotspot& h) {
        int x = h.X + h.W + 10;
        const int breite = TextBreite(Staedte[&h - Seekartenklickflaeche].Name.c_str());
        if (x + breite > 640) x = 630 - breite;
        return std::max(x, 10);
    };
    auto zeichne = [&](int t, int farbe) {
        const Hotspot& h = Seekartenklickflaeche[t];
        const int x = nameX(h), basis = h.Y + FontHoehe();
        const char* name = Staedte[t].Name.c_str();
        SetzeTextFarbe(0);
        SchreibeText(basis - 1, x - 1, TextBreite(name) + 2, name, Linksbuendig, 1);
        SetzeTextFarbe(farbe);
        SchreibeText(basis, x, TextBreite(name) + 2, name, Linksbuendig, 0);
    };
    for (int t = 0; t < 13; ++t)
        if (Seekartenklickflaeche[t].An == 1) zeichne(t, t == start ? 5 : 1);
    BildschirmAn();
    BildschirmGehalten = 0;
    MausZeigen();
    if (start >= 0 && start < 13) {
        const Hotspot& h = Seekartenklickflaeche[start];
        MausSetze(h.X + h.W / 2, h.Y + h.H / 2);
    }
    int hell = -1;
    for (;;) {
        SchirmDurchgang();
        int unter = -1;
        for (int t = 0; t < 13; ++t) {
            const Hotspot& h = Seekartenklickflaeche[t];
            if (h.An == 1 && MausImBereich(h.X, h.Y, h.W, h.H)) unter = t;
        }
        if (unter != hell) {
            MausVerstecken();
            if (hell >= 0) zeichne(hell, hell == start ? 5 : 1);
            if (unter >= 0) zeichne(unter, 2);
            MausZeigen();
            hell = unter;
        }
        const int tasten = MausTasten();
        if ((tasten & 1) && hell >= 0) {
            stadt = hell;
            if (Unterflagge(s) && s.Reisetage == 1 && stadt == start) {
                int8_t antwort = 0;
                const int wahl =
                    ZweiAntworten(Texte.WG0074.c_str(), Texte.Angreifen.c_str(), Texte.Einlaufen.c_str(), &antwort);
                if (wahl == 1) Seekartenantwort = 1;
                if (wahl == 0) Seekartenantwort = 2;
            }
            break;
        }
        if (tasten & 2) break;
        ReicheTasteWeiter();
        VerwirfBehalteneTaste();
        if (WahlOffen()) break;
    }
    WarteLoslassen();
    Seekartenklickflaeche[Irland].An = 0;
    if (bruecke) FreiBrush(bruecke);
}

void ZeigePiratenlogbuch(int spieler) {
    const int farbe = HoleTextFarbe();
    SetzeTextFarbe(0);
    do {
        ZeigeOrtsbild(61);
    } while (MausTasten() != 0);
    MausVerstecken();
    SchreibeText(FontHoehe() + 13, 250, 200, fmt::sprintf("- %s -", Texte.WG0171.c_str()).c_str(), Zentriert, 1);
    SetzeTextFarbe(1);
    SchreibeTextUmriss(440, 60, 160, fmt::sprintf("- %s -", Texte.Karte.c_str()).c_str(), Zentriert, 1, 0);
    NimmFont(FontZweit);
    SetzeTextFarbe(0);
    const int zeile = FontHoehe() + 3;
    if (spieler >= 0 && spieler < 4)
        for (int i = 0; i < 10; ++i)
            SchreibeText(10 + (12 + i) * zeile, 90, 500, Logbuch[spieler][i].c_str(), Linksbuendig, 1);
    MausZeigen();
    while (MausTasten() == 0) ZeigeStatus();
    if (MausImBereich(0, 390, 460, 90)) SetzeWahl(CodeSeekarte);
    WarteLoslassen();
    SetzeTextFarbe(farbe);
    NimmFont(FontStandard);
}

namespace {

/// The player under a flag on his voyage's last day must answer at the map: the door stays shut.
bool LetzterTag(const Spieler& s) {
    return Unterflagge(s) && Seekartenantwort == 0 && s.Reisetage == 1;
}

/// The labels, the door, the pending choice; the cabin is drawn unless a due quest or a choice
/// takes over at once.
void RichteKajueteEin(Kajuete& k, const Spieler& s, int stadt) {
    k.Stadt = stadt;
    k.AufSee = s.Reisetage > 0;
    LoescheEinblendungen();
    const char* labels[8] = {Texte.Karte.c_str(), Texte.Tuer.c_str(),          Texte.Schreibzeug.c_str(),
                             Texte.Buch.c_str(),  Texte.Kiste.c_str(),         Texte.Anschlag.c_str(),
                             Texte.Lampe.c_str(), Texte.Piratenlogbuch.c_str()};
    for (int i = 0; i < 8; ++i) std::snprintf(k.Labels[i], sizeof k.Labels[i], "%s", labels[i]);
    if (LetzterTag(s)) Kajuetenklickflaeche[1].An = 0;
    UebernehmeWahl(CodeKajuete);
    // At sea only the map and the options can be served; any other pending choice would end the
    // cabin at once and the voyage would open it again without end.
    if (k.AufSee && WahlOffen() && Questdaten.Menuecode != CodeSeekarte && Questdaten.Menuecode != CodeOptionen) {
        Questdaten.MenuecodeGesetzt = 0;
        Questdaten.Menuecode = CodeKajuete;
    }
    if (!k.AufSee && QuestFaellig(stadt)) k.Ende = true;
    SetzeTextFarbe(5);
    if (!k.Ende && !WahlOffen()) ZeigeKabine(k, AktuellerSpieler);
}

/// A click into the top left corner offers to end a waiting story.
void FrageNachGeschichtsende() {
    if ((MausTasten() & 1) && MausImBereich(1, 1, 10, 10) && Questdaten.Fortsetzen == 1) {
        int8_t antwort = 0;
        if (FrageJaNein("Sir, wollen Sie die Geschichte beenden und sich wieder Ihren Geschäften widmen?"_437,
                        &antwort) == 1)
            Questdaten.Fortsetzen = 0;
    }
}

void ZeigeSchilder(Kajuete& k) {
    for (int i = 0; i < 8; ++i) {
        const Hotspot& h = Kajuetenklickflaeche[i];
        PruefeSchild(k.Schild, i, h.An == 1 && MausImBereich(h.X, h.Y, h.W, h.H), ZeichneKajuetenlabel,
                     LoescheKajuetenlabel, &k);
    }
}

/// The door or a right click leaves the cabin, except on the last day under a flag.
bool Verlassen(Kajuete& k, const Spieler& s, int stadt) {
    if (!((Geklickt(1) || (MausTasten() & 2)) && !LetzterTag(s))) return false;
    LoescheEinblendungen();
    WarteLoslassen();
    k.Ende = true;
    if (!k.AufSee) QuestFaellig(stadt);
    return true;
}

/// The chest; false when a quest fell due in port instead.
bool OeffneKiste(Kajuete& k, int stadt) {
    if (!k.AufSee && QuestFaellig(stadt)) return false;
    WarteLoslassen();
    if (Gebaeudeaufrufe.Kiste)
        Gebaeudeaufrufe.Kiste(AktuellerSpieler, stadt);
    else
        ZeigeKiste();
    ZeigeKabine(k, AktuellerSpieler);
    return true;
}

/// The writing set opens the options. A loaded game ends the cabin in its own town; a game
/// without ships ends it too. The warehouse and cabin hotspots follow what the options changed.
void OeffneOptionen(Kajuete& k, const Spieler& s, int& stadt, int& ergebnis) {
    LoescheEinblendungen();
    Questdaten.MenuecodeGesetzt = 0;
    Questdaten.Menuecode = CodeOptionen;
    Erhelle(k);
    WarteLoslassen();
    ergebnis = Gebaeudeaufrufe.Spieloptionen ? Gebaeudeaufrufe.Spieloptionen() : 0;
    if (Beenden == 1) k.Ende = true;
    if (ergebnis == 1) {
        k.Ende = true;
        stadt = AktuelleStadt;
    }
    const int hier = AktuelleStadt;
    Gebaeudeklickflaeche[hier][StelleLager].An = s.GesLagerkapazitaet[hier] > 0 ? 1 : 0;
    if (s.AktiveSchiffe < 1) {
        k.Ende = true;
        Gebaeudeklickflaeche[hier][StelleKajuete].An = 0;
    }
    if (!k.Ende && !WahlOffen()) {
        ZeigeKabine(k, AktuellerSpieler);
        Questdaten.Menuecode = CodeKajuete;
    }
}

/// The book opens the ledger; a voyage with days left to sail goes on after it.
void OeffneKontorbuch(Kajuete& k, const Spieler& s) {
    LoescheEinblendungen();
    Erhelle(k);
    WarteLoslassen();
    ZeigeOrtsbild(65);
    if (Gebaeudeaufrufe.Kontorbuch) Gebaeudeaufrufe.Kontorbuch(AktuellerSpieler);
    if (k.AufSee && s.Reisetage > 1)
        k.Ende = true;
    else
        ZeigeKabine(k, AktuellerSpieler);
}

void SchalteLampe(Kajuete& k) {
    if (k.Gedimmt)
        Erhelle(k);
    else
        Dimme(k);
    WarteLoslassen();
}

/// At sea only the map and the options can be served; a choice left by a screen opened from here
/// would end the cabin at once and the voyage would reopen it without end. In port the keys choose.
void NimmWahlEntgegen(const Kajuete& k) {
    if (k.AufSee) {
        if (WahlOffen() && !Code(CodeSeekarte) && !Code(CodeOptionen)) {
            Questdaten.MenuecodeGesetzt = 0;
            Questdaten.Menuecode = CodeKajuete;
        }
    } else {
        ReicheTasteWeiter();
    }
}

}  // namespace

void KajuetenSchirm(int& stadt, int& ergebnis) {
    Spieler& s = Spielerliste[AktuellerSpieler];
    Kajuete k;
    RichteKajueteEin(k, s, stadt);
    ergebnis = 0;
    // The right click that opened the cabin from the town must not close it again, nor the left
    // one on the ship act on the cabin's hotspot under the pointer.
    WarteLoslassen();

    while (!k.Ende) {
        Kajuetenklickflaeche[7].An = Unterflagge(s) ? 1 : 0;
        if (!k.AufSee && QuestFaellig(stadt)) break;
        FrageNachGeschichtsende();
        SchirmDurchgang();
        ZeigeSchilder(k);
        if (Verlassen(k, s, stadt)) break;
        if (Geklickt(4) && !OeffneKiste(k, stadt)) break;
        if (Unterflagge(s) && Seekartenantwort != 0 && s.Reisetage > 0) break;
        if (Geklickt(0) || Code(CodeSeekarte)) {
            KarteAusKajuete(k, stadt);
            if (k.Ende) break;
        }
        if (Geklickt(2) || Code(CodeOptionen)) OeffneOptionen(k, s, stadt, ergebnis);
        if (!k.Ende && Geklickt(3)) OeffneKontorbuch(k, s);
        if (!k.Ende && Geklickt(5)) {
            WarteLoslassen();
            Warten(k);
        }
        if (!k.Ende && Geklickt(6)) SchalteLampe(k);
        if (!k.Ende && Geklickt(7)) {
            LoescheEinblendungen();
            ZeigePiratenlogbuch(AktuellerSpieler);
            ZeigeKabine(k, AktuellerSpieler);
        }
        NimmWahlEntgegen(k);
        VerwirfBehalteneTaste();
        if (WahlOffen() && !k.AufSee) break;
    }
    Erhelle(k);
    WarteLoslassen();
    Kajuetenklickflaeche[7].An = 0;
    Kajuetenklickflaeche[1].An = 1;
    LoescheEinblendungen();
}

Kajuetenwahl KajueteAufSee(int spieler) {
    AktuellerSpieler = static_cast<int8_t>(spieler);
    Spieler& s = Spielerliste[spieler];
    int stadt = s.Standort >= 0 && s.Standort < 13 ? s.Standort : s.Zielstadt;
    const int vorher = stadt;
    int optionen = 0;
    KajuetenSchirm(stadt, optionen);
    // A pending choice from the cabin at sea is not served until the fleet is in port.
    if (WahlOffen() && s.Reisetage > 0) Questdaten.MenuecodeGesetzt = 0;
    Kajuetenwahl wahl;
    wahl.Optionen = optionen == 1 ? 1 : 0;
    if (Seekartenantwort == 1 || Seekartenantwort == 2)
        wahl.Antwort = Seekartenantwort;
    else if (stadt != vorher) {
        wahl.Antwort = 3;
        wahl.NeuesZiel = stadt;
    }
    return wahl;
}

int BieteMeisterAn(int spieler, int stadt) {
    if (spieler < 0 || spieler > 11 || stadt < 0 || stadt > 12) return 0;
    Spieler& s = Spielerliste[spieler];
    bool gebaeude = false, angestellt = false;
    for (const auto& g : Gebaeudeliste)
        if (g.Stadt == stadt && g.Besitzer == spieler) gebaeude = true;
    for (const auto& m : Meister)
        if (m.Stadt == stadt && m.Besitzer == spieler) angestellt = true;
    if (!gebaeude || angestellt) return 0;
    for (auto& m : Meister) {
        if (m.Stadt != stadt || m.Besitzer != Niemand || m.MANUFAKTURPREIS > s.Geld || m.ANZAHLTAGE > 0) continue;
        if (m.Platzbedarf > s.FreieGesLagerkapazitaet[stadt]) continue;
        const int konfession = std::clamp<int>(m.KONFESSIONMFM, 0, 3);
        // Six trades have names; a seventh would have none.
        const char* zunft = m.ZUNFTART >= 0 && m.ZUNFTART < 6 ? Texte.ZunftName[m.ZUNFTART].c_str() : "";
        const std::string frage = fmt::sprintf("%s  %d %s, %s, %s", Texte.WG0041.c_str(), m.ALTERMFM,
                                               Texte.Jahre.c_str(), Texte.Konfessionsname[konfession].c_str(), zunft);
        int8_t antwort = 0;
        if (FrageJaNein(frage.c_str(), &antwort) != 1) return 0;
        Meldung(Texte.WG0035.c_str());
        m.Besitzer = static_cast<int8_t>(spieler);
        s.Geld -= m.MANUFAKTURPREIS;
        s.FreieGesLagerkapazitaet[stadt] -= m.Platzbedarf;
        m.Motivation = 100;
        m.Gekauft = 100;
        m.Arbeiter = 10;
        m.Kasse = 0;
        m.Zustandsbyte = 100;
        return 1;
    }
    return 0;
}
