// A salvo in flight: projected through the view, turned back into world units, and its end.
#include <cstdlib>

#include "game/battle/objects/schiff.h"

Kanonenkugel::Kanonenkugel(int ansichtX, int ansichtY, int x, int y, int zielX, int zielY, Schiff* schuetze,
                           double winkel, double tempo, int kugeln, int art)
    : SchlachtObjekt(ansichtX, ansichtY, x, y, zielX, zielY, TypKugel, art),
      Schuetze(schuetze),
      Schussstaerke(static_cast<int32_t>(tempo)),
      Kugelzahl(kugeln) {
    LaufeSchritte(5);
    SetFlugDaten(tempo, winkel, GetWinkel(), X, Y, 45.0, 0.0);
    SchlachtObjekt::SetzeTempo(1, 1);
    InitBrush(*this, 56, 0);
    InitBrush(*this, 57, 9);
    SetBeschriftung("K");
    Anklickbar = 0;
    InitSchlachtSound(6);
    InitSchlachtSound(7);
}

Kanonenkugel::~Kanonenkugel() {
    RemoveBrush(*this, 56, 0);
    RemoveBrush(*this, 57, 9);
}

void Kanonenkugel::BerechneFlugPosition() {
    if (Gelandet) return;
    const int s = Massstab();
    int sx0, sy0;
    if (Zoom < 4) {
        sx0 = (StartX - AusschnittX) * s / 100;
        sy0 = s * (StartY - AusschnittY) / 100;
        SetMassstab(s * 10.0 / 100.0);
    } else {
        sx0 = (StartX - AusschnittX) * 10 / 100;
        sy0 = (StartY - AusschnittY) * 10 / 100;
        SetMassstab(1.0);
    }
    int px = 0, py = 0;
    Gelandet = ProjiziereFlug(px, py, Geschwindigkeit, Elevation, Richtungswinkel, Neigung, Flugzeit, sx0, sy0);
    Flugzeit += 0.05;
    if (Zoom < 4) {
        X = (256000 / (2560 - 640 * Zoom)) * px / 100 + AusschnittX;
        Y = (192000 / (1920 - 480 * Zoom)) * py / 100 + AusschnittY;
    } else {
        X = px * 100 / 10 + AusschnittX;
        Y = py * 100 / 10 + AusschnittY;
    }
}

int Kanonenkugel::MoveObjekt(const std::vector<Schiff*>*, int) {
    if (GetTick() < NaechsterTick) return 0;
    BerechneFlugPosition();
    if (Intervall < ZielIntervall)
        ++Intervall;
    else if (Intervall > ZielIntervall)
        --Intervall;
    NaechsterTick = GetTick() + Intervall;
    return 1;
}

int Kanonenkugel::DrawObjekt(int seite) {
    return FliegeKugel(seite);
}

int Kanonenkugel::FliegeKugel(int seite) {
    ++Flugschritte;
    if (Gelandet == 0) {
        MoveObjekt(nullptr, 1);
        if (Zoom < 4)
            ZeigeSprite(0, seite);
        else
            ZeigeKartenPunkt();
    } else {
        const bool land = IstLand((X - 2) * 25 / 100, (Y - 2) * 25 / 100);
        if (EndBild == 0) PlaySchlachtSound(land ? 7 : 6);
        const int r = land ? SchlachtZufall() : 0;
        if (EndBild >= 4) return 0;
        const int bild = land ? EndBild + (r % 2 ? 39 : 43) : EndBild + 2;
        if (Zoom < 4)
            ZeigeSpriteMitBild(9, bild, seite);
        else
            ZeigeKartenPunkt();
        ++EndBild;
    }
    return Getroffen == 1 ? 0 : 1;
}

int Kanonenkugel::Kollidiert(SchlachtObjekt* o) {
    return TreffeSchiff(o);
}

int Kanonenkugel::TreffeSchiff(SchlachtObjekt* o) {
    if (!o || o == Schuetze) return 0;
    const int r = SchlachtObjekt::Kollidiert(o);  // the root's test, not this slot again
    if (r == 1 && o->GetTyp() != TypKugel)
        static_cast<Schiff*>(o)->UpdateSchiffZustand(std::abs(Schussstaerke * Kugelzahl - Flugschritte) * 2);
    return r;
}

int Kanonenkugel::IstLandUnterKugel(int seite) const {
    return IstLandUnterSchiff(*this, seite);
}
