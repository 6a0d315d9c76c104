// The goods selection.
#include "game/screens/warenauswahl.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/screens/gebaeudeschleife.h"
#include "game/screens/haendler.h"
#include "game/screens/schirmschleife.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/meldung.h"
#include "game/ui/ortsbild.h"
#include "game/ui/spielschriften.h"
#include "game/ui/tasten.h"
#include "game/world/flotte.h"
#include "game/world/handel.h"
#include "game/world/ware.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/rles.h"
#include "scrmodul/input/maus.h"

void FuelleAuswahlpool(int spieler, int32_t pool[30]) {
    Spieler& s = Spielerliste[spieler];
    for (int g = 0; g < AnzahlWaren; ++g) {
        pool[g] = s.Ladung[g];
        s.Ladung[g] = 0;
    }
    // Recomputed whatever quest runs or is parked: a frozen free space would take nothing back.
    BerechneLadung(spieler, Ladeanlass::NachSchlacht);
}

void MaxMengeAuswahl(int spieler, int32_t& menge, int ware, const int32_t pool[30], int modus) {
    if (modus == 0)
        menge = std::min(PassendeEinheiten(ware, Spielerliste[spieler].FKap, Spielerliste[spieler].FRaum),
                         pool[ware] / Einheit(ware));
    else
        menge = Spielerliste[spieler].Ladung[ware] / Einheit(ware);
    menge = std::max(menge, 0);
}

void VerschiebeAuswahl(int spieler, int ware, int32_t einheiten, int32_t pool[30], int modus) {
    int32_t hoechstens = 0;
    MaxMengeAuswahl(spieler, hoechstens, ware, pool, modus);
    einheiten = std::clamp(einheiten, 0, hoechstens);
    if (einheiten == 0) return;
    const int32_t kg = einheiten * Einheit(ware);
    Spieler& s = Spielerliste[spieler];
    if (modus == 0) {
        s.Ladung[ware] += kg;
        pool[ware] -= kg;
        BerechneLadung(spieler, Ladeanlass::NachSchlacht);
    } else {
        s.Ladung[ware] -= kg;
        pool[ware] += kg;
        BerechneLadung(spieler, Ladeanlass::NachSchlacht);
        BerechneGewinne();
    }
}

namespace {

RlesSet* Gewichtsanzeige = nullptr;  // hbschk.bru, while the screen is open
RlesSet* Raumanzeige = nullptr;      // hbschl.bru

/// How full the hold is, in tenths (10 shows as 9); a base of 0 or less shows 0.
int Fuellstufe(int64_t gesamt, int64_t frei) {
    if (gesamt <= 0) return 0;
    return static_cast<int>(std::clamp<int64_t>((gesamt - frei) * 100 / gesamt / 10, 0, 9));
}

void ZeigeZahl(int y, int x, int w, int32_t wert) {
    SchreibeText(y, x, w, fmt::format("{}", wert).c_str(), Rechtsbuendig, 1);
}

/// The selection as a book: the pool on the left column, the fleet's cargo on the right.
class Auswahlbuch final : public Buchart {
public:
    Auswahlbuch(int spieler, int32_t* pool) : spieler_(spieler), pool_(pool) {}
    void ZeichneSeite(const Buchzustand& b) override {
        ZeigeAuswahlSeite(spieler_, b.Seite, pool_);
        const Hotspot& schalter = Buchklickflaeche[0];
        SchreibeText(schalter.Y, schalter.X, 110, " ", Linksbuendig, 1);
        SchreibeText(schalter.Y, schalter.X, 110, b.Modus == 0 ? "in das Schiff" : "aus dem Schiff", Linksbuendig, 1);
    }
    int32_t Maximum(const Buchzustand& b) override {
        int32_t m = 0;
        MaxMengeAuswahl(spieler_, m, std::min(b.Ware(), AnzahlWaren - 1), pool_, b.Modus);
        return m;
    }
    void Bewege(const Buchzustand& b) override { VerschiebeAuswahl(spieler_, b.Ware(), b.Menge, pool_, b.Modus); }
    bool Beenden() override {
        int8_t antwort = 0;
        return FrageJaNein("Haben Sie Ihre Auswahl wirklich beendet Captain?", &antwort) == 1;
    }
    // The fleet must be loaded before anything else can happen.
    bool EndetBeiWahl() const override { return false; }

private:
    int spieler_;
    int32_t* pool_;
};

}  // namespace

void ZeigeAuswahlSeite(int spieler, int seite, const int32_t pool[30]) {
    const Spieler& s = Spielerliste[spieler];
    const int64_t mannschaft = GesamtMannschaft(spieler);
    if (Gewichtsanzeige) ZeigeAmOrt(Gewichtsanzeige, Fuellstufe(s.Gkap - mannschaft * GewichtJeMann, s.FKap));
    if (Raumanzeige) ZeigeAmOrt(Raumanzeige, Fuellstufe(s.GRaum - mannschaft * RaumJeMann, s.FRaum));

    NimmFont(FontZweit);
    SetzeTextFarbe(0);
    const int kopf = 120 - FontHoehe();
    SchreibeText(kopf, 328, 120, "Warenauswahl", Rechtsbuendig, 1);
    SchreibeText(kopf, 448, 70, Texte.Schiff.z, Rechtsbuendig, 1);
    const Hotspot& kap = Buchklickflaeche[11];
    SchreibeText(kap.Y, kap.X, 180, fmt::format("{}:", Texte.Kapazitaet.z).c_str(), Linksbuendig, 1);
    SchreibeText(kap.Y + FontHoehe() + 1, kap.X, 180, " ", Linksbuendig, 1);
    SchreibeText(kap.Y + FontHoehe() + 1, kap.X, 180, fmt::format("{} kg {} l", s.FKap, s.FRaum).c_str(), Linksbuendig,
                 1);
    const Hotspot& geld = Buchklickflaeche[8];
    SetzeTextFarbe(5);
    SchreibeText(geld.Y + FontHoehe(), geld.X, 150, " ", Linksbuendig, 1);
    ZeigeZahl(geld.Y + FontHoehe(), geld.X, 150, s.Geld);
    SchreibeText(geld.Y + 2 * FontHoehe() + 2, geld.X, 150, Texte.Pfund.z, Rechtsbuendig, 1);
    SetzeTextFarbe(0);
    const Hotspot& max = Buchklickflaeche[9];
    SchreibeText(max.Y, max.X, 80, fmt::format("{}:", Texte.Max.z).c_str(), Linksbuendig, 1);

    // The rows in the trade book's font, which the row frame and the row clicks measure.
    NimmFont(FontZweit);
    for (int i = 0; i < 10; ++i) {
        const int g = seite * 10 + i;
        if (g >= AnzahlWaren) break;
        const int y = Buchzeile(i);
        SchreibeText(y, 58, 552, " ", Linksbuendig, 1);
        SchreibeText(y, 68, 260, Texte.Ware[g].z, Linksbuendig, 1);
        ZeigeZahl(y, 328, 120, pool[g] / Einheit(g));
        ZeigeZahl(y, 448, 70, s.Ladung[g] / Einheit(g));
        if (Warenbrush) ZeigeBrush(Warenbrush, Warentypen[g].Icon, 254, y - FontHoehe());
    }
}

void Warenauswahl(int spieler) {
    int32_t pool[30]{};
    FuelleAuswahlpool(spieler, pool);
    WarteLoslassen();
    // Shown as the ship hand-over does: the picture routines draw nothing while a quest runs.
    const int32_t status = Questdaten.Status;
    Questdaten.Status = 0;
    ZeigeOrtsbild(63);  // h_buch.piz
    Questdaten.Status = status;
    NimmFont(FontStandard);
    SetzeTextFarbe(0);
    ZeichneBuchpfeile();
    HoleBildschirm();
    Gewichtsanzeige = LoadBrush("hbschk.bru");
    Raumanzeige = LoadBrush("hbschl.bru");

    Auswahlbuch auswahl(spieler, pool);
    Buchzustand b;
    b.Art = &auswahl;
    OeffneBuch(b);

    for (RlesSet** set : {&Gewichtsanzeige, &Raumanzeige}) {
        if (*set) FreiBrush(*set);
        *set = nullptr;
    }
    NimmFont(FontStandard);
}
