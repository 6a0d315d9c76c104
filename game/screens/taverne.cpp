// The tavern.
#include "game/screens/taverne.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/screens/gebaeudeschleife.h"
#include "game/screens/schirmschleife.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "present/einblendung.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

namespace {

bool Verfuegbar(const SchiffsPlatz& s) {
    return s.Typ != KeinSchiff && s.Verw != 3;
}
int Typ(const SchiffsPlatz& s) {
    return std::clamp<int>(s.Typ, 0, AnzahlSchiffstypen - 1);
}
int32_t Hoechst(const SchiffsPlatz& s) {
    return s.Verw == 1 ? HoechstbesatzungKrieg[Typ(s)] : Hoechstbesatzung[Typ(s)];
}

struct Besatzung {
    int32_t C = 0, N = 0, M = 0;
};
Besatzung Zaehle(const Spieler& s) {
    Besatzung b;
    for (const auto& schiff : s.Schiffe)
        if (Verfuegbar(schiff)) b.C += schiff.Matr, b.N += Normalbesatzung[Typ(schiff)], b.M += Hoechst(schiff);
    return b;
}

int Meisterindex(int spieler, int stadt) {
    for (int m = 0; m < AnzahlMeister; ++m)
        if (Meister[m].Besitzer == spieler && Meister[m].Stadt == stadt) return m;
    return -1;
}

/// The parchment box of both amount scales; `teiler` 620 with a 10 pixel margin, or 640.
void Skalenbox(const char* text, int32_t maximum, const char* einheit, int32_t& aus, bool seemann) {
    const int scroll = HoleScrollPos();
    const int x = scroll + 160, y = 120;
    // The box stays where it opened: no edge scrolling while it is up.
    ScrollHalt();
    StoppeOrtsanimation();
    RlesSet* unter = HoleBereich(x, y, 320, 240);
    int breite = 320, hoehe = 240;
    ZeichneMenuerahmen(x, y, 320, 240, &breite, &hoehe);
    SetzeTextFarbe(7);
    const char* rest = text;
    for (int z = 0; z < 6 && rest && *rest; ++z) {
        // below the frame's upper roll
        const char* weiter =
            SchreibeText(y + 2 * FontHoehe() + z * (FontHoehe() + 1), x + 5, breite - 10, rest, Linksbuendig, 0);
        if (!weiter || weiter == rest) break;
        rest = weiter;
    }
    const int zeile = y + hoehe - 3 * FontHoehe() - 10;
    // The amount is written over the parchment kept here, not over the picture behind the box.
    const int streifenY = zeile - FontHoehe() - 2;
    RlesSet* streifen = HoleBereich(x + 10, streifenY, 300, FontHoehe() + 6);
    WarteLoslassen();
    int altX = -1;
    int32_t menge = 0;
    for (;;) {
        const int p = MausX() - scroll;
        if (p != altX) {
            if (p < 0)
                menge = 0;
            else if (seemann)
                menge = static_cast<int32_t>(int64_t{maximum} * std::min(std::max(p - 10, 0), 620) / 620);
            else
                menge = static_cast<int32_t>(int64_t{maximum} * p / 640);
            menge = std::clamp(menge, 0, std::max(maximum, 0));
            SetzeTextFarbe(7);
            if (streifen) ZeigeBrush(streifen, 0, x + 10, streifenY);
            SchreibeText(zeile, x + 10, 300, fmt::format("  {} {}", menge, einheit).c_str(), Linksbuendig, 0);
            altX = p;
        }
        const int t = MausTasten();
        if (t & 2) menge = 0;
        if (t & 3) break;
    }
    aus = menge;
    WarteLoslassen();
    if (streifen) FreiBrush(streifen);
    if (unter) {
        ZeigeBrush(unter, 0, x, y);
        FreiBrush(unter);
    }
    SetzeScrollPos(scroll, 4);
    StarteOrtsanimation();
    SetzeTextFarbe(0);
}

}  // namespace

int32_t Anheuergrenze(int spieler) {
    VerteileMannschaft(spieler);
    const Spieler& s = Spielerliste[spieler];
    Besatzung b = Zaehle(s);
    if (int64_t{RaumJeMann} * b.M > s.FRaum) b.M = s.FRaum / RaumJeMann;
    if (int64_t{GewichtJeMann} * b.M > s.FKap) b.M = s.FKap / GewichtJeMann;
    int32_t e = std::max(b.M - b.N, 0);
    while (e > 0 && (int64_t{GewichtJeMann} * e > s.FKap || int64_t{RaumJeMann} * e > s.FRaum)) --e;
    return std::max(e + b.N - b.C, 0);
}

int32_t HeuereMatrosenAn(int spieler, int32_t a) {
    a = std::clamp(a, 0, Anheuergrenze(spieler));
    if (a <= 0) return 0;
    Spieler& s = Spielerliste[spieler];
    if (a < 50)
        s.Proviantstand = std::min(s.Proviantstand + Zufall(4) * a, 100);
    else
        s.Proviantstand = 100;
    s.FKap -= GewichtJeMann * a;
    s.FRaum -= RaumJeMann * a;
    int32_t rest = a;
    while (rest > 0) {
        bool platz = false;
        for (auto& schiff : s.Schiffe) {
            if (rest <= 0) break;
            if (!Verfuegbar(schiff) || schiff.Matr >= Hoechst(schiff)) continue;
            ++schiff.Matr, --rest, platz = true;
        }
        if (!platz) break;
    }
    // Nobody hired is lost: what found no berth stays aboard the first ship.
    for (auto& schiff : s.Schiffe)
        if (rest > 0 && Verfuegbar(schiff)) schiff.Matr += rest, rest = 0;
    return a;
}

int32_t Entlassbar(int spieler) {
    int32_t d = 0;
    for (const auto& schiff : Spielerliste[spieler].Schiffe)
        if (schiff.Typ != KeinSchiff) d += std::max(schiff.Matr - Normalbesatzung[Typ(schiff)], 0);
    return d;
}

int32_t EntlasseMatrosen(int spieler, int32_t a) {
    a = std::clamp(a, 0, Entlassbar(spieler));
    Spieler& s = Spielerliste[spieler];
    s.FKap += GewichtJeMann * a;
    s.FRaum += RaumJeMann * a;
    int32_t rest = a;
    while (rest > 0) {
        bool weg = false;
        for (auto& schiff : s.Schiffe) {
            if (rest <= 0) break;
            if (schiff.Typ == KeinSchiff || schiff.Matr <= Normalbesatzung[Typ(schiff)]) continue;
            --schiff.Matr, --rest, weg = true;
        }
        if (!weg) break;
    }
    return a;
}

int32_t AendereTavernenknechte(int spieler, int stadt, int32_t d) {
    const int m = Meisterindex(spieler, stadt);
    if (m < 0) return 0;
    int32_t& knechte = Meister[m].Arbeiter;
    const int32_t mehr = std::max(Spielerliste[spieler].GesLagerkapazitaet[stadt] / 1000 - knechte, 0);
    d = std::clamp(d, -knechte, mehr);
    knechte += d;
    return d;
}

void MatrosenSkala(const char* text, int32_t maximum, int, int32_t& aus) {
    Skalenbox(text, maximum, Texte.Matrosen.z, aus, true);
}

void KnechteSkala(const char* text, int32_t maximum, int, int32_t& aus) {
    // A negative room (more labourers than warehouse) offers nothing rather than dismissing.
    Skalenbox(text, std::max(maximum, 0), Texte.Knechte.z, aus, false);
}

void MatrosenAnheuern(int stadt, int spieler) {
    VerteileMannschaft(spieler);
    const int32_t c = Zaehle(Spielerliste[spieler]).C;
    const int32_t n = Zaehle(Spielerliste[spieler]).N;
    const int32_t h = Anheuergrenze(spieler);
    int8_t wahl = 3;
    const int antwort = ZweiAntworten(Texte.WG0058.z, Texte.Entlassen.z, Texte.Einstellen.z, &wahl);
    if (antwort == 1) {
        if (n < c) {
            int32_t a = 0;
            MatrosenSkala(Texte.WG0065.z, Entlassbar(spieler), 0, a);
            EntlasseMatrosen(spieler, a);
        } else {
            Meldung(n == c ? Texte.WG0059.z : Texte.WG0060.z);
        }
    } else if (antwort == 0) {
        if (h > 0) {
            int32_t a = 0;
            MatrosenSkala(Texte.WG0064.z, h, 0, a);
            HeuereMatrosenAn(spieler, a);
        } else {
            Meldung(Texte.WG0061.z);
        }
    }
    VerteileMannschaft(spieler);
    Spieler& s = Spielerliste[spieler];
    int32_t summe = 0;
    for (const auto& schiff : s.Schiffe)
        if (schiff.Typ != KeinSchiff) summe += schiff.Matr;
    if (stadt == Irland && summe > c && s.Spielerzustand == 2) {
        bool erstes = true;
        for (auto& schiff : s.Schiffe) {
            if (!Verfuegbar(schiff)) continue;
            schiff.Matr = erstes ? c : 0;
            erstes = false;
        }
        Questdaten.GeparkteMannschaft = summe;
        VerteileMannschaft(spieler);
        Questdaten.GeparkteMannschaftGesetzt = 1;
    }
    if (summe != c && s.Spielerzustand != 2)
        Meldung(fmt::format("{} {} {}", Texte.WG0062.z, summe, Texte.Pfund.z).c_str());
    BerechneLadung(spieler);
}

void KnechteAnheuern(int stadt, int spieler) {
    const int m = Meisterindex(AktuellerSpieler, stadt);
    if (m < 0) {
        Meldung(Texte.WG0128.z);
        return;
    }
    int8_t wahl = 3;
    const std::string frage = fmt::format("{} {}", Texte.WG0125.z, Meister[m].Arbeiter);
    const int antwort = ZweiAntworten(frage.c_str(), Texte.Entlassen.z, Texte.Einstellen.z, &wahl);
    int32_t a = 0;
    if (antwort == 1) {
        KnechteSkala(Texte.WG0142.z, Meister[m].Arbeiter, 0, a);
        AendereTavernenknechte(spieler, stadt, -a);
        Meldung(fmt::format("{} {}", Texte.WG0126.z, Meister[m].Arbeiter).c_str());
    } else if (antwort == 0) {
        KnechteSkala(Texte.WG0142.z, Spielerliste[spieler].GesLagerkapazitaet[stadt] / 1000 - Meister[m].Arbeiter, 0,
                     a);
        AendereTavernenknechte(spieler, stadt, a);
        Meldung(fmt::format("{} {}", Texte.WG0127.z, Meister[m].Arbeiter).c_str());
    }
}

void TavernenSchirm(int stadt) {
    const int spieler = AktuellerSpieler;
    Spieler& s = Spielerliste[spieler];
    const char* texte[8];
    for (int i = 0; i < 8; ++i) texte[i] = Texte.Taverne_KL[i].z;
    auto schalte = [](int i, int8_t an) {
        for (auto& v : Tavernenklickflaeche) v[i].An = an;
    };
    const bool frei = s.Kapitaene < 4 && Questdaten.Tagessperren[spieler][4] == 0;
    if (s.Spielerzustand == 2 && (stadt == Algier || stadt == Irland) && Zufall(100) < 50 && frei) schalte(6, 1);
    if (s.Spielerzustand != 2 && Zufall(100) < 50 && frei) schalte(7, 1);
    UebernehmeWahl(CodeTaverne);
    if (QuestFaellig(stadt) == 0) {
        WarteLoslassen();
        const int variante = std::clamp(ZeigeTaverne(stadt, 447), 0, 2);
        for (;;) {
            const int wahl = WarteAufGebaeudeklick(stadt, Tavernenklickflaeche[variante], 8, texte, 1088);
            if (wahl < 0 || wahl == 4) {
                if (wahl == SchleifeRechts || wahl == 4) QuestFaellig(stadt);
                break;
            }
            // Every hotspot asks for a due story first; the innkeeper's dialog follows only without one.
            if (QuestFaellig(stadt)) break;
            if (wahl == 1) {
                LoescheEinblendungen();
                if (s.GesLagerkapazitaet[stadt] > 0) {
                    int8_t w = 3;
                    const int a = ZweiAntworten(Texte.WG0143.z, Texte.Matrosen.z, Texte.Knechte.z, &w);
                    if (a == 1) MatrosenAnheuern(stadt, spieler);
                    if (a == 0) KnechteAnheuern(stadt, spieler);
                } else {
                    MatrosenAnheuern(stadt, spieler);
                }
            }
        }
    }
    WarteLoslassen();
    schalte(6, 0);
    schalte(7, 0);
    LoescheEinblendungen();
}
