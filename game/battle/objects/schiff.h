// A warship of the battle: identity, hull and rigging, sails, crew, cannons and balls, orders and
// targets of the tactics, boarding, damage states, and the exchange records with the game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/objects/schlachtobjekt.h"

enum Schiffstyp : int { Pinasse, Holk, Fregatte, Fleute, Karacke, Karavelle, Galeone, SchiffstypAnzahl };
constexpr int KeinBesitzer = -1;
constexpr int FlotteSpieler1 = 0, FlotteSpieler2 = 1, FlotteComputer = 4;

/// One ship handed to the battle (percent fields in whole percent).
struct SchiffsDaten {
    int32_t Id = -1;
    int8_t Kriegsschiff = 0, Flaggenstatus = 0, Kennung = 0;
    char Name[33] = {};
    int32_t Ansehen = 0;
    int32_t Besitzer = -1;
    const char* BesitzerName = nullptr;
    int32_t Geld = 0;
    int32_t Rumpf = 100, Takelage = 100;
    int8_t Reserve = 0;
    int32_t ReserveA = 0, ReserveB = 0;
    int32_t Besatzung = 20, Ersatzkapitaene = 1, ProviantA = 55, ProviantB = 90, Tonnage = 20000;
    int32_t KanonenGegossen = 6, ZustandGegossen = 90, KanonenGeschmiedet = 4, ZustandGeschmiedet = 80;
    int32_t Kanonenkugeln = 60, Waffen1 = 0, Waffen2 = 0, Waffen3 = 0;
};

/// One ship's state after the battle.
struct SchiffsErgebnis {
    int32_t Id, Besitzer, VorBesitzer;
    int8_t Typ, Kriegsschiff, Flaggenstatus, Kennung;
    int32_t Rumpf, Takelage, Besatzung, Ersatzkapitaene, KanonenGegossen, ZustandGegossen, KanonenGeschmiedet,
        ZustandGeschmiedet, Kanonenkugeln, Waffen1, Waffen2, Waffen3;
};

/// The firing-mode tables, by `FeuerModus` 0..3.
struct FeuerModusWerte {
    int Breitseite, Tempo, Schusslinie, Sektor57, Sektor6, Voraus, Achteraus, Seite, Segelsetzen, Konflikt, Reffen,
        SegelNah, Landtests;
};
extern const FeuerModusWerte FeuerModi[4];

/// The step interval of each type for sail settings 0..3, in ticks.
extern const int Schrittintervall[SchiffstypAnzahl][4];

/// How the battle's dialogs wait for the player; the battle sets it (a test may answer at once).
struct EnterWarten {
    /// Waits for a click inside the rectangle.
    void (*AufKlick)(int x, int y, int w, int h) = nullptr;
    /// Returns the next key (BIOS word) for player 2's choices.
    int (*AufTaste)() = nullptr;
    /// Pumps, sleeps a moment and returns the mouse buttons, for player 1's choices.
    int (*Maustasten)() = nullptr;
};
extern EnterWarten SchlachtWarten;

class Kanonenkugel;

class Schiff : public SchlachtObjekt {
public:
    Schiff(int ansichtX, int ansichtY, int x, int y, int kursX, int kursY, int typcode);
    ~Schiff() override;

    // ---- slots
    void SetzeTempo(int intervall, int sofort) override;
    int DrawObjekt(int seite) override;
    std::unique_ptr<SchlachtObjekt> UpdateTaktik(const std::vector<Schiff*>& liste) override;
    int GetEnterAusgang() override;
    void UpdateEntern(int flotte2, const char* name2, int flotte1, const char* name1, RlesSet* set, int bild) override;
    void VerschiebeMitAnsicht(int code, int d) override;
    /// The root's move with the view, and the goal point the same way.
    void VerschiebeSchiff(int code, int d);
    virtual void BewegeSchiff();
    virtual const char* GetTypName() const { return "Schiff"; }

    // ---- queries
    int GetBesitzer() const { return Besitzer; }
    int8_t GetBesitzerByte() const { return static_cast<int8_t>(Besitzer); }
    int GetEnterPartnerBesitzer() const { return EnterPartner ? EnterPartner->GetBesitzerByte() : -1; }
    int IstFlaggschiff() const { return Flaggschiff ? 1 : 0; }
    char GetStatusBackbord() const { return GetTick() >= BackbordBereit ? 'R' : 'L'; }
    char GetStatusSteuerbord() const { return GetTick() >= SteuerbordBereit ? 'R' : 'L'; }
    char GetStatusSegel() const { return GetTick() >= SegelBereit ? 'R' : 'W'; }
    int GetSegelStellung() const { return Segel; }
    const char* GetSegelText() const;
    void GetZustand(int& rumpf, int& takelage) const { rumpf = Rumpf, takelage = Takelage; }
    void GetBesatzung(int& c, int& a, int& b) const { c = Besatzung, a = ProviantA, b = ProviantB; }
    int GetErsatzkapitaene() const { return Ersatzkapitaene; }
    int GetAktiveId() const { return (Gestrandet || Explodiert || Sinkt) ? -1 : Id; }
    int GetSchiffstyp() const { return SchiffsTyp; }
    int GetKanonenkugeln() const { return Kanonenkugeln; }
    void GetKanonen(int& g, int& s) const { g = KanonenGegossen, s = KanonenGeschmiedet; }
    void GetKanonenZustand(int& g, int& s) const { g = ZustandGegossen / 10, s = ZustandGeschmiedet / 10; }
    const char* GetSchiffsName() const { return Name; }
    int IstAusserGefecht() const { return AusserGefecht; }
    int IstManoevrierfaehig() const { return !(Angezuendet || Gestrandet || Explodiert || Sinkt); }
    int GetGefechtsdistanz() const { return Gefechtsdistanz; }
    int GetVorBesitzer() const { return VorBesitzer; }
    int IstEntert() const { return Entert; }
    Schiff* GetEnterPartner() const { return EnterPartner; }
    Schiff* GetZielSchiff() const { return ZielSchiff; }
    int GetBefehl() const { return Befehl; }
    int IstGestrandet() const { return Gestrandet; }
    int IstSinkend() const { return Sinkt; }
    int IstExplodierend() const { return Explodiert; }
    int IstAngezuendet() const { return Angezuendet; }
    int Brennt_() const { return Brennt; }
    int GetAnimBild() const { return AnimBild; }
    int GetEndAnimation() const { return EndAnimation; }
    /// The ship as it stands, without a step of its update: hull and rigging while it sails; an end
    /// animation shows from the next frame.
    void ZeichneStand(int seite) {
        if (!EndAnimation) ZeichneNormal(seite);
    }
    int GetFlieht() const { return Flieht; }
    int GetZielpunktNeu() const { return ZielpunktNeu; }
    Punkt GetZielpunkt() const { return {ZielpunktX, ZielpunktY}; }
    int GetFeuerModus() const { return FeuerModus; }
    int GetId() const { return Id; }

    // ---- setters
    void SetBesitzer(int b);
    void SetFlaggschiff(int f) { Flaggschiff = f; }
    void SetSegelStellung(int s) { Segel = s; }
    void SegelReffen();
    void SegelSetzen();
    void UpdateSchiffZustand(int schaden);
    double GetKampfkraftSchiff() const;
    double GetKampfkraftBesatzung() const;
    void ZeigeSchiffInfo(int x, int y);
    void SchliesseSchiffInfo();
    /// Direct hand-over of an own ship at the lower deck: out of every fleet, marked lost.
    void GibAuf() { Besitzer = KeinBesitzer, Gestrandet = 1, AnimBild = 13; }

    // ---- exchange records
    void LadeSchiffsDaten(const SchiffsDaten& d);
    std::unique_ptr<SchiffsErgebnis> GetSchiffsErgebnis() const;

    // ---- gunnery
    /// A new salvo for the battle to own, or nullptr when nothing was fired.
    std::unique_ptr<Kanonenkugel> FeuerBackbord(double winkel, double tempo, int art);
    std::unique_ptr<Kanonenkugel> FeuerSteuerbord(double winkel, double tempo, int art);
    void SetFeuerModus(int m) {
        if (m >= 0 && m <= 3) FeuerModus = static_cast<int8_t>(m);
    }

    // ---- orders and tactics
    void SetBefehl(int befehl);
    void SetZielSchiff(Schiff* s) { ZielSchiff = s; }
    void SetZielPosition(int x, int y);
    int GetZielPosition(int& x, int& y) const {
        x = ZielX, y = ZielY;
        return HatZielPosition;
    }
    void LoescheZielPosition() { HatZielPosition = ZielX = ZielY = 0; }
    void WaehleNeuesZiel(Schiff* weg, const std::vector<Schiff*>& feinde);
    /// 1 when the target ship is in range and its predicted position in that broadside's sector
    /// (orders 5 to 7 only); 0 without a target.
    int IstZielImBackbordSektor();
    int IstZielImSteuerbordSektor();
    void Fliehe();
    void VerfolgeZiel();
    /// Drops every reference to a ship that leaves the battle.
    void VergissSchiff(Schiff* weg);

    // ---- boarding
    int PruefeEntern(const std::vector<Schiff*>& liste);
    int BeginneEntern(Schiff* partner, int angreifer, int32_t zeit);
    void BeendeEntern();
    void SetEnterErgebnis(int ausgang);

    // ---- avoidance
    int WeicheAus(const std::vector<Schiff*>& liste);
    int IstSchiffImWeg(int x, int y, const std::vector<Schiff*>& liste);
    int IstLandVoraus(int x, int y);

protected:
    /// Destination 64 units ahead in the compass direction (stranding, sinking, explosion).
    void ZielVoraus64();
    std::unique_ptr<Kanonenkugel> Feuer(double winkel, double tempo, int art, bool backbord);
    int LandUnterRumpf();
    int IstZielImSektor(bool backbord);
    void ZeichneNormal(int seite);
    void ZeichneEndAnimation(int slot, int bezugSlot, const char* tabA, const char* tabB, int mitFarbe, int seite,
                             int zweiterSlot, const char* tabC);
    int FlaggenFarbe() const { return Flaggschiff ? 2 : 0; }
    bool Flucht() const { return Flieht != 0; }
    bool SucheFreienPunkt(int versuche, int streuung);
    bool IstFrei(int x, int y, const std::vector<Schiff*>& liste) {
        return !IstSchiffImWeg(x, y, liste) && !IstLandVoraus(x, y);
    }
    // The steps of avoidance: a way out of land or traffic ahead, a point beside the bow, the turn
    // away from another ship's course, a random swerve, and the course to the goal.
    bool SucheFluchtpunkt(bool nurLand, const std::vector<Schiff*>& liste);
    bool VersucheSeitwaerts(int versuche, int streu, const std::vector<Schiff*>& liste);
    bool WeicheSchiffAus(Schiff* o, const std::vector<Schiff*>& liste);
    bool SchwenkeZufaellig(const std::vector<Schiff*>& liste);
    bool VerfolgeZiel(const std::vector<Schiff*>& liste);

    const std::vector<Schiff*>* AvoidListe = nullptr;

public:
    // The hot-spot table names of this type: hull, rigging, damaged rigging, strand hull, strand
    // rigging, sink hull, sink rigging.
    const char* Tabellen[7] = {"2r", "2t", "2tkk", "2rk", "2tk", "2rs", "2ts"};

protected:
    int32_t Id = -1;
    int SchiffsTyp = 0;
    int8_t Kriegsschiff = 0;
    int8_t Flaggenstatus = 0;
    int32_t Flaggschiff = 0;
    int8_t Kennung = 0;
    char Name[31] = "LEER";
    int32_t Besitzer = KeinBesitzer;
    int8_t Befehl = 5;
    int32_t RumpfStart = 1000;
    int32_t Rumpf = 1000;
    int32_t Takelage = 1000;
    int32_t Segel = 2;
    int32_t SegelBereit;
    int32_t SegelPause = 100;
    int32_t Tonnage = 20000;
    int32_t Besatzung = 20;
    int32_t BesatzungStart = 20;
    int32_t Ersatzkapitaene = 1;
    int32_t ProviantA = 55;
    int32_t ProviantB = 90;
    Schiff* ZielSchiff = nullptr;
    int32_t HatZielPosition = 0;
    int32_t ZielX = 0, ZielY = 0;
    int32_t FluchtEcke = -1;
    int32_t Flieht = 0;
    int32_t KanonenGegossen = 6;
    int32_t KanonenGeschmiedet = 4;
    int32_t ZustandGegossen = 900;
    int32_t ZustandGeschmiedet = 800;
    int32_t Waffen1 = 0, Waffen2 = 0, Waffen3 = 0;
    int32_t Entert = 0;
    int32_t Angreifer = 0;
    Schiff* EnterPartner = nullptr;
    int32_t EnterZeit = 1000;
    int8_t EnterAusgang = 0;
    int8_t VorBesitzer = -1;
    int32_t Kanonenkugeln = 60;
    int32_t BackbordBereit;
    int32_t SteuerbordBereit;
    int32_t Nachladezeit = 100;
    int32_t Gefechtsdistanz = 220;
    int32_t ZielpunktNeu = 0;
    int32_t ZielpunktX, ZielpunktY;
    int8_t FeuerModus = 1;
    int32_t ZielpunktIntervall = 10;
    int32_t ZielpunktZaehler = 0;
    int32_t AusweichZaehler = 0;
    int32_t EndAnimation = 0;
    int32_t AnimBild = 0;
    int32_t AnimTakt = 0;
    int32_t FeuerTakt = 0;
    int32_t Gestrandet = 0;
    int32_t Explodiert = 0;
    int32_t Sinkt = 0;
    int32_t AusserGefecht = 0;
    int32_t Angezuendet = 0;
    int32_t Brennt = 0;
    int32_t Raucht = 0;
    int32_t FeuerBild = 0;
    int32_t SteuerZaehler = 0;
    int32_t WeichtAus = 0;
    int32_t AusDaten = 0;
    int32_t InfoSichtseite = 0, InfoZeichenseite = 0, InfoX = 0, InfoY = 0, InfoRandX = 0, InfoRandY = 0;
    RlesSet* InfoHintergrund = nullptr;

    friend class SchiffsTypKlasse;
};

/// One salvo in flight: leaves the hull abeam, flies a ballistic curve and may hit a ship.
class Kanonenkugel : public SchlachtObjekt {
public:
    Kanonenkugel(int ansichtX, int ansichtY, int x, int y, int zielX, int zielY, Schiff* schuetze, double winkel,
                 double tempo, int kugeln, int art);
    ~Kanonenkugel() override;
    int MoveObjekt(const std::vector<Schiff*>* liste, int drehen) override;
    int DrawObjekt(int seite) override;
    int TrifftPunkt(int, int) override { return 0; }
    int UeberlapptBox(int, int, int, int, int, int) override { return 0; }
    int Kollidiert(SchlachtObjekt* o) override;
    std::unique_ptr<SchlachtObjekt> UpdateTaktik(const std::vector<Schiff*>&) override { return nullptr; }
    Schiff* GetSchuetze() const { return Schuetze; }
    void VergissSchuetze(const Schiff* s) {
        if (Schuetze == s) Schuetze = nullptr;
    }
    int GetKugelzahl() const { return Kugelzahl; }
    int GetFlugschritte() const { return Flugschritte; }
    int IstLandUnterKugel(int seite) const;
    /// The flight and its end: a step along the curve, then splash or impact frames.
    int FliegeKugel(int seite);
    /// The hit test against another object; a ship hit takes the salvo's damage.
    int TreffeSchiff(SchlachtObjekt* o);
    /// One step of the flight, from the launch point in the view and zoom of this step.
    void BerechneFlugPosition();

private:
    int32_t Flugschritte = 0;
    Schiff* Schuetze;
    int32_t Schussstaerke;
    int32_t Kugelzahl;
    int32_t EndBild = 0;
};

/// The seven ship types, made by the factory keys '1'..'7'; nullptr for any other key.
std::unique_ptr<Schiff> ErzeugeSchiff(char taste, int ansichtX, int ansichtY, int x, int y, int kursX, int kursY);
/// The same by type index 0..6.
std::unique_ptr<Schiff> ErzeugeSchiffTyp(int typ, int ansichtX, int ansichtY, int x, int y, int kursX, int kursY);
