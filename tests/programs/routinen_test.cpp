// The programs' routines on small fixtures: text replacement, the [VIDEO.CFG] rewriter, the path
// check, the installer's refusals, the old animation decoder, the card table and the CD piece.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../hilfe/testfont.h"
#include "lauf.h"
#include "platform/maschine.h"
#include "programs/einrichtung/brle.h"
#include "programs/einrichtung/dialoge.h"
#include "programs/einrichtung/konfiguration.h"
#include "programs/install/installation.h"
#include "programs/slide/cdstueck.h"
#include "programs/slide/diashow.h"
#include "programs/startmenu/lumo.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/files/lzss.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/karte.h"

namespace {

std::string laufwerk;

/// Drive C in a fresh directory, which is also the current one.
class Umgebung : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!laufwerk.empty()) return;
        laufwerk = NeuesLaufwerkC();
        setenv("KORDAVINE_DRIVE_C", laufwerk.c_str(), 1);
        pc::SetzeSkript("", false);
    }
    void SetUp() override {
        verzeichnis_ = laufwerk + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(verzeichnis_);
        ASSERT_EQ(chdir(verzeichnis_.c_str()), 0);
    }
    std::string verzeichnis_;
};

std::string Ersetzt(const std::string& text, const char* alt, const char* neu, size_t kapazitaet = 200,
                    int (*routine)(char*, size_t, const char*, const char*) = ErsetzeText) {
    std::vector<char> puffer(kapazitaet, 0);
    std::memcpy(puffer.data(), text.c_str(), std::min(text.size(), kapazitaet - 1));
    routine(puffer.data(), kapazitaet, alt, neu);
    return puffer.data();
}

TEST(Textersatz, FallblindUeberallUndHinterDemEingesetzten) {
    struct Fall {
        const char* text;
        const char* alt;
        const char* neu;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"resolution = 1\r\nX RESOLUTION = 1", "Resolution = 1", "Resolution =  1",
         "Resolution =  1\r\nX Resolution =  1"},
        {"aaa", "a", "aa", "aaaaaa"},  // the new text holds the old one: no endless loop
        {"abc", "", "x", "abc"},       // an empty pattern replaces nothing
        {"ab", "abc", "x", "ab"},      // a pattern longer than the text
        {"Flicker = 0", "flicker = 0", "Flicker    =  0", "Flicker    =  0"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Ersetzt(f.text, f.alt, f.neu), f.ergebnis) << f.text;
    // The room given is never left: what would not fit stays unreplaced.
    EXPECT_EQ(Ersetzt("a a a", "a", "xxxx", 12), "xxxx xxxx a");
    EXPECT_EQ(Ersetzt("aaa", "a", "aa", 200, ErsetzeTextNeu), "aaaaaa");
    EXPECT_EQ(Ersetzt("abc", "", "x", 200, ErsetzeTextNeu), "abc");
    EXPECT_EQ(FindeText("abcabc", "ca"), 2);
    EXPECT_EQ(FindeText("abc", "C"), -1);
    EXPECT_EQ(FindeText("", "a"), -1);
    EXPECT_EQ(SucheTextOhneGross("x", ""), nullptr);
}

TEST_F(Umgebung, VideoCfgNurImEigenenAbschnittUndMitZeilenvorschub) {
    VideoEinstellung = Videoeinstellung{};
    VideoEinstellung.Farbtiefe = 32;
    // LF only, a short section, a 60-character line elsewhere and a later section of similar keys.
    const std::string lang = "farbtiefe = 8" + std::string(47, 'z');
    SchreibeText("kori.ini", "[video.cfg]\nresolution = 1\n" + lang + "\n[ANDERES]\nFlicker = 0\n");
    SchreibeVideoCfg("kori.ini");
    EXPECT_EQ(LeseText("kori.ini"),
              "[video.cfg]\nResolution =  1\nFarbtiefe  =  32" + std::string(11, 'z') + "\n[ANDERES]\nFlicker = 0\n");
}

TEST_F(Umgebung, VideoCfgOhneLesbareDateiEndetMitIhremNamen) {
    EXPECT_EXIT(SchreibeVideoCfg("fehlt.ini"), ::testing::ExitedWithCode(1), "");
    EXPECT_FALSE(Gibt("fehlt.ini"));
}

// A card without the VESA extensions: setup says so and ends with its fatal text, and the video
// settings chosen before the test are kept in kori.ini.
TEST_F(Umgebung, OhneVesaEndetSetupUndBehaeltDieEinstellungen) {
    const std::string c = NeuesLaufwerkC();
    std::filesystem::copy_file(Spielverzeichnis(c) + "/kori.ini", "kori.ini");
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            Karte.VbeVersion = 0;
            // The 32k depth, Ok, the notice, the failure message.
            pc::SetzeSkript(
                "wait 500\nclick 265 57\nwait 200\nclick 155 173\nwait 300\nkey Enter\nwait 500\n"
                "key Enter\nwait 300\n");
            std::exit(SetupHaupt());
        },
        ::testing::ExitedWithCode(1), "ERROR: Vesamodus 640 x 480 256 Farben wird nicht korrekt unterstützt! !");
    EXPECT_NE(LeseText("kori.ini").find("Farbtiefe  =  32\r\n"), std::string::npos);
}

TEST_F(Umgebung, PruefePfad) {
    Platzbedarf = 8000000;
    struct Fall {
        const char* pfad;
        int code;
        const char* danach;
        const char* laufwerk;
    };
    const Fall faelle[] = {
        {"C:\\GAMES\\", 0, "C:\\GAMES", "C"},
        {"C:\\", 2, "C:", "C"},
        {"C:\\ABCDEFGH", 0, nullptr, nullptr},
        {"C:\\ABCDEFGH.TXT", 3, nullptr, nullptr},
        {"C:\\ABCDEFG.TXT", 0, nullptr, nullptr},
        {"C:\\ABC.TEXT", 4, nullptr, nullptr},
        {"X:\\GAMES", 5, nullptr, "X"},
        {"CD:\\GAMES", 1, nullptr, "CD"},
        {"GAMES", 1, nullptr, "GAMES"},  // no ":": the drive part is the text, up to 9 characters
        {"ABCDEFGHIJKL", 1, nullptr, "ABCDEFGHI"},
        {"C:GAMES", 2, nullptr, "C"},
        {"D:\\KORDAVIN", 5, nullptr, "D"},  // the CD has no room
        // Blanks count as characters of their level, and a level with one is refused.
        {"C:\\AB CDEFGHIJK", 3, nullptr, nullptr},
        {"C:\\A.B CDEF", 4, nullptr, nullptr},
        {"C:\\MY GAMES", 3, nullptr, nullptr},
        {"C:\\GAMES\\A.B C", 4, nullptr, nullptr},
        {"C:\\MYGAMES\\ ", 0, "C:\\MYGAMES", nullptr},  // a trailing "\\" before a blank goes
    };
    for (const Fall& f : faelle) {
        char pfad[128], lw[16] = "alt";
        std::strcpy(pfad, f.pfad);
        EXPECT_EQ(PruefePfad(pfad, lw), f.code) << f.pfad;
        if (f.danach) {
            EXPECT_STREQ(pfad, f.danach);
        }
        if (f.laufwerk) {
            EXPECT_STREQ(lw, f.laufwerk) << f.pfad;
        }
    }
    Platzbedarf = 2147483647;  // beyond every real free space below the cap
    char pfad[128] = "C:\\GAMES", lw[16];
    EXPECT_EQ(PruefePfad(pfad, lw), FreierPlatz(3) == 2147483647 ? 0 : 5);
    EXPECT_GE(FreierPlatz(3), 0);
    EXPECT_EQ(FreierPlatz(26), -1);
    EXPECT_EQ(LaufwerkNummer("c:"), -1);
    EXPECT_EQ(CdPfad("KORDAVIN"), "C:\\KORDAVIN");  // the drive the installer runs from, here C
    EXPECT_EQ(CdPfad("KORI"), "C:\\KORI");
    Platzbedarf = 8000000;
}

TEST_F(Umgebung, KopierlisteDieHinausfuehrtWirdAbgewiesen) {
    Platzbedarf = 8000000;
    std::filesystem::create_directories("ZIEL");
    SchreibeText("A.TXT", "a");
    const char* const listen[] = {">=..\r\nA.TXT\r\n",    ">=.\r\n..\\A.TXT\r\n",      ">=.\r\n\\ETC\\A.TXT\r\n",
                                  ">C:\\=.\r\nA.TXT\r\n", ">KEIN GLEICH\r\nA.TXT\r\n", ">=.\r\nFEHLT.TXT\r\n"};
    for (const char* liste : listen) {
        SchreibeText("instmin.scr", liste);
        EXPECT_EXIT(KopiereNachListe("ZIEL"), ::testing::ExitedWithCode(1), "") << liste;
    }
    EXPECT_FALSE(Gibt("A.TXT.kopie"));
    std::remove("instmin.scr");
    EXPECT_EXIT(KopiereNachListe("ZIEL"), ::testing::ExitedWithCode(1), "");
}

TEST_F(Umgebung, EineDateiAufSichSelbstBleibtHeil) {
    SchreibeText("A.TXT", "inhalt");
    EXPECT_EQ(KopiereDatei("", "", "A.TXT"), 0);
    EXPECT_EQ(LeseText("A.TXT"), "inhalt");
}

// A missing template ends the installer and writes nothing; an empty one gives an empty kori.ini.
// The program directory's name goes into the medium's path; kori.ini always lies in KORDAVIN.
TEST_F(Umgebung, KoriIniAusDerVorlage) {
    Platzbedarf = 8000000;
    std::filesystem::create_directories("ZIEL/KORDAVIN");
    EXPECT_EXIT(SchreibeIniVorlage("ZIEL", "KORDAVIN"), ::testing::ExitedWithCode(1), "");
    EXPECT_FALSE(Gibt("ZIEL/KORDAVIN/kori.ini"));
    SchreibeText("i_eimin.scr", "");
    SchreibeIniVorlage("ZIEL", "KORDAVIN");
    ASSERT_TRUE(Gibt("ZIEL/KORDAVIN/kori.ini"));
    EXPECT_EQ(LeseText("ZIEL/KORDAVIN/kori.ini"), "");
    SchreibeText("i_eimin.scr", "[machzugriffkori]\r\n>pfad< NULL\r\n");
    SchreibeIniVorlage("ZIEL", "KORI");
    EXPECT_EQ(LeseText("ZIEL/KORDAVIN/kori.ini"), "[machzugriffkori]\r\nC:\\KORI\\ NULL\r\n");
}

TEST_F(Umgebung, SoundpfadAusSlideIniSonstKoriIni) {
    std::strcpy(DiashowSoundpfad, "ALT");
    SchreibeText("kori.ini", "[SOUNDFILES]\r\nSoundpfad = C:\\KORI\\\r\n");
    SchreibeText("slide.ini", "[ANIM.CFG]\r\nD:\\\r\n");
    LeseSoundpfad();
    EXPECT_STREQ(DiashowSoundpfad, "C:\\KORI\\");
    SchreibeText("slide.ini", "[SOUNDFILES]\r\nSoundpfad = C:\\SND\\\r\n");
    LeseSoundpfad();
    EXPECT_STREQ(DiashowSoundpfad, "C:\\SND\\");
    SchreibeText("slide.ini", "[SOUNDFILES]\r\nsoundpfad = X\r\n");
    LeseSoundpfad();
    EXPECT_STREQ(DiashowSoundpfad, "C:\\SND\\");
    SchreibeText("slide.ini", "[SOUNDFILES]\r\nSoundpfad = " + std::string(140, 'p') + "\r\n");
    LeseSoundpfad();
    EXPECT_EQ(std::strlen(DiashowSoundpfad), 99u);
}

std::vector<uint8_t> BrleKopf(int x, int y, int w, int zeilen, int pitch, int hoehe, uint32_t gepackt) {
    std::vector<uint8_t> k(40, 0);
    std::memcpy(k.data(), "BRLEV0.9", 8);
    auto wort = [&](size_t o, int v) { k[o] = static_cast<uint8_t>(v), k[o + 1] = static_cast<uint8_t>(v >> 8); };
    wort(8, x), wort(10, y), wort(12, w), wort(14, zeilen), wort(16, pitch), wort(18, hoehe);
    for (int i = 0; i < 4; ++i) k[20 + static_cast<size_t>(i)] = static_cast<uint8_t>(gepackt >> (8 * i));
    return k;
}

TEST(Brle, KopierenUeberspringenUndGrenzen) {
    // 3 x 2 at (1, 0) in a 5 x 2 destination: copy 2, skip 1; then copy 3.
    std::vector<uint8_t> bild = BrleKopf(1, 0, 3, 2, 5, 2, 8);
    for (uint8_t b : {2, 7, 8, 0, 1, 3, 4, 5, 6}) bild.push_back(b);
    bild.resize(bild.size() - 1);  // the stated size ends inside the last run
    std::vector<uint8_t> ziel(10, 9);
    EXPECT_EQ(EntpackeBrle(bild, ziel), 10);
    EXPECT_EQ(ziel, (std::vector<uint8_t>{9, 7, 8, 9, 9, 9, 4, 5, 9, 9}));
    // A position and runs far outside the destination, a packed size beyond the data.
    std::vector<uint8_t> wild = BrleKopf(60000, 60000, 65535, 65535, 5, 2, 0xFFFFFFFF);
    for (int i = 0; i < 20; ++i) wild.push_back(255);
    EXPECT_EQ(EntpackeBrle(wild, ziel), 10);
    std::vector<uint8_t> zuGross = BrleKopf(0, 0, 1, 1, 100, 100, 0);
    EXPECT_EQ(EntpackeBrle(zuGross, ziel), -1);
    EXPECT_EQ(EntpackeBrle(std::vector<uint8_t>(39, 0), ziel), -1);
}

TEST(Brle, TonbytesUndRing) {
    AniKopf kopf;
    kopf.Abtastrate = 22050;
    kopf.BilderOderTonbytes = 44;
    kopf.Bildbytes = 320 * 200;
    EXPECT_EQ(TonbytesProBild(kopf), 501);
    kopf.Tonart = static_cast<int32_t>(0x80000000u);
    EXPECT_EQ(TonbytesProBild(kopf), 1002);
    int32_t slots = 0;
    EXPECT_EQ(PruefeBrleRing(kopf, 306176, slots), BrleOk);
    EXPECT_EQ(slots, 4);
    EXPECT_EQ(PruefeBrleRing(kopf, 100000, slots), BrleSpeicherfehler);  // one slot: always full
    kopf.BilderOderTonbytes = 0;
    EXPECT_EQ(PruefeBrleRing(kopf, 306176, slots), BrleDateifehler);
    kopf.BilderOderTonbytes = 20000;
    EXPECT_EQ(PruefeBrleRing(kopf, 306176, slots), BrleSpeicherfehler);
    std::vector<uint8_t> datei(48, 0);
    std::memcpy(datei.data(), "ANI\t", 4);
    datei[4] = 64;
    ASSERT_TRUE(LeseAniKopf(datei, kopf));
    EXPECT_EQ(kopf.Art, AniKopf::Ani);
    EXPECT_EQ(kopf.Breite, 64);
    EXPECT_FALSE(LeseAniKopf(std::span<const uint8_t>(datei.data(), 47), kopf));
}

/// A raw film of 4 x 2 pixels at 10 frames a second without sound: three frames, the first and the
/// third with a palette, each chunk its own packed stream.
std::vector<uint8_t> KleinerFilm(int32_t bilderProSekunde, int32_t breite = 4) {
    std::vector<uint8_t> f(48, 0);
    std::memcpy(f.data(), "ANI\t", 4);
    auto lang = [&](size_t o, int32_t v) {
        for (int i = 0; i < 4; ++i) f[o + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    lang(4, breite), lang(8, 2), lang(20, bilderProSekunde), lang(24, 2 * breite), lang(28, 3);
    for (uint8_t b = 0; b < 3; ++b) {
        std::vector<uint8_t> pixel(static_cast<size_t>(2 * breite), static_cast<uint8_t>(10 + b));
        for (uint8_t c : LzssPacke(pixel)) f.push_back(c);
        std::vector<uint8_t> typ{static_cast<uint8_t>(b != 1)};
        if (b != 1) typ.resize(1 + 768, static_cast<uint8_t>(b));
        for (uint8_t c : LzssPacke(typ)) f.push_back(c);
    }
    return f;
}

TEST_F(Umgebung, AltesAnimationsspielZeigtJedesBildMitPalettenhaelfte) {
    std::filesystem::path ordner = std::filesystem::current_path() / "ani";
    std::filesystem::create_directories(ordner);
    auto schreibe = [&](const char* name, const std::vector<uint8_t>& d) {
        FILE* f = std::fopen((ordner / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(d.data(), 1, d.size(), f);
        std::fclose(f);
    };
    schreibe("klein.ani", KleinerFilm(10));
    schreibe("ohnerate.ani", KleinerFilm(0));
    schreibe("breit.ani", KleinerFilm(10, 8));
    InitTimer(StandardTaktrate);
    InstalliereTimerInterrupt();
    PitSetzen(128);
    std::vector<uint8_t> schirm(320 * 200, 0);
    // "initiali.ani" sets the player's directory for the plays that follow; their records' own
    // directories are not looked at.
    BrleParameter p;
    p.Verzeichnis = ordner.string() + "/";
    p.Dateien = {"initiali.ani"};
    SpieleBrleAni(p);
    ASSERT_EQ(p.Fehler, BrleOk) << p.Fehlertext;
    p = BrleParameter{};
    p.Verzeichnis = "/nirgends/";
    p.Dateien = {"klein.ani"};
    p.Schirmspeicher = schirm;
    SpieleBrleAni(p);
    EXPECT_EQ(p.Fehler, BrleOk) << p.Fehlertext;
    EXPECT_EQ(p.AktuellesBild, 3);
    // Centred at (158, 99); the third frame's palette went into the upper half: colour 12 + 128.
    EXPECT_EQ(schirm[99 * 320 + 158], 140);
    EXPECT_EQ(schirm[100 * 320 + 161], 140);
    EXPECT_EQ(schirm[99 * 320 + 157], 0);
    EXPECT_EQ(schirm[101 * 320 + 158], 0);

    // A record that asks for the top left 2 x 1 pixels shows only them.
    std::fill(schirm.begin(), schirm.end(), 0);
    p = BrleParameter{};
    p.Dateien = {"klein.ani"};
    p.Schirmspeicher = schirm;
    p.X = p.Y = 0;
    p.Breite = 2;
    p.Hoehe = 1;
    SpieleBrleAni(p);
    EXPECT_EQ(p.Fehler, BrleOk) << p.Fehlertext;
    EXPECT_EQ(schirm[0], 140);
    EXPECT_EQ(schirm[1], 140);
    EXPECT_EQ(schirm[2], 0);
    EXPECT_EQ(schirm[320], 0);

    // Two files continue one ring; a range plays only its frames.
    p = BrleParameter{};
    p.Dateien = {"klein.ani", "klein.ani"};
    p.Schirmspeicher = schirm;
    SpieleBrleAni(p);
    EXPECT_EQ(p.AktuellesBild, 6);
    // A following film with larger frames does not fit the ring's slots: refused, not misread.
    p = BrleParameter{};
    p.Dateien = {"klein.ani", "breit.ani"};
    p.Schirmspeicher = schirm;
    SpieleBrleAni(p);
    EXPECT_EQ(p.Fehler, BrleDateifehler) << p.Fehlertext;
    EXPECT_LE(p.AktuellesBild, 3);

    struct Fall {
        const char* datei;
        int32_t modus, speicherKB, fehler;
    };
    for (const Fall& f : {Fall{"ohnerate.ani", 0, 0, BrleDateifehler}, Fall{"klein.ani", 0, 0, BrleSpeicherfehler},
                          Fall{"fehlt.ani", 0, 300, BrleDateifehler}, Fall{"klein.ani", -10, 0, BrleOk}}) {
        p = BrleParameter{};
        p.Dateien = {f.datei};
        p.Modus = f.modus;
        p.SpeicherMarke = BrleSpeicherMarke;
        p.SpeicherKB = f.speicherKB;  // 0 KB: one slot, a ring that would always be full
        p.Schirmspeicher = schirm;
        SpieleBrleAni(p);
        EXPECT_EQ(p.Fehler, f.fehler) << f.datei;
    }
    EXPECT_EQ(p.Breite, 4);
    EXPECT_EQ(p.Hoehe, 2);
    EXPECT_TRUE(p.Arbeitsspeicher.empty());  // the size alone allocates no ring
    EntferneTimerInterrupt();
    BeendeTimer();
}

TEST_F(Umgebung, AltesAnimationsspielKleineRoutinen) {
    // Colours 0 and 1 one at a time, 2 and 3 in one burst; the DAC keeps 6 bits.
    const uint8_t rgb[6] = {1, 2, 3, 63, 64, 65};
    LadeBrlePalette(rgb, 0, 2);
    LadeBrlePaletteAmStueck(rgb, 2, 2);
    uint8_t dac[12] = {};
    pc::HoleDac(0, 4, dac);
    EXPECT_EQ(std::vector<uint8_t>(dac, dac + 12), (std::vector<uint8_t>{1, 2, 3, 63, 0, 1, 1, 2, 3, 63, 0, 1}));
    WarteRetraceAnfang();
    EXPECT_TRUE(pc::ImRetrace());
    WarteRetraceEnde();
    EXPECT_FALSE(pc::ImRetrace());
    std::vector<uint8_t> nach(2, 0);
    KopiereMitFarbOffset(std::vector<uint8_t>{5, 200, 7}, nach, 128);
    EXPECT_EQ(nach, (std::vector<uint8_t>{133, 72}));

    // A 320 x 200 picture on a 640-byte screen spans two banks: the VESA types switch each once,
    // the VGA type none.
    static std::vector<int> banken;
    const BankRoutine vorher = SetzeBrleBankRoutine([](int bank) { banken.push_back(bank); });
    EXPECT_EQ(SetzeBrleBankRoutine(nullptr), SetzeBrleBankRoutine(nullptr));  // null keeps the routine
    const std::vector<uint8_t> bild(320 * 200, 1);
    std::vector<uint8_t> schirm(640 * 480, 0);
    ZeigeBrleBild(bild, 320, 200, schirm, 640, 0, 0, 1, -1, -1, 0, 0);
    EXPECT_TRUE(banken.empty());
    ZeigeBrleBild(bild, 320, 200, schirm, 640, 0, 0, 2, -1, -1, 0, 0);
    EXPECT_EQ(banken, (std::vector<int>{0, 1}));
    SetzeBrleBankRoutine(vorher);

    // Only the part of the record's width and height is shown, from the picture's top left; every
    // display type reads the picture's rows at its own width.
    const std::vector<uint8_t> teil = {1, 2, 3, 4, 5, 6, 7, 8};  // 4 x 2
    struct Fall {
        int anzeige;
        std::vector<uint8_t> oben, unten;  // the screen's first 4 pixels of rows 0 and 1
    };
    for (const Fall& f : {Fall{1, {1, 2, 0, 0}, {5, 6, 0, 0}}, Fall{2, {1, 2, 0, 0}, {5, 6, 0, 0}},
                          Fall{3, {1, 1, 2, 2}, {5, 5, 6, 6}}, Fall{4, {1, 1, 2, 2}, {1, 1, 2, 2}}}) {
        std::vector<uint8_t> s8(8 * 4, 0);
        ZeigeBrleBild(teil, 2, 2, s8, 8, 0, 0, f.anzeige, 4, 2, 0, 0, 4);
        EXPECT_EQ(std::vector<uint8_t>(s8.begin(), s8.begin() + 4), f.oben) << f.anzeige;
        EXPECT_EQ(std::vector<uint8_t>(s8.begin() + 8, s8.begin() + 12), f.unten) << f.anzeige;
        EXPECT_EQ(s8[4] + s8[12], 0) << f.anzeige;  // the picture's columns 2 and 3 stay unshown
    }
}

TEST_F(Umgebung, AltesAnimationsspielSchreibtMitSeinerSchrift) {
    // 'A' three bits wide, 'B' two bits behind it; tables behind the 56 header bytes of the block.
    std::vector<uint8_t> block(80, 0);
    auto gross = [&](size_t o, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) block[o + i] = static_cast<uint8_t>(v >> (8 * (bytes - 1 - i)));
    };
    gross(20, 2, 2), gross(24, 3, 2), gross(40, 1, 2);
    block[32] = 'A', block[33] = 'B';
    gross(36, 72 + 54, 4), gross(44, 56 + 54, 4), gross(48, 64 + 54, 4), gross(52, 68 + 54, 4);
    gross(56, 0, 2), gross(58, 3, 2), gross(60, 3, 2), gross(62, 2, 2);  // bit offset, width
    gross(64, 4, 2), gross(66, 3, 2);                                    // spacing; kerning 0
    block[72] = 0xB8, block[73] = 0x48;
    std::vector<uint8_t> datei(90, 0);
    datei.insert(datei.end(), block.begin(), block.end());
    SchreibeText("schrift", std::string(datei.begin(), datei.end()));
    BrleFont font;
    ASSERT_EQ(LadeBrleFont("schrift", font), 2);
    EXPECT_EQ(LadeBrleFont("fehlt", font), 0);
    ASSERT_EQ(LadeBrleFont("schrift", font), 2);
    EXPECT_EQ(BrleTextbreite(font, "AB "), 10);  // a character outside the font advances as the last
    std::vector<uint8_t> ziel(20, 0);
    EXPECT_EQ(ZeichneBrleText(font, "AB", ziel, 10, 1, 0, 7), 8);
    EXPECT_EQ(ziel, (std::vector<uint8_t>{0, 7, 0, 7, 0, 7, 7, 0, 0, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0}));
    std::string text = "AB AB";
    EXPECT_EQ(BrechBrleText(font, text, 10), "AB");
    EXPECT_EQ(text, "AB");
    text = "\x84\x9e";
    WandleBrleLatin1(text);
    EXPECT_EQ(text, "\xe4\xdf");
}

// A font as the library's `LadeFont` leaves it: the test font's "A" lands where its drawing says.
TEST_F(Umgebung, AltesAnimationsspielSchreibtMitDerSchriftDerBibliothek) {
    const std::vector<uint8_t> datei = testfont::Datei();
    std::vector<uint8_t> block(datei.begin() + FontVorspann, datei.end());
    ASSERT_TRUE(PruefeUndWandleFontKopf(block.data(), static_cast<long>(datei.size())));
    const auto& font = *reinterpret_cast<const FontKopf*>(block.data());
    std::vector<uint8_t> ziel(8 * 9, 0);
    EXPECT_EQ(ZeichneBrleText(font, "A", ziel, 8, 1, 1, 9), 1 + font.Vorschub('A'));
    std::string zeilen;
    for (int y = 1; y < 8; ++y) {
        for (int x = 1; x < 6; ++x) zeilen += ziel[static_cast<size_t>(y * 8 + x)] == 9 ? '#' : '.';
        zeilen += '|';
    }
    EXPECT_EQ(zeilen, ".###.|#...#|#...#|#####|#...#|#...#|#...#|");
    EXPECT_EQ(ZeichneBrleText(font, "\x01", ziel, 8, 5, 1, 9), 5);  // outside the font: nothing, x stays

    // The same "A" in planar memory at (6, 2): its top row's pixels 7, 8, 9 lie in planes 3, 0, 1.
    std::vector<uint8_t> ebenen(4 * BrleEbene, 0);
    EXPECT_EQ(ZeichneBrleZeichenPlanar(font, 'A', ebenen, 6, 2, 9), 6 + font.Vorschub('A'));
    const auto pixel = [&](int x, int y) { return ebenen[static_cast<size_t>((x & 3) * BrleEbene + y * 80 + x / 4)]; };
    EXPECT_EQ(std::vector<int>({pixel(6, 2), pixel(7, 2), pixel(8, 2), pixel(9, 2), pixel(10, 2)}),
              (std::vector<int>{0, 9, 9, 9, 0}));
    EXPECT_EQ(std::count(ebenen.begin(), ebenen.end(), 9), std::count(ziel.begin(), ziel.end(), 9));
}

TEST_F(Umgebung, KartentabelleUndSamples) {
    SchreibeText("ScrmLumo.cfg",
                 "Index:     20\nioaddr:    1\ncardtype:  1\ncardint:   1\ncarddma:   1\ncardint16: 1\n"
                 "carddma16: 1\nhard_dep:  1\nlock:      1\n\n"
                 "Index:      3\nioaddr:    220\ncardtype:  6\ncardint:   5\ncarddma:   1\ncardint16: 5\n"
                 "carddma16: 5\nhard_dep:  0\nlock:      1FF\n\n\n"
                 // after a second blank line and with blanks of its own the next block still counts
                 "  Index: 5\nioaddr: 330\n\ncardtype: 2\ncardint: 7\ncarddma: 3\ncardint16: 0\ncarddma16: 0\n"
                 "hard_dep: 0\nlock: 0\n");
    ASSERT_EQ(LumoCfgLesen(nullptr), 0);
    EXPECT_EQ(LumoTabelle[3].Cardtype, 6);
    EXPECT_EQ(LumoTabelle[3].Lock, 0xFF);  // narrowed to its byte
    EXPECT_EQ(LumoTabelle[5].Ioaddr, 0x330);
    EXPECT_EQ(LumoTabelle[5].Carddma, 3);
    EXPECT_EQ(LumoTabelle[0].Ioaddr, 0x220);
    EXPECT_EQ(LumoTabelle[0].Cardtype, 0);
    ASSERT_EQ(LumoCfgSchreiben("kopie.cfg"), 0);
    EXPECT_NE(LeseText("kopie.cfg").find("Index:      3\nioaddr:         220\ncardtype:         6\n"),
              std::string::npos);
    EXPECT_EQ(LumoCfgLesen("fehlt.cfg"), -1);

    EXPECT_EQ(LumoSoundInit(0, 4, 22050, 0), 3);  // the library has nothing behind its entries
    EXPECT_EQ(LumoSoundInit(0, 9, 22050, 0), 1);
    EXPECT_EQ(SampLaden("a.smp"), nullptr);
    std::vector<uint8_t> samp(64 + 4, 0);
    std::memcpy(samp.data(), "SAMPV0.9", 8);
    samp[8] = 4;
    samp[24] = 1;
    samp[64] = 1, samp[65] = 2, samp[66] = 3, samp[67] = 4;
    LumoSample* s = SampAusDaten(samp);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Links, (std::vector<uint8_t>{1, 3}));
    EXPECT_EQ(s->Rechts, (std::vector<uint8_t>{2, 4}));
    // The pan kept, the left volume halved (one shift), the right one kept.
    s->Pan = 7;
    SampLautstaerke(s, PanBehalten, 127, -1);
    int32_t pan = 0, links = 0, rechts = 0;
    SampHoleLautstaerke(s, pan, links, rechts);
    EXPECT_EQ(pan, 7);
    EXPECT_EQ(links, 127);
    EXPECT_EQ(rechts, 255);
    EXPECT_EQ(s->ShiftLinks, 1);
    EXPECT_EQ(LumoMixerWahl(0, 1, 3), 0);
    SampListeDazu(s);
    SampListeDazu(s);  // listed once: the end of the front end frees it once
    EXPECT_EQ(LumoSoundEnde(), 0);
    s = SampAusDaten(samp);
    ASSERT_NE(s, nullptr);
    SampFrei(s);
    samp[8] = 5;  // one byte more than the file holds
    EXPECT_EQ(SampAusDaten(samp), nullptr);
    EXPECT_EQ(LumoSoundEnde(), 0);
}

TEST_F(Umgebung, CdStueck) {
    // Without an audio disc the wait for it ends by a key.
    pc::SkriptAnhaengen("wait 200\nkey a\n");
    const int start = CdStueckStart();
    EXPECT_TRUE(start == -1 || start == -2 || start == 0) << start;
    EXPECT_EQ(CdSpieleStueck(1, 0, 0), -1);
    if (start != 0) {
        EXPECT_EQ(CdSpieleStueck(0, 0, 0), -3);
    }
    EXPECT_EQ(CdStueckTakt(), 0);  // not playing: the busy bit of the last poll, none yet
    const int32_t vorher = CdStueckPosition();
    CdStueckUhr();
    EXPECT_EQ(CdStueckPosition(), vorher);  // nothing to play: the position stays at the end
}

}  // namespace
