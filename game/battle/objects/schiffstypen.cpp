// The seven ship types: constants, sprite sets, and the per-frame update that runs the ship's states.
#include <memory>

#include "game/battle/objects/schiff.h"

namespace {
struct TypDaten {
    const char* Name;
    const char* Beschriftung;
    int Drehschritt;
    const char* Tabellen[7];
};
// clang-format off
constexpr TypDaten Typen[SchiffstypAnzahl] = {
    {"Pinasse", "P", 525, {"2r", "1t", "1tkk", "2rk", "1tk", "2rs", "1ts"}},
    {"Holk", "H", 575, {"2r", "2t", "2tkk", "2rk", "2tk", "2rs", "2ts"}},
    {"Fregatte", "F", 925, {"3r", "2t", "2tkk", "3rk", "2tk", "3rs", "2ts"}},
    {"Fleute", "L", 625, {"2r", "3t", "3tkk", "2rk", "3tk", "2rs", "3ts"}},
    {"Karacke", "K", 750, {"3r", "2t", "2tkk", "3rk", "2tk", "3rs", "2ts"}},
    {"Karavelle", "A", 825, {"2r", "3t", "3tkk", "2rk", "3tk", "2rs", "3ts"}},
    {"Galeone", "G", 950, {"3r", "3t", "3tkk", "3rk", "3tk", "3rs", "3ts"}}};
// clang-format on
/// Sprite slot -> offset in the type's eight names (slot 8 stays empty; slot 9 is the fire set).
constexpr int SlotName[10] = {0, 1, 2, 5, 6, 7, 3, 4, -1, -1};
}  // namespace

/// The family of the seven types: one update, the type's constants from the table.
class SchiffsTypKlasse : public Schiff {
public:
    SchiffsTypKlasse(int typ, int ax, int ay, int x, int y, int kx, int ky) : Schiff(ax, ay, x, y, kx, ky, typ + 3) {
        SchiffsTyp = typ;
        SetzeTempo(Schrittintervall[typ][2], 1);
        SetDrehSchritt(Typen[typ].Drehschritt);
        if (ZielKurs) ZielKurs->Drehschritt = Typen[typ].Drehschritt;
        for (int slot = 0; slot < 8; ++slot) InitBrush(*this, typ * 8 + SlotName[slot], slot);
        InitBrush(*this, 57, 9);
        SetBeschriftung(Typen[typ].Beschriftung);
        for (int i = 0; i < 7; ++i) Tabellen[i] = Typen[typ].Tabellen[i];
    }
    ~SchiffsTypKlasse() override {
        for (int slot = 0; slot < 8; ++slot) RemoveBrush(*this, SchiffsTyp * 8 + SlotName[slot], slot);
        RemoveBrush(*this, 57, 9);
    }
    const char* GetTypName() const override { return Typen[SchiffsTyp].Name; }
    int DrawObjekt(int seite) override { return UpdateSchiff(seite); }

    int UpdateSchiff(int seite) {
        if (!Gestrandet && !Explodiert && !Sinkt) {
            if (Takelage < 100)
                SetzeTempo(Schrittintervall[SchiffsTyp][0], 1);
            else if (Takelage < 500)
                SetzeTempo(Schrittintervall[SchiffsTyp][2], 1);
            if (LandUnterRumpf()) {
                AnimBild = AnimTakt = 0;
                Gestrandet = 1;
                ZielVoraus64();
            } else {
                BewegeSchiff();
                ZeichneNormal(seite);
            }
        }
        if (Gestrandet) {
            SetzeTempo(Schrittintervall[SchiffsTyp][1], 1);
            if (BeginntEnde()) {
                ZeichneEndAnimation(3, 0, Tabellen[3], Tabellen[4], 1, seite, 4, nullptr);
                ++AnimTakt;
                if (AnimTakt % 2 == 1 && AnimBild < 14) ++AnimBild;
            } else {
                BewegeSchiff();
                ZeichneNormal(seite);
            }
        }
        if (Explodiert) {
            SetzeTempo(Schrittintervall[SchiffsTyp][1], 1);
            if (BeginntEnde()) {
                ZeichneEndAnimation(5, 0, Tabellen[0], "expl", 0, seite, -1, nullptr);
                ++AnimTakt;
                if (AnimTakt % 2 == 1) {
                    if (AnimBild < 14)
                        ++AnimBild;
                    else
                        return 0;
                }
            } else {
                BewegeSchiff();
                ZeichneNormal(seite);
            }
        }
        if (Sinkt) {
            SetzeTempo(Schrittintervall[SchiffsTyp][1], 1);
            if (BeginntEnde()) {
                ZeichneEndAnimation(6, 0, Tabellen[5], Tabellen[6], 1, seite, 7, nullptr);
                ++AnimTakt;
                if (AnimTakt % 2 == 1) {
                    if (AnimBild < 14)
                        ++AnimBild;
                    else
                        return 0;
                }
            } else {
                BewegeSchiff();
                ZeichneNormal(seite);
            }
        }
        if ((Brennt && !EndAnimation) || Angezuendet) {
            if (Zoom < 4) ZeigeSpriteBei(9, 6 + FeuerBild, AusschnittX, AusschnittY, X, Y - 17, seite);
            if (++FeuerTakt % 2 == 1) FeuerBild = FeuerBild < 3 ? FeuerBild + 1 : 0;
            UpdateSchiffZustand(0);
        }
        if (Raucht && !EndAnimation && Zoom < 4) {
            ZeigeSpriteBei(9, 9 + FeuerBild, AusschnittX, AusschnittY, X, Y - 17, seite);
            if (++FeuerTakt % 2 == 1) {
                if (FeuerBild < 6)
                    ++FeuerBild;
                else
                    Raucht = 0;
            }
        }
        return 1;
    }

private:
    /// The end animation starts once the ship is on its course, or at once when it cannot turn:
    /// an abandoned, boarding or released ship only drifts and would never come onto it. A ship
    /// sunk by its boarders still sails and turns onto the course it goes down on.
    bool BeginntEnde() {
        const bool kannDrehen = !Angezuendet && ((!Entert && !AusserGefecht) || EnterAusgang == 2);
        if (IstAufKurs() || EndAnimation || !kannDrehen) EndAnimation = 1;
        return EndAnimation != 0;
    }
};

int Schiff::LandUnterRumpf() {
    int w, h;
    GetSpriteGroesse(0, w, h);
    int s;
    if (2 * h < w)
        s = w * 5 / 10;
    else if (2 * w < h)
        s = h * 7 / 10;
    else
        s = ((w + h) >> 1) * 7 / 10;
    return IstLandUnterSchiff(*this, s);
}

void Schiff::ZeichneNormal(int seite) {
    if (Zoom >= 4) {
        ZeigeKartenPunktBeschriftet(Flaggschiff != 0);
        return;
    }
    ZeigeSprite(0, seite);
    const bool heil = Takelage > 500;
    ZeigeSpriteVersetzt(heil ? 1 : 2, 0, HoleScanTabelle(Tabellen[0]), HoleScanTabelle(Tabellen[heil ? 1 : 2]), 0, 0,
                        FlaggenFarbe(), seite);
}

void Schiff::ZeichneEndAnimation(int slot, int bezugSlot, const char* tabA, const char* tabB, int mitFarbe, int seite,
                                 int zweiterSlot, const char*) {
    const int d = (GetRichtung() * 15 + 90) % 120;
    const int bild = d + AnimBild;
    if (Zoom >= 4) {
        ZeigeKartenPunktBeschriftet(Flaggschiff != 0);
        return;
    }
    if (zweiterSlot >= 0) {
        // Hull of the animation at the ship, its rigging aligned on it.
        const int alt = Bild;
        ZeigeSpriteMitBild(slot, bild, seite);
        ZeigeSpriteVersetztMitBild(zweiterSlot, bild, slot, HoleScanTabelle(tabA), HoleScanTabelle(tabB), 0, 0,
                                   mitFarbe ? FlaggenFarbe() : 0, seite);
        Bild = alt;
    } else {
        ZeigeSpriteVersetztMitBild(slot, bild, bezugSlot, HoleScanTabelle(tabA), HoleScanTabelle(tabB), 0, 0, 0, seite);
    }
}

std::unique_ptr<Schiff> ErzeugeSchiffTyp(int typ, int ax, int ay, int x, int y, int kx, int ky) {
    if (typ < 0 || typ >= SchiffstypAnzahl) return nullptr;
    return std::make_unique<SchiffsTypKlasse>(typ, ax, ay, x, y, kx, ky);
}

std::unique_ptr<Schiff> ErzeugeSchiff(char taste, int ax, int ay, int x, int y, int kx, int ky) {
    return ErzeugeSchiffTyp(taste - '1', ax, ay, x, y, kx, ky);
}
