// The status panel's key rule: a key that it takes and does not use reaches the key read of the
// same pass, and is dropped only when that pass reads none. Also the standing classes.
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/anzeigen.h"
#include "game/ui/meldung.h"
#include "game/ui/tasten.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"
#include "umgebung.h"

namespace {

class Status : public OberflaecheTest {};

TEST_F(Status, FremdeTasteErreichtDenSelbenDurchgang) {
    MausSetze(320, 100);
    Skript("key F1\n");
    while (!PruefeTaste()) {
    }
    // One pass: the status panel first, then the screen's own key read.
    ZeigeStatus();
    EXPECT_EQ(LeseTastencode(), 0x3B);
    // A key that no read of its pass takes is gone at the next pass.
    Skript("key Enter\n");
    while (!PruefeTaste()) {
    }
    ZeigeStatus();
    ZeigeStatus();
    EXPECT_EQ(LeseTastencode(), 0);
}

TEST_F(Status, BehalteneTasteBeantwortetKeineFrage) {
    MausSetze(320, 100);
    Skript("key Esc\n");
    while (!PruefeTaste()) {
    }
    ZeigeStatus();
    // The screen opens a question in the same pass instead of reading the key.
    Skript("click 180 405\n");
    int8_t antwort = 0;
    EXPECT_EQ(FrageJaNein("Sicher?", &antwort), 1);
}

TEST_F(Status, TasteBMachtEinBildschirmfotoUndVerbrauchtSich) {
    MausSetze(320, 100);
    Skript("key b\n");
    while (!PruefeTaste()) {
    }
    ZeigeStatus();
    EXPECT_EQ(LeseTastencode(), 0);
}

TEST_F(Status, TafelOeffnetAmUnterenRandUndSchliesstDarueber) {
    Spielerliste[0].Name.Setze("Hinrich Vosskamp");
    Spielerliste[0].Geld = 12500;
    Staedte[0].Name.Setze("Hamburg");
    Staedte[0].AnsehenStadt[0] = 150;
    Texte.Ansehen_Stadt[6].Setze("Man kennt Euch am Hafen");
    Questdaten.Menuecode = 1;
    Skript("move 320 475\n");
    while (MausY() < 470) MausTasten();
    while (MausSichtbar()) MausVerstecken();
    const std::vector<uint8_t> vorher = Schirmbild();
    MausZeigen();
    Skript("wait 200\nshot " + Fotopfad("status.png") + "\nmove 320 100\n");
    ZeigeStatus();
    EXPECT_LT(MausY(), 470);
    while (MausSichtbar()) MausVerstecken();
    EXPECT_EQ(Schirmbild(), vorher);
}

TEST(Ansehen, Klassen) {
    struct Fall {
        int Wert, Klasse;
    };
    const Fall faelle[] = {{-601, 0}, {-600, 0}, {-599, 1}, {0, 4}, {1, 5}, {800, 8}, {801, 9}, {100000, 9}};
    for (const Fall& f : faelle) EXPECT_EQ(Ansehensklasse(f.Wert), f.Klasse) << f.Wert;
}

}  // namespace
