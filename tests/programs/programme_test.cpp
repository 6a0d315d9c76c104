// The five programs as a user meets them, each a real run under the scripted host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "lauf.h"

namespace {

struct Menuefall {
    const char* programm;
    const char* skript;
    int code;
};

// Names the case in the test list: the program and its script on one line.
void PrintTo(const Menuefall& fall, std::ostream* aus) {
    std::string skript = fall.skript;
    std::replace(skript.begin(), skript.end(), '\n', ';');
    *aus << fall.programm << ' ' << skript;
}

class Startmenue : public ::testing::TestWithParam<Menuefall> {};

/// The lowest row in x0..x1-1, y0..y1-1 with a pixel of another colour than the one at (gx, gy);
/// -1 when there is none.
int UntersteAndereZeile(const Foto& bild, int x0, int x1, int y0, int y1, int gx, int gy) {
    auto farbe = [&](int x, int y) {
        const uint8_t* p = &bild.Rgb[(static_cast<size_t>(y) * bild.W + x) * 3];
        return p[0] << 16 | p[1] << 8 | p[2];
    };
    int unterste = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (farbe(x, y) != farbe(gx, gy)) unterste = y;
    return unterste;
}

TEST_P(Startmenue, EndetMitDemCodeDerWahl) {
    const Menuefall& fall = GetParam();
    const std::string c = NeuesLaufwerkC();
    const Lauf lauf = Starte(fall.programm, std::string("wait 300\n") + fall.skript, c, LaufwerkD());
    EXPECT_EQ(lauf.Code, fall.code) << fall.skript << "\n" << lauf.Ausgabe;
}

// Keys, hover-and-click (the hover rectangle lies 20 rows above the baseline), the right button,
// and a click beside every entry that does nothing before the key decides.
INSTANTIATE_TEST_SUITE_P(Wahl, Startmenue,
                         ::testing::Values(Menuefall{"harbsel", "key 1\n", 16}, Menuefall{"harbsel", "key 2\n", 14},
                                           Menuefall{"harbsel", "key 3\n", 10}, Menuefall{"harbsel", "key Esc\n", 10},
                                           Menuefall{"harbsel", "move 100 295\nwait 200\nclick 100 295\n", 10},
                                           Menuefall{"harbsel", "move 100 265\nwait 200\nclick 100 265\n", 14},
                                           Menuefall{"harbsel", "rclick\n", 10},
                                           Menuefall{"harbsel", "click 300 100\nwait 200\nkey 1\n", 16},
                                           Menuefall{"harbsel", "move 100 235\nwait 200\nclick 100 235\n", 16},
                                           Menuefall{"quaysel", "key 1\n", 16}, Menuefall{"quaysel", "key 2\n", 14},
                                           Menuefall{"quaysel", "move 100 265\nwait 200\nclick 100 265\n", 14},
                                           Menuefall{"quaysel", "key 3\n", 20}, Menuefall{"quaysel", "key 4\n", 10},
                                           Menuefall{"quaysel", "move 100 235\nwait 200\nclick 100 235\n", 16},
                                           Menuefall{"quaysel", "move 100 295\nwait 200\nclick 100 295\n", 20},
                                           Menuefall{"quaysel", "move 100 385\nwait 200\nclick 100 385\n", 10},
                                           Menuefall{"quaysel", "key Esc\n", 10}));

TEST(Startmenue, OhneBildEndetMitDemZeichenDesEndeEintrags) {
    const std::string c = NeuesLaufwerkC();
    const std::string leer = NeuesLaufwerkC();
    Lauf lauf = Starte("harbsel", "wait 300\n", c, leer, leer);
    EXPECT_EQ(lauf.Code, '3');
    EXPECT_NE(lauf.Ausgabe.find("PictLoadErr !"), std::string::npos);
    lauf = Starte("quaysel", "wait 300\n", c, leer, leer);
    EXPECT_EQ(lauf.Code, '4');
}

// The menu's picture shows the caravel whole above the wooden panel of the entries: its dark hull
// lies on the water above the panel's top edge (row 212).
TEST(Startmenue, DieKaravelleStehtGanzUeberDerTafel) {
    const std::string c = NeuesLaufwerkC();
    Starte("harbsel", "wait 300\nshot " + c + "/menue.png\nkey Esc\n", c, LaufwerkD());
    const Foto bild = LeseFoto(c + "/menue.png");
    ASSERT_EQ(bild.W, 640);
    int rumpf = 0;
    for (int y = 0; y < 212; ++y)
        for (int x = 0; x < bild.W; ++x) {
            const uint8_t* p = &bild.Rgb[(static_cast<size_t>(y) * bild.W + x) * 3];
            // the hull's dark wood (58, 36, 20), as the 6-bit palette gives it back
            rumpf += std::abs(p[0] - 58) <= 4 && std::abs(p[1] - 36) <= 4 && std::abs(p[2] - 20) <= 4;
        }
    EXPECT_GT(rumpf, 500);
}

// Videosetup: Ok at the bottom of its panel; the boxes of row 0 lie 20 rows below its top.
const char* const VideoOk = "wait 500\nclick 155 173\nwait 300\n";
const char* const VesaMeldungen = "key Enter\nwait 500\nkey Enter\nwait 300\n";

TEST(Setup, SchreibtVideoeinstellungenUndKlangkonfiguration) {
    const std::string c = NeuesLaufwerkC();
    const std::string spiel = Spielverzeichnis(c);
    std::remove((spiel + "/qxsound.cfg").c_str());
    // "nein" of the hardware scroll, then Ok; yes to the sound card, "M" (no card); no video.
    const std::string skript = std::string("wait 500\nclick 232 38\nwait 200\nclick 155 173\nwait 300\n") +
                               VesaMeldungen +
                               "click 245 285\nwait 500\nkey M\nwait 300\nrclick\nwait 300\nkey Enter\n";
    const Lauf lauf = Starte("setup", skript, c, spiel);
    ASSERT_EQ(lauf.Code, 0) << lauf.Ausgabe;
    const std::string ini = LeseText(spiel + "/kori.ini");
    EXPECT_NE(ini.find("[VIDEO.CFG]\r\nResolution =  1\r\nFarbtiefe  =  8\r\nRGB_Tausch =  0\r\n"
                       "Breitbildschirm =  0\r\nFlicker    =  0\r\n[VIDSPEZ.CFG]"),
              std::string::npos)
        << ini;
    EXPECT_NE(LeseText(spiel + "/qxsound.cfg").find("midi=none"), std::string::npos);
}

// Videosetup's "nein" above the boxes of row 0 (box top 35, fh = 5) stands on the baseline one
// font height above the box.
TEST(Setup, NeinUndJaStehenEineSchrifthoeheUeberDenKaestchen) {
    const std::string c = NeuesLaufwerkC();
    const std::string spiel = Spielverzeichnis(c);
    Starte("setup", "wait 500\nshot " + c + "/video.png\n", c, spiel);
    const Foto bild = LeseFoto(c + "/video.png");
    ASSERT_EQ(bild.W, 320);
    EXPECT_EQ(UntersteAndereZeile(bild, 220, 246, 20, 35, 215, 24), 30);
}

TEST(Setup, NeinZurSoundkarteLaesstQxsoundUnberuehrt) {
    const std::string c = NeuesLaufwerkC();
    const std::string spiel = Spielverzeichnis(c);
    const std::string vorher = LeseText(spiel + "/qxsound.cfg");
    const Lauf lauf = Starte(
        "setup", std::string(VideoOk) + VesaMeldungen + "rclick\nwait 300\nrclick\nwait 300\nkey Enter\n", c, spiel);
    ASSERT_EQ(lauf.Code, 0) << lauf.Ausgabe;
    EXPECT_EQ(LeseText(spiel + "/qxsound.cfg"), vorher);
}

// Alt+X at the sound window's menu (a key that is no answer) ends setup as anywhere else, and
// writes no sound configuration.
TEST(Setup, AltXImSoundfensterBrichtAb) {
    const std::string c = NeuesLaufwerkC();
    const std::string spiel = Spielverzeichnis(c);
    const std::string vorher = LeseText(spiel + "/qxsound.cfg");
    const Lauf lauf =
        Starte("setup", std::string(VideoOk) + VesaMeldungen + "click 245 285\nwait 500\nkey Alt+X\n", c, spiel);
    EXPECT_EQ(lauf.Code, 1) << lauf.Ausgabe;
    EXPECT_NE(lauf.Ausgabe.find("ProgrammAbbruch"), std::string::npos) << lauf.Ausgabe;
    EXPECT_EQ(LeseText(spiel + "/qxsound.cfg"), vorher);
}

struct Farbtiefe {
    int zeile;  // of Videosetup's depth boxes, 1 to 4
    int wert;   // as kori.ini stores it
};

class Testvideo : public ::testing::TestWithParam<Farbtiefe> {};

// Each depth on offer: chosen in Videosetup, stored in kori.ini, the test video shown in it (its
// frames doubled on every second line), and the closing message after it.
TEST_P(Testvideo, SpieltInDerGewaehltenFarbtiefe) {
    const Farbtiefe tiefe = GetParam();
    const std::string c = NeuesLaufwerkC();
    const std::string spiel = Spielverzeichnis(c);
    const std::string foto = c + "/video.png";
    // The "ja" boxes of the depth rows: x 261, rows 9 pixels apart from y 35.
    const std::string skript = "wait 500\nclick 265 " + std::to_string(39 + 9 * tiefe.zeile) +
                               "\nwait 200\nclick 155 173\nwait 300\n" + VesaMeldungen +
                               "rclick\nwait 300\nclick 245 385\nwait 1200\nshot " + foto +
                               "\nwait 4000\nkey Enter\nwait 300\n";
    const Lauf lauf = Starte("setup", skript, c, spiel);
    ASSERT_EQ(lauf.Code, 0) << lauf.Ausgabe;
    EXPECT_NE(LeseText(spiel + "/kori.ini").find("Farbtiefe  =  " + std::to_string(tiefe.wert) + "\r\n"),
              std::string::npos);
    const Foto bild = LeseFoto(foto);
    ASSERT_EQ(bild.W, 640);
    ASSERT_EQ(bild.H, 480);
    // The film's own rows only: the strips above and below it hold the speaker and the subtitles,
    // which stay whole over the frames.
    constexpr int Oben = 60, Unten = 420;
    int schwarz[2] = {0, 0};
    for (int y = Oben; y < Unten; ++y)
        for (int x = 0; x < bild.W; ++x) {
            const uint8_t* p = &bild.Rgb[(static_cast<size_t>(y) * bild.W + x) * 3];
            schwarz[y % 2] += p[0] < 8 && p[1] < 8 && p[2] < 8;
        }
    const int jeHaelfte = bild.W * (Unten - Oben) / 2;
    EXPECT_LT(schwarz[0], jeHaelfte / 10);
    EXPECT_GT(schwarz[1], jeHaelfte * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(JedeTiefe, Testvideo,
                         ::testing::Values(Farbtiefe{1, 8}, Farbtiefe{2, 32}, Farbtiefe{3, 64}, Farbtiefe{4, 16}));

// The kind menu's buttons: 2 fh + 3 apart from y + fh, the box centred on 320 x 200 (fh = 5).
// `pfad` replaces the offered directory; `abgewiesen` is typed first and refused (its message
// box shown in `foto`, then confirmed).
std::string Installation(int art, const std::string& pfad = "", const std::string& abgewiesen = "",
                         const std::string& foto = "") {
    const int y = 100 - (9 * 5 + 12) / 2 + 5 + art * 13 + 5;
    std::string eingabe;
    auto tippe = [&](const std::string& text) {
        for (int i = 0; i < 20; ++i) eingabe += "key Backspace\n";
        eingabe += "type " + text + "\n";
    };
    if (!abgewiesen.empty()) {
        tippe(abgewiesen);
        eingabe += "key Enter\nwait 500\nshot " + foto + "\nkey Enter\nwait 500\n";
    }
    if (!pfad.empty()) tippe(pfad);
    return "wait 2000\nclick 160 100\nwait 300\nclick 160 " + std::to_string(y) + "\nwait 300\n" + eingabe +
           "key Enter\nwait " + std::to_string(art == 0 ? 1000 : 90000) + "\nclick 155 173\nwait 300\n" +
           VesaMeldungen + "key M\nwait 300\nrclick\nwait 300\nkey Enter\nwait 300\nkey Enter\n";
}

// The installed game as a player meets it: its KORDAVIN.BAT starts it, past the log book to the title,
// a new game of Hinrich with the Seeadler to London's first turn (the autosave).
const char* const ErsterZug =
    "wait 3000\nclick 320 300\nwait 3000\n"
    "move 320 172\nwait 500\nclick 320 172\nwait 3000\n"
    "type 1\nwait 700\nkey Enter\nwait 3000\ntype Hinrich\nwait 700\nkey Enter\n"
    "wait 4500\ntype Seeadler\nwait 700\nkey Enter\nwait 3000\n"
    "click 160 280\nwait 2000\nmove 300 160\nwait 500\nclick 300 160\nwait 40000\n";
// Then the options' "Spiel speichern" into slot 1.
const char* const InPlatzEinsSpeichern =
    "key F4\nwait 2000\nmove 320 316\nwait 300\nclick 320 316\nwait 2000\nmove 100 168\nwait 300\n"
    "click 100 168\nwait 2000\nclick 320 300\nwait 2000\n";

// Each kind onto an empty drive C: the files of its list, kori.ini from the template, the sound
// configuration; the installed copy plays (the maximal kind with no CD in the drive) and saves
// into its own directory, also when that is not
// the one offered (after a refused directory with a blank, which kori.ini's lines could not hold);
// installing again keeps the saves.
TEST(Install, JedeArtAufEinLeeresLaufwerkSpieltUndSpeichert) {
    const char* const fonts[] = {nullptr, "FONTKORI", "INSTFONT"};
    const char* const pfade[][2] = {{"", "TALVO/KORIDEMO"}, {"", "TALVO/KORIDEMO"}, {"C:\\MYGAMES", "MYGAMES"}};
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        const std::string c = NeuesLaufwerkC();
        const std::string abgewiesen = art == 2 ? "C:\\MY GAMES" : "";
        const Lauf lauf =
            Starte("install", Installation(art, pfade[art][0], abgewiesen, c + "/abgewiesen.png"), c, LaufwerkD());
        ASSERT_EQ(lauf.Code, 0) << lauf.Ausgabe;
        if (art == 2) {
            // The message's Ok button (by = 100, fh = 5): its label's lowest row, the shadow's, lies
            // on the baseline by + (fh + 4) / 2 + fh / 2.
            const Foto meldung = LeseFoto(c + "/abgewiesen.png");
            ASSERT_EQ(meldung.W, 320);
            EXPECT_EQ(UntersteAndereZeile(meldung, 146, 160, 101, 109, 150, 103), 106);
            EXPECT_FALSE(Gibt(c + "/MY GAMES"));
            EXPECT_FALSE(Gibt(c + "/MY"));
        }
        const std::string ziel = c + "/" + pfade[art][1];
        EXPECT_TRUE(Gibt(ziel + "/KORDAVIN/qxsound.cfg"));
        if (fonts[art]) {
            EXPECT_TRUE(Gibt(ziel + "/KORDAVIN/" + fonts[art]));
        } else {
            EXPECT_FALSE(Gibt(ziel + "/KORDAVIN/FONTKORI"));
        }
        const std::string ini = LeseText(ziel + "/KORDAVIN/kori.ini");
        const std::string dos = std::string(art == 2 ? "C:\\MYGAMES" : "C:\\TALVO\\KORIDEMO") + "\\KORDAVIN\\";
        EXPECT_NE(ini.find("[machzugriffkori]\r\nD:\\KORDAVIN\\ " + dos + " NULL"), std::string::npos) << ini;
        EXPECT_NE(ini.find("Savepfad_deu = " + dos + "SAVE\\\r\n"), std::string::npos) << ini;
        EXPECT_NE(ini.find("Resolution =  1\r\nFarbtiefe  =  8\r\n"), std::string::npos) << ini;
        EXPECT_EQ(ini.find('>'), std::string::npos) << ini;
        // play.sh's first kori.ini is the same template filled in for this installation.
        if (art == 0) {
            EXPECT_EQ(ini, LeseText(Spielverzeichnis(NeuesLaufwerkC()) + "/kori.ini"));
        }
        // The medium kind brings the pictures and reads them from drive C, the music still from the
        // CD; the maximal kind brings every file of the game and reads nothing from the CD.
        if (art == 1) {
            EXPECT_TRUE(Gibt(ziel + "/KORDAVIN/LONDON.PIZ"));
            EXPECT_FALSE(Gibt(ziel + "/KORDAVIN/TH1.MID"));
            EXPECT_NE(ini.find("[Higru.cfg]\r\n" + dos + "\r\n"), std::string::npos) << ini;
            EXPECT_NE(ini.find("[Musik.cfg]\r\nD:\\KORDAVIN\\\r\n"), std::string::npos) << ini;
        }
        if (art == 2) {
            for (const auto& eintrag : std::filesystem::directory_iterator(LaufwerkD() + "/KORDAVIN")) {
                std::string name = eintrag.path().filename().string();
                for (char& z : name) z = static_cast<char>(std::toupper(static_cast<unsigned char>(z)));
                // the start file lies beside the game's directory
                if (name != "KORDAVIN.BAT") {
                    EXPECT_TRUE(Gibt(ziel + "/KORDAVIN/" + name)) << name;
                }
            }
            // only the archive index still names the CD, beside the installed directory
            EXPECT_EQ(ini.find("D:\\KORDAVIN\\"), ini.rfind("D:\\KORDAVIN\\")) << ini;
        }

        // The end of the script ends the game (99). The save dialog needs its picture on the CD.
        const bool speichern = Gibt(LaufwerkD() + "/KORDAVIN/sp.piz");
        const std::string ohneCd = NeuesLaufwerkC();
        const Lauf spiel =
            Starte(ziel + "/KORDAVIN.BAT", std::string(ErsterZug) + (speichern ? InPlatzEinsSpeichern : ""), c, ziel,
                   art == 2 ? ohneCd : LaufwerkD());
        EXPECT_EQ(spiel.Code, 99) << spiel.Ausgabe;
        const std::string save = ziel + "/KORDAVIN/SAVE/";
        const std::string autosave = LeseText(save + "SAVE000.SAV");
        const std::string platz1 = LeseText(save + "SAVE001.SAV");
        const std::string liste = LeseText(save + "save.dat");
        EXPECT_EQ(autosave.rfind("Version V 0.3 066", 0), 0U);
        EXPECT_NE(liste.find(">0 ,#16. Juni 1558; Hinrich London#"), std::string::npos) << liste;
        if (speichern) {
            EXPECT_EQ(platz1.size(), autosave.size());
            EXPECT_NE(liste.find(">1 ,#16. Juni 1558; Hinrich London#"), std::string::npos) << liste;
        }

        ASSERT_EQ(Starte("install", Installation(art, pfade[art][0]), c, LaufwerkD()).Code, 0);
        EXPECT_EQ(LeseText(save + "SAVE000.SAV"), autosave);
        EXPECT_EQ(LeseText(save + "SAVE001.SAV"), platz1);
        EXPECT_EQ(LeseText(save + "save.dat"), liste);
    }
}

/// An installation medium beside the built CD: its entries linked, the minimal kind's copy list
/// replaced by `liste`.
std::string Medium(const std::string& liste) {
    const std::string medium = NeuesLaufwerkC();
    for (const auto& eintrag : std::filesystem::directory_iterator(LaufwerkD()))
        std::filesystem::create_symlink(eintrag.path(), medium + "/" + eintrag.path().filename().string());
    std::filesystem::remove(medium + "/instmin.scr");
    SchreibeText(medium + "/instmin.scr", liste);
    return medium;
}

// The bar of the copy panel (x 100, 3 fh below its top, at most 120 pixels): how many pixels of
// its middle row differ from the panel's ground.
int Balkenlaenge(const Foto& bild) {
    const int y = 83 + 3 * 5 + 2;
    auto farbe = [&](int x) {
        const uint8_t* p = &bild.Rgb[(static_cast<size_t>(y) * bild.W + x) * 3];
        return p[0] << 16 | p[1] << 8 | p[2];
    };
    int n = 0;
    for (int x = 100; x < 220; ++x) n += farbe(x) != farbe(224);
    return n;
}

TEST(Install, DerBalkenWaechstMitDerKopie) {
    const std::string medium = Medium(">=.\r\nGROSS.DAT\r\n");
    SchreibeText(medium + "/GROSS.DAT", std::string(16 << 20, 'k'));
    const std::string c = NeuesLaufwerkC();
    const std::string skript =
        "wait 2000\nclick 160 100\nwait 300\nclick 160 81\nwait 300\nkey Enter\nwait 300\n"
        "shot " +
        c + "/a.png\nwait 600\nshot " + c + "/b.png\n";
    const Lauf lauf = Starte("install", skript, c, medium, medium);
    ASSERT_EQ(lauf.Code, 99) << lauf.Ausgabe;
    const Foto a = LeseFoto(c + "/a.png"), b = LeseFoto(c + "/b.png");
    ASSERT_EQ(a.W, 320);
    ASSERT_EQ(b.W, 320);
    EXPECT_GT(Balkenlaenge(a), 0);
    EXPECT_GT(Balkenlaenge(b), Balkenlaenge(a));
    EXPECT_LT(Balkenlaenge(b), 120);
}

// A source that is missing or fails to read, and a destination that cannot take the bytes: the
// installer ends naming the file, before its closing message.
TEST(Install, LeseUndSchreibfehlerNennenDieDatei) {
    struct Fall {
        const char* liste;
        const char* meldung;
    };
    const Fall faelle[] = {
        {">=.\r\nFEHLT.DAT\r\n", "FEHLT.DAT fehlt"},
        {">=.\r\nKAPUTT.DAT\r\n", "KAPUTT.DAT kann nicht gelesen werden"},
        {">KORDAVIN=.\r\nKORDAVIN.BAT\r\n", "C:\\TALVO\\KORIDEMO\\KORDAVIN.BAT kann nicht geschrieben werden"},
    };
    for (const Fall& fall : faelle) {
        const std::string medium = Medium(fall.liste);
        // Reading the start of one's own address space fails, as a damaged disc does.
        std::filesystem::create_symlink("/proc/self/mem", medium + "/KAPUTT.DAT");
        const std::string c = NeuesLaufwerkC();
        std::filesystem::create_directories(c + "/TALVO/KORIDEMO");
        std::filesystem::create_symlink("/dev/full", c + "/TALVO/KORIDEMO/KORDAVIN.BAT");
        const Lauf lauf = Starte("install", Installation(0), c, medium, medium);
        EXPECT_EQ(lauf.Code, 1) << fall.liste << lauf.Ausgabe;
        EXPECT_NE(lauf.Ausgabe.find(fall.meldung), std::string::npos) << lauf.Ausgabe;
        EXPECT_EQ(lauf.Ausgabe.find("abgeschlossen"), std::string::npos);
    }
}

TEST(Install, AbbrechenSchreibtNichts) {
    const std::string c = NeuesLaufwerkC();
    const Lauf lauf =
        Starte("install", "wait 2000\nclick 160 100\nwait 300\nclick 160 120\nwait 300\n", c, LaufwerkD());
    EXPECT_EQ(lauf.Code, 1);
    EXPECT_NE(lauf.Ausgabe.find("Installation Abgebrochen"), std::string::npos);
    EXPECT_FALSE(Gibt(c + "/TALVO"));
}

TEST(Slide, LaeuftImKreisBisZurTaste) {
    const std::string c = NeuesLaufwerkC();
    const std::string spiel = Spielverzeichnis(c);
    // Longer than one round of the show: without a key the script runs out first (99).
    EXPECT_EQ(Starte("slide", "wait 70000\n", c, spiel).Code, 99);
    EXPECT_EQ(Starte("slide", "wait 70000\nkey Space\nwait 3000\n", c, spiel).Code, 0);
}

// The show is made of the game's own pictures and tunes: every one that the built script names
// lies on the CD, and the tune starts before the first picture.
TEST(Slide, ZeigtBilderUndMusikDerCd) {
    const std::string cd = LaufwerkD() + "/KORDAVIN/";
    std::string skript = LeseText(cd + "slide.scr");
    ASSERT_FALSE(skript.empty());
    for (char& z : skript) z = static_cast<char>(z ^ 0x5A);
    std::vector<std::string> namen;
    for (const std::string befehl : {">LADEBILD=", ">STARTE_MUSIK="})
        for (size_t p = skript.find(befehl); p != std::string::npos; p = skript.find(befehl, p + 1)) {
            const size_t anfang = p + befehl.size();
            namen.push_back(skript.substr(anfang, skript.find_first_of(",;", anfang) - anfang));
        }
    EXPECT_LT(skript.find(">STARTE_MUSIK="), skript.find(">LADEBILD="));
    EXPECT_GE(namen.size(), 8U);
    for (const std::string& name : namen) EXPECT_TRUE(Gibt(cd + name)) << name;
}

// A full-screen film of the CD with a subtitle entry: in every shot of the film, the last one too,
// the speaker strip at the top and the page at the bottom are whole, black with white letters,
// though the film's frames change the lines beside them.
TEST(Slide, UntertitelBleibenImVollbildfilmGanz) {
    const std::string c = NeuesLaufwerkC();
    const std::string spiel = Spielverzeichnis(c);
    std::string skript =
        ">ANIPLAY_VOLL=t03.anm,\"00:00:00_255,255,255_Hans Kapitaen_Guten Tag, wir segeln nach London__\";>DELAY=2;";
    for (char& z : skript) z = static_cast<char>(z ^ 0x5A);
    SchreibeText(spiel + "/slide.scr", skript);
    std::string ablauf;
    for (int i = 0; i < 40; ++i) ablauf += "wait 100\nshot " + c + "/f" + std::to_string(i) + ".png\n";
    ASSERT_EQ(Starte("slide", ablauf, c, spiel).Code, 99);
    int filmbilder = 0;
    for (int i = 0; i < 40; ++i) {
        const Foto bild = LeseFoto(c + "/f" + std::to_string(i) + ".png");
        ASSERT_EQ(bild.W, 640);
        auto farbe = [&](int x, int y) {
            const uint8_t* p = &bild.Rgb[(static_cast<size_t>(y) * bild.W + x) * 3];
            return p[0] << 16 | p[1] << 8 | p[2];
        };
        if (farbe(320, 240) == 0 && farbe(100, 300) == 0) continue;  // before or after the film
        ++filmbilder;
        int fremd = 0, weiss = 0;
        for (const int y0 : {6, 466})
            for (int y = y0; y < y0 + 10; ++y)
                for (int x = 0; x < 640; ++x) {
                    fremd += farbe(x, y) != 0 && farbe(x, y) != 0xFFFFFF;
                    weiss += farbe(x, y) == 0xFFFFFF;
                }
        EXPECT_EQ(fremd, 0) << i;
        EXPECT_GT(weiss, 50) << i;
    }
    EXPECT_GE(filmbilder, 5);
}

TEST(Slide, OhneWartendenBefehlEndetEineTaste) {
    const std::string c = NeuesLaufwerkC();
    const std::string spiel = Spielverzeichnis(c);
    std::string skript = ">STOPPE_SOUND;";
    for (char& z : skript) z = static_cast<char>(z ^ 0x5A);
    SchreibeText(spiel + "/slide.scr", skript);
    EXPECT_EQ(Starte("slide", "wait 1000\nkey Space\nwait 1000\n", c, spiel).Code, 0);
    SchreibeText(spiel + "/slide.scr", std::string(20, 'x'));  // no command at all: ends at once
    EXPECT_EQ(Starte("slide", "wait 10000\n", c, spiel).Code, 0);
}

}  // namespace
