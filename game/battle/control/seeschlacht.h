// The sea battle itself: fleets, flagships, wind, and the frame loop that moves, draws, lets fight
// and removes every object, one frame per tick of the battle clock, until one side is left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/control/schlachtkarte.h"
#include "game/battle/objects/schiff.h"
#include "scrmodul/graphics/font.h"

constexpr int FlottenAnzahl = 6;
constexpr int KeineFlotte = 255;

/// The two result bytes of a battle: winner and loser code (1 fleet 0, 2 fleet 1, 3 fleet 4, 0 none).
struct SchlachtAusgang {
    uint8_t Sieger = 0, Verlierer = 0;
};

/// Two human flagships must fit into the zoom window by this margin, in world units.
constexpr int KantenAbstand = 230;
constexpr int AnsichtsRand = KantenAbstand * 15 / 10;

class Seeschlacht {
public:
    Seeschlacht(int ort, int flotteSpieler1, int flotteSpieler2);
    ~Seeschlacht();
    Seeschlacht(const Seeschlacht&) = delete;
    Seeschlacht& operator=(const Seeschlacht&) = delete;

    // ---- the object list, kept sorted by depth
    /// Appends an object and sorts the whole list again; the battle owns it from now on.
    SchlachtObjekt* AddObjekt(std::unique_ptr<SchlachtObjekt> o);
    /// Takes the first entry that is this object out of the list, the others keeping their order;
    /// the object is handed back, not deleted (null when it was not in the list).
    std::unique_ptr<SchlachtObjekt> RemoveObjekt(SchlachtObjekt* o);
    /// Deletes every object, the last first.
    void DeleteObjekte();
    void SortiereObjekte();

    // ---- players, location and outcome
    void SetSpieler1(int flotte, const char* name);
    void SetSpieler2(int flotte, const char* name);
    void SetComputerSpieler(int flotte, const char* name);
    void SetzeOrt(int ort) { Ort = ort; }
    SchlachtAusgang GetSchlachtErgebnis() const {
        return {static_cast<uint8_t>(AusgangSieger), static_cast<uint8_t>(AusgangVerlierer)};
    }
    static void LeereTastaturPuffer();
    /// The keypad gives digits for player 2 while the battle runs.
    static void NumLockAn();
    static void NumLockAus();
    /// All 256 colours black at once.
    static void SchwarzePalette();
    /// The page that is shown while the battle draws the next frame on the other.
    int SchlachtSichtseite() const { return SchlachtZeichenseite ^ 1; }

    // ---- fleets (the battle owns every object handed to it)
    SchlachtObjekt* AddSchiffToFlotte(std::unique_ptr<SchlachtObjekt> o, int flotte, int flaggschiff);
    void RemoveSchiff(SchlachtObjekt* o, int flotte);
    void WechsleFlotte(Schiff* s, int neu);
    void GebeSchiffFrei(Schiff* s, int flotte);
    Schiff* FindSchiff(int id) const;
    /// Makes a ship of a fleet that has none its flagship.
    void MacheFlaggschiff(Schiff* s);
    int FindeFlotte(const Schiff* s) const;
    void ClearSeeschlacht();
    double GetKampfkraftFlotte(int flotte) const;
    double GetKampfkraftBesatzungen(int flotte) const;
    int IstSchlachtZuEnde() const;
    void UpdateWind();

    // ---- the loop: at most `frames` frames (-1 until the battle ends); 0 on every way out
    int RunSeeschlacht(int frames);
    /// One frame of the loop; false when the battle has ended in it.
    bool Frame();

    // ---- screen: the base set-up, the map of the location, the status panel
    /// Screen and directories for battles: ini sections, hot-spot tables, fonts, geometry, pages.
    void RichteSchirmEin(const char* iniDatei);
    void LadeSchlachtKarte();
    void DrawSchlachtKarte();
    void DrawSchlachtStatus();
    /// A full-screen picture (lower deck, fleet overview) faded in. The map buffers are given back,
    /// so the map is loaded again before it is drawn. Width 0: 640 x 480, 1: 1920 x 480, else kept.
    void ZeigeSchlachtBild(const char* bild, int breite, int neuZeichnen);
    /// The same picture left dark and without the pointer: the caller fades it in.
    void LadeSchlachtBild(const char* bild, int breite, int neuZeichnen);

    /// The fleet overview at level 4: the battle goes on as boxes on the small map until the player
    /// leaves it; the level is then 3.
    void ZeigeFlottenUebersicht();
    /// One frame of the overview: the objects move on as boxes on the small map; false when the
    /// battle has ended in it.
    bool UebersichtsFrame();
    struct FlottenWerte {
        int Typen[7];
        int Kugeln;
        int Zustand;  // tenths of a percent
        double Kampfkraft, KampfkraftBesatzungen;
    };
    /// The panel's figures of a fleet; the condition is a mean for player 1 and a running halving
    /// for the others.
    FlottenWerte BerechneFlottenWerte(int flotte, bool spieler1) const;
    /// One line of the panel: baseline, left edge, text colour and text.
    struct TafelZeile {
        int Y, X, Farbe;
        std::string Text;
    };
    /// The panel's lines: a block for player 1, player 2 and the computer, each only when that
    /// player has a fleet in the battle.
    std::vector<TafelZeile> FlottenTafel() const;
    void ZeichneFlottenTafel();

    /// The lower deck of a player's fleet, starting at a ship.
    void ShowUnterdeck(int flotte, Schiff* schiff);
    /// One input step of the lower deck; 1 when the player leaves it.
    int BearbeiteUnterdeck(int flotte, Schiff*& schiff, int taste, int knopf);
    RlesSet* WinkelSprites = nullptr;
    RlesSet* LadenSprites = nullptr;

    // ---- the players' input, once a frame; 2 asks for the lower deck
    int BearbeiteMausSpieler1();
    int BearbeiteTastenSpieler2(int taste);
    /// Player 2's info key: the next ship on screen shows its box until a key other than blank;
    /// that key goes on through the rest of player 2's key tests (0 when none or already tested).
    int ZeigeInfoSpieler2(Schiff* flaggschiff);
    /// Position in `AlleSchiffe` of the ship last shown by player 2's info key.
    int InfoZeiger = 0;
    /// Changes of the zoom level asked for by a player (the level already changed by one).
    void ZoomeHeraus();
    void ZoomeHinein();
    /// The view at the start: centred on the human flagships at levels 0 to 2.
    void SetzeZoomUndAnsicht();
    /// Two human flagships drifting out of the window raise the level by one.
    void PruefeFlaggschiffAbstand();

    // ---- state
    const std::vector<std::unique_ptr<SchlachtObjekt>>& Objekte() const { return Objektliste; }
    const std::vector<Schiff*>& Flotte(int f) const { return Flotten[f]; }
    int Zaehler(int flotte, int typcode) const { return FlottenZaehler[flotte][typcode]; }
    const std::vector<Schiff*>& GetFreieSchiffe() const { return FreieSchiffe; }
    Schiff* Flaggschiff(int f) const { return f >= 0 && f < FlottenAnzahl ? Flaggschiffe[f] : nullptr; }
    int Sieger() const { return AusgangSieger; }
    int Verlierer() const { return AusgangVerlierer; }
    int Gefluechtet() const { return GefluechteterSpieler; }
    bool IstBeendet() const { return Beendet; }
    int GetErsatzkapitaene() const { return Ersatzkapitaene; }
    /// The winner's "Ja" at the end: an own ship is given up, any other is taken over while a spare
    /// captain is left.
    void UebernimmSchiff(Schiff* s);
    int64_t GezaehlteFrames() const { return Frames; }
    int Zoomstufe() const { return Zoom; }
    int GetAnsichtX() const { return AnsichtX; }
    void SetzeZoom(int z) { Zoom = z; }
    int WindRichtung = 0, WindStaerke = 5;
    int Ort;
    int FlotteSpieler[2];
    const char* SpielerName[2] = {nullptr, nullptr};
    const char* ComputerName = nullptr;
    /// The computer player's fleet; none until one is set up.
    int FlotteComputerSpieler = KeineFlotte;
    RlesSet* GameSprites = nullptr;
    /// Whether frames are drawn to the pages (off for a battle run without a screen).
    bool Zeichnen = true;
    /// Whether each frame waits for its tick of the battle clock (off only to measure a frame).
    bool Takt = true;

    /// One player's control: batteries charging, the order menu and its pending picks (player 1's
    /// mouse and player 2's keys share the fields; the marker is player 2's alone).
    struct Bedienung {
        int LadenBackbord = 0, LadungBackbord = 0, LadenSteuerbord = 0, LadungSteuerbord = 0;
        int Elevation = 45, Breitseite = 1;
        int MenueOffen = 0, MenueZeile = 0, MenueX = 0, MenueY = 0, MenueSchwebt = 0;
        Schiff* MenueSchiff = nullptr;
        int WahlZiel = 0, WahlPosition = 0;
        Schiff* GewaehltesZiel = nullptr;
        int Markierung = 0, MarkerX = 320, MarkerY = 240;
        int Ladeverzug = 0;
        int Zeiger = 0;
    };
    using MausBedienung = Bedienung;
    using TastenBedienung = Bedienung;
    MausBedienung Bedienung1;
    TastenBedienung Bedienung2;
    int ZoomBlende = 0;

private:
    static int FarbeZuFlotte(int farbe);
    void Befehle(Bedienung& b, Schiff* flaggschiff);
    /// Opens the order menu for one of the player's ships at its current order.
    void OeffneMenue(Bedienung& b, Schiff* s);
    void LadeUndFeuere(Bedienung& b, Schiff* fs, bool backbord, bool loslassen);
    /// Player 2's steps of a frame: the batteries charging and firing, the flagship's keys with the
    /// ship menu (the next ship of the fleet, then the order or pick confirmed), and the battle's keys.
    void LadeBatterienSpieler2(Schiff* fs);
    /// Fires a battery with the charge it has and ends its charging.
    void FeuereBatterie(Bedienung& b, Schiff* fs, bool backbord);
    /// Player 2's next target: the next ship on screen that is not his own.
    void WaehleZielSpieler2(Schiff* fs);
    void BearbeiteFlaggschiffTaste2(Schiff* fs, int taste);
    void WaehleMenueschiffSpieler2(Schiff* fs);
    void BestaetigeSpieler2(Schiff* fs);
    /// Speed, pause and zoom, for the whole battle.
    void BearbeiteSchlachttaste(int taste);
    /// The pause key: the frame loop stands still until p is pressed again.
    void Pausiere();
    Punkt SchirmZuWelt(int x, int y) const;
    void VergissInBedienung(Schiff* s);
    void ShowSchlachtEnde(int gefluechtet);
    const char* NameDerFlotte(int f) const;
    void ZeigeJubelTrauer();
    void ZeichneEndKopf();
    /// The winner's screens; only with a screen and a human winner.
    void ZeigeEndBildschirme();
    void ZeigeVollbild(const char* bild, int breite, int neuZeichnen, bool zeigen);
    /// Every object at the current zoom and view, then the status panel, on a page.
    void ZeichneSzene(int seite);
    void EntferneObjekt(size_t i);
    void WarteAufTick();
    static void BlendeZoom(bool aus);
    /// Update and draw, tactics and contacts of every object, one pass.
    void BewegeObjekte(int seite, bool mitEntern);
    void WeicheAlleAus();
    void RotiereWasserFarben();
    /// Now and then a seagull is heard, once a frame in the battle and in the overview.
    void Moewe();
    int Wasserphase[3] = {6, 3, 3}, Wasserverzug[3] = {2, 4, 8};

    std::vector<std::unique_ptr<SchlachtObjekt>> Objektliste;
    std::vector<Schiff*> Flotten[FlottenAnzahl];
    int32_t FlottenZaehler[FlottenAnzahl][11] = {};
    std::vector<Schiff*> FreieSchiffe;
    Schiff* Flaggschiffe[FlottenAnzahl] = {};
    static bool GueltigeFlotteNr(int f) { return f >= 0 && f < FlottenAnzahl; }
    int Massstab() const { return 100 - 25 * Zoom; }
    SchlachtKarte Karte;
    std::vector<uint8_t> Meer;  // the sea picture under the coded map
    int BildZustand = 0;        // 1 the picture buffer holds sea and map, 0 the overview
    bool SchirmEingerichtet = false;
    FontKopf* Fonts[3] = {};  // plain, bold, title
    /// The game's small face of fixed width for the overview's figures, where it is on the disc.
    FontKopf* Tafelfont = nullptr;
    FontKopf* AlterFont = nullptr;
    int Zoom = 3;
    int AnsichtX = 0, AnsichtY = 0;
    int Windzaehler = 0;
    int AusgangSieger = 0, AusgangVerlierer = 0;
    int GefluechteterSpieler = -1;
    int SiegerFlotte = -1, VerliererFlotte = -1;
    int Ersatzkapitaene = 0;
    bool Beendet = false;
    int32_t LetzterTick = -1;
    /// Ships already reported as wrecks to a measurement (aground, exploding or sinking).
    std::vector<const Schiff*> GemeldeteWracks;
    int64_t Frames = 0;
    int SchlachtZeichenseite = 1;
    std::string NamenKopie[3];  // the names the players were set up with
};
