#include "game/battle/control/bruecke.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/state/zufall.h"
#include "game/ui/ortsbild.h"
#include "game/world/seeschlacht.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

Seeschlacht* AktuelleSeeschlacht = nullptr;

namespace {

constexpr int LeererPlatz = 8;

// clang-format off
/// Start points per location, in quarter world units.
constexpr int16_t SchiffsStartPositionen[12][10][2] = {
    {{35,195},{75,145},{70,90},{130,135},{180,180},{420,210},{465,175},{440,250},{520,240},{560,340}},
    {{35,20},{200,50},{280,45},{105,110},{150,190},{255,140},{330,70},{340,125},{415,65},{500,115}},
    {{20,75},{70,80},{125,100},{45,140},{330,160},{385,200},{432,180},{460,240},{525,190},{595,265}},
    {{40,50},{90,120},{65,165},{152,210},{225,110},{295,50},{345,115},{430,170},{355,225},{430,285}},
    {{55,45},{165,50},{155,125},{70,180},{210,185},{330,215},{220,300},{150,340},{320,370},{365,236}},
    {{115,45},{200,25},{250,65},{240,125},{290,140},{90,250},{160,240},{245,240},{315,275},{265,350}},
    {{105,85},{170,65},{220,110},{290,120},{265,210},{215,240},{260,265},{400,200},{110,335},{30,215}},
    {{75,70},{60,120},{160,125},{170,225},{250,155},{280,270},{360,220},{330,340},{415,245},{430,330}},
    {{55,95},{35,165},{155,210},{120,275},{175,325},{80,380},{230,405},{345,305},{385,385},{470,335}},
    {{450,40},{555,80},{560,150},{295,230},{235,270},{175,340},{85,140},{45,280},{165,365},{300,400}},
    {{390,60},{445,80},{380,120},{480,185},{580,130},{560,245},{315,255},{235,245},{405,340},{170,320}},
    {{155,45},{145,165},{200,185},{270,135},{330,95},{320,160},{320,220},{380,260},{340,320},{420,280}}};
// clang-format on

constexpr int32_t Grundtonnage[SchiffstypAnzahl] = {20000, 50000, 60000, 60000, 110000, 110000, 150000};
constexpr int32_t Grundbesatzung[SchiffstypAnzahl] = {8, 20, 24, 24, 44, 44, 60};
/// The goods of the six armament counts, in the table's order.
constexpr int Ausruestungsware[6] = {29, 28, 24, 27, 26, 25};

// Plain pointers: no static destructor may free them after the library has gone.
Schlachtuhr* Uhr = nullptr;
Seeschlacht* Schlacht = nullptr;

void Namenskopie(char (&ziel)[33], const char* quelle) {
    const size_t n = strnlen(quelle, sizeof ziel - 1);  // the table's 40 characters, cut to the record
    std::memcpy(ziel, quelle, n);
    ziel[n] = '\0';
}

SchiffsDaten Grunddaten() {
    SchiffsDaten d;
    d.Kennung = 2;
    Namenskopie(d.Name, "Wirbelwind");
    d.Besitzer = FlotteSpieler1;
    d.Geld = 1000;
    d.ReserveA = 20, d.ReserveB = 2;
    d.Besatzung = 14, d.Ersatzkapitaene = 1, d.ProviantA = d.ProviantB = 80;
    d.KanonenGegossen = 6, d.KanonenGeschmiedet = 2, d.Kanonenkugeln = 30;
    d.Waffen1 = d.Waffen2 = d.Waffen3 = 5;
    // The cannons' condition: the battle wears cannons of condition 0 away at the first shot.
    d.ZustandGegossen = 90, d.ZustandGeschmiedet = 80;
    return d;
}

}  // namespace

Punkt StartPunkt(int ort, int i) {
    const int reihe = (ort >= 0 && ort < 12) ? ort : 3;  // the open sea and every place beyond lie as row 3
    return {SchiffsStartPositionen[reihe][i][0] * 4, SchiffsStartPositionen[reihe][i][1] * 4};
}

SchiffsDaten FuelleSchiffsDaten(int platz) {
    const Schlachtteilnehmer& t = Schlachtteilnehmer10[platz];
    SchiffsDaten d = Grunddaten();
    if (t.Verw >= 0 && t.Verw <= 2) d.Kriegsschiff = t.Verw;
    if (t.Zustand == 0)
        d.Flaggenstatus = 0;
    else if (t.Zustand == 1)
        d.Flaggenstatus = 2;
    else if (t.Zustand == 2)
        d.Flaggenstatus = 1;
    Namenskopie(d.Name, t.Name.c_str());
    d.Ansehen = Schlachtanhang1.Piratenruf;
    d.BesitzerName = Schlachtanhang1.Name.c_str();
    d.Geld = Schlachtanhang1.Geld;
    d.Rumpf = t.RZ, d.Takelage = t.SZ;
    d.Besatzung = t.Matr, d.Ersatzkapitaene = t.Kapitaene;
    d.ProviantA = t.Moral[0], d.ProviantB = t.Moral[1];
    d.Tonnage = t.Tonnage;
    d.KanonenGegossen = t.Ausruestung[0], d.KanonenGeschmiedet = t.Ausruestung[1], d.Kanonenkugeln = t.Ausruestung[2];
    d.Waffen1 = t.Ausruestung[3], d.Waffen2 = t.Ausruestung[4], d.Waffen3 = t.Ausruestung[5];
    return d;
}

SchiffsDaten FuelleFeindDaten(int id) {
    ZufallsGegner();
    const Schlachtteilnehmer& g = Schlachtanhang1.Zufallsschiff;
    SchiffsDaten d = Grunddaten();
    d.Id = id;
    Namenskopie(d.Name, g.Name.c_str());
    d.BesitzerName = "Feind";
    d.Ansehen = 0, d.Geld = Schlachtanhang1.ZufallsGeld;
    d.Besitzer = PLAYER_COMPUTER;
    d.Rumpf = g.RZ, d.Takelage = g.SZ;
    d.ReserveA = g.Kampfwerte[0], d.ReserveB = g.Kampfwerte[1];
    d.Besatzung = g.Matr, d.Ersatzkapitaene = g.Kapitaene, d.ProviantA = g.Moral[0], d.ProviantB = g.Moral[1];
    d.KanonenGegossen = g.Ausruestung[0], d.KanonenGeschmiedet = g.Ausruestung[1];
    d.Kanonenkugeln = g.Ausruestung[2];
    d.Waffen1 = g.Ausruestung[3], d.Waffen2 = g.Ausruestung[4], d.Waffen3 = g.Ausruestung[5];
    d.Tonnage = g.Tonnage;
    return d;
}

bool StelleFlottenAuf(Seeschlacht& schlacht) {
    const int ort = Schlachtvorgabe.SchlachtOrt;
    Schiff* ziel = nullptr;
    Schiff* erstes = nullptr;
    bool flagge = false;
    for (int i = 0; i < 5; ++i) {
        const Schlachtteilnehmer& t = Schlachtteilnehmer10[i];
        if (t.Typ == LeererPlatz || t.Verw == 3) continue;
        const Punkt p = StartPunkt(ort, i);
        auto schiff = ErzeugeSchiff(static_cast<char>('1' + t.Typ), 0, 0, p.x, p.y, 1600, 140);
        if (!schiff) continue;  // a type that makes no ship
        SchiffsDaten d = FuelleSchiffsDaten(i);
        d.Id = i;
        MeldeSchiffsDaten(d);
        schiff->LadeSchiffsDaten(d);
        const bool istFlagge = t.Fla == 1 && !flagge;
        if (istFlagge) schiff->SetFlaggschiff(1), flagge = true;
        ziel = static_cast<Schiff*>(schlacht.AddSchiffToFlotte(std::move(schiff), FlotteSpieler1, istFlagge));
        if (!erstes) erstes = ziel;
    }
    if (!erstes) return false;
    // Without a flagship slot (lost on the voyage, in dock) the first ship leads this battle.
    if (!flagge) schlacht.MacheFlaggschiff(erstes);
    int anzahl = std::max(0, Schlachtvorgabe.Gegnerzahl);
    if (anzahl > 5) anzahl = Schlachtvorgabe.Gegnerzahl = 5;
    int n = 0;
    for (int k = 0; k < (anzahl ? anzahl : 5); ++k) {
        if (anzahl == 0 && k > 0 && Zufall(100) >= 50) continue;
        const Punkt p = StartPunkt(ort, 9 - k);
        SchiffsDaten d = FuelleFeindDaten(5 + n);
        const Schlachtteilnehmer& g = Schlachtanhang1.Zufallsschiff;
        auto schiff = ErzeugeSchiff(static_cast<char>('1' + g.Typ), 0, 0, p.x, p.y, 100, 100);
        if (!schiff) continue;
        Schlachtteilnehmer10[5 + n].Name.Setze(g.Name.Sicht());
        MeldeSchiffsDaten(d);
        schiff->LadeSchiffsDaten(d);
        schiff->SetZielSchiff(ziel);
        schiff->SetFeuerModus(0);
        if (n == 0) schiff->SetFlaggschiff(1);
        schlacht.AddSchiffToFlotte(std::move(schiff), FlotteComputer, n == 0);
        ++n;
    }
    return true;
}

void UebernimmSchiffsErgebnis(int platz, int modus, const SchiffsErgebnis& e) {
    if (Rueckschreibzaehler <= 0) return;
    --Rueckschreibzaehler;
    Schlachtteilnehmer& t = Schlachtteilnehmer10[platz];
    if (modus == 0) {
        t.RZ = e.Rumpf, t.SZ = e.Takelage, t.Kapitaene = e.Ersatzkapitaene;
        if (e.KanonenGegossen >= 0) t.Ausruestung[0] = e.KanonenGegossen;
        if (e.KanonenGeschmiedet >= 0) t.Ausruestung[1] = e.KanonenGeschmiedet;
        t.Ausruestung[2] = e.Kanonenkugeln;
        t.Ausruestung[3] = e.Waffen1, t.Ausruestung[4] = e.Waffen2, t.Ausruestung[5] = e.Waffen3;
        return;
    }
    if (e.Typ >= 0 && e.Typ < SchiffstypAnzahl) {
        t.Typ = e.Typ;
        t.Tonnage = Grundtonnage[e.Typ] + 1000 * (Zufall(10000) / 1000);
        t.Matr = Grundbesatzung[e.Typ];
    }
    t.Verw = 0, t.Kapitaene = 1, t.RZ = e.Rumpf, t.SZ = e.Takelage;
    t.Moral[0] = Zufall(80);
    t.Moral[1] = Zufall(80);
    t.Ausruestung[0] = Zufall(2);
    t.Ausruestung[1] = Zufall(2);
    for (int i = 2; i < 6; ++i) t.Ausruestung[i] = Zufall(10);
    t.Nationalitaet = static_cast<int8_t>(Schlachtvorgabe.Gegnernation), t.Zweitbyte = 2;
    if (t.Name.Sicht().empty()) HoleText("Beuteschiff", t.Name);
    auto einheit = [](int g) { return std::max<int32_t>(1, Warentypen[g].Einheit); };
    int64_t frei = t.Tonnage - static_cast<int64_t>(t.Matr) * 200;
    for (int i = 0; i < 6; ++i) frei -= static_cast<int64_t>(t.Ausruestung[i]) * einheit(Ausruestungsware[i]);
    frei = std::max<int64_t>(frei, 0);
    for (int i = 0; i < 10; ++i) {
        const int g = Zufall(30);
        const int32_t a = Zufall(static_cast<uint32_t>(std::min<int64_t>(frei, INT32_MAX)));
        frei -= a;
        if (g >= 30 || a <= 0) continue;  // the top draw names no good: it adds nothing
        int32_t einheiten = a / einheit(g);
        if (g == 6 || g == 13 || g == 14 || g == 15 || (g >= 24 && g <= 27)) einheiten = std::min(einheiten, 10);
        Schlachtanhang1.Beutetabelle[g] += einheiten;
    }
}

void SchreibeErgebnisseZurueck(Seeschlacht& schlacht) {
    int verloren = 0;  // the player's own ships that sank or were taken
    for (int n = 0; n < 10; ++n) {
        Schlachtteilnehmer& t = Schlachtteilnehmer10[n];
        const bool eigenes = n < 5 && t.Typ != LeererPlatz;
        Schiff* s = schlacht.FindSchiff(n);
        if (!s) {
            if (t.Typ != LeererPlatz) t.Typ = LeererPlatz;
            if (eigenes) ++verloren;
            continue;
        }
        const auto e = s->GetSchiffsErgebnis();
        MeldeSchiffsErgebnis(*e);
        if (e->Besitzer == FlotteSpieler1) {
            UebernimmSchiffsErgebnis(n, t.Typ != LeererPlatz ? 0 : 1, *e);
        } else {
            if (eigenes) ++verloren;
            if (t.Typ != LeererPlatz) t.Typ = LeererPlatz;
        }
    }
    const int sieger = schlacht.Sieger(), verlierer = schlacht.Verlierer();
    if (sieger >= 0 && sieger <= 3) Schlachtvorgabe.AusgangSieger = sieger;
    Schlachtvorgabe.AusgangVerlierer = (verlierer >= 4 && verlierer <= 7) ? verlierer - 4 : -1;
    // The end screens write no loser code of 4 to 7, so the game would always read "flagship sunk".
    // A player who sailed his flagship off the chart lost the ships he left behind, if any; with
    // all of them home the log says that both sides turned away.
    if (schlacht.Gefluechtet() == FlotteSpieler1) {
        Schlachtvorgabe.AusgangVerlierer = verloren > 0 ? 2 : -1;
        if (verloren == 0) Schlachtvorgabe.AusgangSieger = 0;
    }
}

void MeldeSchiffsDaten(const SchiffsDaten&) {}
void MeldeSchiffsErgebnis(const SchiffsErgebnis&) {}

void BeendeSeeschlacht() {
    delete Schlacht;  // the battle first: its ships still read the clock while they go
    Schlacht = AktuelleSeeschlacht = nullptr;
    delete Uhr;
    Uhr = nullptr;
    AktuelleSchlachtuhr = nullptr;
}

void SpieleSeeschlachtNeu() {
    BeendeSeeschlacht();
    Schlacht = AktuelleSeeschlacht = new Seeschlacht(Schlachtvorgabe.SchlachtOrt, FlotteSpieler1, KeineFlotte);
    Uhr = new Schlachtuhr(42);
    AktuelleSchlachtuhr = Uhr;
    Schlacht->RichteSchirmEin("kori.ini");
    SchlachtSoundEinstellung = SchlachtSoundAn != 0 ? 1 : 0;  // the battle entry's setting
    if (!StelleFlottenAuf(*Schlacht)) return;                 // without a ship no interactive battle
    // After the fleets: the enemy merchant is the one drawn with the last enemy ship.
    Schlacht->SetSpieler1(PLAYER_1, Schlachtanhang1.Name.c_str());
    Schlacht->SetComputerSpieler(PLAYER_COMPUTER, Schlachtanhang1.Zufallshaendler.c_str());
    Schlacht->RunSeeschlacht(-1);
    SchreibeErgebnisseZurueck(*Schlacht);
    Schlacht->ClearSeeschlacht();
}

void SpieleSeeschlacht() {
    SpieleSeeschlachtNeu();
}

namespace {

/// The battle leaves the display off, the palette dark and the pointer hidden. The game's boxes
/// that follow draw over whatever is on page 0 and wait for a click, so they need it lit, and in
/// the colours that every picture of the game shares: the battle's palette has none of them, so
/// the pointer, the scrolls and the frames would stay black.
void MacheSchirmNachSchlacht() {
    SetzeMausModus(0);
    Ortsbildname.Leere();  // the town view's picture is gone: its loader must draw it again
    SetzeSichtSeite(0);
    SetzeZeichenSeite(0);
    if (LadeBild("nichts.piz") == 0) {
        ZeigeBild(0);  // black, with the shared colours
    } else {
        GanzerAusschnitt ganz;
        FuelleRechteck(0, 0, 640, 480, 0);
    }
    PasseFarbenAn();
    ZeigeSeite(0);  // sends the palette
    BildschirmAn();
    MausZeigen();
}

}  // namespace

bool SeeschlachtImSpiel() {
    // Ambient animations draw from every mouse poll, and a wide town view would go on scrolling.
    StoppeOrtsanimation();
    SetzeBreite640();
    SetzeLogBreite();
    SpieleSeeschlachtNeu();
    BeendeSeeschlacht();  // gives back the fonts, the clock's timer slot and NumLock before the game goes on
    MacheSchirmNachSchlacht();
    return true;
}
