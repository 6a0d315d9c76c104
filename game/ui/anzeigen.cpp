#include "game/ui/anzeigen.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "present/einblendung.h"
#include "present/klaenge.h"
#include "present/schmu.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/foto.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

// The CD drive test of the sound and CD front end, where the program links one.
int CdBereit(int laufwerk) __attribute__((weak));

namespace {

constexpr int Textfarbe = 7, Umrissfarbe = 8;
constexpr int Eckueberstand = 8;  ///< pixels the frame's right corners reach beyond its width

bool SpielerGueltig(int spieler) {
    return spieler >= 0 && spieler < 12;
}
bool StadtGueltig(int stadt) {
    return stadt >= 0 && stadt < 13;
}

/// A composed text, cut to its buffer of `n` bytes.
std::string Gekuerzt(std::string text, size_t n) {
    if (text.size() > n - 1) text.resize(n - 1);
    return text;
}

void SchreibeZentriertUmriss(int y, int x, int w, const std::string& text) {
    SchreibeTextUmriss(y, x, w, text.c_str(), Zentriert, 0, Umrissfarbe);
}

/// Waits up to `mal` x 5 retraces, ending early when a button is down.
void WarteHoechstens(int mal) {
    for (int i = 0; i < mal && MausTasten() == 0; ++i) WarteRetrace(5);
}

}  // namespace

int Ansehensklasse(int wert) {
    constexpr int Schwellen[9] = {-600, -500, -200, -100, 0, 100, 200, 500, 800};
    int k = 0;
    for (int i = 0; i < 9; ++i)
        if (wert > Schwellen[i]) k = i + 1;
    return k;
}

void SchreibeTextblock(int x, int y, int breite, int hoehe, const char* text, int farbe, int umriss) {
    const int abstand = FontHoehe() + 1;
    SetzeTextFarbe(farbe);
    const char* rest = text;
    for (int zeile = 0; rest && *rest && zeile * abstand <= hoehe; ++zeile) {
        const int grundlinie = y + zeile * abstand;
        rest = umriss < 0 ? SchreibeText(grundlinie, x, breite, rest, Zentriert, 0)
                          : SchreibeTextUmriss(grundlinie, x, breite, rest, Zentriert, 0, umriss);
    }
    SetzeTextFarbe(0);
}

void ZeigeStatus() {
    // A key that the last pass kept and nobody read is dropped now.
    VerwirfBehalteneTaste();
    if (const uint16_t wort = HoleTastenwort()) {
        const char zeichen = static_cast<char>(wort & 0xFF);
        if (zeichen == 'b' || zeichen == 'B') {
            OhneZeiger ohne;
            Bildschirmfoto();
        } else {
            BehalteTaste(wort);
        }
    }
    if (MausY() < 470) return;

    const int s = HoleScrollPos();
    const int farbe = HoleTextFarbe();
    FontKopf* font = HoleFont();
    NimmFont(FontStandard);
    int l = FontHoehe() + 2;
    LoescheEinblendungen();
    SetzeTextFarbe(Textfarbe);
    const int spieler = AktuellerSpieler, stadt = AktuelleStadt;
    const bool gueltig = SpielerGueltig(spieler) && StadtGueltig(stadt);
    const int klasse = gueltig ? Ansehensklasse(Staedte[stadt].AnsehenStadt[spieler]) : 0;

    NimmFont(FontZweit);
    const int px = s + 160, py = 70;
    StoppeOrtsanimation();
    ScrollHalt();
    MausVerstecken();
    // The frame's right corners reach 8 pixels beyond its width: keep them too.
    RlesSet* gesichert = HoleBereich(px, py, 320 + Eckueberstand, 340);
    int w = 320, h = 340;
    ZeichneMenuerahmen(px, py, 320, 340, &w, &h);
    if (gueltig && Wappenbrush) {
        int m[4] = {0, 0, 0, 0};
        if (BrushGroesse(Wappenbrush, Spielerliste[spieler].Wappen, m))
            ZeigeBrush(Wappenbrush, Spielerliste[spieler].Wappen, px + w / 2 - (m[0] & 0x7FFF) / 2, 140);
    }
    const int tx = s + 180, tw = w - 40;
    const auto grundlinie = [&](int n) { return 70 + 2 * FontHoehe() + n * l; };
    const std::string datum = fmt::format("{}.{}.{}", Monatstag, Monat + 1, Jahr);
    const std::string ort = gueltig ? std::string(Staedte[stadt].Name.Sicht()) : std::string();
    const std::string name = gueltig ? std::string(Spielerliste[spieler].Name.Sicht()) : std::string();
    const std::string geld =
        Gekuerzt(fmt::format("{} {}", gueltig ? Spielerliste[spieler].Geld : 0, Texte.Pfund.c_str()), 100);
    const int code = Questdaten.Menuecode;
    if (code == 1) {
        SchreibeZentriertUmriss(grundlinie(1), tx, tw, Gekuerzt(ort + " " + datum, 100));
        NimmFont(FontStandard);
        SchreibeZentriertUmriss(65 + 2 * FontHoehe() + 7 * l, tx, tw, name);
        NimmFont(FontZweit);
        SchreibeTextblock(tx, grundlinie(8), tw, 3 * FontHoehe(), Texte.Ansehen_Stadt[klasse].c_str(), Textfarbe,
                          Umrissfarbe);
        SetzeTextFarbe(Textfarbe);
        l = FontHoehe() + 2;
        SchreibeZentriertUmriss(grundlinie(14), tx, tw, Texte.VERFUEGT.c_str());
        SchreibeZentriertUmriss(grundlinie(15), tx, tw, geld);
    } else {
        const std::string zeile1 = code == 12 || code == 13 ? Gekuerzt(ort + " " + datum, 100) : datum;
        SchreibeZentriertUmriss(grundlinie(1), tx, tw, zeile1);
        NimmFont(FontStandard);
        SchreibeZentriertUmriss(grundlinie(7), tx, tw, name);
        NimmFont(FontZweit);
        SchreibeZentriertUmriss(grundlinie(9), tx, tw, Texte.VERFUEGT.c_str());
        SchreibeZentriertUmriss(grundlinie(10), tx, tw, geld);
    }
    MausZeigen();
    while (MausY() >= 470) MausTasten();
    MausVerstecken();
    if (gesichert) {
        ZeigeBrush(gesichert, 0, px, py);
        FreiBrush(gesichert);
    }
    MausZeigen();
    if (Questdaten.Status == 0) {
        SetzeScrollPos(s, 4);
        StarteOrtsanimation();
    }
    SetzeTextFarbe(farbe);
    if (font) SetzeFont(font);
    NimmFont(FontStandard);
}

void ZeigeKoordinaten() {
    static int letztesX = 0, letztesY = 0;
    if (!Koordinatenanzeige) return;
    FontKopf* font = HoleFont();
    const int farbe = HoleTextFarbe();
    NimmFont(FontKlein);
    const int mx = MausX(), my = MausY();
    if (mx != letztesX || my != letztesY) {
        letztesX = mx;
        letztesY = my;
        const int s = HoleScrollPos(), fh = FontHoehe();
        SchreibeText(51, s + 6, 300, " ", Linksbuendig, 1);
        SchreibeText(51 + fh, s + 6, 300, " ", Linksbuendig, 1);
        const std::string zeilen[2] = {fmt::format("   SVGA : X {} Y {}", mx, my),
                                       fmt::format("   Mauskoor : X {} Y {}", mx / 2, my * 5 / 12)};
        for (int i = 0; i < 2; ++i) {
            SetzeTextFarbe(0);
            SchreibeText(51 + i * fh, s + 7, 300, zeilen[i].c_str(), Linksbuendig, 0);
            SetzeTextFarbe(farbe);
            SchreibeText(50 + i * fh, s + 6, 300, zeilen[i].c_str(), Linksbuendig, 0);
        }
    }
    if (font) SetzeFont(font);
    SetzeTextFarbe(farbe);
}

void ZeigeSeitentext(const char* text) {
    const int s = HoleScrollPos();
    const int code = Questdaten.Menuecode;
    WarteLoslassen();
    if (code != 10) WarteHoechstens(70);
    FontKopf* font = HoleFont();
    NimmFont(FontStandard);
    LoescheEinblendungen();
    StoppeOrtsanimation();
    ScrollHalt();
    ZeigeOrtsbild(39);
    WarteLoslassen();
    MausVerstecken();
    const int fh = FontHoehe();
    SetzeTextFarbe(Textfarbe);
    const char* rest = text;
    for (int i = 1; rest && *rest; ++i)
        rest = SchreibeTextUmriss(110 + fh + fh / 2 + i * (fh + 1), 95, 450, rest, Zentriert, 0, Umrissfarbe);
    MausZeigen();
    WarteAufSpieler();
    const int stadt = AktuelleStadt;
    switch (code) {
        case 16: ZeigeOrtsbild(54); break;
        case 4: ZeigeKerker(stadt); break;
        case 8: ZeigeGesandtschaft(stadt); break;
        case 9: ZeigeKirche(stadt); break;
        case 7: ZeigeRathaus(stadt); break;
        case 10: ZeigeKajuete(22, stadt); break;
        case 15: ZeigeOrtsbild(27); break;
        default: break;
    }
    if (Questdaten.Status == 0) {
        SetzeScrollPos(s, 4);
        StarteOrtsanimation();
    }
    if (font) SetzeFont(font);
    WarteLoslassen();
    if (code != 10) WarteHoechstens(30);
}

void ZeigeTextblock(const char* ueberschrift, const char* text) {
    const int fh = FontHoehe();
    const int b = 480 - 5 * fh;
    SetzeTextFarbe(1);
    if (ueberschrift) SchreibeTextUmriss(b, 20, 600, ueberschrift, Zentriert, 0, 0);
    const char* rest = text;
    for (int i = 1; i <= 6 && rest && *rest; ++i)
        rest = SchreibeTextUmriss(b + i * (fh + 1), 20, 600, rest, Zentriert, 0, 0);
}

namespace {

/// The common loop of the two day sliders. Returns the chosen days, -1 for a right click.
int Schieberegler(int maximum, int wertX, int wertW, int oben, int gebuehr, bool umriss) {
    const int fh = FontHoehe();
    RlesSet* wertGrund = HoleBereich(wertX, oben, wertW, fh + 2);
    int letztesX = -1, tage = 0, ergebnis = -1;
    while (true) {
        const int x = std::clamp(MausX(), 0, 639);
        if (x != letztesX) {
            letztesX = x;
            MausVerstecken();
            if (wertGrund) ZeigeBrush(wertGrund, 0, wertX, oben);
            tage = x * maximum / 640;
            const std::string zeile = gebuehr > 0 ? fmt::format("  {} {}  {} {}", tage, Texte.Tage.c_str(),
                                                                tage * gebuehr, Texte.Pfund.c_str())
                                                  : fmt::format("  {} {}", tage, Texte.Tage.c_str());
            const std::string kurz = Gekuerzt(zeile, 100);
            if (umriss)
                SchreibeTextUmriss(oben + fh, wertX, wertW, kurz.c_str(), Linksbuendig, 0, Umrissfarbe);
            else
                SchreibeText(oben + fh, wertX, wertW, kurz.c_str(), Linksbuendig, 0);
            MausZeigen();
        }
        const int knoepfe = MausTasten();
        if (knoepfe == MausLinks) {
            ergebnis = tage;
            break;
        }
        if (knoepfe == MausRechts) break;
    }
    if (wertGrund) FreiBrush(wertGrund);
    return ergebnis;
}

}  // namespace

void WaehleReedezeit(int stadt, int spieler) {
    if (!SpielerGueltig(spieler) || !StadtGueltig(stadt)) return;
    WarteLoslassen();
    const int gebuehr = Liegegebuehr(stadt, spieler);
    Spieler& sp = Spielerliste[spieler];
    const int maximum = gebuehr == 0 ? 100 : std::clamp(sp.Geld / gebuehr, 0, 100);
    const int s = HoleScrollPos();
    MausVerstecken();
    StoppeOrtsanimation();
    RlesSet* gesichert = HoleBereich(s + 158, 118, 324 + Eckueberstand, 244);
    int w = 320, h = 240;
    ZeichneMenuerahmen(s + 160, 120, 320, 240, &w, &h);
    const int fh = FontHoehe();
    SetzeTextFarbe(Textfarbe);
    const std::string frage =
        Gekuerzt(fmt::format("{} {} {}.", Texte.WG0063.c_str(), gebuehr, Texte.Pfund.c_str()), 100);
    const char* rest = frage.c_str();
    for (int i = 1; i <= 3 && rest && *rest; ++i)
        rest = SchreibeTextUmriss(120 + fh + fh / 2 + i * (fh + 1), s + 165, w - 10, rest, Zentriert, 0, Umrissfarbe);
    MausZeigen();
    const int tage = Schieberegler(maximum, s + 165, w - 10, 120 + h - 3 * fh, gebuehr, true);
    if (tage >= 0) {
        sp.Geld -= tage * gebuehr;
        sp.Reedezeit[stadt] = tage;
    }
    MausVerstecken();
    if (gesichert) {
        ZeigeBrush(gesichert, 0, s + 158, 118);
        FreiBrush(gesichert);
    }
    StarteOrtsanimation();
    MausZeigen();
    WarteLoslassen();
}

void WaehleWartetage(int stadt, int spieler) {
    if (!SpielerGueltig(spieler)) return;
    (void)stadt;
    WarteLoslassen();
    const int s = HoleScrollPos();
    MausVerstecken();
    StoppeOrtsanimation();
    RlesSet* gesichert = HoleBereich(s + 158, 118, 324, 244);
    FuelleRechteck(s + 160, 120, 320, 240, 7);
    constexpr int Rahmenfarben[4] = {0, 7, 6, 1};
    for (int i = 0; i < 4; ++i) ZeichneRahmen(s + 160 + i, 120 + i, 320 - 2 * i, 240 - 2 * i, 1, Rahmenfarben[i]);
    const int fh = FontHoehe();
    SetzeTextFarbe(1);
    const char* rest = Texte.WG0075.c_str();
    for (int i = 0; i <= 3 && rest && *rest; ++i)
        rest = SchreibeText(120 + fh + fh / 2 + i * (fh + 1), s + 165, 310, rest, Zentriert, 0);
    MausZeigen();
    const int tage = Schieberegler(14, s + 165, 310, 360 - 2 * fh, 0, false);
    if (tage >= 0) Spielerliste[spieler].Reisetage += tage;
    MausVerstecken();
    if (gesichert) {
        ZeigeBrush(gesichert, 0, s + 158, 118);
        FreiBrush(gesichert);
    }
    StarteOrtsanimation();
    MausZeigen();
    WarteLoslassen();
}

void ZeigeKerkerstrafe(int spieler, int stadt) {
    if (!SpielerGueltig(spieler) || !StadtGueltig(stadt)) return;
    ZeigeOrtsbild(25);
    const Spieler& sp = Spielerliste[spieler];
    Meldung(Gekuerzt(fmt::format("{}, {}: {} {}", sp.Name.c_str(), Texte.WG0033.c_str(), sp.Kerkertage[stadt],
                                 Texte.Tage.c_str()),
                     256)
                .c_str());
}

void MeldungKerkerEnde(int spieler, int /*stadt*/) {
    if (!SpielerGueltig(spieler)) return;
    ZeigeOrtsbild(25);
    Meldung(Gekuerzt(fmt::format("{}, {}", Spielerliste[spieler].Name.c_str(), Texte.WG0034.c_str()), 256).c_str());
}

int ZeigeMannschaft(int spieler) {
    if (!SpielerGueltig(spieler)) return 0;
    const Spieler& sp = Spielerliste[spieler];
    int32_t anBord = 0, soll = 0;
    for (const SchiffsPlatz& schiff : sp.Schiffe) {
        if (schiff.Typ == KeinSchiff || schiff.Flo != 1 || schiff.Verw == 3) continue;
        anBord += schiff.Matr;
        if (schiff.Typ >= 0 && schiff.Typ < 7) soll += Normalbesatzung[schiff.Typ];
    }
    if (anBord > sp.Geld && sp.Reisetage <= 0) {
        Meldung(Texte.WG0056.c_str());
        return 1;
    }
    if (anBord < soll) {
        Meldung(Gekuerzt(fmt::format("{} {} {}.", Texte.WG0057.c_str(), soll - anBord, Texte.Matrosen.c_str()), 100)
                    .c_str());
        return 2;
    }
    return 0;
}

void ZeichneSeitenzahl(int n, const Hotspot& linkeSeite, const Hotspot& rechteSeite) {
    const int fh = FontHoehe();
    const Hotspot* seiten[2] = {&linkeSeite, &rechteSeite};
    for (int i = 0; i < 2; ++i) {
        const Hotspot& r = *seiten[i];
        const std::string fuss = Gekuerzt(fmt::format("- {} {} -", Texte.Seite.c_str(), 2 * n + 1 + i), 40);
        SchreibeText(r.Y + r.H + 2 * fh, r.X, r.W, fuss.c_str(), Zentriert, 1);
    }
}

int LaufwerkBereit(const char* pfad) {
    if (!pfad) return 0;
    const std::string_view p = pfad;
    const size_t doppelpunkt = p.find(':');
    if (doppelpunkt == std::string_view::npos || doppelpunkt == 0) return 0;
    const int laufwerk = static_cast<unsigned char>(p[doppelpunkt - 1]) - 'A';
    return CdBereit && CdBereit(laufwerk) ? 1 : 0;
}
