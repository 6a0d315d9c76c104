// The warehouse screens.
#include "game/screens/lagerschirm.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/screens/gebaeudeschleife.h"
#include "game/screens/haendler.h"
#include "game/screens/schirmschleife.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/hotspots.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "game/world/gebaeude.h"
#include "game/world/ware.h"
#include "platform/cp437.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

namespace {

int32_t Schmal(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int HatMeister(int spieler, int stadt) {
    for (const Manufakturmeister& m : Meister)
        if (m.Besitzer == spieler && m.Stadt == stadt) return 1;
    return 0;
}

int32_t MaxVerladen(int richtung, int stadt, int ware) {
    const Spieler& s = Spielerliste[AktuellerSpieler];
    const int32_t e = Einheit(ware);
    int64_t n = 0;
    if (richtung == 0) {
        n = std::min<int64_t>(std::max(s.FKap, 0) / e, s.Lagerbestand[stadt][ware] / e);
        if (Volumen(ware) > 0) n = std::min<int64_t>(n, std::max(s.FRaum, 0) / Volumen(ware));
    } else {
        // The smaller of cargo and free warehouse room, in whole units: comparing the two by
        // volume let more in than there was room for.
        n = std::min<int64_t>(s.Ladung[ware], s.FreieGesLagerkapazitaet[stadt]) / e;
    }
    return Schmal(std::max<int64_t>(n, 0));
}

void Verlade(int richtung, int stadt, int ware, int32_t einheiten) {
    einheiten = std::clamp(einheiten, 0, MaxVerladen(richtung, stadt, ware));
    if (einheiten == 0) return;
    Spieler& s = Spielerliste[AktuellerSpieler];
    const int32_t k = einheiten * Einheit(ware);
    const int32_t v = einheiten * Volumen(ware);
    float& preis = Einkaufspreis[AktuellerSpieler][ware];
    if (richtung == 0) {
        const double c = s.Ladung[ware];
        preis = static_cast<float>((c * preis + static_cast<double>(Staedte[stadt].Preis[ware]) * k) / (c + k));
        s.Lagerbestand[stadt][ware] -= k;
        s.Ladung[ware] += k;
        s.FKap -= k, s.Qkap -= k;
        s.FRaum -= v, s.QRaum -= v;
        s.FreieGesLagerkapazitaet[stadt] += k;
    } else {
        // What stays aboard was bought at the same average; all of it gone leaves no average.
        if (s.Ladung[ware] == k) preis = 0;
        s.Ladung[ware] -= k;
        s.Lagerbestand[stadt][ware] += k;
        s.FKap += k, s.Qkap += k;
        s.FRaum += v, s.QRaum += v;
        s.FreieGesLagerkapazitaet[stadt] -= k;
    }
}

int32_t Gebaeudereparaturkosten(int gebaeude, int stadt, int32_t p) {
    const Gebaeude& g = Gebaeudeliste[gebaeude];
    const int64_t c = g.NutzKapazitaet / 1000;
    const int64_t ziel = g.Zustand + p;
    return Schmal(p * c + ziel * (p * c / 100) * (Staedte[stadt].Wohlstand + 100) / 100);
}

int32_t GroessteGebaeudereparatur(int spieler, int gebaeude, int stadt) {
    int32_t p = std::max(100 - Gebaeudeliste[gebaeude].Zustand, 0);
    for (;;) {
        const int32_t kosten = Gebaeudereparaturkosten(gebaeude, stadt, p);
        if (kosten <= Spielerliste[spieler].Geld || kosten <= 0 || p <= 0) break;
        --p;
    }
    return std::max(p, 0);
}

int32_t Gebaeudereparaturtage(int gebaeude, int stadt, int32_t p) {
    const int32_t tage = static_cast<int32_t>(p / 1.2);
    return Gebaeudereparaturkosten(gebaeude, stadt, p) > 0 ? std::max(tage, 1) : tage;
}

int BestelleGebaeudereparatur(int spieler, int gebaeude, int stadt, int32_t p) {
    const int32_t kosten = Gebaeudereparaturkosten(gebaeude, stadt, p);
    Spieler& s = Spielerliste[spieler];
    // The largest repair offered is one whose cost equals the money: it is accepted.
    if (kosten > s.Geld) {
        Meldung(Texte.WG0039.z);
        return 0;
    }
    Gebaeude& g = Gebaeudeliste[gebaeude];
    g.Reparatur = p;
    g.Reparaturtage = Gebaeudereparaturtage(gebaeude, stadt, p);
    s.Geld -= kosten;
    return 1;
}

int32_t AendereKnechte(int spieler, int meister, int32_t d) {
    Manufakturmeister& m = Meister[meister];
    int32_t& frei = Spielerliste[spieler].FreieGesLagerkapazitaet[m.Stadt];
    d = std::clamp(d, -m.Arbeiter, std::max(frei / 500 - m.Arbeiter, 0));
    if (d == 0) return 0;
    m.Arbeiter += d;
    int32_t& ansehen = Staedte[m.Stadt].AnsehenStadt[spieler];
    ansehen = static_cast<int32_t>(ansehen + 0.25 * d);
    frei -= 500 * d;
    return d;
}

int32_t AendereMeisterlohn(int meister, int32_t d) {
    Manufakturmeister& m = Meister[meister];
    d = std::clamp(d, -m.LOHNMFM, std::max(m.MANUFAKTURPREIS / 100 - m.LOHNMFM, -m.LOHNMFM));
    m.LOHNMFM += d;
    return d;
}

int32_t AendereKnechtelohn(int meister, int32_t d) {
    Manufakturmeister& m = Meister[meister];
    d = std::clamp(d, -m.LOHNKNECHTE, std::max(m.MANUFAKTURPREIS / 200 - m.LOHNKNECHTE, -m.LOHNKNECHTE));
    m.Motivation = std::clamp(m.Motivation + 4 * d, 0, 200);
    m.LOHNKNECHTE += d;
    return d;
}

int32_t BewegeKasse(int spieler, int meister, int32_t d) {
    Manufakturmeister& m = Meister[meister];
    int32_t& geld = Spielerliste[spieler].Geld;
    d = std::clamp(d, -std::max(m.Kasse, 0), std::max(geld, 0));
    geld -= d;
    m.Kasse += d;
    return d;
}

namespace {

int ZunftartHier(int spieler, int stadt) {
    int art = -1;
    for (const Manufakturmeister& m : Meister)
        if (m.Besitzer == spieler && m.Stadt == stadt) art = m.ZUNFTART;
    return art;
}

/// The loading book's pages: 0..2 goods, 3 buildings, 4 manufactory.
struct Ladebuch {
    int Spieler = 0, Stadt = 0;
    int Seite = 0;
    int Richtung = 1;
    int Fh = 10;

    int Zeile(int r) const { return 120 + (Fh + 1) * r; }

    /// A goods page: the fleet's and the warehouse's gauges, the capacities and ten goods.
    void ZeigeLagerliste() {
        const ::Spieler& s = Spielerliste[Spieler];
        // Fill gauges in tenths, 10 shown as 9; nothing to fill gives 0.
        const int64_t h = int64_t{s.GRaum} - int64_t{RaumJeMann} * GesamtMannschaft(Spieler);
        const int64_t c = s.GesLagerkapazitaet[Stadt];
        const auto stufe = [](int64_t gesamt, int64_t frei) {
            return gesamt < 1 ? 0 : static_cast<int>(std::clamp<int64_t>((gesamt - frei) * 100 / gesamt / 10, 0, 9));
        };
        ZeigeAmOrt(SchiffPegel, stufe(h, s.FRaum));
        ZeigeAmOrt(LagerPegel, stufe(c, s.FreieGesLagerkapazitaet[Stadt]));
        NimmFont(FontStandard);
        SetzeTextFarbe(0);
        SchreibeText(70 - Fh, 50, 400, "Waren verladen", Linksbuendig, 1);
        // The capacities in the second font, the rows and the maximum in the standard one.
        NimmFont(FontZweit);
        SchreibeText(Zeile(0), 68, 240, fmt::format("{}:", Texte.Kapazitaet.z).c_str(), Rechtsbuendig, 1);
        SetzeTextFarbe(4);
        // The right page's captions begin behind the book's spine (x 326 to 345).
        SchreibeText(Zeile(0), 350, 258,
                     fmt::format("{} {} l", Texte.Haeuser.z, s.FreieGesLagerkapazitaet[Stadt]).c_str(), Linksbuendig,
                     1);
        SetzeTextFarbe(0);
        SchreibeText(Zeile(11), 350, 258, fmt::format("{} {} kg {} l", Texte.Schiff.z, s.FKap, s.FRaum).c_str(),
                     Linksbuendig, 1);
        NimmFont(FontStandard);
        for (int r = 0; r < 10; ++r) {
            const int g = Seite * 10 + r;
            SchreibeText(Zeile(r + 1), 68, 210, Texte.Ware[g].z, Linksbuendig, 1);
            SetzeTextFarbe(4);
            SchreibeText(Zeile(r + 1), 328, 140, fmt::format(" {} ", s.Lagerbestand[Stadt][g] / Einheit(g)).c_str(),
                         Zentriert, 1);
            SetzeTextFarbe(0);
            SchreibeText(Zeile(r + 1), 468, 140, fmt::format(" {} ", s.Ladung[g] / Einheit(g)).c_str(), Zentriert, 1);
            if (Warenbrush) ZeigeBrush(Warenbrush, Warentypen[g].Icon, 282, Zeile(r + 1) - Fh);
        }
        SchreibeText(412 - Fh, 340, 85, Texte.Max.z, Linksbuendig, 1);
        ZeichneRichtung();
    }

    /// The direction word: which way a chosen amount goes.
    void ZeichneRichtung() const {
        SchreibeText(412 - Fh, 68, RichtungBreite(), Richtung == 0 ? Texte.InsSchiff.z : Texte.InsLager.z, Linksbuendig,
                     1);
    }
    int RichtungBreite() const { return std::max(TextBreite(Texte.InsSchiff.z), TextBreite(Texte.InsLager.z)) + 4; }

    void ZeichneHaeuser() {
        NimmFont(FontStandard);
        SetzeTextFarbe(0);
        SchreibeText(70 - Fh, 50, 400, "Lagerhäuser"_437, Linksbuendig, 1);
        SchreibeText(Zeile(0), 68, 240, Texte.Kapazitaet.z, Linksbuendig, 1);
        SchreibeText(Zeile(0), 328, 280, Texte.Zustand.z, Linksbuendig, 1);
        int r = 0;
        for (const Gebaeude& g : Gebaeudeliste) {
            if (g.Besitzer != Spieler || g.Stadt != Stadt || r >= 10) continue;
            ++r;
            SetzeTextFarbe(0);
            SchreibeText(Zeile(r), 68, 240, fmt::format("{} {}", g.NutzKapazitaet / 1000, Texte.Kubikmeter.z).c_str(),
                         Linksbuendig, 1);
            SetzeTextFarbe(g.Zustand < 30 ? 2 : 0);
            std::string zustand = fmt::format(" {} %", g.Zustand);
            if (g.Reparaturtage > 0) zustand += fmt::format(" {} {}", g.Reparaturtage, Texte.Tage.z);
            SchreibeText(Zeile(r), 328, 280, zustand.c_str(), Linksbuendig, 1);
        }
        SetzeTextFarbe(0);
    }

    int MeisterHier() const {
        for (int m = 0; m < AnzahlMeister; ++m)
            if (Meister[m].Besitzer == Spieler && Meister[m].Stadt == Stadt) return m;
        return -1;
    }

    void ZeichneZunft() {
        NimmFont(FontStandard);
        SetzeTextFarbe(0);
        SchreibeText(70 - Fh, 50, 400, "Zunft", Linksbuendig, 1);
        const int k = MeisterHier();
        if (k < 0) return;
        const Manufakturmeister& m = Meister[k];
        const ::Spieler& s = Spielerliste[Spieler];
        auto links = [&](int r, const std::string& t, int a = Linksbuendig) {
            SchreibeText(Zeile(r), 68, 240, t.c_str(), a, 1);
        };
        auto rechts = [&](int r, const std::string& t, int a = Linksbuendig) {
            SchreibeText(Zeile(r), 328, 280, t.c_str(), a, 1);
        };
        links(1, Staedte[Stadt].Name.z, Zentriert);
        links(3, fmt::format("{} :", Texte.Manufaktur.z));
        SetzeTextFarbe(4);
        // A guild kind past the six names has none.
        links(4, m.ZUNFTART >= 0 && m.ZUNFTART < 6 ? Texte.ZunftName[m.ZUNFTART].z : "", Zentriert);
        SetzeTextFarbe(0);
        links(6, fmt::format("{} : {} %", Texte.Motivation.z, m.Motivation));
        links(7, fmt::format("{} : {}", Texte.Knechte.z, m.Arbeiter));
        links(9, fmt::format("{} : {} {}", Texte.Preis.z, m.MANUFAKTURPREIS, Texte.Pfund.z));
        links(11, fmt::format("{} :", Texte.Konfession.z));
        SetzeTextFarbe(4);
        links(12, m.KONFESSIONMFM >= 0 && m.KONFESSIONMFM < 3 ? Texte.Konfessionsname[m.KONFESSIONMFM].z : "",
              Zentriert);
        SetzeTextFarbe(0);
        rechts(1, fmt::format("{}:", Texte.WG0040.z), Zentriert);
        rechts(3, fmt::format("{} : {} {}", Texte.Mfm.z, m.LOHNMFM, Texte.Pfund.z));
        rechts(4, fmt::format("{} : {} {}", Texte.Knechte.z, m.LOHNKNECHTE, Texte.Pfund.z));
        rechts(5, fmt::format("{} : {} {}", Texte.Summe.z, int64_t{m.LOHNKNECHTE} * m.Arbeiter + m.LOHNMFM,
                              Texte.Pfund.z));
        rechts(7, fmt::format("{} in {}", Texte.Kassenbest.z, Texte.Pfund.z), Zentriert);
        // Caption and amount in boxes of their own: each write clears its box. The amounts end left of
        // the page buttons.
        const auto kasse = [&](int r, const char* titel, int32_t betrag) {
            SchreibeText(Zeile(r), 328, 130, fmt::format("{}:", titel).c_str(), Linksbuendig, 1);
            SchreibeText(Zeile(r), 458, 122, fmt::format("{}", betrag).c_str(), Rechtsbuendig, 1);
        };
        kasse(9, Texte.Lagerkasse.z, m.Kasse);
        kasse(10, Texte.Schiffskasse.z, s.Geld);
    }

    RlesSet *LagerPegel = nullptr, *SchiffPegel = nullptr, *WarenGrund = nullptr, *ZunftGrund = nullptr;

    void Zeichne() {
        ZeigeBild(0);
        ZeigeAmOrt(Seite <= 2 ? WarenGrund : ZunftGrund, 0);
        SetzeTextFarbe(0);
        ZeichneBuchpfeile();
        if (Seite <= 2) ZeigeLagerliste();
        if (Seite == 3) ZeichneHaeuser();
        if (Seite == 4 && HatMeister(Spieler, Stadt)) ZeichneZunft();
    }

    bool Im(int x, int y, int w, int h) const { return MausImBereich(x, y, w, h) == 1; }

    /// One left click on the page; true when something changed.
    bool Klick() {
        if (Seite <= 2) {
            if (Im(68, 412 - 2 * Fh, RichtungBreite(), Fh + 2)) {
                Richtung = 1 - Richtung;
                return true;
            }
            if (!Im(68, Zeile(0), 240, 10 * (Fh + 1) + 10)) return false;
            const int r = std::clamp((MausY() - Zeile(0)) / (Fh + 1), 0, 9);
            const int g = Seite * 10 + r;
            const int32_t m = MaxVerladen(Richtung, Stadt, g);
            SchreibeText(412 - Fh, 428, 100, fmt::format("{}", m).c_str(), Linksbuendig, 1);
            SetzeTextFarbe(2);
            SchreibeText(Zeile(r + 1), 68, 210, Texte.Ware[g].z, Linksbuendig, 1);
            WarteLoslassen();
            int32_t n = 0;
            Mengenskala(n, m, 412 - Fh, 248);
            SetzeTextFarbe(0);
            Verlade(Richtung, Stadt, g, n);
            return true;
        }
        if (Seite == 3) {
            int r = 0;
            for (int i = 0; i < AnzahlGebaeude; ++i) {
                const Gebaeude& g = Gebaeudeliste[i];
                if (g.Besitzer != Spieler || g.Stadt != Stadt || r >= 10) continue;
                ++r;
                if (!Im(68, Zeile(r) - Fh, 540, Fh + 1) || g.Reparaturtage > 0) continue;
                WarteLoslassen();
                // The chosen row in colour 2 while the question stands; the page is drawn anew after it.
                SetzeTextFarbe(2);
                SchreibeText(Zeile(r), 68, 240,
                             fmt::format("{} {}", g.NutzKapazitaet / 1000, Texte.Kubikmeter.z).c_str(), Linksbuendig,
                             1);
                SchreibeText(Zeile(r), 328, 280, fmt::format(" {} %", g.Zustand).c_str(), Linksbuendig, 1);
                SetzeTextFarbe(0);
                const std::string frage = fmt::format("{} {} {}% {}: {}{}", Texte.WG0044.z, Texte.Zustand.z, g.Zustand,
                                                      Texte.Kapazitaet.z, g.NutzKapazitaet / 1000, Texte.Kubikmeter.z);
                int8_t antwort = 0;
                if (FrageJaNeinFarbig(frage.c_str(), &antwort) == 1) GebaeudeReparatur(Spieler, Stadt, i);
                return true;
            }
            return false;
        }
        const int k = MeisterHier();
        if (Seite != 4 || k < 0) return false;
        Manufakturmeister& m = Meister[k];
        const int32_t frei = Spielerliste[Spieler].FreieGesLagerkapazitaet[Stadt];
        WarteLoslassen();
        if (Im(68, Zeile(7) - Fh, 240, Fh + 1)) {
            AendereKnechte(Spieler, k, Wertskala(frei / 500 - m.Arbeiter, -m.Arbeiter, 200, Zeile(7)));
        } else if (Im(328, Zeile(3) - Fh, 280, Fh + 1)) {
            AendereMeisterlohn(k, Wertskala(m.MANUFAKTURPREIS / 100 - m.LOHNMFM, -m.LOHNMFM, 470, Zeile(3)));
        } else if (Im(328, Zeile(4) - Fh, 280, Fh + 1)) {
            AendereKnechtelohn(k, Wertskala(m.MANUFAKTURPREIS / 200 - m.LOHNKNECHTE, -m.LOHNKNECHTE, 470, Zeile(4)));
        } else if (Im(328, Zeile(9) - Fh, 280, Fh + 1)) {
            SchreibeText(Zeile(12), 328, 280, fmt::format("{}:", Texte.WG0141.z).c_str(), Linksbuendig, 1);
            BewegeKasse(Spieler, k, -Wertskala(m.Kasse, 0, 470, Zeile(12)));
        } else if (Im(328, Zeile(10) - Fh, 280, Fh + 1)) {
            SchreibeText(Zeile(12), 328, 280, fmt::format("{}:", Texte.WG0141.z).c_str(), Linksbuendig, 1);
            BewegeKasse(Spieler, k, Wertskala(Spielerliste[Spieler].Geld, 0, 470, Zeile(12)));
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

void GebaeudeReparatur(int spieler, int stadt, int gebaeude) {
    const int32_t hoechstens = GroessteGebaeudereparatur(spieler, gebaeude, stadt);
    const Gebaeude& g = Gebaeudeliste[gebaeude];
    const int x = HoleScrollPos() + 92, y = 180;
    // What lies under the frame comes back when the dialog closes.
    RlesSet* unter = HoleBereich(x, y, 457, 240);
    int breite = 457, hoehe = 240;
    ZeichneMenuerahmen(x, y, 457, 240, &breite, &hoehe);
    SetzeTextFarbe(0);
    const int fh = FontHoehe() + 1;
    auto zeile = [&](int r) { return y + 20 + r * fh; };
    // Captions and units on the parchment itself, without the picture behind the frame.
    const auto text = [&](int r, int dx, int w, const std::string& t) {
        SchreibeText(zeile(r), x + dx, w, t.c_str(), Linksbuendig, 0);
    };
    text(2, 45, 400, fmt::format("{} : {} {}", Texte.Kapazitaet.z, g.NutzKapazitaet / 1000, Texte.Kubikmeter.z));
    text(3, 45, 400, fmt::format("{} : {} %", Texte.Zustand.z, g.Zustand));
    text(4, 45, 140, fmt::format("{}:", Texte.Reparatur.z));
    text(5, 45, 140, fmt::format("{}:", Texte.Reparaturzeit.z));
    text(6, 45, 140, fmt::format("{}:", Texte.Preis.z));
    text(4, 290, 100, " %");
    text(5, 290, 100, fmt::format(" {}", Texte.Tage.z));
    text(6, 290, 100, fmt::format(" {}", Texte.Pfund.z));
    // The three values end at the units, each over the parchment kept under it.
    RlesSet* wertgrund[3];
    for (int i = 0; i < 3; ++i) wertgrund[i] = HoleBereich(x + 190, zeile(4 + i) - fh + 1, 101, fh);
    WarteLoslassen();
    int32_t p = 0, gezeigt = -1;
    for (;;) {
        const int mx = MausX() - HoleScrollPos();
        p = mx < 84 ? 0 : (mx > 556 ? hoechstens : (mx - 84) * hoechstens / 472);
        p = std::clamp(p, 0, hoechstens);
        if (p != gezeigt) {
            const int32_t werte[3] = {p, Gebaeudereparaturtage(gebaeude, stadt, p),
                                      Gebaeudereparaturkosten(gebaeude, stadt, p)};
            for (int i = 0; i < 3; ++i) {
                if (wertgrund[i]) ZeigeBrush(wertgrund[i], 0, x + 190, zeile(4 + i) - fh + 1);
                SchreibeText(zeile(4 + i), x + 190, 100, fmt::format("{}", werte[i]).c_str(), Rechtsbuendig, 0);
            }
            gezeigt = p;
        }
        const int t = MausTasten();
        ReicheTasteWeiter();
        if ((t & 2) || WahlOffen()) {
            p = -1;
            break;
        }
        if (t & 1) break;
    }
    WarteLoslassen();
    if (p > 0) BestelleGebaeudereparatur(spieler, gebaeude, stadt, p);
    for (RlesSet* grund : wertgrund)
        if (grund) FreiBrush(grund);
    if (unter) {
        ZeigeBrush(unter, 0, x, y);
        FreiBrush(unter);
    }
}

void WarenVerladen(int spieler, int stadt, int ersteSeite) {
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    ZeigeOrtsbild(64);
    HoleBildschirm();
    Ladebuch buch;
    buch.Spieler = spieler;
    buch.Stadt = stadt;
    buch.Seite = std::clamp(ersteSeite, 0, 4);
    buch.Fh = FontHoehe();
    buch.LagerPegel = LoadBrush("lagerh.bru");
    buch.SchiffPegel = LoadBrush("lagers.bru");
    buch.WarenGrund = LoadBrush("lagaufbr.bru");
    buch.ZunftGrund = LoadBrush("lagzubr.bru");
    buch.Zeichne();
    WarteLoslassen();
    for (;;) {
        SchirmDurchgang();
        ReicheTasteWeiter();
        VerwirfBehalteneTaste();
        if (WahlOffen()) break;
        const int t = MausTasten();
        if (t & 2) break;
        if (!(t & 1)) continue;
        int neu = buch.Seite;
        if (buch.Im(590, 90, 50, 40))
            neu = 0;
        else if (buch.Im(590, 160, 50, 30))
            neu = 3;
        else if (buch.Im(590, 220, 50, 40))
            neu = 4;
        else if (buch.Im(530, 410, 50, 30))
            neu = std::min(buch.Seite + 1, 4);
        else if (buch.Im(70, 410, 50, 30))
            neu = std::max(buch.Seite - 1, 0);
        if (neu != buch.Seite) {
            buch.Seite = neu;
            buch.Zeichne();
            WarteLoslassen();
            continue;
        }
        if (buch.Klick()) buch.Zeichne();
        WarteLoslassen();
    }
    WarteLoslassen();
    if (!WahlOffen()) ZeigeLager(stadt, 400, ZunftartHier(spieler, stadt));
    for (RlesSet* set : {buch.LagerPegel, buch.SchiffPegel, buch.WarenGrund, buch.ZunftGrund})
        if (set) FreiBrush(set);
    SetzeTextFarbe(5);
}

void LagerSchirm(int stadt) {
    const int spieler = AktuellerSpieler;
    std::string texte[6];
    for (int i = 0; i < 6; ++i) texte[i] = Texte.Lager_KL[i].z;
    texte[4] = fmt::format("{} {}", Texte.Lager_KL[4].z, stadt == Irland ? Texte.WG0108.z : Staedte[stadt].Name.z);
    const char* const zeiger[6] = {texte[0].c_str(), texte[1].c_str(), texte[2].c_str(),
                                   texte[3].c_str(), texte[4].c_str(), texte[5].c_str()};
    UebernehmeWahl(CodeLager);
    if (QuestFaellig(stadt)) return;
    if (!WahlOffen()) ZeigeLager(stadt, 400, ZunftartHier(spieler, stadt));
    for (;;) {
        if (WahlOffen() && Questdaten.Menuecode == CodeLagerTaste) {
            Questdaten.MenuecodeGesetzt = 0;
            WarenVerladen(spieler, stadt, 0);
            continue;
        }
        const int wahl = WarteAufGebaeudeklick(stadt, Lagerklickflaeche[0], 6, zeiger, 1088);
        if (wahl == 0) {
            WarenVerladen(spieler, stadt, 0);
        } else if (wahl == 4) {
            Meldung(Staedte[stadt].Name.z);
        } else if (wahl == 5) {
            Meldung(Texte.Lager_KL[5].z);
        } else if (wahl < 0) {
            if (wahl == SchleifeRechts) QuestFaellig(stadt);
            if (!(wahl == SchleifeWahl && Questdaten.Menuecode == CodeLagerTaste)) break;
        }
    }
    WarteLoslassen();
}
