// Town hall, prison, church and the chronicle.
#include "game/screens/stadtseiten.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/screens/schirmschleife.h"
#include "game/screens/urkunden.h"
#include "game/state/datendateien.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "present/einblendung.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/input/maus.h"

void Rathausschirm(int stadt) {
    UebernehmeWahl(CodeRathaus);
    LoescheEinblendungen();
    ZeigeRathaus(stadt);
    ZeigeSeitentext("Das Rathaus, mit vielen Hinweisen, die der Spieler braucht.");
}

void Kerkerschirm(int stadt) {
    UebernehmeWahl(CodeKerker);
    ZeigeKerker(stadt);
    LoescheEinblendungen();
    const std::string text = fmt::format(
        "{}{}{}{}", "Wenn Sie ihren Verpflichtungen nicht nachkommen oder bei Ihrer Majestät ins Fettnäpfchen treten, ",
        "dürfen Sie sich auf einen Aufenthalt hinter schwedischen Gardinen gefaßt machen. Vielleicht ",
        "machen Sie im Kerker aber auch Bekanntschaften, die sich für die Zukunft Ihres Handelshauses ",
        "noch als äußerst profitabel erweisen.");
    ZeigeSeitentext(text.c_str());
}

void Kirchenschirm(int stadt) {
    LoescheEinblendungen();
    UebernehmeWahl(CodeKirche);
    ZeigeKirche(stadt);
    ZeigeSeitentext("Die Kirche, das Wohlwollen der Vetreter der jeweiligen Kirche unterstützt Ihren Aufstieg.");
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
    NimmFont(FontStandard);
    SetzeTextFarbe(1);
    const int fh = FontHoehe();
    auto zeile = [&](int n, const std::string& text) {
        SchreibeText(80 + n * fh, 20, 600, text.c_str(), Zentriert, 1);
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
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    SchreibeText(60, 20, 600, Texte.WG0183.z, Zentriert, 1);
    SchreibeText(160, 430, 200, Texte.WG0184.z, Linksbuendig, 1);
    SchreibeText(280, 430, 200, Texte.WG0213.z, Linksbuendig, 1);
    for (;;) {
        const int tasten = MausTasten();
        if (tasten & 2) break;
        if ((tasten & 1) && MausImBereich(370, 280, 60, 60)) break;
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
        Spende(stadt, spieler, betrag);
        break;
    }
    WarteLoslassen();
    ZeigeKirche(stadt);
}
