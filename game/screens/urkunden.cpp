// The court: rankings and documents.
#include "game/screens/urkunden.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/screens/stadtseiten.h"
#include "game/state/datendateien.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/szene.h"
#include "game/ui/tasten.h"
#include "game/world/aufgaben.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"

namespace {

constexpr int Minister = Niemand;  // position 0 and every place not yet taken

bool Mensch(int m) {
    return m >= 0 && m < AnzahlMenschen;
}
bool Haendler(int m) {
    return m >= 0 && m < AnzahlSpieler12;
}
bool Computerhaendler(int m) {
    return Haendler(m) && Spielerliste[m].Spielerstatus == 1;
}
int Sperre(int m, int byte) {
    return Mensch(m) ? Questdaten.Questsperren[m][byte] : 0;
}

void SetzeMinistername() {
    Rangnamen[0].Setze(Questdaten.Questsperren[0][5] == 0 ? "Sir Tolland" : "Sir Harrowmere");
}

void Tausche(int a, int b) {
    std::swap(NeueRangfolge[a], NeueRangfolge[b]);
    std::swap(Rangnamen[a], Rangnamen[b]);
}

}  // namespace

void SchreibeTextblockLinks(int x, int y, int breite, int hoehe, const char* text, int farbe, int umriss) {
    if (!text) return;
    SetzeTextFarbe(farbe);
    const int zeile = FontHoehe() + 1;
    const char* rest = text;
    for (int yy = y; rest && *rest && yy - y <= hoehe; yy += zeile) {
        const char* weiter = umriss == 1 ? SchreibeTextUmriss(yy, x, breite, rest, Linksbuendig, 1, 0)
                                         : SchreibeText(yy, x, breite, rest, Linksbuendig, 1);
        if (!weiter || weiter == rest) break;
        rest = weiter;
    }
    SetzeTextFarbe(0);
}

const char* Urkundenschluessel(int typ, int stadt) {
    if (stadt == -1) return "f00";
    switch (typ) {
        case 1: return "a00";
        case 2: return "b01";
        case 3: return "c01";
        case 12: return "b02";
        case 13:
        case 23: return "c02";
        case 32: return "d00";
        case 21: return "e00";
        default: return "a00";
    }
}

int Urkundentyp(int stufeStadt, int stufeSpieler) {
    if (stufeSpieler == 0 && stufeStadt >= 1 && stufeStadt <= 3) return stufeStadt;
    if (stufeStadt == 3 && stufeSpieler == 2) return 32;
    if (stufeStadt == 2 && stufeSpieler == 1) return 21;
    // Combinations the ceremony names no document for: a rise by two levels, or a lower title.
    if (stufeStadt == 3 && stufeSpieler == 1) return 13;
    if (stufeStadt < stufeSpieler) return 12;
    return 0;
}

void ZeigeUrkunde(const char* datei, int spieler, int stadt, int typ) {
    char* text = nullptr;
    LadeUrkundentext(datei, text, Urkundenschluessel(typ, stadt));
    if (!text) return;  // a missing document shows the page without text
    std::string ganz = text;
    ScrmFree(text);
    const size_t dollar = ganz.find('$');
    std::string titel = ganz.substr(0, std::min<size_t>(dollar == std::string::npos ? ganz.size() : dollar, 91));
    if (dollar <= 91) ganz[dollar] = ' ';
    const size_t platz = ganz.find("<SPIELERNAME>");
    if (platz != std::string::npos) ganz.replace(platz, 13, Spielerliste[spieler].Name.z);
    if (!titel.empty()) {
        const size_t t = ganz.find(titel);
        if (t != std::string::npos) ganz.replace(t, titel.size(), "  ");
    }
    NimmFont(FontZweit);
    SchreibeTextblockLinks(150, 70, 340, 350, titel.c_str(), 0, 0);
    SchreibeTextblockLinks(150, 100, 340, 350, ganz.c_str(), 0, 0);
    NimmFont(FontStandard);
}

int AmHof(int m) {
    if (!Mensch(m)) return 0;
    const Spieler& s = Spielerliste[m];
    return s.Spielerstatus == 0 && s.Reisetage <= 0 && s.Standort == London && s.Zielstadt == London &&
                   s.Kerkertage[London] <= 0
               ? 1
               : 0;
}

void StarteRangfolge() {
    // Every place starts empty, the last one too: a place nobody takes must not name merchant 0.
    for (int i = 0; i < 12; ++i) {
        Rangfolge[i] = Minister;
        NeueRangfolge[i] = Minister;
        Rangnamen[i].Setze("");
    }
    SetzeMinistername();
    int platz = 1;
    for (int m = 1; m < AnzahlSpieler12 && platz < 12; ++m) {
        if (Spielerliste[m].Spielerstatus != 1) continue;
        Rangfolge[platz] = m;
        Rangnamen[platz].Setze(Spielerliste[m].Name.Sicht());
        ++platz;
    }
    for (int p = 0; p < AnzahlMenschen; ++p) {
        const int8_t st = Spielerliste[p].Spielerstatus;
        if (st != 0 && st != 2) continue;
        Rangfolge[8 + p] = p;
        Rangnamen[8 + p].Setze(Spielerliste[p].Name.Sicht());
    }
    for (int i = 1; i < 12; ++i) NeueRangfolge[i] = Rangfolge[i];
    MinisterRangfolge();
}

void MinisterRangfolge() {
    SetzeMinistername();
    int angebot = -1;
    int aufstieg = 0;
    for (int i = 1; i < 12; ++i) {
        const int m = Rangfolge[i];
        if (!Mensch(m) || Spielerliste[m].Spielerstatus != 0) continue;
        if (Sperre(m, 8) == 1) Rangnamen[0].Setze(Spielerliste[m].Name.Sicht());
        if (AmHof(m) && Sperre(m, 8) == 0) PruefeAufstieg(m, angebot);
        const int rang = Spielerliste[m].Rang;
        if ((Jahr >= 1560 && i > 9) || (Jahr >= 1568 && i > 5) || (Jahr >= 1577 && i > 3 && rang > 1) ||
            (Jahr >= 1583 && i > 1 && rang > 2))
            aufstieg = 1;
        const bool obenComputer = i > 1 && Computerhaendler(NeueRangfolge[i - 1]);
        if (angebot >= 0 && angebot < AnzahlStaedte) {
            const Stadt& t = Staedte[angebot];
            const Titel& titel = Titelstand[m];
            const bool frei = t.AmtVergeben == 0;
            const bool eigene = titel.Stadt == angebot;
            if (aufstieg && obenComputer && frei && !eigene && t.Amtsklasse > titel.Stufe) {
                Tausche(i, i - 1);
            } else if (aufstieg && eigene && t.Amtsklasse == titel.Stufe) {
                Rangnamen[i].Setze(Spielerliste[m].Name.Sicht());
            } else if (frei && !eigene && t.Amtsklasse < titel.Stufe && i < 11 && Haendler(NeueRangfolge[i + 1])) {
                Tausche(i, i + 1);
            }
        } else if (aufstieg && obenComputer) {
            Tausche(i, i - 1);
        }
    }
    for (int i = 1; i < 12; ++i) Rangfolge[i] = NeueRangfolge[i];
}

int VergleicheRang(const void* a, const void* b) {
    const int32_t x = static_cast<const int32_t*>(a)[1], y = static_cast<const int32_t*>(b)[1];
    return x > y ? -1 : (x < y ? 1 : 0);
}

void StadtRangliste() {
    WarteLoslassen();
    int32_t paare[12][2];
    for (int t = 0; t < 12; ++t) paare[t][0] = t, paare[t][1] = Staedte[t].Wohlstand;
    std::qsort(paare, 12, sizeof paare[0], VergleicheRang);
    ZeigeOrtsbild(39);
    ZeigeBild(0);  // the same picture again: draw it anew under this page
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    const int zeile = FontHoehe() + 3;
    SchreibeText(150 - 3 * zeile, 150, 340, Texte.WG0185.z, Zentriert, 1);
    SchreibeText(150 - zeile, 350, 200, Texte.WG0186.z, Linksbuendig, 1);
    for (int k = 0; k < 12; ++k) {
        const int y = 150 + k * zeile;
        SchreibeText(y, 150, 200, Staedte[paare[k][0]].Name.z, Linksbuendig, 1);
        const std::string wert = fmt::format("{:3.2f}", paare[k][1] / 100.0);
        SchreibeText(y, 350, 140, wert.c_str(), Linksbuendig, 1);
    }
    WarteAufSpieler();
}

void ZeigeRangliste() {
    WarteLoslassen();
    ZeigeOrtsbild(39);
    ZeigeBild(0);
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    SchreibeText(150 - 2 * FontHoehe(), 150, 340, Texte.WG0187.z, Linksbuendig, 1);
    MinisterRangfolge();
    const int zeile = FontHoehe() + 3;
    SchreibeText(150, 150, 340, Rangnamen[0].z, Linksbuendig, 1);
    static constexpr int Farben[4] = {1, 2, 5, 4};
    int n = 1;
    for (int k = 1; k < 12; ++k) {
        const int m = NeueRangfolge[k];
        if (!Haendler(m)) continue;
        const int y = 150 + n * zeile;
        if (Mensch(m) && (Spielerliste[m].Spielerstatus == 0 || Spielerliste[m].Spielerstatus == 2) &&
            Spielerliste[m].Reisetage <= 0 && Spielerliste[m].Standort == London &&
            Spielerliste[m].Zielstadt == London && Spielerliste[m].Kerkertage[London] <= 0 && Sperre(m, 8) == 0) {
            SetzeTextFarbe(Farben[m]);
            SchreibeTextUmriss(y, 150, 340, Rangnamen[k].z, Linksbuendig, 1, 0);
            ++n;
        } else if (Spielerliste[m].Spielerstatus == 1) {
            SetzeTextFarbe(0);
            SchreibeText(y, 150, 340, Rangnamen[k].z, Linksbuendig, 1);
            ++n;
        }
    }
    SetzeTextFarbe(0);
    WarteAufSpieler();
}

void NimmTitelAn(int spieler, int stadt) {
    Titel& titel = Titelstand[spieler];
    if (titel.Stadt >= 0 && titel.Stadt < AnzahlStaedte) {
        Staedte[titel.Stadt].AmtVergeben = 0;
        Staedte[titel.Stadt].Amtsinhaber = -1;
    }
    Staedte[stadt].Amtsinhaber = static_cast<int8_t>(spieler);
    Staedte[stadt].AmtVergeben = 1;
    titel.Stufe = Staedte[stadt].Amtsklasse;
    Spielerliste[spieler].Rang = Staedte[stadt].Amtsklasse;
    titel.Stadt = static_cast<int8_t>(stadt);
}

void VerliereTitel(int spieler) {
    Titel& titel = Titelstand[spieler];
    if (titel.Stadt >= 0 && titel.Stadt < AnzahlStaedte) {
        Staedte[titel.Stadt].AmtVergeben = 0;
        Staedte[titel.Stadt].Amtsinhaber = -1;
    }
    titel.Stufe = 0;
    Spielerliste[spieler].Rang = 0;
    titel.Stadt = -1;
    ++titel.Verluste;
}

void UrkundenVerleihung() {
    ZeigeOrtsbild(31);
    NimmFont(FontStandard);
    SchreibeText(30, 20, 600, Texte.WG0307.z, Zentriert, 1);
    WarteRetrace(140);
    SpieleSpielanimation("animkori.z06");
    StadtRangliste();
    ZeigeRangliste();
    for (int p = 0; p < AnzahlMenschen; ++p) {
        if (!AmHof(p)) continue;
        int t = -2;
        PruefeAufstieg(p, t);
        WarteLoslassen();
        const Titel& titel = Titelstand[p];
        if (t >= 0 && t < AnzahlStaedte && Staedte[t].AmtVergeben == 0 && titel.Stadt != t &&
            Staedte[t].Amtsklasse != titel.Stufe) {
            ZeigeOrtsbild(44);
            ZeigeBild(0);
            ZeigeUrkunde("urkunden.txt", p, t, Urkundentyp(Staedte[t].Amtsklasse, titel.Stufe));
            WarteAufSpieler();
            const std::string frage = fmt::format("{} {}", Spielerliste[p].Name.z, Texte.WG0188.z);
            int8_t antwort = 0;
            if (FrageJaNein(frage.c_str(), &antwort) == 1) NimmTitelAn(p, t);
        } else if (t == -1 && titel.Stufe > 0) {
            VerliereTitel(p);
            // The loss is a document of its own, on the document picture and read until a click.
            ZeigeOrtsbild(44);
            ZeigeBild(0);
            ZeigeUrkunde("urkunden.txt", p, -1, 0);
            WarteAufSpieler();
        }
    }
    Jahreschronik();
    ZeigeOrtsbild(31);
    SetzeTextFarbe(1);
    SchreibeText(30, 20, 600, Texte.WG0190.z, Zentriert, 1);
    WarteRetrace(140);
    SetzeTextFarbe(0);
    SpieleSpielanimation("animkori.z20");
    ZeigeOrtsbild(43);
}
