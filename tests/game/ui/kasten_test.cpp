// The message box and the questions driven by scripted clicks and keys: what they answer, that
// they wait for a release first, that the pointer stays in the box and that the screen comes back.
#include <algorithm>
#include <string>

#include "game/ui/meldung.h"
#include "game/ui/tasten.h"
#include "platform/cp437.h"
#include "platform/maschine.h"
#include "scrmodul/input/maus.h"
#include "umgebung.h"

namespace {

// The test frame makes the centred box 352 x 240 at (135, 180); the answers stand on baseline 410.
constexpr const char* KlickJa = "click 180 405\n";
constexpr const char* KlickNein = "click 440 405\n";

class Kasten : public OberflaecheTest {
protected:
    static void VersteckeZeiger() {
        while (MausSichtbar()) MausVerstecken();
    }
};

TEST_F(Kasten, FrageJaNeinAntwortetAufKlickUndTaste) {
    struct Fall {
        const char* Skript;
        int Ergebnis;
    };
    const Fall faelle[] = {
        {KlickJa, 1},
        {KlickNein, 0},
        {"key Enter\n", 1},
        {"key Esc\n", 0},
        // A click beside the answers does nothing; the next one counts.
        {"click 300 300\nkey Enter\n", 1},
        // A right click ends the question: no.
        {"rclick\n", 0},
    };
    for (const Fall& f : faelle) {
        Skript(f.Skript);
        int8_t antwort = 7;
        EXPECT_EQ(FrageJaNein("Wollt Ihr die Ladung verkaufen?", &antwort), f.Ergebnis) << f.Skript;
        EXPECT_EQ(antwort, f.Ergebnis) << f.Skript;
        EXPECT_EQ(MausTasten(), 0) << "the question leaves no button down";
    }
}

TEST_F(Kasten, FrageWartetAufDasLoslassenDesRechtenKnopfs) {
    // The right button of the click that led here is still down when the question opens.
    Skript("down right\nwait 300\nup\nwait 100\n");
    Skript(KlickJa);
    while (MausTasten() != MausRechts) {
    }
    int8_t antwort = 0;
    EXPECT_EQ(FrageJaNeinErgebnis("Das Schiff kaufen?", &antwort), 1);
    EXPECT_EQ(antwort, 1);
}

TEST_F(Kasten, ZweiAntwortenKenntKeineTasten) {
    Skript("key Enter\nkey Esc\nrclick\n");
    int8_t wahl = 0;
    EXPECT_EQ(ZweiAntworten("Wohin?", "Angreifen", "Einlaufen", &wahl), 3);
    EXPECT_EQ(wahl, 3);
    Skript("click 455 405\n");
    EXPECT_EQ(ZweiAntworten("Wohin?", "Angreifen", "Einlaufen", &wahl), 0);
    EXPECT_EQ(wahl, 0);
}

TEST_F(Kasten, ZeigerBleibtImKasten) {
    Skript("move 10 10\nwait 100\nmove 630 470\nwait 100\nkey Esc\n");
    int8_t antwort = 1;
    FrageJaNein("Noch eine Frage?", &antwort);
    EXPECT_GE(MausX(), BoxX);
    EXPECT_LE(MausX(), BoxX + 352);
    EXPECT_GE(MausY(), BoxY);
    EXPECT_LE(MausY(), BoxY + 240);
}

TEST_F(Kasten, MeldungStelltDenSchirmWiederHer) {
    VersteckeZeiger();
    const std::vector<uint8_t> vorher = Schirmbild();
    const std::string foto = Fotopfad("meldung.png");
    Skript("wait 200\nshot " + foto + "\nclick 300 300\n");
    MausZeigen();
    Meldung("Die Ladung ist gelöscht. Euer Kontor in Lübeck meldet volle Speicher und bittet um neue Aufträge."_437);
    VersteckeZeiger();
    const std::vector<uint8_t> nachher = Schirmbild();
    int x0 = 640, y0 = 480, x1 = -1, y1 = -1, n = 0;
    for (int i = 0; i < 640 * 480; ++i)
        if (nachher[i] != vorher[i]) {
            ++n;
            x0 = std::min(x0, i % 640), x1 = std::max(x1, i % 640), y0 = std::min(y0, i / 640),
            y1 = std::max(y1, i / 640);
        }
    EXPECT_EQ(n, 0) << x0 << "," << y0 << " .. " << x1 << "," << y1;
    EXPECT_EQ(MausTasten(), 0);
}

TEST_F(Kasten, MeldungEndetAuchAufEineTaste) {
    Skript("key x\n");
    Meldung("Kurz");
    EXPECT_EQ(LeseTastencode(), 0) << "the key was the box's";
}

TEST_F(Kasten, FrageImFoto) {
    const std::string foto = Fotopfad("frage.png");
    Skript("move 180 405\nwait 200\nshot " + foto + "\nkey Esc\n");
    int8_t antwort = 1;
    FrageJaNein("Wollt Ihr in Antwerpen einlaufen und Eure Waren verkaufen?", &antwort);
    EXPECT_EQ(antwort, 0);
}

}  // namespace
