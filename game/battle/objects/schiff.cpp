// The ship model, its exchange records and its gunnery.
#include "game/battle/objects/schiff.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "scrmodul/core/start.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

// clang-format off
const FeuerModusWerte FeuerModi[4] = {
    {2, 14, 25, 40, 20, 270, 110, 140, 350, 200, 90, 100, 25},
    {1, 16, 28, 40, 20, 245, 85, 180, 320, 205, 90, 190, 25},
    {1, 18, 32, 40, 20, 240, 80, 185, 300, 210, 90, 180, 25},
    {0, 20, 35, 40, 20, 235, 75, 190, 250, 220, 90, 150, 25}};
const int Schrittintervall[SchiffstypAnzahl][4] = {
    {28, 10, 6, 2}, {28, 12, 10, 6}, {28, 11, 7, 3}, {28, 12, 9, 5}, {28, 12, 9, 5}, {28, 12, 9, 5}, {28, 12, 8, 4}};
// clang-format on

EnterWarten SchlachtWarten;

namespace {
constexpr int Kampfwert[SchiffstypAnzahl] = {700, 500, 650, 550, 550, 550, 600};
constexpr double Tonnenfaktor[SchiffstypAnzahl] = {2.5, 2.5, 3.0, 3.0, 3.0, 3.5, 3.5};
struct InfoWerte {
    int Groesse, Besatzung;
    double Tempo;
    int Kanonen;
};
constexpr InfoWerte Info[SchiffstypAnzahl][2] = {
    {{40, 25, 6.0, 6}, {35, 30, 6.0, 9}},      {{65, 40, 4.0, 8}, {60, 45, 4.0, 12}},
    {{75, 60, 5.5, 16}, {65, 70, 5.5, 24}},    {{90, 60, 4.5, 16}, {80, 70, 4.5, 24}},
    {{140, 90, 4.5, 16}, {110, 100, 4.5, 24}}, {{160, 100, 5.5, 20}, {125, 120, 5.5, 30}},
    {{200, 130, 5.0, 30}, {160, 150, 5.0, 45}}};

/// A bounded copy, cut to the field.
void KopiereName(char* ziel, size_t groesse, const char* quelle) {
    if (groesse == 0) return;
    const size_t n = quelle ? strnlen(quelle, groesse - 1) : 0;
    if (n) std::memcpy(ziel, quelle, n);
    ziel[n] = '\0';
}
}  // namespace

Schiff::Schiff(int ansichtX, int ansichtY, int x, int y, int kursX, int kursY, int typcode)
    : SchlachtObjekt(ansichtX, ansichtY, x, y, kursX, kursY, typcode, 2) {
    const int32_t jetzt = GetTick();
    SegelBereit = BackbordBereit = SteuerbordBereit = jetzt;
    ZielpunktX = x;
    ZielpunktY = y;
    Anklickbar = 1;
    for (int n = 0; n <= 5; ++n) InitSchlachtSound(n);
}

Schiff::~Schiff() {
    if (InfoHintergrund) FreiBrush(InfoHintergrund);
}

void Schiff::SetzeTempo(int intervall, int sofort) {
    if (EnterAusgang == 2) return;
    SchlachtObjekt::SetzeTempo(intervall, sofort);
}

int Schiff::DrawObjekt(int seite) {
    return SchlachtObjekt::DrawObjekt(seite);
}

void Schiff::BewegeSchiff() {
    if ((!Entert && !AusserGefecht) || EnterAusgang == 2)
        MoveObjekt(&AlleSchiffe(), Angezuendet ? 0 : 1);
    else
        TreibeObjekt();
}

void Schiff::VerschiebeMitAnsicht(int code, int d) {
    VerschiebeSchiff(code, d);
}

void Schiff::VerschiebeSchiff(int code, int d) {
    SchlachtObjekt::VerschiebeMitAnsicht(code, d);
    int x = ZielpunktX, y = ZielpunktY;
    Richtungsschritt(code, d, x, y);
    ZielpunktX = std::clamp(x, 0, 640);
    ZielpunktY = std::clamp(y, 0, 480);
}

const char* Schiff::GetSegelText() const {
    static constexpr const char* texte[4] = {"gerafft", "Viertel Fahrt", "Halbe Fahrt", "Volle Fahrt"};
    return Segel >= 0 && Segel <= 3 ? texte[Segel] : "";
}

void Schiff::SetBesitzer(int b) {
    if (b < 0 || b > 5) return;
    VorBesitzer = static_cast<int8_t>(Besitzer);
    Besitzer = b;
}

void Schiff::SegelReffen() {
    if (Entert || AusserGefecht || GetTick() < SegelBereit || Segel == 0) return;
    --Segel;
    SetzeTempo(Schrittintervall[SchiffsTyp][Segel], 0);
    SegelBereit = GetTick() + SegelPause;
}

void Schiff::SegelSetzen() {
    if (Entert || AusserGefecht || GetTick() < SegelBereit || Segel >= 3) return;
    ++Segel;
    SetzeTempo(Schrittintervall[SchiffsTyp][Segel], 0);
    SegelBereit = GetTick() + SegelPause;
}

void Schiff::ZielVoraus64() {
    const Punkt p = GetNachbarPunkt(GetRichtung(), {X, Y});
    SetZiel(p.x, p.y);
}

void Schiff::UpdateSchiffZustand(int schaden) {
    if (schaden > 0) {
        if (SchlachtZufall() % 2 == 1) {
            Rumpf = std::max(0, Rumpf - 5 * schaden);
            PlaySchlachtSound(4);
        } else {
            Takelage = std::max(0, Takelage - 5 * schaden);
            PlaySchlachtSound(5);
        }
        if (!Brennt && SchlachtZufall() % 100 >= 10) Brennt = 1;
    } else if (Brennt || Angezuendet) {
        if (SchlachtZufall() % 2 == 1) {
            if (Rumpf > 0) --Rumpf;
            if (Takelage > 0) --Takelage;
            if (SchlachtZufall() % 2000 <= (Rumpf + Takelage) >> 4) {
                Brennt = 0;
                Raucht = 1;
            }
        }
    }
    if (Rumpf < 0 || Takelage < 0) ScrmFehler("Fehler in void Schiff::UpdateSchiffZustand(int damage)");
    if (Rumpf < 400 && !Sinkt && !Explodiert && SchlachtZufall() % 1000 >= Rumpf) {
        AnimBild = AnimTakt = 0;
        Sinkt = 1;
        ZielVoraus64();
    }
    if (Rumpf < 300 && !Explodiert && !Sinkt && SchlachtZufall() % 1000 >= Rumpf) {
        AnimBild = AnimTakt = 0;
        Explodiert = 1;
        ZielVoraus64();
    }
    // A ship loaded with no hull keeps its crew: there is nothing to scale it by.
    if (RumpfStart > 0) Besatzung = static_cast<int32_t>((Rumpf * 100.0 / RumpfStart) * BesatzungStart / 100.0);
}

double Schiff::GetKampfkraftSchiff() const {
    if (SchiffsTyp < 0 || SchiffsTyp >= SchiffstypAnzahl)
        ScrmFehler("Illegal type in double Schiff::GetKampfkraftSchiff(void)");
    const double b = 1.0 + Kanonenkugeln / 60.0;
    const double c = Besatzung, t = Kampfwert[SchiffsTyp] / 10.0, w = Tonnage / 1000.0;
    const double f = Tonnenfaktor[SchiffsTyp], z = (Rumpf + Takelage) / 2000.0;
    const double v = Kriegsschiff ? 1.25 : 1.0;
    const double wf = w * f > 0 ? (1 + 0.15 * 50 / (w * f)) : 1.0;  // no tonnage: no term
    return b * b * b * (1 + c / 375) * (1 + t / 7) * wf * (1 + z / 200) * v;
}

double Schiff::GetKampfkraftBesatzung() const {
    if (Besatzung < 1) return 0.0;
    double k = Besatzung;
    if (Flaggenstatus == 0) k *= 0.6;
    const double q1 = static_cast<double>(Waffen1) / Besatzung;
    k *= q1 + (1 - q1) * 0.8;
    const double q2 = static_cast<double>(Waffen2) / Besatzung;
    k *= q2 + (1 - q2) * 0.9;
    const double q3 = static_cast<double>(Waffen3) / Besatzung;
    k *= q3 + (1 - q3) * 0.9;
    return k * (ProviantB / 100.0 * 0.2 + 1);
}

void Schiff::ZeigeSchiffInfo(int x, int y) {
    InfoSichtseite = HoleSichtSeite();
    InfoZeichenseite = HoleZeichenSeite();
    SetzeZeichenSeite(InfoSichtseite);
    InfoX = std::clamp(x, 0, 405);
    InfoY = std::clamp(y, 0, 400);
    if (InfoHintergrund) FreiBrush(InfoHintergrund);
    // The frame's second ring lies one pixel outside the box: it is saved and given back too,
    // as far as the screen reaches.
    InfoRandX = std::max(InfoX - 1, 0);
    InfoRandY = std::max(InfoY - 1, 0);
    InfoHintergrund = HoleBereich(InfoRandX, InfoRandY, InfoX + 236 - InfoRandX, InfoY + 81 - InfoRandY);
    MausVerstecken();
    const int farbe = Besitzer == 4 ? 6 : (Besitzer == 0 ? 2 : (Besitzer == 1 ? 3 : -1));
    if (farbe >= 0) ZeichneRahmen(InfoX, InfoY, 234, 79, 2, farbe);
    SetzeTextFarbe(1);
    const InfoWerte& w = Info[std::clamp(SchiffsTyp, 0, 6)][Kriegsschiff ? 1 : 0];
    char zeile[5][64];
    std::snprintf(zeile[0], 64, "Schiffstyp: %s", GetTypName());
    std::snprintf(zeile[1], 64, "Groesse: ca. %d t", w.Groesse);
    std::snprintf(zeile[2], 64, "Besatzung: ca. %d Mann", w.Besatzung);
    std::snprintf(zeile[3], 64, "Geschwindigkeit: ca. %3.1f Knoten", w.Tempo);
    std::snprintf(zeile[4], 64, "Bewaffnung: ca. %d Kanonen", w.Kanonen);
    for (int i = 0; i < 5; ++i) SchreibeText(InfoY + 17 + 15 * i, InfoX + 8, 300, zeile[i], Linksbuendig, 0);
    MausZeigen();
}

void Schiff::SchliesseSchiffInfo() {
    if (!InfoHintergrund) return;
    ZeigeBrush(InfoHintergrund, 0, InfoRandX, InfoRandY);
    SetzeZeichenSeite(InfoZeichenseite);
    FreiBrush(InfoHintergrund);
    InfoHintergrund = nullptr;
}

// ---- exchange records

void Schiff::LadeSchiffsDaten(const SchiffsDaten& d) {
    char name[34];
    std::memcpy(name, d.Name, sizeof d.Name);
    name[33] = '\0';
    KopiereName(Name, sizeof Name, name);  // 30 characters at most
    Id = d.Id;
    Kriegsschiff = d.Kriegsschiff;
    Flaggenstatus = d.Flaggenstatus;
    Kennung = d.Kennung;
    Besitzer = d.Besitzer;
    VorBesitzer = static_cast<int8_t>(d.Besitzer);
    Rumpf = RumpfStart = d.Rumpf * 10;
    Takelage = d.Takelage * 10;
    Besatzung = BesatzungStart = d.Besatzung;
    Ersatzkapitaene = d.Ersatzkapitaene;
    ProviantA = d.ProviantA;
    ProviantB = d.ProviantB;
    Tonnage = d.Tonnage;
    KanonenGegossen = d.KanonenGegossen;
    ZustandGegossen = d.ZustandGegossen * 10;
    KanonenGeschmiedet = d.KanonenGeschmiedet;
    ZustandGeschmiedet = d.ZustandGeschmiedet * 10;
    Kanonenkugeln = d.Kanonenkugeln;
    Waffen1 = d.Waffen1;
    Waffen2 = d.Waffen2;
    Waffen3 = d.Waffen3;
    AusDaten = 1;
}

std::unique_ptr<SchiffsErgebnis> Schiff::GetSchiffsErgebnis() const {
    auto e = std::make_unique<SchiffsErgebnis>();
    e->Id = Id;
    e->Besitzer = Besitzer;
    e->VorBesitzer = VorBesitzer;
    e->Typ = static_cast<int8_t>(SchiffsTyp);
    e->Kriegsschiff = Kriegsschiff;
    e->Flaggenstatus = Flaggenstatus;
    e->Kennung = Kennung;
    e->Rumpf = (Rumpf + 5) / 10;
    e->Takelage = (Takelage + 5) / 10;
    e->Besatzung = Besatzung;
    e->Ersatzkapitaene = Ersatzkapitaene;
    e->KanonenGegossen = KanonenGegossen;
    e->ZustandGegossen = (ZustandGegossen + 5) / 10;
    e->KanonenGeschmiedet = KanonenGeschmiedet;
    e->ZustandGeschmiedet = (ZustandGeschmiedet + 5) / 10;
    e->Kanonenkugeln = Kanonenkugeln;
    e->Waffen1 = Waffen1;
    e->Waffen2 = Waffen2;
    e->Waffen3 = Waffen3;
    return e;
}

// ---- gunnery

std::unique_ptr<Kanonenkugel> Schiff::FeuerBackbord(double winkel, double tempo, int art) {
    return Feuer(winkel, tempo, art, true);
}

std::unique_ptr<Kanonenkugel> Schiff::FeuerSteuerbord(double winkel, double tempo, int art) {
    return Feuer(winkel, tempo, art, false);
}

std::unique_ptr<Kanonenkugel> Schiff::Feuer(double winkel, double tempo, int art, bool backbord) {
    int32_t& bereit = backbord ? BackbordBereit : SteuerbordBereit;
    const int32_t jetzt = GetTick();
    if (Kanonenkugeln <= 0 || Gestrandet || Explodiert || Sinkt || jetzt < bereit) return nullptr;
    const Punkt ziel = backbord ? GetBackbordPunkt() : GetSteuerbordPunkt();
    const int n = KanonenGegossen + KanonenGeschmiedet;
    int kugeln, salvenart = art;
    if (n < 4) {
        bereit = jetzt + Nachladezeit / 8;
        if (Kanonenkugeln > 0) --Kanonenkugeln;
        kugeln = 1;
        salvenart = 2;
    } else {
        int nachladen, wearG, wearS;
        switch (art) {
            case 0: kugeln = n / 2, nachladen = Nachladezeit, wearG = n / 2, wearS = n; break;
            case 1: kugeln = n / 4, nachladen = Nachladezeit / 2, wearG = n / 4, wearS = n / 2; break;
            case 2: kugeln = 1, nachladen = Nachladezeit / 8, wearG = 1, wearS = 2; break;
            default: return nullptr;  // no such broadside: nothing fired, nothing spent
        }
        PlaySchlachtSound(Flaggschiff ? art + 1 : 0);
        bereit = jetzt + nachladen;
        Kanonenkugeln = std::max(0, Kanonenkugeln - kugeln);
        if (KanonenGegossen > 0) ZustandGegossen -= wearG;
        if (KanonenGeschmiedet > 0) ZustandGeschmiedet -= wearS;
    }
    auto kugel = std::make_unique<Kanonenkugel>(AusschnittX, AusschnittY, X, Y, ziel.x, ziel.y, this, winkel, tempo,
                                                kugeln, salvenart);
    if (ZustandGegossen < 40 && KanonenGegossen > 0 && SchlachtZufall() % 1000 > ZustandGegossen) --KanonenGegossen;
    if (ZustandGeschmiedet < 40 && KanonenGeschmiedet > 0 && SchlachtZufall() % 1000 > ZustandGeschmiedet)
        --KanonenGeschmiedet;
    if (ZustandGegossen < 50) ZustandGegossen = 50;
    if (ZustandGeschmiedet < 50) ZustandGeschmiedet = 50;
    if (KanonenGegossen <= 0) KanonenGegossen = ZustandGegossen = 0;
    if (KanonenGeschmiedet <= 0) KanonenGeschmiedet = ZustandGeschmiedet = 0;
    return kugel;
}
