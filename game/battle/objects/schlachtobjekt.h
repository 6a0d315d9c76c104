// The root of everything on the battle map: position, heading on the heading square, the
// clock-driven step with its accumulators, turning toward a course, wind drift, sprite slots,
// drawing by zoom level and the box tests; plus the plane geometry and the ballistics they share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/objects/schlachtgrund.h"

constexpr int WeltBreite = 2560, WeltHoehe = 1920;
constexpr int TypKugel = 10;

struct Punkt {
    int32_t x = 0, y = 0;
};

/// The point 32 units ahead of (x, y) on the heading, moved d to its right at a heading along an
/// axis (d < 0: to its left).
Punkt SeitlichVoraus(int x, int y, const Kurs& k, int d);
/// Moves (x, y) by d along a direction code: 1 down, 2 up, 3 right, 4 left, 5..8 the diagonals.
void Richtungsschritt(int code, int d, int& x, int& y);

class SchlachtObjekt {
public:
    SchlachtObjekt(int ansichtX, int ansichtY, int x, int y, int kursX, int kursY, int typ, int variante);
    virtual ~SchlachtObjekt();
    SchlachtObjekt(const SchlachtObjekt&) = delete;
    SchlachtObjekt& operator=(const SchlachtObjekt&) = delete;

    // ---- the slots
    virtual void SetzeTempo(int intervall, int sofort);
    virtual int MoveObjekt(const std::vector<Schiff*>* liste, int drehen);
    virtual int TreibeObjekt();
    virtual int DrawObjekt(int seite);
    virtual int TrifftPunkt(int x, int y);
    virtual int UeberlapptBox(int x, int y, int w, int h, int px, int py);
    virtual int SchneidetStrecke(int x1, int y1, int x2, int y2);
    virtual int Kollidiert(SchlachtObjekt* o);
    virtual int IstPunktInReichweite(int x, int y, int r);
    virtual int IstObjektInReichweite(SchlachtObjekt* o, int r);
    virtual int GetRandRichtung(int rand);
    virtual int IstSchrittZeit();
    virtual int IstSchrittAnstehend();
    /// A salvo fired by the tactics, for the battle to own; nullptr when none.
    virtual std::unique_ptr<SchlachtObjekt> UpdateTaktik(const std::vector<Schiff*>& liste);
    /// The root's tactics: every 101st call of all objects together, a new random goal.
    void Umherirren();
    virtual int GetEnterAusgang() { return 0; }
    virtual void UpdateEntern(int, const char*, int, const char*, RlesSet*, int) {}
    virtual int32_t GetSortSchluessel();
    virtual int32_t IstSichtbar();
    virtual void GetBildschirmPosition(int& x, int& y);
    virtual void SetZoom(int stufe);
    virtual int SetKurs(const Kurs& k);
    virtual int SetZiel(int x, int y);
    virtual int DreheSteuerbord();
    virtual int DreheBackbord();
    virtual void VerschiebeMitAnsicht(int code, int d);
    virtual void Verschiebe(int code, int d);

    // ---- state
    void SetAusschnitt(int x, int y);
    int IstInWelt() const { return X > 0 && X < WeltBreite && Y > 0 && Y < WeltHoehe; }
    void SetKartenFarbe(int f) { KartenFarbe = f; }
    int GetKartenFarbe() const { return KartenFarbe; }
    int8_t GetTyp() const { return Typ; }
    int SetBeschriftung(const char* text);
    const char* GetBeschriftung() const { return Beschriftung.get(); }
    int GetSchrittIntervall() const { return Intervall; }
    void SetDrehSchritt(int n) { Bewegung.Drehschritt = n; }
    void SetNaechsterTick(int32_t t) { NaechsterTick = t; }
    int GetBild() const { return Bild; }
    void SetTempoStufe(int k);
    void SetWind(int richtung, int staerke);
    int IstGelandet() const { return Gelandet; }
    void SetFlugDaten(double v, double e, int winkel, int sx, int sy, double neigung, double t);
    double GetFlugHoehe() const;
    Kurs KopiereBewegung() const { return Bewegung; }
    const Kurs& GetBewegung() const { return Bewegung; }
    const Kurs* GetZielKurs() const { return ZielKurs.get(); }
    const Kurs* GetNaechsterKurs() const { return NaechsterKurs.get(); }
    int GetX() const { return X; }
    int GetY() const { return Y; }
    void SetzePosition(int x, int y) { X = x, Y = y; }
    void SetzeKursDirekt(int hx, int hy);
    int GetVersatz() const { return Versatz; }
    int GetZoom() const { return Zoom; }
    int GetDreht() const { return Dreht; }
    int GetIntervall() const { return Intervall; }
    int GetZielIntervall() const { return ZielIntervall; }
    int GetSchrittweite() const { return Schrittweite; }
    int32_t GetNaechsterTick() const { return NaechsterTick; }
    int GetAnklickbar() const { return Anklickbar; }
    int GetGetroffen() const { return Getroffen; }

    int GetRichtung() const;
    int GetAchtel() const;
    int GetWinkel() const;
    int IstAufKurs() const;
    int GetHoehenVersatz() const;

    // ---- motion
    void DreheSchritt();
    void Schritt(const std::vector<Schiff*>* liste);
    void FolgeSchritt(int intervall);
    int LaufeSchritte(int n);
    void SetzeSchiffsBild(bool melden);

    // ---- drawing (screen 640 x 480)
    int Massstab() const { return 100 - 25 * Zoom; }
    void GetSpriteGroesse(int slot, int& w, int& h) const;
    void GetSpriteGroesseZoom(int slot, int& w, int& h) const;
    int ZeigeSprite(int slot, int seite);
    int ZeigeSpriteMitBild(int slot, int bild, int seite);
    int ZeigeSpriteBei(int slot, int bild, int ansichtX, int ansichtY, int x, int y, int seite);
    int ZeigeSpriteVersetzt(int slot, int bezug, const ScanPunkt* a, const ScanPunkt* b, int f1, int f2, int n,
                            int seite);
    int ZeigeSpriteVersetztMitBild(int slot, int bild, int bezug, const ScanPunkt* a, const ScanPunkt* b, int f1,
                                   int f2, int n, int seite);
    /// The slot at `bild`, its size scaled by `faktor` percent, aligned to the reference slot as
    /// seen at a given world point.
    int ZeigeSpriteVersetztSkaliert(int slot, int bild, int weltX, int weltY, int bezug, const ScanPunkt* a,
                                    const ScanPunkt* b, int f1, int f2, int n, int faktor, int seite);
    /// A line from the object to a screen point, clipped; a frame and a box at the object.
    int ZeichneLinieVon(int x, int y, int farbe);
    int ZeichneRahmenBei(int w, int h, int dicke, int farbe);
    int FuelleRechteckBei(int w, int h, int farbe);
    int ZeigeKartenPunkt();
    /// A ship on the overview's small map: its box, a flagship's ringed in white, and its label
    /// right of the box with the baseline on the box's lower edge, so that no label of a ship in
    /// the world leaves the screen.
    void ZeigeKartenPunktBeschriftet(bool flaggschiff);
    int DrawMarkierung(int farbe);
    int DrawKurs(int a, int b);

    // ---- points from the heading
    Punkt GetPunktVoraus(int d) const;
    Punkt GetPunktAchteraus(int d) const;
    Punkt GetBackbordPunkt() const;
    Punkt GetSteuerbordPunkt() const;
    Punkt GetSteuerbordVorausPunkt() const;
    Punkt GetBackbordVorausPunkt() const;
    /// Halfway between the point 256 ahead and the beam point of that side.
    Punkt GetSteuerbordSchraegPunkt() const;
    Punkt GetBackbordSchraegPunkt() const;
    /// View x, view y, world x, world y.
    void GetPosition(int32_t position[4]) const;
    Punkt GetBogenPunktSteuerbord(int n) const;
    Punkt GetBogenPunktBackbord(int n) const;
    Punkt GetNachbarPunkt(int code, Punkt vorgabe) const;
    int IstImBackbordSektor(int x, int y, int laenge) const;
    int IstImSteuerbordSektor(int x, int y, int laenge) const;

    RlesSet* Sprites[10] = {};

protected:
    void SetzeBildNachKurs();
    Punkt BogenPunkt(int n, int seite) const;
    int ScreenX() const { return Massstab() * (X - AusschnittX) / 100; }
    int ScreenY() const { return Massstab() * (Y - AusschnittY) / 100; }

    int8_t Variante;
    int8_t Typ;
    int32_t Bild = 0;
    int32_t NaechsterTick = 0;
    int32_t Intervall = 20;
    int32_t TempoStufe = 1;
    int32_t ZielIntervall = 20;
    int32_t Schrittweite = 2;
    std::unique_ptr<char[]> Beschriftung;
    int32_t AusschnittX = 0, AusschnittY = 0;
    int32_t X, Y;
    Kurs Bewegung;
    std::unique_ptr<Kurs> ZielKurs;
    std::unique_ptr<Kurs> NaechsterKurs;
    double Geschwindigkeit = 10.0;
    double Elevation = 70.0;
    int32_t Richtungswinkel = 0;
    int32_t StartX = 0, StartY = 0;
    double Neigung = 45.0;
    double Flugzeit = 0.0;
    int32_t Gelandet = 1;
    int32_t WackelX = 0, WackelY = 0;
    int32_t WindX = 0, WindY = 0;
    int32_t KartenFarbe = 5;
    int32_t Dreht = 0;
    int32_t Getroffen = 0;
    int32_t Anklickbar = 0;
    int32_t Versatz = 30;
    int32_t Zoom = 0;
};

/// Call counter of the wandering default tactics, shared by all objects.
extern int32_t WanderZaehler;
/// Alternates the two frames of a salvo's direction.
extern int8_t KugelBildWechsel;

/// Course from one point to another on the heading square; a destination equal to the start keeps
/// `bisher`'s heading.
void BerechneKurs(Kurs& k, int vonX, int vonY, int nachX, int nachY, const Kurs& bisher);

// ---- plane geometry
int Orientierung(Punkt p0, Punkt p1, Punkt p2);
int KreuztStrahl(Punkt a1, Punkt a2, Punkt b1, Punkt b2);
int SchneidenSich(Punkt a1, Punkt a2, Punkt b1, Punkt b2);
int PunktImViereck(Punkt p, Punkt q1, Punkt q2, Punkt q3, Punkt q4);
Punkt PunktAufKurs(int x0, int y0, int hx, int hy, int d, int rueckwaerts);

// ---- ballistics (angles in degrees)
double GradZuBogen(double grad);
void SetMassstab(double s);
int32_t AufBildschirm(double v);
double VomBildschirm(double v);
/// Range, greatest height and time of flight of a shot at speed v and elevation e, unscaled.
double Wurfweite(double v, double e);
double Gipfelhoehe(double v, double e);
double Flugdauer(double v, double e);
/// 1 when land lies under the square of side `seite` (world units) around the object.
int IstLandUnterSchiff(const SchlachtObjekt& o, int seite);
/// 1 when both are the same object.
int IstGleich(const SchlachtObjekt* a, const SchlachtObjekt* b);
double FlugHoehe(double t, double v, double e);
int FlugPunkt(double t, double v, double e, double& weite, double& hoehe);
int ProjiziereFlug(int& x, int& y, double v, double e, double psi, double phi, double t, int sx, int sy);

// ---- segment clipping to the 640 x 480 screen
/// Outcode of a point: bit 1 left of the screen, 2 above, 4 right of it, 8 below (the world's
/// 2560 x 1920 for the second).
int RandCode(int x, int y);
int WeltRandCode(int x, int y);
int ClipStrecke(int& x1, int& y1, int& x2, int& y2);
/// The same clipping to the world, 2560 x 1920.
int ClipWeltStrecke(int& x1, int& y1, int& x2, int& y2);
int ZeichneStrecke(int x1, int y1, int x2, int y2, int farbe);

// ---- the shared sprite and sound tables
void InitBrush(SchlachtObjekt& o, int name, int slot);
void RemoveBrush(SchlachtObjekt& o, int name, int slot);
void InitSchlachtSound(int n);
void RemoveSchlachtSound(int n);
void PlaySchlachtSound(int n);
/// Battle sounds play only with digital output and the battle entry's setting on.
void PruefeSchlachtSound();
